#include "platform/qt/listbox_qt.h"

#include "platform/user/controls.h"
#include "platform/user/screenevents.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Changes the view makes while it shows the layer's state are not the user's.
struct Applying {
    explicit Applying(int& depth) : m_depth(depth) { ++m_depth; }
    ~Applying() { --m_depth; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
    int& m_depth;
};

// Posted after the first append of a batch: its arrival, like any event's, announces the rows.
const QEvent::Type announce_event = static_cast<QEvent::Type>(QEvent::registerEventType());

// Every row one line of the list's font and as wide as the widest: Qt lays out uniform rows
// by the size of one of them, and draws none shortened. Rows go without the style's own
// focus mark: the list draws its focus itself.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(ListBoxWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(m_list->row_extent(), m_list->row_height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }

private:
    ListBoxWidget* m_list;
};

}  // namespace

ListBoxWidget::ListBoxWidget(QWidget* parent, HWND control, DWORD style,
                             const port::ListBoxState* state)
    : QListView(parent), m_state(state), m_control(control), m_widths(fontMetrics()),
      m_whole_rows(!(style & LBS_NOINTEGRALHEIGHT))
{
    m_rows = new ListRows(this, &state->rows);
    m_rows->set_cut_test([this](const std::string& row) { return is_cut(row); });
    setModel(m_rows);
    setItemDelegate(new RowDelegate(this));
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);  // the layer selects
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // the scroll value is the top row
    setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    // Sideways as soon as a row is wider than the list, whatever the style asked for: a name
    // is never shown cut with nothing to reach its end.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!(style & WS_BORDER))
        setFrameShape(QFrame::NoFrame);
    // Reached by Tab only with a tab stop; the mouse always reaches it.
    setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_applying == 0 && m_state != nullptr)
            winuser::report_list_top(m_control, value);
    });
}

void ListBoxWidget::show_change(port::ControlUpdate update)
{
    if (m_state == nullptr)
        return;
    switch (update.what) {
    case port::ControlChange::row_appended:
        if (update.index == m_rows->announced())  // the first of a batch
            QCoreApplication::postEvent(this, new QEvent(announce_event));
        break;
    case port::ControlChange::row_inserted: {
        Applying applying(m_applying);
        const int widest = m_widths.widest();
        if (update.index < m_rows->announced())  // the tail is measured when announced
            m_widths.inserted(m_state->rows, static_cast<std::size_t>(update.index));
        m_rows->inserted(update.index);
        widths_changed(widest);
        break;
    }
    case port::ControlChange::row_removed: {
        Applying applying(m_applying);
        const int widest = m_widths.widest();
        if (update.index < m_rows->announced())
            m_widths.removed(static_cast<std::size_t>(update.index));
        m_rows->removed(update.index);
        widths_changed(widest);
        break;
    }
    case port::ControlChange::rows_reset: {
        Applying applying(m_applying);
        const int widest = m_widths.widest();
        m_widths.reset();
        m_rows->reset();
        widths_changed(widest);
        show_top();
        break;
    }
    case port::ControlChange::selection: show_selection(); break;
    case port::ControlChange::top: show_top(); break;
    default: break;
    }
}

int ListBoxWidget::page_rows()
{
    announce_rows();
    return std::max(1, viewport()->height() / row_height());
}

// The bar's room is what Qt's scroll area takes from the viewport for it.
port::ListBoxMetrics ListBoxWidget::metrics()
{
    ensurePolished();
    return port::ListBoxMetrics{row_height(), 2 * frameWidth(),
                                horizontalScrollBar()->sizeHint().height()};
}

// One line of the font, with a pixel above and below so nothing of it (an underscore, the
// descent of a "g") touches the next row or the frame.
int ListBoxWidget::row_height() const { return fontMetrics().height() + 2; }

// The style's room on each side of a row's text.
int ListBoxWidget::text_margin() const
{
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

int ListBoxWidget::row_extent() const { return m_widths.widest() + 2 * text_margin(); }

bool ListBoxWidget::is_cut(const std::string& row) const
{
    return m_widths.exact(row) + 2 * text_margin() > viewport()->width();
}

// Uniform rows are laid out by the size of one: a new widest width is a new layout.
void ListBoxWidget::widths_changed(int widest_before)
{
    if (m_widths.widest() != widest_before)
        scheduleDelayedItemsLayout();
}

// The viewport keeps a whole number of rows; the rest of the frame below them stays empty.
void ListBoxWidget::keep_whole_rows()
{
    const QScrollBar* sideways = horizontalScrollBar();
    const int bar = sideways->isVisibleTo(this) ? sideways->height() : 0;
    const int room = std::max(0, contentsRect().height() - bar);
    const int spare = m_whole_rows ? room % row_height() : 0;
    if (viewportMargins().bottom() != spare)
        setViewportMargins(0, 0, 0, spare);
}

void ListBoxWidget::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_state != nullptr) {
        const int widest = m_widths.widest();
        m_widths.set_font(fontMetrics(), m_state->rows);
        widths_changed(widest);
    }
}

int ListBoxWidget::row_count() const { return m_rows != nullptr ? m_rows->rowCount() : 0; }

