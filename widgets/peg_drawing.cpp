// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "peg_drawing.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>

#include "colour_distance.h"
#include "colour_panel.h"

namespace trevolin::pegs {

namespace {

// Paints pegs and picks the colours that keep them legible. paint() resolves the colour through
// the palette, asks edge_on whether the peg would vanish into its ground, draws the shape and
// writes the cue last, in the ink from ink_on.
constexpr int kLeastCuePixels = 10;

}  // namespace

QColor ink_on(const QColor& fill) {
    return readable_ink(ColourPanel::from_qcolor(fill)) == kBlack ? QColor(Qt::black)
                                                                  : QColor(Qt::white);
}

std::optional<QColor> edge_on(ColourValue colour, const QColor& ground) {
    // The system flag is tested first because the low bits of such a value are an index, not a
    // colour that could be compared.
    if ((colour & kSystemColourFlag) != 0 ||
        !look_alike(colour, ColourPanel::from_qcolor(ground))) {
        return std::nullopt;
    }
    return kEdge;
}

QString cue_of(const GameSetup& setup, ColourValue colour, bool shown) {
    const auto k = number_of(setup, colour);
    return shown && k ? QString::number(*k) : QString();
}

void paint(QPainter& painter, QRect area, ColourValue colour, const QString& cue, Shape shape,
           const QColor& ground, const QPalette& palette) {
    const QColor fill = ColourPanel::to_qcolor(colour, palette);
    const std::optional<QColor> edge = edge_on(colour, ground);
    // Pen, brush, font and antialiasing change below; restore hands the caller's painter back as
    // it was.
    painter.save();
    if (shape == Shape::Round) {
        // A round peg always has a rim, to stand apart from its neighbours.
        painter.setRenderHint(QPainter::Antialiasing);
        // The edge colour replaces the usual rim where the peg resembles its ground.
        painter.setPen(QPen(edge.value_or(palette.color(QPalette::Dark)), 1));
        painter.setBrush(fill);
        // Half a pixel in, so that the rim covers whole pixels rather than two half ones.
        painter.drawEllipse(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5));
    } else {
        painter.fillRect(area, fill);
        if (edge) {
            painter.setPen(*edge);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
    }
    if (!cue.isEmpty()) {
        QFont cue_font = painter.font();
        cue_font.setBold(true);
        // Half the height, but never below the minimum: 33 pixels give 16, while 16 would give 8
        // and is raised to 10.
        cue_font.setPixelSize(std::max(kLeastCuePixels, area.height() / 2));
        painter.setFont(cue_font);
        painter.setPen(ink_on(fill));
        painter.drawText(area, Qt::AlignCenter, cue);
    }
    painter.restore();
}

}  // namespace trevolin::pegs
