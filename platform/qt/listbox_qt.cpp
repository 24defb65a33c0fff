#include "platform/qt/listbox_qt.h"

#include "platform/user/controls.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstring>

namespace {

constexpr int bytes_role = Qt::UserRole;  // the row's text exactly as the program gave it

// Programmatic changes never notify, as the old list box reports only what the user does.
struct Quiet {
    explicit Quiet(int& depth) : m_depth(depth) { ++m_depth; }
    ~Quiet() { --m_depth; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    int& m_depth;
};

QListWidgetItem* make_item(const QByteArray& text)
{
    auto* item = new QListWidgetItem(QString::fromUtf8(text));
    item->setData(bytes_role, text);
    return item;
}

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* host, HWND control, DWORD style)
    : QListWidget(host), m_control(control), m_notify(style & LBS_NOTIFY),
      m_sorted(style & LBS_SORT)
{
    constexpr DWORD vertical_bar = 0x00200000;    // WS_VSCROLL
    constexpr DWORD horizontal_bar = 0x00100000;  // WS_HSCROLL
    constexpr DWORD border = 0x00800000;          // WS_BORDER
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy((style & vertical_bar) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & horizontal_bar) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    if (!(style & border))
        setFrameShape(QFrame::NoFrame);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { selection_changed(); });
}

int ListBoxWidget::add(const QByteArray& text)
{
    int index = count();
    if (m_sorted) {
        for (index = 0; index < count(); ++index) {
            if (item(index)->data(bytes_role).toByteArray() > text)
                break;
        }
    }
    return insert(index, text);
}

int ListBoxWidget::insert(int index, const QByteArray& text)
{
    if (index < -1 || index > count())
        return -1;
    if (index == -1)
        index = count();
    Quiet quiet(m_quiet);
    insertItem(index, make_item(text));
    return index;
}

int ListBoxWidget::remove(int index)
{
    if (index < 0 || index >= count())
        return -1;
    Quiet quiet(m_quiet);
    delete takeItem(index);
    return count();
}

void ListBoxWidget::reset()
{
    Quiet quiet(m_quiet);
    clear();
}

bool ListBoxWidget::text_of(int index, std::string* text) const
{
    if (index < 0 || index >= count())
        return false;
    const QByteArray bytes = item(index)->data(bytes_role).toByteArray();
    text->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

int ListBoxWidget::selection() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

bool ListBoxWidget::select(int index)
{
    if (index < -1 || index >= count())
        return false;
    Quiet quiet(m_quiet);
    if (index == -1) {
        clearSelection();
        return true;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
    return true;
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
    m_in_mouse = true;
    QListWidget::mousePressEvent(event);
    m_in_mouse = false;
    // A click on a row reports a selection change even when it was already selected.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr)
        notify(LBN_SELCHANGE);
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_in_mouse = true;
    QListWidget::mouseDoubleClickEvent(event);
    m_in_mouse = false;
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) != nullptr)
        notify(LBN_DBLCLK);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    report_notification(m_control, LBN_SETFOCUS);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    report_notification(m_control, LBN_KILLFOCUS);
}

void ListBoxWidget::selection_changed()
{
    if (m_quiet == 0 && !m_in_mouse)
        notify(LBN_SELCHANGE);  // moved by the keyboard
}

void ListBoxWidget::notify(WORD code)
{
    if (m_notify)
        report_notification(m_control, code);
}

QWidget* make_list_box(QWidget* host, HWND control, DWORD style)
{
    return new ListBoxWidget(host, control, style);
}
