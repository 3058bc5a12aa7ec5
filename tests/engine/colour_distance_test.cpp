// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "colour_distance.h"

namespace trevolin {
namespace {

// RGB as written in a colour chooser, #RRGGBB, as the 0x00BBGGRR value the program keeps.
constexpr ColourValue rgb(std::uint32_t hex) {
    // Red and blue change places and green stays: 0xFF8000 becomes 0x0080FF. The shifts bind
    // tighter than the masks, and the masks are bracketed where they must come first.
    return (hex >> 16 & 0xFF) | (hex & 0xFF00) | (hex & 0xFF) << 16;
}

struct ContrastCase {
    ColourValue a;
    ColourValue b;
    double ratio;
};

TEST(ColourDistanceTest, ContrastRatiosAreThoseOfTheStandard) {
    const ContrastCase cases[] = {
        {kBlack, kWhite, 21.0},        {kWhite, kWhite, 1.0},         {rgb(0xFFFF00), kWhite, 1.07},
        {rgb(0x00FFFF), kWhite, 1.25}, {rgb(0x0000FF), kWhite, 8.59}, {rgb(0x777777), kWhite, 4.48},
        {rgb(0x008000), kWhite, 5.14}, {rgb(0x008000), kBlack, 4.09},
    };
    for (const ContrastCase& c : cases) {
        // The expected ratios are rounded to two decimals, hence the tolerance. The failure text
        // prints the stored value, whose byte order is blue, green, red, so it reads reversed
        // against the rgb() literals.
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a;
        // Swapping the colours must give the same ratio, whichever of them is lighter.
        EXPECT_NEAR(contrast_ratio(c.b, c.a), c.ratio, 0.01) << std::hex << c.a;
    }
}

struct InkCase {
    ColourValue fill;
    ColourValue ink;
};

// The default colours and some awkward ones take the ink that reads on them.
TEST(ColourDistanceTest, InkIsDarkOnLightColoursAndLightOnDarkOnes) {
    // The greys 0x767676 and 0x757575 are one step apart and take different inks, so they pin down
    // where the choice switches. Green 0x008000 takes white because its contrast is 5.14 with
    // white and 4.09 with black.
    const InkCase cases[] = {
        {rgb(0xFFFF00), kBlack}, {rgb(0xFF8000), kBlack}, {rgb(0xFF0000), kBlack},
        {rgb(0xFF00FF), kBlack}, {rgb(0x800080), kWhite}, {rgb(0x00FFFF), kBlack},
        {rgb(0x0000FF), kWhite}, {rgb(0x008000), kWhite}, {rgb(0x767676), kBlack},
        {rgb(0x757575), kWhite}, {kWhite, kBlack},        {kBlack, kWhite},
    };
    for (const InkCase& c : cases) {
        EXPECT_EQ(readable_ink(c.fill), c.ink) << std::hex << c.fill;
    }
}

TEST(ColourDistanceTest, TheInkReadsOnEveryColour) {
    std::mt19937 random(17);
    for (int i = 0; i < 20000; ++i) {
        // Keeps the three colour bytes and clears the top one.
        const ColourValue fill = random() & 0xFFFFFF;
        // The limit can be met for any colour: its contrast with black times its contrast with
        // white is 21, so the better of the two is at least the square root of 21, about 4.58.
        ASSERT_GE(contrast_ratio(fill, readable_ink(fill)), 4.5) << std::hex << fill;
    }
}

struct DistanceCase {
    const char* name;
    ColourValue a;
    ColourValue b;
    bool alike;
};

TEST(ColourDistanceTest, ColoursTooCloseToTellApartLookAlike) {
    // The pairs lie on both sides of the limit. Against the same grey 0xEFEFEF, 0xE0E0E0 still
    // looks alike and 0xC0C0C0 no longer does, so a changed limit must stay between those two
    // distances.
    const DistanceCase cases[] = {
        {"the same", rgb(0x123456), rgb(0x123456), true},
        {"the usual empty grey", rgb(0xEFEFEF), rgb(0xEFEFEF), true},
        {"a step off the empty grey", rgb(0xE0E0E0), rgb(0xEFEFEF), true},
        {"a grey between the empty cell and white", rgb(0xF7F7F7), kWhite, true},
        {"near-black", rgb(0x101010), kBlack, true},
        {"two reds", rgb(0xFF0000), rgb(0xF00008), true},
        {"a clearly darker grey", rgb(0xC0C0C0), rgb(0xEFEFEF), false},
        {"orange and red", rgb(0xFF8000), rgb(0xFF0000), false},
        {"magenta and purple", rgb(0xFF00FF), rgb(0x800080), false},
        {"yellow and white", rgb(0xFFFF00), kWhite, false},
        {"cyan and the empty grey", rgb(0x00FFFF), rgb(0xEFEFEF), false},
        {"purple and black", rgb(0x800080), kBlack, false},
        {"a dark and a light blue", rgb(0x0000FF), rgb(0x4080FF), false},
    };
    for (const DistanceCase& c : cases) {
        // The measured distance is printed so that a failure shows how far the pair lies from
        // where it was expected.
        EXPECT_EQ(look_alike(c.a, c.b), c.alike) << c.name << ": " << colour_distance(c.a, c.b);
        EXPECT_DOUBLE_EQ(colour_distance(c.a, c.b), colour_distance(c.b, c.a)) << c.name;
    }
}

}  // namespace
}  // namespace trevolin
