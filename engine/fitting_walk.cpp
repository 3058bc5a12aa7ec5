// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_walk.h"

#include <algorithm>
#include <bit>

namespace trevolin {

namespace {

// The last two positions as one 64-bit block: bit 8 x + y stands for colour x + 1 in the
// second last position and y + 1 in the last, so ascending bits are ComputerMind's order.
struct BlockTables {
    std::array<std::uint64_t, 256> rows{};      // every pair whose first colour is in the set
    std::array<std::uint64_t, 256> diagonal{};  // the pairs x x with x in the set
};

constexpr BlockTables make_tables() {
    BlockTables t;
    for (int set = 0; set < 256; ++set) {
        for (int x = 0; x < 8; ++x) {
            if ((set >> x) & 1) {
                t.rows[set] |= std::uint64_t{0xFF} << (8 * x);
                t.diagonal[set] |= std::uint64_t{1} << (9 * x);
            }
        }
    }
    return t;
}

constexpr BlockTables kTables = make_tables();

// A colour as a set of one, as the block's index counts it; nothing for a colour no code holds.
constexpr unsigned colour_bit(int colour) {
    return colour >= 1 && colour <= kMaxColours ? 1U << (colour - 1) : 0U;
}

constexpr std::uint64_t columns(unsigned set) {
    return std::uint64_t{set} * 0x0101010101010101ULL;
}

// The pairs that add exactly `wanted` (0, 1 or 2) when each of the two masks adds one.
constexpr std::uint64_t adding(std::uint64_t first, std::uint64_t second, int wanted) {
    switch (wanted) {
        case 0:
            return ~first & ~second;
        case 1:
            return first ^ second;
        case 2:
            return first & second;
        default:
            return 0;
    }
}

}  // namespace

struct FittingWalk::Walker {
    const FittingWalk& walk;
    Visitor visit;
    void* context;
    Code from;
    Code code{};

    // One answer's running counts over the positions set so far.
    struct Counts {
        std::uint32_t left = 0;  // per colour c, nibble c - 1: the guess's pegs of c not yet met
        std::uint8_t short_once = 0;   // colours with a peg left to meet
        std::uint8_t short_twice = 0;  // colours with two or more left
        std::uint8_t blacks = 0;
        std::uint8_t common = 0;
    };
    using AllCounts = std::array<Counts, kMaxGuesses>;

    static AllCounts start_counts(const FittingWalk& walk) {
        AllCounts counts{};
        for (int i = 0; i < walk.m_answer_count; ++i) {
            for (int c = 1; c <= kMaxColours; ++c) {
                const int n = walk.m_answers[i].counts[c];
                counts[i].left |= static_cast<std::uint32_t>(n) << (4 * (c - 1));
                counts[i].short_once |= static_cast<std::uint8_t>((n >= 1 ? 1U : 0U) << (c - 1));
                counts[i].short_twice |= static_cast<std::uint8_t>((n >= 2 ? 1U : 0U) << (c - 1));
            }
        }
        return counts;
    }

