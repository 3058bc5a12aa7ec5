// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues, the choice of the language and the help in each language.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include "help_viewer.h"
#include "language.h"
#include "windows_fixture.h"

using namespace trevolin;
using trevolin::testing::Windows;

namespace {

// The build passes the catalogue languages as one comma-separated string; "de,fr" would become two
// entries. Empty pieces are dropped, so a stray comma adds no nameless language. The list serves
// both as the catalogues choose_language() may pick from and as the rows of the tests that run
// once for each language.
const QStringList kLanguages =
    QString::fromLatin1(TREVOLIN_LANGUAGES).split(u',', Qt::SkipEmptyParts);

// Points at the .ts file in the source tree, not at the catalogue built into the program: "de"
// gives translations/trevolin_de.ts below the source directory. TREVOLIN_SOURCE_DIR has to be a
// string literal, because it is joined to the text beside it at compile time.
QString catalogue_source(const QString& language) {
    return QStringLiteral(TREVOLIN_SOURCE_DIR "/translations/trevolin_%1.ts").arg(language);
}

// One message of a catalogue: its context, source text and disambiguation, and its state.
struct Entry {
    // Joined as "context|source|disambiguation". A message without a disambiguation still ends in
    // the bar, as in "trevolin::Form1|&Game|", so keys from two files can be compared as they
    // stand.
    QString key;
    // Starts true and is only ever cleared, so one empty plural form is enough to mark the whole
    // message unfinished.
    bool finished = true;
};

// The messages of a .ts file; a translation counts as finished when it is neither marked
// unfinished, vanished or obsolete nor empty (each plural form for a numerus message).
QList<Entry> read_catalogue(const QString& path) {
    QFile file(path);
    // An unreadable file and a broken one both give an empty list. Callers have to check for that,
    // since an empty list also has no unfinished entries.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    bool numerus = false;  // an attribute of the message, whose translation holds its forms
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The key is put together at the end of the message, because source and comment are
            // child elements that arrive after the entry was appended. The reader reports an end
            // tag without its start as an error, so last() has an entry to refer to here.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                entries.last().key = context + u'|' + source + u'|' + comment;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // A context names itself once, ahead of its messages, so the value is kept until the
            // next name replaces it. readElementText() also consumes the closing tag, so the loop
            // does not meet that tag again.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The comment element is optional. Without this reset a message that has none would
            // take over the disambiguation of the message before it and get a wrong key.
            source.clear();
            comment.clear();
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            entries.append(Entry{});
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type attribute counts, whatever its value, which covers unfinished, vanished and
            // obsolete alike.
            if (!type.isEmpty()) {
                entries.last().finished = false;
            }
            // The test for numerus must come first. A plural translation holds child elements, and
            // readElementText() raises an error when it meets one; skipping it leaves the forms to
            // be read one by one in later turns of the loop.
            if (!numerus && xml.readElementText().isEmpty()) {
                entries.last().finished = false;
            }
        } else if (name == QLatin1String("numerusform")) {
            if (xml.readElementText().isEmpty()) {
                entries.last().finished = false;
            }
        }
    }
    // Malformed XML also ends the loop. The entries read up to that point are thrown away, so that
    // half a catalogue is not taken for a whole one.
    if (xml.hasError()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        return {};
    }
    return entries;
}

// The texts the program's sources mark for translation, as lupdate finds them now.
QSet<QString> marked_texts() {
    // The directory is deleted when the function returns, so the catalogue written into it has to
    // be read before then.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("marked.ts"));
    // The engine's designed texts are marked as the catalogues' build marks them.
    QStringList arguments = {QStringLiteral("-locations"), QStringLiteral("none"),
                             QStringLiteral("-silent"), QStringLiteral("-tr-function-alias"),
                             QStringLiteral("QT_TRANSLATE_NOOP+=TREVOLIN_TEXT")};
    for (const char* source : {"widgets", "main_window", "dimensions_dialog", "engine/texts.h"}) {
        arguments << QStringLiteral(TREVOLIN_SOURCE_DIR "/") + QLatin1String(source);
    }
    // lupdate takes the names after -ts as catalogues to write, so the sources have to be listed
    // before it.
    arguments << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TREVOLIN_LUPDATE), arguments);
    // waitForFinished() is false both when the program could not be started and when it runs
    // longer than a minute. The exit code is looked at only after it has finished.
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        qWarning("lupdate failed: %s", lupdate.readAllStandardError().constData());
        return {};
    }
    QSet<QString> keys;
    // Only the keys matter here. The finished flag is ignored, since a catalogue freshly made from
    // the sources has no translations yet.
    for (const Entry& entry : read_catalogue(ts)) {
        keys.insert(entry.key);
    }
    return keys;
}

