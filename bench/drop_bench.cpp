// The show's tick that drops a long run of unreadable names (empty *.BMP files between two good
// pictures, found by the scan of c:\windows), 10,000 and 100,000 of them, with standard error
// going to a file (and to a terminal), against the least any reader does for each of those
// files: open it, look at it, read its header and close it again. The ratio is the drop loop's
// cost per name against that least one; both grow in proportion to the names.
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
#include <thread>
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

enum class Errors { to_file, to_terminal };

// Standard error to a file, or to a terminal whose other side a thread reads as fast as a
// terminal window would, for as long as it lives.
class ErrorsRedirected {
public:
    explicit ErrorsRedirected(Errors where) : m_saved(::dup(2))
    {
        int target = -1;
        if (where == Errors::to_file) {
            target = ::open((g_root + "/errors.txt").c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
        } else {
            m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (m_terminal >= 0 && ::grantpt(m_terminal) == 0 && ::unlockpt(m_terminal) == 0)
                target = ::open(::ptsname(m_terminal), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            m_reader = std::thread([fd = m_terminal] {
                char buffer[16384];
                while (::read(fd, buffer, sizeof buffer) > 0) {
                }
            });
        }
        if (target >= 0) {
            ::dup2(target, 2);
            ::close(target);
        }
    }
    ~ErrorsRedirected()
    {
        ::dup2(m_saved, 2);  // the terminal's last writer goes: its reader sees the end
        ::close(m_saved);
        if (m_reader.joinable())
            m_reader.join();
        if (m_terminal >= 0)
            ::close(m_terminal);
    }
    ErrorsRedirected(const ErrorsRedirected&) = delete;
    ErrorsRedirected& operator=(const ErrorsRedirected&) = delete;

private:
    int m_saved;
    int m_terminal = -1;
    std::thread m_reader;
};

void ShowDropsAtOneTick(benchmark::State& state, int count, Errors where)
{
    prepare_folder(count);
    ErrorsRedirected errors(where);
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

BENCHMARK_CAPTURE(ShowDropsAtOneTick, 10000, 10000, Errors::to_file)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ReadEachFileOnce, 10000, 10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ShowDropsAtOneTick, 100000, 100000, Errors::to_file)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ShowDropsAtOneTick, 100000_terminal, 100000, Errors::to_terminal)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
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
        reporter.print_ratio("drops at one tick, 100,000 names, standard error a terminal",
                             "ShowDropsAtOneTick/100000_terminal", "ReadEachFileOnce/100000",
                             "the same ratio as to a file");
    });
    remove_bench_drive(g_root);
    return 0;
}
