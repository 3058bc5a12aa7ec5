// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game_moves.h"
#include "wrong_answers.h"

namespace trevolin {
namespace {

using testing::case_name;
using testing::code_of;
using testing::Game;

struct DifferenceCase {
    const char* name;
    const char* moves;
    const char* secret;
    std::vector<int> wrong;  // the guesses whose answers differ
    std::vector<int> true_scores;
};

class WrongAnswersTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(WrongAnswersTest, TheRevealedCodeShowsTheAnswersItWouldHaveGivenDifferently) {
    const DifferenceCase& c = GetParam();
    const Game game(4, 6, c.moves);
    const std::vector<AnswerDifference> found = wrong_answers(game.input(), code_of(c.secret));
    std::vector<int> guesses;
    std::vector<int> true_scores;
    for (const AnswerDifference& d : found) {
        guesses.push_back(d.guess);
        true_scores.push_back(d.with_code);
        EXPECT_EQ(d.recorded, game.scores[d.guess]);
    }
    EXPECT_EQ(guesses, c.wrong);
    EXPECT_EQ(true_scores, c.true_scores);
}

// The snapshot of a game asks its recorded answers alone: a guess still to be answered counts
// for nothing.
TEST_P(WrongAnswersTest, TheSnapshotOfTheGameReadsItsAnsweredGuesses) {
    const DifferenceCase& c = GetParam();
    const Game game(4, 6, c.moves);
    GameSnapshot snapshot{.settings = {4, 6, 8},
                          .history = game.guesses,
                          .scores = game.scores,
                          .guess_count = game.count + 1,
                          .answered = game.count};
    snapshot.history[game.count + 1] = code_of("6543");
    snapshot.scores[game.count + 1] = 40;
    EXPECT_EQ(wrong_answers(snapshot, code_of(c.secret)),
              wrong_answers(game.input(), code_of(c.secret)));
}

INSTANTIATE_TEST_SUITE_P(
    Games, WrongAnswersTest,
    ::testing::Values(
        // Secret 1356: 1234 gets 1 black 1 white, 5566 gets 1 black 1 white, 1536 gets 2 black
        // 2 white.
        DifferenceCase{"none", "1234:11 5566:11 1536:22", "1356", {}, {}},
        DifferenceCase{"one", "1234:11 5566:2 1536:22", "1356", {2}, {11}},
        DifferenceCase{"two", "1234:20 5566:11 1536:13", "1356", {1, 3}, {11, 22}},
        DifferenceCase{"every", "1111:0 2222:0", "1234", {1, 2}, {10, 10}},
        // A loss: six answers, all right, the code never reached.
        DifferenceCase{
            "lost but right", "1122:0 3344:2 4365:13 6435:13 5643:4 6453:4", "4536", {}, {}}),
    case_name<DifferenceCase>);

}  // namespace
}  // namespace trevolin