// Every literal text the sources hand to tr() or QCoreApplication::translate(), as
// "context|text" (an empty context for tr(), whose context is its class), read from the
// sources themselves: lupdate passes over a call it cannot parse without a word.
QStringList texts_handed_to_translation() {
    // Group 1 is an optional first literal followed by a comma, taken as the context; group 2 is
    // the run of adjacent literals that forms the text. translate("Form1", "&Game") gives Form1
    // and "&Game" with its quotes, while tr("&Game") leaves group 1 empty. The closing comma or
    // bracket makes sure the text argument consists of literals alone.
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:tr|translate)\\(\\s*(?:\"([^\"]*)\"\\s*,\\s*)?((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)[,)]"));
    // Takes one literal out of the run, without its quotes. A backslash is matched together with
    // the character after it, so an escaped quote does not end the literal early.
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList found;
    for (const char* folder : {"widgets", "main_window", "dimensions_dialog"}) {
        // No flag for subdirectories is given, so only files directly in the folder are scanned.
        QDirIterator files(QStringLiteral(TREVOLIN_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            // An unreadable file is passed over; the caller's minimum count is what notices when
            // the scan finds far too little.
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString code = QString::fromUtf8(file.readAll());
            for (const auto& match : call.globalMatch(code)) {
                // The compiler joins adjacent literals into one string, and so does this loop:
                // "Open " "file" becomes "Open file", the form in which lupdate records it.
                QString text;
                for (const auto& part : piece.globalMatch(match.captured(2))) {
                    text += part.captured(1);
                }
                // The scan sees the source spelling, but a catalogue stores the resulting
                // characters. Escaped quotes and line breaks are converted so that the two can be
                // compared; other escapes stay as they are written.
                text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
                    .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
                found << match.captured(1) + u'|' + text;
            }
        }
    }
    return found;
}

// The anchors a help document defines and the ones its links point to.
QStringList anchors(const QString& document, const QString& pattern) {
    QFile file(document);
    // An unreadable document looks like one without anchors, so callers must make sure that the
    // list they compare against is not empty.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList found;
    const QString text = QString::fromUtf8(file.readAll());
    for (const auto& match : QRegularExpression(pattern).globalMatch(text)) {
        // The pattern has to contain a capture group, which holds the bare anchor name.
        found << match.captured(1);
    }
    // Sorting makes the comparison independent of the order within the document. Repeated names
    // are kept, so an anchor defined twice in one language and once in another still shows.
    found.sort();
    return found;
}

// The character after the first '&', in lower case, because access keys ignore case: "&Spiel"
// gives "s". A caption without '&', or with nothing after it, gives an empty string, which the
// caller reports as a missing key.
QString access_key(const QString& caption) {
    const qsizetype at = caption.indexOf(u'&');
    return at < 0 || at + 1 >= caption.size() ? QString() : caption.mid(at + 1, 1).toLower();
}

