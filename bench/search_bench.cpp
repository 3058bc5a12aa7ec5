// ComputerMind's scoring and search against the plain greedy form, in the same run on the same
// inputs. Each case runs as a pair: Plain/... and Engine/...
#include <benchmark/benchmark.h>

#include <vector>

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

// Case 1: every ordered pair of codes of 4 positions and 6 colours.
template <Score (*score)(const Code&, const Code&, int)>
void every_pair(benchmark::State& state) {
    const std::vector<Code> codes = all_codes(4, 6);
    for (auto _ : state) {
        unsigned total = 0;
        for (const Code& a : codes) {
            for (const Code& b : codes) {
                total += score(a, b, 4);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(codes.size() * codes.size()) * state.iterations(),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(every_pair<plain::score_guess>)
    ->Name("Plain/score_every_pair_4x6")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(every_pair<score_guess>)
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

BENCHMARK_MAIN();
