// The show window on a private X server (Xvfb, 1920 x 1080), its frames counted once the
// server has them (the repaint delivered, then a round trip), against references measured in
// the same run:
// - a tick to the new picture's frame, 3840 x 2160 24-bit pictures, against reading and
//   converting the same file (BMPImage::read + the first show onto a memory DC + reading the
//   whole device bitmap, so every pixel is converted);
// - the CPU time of a picture change over eight 4000 x 3000-class pictures of mixed depths,
//   against eight of one size and depth, and against feh's slide show over the same files;
// - the window's start in this warm process (creation, list, first read, first frame; the
//   process and toolkit start are left out here: start_bench measures those);
// - the heap after 10,000 ticks over a list of mixed pictures, against the heap after 100.
#include "bench/bench_drive.h"
#include "bench/bench_pictures.h"
#include "bench/ratio_reporter.h"
#include "bench/server_sync.h"

#include "support/process.h"
#include "support/xserver.h"
#include "framework/owl.h"
#include "imaging/bmpimage.h"
#include "platform/dos/curdir.h"
#include "platform/gdi/gdi.h"
#include "platform/user/windowinspect.h"
#include "show/tavrinframe.h"
#include "support/bmp_builder.h"
#include "support/showrun.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::string g_root;  // a temporary drive C: and Windows directory
XServer* g_x = nullptr;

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

const std::vector<std::string> mixed = {"M24.BMP", "M8.BMP",   "M4.BMP",    "M1.BMP",
                                        "MRLE8.BMP", "MRLE4.BMP", "M24B.BMP", "M8B.BMP"};
const std::vector<std::string> same_size = {"S24A.BMP", "S24B.BMP", "S24A.BMP", "S24B.BMP",
                                            "S24A.BMP", "S24B.BMP", "S24A.BMP", "S24B.BMP"};

void prepare_drive()
{
    g_root = make_bench_drive();
    const std::string c = g_root + "/c/";
    write_picture(c + "BIG1.BMP", 3840, 2160, 1);
    write_picture(c + "BIG2.BMP", 3840, 2160, 2);
    const int sizes[][2] = {{640, 480}, {320, 200}, {800, 600}, {123, 77}, {1024, 768}};
    for (int i = 0; i < 5; ++i)
        write_picture(c + "MIX" + std::to_string(i) + ".BMP", sizes[i][0], sizes[i][1], i);
    struct Kind {
        const char* name;
        int width, height, bits;
        DWORD compression;
    };
    const Kind kinds[] = {
        {"M24.BMP", 4000, 3000, 24, BI_RGB},  {"M8.BMP", 4000, 3000, 8, BI_RGB},
        {"M4.BMP", 4000, 3000, 4, BI_RGB},    {"M1.BMP", 4000, 3000, 1, BI_RGB},
        {"MRLE8.BMP", 4000, 3000, 8, BI_RLE8}, {"MRLE4.BMP", 4000, 3000, 4, BI_RLE4},
        {"M24B.BMP", 3840, 2160, 24, BI_RGB}, {"M8B.BMP", 3000, 2000, 8, BI_RGB},
        {"S24A.BMP", 4000, 3000, 24, BI_RGB}, {"S24B.BMP", 4000, 3000, 24, BI_RGB},
    };
    int seed = 0;
    for (const Kind& k : kinds)
        std::ofstream(c + k.name, std::ios::binary) << make_picture(k.width, k.height, k.bits, k.compression, seed++);
}

void write_settings(int delay, const std::vector<std::string>& names)
{
    std::string ini = "[DelayTime]\nTime=" + std::to_string(delay) + "\n[NumberSelected]\nFiles="
        + std::to_string(names.size()) + "\n[CurrentPictures]\n";
    for (std::size_t i = 0; i < names.size(); ++i)
        ini += "Pic" + std::to_string(i) + "=c:\\" + names[i] + "\n";
    std::ofstream(g_root + "/config/tavrin/tavrin.ini", std::ios::binary) << ini;
}

