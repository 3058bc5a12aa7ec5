// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "code_strings.h"
#include "computermind.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::digits_of;

// Checks the order in which codes are tried, the test for repetitive codes, the random draw of
// colours, and find_next_guess over whole games. Codes are written as digit strings and converted
// on the way in and out. For the search tests, Game records each guess with its answer and keeps
// the resume point from one search to the next. proposals plays such a game to its end and returns
// what was proposed, so a test can compare the whole sequence.
TEST(AdvanceCandidate, CountsInBaseColoursWithPositionOneMostSignificant) {
    struct Step {
        const char* from;
        int colours;
        const char* to;
    };
    // 1116 with 6 colours shows the carry: the last position returns to 1 and the one before it
    // goes up, giving 1121. When all positions are at the top colour the count wraps to all ones.
    const std::vector<Step> steps{{"1111", 6, "1112"},    {"1116", 6, "1121"}, {"1666", 6, "2111"},
                                  {"6666", 6, "1111"},    {"333", 3, "111"},   {"132", 3, "133"},
                                  {"888888", 8, "111111"}};
    for (const auto& s : steps) {
        const int length = static_cast<int>(std::string_view(s.from).size());
        Code code = code_of(s.from);
        advance_candidate(code, length, s.colours);
        EXPECT_EQ(digits_of(code, length), s.to) << "after " << s.from;
    }
}

TEST(AdvanceCandidate, VisitsEveryCodeOnceBeforeWrapping) {
    Code code = code_of("111");
    int steps = 0;
    do {
        advance_candidate(code, 3, 5);
        ++steps;
    } while (code != code_of("111"));
    // There are 5 * 5 * 5 = 125 codes. Each step depends only on the current code, so a code met
    // twice would mean never returning to 111; 125 steps back to it therefore pass 125 different
    // codes.
    EXPECT_EQ(steps, 125);
}

TEST(IsRepetitive, NeedsThreeEqualPairs) {
    // A colour used k times makes k * (k - 1) / 2 equal pairs, wherever it stands. 1122 has two
    // pairs and is allowed; 1112 and 112233 have three and are repetitive.
    const std::vector<std::pair<const char*, bool>> cases{
        {"1122", false},   {"1212", false},   {"1234", false}, {"1112", true},
        {"1111", true},    {"111", true},     {"112", false},  {"112233", true},
        {"112345", false}, {"121345", false}, {"111234", true}};
    for (const auto& [digits, repetitive] : cases) {
        const int length = static_cast<int>(std::string_view(digits).size());
        EXPECT_EQ(is_repetitive(code_of(digits), length), repetitive) << digits;
    }
}

TEST(RandomCode, RoundsHalfToEvenInSinglePrecision) {
    EXPECT_EQ(colour_from_draw(0.0f, 6), 1);
    // The colour is 1 + draw * (colours - 1), rounded after the 1 is added. Rounding first would
    // turn the 0.5 of the next case into 0 and give colour 1 instead of 2.
    EXPECT_EQ(colour_from_draw(0.25f, 3), 2);  // 1.5 -> 2
    EXPECT_EQ(colour_from_draw(0.75f, 3), 2);  // 2.5 -> 2
    EXPECT_EQ(colour_from_draw(0.5f, 6), 4);   // 3.5 -> 4
    // The largest float below 1 must still give the top colour and not one beyond it.
    EXPECT_EQ(colour_from_draw(std::nextafter(1.0f, 0.0f), 6), 6);
}

// The end colours cover half a unit of the range each, the inner ones a whole unit.
TEST(RandomCode, EndColoursAreHalfAsLikelyAsInnerOnes) {
    constexpr int kDraws = 1 << 16;
    std::array<int, 7> hits{};
    // The draws are evenly spaced, not random, so the shares come out the same on each run. With 6
    // colours the range is 5 units wide: half a unit is 0.1 of it, a whole one 0.2.
    for (int i = 0; i < kDraws; ++i) {
        ++hits[colour_from_draw(static_cast<float>(i) / kDraws, 6)];
    }
    EXPECT_NEAR(hits[1] / double(kDraws), 0.1, 0.001);
    EXPECT_NEAR(hits[6] / double(kDraws), 0.1, 0.001);
    for (int c = 2; c <= 5; ++c) {
        EXPECT_NEAR(hits[c] / double(kDraws), 0.2, 0.001) << "colour " << c;
    }
}

TEST(RandomCode, FillsExactlyTheCodeLengthWithColoursInPlay) {
    for (int length = 3; length <= 6; ++length) {
        for (int colours = 3; colours <= 8; ++colours) {
            const Code code = random_code(length, colours);
            for (int p = 0; p < kMaxCodeLength; ++p) {
                if (p < length) {
                    EXPECT_GE(code[p], 1);
                    EXPECT_LE(code[p], colours);
                } else {
                    // Codes are compared as whole arrays elsewhere, so leftovers past the length
                    // would make equal codes differ.
                    EXPECT_EQ(code[p], 0);
                }
            }
        }
    }
}

