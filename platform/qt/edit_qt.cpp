/*
 * Keeps a QLineEdit and the window layer's edit state in step. State comes in through show_state,
 * when the widget is made and at each update; the user's changes go out through report with the
 * whole text and both selection ends. The m_applying flag keeps the first path from setting off
 * the second. Offsets are converted on both ways, as the window layer counts UTF-8 bytes and Qt
 * counts UTF-16 units.
 */
#include "platform/qt/control_qt.h"

#include "platform/user/controls.h"
#include "platform/user/screenevents.h"

#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int largest_text = 30000;  // what a single-line field holds without a limit

// Byte offsets of the window layer to character positions of Qt's text, and back.
int to_position(const std::string& text, int offset)
{
    // Clamped, so an offset outside the text means its start or end. In "éa", byte offset 2
    // becomes position 1, and to_offset turns 1 back into 2.
    const int length = std::clamp(offset, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), length).size());
}

int to_offset(const QString& text, int position)
{
    return static_cast<int>(screen::to_bytes(text.left(position)).size());
}

// Shows an edit's state and reports the user's typing and selecting, and a text an assistive
// technology puts in (which leaves the cursor where it was when the length stays); what the
// program sets is not reported back.
class EditWidget : public QLineEdit {
public:
    EditWidget(QWidget* parent, HWND control) : QLineEdit(parent), m_control(control)
    {
        connect(this, &QLineEdit::textChanged, this, [this] { report(); });
        connect(this, &QLineEdit::selectionChanged, this, [this] { report(); });
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] { report(); });
    }

    void show_state(const port::EditState& edit, port::ControlChange what)
    {
        // Qt emits its change signals inside the setters below, so the flag must stay up until the
        // last of them returns.
        m_applying = true;
        if (what == port::ControlChange::limit)
            setMaxLength(edit.limit > 0 ? edit.limit : largest_text);
        // Equal text is not set again, since setText would clear the undo history.
        if (what == port::ControlChange::text && screen::to_bytes(text()) != edit.text)
            setText(screen::to_qstring(edit.text.c_str()));
        // A text change also needs the selection placed, because setText moves the cursor to the
        // end.
        if (what == port::ControlChange::text || what == port::ControlChange::selection) {
            const int start = to_position(edit.text, edit.selection_start);
            const int end = to_position(edit.text, edit.selection_end);
            setSelection(start, end - start);
            if (start == end)
                setCursorPosition(start);
        }
        m_applying = false;
    }

private:
    void report()
    {
        if (m_applying)
            return;
        const QString shown = text();
        // Without a selection selectionStart() is -1, so the cursor position serves as both ends.
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int end = hasSelectedText() ? selectionEnd() : start;
        winuser::report_edit(m_control, screen::to_bytes(shown), to_offset(shown, start),
                             to_offset(shown, end));
    }

    HWND m_control;
    bool m_applying = false;
};

}  // namespace

QWidget* make_edit(const port::NativeSpec& spec, QWidget* parent)
{
    auto* edit = new EditWidget(parent, spec.hwnd);
    // Set here because show_state touches the limit only for a limit change, not for the text
    // change passed next.
    edit->setMaxLength(largest_text);
    edit->show_state(spec.control->edit, port::ControlChange::text);
    edit->setFrame(spec.style & WS_BORDER);
    edit->setFocusPolicy((spec.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // The low two bits are one alignment value, so they are compared as a whole; other values keep
    // Qt's default.
    if ((spec.style & 0x3) == ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    else if ((spec.style & 0x3) == ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (spec.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(spec.style & ES_READONLY);
    route_dialog_keys(edit, spec.hwnd);
    return edit;
}

void update_edit(QWidget* widget, const port::ControlState& state, port::ControlUpdate update)
{
    // A widget of another class is left untouched.
    if (auto* edit = dynamic_cast<EditWidget*>(widget))
        edit->show_state(state.edit, update.what);
}
