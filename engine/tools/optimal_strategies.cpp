// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Computes the stored strategies for playing for the fewest guesses and writes the source of
// their tables:
//   optimal_strategies [--budget NODES] [--threads N] [--out FILE] [LxC ...]
// With no sizes given, every size of at most 2,401 codes. It prints each size's figures.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "settings.h"
#include "strategy_solver.h"

// Reads the options and sizes, solves the sizes one after another and prints each one's figures
// when it is done. The strategies are collected in the same order and turned into source only
// after the last size, so a run stopped early writes no file. An option without its value matches
// no branch and ends in the usage text with exit code 2.
int main(int argc, char** argv) {
    using namespace trevolin;
    // 0 means no limit. The solver gives each part left by a first guess a search with this whole
    // budget, so it does not cap the total for a size.
    long budget = 0;
    int threads = 1;
    std::string out;
    std::vector<std::pair<int, int>> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc) {
            budget = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (int l = 0, c = 0; std::sscanf(argv[i], "%dx%d", &l, &c) == 2) {
            sizes.emplace_back(l, c);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--budget NODES] [--threads N] [--out FILE] [LxC ...]\n",
                         argv[0]);
            return 2;
        }
    }
    if (sizes.empty()) {
        for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
            for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
                long codes = 1;
                for (int p = 0; p < length; ++p) {
                    codes *= colours;
                }
                // 4 positions with 7 colours make exactly 2401 codes and are kept; 8 colours make
                // 4096 and are not. The solver holds one byte for every pair of codes, 5,764,801
                // at this limit.
                if (codes <= 2401) {
                    sizes.emplace_back(length, colours);
                }
            }
        }
    }
    std::vector<solver::Strategy> strategies;
    for (const auto& [length, colours] : sizes) {
        const auto start = std::chrono::steady_clock::now();
        strategies.push_back(solver::solve(length, colours, budget, threads));
        const solver::Strategy& s = strategies.back();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "%dx%d: %ld guesses in all, worst %d (%s, worst case %s), %zu nodes stored, "
            "%ld searched, %.1f s\n",
            length, colours, s.total, s.worst, s.proven ? "optimal" : "best found",
            s.worst_proven ? "least possible" : "not proven least", s.guesses.size(), s.searched,
            seconds);
        // Shows each line at once even when the output goes to a file or pipe.
        std::fflush(stdout);
    }
    if (!out.empty()) {
        // The temporary stream replaces any existing file and closes at the end of this statement.
        std::ofstream(out) << solver::table_source(strategies);
    }
    return 0;
}
