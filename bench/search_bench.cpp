// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerMind's scoring and searches against their plain forms, in the same run on the same
// inputs. The forms of a case take turns, one repetition each, so that a machine that gets
// busier slows them alike; each reports the median time of a repetition and the plain form's
// median over its own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analysis.h"
#include "computermind.h"
#include "fewest_guesses.h"
#include "plain_fewest.h"
#include "plain_search.h"

// After the plain forms, whose own fitting_codes it would make ambiguous.
#include "fitting_list.h"
#include "guess_check.h"

namespace trevolin {
namespace {

using Clock = std::chrono::steady_clock;

volatile unsigned g_sink = 0;  // keeps results from being optimised away

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds per call of `run`, timed over enough calls to last about `least` seconds.
double time_calls(const std::function<void()>& run, double least) {
    long calls = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
        run();
        ++calls;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < least);
    return elapsed / static_cast<double>(calls);
}

struct Form {
    std::string name;
    std::function<void()> run;
};

// The forms of one case, alternating for `rounds` repetitions; unless `alone`, the first form is
// the plain one that the others are measured against.
void compare(const std::string& title, const std::vector<Form>& forms, int rounds = 15,
             double least = 0.02, bool alone = false) {
    std::vector<std::vector<double>> times(forms.size());
    for (const Form& form : forms) {
        form.run();  // warm up
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t f = 0; f < forms.size(); ++f) {
            times[f].push_back(time_calls(forms[f].run, least));
        }
    }
    std::printf("%s\n", title.c_str());
    const double plain = median(times[0]);
    for (std::size_t f = 0; f < forms.size(); ++f) {
        const double m = median(times[f]);
        std::printf("  %-34s %12.4f ms", forms[f].name.c_str(), 1000 * m);
        if (f > 0 && !alone) {
            std::printf("  %8.1fx the plain form", plain / m);
        }
        std::printf("\n");
    }
}

// Every ordered pair of codes of 4 positions and 6 colours.
void score_every_pair() {
    const std::vector<Code> codes = all_codes(4, 6);
    std::vector<PackedCode> packed(codes.size());
    compare("score every pair, 4 x 6 (1,679,616 pairs)",
            {{"plain score_guess",
              [&] {
                  unsigned total = 0;
                  for (const Code& a : codes) {
                      for (const Code& b : codes) {
                          total += plain::score_guess(a, b, 4);
                      }
                  }
                  g_sink = total;
              }},
             {"score_guess, as a caller meets it",
              [&] {
                  unsigned total = 0;
                  for (const Code& a : codes) {
                      for (const Code& b : codes) {
                          total += score_guess(a, b, 4);
                      }
                  }
                  g_sink = total;
              }},
             {"packed once per run, packed_score", [&] {
                  for (std::size_t i = 0; i < codes.size(); ++i) {
                      packed[i] = pack(codes[i], 4);
                  }
                  unsigned total = 0;
                  for (const PackedCode& a : packed) {
                      for (const PackedCode& b : packed) {
                          total += packed_score(a, b, 4);
                      }
                  }
                  g_sink = total;
              }}});
}

// 6 positions, 8 colours, 7 answered guesses that no code fits. Six times 1 1 1 1 1 1 answered
// "nothing" lets every code without a 1 (45% of them) pass six checks; the seventh, the same
// guess with one black, contradicts them.
struct HeaviestSearch {
    History history{};
    Scores scores{};
    SearchInput input{6, 8, 7, &history, &scores};

    HeaviestSearch() {
        for (int i = 1; i <= 7; ++i) {
            history[i] = Code{1, 1, 1, 1, 1, 1};
            scores[i] = i < 7 ? 0 : kBlackPeg;
        }
    }
};

void heaviest_search() {
    const HeaviestSearch search;
    compare("heaviest consistency search, 6 x 8, 7 answers that no code fits",
            {{"plain find_next_guess",
              [&] {
                  Code saved{};
                  g_sink = plain::find_next_guess(search.input, saved).found;
              }},
             {"find_next_guess",
              [&] {
                  Code saved{};
                  g_sink = find_next_guess(search.input, saved).found;
              }}},
            15, 0.05);
    // The analysis of the same answers has no plain form; its times stand alone.
    compare("analysis of the same answers",
            {{"counts up to each answer",
              [&] { g_sink = static_cast<unsigned>(counts_up_to_each_answer(search.input)[0]); }},
             {"smallest conflict",
              [&] { g_sink = static_cast<unsigned>(smallest_conflict(search.input).size); }}},
            7, 0.02, true);
}

// Every secret of 4 positions and 6 colours from the first guess 1 1 2 2.
template <SearchResult (*search)(const SearchInput&, Code&)>
void play_every_4x6_secret(const std::vector<Code>& secrets) {
    unsigned guesses = 0;
    for (const Code& secret : secrets) {
        History history{};
        Scores scores{};
        Code saved{};
        history[1] = Code{1, 1, 2, 2};
        scores[1] = score_guess(history[1], secret, 4);
        int n = 1;
        while (scores[n] != winning_score(4) && n < kMaxGuesses) {
            const SearchResult r = search({4, 6, n, &history, &scores}, saved);
            if (!r.found) {
                break;
            }
            history[++n] = r.code;
            scores[n] = score_guess(r.code, secret, 4);
        }
        guesses += static_cast<unsigned>(n);
    }
    g_sink = guesses;
}

SearchResult plain_search(const SearchInput& input, Code& saved) {
    return plain::find_next_guess(input, saved);
}

