// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace trevolin {

// A ring drawn around whichever control has keyboard focus, a dark line outside a light one,
// so that focus shows on any background and in any style: the style's own hint on a button or
// a tab is faint. The board's cells draw their own ring inside, within their frames.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    // Starts following focus in the whole program; safe to call more than once.
    static void install();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusRing(QWidget* parent = nullptr);
    void follow(QWidget* widget);
    void place();

    QPointer<QWidget> m_target;
    QMetaObject::Connection m_tab_changes;
};

}  // namespace trevolin
