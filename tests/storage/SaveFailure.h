#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "FileBytes.h"
#include "MessageSink.h"
#include "RecordingSink.h"
#include "TempFolder.h"

// The save tests run for both setting files: each saver writes its file with the
// window's defaults and returns what the save returns.
using Save = std::function<int(const std::string& path, MessageSink& sink)>;

struct Saver {
    const char* name;
    Save save;
};

inline void PrintTo(const Saver& s, std::ostream* os)
{
    *os << s.name;
}

class SaveFailure : public testing::TestWithParam<Saver> {};

inline std::string SaveMessage(const std::string& path)
{
    return "ﾌｧｲﾙを開けません。(保存)\n -> " + path;
}

inline std::size_t EntriesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// Leaves what a killed save left at `temp`; `other` is another file of the folder.
using Leftover = std::function<void(const std::string& temp, const std::string& other)>;

// The save removes the leftover, whatever it is, and neither writes through it nor fails
// on it.
inline void ExpectSaveRemovesLeftover(const Save& save, const Leftover& leave)
{
    TempFolder folder;
    const std::string path = folder.File("setting.dat");
    const std::string other = folder.File("other.txt");
    WriteFile(path, "earlier");
    WriteFile(other, "someone else's");
    leave(path + ".kuiretto-tmp", other);
    RecordingSink sink;
    EXPECT_EQ(save(path, sink), 1);
    EXPECT_THAT(sink.messages, testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::is_symlink(PathFromUtf8(path)));
    EXPECT_GT(FileContents(path).size(), 100u);
    EXPECT_EQ(FileContents(other), "someone else's");
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}
