// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>

#include "colour_panel.h"
#include "focus_ring.h"
#include "help_viewer.h"
#include "status_panel.h"

namespace trevolin {

namespace {

// A board cell, or a caption or value display when the panel is raised.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(ColourPanel* panel)
        : QAccessibleWidget(panel,
                            panel->is_caption() ? QAccessible::StaticText : QAccessible::Cell) {}

    ColourPanel* panel() const { return static_cast<ColourPanel*>(widget()); }

    QString text(QAccessible::Text t) const override {
        const ColourPanel* p = panel();
        if (!p->is_caption()) {
            return QAccessibleWidget::text(t);
        }
        // A value display is named by what it shows the value of, and says the value too.
        const QString label = p->accessibleName();
        switch (t) {
            case QAccessible::Name:
                if (label.isEmpty() || label == p->caption()) {
                    return p->caption();
                }
                return p->caption().isEmpty() ? label : label + QStringLiteral(": ") + p->caption();
            case QAccessible::Value:
                return label.isEmpty() || label == p->caption() ? QString() : p->caption();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A cell beyond the board in play lies outside its frame: nobody sees it.
        const QWidget* w = widget();
        if (w->parentWidget() != nullptr && !w->parentWidget()->rect().contains(w->geometry())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names;
        for (const ColourPanel::KeyAction& action : panel()->key_actions()) {
            names << action.name;
        }
        return names;
    }

    QString localizedActionDescription(const QString& name) const override { return name; }

    void doAction(const QString& name) override { panel()->post_key_action(name); }

    QStringList keyBindingsForAction(const QString& name) const override {
        for (const ColourPanel::KeyAction& action : panel()->key_actions()) {
            if (action.name == name) {
                return {QKeySequence(action.key).toString(QKeySequence::NativeText)};
            }
        }
        return {};
    }
};

// The status line: read by its text, which its announcer also speaks as it changes.
class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<StatusPanel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Who composes the next guess: a closed list labelled "Next guess" whose choices are also
// actions, so that a screen reader can choose without opening the list.
class ComposerAccessible : public QAccessibleWidget {
public:
    explicit ComposerAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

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
    if (auto* panel = qobject_cast<ColourPanel*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* status = qobject_cast<StatusPanel*>(object)) {
        return new StatusAccessible(status);
    }
    if (auto* combo = qobject_cast<QComboBox*>(object);
        combo != nullptr && combo->objectName() == QLatin1String("Combo1")) {
        return new ComposerAccessible(combo);
    }
    if (auto* help = qobject_cast<HelpViewer*>(object)) {
        return new QAccessibleWidget(help, QAccessible::Window);
    }
    if (auto* widget = qobject_cast<QWidget*>(object);
        widget != nullptr && widget->objectName() == QLatin1String("Form2") && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(make_interface);
        return true;
    }();
    (void)installed;
    FocusRing::install();
}

}  // namespace trevolin
