#include "show/tavrinframe.h"

#include "containers/array.h"
#include "imaging/bmpimage.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/profile.h"
#include "show/dropnotice.h"

#include <chrono>
#include <cstring>

namespace {

constexpr UINT show_timer = 1;
// Posted to itself when a long run of unreadable names is dropped in slices (below).
constexpr UINT WM_RESUMELOAD = WM_USER + 1;
// Drops take at most this long before the window answers its input again; a key pressed while
// thousands of names are dropped then ends the show at once.
constexpr std::chrono::milliseconds drop_slice{40};
constexpr UINT title_ms = 10000;
// The fixed area the pictures are centred on, and the title picture in its middle.
constexpr int area_width = 640;
constexpr int area_height = 480;
constexpr int title_size = 200;
constexpr int title_x = (area_width - title_size) / 2;
constexpr int title_y = (area_height - title_size) / 2;
const char* const nothing_to_show_notice = "No picture could be shown. Choose pictures with Tavrin Setup.";

// Seconds to a timer interval: 32-bit milliseconds, so long delays stay exact, and at least
// one second, so a delay of zero or less cannot spin the show.
UINT delay_ms(short seconds) { return seconds < 1 ? 1000u : static_cast<UINT>(seconds) * 1000u; }

}  // namespace

DEFINE_RESPONSE_TABLE(TavrinFrame, TWindow)
    RESPONSE(WM_CREATE, WMCreate),
    RESPONSE(WM_TIMER, WMTimer),
    RESPONSE(WM_KEYDOWN, WMKeyDown),
    RESPONSE(WM_SYSKEYDOWN, WMSysKeyDown),
    RESPONSE(WM_LBUTTONDOWN, WMLButtonDown),
    RESPONSE(WM_RESUMELOAD, WMResumeLoad),
END_RESPONSE_TABLE;

TavrinFrame::TavrinFrame(LPCSTR ATitle) : TWindow(nullptr, ATitle, nullptr)
{
    Attr.Style = WS_POPUP | WS_MAXIMIZE | WS_BORDER | WS_SYSMENU;
    filename[0] = '\0';
    image = nullptr;
    files = new Array(20, 0, 10);
    std::strcpy(path, settings::show_scan_directory);
    std::strcpy(pattern, settings::show_scan_pattern);
    numfiles = 0;
    current = 0;
    firsttime = 1;
    delay = settings::show_builtin_delay;
    logo = nullptr;
}

TavrinFrame::~TavrinFrame()
{
    delete image;
    KillTimer(HWindow, show_timer);
    ReleaseTitle();
    delete files;
}

void TavrinFrame::GetWindowClass(WNDCLASS& AWndClass)
{
    TWindow::GetWindowClass(AWndClass);
    AWndClass.hIcon = LoadIcon(hModule, "TAVRIN_ICON");
    AWndClass.hCursor = LoadCursor(hModule, "BLANKCURS");
    AWndClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1);
}

