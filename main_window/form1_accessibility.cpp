// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen-reader roles of Form1's own controls: its list of who composes, the Game menu's
// options and its help.
#include <vector>

#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QWindow>

#include "accessibility.h"
#include "colour_panel.h"
#include "form1.h"
#include "help_viewer.h"

namespace trevolin {

namespace {

// Queued, as the user's own choice comes from the event loop.
void choose_later(QComboBox* box, int index) {
    QMetaObject::invokeMethod(
        box,
        [box, index] {
            box->setCurrentIndex(index);
            emit box->activated(index);
        },
        Qt::QueuedConnection);
}

// An object without children of its own that offers actions: what a choice of the list and an
// option of a menu have alike.
class LeafWithActions : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LeafWithActions() = default;
    Q_DISABLE_COPY_MOVE(LeafWithActions)
    ~LeafWithActions() override = default;

    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A choice of the list, which an assistive client can see whether the list shows it and choose
// by its action, with the list closed.
class ChoiceAccessible : public LeafWithActions {
public:
    ChoiceAccessible(QComboBox* combo, int index) : m_combo(combo), m_index(index) {}
    Q_DISABLE_COPY_MOVE(ChoiceAccessible)
    ~ChoiceAccessible() override = default;

    bool isValid() const override { return m_combo && m_index < m_combo->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_combo->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_combo);
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_combo->itemText(m_index) : QString();
    }
    // The closed list shows its choice where the list is.
    QRect rect() const override { return {m_combo->mapToGlobal(QPoint(0, 0)), m_combo->size()}; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_combo->isVisible();
        s.disabled = !m_combo->isEnabled();
        s.selectable = true;
        s.selected = m_combo->currentIndex() == m_index;
        return s;
    }

    QStringList actionNames() const override {
        return m_combo->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    QString localizedActionDescription(const QString&) const override {
        return Form1::tr("Choose %1").arg(m_combo->itemText(m_index));
    }
    void doAction(const QString& name) override {
        if (m_combo->isEnabled() && name == pressAction()) {
            choose_later(m_combo, m_index);
        }
    }

private:
    QPointer<QComboBox> m_combo;
    int m_index;
};

// Who composes the next guess: a closed list labelled "Next guess" whose choices are also
// actions, so that a screen reader can choose without opening the list. Its choices are its
// children too, each of which says whether it is the one shown.
// Its text is the choice shown, read only, which is where a screen reader looks for the value
// of a list without items of its own.
class ComposerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComposerAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}
    Q_DISABLE_COPY_MOVE(ComposerAccessible)
    ~ComposerAccessible() override { forget_choices(); }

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
        return name == pressAction() ? Form1::tr("Open the list")
                                     : Form1::tr("Choose %1").arg(name);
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
        if (const int index = box->findText(name); index >= 0) {
            choose_later(box, index);
        }
    }

    int childCount() const override { return combo()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= combo()->count()) {
            return nullptr;
        }
        // The choices keep their identity, by which a client knows them, while the list keeps
        // its items.
        if (m_choices.size() != static_cast<std::size_t>(combo()->count())) {
            forget_choices();
            for (int i = 0; i < combo()->count(); ++i) {
                m_choices.push_back(
                    QAccessible::registerAccessibleInterface(new ChoiceAccessible(combo(), i)));
            }
        }
        return QAccessible::accessibleInterface(m_choices[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* choice) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i) == choice) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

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

private:
    void forget_choices() const {
        for (const QAccessible::Id id : m_choices) {
            QAccessible::deleteAccessibleInterface(id);
        }
        m_choices.clear();
    }

    mutable std::vector<QAccessible::Id> m_choices;
};

// A caption as read: "&&" is an ampersand, a single one marks the access key.
QString without_access_key(const QString& caption) {
    QString read;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && ++i == caption.size()) {
            break;
        }
        read += caption[i];
    }
    return read;
}

// An option of a menu, ticked or not. Qt 6.4's bridge to the desktop's accessibility bus
// passes a menu item's "checked" state but not that it can be checked, so a screen reader
// says "checked" for a ticked option and nothing at all for one that is not. The name says
// "not checked" instead, which is what a screen reader says of an unticked option in other
// programs; a ticked one keeps its plain caption, as the reader adds "checked" itself.
// The rest is as Qt's own menu item; the role stays that of a menu item, the only one the
// menu counts among its items (a check box there has no place, and a reader takes it for dead).
class OptionAccessible : public LeafWithActions {
public:
    OptionAccessible(QAction* option, QMenu* menu) : m_option(option), m_menu(menu) {
        // The bus caches names: it learns the new one with the event.
        QObject::connect(option, &QAction::toggled, option, [option] {
            QAccessibleEvent renamed(option, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent ticked(option, changed);
            QAccessible::updateAccessibility(&ticked);
        });
    }
    Q_DISABLE_COPY_MOVE(OptionAccessible)
    ~OptionAccessible() override = default;

    bool isValid() const override { return !m_option.isNull() && !m_menu.isNull(); }
    QObject* object() const override { return m_option; }
    QWindow* window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override {
        const QString caption = m_option->text();
        switch (t) {
            case QAccessible::Name: {
                const QString name = without_access_key(caption);
                return m_option->isChecked() ? name : Form1::tr("%1 not checked").arg(name);
            }
            case QAccessible::Accelerator:
                return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
            default:
                return {};
        }
    }

    QRect rect() const override {
        QRect area = m_menu->actionGeometry(m_option);
        area.moveTopLeft(m_menu->mapToGlobal(area.topLeft()));
        return area;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_menu->isVisible() || !m_option->isVisible();
        s.focusable = true;
        s.focused = m_menu->activeAction() == m_option;
        s.disabled = !m_option->isEnabled();
        s.checkable = true;
        s.checked = m_option->isChecked();
        return s;
    }

    // QAccessibleActionInterface: pressing an option, like toggling it, ticks or unticks it.
    QStringList actionNames() const override {
        if (!m_option->isEnabled()) {
            return {};
        }
        return {pressAction(), toggleAction()};
    }
    void doAction(const QString& name) override {
        if (m_option->isEnabled() && (name == pressAction() || name == toggleAction())) {
            m_option->trigger();
        }
    }

private:
    QPointer<QAction> m_option;
    QPointer<QMenu> m_menu;
};

QMenu* menu_of(const QAction* action) {
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            return menu;
        }
    }
    return nullptr;
}

QAccessibleInterface* make_interface(const QString& /*class_name*/, QObject* object) {
    if (auto* option = qobject_cast<QAction*>(object); option != nullptr && option->isCheckable()) {
        if (QMenu* menu = menu_of(option)) {
            return new OptionAccessible(option, menu);
        }
    }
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
