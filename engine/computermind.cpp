#include "computermind.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace trevolin {

namespace {

Code first_code(int length) {
    Code code{};
    for (int p = 0; p < length; ++p) {
        code[p] = 1;
    }
    return code;
}

bool is_last_code(const Code& code, int length, int colours) {
    for (int p = 0; p < length; ++p) {
        if (code[p] != colours) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::uint8_t colour_from_draw(float r, int colours) {
    const float value = static_cast<float>(colours - 1) * r + 1.0f;
    return static_cast<std::uint8_t>(std::nearbyint(value));
}

Code random_code(int length, int colours) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Code code{};
    for (int p = 0; p < length; ++p) {
        // The float distribution can round up to exactly 1; the draw must stay below it.
        const float r = std::min(unit(generator), std::nextafter(1.0f, 0.0f));
        code[p] = colour_from_draw(r, colours);
    }
    return code;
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

bool is_repetitive(const Code& code, int length) {
    int pairs = 0;
    for (int k = 0; k < length; ++k) {
        for (int m = k + 1; m < length; ++m) {
            pairs += code[k] == code[m] ? 1 : 0;
        }
    }
    return pairs >= 3;
}

bool fits_history(const Code& code, const SearchInput& input) {
    for (int i = 1; i <= input.guess_count; ++i) {
        if (score_guess((*input.history)[i], code, input.length) != (*input.scores)[i]) {
            return false;
        }
    }
    return true;
}

SearchResult find_next_guess(const SearchInput& input, Code& saved_candidate) {
    const int length = input.length;
    const int colours = input.colours;
    // The recorded guesses are packed once per search, not once per code examined.
    std::array<PackedCode, kMaxGuesses + 1> guesses{};
    for (int i = 1; i <= input.guess_count; ++i) {
        guesses[i] = pack((*input.history)[i], length);
    }
    const auto fits = [&](const Code& candidate) {
        const PackedCode packed = pack(candidate, length);
        for (int i = 1; i <= input.guess_count; ++i) {
            if (packed_score(guesses[i], packed, length) != (*input.scores)[i]) {
                return false;
            }
        }
        return true;
    };
    Code code =
        (input.guess_count == 1 || saved_candidate[0] == 0) ? first_code(length) : saved_candidate;
    saved_candidate = Code{};
    bool found = false;

    // The starting code is tested before the first advance: it may be the resume point of an
    // earlier search, which fitted then and may still fit, or 1 1 ... 1 itself.
    for (bool first_round = true;; first_round = false) {
        if (!first_round) {
            advance_candidate(code, length, colours);
        }
        const bool consistent = fits(code);
        bool repetitive = false;
        if (consistent) {
            if (!found) {
                saved_candidate = code;
            }
            found = true;
            repetitive = is_repetitive(code, length);
        }
        if (is_last_code(code, length, colours)) {
            if (saved_candidate[0] != 0) {
                code = saved_candidate;
            }
            break;
        }
        if (consistent && !repetitive) {
            break;
        }
    }
    return {found, code};
}

}  // namespace trevolin
