// The inputs that once broke something: compile/ holds sources, library/ library files
// whose first three bytes choose the used sections (as the library fuzz target reads them).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/invariants.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

// Takes every entry in the kind's folder and sorts the paths, so the order of the test parameters
// does not depend on the order in which the directory iterator yields them.
std::vector<std::string> Inputs(const char* kind) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VELMAR_ROBUST_INPUTS) / kind))
        paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// gtest names allow only letters, digits and underscores, so the file's stem keeps those and every
// other character becomes '_'. For example, "deep-nest.v" gives deep_nest. Two stems that differ
// only in such characters would clash.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class BrokeTheCompiler : public testing::TestWithParam<std::string> {};

// Each source is checked twice, the second time with the flag that the message calls --checks. An
// empty string means no invariant broke.
TEST_P(BrokeTheCompiler, KeepsTheInvariants) {
    const std::string source = ReadBytes(GetParam());
    EXPECT_EQ(CheckCompilation(source), "");
    EXPECT_EQ(CheckCompilation(source, true), "") << "--checks";
}

INSTANTIATE_TEST_SUITE_P(Robust, BrokeTheCompiler, testing::ValuesIn(Inputs("compile")), TestName);

class BrokeTheLibraryReader : public testing::TestWithParam<std::string> {};

TEST_P(BrokeTheLibraryReader, KeepsTheCopyRules) { EXPECT_EQ(CheckLibraryCopy(ReadBytes(GetParam())), ""); }

INSTANTIATE_TEST_SUITE_P(Robust, BrokeTheLibraryReader, testing::ValuesIn(Inputs("library")), TestName);

}  // namespace
}  // namespace velmar_test
