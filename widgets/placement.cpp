// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>

#include <QScreen>
#include <QLayout>
#include <QWidget>

namespace trevolin {

namespace {

constexpr int kGap = 8;  // pixels between a window and the one it stands beside
// A resizable window gives up as much as a quarter of its size rather than cover the main
// window; less of it would no longer show what it is for.
constexpr double kLeastShare = 0.75;

// `value` moved into [low, high]; `low` where even that is too little room.
int clamp_low(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

int overlap(QRect r, QRect area) {
    const QRect both = r.intersected(area);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

}  // namespace

QPoint place_beside(QSize size, QRect avoid, QRect keep_clear, QRect screen) {
    const int lowest_x = screen.right() + 1 - size.width();
    const int lowest_y = screen.bottom() + 1 - size.height();
    const int beside_y = clamp_low(avoid.top(), screen.top(), lowest_y);
    const int beside_x = clamp_low(avoid.left(), screen.left(), lowest_x);
    const QPoint sides[] = {
        {avoid.right() + 1 + kGap, beside_y},
        {avoid.left() - kGap - size.width(), beside_y},
        {beside_x, avoid.bottom() + 1 + kGap},
        {beside_x, avoid.top() - kGap - size.height()},
    };
    for (const QPoint at : sides) {
        if (screen.contains(QRect(at, size))) {
            return at;
        }
    }
    const auto on_screen = [&](QPoint at) {
        return QPoint(clamp_low(at.x(), screen.left(), lowest_x),
                      clamp_low(at.y(), screen.top(), lowest_y));
    };
    // How much of an area a window covers changes along each axis the least at the ends of its
    // range, so the least of all lies at a corner of the screen; a side goes first on a tie.
    const QPoint fallbacks[] = {
        on_screen(sides[0]),
        on_screen(sides[1]),
        on_screen(sides[2]),
        on_screen(sides[3]),
        on_screen(screen.topLeft()),
        on_screen({lowest_x, screen.top()}),
        on_screen({screen.left(), lowest_y}),
        on_screen({lowest_x, lowest_y}),
    };
    QPoint best = fallbacks[0];
    for (const QPoint at : fallbacks) {
        if (overlap(QRect(at, size), keep_clear) < overlap(QRect(best, size), keep_clear)) {
            best = at;
        }
    }
    return best;
}

QSize fit_beside(QSize size, QSize least, QRect avoid, QRect screen) {
    const int room[] = {screen.right() - avoid.right() - kGap, avoid.left() - screen.left() - kGap,
                        screen.bottom() - avoid.bottom() - kGap, avoid.top() - screen.top() - kGap};
    const auto shrunk = [&](int side) {
        return side < 2 ? QSize(std::min(size.width(), room[side]),
                                std::min(size.height(), screen.height()))
                        : QSize(std::min(size.width(), screen.width()),
                                std::min(size.height(), room[side]));
    };
    for (int side = 0; side < 4; ++side) {
        if (shrunk(side) == size) {
            return size;
        }
    }
    for (int side = 0; side < 4; ++side) {
        const QSize fitted = shrunk(side);
        if (fitted.width() >= least.width() && fitted.height() >= least.height()) {
            return fitted;
        }
    }
    return size;
}

void place_beside(QWidget* window, const QWidget* main, QRect keep_in_view) {
    if (main == nullptr || main->screen() == nullptr) {
        return;
    }
    // As showing would: a window laid out but never resized takes the size its layout asks.
    window->ensurePolished();
    if (window->layout() != nullptr) {
        // Sets the least size the layout allows, which showing would enforce after the move.
        window->layout()->activate();
    }
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
    }
    const QRect outer = main->frameGeometry();
    // A window not yet shown has no frame of its own; the main window's is the best guess.
    const QSize frame = window->frameGeometry().size() != window->size()
                            ? window->frameGeometry().size() - window->size()
                            : outer.size() - main->size();
    const QRect screen = main->screen()->availableGeometry();
    const QSize least = window->minimumSizeHint()
                            .expandedTo(window->minimumSize())
                            .expandedTo(window->size() * kLeastShare)
                            .boundedTo(window->maximumSize());
    const QSize fitted = fit_beside(window->size() + frame, least + frame, outer, screen);
    if (fitted != window->size() + frame) {
        window->resize(fitted - frame);
    }
    window->move(place_beside(window->size() + frame, outer,
                              keep_in_view.isEmpty() ? outer : keep_in_view, screen));
}

}  // namespace trevolin
