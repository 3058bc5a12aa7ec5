// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the table of first guesses for playing for the fewest guesses, one row per board size
// without a stored strategy, as fewest_guesses.cpp holds it. A test checks that the table is
// what this computes.
#include <cstdio>

#include "fewest_guesses.h"
#include "stored_strategies.h"

int main() {
    using namespace trevolin;
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
            if (stored_strategy(length, colours) != nullptr) {
                continue;
            }
            const Code first = best_first_guess(length, colours);
            std::printf("    {%d, %d, \"", length, colours);
            for (int p = 0; p < length; ++p) {
                std::printf("%d", first[p]);
            }
            std::printf("\"},\n");
        }
    }
    return 0;
}
