// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trevolin {

namespace {

constexpr const char* kCatalogues = ":/i18n";
// The name of the translators install_language installs, so that the next call finds them.
constexpr const char* kInstalledName = "trevolin_installed_catalogue";

// "de_AT.UTF-8@euro" -> "de_AT": the codeset and the modifier say nothing about the language.
QString without_codeset(const QString& name) {
    return name.section(u'.', 0, 0).section(u'@', 0, 0);
}

bool is_source_language(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.section(u'_', 0, 0) == QLatin1String(kSourceLanguage);
}

// The catalogue for one requested name: the name itself, then its language alone.
QString catalogue_for(const QString& name, const QStringList& available) {
    if (available.contains(name)) {
        return name;
    }
    const QString language = name.section(u'_', 0, 0);
    return available.contains(language) ? language : QString();
}

}  // namespace

LocaleEnvironment LocaleEnvironment::of_process() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

// As gettext does, a LANGUAGE list decides alone, and the first of LC_ALL, LC_MESSAGES and
// LANG that is set is the locale otherwise. Unlike gettext, LANGUAGE counts under the C locale
// too, as Qt's own choice of languages does, so that `LANGUAGE=de trevolin` works on a machine
// with no locale set up.
QString choose_language(const LocaleEnvironment& environment, const QStringList& available) {
    QStringList requested;
    if (!environment.language.isEmpty()) {
        requested = environment.language.split(u':', Qt::SkipEmptyParts);
    } else {
        for (const QString* locale :
             {&environment.lc_all, &environment.lc_messages, &environment.lang}) {
            if (!locale->isEmpty()) {
                requested << *locale;
                break;
            }
        }
    }
    for (const QString& entry : requested) {
        const QString name = without_codeset(entry);
        if (is_source_language(name)) {
            break;
        }
        const QString catalogue = catalogue_for(name, available);
        if (!catalogue.isEmpty()) {
            return catalogue;
        }
    }
    return QString::fromLatin1(kSourceLanguage);
}

QStringList translated_languages() {
    QStringList languages;
    const QStringList files =
        QDir(QString::fromLatin1(kCatalogues)).entryList({QStringLiteral("trevolin_*.qm")});
    for (const QString& file : files) {
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    }
    return languages;
}

QLocale locale_for(const QString& language, const QLocale& desktop) {
    const QLocale chosen(language);
    return desktop.language() == chosen.language() ? desktop : chosen;
}

void install_language(QCoreApplication& application, const QString& language) {
    // A translator removes itself from the application as it is destroyed.
    qDeleteAll(application.findChildren<QTranslator*>(QString::fromLatin1(kInstalledName),
                                                      Qt::FindDirectChildrenOnly));
    QLocale::setDefault(locale_for(language, QLocale::system()));
    if (language == QLatin1String(kSourceLanguage)) {
        return;
    }
    const auto install = [&application](const QString& file, const QString& folder) {
        auto* translator = new QTranslator(&application);
        translator->setObjectName(QString::fromLatin1(kInstalledName));
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
        }
    };
    install(QStringLiteral("trevolin_") + language, QString::fromLatin1(kCatalogues));
    // Qt's own words: the standard buttons and the colour dialog. They come with Debian's
    // qt6-translations-l10n; without it they stay English.
    install(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString install_translations(QCoreApplication& application) {
    const QString language =
        choose_language(LocaleEnvironment::of_process(), translated_languages());
    install_language(application, language);
    return language;
}

}  // namespace trevolin
