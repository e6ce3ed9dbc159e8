#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "series/SeriesGenerator.h"
#include "storage/BufferedFdWriter.h"
#include "storage/FileBytes.h"
#include "storage/FileCalls.h"
#include "tests/support/TempFolder.h"

using series::SERIES_SETTING;

namespace storage {

namespace {

// The generator's sink on top of a stream, as ListFile makes it.
struct Streamed {
    BufferedFdWriter& stream;
    void Begin(uint64_t) {}
    void Append(const char* data, std::size_t size) { stream.Append(data, size); }
};

SERIES_SETTING Setting(int32_t count, int32_t subAddresses)
{
    SERIES_SETTING s;
    s.Radix = series::IndexOf(series::Radix::Decimal);
    s.Start_No = 95;
    s.Count = count;
    s.Increment = 1;
    s.Prefix_Str = "D";
    s.Padding = series::IndexOf(series::Padding::Zeros);
    s.Digits = 5;
    s.SubAdd_Enable = subAddresses > 0;
    s.SubAdd_Padding = true;
    s.SubAdd_Delimiter = ".";
    s.SubAdd_Count = subAddresses;
    return s;
}

}  // namespace

// The list in a file is the list in memory, byte for byte, whether the stream's buffer
// is smaller than the generator's pieces, about their size or larger.
TEST(BufferedFdWriter, WritesTheGeneratedListWhateverItsBufferSize)
{
    // A suffix larger than the generator's buffer reaches the stream as it is, after the
    // short piece before it.
    SERIES_SETTING longSuffix = Setting(3, 0);
    longSuffix.Suffix_Str = std::string(300000, 'S');
    const SERIES_SETTING settings[] = {Setting(3, 0), Setting(70000, 0), Setting(600, 999), longSuffix};
    const std::size_t chunks[] = {1, 7, 4096, BufferedFdWriter::kDefaultChunk, std::size_t{1} << 20};
    for (const SERIES_SETTING& s : settings) {
        const series::SeriesText expected = series::MakeSeries(s, series::FilledScreen(s), {});
        ASSERT_EQ(expected.outcome, series::SeriesOutcome(series::SeriesWritten{}));
        for (const std::size_t chunk : chunks) {
            TempFolder folder;
            const std::string path = folder.File("list.txt");
            const int fd = CreateNewFile(PathFromUtf8(path));
            ASSERT_GE(fd, 0);
            BufferedFdWriter stream(fd, path, chunk);
            Streamed sink{stream};
            EXPECT_EQ(series::GenerateSeries(s, series::FilledScreen(s), {}, sink),
                      series::SeriesOutcome(series::SeriesWritten{}));
            stream.Flush();
            ASSERT_TRUE(CloseFile(fd));
            const std::string written = FileContents(path);
            EXPECT_EQ(written.size(), expected.text.size()) << "count " << s.Count << ", chunk " << chunk;
            EXPECT_TRUE(written == expected.text) << "count " << s.Count << ", chunk " << chunk;
        }
    }
}

}  // namespace storage
