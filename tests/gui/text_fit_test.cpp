// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption, list item and status text of both windows reads whole, at every board size and
// at the scale factor the run is given (QT_SCALE_FACTOR).
#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include "guess_check.h"
#include "analysis.h"
#include "dialog_texts.h"
#include "layout_helpers.h"
#include "paste_game.h"
#include "texts.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

QString push_button_cut(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int needed = button->fontMetrics().horizontalAdvance(button->text());
    return needed <= room.width() ? QString()
                                  : QStringLiteral("%1 needs %2 px, has %3")
                                        .arg(button->objectName())
                                        .arg(needed)
                                        .arg(room.width());
}

QString combo_cut(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = true;
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i) {
        // The style draws the shown item one pixel in from either side of the field.
        const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 2;
        if (needed > room.width()) {
            return QStringLiteral("%1 item %2 needs %3 px, has %4")
                .arg(combo->objectName(), combo->itemText(i))
                .arg(needed)
                .arg(room.width());
        }
    }
    return {};
}

QString group_title_cut(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const bool whole = box->rect().contains(label) &&
                       label.width() >= box->fontMetrics().horizontalAdvance(box->title());
    return whole ? QString() : box->objectName() + QStringLiteral(" title is cut");
}

QString caption_cut(const ColourPanel* panel) {
    const QRect room = panel->contentsRect();
    const QRect needed = panel->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                           panel->caption());
    return room.contains(needed) ? QString() : panel->objectName() + QStringLiteral(" is cut");
}

// The status text as the panel shows it now, in its own font and wrapping, and the panel whole
// inside its bar.
QString status_cut(const QLabel* panel) {
    const QRect room = panel->contentsRect();
    const QFontMetrics metrics(panel->font());
    const QRect needed =
        panel->wordWrap()
            ? metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->text())
            : QRect(0, 0, metrics.horizontalAdvance(panel->text()), metrics.height());
    const bool inside = panel->parentWidget()->rect().contains(panel->geometry());
    if (inside && needed.width() <= room.width() && needed.height() <= room.height()) {
        return {};
    }
    return QStringLiteral("status \"%1\" at %2 pt needs %3 x %4 px, has %5 x %6")
        .arg(panel->text())
        .arg(panel->font().pointSizeF())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList cut_texts(const QWidget& window) {
    QStringList cut;
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        cut << push_button_cut(b);
    }
    for (const QComboBox* c : window.findChildren<QComboBox*>()) {
        cut << combo_cut(c);
    }
    for (const QGroupBox* g : window.findChildren<QGroupBox*>()) {
        cut << group_title_cut(g);
    }
    for (const ColourPanel* p : window.findChildren<ColourPanel*>()) {
        if (!p->caption().isEmpty()) {
            cut << caption_cut(p);
        }
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (tabs->tabRect(tabs->count() - 1).right() > tabs->rect().right()) {
            cut << tabs->objectName() + QStringLiteral(" tabs are cut");
        }
    }
    cut.removeAll(QString());
    return cut;
}

QStringList main_window_texts() {
    QStringList all;
    for (std::string_view t :
         {texts::kWelcome,         texts::kClickNewGame,   texts::kFirstGuess,
          texts::kCopyGuess,       texts::kCopyOwnGuess,   texts::kWon,
          texts::kWhoComposes,     texts::kUseCombo,       texts::kChooseAndOk,
          texts::kComposeGuess,    texts::kThinking,       texts::kNoCombinations,
          texts::kSeeHelp,         texts::kComputerGuess,  texts::kOwnGuess,
          texts::kAbandoned,       texts::kGuessDone,      texts::kCluesDone,
          texts::kAnswerCorrected, texts::kBestFirstGuess, texts::kLearningGuess,
          texts::kSecretAgrees,    texts::kSecretDiffers,  texts::kGameCopied}) {
        all << text(t);
    }
    all << describe_loss(8);
    // What a paste that cannot be read says, each kind at its longest.
    all << text(texts::kGamePasted) << describe_alike_colours(7, 8) << describe_empty_clipboard();
    const std::string longest_word(16, 'W');
    for (int kind = 0; kind <= static_cast<int>(ReadFault::TooManyGuesses); ++kind) {
        all << describe_text_fault(
            {static_cast<ReadFault>(kind), 1365, longest_word, 999, 3, 64, 999, 999});
    }
    return all;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void main_window_texts_read_whole_at_every_size();
    void dialog_texts_read_whole();
};

