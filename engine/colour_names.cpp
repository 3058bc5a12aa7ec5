// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_names.h"

#include <array>
#include <cstdio>
#include <limits>
#include <string_view>

namespace trevolin {

namespace {

struct NamedColour {
    std::string_view name;
    int red;
    int green;
    int blue;
};

// The default palette's eight colours and the clue pegs first, then common names a redefined
// colour may come near.
constexpr std::array<NamedColour, 20> kNames{{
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
    return 3 * r * r + 4 * g * g + 2 * b * b;
}

}  // namespace

std::string colour_name(ColourValue colour) {
    if ((colour & kSystemColourFlag) != 0) {
        return "empty";
    }
    const int red = static_cast<int>(colour & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    const int blue = static_cast<int>((colour >> 16) & 0xFF);
    const NamedColour* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const NamedColour& named : kNames) {
        const int d = distance(named, red, green, blue);
        if (d < best) {
            best = d;
            nearest = &named;
        }
    }
    if (best == 0) {
        return std::string(nearest->name);
    }
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%02X%02X%02X", red, green, blue);
    return "close to " + std::string(nearest->name) + ", " + hex.data();
}

}  // namespace trevolin
