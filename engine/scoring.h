#pragma once

#include <array>
#include <cstdint>

#include "settings.h"

namespace trevolin {

// Colour numbers 1..colour_count; element i is position i+1, and positions past the code length
// stay 0. A 0 in the first position marks "no code" where a stored code may be missing.
using Code = std::array<std::uint8_t, kMaxCodeLength>;

// 10 x blacks + whites: the tens digit is always the blacks, since whites < 10.
using Score = std::uint8_t;

constexpr Score kBlackPeg = 10;
constexpr Score kWhitePeg = 1;

constexpr Score winning_score(int length) {
    return static_cast<Score>(kBlackPeg * length);
}

// How guess a would be answered if b were the secret; symmetric in a and b.
Score score_guess(const Code& a, const Code& b, int length);

// A code packed for fast scoring: one nibble per position, and one nibble per colour 0..8
// holding how often the code uses it. Positions past the length stay 0 and are not counted.
struct PackedCode {
    std::uint32_t positions = 0;
    std::uint64_t counts = 0;
};

PackedCode pack(const Code& code, int length);

// score_guess on packed codes of the same length.
Score packed_score(const PackedCode& a, const PackedCode& b, int length);

}  // namespace trevolin
