// The first picture is the one a show's user waits for: BMPImage::read plus the first show()
// of 4000 x 3000 pictures onto a 1920 x 1080 window surface, each measured in a fresh process
// of its own (page cache warm, no block of an earlier picture to reuse), against Qt's
// QImage(file) + convertToFormat(RGB32) of the same file, equally fresh, in the same run.
// Also printed, labelled as such: a second picture after one of another depth in the same
// process, and the same file read again and again into one image (blocks recycled); and the
// growth of each child's resident high mark over its own start.
// `--vm-load` runs the same beside a memory-heavy load (stress-ng --vm), which fragments the
// system's free memory as a busy desktop does: slow page faults show in the 90th percentile.
#include "bench/bench_pictures.h"
#include "bench/fresh_runs.h"
#include "imaging/bmpimage.h"
#include "platform/gdi/gdi.h"
#include "platform/qt/probe/bmp_reference.h"
#include "support/process_memory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int W = 4000;
constexpr int H = 3000;

struct Format {
    const char* name;
    int bits;
    DWORD compression;
    const char* previous;  // the picture of another depth read before it in the "second" runs
};

const Format formats[] = {
    {"24bit", 24, BI_RGB, "8bit"}, {"8bit", 8, BI_RGB, "24bit"},  {"4bit", 4, BI_RGB, "24bit"},
    {"1bit", 1, BI_RGB, "24bit"},  {"RLE8", 8, BI_RLE8, "24bit"}, {"RLE4", 4, BI_RLE4, "RLE8"},
};

std::string make_file(const Format& f) { return make_picture(W, H, f.bits, f.compression); }

std::string host_path(const std::string& root, const std::string& name)
{
    return root + "/" + name + ".bmp";
}
std::string dos_path(const std::string& name) { return "c:\\" + name + ".bmp"; }

// The show's window on a 1920 x 1080 screen: the 640 x 480 area it centres on lies in the
// middle, and a picture is centred in that area.
struct Window {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(1920 * 1080);
    Surface surface{pixels.data(), 1920, 1080, 1920};
    HDC dc = create_surface_dc(&surface);
    Window() { SetViewportOrgEx(dc, (1920 - 640) / 2, (1080 - 480) / 2, nullptr); }
    ~Window() { DeleteDC(dc); }
};

bool read_and_show(BMPImage& image, Window& window, const std::string& name)
{
    if (!image.read(dos_path(name).c_str()))
        return false;
    image.show(window.dc, 0, 0, static_cast<short>((640 - W) / 2), static_cast<short>((480 - H) / 2),
               0, 0, SRCCOPY);
    return window.pixels[540 * 1920 + 960] != 0xDEADBEEF;  // the work cannot be left out
}

double ms_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A child's run: prints "<milliseconds> <KiB of high-mark growth>".
int child(const std::string& mode, const std::string& name, const std::string& root)
{
    // The window's surface belongs to the screen, not to the picture: it is there before.
    Window window;
    std::fill(window.pixels.begin(), window.pixels.end(), 0xDEADBEEF);
    const long start_kib = resident_high_mark_kib();
    std::chrono::steady_clock::time_point start;
    bool ok = false;
    if (mode == "qt") {
        start = std::chrono::steady_clock::now();
        ok = decode_bmp_file_with_qt_only(host_path(root, name).c_str()) >= 0;
    } else {
        BMPImage image;
        int untimed = 0;
        if (mode == "second")
            untimed = 1;
        else if (mode == "repeated")
            untimed = 5;
        ok = true;
        for (int i = 0; i < untimed && ok; ++i)
            ok = read_and_show(image, window, mode == "second" ? name.substr(name.find(':') + 1) : name);
        const std::string timed = mode == "second" ? name.substr(0, name.find(':')) : name;
        start = std::chrono::steady_clock::now();
        ok = ok && read_and_show(image, window, timed);
    }
    const double ms = ms_since(start);
    if (!ok)
        return 1;
    std::printf("%.3f %ld\n", ms, resident_high_mark_kib() - start_kib);
    return 0;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> mib;
};

