// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "analysis.h"
#include "fitting_list.h"
#include "game_flow.h"
#include "guess_check.h"
#include "wrong_answers.h"

// The words for what the game flow tells in numbers: counts, the answers to check, the
// differences from a known secret, the list of codes that fit and the check of a guess being
// composed. Plurals and numbers are formatted here and nowhere else, so that these texts can go
// through translation in one place.
namespace trevolin {

// "2 black", "1 white": a count of key pegs, in the plural the language gives it.
QString black_pegs(int count);
QString white_pegs(int count);
// "2 black 1 white"
QString describe_pegs(Score score);
// "12 codes fit the answers up to here"
QString describe_count(std::uint64_t codes);
// "12 codes fit", for the count panel.
QString describe_remaining(std::uint64_t codes);
// "Check the answer to guess 3 (5 codes fit without it)", and so on for every set; "" when
// the conflict is empty.
QString describe_conflict(const Conflict& conflict);
// What the winning code would have got for an answer that contradicts the win.
QString describe_misfit_of_win(WinMisfit misfit);
// "Guess 3 got 2 black 1 white; with this code it should have had 2 black 2 white"
QString describe_difference(AnswerDifference difference);
// One line per difference, or what it means that there is none: once the game has ended the
// code was not reached; while it runs the code is simply among those that still fit.
QString describe_differences(const std::vector<AnswerDifference>& differences, bool game_ended);
// Why a row's answer is marked as one to check; "" for an unmarked row.
QString describe_mark(const AnswerMark& mark);

// "... and 1234 more"; "" when the list is whole.
QString describe_more(const FittingList& list);
// What the list says of the proposal: "" when ComputerMind is not to be asked now.
QString describe_next(const FittingList& list);
// The mark beside the proposal's row: "next", with its place when it lies beyond the first ones.
QString next_mark(const FittingList& list);

// "It fits the answers; it leaves at most 12 codes, 5.3 on average", and shorter, for a panel
// of the status bar: "Fits: at most 12, 5.3 on average", "Cannot fit: at most 12".
QString describe_check(const GuessCheck& check);
QString describe_check_briefly(const GuessCheck& check);

}  // namespace trevolin
