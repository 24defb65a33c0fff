// Base types of the old system services: integer widths, handles, points and rectangles.
// Provides: BYTE/WORD/DWORD/LONG/UINT/BOOL, the handle types, RECT, POINT, COLORREF,
//   MAKEINTRESOURCE, LOWORD/HIWORD/MAKELONG, RGB.
// Not provided: anything with behaviour; each service has a header of its own.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;
// Message parameters and results are pointer-sized: a message can carry a pointer (the
// CREATESTRUCT of WM_CREATE, the text of WM_SETTEXT) or a handle. Their low 16 and 32 bits
// hold what the old system's narrower parameters held.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;  // 0x00BBGGRR, as the old system packs it
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Handles are opaque: a value names an entry in its service's table and is checked there,
// so a stale or foreign handle is a failure result, never a dangling pointer.
#define TAVRIN_DECLARE_HANDLE(name) \
    struct name##__;                \
    using name = name##__*
TAVRIN_DECLARE_HANDLE(HWND);
TAVRIN_DECLARE_HANDLE(HDC);
TAVRIN_DECLARE_HANDLE(HBITMAP);
TAVRIN_DECLARE_HANDLE(HPALETTE);
TAVRIN_DECLARE_HANDLE(HBRUSH);
TAVRIN_DECLARE_HANDLE(HFONT);
TAVRIN_DECLARE_HANDLE(HICON);
TAVRIN_DECLARE_HANDLE(HCURSOR);
TAVRIN_DECLARE_HANDLE(HINSTANCE);
TAVRIN_DECLARE_HANDLE(HMENU);
TAVRIN_DECLARE_HANDLE(HGLOBAL);
#undef TAVRIN_DECLARE_HANDLE
using HANDLE = void*;
using HGDIOBJ = void*;
using HMODULE = HINSTANCE;

struct POINT {
    int x;
    int y;
};

struct RECT {
    int left;
    int top;
    int right;   // excluded
    int bottom;  // excluded
};

constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr LONG MAKELONG(WORD low, WORD high)
{
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8)
        | (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// A resource is named by text or by a number below 0x10000 carried in the pointer.
inline LPCSTR MAKEINTRESOURCE(unsigned id)
{
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}
