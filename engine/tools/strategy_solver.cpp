// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strategy_solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <numeric>
#include <thread>
#include <unordered_map>

#include "computermind.h"
#include "strategy_tables.h"

namespace trevolin::solver {

namespace {

constexpr int kInfinite = 1 << 28;
constexpr int kAnswers = 64;  // scores are 10 x blacks + whites
constexpr int kMaxDepth = 12;

using CodeSet = std::vector<std::uint16_t>;

// The codes of a size and every answer between two of them.
struct Space {
    int length = 0;
    int colours = 0;
    int size = 0;
    int win = 0;
    int branches = 0;  // answers a code can get other than the win
    std::vector<Code> codes;
    std::vector<std::uint8_t> answers;  // answers[g * size + s]
    // fewest[d][n]: the fewest guesses in total that n codes can take within d guesses, when
    // every guess is one of them and splits the rest as finely as the answers allow;
    // kInfinite when they cannot all be found within d.
    std::vector<std::vector<int>> fewest;

    Space(int length_, int colours_) : length(length_), colours(colours_) {
        codes = all_codes(length, colours);
        size = static_cast<int>(codes.size());
        win = winning_score(length);
        answers.resize(static_cast<std::size_t>(size) * size);
        for (int g = 0; g < size; ++g) {
            for (int s = 0; s < size; ++s) {
                answers[static_cast<std::size_t>(g) * size + s] =
                    score_guess(codes[g], codes[s], length);
            }
        }
        // Every answer but the win and 1 white with length - 1 blacks.
        branches = (length + 1) * (length + 2) / 2 - 2;
        fewest.assign(kMaxDepth + 1, std::vector<int>(size + 1, kInfinite));
        for (int d = 0; d <= kMaxDepth; ++d) {
            for (int n = 0; n <= size; ++n) {
                long cost = 0;
                long slots = 1;
                int left = n;
                for (int level = 1; level <= d && left > 0; ++level) {
                    const int taken = static_cast<int>(std::min<long>(left, slots));
                    cost += static_cast<long>(taken) * level;
                    left -= taken;
                    slots = std::min<long>(slots * branches, 1L << 40);
                }
                fewest[d][n] = left > 0 ? kInfinite : static_cast<int>(cost);
            }
        }
    }

    const std::uint8_t* row(int guess) const {
        return &answers[static_cast<std::size_t>(guess) * size];
    }
};

// Renamings of colours and reorderings of positions that leave every guess so far as it was:
// they map the codes that still fit onto themselves, so guesses that one of them maps onto each
// other split those codes alike and only one of each kind need be weighed. Colours no guess has
// used may be renamed freely; `maps` holds the rest.
class Symmetries {
public:
    explicit Symmetries(int length) : m_length(length) {
        std::array<std::uint8_t, kMaxCodeLength> order{};
        std::iota(order.begin(), order.begin() + length, 0);
        do {
            Map map{};
            map.positions = order;
            m_maps.push_back(map);
        } while (std::next_permutation(order.begin(), order.begin() + length));
    }

    // Those that also leave `guess` as it was.
    Symmetries after(Code guess) const {
        Symmetries next = *this;
        next.m_maps.clear();
        for (const Map& map : m_maps) {
            Map extended = map;
            bool keeps = true;
            for (int p = 0; p < m_length && keeps; ++p) {
                const int from = guess[p];
                const int to = guess[map.positions[p]];
                if (extended.colours[from] != 0) {
                    keeps = extended.colours[from] == to;
                } else if ((m_used >> to & 1U) != 0 || extended.taken[to]) {
                    keeps = false;
                } else {
                    extended.colours[from] = static_cast<std::uint8_t>(to);
                    extended.taken[to] = true;
                }
            }
            if (keeps) {
                next.m_maps.push_back(extended);
            }
        }
        for (int p = 0; p < m_length; ++p) {
            next.m_used |= 1U << guess[p];
        }
        return next;
    }

    // Whether `code` is the least of the codes these map it onto.
    bool is_least_of_its_kind(Code code) const {
        for (const Map& map : m_maps) {
            if (image(map, code) < code) {
                return false;
            }
        }
        return true;
    }

private:
    struct Map {
        std::array<std::uint8_t, kMaxCodeLength> positions{};
        std::array<std::uint8_t, kMaxColours + 1> colours{};  // 0: not yet fixed
        std::array<bool, kMaxColours + 1> taken{};
    };

