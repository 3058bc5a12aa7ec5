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

// Keeps one overlay widget around the control that has keyboard focus. A focus change calls
// follow(), which moves the event filter to the new target and the ring into that target's parent,
// and then place(), which sets the geometry. Later moves, resizes, shows and hides of the target
// reach place() through eventFilter, and a tab bar's change of tab through a signal.
constexpr int kOutset = 3;  // pixels outside the control: two dark, one light

class RingWidget : public QWidget {
    Q_OBJECT

public:
    explicit RingWidget(QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("focus_ring"));
        // The ring lies over the control, so mouse events must pass through to what is beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

// A ring detached by follow() has no parent to delete it. If a parent already took it along, the
// QPointer is null and the delete does nothing.
FocusRing::~FocusRing() {
    delete m_ring;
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
        if (m_ring != nullptr) {
            m_ring->hide();
            // Detached, the ring no longer goes when its old parent is destroyed.
            m_ring->setParent(nullptr);
        }
        return;
    }
    if (m_ring == nullptr) {
        // Made on first use, and again if the last one was destroyed with its parent.
        m_ring = new RingWidget;
    }
    m_target->installEventFilter(this);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        m_tab_changes = connect(tabs, &QTabBar::currentChanged, this, &FocusRing::place);
    }
    // setParent hides a widget, so it is called only for a different parent; place() shows the
    // ring again.
    if (m_ring->parentWidget() != m_target->parentWidget()) {
        m_ring->setParent(m_target->parentWidget());
    }
    place();
}

void FocusRing::place() {
    if (m_ring == nullptr) {
        return;
    }
    if (m_target == nullptr || !m_target->isVisible()) {
        m_ring->hide();
        return;
    }
    // A control at (10, 10) of 80 by 24 pixels gets a ring at (7, 7) of 86 by 30.
    QRect ring = m_target->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset);
    // On a tab bar the ring goes just inside the current tab, which touches the window's edge.
    if (auto* tabs = qobject_cast<QTabBar*>(m_target.data()); tabs && tabs->currentIndex() >= 0) {
        // tabRect counts from the tab bar's corner; adding the bar's position turns it into the
        // parent's coordinates, which the ring uses.
        ring =
            tabs->tabRect(tabs->currentIndex()).translated(m_target->pos()).adjusted(1, 1, -1, -1);
    }
    // Only real changes: a transparent ring repaints what lies under it.
    if (m_ring->geometry() != ring) {
        m_ring->setGeometry(ring);
    }
    if (!m_ring->isVisible()) {
        m_ring->raise();
        m_ring->show();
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
    // False lets the event go on to the control itself.
    return false;
}

}  // namespace trevolin

#include "focus_ring.moc"
