// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computermind.h"

#include "fitting_walk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace trevolin {

std::uint8_t colour_from_draw(float r, int colours) {
    const float value = static_cast<float>(colours - 1) * r + 1.0f;
    return static_cast<std::uint8_t>(std::nearbyint(value));
}

Code random_code(int length, int colours) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    return random_code(length, colours, generator);
}

Code random_code(int length, int colours, std::mt19937& generator) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Code code{};
    for (int p = 0; p < length; ++p) {
        // The float distribution can round up to exactly 1; the draw must stay below it.
        const float r = std::min(unit(generator), std::nextafter(1.0f, 0.0f));
        code[p] = colour_from_draw(r, colours);
    }
    return code;
}

std::vector<Code> all_codes(int length, int colours) {
    std::vector<Code> codes;
    Code code = first_code(length);
    do {
        codes.push_back(code);
        advance_candidate(code, length, colours);
    } while (code != codes.front());
    return codes;
}

void advance_candidate(Code& code, int length, int colours) {
    for (int p = length - 1; p >= 0; --p) {
        if (code[p] != colours) {
            ++code[p];
            return;
        }
        code[p] = 1;
    }
}

bool is_repetitive(Code code, int length) {
    int pairs = 0;
    for (int k = 0; k < length; ++k) {
        for (int m = k + 1; m < length; ++m) {
            pairs += code[k] == code[m] ? 1 : 0;
        }
    }
    return pairs >= 3;
}

// The first fitting code at or after the starting one that is not repetitive; failing that,
// the first fitting code met.
SearchResult find_next_guess(const SearchInput& input, Code& saved_candidate) {
    const int length = input.length;
    const int colours = input.colours;
    const Code start =
        (input.guess_count == 1 || saved_candidate[0] == 0) ? first_code(length) : saved_candidate;
    saved_candidate = Code{};
    bool found = false;
    Code chosen{};
    const bool stopped = !FittingWalk(input).walk_from(start, [&](Code code) {
        if (!found) {
            saved_candidate = code;
            found = true;
        }
        chosen = code;
        return is_repetitive(code, length);
    });
    // The search ends at the last code, where it settles for the first fitting code met.
    if (stopped && chosen != last_code(length, colours)) {
        return {true, chosen};
    }
    if (found) {
        return {true, saved_candidate};
    }
    return {false, last_code(length, colours)};
}

}  // namespace trevolin
