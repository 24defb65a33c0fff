// Filling the setup program's sorted file-name list with 100,000 names, against std::sort.
#include "containers/sorted_array.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int name_count = 100000;

// Distinct DOS-style names: eight random capitals and ".BMP".
const std::vector<std::string>& names_in_random_order()
{
    // Built on the first call and then kept. The benchmarks call this to get an argument for fill
    // or sort_copy, so the building is over before their timed loops begin. The fixed seed repeats
    // the same names on every run.
    static const std::vector<std::string> names = [] {
        std::mt19937 random(1);
        std::vector<std::string> made;
        while (made.size() < name_count) {
            std::string name(8, 'A');
            for (char& c : name)
                c = static_cast<char>('A' + random() % 26);
            made.push_back(name + ".BMP");
        }
        // unique drops only neighbours, hence the sort before it; the shuffle then takes the order
        // away again. Dropped names are not replaced, so the list can end up a little shorter than
        // name_count.
        std::sort(made.begin(), made.end());
        made.erase(std::unique(made.begin(), made.end()), made.end());
        std::shuffle(made.begin(), made.end(), random);
        return made;
    }();
    return names;
}

const std::vector<std::string>& names_in_byte_order()
{
    // Sorts a copy, so both orders hold exactly the same names and differ in nothing else.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> sorted = names_in_random_order();
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return names;
}

void fill(benchmark::State& state, const std::vector<std::string>& names)
{
    for (auto _ : state) {
        auto* files = new SortedArray(20, 0, 10);
        for (const std::string& name : names)
            files->add(new String(name.c_str()));
        benchmark::DoNotOptimize((*files)[0].c_str());  // the first read settles the order
        // Destroying the array is left out of the time, as destroying the vector is in sort_copy.
        state.PauseTiming();
        delete files;
        state.ResumeTiming();
    }
}

void SortedFillInByteOrder(benchmark::State& state)
{
    fill(state, names_in_byte_order());
}
// With UseRealTime the wall clock, not the processor time, decides how many iterations are run and
// what is reported.
BENCHMARK(SortedFillInByteOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

void SortedFillInRandomOrder(benchmark::State& state)
{
    fill(state, names_in_random_order());
}
BENCHMARK(SortedFillInRandomOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

// The references: the same names, in the same order as the fill gets them, copied into a
// vector of strings and sorted by std::sort.
void sort_copy(benchmark::State& state, const std::vector<std::string>& names)
{
    // The copy is timed along with the sort, because fill also pays for making its strings.
    for (auto _ : state) {
        auto* copy = new std::vector<std::string>(names);
        std::sort(copy->begin(), copy->end());
        benchmark::DoNotOptimize(copy->front().data());
        state.PauseTiming();
        delete copy;
        state.ResumeTiming();
    }
}

void StdSortOfNamesInByteOrder(benchmark::State& state)
{
    sort_copy(state, names_in_byte_order());
}
BENCHMARK(StdSortOfNamesInByteOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

void StdSortOfNamesInRandomOrder(benchmark::State& state)
{
    sort_copy(state, names_in_random_order());
}
BENCHMARK(StdSortOfNamesInRandomOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
