// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <algorithm>
#include <vector>

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "colour_panel.h"
#include "status_panel.h"

namespace trevolin {

namespace {

// A board cell, or a caption or value display when the panel is raised.
class PanelAccessible : public QAccessibleWidget {
public:
    // The role is settled here once, while text() asks is_caption() again at each call.
    explicit PanelAccessible(ColourPanel* panel)
        : QAccessibleWidget(panel,
                            panel->is_caption() ? QAccessible::StaticText : QAccessible::Cell) {}

    ColourPanel* panel() const { return static_cast<ColourPanel*>(widget()); }

    // With the label "Round" and the caption "3", the name is "Round: 3" and the value "3". With
    // no label, or one equal to the caption, the name is the caption alone and the value is empty,
    // so that nothing is said twice.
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
                //: A value display's name: what it shows the value of, and the value.
                return p->caption().isEmpty()
                           ? label
                           : QCoreApplication::translate("Accessibility", "%1: %2")
                                 .arg(label, p->caption());
            case QAccessible::Value:
                return label.isEmpty() || label == p->caption() ? QString() : p->caption();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    // Only adds flags to the ones Qt reports: a cell cut off by its frame is not hidden as a
    // widget, so in_view has to find it by its geometry.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!in_view(widget())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    // The action names double as identifiers: doAction and keyBindingsForAction get them back as
    // they were given here. The list replaces the base class's own actions.
    QStringList actionNames() const override {
        QStringList names;
        for (const ColourPanel::KeyAction& action : panel()->key_actions()) {
            names << action.name;
        }
        return names;
    }

    // The names built in cell_keys.cpp are already translated, so a name serves as its own
    // description.
    QString localizedActionDescription(const QString& name) const override { return name; }

    void doAction(const QString& name) override { panel()->post_key_action(name); }

    // The first action of that name decides; an unknown name has no bindings.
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

    // The text is fetched at each request and not stored here, so the name follows the panel.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<StatusPanel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this to find the interface for an object. The casts go by the object's real type, so
// the class name is not needed and subclasses are recognised too. A null result lets Qt go on to
// other factories.
QAccessibleInterface* make_interface(const QString& /*class_name*/, QObject* object) {
    if (auto* panel = qobject_cast<ColourPanel*>(object)) {
        return new PanelAccessible(panel);
    }
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* holder = qobject_cast<AnnouncerWindow*>(object)) {
        return new QAccessibleWidget(holder, QAccessible::Window);
    }
    if (auto* status = qobject_cast<StatusPanel*>(object)) {
        return new StatusAccessible(status);
    }
    return nullptr;
}

}  // namespace

// Both rectangles are in the parent's coordinates. The whole widget must fit: in a parent 100
// wide, a cell at x 90 with width 20 is out of view. Only the direct parent is checked, and
// isHidden() rather than isVisible() lets a child count as in view before its window is shown.
bool in_view(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return !widget->isHidden() &&
           (parent == nullptr || parent->rect().contains(widget->geometry()));
}

void set_accessible_name(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void set_accessible_description(QWidget* widget, const QString& description) {
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

// The update handler is one for the whole process, so the empty one silences every widget, not
// just those of the window being built.
QuietAccessibility::QuietAccessibility()
    : m_previous(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

// Puts back what the constructor found, so nested objects must end in reverse order: an outer one
// ending first would leave the inner one to reinstall the empty handler.
QuietAccessibility::~QuietAccessibility() {
    QAccessible::installUpdateHandler(m_previous);
}

// The list outlives the call, so a second window adds only its own factory. Factories are compared
// as function pointers.
void install_accessible_roles(QAccessible::InterfaceFactory window_roles) {
    static std::vector<QAccessible::InterfaceFactory> installed;
    for (const QAccessible::InterfaceFactory factory : {make_interface, window_roles}) {
        if (std::find(installed.begin(), installed.end(), factory) == installed.end()) {
            installed.push_back(factory);
            QAccessible::installFactory(factory);
        }
    }
}

}  // namespace trevolin
