#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include "ClipboardText.h"

namespace {

TEST(ClipboardTextTest, PutsExactlyTheAnnouncedBytesOnTheClipboard)
{
    ClipboardText text(100);
    EXPECT_TRUE(text.Empty());
    text.Begin(8);
    text.Append("A0\r\n", 4);
    text.Append("A1\r\n", 4);
    text.PutOnClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain"), "A0\r\nA1\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A0\r\nA1\r\n");
}

TEST(ClipboardTextTest, RefusesAListOverTheLimitBeforeTakingMemory)
{
    ClipboardText text(10);
    EXPECT_THROW(text.Begin(11), SeriesTooLarge);
    EXPECT_TRUE(text.Empty());
    ClipboardText unlimited(UINT64_MAX);
    EXPECT_THROW(unlimited.Begin(UINT64_MAX), SeriesTooLarge);
}

TEST(ClipboardTextTest, RefusesMoreBytesThanAnnounced)
{
    ClipboardText text(100);
    text.Begin(3);
    EXPECT_THROW(text.Append("abcd", 4), std::length_error);
}

}  // namespace
