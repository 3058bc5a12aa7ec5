// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game read from text, put on the board through the game flow's own turns.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "code_strings.h"
#include "colour_names.h"
#include "game_flow.h"
#include "game_text.h"
#include "paste_fixture.h"
#include "recording_view.h"
#include "texts.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::PasteGameTest;
using testing::RecordingView;

struct PasteCase {
    const char* name;
    const char* text;
    const char* records;
    GameState state;
    GameEnd end;
    const char* status;
};

std::ostream& operator<<(std::ostream& out, const PasteCase& c) {
    return out << c.name;
}

class PastedGameTest : public PasteGameTest, public ::testing::WithParamInterface<PasteCase> {};

// Each way a game can stand leaves the flow where the same turns played by hand leave it.
TEST_P(PastedGameTest, StandsWhereTheTurnsPlayedByHandWouldLeaveIt) {
    const PasteCase& c = GetParam();
    ASSERT_TRUE(paste(c.text));
    EXPECT_EQ(records(), c.records);
    EXPECT_EQ(flow.state(), c.state);
    EXPECT_EQ(flow.game_end(), c.end);
    EXPECT_EQ(view.status, c.status);
    // The pegs are on the board as they would be after each answer.
    for (int n = 1; n <= flow.recorded_answers(); ++n) {
        const int score = flow.scores()[n];
        EXPECT_EQ(clue_pegs(n - 1), score / 10 + score % 10) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PastedGameTest,
    ::testing::Values(
        PasteCase{"answered", "1234 1 1\n3455 0 2", "1234=11 3455=02", GameState::ChoosingComposer,
                  GameEnd::InPlay, texts::kGamePasted.data()},
        PasteCase{"last_unanswered", "1234 1 1\n3455", "1234=11 3455=?", GameState::AwaitingClues,
                  GameEnd::InPlay, texts::kGamePasted.data()},
        PasteCase{"won", "1234 1 1\n3455 4 0", "1234=11 3455=40", GameState::Idle, GameEnd::Won,
                  texts::kWon.data()},
        PasteCase{"lost", "1111 0 0\n2222 0 0\n3333 0 0\n4444 0 0\n5555 0 0\n1212 0 0",
                  "1111=00 2222=00 3333=00 4444=00 5555=00 1212=00", GameState::Idle, GameEnd::Lost,
                  "Oh noo... Trevolin didn't message to find the code within 6 guesses."},
        PasteCase{"no_code_fits", "1234 3 0\n1234 0 0\nNo code fits every answer.",
                  "1234=30 1234=00", GameState::NoCodeFits, GameEnd::NoCodeFits,
                  texts::kNoCombinations.data()},
        PasteCase{"said_to_fit_none_but_codes_fit", "1234 1 0\nNo code fits every answer.",
                  "1234=10", GameState::ChoosingComposer, GameEnd::InPlay,
                  texts::kGamePasted.data()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasteGameTest, AGameThatRunsGoesOnlyWhenTheUserAgrees) {
    flow.new_game();
    view.paint_cell(CellArray::Result, 0, kBlack);
    flow.assign_clues();
    const std::vector<std::string> log = view.log;
    const std::string before = records();

    view.answer_ok = false;
    EXPECT_FALSE(paste("1234 1 1\n3455 0 2"));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(flow.state(), GameState::ChoosingComposer);
    ASSERT_EQ(view.log.size(), log.size() + 1);
    EXPECT_EQ(view.log.back(), "ask Trevolin: " + std::string(texts::kAbandonQuestion));

    view.answer_ok = true;
    EXPECT_TRUE(paste("1234 1 1\n3455 0 2"));
    EXPECT_EQ(records(), "1234=11 3455=02");
}

TEST_F(PasteGameTest, AnEndedGameIsReplacedWithoutAQuestion) {
    ASSERT_TRUE(paste("1234 4 0"));
    const std::size_t questions = view.log.size();
    ASSERT_TRUE(paste("3455 0 2"));
    EXPECT_EQ(records(), "3455=02");
    for (std::size_t i = questions; i < view.log.size(); ++i) {
        EXPECT_FALSE(view.log[i].starts_with("ask ")) << view.log[i];
    }
}

// The text's size comes in force with the palette and colours in play kept.
TEST_F(PasteGameTest, ASizeInTheTextComesInForce) {
    const ColourValue first = colour_of(setup, 1);
    ASSERT_TRUE(
        paste("Trevolin game: 6 positions, 8 colours, up to 3 guesses\n888888 0 0\n"
              "123456 6 0"));
    EXPECT_EQ(setup.settings.code_length, 6);
    EXPECT_EQ(setup.settings.colour_count, 8);
    EXPECT_EQ(setup.settings.guess_limit, 3);
    EXPECT_EQ(colour_of(setup, 1), first);
    EXPECT_EQ(records(), "888888=00 123456=60");
    EXPECT_EQ(flow.game_end(), GameEnd::Won);
}

// Whatever hands the flow a game, one that does not fit the sizes changes nothing.
TEST_F(PasteGameTest, AGameThatDoesNotFitTheSizesChangesNothing) {
    flow.new_game();
    const std::vector<std::string> log = view.log;
    ReadGame game = read("1234 1 1\n3455 0 2");
    struct Case {
        const char* name;
        std::function<void(ReadGame&, DimensionsChoice&)> spoil;
    };
    const std::vector<Case> cases{
        Case{"colour_out_of_play",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[1].code[0] = 7; }},
        Case{"position_past_the_length",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[1].code[4] = 1; }},
        Case{"sizes_apart", [](ReadGame&, DimensionsChoice& d) { d.code_length = 5; }},
        Case{"impossible_answer", [](ReadGame& g, DimensionsChoice&) { g.guesses[0].score = 31; }},
        Case{"unanswered_before_last",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[0].answered = false; }},
        Case{"no_guess", [](ReadGame& g, DimensionsChoice&) { g.guesses.clear(); }},
        Case{"colours_that_look_alike",
             [](ReadGame& g, DimensionsChoice& d) {
                 g.size.colours = d.colours = 8;
                 d.selection[7] = d.selection[2];
             }},
    };
    for (const Case& c : cases) {
        ReadGame spoilt = game;
        DimensionsChoice dimensions = sized(game);
        c.spoil(spoilt, dimensions);
        EXPECT_FALSE(flow.paste_game(spoilt, dimensions)) << c.name;
        EXPECT_EQ(view.log, log) << c.name;
        EXPECT_EQ(records(), "6666=?") << c.name;
    }
}

// Playing for the fewest guesses opens with its own guess; a pasted game keeps the text's, and
// the mode stays on.
TEST_F(PasteGameTest, TheFirstGuessIsTheTextsInEveryMode) {
    flow.set_fewest_guesses(true);
    ASSERT_TRUE(paste("3455"));
    EXPECT_EQ(records(), "3455=?");
    EXPECT_TRUE(flow.fewest_guesses());
}
}  // namespace
}  // namespace trevolin