void TextFitTest::main_window_texts_read_whole_at_every_size() {
    qInfo("scale factor %s", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
    Windows w;
    QStringList cut;
    for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
        for (int guesses = kMinDimension; guesses <= kMaxGuesses; ++guesses) {
            for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
                w.dlg<QSlider>("sld_colours")->setValue(colours);
                w.dlg<QSlider>("sld_guesses")->setValue(guesses);
                w.dlg<QSlider>("sld_secretcode")->setValue(length);
                w.window.apply_dimensions();
                const QString size =
                    QStringLiteral(" (%1 x %2 x %3)").arg(length).arg(guesses).arg(colours);
                for (const QString& c : cut_texts(w.window)) {
                    cut << c + size;
                }
                const auto note = [&cut, &size](const QString& c) {
                    if (!c.isEmpty()) {
                        cut << c + size;
                    }
                };
                // With the count panel on, the status panel is narrower and the count must read
                // whole beside it, at the largest count of this size.
                for (const bool with_count : {false, true}) {
                    w.action("mnu_count")->setChecked(with_count);
                    w.window.show_count(misfit_histogram({length, colours, 0, nullptr, nullptr})[0]);
                    for (const QString& status : main_window_texts()) {
                        w.window.show_status(status.toStdString());
                        note(status_cut(w.main<QLabel>("StatusBar1_panel1")));
                    }
                    if (with_count) {
                        note(status_cut(w.main<QLabel>("StatusBar1_panel2")));
                        // While a guess is composed the panel says how good it is, at the
                        // largest figures of this size.
                        const auto space = static_cast<std::uint64_t>(
                            misfit_histogram({length, colours, 0, nullptr, nullptr})[0]);
                        for (const bool fits : {true, false}) {
                            const GuessCheck check{true, fits, space, space,
                                                   static_cast<double>(space) - 0.1};
                            w.window.show_guess_check(check);
                            for (const QString& status : main_window_texts()) {
                                w.window.show_status(status.toStdString());
                                note(status_cut(w.main<QLabel>("StatusBar1_panel1")));
                            }
                            note(status_cut(w.main<QLabel>("StatusBar1_panel2")));
                            w.window.show_guess_check(std::nullopt);
                        }
                    }
                }
            }
        }
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.mid(0, 12).join('\n')));
}

void TextFitTest::dialog_texts_read_whole() {
    Windows w;
    w.window.show();
    w.action("mnu_dimensions")->trigger();
    QStringList cut = cut_texts(w.dialog);
    const auto check_status = [&] {
        const QString c = status_cut(w.dlg<QLabel>("StatusBar1_panel1"));
        if (!c.isEmpty()) {
            cut << c;
        }
    };
    auto* tabs = w.dlg<QTabBar>("SSTab1_tabs");
    tabs->setCurrentIndex(1);
    check_status();
    cut << cut_texts(w.dialog);
    tabs->setCurrentIndex(0);
    check_status();
    fire(w.dialog.hint_timer());
    check_status();
    fire(w.dialog.hint_timer());
    check_status();
    drop_on(w.dialog.cell(1), w.dialog.cell(0)->colour());  // a duplicate
    QCOMPARE(w.dialog.status_text(), text(dialog_texts::kDuplicate));
    check_status();
    // Yellow, in play, redefined near white and then near red: OK refuses each.
    for (const auto& [colour, refusal] :
         {std::pair{QColor(0xF8, 0xF8, 0xF8), dialog_texts::kLikeBoard},
          std::pair{QColor(0xF5, 0x00, 0x0A), dialog_texts::kTooAlike}}) {
        w.chooser_answers = {colour};
        QTest::mouseClick(w.dialog.cell(Form2::kSlots), Qt::RightButton);
        w.dlg<QPushButton>("cmd_ok")->click();
        QCOMPARE(w.dialog.status_text(), text(refusal));
        check_status();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
