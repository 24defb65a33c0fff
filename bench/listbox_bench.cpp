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

#include <algorithm>
#include <cstdio>
#include <map>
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

// sizeof counts the string's terminating zero, so one is taken off and the resource is the text
// alone.
const ResourceEntry list_resource{ResourceType::dialog, "LISTBENCH", 0,
                                  reinterpret_cast<const unsigned char*>(list_dialog),
                                  sizeof list_dialog - 1};

// FALSE means "not handled", which leaves each message to the dialog's default handling.
BOOL CALLBACK ignoring_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

const std::vector<std::string>& names()
{
    static const std::vector<std::string> made = [] {
        std::vector<std::string> list;
        char name[32];
        for (int i = 0; i < row_count; ++i) {
            // The first number climbs by 7919 a row and wraps at 100,000,000, so the names do not
            // arrive sorted; row 2 is P00015838_000002.BMP. The largest product, 99,999 x 7919 =
            // 791,892,081, still fits an int. The row number at the end keeps the names distinct
            // even if the first numbers should meet.
            std::snprintf(name, sizeof name, "P%08d_%06d.BMP", (i * 7919) % 100000000, i);
            list.emplace_back(name);  // 20 bytes
        }
        return list;
    }();
    return made;
}

HWND the_list()
{
    // Made on the first call and shared by both list benchmarks. A failure is kept as well: later
    // calls return null again without another try. The template is registered and the screen
    // started before CreateDialog needs them.
    static HWND list = [] {
        register_resources(&list_resource, 1);
        if (const Result<void> started = port::the_screen().start(); !started.ok()) {
            std::fprintf(stderr, "no screen: %s\n", started.refusal().reason().c_str());
            return HWND{};
        }
        HWND dialog = CreateDialog(reinterpret_cast<HINSTANCE>(1), "ListBench", nullptr,
                                   ignoring_proc);
        // Handles the messages left by creating the dialog now, so they do not fall into the first
        // timed fill.
        pump_messages();
        if (dialog == nullptr)
            std::fprintf(stderr, "no dialog: %s\n", dialog_error());
        return dialog == nullptr ? nullptr : GetDlgItem(dialog, 102);
    }();
    return list;
}

enum class Then { nothing, pump };

// Fills the list, checks the count and empties the list with the clock stopped, so each iteration
// starts from no rows. With Then::nothing, messages still queued after the adding are handled by
// the untimed pump after the reset, and the time covers the adding and the count check alone.
void fill_and_empty(benchmark::State& state, Then then)
{
    // Fetched ahead of the loop, because the first call creates the dialog.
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
// Repeated, with each repetition's time kept, so that the ratios show their spread.
constexpr int repetitions = 7;

BENCHMARK(AddStrings)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(repetitions);

void AddStringsAndShow(benchmark::State& state) { fill_and_empty(state, Then::pump); }
BENCHMARK(AddStringsAndShow)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(repetitions);

void PushStrings(benchmark::State& state)
{
    std::vector<std::string> rows;
    for (auto _ : state) {
        // Passing c_str() makes each string be built from a bare pointer, which is also all that
        // LB_ADDSTRING is given.
        for (const std::string& name : names())
            rows.emplace_back(name.c_str());
        benchmark::DoNotOptimize(rows.data());
        // Freeing the strings is not timed, just as emptying the list box is not.
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
}
BENCHMARK(PushStrings)->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(repetitions);

// Keeps the real time of every repetition besides what the ratio reporter keeps.
class SpreadReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the library also reports aggregates such as the mean and the median.
        // They are passed over here, or they would count as further measurements. The key is the
        // bare function name, without the suffixes for minimum time and repetitions, so
        // print_spread can look up "AddStrings".
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.run_name.function_name].push_back(
                    run.real_accumulated_time / static_cast<double>(run.iterations));
        }
        RatioReporter::ReportRuns(runs);
    }

    // The median ratio, and the range of the measured and the reference times (ms).
    void print_spread(const std::string& label, const std::string& measured,
                      const std::string& reference) const
    {
        const auto m = m_times.find(measured);
        const auto r = m_times.find(reference);
        if (m == m_times.end() || r == m_times.end()) {
            std::printf("ratio %s: not measured in this run\n", label.c_str());
            return;
        }
        // An entry in m_times is created only together with its first time, so neither list is
        // empty here and spread can take its front and back.
        const Spread a = spread(m->second);
        const Spread b = spread(r->second);
        // The ratio divides median by median, not repetition by repetition. Its range is the
        // widest the times allow: 20-30 ms against 10-15 ms gives 20 / 15 = 1.33 up to 30 / 10 =
        // 3.00. Times are kept in seconds, hence the factor 1e3.
        std::printf("ratio %s: %s / %s = %.2f median of %zu repetitions "
                    "(%s %.1f-%.1f ms, %s %.1f-%.1f ms; ratio range %.2f-%.2f)\n",
                    label.c_str(), measured.c_str(), reference.c_str(), a.median / b.median,
                    m->second.size(), measured.c_str(), a.min * 1e3, a.max * 1e3,
                    reference.c_str(), b.min * 1e3, b.max * 1e3, a.min / b.max, a.max / b.min);
    }

private:
    struct Spread {
        double median, min, max;
    };
    // Takes its own copy, so sorting leaves the stored order alone.
    static Spread spread(std::vector<double> times)
    {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        // Seven times give the one at index 3; an even count gives the mean of the middle two, so
        // 1, 2, 4, 9 gives 3.
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return Spread{median, times.front(), times.back()};
    }

    // Seconds per iteration, one entry for each repetition, by benchmark function name.
    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a platform the caller has already chosen. This must come before the first
    // benchmark starts the screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    SpreadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.print_spread("100000 LB_ADDSTRING", "AddStrings", "PushStrings");
    reporter.print_spread("100000 LB_ADDSTRING, laid out and painted", "AddStringsAndShow",
                          "PushStrings");
    benchmark::Shutdown();
    return 0;
}
