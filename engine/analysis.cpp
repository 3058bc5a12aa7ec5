// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis.h"

#include <bit>

namespace trevolin {

namespace {

// Guesses are packed once before the walk over the codes, so that the inner loop only has to
// compare.
struct PreparedAnswer {
    PackedCode guess;
    Score score = 0;
};

// Steps a packed code to its successor in the search order; false after the last code.
bool advance_packed(PackedCode& code, Code& digits, int length, int colours) {
    // This counts like an odometer, the last position moving fastest. With 6 colours, 1 1 1 6
    // becomes 1 1 2 1: the 6 wraps to 1 and carries to the left. After 6 6 6 6 each position wraps
    // and the loop runs out.
    for (int p = length - 1; p >= 0; --p) {
        const int c = digits[p];
        // The counts hold a 4-bit tally per colour and the positions 4 bits per place. Both must
        // change together with the digits, or later scores would be wrong.
        code.counts -= std::uint64_t{1} << (4 * c);
        code.positions &= ~(std::uint32_t{0xF} << (4 * p));
        const int next = c == colours ? 1 : c + 1;
        digits[p] = static_cast<std::uint8_t>(next);
        code.counts += std::uint64_t{1} << (4 * next);
        code.positions |= static_cast<std::uint32_t>(next) << (4 * p);
        if (c != colours) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::uint32_t> misfit_histogram(const SearchInput& input) {
    const int length = input.length;
    const int count = input.guess_count;
    std::vector<PreparedAnswer> answers;
    for (int n = 1; n <= count; ++n) {
        answers.push_back({pack((*input.history)[n], length), (*input.scores)[n]});
    }
    // There is one element for each set of answers, so the size doubles with every answer.
    std::vector<std::uint32_t> histogram(std::size_t{1} << count, 0);
    if (count == 0) {
        // Every code fits no answer at all: the size of the space, without walking it.
        histogram[0] = 1;
        for (int p = 0; p < length; ++p) {
            histogram[0] *= static_cast<std::uint32_t>(input.colours);
        }
        return histogram;
    }
    Code digits = first_code(length);
    PackedCode code = pack(digits, length);
    // The first code is tallied before the first step, which is why the test comes last.
    do {
        AnswerSet misfits = 0;
        for (int i = 0; i < count; ++i) {
            if (packed_score(answers[i].guess, code, length) != answers[i].score) {
                // Bit i stands for answer i + 1: a code that misses answers 1 and 3 lands in
                // element 5.
                misfits |= AnswerSet{1} << i;
            }
        }
        ++histogram[misfits];
    } while (advance_packed(code, digits, length, input.colours));
    return histogram;
}

std::uint64_t count_fitting(const std::vector<std::uint32_t>& histogram, AnswerSet ignored) {
    std::uint64_t codes = 0;
    // Every subset of `ignored`, the empty one included.
    AnswerSet subset = ignored;
    while (true) {
        // A subset naming answers beyond the histogram has no element and adds nothing.
        if (subset < histogram.size()) {
            codes += histogram[subset];
        }
        // The test must come before the step: from 0 the subtraction would wrap round to `ignored`
        // and the loop would never end.
        if (subset == 0) {
            break;
        }
        // This steps down through the subsets, each once: for `ignored` 5 they are 5, 4, 1 and 0.
        // No code is counted twice, as each lies in just one element.
        subset = (subset - 1) & ignored;
    }
    return codes;
}

std::vector<std::uint64_t> counts_up_to_each_answer(const SearchInput& input) {
    return counts_up_to_each_answer(misfit_histogram(input), input.guess_count);
}

std::vector<std::uint64_t> counts_up_to_each_answer(const std::vector<std::uint32_t>& histogram,
                                                    int count) {
    const AnswerSet all = (AnswerSet{1} << count) - 1;
    std::vector<std::uint64_t> counts;
    for (int n = 1; n <= count; ++n) {
        // The answers after n are the ones to ignore. With 4 answers and n = 2 this is 15 & ~3 =
        // 12, answers 3 and 4.
        const AnswerSet later = all & ~((AnswerSet{1} << n) - 1);
        counts.push_back(count_fitting(histogram, later));
    }
    return counts;
}

Conflict smallest_conflict(const SearchInput& input) {
    return smallest_conflict(misfit_histogram(input), input.guess_count);
}

Conflict smallest_conflict(const std::vector<std::uint32_t>& histogram, int count) {
    const AnswerSet all = (AnswerSet{1} << count) - 1;
    Conflict conflict;
    // Sizes are tried in rising order, so the first one that yields a set is the smallest. At size
    // 0 the only set is the empty one, which succeeds when some code fits every answer.
    for (int size = 0; size <= count; ++size) {
        for (AnswerSet set = 0; set <= all; ++set) {
            if (std::popcount(set) != size) {
                continue;
            }
            // All smaller sets have failed by now, so the codes counted here miss exactly the
            // answers in this set.
            if (const std::uint64_t codes = count_fitting(histogram, set); codes > 0) {
                conflict.sets.push_back(set);
                conflict.fitting.push_back(codes);
                conflict.members |= set;
            }
        }
        if (!conflict.sets.empty()) {
            conflict.size = size;
            break;
        }
    }
    return conflict;
}

AnswerSet answers_misfitting(const SearchInput& input, Code code) {
    // The bits are numbered as in the histogram, but a single code is scored directly, without a
    // walk over the space.
    AnswerSet misfits = 0;
    for (int n = 1; n <= input.guess_count; ++n) {
        if (score_guess((*input.history)[n], code, input.length) != (*input.scores)[n]) {
            misfits |= AnswerSet{1} << (n - 1);
        }
    }
    return misfits;
}

}  // namespace trevolin
