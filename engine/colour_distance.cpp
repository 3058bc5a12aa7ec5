// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_distance.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trevolin {

namespace {

// The channel's share of light: sRGB undoes a gamma of about 2.2.
double linear(ColourValue rgb, int shift) {
    // The shift picks a byte of 0x00BBGGRR: 0 for red, 8 for green, 16 for blue. The mask drops
    // the bits above it, so a byte of 0xFF gives exactly 1.0.
    const double c = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
    // Dark channels follow a straight line: byte 10, about 0.039, takes it, byte 11, about 0.043,
    // the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> lab_of(ColourValue rgb) {
    const double r = linear(rgb, 0);
    const double g = linear(rgb, 8);
    const double b = linear(rgb, 16);
    // sRGB to XYZ, each relative to the D65 white point.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    constexpr double kDelta = 6.0 / 29.0;
    const auto f = [](double t) {
        // The cube root is infinitely steep at zero, so below about 0.0089 a line that meets it in
        // value and slope takes over.
        return t > kDelta * kDelta * kDelta ? std::cbrt(t)
                                            : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
    };
    // Black gives f = 4/29 and so lightness 0; white gives about 100.
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

}  // namespace

double relative_luminance(ColourValue rgb) {
    return 0.2126 * linear(rgb, 0) + 0.7152 * linear(rgb, 8) + 0.0722 * linear(rgb, 16);
}

double contrast_ratio(ColourValue a, ColourValue b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // Larger over smaller, so the arguments may be swapped; the 0.05 also keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourValue readable_ink(ColourValue fill) {
    // A tie goes to black. Pure red, luminance 0.2126, gives 5.25 against black and 4.0 against
    // white: black ink.
    return contrast_ratio(fill, kBlack) >= contrast_ratio(fill, kWhite) ? kBlack : kWhite;
}

double colour_distance(ColourValue a, ColourValue b) {
    const auto p = lab_of(a);
    const auto q = lab_of(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

bool look_alike(ColourValue a, ColourValue b) {
    return colour_distance(a, b) < kLeastDistinctDistance;
}

}  // namespace trevolin