// The program's built-in catalogue for `language`, installed while it lives.
class Catalogue {
public:
    // The translator is installed whether or not loading succeeded, so a test has to check
    // loaded() first. Windows whose texts are to be translated must be created after this object.
    explicit Catalogue(const QString& language) {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/trevolin_") + language);
        QCoreApplication::installTranslator(&m_translator);
    }
    // Runs before the members are destroyed, so the application lets go of the translator while it
    // still exists.
    ~Catalogue() { QCoreApplication::removeTranslator(&m_translator); }
    // The application holds the address of m_translator. Deleting the copy operations, which also
    // rules out moving, keeps that address tied to this one object.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Separators are left out, as they have neither a text to translate nor an access key. The order
// of the menu is kept, so the same index means the same item in two languages.
QStringList game_menu_texts(const Windows& w) {
    QStringList texts;
    for (const QAction* action : w.main<QMenu>(QStringLiteral("mnu_game"))->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the test of the same name, which then runs once for each row. A failed QCOMPARE or
// QVERIFY returns from the test at once. Environment, default locale and installed translators
// belong to the whole process and carry over to later slots, so a test that changes them has to
// put them back.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void language_follows_the_desktop_data();
    void language_follows_the_desktop();
    void locale_keeps_the_desktop_s_region_data();
    void locale_keeps_the_desktop_s_region();
    void every_catalogue_is_built_in();
    void catalogue_has_no_unfinished_entry_data();
    void catalogue_has_no_unfinished_entry();
    void catalogue_has_every_text_the_windows_mark_data();
    void catalogue_has_every_text_the_windows_mark();
    void lupdate_finds_every_text_handed_to_translation();
    void menus_and_titles_speak_the_catalogue_s_language_data();
    void menus_and_titles_speak_the_catalogue_s_language();
    void qt_s_own_words_follow_the_desktop_too();
    void a_language_installed_replaces_the_one_before();
    void help_is_chosen_like_the_catalogue_data();
    void help_is_chosen_like_the_catalogue();
    void help_viewer_shows_the_help_of_the_default_locale();
    void translated_help_has_the_anchors_of_the_english_data();
    void translated_help_has_the_anchors_of_the_english();
};

// The first four columns are the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the last the
// expected choice. The rows set out the precedence: a LANGUAGE that has a value decides alone,
// otherwise the first of LC_ALL, LC_MESSAGES and LANG that has one does. QFETCH finds the columns
// by name, so the names here and in the test must match.
void TranslationsTest::language_follows_the_desktop_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lc_all");
    QTest::addColumn<QString>("lc_messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    const QString none;
    QTest::newRow("nothing set") << none << none << none << none << "en";
    QTest::newRow("C locale") << none << none << none << "C.UTF-8"
                              << "en";
    QTest::newRow("POSIX locale") << none << none << none << "POSIX"
                                  << "en";
    QTest::newRow("LANG with codeset") << none << none << none << "de_DE.UTF-8"
                                       << "de";
    QTest::newRow("LANG with modifier") << none << none << none << "nl_BE@euro"
                                        << "nl";
    QTest::newRow("LANG, language alone") << none << none << none << "fr"
                                          << "fr";
    QTest::newRow("LANG of another region") << none << none << none << "fr_CA.UTF-8"
                                            << "fr";
    QTest::newRow("LANG without a catalogue") << none << none << none << "es_ES.UTF-8"
                                              << "en";
    // The language code has to match as a whole; sharing its first letter with nl does not make
    // nds Dutch.
    QTest::newRow("a language that starts like one") << none << none << none << "nds_DE"
                                                     << "en";
    QTest::newRow("LC_MESSAGES before LANG") << none << none << "nl_NL"
                                             << "de_DE"
                                             << "nl";
    QTest::newRow("LC_ALL before both") << none << "fr_FR"
                                        << "nl_NL"
                                        << "de_DE"
                                        << "fr";
    // English settles the matter as any other language does. The search must not go on to the
    // German in LANG.
    QTest::newRow("LC_ALL set to English") << none << "en_GB.UTF-8" << none << "de_DE"
                                           << "en";
    QTest::newRow("LANGUAGE alone") << "de" << none << none << none << "de";
    QTest::newRow("LANGUAGE under the C locale") << "fr" << none << none << "C.UTF-8"
                                                 << "fr";
    QTest::newRow("LANGUAGE before the locale") << "nl"
                                                << "de_DE.UTF-8" << none << none << "nl";
    // pt_BR and es have no catalogue, de_AT comes down to de, which has one, and fr is no longer
    // reached.
    QTest::newRow("LANGUAGE, first with a catalogue")
        << "pt_BR:es:de_AT:fr" << none << none << none << "de";
    QTest::newRow("LANGUAGE, English first") << "en_US:de" << none << none << none << "en";
    // Splitting at the colons yields empty entries before and after fr. They are skipped and do
    // not count as a choice of their own.
    QTest::newRow("LANGUAGE, empty entries") << "::fr:" << none << none << none << "fr";
    // Once LANGUAGE has a value, the locale variables are not consulted, so an unknown xx ends in
    // English although LANG asks for German.
    QTest::newRow("LANGUAGE without a catalogue decides alone")
        << "xx" << none << none << "de_DE.UTF-8"
        << "en";
}

void TranslationsTest::language_follows_the_desktop() {
    QFETCH(QString, language);
    QFETCH(QString, lc_all);
    QFETCH(QString, lc_messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // The values go in by position, so their order has to be that of the fields: LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG. Since they are passed in, the test leaves the real environment alone.
    QCOMPARE(choose_language({language, lc_all, lc_messages, lang}, kLanguages), chosen);
}

// Where the desktop already speaks the chosen language, its region is kept: de with de_AT stays
// de_AT. Otherwise the desktop's region is dropped for the language's usual one, so fr on a de_CH
// desktop becomes fr_FR and not fr_CH.
void TranslationsTest::locale_keeps_the_desktop_s_region_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("locale");
    QTest::newRow("same language") << "de"
                                   << "de_AT"
                                   << "de_AT";
    QTest::newRow("English in Britain") << "en"
                                        << "en_GB"
                                        << "en_GB";
    QTest::newRow("another language") << "fr"
                                      << "de_CH"
                                      << "fr_FR";
    QTest::newRow("English for a language without a catalogue") << "en"
                                                                << "es_ES"
                                                                << "en_US";
    QTest::newRow("C locale") << "nl"
                              << "C"
                              << "nl_NL";
}

void TranslationsTest::locale_keeps_the_desktop_s_region() {
    QFETCH(QString, language);
    QFETCH(QString, desktop);
    QFETCH(QString, locale);
    QCOMPARE(locale_for(language, QLocale(desktop)).name(), locale);
}

// Both lists are sorted, since the order in which languages are listed does not matter. Comparing
// them whole catches a catalogue too many as well as one too few.
void TranslationsTest::every_catalogue_is_built_in() {
    QStringList built_in = translated_languages();
    built_in.sort();
    QStringList expected = kLanguages;
    expected.sort();
    QCOMPARE(built_in, expected);
}

// Gives one row for each language, named after its code. Two other _data slots call this function,
// so a change to the column affects their tests too.
void TranslationsTest::catalogue_has_no_unfinished_entry_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationsTest::catalogue_has_no_unfinished_entry() {
    QFETCH(QString, language);
    const QList<Entry> entries = read_catalogue(catalogue_source(language));
    // A catalogue that could not be read would otherwise pass, having no unfinished entry to
    // report.
    QVERIFY(!entries.isEmpty());
    QStringList unfinished;
    for (const Entry& entry : entries) {
        if (!entry.finished) {
            unfinished << entry.key;
        }
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(u'\n')));
}

void TranslationsTest::catalogue_has_every_text_the_windows_mark_data() {
    catalogue_has_no_unfinished_entry_data();
}

// A text newly put through tr() needs its translation in every catalogue, which
// `--target update_translations` prepares.
void TranslationsTest::catalogue_has_every_text_the_windows_mark() {
    QFETCH(QString, language);
    const QSet<QString> marked = marked_texts();
    // Taking anything away from an empty set leaves it empty, so without this check a failed
    // lupdate run would count as a success.
    QVERIFY(!marked.isEmpty());
    QSet<QString> in_catalogue;
    for (const Entry& entry : read_catalogue(catalogue_source(language))) {
        in_catalogue.insert(entry.key);
    }
    // The difference is taken one way: a text marked in the sources but absent from the catalogue
    // fails, an old entry left in the catalogue does not. The keys include the disambiguation, so
    // a text whose disambiguation changed counts as missing. A QSet has no fixed order, hence the
    // sort.
    QStringList missing = (marked - in_catalogue).values();
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

// A call lupdate cannot parse (a cast among its arguments was one) leaves its text out of every
// catalogue, and the window shows it in English whatever the language.
void TranslationsTest::lupdate_finds_every_text_handed_to_translation() {
    QSet<QString> found;  // "context|text" and "|text", as the scan gives them
    for (const QString& key : marked_texts()) {
        // The key "trevolin::Form1|&Game|" yields "trevolin::Form1|&Game" for a call that names
        // its context and "|&Game" for a plain tr(). This relies on contexts and texts without a
        // bar of their own.
        const QStringList parts = key.split(u'|');
        found << parts.at(0) + u'|' + parts.at(1) << u'|' + parts.at(1);
    }
    QVERIFY(!found.isEmpty());
    const QStringList handed = texts_handed_to_translation();
    // Guards against a scan gone blind, through a changed pattern or a moved folder, which would
    // find no text that lupdate missed.
    QVERIFY(handed.size() > 100);
    QStringList missed;
    for (const QString& text : handed) {
        if (!found.contains(text)) {
            missed << text;
        }
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u'\n')));
}

