/*
 * Holds the blocked top-level windows and swallows user input meant for them through one event
 * filter on the application object. block_window_input fetches that filter, which is made on first
 * need, and edits its list. From then on eventFilter sees events before their receivers do and
 * looks up each receiver's top-level window in the list.
 */
#include "platform/qt/inputblock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace screen {
namespace {

bool is_user_input(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    case QEvent::Close:
        return event.spontaneous();  // the window manager's close box; the program may close it
    default:
        return false;
    }
}

class InputBlock : public QObject {
public:
    void set(QWidget* window, bool blocked)
    {
        // Entries of destroyed windows go along with the window itself, so blocking a window twice
        // leaves one entry and a single unblock frees it.
        const auto gone = [&](const QPointer<QWidget>& w) { return w.isNull() || w == window; };
        m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(), gone), m_windows.end());
        if (blocked)
            m_windows.emplace_back(window);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The widget test must precede the cast below, since an application filter also sees
        // events for plain objects.
        if (m_windows.empty() || !receiver->isWidgetType() || !is_user_input(*event))
            return false;
        const QWidget* window = static_cast<QWidget*>(receiver)->window();
        return std::any_of(m_windows.begin(), m_windows.end(),
                           [&](const QPointer<QWidget>& w) { return w == window; });
    }

private:
    std::vector<QPointer<QWidget>> m_windows;
};

InputBlock* the_block()
{
    // The guarded pointer turns null when the application deletes its child, so a later
    // application gets a new filter.
    static QPointer<InputBlock> block;
    if (block.isNull() && qApp != nullptr) {
        block = new InputBlock;
        block->setParent(qApp);
        qApp->installEventFilter(block);
    }
    return block;
}

}  // namespace

void block_window_input(QWidget* window, bool blocked)
{
    if (InputBlock* block = the_block(); block != nullptr && window != nullptr)
        block->set(window, blocked);
}

}  // namespace screen
