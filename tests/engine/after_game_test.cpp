// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "after_game.h"
#include "analysis.h"
#include "code_strings.h"
#include "plain_search.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::digits_of;

// A game written as "guess:answer" pairs, "1234:21 5566:0".
struct Game {
    int length = 4;
    int colours = 6;
    int count = 0;
    // Guesses and scores are indexed by guess number, from 1; slot 0 stays unused.
    History guesses{};
    Scores scores{};

    // Reads the pairs from left to right. In "1234:21 5566:0" the first colon is at 4 and the
    // space at 7, giving guess 1234 with score 21; reading resumes at 8 and finds 5566 with score
    // 0. An empty string leaves the count at 0, a game without answers.
    Game(int length_, int colours_, const std::string& moves) : length(length_), colours(colours_) {
        std::size_t at = 0;
        while (at < moves.size()) {
            const std::size_t colon = moves.find(':', at);
            std::size_t end = moves.find(' ', colon);
            // The last pair has no space after it. Left at npos, end + 1 would wrap round to 0 and
            // the loop would start again from the first pair.
            end = end == std::string::npos ? moves.size() : end;
            ++count;
            guesses[count] = code_of(moves.substr(at, colon - at));
            scores[count] = static_cast<Score>(std::stoi(moves.substr(colon + 1, end - colon - 1)));
            at = end + 1;
        }
    }
    // The input points into this Game, so the Game must outlive its use. A temporary, as in
    // fitting_codes(Game(...).input()), lasts until the call has returned.
    SearchInput input() const { return {length, colours, count, &guesses, &scores}; }
};

// GoogleTest takes letters, digits and underscores in a parameter's name, so "lost but right"
// becomes "lost_but_right". The names within one suite must differ, and the case type needs a
// field called name.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The two vectors run in parallel: true_scores[i] is what the secret would have answered to guess
// wrong[i].
struct DifferenceCase {
    const char* name;
    const char* moves;
    const char* secret;
    std::vector<int> wrong;  // the guesses whose answers differ
    std::vector<int> true_scores;
};

class WrongAnswersTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(WrongAnswersTest, TheRevealedCodeShowsTheAnswersItWouldHaveGivenDifferently) {
    const DifferenceCase& c = GetParam();
    const Game game(4, 6, c.moves);
    // The scores in the moves are the answers as the user gave them, right or wrong; the revealed
    // secret is handed in apart from them.
    const std::vector<AnswerDifference> found = wrong_answers(game.input(), code_of(c.secret));
    std::vector<int> guesses;
    std::vector<int> true_scores;
    for (const AnswerDifference& d : found) {
        guesses.push_back(d.guess);
        true_scores.push_back(d.with_code);
        // Looking the recorded answer up by d.guess also checks that differences are numbered from
        // 1, as the game's scores are.
        EXPECT_EQ(d.recorded, game.scores[d.guess]);
    }
    EXPECT_EQ(guesses, c.wrong);
    EXPECT_EQ(true_scores, c.true_scores);
}

// In "one", 5566 was answered 2 but should have had 11: its last 6 is in place and a 5 belongs
// elsewhere. In "every", 1111 and 2222 each match one position of 1234, so both should have had 10
// instead of 0.
INSTANTIATE_TEST_SUITE_P(
    Games, WrongAnswersTest,
    ::testing::Values(
        // Secret 1356: 1234 gets 1 black 1 white, 5566 gets 1 black 1 white, 1536 gets 2 black
        // 2 white.
        DifferenceCase{"none", "1234:11 5566:11 1536:22", "1356", {}, {}},
        DifferenceCase{"one", "1234:11 5566:2 1536:22", "1356", {2}, {11}},
        DifferenceCase{"two", "1234:20 5566:11 1536:13", "1356", {1, 3}, {11, 22}},
        DifferenceCase{"every", "1111:0 2222:0", "1234", {1, 2}, {10, 10}},
        // A loss: six answers, all right, the code never reached.
        DifferenceCase{
            "lost but right", "1122:0 3344:2 4365:13 6435:13 5643:4 6453:4", "4536", {}, {}}),
    case_name<DifferenceCase>);

