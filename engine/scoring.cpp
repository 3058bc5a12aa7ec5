#include "scoring.h"

#include <bit>

namespace trevolin {

namespace {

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

}  // namespace

PackedCode pack(const Code& code, int length) {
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
Score packed_score(const PackedCode& a, const PackedCode& b, int length) {
    const std::uint32_t differ = a.positions ^ b.positions;
    const std::uint32_t any_bit = (differ | differ >> 1 | differ >> 2 | differ >> 3) &
                                  static_cast<std::uint32_t>(kNibbleLowBits);
    const int blacks = length - std::popcount(any_bit);
    const int common = nibble_sum(nibble_min(a.counts, b.counts));
    return static_cast<Score>(kBlackPeg * blacks + (common - blacks));
}

Score score_guess(const Code& a, const Code& b, int length) {
    return packed_score(pack(a, length), pack(b, length), length);
}

}  // namespace trevolin
