// The setup program's dialog opened as the program opens it, on the X server and at the text
// resolution its environment gives, and checked from the pixels on the screen: every control
// lies whole inside the dialog, its frame is drawn all round and its text fits without being
// cut, and each list's frame holds whole rows. Prints one "fail:" line per fault and exits 1
// when there is any; argv[1] names the PNG file the screenshot is written to.
#include "framework/owl.h"
#include "platform/qt/qtwindows.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"
#include "setup/tsetupapplication.h"
#include "support/files.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QtMath>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

int failures = 0;

QString text_of(const QWidget* w);

void fail(const QWidget* control, const std::string& why)
{
    QString name = control ? control->accessibleName() : QString();
    if (name.isEmpty() && control)
        name = text_of(control).isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : text_of(control);
    std::printf("fail: %s: %s\n", name.toStdString().c_str(), why.c_str());
    ++failures;
}

void pump_for_a_moment()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    QCoreApplication::processEvents();
}

bool framed(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QLineEdit*>(w);
}

// What a control shows as text, without the blanks at its end.
QString text_of(const QWidget* w)
{
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* edit = qobject_cast<const QLineEdit*>(w))
        text = edit->text();
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

class Shot {
public:
    Shot(QImage image, double scale, QRgb background)
        : m_image(std::move(image)), m_scale(scale), m_background(background) {}

    // A control's rectangle in the shot's device pixels.
    QRect device(const QRect& r) const
    {
        return QRect(qRound(r.x() * m_scale), qRound(r.y() * m_scale), qRound(r.width() * m_scale),
                     qRound(r.height() * m_scale));
    }
    bool is_background(int x, int y) const { return (m_image.pixel(x, y) & 0xFFFFFF) == (m_background & 0xFFFFFF); }
    bool is_ink(int x, int y) const { return is_ink_colour(m_image.pixel(x, y)); }
    static bool is_ink_colour(QRgb pixel) { return qGray(pixel) < 160; }

    // Whether each side of `r` is drawn whole along some line at most `depth` pixels inside
    // it (styles draw frames on the first or the last device pixel of a scaled one); the
    // corners are left out, styles round them.
    std::string broken_side(const QRect& r, int depth, int corner) const
    {
        const auto row_whole = [&](int y) {
            for (int x = r.left() + corner; x <= r.right() - corner; ++x)
                if (is_background(x, y))
                    return false;
            return true;
        };
        const auto column_whole = [&](int x) {
            for (int y = r.top() + corner; y <= r.bottom() - corner; ++y)
                if (is_background(x, y))
                    return false;
            return true;
        };
        const auto any = [&](auto whole, int from, int step) {
            for (int i = 0; i <= depth; ++i)
                if (whole(from + i * step))
                    return true;
            return false;
        };
        if (!any(row_whole, r.top(), 1))
            return "top";
        if (!any(row_whole, r.bottom(), -1))
            return "bottom";
        if (!any(column_whole, r.left(), 1))
            return "left";
        if (!any(column_whole, r.right(), -1))
            return "right";
        return {};
    }

    // The bounding box of the ink inside `area`, in its own coordinates.
    QRect ink_box(const QRect& area) const { return ink_bounds(m_image, area); }

    static QRect ink_bounds(const QImage& image, const QRect& area)
    {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (is_ink_colour(image.pixel(x, y)))
                    box |= QRect(x - area.left(), y - area.top(), 1, 1);
        return box;
    }

private:
    QImage m_image;
    double m_scale;
    QRgb m_background;
};

