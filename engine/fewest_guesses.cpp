// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fewest_guesses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "fitting_walk.h"
#include "stored_strategies.h"

namespace trevolin {

namespace {

// Pairs of guess and remaining code one proposal may score: about 40 ms on one core.
constexpr long kPairBudget = 12'000'000;
// Remaining codes weighed when there are more: a spread this large ranks guesses as the whole
// set does, to within a part or two.
constexpr std::size_t kScoredSample = 1500;
// Guesses weighed at most when few codes are left, the codes that fit among them: the pair
// budget alone would weigh nearly the whole space, which takes longer than the weighing gains.
constexpr std::size_t kGuessCap = 30000;

constexpr int kAnswerSlots = 64;  // 8 x blacks + whites

// The guesses ranked again by the cost of their parts, up to guess 4: beyond it few codes are
// left and the parts differ little.
constexpr std::size_t kLookedAhead = 24;
constexpr int kLastLookedAhead = 3;  // answers before guess 4
// A part this small is costed by trying its own codes as the next guess.
constexpr std::size_t kExactPart = 30;
// How many parts a guess makes on average deep in the game, for the cost of a large part: each
// further guess divides the codes left by about this.
constexpr double kBranching = 8.5;

// The remaining codes, packed once, as the scoring loop reads them.
struct PackedSet {
    std::vector<std::uint32_t> positions;
    std::vector<std::uint64_t> counts;

    PackedSet(const std::vector<Code>& codes, int length) {
        positions.reserve(codes.size());
        counts.reserve(codes.size());
        for (const Code& code : codes) {
            const PackedCode packed = pack(code, length);
            positions.push_back(packed.positions);
            counts.push_back(packed.counts);
        }
    }
};

Split weigh(Code guess, const PackedSet& set, int length, bool fits) {
    const PackedCode g = pack(guess, length);
    const auto slot = [&](std::size_t i) {
        const int blacks = length - detail::differing_positions(g.positions ^ set.positions[i]);
        const int common = detail::common_pegs(g.counts, set.counts[i]);
        return 8 * blacks + (common - blacks);
    };
    // Four tallies, so that codes in a row with the same answer do not wait on each other's
    // count.
    std::array<std::array<int, kAnswerSlots>, 4> tallies{};
    const std::size_t n = set.positions.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++tallies[0][slot(i)];
        ++tallies[1][slot(i + 1)];
        ++tallies[2][slot(i + 2)];
        ++tallies[3][slot(i + 3)];
    }
    for (; i < n; ++i) {
        ++tallies[0][slot(i)];
    }
    Split split;
    split.fits = fits;
    for (int a = 0; a < kAnswerSlots; ++a) {
        const int size = tallies[0][a] + tallies[1][a] + tallies[2][a] + tallies[3][a];
        split.parts += size != 0 ? 1 : 0;
        split.largest = std::max(split.largest, size);
    }
    return split;
}

// Colours that no guess so far has used are alike: a guess that uses them only in the order
// of their numbers, first met first, splits the codes as every guess that renames them does,
// and is the first of those in ComputerMind's order.
class Renamings {
public:
    Renamings(const SearchInput& input) {
        for (int i = 1; i <= input.guess_count; ++i) {
            for (int p = 0; p < input.length; ++p) {
                m_used |= 1U << (*input.history)[i][p];
            }
        }
    }

    bool is_first_of_its_kind(Code code, int length, int colours) const {
        int next_unused = 1;
        unsigned met = 0;
        for (int p = 0; p < length; ++p) {
            const int c = code[p];
            if ((m_used >> c & 1U) != 0 || (met >> c & 1U) != 0) {
                continue;
            }
            while (next_unused <= colours && (m_used >> next_unused & 1U) != 0) {
                ++next_unused;
            }
            if (c != next_unused) {
                return false;
            }
            met |= 1U << c;
            ++next_unused;
        }
        return true;
    }

    // Every code that is_first_of_its_kind, in ComputerMind's order, without walking the rest
    // of the space.
    std::vector<Code> firsts_of_their_kind(int length, int colours) const {
        std::vector<Code> codes;
        Code code{};
        list_from(0, 0U, code, length, colours, codes);
        return codes;
    }

private:
    void list_from(int p, unsigned met, Code& code, int length, int colours,
                   std::vector<Code>& codes) const {
        if (p == length) {
            codes.push_back(code);
            return;
        }
        bool next_unused_taken = false;
        for (int c = 1; c <= colours; ++c) {
            const bool known = (m_used >> c & 1U) != 0 || (met >> c & 1U) != 0;
            if (!known && next_unused_taken) {
                continue;
            }
            code[p] = static_cast<std::uint8_t>(c);
            list_from(p + 1, known ? met : met | 1U << c, code, length, colours, codes);
            next_unused_taken = next_unused_taken || !known;
        }
    }

