// The generator's figures: the largest list beside a write of as many bytes into
// fresh memory in the same run, the quiet preview that follows every key press, and a
// list written through a template beside the same list without one.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/LargestList.h"
#include "series/LineTemplate.h"
#include "series/SeriesGenerator.h"

using series::FilledScreen;
using series::SERIES_SETTING;
using series::SeriesOptions;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Writes `bytes` into memory allocated for this call: the cost of first touching
// new pages, which any list of this size pays too.
double FreshMemoryWriteSeconds(std::size_t bytes)
{
    Clock::time_point start = Clock::now();
    char* block = static_cast<char*>(std::malloc(bytes));
    if (!block)
        throw std::bad_alloc();
    std::memset(block, 'D', bytes);
    benchmark::DoNotOptimize(block);
    benchmark::ClobberMemory();
    Clock::time_point end = Clock::now();
    std::free(block);
    return Seconds(end - start);
}

void BM_LargestListVsFreshMemory(benchmark::State& state)
{
    const SERIES_SETTING setting = LargestSetting();
    double seriesSeconds = 0;
    double memorySeconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        std::string list = series::MakeSeries(setting, FilledScreen(setting), SeriesOptions()).text;
        double seconds = Seconds(Clock::now() - start);
        bytes = list.size();
        benchmark::DoNotOptimize(list.data());
        list = std::string();  // released first: both writes start from the same free memory
        seriesSeconds += seconds;
        memorySeconds += FreshMemoryWriteSeconds(bytes);
        state.SetIterationTime(seconds);
    }
    const double total = static_cast<double>(bytes) * static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(total));
    state.counters["list_bytes"] = static_cast<double>(bytes);
    state.counters["series_MB/s"] = total / seriesSeconds / 1e6;
    state.counters["fresh_memory_MB/s"] = total / memorySeconds / 1e6;
    state.counters["ratio"] = memorySeconds / seriesSeconds;
}
BENCHMARK(BM_LargestListVsFreshMemory)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The quiet preview of the largest setting with `state.range(0)` sub-addresses per value
// (0 for none), through `lineTemplate` if any.
void QuietPreviews(benchmark::State& state, const char* lineTemplate)
{
    SERIES_SETTING setting = LargestSetting();
    setting.SubAdd_Count = static_cast<int32_t>(state.range(0));
    setting.SubAdd_Enable = setting.SubAdd_Count > 0;
    SeriesOptions quiet;
    quiet.Interactive = false;
    if (lineTemplate)
        quiet.format.lineTemplate = series::ParseLineTemplate(lineTemplate);
    for (auto _ : state) {
        std::string preview = series::MakeSeries(setting, FilledScreen(setting), quiet).text;
        benchmark::DoNotOptimize(preview.data());
    }
}

void BM_QuietPreviewCount99999(benchmark::State& state)
{
    QuietPreviews(state, nullptr);
}
BENCHMARK(BM_QuietPreviewCount99999)->Arg(0)->Arg(999)->Unit(benchmark::kMicrosecond);

// The same through the template the window's list area would hold for a KEPServerEX tag
// list, which the quiet preview follows as it follows the prefix.
void BM_QuietTemplatePreviewCount99999(benchmark::State& state)
{
    QuietPreviews(state, "\"Tag{n}\",{entry:q},{value+40001:q},Word,1,R/W,100,,,,,,,,,,\"\",");
}
BENCHMARK(BM_QuietTemplatePreviewCount99999)->Arg(0)->Arg(999)->Unit(benchmark::kMicrosecond);

// Takes the list and keeps nothing: the generation alone is measured.
class CountingSink {
public:
    void Begin(uint64_t) {}
    void Append(const char*, std::size_t size) { bytes += size; }
    uint64_t bytes = 0;
};

// Seconds and bytes of 10 million lines D0 to D9999999, through `lineTemplate` if any.
std::pair<double, uint64_t> TenMillionLines(const char* lineTemplate)
{
    SERIES_SETTING setting = LargestSetting();
    setting.Count = 10000000;
    setting.SubAdd_Enable = false;
    setting.Padding = series::IndexOf(series::Padding::None);
    SeriesOptions options;
    if (lineTemplate)
        options.format.lineTemplate = series::ParseLineTemplate(lineTemplate);
    CountingSink sink;
    const Clock::time_point start = Clock::now();
    series::GenerateSeries(setting, FilledScreen(setting), options, sink);
    const double seconds = Seconds(Clock::now() - start);
    benchmark::DoNotOptimize(sink.bytes);
    return {seconds, sink.bytes};
}

// A list written through a template beside the same list without one, in the same run.
void BM_TemplateListVsPlainList(benchmark::State& state)
{
    double plainSeconds = 0;
    double templateSeconds = 0;
    uint64_t plainBytes = 0;
    uint64_t templateBytes = 0;
    for (auto _ : state) {
        const auto plain = TenMillionLines(nullptr);
        const auto tagged = TenMillionLines("Tag{n:06}\\t{entry}\\t{value:08X}");
        plainSeconds += plain.first;
        templateSeconds += tagged.first;
        plainBytes = plain.second;
        templateBytes = tagged.second;
        state.SetIterationTime(tagged.first);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["plain_Mlines/s"] = 10 * runs / plainSeconds;
    state.counters["template_Mlines/s"] = 10 * runs / templateSeconds;
    state.counters["plain_MB/s"] = static_cast<double>(plainBytes) * runs / plainSeconds / 1e6;
    state.counters["template_MB/s"] = static_cast<double>(templateBytes) * runs / templateSeconds / 1e6;
    state.counters["ratio"] = plainSeconds / templateSeconds;
}
BENCHMARK(BM_TemplateListVsPlainList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
