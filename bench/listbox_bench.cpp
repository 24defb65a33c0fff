// A shown dialog's list box filled with 100,000 picture names of 20 bytes by LB_ADDSTRING,
// once alone and once with the messages that follow (the list laid out and painted), against
// pushing the same names into a std::vector<std::string>, measured in the same run.
#include "bench/bench_drive.h"
#include "bench/ratio_reporter.h"

#include "platform/kernel/resource.h"
#include "platform/user/port/screen.h"
#include "platform/user/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/message.h"
#include "platform/user/window.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int row_count = 100000;

const char list_dialog[] = R"(LISTBENCH DIALOG 10, 20, 200, 160
STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION
CAPTION "List"
BEGIN
    CONTROL "", 102, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY, 4, 4, 190, 150
END
)";

const ResourceEntry list_resource{ResourceType::dialog, "LISTBENCH", 0,
                                  reinterpret_cast<const unsigned char*>(list_dialog),
                                  sizeof list_dialog - 1};

BOOL CALLBACK ignoring_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

const std::vector<std::string>& names()
{
    static const std::vector<std::string> made = [] {
        std::vector<std::string> list;
        char name[32];
        for (int i = 0; i < row_count; ++i) {
            std::snprintf(name, sizeof name, "P%08d_%06d.BMP", (i * 7919) % 100000000, i);
            list.emplace_back(name);  // 20 bytes
        }
        return list;
    }();
    return made;
}

HWND the_list()
{
    static HWND list = [] {
        register_resources(&list_resource, 1);
        std::string why;
        if (!port::the_screen().start(&why)) {
            std::fprintf(stderr, "no screen: %s\n", why.c_str());
            return HWND{};
        }
        HWND dialog = CreateDialog(reinterpret_cast<HINSTANCE>(1), "ListBench", nullptr,
                                   ignoring_proc);
        pump_messages();
        if (dialog == nullptr)
            std::fprintf(stderr, "no dialog: %s\n", dialog_error());
        return dialog == nullptr ? nullptr : GetDlgItem(dialog, 102);
    }();
    return list;
}

enum class Then { nothing, pump };

void fill_and_empty(benchmark::State& state, Then then)
{
    HWND list = the_list();
    if (list == nullptr) {
        state.SkipWithError("no list box");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : names())
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (then == Then::pump)
            pump_messages();
        if (SendMessage(list, LB_GETCOUNT, 0, 0) != row_count)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        pump_messages();
        state.ResumeTiming();
    }
}

void AddStrings(benchmark::State& state) { fill_and_empty(state, Then::nothing); }
BENCHMARK(AddStrings)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void AddStringsAndShow(benchmark::State& state) { fill_and_empty(state, Then::pump); }
BENCHMARK(AddStringsAndShow)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void PushStrings(benchmark::State& state)
{
    std::vector<std::string> rows;
    for (auto _ : state) {
        for (const std::string& name : names())
            rows.emplace_back(name.c_str());
        benchmark::DoNotOptimize(rows.data());
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
}
BENCHMARK(PushStrings)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    run_benchmarks(argc, argv, [](const RatioReporter& reporter) {
        reporter.print_ratio("100000 LB_ADDSTRING", "AddStrings", "PushStrings", "");
        reporter.print_ratio("100000 LB_ADDSTRING, laid out and painted", "AddStringsAndShow",
                             "PushStrings", "");
    });
    return 0;
}
