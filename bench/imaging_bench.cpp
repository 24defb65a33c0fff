// BMPImage::read plus the first show() of 4000 x 3000 pictures, as the show program does it
// (the file in the page cache, a 640 x 480 window surface), against two references measured
// in the same run: a memcpy bound (the file's bytes copied once and the device bitmap's bytes
// written once, into warm buffers) and Qt's QImage::loadFromData + convertToFormat(RGB32) of
// the same bytes already in memory.
#include "imaging/bmpimage.h"
#include "platform/gdi/bmp_builder.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/globalmem_cache.h"
#include "platform/qt/bmp_reference.h"

#include "bench/ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int W = 4000;
constexpr int H = 3000;

struct Format {
    const char* name;
    int bits;
    DWORD compression;
};

const Format formats[] = {
    {"24bit", 24, BI_RGB}, {"8bit", 8, BI_RGB}, {"4bit", 4, BI_RGB},
    {"1bit", 1, BI_RGB},   {"RLE8", 8, BI_RLE8}, {"RLE4", 4, BI_RLE4},
};

// Photograph-like content: smooth areas with some texture, so RLE has runs and breaks.
std::uint32_t texture(int x, int y)
{
    std::uint32_t v = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 40503u;
    v ^= v >> 15;
    return ((x / 16 + y / 16) & 0xFF) ^ ((v & 0x1F) == 0 ? v >> 8 & 0xFF : 0);
}

std::string make_file(const Format& f)
{
    BmpSpec spec;
    spec.width = W;
    spec.height = H;
    spec.bit_count = f.bits;
    spec.compression = f.compression;
    if (f.bits <= 8)
        for (int i = 0; i < (1 << f.bits); ++i)
            spec.colors.push_back(std::uint32_t(i) * 0x010305u & 0xFFFFFF);
    const unsigned mask = f.bits >= 8 ? 0xFF : (1u << f.bits) - 1;
    if (f.compression == BI_RGB && f.bits == 24)
        spec.bits = pack_rows(W, H, 24, [](int x, int y) { return texture(x, y) * 0x010203u; });
    else if (f.compression == BI_RGB)
        spec.bits = pack_rows(W, H, f.bits, [=](int x, int y) { return texture(x, y) & mask; });
    else
        spec.bits = rle_encode(W, H, f.bits == 4, [=](int x, int y) { return texture(x, y) & mask; });
    return bmp_file(spec);
}

// The pictures as files on a drive C: of their own, and as bytes in memory.
struct Pictures {
    std::filesystem::path root;
    std::map<std::string, std::string> bytes;

    Pictures()
    {
        char folder[] = "/tmp/imaging_bench.XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        root = folder;
        std::filesystem::create_directories(root / "tavrin/dosdevices");
        std::filesystem::create_directory_symlink(root, root / "tavrin/dosdevices/c:");
        setenv("XDG_CONFIG_HOME", folder, 1);
        for (const Format& f : formats) {
            bytes[f.name] = make_file(f);
            std::ofstream(root / (std::string(f.name) + ".bmp"), std::ios::binary) << bytes[f.name];
        }
    }
    ~Pictures() { std::filesystem::remove_all(root); }
    static std::string dos_path(const Format& f) { return std::string("c:\\") + f.name + ".bmp"; }
};

Pictures* g_pictures = nullptr;

struct Window {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(640 * 480);
    Surface surface{pixels.data(), 640, 480, 640};
    HDC dc = create_surface_dc(&surface);
    ~Window() { DeleteDC(dc); }
};

void read_and_show(BMPImage& image, Window& window, const std::string& path)
{
    if (!image.read(path.c_str()))
        std::abort();
    image.show(window.dc, 0, 0, static_cast<short>((640 - W) / 2), static_cast<short>((480 - H) / 2),
               0, 0, SRCCOPY);
    benchmark::DoNotOptimize(window.pixels[320 * 480]);
}

// The show's case: one image for every picture, read again and again (the second picture on).
void BM_ReadShow(benchmark::State& state, const Format* f)
{
    BMPImage image;
    Window window;
    const std::string path = Pictures::dos_path(*f);
    for (auto _ : state)
        read_and_show(image, window, path);
}