void TranslationsTest::menus_and_titles_speak_the_catalogue_s_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("game_menu");
    QTest::addColumn<QString>("dialog_title");
    QTest::addColumn<QString>("help_title");
    QTest::newRow("de") << "de"
                        << "&Spiel"
                        << "Spielfeld"
                        << "Trevolin-Hilfe";
    QTest::newRow("fr") << "fr"
                        << "&Partie"
                        << "Dimensions du jeu"
                        << "Aide de Trevolin";
    QTest::newRow("nl") << "nl"
                        << "&Spel"
                        << "Spelafmetingen"
                        << "Trevolin-help";
}

// Every item of the Game menu reads in the catalogue's language, and the access keys stay
// unique within the Game menu and within the menu bar.
void TranslationsTest::menus_and_titles_speak_the_catalogue_s_language() {
    QFETCH(QString, language);
    QFETCH(QString, game_menu);
    QFETCH(QString, dialog_title);
    QFETCH(QString, help_title);
    // The English texts are read in a scope of their own, so that those windows are gone before
    // the catalogue is installed.
    QStringList english;
    {
        Windows w;
        english = game_menu_texts(w);
    }
    // Declared before the second set of windows and therefore destroyed after it, so the
    // translator stays installed for as long as they exist.
    Catalogue catalogue(language);
    QVERIFY(catalogue.loaded());
    Windows w;
    QCOMPARE(w.main<QMenu>(QStringLiteral("mnu_game"))->title(), game_menu);
    QCOMPARE(w.dialog.windowTitle(), dialog_title);
    w.window.show_help();
    QCOMPARE(w.window.help_viewer()->windowTitle(), help_title);
    w.window.help_viewer()->close();

    const QStringList translated = game_menu_texts(w);
    // The loop below uses one index for both lists, so they must be equally long.
    QCOMPARE(translated.size(), english.size());
    QStringList keys;
    for (int i = 0; i < translated.size(); ++i) {
        // An item equal to its English text counts as untranslated.
        QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
        keys << access_key(translated[i]);
    }
    QStringList bar_keys;
    for (const QAction* action : w.window.menuBar()->actions()) {
        bar_keys << access_key(action->text());
    }
    // An empty key means a caption without a marked letter. Duplicates show up through the size of
    // the set: s, p, s makes a set of two from a list of three.
    for (const QStringList& menu : {keys, bar_keys}) {
        QVERIFY2(!menu.contains(QString()), qPrintable(menu.join(u',')));
        QVERIFY2(QSet<QString>(menu.begin(), menu.end()).size() == menu.size(),
                 qPrintable(menu.join(u',')));
    }
}

