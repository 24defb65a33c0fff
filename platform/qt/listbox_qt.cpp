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

ListBoxWidget::ListBoxWidget(QWidget* parent, HWND control, DWORD style)
    : QListWidget(parent), m_control(control), m_notify(style & LBS_NOTIFY),
      m_sorted(style & LBS_SORT)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    if (!(style & WS_BORDER))
        setFrameShape(QFrame::NoFrame);
    // Reached by Tab only with a tab stop; the mouse always reaches it.
    setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { selection_changed(); });
}

int ListBoxWidget::add_row(const QByteArray& text)
{
    int index = count();
    if (m_sorted) {
        for (index = 0; index < count(); ++index) {
            if (item(index)->data(bytes_role).toByteArray() > text)
                break;
        }
    }
    return insert_row(index, text);
}

int ListBoxWidget::insert_row(int index, const QByteArray& text)
{
    if (index < -1 || index > count())
        return -1;
    if (index == -1)
        index = count();
    Quiet quiet(m_quiet);
    insertItem(index, make_item(text));
    return index;
}

int ListBoxWidget::remove_row(int index)
{
    if (index < 0 || index >= count())
        return -1;
    Quiet quiet(m_quiet);
    delete takeItem(index);
    return count();
}

void ListBoxWidget::clear_rows()
{
    Quiet quiet(m_quiet);
    clear();
}

bool ListBoxWidget::row_text(int index, std::string* text) const
{
    if (index < 0 || index >= count())
        return false;
    const QByteArray bytes = item(index)->data(bytes_role).toByteArray();
    text->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

int ListBoxWidget::selected_row() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

bool ListBoxWidget::select_row(int index)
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

QWidget* make_list_box(HWND control, QWidget* parent, const CREATESTRUCT& create)
{
    auto* list = new ListBoxWidget(parent, control, static_cast<DWORD>(create.style));
    route_dialog_keys(list, control);
    return list;
}

int native_list_add(HWND control, const char* text)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->add_row(QByteArray(text ? text : "")) : -1;
}

int native_list_insert(HWND control, int index, const char* text)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->insert_row(index, QByteArray(text ? text : "")) : -1;
}

int native_list_delete(HWND control, int index)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->remove_row(index) : -1;
}

void native_list_reset(HWND control)
{
    if (auto* list = control_widget<ListBoxWidget>(control))
        list->clear_rows();
}

int native_list_count(HWND control)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->count() : -1;
}

bool native_list_text(HWND control, int index, std::string* text)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list && list->row_text(index, text);
}

int native_list_selection(HWND control)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->selected_row() : -1;
}

bool native_list_select(HWND control, int index)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list && list->select_row(index);
}
