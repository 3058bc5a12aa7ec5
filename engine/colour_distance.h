// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings.h"

// How colours look side by side: contrast for text on a colour, and how far apart two colours
// look. Colours here are RGB values 0x00BBGGRR in the sRGB space of the screen.
namespace trevolin {

// WCAG 2 relative luminance, 0 for black to 1 for white.
double relative_luminance(ColourValue rgb);

// WCAG 2 contrast ratio, 1 for equal luminance to 21 for black on white.
double contrast_ratio(ColourValue a, ColourValue b);

// Black or white, whichever stands out more from `fill`: at least 4.58:1 on any colour, since
// the two ratios are equal only at a luminance of about 0.18.
ColourValue readable_ink(ColourValue fill);

// CIE 1976 colour difference (delta E*ab) in CIELAB under daylight (D65).
double colour_distance(ColourValue a, ColourValue b);

// Colours closer than this cannot be told apart on the board. A distance of about 2.3 is the
// least that is noticed between two large patches side by side in good light; pegs are small,
// seen apart, at a glance, on screens of every tuning and by eyes weaker in some colours, so five
// times that. The default colours are 40 or more apart (orange and red the nearest); the usual
// grey of an empty cell, #EFEFEF, is 5.6 from white, so a colour near either is refused.
constexpr double kLeastDistinctDistance = 12.0;

bool look_alike(ColourValue a, ColourValue b);

}  // namespace trevolin
