#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The UTF-8 path of `name` inside the folder.
    std::string File(std::string_view name) const;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file's bytes ("" when missing), and a file made of `bytes`.
std::string FileContents(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
// The path of a fixture under tests/fixtures, and its bytes.
std::string FixturePath(std::string_view name);
std::string Fixture(std::string_view name);