// The ink of `text` drawn in `font` with room all round, at the screen's scale: how large
// the text is when nothing cuts it.
QSize free_ink(const QString& text, const QFont& font, double scale)
{
    const QFontMetrics metrics(font);
    QImage image(qCeil((metrics.horizontalAdvance(text) + 20) * scale),
                 qCeil((metrics.height() + 20) * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 10 + metrics.ascent(), text);
    painter.end();
    return Shot::ink_bounds(image, image.rect()).size();
}

void check_control(QWidget* w, const QWidget& dialog, const std::vector<QWidget*>& all, const Shot& shot)
{
    const QRect r = w->geometry();
    if (!dialog.rect().contains(r))
        fail(w, "reaches outside the dialog");
    const QRect d = shot.device(r);
    const int px = std::max(1, qRound(dialog.devicePixelRatioF()));
    if (framed(w)) {
        for (QWidget* other : all)
            if (other != w && other->geometry().intersects(r))
                fail(w, "overlapped by " + text_of(other).toStdString());
        if (const std::string side = shot.broken_side(d, 2 * px, 3 * px); !side.empty())
            fail(w, "its frame is broken at its " + side);
    }
    const QString text = text_of(w);
    if (text.isEmpty())
        return;
    // Room for the text inside a frame and its margin, and all of its ink on the screen:
    // text cut at an edge, or shortened, shows less.
    const int room = r.width() - (framed(w) ? 6 : 0);
    if (w->fontMetrics().horizontalAdvance(text) > room)
        fail(w, "text wider than the control");
    if (w->fontMetrics().height() > r.height())
        fail(w, "text higher than the control");
    const int frame = framed(w) ? 2 * px : 0;
    const QSize shown = shot.ink_box(d.adjusted(frame, frame, -frame, -frame)).size();
    const QSize whole = free_ink(text, w->font(), w->devicePixelRatioF());
    if (shown.width() < whole.width() - px || shown.height() < whole.height() - px)
        fail(w, "text cut: " + std::to_string(shown.width()) + "x" + std::to_string(shown.height())
                    + " of its " + std::to_string(whole.width()) + "x" + std::to_string(whole.height())
                    + " pixels shown");
}

// Every push button has the dialog's one font, and its text keeps clear of its frame: the
// ink of the text lies inside the button with at least a margin of background around it.
void check_push_buttons(const std::vector<QWidget*>& controls, const Shot& shot)
{
    const QAbstractButton* first = nullptr;
    for (QWidget* w : controls) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button == nullptr)
            continue;
        if (first == nullptr)
            first = button;
        else if (button->font() != first->font())
            fail(button, "a font other than " + first->text().toStdString() + "'s");
        const QRect d = shot.device(button->geometry());
        const int px = std::max(1, qRound(button->devicePixelRatioF()));
        // Inside the frame (its line and shading) and a margin of one logical pixel.
        const int inset = 3 * px;
        const QRect inner = d.adjusted(inset, inset, -inset, -inset);
        const QRect ink = shot.ink_box(inner);
        if (ink.isEmpty()) {
            fail(button, "no text drawn");
            continue;
        }
        if (ink.left() < px || ink.right() > inner.width() - 1 - px)
            fail(button, "text touches its frame: ink from " + std::to_string(ink.left()) + " to "
                             + std::to_string(ink.right()) + " in " + std::to_string(inner.width())
                             + " pixels");
    }
}

// The title picture drawn as its own 16 colours: scaled by whole device pixels, never smoothed.
void check_title_picture(const std::vector<QWidget*>& controls, const Shot& shot, const QImage& image)
{
    for (QWidget* w : controls) {
        auto* title = qobject_cast<QLabel*>(w);
        if (title == nullptr || title->objectName() != QLatin1String("BorBtnBitmap"))
            continue;
        const QSize size = title->pixmap().size();
        const QRect picture(title->x() + (title->width() - size.width()) / 2,
                            title->y() + (title->height() - size.height()) / 2, size.width(),
                            size.height());
        const QRect d = shot.device(picture);
        QSet<QRgb> colours;
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                colours.insert(image.pixel(x, y));
        std::printf("title picture: %lld colours\n", static_cast<long long>(colours.size()));
        if (colours.size() > 16)
            fail(title, "title picture smoothed: " + std::to_string(colours.size()) + " colours");
        return;
    }
    fail(nullptr, "no title picture");
}

// Every visible row of every list drawn whole from top to bottom: an underscore or a
// descender cut off by the row below or by the frame shows less ink than the text has.
void check_list_rows(const std::vector<QWidget*>& controls, const Shot& shot)
{
    for (QWidget* w : controls) {
        auto* list = qobject_cast<QAbstractItemView*>(w);
        if (list == nullptr)
            continue;
        const int px = std::max(1, qRound(list->devicePixelRatioF()));
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QRect in_view = list->visualRect(index) & list->viewport()->rect();
            if (in_view.height() < list->visualRect(index).height())
                continue;  // not wholly in view
            const QPoint origin = list->viewport()->mapTo(list->window(), in_view.topLeft());
            const QRect d = shot.device(QRect(origin, in_view.size()));
            const QString text = index.data().toString();
            const QSize shown = shot.ink_box(d).size();
            const QSize whole = free_ink(text, list->font(), list->devicePixelRatioF());
            if (shown.height() < whole.height() - px)
                fail(list, "row \"" + text.toStdString() + "\" cut: " + std::to_string(shown.height())
                               + " of its " + std::to_string(whole.height()) + " pixels high");
        }
    }
}

