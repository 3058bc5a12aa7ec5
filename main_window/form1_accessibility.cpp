// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen-reader roles of Form1's own controls: its list of who composes and its help.
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>

#include "accessibility.h"
#include "colour_panel.h"
#include "form1.h"
#include "help_viewer.h"

namespace trevolin {

namespace {

// Who composes the next guess: a closed list labelled "Next guess" whose choices are also
// actions, so that a screen reader can choose without opening the list.
// Its text is the choice shown, read only, which is where a screen reader looks for the value
// of a list without items of its own.
class ComposerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComposerAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface, over the text shown
    QString text(int start, int end) const override {
        return combo()->currentText().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (!combo()->isEnabled()) {
            return {};
        }
        QStringList names{pressAction()};
        for (int i = 0; i < combo()->count(); ++i) {
            names << combo()->itemText(i);
        }
        return names;
    }

    QString localizedActionDescription(const QString& name) const override {
        return name == pressAction() ? QStringLiteral("Open the list")
                                     : QStringLiteral("Choose %1").arg(name);
    }

    void doAction(const QString& name) override {
        QComboBox* box = combo();
        if (!box->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            QMetaObject::invokeMethod(box, &QComboBox::showPopup, Qt::QueuedConnection);
            return;
        }
        const int index = box->findText(name);
        if (index < 0) {
            return;
        }
        // Queued, as the user's own choice comes from the event loop.
        QMetaObject::invokeMethod(
            box,
            [box, index] {
                box->setCurrentIndex(index);
                emit box->activated(index);
            },
            Qt::QueuedConnection);
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // The pair names what the other object is to this one: lbl_next is its label.
        if ((match & QAccessible::Label) == 0) {
            return found;
        }
        const QWidget* window = widget()->parentWidget();
        if (auto* label =
                window ? window->findChild<ColourPanel*>(QStringLiteral("lbl_next")) : nullptr) {
            found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        }
        return found;
    }
};

QAccessibleInterface* make_interface(const QString& /*class_name*/, QObject* object) {
    if (auto* combo = qobject_cast<QComboBox*>(object);
        combo != nullptr && combo->objectName() == QLatin1String("Combo1")) {
        return new ComposerAccessible(combo);
    }
    if (auto* help = qobject_cast<HelpViewer*>(object)) {
        return new QAccessibleWidget(help, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void Form1::install_accessible_roles() {
    trevolin::install_accessible_roles(make_interface);
}

}  // namespace trevolin
