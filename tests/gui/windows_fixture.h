// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "focus_ring.h"
#include "form1.h"
#include "form2.h"
#include "game_flow.h"

namespace trevolin::testing {

void drop_on(QWidget* target, ColourValue colour);

// The real windows, wired as the program wires them, with the modal questions answered by the
// test and a first guess it chooses.
struct Windows {
    Windows() { dialog.ensure_built(); }

    FocusRing focus_ring;
    GameSetup setup;
    Code first_guess{1, 2, 3, 4};
    bool answer_ok = true;
    int questions = 0;
    std::vector<std::optional<QColor>> chooser_answers;  // consumed front to back
    std::vector<QColor> chooser_initials;
    std::vector<ColourQuestion> chooser_questions;
    QStringList informed;
    FirstGuessSource draw_first;  // when set, first guesses are drawn from it, not first_guess
    GameFlow flow{setup, [this](int length, int colours) {
                      return draw_first ? draw_first(length, colours) : first_guess;
                  }};
    Form2 dialog{setup.palette,
                 [this](QWidget*, const ColourQuestion& question) {
                     chooser_initials.push_back(question.initial);
                     chooser_questions.push_back(question);
                     std::optional<QColor> answer;
                     if (!chooser_answers.empty()) {
                         answer = chooser_answers.front();
                         chooser_answers.erase(chooser_answers.begin());
                     }
                     return answer;
                 },
                 [this](QWidget*, const QString& text, const QString&) { informed << text; },
                 [this](QWidget*, const QString& section) { window.show_help(section); }};
    std::optional<CorrectedAnswer> correction;  // the next answer to the correction question
    std::vector<int> corrections_offered;       // the guess each question started at
    bool real_answer_dialog = false;            // true: the real dialog asks instead
    std::optional<Code> secret;  // the next answer to the secret code question
    int secret_questions = 0;
    std::vector<std::string> secret_said;  // what the question showed of each secret given
    bool real_secret_dialog = false;       // true: the real dialog asks instead
    Form1 window{flow, dialog, test_answers()};

    // The window's questions, answered as the members above say.
    Form1Questions test_answers() {
        Form1Questions ask;
        ask.abandon = [this](QWidget*, const QString&, const QString&) {
            ++questions;
            return answer_ok;
        };
        ask.answer = [this](QWidget* parent, const AnswerQuestion& question) {
            corrections_offered.push_back(question.guess);
            if (real_answer_dialog) {
                return ask_with_answer_dialog(parent, question);
            }
            return std::exchange(correction, std::nullopt);
        };
        ask.secret = [this](QWidget* parent, const SecretQuestion& question) {
            if (real_secret_dialog) {
                return ask_with_secret_dialog(parent, question);
            }
            if (secret) {
                secret_said.push_back(question.describe(*secret).toStdString());
            }
            ++secret_questions;
            return std::exchange(secret, std::nullopt);
        };
        return ask;
    }

    template <typename T = QWidget>
    T* main(const QString& name) const {
        return window.findChild<T*>(name);
    }
    template <typename T = QWidget>
    T* dlg(const QString& name) const {
        return dialog.findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return window.findChild<QAction*>(name); }
    // Menu commands are queued; this runs one to its end.
    void trigger(const QString& name) const {
        action(name)->trigger();
        QCoreApplication::sendPostedEvents();
    }

    void click(const QString& name) const { main<QPushButton>(name)->click(); }

