/*
 * Turns icon and cursor file bytes, or numeric system ids, into small handles, and puts what a
 * handle names on a window's widget. Two tables, one for cursors and one for icons, hold the Qt
 * objects; they grow only at the end, so a handle keeps its meaning once given out. Each maker
 * starts the screen first and returns null when that or the decoding fails. The checks and setters
 * test a handle against the current table size before they index with it. The tables and the
 * system id caches are static and have no lock of their own.
 */
#include "platform/gdi/iconfile.h"
#include "platform/qt/hiddenpointer.h"
#include "platform/qt/qtwindows.h"
#include "platform/qt/screen.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <cstring>
#include <optional>
#include <vector>

namespace screen {
namespace {

struct CursorEntry {
    QCursor cursor;
    // Worked out once when the entry is made, so cursor_is_blank needs no look at pixels.
    bool blank = false;
};

// Handles are small tagged numbers: (index + 1) * 16 + tag.
constexpr std::uintptr_t cursor_tag = 0xC;
// The tags differ, so a cursor handle is refused where an icon is expected: the first cursor is
// 0x1C, the first icon 0x1A.
constexpr std::uintptr_t icon_tag = 0xA;

std::vector<CursorEntry>& cursors()
{
    static std::vector<CursorEntry> table;
    return table;
}

// A system icon is the style's, looked up in the icon theme only when a window shows it: most
// programs name one in their window class and never show it.
struct IconEntry {
    QIcon icon;
    // Set while the icon is still to be looked up; empty for an icon from a file and after the
    // first use.
    std::optional<QStyle::StandardPixmap> standard;
};

std::vector<IconEntry>& icons()
{
    static std::vector<IconEntry> table;
    return table;
}

// Takes the entry itself, not a copy, because the first call stores the icon it finds and clears
// the mark. The reference returned points into the table and holds only until add_icon makes the
// vector grow.
const QIcon& resolved(IconEntry& entry)
{
    if (entry.standard) {
        entry.icon = QApplication::style()->standardIcon(*entry.standard);
        entry.standard.reset();
    }
    return entry.icon;
}

template <typename Handle>
Handle make_handle(std::size_t index, std::uintptr_t tag)
{
    // Index 2 with the cursor tag gives 3 * 16 + 0xC = 0x3C. Adding one keeps the part above the
    // tag from being zero, which index_of relies on.
    return reinterpret_cast<Handle>(((index + 1) << 4) | tag);
}

template <typename Handle>
std::optional<std::size_t> index_of(Handle handle, std::uintptr_t tag, std::size_t count)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    // Null fails on the tag. A zero upper part is refused before the subtraction below could wrap
    // around. 0x3C passes with three entries and gives index 2; with two entries it is refused.
    if ((value & 0xF) != tag || (value >> 4) == 0 || (value >> 4) > count)
        return std::nullopt;
    return (value >> 4) - 1;
}

bool every_pixel_transparent(const QImage& image)
{
    // In this format each pixel is one QRgb, whatever the image came in; a format without alpha
    // comes out opaque and ends the loop at its first pixel.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                return false;
        }
    }
    return true;
}

// Accepts a failed read and passes it on as no image, so callers have a single result to check.
std::optional<QImage> decode(const Result<IconFileImage>& read)
{
    if (!read.ok())
        return std::nullopt;
    const IconFileImage& file = read.value();
    if (icon_image_is_png(file)) {  // Qt's own PNG reader, not an image plugin
        // The PNG data begins icon_image_offset bytes into as_ico, so the length is shortened by
        // as much.
        QImage image;
        if (!image.loadFromData(file.as_ico.data() + icon_image_offset,
                                static_cast<int>(file.as_ico.size() - icon_image_offset), "PNG")
            || image.isNull())
            return std::nullopt;
        return image;
    }
    const Result<IconPixels> pixels = decode_icon_pixels(file);
    if (!pixels.ok())
        return std::nullopt;
    const IconPixels& p = pixels.value();
    QImage image(p.width, p.height, QImage::Format_ARGB32);
    // Qt gives a null image for an impossible size or when memory is short; its rows must not be
    // written.
    if (image.isNull())
        return std::nullopt;
    // Copied row by row because Qt decides where its rows start, while the source rows follow each
    // other without gaps: at width 32, row 2 starts at element 64 and takes 128 bytes.
    for (int y = 0; y < p.height; ++y)
        std::memcpy(image.scanLine(y), p.argb.data() + static_cast<std::size_t>(y) * p.width,
                    static_cast<std::size_t>(p.width) * 4);
    return image;
}

HCURSOR add_cursor(CursorEntry entry)
{
    // The entry must be in the table before the handle is made, since its index is the new size
    // less one.
    cursors().push_back(std::move(entry));
    return make_handle<HCURSOR>(cursors().size() - 1, cursor_tag);
}

HICON add_icon(IconEntry entry)
{
    icons().push_back(std::move(entry));
    return make_handle<HICON>(icons().size() - 1, icon_tag);
}

}  // namespace

