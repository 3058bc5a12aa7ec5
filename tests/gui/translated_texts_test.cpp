// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs and the colour words in another language. The catalogue is made here from what
// lupdate finds in the sources, each translation the source text in brackets, so that a text
// that shows unbracketed did not reach the catalogue: it was never put through translation, it
// is no literal at the call, or it is looked up under another context than lupdate gave it.
#include <QAbstractButton>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "answer_dialog.h"
#include "cell_keys.h"
#include "colour_words.h"
#include "fitting_window.h"
#include "form2.h"
#include "secret_dialog.h"
#include "status_panel.h"

using namespace trevolin;

namespace {

// The catalogue's translation of `source`.
QString bracketed(const QString& source) {
    // Used both to fill the catalogue and to write the expected texts, so the two cannot drift
    // apart: Black becomes [Black] in either place.
    return u'[' + source + u']';
}

// Waits for the program, for up to 60 seconds. A program that cannot start, takes too long,
// crashes or returns a non-zero code counts as failed, and what it wrote to its error output goes
// to the test log.
bool runs(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Every unfinished translation of a .ts file, plural forms too, made its source in brackets.
QByteArray filled(const QString& catalogue) {
    // The match is the shortest one and the dot also takes line ends, so each match is one message
    // element even though it spans several lines. The optional group lets in attributes, such as
    // the one that marks plural messages.
    static const QRegularExpression message(QStringLiteral("<message( [^>]*)?>.*?</message>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression source(QStringLiteral("<source>(.*?)</source>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QString result;
    // The end of the part of the catalogue already copied to the result.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : message.globalMatch(catalogue)) {
        QString entry = m.captured();
        // The source is taken as it stands in the XML and put back into XML, so escapes such as
        // &amp; stay valid without being decoded.
        const QString translation = bracketed(source.match(entry).captured(1));
        // This must come before the next replacement. That one strips the unfinished mark from
        // whatever still has it, after which an empty translation would no longer match here and
        // would stay empty.
        entry.replace(
            QStringLiteral("<translation type=\"unfinished\"></translation>"),
            QStringLiteral("<translation>") + translation + QStringLiteral("</translation>"));
        // What is still marked here holds plural forms. Only the mark is removed; the forms inside
        // are filled next.
        entry.replace(QStringLiteral("<translation type=\"unfinished\">"),
                      QStringLiteral("<translation>"));
        // Each plural form gets the same bracketed source, so the expected text does not depend on
        // which form a number selects.
        entry.replace(
            QStringLiteral("<numerusform></numerusform>"),
            QStringLiteral("<numerusform>") + translation + QStringLiteral("</numerusform>"));
        // Copies the text between the previous message and this one unchanged, then the filled
        // message.
        result += catalogue.mid(done, m.capturedStart() - done) + entry;
        done = m.capturedEnd();
    }
    // The rest after the last message, including the closing tags; with no message at all, this is
    // the whole catalogue.
    return (result + catalogue.mid(done)).toUtf8();
}

// A bracketed catalogue of every text the windows mark, built in `dir`; empty when it fails.
QString build_catalogue(const QTemporaryDir& dir) {
    // Both files lie in the temporary directory, so they go when it does, and the program's own
    // catalogues are not touched.
    const QString ts = dir.filePath(QStringLiteral("bracketed.ts"));
    const QString qm = dir.filePath(QStringLiteral("bracketed.qm"));
    // The target language decides how many plural forms lupdate writes for a message that counts;
    // English has two.
    QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"),
                             QStringLiteral("-silent"), QStringLiteral("-target-language"),
                             QStringLiteral("en_GB")};
    // Only texts marked in these folders reach the catalogue. A window whose texts are marked
    // elsewhere would show them without brackets.
    for (const char* folder : {"widgets", "main_window", "dimensions_dialog"}) {
        // The path macro is joined to the slash by the compiler, so the build must define it as a
        // quoted string.
        arguments << QStringLiteral(TREVOLIN_SOURCE_DIR "/") + QLatin1String(folder);
    }
    arguments << QStringLiteral("-ts") << ts;
    if (!runs(QStringLiteral(TREVOLIN_LUPDATE), arguments)) {
        return {};
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bracketed_ts = filled(QString::fromUtf8(file.readAll()));
    file.close();
    // The file is read completely and closed before it is opened again, because truncating it
    // destroys what lupdate wrote. A short write counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bracketed_ts) != bracketed_ts.size()) {
        return {};
    }
    // Closing writes out what is still buffered; lrelease, a separate process, could otherwise
    // read an incomplete file.
    file.close();
    if (!runs(QStringLiteral(TREVOLIN_LRELEASE),
              {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm})) {
        return {};
    }
    return qm;
}

// Accepts whole numbers only: "4" passes, while "4.5" and an empty text do not.
bool is_number(const QString& text) {
    bool number = false;
    text.toLongLong(&number);
    return number;
}

// What `top` and its children show and say that reads as the English source: window titles,
// texts, captions, tabs, tooltips, accessible names and descriptions, and the names of the keys
// a cell offers. The standard buttons and a tab bar's scroll arrows are Qt's own words, and
// numbers stay numbers.
QStringList untranslated(QWidget* top) {
    // Walks the widget and all its descendants, hidden ones too, and returns one line for each
    // text that is not empty, not a number and does not begin with a bracket. An empty list means
    // that all went through the catalogue.
    QStringList found;
    // The lambda below reads this by reference to name the culprit, so the loop must set it before
    // the first check of each widget.
    QWidget* widget = nullptr;
    const auto check = [&](const char* what, const QString& text) {
        if (!text.isEmpty() && !is_number(text) && !text.startsWith(u'[')) {
            found << QStringLiteral("%1 (%2) %3: %4")
                         .arg(widget->objectName(),
                              QString::fromLatin1(widget->metaObject()->className()),
                              QLatin1String(what), text);
        }
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        widget = w;
        // The parent is looked at, not the widget: the button box and the tab bar are still
        // checked themselves, and only their direct children are passed over. The top widget may
        // have no parent, which the casts accept.
        if (qobject_cast<QDialogButtonBox*>(w->parentWidget()) != nullptr ||
            qobject_cast<QTabBar*>(w->parentWidget()) != nullptr) {
            continue;
        }
        // A title is shown only by a window of its own, so that of an embedded widget is not of
        // interest.
        if (w->isWindow()) {
            check("title", w->windowTitle());
        }
        check("accessible name", w->accessibleName());
        check("accessible description", w->accessibleDescription());
        check("tooltip", w->toolTip());
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            check("text", label->text());
        }
        // The common base class covers push buttons, check boxes and radio buttons alike.
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            check("text", button->text());
        }
        if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            check("title", group->title());
        }
        if (const auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check("tab", tabs->tabText(i));
            }
        }
        if (const auto* panel = qobject_cast<ColourPanel*>(w)) {
            check("caption", panel->caption());
            for (const ColourPanel::KeyAction& action : panel->key_actions()) {
                check("key", action.name);
            }
        }
    }
    return found;
}

