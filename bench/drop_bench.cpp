// The show's tick that drops a long run of unreadable names (empty *.BMP files between two good
// pictures, found by the scan of c:\windows), 10,000 and 100,000 of them, with standard error
// going to a file, against the least any reader does for each of those files: open it, look
// at it, read its header and close it again. The ratio is the drop loop's overhead per name;
// both grow in proportion to the names.
#include "bench/bench_drive.h"
#include "bench/ratio_reporter.h"

#include "framework/owl.h"
#include "support/bmp_builder.h"
#include "show/tavrinframe.h"
#include "support/showrun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_root;

std::string windows_dir() { return g_root + "/c/windows"; }

std::string empty_name(int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "E%06d.BMP", index);
    return name;
}

// A.BMP, `count` empty files, Z.BMP: the scan lists them in that order.
void prepare_folder(int count)
{
    std::filesystem::remove_all(windows_dir());
    std::filesystem::create_directories(windows_dir());
    BmpSpec spec;
    spec.width = 4;
    spec.height = 4;
    spec.bits = pack_rows(4, 4, 24, [](int, int) { return 0x336699u; });
    for (const char* good : {"/A.BMP", "/Z.BMP"})
        std::ofstream(windows_dir() + good, std::ios::binary) << bmp_file(spec);
    for (int i = 0; i < count; ++i)
        ::close(::open((windows_dir() + "/" + empty_name(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
}

// Standard error to a file for as long as it lives.
class ErrorsToFile {
public:
    ErrorsToFile() : m_saved(::dup(2))
    {
        const int file = ::open((g_root + "/errors.txt").c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
        ::dup2(file, 2);
        ::close(file);
    }
    ~ErrorsToFile()
    {
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }

private:
    int m_saved;
};

void ShowDropsAtOneTick(benchmark::State& state, int count)
{
    prepare_folder(count);
    ErrorsToFile errors;
    for (auto _ : state) {
        state.PauseTiming();
        ShowRun run;
        run.open();  // the scan and the first picture
        SendMessage(run.window, WM_TIMER, 1, 0);  // the title goes
        state.ResumeTiming();
        SendMessage(run.window, WM_TIMER, 1, 0);  // every empty file is dropped
        while (run.frame->numfiles > 2)
            pump_messages();  // the slices after the first
        state.PauseTiming();
        if (run.frame->numfiles != 2 || run.frame->current != 1)
            state.SkipWithError("the tick did not end on Z.BMP");
        run.close(pump_messages);
        state.ResumeTiming();
    }
}

void ReadEachFileOnce(benchmark::State& state, int count)
{
    prepare_folder(count);
    const int folder = ::open(windows_dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const int fd = ::openat(folder, empty_name(i).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat info {};
            char header[14];
            benchmark::DoNotOptimize(::fstat(fd, &info));
            benchmark::DoNotOptimize(::pread(fd, header, sizeof header, 0));
            ::close(fd);
        }
    }
    ::close(folder);
}

BENCHMARK_CAPTURE(ShowDropsAtOneTick, 10000, 10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadEachFileOnce, 10000, 10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ShowDropsAtOneTick, 100000, 100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadEachFileOnce, 100000, 100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_root = make_bench_drive();
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("drops at one tick, 10,000 names", "ShowDropsAtOneTick/10000",
                             "ReadEachFileOnce/10000", "in proportion to the names");
        reporter.print_ratio("drops at one tick, 100,000 names", "ShowDropsAtOneTick/100000",
                             "ReadEachFileOnce/100000", "the same ratio as at 10,000");
    });
    remove_bench_drive(g_root);
    return 0;
}
