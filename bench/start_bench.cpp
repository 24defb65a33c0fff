// From the start of the process to the picture on the screen, on a private X server (Xvfb,
// 1920 x 1080): the built tavrin against feh -F on the same file, run alternately, each run
// a fresh process, for a 4000 x 3000 and a 640 x 480 24-bit picture. No session bus is
// offered to either. A run counts once the server's screen shows the picture's colour at a
// point outside the show's title. Needs feh: scripts/bench-setup.sh installs it.
#include "bench/fresh_runs.h"
#include "bench/x_probe.h"
#include "support/process.h"
#include "support/xserver.h"
#include "support/bmp_builder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int screen_w = 1920;
constexpr int screen_h = 1080;
constexpr std::uint32_t picture_color = 0x2080C0;
// Inside the 640 x 480 area the show centres on, left of the 200 x 200 title; inside feh's
// picture too, scaled to the screen or not.
constexpr int probe_x = screen_w / 2 - 250;
constexpr int probe_y = screen_h / 2;

void write_picture(const std::string& path, int width, int height)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bits = pack_rows(width, height, 24, [](int, int) { return picture_color; });
    std::ofstream(path, std::ios::binary) << bmp_file(spec);
}

struct Drive {
    std::string root;
    Drive()
    {
        char folder[] = "/tmp/start_bench.XXXXXX";
        root = mkdtemp(folder) ? folder : "";
        std::filesystem::create_directories(root + "/config/tavrin/dosdevices");
        std::filesystem::create_directories(root + "/c");
        std::filesystem::create_directory_symlink(root + "/c", root + "/config/tavrin/dosdevices/c:");
        write_picture(root + "/c/BIG.BMP", 4000, 3000);
        write_picture(root + "/c/SMALL.BMP", 640, 480);
    }
    ~Drive() { std::filesystem::remove_all(root); }
    void choose(const std::string& name) const
    {
        std::ofstream(root + "/config/tavrin/tavrin.ini", std::ios::binary)
            << "[DelayTime]\nTime=5\n[NumberSelected]\nFiles=1\n[CurrentPictures]\nPic0=c:\\"
            << name << "\n";
    }
};

// Milliseconds from the start of `argv` to the picture on the screen; negative when it
// never showed. The program is ended and the screen is clear again before this returns.
double start_to_picture(const std::vector<std::string>& argv, const Drive& drive,
                        const XServer& x, const XProbe& probe)
{
    auto env = base_environment();  // PATH only: no session bus address
    env["DISPLAY"] = x.display();
    env["HOME"] = drive.root;
    env["XDG_CONFIG_HOME"] = drive.root + "/config";
    env["XDG_RUNTIME_DIR"] = drive.root;
    Process program;
    const auto start = std::chrono::steady_clock::now();
    if (!program.start(argv, env, {Stream::discarded, Stream::discarded}))
        return -1;
    const bool shown = probe.wait_for(probe_x, probe_y, picture_color, 30s);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    program.kill();
    probe.wait_for(probe_x, probe_y, picture_color, 10s, false);
    return shown ? ms : -1;
}

int rounds()
{
    const char* text = std::getenv("TAVRIN_BENCH_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 11;
}

} // namespace

int main()
{
    if (std::system("command -v feh >/dev/null 2>&1") != 0) {
        std::printf("feh is not installed: run scripts/bench-setup.sh\n");
        return 1;
    }
    const std::string tavrin = build_dir() + "/bin/tavrin";
    if (!std::filesystem::exists(tavrin)) {
        std::printf("no %s: run from the build folder or set TAVRIN_BUILD_DIR\n", tavrin.c_str());
        return 1;
    }
    XServer x(screen_w, screen_h);
    if (!x.ok())
        return 1;
    XProbe probe(x.display());
    Drive drive;
    struct Case {
        const char* label;
        const char* name;
        double goal_ratio;    // ours / feh, when the goal is a ratio
        double goal_more_ms;  // ours - feh, when the goal is an allowance
    };
    const Case cases[] = {{"4000 x 3000, 24 bit", "BIG.BMP", 1.0, 0},
                          {"640 x 480, 24 bit", "SMALL.BMP", 0, 25}};
    std::printf("start to picture on a private Xvfb %dx%d, each run a fresh process, %d rounds, "
                "ours and feh alternating\n", screen_w, screen_h, rounds());
    int status = 0;
    for (const Case& c : cases) {
        drive.choose(c.name);
        std::vector<double> ours, feh;
        for (int i = 0; i < rounds(); ++i) {
            const double a = start_to_picture({tavrin}, drive, x, probe);
            const double b = start_to_picture({"feh", "-F", drive.root + "/c/" + c.name}, drive, x, probe);
            if (a < 0 || b < 0) {
                std::printf("%s: a run did not reach the screen (ours %.0f, feh %.0f)\n", c.label, a, b);
                continue;
            }
            ours.push_back(a);
            feh.push_back(b);
        }
        if (ours.empty()) {
            std::printf("\n%s: no round reached the screen, nothing measured\n", c.label);
            status = 1;
            continue;
        }
        const Spread o = spread_of(ours), f = spread_of(feh);
        std::printf("\n%s\n  tavrin: %s\n  feh -F: %s\n", c.label, describe(o, "ms").c_str(),
                    describe(f, "ms").c_str());
        if (c.goal_ratio > 0)
            std::printf("  ratio tavrin / feh: %s\n", describe_ratio(o, f, c.goal_ratio).c_str());
        else
            std::printf("  tavrin - feh: %.1f ms (goal <= %.0f ms: %s)\n", o.median - f.median,
                        c.goal_more_ms, o.median - f.median <= c.goal_more_ms ? "met" : "NOT met");
    }
    return status;
}
