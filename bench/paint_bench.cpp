// The paint cycle of a window covering a 1024 x 768 screen: erase with the class background,
// a 640 x 480 picture copied from a memory DC, one frame presented; against the least pixel
// work the same frame needs (filling the screen's pixels and copying the picture's rows).
#include "bench/ratio_reporter.h"
#include "platform/gdi/gdi.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/user/syscolor.h"
#include "platform/user/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// These sizes describe the offscreen screen in main as well as the reference's buffers, so both
// sides work on the same number of pixels.
constexpr int screen_width = 1024;
constexpr int screen_height = 768;
constexpr int picture_width = 640;
constexpr int picture_height = 480;

// Created once by make_show_window and selected anew at each WM_PAINT.
HBITMAP picture = nullptr;

LRESULT show_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Everything but painting goes to the default handling, which erases with the class
    // background.
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wparam, lparam);
    PAINTSTRUCT paint;
    // BeginPaint also marks the invalid area as painted; without it the window would go on asking
    // for WM_PAINT.
    HDC dc = BeginPaint(hwnd, &paint);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(dc, 0, 0, picture_width, picture_height, memory, 0, 0, SRCCOPY);
    // The picture is taken out of the memory DC before that DC goes, since a bitmap can be
    // selected into only one DC at a time and the next paint needs it again.
    SelectObject(memory, previous);
    DeleteDC(memory);
    EndPaint(hwnd, &paint);
    return 0;
}

HWND make_show_window()
{
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = show_proc;
    // A class background may be a system colour number plus one in place of a brush; the one added
    // keeps colour 0 distinct from null.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1);
    wc.lpszClassName = "PaintBench";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("PaintBench", "", WS_POPUP | WS_MAXIMIZE, 0, 0, 0, 0, nullptr,
                             nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // The picture must exist before UpdateWindow, which sends the first WM_PAINT.
    picture = CreateCompatibleBitmap(nullptr, picture_width, picture_height);
    UpdateWindow(hwnd);
    return hwnd;
}

void PaintCycleFullScreen(benchmark::State& state)
{
    // The library may call this function several times while it settles the iteration count; being
    // static, the window and its class are made once.
    static HWND hwnd = make_show_window();
    if (hwnd == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        // TRUE asks for the background to be erased too. UpdateWindow then sends WM_PAINT directly
        // instead of leaving it to the queue, so each iteration holds its own paint.
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
    }
}
BENCHMARK(PaintCycleFullScreen)->Unit(benchmark::kMicrosecond);

void FillAndCopyPixels(benchmark::State& state)
{
    std::vector<std::uint32_t> screen(screen_width * screen_height);
    std::vector<std::uint32_t> source(picture_width * picture_height, 0x123456);
    volatile std::uint32_t chosen = 0;  // a colour the compiler cannot turn into memset
    const std::uint32_t background = chosen;
    for (auto _ : state) {
        std::fill(screen.begin(), screen.end(), background);
        // The offsets centre the picture: (768 - 480) / 2 = 144 rows down and (1024 - 640) / 2 =
        // 192 pixels in, so its first row starts at index 147,648.
        for (int y = 0; y < picture_height; ++y)
            std::memcpy(&screen[(y + 144) * screen_width + 192], &source[y * picture_width],
                        picture_width * sizeof(std::uint32_t));
        // Makes the pixels count as used, so the compiler cannot drop the fill and the copies.
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FillAndCopyPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // the screen is Qt's offscreen one, 1024 x 768, unless the caller chose another
    char folder[] = "/tmp/paint_bench.XXXXXX";
    // Stays empty when the caller chose the platform or no folder could be made; the cleanup at
    // the end goes by that.
    std::string config;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        if (mkdtemp(folder) != nullptr) {
            config = std::string(folder) + "/screen.json";
            if (std::FILE* file = std::fopen(config.c_str(), "w")) {
                std::fprintf(file, "{\"screens\":[{\"name\":\"S\",\"x\":0,\"y\":0,\"width\":%d,"
                                   "\"height\":%d,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}",
                             screen_width, screen_height);
                std::fclose(file);
            }
            // Set before the benchmarks run, because Qt reads it when it starts up.
            setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
        }
    }
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("full-screen paint cycle", "PaintCycleFullScreen",
                             "FillAndCopyPixels", "<= 2");
    });
    // The file goes first, since rmdir removes only an empty folder.
    if (!config.empty()) {
        std::remove(config.c_str());
        rmdir(folder);
    }
    return 0;
}
