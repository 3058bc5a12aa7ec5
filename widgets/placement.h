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

// Moves `window` beside `main` on the screen `main` is on. Where no side has room it keeps
// `main`'s board (its guesses and their answers) in view, or as much of `main` as it can.
void place_beside(QWidget* window, const QWidget* main);

}  // namespace trevolin