void TavrinFrame::WMCreate(TMessage&)
{
    BuildPictureList();
    if (numfiles <= 0)
        report_nothing_to_show(NothingToShow::none_named, path);
    if (numfiles > 0) {
        SetTimer(HWindow, show_timer, title_ms, nullptr);
        image = new BMPImage;
        if (LoadCurrent() != Load::shown)  // the first readable name becomes entry 0
            return;
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

void TavrinFrame::WMTimer(TMessage&)
{
    if (firsttime) {
        firsttime = 0;
        ReleaseTitle();
        // A little more than the title itself: the picture alone shows there again.
        RECT title{200, 130, 420, 350};
        InvalidateRect(HWindow, &title, TRUE);
        SetTimer(HWindow, show_timer, delay_ms(delay), nullptr);
        return;
    }
    if (++current >= numfiles)
        current = 0;
    if (numfiles > 0 && LoadCurrent() != Load::shown)
        return;
    InvalidateRect(HWindow, nullptr, TRUE);
}

void TavrinFrame::WMResumeLoad(TMessage&)
{
    if (image != nullptr && numfiles > 0 && LoadCurrent() == Load::shown)
        InvalidateRect(HWindow, nullptr, TRUE);
}

// Unreadable names are dropped at their turn: the next name takes the dropped one's place,
// and past the end the list starts again. A long run of them is dropped in slices: when a
// slice is used up the search goes on at a message posted behind whatever input came
// meanwhile, so the show still answers a key at once.
TavrinFrame::Load TavrinFrame::LoadCurrent()
{
    const auto slice_end = std::chrono::steady_clock::now() + drop_slice;
    while (!LoadPicture(current)) {
        files->destroy(current);
        --numfiles;
        if (current >= numfiles)
            current = 0;
        if (numfiles == 0) {
            report_nothing_to_show(NothingToShow::none_readable, path);
            InvalidateRect(HWindow, nullptr, TRUE);  // the last picture goes; the notice shows
            return Load::none_left;
        }
        if (std::chrono::steady_clock::now() >= slice_end) {
            PostMessage(HWindow, WM_RESUMELOAD, 0, 0);
            return Load::pending;
        }
    }
    return Load::shown;
}

bool TavrinFrame::LoadPicture(int index)
{
    const char* name = (*files)[index];
    std::strncpy(filename, name, sizeof filename - 1);
    filename[sizeof filename - 1] = '\0';
    if (image->read(filename) != 0)
        return true;
    const Refusal* refusal = static_cast<BMPImage*>(image)->refusal();
    report_dropped(filename, refusal != nullptr ? *refusal
                                                : Refusal(Refusal::Kind::unreadable, "no reason given"));
    return false;
}

void TavrinFrame::Paint(HDC PaintDC, PAINTSTRUCT&)
{
    if (PaintDC != nullptr && numfiles <= 0)
        DrawNothingToShow(PaintDC);
    if (image == nullptr || PaintDC == nullptr || numfiles <= 0)
        return;
    const int w = image->width();
    const int h = image->height();
    // Division truncates toward zero: an 801-pixel picture starts at -80.
    const short x = static_cast<short>((area_width - w) / 2);
    const short y = static_cast<short>((area_height - h) / 2);
    image->show(PaintDC, 0, 0, x, y, 0, 0, SRCCOPY);
    if (firsttime)
        DrawTitle(PaintDC);
}

// One line in the middle of the area, and so of the screen, wider than the area if need be.
void TavrinFrame::DrawNothingToShow(HDC PaintDC)
{
    RECT area{0, 0, area_width, area_height};
    SetTextColor(PaintDC, RGB(255, 255, 255));
    SetBkMode(PaintDC, TRANSPARENT);
    DrawText(PaintDC, nothing_to_show_notice, -1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP);
}

void TavrinFrame::DrawTitle(HDC PaintDC)
{
    if (logo == nullptr)
        logo = LoadBitmap(hModule, "LOGO");
    if (logo == nullptr)
        return;
    HDC memdc = CreateCompatibleDC(PaintDC);
    if (memdc == nullptr)
        return;
    HGDIOBJ previous = SelectObject(memdc, logo);
    BitBlt(PaintDC, title_x, title_y, title_size, title_size, memdc, 0, 0, SRCCOPY);
    SelectObject(memdc, previous);
    DeleteDC(memdc);
}

void TavrinFrame::ReleaseTitle()
{
    if (logo != nullptr) {
        DeleteObject(logo);
        logo = nullptr;
    }
}

void TavrinFrame::WMKeyDown(TMessage&) { DestroyWindow(HWindow); }

// F10, Alt and keys pressed with Alt come as system keys: any key ends the show, these too.
void TavrinFrame::WMSysKeyDown(TMessage&) { DestroyWindow(HWindow); }

void TavrinFrame::WMLButtonDown(TMessage&) { DestroyWindow(HWindow); }
