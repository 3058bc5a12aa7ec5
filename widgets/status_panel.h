// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>

namespace trevolin {

// Tells assistive technology a text by showing itself under that name: a screen reader speaks
// a notification as it appears. It draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    void say(const QString& text);

protected:
    void hideEvent(QHideEvent* event) override;
};

// A screen reader reads a notification that appears inside a dialog together with the dialog's
// title and every text in it, as its context; inside a window of its own it reads the
// notification alone. A dialog says what its keys changed through this one, which stands in
// such a window of a single pixel within the dialog, drawing nothing.
Announcer* make_dialog_announcer(QWidget* dialog);

// That window, which assistive technology sees as a window.
class AnnouncerWindow : public QWidget {
    Q_OBJECT

public:
    explicit AnnouncerWindow(QWidget* dialog);
};

// A panel of a window's status bar: centred text in the designed font, which shrinks, and wraps
// as a last resort, when a text would not fit the panel whole.
class StatusPanel : public QLabel {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // A new text is announced to screen readers unless `announce` is false.
    void set_status(const QString& text, bool announce = true);
    void announce(const QString& text) { m_announcer->say(text); }
    void set_designed_font(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    bool fits(const QFont& font, bool wrap) const;

    QFont m_designed;
    Announcer* m_announcer;
};

}  // namespace trevolin
