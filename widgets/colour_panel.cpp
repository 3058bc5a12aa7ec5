// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "peg_drawing.h"

namespace trevolin {

namespace {

// Draws one colour cell and lets its colour travel by drag and drop. The setters for colour,
// caption, cue and outline ask for a repaint only on a real change, and paintEvent builds the
// picture from what they stored. A left press records where it happened, and a later move far
// enough away turns it into a QDrag. make_mime_data and read_mime_data write and read the same
// decimal text, which handle_drop_event relies on to serve a drop target through its two
// callbacks.
constexpr int kMenuBarIndex = 4;
constexpr int kButtonFaceIndex = 15;

}  // namespace

ColourPanel::ColourPanel(QWidget* parent, Bevel bevel) : QFrame(parent), m_bevel(bevel) {
    setFrameStyle(QFrame::Panel | (bevel == Bevel::Sunken ? QFrame::Sunken : QFrame::Raised));
    setLineWidth(1);
}

void ColourPanel::set_colour(ColourValue colour) {
    if (colour != m_colour) {
        m_colour = colour;
        update();
    }
}

// An unchanged caption returns early, which spares both the repaint and a needless announcement to
// assistive technology.
void ColourPanel::set_caption(const QString& caption) {
    if (caption == m_caption) {
        return;
    }
    m_caption = caption;
    update();
    // A value display speaks its caption as part of its name.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void ColourPanel::set_cue(const QString& cue) {
    if (cue != m_cue) {
        m_cue = cue;
        update();
    }
}

void ColourPanel::set_outlined(bool outlined) {
    if (outlined != m_outlined) {
        m_outlined = outlined;
        update();
    }
}

// A panel that takes no focus reports no actions even though m_actions still holds them, so they
// come back once the focus policy changes.
std::vector<ColourPanel::KeyAction> ColourPanel::key_actions() const {
    return focusPolicy() == Qt::NoFocus ? std::vector<KeyAction>() : m_actions;
}

// The name is looked up through key_actions(), so nothing is posted for an unknown name or while
// the panel takes no focus. If two actions share a name, the first one wins.
void ColourPanel::post_key_action(const QString& name) {
    for (const KeyAction& action : key_actions()) {
        if (action.name == name) {
            // The event queue takes ownership of posted events, so they must be allocated with
            // new. The release follows the press, as it would from a keyboard.
            QCoreApplication::postEvent(
                this, new QKeyEvent(QEvent::KeyPress, action.key, Qt::NoModifier));
            QCoreApplication::postEvent(
                this, new QKeyEvent(QEvent::KeyRelease, action.key, Qt::NoModifier));
            return;
        }
    }
}

// Without the system flag, red is the lowest byte, then green, then blue: 0x0000FF is pure red,
// not blue. With the flag, the low byte is an index into the system colours, and an index without
// a case of its own falls back to the window colour.
QColor ColourPanel::to_qcolor(ColourValue colour, const QPalette& palette) {
    if ((colour & kSystemColourFlag) == 0) {
        return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    }
    switch (colour & 0xFF) {
        case kMenuBarIndex:
            return palette.color(QPalette::Active, QPalette::Window);
        case kButtonFaceIndex:
            return palette.color(QPalette::Active, QPalette::Button);
        default:
            return palette.color(QPalette::Active, QPalette::Window);
    }
}

// The inverse of to_qcolor for plain colours, with alpha dropped: red 255, green 140, blue 0 gives
// 0x008CFF. The result never carries the system flag.
ColourValue ColourPanel::from_qcolor(const QColor& colour) {
    return static_cast<ColourValue>(colour.red()) | static_cast<ColourValue>(colour.green()) << 8 |
           static_cast<ColourValue>(colour.blue()) << 16;
}

QMimeData* ColourPanel::make_mime_data(ColourValue colour) {
    auto* data = new QMimeData;
    data->setData(kMimeType, QByteArray::number(colour));
    return data;
}

// Without the format, `colour` keeps its old value; with text that is not a number it becomes 0.
// Use it only when the result is true.
bool ColourPanel::read_mime_data(const QMimeData* data, ColourValue& colour) {
    if (data == nullptr || !data->hasFormat(kMimeType)) {
        return false;
    }
    bool ok = false;
    colour = data->data(kMimeType).toUInt(&ok);
    return ok;
}

bool ColourPanel::handle_drop_event(QEvent* event, const std::function<bool()>& accepts,
                                    const std::function<bool(ColourValue)>& take) {
    ColourValue colour = 0;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (read_mime_data(drag->mimeData(), colour) && accepts()) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // `take` runs only for a colour that could be read, and a refusal from it leaves the
            // drop ignored. The event counts as handled either way.
            if (read_mime_data(drop->mimeData(), colour) && take(colour)) {
                drop->acceptProposedAction();
            } else {
                drop->ignore();
            }
            return true;
        }
        default:
            return false;
    }
}

void ColourPanel::paintEvent(QPaintEvent* event) {
    {
        // This painter lives in its own block because it must end before QFrame::paintEvent paints
        // on the same widget.
        QPainter painter(this);
        // An empty cell is the ground a peg must stand out from, in this cell or the next.
        pegs::paint(painter, contentsRect(), m_colour, m_cue, pegs::Shape::Square,
                    to_qcolor(kEmptyColour, palette()), palette());
        if (!m_caption.isEmpty()) {
            painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::WindowText));
            painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
        }
        const QColor dark(0x20, 0x20, 0x20);
        if (m_outlined) {
            painter.setPen(dark);
            // A one-pixel outline reaches one pixel past the given width and height, hence the -1
            // on the right and bottom.
            painter.drawRect(contentsRect().adjusted(0, 0, -1, -1));
        }
    }
    QFrame::paintEvent(event);
    if (hasFocus()) {
        // A dark ring around a light one: one of the two stands out from any colour.
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void ColourPanel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
}

void ColourPanel::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update();
}

void ColourPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit right_clicked();
        return;
    }
    // A press of any other button clears the flag, so only a left press can lead to a drag.
    m_pressed = event->button() == Qt::LeftButton;
    m_press_position = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

void ColourPanel::mouseMoveEvent(QMouseEvent* event) {
    // The distance is the sum of both axes: from (5, 5) to (9, 11) is 4 + 6 = 10, enough for a
    // start distance of 10.
    const bool dragging = m_draggable && m_pressed && (event->buttons() & Qt::LeftButton) &&
                          (event->position().toPoint() - m_press_position).manhattanLength() >=
                              QApplication::startDragDistance();
    if (!dragging) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // Cleared before exec, which does not return until the drag ends; a new drag then needs a new
    // press.
    m_pressed = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(make_mime_data(m_colour));
    drag->setPixmap(grab());
    drag->setHotSpot(m_press_position);
    drag->exec(Qt::CopyAction);
}

}  // namespace trevolin
