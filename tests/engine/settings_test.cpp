// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings.h"

namespace trevolin {
namespace {

// Applies sizes and a selection of colours to a setup, then checks the numbers that colours get in
// play and the way back from colour to number. Slots of the selection count from 0 while colours
// in play count from 1, so slot 0 is colour 1. The last test steps through those numbers without a
// setup.
TEST(Settings, DefaultsMapTheSixInitialSlotsToTheirPaletteEntries) {
    GameSetup setup;
    // The sizes go in as colours, guesses, length.
    apply_dimensions(setup, 6, 6, 4, initial_selection());
    EXPECT_EQ(setup.settings.code_length, 4);
    EXPECT_EQ(setup.settings.guess_limit, 6);
    EXPECT_EQ(setup.settings.colour_count, 6);
    const std::array<int, 6> expected{1, 3, 4, 6, 7, 8};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(setup.colour_map[k], expected[k - 1]) << "colour " << k;
    }
    // Red is the low byte of a colour value and green the next, so the two together make yellow.
    EXPECT_EQ(colour_of(setup, 1), 0x0000FFFFu);  // yellow
    EXPECT_EQ(colour_of(setup, 2), 0x000000FFu);  // red
    EXPECT_EQ(colour_of(setup, 6), 0x00008000u);  // green
    EXPECT_EQ(setup.palette[2], 33023u);          // orange, not in play
}

TEST(Settings, RedefinedPaletteEntryKeepsItsIndexAndChangesItsColour) {
    GameSetup setup;
    Selection selection = initial_selection();
    // The palette entry and the slot get the same new value, so colour 2 still maps to entry 3 and
    // the old red has no number.
    setup.palette[3] = 0x00123456;
    selection[1] = 0x00123456;  // the dialog recolours the slot that held red
    apply_dimensions(setup, 6, 6, 4, selection);
    EXPECT_EQ(setup.colour_map[2], 3);
    EXPECT_EQ(colour_of(setup, 2), 0x00123456u);
    EXPECT_EQ(number_of(setup, 0x00123456), 2);
    EXPECT_EQ(number_of(setup, 0x000000FF), std::nullopt);
}

TEST(Settings, NumberOfFindsOnlyColoursInPlayAndTheLowerOfTwoEqualOnes) {
    GameSetup setup;
    Selection selection = initial_selection();
    selection[0] = selection[5];  // green in slots 0 and 5
    apply_dimensions(setup, 6, 6, 4, selection);
    EXPECT_EQ(number_of(setup, 0x00008000), 1);
    EXPECT_EQ(number_of(setup, 0x000080FF), std::nullopt);  // orange: slot 6, not in play
    EXPECT_EQ(number_of(setup, kEmptyColour), std::nullopt);
    EXPECT_EQ(number_of(setup, kBlack), std::nullopt);

    // With 8 colours in play slot 6 counts as well, and orange becomes colour 7.
    apply_dimensions(setup, 8, 6, 4, selection);
    EXPECT_EQ(number_of(setup, 0x000080FF), 7);
}

TEST(Settings, DimensionsOutsideTheBoardAreClamped) {
    GameSetup setup;
    // Each size is pulled to its nearest bound: 12 colours to 8, 0 guesses to 3, length 9 to 6.
    apply_dimensions(setup, 12, 0, 9, initial_selection());
    EXPECT_EQ(setup.settings.colour_count, 8);
    EXPECT_EQ(setup.settings.guess_limit, 3);
    EXPECT_EQ(setup.settings.code_length, 6);
}

// The keys that step a cell through the colours: no colour steps to either end of the range.
TEST(Settings, StepColourWrapsAroundTheColoursInPlay) {
    struct Case {
        int k, step, colours, expected;
    };
    // The top of the range is the number of colours in play, so 3 steps up to 1 when 3 are in
    // play.
    const Case cases[] = {
        {0, +1, 6, 1}, {0, -1, 6, 6}, {1, +1, 6, 2}, {6, +1, 6, 1},
        {1, -1, 6, 6}, {4, -1, 6, 3}, {3, +1, 3, 1}, {8, -1, 8, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(step_colour(c.k, c.step, c.colours), c.expected)
            << c.k << " step " << c.step << " of " << c.colours;
    }
}

}  // namespace
}  // namespace trevolin
