// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

namespace trevolin::testing {

// A catalogue in the words of a German one, for the texts of a record.
class GermanRecord : public QTranslator {
public:
    // The words are in the code and no catalogue file is loaded, so the base class would report an
    // empty translator, and Qt sends no language change event when one of those is installed.
    bool isEmpty() const override { return false; }
    // Returns the text with %n still in it, since Qt's translate call puts the number in
    // afterwards. A null string means "no translation here", and Qt goes on to the next translator
    // or the source text.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int n) const override {
        static const QHash<QString, QString> kWords = {
            {"Trevolin game: %1, %2, %3", "Trevolin-Partie: %1, %2, %3"},
            {"%n positions", "%n Positionen"},
            {"%n colours", "%n Farben"},
            {"up to %n guesses", "bis zu %n Versuche"},
            {"Colours:", "Farbliste:"},
            {"Guess %1: %2 (%3)", "Versuch %1: %2 (%3)"},
            {"not answered yet", "noch nicht beantwortet"},
            {"Trevolin found the secret code with guess %1.",
             "Trevolin hat den Code mit Versuch %1 gefunden."},
            {"The code was not found within %n guesses.",
             "Der Code wurde in %n Versuchen nicht gefunden."},
            {"No code fits every answer.", "Kein Code passt zu allen Antworten."},
            {"The game is still in play.", "Die Partie l\u00e4uft noch."},
            {"%n code fits the answers up to here", "%n Code passt zu den Antworten bis hier"},
            {"%n codes fit the answers up to here", "%n Codes passen zu den Antworten bis hier"},
        };
        const QString context_name = QString::fromLatin1(context);
        // Texts from other contexts stay untranslated, even if their wording matches an entry in
        // the table.
        if (context_name != "GameRecord" && context_name != "Wording") {
            return {};
        }
        // Peg words that change with the count, as in languages that inflect them.
        if (qstrcmp(source, "%n black") == 0) {
            // A count of 1 takes the singular, while 0, 2 and above take the plural.
            return n == 1 ? QStringLiteral("%n Schwarzer") : QStringLiteral("%n Schwarze");
        }
        if (qstrcmp(source, "%n white") == 0) {
            return n == 1 ? QStringLiteral("%n Wei\u00dfer") : QStringLiteral("%n Wei\u00dfe");
        }
        // A source text that is not in the table yields a null string, which again leaves the
        // original wording in place.
        return kWords.value(QString::fromUtf8(source));
    }
};

}  // namespace trevolin::testing