HCURSOR cursor_from_file(const unsigned char* data, std::size_t size)
{
    if (!screen_start().ok())  // a cursor or icon is made on the screen
        return nullptr;
    const Result<IconFileImage> file = read_icon_file(data, size);
    const std::optional<QImage> image = decode(file);
    if (!image)
        return nullptr;
    // An image came out, so the read succeeded and file.value() may be asked for the hot spot. A
    // blank image takes the shared hidden pointer and drops its hot spot.
    CursorEntry entry;
    entry.blank = every_pixel_transparent(*image);
    entry.cursor = entry.blank ? hidden_pointer()
                               : QCursor(QPixmap::fromImage(*image), file.value().hot_x,
                                         file.value().hot_y);
    return add_cursor(entry);
}

HICON icon_from_file(const unsigned char* data, std::size_t size)
{
    if (!screen_start().ok())  // a cursor or icon is made on the screen
        return nullptr;
    const std::optional<QImage> image = decode(read_icon_file(data, size));
    if (!image)
        return nullptr;
    return add_icon(IconEntry{QIcon(QPixmap::fromImage(*image)), std::nullopt});
}

HCURSOR system_cursor(unsigned id)
{
    if (!screen_start().ok())  // a cursor or icon is made on the screen
        return nullptr;
    // Keeps one handle per id, so repeated requests do not lengthen the cursor table.
    static std::vector<std::pair<unsigned, HCURSOR>> made;
    for (const auto& [known, handle] : made) {
        if (known == id)
            return handle;
    }
    Qt::CursorShape shape;
    switch (id) {
    case 32512: shape = Qt::ArrowCursor; break;      // IDC_ARROW
    case 32513: shape = Qt::IBeamCursor; break;      // IDC_IBEAM
    case 32514: shape = Qt::WaitCursor; break;       // IDC_WAIT
    case 32515: shape = Qt::CrossCursor; break;      // IDC_CROSS
    case 32516: shape = Qt::UpArrowCursor; break;    // IDC_UPARROW
    case 32642: shape = Qt::SizeFDiagCursor; break;  // IDC_SIZENWSE
    case 32643: shape = Qt::SizeBDiagCursor; break;  // IDC_SIZENESW
    case 32644: shape = Qt::SizeHorCursor; break;    // IDC_SIZEWE
    case 32645: shape = Qt::SizeVerCursor; break;    // IDC_SIZENS
    case 32646: shape = Qt::SizeAllCursor; break;    // IDC_SIZEALL
    // An unknown id adds nothing to the table or to the known ids.
    default: return nullptr;
    }
    HCURSOR handle = add_cursor(CursorEntry{QCursor(shape), false});
    made.emplace_back(id, handle);
    return handle;
}

HICON system_icon(unsigned id)
{
    // The range is tested first, so an id outside it does not start the screen.
    if (id < 32512 || id > 32517 || !screen_start().ok())  // IDI_APPLICATION .. IDI_WINLOGO
        return nullptr;
    static std::vector<std::pair<unsigned, HICON>> made;
    for (const auto& [known, handle] : made) {
        if (known == id)
            return handle;
    }
    // Stays the choice for 32512 and 32517, which the tests below do not name.
    QStyle::StandardPixmap kind = QStyle::SP_DesktopIcon;
    if (id == 32513)
        kind = QStyle::SP_MessageBoxCritical;  // IDI_HAND
    else if (id == 32514)
        kind = QStyle::SP_MessageBoxQuestion;  // IDI_QUESTION
    else if (id == 32515)
        kind = QStyle::SP_MessageBoxWarning;   // IDI_EXCLAMATION
    else if (id == 32516)
        kind = QStyle::SP_MessageBoxInformation;  // IDI_ASTERISK
    HICON handle = add_icon(IconEntry{QIcon(), kind});
    made.emplace_back(id, handle);
    return handle;
}

bool cursor_is_blank(HCURSOR cursor)
{
    // A handle that names no cursor gives false, the same answer as a visible cursor;
    // cursor_exists tells them apart.
    const auto index = index_of(cursor, cursor_tag, cursors().size());
    return index && cursors()[*index].blank;
}

bool cursor_exists(HCURSOR cursor)
{
    return index_of(cursor, cursor_tag, cursors().size()).has_value();
}

bool icon_exists(HICON icon) { return index_of(icon, icon_tag, icons().size()).has_value(); }

void native_set_cursor(HWND hwnd, HCURSOR cursor)
{
    QWidget* widget = widget_for(hwnd);
    if (widget == nullptr)
        return;
    // Null or an unknown handle removes the widget's own cursor, and Qt then shows the one it
    // inherits.
    const auto index = index_of(cursor, cursor_tag, cursors().size());
    if (index)
        widget->setCursor(cursors()[*index].cursor);
    else
        widget->unsetCursor();
}

void native_set_icon(HWND hwnd, HICON icon)
{
    QWidget* widget = widget_for(hwnd);
    const auto index = index_of(icon, icon_tag, icons().size());
    // Only a top-level widget takes the icon, and an unknown handle leaves the present one in
    // place. A system icon is looked up here at its first use.
    if (widget != nullptr && widget->isWindow() && index)
        widget->setWindowIcon(resolved(icons()[*index]));
}

}  // namespace screen
