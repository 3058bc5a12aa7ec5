// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// Whether some secret answers a guess of this length so: at most `length` pegs, and never all
// but one black with one white, since the last peg then has no wrong place to be in.
constexpr bool is_possible_score(Score score, int length) {
    const int blacks = score / kBlackPeg;
    const int whites = score % kBlackPeg;
    return blacks + whites <= length && !(blacks == length - 1 && whites == 1);
}

// How guess a would be answered if b were the secret; symmetric in a and b.
inline Score score_guess(Code a, Code b, int length);

// A code packed for fast scoring: one nibble per position, and one nibble per colour 0..8
// holding how often the code uses it. Positions past the length stay 0 and are not counted.
struct PackedCode {
    std::uint32_t positions = 0;
    std::uint64_t counts = 0;
};

// Inline: the search calls these once per recorded guess for every code it examines.
inline PackedCode pack(Code code, int length);
inline Score packed_score(PackedCode a, PackedCode b, int length);

namespace detail {

constexpr std::uint64_t kNibbleHighBits = 0x8888888888888888ULL;
constexpr std::uint64_t kNibbleLowBits = 0x1111111111111111ULL;
constexpr std::uint64_t kLowNibbles = 0x0F0F0F0F0F0F0F0FULL;

// Per-nibble minimum of two words whose nibbles are all below 8.
constexpr std::uint64_t nibble_min(std::uint64_t a, std::uint64_t b) {
    // 8 + a - b never borrows from the next nibble; its high bit says a >= b.
    const std::uint64_t a_at_least_b = (((a | kNibbleHighBits) - b) & kNibbleHighBits) >> 3;
    const std::uint64_t take_b = a_at_least_b * 0xF;
    return (b & take_b) | (a & ~take_b);
}

constexpr int nibble_sum(std::uint64_t x) {
    const std::uint64_t bytes = (x & kLowNibbles) + ((x >> 4) & kLowNibbles);
    return static_cast<int>((bytes * 0x0101010101010101ULL) >> 56);
}

// The positions whose nibbles differ in `differ`, the XOR of two position words.
constexpr int differing_positions(std::uint32_t differ) {
    const std::uint32_t any_bit = (differ | differ >> 1 | differ >> 2 | differ >> 3) &
                                  static_cast<std::uint32_t>(kNibbleLowBits);
    // Multiplying by one 1 per nibble adds the six 0/1 nibbles up in nibble 5.
    return static_cast<int>(((any_bit * 0x111111U) >> 20) & 0xF);
}

// Pegs of a right colour, in place or not, between two codes with these colour counts.
constexpr int common_pegs(std::uint64_t counts_a, std::uint64_t counts_b) {
    return nibble_sum(nibble_min(counts_a, counts_b));
}

}  // namespace detail

inline PackedCode pack(Code code, int length) {
    PackedCode packed;
    for (int p = 0; p < length; ++p) {
        packed.positions |= static_cast<std::uint32_t>(code[p]) << (4 * p);
        packed.counts += std::uint64_t{1} << (4 * code[p]);
    }
    return packed;
}

// The greedy pairing in score_guess's definition pairs every unmatched position of one code
// with an unmatched position of the same colour in the other while any is left, so it makes
// exactly min(count in a, count in b) pairs of each colour, blacks included:
// whites = sum of the per-colour minimums - blacks.
inline Score packed_score(PackedCode a, PackedCode b, int length) {
    const int blacks = length - detail::differing_positions(a.positions ^ b.positions);
    const int common = detail::common_pegs(a.counts, b.counts);
    return static_cast<Score>(kBlackPeg * blacks + (common - blacks));
}

// For codes met one pair at a time: one pass counts the blacks and each code's colours.
inline Score score_guess(Code a, Code b, int length) {
    std::uint64_t counts_a = 0;
    std::uint64_t counts_b = 0;
    int blacks = 0;
    for (int p = 0; p < length; ++p) {
        counts_a += std::uint64_t{1} << (4 * a[p]);
        counts_b += std::uint64_t{1} << (4 * b[p]);
        blacks += a[p] == b[p] ? 1 : 0;
    }
    const int common = detail::common_pegs(counts_a, counts_b);
    return static_cast<Score>(kBlackPeg * blacks + (common - blacks));
}

}  // namespace trevolin