void add_run(Figures& figures, const std::vector<std::string>& args)
{
    const auto out = run_self(args);
    double ms = 0;
    long kib = 0;
    std::istringstream in(out.value_or(""));
    if (!out || !(in >> ms >> kib)) {
        std::fprintf(stderr, "imaging_bench: a child run failed: %s %s\n", args[1].c_str(), args[2].c_str());
        return;
    }
    figures.ms.push_back(ms);
    figures.mib.push_back(double(kib) / 1024);
}

int rounds()
{
    const char* text = std::getenv("TAVRIN_BENCH_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 21;
}

// stress-ng's memory workers beside the runs: two of them, each writing and freeing a quarter
// of the memory over and over. 0 when stress-ng cannot be started.
pid_t start_vm_load()
{
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("stress-ng", "stress-ng", "--vm", "2", "--vm-bytes", "25%", "--quiet", nullptr);
        _exit(127);
    }
    if (pid < 0)
        return 0;
    usleep(500000);  // let the workers map their memory before the first run
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "imaging_bench: stress-ng did not start (scripts/bench-setup.sh)\n");
        return 0;
    }
    return pid;
}

void stop_load(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argv[3], argv[4]);

    char folder[] = "/tmp/imaging_bench.XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string root = folder;
    std::filesystem::create_directories(root + "/tavrin/dosdevices");
    std::filesystem::create_directory_symlink(root, root + "/tavrin/dosdevices/c:");
    setenv("XDG_CONFIG_HOME", folder, 1);
    for (const Format& f : formats)
        std::ofstream(host_path(root, f.name), std::ios::binary) << make_file(f);

    const bool loaded = argc == 2 && std::strcmp(argv[1], "--vm-load") == 0;
    const pid_t load = loaded ? start_vm_load() : 0;
    if (loaded && load == 0)
        return 1;
    std::map<std::string, Figures> first, second, repeated, qt;
    const int n = rounds();
    for (int round = 0; round < n; ++round)
        for (const Format& f : formats) {  // ours and Qt alternate, so both see the same machine
            add_run(first[f.name], {"--child", "first", f.name, root});
            add_run(qt[f.name], {"--child", "qt", f.name, root});
            add_run(second[f.name], {"--child", "second", std::string(f.name) + ":" + f.previous, root});
            add_run(repeated[f.name], {"--child", "repeated", f.name, root});
        }
    stop_load(load);
    std::filesystem::remove_all(root);

    std::printf("4000 x 3000 pictures, each run a fresh process, wall time of the work, %d rounds%s\n", n,
                loaded ? ", beside stress-ng --vm 2 --vm-bytes 25%" : "");
    for (const Format& f : formats) {
        const Spread ours = spread_of(first[f.name].ms);
        const Spread other = spread_of(second[f.name].ms);
        const Spread same = spread_of(repeated[f.name].ms);
        const Spread reference = spread_of(qt[f.name].ms);
        std::printf("\n%s\n", f.name);
        std::printf("  first picture, read + show:          %s\n", describe(ours, "ms").c_str());
        std::printf("  Qt QImage(file) + RGB32:              %s\n", describe(reference, "ms").c_str());
        std::printf("  second picture, after %-5s:          %s\n", f.previous, describe(other, "ms").c_str());
        std::printf("  repeated file (same image, blocks recycled): %s\n", describe(same, "ms").c_str());
        std::printf("  ratio first / Qt:                     %s\n", describe_ratio(ours, reference, 0.25).c_str());
        std::printf("  ratio first 90th / Qt median:         %s\n", describe_p90_ratio(ours, reference, 0.35).c_str());
        std::printf("  ratio second after %-5s / Qt:        %s\n", f.previous, describe_ratio(other, reference, 0.35).c_str());
        std::printf("  ratio repeated file / Qt (not a goal): %s\n", describe_ratio(same, reference, 0).c_str());
        const Spread our_peak = spread_of(first[f.name].mib);
        const Spread qt_peak = spread_of(qt[f.name].mib);
        std::printf("  peak memory over the start, ours:    %s\n", describe(our_peak, "MiB").c_str());
        std::printf("  peak memory over the start, Qt:      %s\n", describe(qt_peak, "MiB").c_str());
        std::printf("  ratio peak ours / Qt:                 %s\n",
                    describe_ratio(our_peak, qt_peak, f.bits == 24 && f.compression == BI_RGB ? 0.8 : 0).c_str());
    }
    return 0;
}
