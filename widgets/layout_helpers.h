// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QString>
#include <QTimer>

#include <string_view>

#include "colour_panel.h"
#include "status_panel.h"
#include "twips.h"

// Building blocks for the fixed, designed layouts of both windows.
namespace trevolin::layout {

constexpr int kStatusBarHeight = 375;
// A cell for a coloured peg, on the board and in both dialogs alike.
constexpr int kCellSize = 495;

// Outside a dialog a button takes only Space; Return and Enter press the window's focused
// button too. False, with nothing pressed, for other keys or no enabled button.
inline bool press_focused_button(const QWidget* window, const QKeyEvent* key) {
    auto* button = qobject_cast<QAbstractButton*>(window->focusWidget());
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || button == nullptr ||
        !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

// The application icon from the program's own resources, in the sizes window managers ask for;
// no icon theme is looked up.
inline QIcon application_icon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.trevolin.Trevolin.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

// A top-level window with a fixed border, a close box and no minimise or maximise button.
inline void make_fixed_window(QWidget* window, const QString& name, const QString& caption) {
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    // Decoding the icon waits until the event loop runs, so that it does not delay the window.
    QTimer::singleShot(0, window, [window] { window->setWindowIcon(application_icon()); });
}

inline void centre_on_screen(QWidget* window) {
    const QScreen* on =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (on == nullptr) {
        return;
    }
    const QRect area = on->geometry();
    window->move(area.left() + (area.width() - window->width()) / 2,
                 area.top() + (area.height() - window->height()) / 2);
}

inline QString to_qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QFont comic_font(double points, bool bold) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <typename Widget>
Widget* place(Widget* widget, const QString& name, twips::Rect where) {
    widget->setObjectName(name);
    twips::set_geometry(widget, where);
    return widget;
}

inline QString indexed(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(index);
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                           twips::Rect where, double points = 8.25) {
    auto* b = place(new QPushButton(caption, parent), QString::fromLatin1(name), where);
    b->setFont(comic_font(points, true));
    b->setAccessibleName(b->text());
    return b;
}

inline QGroupBox* frame(QWidget* parent, const char* name, const QString& caption,
                        twips::Rect where, bool bold = true) {
    auto* f = place(new QGroupBox(caption, parent), QString::fromLatin1(name), where);
    f->setFont(comic_font(8.25, bold));
    f->setAccessibleName(f->title());
    return f;
}

inline ColourPanel* caption(QWidget* parent, const QString& name, const QString& text,
                            twips::Rect where, double points = 8.25) {
    auto* panel = place(new ColourPanel(parent, ColourPanel::Bevel::Raised), name, where);
    panel->setFont(comic_font(points, true));
    panel->set_caption(text);
    panel->setAccessibleName(text);
    return panel;
}

// A red outline placed behind the cells it surrounds, hidden until something is to be checked.
inline QFrame* warning_outline(QWidget* parent, const QString& name, twips::Rect where) {
    auto* mark = place(new QFrame(parent), name, where);
    mark->setFrameStyle(QFrame::Box | QFrame::Plain);
    mark->setLineWidth(2);
    QPalette red = mark->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    mark->setPalette(red);
    mark->lower();
    mark->hide();
    return mark;
}

// StatusBar1 across the bottom of a window `width` twips wide, with its one panel of centred
// text, which is returned.
inline StatusPanel* status_bar(QWidget* parent, int width, int height) {
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    bar->setAccessibleName(QCoreApplication::translate("Layout", "Status"));
    auto* panel = new StatusPanel(bar);
    panel->setObjectName(QStringLiteral("StatusBar1_panel1"));
    place(bar, QStringLiteral("StatusBar1"),
          {0, height - kStatusBarHeight, width, kStatusBarHeight});
    return panel;
}

// The panel spans its bar; the bar's own layout is left out, so that the width is exact.
inline void fit_status_panel(StatusPanel* panel) {
    panel->setGeometry(panel->parentWidget()->rect());
}

}  // namespace trevolin::layout