// A game with correct answers: every proposal is answered as the secret would answer it.
struct Game {
    int length;
    int colours;
    History history{};
    Scores scores{};
    // The search reads and updates this resume point, so it has to live as long as the game.
    Code saved{};
    int guess_count = 0;

    void answer(const Code& guess, const Code& secret) {
        // Counting up first leaves slot 0 unused and makes guess_count the index of the latest
        // answer.
        ++guess_count;
        history[guess_count] = guess;
        scores[guess_count] = score_guess(guess, secret, length);
    }
    SearchResult search() {
        return find_next_guess({length, colours, guess_count, &history, &scores}, saved);
    }
};

std::vector<std::string> proposals(const char* secret, const char* first, int colours) {
    const int length = static_cast<int>(std::string_view(secret).size());
    Game game{length, colours};
    game.answer(code_of(first), code_of(secret));
    std::vector<std::string> out;
    // The limit on guesses keeps answer() within the slots meant for guesses, even if the secret
    // is not found.
    while (game.scores[game.guess_count] != winning_score(length) &&
           game.guess_count < kMaxGuesses) {
        const SearchResult r = game.search();
        if (!r.found) {
            // A dry search shows up as an entry in the compared list instead of just a shorter
            // list.
            out.push_back("none");
            break;
        }
        out.push_back(digits_of(r.code, length));
        game.answer(r.code, code_of(secret));
    }
    return out;
}

TEST(FindNextGuess, ResumesFromTheFirstFittingCodeAndTestsItAgain) {
    // 2122 is the secret and so fits from the start, but its three 2s make it repetitive. It is
    // proposed only after 2123, 2124 and 2125, which it precedes in the order, so the search has
    // to come back to it.
    EXPECT_EQ(proposals("2122", "2621", 6),
              (std::vector<std::string>{"1221", "2123", "2124", "2125", "2122"}));
}

TEST(FindNextGuess, TestsTheFirstCodeOfTheOrderToo) {
    // Only 111, 222 and 333 earn the same answer to 123 as the secret does. All three are
    // repetitive, so the first of them is proposed.
    EXPECT_EQ(proposals("111", "123", 3), (std::vector<std::string>{"111"}));
}

TEST(FindNextGuess, PrefersANonRepetitiveCodeAndSavesTheFirstFit) {
    Game game{4, 6};
    game.answer(code_of("1234"), code_of("5656"));
    ASSERT_EQ(game.scores[1], 0);
    const SearchResult r = game.search();
    ASSERT_TRUE(r.found);
    // The score 0 rules out colours 1 to 4. In order, 5555, 5556 and 5565 fit but are repetitive;
    // 5566 has only two equal pairs and is chosen, while the first fit, 5555, is saved.
    EXPECT_EQ(digits_of(r.code, 4), "5566");
    EXPECT_EQ(digits_of(game.saved, 4), "5555");
}

TEST(FindNextGuess, ReportsNothingAndClearsTheResumePointWhenNoCodeFits) {
    Game game{4, 6};
    // The same guess gets two different scores, which no code can satisfy. The resume point is set
    // beforehand so that its clearing can be seen.
    game.history[1] = code_of("1234");
    game.scores[1] = 40;
    game.history[2] = code_of("1234");
    game.scores[2] = 0;
    game.guess_count = 2;
    game.saved = code_of("3333");
    const SearchResult r = game.search();
    EXPECT_FALSE(r.found);
    EXPECT_EQ(game.saved, Code{});
}

// Sweeps every secret of a few sizes from random first guesses: every proposal fits every
// recorded answer, and with correct answers the search never comes back empty.
TEST(FindNextGuess, CorrectAnswersNeverRunTheSearchDry) {
    std::mt19937 generator(20261222);
    const std::vector<std::pair<int, int>> sizes{{3, 3}, {3, 6}, {4, 4}, {4, 6}, {5, 3}};
    for (const auto& [length, colours] : sizes) {
        std::uniform_int_distribution<int> colour(1, colours);
        Code secret{};
        for (int p = 0; p < length; ++p) {
            secret[p] = 1;
        }
        const Code first_secret = secret;
        do {
            Game game{length, colours};
            Code first{};
            for (int p = 0; p < length; ++p) {
                first[p] = static_cast<std::uint8_t>(colour(generator));
            }
            game.answer(first, secret);
            while (game.scores[game.guess_count] != winning_score(length) &&
                   game.guess_count < kMaxGuesses) {
                // The secret itself fits all answers given so far, so a dry search would mean that
                // a fitting code was passed over.
                const SearchResult r = game.search();
                ASSERT_TRUE(r.found) << "secret " << digits_of(secret, length);
                for (int i = 1; i <= game.guess_count; ++i) {
                    ASSERT_EQ(score_guess(game.history[i], r.code, length), game.scores[i]);
                }
                game.answer(r.code, secret);
            }
            advance_candidate(secret, length, colours);
        } while (secret != first_secret);
    }
}

}  // namespace
}  // namespace trevolin
