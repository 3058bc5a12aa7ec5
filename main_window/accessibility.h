// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace trevolin {

// Gives the program's own widgets the roles, names, states and actions that screen readers
// expect: board cells as cells with their keys as actions, captions as labels, status panels
// as status bars with their announcements, the dialog as a dialog and the help as a frame;
// and the ring that shows keyboard focus on every control. Safe to call more than once; the
// windows call it as they are built.
void install_accessibility();

// A widget is in view when it is not hidden and lies within its parent: a cell beyond the
// board in play is cut off by its frame, and nobody sees it.
bool in_view(const QWidget* widget);

// Set a widget's accessible name or description only when it changes: each change is an
// event on the accessibility bus, and a screen reader that gets too many at once drops what
// came with them.
void set_accessible_name(QWidget* widget, const QString& name);
void set_accessible_description(QWidget* widget, const QString& description);

}  // namespace trevolin