// Each list's frame is the window layer's rectangle for it and holds the most whole rows that
// fit in the template's height, above the room of the sideways bar when its style has one; no
// room is left under the last row while the bar shows as the style has it.
void check_list_heights(HWND dialog)
{
    struct List {
        int id;
        int template_height;  // dialog units
    };
    const List lists[] = {{102, 82}, {111, 79}, {108, 35}};
    for (const List& l : lists) {
        HWND control = GetDlgItem(dialog, l.id);
        auto* list = qobject_cast<QAbstractItemView*>(screen::widget_for(control));
        if (list == nullptr || list->model()->rowCount() == 0) {
            fail(nullptr, "list " + std::to_string(l.id) + " missing or empty");
            continue;
        }
        RECT client{};
        GetClientRect(control, &client);
        RECT asked{0, 0, 0, l.template_height};
        MapDialogRect(dialog, &asked);
        const int height = client.bottom - client.top;
        if (height != list->height() || client.right - client.left != list->width())
            fail(list, "the window layer has it " + std::to_string(height) + " high, the screen "
                           + std::to_string(list->height()));
        const bool sideways = (GetWindowLong(control, GWL_STYLE) & WS_HSCROLL) != 0;
        const int bar = sideways ? list->horizontalScrollBar()->sizeHint().height() : 0;
        const int row = list->visualRect(list->model()->index(0, 0)).height();
        const int rows = height - 2 * list->frameWidth() - bar;
        std::printf("list %d: %d high, %d rows of %d, template %d\n", l.id, height,
                    row > 0 ? rows / row : 0, row, static_cast<int>(asked.bottom));
        if (row <= 0 || rows < row || rows % row != 0)
            fail(list, "its frame holds " + std::to_string(rows) + " pixels of rows "
                           + std::to_string(row) + " high");
        else if (height > asked.bottom || height + row <= asked.bottom)
            fail(list, "not the most whole rows its template's height holds");
        if (list->horizontalScrollBar()->isVisible() == sideways && list->viewport()->height() != rows)
            fail(list, "room left under its last row: " + std::to_string(list->viewport()->height())
                           + " pixels shown of " + std::to_string(rows));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s screenshot.png\n", argv[0]);
        return 2;
    }
    static char command_line[] = "";
    auto app = std::make_unique<TSetupApplication>("Setup", reinterpret_cast<HINSTANCE>(1), nullptr,
                                                   command_line, SW_SHOWNORMAL);
    app->InitInstance();
    if (app->MainWindow == nullptr || app->Status != 0) {
        std::printf("fail: the dialog did not open\n");
        return 1;
    }
    QWidget* dialog = screen::widget_for(app->MainWindow->HWindow);
    // On the screen once the server's pixels are what the dialog draws.
    QImage shot;
    const bool shown = wait_until([&] {
        pump_for_a_moment();
        if (dialog == nullptr || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return false;
        shot = dialog->screen()->grabWindow(dialog->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return !shot.isNull() && shot.size() == drawn.size() && shot == drawn;
    }, std::chrono::seconds(20));
    if (!shown) {
        std::printf("fail: the dialog never showed on the screen as drawn\n");
        return 1;
    }
    shot.save(QString::fromLocal8Bit(argv[1]));
    const double scale = shot.width() / static_cast<double>(dialog->width());
    std::printf("dpi %.0f, scale %.2f, dialog %dx%d\n", dialog->logicalDpiY() * dialog->devicePixelRatioF(),
                scale, dialog->width(), dialog->height());
    if (!dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
        fail(nullptr, "the dialog does not fit the screen");
    std::vector<QWidget*> controls;
    for (QObject* child : dialog->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && w->isVisible())
            controls.push_back(w);
    const Shot pixels(shot, scale, shot.pixel(1, 1));
    for (QWidget* w : controls)
        check_control(w, *dialog, controls, pixels);
    check_push_buttons(controls, pixels);
    check_title_picture(controls, pixels, shot);
    check_list_rows(controls, pixels);
    check_list_heights(app->MainWindow->HWindow);
    std::printf("%zu controls, %d faults\n", controls.size(), failures);
    return failures == 0 ? 0 : 1;
}
