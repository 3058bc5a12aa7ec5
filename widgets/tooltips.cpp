// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tooltips.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace trevolin {

namespace {

class ToolTipWrapper : public QObject {
    Q_OBJECT

public:
    explicit ToolTipWrapper(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::ToolTip || widget == nullptr || widget->toolTip().isEmpty()) {
            return false;
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        // As rich text the tooltip wraps; each line of the plain text stays a line.
        QToolTip::showText(help->globalPos(),
                           Qt::convertFromPlainText(widget->toolTip(), Qt::WhiteSpaceNormal),
                           widget);
        return true;
    }
};

}  // namespace

void wrap_tooltip(QWidget* widget) {
    widget->installEventFilter(new ToolTipWrapper(widget));
}

}  // namespace trevolin

#include "tooltips.moc"
