// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "analysis.h"
#include "code_strings.h"
#include "plain_search.h"

namespace trevolin {
namespace {

using testing::code_of;

// Checks counts_up_to_each_answer and smallest_conflict against a brute-force count that scores
// whole code spaces with the plain scoring. random_history builds a board from a seeded generator,
// input() hands it to the engine, and plain_count walks the same board. The two sides meet in
// AnswerSet masks, where bit n - 1 stands for answer n, because guesses and scores are filled from
// index 1. Inside this namespace the name History means this struct, so the engine's own type has
// to be written trevolin::History.
struct History {
    int length = 0;
    int colours = 0;
    int count = 0;
    trevolin::History guesses{};
    Scores scores{};

    // The result points into this object, so it must not be used after the History is gone.
    SearchInput input() const { return {length, colours, count, &guesses, &scores}; }
};

Code random_code_of(std::mt19937& random, int length, int colours) {
    Code code{};
    for (int p = 0; p < length; ++p) {
        // The remainder runs from 0 to colours - 1; adding 1 gives 1 to colours. Positions from
        // length on keep their 0.
        code[p] = static_cast<std::uint8_t>(1 + random() % colours);
    }
    return code;
}

// Answers from a secret, with some of them replaced by random, maybe impossible, scores.
History random_history(std::mt19937& random, int length, int colours, int count) {
    History h{length, colours, count};
    const Code secret = random_code_of(random, length, colours);
    for (int n = 1; n <= count; ++n) {
        h.guesses[n] = random_code_of(random, length, colours);
        // About one score in three is random: for length 4 it is one of 0, 1, 10, 11 and so on up
        // to 41.
        h.scores[n] = random() % 3 == 0
                          ? static_cast<Score>(10 * (random() % (length + 1)) + random() % 2)
                          : plain::score_guess(h.guesses[n], secret, length);
    }
    return h;
}

// The plain count: every code of the space against every answer outside `ignored`.
std::uint64_t plain_count(const History& h, AnswerSet ignored) {
    std::uint64_t codes = 0;
    Code code{};
    for (int p = 0; p < h.length; ++p) {
        code[p] = 1;
    }
    // The walk starts on the code that also ends it, so the test has to come after the body.
    do {
        bool fits = true;
        for (int n = 1; n <= h.count && fits; ++n) {
            // A set bit skips its answer: with ignored = 4 (binary 100), answer 3 is not scored at
            // all.
            fits = (ignored >> (n - 1) & 1U) != 0 ||
                   plain::score_guess(h.guesses[n], code, h.length) == h.scores[n];
        }
        codes += fits ? 1 : 0;
        // After the last code this wraps to all ones, which ends the loop. Testing code[0] first
        // spares building the comparison string for most codes.
        advance_candidate(code, h.length, h.colours);
    } while (code[0] != 1 || code != code_of(std::string(h.length, '1')));
    return codes;
}

TEST(Analysis, CountsEqualThePlainCountForRandomHistoriesOfEverySize) {
    std::mt19937 random(7);
    for (int length = 3; length <= 6; ++length) {
        for (int colours = 3; colours <= 8; ++colours) {
            const int count = 1 + static_cast<int>(random() % 7);
            const History h = random_history(random, length, colours, count);
            const std::vector<std::uint64_t> counts = counts_up_to_each_answer(h.input());
            ASSERT_EQ(counts.size(), static_cast<std::size_t>(count));
            const AnswerSet all = (AnswerSet{1} << count) - 1;
            for (int n = 1; n <= count; ++n) {
                // Keeps the bits of the answers after n. With count 5 and n 2, 11111 without 00011
                // leaves 11100, so answers 3 to 5 are ignored.
                const AnswerSet later = all & ~((AnswerSet{1} << n) - 1);
                EXPECT_EQ(counts[n - 1], plain_count(h, later))
                    << length << "x" << colours << ", answers up to " << n;
            }
        }
    }
}

TEST(Analysis, TheConflictIsMinimalAndItsRemovalLeavesAFittingCode) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const int length = 3 + static_cast<int>(random() % 2);
        const int colours = 3 + static_cast<int>(random() % 4);
        // The sizes stay small because each of up to 128 subsets below may need its own walk over
        // up to 1296 codes.
        const int count = 2 + static_cast<int>(random() % 6);
        const History h = random_history(random, length, colours, count);
        const Conflict conflict = smallest_conflict(h.input());
        // If a code fits with nothing ignored, the answers agree and the conflict must be empty.
        if (plain_count(h, 0) > 0) {
            EXPECT_EQ(conflict.size, 0);
            continue;
        }
        ASSERT_GT(conflict.size, 0);
        AnswerSet members = 0;
        for (std::size_t i = 0; i < conflict.sets.size(); ++i) {
            EXPECT_EQ(std::popcount(conflict.sets[i]), conflict.size);
            EXPECT_EQ(conflict.fitting[i], plain_count(h, conflict.sets[i]));
            // Each listed set names answers to leave out, and leaving them out must let at least
            // one code fit.
            EXPECT_GT(conflict.fitting[i], 0u);
            members |= conflict.sets[i];
        }
        EXPECT_EQ(conflict.members, members);
        // No smaller set will do, and every set of this size that does is listed.
        for (AnswerSet set = 0; set < (AnswerSet{1} << count); ++set) {
            const int size = std::popcount(set);
            if (size < conflict.size) {
                // Set 0 is among the smaller ones, so this also confirms that the full board fits
                // nothing.
                EXPECT_EQ(plain_count(h, set), 0u) << "set " << set;
            } else if (size == conflict.size && plain_count(h, set) > 0) {
                EXPECT_NE(std::find(conflict.sets.begin(), conflict.sets.end(), set),
                          conflict.sets.end());
            }
        }
    }
}

}  // namespace
}  // namespace trevolin
