// A private temporary folder that is removed with everything in it when it goes out of scope.
#pragma once

#include <filesystem>

namespace tape {

class TempFolder {
public:
    TempFolder();  // throws std::runtime_error when no folder can be made
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tape
