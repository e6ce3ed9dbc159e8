// Where setting.dat is kept: beside the executable when one is there or that folder takes
// it, else in the user's configuration folder by the same rule, else beside the
// executable all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FileBytes.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A path below a plain file: no one, root included, can create anything there.
class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() { WriteFile(folder.File("blocker"), ""); }

    std::string Writable(const char* name) const { return folder.File(name) + "/"; }
    std::string Blocked(const char* name) const { return folder.File("blocker") + "/" + name + "/"; }

    TempFolder folder;
};

TEST_F(SettingsLocationTest, EachCaseTakesTheFirstPlaceThatCanHoldTheFile)
{
    fs::create_directory(PathFromUtf8(folder.File("program")));
    struct Case {
        const char* name;
        std::string programDir, configDir, expected;
    };
    const Case cases[] = {
        {"portable copy", Writable("program"), Writable("unused"), Writable("program") + "setting.dat"},
        {"installed copy", Blocked("program"), Writable("config/kuiretto"), Writable("config/kuiretto") + "setting.dat"},
        {"neither", Blocked("program"), Blocked("config"), Blocked("program") + "setting.dat"},
        {"no configuration folder", Blocked("program"), "", Blocked("program") + "setting.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFilePath({c.programDir, c.configDir}), c.expected);
    }
    // The configuration folder is made only when it is needed, and the choice writes no file.
    EXPECT_FALSE(fs::exists(PathFromUtf8(folder.File("unused"))));
    EXPECT_TRUE(fs::is_empty(PathFromUtf8(folder.File("config/kuiretto"))));
    EXPECT_TRUE(fs::is_empty(PathFromUtf8(folder.File("program"))));
}

// Whatever stands there is the user's: it is read there, and what fails there says so.
TEST_F(SettingsLocationTest, AnythingNamedLikeTheFileInTheProgramFolderIsUsed)
{
    const std::pair<const char*, std::function<void(const fs::path&)>> entries[] = {
        {"folder", [](const fs::path& file) { fs::create_directories(file); }},
        {"dangling link", [](const fs::path& file) { fs::create_symlink("nowhere", file); }},
    };
    for (const auto& [name, make] : entries) {
        SCOPED_TRACE(name);
        fs::remove_all(PathFromUtf8(folder.File("program")));
        fs::create_directory(PathFromUtf8(folder.File("program")));
        make(PathFromUtf8(folder.File("program/setting.dat")));
        EXPECT_EQ(SettingsFilePath({Writable("program"), Writable("config")}), Writable("program") + "setting.dat");
        EXPECT_FALSE(fs::exists(PathFromUtf8(folder.File("config"))));
    }
}

// A read-only file and an unwritable folder are Linux's: ReadOnlyLinuxTest.cpp.

}  // namespace
