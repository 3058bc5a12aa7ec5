// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QFrame>
#include <QPoint>
#include <QString>

#include "settings.h"

class QMimeData;

namespace trevolin {

// A 3D panel holding one exact ColourValue: sunken for the board's cells, raised for captions.
// A draggable panel starts a drag of its colour with the left mouse button while it is enabled.
// A cell that takes focus shows a ring that reads on any colour, and offers its keys to
// assistive technology as named actions.
class ColourPanel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { Sunken, Raised };

    // A key the panel's owner handles, offered under a name to assistive technology.
    struct KeyAction {
        QString name;
        int key = 0;
    };

    explicit ColourPanel(QWidget* parent, Bevel bevel = Bevel::Sunken);

    ColourValue colour() const { return m_colour; }
    void set_colour(ColourValue colour);

    const QString& caption() const { return m_caption; }
    void set_caption(const QString& caption);
    void set_draggable(bool draggable) { m_draggable = draggable; }
    bool is_caption() const { return m_bevel == Bevel::Raised; }

    // A short text drawn over the colour in a colour that contrasts with it (a colour number).
    void set_cue(const QString& cue);
    const QString& cue() const { return m_cue; }
    // A dark edge inside the bevel, for a colour that barely stands out from an empty cell.
    void set_outlined(bool outlined);
    bool outlined() const { return m_outlined; }

    // The actions are offered while the panel takes focus.
    void set_key_actions(std::vector<KeyAction> actions) { m_actions = std::move(actions); }
    std::vector<KeyAction> key_actions() const;
    // Posts the action's key to the panel, so that a caller on the accessibility bus returns at
    // once even when the key opens a modal question.
    void post_key_action(const QString& name);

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
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Bevel m_bevel;
    ColourValue m_colour = kButtonFace;
    QString m_caption;
    QString m_cue;
    bool m_outlined = false;
    std::vector<KeyAction> m_actions;
    bool m_draggable = false;
    QPoint m_press_position;
    bool m_pressed = false;
};

}  // namespace trevolin
