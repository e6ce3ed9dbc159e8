// The generator's figures: the largest list beside a write of as many bytes into
// fresh memory in the same run, and the quiet preview that follows every key press.
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <benchmark/benchmark.h>

#include "LargestList.h"
#include "SeriesGenerator.h"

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
        std::string list = MakeSeries(setting, FilledScreen(setting), SeriesOptions()).text;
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

// Arguments: sub-addresses per value, 0 for none.
void BM_QuietPreviewCount99999(benchmark::State& state)
{
    SERIES_SETTING setting = LargestSetting();
    setting.SubAdd_Count = static_cast<int32_t>(state.range(0));
    setting.SubAdd_Enable = setting.SubAdd_Count > 0;
    SeriesOptions quiet;
    quiet.Interactive = false;
    for (auto _ : state) {
        std::string preview = MakeSeries(setting, FilledScreen(setting), quiet).text;
        benchmark::DoNotOptimize(preview.data());
    }
}
BENCHMARK(BM_QuietPreviewCount99999)->Arg(0)->Arg(999)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