// What the dialog's announcer said last.
QString said(const QWidget* dialog) {
    // The spoken text is read from the announcer's accessible name, so only the latest message can
    // be seen. A dialog without an announcer gives an empty string.
    const auto* announcer = dialog->findChild<Announcer*>();
    return announcer != nullptr ? announcer->accessibleName() : QString();
}

// Sends the key straight to the widget, so it needs neither a visible window nor the focus. The
// event can live on the stack because sendEvent returns only after it is handled.
void press(QWidget* widget, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(widget, &event);
}

GameSetup six_colours() {
    GameSetup setup;
    // The 4 is the code length, on which the loops over four pegs in the tests below depend.
    apply_dimensions(setup, 6, 6, 4, initial_selection());
    return setup;
}

}  // namespace

// One bracketed catalogue is built and installed before the first test and stays in place for all
// of them. The tests build their own dialogs after that and compare what these show and say,
// partly with exact texts and partly through untranslated.
class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void colours_are_named_in_the_language_data();
    void colours_are_named_in_the_language();
    void every_common_colour_has_its_word_in_the_language();
    void the_dimensions_dialog_speaks_the_language();
    void the_dimensions_dialog_says_its_hints_and_refusals_in_the_language();
    void the_secret_dialog_speaks_the_language();
    void the_answer_dialog_warns_in_the_language();
    void the_list_of_fitting_codes_speaks_the_language();
    void a_clue_cell_names_its_keys_in_the_language();

private:
    // Declared before the translator and so destroyed after it: the file the translator was loaded
    // from outlasts it.
    QTemporaryDir m_dir;
    QTranslator m_translator;
};

void TranslatedTextsTest::initTestCase() {
    const QString catalogue = build_catalogue(m_dir);
    // build_catalogue reports failure with an empty name. Checking it here, before the load,
    // separates a failed tool from a catalogue that cannot be read.
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(m_translator.load(catalogue));
    // The application keeps only a pointer to the translator, so it is a member that lives through
    // all the tests.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TranslatedTextsTest::cleanupTestCase() {
    QCoreApplication::removeTranslator(&m_translator);
}

