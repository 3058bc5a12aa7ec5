// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The layout is designed in twips; Qt's logical pixels are scaled for HiDPI screens by Qt itself.
namespace trevolin::twips {

constexpr int kPerPixel = 15;

constexpr int to_pixels(int twips) {
    return (twips + kPerPixel / 2) / kPerPixel;
}
constexpr int from_pixels(int pixels) {
    return pixels * kPerPixel;
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

inline Rect geometry(const QWidget* widget) {
    const QRect g = widget->geometry();
    return {from_pixels(g.x()), from_pixels(g.y()), from_pixels(g.width()),
            from_pixels(g.height())};
}

inline void set_geometry(QWidget* widget, Rect r) {
    widget->setGeometry(to_pixels(r.left), to_pixels(r.top), to_pixels(r.width),
                        to_pixels(r.height));
}

}  // namespace trevolin::twips
