// Painting: the update area of a window, the paint cycle and window DCs.
// Provides: PAINTSTRUCT, InvalidateRect, ValidateRect, GetUpdateRect, UpdateWindow,
//   BeginPaint, EndPaint, GetDC, ReleaseDC.
// Not provided: regions (InvalidateRgn), ScrollWindow, DCs for the non-client area.
//
// Each window keeps its own surface. The update area is the bounding box of the rectangles
// invalidated since the last paint. BeginPaint erases it (WM_ERASEBKGND, whose default fills
// with the class background) and gives a DC whose origin is the client origin and whose
// clip is the update area; EndPaint presents the surface to the screen as one frame.
// WM_PAINT comes from the message loop (or UpdateWindow), never from the screen: the screen
// only shows what was presented, and shows a new window first once it was.
#pragma once

#include "platform/wintypes.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // TRUE when the background still needs erasing (WM_ERASEBKGND gave 0)
    RECT rcPaint;  // client coordinates
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // null rect: the client area
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);  // FALSE when nothing is to repaint
BOOL UpdateWindow(HWND hwnd);  // sends WM_PAINT now when the update area is not empty
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);  // the client area, unclipped; ReleaseDC presents what was drawn
// 0 for a DC the window did not give out. A DC still out when its window goes is deleted then.
int ReleaseDC(HWND hwnd, HDC dc);
