// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "code_strings.h"
#include "plain_search.h"
#include "search_types.h"

// Games written as text, and the codes that fit them counted the plain way, for the tests of
// what the answers say after a game.
namespace trevolin::testing {

// A game written as "guess:answer" pairs, "1234:21 5566:0".
struct Game {
    int length = 4;
    int colours = 6;
    int count = 0;
    History guesses{};
    Scores scores{};

    Game(int length_, int colours_, const std::string& moves) : length(length_), colours(colours_) {
        std::size_t at = 0;
        while (at < moves.size()) {
            const std::size_t colon = moves.find(':', at);
            std::size_t end = moves.find(' ', colon);
            end = end == std::string::npos ? moves.size() : end;
            ++count;
            guesses[count] = code_of(moves.substr(at, colon - at));
            scores[count] = static_cast<Score>(std::stoi(moves.substr(colon + 1, end - colon - 1)));
            at = end + 1;
        }
    }
    SearchInput input() const { return {length, colours, count, &guesses, &scores}; }
};

template <typename Case>
inline std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Every code of the space against every answer, in the search's order.
inline std::vector<Code> plain_fitting(const SearchInput& input) {
    std::vector<Code> fitting;
    for (const Code& code : all_codes(input.length, input.colours)) {
        bool fits = true;
        for (int n = 1; n <= input.guess_count; ++n) {
            fits = fits && plain::score_guess((*input.history)[n], code, input.length) ==
                               (*input.scores)[n];
        }
        if (fits) {
            fitting.push_back(code);
        }
    }
    return fitting;
}

}  // namespace trevolin::testing
