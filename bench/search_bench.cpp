// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerMind's scoring and search against the plain greedy form, in the same run on the same
// inputs. Each case runs as a pair: Plain/... and Engine/...
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "analysis.h"
#include "computermind.h"
#include "plain_search.h"

namespace trevolin {
namespace {

std::vector<Code> all_codes(int length, int colours) {
    std::vector<Code> codes;
    Code code{};
    for (int p = 0; p < length; ++p) {
        code[p] = 1;
    }
    const Code first = code;
    do {
        codes.push_back(code);
        advance_candidate(code, length, colours);
    } while (code != first);
    return codes;
}

// Case 1: every ordered pair of codes of 4 positions and 6 colours. The engine scores packed
// codes, packing each code once per run as a search packs each recorded guess once.
void score_every_pair_plain(benchmark::State& state) {
    const std::vector<Code> codes = all_codes(4, 6);
    for (auto _ : state) {
        unsigned total = 0;
        for (const Code& a : codes) {
            for (const Code& b : codes) {
                total += plain::score_guess(a, b, 4);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(codes.size() * codes.size()) * state.iterations(),
                           benchmark::Counter::kIsRate);
}
void score_every_pair_engine(benchmark::State& state) {
    const std::vector<Code> codes = all_codes(4, 6);
    std::vector<PackedCode> packed(codes.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            packed[i] = pack(codes[i], 4);
        }
        unsigned total = 0;
        for (const PackedCode& a : packed) {
            for (const PackedCode& b : packed) {
                total += packed_score(a, b, 4);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(codes.size() * codes.size()) * state.iterations(),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(score_every_pair_plain)
    ->Name("Plain/score_every_pair_4x6")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(score_every_pair_engine)
    ->Name("Engine/score_every_pair_4x6")
    ->Unit(benchmark::kMillisecond);

// Case 2: 6 positions, 8 colours, 7 answered guesses that no code fits. Six times 1 1 1 1 1 1
// answered "nothing" lets every code without a 1 (45% of them) pass six checks; the seventh,
// the same guess with one black, contradicts them.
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

void heaviest_search_plain(benchmark::State& state) {
    HeaviestSearch search;
    long evaluations = 0;
    for (auto _ : state) {
        Code saved{};
        evaluations = 0;
        benchmark::DoNotOptimize(plain::find_next_guess(search.input, saved, &evaluations));
    }
    state.counters["evaluations"] = static_cast<double>(evaluations);
}
void heaviest_search_engine(benchmark::State& state) {
    HeaviestSearch search;
    for (auto _ : state) {
        Code saved{};
        benchmark::DoNotOptimize(find_next_guess(search.input, saved));
    }
}
BENCHMARK(heaviest_search_plain)->Name("Plain/heaviest_search_6x8")->Unit(benchmark::kMillisecond);
BENCHMARK(heaviest_search_engine)
    ->Name("Engine/heaviest_search_6x8")
    ->Unit(benchmark::kMillisecond);

// The analysis of the same seven answers: how many codes fit the answers up to each, and the
// smallest set of answers that cannot all be right.
void count_fitting_codes(benchmark::State& state) {
    HeaviestSearch search;
    for (auto _ : state) {
        benchmark::DoNotOptimize(counts_up_to_each_answer(search.input));
    }
}
void smallest_conflict_search(benchmark::State& state) {
    HeaviestSearch search;
    int size = 0;
    for (auto _ : state) {
        size = smallest_conflict(search.input).size;
        benchmark::DoNotOptimize(size);
    }
    state.counters["conflict_size"] = size;
}
BENCHMARK(count_fitting_codes)->Name("Analysis/count_6x8_7_answers")->Unit(benchmark::kMillisecond);
BENCHMARK(smallest_conflict_search)
    ->Name("Analysis/conflict_6x8_7_answers")
    ->Unit(benchmark::kMillisecond);

// Case 3: every secret of 4 positions and 6 colours from the first guess 1 1 2 2.
template <SearchResult (*search)(const SearchInput&, Code&)>
void whole_games(benchmark::State& state) {
    const std::vector<Code> secrets = all_codes(4, 6);
    long guesses = 0;
    int most = 0;
    for (auto _ : state) {
        guesses = 0;
        most = 0;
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
            guesses += n;
            most = std::max(most, n);
        }
    }
    state.counters["games/s"] = benchmark::Counter(
        static_cast<double>(secrets.size()) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["average_guesses"] = static_cast<double>(guesses) / secrets.size();
    state.counters["most_guesses"] = most;
}
SearchResult plain_search(const SearchInput& input, Code& saved) {
    return plain::find_next_guess(input, saved);
}
BENCHMARK(whole_games<plain_search>)->Name("Plain/whole_games_4x6")->Unit(benchmark::kMillisecond);
BENCHMARK(whole_games<find_next_guess>)
    ->Name("Engine/whole_games_4x6")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevolin

// Reports as usual, then the ratio of the plain form's time to the engine's for each case.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %12s\n", "case", "plain/engine");
        for (const auto& [name, plain] : m_seconds) {
            if (name.rfind("Plain/", 0) != 0) {
                continue;
            }
            const std::string which = name.substr(6);
            const auto engine = m_seconds.find("Engine/" + which);
            if (engine != m_seconds.end() && engine->second > 0) {
                std::printf("%-28s %11.1fx\n", which.c_str(), plain / engine->second);
            }
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
