// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

namespace trevolin {

// Gives screen readers the roles, names, states and actions they expect of the shared widgets
// (board cells as cells with their keys as actions, captions as labels, status panels as status
// bars with their announcements) and, through `window_roles`, of a window's own controls; it
// returns nullptr for an object it does not know. Each window calls it as it is built; a factory
// already installed is not installed again.
void install_accessible_roles(QAccessible::InterfaceFactory window_roles);

}  // namespace trevolin
