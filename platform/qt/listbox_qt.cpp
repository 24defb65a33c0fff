#include "platform/qt/listbox_qt.h"

#include "platform/user/controls.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// Programmatic changes never notify, as the old list box reports only what the user does.
struct Quiet {
    explicit Quiet(int& depth) : m_depth(depth) { ++m_depth; }
    ~Quiet() { --m_depth; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    int& m_depth;
};

// Posted after the first append of a batch: its arrival, like any event's, announces the rows.
const QEvent::Type announce_event = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* parent, HWND control, DWORD style)
    : QListView(parent), m_control(control), m_notify(style & LBS_NOTIFY),
      m_sorted(style & LBS_SORT)
{
    m_rows = new ListRows(this);
    setModel(m_rows);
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
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { selection_changed(); });
}

int ListBoxWidget::add_row(std::string text)
{
    const int index = m_sorted ? m_rows->sorted_position(text) : row_count();
    return insert_row(index, std::move(text));
}

int ListBoxWidget::insert_row(int index, std::string text)
{
    if (index < -1 || index > row_count())
        return -1;
    if (index == -1 || index == row_count())
        return append_row(std::move(text));
    Quiet quiet(m_quiet);
    m_rows->insert(index, std::move(text));
    return index;
}

int ListBoxWidget::append_row(std::string text)
{
    if (!m_rows->has_unannounced())
        QCoreApplication::postEvent(this, new QEvent(announce_event));
    m_rows->append(std::move(text));
    return row_count() - 1;
}

int ListBoxWidget::remove_row(int index)
{
    if (index < 0 || index >= row_count())
        return -1;
    Quiet quiet(m_quiet);
    m_rows->remove(index);
    return row_count();
}

void ListBoxWidget::clear_rows()
{
    Quiet quiet(m_quiet);
    m_rows->clear();
}

bool ListBoxWidget::row_text(int index, std::string* text) const
{
    if (index < 0 || index >= row_count())
        return false;
    *text = m_rows->at(index);
    return true;
}

int ListBoxWidget::selected_row() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

bool ListBoxWidget::select_row(int index)
{
    if (index < -1 || index >= row_count())
        return false;
    announce_rows();
    Quiet quiet(m_quiet);
    if (index == -1) {
        clearSelection();
        return true;
    }
    const QModelIndex row = m_rows->index(index);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    scrollTo(row);
    return true;
}

bool ListBoxWidget::event(QEvent* event)
{
    announce_rows();
    return event->type() == announce_event || QListView::event(event);
}

bool ListBoxWidget::viewportEvent(QEvent* event)
{
    announce_rows();
    return QListView::viewportEvent(event);
}

void ListBoxWidget::announce_rows()
{
    // Events reach the widget while it makes its model (the model's ChildAdded).
    if (m_rows == nullptr || !m_rows->has_unannounced())
        return;
    Quiet quiet(m_quiet);
    m_rows->announce();
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
    m_in_mouse = true;
    QListView::mousePressEvent(event);
    m_in_mouse = false;
    // A click on a row reports a selection change even when it was already selected.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        notify(LBN_SELCHANGE);
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_in_mouse = true;
    QListView::mouseDoubleClickEvent(event);
    m_in_mouse = false;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        notify(LBN_DBLCLK);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    report_notification(m_control, LBN_SETFOCUS);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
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
    return list ? list->add_row(text ? text : "") : -1;
}

int native_list_insert(HWND control, int index, const char* text)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->insert_row(index, text ? text : "") : -1;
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
    return list ? list->row_count() : -1;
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
