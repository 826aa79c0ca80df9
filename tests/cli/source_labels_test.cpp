// velmarc -g: a label before the code of each source line, and not a byte of code changed,
// with -O too.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tape/assembler.h"
#include "tests/cli/velmarc_run.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

class SourceLabels : public InFreshFolder<> {
protected:
    void SetUp() override { fs::copy_file(LIBRARY_PATH, "libasm.lib"); }

    // The output of velmarc with the options, or "" when the program does not compile.
    static std::string Compiled(const fs::path& source, std::vector<std::string> options) {
        fs::copy_file(source, "prog.prg", fs::copy_options::overwrite_existing);
        options.push_back("prog.prg");
        return Velmarc(options).exitCode == 0 ? ReadBytes("prog.prg.asm") : "";
    }

    // The text without the label lines of -g, and how many there were.
    static std::string WithoutSourceLabels(const std::string& text, int& labels) {
        static const std::regex kLabel("Line[0-9]+_[0-9]+\r|LinesEnd\r");
        std::istringstream lines(text);
        std::string kept;
        labels = 0;
        for (std::string line; std::getline(lines, line);) {
            if (std::regex_match(line, kLabel)) ++labels;
            else kept += line + "\n";
        }
        return kept;
    }

    static std::vector<fs::path> Programs() {
        std::vector<fs::path> programs;
        for (const char* folder : {EXAMPLES_DIR, EXECUTION_CASES_DIR})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".prg") programs.push_back(entry.path());
        return programs;
    }
};

// Label lines alone make no code: without them the text is what velmarc writes without -g.
TEST_F(SourceLabels, AreAllThatMinusGAdds) {
    for (const fs::path& program : Programs())
        for (const std::vector<std::string>& build : {std::vector<std::string>{}, {"-O"}}) {
            SCOPED_TRACE(program.filename().string() + (build.empty() ? "" : " -O"));
            const std::string plain = Compiled(program, build);
            if (plain.empty()) continue;
            std::vector<std::string> withLabels = build;
            withLabels.push_back("-g");
            int labels = 0, none = 0;
            EXPECT_EQ(WithoutSourceLabels(Compiled(program, withLabels), labels), WithoutSourceLabels(plain, none));
            EXPECT_GT(labels, 1);
            EXPECT_EQ(none, 0);
        }
}

TEST_F(SourceLabels, AssembleToTheSameCodeAndNameTheLines) {
    WriteBytes("prog.prg", "VAR I: WORD;\r\nBEGIN\r\n  FOR I := 1 TO 3 DO\r\n    WRITELN(I)\r\nEND.\r\n");
    for (const std::vector<std::string>& build : {std::vector<std::string>{"prog.prg"}, {"-O", "prog.prg"}}) {
        SCOPED_TRACE(build.front());
        ASSERT_EQ(Velmarc(build).exitCode, 0);
        const tape::Assembly plain = tape::Assemble("prog.prg.asm");
        std::vector<std::string> withLabels = build;
        withLabels.push_back("-g");
        ASSERT_EQ(Velmarc(withLabels).exitCode, 0);
        const tape::Assembly labelled = tape::Assemble("prog.prg.asm");
        EXPECT_EQ(labelled.code, plain.code);
        // The FOR's start and test, WRITELN, the FOR's step and jump back: lines 3, 4, 3.
        std::vector<std::string> names;
        for (const auto& [name, address] : labelled.symbols)
            if (name.rfind("Line", 0) == 0) names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"Line3_0", "Line3_2", "Line4_1", "LinesEnd"}));
        // -O rebuilds the loop's entry, and a line it makes has no source line.
        EXPECT_LE(labelled.symbols.at("Line3_0"), labelled.symbols.at("Line4_1"));
        EXPECT_LT(labelled.symbols.at("Line4_1"), labelled.symbols.at("Line3_2"));
    }
}

}  // namespace
}  // namespace velmar_test
