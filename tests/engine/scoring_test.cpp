// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "code_strings.h"
#include "computermind.h"
#include "scoring.h"

namespace trevolin {
namespace {

using testing::code_of;

// Checks the score of a guess against a secret, first on chosen pairs and then on all pairs of a
// small space. A score holds the blacks as tens and the whites as units. Both tests also swap the
// two codes, since the score must not depend on which is the guess.
struct ScoringCase {
    const char* a;
    const char* b;
    Score expected;
};

void PrintTo(const ScoringCase& c, std::ostream* os) {
    *os << c.a << " vs " << c.b;
}

class ScoreGuess : public ::testing::TestWithParam<ScoringCase> {};

TEST_P(ScoreGuess, CountsBlacksAsTensAndWhitesAsUnits) {
    const auto& c = GetParam();
    // The length comes from the string, so fixtures of 3, 4 and 6 positions share one test.
    const int length = static_cast<int>(std::string_view(c.a).size());
    EXPECT_EQ(score_guess(code_of(c.a), code_of(c.b), length), c.expected);
    EXPECT_EQ(score_guess(code_of(c.b), code_of(c.a), length), c.expected);
}

// In 1122 against 1212 the outer positions match, and the inner 1 and 2 are swapped: 2 blacks and
// 2 whites, 22.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScoreGuess,
    ::testing::Values(ScoringCase{"1122", "1212", 22}, ScoringCase{"1123", "2114", 12},
                      ScoringCase{"1111", "1234", 10}, ScoringCase{"1234", "4321", 4},
                      ScoringCase{"1234", "1234", 40}, ScoringCase{"1234", "5656", 0},
                      ScoringCase{"123", "123", 30}, ScoringCase{"112233", "332211", 24},
                      ScoringCase{"111111", "111111", 60}, ScoringCase{"123456", "654321", 6}),
    [](const auto& info) { return std::string(info.param.a) + "_" + info.param.b; });

// Every pair of codes of 4 positions over 4 colours: the greedy pass equals the usual count
// and does not depend on which code is the guess.
TEST(ScoreGuessSpace, EqualsColourCountFormulaAndIsSymmetric) {
    constexpr int kLength = 4;
    constexpr int kColours = 4;
    std::vector<Code> codes;
    Code code = code_of("1111");
    // The first code also marks the end, so the test comes after the step. The codes wrap round
    // after 4^4 = 256.
    do {
        codes.push_back(code);
        advance_candidate(code, kLength, kColours);
    } while (code != code_of("1111"));
    ASSERT_EQ(codes.size(), 256u);

    for (const Code& a : codes) {
        for (const Code& b : codes) {
            // Colours count from 1, so index 0 stays unused.
            std::array<int, kColours + 1> count_a{}, count_b{};
            int blacks = 0;
            for (int p = 0; p < kLength; ++p) {
                ++count_a[a[p]];
                ++count_b[b[p]];
                blacks += a[p] == b[p] ? 1 : 0;
            }
            int common = 0;
            for (int c = 1; c <= kColours; ++c) {
                common += std::min(count_a[c], count_b[c]);
            }
            const Score s = score_guess(a, b, kLength);
            // The common count includes the blacks, so they are taken off once. For 1123 and 2114,
            // 1 black and 3 in common give 10 + 3 - 1 = 12.
            ASSERT_EQ(s, 10 * blacks + common - blacks);
            ASSERT_EQ(s, score_guess(b, a, kLength));
        }
    }
}

}  // namespace
}  // namespace trevolin
