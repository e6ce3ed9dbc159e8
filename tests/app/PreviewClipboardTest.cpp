#include <QByteArray>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "app/preview/ClipboardText.h"
#include "app/preview/PreviewClipboard.h"

namespace {

constexpr std::size_t kCopied = PreviewClipboard::kCopiedSelectionBytes;

// A text of `size` bytes, a line of `longLine` bytes with no end and then lines ended by
// `lineEnd`, and the part of it taken.
struct ShareCase {
    const char* name;
    std::size_t size;
    std::size_t longLine;
    const char* lineEnd;
    std::size_t from;
    std::size_t length;  // npos: to the end of the text
    bool shared;         // the part reaches the clipboard as the text's own bytes
};

QByteArray Lines(std::size_t size, std::string_view lineEnd, std::size_t longLine = 0)
{
    const std::string line = "A-0123456789" + std::string(lineEnd);
    std::string text(longLine, 'x');
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    text.resize(size);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void PrintTo(const ShareCase& c, std::ostream* out)
{
    *out << c.name;
}

class PreviewClipboardShareTest : public testing::TestWithParam<ShareCase> {};

TEST_P(PreviewClipboardShareTest, SharesOnlyTheWholeTextOrALongPartThatNeedsNoRewriting)
{
    const ShareCase& c = GetParam();
    const QByteArray bytes = Lines(c.size, c.lineEnd, c.longLine);
    const std::string_view whole(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string_view part = whole.substr(c.from, c.length);
    PreviewClipboard clipboard;
    clipboard.SetText(bytes);
    ClipboardText text(std::numeric_limits<uint64_t>::max(), LineEnds::Lf);

    ASSERT_EQ(clipboard.Share(part, text), c.shared);
    if (!c.shared) {
        EXPECT_TRUE(text.Empty());  // nothing taken: the caller copies
        return;
    }
    const QByteArray taken = text.Text();
    EXPECT_EQ(taken.constData(), part.data());  // the text's own bytes, not a copy
    EXPECT_EQ(std::string_view(taken.constData(), static_cast<std::size_t>(taken.size())), part);
}

constexpr std::size_t kToEnd = std::string_view::npos;

INSTANTIATE_TEST_SUITE_P(
    Decisions, PreviewClipboardShareTest,
    testing::Values(ShareCase{"ShortWholeLf", 100, 0, "\n", 0, kToEnd, true},
                    ShareCase{"ShortWholeCrLf", 100, 0, "\r\n", 0, kToEnd, false},
                    ShareCase{"ShortPartLf", 100, 0, "\n", 10, 50, false},
                    ShareCase{"CopiedLengthLf", 3 * kCopied, 0, "\n", 7, kCopied, false},
                    ShareCase{"JustLongerLf", 3 * kCopied, 0, "\n", 7, kCopied + 1, true},
                    ShareCase{"LongPartCrLf", 3 * kCopied, 0, "\r\n", 7, 2 * kCopied, false},
                    ShareCase{"LongWholeCrLf", 3 * kCopied, 0, "\r\n", 0, kToEnd, false},
                    ShareCase{"LongWholeLf", 3 * kCopied, 0, "\n", 0, kToEnd, true},
                    // A long part with no line end to rewrite, though the text around it has them.
                    ShareCase{"LongLineOfCrLfText", 3 * kCopied, 2 * kCopied + 9, "\r\n", 5, 2 * kCopied, true},
                    ShareCase{"PastTheLongLine", 3 * kCopied, 2 * kCopied + 9, "\r\n", 30, 2 * kCopied, false}),
    [](const testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST(PreviewClipboardTest, ANewTextIsJudgedAfresh)
{
    // A text with LF ends is taken as it is, whole or in part; the next text, with CR LF
    // ends, must not be shared as though it were too.
    PreviewClipboard clipboard;
    const QByteArray lf = Lines(3 * kCopied, "\n");
    clipboard.SetText(lf);
    ClipboardText first(std::numeric_limits<uint64_t>::max(), LineEnds::Lf);
    ASSERT_TRUE(clipboard.Share(std::string_view(lf.constData(), static_cast<std::size_t>(lf.size())), first));

    const QByteArray crLf = Lines(3 * kCopied, "\r\n");
    clipboard.SetText(crLf);
    ClipboardText second(std::numeric_limits<uint64_t>::max(), LineEnds::Lf);
    EXPECT_FALSE(clipboard.Share(std::string_view(crLf.constData() + 1, 2 * kCopied), second));
    EXPECT_TRUE(second.Empty());
}

}  // namespace
