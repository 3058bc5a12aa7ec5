// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "colour_names.h"

namespace trevolin {

// A common colour's name in the program's language.
QString common_colour_word(CommonColour colour);

// A colour as a screen reader says it: its common name when it is one of the common colours,
// otherwise the nearest common name and its hex value ("close to orange, #FF8C00"). System
// colours read as "empty".
QString colour_words(ColourValue colour);

}  // namespace trevolin
