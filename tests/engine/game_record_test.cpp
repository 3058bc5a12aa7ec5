// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "analysis.h"
#include "game_moves.h"
#include "game_record.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::Game;

// Pins the text that record_game writes for a snapshot of a game, from the line with the size down
// to the line that says how it ended. Each test writes its moves as a Game and fills a
// GameSnapshot with the guesses and scores parsed from them. The first test compares the whole
// text and the others look for single parts of it. The expected code counts of the first test come
// from counts_up_to_each_answer, so it checks how they are worded and placed, not their values.
TEST(GameRecordTest, TheRecordReadsAsTheSizeTheGuessesAndTheEnd) {
    const Game game(4, 6, "1234:11 5566:2 1536:22");
    GameSnapshot record{.settings = {4, 6, 6},
                        .history = game.guesses,
                        .scores = game.scores,
                        .guess_count = 4,
                        .answered = 3,
                        .end = GameEnd::InPlay};
    // Guesses count from 1, so this is the fourth, with no answer since answered stays 3. It goes
    // into the record alone: game keeps three guesses, and game.input() below counts codes for the
    // answered ones only.
    record.history[4] = code_of("1356");
    const std::vector<std::string> names{"red", "green", "blue", "yellow", "black", "white"};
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
    EXPECT_EQ(record_game(record, names), expected);
}

// A redefined colour's name holds a comma; quoted, every peg of a guess stays one name.
TEST(GameRecordTest, ANameWithACommaIsQuotedSoEachPegReadsAsOneName) {
    const Game game(5, 3, "12333:3");
    const GameSnapshot record{.settings = {5, 3, 6},
                              .history = game.guesses,
                              .scores = game.scores,
                              .guess_count = 1,
                              .answered = 1,
                              .end = GameEnd::InPlay};
    const std::string text = record_game(record, {"blue", "close to brown, #8B4513", "red"});
    // Only the name with the comma gets quotes; the plain names on either side stay bare.
    EXPECT_NE(text.find("Colours: 1 blue, 2 \"close to brown, #8B4513\", 3 red\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Guess 1: blue, \"close to brown, #8B4513\", red, red, red (1 2 3 3 3)"),
              std::string::npos)
        << text;
}

TEST(GameRecordTest, TheLastLineSaysHowTheGameEnded) {
    const Game game(3, 3, "123:3 231:30");
    struct Case {
        GameEnd end;
        const char* last;
    };
    // The moves are the same for each ending, so the last line has to follow from the end field:
    // Lost is worded with the limit of 3 although only two guesses were made.
    for (const Case& c : {Case{GameEnd::Won, "Trevolin found the secret code with guess 2.\n"},
                          Case{GameEnd::Lost, "The code was not found within 3 guesses.\n"},
                          Case{GameEnd::NoCodeFits, "No code fits every answer.\n"},
                          Case{GameEnd::InPlay, "The game is still in play.\n"}}) {
        const GameSnapshot record{.settings = {3, 3, 3},
                                  .history = game.guesses,
                                  .scores = game.scores,
                                  .guess_count = 2,
                                  .answered = 2,
                                  .end = c.end};
        const std::string text = record_game(record, {"red", "green", "blue"});
        // The two line breaks require an empty line before the closing sentence, and ends_with
        // allows nothing after it.
        EXPECT_TRUE(text.ends_with(std::string("\n\n") + c.last)) << text;
        // After 123 with 3 whites only 231 and 312 fit, and 231 with 3 blacks leaves just itself,
        // hence the singular "1 code fits".
        EXPECT_NE(text.find("Guess 2: green, blue, red (2 3 1) - 3 black 0 white - 1 code fits"),
                  std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace trevolin