// Collects its results first, then removes the translators and resets the locale, and compares
// last. A comparison that fails returns at once and would otherwise leave the tests after it in
// German.
void TranslationsTest::qt_s_own_words_follow_the_desktop_too() {
    const QByteArray before = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de_DE");
    const QString chosen = install_translations(*QCoreApplication::instance());
    qputenv("LANGUAGE", before);
    // This context belongs to Qt's own catalogue, the next one to the program's, so the two
    // lookups show that both were installed.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString game = QCoreApplication::translate("trevolin::Form1", "&Game");
    const QLocale::Language locale = QLocale().language();
    // The translators are found as children of the application. findChildren() returns a separate
    // list, so deleting them inside the loop does not disturb it.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::system());
    QCOMPARE(chosen, QStringLiteral("de"));
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QCOMPARE(game, QStringLiteral("&Spiel"));
    QCOMPARE(locale, QLocale::German);
}

// Switching languages leaves nothing of the one before: the source language speaks its own
// texts again, and the translators do not pile up.
void TranslationsTest::a_language_installed_replaces_the_one_before() {
    QCoreApplication& application = *QCoreApplication::instance();
    // English stands in the middle to show that a translation really goes away again, and German
    // comes twice to show that a language can be installed once more.
    const std::pair<const char*, const char*> switches[] = {
        {"de", "&Spiel"}, {"fr", "&Partie"}, {"en", "&Game"}, {"nl", "&Spel"}, {"de", "&Spiel"}};
    for (const auto& [language, game] : switches) {
        install_language(application, QString::fromLatin1(language));
        QCOMPARE(QCoreApplication::translate("trevolin::Form1", "&Game"), QString::fromUtf8(game));
        QCOMPARE(QLocale().language(), QLocale(QString::fromLatin1(language)).language());
        // The program's catalogue and Qt's own, at most.
        QVERIFY(application.findChildren<QTranslator*>().size() <= 2);
    }
    install_language(application, QStringLiteral("en"));
    // English is the language of the sources and needs no translator, neither the program's nor
    // Qt's.
    QVERIFY(application.findChildren<QTranslator*>().isEmpty());
    QCOMPARE(QLocale().language(), QLocale::English);
    QLocale::setDefault(QLocale::system());
}

