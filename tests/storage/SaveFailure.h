#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "storage/FileBytes.h"
#include "storage/MessageReceiver.h"
#include "storage/TemporaryNames.h"
#include "tests/support/RecordedMessages.h"
#include "tests/support/TempFolder.h"

// The save tests run for both setting files: each saver writes its file with the
// window's defaults and returns what the save returns.
using Save = std::function<int(const std::string& path, storage::MessageReceiver& messages)>;

struct Saver {
    const char* name;
    Save save;
};

inline void PrintTo(const Saver& s, std::ostream* os)
{
    *os << s.name;
}

class SaveFailure : public testing::TestWithParam<Saver> {};

// The save message with the reason on the line below it.
inline std::string SaveMessage(const std::string& path, const std::string& reason)
{
    return "ﾌｧｲﾙを開けません。(保存)\n -> " + path + "\n" + reason;
}

inline std::size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Leaves what a killed save left at `temp`; `other` is another file of the folder.
using Leftover = std::function<void(const std::string& temp, const std::string& other)>;

// A name that a save of `path` that was killed could have left.
inline std::string LeftoverName(const std::string& path)
{
    const std::u8string prefix = storage::TemporaryNamePrefix(storage::PathFromUtf8(path)).u8string();
    return std::string(prefix.begin(), prefix.end()) + "0123abcd.tmp";
}

// The save removes the leftover, whatever it is, and neither writes through it nor fails
// on it.
inline void ExpectSaveRemovesLeftover(const Save& save, const Leftover& leave)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string other = folder.File("other.txt");
    WriteFile(path, "earlier");
    WriteFile(other, "someone else's");
    leave(LeftoverName(path), other);
    RecordedMessages recorded;
    EXPECT_EQ(save(path, recorded), 1);
    EXPECT_THAT(recorded.messages, testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::is_symlink(storage::PathFromUtf8(path)));
    EXPECT_GT(FileContents(path).size(), 100u);
    EXPECT_EQ(FileContents(other), "someone else's");
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}