// Dispatches until the window has presented one more frame than `before`, then until the X
// server holds it.
void pump_until_frame(HWND hwnd, unsigned before)
{
    while (winuser::frames_presented(hwnd) <= before)
        pump_messages();
    sync_with_server();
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

double cpu_seconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ReadAndConvert(benchmark::State& state)
{
    HDC screen = CreateCompatibleDC(nullptr);
    int which = 0;
    for (auto _ : state) {
        BMPImage image;
        image.read(which++ % 2 ? "c:\\BIG2.BMP" : "c:\\BIG1.BMP");
        image.show(screen, 0, 0, 0, 0, 0, 0, SRCCOPY);  // no bitmap selected: makes the bitmap
        BitmapView whole{};  // and converts all of it, not only the part a screen would show
        view_bitmap(image.get_ddb(), &whole);
        benchmark::DoNotOptimize(whole.pixels);
    }
    DeleteDC(screen);
}
BENCHMARK(ReadAndConvert)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
BENCHMARK(TickToFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The CPU time (user and system) of each picture change, as the benchmark's time.
void cpu_per_change(benchmark::State& state, const std::vector<std::string>& names)
{
    write_settings(5, names);
    Show show;
    show.start();
    for (std::size_t i = 0; i < names.size(); ++i)
        show.tick();  // the title phase ends, and every picture has been read once
    for (auto _ : state) {
        const double before = cpu_seconds(RUSAGE_SELF);
        show.tick();
        state.SetIterationTime(cpu_seconds(RUSAGE_SELF) - before);
    }
    show.stop();
}

void CpuPerChangeMixed(benchmark::State& state) { cpu_per_change(state, mixed); }
BENCHMARK(CpuPerChangeMixed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(32);

void CpuPerChangeSameSize(benchmark::State& state) { cpu_per_change(state, same_size); }
BENCHMARK(CpuPerChangeSameSize)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(32);

// feh's CPU time (its own, reaped) for a slide show over `rounds` passes of the mixed list.
double feh_cpu_seconds(int rounds)
{
    std::vector<std::string> argv{"feh", "-F", "-D", "0.01", "--on-last-slide", "quit"};
    for (int i = 0; i < rounds; ++i)
        for (const std::string& name : mixed)
            argv.push_back(g_root + "/c/" + name);
    auto env = base_environment();
    env["DISPLAY"] = g_x->display();
    env["HOME"] = g_root;
    const double before = cpu_seconds(RUSAGE_CHILDREN);
    Process feh;
    if (!feh.start(argv, env, {Stream::discarded, Stream::discarded}) || !feh.wait(120s))
        return -1;
    return cpu_seconds(RUSAGE_CHILDREN) - before;
}

// One picture change of feh's: the difference of two passes and one, over eight changes, so
// its start and end cancel out. feh scales each picture to the screen, which is slow: three
// repetitions, for a median and a spread like the others'.
void FehCpuPerChangeMixed(benchmark::State& state)
{
    if (std::system("command -v feh >/dev/null 2>&1") != 0) {
        state.SkipWithError("feh is not installed: run scripts/bench-setup.sh");
        return;
    }
    for (auto _ : state) {
        const double one = feh_cpu_seconds(1), two = feh_cpu_seconds(2);
        if (one < 0 || two < 0) {
            state.SkipWithError("feh did not finish");
            return;
        }
        state.SetIterationTime((two - one) / double(mixed.size()));
    }
}
BENCHMARK(FehCpuPerChangeMixed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void StartToFirstFrameWarm(benchmark::State& state)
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
BENCHMARK(StartToFirstFrameWarm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
    XServer x(1920, 1080);
    if (!x.ok()) {
        std::fprintf(stderr, "show_bench: no private X server (Xvfb)\n");
        return 1;
    }
    g_x = &x;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    prepare_drive();
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("tick to frame in the X server, 3840x2160 24 bits", "TickToFrame",
                             "ReadAndConvert", "<= 1.2");
        reporter.print_ratio("CPU per picture change, eight mixed / eight of one size",
                             "CpuPerChangeMixed", "CpuPerChangeSameSize", "<= 1.2");
        reporter.print_ratio("CPU per picture change, eight mixed, ours / feh's slide show",
                             "CpuPerChangeMixed", "FehCpuPerChangeMixed", "<= 0.3");
        reporter.print_ratio("start to first frame in this warm process, 3840x2160 24 bits",
                             "StartToFirstFrameWarm", "ReadAndConvert", "");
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
