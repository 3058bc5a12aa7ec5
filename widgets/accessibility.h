// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QString;
class QWidget;

namespace trevolin {

// Gives screen readers the roles, names, states and actions they expect of the shared widgets
// (board cells as cells with their keys as actions, captions as labels, status panels as status
// bars with their announcements) and, through `window_roles`, of a window's own controls; it
// returns nullptr for an object it does not know. Each window calls it as it is built; a factory
// already installed is not installed again.
void install_accessible_roles(QAccessible::InterfaceFactory window_roles);

// A widget is in view when it is not hidden and lies within its parent: a cell beyond the
// board in play is cut off by its frame, and nobody sees it.
bool in_view(const QWidget* widget);

// Set a widget's accessible name or description only when it changes: each change is an
// event on the accessibility bus, and a screen reader that gets too many at once drops what
// came with them.
void set_accessible_name(QWidget* widget, const QString& name);
void set_accessible_description(QWidget* widget, const QString& description);

// While it lives, no accessibility event leaves the program. For building and filling a window
// nobody sees yet, such as Qt's colour dialog, whose dozens of controls each report their text
// as they are set up: a screen reader that gets them all at once drops events, and it reads the
// window afresh when it appears anyway. Nothing else may run meanwhile.
class QuietAccessibility {
public:
    QuietAccessibility();
    ~QuietAccessibility();
    Q_DISABLE_COPY_MOVE(QuietAccessibility)

private:
    QAccessible::UpdateHandler m_previous;
};

}  // namespace trevolin
