// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace trevolin {

// A ring drawn around whichever control has keyboard focus, a dark line outside a light one,
// so that focus shows on any background and in any style: the style's own hint on a button or
// a tab is faint. The board's cells draw their own ring inside, within their frames.
// It follows focus in every window of the program for as long as it lives; the program makes
// one.
class FocusRing : public QObject {
    Q_OBJECT

public:
    explicit FocusRing(QObject* parent = nullptr);
    ~FocusRing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* widget);
    void place();

    // Drawn inside the focused control's parent, which may take it along when it goes.
    QPointer<QWidget> m_ring;
    QPointer<QWidget> m_target;
    QMetaObject::Connection m_tab_changes;
};

}  // namespace trevolin
