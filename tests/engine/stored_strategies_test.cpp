// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored strategies for the fewest guesses: played through the game flow they take what the
// tool said, the tool writes the same tables again, the plain search agrees with it, and play
// that leaves a table goes on by weighing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>

#include "code_strings.h"
#include "fewest_guesses.h"
#include "game_flow.h"
#include "plain_optimum.h"
#include "recording_view.h"
#include "sanitized.h"
#include "stored_strategies.h"
#include "strategy_solver.h"

namespace trevolin {

// Names the size alone in GoogleTest's messages, rather than the table's bytes and address.
void PrintTo(const StrategyTable& table, std::ostream* out) {
    *out << table.length << "x" << table.colours;
}

namespace {

// Paints a score as pegs, blacks first and then whites. A score of 12 on 4 positions gives one
// black, two whites and an empty cell. The rest of the row is painted empty on purpose, so pegs
// from an earlier game cannot add to the answer.
void answer_row(testing::RecordingView& view, int row, Score score, int length) {
    for (int p = 0; p < length; ++p) {
        const ColourValue peg = p < score / kBlackPeg                       ? kBlack
                                : p < score / kBlackPeg + score % kBlackPeg ? kWhite
                                                                            : kEmptyColour;
        view.paint_cell(CellArray::Result, kRowPitch * row + p, peg);
    }
}

// The guesses one game takes in the game flow, ComputerMind composing every guess.
int guesses_to_find(GameFlow& flow, testing::RecordingView& view, Code secret, int length) {
    // Starting a game puts the first guess on the board, so the loop begins with an answer. Each
    // answer either ends the game or leaves the choice of composer, and confirming the computer
    // adds the next guess. The count returned includes the winning guess.
    flow.new_game();
    while (flow.state() != GameState::Idle) {
        const int n = flow.guess_count();
        // Gives up with a number above the limit, so a game that runs on shows as a worst case no
        // table has.
        if (n > kMaxGuesses) {
            return kMaxGuesses + 1;
        }
        answer_row(view, n - 1, score_guess(flow.history()[n], secret, length), length);
        flow.assign_clues();
        if (flow.state() == GameState::ChoosingComposer) {
            flow.confirm_composer(Composer::Computer);
        }
    }
    return flow.guess_count();
}

class EveryStoredSize : public ::testing::TestWithParam<StrategyTable> {};

// Every secret, answered correctly, through the same turns as a user's game.
TEST_P(EveryStoredSize, TakesTheGuessesTheToolCounted) {
    const StrategyTable& table = GetParam();
    const std::vector<Code> secrets = all_codes(table.length, table.colours);
    // The standard lets hardware_concurrency return 0, and the clamp makes that one worker.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    std::vector<long> totals(workers);
    std::vector<int> worsts(workers);
    std::vector<std::thread> threads;
    // The sanitizer build plays every 37th secret.
    const std::size_t step = testing::kSanitized ? 37 : 1;
    for (unsigned w = 0; w < workers; ++w) {
        // Each worker has its own setup, view and flow, and writes just to its own element of the
        // two vectors, so no lock is needed. The worker's number is captured by value because the
        // loop goes on changing it.
        threads.emplace_back([&, w] {
            GameSetup setup;
            testing::RecordingView view;
            GameFlow flow(setup);
            flow.set_view(&view);
            flow.set_fewest_guesses(true);
            flow.apply_dimensions(
                {table.colours, kMaxGuesses, table.length, initial_selection(), setup.palette});
            // Workers take turns through the secrets, so each one picked is played once. With 8
            // workers and a step of 1, worker 3 plays secrets 3, 11, 19 and so on.
            for (std::size_t s = w * step; s < secrets.size(); s += workers * step) {
                const int guesses = guesses_to_find(flow, view, secrets[s], table.length);
                totals[w] += guesses;
                worsts[w] = std::max(worsts[w], guesses);
            }
        });
    }
    // The sums may be read only once all workers are done.
    for (std::thread& thread : threads) {
        thread.join();
    }
    long total = 0;
    int worst = 0;
    for (unsigned w = 0; w < workers; ++w) {
        total += totals[w];
        worst = std::max(worst, worsts[w]);
    }
    // A sample cannot reach the full total and may miss the hardest secret, so the stored worst
    // case is just an upper bound here.
    if (testing::kSanitized) {
        EXPECT_LE(worst, table.worst);
        return;
    }
    EXPECT_EQ(total, table.total);
    EXPECT_EQ(worst, table.worst);
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryStoredSize,
                         ::testing::ValuesIn(strategy_tables().begin(), strategy_tables().end()),
                         [](const auto& info) {
                             return std::to_string(info.param.length) + "x" +
                                    std::to_string(info.param.colours);
                         });

// Walks through each size in the allowed range and asks for a table exactly where the number of
// codes is small enough. The bound is itself included: 4 positions and 7 colours make 7^4 = 2401
// codes and have a table, while 8 colours make 4096 and have none.
TEST(StoredStrategies, EverySizeOfAtMost2401CodesHasOne) {
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
            const std::size_t codes = all_codes(length, colours).size();
            EXPECT_EQ(stored_strategy(length, colours) != nullptr, codes <= 2401)
                << length << " positions, " << colours << " colours";
        }
    }
}

