// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "fitting_list.h"
#include "game_moves.h"

namespace trevolin {
namespace {

using testing::case_name;
using testing::code_of;
using testing::digits_of;
using testing::Game;
using testing::plain_fitting;

// The length of `first` doubles as the limit handed to fitting_codes, so a row lists as many
// leading codes as it wants compared, while `total` counts the codes that fit whether listed or
// not. `moves` holds guess:score pairs, a score being ten per black plus one per white; an empty
// string is a game without guesses.
struct ListCase {
    int length;
    int colours;
    const char* moves;
    std::vector<const char*> first;
    std::uint64_t total;
};

class FittingListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(FittingListTest, TheListHoldsTheFirstCodesThatFitAndCountsTheRest) {
    const ListCase& c = GetParam();
    const Game game(c.length, c.colours, c.moves);
    const FittingList list = fitting_codes(game.input(), std::nullopt, c.first.size());
    std::vector<std::string> first;
    for (const Code& code : list.first) {
        first.push_back(digits_of(code, c.length));
    }
    EXPECT_EQ(first, std::vector<std::string>(c.first.begin(), c.first.end()));
    EXPECT_EQ(list.total, c.total);
}

// With no guesses the total is 3 x 3 x 3 = 27. Four whites for 1234 leave the orders of 1 2 3 4
// with no digit in its own place, nine of them, of which the first two are listed. A guess scored
// both 30 and 0 leaves none, and its limit is then zero as well.
INSTANTIATE_TEST_SUITE_P(Games, FittingListTest,
                         ::testing::Values(ListCase{3, 3, "", {"111", "112", "113"}, 27},
                                           // 123 answered 3 white: 231 and 312 only.
                                           ListCase{3, 3, "123:3", {"231", "312"}, 2},
                                           ListCase{3, 3, "123:3 231:30", {"231"}, 1},
                                           ListCase{3, 3, "111:30 111:0", {}, 0},
                                           ListCase{4, 6, "1234:4", {"2143", "2341"}, 9}));

TEST(FittingListTest, TheListStopsAtAHundredAndSaysHowManyMore) {
    const Game game(4, 6, "1234:1");
    const std::vector<Code> plain = plain_fitting(game.input());
    const FittingList list = fitting_codes(game.input());
    // Both the iterator range and the subtraction below need more codes than the limit: with
    // fewer, the range would run past the end and the unsigned difference would wrap.
    ASSERT_GT(plain.size(), kListedCodes);
    EXPECT_EQ(list.first, std::vector<Code>(plain.begin(), plain.begin() + kListedCodes));
    EXPECT_EQ(list.total, plain.size());
    EXPECT_EQ(list.more(), plain.size() - kListedCodes);
    EXPECT_EQ(fitting_codes(Game(3, 3, "123:3").input()).more(), 0U);
}

TEST(FittingListTest, RandomGamesListWhatEveryCodeOfTheSpaceSays) {
    std::mt19937 random(2026);
    for (int round = 0; round < 40; ++round) {
        const int length = 3 + static_cast<int>(random() % 3);
        const int colours = 3 + static_cast<int>(random() % 5);
        Game game(length, colours, "");
        Code secret{};
        for (int p = 0; p < length; ++p) {
            secret[p] = static_cast<std::uint8_t>(1 + random() % colours);
        }
        game.count = 1 + static_cast<int>(random() % 5);
        for (int n = 1; n <= game.count; ++n) {
            for (int p = 0; p < length; ++p) {
                game.guesses[n][p] = static_cast<std::uint8_t>(1 + random() % colours);
            }
            // Now and then an answer that no secret of this game gives.
            game.scores[n] = random() % 4 == 0
                                 ? static_cast<Score>(random() % (length + 1))
                                 : plain::score_guess(game.guesses[n], secret, length);
        }
        const std::vector<Code> plain = plain_fitting(game.input());
        const FittingList list = fitting_codes(game.input());
        // A contradictory answer can leave no code at all, and a short game can leave more than
        // the limit, so the listed prefix is cut to whichever is smaller while the total is
        // compared whole.
        const std::size_t listed = std::min(plain.size(), kListedCodes);
        EXPECT_EQ(list.first, std::vector<Code>(plain.begin(), plain.begin() + listed));
        EXPECT_EQ(list.total, plain.size());
    }
}

// Where the code ComputerMind would propose next stands among the codes that fit.
struct NextCase {
    const char* name;
    const char* moves;
    const char* next;
    std::size_t limit;
    // Counted from zero among the codes that fit, listed or not; nullopt when the proposal is not
    // one of them.
    std::optional<std::uint64_t> place;
    bool beyond;  // the proposal lies beyond the listed codes
};

class NextProposalTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextProposalTest, TheListFindsTheProposalAmongTheCodesThatFit) {
    const NextCase& c = GetParam();
    const Game game(4, 6, c.moves);
    const FittingList list = fitting_codes(game.input(), code_of(c.next), c.limit);
    EXPECT_EQ(list.next, code_of(c.next));
    EXPECT_EQ(list.next_place, c.place);
    // In the second row of the table the place is 4 with three codes listed, so indexing without
    // this check would read past the list.
    if (c.place && *c.place < list.first.size()) {
        EXPECT_EQ(digits_of(list.first[*c.place], 4), c.next);
    }
    EXPECT_EQ(list.next_beyond(), c.beyond);
}

// The four codes named below take places 0 to 3, which puts 1144 at 4: inside a limit of 100,
// beyond a limit of 3. 1325 would score 40 against itself, not 10, so it has no place.
INSTANTIATE_TEST_SUITE_P(
    Games, NextProposalTest,
    ::testing::Values(
        // 1325 got 1 black: 1111, 1114, 1116 and 1141 fit first but repeat a colour three times.
        NextCase{"after the first fits", "1325:10", "1144", 100, 4, false},
        NextCase{"beyond the listed", "1325:10", "1144", 3, 4, true},
        // A guess asked to learn the most is none of the codes that fit.
        NextCase{"cannot be the code", "1325:10", "1325", 100, std::nullopt, false}),
    case_name<NextCase>);

TEST(NextProposalTest, WithoutAProposalTheListSaysNothingOfIt) {
    const FittingList list = fitting_codes(Game(4, 6, "1325:10").input());
    EXPECT_FALSE(list.next);
    EXPECT_FALSE(list.next_place);
    EXPECT_FALSE(list.next_beyond());
}

}  // namespace
}  // namespace trevolin