// Every code of the space against every answer, in the search's order.
std::vector<Code> plain_fitting(const SearchInput& input) {
    // The reference the engine's list is measured against. A code fits when, taken as the secret,
    // it gives each guess the score recorded for it. With no answers nothing is ruled out, so
    // three positions and three colours give all 27 codes.
    std::vector<Code> fitting;
    for (const Code& code : all_codes(input.length, input.colours)) {
        bool fits = true;
        for (int n = 1; n <= input.guess_count; ++n) {
            // Once one answer disagrees, the && skips scoring the remaining guesses for this code.
            fits = fits && plain::score_guess((*input.history)[n], code, input.length) ==
                               (*input.scores)[n];
        }
        if (fits) {
            fitting.push_back(code);
        }
    }
    return fitting;
}

// The number of codes in first is also the limit handed to fitting_codes, while total counts what
// fits beyond that limit too.
struct ListCase {
    int length;
    int colours;
    const char* moves;
    std::vector<const char*> first;
    std::uint64_t total;
};

class FittingListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(FittingListTest, TheListHoldsTheFirstCodesThatFitAndCountsTheRest) {
    const ListCase& c = GetParam();
    const Game game(c.length, c.colours, c.moves);
    // Limiting the list to the expected codes lets a case name just the beginning: 1234 answered
    // with 4 white lists two codes and still has to count nine.
    const FittingList list = fitting_codes(game.input(), std::nullopt, c.first.size());
    std::vector<std::string> first;
    for (const Code& code : list.first) {
        first.push_back(digits_of(code, c.length));
    }
    EXPECT_EQ(first, std::vector<std::string>(c.first.begin(), c.first.end()));
    EXPECT_EQ(list.total, c.total);
}

// The nine codes for "1234:4" are the orders of 1234 that leave no digit in its place. "111:30
// 111:0" contradicts itself, so nothing is listed and the total is 0.
INSTANTIATE_TEST_SUITE_P(Games, FittingListTest,
                         ::testing::Values(ListCase{3, 3, "", {"111", "112", "113"}, 27},
                                           // 123 answered 3 white: 231 and 312 only.
                                           ListCase{3, 3, "123:3", {"231", "312"}, 2},
                                           ListCase{3, 3, "123:3 231:30", {"231"}, 1},
                                           ListCase{3, 3, "111:30 111:0", {}, 0},
                                           ListCase{4, 6, "1234:4", {"2143", "2341"}, 9}));

TEST(FittingListTest, TheListStopsAtAHundredAndSaysHowManyMore) {
    const Game game(4, 6, "1234:1");
    const std::vector<Code> plain = plain_fitting(game.input());
    const FittingList list = fitting_codes(game.input());
    // This has to stop the test when it fails: the iterator and the subtraction below need more
    // than kListedCodes codes in the plain list.
    ASSERT_GT(plain.size(), kListedCodes);
    EXPECT_EQ(list.first, std::vector<Code>(plain.begin(), plain.begin() + kListedCodes));
    EXPECT_EQ(list.total, plain.size());
    EXPECT_EQ(list.more(), plain.size() - kListedCodes);
    // Two codes fit this game, fewer than the limit, so nothing is left over.
    EXPECT_EQ(fitting_codes(Game(3, 3, "123:3").input()).more(), 0U);
}