void TranslatedTextsTest::colours_are_named_in_the_language_data() {
    QTest::addColumn<ColourValue>("colour");
    QTest::addColumn<QString>("words");
    // In the order of the palette, whose entries count from 1 while this array counts from 0:
    // entry 1 is yellow and entry 8 is green.
    const char* names[] = {"yellow", "orange", "red", "magenta", "purple", "cyan", "blue", "green"};
    const Palette palette = default_palette();
    for (int j = 1; j <= kPaletteSize; ++j) {
        QTest::addRow("palette entry %d", j)
            << palette[j] << bracketed(QString::fromLatin1(names[j - 1]));
    }
    QTest::newRow("light blue") << ColourValue{0x00FFC896} << "[light blue]";
    QTest::newRow("empty") << kEmptyColour << "[empty]";
    // The low byte is red: 0x00008CFF has red FF, green 8C and blue 00, written #FF8C00. The
    // colour word is translated first and then set into a translated phrase, hence the brackets
    // within brackets.
    QTest::newRow("near a common colour")
        << ColourValue{0x00008CFF} << "[close to [orange], #FF8C00]";
}

void TranslatedTextsTest::colours_are_named_in_the_language() {
    QFETCH(ColourValue, colour);
    QFETCH(QString, words);
    QCOMPARE(colour_words(colour), words);
}

void TranslatedTextsTest::every_common_colour_has_its_word_in_the_language() {
    for (int k = 0; k < kCommonColours; ++k) {
        const auto common = static_cast<CommonColour>(k);
        // A string view need not end in a null, so its length is passed along with its data when
        // the expected text is made.
        const std::string_view english = english_name(common);
        QCOMPARE(common_colour_word(common),
                 bracketed(QString::fromUtf8(english.data(), qsizetype(english.size()))));
    }
}

void TranslatedTextsTest::the_dimensions_dialog_speaks_the_language() {
    Form2 dialog(default_palette());
    // The dialog is not shown in this test, so its contents are asked for directly before its
    // children are searched.
    dialog.ensure_built();
    const QStringList english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("[Game Dimensions]"));
    QCOMPARE(dialog.cell(0)->accessibleName(), QStringLiteral("[selected colour 1: [yellow]]"));
    // A value display is named by what it shows the value of, and the value.
    QAccessibleInterface* length =
        QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>("lbl_infoshow_0"));
    QVERIFY(length != nullptr);
    // The caption is a translated text inside a translated phrase, while the number stays as it
    // is, which gives two pairs of brackets around Length and one around 4.
    QCOMPARE(length->text(QAccessible::Name), QStringLiteral("[[Length]: 4]"));
}

void TranslatedTextsTest::the_dimensions_dialog_says_its_hints_and_refusals_in_the_language() {
    QStringList titles;
    QStringList informed;
    // The two callbacks take the place of the colour chooser and the message box. They record what
    // the user would have been asked and told, and nothing waits for input.
    Form2 dialog(
        default_palette(),
        [&](QWidget*, const ColourQuestion& question) -> std::optional<QColor> {
            titles << question.title;
            return QColor(255, 128, 0);  // orange, already available
        },
        [&](QWidget*, const QString& text, const QString&) { informed << text; });
    dialog.ensure_built();
    auto* tabs = dialog.findChild<QTabBar*>("SSTab1_tabs");
    // A tab bar reports only a change of page, so the second page is chosen first; going back to
    // the first then brings up its text as well.
    tabs->setCurrentIndex(1);
    QCOMPARE(dialog.status_text(),
             bracketed("How long must the secret code be?  How many guesses should be available?"));
    tabs->setCurrentIndex(0);
    QCOMPARE(dialog.status_text(),
             bracketed("Choose how many colours you want to use, and which ones..."));
    // Here the hint comes by its own timer, so the test waits for it, for up to five seconds, and
    // goes on as soon as it shows.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return dialog.status_text() ==
                   bracketed("To select a color, drag it into the upper frame");
        },
        5000));

    // The colour already in cell 0 is dropped on slot 1. The drop must be refused, and the reason
    // must appear in the status.
    QVERIFY(!dialog.drop_colour(1, dialog.cell(0)->colour()));
    QCOMPARE(dialog.status_text(),
             bracketed("You are not allowed to have duplicate colours among the selected"));

    dialog.redefine_colour(Form2::kSlots);
    // Whole lists are compared here and below, so the test also shows that the question was asked
    // once and the refusal given once.
    QCOMPARE(titles, QStringList{"[Redefine [available colour 1: [yellow]]]"});
    QCOMPARE(
        informed,
        QStringList{bracketed("You can't select this colour.  It has already been selected.")});
    // Checked again at the end, as the steps above have changed the status and may have changed
    // other texts.
    const QStringList english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

