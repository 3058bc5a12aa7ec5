// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "search_types.h"

namespace trevolin {

// Walks the codes that fit every recorded answer, in ComputerMind's order (position 1 most
// significant). It sets positions from the left, keeping each answer's black and common counts
// as it goes, and leaves a branch as soon as one answer can no longer be met; the last two
// positions are settled at once, as an 8 x 8 block of bits per answer.
class FittingWalk {
public:
    explicit FittingWalk(const SearchInput& input);

    // Calls visit(code) for every fitting code at or after `from`, in order, while it returns
    // true. Returns false when a visit stopped the walk.
    template <typename Visit>
    bool walk_from(Code from, Visit&& visit) const {
        return walk(from, &call<Visit>, &visit);
    }

    std::vector<Code> all() const;

private:
    using Visitor = bool (*)(void* context, Code code);
    template <typename Visit>
    static bool call(void* context, Code code) {
        return (*static_cast<Visit*>(context))(code);
    }
    bool walk(Code from, Visitor visit, void* context) const;

    struct Answer {
        std::array<std::uint8_t, kMaxCodeLength> guess{};
        std::array<std::uint8_t, kMaxColours + 1> counts{};  // how often the guess uses each colour
        std::uint8_t blacks = 0;
        std::uint8_t common = 0;  // blacks + whites
    };
    struct Walker;

    int m_length;
    int m_colours;
    int m_answer_count;
    std::array<Answer, kMaxGuesses> m_answers{};
};

}  // namespace trevolin
