// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_panel.h"

#include <QFontMetrics>

namespace trevolin {

namespace {

constexpr double kSmallestPoints = 5.0;
constexpr double kPointStep = 0.25;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    hide();
    setAccessibleName(text);
    show();
}

// Hidden with its window, it stays hidden when the window comes back: a screen reader would say
// its last words again as it reappears, long after they were news.
void Announcer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!isHidden()) {
        hide();
    }
}

AnnouncerWindow::AnnouncerWindow(QWidget* dialog) : QWidget(dialog) {
    setObjectName(QStringLiteral("announcer_window"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
}

Announcer* make_dialog_announcer(QWidget* dialog) {
    return new Announcer(new AnnouncerWindow(dialog));
}

StatusPanel::StatusPanel(QWidget* parent)
    : QLabel(parent), m_designed(font()), m_announcer(new Announcer(this)) {
    setAlignment(Qt::AlignCenter);
}

void StatusPanel::set_status(const QString& text, bool announce) {
    const bool changed = text != this->text();
    setText(text);
    fit();
    if (changed && announce) {
        m_announcer->say(text);
    }
}

void StatusPanel::set_designed_font(const QFont& font) {
    m_designed = font;
    fit();
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

bool StatusPanel::fits(const QFont& font, bool wrap) const {
    const QRect room = contentsRect();
    const QFontMetrics metrics(font);
    if (!wrap) {
        return metrics.horizontalAdvance(text()) <= room.width() &&
               metrics.height() <= room.height();
    }
    const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The designed font wherever the text fits in it; otherwise the largest smaller size on one
// line, and only then two lines.
void StatusPanel::fit() {
    for (const bool wrap : {false, true}) {
        QFont candidate = m_designed;
        for (double points = m_designed.pointSizeF(); points >= kSmallestPoints;
             points -= kPointStep) {
            candidate.setPointSizeF(points);
            if (fits(candidate, wrap)) {
                setWordWrap(wrap);
                setFont(candidate);
                return;
            }
        }
    }
    setWordWrap(true);
    QFont smallest = m_designed;
    smallest.setPointSizeF(kSmallestPoints);
    setFont(smallest);
}

}  // namespace trevolin