    // The rows of the list of fitting codes as digits, and its line of how many more as it
    // reads; a proposal shown after that line is left to marked_codes().
    QStringList listed_codes() const {
        QStringList rows;
        const QListWidget* list = window.fitting_window()->list();
        for (int i = 0; i < list->count(); ++i) {
            const QVariant digits = list->item(i)->data(Qt::UserRole);
            rows << (digits.isValid() ? digits.toString() : list->item(i)->text());
            if (!digits.isValid()) {
                break;
            }
        }
        return rows;
    }
    // The rows marked as ComputerMind's next proposal: "1144 next".
    QStringList marked_codes() const {
        QStringList rows;
        const QListWidget* list = window.fitting_window()->list();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            if (item->data(Qt::UserRole).isValid() && !item->text().isEmpty()) {
                rows << item->data(Qt::UserRole).toString() + QLatin1Char(' ') + item->text();
            }
        }
        return rows;
    }
    // What the list must show for the first `answers` answers: every code of the space that
    // fits them, in order, up to a hundred, and how many more.
    QStringList codes_that_fit(int answers) const {
        const int length = setup.settings.code_length;
        QStringList rows;
        qint64 fitting = 0;
        for (const Code& code : all_codes(length, setup.settings.colour_count)) {
            bool fits = true;
            for (int n = 1; n <= answers && fits; ++n) {
                fits = score_guess(flow.history()[n], code, length) == flow.scores()[n];
            }
            if (fits && ++fitting <= 100) {
                QString digits;
                for (int p = 0; p < length; ++p) {
                    digits += QString::number(code[p]);
                }
                rows << digits;
            }
        }
        if (fitting > 100) {
            rows << QCoreApplication::translate("Wording", "... and %n more", nullptr,
                                                fitting - 100);
        }
        return rows;
    }
    void choose(const QString& composer) const {
        auto* combo = main<QComboBox>(QStringLiteral("Combo1"));
        combo->setCurrentIndex(combo->findText(composer));
        emit combo->activated(combo->currentIndex());
    }
    // The same by who composes, whatever the item reads in the language installed.
    void choose(Composer composer) const {
        auto* combo = main<QComboBox>(QStringLiteral("Combo1"));
        combo->setCurrentIndex(combo->findData(static_cast<int>(composer)));
        emit combo->activated(combo->currentIndex());
    }
    std::string composer_text() const {
        return main<QComboBox>(QStringLiteral("Combo1"))->currentText().toStdString();
    }
    ColourValue colour(const QString& cell) const { return main<ColourPanel>(cell)->colour(); }

    // 1 2 3 4 answered with three blacks, then the same guess with nothing: no code fits, and
    // ComputerMind's search finds nothing.
    void play_to_a_dry_search() const {
        click("cmd_new");
        for (int p = 0; p < 3; ++p) {
            drop_on(main(QStringLiteral("lbl_result_%1").arg(p)), kBlack);
        }
        click("cmd_assign");
        choose("Player");
        click("cmd_ok");
        for (int p = 0; p < 4; ++p) {
            drop_on(main(QStringLiteral("lbl_guess_%1").arg(6 + p)), colour_of(setup, p + 1));
        }
        click("cmd_finished");
        click("cmd_assign");
        choose("Computer");
        click("cmd_ok");
    }
};

// Delivers a drop of `colour` the way a drag from one of the program's cells would, whether or
// not the target accepted the drag on entering.
inline void drop_on(QWidget* target, ColourValue colour) {
    std::unique_ptr<QMimeData> data(ColourPanel::make_mime_data(colour));
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Answers the next modal widget of type T once it is up, without blocking the test.
template <typename T, typename Answer>
void answer_modal(Answer answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

// Runs the event loop for `action`, which should end the program as Exit or the close box do;
// false when the program has not ended within five seconds.
template <typename Action>
bool program_ends_after(Action action) {
    QTimer::singleShot(0, action);
    QTimer guard;  // stops with this call, so it cannot end a later loop
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    return QCoreApplication::exec() == 0;
}

// Calls `seen` for each event of one type that reaches a watched object.
class EventSpy : public QObject {
public:
    EventSpy(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == m_type) {
            m_seen();
        }
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

// Fires a timer's timeout at once, as its delay running out would.
inline void fire(const QTimer& timer) {
    QMetaObject::invokeMethod(const_cast<QTimer*>(&timer), "timeout");
}

inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The texts below as the windows show them in the language installed; each view stands for a
// whole literal, ended by its nul as the translation lookup wants it.
inline QString status_in_language(std::string_view status) {
    return QCoreApplication::translate("Status", status.data());
}
inline QString dialog_text_in_language(std::string_view dialog_text) {
    return Form2::tr(dialog_text.data());
}

}  // namespace trevolin::testing
