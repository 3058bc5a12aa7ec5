// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QWidget>

class QTextBrowser;

namespace trevolin {

// Shows the program's own help document, "Trevolin.hlp", which is built into the program in
// each of its languages; the default locale chooses which.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    static constexpr const char* kDocument = ":/help/Trevolin.hlp";
    // The help in the language of `locale`, the English one when there is none in it.
    static QString document_for(const QLocale& locale);

    QTextBrowser* browser() const { return m_browser; }

    // Shows the help with the section under `anchor` at the top; the top for none.
    void show_section(const QString& anchor);

private:
    QTextBrowser* m_browser;
};

}  // namespace trevolin
