// The show window's costs against the bare work they rest on, measured in the same run:
// - a tick to the new picture's frame, for 3840 x 2160 24-bit pictures, against reading and
//   converting the same file (BMPImage::read + the first show onto a memory DC);
// - the window's start (creation, list, first read, first frame) against the same bare work;
// - the heap after 10,000 ticks over a list of mixed pictures, against the heap after 100.
#include "bench/bench_drive.h"
#include "bench/ratio_reporter.h"

#include "framework/owl.h"
#include "imaging/bmpimage.h"
#include "platform/dos/curdir.h"
#include "platform/gdi/gdi.h"
#include "platform/user/windowinspect.h"
#include "show/tavrinframe.h"
#include "tests/platform/gdi/bmp_builder.h"
#include "tests/show/showrun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

std::string g_root;  // a temporary drive C: and Windows directory

// A 24-bit picture with some variety in it, so nothing downstream can shortcut it.
void write_picture(const std::string& path, int width, int height, int seed)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bits = pack_rows(width, height, 24, [seed](int x, int row) {
        const auto byte = [](int value) { return static_cast<std::uint32_t>(value) & 0xFF; };
        return byte(x + seed) | byte(row * 3 + seed) << 8 | byte((x ^ row) + seed) << 16;
    });
    std::ofstream(path, std::ios::binary) << bmp_file(spec);
}

void write_settings(int delay, const std::vector<std::string>& names)
{
    std::string ini = "[DelayTime]\nTime=" + std::to_string(delay) + "\n[NumberSelected]\nFiles="
        + std::to_string(names.size()) + "\n[CurrentPictures]\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        ini += "Pic" + std::to_string(i) + "=c:\\" + names[i] + "\n";
    std::ofstream(g_root + "/config/tavrin/tavrin.ini", std::ios::binary) << ini;
}

void prepare_drive()
{
    g_root = make_bench_drive();
    write_picture(g_root + "/c/BIG1.BMP", 3840, 2160, 1);
    write_picture(g_root + "/c/BIG2.BMP", 3840, 2160, 2);
    const int sizes[][2] = {{640, 480}, {320, 200}, {800, 600}, {123, 77}, {1024, 768}};
    for (int i = 0; i < 5; ++i)
        write_picture(g_root + "/c/MIX" + std::to_string(i) + ".BMP", sizes[i][0], sizes[i][1], i);
}

// Dispatches until the window has presented one more frame than `before`.
void pump_until_frame(HWND hwnd, unsigned before)
{
    while (winuser::frames_presented(hwnd) <= before)
        pump_messages();
}

struct Show : ShowRun {
    void start()
    {
        open();
        pump_until_frame(frame->HWindow, 0);
    }
    void tick()
    {
        const unsigned before = winuser::frames_presented(frame->HWindow);
        SendMessage(frame->HWindow, WM_TIMER, 1, 0);
        pump_until_frame(frame->HWindow, before);
    }
    void stop() { close(pump_messages); }
};

void ReadAndConvert(benchmark::State& state)
{
    HDC screen = CreateCompatibleDC(nullptr);
    int which = 0;
    for (auto _ : state) {
        BMPImage image;
        image.read(which++ % 2 ? "c:\\BIG2.BMP" : "c:\\BIG1.BMP");
        image.show(screen, 0, 0, 0, 0, 0, 0, SRCCOPY);  // no bitmap selected: converts only
        benchmark::DoNotOptimize(image.get_ddb());
    }
    DeleteDC(screen);
}
BENCHMARK(ReadAndConvert)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void TickToFrame(benchmark::State& state)
{
    write_settings(5, {"BIG1.BMP", "BIG2.BMP"});
    Show show;
    show.start();
    show.tick();  // the title phase ends
    for (auto _ : state)
        show.tick();
    show.stop();
}
BENCHMARK(TickToFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void StartToFirstFrame(benchmark::State& state)
{
    write_settings(5, {"BIG1.BMP", "BIG2.BMP"});
    for (auto _ : state) {
        Show show;
        show.start();
        state.PauseTiming();
        show.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a show of `ticks` ticks over the mixed pictures leaves on the heap once it is over:
// everything it holds is released then, so any growth is a leak.
long long heap_left_by(int ticks)
{
    write_settings(5, {"MIX0.BMP", "MIX1.BMP", "MIX2.BMP", "MIX3.BMP", "MIX4.BMP", "GONE.BMP"});
    const long long before = static_cast<long long>(mallinfo2().uordblks);
    Show show;
    show.start();
    for (int i = 0; i < ticks; ++i)
        show.tick();
    show.stop();
    return static_cast<long long>(mallinfo2().uordblks) - before;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    prepare_drive();
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("tick to frame, 3840x2160 24 bits", "TickToFrame", "ReadAndConvert",
                             "<= 1.2");
        reporter.print_ratio("start to first frame, 3840x2160 24 bits", "StartToFirstFrame",
                             "ReadAndConvert", "");
        heap_left_by(100);  // the first show warms the platform's own one-time state
        const long long after_100 = heap_left_by(100);
        const long long after_10000 = heap_left_by(10000);
        std::printf("heap left by a show of 100 ticks: %lld bytes, of 10000 ticks: %lld bytes; "
                    "growth with the ticks %lld bytes (goal: none)\n",
                    after_100, after_10000, after_10000 - after_100);
    });
    remove_bench_drive(g_root);
    return 0;
}
