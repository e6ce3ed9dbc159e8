#include "storage/SlotFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/storage/Outcome.h"
#include "tests/storage/TextEdits.h"
#include "tests/support/Printers.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

using series::IndexOf;
using series::Padding;
using series::Radix;
using series::SERIES_SETTING;

namespace storage {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The record's numbers of the radix and padding types.
constexpr int32_t kOctal = IndexOf(Radix::Octal);
constexpr int32_t kDecimal = IndexOf(Radix::Decimal);
constexpr int32_t kHexadecimal = IndexOf(Radix::Hexadecimal);
constexpr int32_t kNoPadding = IndexOf(Padding::None);
constexpr int32_t kSpaces = IndexOf(Padding::Spaces);
constexpr int32_t kZeros = IndexOf(Padding::Zeros);

// Slots unlike any in slots.kvex, so that every field a load does not reach shows.
SlotArray Before()
{
    SlotArray slots;
    for (int k = 0; k < 10; ++k)
        slots[static_cast<std::size_t>(k)] = {40 + k, 500 + k, 7, -3, "前", "後", 9, 77, true, true, "::", 33};
    return slots;
}

// The ten slots of slots.kvex.
SlotArray FixtureSlots()
{
    SlotArray slots;
    for (int k = 0; k < 10; ++k)
        slots[static_cast<std::size_t>(k)] = {kDecimal, 0, 10, k - 1, "X", "", kZeros, k + 1, false, false, ".", 16};
    slots[1] = {kHexadecimal, 255, 256, 0, "ﾃﾞｰﾀ", "番地", kZeros, 2, true, true, "ｰ", 8};
    slots[4] = {kOctal, -1, 99999, 3, "", "ｺｲﾙ", kSpaces, 5, false, false, "_", 16};
    slots[9] = {kDecimal, 2147483647, 0, 8, "Ｄ", "号", kNoPadding, 10, false, false, "", 999};
    return slots;
}

const std::string kSlots = Fixture("slots.kvex");

// slots.kvex up to the start of block k.
std::string BlocksBefore(int k)
{
    return CutBefore(kSlots, "\r\nNo: " + std::to_string(k) + "\r\n") + "\r\n";
}

std::string LineMessage(const std::string& name, int block)
{
    return "'" + name + "'ﾊﾟﾗﾒｰﾀ読出異常です。 (No." + std::to_string(block) + ")";
}

// The first `blocks` slots of the fixture over Before().
SlotArray FirstSlots(int blocks)
{
    SlotArray slots = Before();
    const SlotArray read = FixtureSlots();
    for (int k = 0; k < blocks; ++k)
        slots[static_cast<std::size_t>(k)] = read[static_cast<std::size_t>(k)];
    return slots;
}

struct LoadCase {
    std::string name;
    std::string bytes;
    std::string message;  // empty: the load succeeds
    SlotArray expected;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoadSlotFileTable : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadSlotFileTable, FillsTheSlotsAsFarAsItReads)
{
    const LoadCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("slots.kvex");
    WriteFile(path, c.bytes);
    SlotArray slots = Before();
    RecordedMessages recorded;

    const int result = LoadSlotFile(path, slots, recorded);

    for (std::size_t k = 0; k < slots.size(); ++k)
        EXPECT_EQ(slots[k], c.expected[k]) << "slot " << k;
    ExpectOutcome(result, recorded, c.message);
}

SlotArray WithSlot(SlotArray slots, std::size_t k, const SERIES_SETTING& s)
{
    slots[k] = s;
    return slots;
}

// Slot 1 after reading its lines up to and including Prefix.
SERIES_SETTING SlotOneUpToPrefix()
{
    SERIES_SETTING s = Before()[1];
    const SERIES_SETTING read = FixtureSlots()[1];
    s.Radix = read.Radix;
    s.Start_No = read.Start_No;
    s.Count = read.Count;
    s.Increment = read.Increment;
    return s;
}

// Slot 0 with a delimiter of one blank: the delimiter becomes the next key word, 16
// the key word of SubAdd_Count, and "No:" of block 1 its value.
SERIES_SETTING SlotZeroWithBlankDelimiter()
{
    SERIES_SETTING s = FixtureSlots()[0];
    s.SubAdd_Delimiter = "SubAdd_Count:";
    s.SubAdd_Count = Before()[0].SubAdd_Count;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSlotFileTable,
    testing::Values(
        LoadCase{"WrittenForm", kSlots, "", FixtureSlots()},
        LoadCase{"AllOnOneLine", ReplaceAll(kSlots, "\r\n", " "), "", FixtureSlots()},
        LoadCase{"Announces3", Replace(BlocksBefore(3), "DataCount: 10", "DataCount: 3"), "", FirstSlots(3)},
        LoadCase{"Announces25", Replace(kSlots, "DataCount: 10", "DataCount: 25") + "No: 10\r\nRadix: x\r\n", "",
                 FixtureSlots()},
        LoadCase{"Announces0", Replace(kSlots, "DataCount: 10", "DataCount: 0"), "", Before()},
        LoadCase{"AnnouncesNegative", Replace(kSlots, "DataCount: 10", "DataCount: -4"), "", Before()},
        LoadCase{"AnnouncesABigNumberThatWrapsTo2", Replace(kSlots, "DataCount: 10", "DataCount: 4294967298"), "",
                 FirstSlots(2)},
        LoadCase{"Announces10WithThreeBlocks", BlocksBefore(3), LineMessage("ﾃﾞｰﾀNo", 3), FirstSlots(3)},
        LoadCase{"CountThatIsAWord", Replace(kSlots, "DataCount: 10", "DataCount: ten"), "'ﾃﾞｰﾀ数'読出異常です。",
                 Before()},
        LoadCase{"EmptyFile", "", "'ﾃﾞｰﾀ数'読出異常です。", Before()},
        LoadCase{"NoValuesOutOfOrderIgnored", Replace(Replace(kSlots, "\r\nNo: 0\r\n", "\r\nNo: 5\r\n"), "\r\nNo: 1\r\n", "\r\nNo: -9\r\n"), "",
                 FixtureSlots()},
        LoadCase{"NoThatIsAWord", Replace(kSlots, "\r\nNo: 2\r\n", "\r\nNo: two\r\n"), LineMessage("ﾃﾞｰﾀNo", 2), FirstSlots(2)},
        LoadCase{"PrefixFlagOffWithAText", Replace(kSlots, "Prefix: 1", "Prefix: 0"), "", FixtureSlots()},
        LoadCase{"EndsAfterPrefixLine", CutAfter(kSlots, "Prefix: 1\r\n", kSlots.find("\r\nNo: 1\r\n")),
                 LineMessage("ﾌﾟﾚﾌｨｯｸｽ", 1), WithSlot(FirstSlots(1), 1, SlotOneUpToPrefix())},
        LoadCase{"BlankDelimiter", Replace(kSlots, "SubAdd_Delimiter: .", "SubAdd_Delimiter:  "),
                 LineMessage("ｻﾌﾞｱﾄﾞﾚｽ ｶｳﾝﾄ", 0), WithSlot(Before(), 0, SlotZeroWithBlankDelimiter())},
        LoadCase{"TextThatIsNotCp932", Replace(kSlots, "Suffix_Str: NULL", "Suffix_Str: \xFD"),
                 LineMessage("ｻﾌｨｯｸｽ", 0),
                 WithSlot(Before(), 0, {kDecimal, 0, 10, -1, "X", "後", 9, 77, true, true, "::", 33})}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadSlotFile, MissingFileShowsTheOpenMessage)
{
    TempFolder folder;
    const std::string path = folder.File("無い.kvex");
    SlotArray slots = Before();
    RecordedMessages recorded;
    EXPECT_EQ(LoadSlotFile(path, slots, recorded), -1);
    EXPECT_THAT(recorded.messages,
                ElementsAre("ﾌｧｲﾙを開けません。(読出し)\n -> " + path + "\nﾌｧｲﾙまたはﾌｫﾙﾀﾞがありません。"));
    EXPECT_EQ(slots, Before());
}

TEST(SaveSlotFile, RoundTripsTheFixtureByteForByte)
{
    TempFolder folder;
    SlotArray slots = Before();
    RecordedMessages recorded;
    WriteFile(folder.File("in.kvex"), kSlots);
    ASSERT_EQ(LoadSlotFile(folder.File("in.kvex"), slots, recorded), 1);
    ASSERT_EQ(SaveSlotFile(folder.File("out.kvex"), slots, recorded), 1);
    EXPECT_EQ(FileContents(folder.File("out.kvex")), kSlots);
    EXPECT_THAT(recorded.messages, IsEmpty());
}

TEST(SaveSlotFile, WritesPresenceFlagsAndNullForEmptyTexts)
{
    TempFolder folder;
    const std::string path = folder.File("slots.kvex");
    SlotArray slots = FixtureSlots();
    slots[3].Prefix_Str = "";
    slots[3].Suffix_Str = "S";
    slots[3].SubAdd_Delimiter = "";
    RecordedMessages recorded;
    ASSERT_EQ(SaveSlotFile(path, slots, recorded), 1);
    const std::string bytes = FileContents(path);
    EXPECT_NE(bytes.find("No: 3\r\nRadix: 1\r\nStart_No: 0\r\nCount: 10\r\nIncrement: 2\r\nPrefix: 0\r\n"
                         "Prefix_Str: NULL\r\nSuffix: 1\r\nSuffix_Str: S\r\nPadding: 2\r\nDigits: 4\r\n"
                         "SubAdd_Enable: 0\r\nSubAdd_Padding: 0\r\nSubAdd_Delimiter: NULL\r\nSubAdd_Count: 16\r\n"
                         "No: 4\r\n"),
              std::string::npos);
    SlotArray back = Before();
    ASSERT_EQ(LoadSlotFile(path, back, recorded), 1);
    EXPECT_EQ(back, slots);
}

struct RefusalCase {
    std::size_t slot;
    std::string SERIES_SETTING::*field;
    std::string text;
    std::string message;  // empty: saved and read back unchanged
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << "slot " << c.slot << " text '" << c.text << "'";
}

class SlotTextThatWouldNotReadBack : public testing::TestWithParam<RefusalCase> {};

TEST_P(SlotTextThatWouldNotReadBack, RefusesTheSaveAndKeepsTheEarlierFile)
{
    const RefusalCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("slots.kvex");
    WriteFile(path, "earlier");
    SlotArray slots = FixtureSlots();
    slots[c.slot].*c.field = c.text;
    RecordedMessages recorded;

    ExpectOutcome(SaveSlotFile(path, slots, recorded), recorded, c.message);

    if (c.message.empty()) {
        SlotArray back = Before();
        EXPECT_EQ(LoadSlotFile(path, back, recorded), 1);
        EXPECT_EQ(back, slots);
    } else {
        EXPECT_EQ(FileContents(path), "earlier");
    }
}

constexpr auto kPrefix = &SERIES_SETTING::Prefix_Str;
constexpr auto kSuffix = &SERIES_SETTING::Suffix_Str;
constexpr auto kDelimiter = &SERIES_SETTING::SubAdd_Delimiter;
const std::string kFullwidth31 = [] {
    std::string s;
    for (int i = 0; i < 31; ++i)
        s += "Ｄ";
    return s;
}();

INSTANTIATE_TEST_SUITE_P(
    Texts, SlotTextThatWouldNotReadBack,
    testing::Values(
        RefusalCase{2, kPrefix, "A B", "No.3の'ﾌﾟﾚﾌｨｯｸｽ'は空白を含むため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{0, kSuffix, " ", "No.1の'ｻﾌｨｯｸｽ'は空白を含むため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{5, kDelimiter, "\t", "No.6の'ｻﾌﾞｱﾄﾞﾚｽ 区切り文字'は空白を含むため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{7, kPrefix, " AB", "No.8の'ﾌﾟﾚﾌｨｯｸｽ'は空白を含むため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{9, kDelimiter, "NULL", "No.10の'ｻﾌﾞｱﾄﾞﾚｽ 区切り文字'は\"NULL\"であるため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{4, kDelimiter, std::string(64, '-'),
                    "No.5の'ｻﾌﾞｱﾄﾞﾚｽ 区切り文字'は63ﾊﾞｲﾄを超えるため、ﾌｧｲﾙに保存できません。"},
        // 32 fullwidth letters: 64 bytes in code page 932 (96 in UTF-8).
        RefusalCase{1, kSuffix, kFullwidth31 + "Ｄ", "No.2の'ｻﾌｨｯｸｽ'は63ﾊﾞｲﾄを超えるため、ﾌｧｲﾙに保存できません。"},
        RefusalCase{1, kSuffix, kFullwidth31 + "D", ""}, RefusalCase{4, kDelimiter, std::string(63, '-'), ""},
        RefusalCase{3, kPrefix, "", ""}, RefusalCase{3, kPrefix, "null", ""}, RefusalCase{3, kPrefix, "\x01", ""},
        RefusalCase{8, kDelimiter, "ﾃﾞｰﾀ", ""}));

// ¥ has a code, 0x5C, but that code reads back as a backslash.
TEST(SaveSlotFile, RefusesATextThatCodePage932CannotHold)
{
    for (const std::string text : {"😀", "¥"}) {
        TempFolder folder;
        const std::string path = folder.File("slots.kvex");
        WriteFile(path, "earlier");
        SlotArray slots = FixtureSlots();
        slots[6].Suffix_Str = text;
        RecordedMessages recorded;
        EXPECT_EQ(SaveSlotFile(path, slots, recorded), -1);
        EXPECT_THAT(recorded.messages, ElementsAre("ﾌｧｲﾙを開けません。(保存)\n -> " + path));
        EXPECT_EQ(FileContents(path), "earlier");
    }
}

}  // namespace

}  // namespace storage
