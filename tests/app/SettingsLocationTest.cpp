// Where setting.dat is kept: beside a portable program when one is there or that folder
// takes it, else in the user's configuration folder by the same rule, else where it
// would have been all the same. An installed program, and a program in another user's
// folder, never use their own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup/SettingsLocation.h"
#include "storage/FileBytes.h"
#include "tests/support/TempFolder.h"

using storage::PathFromUtf8;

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

// Installed as the Debian package or cmake --install lay it out, the program never reads
// or writes a setting.dat in its own folder, even one that is there and writable.
TEST_F(SettingsLocationTest, AnInstalledProgramKeepsItsSettingsInTheUsersFolderOnly)
{
    fs::create_directories(PathFromUtf8(folder.File("usr/bin")));
#ifdef _WIN32
    WriteFile(folder.File("usr/bin/Uninstall.exe"), "");
#else
    fs::create_directories(PathFromUtf8(folder.File("usr/share/applications")));
    WriteFile(folder.File("usr/share/applications/" KUIRETTO_APP_ID ".desktop"), "[Desktop Entry]\n");
#endif
    WriteFile(folder.File("usr/bin/setting.dat"), "root's values");
    const std::string program = Writable("usr/bin");
    EXPECT_TRUE(IsInstalledProgram(program));
    EXPECT_FALSE(IsInstalledProgram(Writable("usr")));

    EXPECT_EQ(SettingsFilePath({program, Writable("config/kuiretto")}), Writable("config/kuiretto") + "setting.dat");
    // Nowhere else to go: the start fails with its message rather than use the program's folder.
    EXPECT_EQ(SettingsFilePath({program, Blocked("config")}), Blocked("config") + "setting.dat");
    EXPECT_EQ(SettingsFilePath({program, ""}), "");
}

// Whatever stands there is the user's: it is read there, and what fails there says so.
TEST_F(SettingsLocationTest, AFolderNamedLikeTheFileInTheProgramFolderIsUsed)
{
    fs::create_directories(PathFromUtf8(folder.File("program/setting.dat")));
    EXPECT_EQ(SettingsFilePath({Writable("program"), Writable("config")}), Writable("program") + "setting.dat");
    EXPECT_FALSE(fs::exists(PathFromUtf8(folder.File("config"))));
}

// A read-only file, an unwritable folder, another user's folder and a link are Linux's:
// PermissionsLinuxTest.cpp.

}  // namespace
