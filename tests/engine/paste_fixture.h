// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game flow that takes games read from text, as Paste a game hands them to it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "code_strings.h"
#include "colour_names.h"
#include "game_flow.h"
#include "game_text.h"
#include "recording_view.h"

namespace trevolin::testing {

// Reads a text into a game, hands it to a game flow and shows the outcome as short strings and peg
// counts that a test can compare. The flow writes the sizes in force into the setup it was built
// on, and the reading and the record helpers take them from there. SetUp must run first, since it
// gives the flow its view and its sizes.
class PasteGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.set_view(&view);
        flow.apply_dimensions(choice);
    }

    // The game a text holds, read with the names of the colours the flow has in play.
    ReadGame read(const std::string& text) const {
        // A text that holds no game fails the test without stopping it, and an empty game goes on
        // to the caller.
        GameWords words;
        for (const ColourValue colour : choice.selection) {
            words.colour_names.push_back(english_colour_name(colour));
        }
        const GameSettings& s = setup.settings;
        const GameText read =
            read_game(text, words, {s.code_length, s.colour_count, s.guess_limit});
        EXPECT_TRUE(std::holds_alternative<ReadGame>(read)) << text;
        return std::holds_alternative<ReadGame>(read) ? std::get<ReadGame>(read) : ReadGame{};
    }
    DimensionsChoice sized(const ReadGame& game) const {
        DimensionsChoice sized = choice;
        sized.code_length = game.size.length;
        sized.colours = game.size.colours;
        sized.guesses = game.size.guess_limit;
        return sized;
    }
    // The dimensions come from the game just read, so the two agree on every size, as the flow
    // requires.
    bool paste(const std::string& text) {
        const ReadGame game = read(text);
        return flow.paste_game(game, sized(game));
    }
    // The guesses and answers on record, "1234=11 3455=?".
    std::string records() const {
        std::string text;
        for (int n = 1; n <= flow.guess_count(); ++n) {
            text += n == 1 ? "" : " ";
            for (int p = 0; p < setup.settings.code_length; ++p) {
                text += std::to_string(flow.history()[n][p]);
            }
            // Blacks are the tens and whites the units, so a score of 2 prints as "=02".
            text += n <= flow.recorded_answers() ? "=" + std::to_string(flow.scores()[n] / 10) +
                                                       std::to_string(flow.scores()[n] % 10)
                                                 : "=?";
        }
        return text;
    }
    int clue_pegs(int row) const {
        int pegs = 0;
        for (int p = 0; p < setup.settings.code_length; ++p) {
            const ColourValue c = view.cell_colour(CellArray::Result, kRowPitch * row + p);
            pegs += c == kBlack || c == kWhite ? 1 : 0;
        }
        return pegs;
    }

    DimensionsChoice choice;
    GameSetup setup;
    // Built on the setup above, which must be declared first.
    GameFlow flow{setup, [](int, int) { return code_of("6666"); }};
    RecordingView view;
};

}  // namespace trevolin::testing
