// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computermind.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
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

bool is_last_code(Code code, int length, int colours) {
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

bool is_repetitive(Code code, int length) {
    int pairs = 0;
    for (int k = 0; k < length; ++k) {
        for (int m = k + 1; m < length; ++m) {
            pairs += code[k] == code[m] ? 1 : 0;
        }
    }
    return pairs >= 3;
}

namespace {

// A recorded guess and its answer, prepared once per search.
struct Answer {
    PackedCode packed;
    Code code{};
    std::array<std::uint8_t, 16> counts{};  // how often the guess uses each colour
    int blacks = 0;
    int common = 0;  // blacks + whites: pegs of a right colour, in place or not
};

Answer prepare(Code guess, Score score, int length) {
    Answer answer;
    answer.code = guess;
    answer.packed = pack(guess, length);
    for (int p = 0; p < length; ++p) {
        ++answer.counts[guess[p]];
    }
    answer.blacks = score / kBlackPeg;
    answer.common = answer.blacks + score % kBlackPeg;
    return answer;
}

// The number of leading positions of `code` that already rule out, for this answer, every code
// that starts with them. Adding a position adds at most one black and at most one common peg,
// and takes none away, so a prefix whose counts cannot reach the answer's, or have passed them,
// fails with every completion.
int failing_prefix(const Answer& answer, Code code, int length) {
    std::array<std::uint8_t, 16> seen{};
    int blacks = 0;
    int common = 0;
    for (int k = 1; k < length; ++k) {
        const int c = code[k - 1];
        blacks += answer.code[k - 1] == c ? 1 : 0;
        common += seen[c]++ < answer.counts[c] ? 1 : 0;
        const int rest = length - k;
        if (blacks > answer.blacks || blacks + rest < answer.blacks || common > answer.common ||
            common + rest < answer.common) {
            return k;
        }
    }
    return length;
}

// For codes made of `prefix` (the first length - 1 positions) and one last colour: the last
// colours, as bits 1..colours, that get exactly this answer, or nothing when no last colour can.
// The last position adds one black when it repeats the guess's last colour, and one common peg
// when its colour is still short of the guess's count of it.
std::optional<std::uint32_t> last_colours_fitting(const Answer& answer, PackedCode prefix,
                                                  int length, int colours) {
    const int last = length - 1;
    const std::uint32_t prefix_nibbles = (1U << (4 * last)) - 1;
    const int blacks = last - detail::differing_positions(
                                  (answer.packed.positions & prefix_nibbles) ^ prefix.positions);
    const int common = detail::common_pegs(answer.packed.counts, prefix.counts);
    const int more_blacks = answer.blacks - blacks;
    const int more_common = answer.common - common;
    if (more_blacks < 0 || more_blacks > 1 || more_common < 0 || more_common > 1) {
        return std::nullopt;
    }
    const std::uint32_t black_colour = 1U << answer.code[last];
    std::uint32_t short_colours = 0;
    for (int c = 1; c <= colours; ++c) {
        if (((prefix.counts >> (4 * c)) & 0xF) < answer.counts[c]) {
            short_colours |= 1U << c;
        }
    }
    return (more_blacks == 1 ? black_colour : ~black_colour) &
           (more_common == 1 ? short_colours : ~short_colours);
}

// The search walks the codes in blocks that share all positions but the last, and works out
// for each block at once which last colours fit every answer; the other codes of the block fail
// and are passed over.
class BlockWalk {
public:
    explicit BlockWalk(const SearchInput& input)
        : m_length(input.length), m_colours(input.colours), m_answer_count(input.guess_count) {
        for (int i = 1; i <= m_answer_count; ++i) {
            m_answers[i] = prepare((*input.history)[i], (*input.scores)[i], m_length);
        }
        for (int c = 1; c <= m_colours; ++c) {
            m_all_colours |= 1U << c;
        }
    }

    // The last colours that make a code of this block fit every answer. When a prefix of the
    // code already rules the whole block out, the code moves on to the last code sharing that
    // prefix and the set is empty.
    std::uint32_t fitting_last_colours(Code& code) const {
        const PackedCode prefix = pack(code, m_length - 1);
        std::uint32_t fitting = m_all_colours;
        for (int i = 1; i <= m_answer_count && fitting != 0; ++i) {
            const auto colours = last_colours_fitting(m_answers[i], prefix, m_length, m_colours);
            if (!colours) {
                for (int p = failing_prefix(m_answers[i], code, m_length); p < m_length; ++p) {
                    code[p] = static_cast<std::uint8_t>(m_colours);
                }
                return 0;
            }
            fitting &= *colours;
        }
        return fitting;
    }

private:
    int m_length;
    int m_colours;
    int m_answer_count;
    std::uint32_t m_all_colours = 0;
    std::array<Answer, kMaxGuesses + 1> m_answers{};
};

}  // namespace

SearchResult find_next_guess(const SearchInput& input, Code& saved_candidate) {
    const int length = input.length;
    const int colours = input.colours;
    const int last = length - 1;
    const BlockWalk walk(input);

    Code code =
        (input.guess_count == 1 || saved_candidate[0] == 0) ? first_code(length) : saved_candidate;
    saved_candidate = Code{};
    bool found = false;
    std::uint32_t fitting = walk.fitting_last_colours(code);

    // The starting code is tested before the first advance: it may be the resume point of an
    // earlier search, which fitted then and may still fit, or 1 1 ... 1 itself.
    for (bool first_round = true;; first_round = false) {
        if (!first_round) {
            const bool next_block = code[last] == colours;
            advance_candidate(code, length, colours);
            if (next_block) {
                fitting = walk.fitting_last_colours(code);
            }
        }
        // The codes of the block before the next fitting one fail: go straight to it, or to
        // the block's last code when none is left.
        while (code[last] < colours && (fitting >> code[last] & 1U) == 0) {
            ++code[last];
        }
        const bool consistent = (fitting >> code[last] & 1U) != 0;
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
