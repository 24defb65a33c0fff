// The setup dialog on a directory of 100,000 bitmaps: opening it (settings, lists, the
// directory list) and refreshing it once, against listing that directory with
// std::filesystem and sorting the names, measured in the same run.
#include "bench/bench_drive.h"
#include "bench/ratio_reporter.h"

#include "framework/owl.h"
#include "platform/dos/curdir.h"
#include "platform/dos/foldersnapshot.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "setup/tdlg.h"
#include "setup/tsetupapplication.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int picture_count = 100000;
// Set by prepare() before the benchmarks run; main removes the folder after the report.
std::string g_root;

// The settings name c:\pics as the search path, the same folder that ListAndSort reads directly as
// /c/pics.
void prepare()
{
    g_root = make_bench_drive();
    std::filesystem::create_directories(g_root + "/c/pics");
    std::ofstream(g_root + "/config/tavrin/tavrin.ini")
        << "[SearchPath]\nDirec=c:\\pics\n[DelayTime]\nTime=5\n";
    // The fixed seed gives the same names on every run. Random numbers can repeat, so the index
    // after the underscore keeps each name unique and the file count exact.
    std::mt19937 random(7);
    for (int i = 0; i < picture_count; ++i) {
        const std::string name = g_root + "/c/pics/P" + std::to_string(random() % 100000000) + "_"
            + std::to_string(i) + ".BMP";
        close(open(name.c_str(), O_CREAT | O_WRONLY, 0644));
    }
}

// The reference: the names are listed and sorted anew in each iteration, with no dialog or
// settings involved.
void ListAndSort(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(g_root + "/c/pics"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(ListAndSort)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void OpenAndRefresh(benchmark::State& state)
{
    static char command_line[] = "";
    // The count runs on across repetitions, so only the difference from here belongs to this one.
    // Averaged over the iterations, 24 reads in 12 rounds would show as 2.
    const std::size_t reads_before = dos::folder_reads();
    for (auto _ : state) {
        // Each round is a program's first look at the folder.
        state.PauseTiming();
        dos::forget_folder_snapshots();
        state.ResumeTiming();
        TSetupApplication app("Setup", reinterpret_cast<HINSTANCE>(1), nullptr, command_line,
                              SW_SHOWNORMAL);
        app.InitInstance();
        auto* dlg = static_cast<TDlg*>(app.MainWindow);
        HWND hwnd = dlg->HWindow;
        pump_messages();
        // A notification of the directory list rebuilds both lists.
        SendMessage(hwnd, WM_COMMAND, 108, MAKELONG(0, LBN_SELCHANGE));
        pump_messages();
        // A short list would make the round look fast, so a wrong count is reported as an error
        // instead of a time.
        if (dlg->numfiles != picture_count)
            state.SkipWithError("not every picture was listed");
        // Closing the window is left out of the time, and its messages are pumped here so that
        // they do not run into the next timed round.
        state.PauseTiming();
        DestroyWindow(hwnd);
        pump_messages();
        state.ResumeTiming();
    }
    state.counters["folder_reads"] = benchmark::Counter(
        static_cast<double>(dos::folder_reads() - reads_before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenAndRefresh)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform already chosen in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    prepare();
    // The goal is only printed: a ratio above 5 does not change the exit code.
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("setup dialog on 100000 bitmaps, open and one refresh",
                             "OpenAndRefresh", "ListAndSort", "<= 5");
    });
    remove_bench_drive(g_root);
    return 0;
}
