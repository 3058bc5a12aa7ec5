// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>

namespace trevolin {

// A panel of a window's status bar: centred text in the designed font, which shrinks, and wraps
// as a last resort, when a text would not fit the panel whole.
class StatusPanel : public QLabel {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void set_status(const QString& text);
    void set_designed_font(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    bool fits(const QFont& font, bool wrap) const;

    QFont m_designed;
};

}  // namespace trevolin
