// The preview memo's figures for the largest list: generation, first lines painted,
// scroll to the end and paint, the process's peak memory against its goal, and a
// copy of the whole list with Ctrl+A, Ctrl+C.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <benchmark/benchmark.h>

#include "app/preview/ClipboardText.h"
#include "app/preview/PreviewView.h"
#include "bench/LargestList.h"
#include "series/SeriesGenerator.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The largest resident size the process has had so far (VmHWM), in bytes.
double PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    return 0;
}

// Renders the view as the screen would show it, and keeps the picture alive.
void Paint(PreviewView& view)
{
    const QImage picture = view.grab().toImage();
    benchmark::DoNotOptimize(picture.constBits());
}

void BM_LargestListPreview(benchmark::State& state)
{
    const series::SERIES_SETTING setting = LargestSetting();
    for (auto _ : state) {
        PreviewView view;
        view.resize(113, 165);  // the memo's size on the form
        view.show();

        Clock::time_point start = Clock::now();
        // As the window writes it: straight into the buffer the memo then shares.
        ClipboardText text;
        series::GenerateSeries(setting, series::FilledScreen(setting), series::SeriesOptions(), text);
        QByteArray list = text.Text();
        const double generation = SecondsSince(start);
        const auto bytes = static_cast<double>(list.size());

        start = Clock::now();
        view.setContents(std::move(list));
        view.selectFirstLine();
        Paint(view);
        const double firstLines = SecondsSince(start);

        start = Clock::now();
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        Paint(view);
        const double scrollToEnd = SecondsSince(start);
        const double peak = PeakResidentBytes();

        start = Clock::now();
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        const double copy = SecondsSince(start);
        const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("text/plain");
        const auto copiedBytes = static_cast<double>(copied.size());
        const double peakWithCopy = PeakResidentBytes();
        QGuiApplication::clipboard()->clear();

        state.SetIterationTime(firstLines);
        state.counters["lines"] = static_cast<double>(view.lineCount());
        state.counters["list_MB"] = bytes / 1e6;
        state.counters["generation_s"] = generation;
        state.counters["first_lines_s"] = firstLines;
        state.counters["scroll_to_end_ms"] = scrollToEnd * 1e3;
        state.counters["peak_MB"] = peak / 1e6;
        state.counters["copy_s"] = copy;
        state.counters["peak_with_copy_MB"] = peakWithCopy / 1e6;

        const double peakGoal = 1.5 * bytes + 150e6;
        std::printf("\nlargest list: %.0f lines, %.1f MB\n", static_cast<double>(view.lineCount()), bytes / 1e6);
        std::printf("  generation            %8.3f s\n", generation);
        std::printf("  first lines painted   %8.3f s   goal <= %.3f s (twice the generation)  %s\n", firstLines,
                    2 * generation, firstLines <= 2 * generation ? "met" : "MISSED");
        std::printf("  scroll to end, paint  %8.3f ms\n", scrollToEnd * 1e3);
        std::printf("  peak resident         %8.1f MB  goal <= %.1f MB (1.5 x list + 150 MB)  %s\n", peak / 1e6,
                    peakGoal / 1e6, peak <= peakGoal ? "met" : "MISSED");
        std::printf("  Ctrl+A, Ctrl+C        %8.3f s   %.0f bytes, peak then %.1f MB (%.2f x list)\n\n", copy,
                    copiedBytes, peakWithCopy / 1e6, peakWithCopy / bytes);
    }
}
BENCHMARK(BM_LargestListPreview)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