// The fixed seed gives the same games on every run, so a failing round can be repeated. Sizes run
// from 3 to 5 positions and from 3 to 7 colours, small enough to try the whole space for each
// game.
TEST(FittingListTest, RandomGamesListWhatEveryCodeOfTheSpaceSays) {
    std::mt19937 random(2026);
    for (int round = 0; round < 40; ++round) {
        const int length = 3 + static_cast<int>(random() % 3);
        const int colours = 3 + static_cast<int>(random() % 5);
        Game game(length, colours, "");
        Code secret{};
        for (int p = 0; p < length; ++p) {
            // Colours count from 1, because 0 stands for an empty position.
            secret[p] = static_cast<std::uint8_t>(1 + random() % colours);
        }
        game.count = 1 + static_cast<int>(random() % 5);
        for (int n = 1; n <= game.count; ++n) {
            for (int p = 0; p < length; ++p) {
                game.guesses[n][p] = static_cast<std::uint8_t>(1 + random() % colours);
            }
            // Now and then an answer that no secret of this game gives.
            game.scores[n] = random() % 4 == 0
                                 ? static_cast<Score>(random() % (length + 1))
                                 : plain::score_guess(game.guesses[n], secret, length);
        }
        // The altered scores can leave a game that no code fits; then both lists must be empty and
        // the total 0.
        const std::vector<Code> plain = plain_fitting(game.input());
        const FittingList list = fitting_codes(game.input());
        // Fewer codes than the limit may fit, and the range built from begin() must not run past
        // the end of the plain list.
        const std::size_t listed = std::min(plain.size(), kListedCodes);
        EXPECT_EQ(list.first, std::vector<Code>(plain.begin(), plain.begin() + listed));
        EXPECT_EQ(list.total, plain.size());
    }
}

// Where the code ComputerMind would propose next stands among the codes that fit.
struct NextCase {
    const char* name;
    const char* moves;
    const char* next;
    // The limit decides whether the proposal is listed, but not its place: 1144 is at place 4 with
    // a limit of 100 and with a limit of 3.
    std::size_t limit;
    // Counted from 0 among the codes that fit, listed or not; empty when the proposal is not one
    // of them.
    std::optional<std::uint64_t> place;
    bool beyond;  // the proposal lies beyond the listed codes
};

class NextProposalTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextProposalTest, TheListFindsTheProposalAmongTheCodesThatFit) {
    const NextCase& c = GetParam();
    const Game game(4, 6, c.moves);
    const FittingList list = fitting_codes(game.input(), code_of(c.next), c.limit);
    EXPECT_EQ(list.next, code_of(c.next));
    EXPECT_EQ(list.next_place, c.place);
    // A place at or past the end of the list has no row to compare. With three codes listed and
    // place 4 this check is skipped, and next_beyond below covers the case.
    if (c.place && *c.place < list.first.size()) {
        EXPECT_EQ(digits_of(list.first[*c.place], 4), c.next);
    }
    EXPECT_EQ(list.next_beyond(), c.beyond);
}

// Four codes fit ahead of 1144 and take places 0 to 3, so it stands at 4. 1325 cannot fit its own
// answer of 1 black: as the secret it would have given 4.
INSTANTIATE_TEST_SUITE_P(
    Games, NextProposalTest,
    ::testing::Values(
        // 1325 got 1 black: 1111, 1114, 1116 and 1141 fit first but repeat a colour three times.
        NextCase{"after the first fits", "1325:10", "1144", 100, 4, false},
        NextCase{"beyond the listed", "1325:10", "1144", 3, 4, true},
        // A guess asked to learn the most is none of the codes that fit.
        NextCase{"cannot be the code", "1325:10", "1325", 100, std::nullopt, false}),
    case_name<NextCase>);

// With no proposal handed in, next_beyond must be false as well as the two optionals empty;
// next_mark reads the place as soon as it is true.
TEST(NextProposalTest, WithoutAProposalTheListSaysNothingOfIt) {
    const FittingList list = fitting_codes(Game(4, 6, "1325:10").input());
    EXPECT_FALSE(list.next);
    EXPECT_FALSE(list.next_place);
    EXPECT_FALSE(list.next_beyond());
}

// worst is the largest group of fitting codes that share one answer to the guess. average is the
// group size to expect when each fitting code is equally likely: the sum of the squared sizes
// divided by fitting.
struct CheckCase {
    const char* name;
    int length;
    int colours;
    const char* moves;
    const char* guess;  // 0 for an empty position
    bool fits;
    std::uint64_t worst;
    double average;
    std::uint64_t fitting;
};

class GuessCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GuessCheckTest, AGuessSaysWhetherItFitsAndHowItSplitsTheCodesThatFit) {
    const CheckCase& c = GetParam();
    const Game game(c.length, c.colours, c.moves);
    const GuessCheck check = check_guess(game.input(), code_of(c.guess));
    EXPECT_EQ(check.fits, c.fits);
    EXPECT_EQ(check.worst, c.worst);
    EXPECT_DOUBLE_EQ(check.average, c.average);
    EXPECT_EQ(check.fitting, c.fitting);
}

