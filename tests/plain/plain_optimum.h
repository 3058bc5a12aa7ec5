// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The best strategy for the fewest guesses found the plain way: every guess of the space tried
// at every set of codes, with no bounds and no symmetries, only remembering sets already met.
// The tool's branch-and-bound must reach the same figures.
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "computermind.h"

namespace trevolin::plain {

class OptimumSearch {
public:
    OptimumSearch(int length, int colours)
        : m_length(length), m_space(all_codes(length, colours)) {}

    // The least worst case, and the fewest guesses in total over every secret within it.
    std::pair<int, long> best() {
        std::vector<int> everything(m_space.size());
        for (std::size_t i = 0; i < everything.size(); ++i) {
            everything[i] = static_cast<int>(i);
        }
        for (int depth = 1;; ++depth) {
            if (const long total = fewest(everything, depth); total < kNever) {
                return {depth, total};
            }
        }
    }

private:
    static constexpr long kNever = std::numeric_limits<long>::max() / 4;

    // The fewest guesses in total that find every code of `set` within `depth` guesses.
    long fewest(const std::vector<int>& set, int depth) {
        if (set.empty()) {
            return 0;
        }
        if (depth == 0) {
            return kNever;
        }
        const auto key = std::make_pair(set, depth);
        if (const auto known = m_known.find(key); known != m_known.end()) {
            return known->second;
        }
        long best = kNever;
        for (std::size_t g = 0; g < m_space.size(); ++g) {
            std::array<std::vector<int>, 100> parts;
            for (const int code : set) {
                parts[score_guess(m_space[g], m_space[code], m_length)].push_back(code);
            }
            long total = static_cast<long>(set.size());
            for (int answer = 0; answer < 100 && total < kNever; ++answer) {
                const std::vector<int>& part = parts[answer];
                if (answer == winning_score(m_length) || part.empty()) {
                    continue;
                }
                // A guess that leaves every code together learns nothing.
                total = part.size() == set.size()
                            ? kNever
                            : std::min(kNever, total + fewest(part, depth - 1));
            }
            best = std::min(best, total);
        }
        m_known.emplace(key, best);
        return best;
    }

    int m_length;
    std::vector<Code> m_space;
    std::map<std::pair<std::vector<int>, int>, long> m_known;
};

}  // namespace trevolin::plain
