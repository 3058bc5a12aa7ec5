// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace trevolin {

namespace {

// Where the anchor `name` begins in the document; the start when there is none.
int anchor_position(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return fragment.fragment().position();
            }
        }
    }
    return 0;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("help_viewer"));
    setWindowTitle(QStringLiteral("Trevolin Help"));
    setAccessibleName(windowTitle());
    m_browser->setObjectName(QStringLiteral("help_text"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    // A caret that the arrows and Page Up/Down move, so that a screen reader reads the help line
    // by line as in any text view; it stays read-only.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_browser->setFocusPolicy(Qt::StrongFocus);

    QFile document(QString::fromLatin1(kDocument));
    if (document.open(QIODevice::ReadOnly)) {
        m_browser->setHtml(QString::fromUtf8(document.readAll()));
    } else {
        m_browser->setPlainText(tr("The help document could not be read."));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 620);

    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::show_section(const QString& anchor) {
    show();
    raise();
    activateWindow();
    m_browser->setFocus(Qt::OtherFocusReason);
    if (anchor.isEmpty()) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->ensureCursorVisible();
    } else {
        // The caret goes to the section too, or the first arrow would take the reader back to
        // the top.
        QTextCursor caret(m_browser->document());
        caret.setPosition(anchor_position(*m_browser->document(), anchor));
        m_browser->setTextCursor(caret);
        m_browser->scrollToAnchor(anchor);
    }
}

}  // namespace trevolin
