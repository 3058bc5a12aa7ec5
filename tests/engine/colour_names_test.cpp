// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "colour_names.h"

namespace trevolin {
namespace {

TEST(ColourNames, EveryColourOfTheDefaultPaletteHasItsOwnName) {
    const Palette palette = default_palette();
    const char* names[] = {"yellow", "orange", "red", "magenta", "purple", "cyan", "blue", "green"};
    for (int j = 1; j <= kPaletteSize; ++j) {
        EXPECT_EQ(colour_name(palette[j]), names[j - 1]) << "palette entry " << j;
    }
}

TEST(ColourNames, OtherColoursReadAsTheNearestNameAndTheirHexValue) {
    struct Case {
        ColourValue colour;
        const char* name;
    };
    const Case cases[] = {
        {kBlack, "black"},
        {kWhite, "white"},
        {kEmptyColour, "empty"},
        {kButtonFace, "empty"},
        {0x00008CFF, "close to orange, #FF8C00"},  // stored as 0x00BBGGRR
        {0x00100FF0, "close to red, #F00F10"},
        {0x00503000, "close to navy, #003050"},
        {0x00F0F0F0, "close to white, #F0F0F0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colour_name(c.colour), c.name) << std::hex << c.colour;
    }
}

}  // namespace
}  // namespace trevolin
