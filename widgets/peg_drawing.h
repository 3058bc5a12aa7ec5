// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QColor>
#include <QRect>
#include <QString>

#include "settings.h"

class QPainter;
class QPalette;

// How a peg looks wherever it is drawn: the board's cells, the dialogs and the list of codes.
namespace trevolin::pegs {

enum class Shape { Square, Round };

// The grey of the edge around a peg that would vanish into what it is drawn on: at least 3:1
// against white and against the usual empty cell, #EFEFEF, as well as against black.
inline constexpr QColor kEdge{0x76, 0x76, 0x76};

// Black or white for a colour number on `fill`, whichever stands out more.
QColor ink_on(const QColor& fill);

// The edge a peg of `colour` needs on `ground` (what surrounds it, or an empty cell beside
// it): kEdge for a colour that looks alike, nothing otherwise. Empty and start-up cells, the
// desktop's system colours, need none.
std::optional<QColor> edge_on(ColourValue colour, const QColor& ground);

// The colour number a peg of `colour` shows while the numbers are `shown`: none for a colour
// not in play.
QString cue_of(const GameSetup& setup, ColourValue colour, bool shown);

// Paints a peg of `colour` over `area`, with its edge on `ground` and `cue` in readable ink.
void paint(QPainter& painter, QRect area, ColourValue colour, const QString& cue, Shape shape,
           const QColor& ground, const QPalette& palette);

}  // namespace trevolin::pegs