// The published optima: 5,626 guesses within 5 at 4 x 6, and 11,228 at 4 x 7, where the least
// worst case is 6.
TEST(StoredStrategies, FourPositionsReachThePublishedOptima) {
    struct Case {
        int colours;
        long total;
        int worst;
    };
    for (const Case& c : std::vector<Case>{{6, 5626, 5}, {7, 11228, 6}}) {
        const StrategyTable* table = stored_strategy(4, c.colours);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->total, c.total) << c.colours << " colours";
        EXPECT_EQ(table->worst, c.worst) << c.colours << " colours";
        // The flags must be set too: the table has to claim both its total and its worst case as
        // proven.
        EXPECT_TRUE(table->proven && table->worst_proven) << c.colours << " colours";
    }
}

struct SmallSize {
    int length;
    int colours;
};

void PrintTo(SmallSize size, std::ostream* out) {
    *out << size.length << "x" << size.colours;
}

class SmallestSizes : public ::testing::TestWithParam<SmallSize> {};

// Solves the size afresh and compares the outcome with what is stored, so a change in the solver
// or in the packing that alters a table shows up here.
TEST_P(SmallestSizes, TheToolWritesTheStoredTableAgain) {
    const auto [length, colours] = GetParam();
    const solver::Strategy strategy = solver::solve(length, colours, 0, 2);
    const StrategyTable* table = stored_strategy(length, colours);
    ASSERT_NE(table, nullptr);
    const std::vector<std::uint8_t> bytes = solver::pack_guesses(strategy.guesses);
    EXPECT_EQ(strategy.guesses.size(), table->guess_count);
    // This form of std::equal reads as many stored bytes as were packed just now, so the number of
    // guesses is compared as well.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), table->guesses));
    EXPECT_EQ(strategy.total, table->total);
    EXPECT_EQ(strategy.worst, table->worst);
    EXPECT_TRUE(strategy.proven && table->proven);
}

TEST_P(SmallestSizes, ThePlainSearchFindsNoBetterStrategy) {
    const auto [length, colours] = GetParam();
    const StrategyTable* table = stored_strategy(length, colours);
    ASSERT_NE(table, nullptr);
    // The search returns the worst case first and the total second, and the binding depends on
    // that order.
    const auto [worst, total] = plain::OptimumSearch(length, colours).best();
    EXPECT_EQ(table->worst, worst);
    EXPECT_EQ(table->total, total);
}

// These sizes have 27, 64 and 81 codes.
INSTANTIATE_TEST_SUITE_P(ThreeSmallest, SmallestSizes,
                         ::testing::Values(SmallSize{3, 3}, SmallSize{3, 4}, SmallSize{4, 3}),
                         [](const auto& info) {
                             return std::to_string(info.param.length) + "x" +
                                    std::to_string(info.param.colours);
                         });

// A guess the user composed, or a corrected answer, leaves the table: the proposal is then the
// weighing's, and a proposal at a size without a table is the weighing's too.
TEST(StoredStrategies, PlayThatLeavesTheTableGoesOnByWeighing) {
    struct Case {
        const char* what;
        int length;
        int colours;
        std::vector<std::pair<const char*, Score>> answers;
        bool stored;
    };
    const Code first46 = first_guess_for(4, 6);
    // The cases below keep pointers into this string, so it must outlive them and stay unchanged.
    const std::string first = testing::digits_of(first46, 4);
    // The third case starts on the table and leaves it at the second guess, so following the table
    // once is not enough to stay on it.
    const std::vector<Case> cases{
        {"the stored first guess", 4, 6, {{first.c_str(), 1}}, true},
        {"a first guess of the user's", 4, 6, {{"6543", 1}}, false},
        {"the stored first guess, then the user's", 4, 6, {{first.c_str(), 1}, {"6543", 2}}, false},
        {"a size without a table", 5, 8, {{"11234", 1}}, false},
    };
    for (const Case& c : cases) {
        History history{};
        Scores scores{};
        int n = 0;
        for (const auto& [code, score] : c.answers) {
            // Guesses start at index 1, so the count goes up before the store and ends as the
            // number of turns played.
            history[++n] = testing::code_of(code);
            scores[n] = score;
        }
        // Holds pointers to the history and scores of this round, which must live as long as the
        // input is used.
        const SearchInput input{c.length, c.colours, n, &history, &scores};
        EXPECT_EQ(stored_guess(input).has_value(), c.stored) << c.what;
        const SearchResult weighed = weigh_for_fewest_guesses(input);
        const SearchResult proposed = find_fewest_guesses(input);
        ASSERT_TRUE(proposed.found) << c.what;
        // Away from the table the proposal must equal the weighing's; on it, the stored guess,
        // whatever the weighing would say.
        if (!c.stored) {
            EXPECT_EQ(proposed.code, weighed.code) << c.what;
        } else {
            EXPECT_EQ(proposed.code, *stored_guess(input)) << c.what;
        }
    }
}

// Once three positions are right, the fourth peg has just its own position left, so it cannot be
// white. The table must give no guess for such an answer, and the full search must report that it
// found none instead of proposing a code.
TEST(StoredStrategies, AnswersThatNoCodeFitsLeaveTheTable) {
    History history{};
    Scores scores{};
    history[1] = first_guess_for(4, 6);
    scores[1] = kBlackPeg * 3 + 1;  // 3 blacks and a white: no code gets that
    EXPECT_FALSE(stored_guess({4, 6, 1, &history, &scores}).has_value());
    EXPECT_FALSE(find_fewest_guesses({4, 6, 1, &history, &scores}).found);
}

}  // namespace
}  // namespace trevolin