// Against 112 the 27 codes fall into groups of 6, 6, 4, 4, 3, 2, 1 and 1. The largest is 6 and the
// squares add up to 119, hence 119/27. A partial guess is judged by whether it can be completed:
// 200 can become 231, while neither 231 nor 312 begins with 1. Its worst and average stay 0.
INSTANTIATE_TEST_SUITE_P(
    Games, GuessCheckTest,
    ::testing::Values(
        // 231 and 312 fit; 231 tells them apart (30 against 3): parts of one.
        CheckCase{"fitting", 3, 3, "123:3", "231", true, 1, 1.0, 2},
        // 123 gives both the same answer, 3.
        CheckCase{"not fitting", 3, 3, "123:3", "123", false, 2, 2.0, 2},
        // 111 answers 231 with 10 and 312 with 10 as well.
        CheckCase{"repeating", 3, 3, "123:3", "111", false, 2, 2.0, 2},
        CheckCase{"partial fitting", 3, 3, "123:3", "200", true, 0, 0.0, 2},
        CheckCase{"partial not fitting", 3, 3, "123:3", "100", false, 0, 0.0, 2},
        CheckCase{"nothing fits", 3, 3, "111:30 111:0", "123", false, 0, 0.0, 0},
        // 27 codes with no answer: 112 against all of them.
        CheckCase{"first guess", 3, 3, "", "112", true, 6, 119.0 / 27, 27}),
    case_name<CheckCase>);

TEST(GuessCheckTest, RandomGuessesSplitTheCodesAsThePlainCountSays) {
    std::mt19937 random(21);
    for (int round = 0; round < 40; ++round) {
        // The rounds alternate between two games, and both leave codes that fit: 1355 for the
        // first and 3413 for the second. The division by plain.size() below depends on that.
        const Game game(4, 6, round % 2 ? "1234:11" : "1122:1 3456:20");
        Code guess{};
        for (int p = 0; p < 4; ++p) {
            guess[p] = static_cast<std::uint8_t>(1 + random() % 6);
        }
        const std::vector<Code> plain = plain_fitting(game.input());
        // Indexed directly by score. Four positions reach 40 at most, and 61 slots would hold even
        // the 60 of six black pegs.
        std::vector<std::uint64_t> parts(61);
        bool fits = false;
        for (const Code& code : plain) {
            ++parts[plain::score_guess(guess, code, 4)];
            fits = fits || code == guess;
        }
        double weighed = 0;
        for (const std::uint64_t part : parts) {
            // A group of n codes is met with probability n / total and leaves n codes, so it adds
            // n squared to the sum before the division.
            weighed += static_cast<double>(part * part);
        }
        const GuessCheck check = check_guess(game.input(), guess);
        EXPECT_EQ(check.fitting, plain.size());
        EXPECT_EQ(check.fits, fits);
        EXPECT_EQ(check.worst, *std::max_element(parts.begin(), parts.end()));
        // A small tolerance allows for rounding, since the engine may add up its terms in another
        // order than this loop.
        EXPECT_NEAR(check.average, weighed / static_cast<double>(plain.size()), 1e-9);
    }
}

// The list and the check walk the same codes at the largest size; how long they take is a
// figure of bench/search_bench, not a test.
TEST(FittingListTest, TheListAndTheCheckCountTheSameCodesAtSixByEight) {
    // The empty game leaves the whole space, 8 to the 6th or 262144 codes, far more than the list
    // holds; the list's total must still match the check's count.
    for (const char* moves : {"", "123456:1", "123456:2 654321:3"}) {
        const Game game(6, 8, moves);
        const FittingList list = fitting_codes(game.input());
        const GuessCheck check = check_guess(game.input(), code_of("123456"));
        EXPECT_LE(list.first.size(), kListedCodes);
        EXPECT_EQ(check.fitting, list.total) << moves;
    }
}

