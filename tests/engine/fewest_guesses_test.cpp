// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing for the fewest guesses: the rule that picks among splits, the table of first
// guesses, and proposals checked against weighing every code of the space.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "code_strings.h"
#include "fewest_guesses.h"
#include "fitting_walk.h"
#include "sanitized.h"
#include "stored_strategies.h"

namespace trevolin {
namespace {

TEST(FewestGuesses, TheRulePicksMostPartsNearTheSmallestLargestPart) {
    struct Case {
        const char* what;
        std::vector<Split> splits;
        std::size_t chosen;
    };
    const std::vector<Case> cases{
        {"more parts", {{5, 10, false}, {6, 10, false}}, 1},
        {"equal parts: the code that fits", {{6, 10, false}, {6, 10, true}}, 1},
        {"fitting beats a smaller largest part", {{6, 9, false}, {6, 10, true}}, 1},
        {"then the smaller largest part", {{6, 11, true}, {6, 10, true}}, 1},
        {"equal splits keep the first", {{6, 10, true}, {6, 10, true}}, 0},
        // 40 + 4 + 2 = 46 may still be chosen for its parts; 47 may not.
        {"a largest part within a tenth and two", {{5, 40, false}, {9, 46, false}}, 1},
        {"a largest part beyond it", {{5, 40, false}, {9, 47, true}}, 0},
        {"a single guess", {{1, 3, false}}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose_split(c.splits), c.chosen) << c.what;
    }
}

// Sizes with a stored strategy start from its first guess (stored_strategies_test.cpp).
TEST(FewestGuesses, TheFirstGuessTableIsWhatTheToolComputes) {
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
            if (stored_strategy(length, colours) != nullptr) {
                continue;
            }
            EXPECT_EQ(testing::digits_of(first_guess_for(length, colours), length),
                      testing::digits_of(best_first_guess(length, colours), length))
                << length << " positions, " << colours << " colours";
        }
    }
}

// Every code of the space weighed against every remaining code, with no symmetry: where the
// space is small enough for the weighing to do the same, its rule must choose exactly this.
Code weigh_everything(const SearchInput& input) {
    const std::vector<Code> remaining = FittingWalk(input).all();
    if (remaining.size() <= 2) {
        return remaining.front();
    }
    const std::vector<Code> codes = all_codes(input.length, input.colours);
    std::vector<Split> splits;
    for (const Code& code : codes) {
        const bool fits = std::find(remaining.begin(), remaining.end(), code) != remaining.end();
        splits.push_back(split_of(code, remaining, input.length, fits));
    }
    return codes[choose_split(splits)];
}

TEST(FewestGuesses, TheWeighingIsWhatWeighingEveryCodeChooses) {
    std::mt19937 generator(31);
    int proposals = 0;
    int not_fitting = 0;
    for (const auto& [length, colours] : std::vector<std::pair<int, int>>{{3, 5}, {4, 4}, {4, 6}}) {
        std::uniform_int_distribution<int> colour(1, colours);
        for (int game = 0; game < 12; ++game) {
            Code secret{};
            for (int p = 0; p < length; ++p) {
                secret[p] = static_cast<std::uint8_t>(colour(generator));
            }
            History history{};
            Scores scores{};
            for (int n = 0; n == 0 || scores[n] != winning_score(length); ++n) {
                const SearchInput input{length, colours, n, &history, &scores};
                const SearchResult r = weigh_for_fewest_guesses(input, {false, true});
                ASSERT_TRUE(r.found);
                if (n > 0) {
                    ASSERT_EQ(testing::digits_of(r.code, length),
                              testing::digits_of(weigh_everything(input), length));
                    ++proposals;
                    const auto remaining = FittingWalk(input).all();
                    not_fitting +=
                        std::find(remaining.begin(), remaining.end(), r.code) == remaining.end()
                            ? 1
                            : 0;
                }
                history[n + 1] = r.code;
                scores[n + 1] = score_guess(r.code, secret, length);
            }
        }
    }
    EXPECT_GT(proposals, 60);
    EXPECT_GT(not_fitting, 0);  // the rule does reach outside the codes that fit
}

TEST(FewestGuesses, PartsCostWhatTheirBestCodeLeadsTo) {
    using testing::code_of;
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> parts;
        double cost;
    };
    const std::vector<Case> cases{
        {"one code", {{"1234"}}, 1},
        {"two codes: one guess, or two", {{"1234", "1243"}}, 3},
        // 1 1 2 2 tells 1 1 2 3 (3 blacks) from 1 1 3 3 (2 blacks) and 4 4 4 4 (nothing).
        {"a code that tells the others apart", {{"1122", "1123", "1133", "4444"}}, 7},
        // Each of the three gets the same answer from both others: any of them as the guess
        // leaves the other two, which take three guesses more.
        {"no code tells the others apart", {{"1112", "1121", "1211"}}, 6},
        {"parts add up", {{"1234"}, {"1234", "1243"}}, 4},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Code>> parts;
        for (const auto& part : c.parts) {
            parts.emplace_back();
            for (const char* code : part) {
                parts.back().push_back(code_of(code));
            }
        }
        EXPECT_DOUBLE_EQ(expected_cost(parts, 4), c.cost) << c.what;
    }
    // A part of more than 30 codes: as if each further guess divided it by 8.5.
    const std::vector<Code> space = all_codes(4, 6);
    const std::vector<Code> large(space.begin(), space.begin() + 85);
    EXPECT_NEAR(expected_cost({large}, 4), 85 * (1 + std::log(85.0) / std::log(8.5)), 1e-9);
}

// On the largest board, with too many codes to weigh them all: every proposal is a code of
// the space, and it fits whenever the codes left are too few to need anything else.
TEST(FewestGuesses, LargeBoardsProposeCodesOfTheSpace) {
    std::mt19937 generator(8);
    std::uniform_int_distribution<int> colour(1, 8);
    for (int game = 0; game < (testing::kSanitized ? 1 : 3); ++game) {
        Code secret{};
        for (int p = 0; p < 6; ++p) {
            secret[p] = static_cast<std::uint8_t>(colour(generator));
        }
        History history{};
        Scores scores{};
        int n = 0;
        for (; n < kMaxGuesses && (n == 0 || scores[n] != winning_score(6)); ++n) {
            const SearchInput input{6, 8, n, &history, &scores};
            const SearchResult r = find_fewest_guesses(input);
            ASSERT_TRUE(r.found);
            for (int p = 0; p < kMaxCodeLength; ++p) {
                ASSERT_TRUE(p < 6 ? r.code[p] >= 1 && r.code[p] <= 8 : r.code[p] == 0);
            }
            if (const auto remaining = FittingWalk(input).all(); n > 0 && remaining.size() <= 2) {
                EXPECT_EQ(r.code, remaining.front());
            }
            history[n + 1] = r.code;
            scores[n + 1] = score_guess(r.code, secret, 6);
        }
        EXPECT_EQ(scores[n], winning_score(6));
    }
}

TEST(FewestGuesses, AnswersThatNoCodeFitsLeaveNothingToPropose) {
    History history{};
    Scores scores{};
    history[1] = Code{1, 1, 1, 1};
    scores[1] = 0;
    history[2] = Code{1, 1, 1, 1};
    scores[2] = kBlackPeg;
    EXPECT_FALSE(find_fewest_guesses({4, 6, 2, &history, &scores}).found);
}

}  // namespace
}  // namespace trevolin