// Only the language of the locale counts, so nl_BE gets the Dutch help. Spanish and C have none
// and fall back to the English document, which lies outside the language folders.
void TranslationsTest::help_is_chosen_like_the_catalogue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("document");
    QTest::newRow("German") << "de_AT"
                            << ":/help/de/Trevolin.hlp";
    QTest::newRow("French") << "fr_FR"
                            << ":/help/fr/Trevolin.hlp";
    QTest::newRow("Dutch") << "nl_BE"
                           << ":/help/nl/Trevolin.hlp";
    QTest::newRow("English") << "en_US"
                             << ":/help/Trevolin.hlp";
    QTest::newRow("no help in that language") << "es_ES"
                                              << ":/help/Trevolin.hlp";
    QTest::newRow("C") << "C"
                       << ":/help/Trevolin.hlp";
}

void TranslationsTest::help_is_chosen_like_the_catalogue() {
    QFETCH(QString, locale);
    QFETCH(QString, document);
    QCOMPARE(HelpViewer::document_for(QLocale(locale)), document);
}

// The program sets the default locale to the language of its catalogue.
void TranslationsTest::help_viewer_shows_the_help_of_the_default_locale() {
    // French is the default only while the viewer is constructed. Its title is read after the
    // reset, so the test also shows that the document is chosen at construction.
    QLocale::setDefault(QLocale(QStringLiteral("fr_BE")));
    const HelpViewer viewer;
    QLocale::setDefault(QLocale::system());
    QCOMPARE(viewer.browser()->documentTitle(), QStringLiteral("Aide de Trevolin"));
}

void TranslationsTest::translated_help_has_the_anchors_of_the_english_data() {
    catalogue_has_no_unfinished_entry_data();
}

// F1 in every window opens the help at a section by its anchor, in every language.
void TranslationsTest::translated_help_has_the_anchors_of_the_english() {
    QFETCH(QString, language);
    const QString english = QString::fromLatin1(HelpViewer::kDocument);
    const QString translated = QStringLiteral(":/help/%1/Trevolin.hlp").arg(language);
    const QString defined = QStringLiteral("<a name=\"([^\"]+)\"");
    const QString linked = QStringLiteral("href=\"#([^\"]+)\"");
    // Two empty lists would compare equal, so the English document must first be shown to define
    // anchors.
    QVERIFY(!anchors(english, defined).isEmpty());
    QCOMPARE(anchors(translated, defined), anchors(english, defined));
    // Only links within the document are collected, those whose target begins with '#'. Several
    // links may share a target, so duplicates are dropped before the check.
    QStringList targets = anchors(translated, linked);
    targets.removeDuplicates();
    for (const QString& target : targets) {
        QVERIFY2(anchors(english, defined).contains(target), qPrintable(target));
    }
}

// The test creates windows, so it needs the application object this macro sets up. The class is
// defined in a .cpp file, which is why the moc output is included after it.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