void TranslatedTextsTest::the_secret_dialog_speaks_the_language() {
    const GameSetup setup = six_colours();
    SecretQuestion question;
    // Only the address is kept in the question, so the setup must live as long as the dialog. It
    // is declared first and therefore destroyed last.
    question.setup = &setup;
    // This text comes from the caller and not from the dialog's catalogue entries, so the test
    // supplies it with brackets already on.
    question.describe = [](Code) { return QStringLiteral("[what the code says]"); };
    SecretDialog dialog(question);
    QStringList english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    // Peg 2 is red, although orange is second in the palette: the pegs follow the colours selected
    // for the game, which start yellow, red, magenta, cyan.
    QCOMPARE(dialog.peg(2)->accessibleName(), QStringLiteral("[peg 2: [red]]"));

    // The announcer says each cell a key fills, and then what the code says.
    for (int p = 0; p < 4; ++p) {
        press(dialog.cell(p), Qt::Key_1);
    }
    QCOMPARE(said(&dialog),
             QStringLiteral("[secret code, position 4: [yellow]]. [what the code says]"));
    english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

void TranslatedTextsTest::the_answer_dialog_warns_in_the_language() {
    Scores scores{};
    // Two black pegs and no white for guess 1, which is the "[2 black], [0 white]" expected below.
    // Guesses count from 1 here.
    scores[1] = 2 * kBlackPeg;
    GuessColours guesses{};
    const GameSetup setup = six_colours();
    for (int p = 0; p < 4; ++p) {
        // Positions count from 0 and colours from 1, so the guess is colours 1 to 4 in order:
        // yellow, red, magenta, cyan.
        guesses[1][p].colour = colour_of(setup, p + 1);
    }
    AnswerDialog dialog(1, 1, 4, scores, guesses);
    auto* blacks = dialog.findChild<QSpinBox*>("answer_blacks");
    auto* whites = dialog.findChild<QSpinBox*>("answer_whites");
    QCOMPARE(dialog.findChild<QWidget*>("answer_guess")->accessibleDescription(),
             QStringLiteral("[Guess 1: [yellow], [red], [magenta], [cyan], answered [2 black], "
                            "[0 white].]"));
    // Three blacks and one white cannot occur with four pegs: once three are in place, the fourth
    // has only its own position left, so it is either black or nothing.
    blacks->setValue(3);
    whites->setValue(1);
    auto* problem = dialog.findChild<QLabel*>("answer_problem");
    QCOMPARE(problem->text(),
             bracketed("With all other pegs in place, the last one cannot be white."));
    QCOMPARE(said(&dialog),
             QStringLiteral("[With all other pegs in place, the last one cannot be white.] "
                            "[OK is unavailable.]"));
    QStringList english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));

    // With three blacks still set, this goes beyond four key pegs in total, so the message about
    // the sum takes the place of the one about the last peg.
    whites->setValue(5);
    QCOMPARE(problem->text(), QStringLiteral("[A guess of 4 pegs gets at most 4 key pegs.]"));
    // No key pegs at all is a valid answer, so the warning is cleared and the announcer says that
    // OK can be used again.
    blacks->setValue(0);
    whites->setValue(0);
    QVERIFY(problem->text().isEmpty());
    QCOMPARE(said(&dialog), QStringLiteral("[OK is available again.]"));
    english = untranslated(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// The count and the proposal's mark are the main window's words; the list's own are checked.
void TranslatedTextsTest::the_list_of_fitting_codes_speaks_the_language() {
    const GameSetup setup = six_colours();
    QWidget main_window;
    FittingWindow window(&main_window, [] { return QRect(); });
    FittingList list;
    // The codes hold colour numbers of the game: 1 2 3 4 reads yellow, red, magenta, cyan, and 2 1
    // 3 4 starts with red. The proposal is the first of them, at place 0, so the two rows show one
    // marked and one plain entry.
    list.first = {Code{1, 2, 3, 4}, Code{2, 1, 3, 4}};
    list.total = 2;
    list.next = Code{1, 2, 3, 4};
    list.next_place = 0;
    window.show_codes(list, setup, false, false);
    QCOMPARE(window.windowTitle(), QStringLiteral("[Codes that fit]"));
    // Only the beginning is compared, since the rest of the name is not the subject here.
    QVERIFY2(window.list()->accessibleName().startsWith(
                 QStringLiteral("[Codes that fit: [No game on the board]")),
             qPrintable(window.list()->accessibleName()));
    QCOMPARE(window.list()->item(0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("[[yellow], [red], [magenta], [cyan]: ComputerMind's next proposal]"));
    // A plain row is colour words joined by commas. No phrase surrounds them, so each word has its
    // own brackets and the row as a whole has none.
    QCOMPARE(window.list()->item(1)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("[red], [yellow], [magenta], [cyan]"));
}

void TranslatedTextsTest::a_clue_cell_names_its_keys_in_the_language() {
    QStringList names;
    for (const ColourPanel::KeyAction& action : clue_key_actions()) {
        names << action.name;
    }
    // The order counts too. The extra parentheses are needed because the macro would take the
    // commas within the braces as separators between its arguments.
    QCOMPARE(names, (QStringList{"[Next clue]", "[White]", "[Black]", "[Empty]"}));
}

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