    unsigned m_used = 0;
};

// The same seed for the same answers, so that a position always gets the same proposal.
std::uint32_t seed_of(const SearchInput& input) {
    std::uint32_t seed = 2166136261U;
    for (int i = 1; i <= input.guess_count; ++i) {
        for (int p = 0; p < input.length; ++p) {
            seed = (seed ^ (*input.history)[i][p]) * 16777619U;
        }
        seed = (seed ^ (*input.scores)[i]) * 16777619U;
    }
    return seed;
}

template <typename T>
std::vector<T> spread(const std::vector<T>& all, std::size_t count, std::mt19937& generator) {
    if (all.size() <= count) {
        return all;
    }
    std::vector<T> chosen;
    chosen.reserve(count);
    std::sample(all.begin(), all.end(), std::back_inserter(chosen), count, generator);
    return chosen;
}

struct FirstGuess {
    int length;
    int colours;
    const char* code;
};

// Written by engine/tools/first_guesses: best_first_guess for every size without a stored
// strategy.
constexpr FirstGuess kFirstGuesses[] = {
    {4, 8, "1234"},   {5, 5, "11223"},  {5, 6, "11234"},  {5, 7, "11223"},  {5, 8, "11234"},
    {6, 4, "111223"}, {6, 5, "112233"}, {6, 6, "111223"}, {6, 7, "112233"}, {6, 8, "112233"},
};

}  // namespace

Code first_guess_for(int length, int colours) {
    if (const StrategyTable* table = stored_strategy(length, colours)) {
        return stored_first_guess(*table);
    }
    for (const FirstGuess& entry : kFirstGuesses) {
        if (entry.length == length && entry.colours == colours) {
            Code code{};
            for (int p = 0; p < length; ++p) {
                code[p] = static_cast<std::uint8_t>(entry.code[p] - '0');
            }
            return code;
        }
    }
    return best_first_guess(length, colours);
}

bool better_split(Split a, Split b) {
    if (a.parts != b.parts) {
        return a.parts > b.parts;
    }
    if (a.fits != b.fits) {
        return a.fits;
    }
    return a.largest < b.largest;
}

namespace {

int allowed_largest(const std::vector<Split>& splits) {
    int fewest_largest = std::numeric_limits<int>::max();
    for (const Split& split : splits) {
        fewest_largest = std::min(fewest_largest, split.largest);
    }
    return fewest_largest + fewest_largest / 10 + 2;
}

// Whether one of the codes tells all the others apart by their answers.
bool splits_apart(const std::vector<Code>& codes, int length) {
    for (const Code& guess : codes) {
        std::uint64_t seen = 0;
        bool apart = true;
        for (std::size_t i = 0; i < codes.size() && apart; ++i) {
            const std::uint64_t bit = 1ULL << score_guess(guess, codes[i], length);
            apart = (seen & bit) == 0;
            seen |= bit;
        }
        if (apart) {
            return true;
        }
    }
    return false;
}

// The guesses in total a small part takes when its next guess is the best of its own codes,
// reckoning each part left after it at two guesses a code, less one where a code of it tells
// the others apart.
double cost_of_small_part(const std::vector<Code>& part, int length) {
    const auto n = static_cast<double>(part.size());
    if (part.size() <= 2) {
        return part.size() == 1 ? 1 : 3;
    }
    double best = std::numeric_limits<double>::max();
    for (const Code& guess : part) {
        double cost = n;
        for (const std::vector<Code>& p : parts_of(guess, part, length)) {
            const auto size = static_cast<double>(p.size());
            cost += p.size() == 1 ? 1 : 2 * size - (splits_apart(p, length) ? 1 : 0);
        }
        best = std::min(best, cost);
        if (best == 2 * n - 1) {
            break;
        }
    }
    return best;
}

}  // namespace

std::size_t choose_split(const std::vector<Split>& splits) {
    const int allowed = allowed_largest(splits);
    std::size_t best = splits.size();
    for (std::size_t i = 0; i < splits.size(); ++i) {
        if (splits[i].largest <= allowed &&
            (best == splits.size() || better_split(splits[i], splits[best]))) {
            best = i;
        }
    }
    return best;
}

std::vector<std::size_t> best_splits(const std::vector<Split>& splits, std::size_t count) {
    const int allowed = allowed_largest(splits);
    std::vector<std::size_t> eligible;
    for (std::size_t i = 0; i < splits.size(); ++i) {
        if (splits[i].largest <= allowed) {
            eligible.push_back(i);
        }
    }
    std::stable_sort(eligible.begin(), eligible.end(), [&](std::size_t a, std::size_t b) {
        return better_split(splits[a], splits[b]);
    });
    eligible.resize(std::min(eligible.size(), count));
    return eligible;
}

double expected_cost(const std::vector<std::vector<Code>>& parts, int length) {
    double cost = 0;
    for (const std::vector<Code>& part : parts) {
        const auto n = static_cast<double>(part.size());
        cost += part.size() <= kExactPart ? cost_of_small_part(part, length)
                                          : n * (1 + std::log(n) / std::log(kBranching));
    }
    return cost;
}

