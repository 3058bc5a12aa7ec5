// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption, list item and status text of both windows reads whole, in every language the
// program speaks, at every board size and at the scale factor the run is given (QT_SCALE_FACTOR).
// Each language is installed as the program installs it, before its windows are built.
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include <memory>

#include "guess_check.h"
#include "analysis.h"
#include "dialog_texts.h"
#include "language.h"
#include "layout_helpers.h"
#include "paste_game.h"
#include "texts.h"
#include "windows_fixture.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

// This and the next four helpers share one convention: an empty string when the text fits,
// otherwise a message naming the widget, so callers can collect results and drop the empties. Here
// the room is what the widget's own style leaves for the contents after its frame and margins, so
// the result follows the style and font in use.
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
    // initFrom copies only the general widget state, so the fields that shape the edit field are
    // set by hand before the style is asked for its rectangle.
    option.editable = false;
    option.frame = true;
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
    // All items are measured, not just the current one, since the user may choose any of them. The
    // first that does not fit ends the search: an item 60 px wide needs 62, so a field of 61 is
    // reported.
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

// A title counts as whole only if the style's label rectangle lies inside the box and is also at
// least as wide as the text; either test alone could pass with part of the title out of sight.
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
    // Wrapping breaks between words only, so a single word wider than the panel gives a rectangle
    // wider than the room and is reported, as are too many lines.
    const QRect needed = panel->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                           panel->caption());
    return room.contains(needed) ? QString() : panel->objectName() + QStringLiteral(" is cut");
}

// The status text as the panel shows it now, in its own font and wrapping, and the panel whole
// inside its bar.
QString status_cut(const QLabel* panel) {
    const QRect room = panel->contentsRect();
    const QFontMetrics metrics(panel->font());
    // A wrapping panel is measured as a block of lines and any other as one line. The one-line
    // rectangle starts at 0, 0 and not at the room's corner, which is why sizes are compared below
    // instead of testing containment.
    const QRect needed =
        panel->wordWrap()
            ? metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->text())
            : QRect(0, 0, metrics.horizontalAdvance(panel->text()), metrics.height());
    // Enough room inside the panel is no use if the bar clips the panel itself. The panel must
    // have a parent, as it is used unchecked.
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

// Gathers the messages for the buttons, lists, group titles, captions and tab bars below the
// window at any depth, hidden ones included, so pages not in front are measured too. Status panels
// are left to status_cut, because their text changes while a test runs.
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
        // Tabs are laid out in order, so if the last one ends inside the bar, those before it do
        // too.
        if (tabs->tabRect(tabs->count() - 1).right() > tabs->rect().right()) {
            cut << tabs->objectName() + QStringLiteral(" tabs are cut");
        }
    }
    // Texts that fit added empty strings above; without this an all-clear window would give a
    // non-empty list and fail its test.
    cut.removeAll(QString());
    return cut;
}

// The texts are looked up as the function runs, so it must be called after the row's language is
// installed.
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
        all << status_in_language(t);
    }
    all << describe_loss(8);
    // What a paste that cannot be read says, each kind at its longest.
    all << status_in_language(texts::kGamePasted) << describe_alike_colours(7, 8)
        << describe_empty_clipboard();
    // W is among the widest letters in a proportional font, so sixteen of them stand for the worst
    // word that a message may quote.
    const std::string longest_word(16, 'W');
    // The loop counts through the enumeration by value and relies on TooManyGuesses being its last
    // member; a kind added after it would not be measured.
    for (int kind = 0; kind <= static_cast<int>(ReadFault::TooManyGuesses); ++kind) {
        all << describe_text_fault(
            {static_cast<ReadFault>(kind), 1365, longest_word, 999, 3, 64, 999, 999});
    }
    return all;
}

