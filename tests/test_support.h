#pragma once
// Helpers shared by the tests: temporary folders with small fixture files.

#include <filesystem>
#include <string>
#include <string_view>

namespace verdane::testing {

// A fresh temporary folder, removed with everything in it when the object
// goes out of scope.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` to the file `name` inside the folder and returns its path.
    std::string write(std::string_view name, std::string_view content) const;

  private:
    std::filesystem::path path_;
};

// The whole content of a file.
std::string read_file(const std::string& path);

}  // namespace verdane::testing