    // The image under `map`, its unused colours renamed to the least in order of appearance.
    Code image(const Map& map, Code code) const {
        Code moved{};
        std::array<std::uint8_t, kMaxColours + 1> renamed{};
        int next_free = 1;
        for (int p = 0; p < m_length; ++p) {
            const int c = code[p];
            if ((m_used >> c & 1U) != 0) {
                moved[map.positions[p]] = map.colours[c];
            } else {
                moved[map.positions[p]] = static_cast<std::uint8_t>(kMaxColours + 1 + c);
            }
        }
        for (int p = 0; p < m_length; ++p) {
            if (moved[p] > kMaxColours) {
                const int c = moved[p] - kMaxColours - 1;
                if (renamed[c] == 0) {
                    while ((m_used >> next_free & 1U) != 0) {
                        ++next_free;
                    }
                    renamed[c] = static_cast<std::uint8_t>(next_free++);
                }
                moved[p] = renamed[c];
            }
        }
        return moved;
    }

    int m_length;
    unsigned m_used = 0;
    std::vector<Map> m_maps;
};

std::uint64_t key_of(const CodeSet& set, int depth) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(depth + 1);
    for (const std::uint16_t code : set) {
        h ^= code + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ULL;
    }
    return h ^ set.size();
}

struct Candidate {
    int bound;  // the fewest guesses in total it can lead to
    bool fits;
    std::uint16_t guess;

    bool operator<(Candidate other) const {
        if (bound != other.bound) {
            return bound < other.bound;
        }
        if (fits != other.fits) {
            return fits;
        }
        return guess < other.guess;
    }
};

// The codes of `set` by the answer `guess` gets from them, in the order of the answers.
std::vector<CodeSet> parts_of(const Space& space, const CodeSet& set, int guess) {
    std::array<int, kAnswers> sizes{};
    const std::uint8_t* row = space.row(guess);
    for (const std::uint16_t code : set) {
        ++sizes[row[code]];
    }
    std::vector<CodeSet> parts;
    std::array<int, kAnswers> index{};
    for (int a = 0; a < kAnswers; ++a) {
        if (sizes[a] != 0 && a != space.win) {
            index[a] = static_cast<int>(parts.size());
            parts.emplace_back();
            parts.back().reserve(sizes[a]);
        }
    }
    for (const std::uint16_t code : set) {
        if (row[code] != space.win) {
            parts[index[row[code]]].push_back(code);
        }
    }
    return parts;
}

// One depth-first branch-and-bound with its own table of the sets it has met.
class Search {
public:
    Search(const Space& space, long budget) : m_space(space), m_budget(budget) {}

    // The fewest guesses in total that finds every code of `set` within `depth` guesses, when
    // it is less than `bound`; otherwise a lower bound of at least `bound`. Once the budget is
    // spent, the cost of the best strategy it finds instead.
    int solve(const CodeSet& set, int depth, int bound, const Symmetries& symmetries) {
        const int n = static_cast<int>(set.size());
        if (!node_stores_guess(set.size())) {
            return m_space.fewest[depth][n];
        }
        const int least = m_space.fewest[depth][n];
        if (least >= kInfinite) {
            return kInfinite;
        }
        Entry& entry = m_entries[key_of(set, depth)];
        if (entry.upper == entry.lower || (m_spent && entry.upper < kInfinite)) {
            return entry.upper;
        }
        entry.lower = std::max(entry.lower, least);
        if (entry.lower >= bound && !m_spent) {
            return entry.lower;
        }
        if (++m_nodes > m_budget && m_budget != 0) {
            m_spent = true;
        }
        if (const int perfect = perfect_guess(set); perfect >= 0) {
            return settle(set, depth, 2 * n - 1, static_cast<std::uint16_t>(perfect));
        }
        std::vector<Candidate> candidates = candidates_for(set, depth, symmetries);
        std::sort(candidates.begin(), candidates.end());
        const Guesses guesses{set, depth, candidates, symmetries};
        return m_spent ? finish(guesses, 0, {}) : prove(guesses, bound);
    }

    // The guesses of the strategy solve found for `set`, in the order Strategy holds them.
    void write(const CodeSet& set, int depth, std::vector<std::uint16_t>& guesses) const {
        if (!node_stores_guess(set.size())) {
            return;
        }
        const Entry& entry = m_entries.at(key_of(set, depth));
        guesses.push_back(entry.guess);
        for (const CodeSet& part : parts_of(m_space, set, entry.guess)) {
            write(part, depth - 1, guesses);
        }
    }

