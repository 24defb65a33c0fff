/*
 * Fits a list box's height to whole rows: keep_integral_height gathers the window's size and style
 * and the screen's metrics, list_integral_height does the arithmetic, and the window is resized
 * only when the result differs.
 */
#include "platform/user/listheight.h"

#include "platform/user/controls.h"
#include "platform/user/window.h"
#include "platform/user/windowtable.h"

#include <algorithm>

namespace winuser {

int list_integral_height(int asked, const port::ListBoxMetrics& metrics, bool sideways_bar)
{
    if (metrics.row_height <= 0)
        return asked;
    const int around = metrics.frame + (sideways_bar ? metrics.sideways_bar : 0);
    // For 100 pixels, a frame of 2 and rows of 16, 98 / 16 gives 6 rows and a height of 98. Asking
    // for 98 gives 98 again, which is what ends the repeated sizing.
    const int rows = std::max(1, (asked - around) / metrics.row_height);
    return around + rows * metrics.row_height;
}

void keep_integral_height(HWND control)
{
    const WindowRecord* window = find_window(control);
    if (window == nullptr || (window->style & LBS_NOINTEGRALHEIGHT))
        return;
    const RECT r = window->rect;
    const int height = list_integral_height(r.bottom - r.top,
                                            port::the_screen().list_box_metrics(control),
                                            (window->style & WS_HSCROLL) != 0);
    // Sizing again sends WM_SIZE again, which finds the height integral already.
    if (height != r.bottom - r.top)
        MoveWindow(control, r.left, r.top, r.right - r.left, height, TRUE);
}

}  // namespace winuser