std::size_t choose_guess(const SearchInput& input, const WeighingPlan& plan, std::size_t remaining,
                         const std::vector<Split>& splits, WeighingOptions options) {
    std::size_t chosen = choose_split(splits);
    // Where the codes weighed are a spread of those that fit, the costs of the parts would
    // rank guesses by the spread's chance more than by their own.
    if (!options.look_ahead || input.guess_count > kLastLookedAhead ||
        plan.scored.size() != remaining) {
        return chosen;
    }
    double least = std::numeric_limits<double>::max();
    for (const std::size_t i : best_splits(splits, kLookedAhead)) {
        const double cost =
            expected_cost(parts_of(plan.guesses[i], plan.scored, input.length), input.length);
        if (cost < least - 1e-9) {
            least = cost;
            chosen = i;
        }
    }
    return chosen;
}

std::vector<std::vector<Code>> parts_of(Code guess, const std::vector<Code>& codes, int length) {
    std::array<std::vector<Code>, kAnswerSlots> by_answer;
    for (const Code& code : codes) {
        const Score score = score_guess(guess, code, length);
        if (score != winning_score(length)) {
            by_answer[8 * (score / kBlackPeg) + score % kBlackPeg].push_back(code);
        }
    }
    std::vector<std::vector<Code>> parts;
    for (std::vector<Code>& part : by_answer) {
        if (!part.empty()) {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

Split split_of(Code guess, const std::vector<Code>& remaining, int length, bool fits) {
    return weigh(guess, PackedSet(remaining, length), length, fits);
}

Code best_first_guess(int length, int colours) {
    const std::vector<Code> space = all_codes(length, colours);
    const PackedSet all(space, length);
    // Shapes: colour 1 as often as any, then colour 2 at most as often, and so on.
    std::vector<Code> shapes;
    std::vector<Split> splits;
    for (const Code& code : space) {
        bool shape = code[0] == 1;
        std::array<int, kMaxColours + 2> uses{};
        for (int p = 0; p < length && shape; ++p) {
            shape = p == 0 || code[p] == code[p - 1] || code[p] == code[p - 1] + 1;
            ++uses[code[p]];
        }
        for (int c = 2; c <= colours && shape; ++c) {
            shape = uses[c] <= uses[c - 1];
        }
        if (!shape) {
            continue;
        }
        shapes.push_back(code);
        splits.push_back(weigh(code, all, length, true));
    }
    return shapes[choose_split(splits)];
}

WeighingPlan plan_weighing(const SearchInput& input, const std::vector<Code>& remaining,
                           WeighingOptions options) {
    const int length = input.length;
    const int colours = input.colours;
    std::mt19937 generator(seed_of(input));
    WeighingPlan plan;
    plan.scored = spread(remaining, kScoredSample, generator);

    // Every code of the space, up to renaming unused colours; when there are too many to weigh,
    // a spread of them, half of it codes that fit.
    const Renamings renamings(input);
    if (options.capped) {
        plan.guesses = renamings.firsts_of_their_kind(length, colours);
    } else {
        const Code first = first_code(length);
        Code code = first;
        do {
            if (renamings.is_first_of_its_kind(code, length, colours)) {
                plan.guesses.push_back(code);
            }
            advance_candidate(code, length, colours);
        } while (code != first);
    }
    auto budget = static_cast<std::size_t>(kPairBudget / static_cast<long>(plan.scored.size()));
    if (options.capped) {
        budget = std::min(budget, kGuessCap);
    }
    if (plan.guesses.size() > budget) {
        std::vector<Code> fitting = spread(remaining, budget / 2, generator);
        std::vector<Code> others = spread(plan.guesses, budget - fitting.size(), generator);
        plan.guesses = std::move(fitting);
        plan.guesses.insert(plan.guesses.end(), others.begin(), others.end());
        std::sort(plan.guesses.begin(), plan.guesses.end());
        plan.guesses.erase(std::unique(plan.guesses.begin(), plan.guesses.end()),
                           plan.guesses.end());
    }
    return plan;
}

SearchResult find_fewest_guesses(const SearchInput& input) {
    if (input.guess_count == 0) {
        return {true, first_guess_for(input.length, input.colours)};
    }
    if (const std::optional<Code> stored = stored_guess(input)) {
        return {true, *stored};
    }
    return weigh_for_fewest_guesses(input);
}

SearchResult weigh_for_fewest_guesses(const SearchInput& input, WeighingOptions options) {
    if (input.guess_count == 0) {
        return {true, first_guess_for(input.length, input.colours)};
    }
    const std::vector<Code> remaining = FittingWalk(input).all();
    if (remaining.size() <= 2) {
        return {!remaining.empty(), remaining.empty() ? Code{} : remaining.front()};
    }
    const WeighingPlan plan = plan_weighing(input, remaining, options);
    const PackedSet scored(plan.scored, input.length);
    // Whether a guess fits: a binary search among the remaining codes, which are in order.
    std::vector<Split> splits;
    splits.reserve(plan.guesses.size());
    for (const Code& guess : plan.guesses) {
        const bool fits = std::binary_search(remaining.begin(), remaining.end(), guess);
        splits.push_back(weigh(guess, scored, input.length, fits));
    }
    return {true, plan.guesses[choose_guess(input, plan, remaining.size(), splits, options)]};
}

}  // namespace trevolin
