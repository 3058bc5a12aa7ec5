// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trevolin {

// Gives the program's own widgets the roles, names, states and actions that screen readers
// expect: board cells as cells with their keys as actions, captions as labels, status panels
// as status bars with their announcements, the dialog as a dialog and the help as a frame;
// and the ring that shows keyboard focus on every control. Safe to call more than once; the
// windows call it as they are built.
void install_accessibility();

}  // namespace trevolin