// The rows of a test: each language the program speaks, the source one first.
QStringList languages() {
    QStringList all = translated_languages();
    // Sorting keeps the order of the rows the same from run to run, whatever order the catalogues
    // are found in.
    all.sort();
    all.prepend(QString::fromLatin1(kSourceLanguage));
    return all;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, each after its _data slot. The rows for
// the board sizes share one set of windows per language through windows_in, while each dialog row
// starts by discarding it.
class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void main_window_texts_read_whole_at_every_size_data();
    void main_window_texts_read_whole_at_every_size();
    void dialog_texts_read_whole_data();
    void dialog_texts_read_whole();

private:
    Windows& windows_in(const QString& language);

    // Kept from row to row. Resetting it forces windows_in to build afresh, even for the same
    // language.
    std::unique_ptr<Windows> m_windows;
    // The language m_windows was built in; it means something only while m_windows is set.
    QString m_language;
};

void TextFitTest::initTestCase() {
    qInfo("scale factor %s", qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
    // The source language is always in the list, so a size of 1 would mean that no translation is
    // being tested at all.
    QVERIFY2(languages().size() > 1, "the program carries no catalogue");
}

void TextFitTest::cleanupTestCase() {
    // The windows go before the language changes back, so none is alive to react to the switch.
    m_windows.reset();
    install_language(*QCoreApplication::instance(), QString::fromLatin1(kSourceLanguage));
}

// The windows of the row's language, built once for all its rows: a window takes its texts as
// it is built.
Windows& TextFitTest::windows_in(const QString& language) {
    // The null test comes first because the dialog test resets the windows and leaves m_language
    // as it was; comparing languages alone would then return a null reference.
    if (m_windows == nullptr || language != m_language) {
        // The order matters: the old windows go first, then the language is installed, and only
        // then are new ones built, since they read their texts while being built.
        m_windows.reset();
        install_language(*QCoreApplication::instance(), language);
        m_language = language;
        m_windows = std::make_unique<Windows>();
    }
    // Every catalogue translates the menus: an English menu means the language did not take.
    const QString game_menu = m_windows->main<QMenu>(QStringLiteral("mnu_game"))->title();
    if (language != QLatin1String(kSourceLanguage) && game_menu == QStringLiteral("&Game")) {
        // This stops the whole run and not just the row: the rows that follow would measure
        // English texts under another language's name and pass.
        qFatal("the catalogue of %s was not installed", qPrintable(language));
    }
    return *m_windows;
}

void TextFitTest::main_window_texts_read_whole_at_every_size_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("colours");
    // Language is the outermost loop so that rows of one language follow each other and windows_in
    // can reuse its windows; further in, nearly each row would rebuild them.
    for (const QString& language : languages()) {
        for (int length = kMinDimension; length <= kMaxCodeLength; ++length) {
            for (int guesses = kMinDimension; guesses <= kMaxGuesses; ++guesses) {
                for (int colours = kMinDimension; colours <= kMaxColours; ++colours) {
                    QTest::addRow("%s %d x %d x %d", qPrintable(language), length, guesses,
                                  colours)
                        << language << length << guesses << colours;
                }
            }
        }
    }
}

