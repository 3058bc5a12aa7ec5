// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's packed scoring and search give exactly what the plain greedy forms give.
#include <gtest/gtest.h>

#include <random>

#include "code_strings.h"
#include "computermind.h"
#include "fitting_walk.h"
#include "plain_fewest.h"
#include "plain_search.h"
#include "sanitized.h"

namespace trevolin {
namespace {

// Runs the engine's scoring, search, fitting walk and weighing beside their plain counterparts on
// the same input and requires equal results. Scoring is compared first, on whole small spaces and
// on random large codes, because later tests use score_guess to answer their histories. The search
// tests compare the chosen code itself, not merely whether it fits, so the order of trying and the
// breaking of ties must agree as well. The generators have fixed seeds.
TEST(FastForms, ScoreGuessEqualsThePlainFormOverWholeSpaces) {
    // Colour 0 is included: the plain form treats it as one more colour.
    const std::vector<std::pair<int, int>> spaces{{3, 9}, {4, 7}, {5, 4}, {6, 3}};
    for (const auto& [length, colours] : spaces) {
        std::vector<Code> codes;
        Code code{};
        do {
            codes.push_back(code);
            int p = length - 1;
            // Counts up like an odometer: with 4 colours, 00133 becomes 00200. advance_candidate
            // would not do here, since it wraps to colour 1 and would leave out colour 0.
            while (p >= 0 && code[p] == colours - 1) {
                code[p--] = 0;
            }
            // Each position has wrapped, so the last code is already stored. This must come before
            // the increment, which would otherwise use index -1.
            if (p < 0) {
                break;
            }
            ++code[p];
        } while (true);
        for (const Code& a : codes) {
            // Each pair is met in both orders, so either code serves once as the first argument.
            for (const Code& b : codes) {
                ASSERT_EQ(score_guess(a, b, length), plain::score_guess(a, b, length))
                    << testing::digits_of(a, length) << " vs " << testing::digits_of(b, length);
            }
        }
    }
}

TEST(FastForms, ScoreGuessEqualsThePlainFormOnRandomLargeCodes) {
    // At 6 positions and 8 colours there are 262144 codes, too many to compare in all pairs, so
    // random pairs stand in for them.
    std::mt19937 generator(5);
    std::uniform_int_distribution<int> colour(1, 8);
    for (int n = 0; n < 200000; ++n) {
        Code a{}, b{};
        for (int p = 0; p < 6; ++p) {
            a[p] = static_cast<std::uint8_t>(colour(generator));
            b[p] = static_cast<std::uint8_t>(colour(generator));
        }
        ASSERT_EQ(score_guess(a, b, 6), plain::score_guess(a, b, 6));
    }
}

// Random histories, answered by a random secret or by random scores, so that searches run
// both ways: found and dry.
TEST(FastForms, FindNextGuessEqualsThePlainSearchOnRandomHistories) {
    std::mt19937 generator(11);
    int histories = 0;
    for (int length = 3; length <= 6; ++length) {
        for (int colours = 3; colours <= 8; ++colours) {
            std::uniform_int_distribution<int> colour(1, colours);
            std::uniform_int_distribution<int> guesses(1, 7);
            std::uniform_int_distribution<int> coin(0, 3);
            // The sizes 5 x 8, 6 x 7 and 6 x 8 pass 36 and get 60 histories, since their spaces
            // are among the largest.
            const int count = length * colours > 36 ? 60 : 150;
            for (int h = 0; h < count; ++h, ++histories) {
                History history{};
                Scores scores{};
                Code secret{};
                for (int p = 0; p < length; ++p) {
                    secret[p] = static_cast<std::uint8_t>(colour(generator));
                }
                const int n = guesses(generator);
                for (int i = 1; i <= n; ++i) {
                    for (int p = 0; p < length; ++p) {
                        history[i][p] = static_cast<std::uint8_t>(colour(generator));
                    }
                    // One answer in four ignores the secret and is 0, 1, 10, 11, 20 or 21, which
                    // may contradict the others.
                    scores[i] = coin(generator) == 0
                                    ? static_cast<Score>(10 * (generator() % 3) + generator() % 2)
                                    : score_guess(history[i], secret, length);
                }
                // Each search changes its own resume point. With a shared one, the second search
                // would start from what the first had left behind.
                Code saved_fast{}, saved_plain{};
                if (coin(generator) == 0) {
                    saved_fast = saved_plain = secret;  // a resume point from an earlier search
                }
                const SearchInput input{length, colours, n, &history, &scores};
                const SearchResult fast = find_next_guess(input, saved_fast);
                // The variable has the name of the namespace, which is allowed: a name before ::
                // is looked up only among namespaces and types.
                const SearchResult plain = plain::find_next_guess(input, saved_plain);
                ASSERT_EQ(fast.found, plain.found);
                ASSERT_EQ(fast.code, plain.code);
                // A different resume point would not show in this result but could change the next
                // search.
                ASSERT_EQ(saved_fast, saved_plain);
            }
        }
    }
    // The loops make 21 * 150 + 3 * 60 = 3330 histories; the check fails if later changes to the
    // counts thin the test out too far.
    EXPECT_GT(histories, 2000);
}

// The walk lists exactly the codes at or after its starting point that the plain scoring says
// fit every answer, in order; random answers make some histories fit nothing.
TEST(FastForms, TheFittingWalkListsWhatThePlainScoringKeeps) {
    std::mt19937 generator(17);
    for (int length = 3; length <= 6; ++length) {
        for (int colours = 3; colours <= 8; ++colours) {
            std::uniform_int_distribution<int> colour(1, colours);
            for (int h = 0; h < 12; ++h) {
                History history{};
                Scores scores{};
                Code secret{};
                Code from{};
                for (int p = 0; p < length; ++p) {
                    secret[p] = static_cast<std::uint8_t>(colour(generator));
                    // Even rounds start at the first code and cover the whole space; odd ones
                    // start at a random code, so that earlier fitting codes must be left out.
                    from[p] = h % 2 == 0 ? 1 : static_cast<std::uint8_t>(colour(generator));
                }
                const int n = 1 + h % 5;
                for (int i = 1; i <= n; ++i) {
                    for (int p = 0; p < length; ++p) {
                        history[i][p] = static_cast<std::uint8_t>(colour(generator));
                    }
                    // Rounds 3, 7 and 11 get random scores of 0, 10 or 20. The others are answered
                    // by the secret, which then fits but may lie before the starting point.
                    scores[i] = h % 4 == 3 ? static_cast<Score>(10 * (generator() % 3))
                                           : plain::score_guess(history[i], secret, length);
                }
                std::vector<Code> expected;
                Code code = from;
                const Code first = first_code(length);
                // The starting code is tested before the first step, as it may fit and may itself
                // be the first code, where the loop ends. Reaching the first code again means the
                // order has wrapped.
                do {
                    bool fits = true;
                    for (int i = 1; i <= n && fits; ++i) {
                        fits = plain::score_guess(history[i], code, length) == scores[i];
                    }
                    if (fits) {
                        expected.push_back(code);
                    }
                    advance_candidate(code, length, colours);
                } while (code != first);
                std::vector<Code> walked;
                FittingWalk({length, colours, n, &history, &scores}).walk_from(from, [&](Code c) {
                    walked.push_back(c);
                    // Returning true keeps the walk going, so that it lists all its codes.
                    return true;
                });
                // Comparing the whole lists also catches codes that are repeated or out of order.
                ASSERT_EQ(walked, expected) << length << "x" << colours << " history " << h;
            }
        }
    }
}

// Whole games played by weighing for the fewest guesses: every proposal is the one the plain
// forms choose, where all codes are weighed (4 x 6), where the remaining codes are sampled
// (5 x 6), and where the guesses are sampled and capped too (6 x 8).
TEST(FastForms, FewestGuessesEqualsThePlainForm) {
    std::mt19937 generator(23);
    // Each entry is length, colours and number of games. Sanitized builds play fewer games, and
    // none at 6 x 8.
    for (const auto& [length, colours, games] :
         std::vector<std::array<int, 3>>{{4, 6, 12},
                                         {5, 6, testing::kSanitized ? 1 : 3},
                                         {6, 8, testing::kSanitized ? 0 : 2}}) {
        std::uniform_int_distribution<int> colour(1, colours);
        for (int game = 0; game < games; ++game) {
            Code secret{};
            for (int p = 0; p < length; ++p) {
                secret[p] = static_cast<std::uint8_t>(colour(generator));
            }
            History history{};
            Scores scores{};
            // Here n is the number of answers so far. At n = 0 there is no answer to test for a
            // win, so that case is let through first. Stopping below kMaxGuesses keeps the slot n
            // + 1 written below within the limit.
            for (int n = 0; n < kMaxGuesses && (n == 0 || scores[n] != winning_score(length));
                 ++n) {
                // In the first round the history is empty, so the opening guess is compared too.
                const SearchInput input{length, colours, n, &history, &scores};
                const SearchResult fast = weigh_for_fewest_guesses(input);
                const SearchResult plain = plain::weigh_for_fewest_guesses(input);
                ASSERT_EQ(fast.found, plain.found);
                ASSERT_EQ(testing::digits_of(fast.code, length),
                          testing::digits_of(plain.code, length));
                // The checks above have shown both codes to be equal, so recording one of them
                // lets both forms continue from the same history.
                history[n + 1] = fast.code;
                scores[n + 1] = score_guess(fast.code, secret, length);
            }
        }
    }
}

}  // namespace
}  // namespace trevolin
