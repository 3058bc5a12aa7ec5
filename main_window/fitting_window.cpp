// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "analysis.h"
#include "colour_names.h"
#include "layout_helpers.h"
#include "peg_drawing.h"
#include "placement.h"

namespace trevolin {

namespace {

constexpr int kPeg = 18;
constexpr int kPegGap = 4;

QPixmap draw_code(Code code, const GameSetup& setup, bool numbers, const QPalette& palette) {
    const int length = setup.settings.code_length;
    QPixmap pixmap(length * (kPeg + kPegGap), kPeg);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int p = 0; p < length; ++p) {
        const ColourValue colour = colour_of(setup, code[p]);
        pegs::paint(painter, QRect(p * (kPeg + kPegGap), 0, kPeg, kPeg), colour,
                    pegs::cue_of(setup, colour, numbers), pegs::Shape::Round,
                    palette.color(QPalette::Base), palette);
    }
    return pixmap;
}

QString colour_names(Code code, const GameSetup& setup) {
    QStringList names;
    for (int p = 0; p < setup.settings.code_length; ++p) {
        names << layout::to_qstring(colour_name(colour_of(setup, code[p])));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

FittingWindow::FittingWindow(QWidget* main_window)
    : QWidget(main_window, Qt::Tool),
      m_main(main_window),
      m_heading(new QLabel(this)),
      m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("frm_fitting"));
    setWindowTitle(QStringLiteral("Codes that fit"));
    m_heading->setObjectName(QStringLiteral("lbl_fitting"));
    m_list->setObjectName(QStringLiteral("lst_fitting"));
    m_list->setAccessibleName(QStringLiteral("Codes that fit"));
    m_heading->setBuddy(m_list);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    resize(220, 360);
    // It goes and comes back with the main window, which hides while the dimensions are set.
    main_window->installEventFilter(this);
}

void FittingWindow::show_codes(const FittingList& list, const GameSetup& setup, bool numbers,
                               bool game) {
    m_heading->setText(game ? layout::to_qstring(describe_remaining(list.total))
                            : QStringLiteral("No game on the board"));
    m_list->clear();
    const int length = setup.settings.code_length;
    m_list->setIconSize(QSize(length * (kPeg + kPegGap), kPeg));
    for (const Code& code : list.first) {
        auto* item = new QListWidgetItem(QIcon(draw_code(code, setup, numbers, palette())),
                                         QString(), m_list);
        QStringList digits;
        for (int p = 0; p < length; ++p) {
            digits << QString::number(code[p]);
        }
        item->setData(Qt::AccessibleTextRole, colour_names(code, setup));
        item->setData(Qt::UserRole, digits.join(QString()));
        item->setToolTip(colour_names(code, setup));
    }
    if (const std::string more = describe_more(list); !more.empty()) {
        auto* item = new QListWidgetItem(layout::to_qstring(more), m_list);
        item->setFlags(Qt::ItemIsEnabled);
    }
}

void FittingWindow::place_beside() {
    trevolin::place_beside(this, m_main);
}

void FittingWindow::show_with_focus() {
    show();
    raise();
    activateWindow();
    m_list->setFocus(Qt::OtherFocusReason);
}

void FittingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        m_main->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FittingWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

bool FittingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_main) {
        if (event->type() == QEvent::Hide && isVisible()) {
            m_following_main = true;
            hide();
        } else if (event->type() == QEvent::Show && m_following_main) {
            m_following_main = false;
            // The main window comes back resized and centred for its new board.
            place_beside();
            show();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace trevolin