// Sets one board size through the dialog's sliders, then puts each status text in turn into the
// status bar, without the count panel, with it, and with the guess check in it. Cuts are collected
// and reported together at the end, so one run shows more than the first.
void TextFitTest::main_window_texts_read_whole_at_every_size() {
    QFETCH(QString, language);
    QFETCH(int, length);
    QFETCH(int, guesses);
    QFETCH(int, colours);
    Windows& w = windows_in(language);
    w.dlg<QSlider>("sld_colours")->setValue(colours);
    w.dlg<QSlider>("sld_guesses")->setValue(guesses);
    w.dlg<QSlider>("sld_secretcode")->setValue(length);
    // Called once all three sliders are set, so the board is laid out for the row's size and not
    // for a mixture with the row before.
    w.window.apply_dimensions();
    QStringList cut = cut_texts(w.window);
    const auto note = [&cut](const QString& c) {
        if (!c.isEmpty()) {
            cut << c;
        }
    };
    // With the count panel on, the status panel is narrower and the count must read whole
    // beside it, at the largest count of this size.
    for (const bool with_count : {false, true}) {
        w.action("mnu_count")->setChecked(with_count);
        w.window.show_count(misfit_histogram({length, colours, 0, nullptr, nullptr})[0]);
        for (const QString& status : main_window_texts()) {
            w.window.show_status(status.toStdString());
            note(status_cut(w.main<QLabel>("StatusBar1_panel1")));
        }
        if (with_count) {
            note(status_cut(w.main<QLabel>("StatusBar1_panel2")));
            // While a guess is composed the panel says how good it is, at the largest figures
            // of this size.
            const auto space = static_cast<std::uint64_t>(
                misfit_histogram({length, colours, 0, nullptr, nullptr})[0]);
            for (const bool fits : {true, false}) {
                // Both counts take the largest value, and the last figure stays just below it to
                // bring in a decimal: a space of 1296 would give 1295.9.
                const GuessCheck check{true, fits, space, space,
                                       static_cast<double>(space) - 0.1};
                w.window.show_guess_check(check);
                // The status texts are measured again because the panel beside them now holds
                // another text, which may leave them different room.
                for (const QString& status : main_window_texts()) {
                    w.window.show_status(status.toStdString());
                    note(status_cut(w.main<QLabel>("StatusBar1_panel1")));
                }
                note(status_cut(w.main<QLabel>("StatusBar1_panel2")));
                // Clears the check, so the next round and the next row do not start with it
                // showing.
                w.window.show_guess_check(std::nullopt);
            }
        }
    }
    // The same text can be cut in several rounds; each message is kept once, and the failure below
    // prints at most twelve.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.mid(0, 12).join('\n')));
}

void TextFitTest::dialog_texts_read_whole_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : languages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TextFitTest::dialog_texts_read_whole() {
    QFETCH(QString, language);
    // Fresh windows: what the rows before did to the dialog would change what it shows.
    m_windows.reset();
    Windows& w = windows_in(language);
    w.window.show();
    // Opens the dialog the way a user does, by its menu entry, with the main window already
    // showing.
    w.action("mnu_dimensions")->trigger();
    QStringList cut = cut_texts(w.dialog);
    const auto check_status = [&] {
        const QString c = status_cut(w.dlg<QLabel>("StatusBar1_panel1"));
        if (!c.isEmpty()) {
            cut << c;
        }
    };
    auto* tabs = w.dlg<QTabBar>("SSTab1_tabs");
    // Switching pages changes the dialog's status, so it is measured after each switch, and the
    // dialog's own texts are measured again with the second page in front.
    tabs->setCurrentIndex(1);
    check_status();
    cut << cut_texts(w.dialog);
    tabs->setCurrentIndex(0);
    check_status();
    // Firing the timer by hand brings on the delayed hints without waiting. It is done twice, and
    // the status is measured after each.
    fire(w.dialog.hint_timer());
    check_status();
    fire(w.dialog.hint_timer());
    check_status();
    drop_on(w.dialog.cell(1), w.dialog.cell(0)->colour());  // a duplicate
    QCOMPARE(w.dialog.status_text(), dialog_text_in_language(dialog_texts::kDuplicate));
    check_status();
    // Yellow, in play, redefined near white and then near red: OK refuses each.
    for (const auto& [colour, refusal] :
         {std::pair{QColor(0xF8, 0xF8, 0xF8), dialog_texts::kLikeBoard},
          std::pair{QColor(0xF5, 0x00, 0x0A), dialog_texts::kTooAlike}}) {
        w.chooser_answers = {colour};
        QTest::mouseClick(w.dialog.cell(Form2::kSlots), Qt::RightButton);
        w.dlg<QPushButton>("cmd_ok")->click();
        // Confirms that the intended refusal is showing; otherwise the measurement after it could
        // pass on some other, shorter text.
        QCOMPARE(w.dialog.status_text(), dialog_text_in_language(refusal));
        check_status();
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so moc's
// output has to be included after it.
QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
