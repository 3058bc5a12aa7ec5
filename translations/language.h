// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace trevolin {

// The variables a desktop sets for the language of messages, empty when unset.
struct LocaleEnvironment {
    QString language;  // LANGUAGE: a colon-separated list, most preferred first
    QString lc_all;
    QString lc_messages;
    QString lang;

    static LocaleEnvironment of_process();
};

// The program's own language, in which its source texts are written.
inline constexpr const char* kSourceLanguage = "en";

// The language, out of `available` (such as "de"), that the environment asks for first, or
// kSourceLanguage when it asks for none of them.
QString choose_language(const LocaleEnvironment& environment, const QStringList& available);

// The locale for numbers and the help in `language`: the desktop's own when it speaks that
// language, so that "de_AT" keeps its region, otherwise the language's own.
QLocale locale_for(const QString& language, const QLocale& desktop);

// The languages the program's built-in catalogues speak.
QStringList translated_languages();

// Installs the program's catalogue and Qt's own for `language` (such as "de"), in place of any
// that an earlier call installed, and makes it the default locale, so that numbers and the help
// follow it too. Nothing is installed for the source language: its texts are the sources.
void install_language(QCoreApplication& application, const QString& language);

// Installs the language the desktop asks for, as install_language does, and returns it.
QString install_translations(QCoreApplication& application);

}  // namespace trevolin