    bool spent() const { return m_spent; }
    long nodes() const { return m_nodes; }

private:
    struct Entry {
        int lower = 0;
        int upper = kInfinite;
        std::uint16_t guess = 0;
    };

    // The guesses weighed for one set, best bound first.
    struct Guesses {
        const CodeSet& set;
        int depth;
        const std::vector<Candidate>& candidates;
        const Symmetries& symmetries;
    };

    // The best guess met so far, and the least bound of those that could not beat the limit.
    struct Best {
        int cost = kInfinite;
        std::uint16_t guess = 0;
        int lowest = kInfinite;
    };

    // What one guess costs: its parts solved, the largest first, until they reach `limit`.
    struct Trial {
        int total;
        int rest;  // the least the parts not solved yet can add
        bool beaten;
    };

    Trial try_guess(const Guesses& g, Candidate candidate, int limit) {
        const std::vector<CodeSet> parts = parts_of(m_space, g.set, candidate.guess);
        std::vector<std::size_t> order(parts.size());
        std::iota(order.begin(), order.end(), 0);
        // The largest parts first: they are the likeliest to show the guess is no better.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return parts[a].size() > parts[b].size();
        });
        const Symmetries next = g.symmetries.after(m_space.codes[candidate.guess]);
        const int n = static_cast<int>(g.set.size());
        Trial trial{n, candidate.bound - n, false};
        for (const std::size_t p : order) {
            trial.rest -= m_space.fewest[g.depth - 1][parts[p].size()];
            // The budget may run out under any part: from then on bounds no longer apply.
            const int part_bound = m_spent ? kInfinite : limit - trial.total - trial.rest;
            trial.total =
                std::min(kInfinite, trial.total + solve(parts[p], g.depth - 1, part_bound, next));
            if (trial.total >= kInfinite || (!m_spent && trial.total + trial.rest >= limit)) {
                trial.beaten = true;
                break;
            }
        }
        return trial;
    }

    static void note_failure(Best& best, Trial trial) {
        best.lowest = std::min(best.lowest, std::min(trial.total + trial.rest, kInfinite));
    }

    // The branch and bound: the cheapest guess below `bound`, or the least bound over all. When
    // the budget runs out on the way, the search finishes instead with what it has met.
    int prove(const Guesses& g, int bound) {
        int limit = bound;
        Best best;
        for (std::size_t i = 0; i < g.candidates.size(); ++i) {
            if (m_spent) {
                return finish(g, i, best);
            }
            const Candidate& candidate = g.candidates[i];
            if (candidate.bound >= limit) {
                best.lowest = std::min(best.lowest, candidate.bound);
                break;
            }
            const Trial trial = try_guess(g, candidate, limit);
            if (trial.beaten || trial.total >= limit) {
                note_failure(best, trial);
                if (m_spent && best.cost < kInfinite) {
                    break;
                }
                continue;
            }
            best.cost = trial.total;
            best.guess = candidate.guess;
            limit = best.cost;
            if (m_spent) {
                break;
            }
        }
        if (m_spent) {
            return finished(g, best);
        }
        if (best.cost < bound) {
            return settle(g.set, g.depth, best.cost, best.guess);
        }
        Entry& failed = m_entries[key_of(g.set, g.depth)];
        failed.lower = std::max(failed.lower, best.lowest);
        return failed.lower;
    }

    // Once the budget is spent any strategy will do: from candidate `from` on, the first guess
    // cheaper than the best met so far, or the best itself.
    int finish(const Guesses& g, std::size_t from, Best best) {
        for (std::size_t i = from; i < g.candidates.size(); ++i) {
            const Candidate& candidate = g.candidates[i];
            if (candidate.bound >= best.cost) {
                best.lowest = std::min(best.lowest, candidate.bound);
                break;
            }
            const Trial trial = try_guess(g, candidate, best.cost);
            if (trial.beaten || trial.total >= best.cost) {
                note_failure(best, trial);
                if (best.cost < kInfinite) {
                    break;
                }
                continue;
            }
            best.cost = trial.total;
            best.guess = candidate.guess;
            break;
        }
        return finished(g, best);
    }

    // A strategy found after the budget ran out proves no lower bound.
    int finished(const Guesses& g, Best best) {
        if (best.cost < kInfinite) {
            Entry& settled = m_entries[key_of(g.set, g.depth)];
            settled.upper = best.cost;
            settled.guess = best.guess;
            return best.cost;
        }
        Entry& failed = m_entries[key_of(g.set, g.depth)];
        failed.lower = std::max(failed.lower, best.lowest);
        return kInfinite;
    }

    int settle(const CodeSet& set, int depth, int cost, std::uint16_t guess) {
        Entry& entry = m_entries[key_of(set, depth)];
        entry.lower = entry.upper = cost;
        entry.guess = guess;
        return cost;
    }

    // The first code of `set` whose answers tell all the others apart, or -1.
    int perfect_guess(const CodeSet& set) const {
        if (static_cast<int>(set.size()) > m_space.branches + 1) {
            return -1;
        }
        for (const std::uint16_t guess : set) {
            std::uint64_t seen = 0;
            const std::uint8_t* row = m_space.row(guess);
            bool apart = true;
            for (const std::uint16_t code : set) {
                const std::uint64_t bit = 1ULL << row[code];
                apart = (seen & bit) == 0;
                if (!apart) {
                    break;
                }
                seen |= bit;
            }
            if (apart) {
                return guess;
            }
        }
        return -1;
    }

    std::vector<Candidate> candidates_for(const CodeSet& set, int depth,
                                          const Symmetries& symmetries) const {
        const int n = static_cast<int>(set.size());
        std::vector<bool> in_set(m_space.size);
        for (const std::uint16_t code : set) {
            in_set[code] = true;
        }
        const std::vector<int>& below = m_space.fewest[depth - 1];
        std::vector<Candidate> candidates;
        for (int g = 0; g < m_space.size; ++g) {
            if (!symmetries.is_least_of_its_kind(m_space.codes[g])) {
                continue;
            }
            std::array<int, kAnswers> sizes{};
            const std::uint8_t* row = m_space.row(g);
            for (const std::uint16_t code : set) {
                ++sizes[row[code]];
            }
            int bound = n;
            for (int a = 0; a < kAnswers && bound < kInfinite; ++a) {
                if (a != m_space.win && sizes[a] != 0) {
                    // A guess that leaves every code together learns nothing.
                    bound =
                        sizes[a] == n ? kInfinite : std::min(kInfinite, bound + below[sizes[a]]);
                }
            }
            if (bound < kInfinite) {
                candidates.push_back({bound, in_set[g], static_cast<std::uint16_t>(g)});
            }
        }
        return candidates;
    }

    const Space& m_space;
    long m_budget;
    long m_nodes = 0;
    bool m_spent = false;
    std::unordered_map<std::uint64_t, Entry> m_entries;
};

