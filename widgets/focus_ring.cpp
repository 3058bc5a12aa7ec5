// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>

#include "colour_panel.h"

namespace trevolin {

namespace {

constexpr int kOutset = 3;  // pixels outside the control: two dark, one light

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("focus_ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void FocusRing::install() {
    static QPointer<FocusRing> ring;
    if (ring != nullptr) {
        return;
    }
    ring = new FocusRing;
    QObject::connect(qApp, &QApplication::focusChanged, ring,
                     [](QWidget*, QWidget* now) { ring->follow(now); });
    // The ring goes with the application; it may sit inside a window that outlives it.
    QObject::connect(qApp, &QObject::destroyed, [] { delete ring; });
}

void FocusRing::follow(QWidget* widget) {
    if (m_target != nullptr) {
        m_target->removeEventFilter(this);
    }
    disconnect(m_tab_changes);
    // Cells ring themselves; menus show their own highlight.
    const bool rings = widget != nullptr && widget->parentWidget() != nullptr &&
                       !widget->isWindow() && qobject_cast<ColourPanel*>(widget) == nullptr &&
                       qobject_cast<QMenuBar*>(widget) == nullptr;
    m_target = rings ? widget : nullptr;
    if (m_target == nullptr) {
        hide();
        setParent(nullptr);
        return;
    }
    m_target->installEventFilter(this);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        m_tab_changes = connect(tabs, &QTabBar::currentChanged, this, &FocusRing::place);
    }
    if (parentWidget() != m_target->parentWidget()) {
        setParent(m_target->parentWidget());
    }
    place();
}

void FocusRing::place() {
    if (m_target == nullptr || !m_target->isVisible()) {
        hide();
        return;
    }
    QRect ring = m_target->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset);
    // On a tab bar the ring goes just inside the current tab, which touches the window's edge.
    if (auto* tabs = qobject_cast<QTabBar*>(m_target.data()); tabs && tabs->currentIndex() >= 0) {
        ring =
            tabs->tabRect(tabs->currentIndex()).translated(m_target->pos()).adjusted(1, 1, -1, -1);
    }
    // Only real changes: a transparent ring repaints what lies under it.
    if (geometry() != ring) {
        setGeometry(ring);
    }
    if (!isVisible()) {
        raise();
        show();
    }
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                place();
                break;
            default:
                break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace trevolin
