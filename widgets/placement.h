// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace trevolin {

// Where a window of `size` goes beside `avoid` within `screen`: to its right, else its left,
// below or above it, lined up with its top or left edge as far as the screen allows. Failing
// every side, the place on the screen that covers the least of `keep_clear`. All in pixels of
// the desktop, frames included.
QPoint place_beside(QSize size, QRect avoid, QRect keep_clear, QRect screen);

// The size, no smaller than `least`, at which a window of `size` finds room beside `avoid`
// within `screen`: its own where it has room already, or where no side can hold `least`; else
// the room of the first side (right, left, below, above) that can.
QSize fit_beside(QSize size, QSize least, QRect avoid, QRect screen);

// Moves `window` beside `main` on the screen `main` is on, shrinking a window that may be
// resized to fit there. Where no side has room it keeps `keep_in_view` (in desktop pixels: the
// main window's board, its guesses and their answers) in view, or, when that is empty, as much
// of `main` as it can.
void place_beside(QWidget* window, const QWidget* main, QRect keep_in_view = {});

}  // namespace trevolin
