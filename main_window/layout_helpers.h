/*
 * Makes the named, positioned widgets that a window's layout is put together from. The button,
 * frame and caption builders create a child of the given parent, pass it through `place` for its
 * object name and geometry, then set its font and accessible name. The parent owns the result, so
 * callers must not delete the returned pointer as their own.
 */
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QString>

#include <string_view>

#include "colour_panel.h"
#include "twips.h"

// Building blocks for the fixed, designed layouts of both windows.
namespace trevolin::layout {

inline QString to_qstring(std::string_view text) {
    // The size is passed because a string_view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QFont comic_font(double points, bool bold) {
    QFont font(QStringLiteral("Comic Sans MS"));
    // The floating-point setter keeps fractions such as the default 8.25.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Returning the concrete type lets callers go on to its own setters.
template <typename Widget>
Widget* place(Widget* widget, const QString& name, const twips::Rect& where) {
    widget->setObjectName(name);
    twips::set_geometry(widget, where);
    return widget;
}

inline QString indexed(const char* array, int index) {
    // "lbl_secret" and 0 give "lbl_secret_0".
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(index);
}

inline QPushButton* button(QWidget* parent, const char* name, const char* caption,
                           const twips::Rect& where, double points = 8.25) {
    auto* b = place(new QPushButton(QString::fromLatin1(caption), parent),
                    QString::fromLatin1(name), where);
    b->setFont(comic_font(points, true));
    // A copy: a later setText leaves it unchanged.
    b->setAccessibleName(b->text());
    return b;
}

inline QGroupBox* frame(QWidget* parent, const char* name, const char* caption,
                        const twips::Rect& where, bool bold = true) {
    auto* f = place(new QGroupBox(QString::fromLatin1(caption), parent), QString::fromLatin1(name),
                    where);
    // Children without a font of their own inherit this one.
    f->setFont(comic_font(8.25, bold));
    f->setAccessibleName(f->title());
    return f;
}

inline ColourPanel* caption(QWidget* parent, const QString& name, const QString& text,
                            const twips::Rect& where, double points = 8.25) {
    auto* panel = place(new ColourPanel(parent, ColourPanel::Bevel::Raised), name, where);
    panel->setFont(comic_font(points, true));
    panel->set_caption(text);
    panel->setAccessibleName(text);
    return panel;
}

}  // namespace trevolin::layout
