// Test helpers: memory DCs over bitmaps and surfaces, and reading their pixels back.
#pragma once

#include "platform/gdi/gdi.h"

#include <gtest/gtest.h>

#include <vector>

// A memory DC with a width x height bitmap filled with `pixel` (0x00RRGGBB).
struct MemoryDc {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;

    MemoryDc(int width, int height, std::uint32_t pixel = 0)
    {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, width, height);
        previous = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(RGB(pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF));
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryDc()
    {
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    std::uint32_t at(int x, int y) const
    {
        BitmapView view{};
        EXPECT_TRUE(view_bitmap(bitmap, &view));
        return view.pixels[y * view.stride + x];
    }
    void set(int x, int y, std::uint32_t pixel)
    {
        BitmapView view{};
        EXPECT_TRUE(view_bitmap(bitmap, &view));
        const_cast<std::uint32_t*>(view.pixels)[y * view.stride + x] = pixel;
    }
};

// A surface over pixel memory of our own, as a window keeps one, with its DC.
struct SurfaceDc {
    std::vector<std::uint32_t> pixels;
    Surface surface;
    HDC dc;

    SurfaceDc(int width, int height, int stride, std::uint32_t fill)
        : pixels(static_cast<std::size_t>(stride) * height, fill)
        , surface{pixels.data(), width, height, stride}
        , dc(create_surface_dc(&surface))
    {
    }
    ~SurfaceDc() { DeleteDC(dc); }
    SurfaceDc(const SurfaceDc&) = delete;
    SurfaceDc& operator=(const SurfaceDc&) = delete;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * surface.stride + x]; }
};
