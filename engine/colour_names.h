// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "settings.h"

namespace trevolin {

// A colour as a screen reader says it: its common name when it is one of the common colours,
// otherwise the nearest common name and its hex value ("close to orange, #FF8C00"). System
// colours read as "empty".
std::string colour_name(ColourValue colour);

}  // namespace trevolin