QString ListBoxWidget::row_text(int row, int role) const
{
    return row >= 0 && row < row_count() ? m_rows->index(row).data(role).toString() : QString();
}

int ListBoxWidget::selected_row() const { return m_state ? m_state->selection : -1; }

QRect ListBoxWidget::row_rect(int row) const
{
    return row >= 0 && row < row_count() ? visualRect(m_rows->index(row)) : QRect();
}

void ListBoxWidget::choose_row(int row, bool open)
{
    if (m_state != nullptr && row >= 0 && row < row_count())
        winuser::report_list_click(m_control, row, open);
}

void ListBoxWidget::detach()
{
    Applying applying(m_applying);
    m_rows->detach();
    m_widths.reset();
    m_state = nullptr;
}

void ListBoxWidget::show_selection()
{
    announce_rows();
    Applying applying(m_applying);
    const int row = m_state->selection;
    if (row < 0 || row >= m_rows->rowCount()) {
        selectionModel()->clear();
    } else {
        selectionModel()->setCurrentIndex(m_rows->index(row), QItemSelectionModel::ClearAndSelect);
    }
    show_top();
}

void ListBoxWidget::show_top()
{
    Applying applying(m_applying);
    verticalScrollBar()->setValue(m_state ? m_state->top : 0);
}

void ListBoxWidget::updateGeometries()
{
    // The scroll range is set here, after a layout: the top row may only now be reachable.
    Applying applying(m_applying);
    QListView::updateGeometries();
    keep_whole_rows();
    if (m_state != nullptr)
        verticalScrollBar()->setValue(m_state->top);
}

void ListBoxWidget::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (hasFocus())
        draw_focus();
}

void ListBoxWidget::draw_focus()
{
    const int count = m_rows->rowCount();
    const int selected = m_state ? m_state->selection : -1;
    const int row = selected >= 0 && selected < count ? selected : (m_state && count > 0 ? m_state->top : -1);
    QRect box = viewport()->rect();
    bool on_selection = false;
    if (row >= 0 && row < count) {
        box = visualRect(m_rows->index(row));
        on_selection = row == selected;
    }
    if (!box.isValid() || !box.intersects(viewport()->rect()))
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(on_selection ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

// Qt's item view would make its first row current as the focus comes, and scroll to it; the
// focus here moves nothing.
void ListBoxWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

bool ListBoxWidget::event(QEvent* event)
{
    announce_rows();
    if (event->type() == announce_event)
        return true;
    const bool handled = QListView::event(event);
    if (event->type() == QEvent::Paint)
        paint_spare_room();
    return handled;
}

// The room below the last whole row looks like the rows' own background, not like the frame.
void ListBoxWidget::paint_spare_room()
{
    const int spare = viewportMargins().bottom();
    if (spare <= 0)
        return;
    const QRect rows = viewport()->geometry();
    QPainter painter(this);
    painter.fillRect(QRect(rows.left(), rows.bottom() + 1, rows.width(), spare),
                     viewport()->palette().brush(viewport()->backgroundRole()));
}

bool ListBoxWidget::viewportEvent(QEvent* event)
{
    announce_rows();
    return QListView::viewportEvent(event);
}

void ListBoxWidget::announce_rows()
{
    // Events reach the widget while it makes its model (the model's ChildAdded).
    if (m_rows == nullptr || m_state == nullptr || !m_rows->has_unannounced())
        return;
    Applying applying(m_applying);
    const int widest = m_widths.widest();
    const auto known = static_cast<std::size_t>(m_rows->announced());
    m_widths.appended(m_state->rows, m_state->rows.size() - known);
    m_rows->announce();
    widths_changed(widest);
}

int ListBoxWidget::row_at(const QMouseEvent& event) const
{
    const QModelIndex row = indexAt(event.position().toPoint());
    return row.isValid() ? row.row() : -1;
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);  // the focus
    const int row = row_at(*event);
    if (event->button() == Qt::LeftButton && row >= 0)
        winuser::report_list_click(m_control, row, false);
}

// Typing selects by the window layer's rule, one character at a time.
void ListBoxWidget::keyboardSearch(const QString& search)
{
    const std::string typed = screen::to_bytes(search.right(1));
    if (typed.size() == 1)
        winuser::report_list_char(m_control, typed[0]);
}

void ListBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();  // no dragging of the selection or of rows
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = row_at(*event);
    if (event->button() == Qt::LeftButton && row >= 0)
        winuser::report_list_click(m_control, row, true);
}

QWidget* make_list_box(const port::NativeSpec& spec, QWidget* parent)
{
    auto* list = new ListBoxWidget(parent, spec.hwnd, spec.style, &spec.control->list);
    route_dialog_keys(list, spec.hwnd);
    return list;
}

void update_list_box(QWidget* widget, const port::ControlState&, port::ControlUpdate update)
{
    if (auto* list = qobject_cast<ListBoxWidget*>(widget))
        list->show_change(update);
}

int list_view_page_rows(HWND control)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->page_rows() : 1;
}

port::ListBoxMetrics list_view_metrics(HWND control)
{
    auto* list = control_widget<ListBoxWidget>(control);
    return list ? list->metrics() : port::ListBoxMetrics{};
}
