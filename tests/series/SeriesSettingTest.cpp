#include <gtest/gtest.h>

#include "series/SeriesSetting.h"

namespace series {

TEST(SeriesVocabulary, RadixAndPaddingKeepTheNumbersOfTheFiles)
{
    EXPECT_EQ(IndexOf(Radix::Octal), 0);
    EXPECT_EQ(IndexOf(Radix::Decimal), 1);
    EXPECT_EQ(IndexOf(Radix::Hexadecimal), 2);
    EXPECT_EQ(IndexOf(Padding::None), 0);
    EXPECT_EQ(IndexOf(Padding::Spaces), 1);
    EXPECT_EQ(IndexOf(Padding::Zeros), 2);
}

TEST(SeriesVocabulary, OnlyTheirOwnNumbersNameATypeAndEachNamesItsOwn)
{
    for (Radix radix : {Radix::Octal, Radix::Decimal, Radix::Hexadecimal})
        EXPECT_EQ(RadixOf(IndexOf(radix)), radix);
    for (Padding padding : {Padding::None, Padding::Spaces, Padding::Zeros})
        EXPECT_EQ(PaddingOf(IndexOf(padding)), padding);
    for (int32_t index : {-1, 3, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(RadixOf(index), std::nullopt) << index;
        EXPECT_EQ(PaddingOf(index), std::nullopt) << index;
    }
}

}  // namespace series
