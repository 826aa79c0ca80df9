// A fresh folder under the system's temporary folder that is the current folder while the
// object lives; the previous current folder is restored and the folder removed afterwards.
#pragma once

#include <string>

namespace velmar_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

}  // namespace velmar_test