// Plays every secret through the guesses of a strategy: the total and the worst case.
std::pair<long, int> play_all(const Space& space, const CodeSet& set,
                              const std::vector<std::uint16_t>& guesses, std::size_t& next) {
    if (set.empty()) {
        return {0, 0};
    }
    if (!node_stores_guess(set.size())) {
        // The first code guessed: found at once, or the other with the next guess.
        return {set.size() == 1 ? 1 : 3, static_cast<int>(set.size())};
    }
    const std::uint16_t guess = guesses.at(next++);
    long total = static_cast<long>(set.size());
    int worst = std::find(set.begin(), set.end(), guess) != set.end() ? 1 : 0;
    for (const CodeSet& part : parts_of(space, set, guess)) {
        const auto [part_total, part_worst] = play_all(space, part, guesses, next);
        total += part_total;
        worst = std::max(worst, part_worst + 1);
    }
    return {total, worst};
}

struct Outcome {
    int cost = kInfinite;
    bool spent = false;
    long nodes = 0;
    std::vector<std::uint16_t> guesses;
};

// The parts after `first` solved side by side, each by a search of its own; the cost, when it
// is below `bound`, and the guesses below the first.
Outcome solve_after(const Space& space, int first, int depth, int bound, long budget, int threads) {
    const CodeSet everything = [&] {
        CodeSet all(space.size);
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();
    const std::vector<CodeSet> parts = parts_of(space, everything, first);
    int least = space.size;
    for (const CodeSet& part : parts) {
        least = std::min(kInfinite, least + space.fewest[depth - 1][part.size()]);
    }
    Outcome outcome;
    if (least >= bound) {
        return outcome;
    }
    const Symmetries after = Symmetries(space.length).after(space.codes[first]);
    std::vector<int> costs(parts.size(), kInfinite);
    std::vector<std::unique_ptr<Search>> searches(parts.size());
    std::vector<std::thread> workers;
    std::atomic<std::size_t> next_part{0};
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t p = next_part++; p < parts.size(); p = next_part++) {
                const int part_bound =
                    bound >= kInfinite ? kInfinite
                                       : bound - least + space.fewest[depth - 1][parts[p].size()];
                searches[p] = std::make_unique<Search>(space, budget);
                costs[p] = searches[p]->solve(parts[p], depth - 1, part_bound, after);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    outcome.cost = space.size;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        outcome.cost = std::min(kInfinite, outcome.cost + costs[p]);
        outcome.spent = outcome.spent || (searches[p] && searches[p]->spent());
        outcome.nodes += searches[p] ? searches[p]->nodes() : 0;
    }
    if (outcome.cost < bound) {
        outcome.guesses.push_back(static_cast<std::uint16_t>(first));
        for (std::size_t p = 0; p < parts.size(); ++p) {
            searches[p]->write(parts[p], depth - 1, outcome.guesses);
        }
    }
    return outcome;
}

}  // namespace

