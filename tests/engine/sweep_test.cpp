// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games over every size the board allows: with correct answers ComputerMind always finds
// the secret, and with some answers wrong every game still ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "code_strings.h"
#include "computermind.h"
#include "fewest_guesses.h"
#include "game_flow.h"
#include "recording_view.h"
#include "sanitized.h"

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
    int worst = 0;  // the most guesses a solved game took

    double average() const { return within_8 ? double(guesses_solved) / within_8 : 0.0; }
    double share(int solved) const { return 100.0 * solved / games; }
    void add(const Tally& other) {
        games += other.games;
        within_6 += other.within_6;
        within_8 += other.within_8;
        guesses_solved += other.guesses_solved;
        worst = std::max(worst, other.worst);
    }
};

// Plays one game with correct answers, from `first` or, when it is empty, from ComputerMind's
// own first guess for the fewest guesses, by the weighing with `options` when they are given;
// false (with a message) when ComputerMind runs dry or proposes a code that does not fit or
// lies outside the space.
bool play(const Code& secret, const Code& first, int length, int colours, Tally& tally,
          std::string& failure, std::optional<WeighingOptions> options = std::nullopt) {
    const bool fewest = first[0] == 0;
    History history{};
    Scores scores{};
    Code saved{};
    int n = 0;
    while (n == 0 || (scores[n] != winning_score(length) && n < kMaxGuesses)) {
        SearchResult r{true, first};
        if (fewest && options && n > 0) {
            r = weigh_for_fewest_guesses({length, colours, n, &history, &scores}, *options);
        } else if (fewest) {
            r = find_fewest_guesses({length, colours, n, &history, &scores});
        } else if (n > 0) {
            r = find_next_guess({length, colours, n, &history, &scores}, saved);
        }
        if (!r.found) {
            failure = "no combinations left for secret " + testing::digits_of(secret, length);
            return false;
        }
        for (int p = 0; p < kMaxCodeLength; ++p) {
            if (p < length ? (r.code[p] < 1 || r.code[p] > colours) : r.code[p] != 0) {
                failure = "proposal " + testing::digits_of(r.code, length) + " is no code";
                return false;
            }
        }
        // Playing for the fewest guesses may propose a code that does not fit, to learn more.
        for (int i = 1; i <= n && !fewest; ++i) {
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
        tally.worst = std::max(tally.worst, n);
    }
    return true;
}

// Every secret where the space has at most 1,296 codes, a fixed sample where it is larger.
std::vector<Code> secrets_for(int length, int colours) {
    if (space_size(length, colours) <= kFullSweepLimit) {
        return all_codes(length, colours);
    }
    std::vector<Code> secrets;
    std::mt19937 generator(static_cast<std::uint32_t>(100 * length + colours));
    for (int s = 0; s < kSampledSecrets; ++s) {
        secrets.push_back(random_code_from(generator, length, colours));
    }
    return secrets;
}

using testing::kSanitized;

class SweepBySize : public ::testing::TestWithParam<std::pair<int, int>> {};

// Where no table is stored and the space is largest, the weighing with its look-ahead and cap
// must take at least 0.5% fewer guesses than without them.
bool compares_weighings(int length, int colours) {
    return length >= 5 && colours == 8;
}

// Both modes on the same secrets, the default from random first guesses; the games are shared
// out over the machine's cores, each secret with its own generator, so that the figures do not
// depend on how many there are.
TEST_P(SweepBySize, BothModesFindEverySecret) {
    const auto [length, colours] = GetParam();
    const bool compared = compares_weighings(length, colours) && !kSanitized;
    std::vector<Code> secrets = secrets_for(length, colours);
    if (kSanitized && secrets.size() > 12) {
        secrets.resize(12);
    }
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    std::vector<Tally> first_fit(workers), fewest(workers), plain_weighing(workers);
    std::vector<std::string> failures(workers);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w, length = length, colours = colours] {
            for (std::size_t s = w; s < secrets.size() && failures[w].empty(); s += workers) {
                std::mt19937 generator(static_cast<std::uint32_t>(s * 7919 + 2026));
                const Code first = random_code_from(generator, length, colours);
                if (play(secrets[s], first, length, colours, first_fit[w], failures[w])) {
                    play(secrets[s], Code{}, length, colours, fewest[w], failures[w]);
                }
                if (compared && failures[w].empty()) {
                    play(secrets[s], Code{}, length, colours, plain_weighing[w], failures[w],
                         WeighingOptions{false, false});
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    Tally plain, best, weighed;
    for (unsigned w = 0; w < workers; ++w) {
        ASSERT_TRUE(failures[w].empty()) << failures[w];
        plain.add(first_fit[w]);
        best.add(fewest[w]);
        weighed.add(plain_weighing[w]);
    }
    std::printf("| %d | %d | %d | %.1f%% | %.1f%% | %.2f | %d | %.1f%% | %.1f%% | %.2f | %d |\n",
                length, colours, plain.games, plain.share(plain.within_6),
                plain.share(plain.within_8), plain.average(), plain.worst,
                best.share(best.within_6), best.share(best.within_8), best.average(), best.worst);
    if (kSanitized) {
        return;
    }
    EXPECT_LE(best.average(), plain.average());
    if (plain.average() > 3.5) {
        EXPECT_LT(best.average(), plain.average());
    }
    EXPECT_GE(best.within_6, plain.within_6);
    EXPECT_EQ(best.within_8, best.games);
    if (length == 4 && colours == 6) {
        EXPECT_LE(best.worst, 5);
        EXPECT_EQ(best.guesses_solved, 5626);
    }
    if (compared) {
        std::printf("| %d | %d | weighing without look-ahead or cap: %ld guesses, with: %ld |\n",
                    length, colours, weighed.guesses_solved, best.guesses_solved);
        EXPECT_EQ(weighed.within_8, weighed.games);
        EXPECT_LE(static_cast<double>(best.guesses_solved),
                  0.995 * static_cast<double>(weighed.guesses_solved));
    }
}

std::vector<std::pair<int, int>> every_size() {
    std::vector<std::pair<int, int>> sizes;
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
            sizes.emplace_back(length, colours);
        }
    }
    return sizes;
}

INSTANTIATE_TEST_SUITE_P(EverySize, SweepBySize, ::testing::ValuesIn(every_size()),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// Some answers replaced by random scores: in both modes the game ends in a win, a loss or a dry
// search within its guess limit, and a new game starts afterwards.
TEST(Sweep, WrongAnswersEndEveryGameAndNewGameStillWorks) {
    for (const bool fewest : {false, true}) {
        std::mt19937 generator(77);
        GameSetup setup;
        testing::RecordingView view;
        GameFlow flow(setup, [&](int length, int colours) {
            return random_code_from(generator, length, colours);
        });
        flow.set_view(&view);
        flow.set_fewest_guesses(fewest);
        std::uniform_int_distribution<int> size(3, 8);
        std::uniform_int_distribution<int> percent(0, 99);
        const int games = !fewest ? 600 : kSanitized ? 10 : 150;
        for (int game = 0; game < games; ++game) {
            const int length = std::min(size(generator), 6);
            const int colours = size(generator);
            const int guesses = size(generator);
            flow.apply_dimensions({colours, guesses, length, initial_selection(), setup.palette});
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
                    flow.confirm_composer(Composer::Computer);
                    if (flow.state() == GameState::NoCodeFits) {
                        EXPECT_EQ(view.status,
                                  "Oh no...  There are no combinations left that match the "
                                  "previous hints!");
                        break;  // no combinations left: the game is over
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace trevolin
