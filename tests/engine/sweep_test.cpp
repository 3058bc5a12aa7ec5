// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games over every size the board allows: with correct answers ComputerMind always finds
// the secret, and with some answers wrong every game still ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "code_strings.h"
#include "computermind.h"
#include "game_flow.h"
#include "recording_view.h"

namespace trevolin {
namespace {

constexpr int kSampledSecrets = 300;
constexpr int kFullSweepLimit = 1296;

int space_size(int length, int colours) {
    int size = 1;
    for (int p = 0; p < length; ++p) {
        size *= colours;
    }
    return size;
}

Code random_code_from(std::mt19937& generator, int length, int colours) {
    std::uniform_int_distribution<int> colour(1, colours);
    Code code{};
    for (int p = 0; p < length; ++p) {
        code[p] = static_cast<std::uint8_t>(colour(generator));
    }
    return code;
}

struct Tally {
    int games = 0;
    int within_6 = 0;
    int within_8 = 0;
    long guesses_solved = 0;
};

// Plays one game with correct answers; false (with a message) when ComputerMind runs dry or
// proposes a code that does not fit.
bool play(const Code& secret, const Code& first, int length, int colours, Tally& tally,
          std::string& failure) {
    History history{};
    Scores scores{};
    Code saved{};
    history[1] = first;
    scores[1] = score_guess(first, secret, length);
    int n = 1;
    while (scores[n] != winning_score(length) && n < kMaxGuesses) {
        const SearchResult r = find_next_guess({length, colours, n, &history, &scores}, saved);
        if (!r.found) {
            failure = "no combinations left for secret " + testing::digits_of(secret, length);
            return false;
        }
        for (int i = 1; i <= n; ++i) {
            if (score_guess(history[i], r.code, length) != scores[i]) {
                failure = "proposal " + testing::digits_of(r.code, length) + " does not fit";
                return false;
            }
        }
        history[++n] = r.code;
        scores[n] = score_guess(r.code, secret, length);
    }
    ++tally.games;
    if (scores[n] == winning_score(length)) {
        tally.within_6 += n <= 6 ? 1 : 0;
        tally.within_8 += 1;
        tally.guesses_solved += n;
    }
    return true;
}

TEST(Sweep, CorrectAnswersAlwaysLeaveTheSecretToBeFound) {
    std::mt19937 generator(2026);
    std::printf("length colours  games  within 6  within 8  average guesses (solved)\n");
    for (int length = 3; length <= 6; ++length) {
        for (int colours = 3; colours <= 8; ++colours) {
            Tally tally;
            std::string failure;
            const auto play_from_random_first = [&](const Code& secret) {
                const Code first = random_code_from(generator, length, colours);
                return play(secret, first, length, colours, tally, failure);
            };
            if (space_size(length, colours) <= kFullSweepLimit) {
                Code secret{};
                for (int p = 0; p < length; ++p) {
                    secret[p] = 1;
                }
                const Code start = secret;
                do {
                    ASSERT_TRUE(play_from_random_first(secret)) << failure;
                    advance_candidate(secret, length, colours);
                } while (secret != start);
            } else {
                for (int s = 0; s < kSampledSecrets; ++s) {
                    ASSERT_TRUE(
                        play_from_random_first(random_code_from(generator, length, colours)))
                        << failure;
                }
            }
            std::printf("%6d %7d %6d %8.1f%% %8.1f%% %10.2f\n", length, colours, tally.games,
                        100.0 * tally.within_6 / tally.games, 100.0 * tally.within_8 / tally.games,
                        tally.within_8 ? double(tally.guesses_solved) / tally.within_8 : 0.0);
        }
    }
}

// Some answers replaced by random scores: the game ends in a win, a loss or a dry search within
// its guess limit, and a new game starts afterwards.
TEST(Sweep, WrongAnswersEndEveryGameAndNewGameStillWorks) {
    std::mt19937 generator(77);
    GameSetup setup;
    testing::RecordingView view;
    GameFlow flow(setup, [&](int length, int colours) {
        return random_code_from(generator, length, colours);
    });
    flow.set_view(&view);
    std::uniform_int_distribution<int> size(3, 8);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int game = 0; game < 600; ++game) {
        const int length = std::min(size(generator), 6);
        flow.apply_dimensions(size(generator), size(generator), length, initial_selection());
        const Code secret = random_code_from(generator, length, setup.settings.colour_count);
        flow.new_game();
        ASSERT_EQ(flow.state(), GameState::AwaitingClues);
        ASSERT_EQ(flow.guess_count(), 1);
        for (int turn = 0; flow.state() != GameState::Idle; ++turn) {
            ASSERT_LE(turn, setup.settings.guess_limit) << "game " << game << " does not end";
            const int row = flow.guess_count() - 1;
            Score score = score_guess(flow.history()[flow.guess_count()], secret, length);
            if (percent(generator) < 30) {
                const int blacks = static_cast<int>(generator() % (length + 1));
                const int whites = static_cast<int>(generator() % (length - blacks + 1));
                score = static_cast<Score>(10 * blacks + whites);
            }
            for (int p = 0; p < length; ++p) {
                const ColourValue peg = p < score / 10                ? kBlack
                                        : p < score / 10 + score % 10 ? kWhite
                                                                      : kEmptyColour;
                view.paint_cell(CellArray::Result, kRowPitch * row + p, peg);
            }
            flow.assign_clues();
            if (flow.state() == GameState::ChoosingComposer) {
                flow.confirm_composer("Computer");
                if (flow.state() == GameState::ChoosingComposer) {
                    EXPECT_EQ(view.status,
                              "Oh no...  There are no combinations left that match the previous "
                              "hints!");
                    break;  // no combinations left: the game is over
                }
            }
        }
    }
}

}  // namespace
}  // namespace trevolin