    // Returns false when a visit stopped the walk. The latest answers, made from codes that
    // fitted the earlier ones, usually rule a branch out first: they are asked first.
    bool set_position(int p, bool at_from, const AllCounts& counts) {
        const int length = walk.m_length;
        if (p == length - 2) {
            return settle_last_two(at_from, counts);
        }
        const int rest = length - p - 1;
        // A starting point with colours out of play still orders as its digits do.
        if (at_from && from[p] > walk.m_colours) {
            return true;
        }
        at_from = at_from && from[p] >= 1;
        AllCounts next;
        for (int c = at_from ? from[p] : 1; c <= walk.m_colours; ++c) {
            const int shift = 4 * (c - 1);
            const std::uint8_t bit = static_cast<std::uint8_t>(1U << (c - 1));
            bool possible = true;
            for (int i = walk.m_answer_count - 1; i >= 0 && possible; --i) {
                const Answer& answer = walk.m_answers[i];
                Counts n = counts[i];
                n.blacks += answer.guess[p] == c ? 1 : 0;
                const std::uint32_t left = (n.left >> shift) & 0xF;
                if (left != 0) {
                    ++n.common;
                    n.left -= 1U << shift;
                    n.short_once &= left == 1 ? ~bit : 0xFF;
                    n.short_twice &= left == 2 ? ~bit : 0xFF;
                }
                possible = n.blacks <= answer.blacks && n.blacks + rest >= answer.blacks &&
                           n.common <= answer.common && n.common + rest >= answer.common;
                next[i] = n;
            }
            if (possible) {
                code[p] = static_cast<std::uint8_t>(c);
                if (!set_position(p + 1, at_from && c == from[p], next)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool settle_last_two(bool at_from, const AllCounts& counts) {
        const int length = walk.m_length;
        const int x_at = length - 2;
        const int y_at = length - 1;
        const unsigned in_play = (1U << walk.m_colours) - 1;
        std::uint64_t block = kTables.rows[in_play] & columns(in_play);
        if (at_from && from[x_at] > walk.m_colours) {
            return true;
        }
        if (at_from && from[x_at] >= 1) {
            const int y = from[y_at] > walk.m_colours ? 9 : std::max(int{from[y_at]}, 1);
            const int from_bit = 8 * (from[x_at] - 1) + (y - 1);
            block &= from_bit >= 64 ? 0 : ~std::uint64_t{0} << from_bit;
        }
        constexpr std::uint64_t kAllDiagonal = kTables.diagonal[0xFF];
        for (int i = walk.m_answer_count - 1; i >= 0 && block != 0; --i) {
            const Answer& answer = walk.m_answers[i];
            const Counts& n = counts[i];
            const std::uint64_t first_black = kTables.rows[colour_bit(answer.guess[x_at])];
            const std::uint64_t second_black = columns(colour_bit(answer.guess[y_at]));
            // A peg of a colour with pegs left to meet adds a common peg; the second peg
            // repeats the first's colour on the diagonal, where two must be left.
            const std::uint64_t first_common = kTables.rows[n.short_once];
            const std::uint64_t second_common =
                (columns(n.short_once) & ~kAllDiagonal) | kTables.diagonal[n.short_twice];
            block &= adding(first_black, second_black, answer.blacks - n.blacks) &
                     adding(first_common, second_common, answer.common - n.common);
        }
        while (block != 0) {
            const int bit = std::countr_zero(block);
            block &= block - 1;
            code[x_at] = static_cast<std::uint8_t>(bit / 8 + 1);
            code[y_at] = static_cast<std::uint8_t>(bit % 8 + 1);
            if (!visit(context, code)) {
                return false;
            }
        }
        return true;
    }
};

FittingWalk::FittingWalk(const SearchInput& input)
    : m_length(input.length), m_colours(input.colours), m_answer_count(input.guess_count) {
    for (int i = 0; i < m_answer_count; ++i) {
        Answer& answer = m_answers[i];
        const Code guess = (*input.history)[i + 1];
        const Score score = (*input.scores)[i + 1];
        for (int p = 0; p < m_length; ++p) {
            answer.guess[p] = guess[p];
            if (guess[p] <= kMaxColours) {
                ++answer.counts[guess[p]];
            }
        }
        answer.blacks = static_cast<std::uint8_t>(score / kBlackPeg);
        answer.common = static_cast<std::uint8_t>(answer.blacks + score % kBlackPeg);
    }
}

bool FittingWalk::walk(Code from, Visitor visit, void* context) const {
    Walker walker{*this, visit, context, from};
    return walker.set_position(0, true, Walker::start_counts(*this));
}

std::vector<Code> FittingWalk::all() const {
    std::vector<Code> codes;
    walk_from(first_code(m_length), [&codes](Code code) {
        codes.push_back(code);
        return true;
    });
    return codes;
}

}  // namespace trevolin
