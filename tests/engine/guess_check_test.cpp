// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "fitting_list.h"
#include "game_moves.h"
#include "guess_check.h"

namespace trevolin {
namespace {

using testing::case_name;
using testing::code_of;
using testing::Game;
using testing::plain_fitting;

struct CheckCase {
    const char* name;
    int length;
    int colours;
    const char* moves;
    const char* guess;  // 0 for an empty position
    bool fits;
    std::uint64_t worst;
    double average;
    std::uint64_t fitting;
};

class GuessCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GuessCheckTest, AGuessSaysWhetherItFitsAndHowItSplitsTheCodesThatFit) {
    const CheckCase& c = GetParam();
    const Game game(c.length, c.colours, c.moves);
    const GuessCheck check = check_guess(game.input(), code_of(c.guess));
    EXPECT_EQ(check.fits, c.fits);
    EXPECT_EQ(check.worst, c.worst);
    EXPECT_DOUBLE_EQ(check.average, c.average);
    EXPECT_EQ(check.fitting, c.fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GuessCheckTest,
    ::testing::Values(
        // 231 and 312 fit; 231 tells them apart (30 against 3): parts of one.
        CheckCase{"fitting", 3, 3, "123:3", "231", true, 1, 1.0, 2},
        // 123 gives both the same answer, 3.
        CheckCase{"not fitting", 3, 3, "123:3", "123", false, 2, 2.0, 2},
        // 111 answers 231 with 10 and 312 with 10 as well.
        CheckCase{"repeating", 3, 3, "123:3", "111", false, 2, 2.0, 2},
        CheckCase{"partial fitting", 3, 3, "123:3", "200", true, 0, 0.0, 2},
        CheckCase{"partial not fitting", 3, 3, "123:3", "100", false, 0, 0.0, 2},
        CheckCase{"nothing fits", 3, 3, "111:30 111:0", "123", false, 0, 0.0, 0},
        // 27 codes with no answer: 112 against all of them.
        CheckCase{"first guess", 3, 3, "", "112", true, 6, 119.0 / 27, 27}),
    case_name<CheckCase>);

TEST(GuessCheckTest, RandomGuessesSplitTheCodesAsThePlainCountSays) {
    std::mt19937 random(21);
    for (int round = 0; round < 40; ++round) {
        const Game game(4, 6, round % 2 ? "1234:11" : "1122:1 3456:20");
        Code guess{};
        for (int p = 0; p < 4; ++p) {
            guess[p] = static_cast<std::uint8_t>(1 + random() % 6);
        }
        const std::vector<Code> plain = plain_fitting(game.input());
        std::vector<std::uint64_t> parts(61);
        bool fits = false;
        for (const Code& code : plain) {
            ++parts[plain::score_guess(guess, code, 4)];
            fits = fits || code == guess;
        }
        double weighed = 0;
        for (const std::uint64_t part : parts) {
            weighed += static_cast<double>(part * part);
        }
        const GuessCheck check = check_guess(game.input(), guess);
        EXPECT_EQ(check.fitting, plain.size());
        EXPECT_EQ(check.fits, fits);
        EXPECT_EQ(check.worst, *std::max_element(parts.begin(), parts.end()));
        EXPECT_NEAR(check.average, weighed / static_cast<double>(plain.size()), 1e-9);
    }
}

// The list and the check walk the same codes at the largest size; how long they take is a
// figure of bench/search_bench, not a test.
TEST(FittingListTest, TheListAndTheCheckCountTheSameCodesAtSixByEight) {
    for (const char* moves : {"", "123456:1", "123456:2 654321:3"}) {
        const Game game(6, 8, moves);
        const FittingList list = fitting_codes(game.input());
        const GuessCheck check = check_guess(game.input(), code_of("123456"));
        EXPECT_LE(list.first.size(), kListedCodes);
        EXPECT_EQ(check.fitting, list.total) << moves;
    }
}

}  // namespace
}  // namespace trevolin