TEST(GameRecordTest, TheRecordReadsAsTheSizeTheGuessesAndTheEnd) {
    const Game game(4, 6, "1234:11 5566:2 1536:22");
    // The record has four guesses but three answers, so guess 4 must be written as not answered
    // yet.
    GameRecord record{4,
                      6,
                      6,
                      {"red", "green", "blue", "yellow", "black", "white"},
                      4,
                      3,
                      &game.guesses,
                      &game.scores,
                      GameEnd::InPlay};
    // The game is const and holds three guesses, so the fourth goes into a copy and the record is
    // pointed at that. The copy has to live until record_game has run.
    History guesses = game.guesses;
    guesses[4] = code_of("1356");
    record.history = &guesses;
    // counts[0] belongs to guess 1. Taking the numbers from the engine leaves this test to check
    // the wording and layout of the record, not the counting.
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(game.input());
    const std::string expected =
        "Trevolin game: 4 positions, 6 colours, up to 6 guesses\n"
        "Colours: 1 red, 2 green, 3 blue, 4 yellow, 5 black, 6 white\n"
        "\n"
        "Guess 1: red, green, blue, yellow (1 2 3 4) - 1 black 1 white - " +
        std::to_string(counts[0]) +
        " codes fit the answers up to here\n"
        "Guess 2: black, black, white, white (5 5 6 6) - 0 black 2 white - " +
        std::to_string(counts[1]) +
        " codes fit the answers up to here\n"
        "Guess 3: red, black, blue, white (1 5 3 6) - 2 black 2 white - " +
        std::to_string(counts[2]) + (counts[2] == 1 ? " code fits" : " codes fit") +
        " the answers up to here\n"
        "Guess 4: red, blue, black, white (1 3 5 6) - not answered yet\n"
        "\n"
        "The game is still in play.\n";
    EXPECT_EQ(record_game(record), expected);
}

// A redefined colour's name holds a comma; quoted, every peg of a guess stays one name.
TEST(GameRecordTest, ANameWithACommaIsQuotedSoEachPegReadsAsOneName) {
    // Colour 2 carries the name with the comma, and 12333 uses it once among plain names, so the
    // test also shows that blue and red stay unquoted.
    const Game game(5, 3, "12333:3");
    const GameRecord record{5,
                            3,
                            6,
                            {"blue", "close to brown, #8B4513", "red"},
                            1,
                            1,
                            &game.guesses,
                            &game.scores,
                            GameEnd::InPlay};
    const std::string text = record_game(record);
    EXPECT_NE(text.find("Colours: 1 blue, 2 \"close to brown, #8B4513\", 3 red\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Guess 1: blue, \"close to brown, #8B4513\", red, red, red (1 2 3 3 3)"),
              std::string::npos)
        << text;
}

TEST(GameRecordTest, TheLastLineSaysHowTheGameEnded) {
    // 123 answered with 3 white leaves 231 and 312, and 231 with 3 black leaves itself. That gives
    // the singular "1 code fits" looked for below.
    const Game game(3, 3, "123:3 231:30");
    struct Case {
        GameEnd end;
        const char* last;
    };
    // The guesses and answers stay the same and only the end changes, so the last line must follow
    // the GameEnd handed in: even with guess 2 at 3 black, Lost reads as a loss.
    for (const Case& c : {Case{GameEnd::Won, "Trevolin found the secret code with guess 2.\n"},
                          Case{GameEnd::Lost, "The code was not found within 3 guesses.\n"},
                          Case{GameEnd::NoCodeFits, "No code fits every answer.\n"},
                          Case{GameEnd::InPlay, "The game is still in play.\n"}}) {
        const GameRecord record{
            3, 3, 3, {"red", "green", "blue"}, 2, 2, &game.guesses, &game.scores, c.end};
        const std::string text = record_game(record);
        // The two newlines in front check that a blank line sets the ending apart, and ends_with
        // that nothing follows it.
        EXPECT_TRUE(text.ends_with(std::string("\n\n") + c.last)) << text;
        EXPECT_NE(text.find("Guess 2: green, blue, red (2 3 1) - 3 black 0 white - 1 code fits"),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace trevolin
