// The show as a screen saver on a private X server (Xvfb, 1920 x 1080), each run a fresh
// process, against the show in its own window in the same run:
//   - start to the first picture in a saver's window, against the same in its own window;
//   - SIGTERM to the end of the process, against the same for the show in its own window,
//     which the signal ends outright;
//   - the saver's window destroyed to the end of the process, against the one-second goal;
//   - a resize of the saver's window to the picture in the re-centred area, against the
//     one-second goal (no other program follows a window this way to compare with).
// A frame counts once the server's screen shows the picture's colour at a point outside the
// show's title.
#include "bench/spread.h"
#include "bench/x_probe.h"
#include "support/bmp_builder.h"
#include "support/foreignwindow.h"
#include "support/process.h"
#include "support/xserver.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int screen_w = 1920;
constexpr int screen_h = 1080;
constexpr std::uint32_t picture_color = 0x2080C0;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Drive {
    std::string root;
    Drive()
    {
        char folder[] = "/tmp/saver_bench.XXXXXX";
        root = mkdtemp(folder) ? folder : "";
        std::filesystem::create_directories(root + "/config/tavrin/dosdevices");
        std::filesystem::create_directories(root + "/c");
        std::filesystem::create_directory_symlink(root + "/c", root + "/config/tavrin/dosdevices/c:");
        BmpSpec spec;
        spec.width = 640;
        spec.height = 480;
        spec.bits = pack_rows(640, 480, 24, [](int, int) { return picture_color; });
        std::ofstream(root + "/c/PIC.BMP", std::ios::binary) << bmp_file(spec);
        std::ofstream(root + "/config/tavrin/tavrin.ini", std::ios::binary)
            << "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=1\n[CurrentPictures]\nPic0=c:\\PIC.BMP\n";
    }
    ~Drive() { std::filesystem::remove_all(root); }
};

class Bench {
public:
    Bench() : m_x(screen_w, screen_h), m_probe(m_x.display()) {}
    bool ok() const { return m_x.ok() && m_probe.ok(); }
    const XServer& x() const { return m_x; }
    const XProbe& probe() const { return m_probe; }

    // Starts the show (in `window` when it is not 0) and gives the milliseconds to the
    // picture at (px, py); negative when it never showed.
    double start(Process& show, unsigned long window, int px, int py) const
    {
        auto env = base_environment();  // no session bus
        env["DISPLAY"] = m_x.display();
        env["HOME"] = m_drive.root;
        env["XDG_CONFIG_HOME"] = m_drive.root + "/config";
        env["XDG_RUNTIME_DIR"] = m_drive.root;
        if (window != 0)
            env["XSCREENSAVER_WINDOW"] = std::to_string(window);
        const auto began = Clock::now();
        if (!show.start({build_dir() + "/bin/tavrin"}, env, {Stream::discarded, Stream::discarded}))
            return -1;
        return m_probe.wait_for(px, py, picture_color, 30s) ? ms_since(began) : -1;
    }

    // SIGTERM to the end of the process, in milliseconds; negative when it did not end.
    static double end_on_sigterm(Process& show)
    {
        const auto sent = Clock::now();
        kill(show.pid(), SIGTERM);
        return ended_since(show, sent);
    }

    // The end of the process after `since`, in milliseconds; negative when it did not end.
    static double ended_since(Process& show, Clock::time_point since)
    {
        while (show.running() && ms_since(since) < 10000)
            std::this_thread::sleep_for(100us);  // finer than Process::wait's polling
        return show.running() ? -1 : ms_since(since);
    }

    void clear(int px, int py) const { m_probe.wait_for(px, py, picture_color, 10s, false); }

private:
    XServer m_x;
    XProbe m_probe;
    Drive m_drive;
};

int rounds()
{
    const char* text = std::getenv("TAVRIN_BENCH_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 11;
}

void report(const char* label, const std::vector<double>& measured, const char* measured_name,
            const std::vector<double>& reference, const char* reference_name)
{
    const Spread m = spread_of(measured), r = spread_of(reference);
    std::printf("\n%s\n  %s: %s\n  %s: %s\n  ratio: %s\n", label, measured_name, describe(m, "ms").c_str(),
                reference_name, describe(r, "ms").c_str(), describe_ratio(m, r, 0).c_str());
}

}  // namespace

int main()
{
    if (!std::filesystem::exists(build_dir() + "/bin/tavrin")) {
        std::printf("no tavrin in %s/bin: run from the build folder or set TAVRIN_BUILD_DIR\n",
                    build_dir().c_str());
        return 1;
    }
    Bench bench;
    if (!bench.ok())
        return 1;
    // left of the title, in the area centred on the screen and in the full-screen window
    const int px = screen_w / 2 - 250, py = screen_h / 2;
    ForeignWindow full(bench.x().display(), {0, 0, screen_w, screen_h}, 0);
    std::printf("the show as a screen saver on a private Xvfb %dx%d, %d rounds, each a fresh process\n",
                screen_w, screen_h, rounds());

    std::vector<double> first_saver, first_own, end_saver, end_own, recentre, end_destroyed;
    for (int i = 0; i < rounds(); ++i) {
        {
            Process show;
            const double ms = bench.start(show, full.id(), px, py);
            if (ms >= 0)
                first_saver.push_back(ms);
            const double end = Bench::end_on_sigterm(show);
            if (end >= 0)
                end_saver.push_back(end);
            full.clear();  // the window keeps the last picture otherwise
            bench.clear(px, py);
        }
        {
            Process show;
            const double ms = bench.start(show, 0, px, py);
            if (ms >= 0)
                first_own.push_back(ms);
            const double end = Bench::end_on_sigterm(show);
            if (end >= 0)
                end_own.push_back(end);
            bench.clear(px, py);
        }
        {
            // 800 x 600 at the corner, then 1600 x 1000: (1100, 700) lies in the new area only
            ForeignWindow small(bench.x().display(), {0, 0, 800, 600}, 0);
            Process show;
            if (bench.start(show, small.id(), 400 - 250, 300) >= 0) {
                const auto resized = Clock::now();
                small.resize(1600, 1000);
                if (bench.probe().wait_for(1100, 700, picture_color, 10s))
                    recentre.push_back(ms_since(resized));
            }
            // the window destroyed: the show ends by itself
            const auto destroyed = Clock::now();
            small.destroy();
            const double end = Bench::ended_since(show, destroyed);
            if (end >= 0)
                end_destroyed.push_back(end);
        }
    }
    if (first_saver.empty() || first_own.empty()) {
        std::printf("no run reached the screen, nothing measured\n");
        return 1;
    }
    report("start to first picture", first_saver, "in a saver's window", first_own, "in its own window");
    report("SIGTERM to exit", end_saver, "as a saver (ends itself)", end_own, "in its own window (killed by the signal)");
    const Spread r = spread_of(recentre);
    std::printf("\nresize to the re-centred picture\n  %s\n  against the 1000 ms goal: %.3f\n",
                describe(r, "ms").c_str(), r.median / 1000.0);
    const Spread d = spread_of(end_destroyed);
    std::printf("\nwindow destroyed to exit\n  %s\n  against the 1000 ms goal: %.3f\n",
                describe(d, "ms").c_str(), d.median / 1000.0);
    const Spread e = spread_of(end_saver);
    std::printf("\nSIGTERM to exit against the 500 ms goal: %.3f\n", e.median / 500.0);
    return 0;
}
