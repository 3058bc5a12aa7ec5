// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1 reading a game from text: pasted from the clipboard or dropped on the window.
#include "paste_game.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <utility>

#include "colour_names.h"
#include "colour_words.h"
#include "form1.h"
#include "record_writer.h"
#include "wording.h"

namespace trevolin {

namespace {

// A line quoted whole would push the rest of the message out of the status line.
constexpr qsizetype kLongestQuote = 16;

QString quoted(const std::string& word) {
    QString text = QString::fromStdString(word);
    if (text.size() > kLongestQuote) {
        text = text.left(kLongestQuote - 1) + QChar(0x2026);
    }
    return text;
}

// The bytes as the clipboard or the drag holds them, so that broken UTF-8 is seen as such.
QByteArray text_bytes(const QMimeData* mime) {
    for (const char* format : {"text/plain;charset=utf-8", "text/plain"}) {
        if (mime->hasFormat(QLatin1String(format))) {
            return mime->data(QLatin1String(format));
        }
    }
    return mime->text().toUtf8();
}

bool holds_text(const QMimeData* mime) {
    return mime != nullptr && mime->hasText() &&
           !mime->hasFormat(QLatin1String(ColourPanel::kMimeType));
}

}  // namespace

// A record copied under another locale is most likely in English, the program's own; a fault is
// told in the words of the user's language, which the text was read in first.
GameText read_pasted_text(std::string_view text, const GameWords& own, const GameWords& english,
                          GameSize in_force) {
    GameText read = read_game(text, own, in_force);
    if (std::holds_alternative<TextFault>(read)) {
        GameText in_english = read_game(text, english, in_force);
        if (std::holds_alternative<ReadGame>(in_english)) {
            read = std::move(in_english);
        }
    }
    return read;
}

QString describe_text_fault(const TextFault& fault) {
    QString what;
    switch (fault.fault) {
        case ReadFault::TooLong:
            return QCoreApplication::translate("GameText",
                                               "The text is too long to be a game (over %1 KB)")
                .arg(fault.high);
        case ReadFault::NoGuess:
            return QCoreApplication::translate("GameText", "The text holds no guess to paste");
        case ReadFault::TooManyGuesses:
            return QCoreApplication::translate("GameText", "More guesses than the game allows (%1)")
                .arg(fault.high);
        case ReadFault::BrokenText:
            what = QCoreApplication::translate("GameText", "the text is not readable as UTF-8");
            break;
        case ReadFault::ControlCharacter:
            what = QCoreApplication::translate("GameText", "the text holds a control character");
            break;
        case ReadFault::Unreadable:
            what = QCoreApplication::translate("GameText", "'%1' cannot be read")
                       .arg(quoted(fault.word));
            break;
        case ReadFault::SizeOutOfRange:
            what = QCoreApplication::translate("GameText",
                                               "%1 %2 is outside the game's range, %3 to %4")
                       .arg(fault.count)
                       .arg(quoted(fault.word))
                       .arg(fault.low)
                       .arg(fault.high);
            break;
        case ReadFault::UnknownColour:
            what = QCoreApplication::translate("GameText", "'%1' is not a colour in play")
                       .arg(quoted(fault.word));
            break;
        case ReadFault::WrongPegCount:
            what = QCoreApplication::translate("GameText", "%1 pegs in a game of %2 positions")
                       .arg(fault.count)
                       .arg(fault.high);
            break;
        case ReadFault::TooManyPegs:
            what = QCoreApplication::translate("GameText", "%1 and %2 is more pegs than positions")
                       .arg(black_pegs(fault.blacks), white_pegs(fault.whites));
            break;
        case ReadFault::ImpossibleAnswer:
            what = QCoreApplication::translate(
                       "GameText", "%1 and %2 cannot be: the last peg has no wrong place")
                       .arg(black_pegs(fault.blacks), white_pegs(fault.whites));
            break;
        case ReadFault::UnansweredBeforeLast:
            what = QCoreApplication::translate("GameText",
                                               "only the last guess can be without its answer");
            break;
        case ReadFault::GuessAfterWin:
            what = QCoreApplication::translate("GameText", "a guess after the one that won");
            break;
    }
    return QCoreApplication::translate("GameText", "Line %1: %2").arg(fault.line).arg(what);
}

QString describe_empty_clipboard() {
    return QCoreApplication::translate("GameText", "The clipboard holds no text to paste");
}

QString describe_alike_colours(int first, int second) {
    return QCoreApplication::translate(
               "GameText",
               "Colours %1 and %2 of the game would look the same: change one in Game "
               "dimensions")
        .arg(first)
        .arg(second);
}

void Form1::build_paste_menu(QMenu* game) {
    auto* paste = new QAction(tr("&Paste a game"), this);
    paste->setObjectName(QStringLiteral("mnu_paste"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    game->addAction(paste);
    // The shortcut works wherever focus is in the window, with the menu closed.
    addAction(paste);
    // Queued, as the other commands that may ask a question are.
    connect(
        paste, &QAction::triggered, this,
        [this] {
            const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
            if (holds_text(mime)) {
                paste_text(text_bytes(mime));
            } else {
                m_status->show_text(describe_empty_clipboard());
            }
            after_user_action();
        },
        Qt::QueuedConnection);
    setAcceptDrops(true);
}

// Every colour a game may have in play, by its number: those in play now, then those that a
// larger number of colours would bring in. In the user's language, as Copy the game writes, or
// in the words of a record copied in English.
GameWords Form1::game_words(bool english) const {
    std::vector<std::string> names;
    const Selection selection = m_dimensions.choice().selection;
    for (int k = 1; k <= kMaxColours; ++k) {
        const ColourValue colour =
            k <= m_setup.settings.colour_count ? colour_of(m_setup, k) : selection.at(k - 1);
        names.push_back(english ? english_colour_name(colour) : colour_words(colour).toStdString());
    }
    if (english) {
        GameWords words;
        words.colour_names = std::move(names);
        return words;
    }
    return record_words(names);
}

void Form1::paste_text(const QByteArray& text) {
    const GameSettings& s = m_setup.settings;
    const GameSize in_force{s.code_length, s.colour_count, s.guess_limit};
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    const GameText read = read_pasted_text(bytes, game_words(false), game_words(true), in_force);
    if (const auto* fault = std::get_if<TextFault>(&read)) {
        m_status->show_text(describe_text_fault(*fault));
        return;
    }
    const ReadGame& game = std::get<ReadGame>(read);
    DimensionsChoice choice = m_dimensions.choice();
    choice.code_length = game.size.length;
    choice.colours = game.size.colours;
    choice.guesses = game.size.guess_limit;
    if (const auto [first, second] = alike_colours(choice); first != 0) {
        m_status->show_text(describe_alike_colours(first, second));
        return;
    }
    // Each turn replayed changes the board, its controls and the status line, and a screen
    // reader told of every step would drop most of them: it hears where the turns end.
    m_replaying = true;
    m_status->set_replaying(true);
    const bool pasted = m_flow.paste_game(game, choice);
    m_replaying = false;
    m_status->set_replaying(false);
    tell_replayed_board();
    if (pasted && game.size != in_force) {
        m_dimensions.set_sizes(choice.colours, choice.guesses, choice.code_length);
        apply_window_half();
    }
}

void Form1::tell_replayed_board() {
    for (std::size_t i = 0; i < kControlNames.size(); ++i) {
        const Control control = kControlNames.at(i).control;
        if (const std::optional<bool> on = std::exchange(m_held_visible.at(i), std::nullopt)) {
            set_visible(control, *on);
        }
        if (const std::optional<bool> on = std::exchange(m_held_enabled.at(i), std::nullopt)) {
            set_enabled(control, *on);
        }
    }
    for (const CellArray array : {CellArray::Code, CellArray::Guess, CellArray::Result}) {
        const int cells = array == CellArray::Code ? kMaxCodeLength : kBoardCells;
        for (int i = 0; i < cells; ++i) {
            describe_cell(array, i);
        }
    }
    for (int r = 0; r < kMaxGuesses; ++r) {
        describe_clue_block(r);
    }
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (holds_text(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    if (!holds_text(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QByteArray text = text_bytes(event->mimeData());
    // A question may follow; the drag ends first, as the source waits for it.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            paste_text(text);
            after_user_action();
        },
        Qt::QueuedConnection);
}

}  // namespace trevolin
