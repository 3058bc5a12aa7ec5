// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_names.h"

#include <array>
#include <cstdio>
#include <limits>

namespace trevolin {

namespace {

// Channels run from 0 to 255, held as int so that the differences in distance() can go negative.
struct NamedColour {
    std::string_view name;
    int red;
    int green;
    int blue;
};

// In the order of CommonColour.
constexpr std::array<NamedColour, kCommonColours> kNames{{
    {"yellow", 255, 255, 0},  {"orange", 255, 128, 0},       {"red", 255, 0, 0},
    {"magenta", 255, 0, 255}, {"purple", 128, 0, 128},       {"cyan", 0, 255, 255},
    {"blue", 0, 0, 255},      {"green", 0, 128, 0},          {"black", 0, 0, 0},
    {"white", 255, 255, 255}, {"grey", 128, 128, 128},       {"silver", 192, 192, 192},
    {"maroon", 128, 0, 0},    {"olive", 128, 128, 0},        {"lime", 0, 255, 0},
    {"teal", 0, 128, 128},    {"navy", 0, 0, 128},           {"pink", 255, 192, 203},
    {"brown", 150, 75, 0},    {"light blue", 150, 200, 255},
}};

// Squared distance weighted by how strongly the eye tells each primary apart.
int distance(const NamedColour& named, int red, int green, int blue) {
    const int r = named.red - red;
    const int g = named.green - green;
    const int b = named.blue - blue;
    // At most 9 * 255 * 255 = 585225, well within int. Zero only when all three channels match,
    // which name_colour() reports as exact.
    return 3 * r * r + 4 * g * g + 2 * b * b;
}

}  // namespace

ColourNaming name_colour(ColourValue colour) {
    // Tested before the channels are read: a flagged value is empty whatever its low bytes hold,
    // and Black is then only a filler.
    if ((colour & kSystemColourFlag) != 0) {
        return {true, CommonColour::Black, false, {}};
    }
    const int red = static_cast<int>(colour & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    const int blue = static_cast<int>((colour >> 16) & 0xFF);
    int nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (int k = 0; k < kCommonColours; ++k) {
        const int d = distance(kNames[k], red, green, blue);
        // Strictly less, so of two entries equally near the earlier in the table wins. #FF8C00
        // differs from orange by 12 in green alone: 4 * 144 = 576.
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    // Seven characters and the closing zero fill the eight exactly; the masks above keep each
    // channel to two digits.
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02X%02X%02X", red, green, blue);
    return {false, static_cast<CommonColour>(nearest), best == 0, hex.data()};
}

std::string_view english_name(CommonColour colour) {
    // The cast relies on the table keeping the enumeration's order; at() throws on a value beyond
    // it.
    return kNames.at(static_cast<std::size_t>(colour)).name;
}

std::string english_colour_name(ColourValue colour) {
    const ColourNaming naming = name_colour(colour);
    if (naming.empty) {
        return "empty";
    }
    // Copied into a string because a literal and a std::string_view cannot be joined with + below.
    const std::string name(english_name(naming.nearest));
    return naming.exact ? name : "close to " + name + ", " + naming.hex;
}

}  // namespace trevolin
