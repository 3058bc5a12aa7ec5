// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QFrame>
#include <QPoint>
#include <QString>

#include "settings.h"

class QMimeData;

namespace trevolin {

// A 3D panel holding one exact ColourValue: sunken for the board's cells, raised for captions.
// A draggable panel starts a drag of its colour with the left mouse button while it is enabled.
class ColourPanel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { Sunken, Raised };

    explicit ColourPanel(QWidget* parent, Bevel bevel = Bevel::Sunken);

    ColourValue colour() const { return m_colour; }
    void set_colour(ColourValue colour);

    const QString& caption() const { return m_caption; }
    void set_caption(const QString& caption);
    void set_draggable(bool draggable) { m_draggable = draggable; }

    // Resolves a system colour (0x800000nn) through the desktop palette.
    static QColor to_qcolor(ColourValue colour, const QPalette& palette);
    static ColourValue from_qcolor(const QColor& colour);

    static constexpr const char* kMimeType = "application/x-trevolin-colour";
    static QMimeData* make_mime_data(ColourValue colour);
    static bool read_mime_data(const QMimeData* data, ColourValue& colour);

    // Serves a drop target's drag events: entering is allowed where `accepts` says so, and a
    // drop hands its colour to `take`, which says whether it was taken. False for other events.
    static bool handle_drop_event(QEvent* event, const std::function<bool()>& accepts,
                                  const std::function<bool(ColourValue)>& take);

signals:
    void right_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ColourValue m_colour = kButtonFace;
    QString m_caption;
    bool m_draggable = false;
    QPoint m_press_position;
    bool m_pressed = false;
};

}  // namespace trevolin