Strategy solve(int length, int colours, long budget, int threads) {
    const Space space(length, colours);
    const Symmetries root(length);
    std::vector<int> firsts;
    for (int g = 0; g < space.size; ++g) {
        if (root.is_least_of_its_kind(space.codes[g])) {
            firsts.push_back(g);
        }
    }
    Strategy strategy;
    strategy.length = length;
    strategy.colours = colours;
    int depth = 1;
    while (space.fewest[depth][space.size] >= kInfinite) {
        ++depth;
    }
    // The smallest worst case first: a depth at which every first guess fails is impossible,
    // unless a search ran out of budget before it could tell.
    bool depth_proven = true;
    for (;; ++depth) {
        int best = kInfinite;
        bool spent = false;
        for (const int first : firsts) {
            Outcome outcome = solve_after(space, first, depth, best, budget, threads);
            strategy.searched += outcome.nodes;
            spent = spent || outcome.spent;
            if (outcome.cost < best) {
                best = outcome.cost;
                strategy.guesses = std::move(outcome.guesses);
            }
        }
        if (best < kInfinite) {
            strategy.proven = !spent;
            strategy.worst_proven = depth_proven;
            break;
        }
        depth_proven = depth_proven && !spent;
    }
    CodeSet everything(space.size);
    std::iota(everything.begin(), everything.end(), 0);
    std::size_t next = 0;
    std::tie(strategy.total, strategy.worst) = play_all(space, everything, strategy.guesses, next);
    return strategy;
}

std::vector<std::uint8_t> pack_guesses(const std::vector<std::uint16_t>& guesses) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < guesses.size(); i += 2) {
        const unsigned a = guesses[i];
        const unsigned b = i + 1 < guesses.size() ? guesses[i + 1] : 0;
        bytes.push_back(static_cast<std::uint8_t>(a >> 4));
        bytes.push_back(static_cast<std::uint8_t>((a & 0xF) << 4 | b >> 8));
        if (i + 1 < guesses.size()) {
            bytes.push_back(static_cast<std::uint8_t>(b & 0xFF));
        }
    }
    return bytes;
}

std::string table_source(const std::vector<Strategy>& strategies) {
    std::string out =
        "// SPDX-FileCopyrightText: 2026 Trevolin developers\n"
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// Written by engine/tools/optimal_strategies; regenerate rather than edit.\n"
        "#include \"strategy_tables.h\"\n\n"
        "// clang-format off\n"
        "namespace trevolin {\n\nnamespace {\n\n";
    char line[160];
    for (const Strategy& s : strategies) {
        const std::vector<std::uint8_t> bytes = pack_guesses(s.guesses);
        std::snprintf(line, sizeof line, "constexpr std::uint8_t k%dx%d[] = {", s.length,
                      s.colours);
        out += line;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out += i % 16 == 0 ? "\n   " : "";
            std::snprintf(line, sizeof line, " %u,", bytes[i]);
            out += line;
        }
        out += "\n};\n\n";
    }
    out +=
        "}  // namespace\n\nstd::span<const StrategyTable> strategy_tables() {\n"
        "    static constexpr StrategyTable kTables[] = {\n";
    for (const Strategy& s : strategies) {
        std::snprintf(line, sizeof line, "        {%d, %d, %d, %ld, %s, %s, %zu, k%dx%d},\n",
                      s.length, s.colours, s.worst, s.total, s.proven ? "true" : "false",
                      s.worst_proven ? "true" : "false", s.guesses.size(), s.length, s.colours);
        out += line;
    }
    out += "    };\n    return kTables;\n}\n\n}  // namespace trevolin\n// clang-format on\n";
    return out;
}

}  // namespace trevolin::solver
