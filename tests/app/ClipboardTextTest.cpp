/*
 * Checks how a list becomes clipboard text, either built from pieces or taken over from an
 * existing buffer. A built list is announced with its size, appended piece by piece and then put
 * on the clipboard, with CR LF turned into LF where LF ends are asked for. A text that needs no
 * such change is shared instead of copied, which the tests prove by comparing buffer addresses.
 * They read the result back through the application's clipboard, so a QGuiApplication must exist
 * before they run.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/preview/ClipboardText.h"

namespace {

// The bytes a list put through ClipboardText leaves on the clipboard.
QByteArray Clipped(LineEnds lineEnds, const std::vector<std::string>& pieces)
{
    // Begin needs the size of all pieces before the first Append. The sum counts the bytes as
    // handed in, so with LF ends the finished text may be shorter than announced.
    std::size_t total = 0;
    for (const std::string& piece : pieces)
        total += piece.size();
    ClipboardText text(100, lineEnds);
    text.Begin(total);
    for (const std::string& piece : pieces)
        text.Append(piece.data(), piece.size());
    text.PutOnClipboard();
    return QGuiApplication::clipboard()->mimeData()->data("text/plain");
}

TEST(ClipboardTextTest, CrLfEndsPutExactlyTheAnnouncedBytesOnTheClipboard)
{
    ClipboardText text(100, LineEnds::CrLf);
    EXPECT_TRUE(text.Empty());
    // Two lines of four bytes each, so the announced size is used up exactly.
    text.Begin(8);
    text.Append("A0\r\n", 4);
    text.Append("A1\r\n", 4);
    text.PutOnClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain"), "A0\r\nA1\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A0\r\nA1\r\n");
}

struct LfCase {
    const char* name;
    std::vector<std::string> pieces;
    QByteArray clipped;
};

TEST(ClipboardTextTest, LfEndsReplaceEveryCrLfWhereverThePiecesSplitIt)
{
    // A CR at the end of a piece cannot be judged until the next byte is known, so it has to be
    // remembered across pieces, even across an empty one. If an LF follows, the pair becomes one
    // LF; if another byte or the end of the text follows, the CR is kept.
    const LfCase cases[] = {
        {"whole lines", {"A0\r\n", "A1\r\n"}, "A0\nA1\n"},
        {"one piece", {"A0\r\nA1\r\nA2\r\n"}, "A0\nA1\nA2\n"},
        {"split between CR and LF", {"A0\r", "\nA1\r", "\n"}, "A0\nA1\n"},
        {"an empty piece after the CR", {"A0\r", "", "\n"}, "A0\n"},
        {"pieces of one byte", {"A", "\r", "\n", "\r", "\n"}, "A\n\n"},
        {"a CR without LF stays", {"a\rb\r\n", "c\r", "d\r\n"}, "a\rb\nc\rd\n"},
        {"a CR at the very end stays", {"A0\r\n", "A1\r"}, "A0\nA1\r"},
        {"no line end", {"abc"}, "abc"},
    };
    for (const LfCase& c : cases)
        EXPECT_EQ(Clipped(LineEnds::Lf, c.pieces), c.clipped) << c.name;
}

TEST(ClipboardTextTest, OffersTheTextAlsoAsUtf8PlainText)
{
    Clipped(LineEnds::Lf, {"ｱ漢0\r\n", "ｱ漢1\r\n"});
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // The same bytes are also offered under the type that names the charset, so that programs
    // asking for UTF-8 by name find the text.
    EXPECT_EQ(mime->data("text/plain;charset=utf-8"), "ｱ漢0\nｱ漢1\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ｱ漢0\nｱ漢1\n");
}

struct TakeCase {
    LineEnds lineEnds;
    QByteArray text;
    QByteArray clipped;
    bool shared;  // the clipboard holds the very buffer taken
};

TEST(ClipboardTextTest, AWholeTextInTheClipboardsFormIsSharedAndAnyOtherRewritten)
{
    // Sharing is possible where no byte has to change: LF text for LF ends, CR LF text for CR LF
    // ends. One CR LF pair under LF ends forces a rewritten copy.
    const TakeCase cases[] = {
        {LineEnds::Lf, "A0\nA1\n", "A0\nA1\n", true},
        {LineEnds::Lf, "A0\r\nA1\r\n", "A0\nA1\n", false},
        {LineEnds::CrLf, "A0\r\nA1\r\n", "A0\r\nA1\r\n", true},
        {LineEnds::Lf, "ｱ漢0\r\n", "ｱ漢0\n", false},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ClipboardText text(100, c.lineEnds);
        text.Take(c.text);
        text.PutOnClipboard();
        const QByteArray clipped = QGuiApplication::clipboard()->mimeData()->data("text/plain");
        EXPECT_EQ(clipped, c.clipped);
        // The table still owns its text at this point, so the address compared against belongs to
        // a live buffer.
        EXPECT_EQ(clipped.constData() == c.text.constData(), c.shared);
    }
    ClipboardText empty;
    empty.Take(QByteArray());
    EXPECT_TRUE(empty.Empty());
}

struct AsItIsCase {
    LineEnds lineEnds;
    const char* bytes;
    bool asItIs;
};

TEST(ClipboardTextTest, TakesBytesAsTheyAreWhereNoLineEndWouldBeRewritten)
{
    // Under LF ends only a CR directly followed by LF counts as a line end to rewrite; a lone CR
    // passes. Under CR LF ends nothing is rewritten, not even a bare LF.
    const AsItIsCase cases[] = {
        {LineEnds::Lf, "A0\nA1\n", true},     {LineEnds::Lf, "A0\r\nA1", false}, {LineEnds::Lf, "a\rb\n", true},
        {LineEnds::Lf, "ab\r", true},         {LineEnds::Lf, "", true},          {LineEnds::CrLf, "A0\r\n", true},
        {LineEnds::CrLf, "A0\nA1\r\n", true},
    };
    for (const AsItIsCase& c : cases)
        EXPECT_EQ(ClipboardText(100, c.lineEnds).TakesAsItIs(c.bytes), c.asItIs) << c.bytes;
}

TEST(ClipboardTextTest, APartOfATextIsSharedAndKeepsItsBufferAlive)
{
    QByteArray text = "A0\nA1\nA2\n";
    const char* const buffer = text.constData();
    struct Part {
        qsizetype from, size;
    };
    // In order: the last two lines, the start of a line without its end, an empty part at the very
    // end, and the whole text.
    for (const Part part : {Part{3, 6}, Part{0, 2}, Part{9, 0}, Part{0, 9}}) {
        ClipboardText clipped(100, LineEnds::Lf);
        // The view must point into the buffer of the array passed with it, since the part is
        // shared by address and not copied.
        clipped.SharePart(text, std::string_view(text.constData() + part.from, static_cast<std::size_t>(part.size)));
        const QByteArray shared = clipped.Text();
        EXPECT_EQ(shared, text.mid(part.from, part.size));
        // An empty part has no bytes to share, so its address is left open.
        if (part.size > 0) {
            EXPECT_EQ(shared.constData(), buffer + part.from);
        }
    }

    ClipboardText clipped(100, LineEnds::Lf);
    clipped.SharePart(text, std::string_view(text.constData() + 3, 3));
    clipped.PutOnClipboard();
    text = QByteArray();  // the clipboard alone holds the buffer now
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain"), "A1\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A1\n");
}

TEST(ClipboardTextTest, RefusesAListOverTheLimitBeforeTakingMemory)
{
    ClipboardText text(10);
    EXPECT_THROW(text.Begin(11), series::SeriesTooLarge);
    EXPECT_TRUE(text.Empty());
    // Here the limit itself lets the size through, so the refusal must come from the size being
    // more than one buffer can hold.
    ClipboardText unlimited(UINT64_MAX);
    EXPECT_THROW(unlimited.Begin(UINT64_MAX), series::SeriesTooLarge);
}

TEST(ClipboardTextTest, RefusesMoreBytesThanAnnouncedWhateverTheLineEnds)
{
    for (const LineEnds lineEnds : {LineEnds::CrLf, LineEnds::Lf}) {
        ClipboardText text(100, lineEnds);
        // The two appends bring 3 + 3 = 6 bytes. With LF ends only 4 bytes would be left and would
        // fit into 5, but the announced size is checked against the bytes handed in, so both kinds
        // refuse the second piece.
        text.Begin(5);
        text.Append("a\r\n", 3);
        EXPECT_THROW(text.Append("b\r\n", 3), std::length_error);
    }
}

}  // namespace
