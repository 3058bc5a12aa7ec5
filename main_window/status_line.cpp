// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_line.h"

#include <utility>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

#include "layout_helpers.h"
#include "texts.h"
#include "tooltips.h"
#include "twips.h"
#include "wording.h"

namespace trevolin {

// The engine marks these texts for the catalogues' context "Status".
QString designed_text(std::string_view text) {
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    return QCoreApplication::translate("Status", source.constData());
}

QString describe_loss(int guess_limit) {
    return QCoreApplication::translate(
        "Status", "Oh noo... Trevolin didn't message to find the code within %n guesses.", nullptr,
        guess_limit);
}

StatusLine::StatusLine(QWidget* window, QWidget* client, int design_width, int design_height)
    : QObject(window),
      m_window(window),
      m_status(layout::status_bar(client, design_width, design_height)),
      m_count(new StatusPanel(m_status->parentWidget())) {
    m_count->setObjectName(QStringLiteral("StatusBar1_panel2"));
    m_count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_count->hide();
    wrap_tooltip(m_count);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StatusLine::show_pending);
}

void StatusLine::show(std::string_view text) {
    present(designed_text(text));
}

void StatusLine::show_lost(int guess_limit) {
    present(describe_loss(guess_limit));
}

void StatusLine::present(const QString& shown) {
    // While the program is busy the event loop does not run to paint the text, nor to answer a
    // screen reader, which reads a notification's name only when it gets to it: each text shown
    // then would be said as the last. The last is said once, when the command is done.
    const bool busy = QGuiApplication::overrideCursor() != nullptr || m_replaying;
    m_unsaid = m_unsaid || (busy && shown != m_status->text());
    const bool said_before = shown == std::exchange(m_hushed, QString());
    m_status->set_status(shown, !busy && !said_before);
    if (busy) {
        m_status->repaint();
    }
}

void StatusLine::post_later(std::string_view text, int delay_ms) {
    m_timer.start(delay_ms);
    m_pending = designed_text(text);
}

void StatusLine::cancel_later() {
    m_timer.stop();
}

void StatusLine::show_text(const QString& text) {
    m_status->set_status(text);
}

// A delayed text guides the user on the board: a screen reader hears it only while the user is
// in this window, and not once the user has done what it asks. After a choice in the list, "Select
// in the combobox what you want" would come between the choice and its "Make your choice and
// click OK", and every later choice would bring that back.
void StatusLine::show_pending() {
    const QWidget* active = QApplication::activeWindow();
    const bool elsewhere = active != nullptr && active != m_window;
    const bool done = m_pending == designed_text(texts::kUseCombo) &&
                      m_status->text() == designed_text(texts::kChooseAndOk);
    m_hushed = done ? m_status->text() : QString();
    // Over an open menu the text would cut short the reading of the item the user is on; it is
    // said once the menu has closed, unless a command chosen there has put another text in place.
    QWidget* menu = QApplication::activePopupWidget();
    m_status->set_status(m_pending, !elsewhere && !done && menu == nullptr);
    if (menu != nullptr && !elsewhere && !done) {
        m_after_menu = m_pending;
        menu->installEventFilter(this);
    }
    m_timer.stop();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // Once the menu's own events are out, so that the text comes after the focus it returns.
        QTimer::singleShot(0, this, [this] {
            if (QWidget* next = QApplication::activePopupWidget()) {
                next->installEventFilter(this);  // the user went on to the next menu
                return;
            }
            const QString held = std::exchange(m_after_menu, QString());
            if (!held.isEmpty() && held == m_status->text()) {
                m_status->announce(held);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void StatusLine::say_held() {
    if (std::exchange(m_unsaid, false)) {
        m_status->announce(m_status->text());
    }
}

void StatusLine::show_count(std::optional<std::uint64_t> codes) {
    m_count_text = codes ? describe_remaining(*codes) : QString();
    if (m_guess_check.isEmpty()) {
        m_count->set_status(m_count_text);
    }
}

void StatusLine::show_guess_check(const QString& full, const QString& brief) {
    m_count->setToolTip(full);
    const bool resized = m_guess_check.isEmpty() != brief.isEmpty();
    m_guess_check = brief;
    // The check changes with every peg; a screen reader hears it on Finished instead.
    if (m_guess_check.isEmpty()) {
        m_count->set_status(m_count_text, resized);
    } else {
        m_count->set_status(m_guess_check, false);
    }
    if (resized) {
        fit_panels();
    }
}

void StatusLine::set_count_shown(bool on) {
    m_count_shown = on;
    fit_panels();
}

void StatusLine::fit_panels() {
    constexpr int kCountWidth = 1500;
    constexpr int kGuessCheckWidth = 2700;  // "Fits: at most 1296, 210.3 on average"
    QWidget* status_bar = bar();
    const int width = m_guess_check.isEmpty() ? kCountWidth : kGuessCheckWidth;
    const int count_width = m_count_shown ? twips::to_pixels(width) : 0;
    m_status->setGeometry(0, 0, status_bar->width() - count_width, status_bar->height());
    m_count->setGeometry(status_bar->width() - count_width, 0, count_width, status_bar->height());
    m_count->setVisible(m_count_shown);
}

void StatusLine::set_designed_font(const QFont& font) {
    m_status->set_designed_font(font);
    m_count->set_designed_font(font);
}

}  // namespace trevolin
