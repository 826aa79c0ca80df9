// The compiler's folders form layers that include only downwards: the compilation on top,
// then parser/, optimiser/, codegen/, tables/, scanner/, reader/, and errors.h at the bottom.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace velmar {
namespace {

namespace fs = std::filesystem;

const fs::path kCompilerDir = fs::path(VELMAR_SOURCE_DIR) / "compiler";

// Lower layers first; a file of a folder not named here belongs to the top.
const std::vector<std::string> kLayers = {"errors", "reader", "scanner", "tables", "codegen",
                                          "optimiser", "parser"};

int LayerOf(const fs::path& relative) {
    std::string first = relative.begin()->string();
    if (relative.stem() == "errors" && !relative.has_parent_path()) first = "errors";
    for (size_t layer = 0; layer < kLayers.size(); ++layer)
        if (kLayers[layer] == first) return static_cast<int>(layer);
    return static_cast<int>(kLayers.size());
}

std::vector<std::string> IncludesUpwards(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"compiler/([^"]+)\")");
    int own = LayerOf(fs::relative(file, kCompilerDir));
    std::vector<std::string> found;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, kInclude) && LayerOf(fs::path(match[1].str())) > own)
            found.push_back(match[1].str());
    return found;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwn) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kCompilerDir)) {
        std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        ++files;
        for (const std::string& upwards : IncludesUpwards(entry.path()))
            ADD_FAILURE() << fs::relative(entry.path(), kCompilerDir).string() << " includes "
                          << upwards;
    }
    EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace velmar
