// The code page 932 conversions of this build, compared with the native build's table:
// on Windows, its own code page calls must answer exactly as iconv does on Linux.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/storage/Cp932Table.h"

namespace storage {

namespace {

std::vector<std::string> NativeTable()
{
    std::ifstream file(KUIRETTO_CP932_TABLE, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

TEST(Cp932Table, EveryCaseConvertsAsTheNativeBuildConvertsIt)
{
    const std::vector<std::string> expected = NativeTable();
    const std::vector<std::string> actual = Cp932TableLines();
    ASSERT_EQ(actual.size(), expected.size()) << "the native table " KUIRETTO_CP932_TABLE " is missing or cut short";
    constexpr int kShown = 30;
    int differences = 0;
    std::string shown;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] == expected[i])
            continue;
        if (++differences <= kShown)
            shown += "native " + expected[i] + ", here " + actual[i] + "\n";
    }
    EXPECT_EQ(differences, 0) << shown;
}

}  // namespace

}  // namespace storage
