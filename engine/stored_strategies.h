// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "computermind.h"
#include "strategy_tables.h"

// Playing the stored strategies: a table is decoded the first time a proposal needs it.
namespace trevolin {

// The stored strategy for a size, or null.
const StrategyTable* stored_strategy(int length, int colours);

// Its first guess, read without decoding the rest.
Code stored_first_guess(const StrategyTable& table);

// The stored strategy's next guess while every guess so far is the one it made; nothing when
// the size has no table, play has left it, or no code fits the answers.
std::optional<Code> stored_guess(const SearchInput& input);

}  // namespace trevolin