// The first picture: no freed block to reuse, every page of both blocks faulted in afresh.
void BM_ReadShowFirst(benchmark::State& state, const Format* f)
{
    Window window;
    const std::string path = Pictures::dos_path(*f);
    for (auto _ : state) {
        state.PauseTiming();
        auto* image = new BMPImage;
        trim_large_blocks();
        state.ResumeTiming();
        read_and_show(*image, window, path);
        state.PauseTiming();
        delete image;
        state.ResumeTiming();
    }
}

void BM_MemcpyBound(benchmark::State& state, const Format* f)
{
    const std::string& file = g_pictures->bytes[f->name];
    std::vector<char> copy(file.size());
    std::vector<std::uint32_t> device(std::size_t(W) * H);
    for (auto _ : state) {
        std::memcpy(copy.data(), file.data(), file.size());
        std::memset(device.data(), 0x11, device.size() * 4);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(device.data());
        benchmark::ClobberMemory();
    }
}

void BM_Qt(benchmark::State& state, const Format* f)
{
    const std::string& file = g_pictures->bytes[f->name];
    for (auto _ : state)
        benchmark::DoNotOptimize(decode_bmp_with_qt_only(file.data(), file.size()));
}

long max_rss_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Peak memory of one read and first show, in a fresh process of its own (this one holds the
// generated files): the growth of its resident high-water mark.
int measure_peak(const char* format_name)
{
    for (const Format& f : formats) {
        if (std::strcmp(f.name, format_name) != 0)
            continue;
        const long before = max_rss_kib();
        BMPImage image;
        Window window;
        read_and_show(image, window, Pictures::dos_path(f));
        std::printf("%ld\n", max_rss_kib() - before);
        return 0;
    }
    return 1;
}

void print_peak_memory(const Format& f)
{
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string()
        + " --peak-child=" + f.name;
    FILE* child = popen(command.c_str(), "r");
    long kib = -1;
    if (!child || std::fscanf(child, "%ld", &kib) != 1)
        kib = -1;
    if (child)
        pclose(child);
    const double dib = double(g_pictures->bytes[f.name].size() - 14) / (1 << 20);
    const double ddb = double(W) * H * 4 / (1 << 20);
    std::printf("peak memory of read + first show, %s: %.1f MiB; DIB block %.1f MiB + device "
                "bitmap %.1f MiB = %.1f MiB\n", f.name, double(kib) / 1024, dib, ddb, dib + ddb);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--peak-child=", 13) == 0)
        return measure_peak(argv[1] + 13);
    benchmark::Initialize(&argc, argv);
    Pictures pictures;
    g_pictures = &pictures;
    for (const Format& f : formats)
        print_peak_memory(f);
    std::printf("\n");
    for (const Format& f : formats) {
        const std::string n = f.name;
        benchmark::RegisterBenchmark(("ReadShow/" + n).c_str(), BM_ReadShow, &f)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("ReadShowFirst/" + n).c_str(), BM_ReadShowFirst, &f)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("MemcpyBound/" + n).c_str(), BM_MemcpyBound, &f)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("Qt/" + n).c_str(), BM_Qt, &f)->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    // CPU time (user and system, so the kernel's file copy counts), the median of the
    // repetitions: on a shared machine wall time and single runs also count whatever else runs.
    RatioReporter reporter(RatioReporter::Timing::median_cpu_time);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nread + first show of 4000 x 3000, ratios of CPU time (lower is better):\n");
    for (const Format& f : formats) {
        const std::string n = f.name;
        const bool plain = n == "24bit" || n == "8bit";
        reporter.print_ratio(n + ", ours / memcpy bound", "ReadShow/" + n, "MemcpyBound/" + n,
                             plain ? "<= 3" : "");
        reporter.print_ratio(n + ", ours / Qt", "ReadShow/" + n, "Qt/" + n, "<= 0.5");
        reporter.print_ratio(n + ", second picture / first", "ReadShow/" + n,
                             "ReadShowFirst/" + n, "<= 1");
    }
    benchmark::Shutdown();
    return 0;
}