void whole_games() {
    const std::vector<Code> secrets = all_codes(4, 6);
    compare("every secret of 4 x 6 from 1 1 2 2",
            {{"plain find_next_guess", [&] { play_every_4x6_secret<plain_search>(secrets); }},
             {"find_next_guess", [&] { play_every_4x6_secret<find_next_guess>(secrets); }}},
            7);
}

// Games for the fewest guesses on the largest board, the plain form and the engine's taking
// turns game by game on the same secrets; every proposal is timed, and both must agree.
void fewest_guesses_games() {
    constexpr int kGames = 9;
    std::vector<double> plain_times;
    std::vector<double> engine_times;
    int guesses = 0;
    bool agree = true;
    for (int game = 0; game < kGames; ++game) {
        Code secret{};
        for (int p = 0; p < 6; ++p) {
            secret[p] = static_cast<std::uint8_t>((game * 5 + p * 3 + p * p) % 8 + 1);
        }
        History history{};
        Scores scores{};
        for (int n = 0; n < kMaxGuesses && (n == 0 || scores[n] != winning_score(6)); ++n) {
            const SearchInput input{6, 8, n, &history, &scores};
            Clock::time_point start = Clock::now();
            const SearchResult plain = plain::weigh_for_fewest_guesses(input);
            plain_times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            start = Clock::now();
            const SearchResult engine = weigh_for_fewest_guesses(input);
            engine_times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            agree = agree && plain.code == engine.code;
            history[n + 1] = engine.code;
            scores[n + 1] = score_guess(engine.code, secret, 6);
            guesses = std::max(guesses, n + 1);
        }
    }
    std::printf(
        "games for the fewest guesses, 6 x 8, %d secrets (%zu proposals, at most %d "
        "guesses, forms %s)\n",
        kGames, engine_times.size(), guesses, agree ? "agree" : "DISAGREE");
    const auto report = [](const char* name, const std::vector<double>& times) {
        std::printf("  %-34s %9.1f ms median %9.1f ms worst\n", name, 1000 * median(times),
                    1000 * *std::max_element(times.begin(), times.end()));
    };
    report("plain forms", plain_times);
    report("weigh_for_fewest_guesses", engine_times);
    std::printf("  %-34s %8.1fx the plain form\n", "", median(plain_times) / median(engine_times));
}

// Proposals for the fewest guesses where no table is stored, the weighing as it first was and as
// it is, taking turns on every position of the same games; the games follow the weighing as it
// is. Every proposal counts, from the second guess on.
void weighing_proposals(int length, int colours, int games) {
    std::vector<double> first_times;
    std::vector<double> times;
    long first_guesses = 0;
    long guesses = 0;
    for (int game = 0; game < games; ++game) {
        Code secret{};
        for (int p = 0; p < length; ++p) {
            secret[p] = static_cast<std::uint8_t>((game * 5 + p * 3 + p * p) % colours + 1);
        }
        History history{};
        Scores scores{};
        history[1] = first_guess_for(length, colours);
        scores[1] = score_guess(history[1], secret, length);
        int n = 1;
        for (; n < kMaxGuesses && scores[n] != winning_score(length); ++n) {
            const SearchInput input{length, colours, n, &history, &scores};
            Clock::time_point start = Clock::now();
            g_sink = weigh_for_fewest_guesses(input, {false, false}).code[0];
            first_times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            start = Clock::now();
            const SearchResult r = weigh_for_fewest_guesses(input);
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            history[n + 1] = r.code;
            scores[n + 1] = score_guess(r.code, secret, length);
        }
        guesses += n;
    }
    std::printf("proposals for the fewest guesses, %d x %d, %d secrets (%zu proposals)\n", length,
                colours, games, times.size());
    const auto report = [](const char* name, const std::vector<double>& t) {
        std::printf("  %-34s %9.1f ms median %9.1f ms worst\n", name, 1000 * median(t),
                    1000 * *std::max_element(t.begin(), t.end()));
    };
    report("weighing, no look-ahead or cap", first_times);
    report("weighing with look-ahead and cap", times);
    (void)first_guesses;
}

// The list of the codes that fit and the check of a guess being composed, which the window runs
// after every answer and every peg: at 6 x 8 with no answer, one and two.
void after_the_game() {
    struct Answers {
        const char* name;
        std::vector<std::pair<Code, Score>> moves;
    };
    const std::vector<Answers> histories{
        {"no answer", {}},
        {"1 2 3 4 5 6 answered 1 white", {{{1, 2, 3, 4, 5, 6}, 1}}},
        {"1 2 3 4 5 6 answered 2 white, 6 5 4 3 2 1 3 white",
         {{{1, 2, 3, 4, 5, 6}, 2}, {{6, 5, 4, 3, 2, 1}, 3}}}};
    for (const Answers& answers : histories) {
        History history{};
        Scores scores{};
        int count = 0;
        for (const auto& [guess, score] : answers.moves) {
            ++count;
            history[count] = guess;
            scores[count] = score;
        }
        const SearchInput input{6, 8, count, &history, &scores};
        compare("after the game, 6 x 8, " + std::string(answers.name),
                {{"the first 100 codes that fit",
                  [&] { g_sink = static_cast<unsigned>(fitting_codes(input).total); }},
                 {"the check of 1 2 3 4 5 6",
                  [&] {
                      g_sink = static_cast<unsigned>(check_guess(input, {1, 2, 3, 4, 5, 6}).worst);
                  }}},
                7, 0.02, true);
    }
}

}  // namespace
}  // namespace trevolin

int main() {
    trevolin::score_every_pair();
    trevolin::heaviest_search();
    trevolin::whole_games();
    trevolin::fewest_guesses_games();
    trevolin::weighing_proposals(6, 8, 12);
    trevolin::weighing_proposals(5, 8, 12);
    trevolin::after_the_game();
    return 0;
}
