// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "colour_names.h"

namespace trevolin {
namespace {

// Checks how name_colour and english_colour_name describe a colour, first over the default palette
// and then over a table of other values. The palette test expects an exact match with a different
// common colour for each entry. The table adds black, white, the two values that count as empty,
// and colours that only come close to a common one. Palette entries are numbered from 1 and the
// lists here from 0, hence the j - 1.
TEST(ColourNames, EveryColourOfTheDefaultPaletteIsACommonColourOfItsOwn) {
    const Palette palette = default_palette();
    // Both lists follow the order of the palette and need an entry for each j up to kPaletteSize.
    // A change to the palette's order or size has to be made in both.
    const CommonColour common[] = {CommonColour::Yellow,  CommonColour::Orange, CommonColour::Red,
                                   CommonColour::Magenta, CommonColour::Purple, CommonColour::Cyan,
                                   CommonColour::Blue,    CommonColour::Green};
    const char* names[] = {"yellow", "orange", "red", "magenta", "purple", "cyan", "blue", "green"};
    for (int j = 1; j <= kPaletteSize; ++j) {
        const ColourNaming naming = name_colour(palette[j]);
        EXPECT_FALSE(naming.empty) << "palette entry " << j;
        EXPECT_TRUE(naming.exact) << "palette entry " << j;
        EXPECT_EQ(naming.nearest, common[j - 1]) << "palette entry " << j;
        EXPECT_EQ(english_colour_name(palette[j]), names[j - 1]) << "palette entry " << j;
    }
}

// The record writes these English names, and a pasted record is read back by them.
TEST(ColourNames, OtherColoursAreNamedByTheNearestCommonColourAndTheirHexValue) {
    struct Case {
        ColourValue colour;
        bool empty;
        CommonColour nearest;
        bool exact;
        const char* hex;
        const char* english;
    };
    // An exact colour is named by its words alone, any other by "close to", the nearest name and
    // the hex value. 0x00008CFF has red FF, green 8C and blue 00, so its hex text is #FF8C00.
    const Case cases[] = {
        {kBlack, false, CommonColour::Black, true, "#000000", "black"},
        {kWhite, false, CommonColour::White, true, "#FFFFFF", "white"},
        {kEmptyColour, true, CommonColour::Black, false, "", "empty"},
        {kButtonFace, true, CommonColour::Black, false, "", "empty"},
        // Stored as 0x00BBGGRR.
        {0x00008CFF, false, CommonColour::Orange, false, "#FF8C00", "close to orange, #FF8C00"},
        {0x00100FF0, false, CommonColour::Red, false, "#F00F10", "close to red, #F00F10"},
        {0x00503000, false, CommonColour::Navy, false, "#003050", "close to navy, #003050"},
        {0x00F0F0F0, false, CommonColour::White, false, "#F0F0F0", "close to white, #F0F0F0"},
        {0x00FFC896, false, CommonColour::LightBlue, true, "#96C8FF", "light blue"},
    };
    for (const Case& c : cases) {
        const ColourNaming naming = name_colour(c.colour);
        EXPECT_EQ(naming.empty, c.empty) << std::hex << c.colour;
        // For an empty colour the nearest field in the table is only a filler, so it is not
        // compared.
        if (!c.empty) {
            EXPECT_EQ(naming.nearest, c.nearest) << std::hex << c.colour;
        }
        EXPECT_EQ(naming.exact, c.exact) << std::hex << c.colour;
        // The hex text is expected for exact colours too, although their English name leaves it
        // out; for empty ones it is an empty string.
        EXPECT_EQ(naming.hex, c.hex) << std::hex << c.colour;
        EXPECT_EQ(english_colour_name(c.colour), c.english) << std::hex << c.colour;
    }
}

}  // namespace
}  // namespace trevolin
