// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitting_window.h"

#include <utility>

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "accessibility.h"
#include "analysis.h"
#include "colour_words.h"
#include "layout_helpers.h"
#include "peg_drawing.h"
#include "placement.h"
#include "wording.h"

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
        names << colour_words(colour_of(setup, code[p]));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

FittingWindow::FittingWindow(QWidget* main_window, std::function<QRect()> board)
    : QWidget(main_window, Qt::Tool),
      m_main(main_window),
      m_board(std::move(board)),
      m_heading(new QLabel(this)),
      m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("frm_fitting"));
    setWindowTitle(tr("Codes that fit"));
    m_heading->setObjectName(QStringLiteral("lbl_fitting"));
    m_list->setObjectName(QStringLiteral("lst_fitting"));
    m_list->setAccessibleName(tr("Codes that fit"));
    m_heading->setBuddy(m_list);
    // A longer heading wraps rather than widening the window, which may stand at a screen edge.
    m_heading->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    resize(220, 360);
    // It goes and comes back with the main window, which hides while the dimensions are set.
    main_window->installEventFilter(this);
    m_list->installEventFilter(this);
}

// The list itself tells a screen reader only its name as it takes focus; the row it is on is
// told after that, so that entering the list reads it, even when it is the only row.
void FittingWindow::tell_current_row() {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_list);
    if (!QAccessible::isActive() || view == nullptr || view->tableInterface() == nullptr ||
        m_list->currentRow() < 0 || !m_list->hasFocus()) {
        return;
    }
    QAccessibleInterface* row = view->tableInterface()->cellAt(m_list->currentRow(), 0);
    if (row == nullptr) {
        return;
    }
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(view->indexOfChild(row));
    QAccessible::updateAccessibility(&focus);
}

void FittingWindow::show_codes(const FittingList& list, const GameSetup& setup, bool numbers,
                               bool game) {
    QString heading = game ? describe_remaining(list.total) : tr("No game on the board");
    if (const QString next = describe_next(list); !next.isEmpty()) {
        heading += QLatin1Char('\n') + next;
    }
    m_heading->setText(heading);
    // A screen reader says the list's name as it is entered, and not its description.
    //: The list's name and its heading.
    set_accessible_name(m_list,
                        tr("Codes that fit: %1")
                            .arg(QString(heading).replace(QLatin1Char('\n'), QLatin1String(". "))));
    m_list->clear();
    m_list->setIconSize(QSize(setup.settings.code_length * (kPeg + kPegGap), kPeg));
    QListWidgetItem* current = nullptr;
    for (std::size_t k = 0; k < list.first.size(); ++k) {
        const bool next = list.next_place == k;
        QListWidgetItem* item =
            add_code(list.first[k], setup, numbers, next ? next_mark(list) : QString());
        current = next || current == nullptr ? item : current;
    }
    if (const QString more = describe_more(list); !more.isEmpty()) {
        auto* item = new QListWidgetItem(more, m_list);
        item->setFlags(Qt::ItemIsEnabled);
    }
    // A proposal beyond the first codes comes after them, with its place in the order.
    if (list.next_beyond()) {
        current = add_code(*list.next, setup, numbers, next_mark(list));
    }
    m_list->setCurrentItem(current);
}

QListWidgetItem* FittingWindow::add_code(Code code, const GameSetup& setup, bool numbers,
                                         const QString& mark) {
    auto* item =
        new QListWidgetItem(QIcon(draw_code(code, setup, numbers, palette())), mark, m_list);
    QStringList digits;
    for (int p = 0; p < setup.settings.code_length; ++p) {
        digits << QString::number(code[p]);
    }
    QString names = colour_names(code, setup);
    if (!mark.isEmpty()) {
        //: %1 is the code's colours.
        names = tr("%1: ComputerMind's next proposal").arg(names);
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
    item->setData(Qt::AccessibleTextRole, names);
    item->setData(Qt::UserRole, digits.join(QString()));
    item->setToolTip(names);
    return item;
}

void FittingWindow::place_beside() {
    trevolin::place_beside(this, m_main, m_board());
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
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(this, &FittingWindow::tell_current_row, Qt::QueuedConnection);
    }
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
