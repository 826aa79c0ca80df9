// A stage placed before the writer sees every line of the output in order, the code lines
// tagged with the catalogue row that wrote them, and is told where the library begins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen/emitter.h"
#include "compiler/parser/compiler_state.h"
#include "compiler/parser/parser.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"
#include "tests/support/temp_folder.h"

namespace velmar {
namespace {

using velmar_test::ReadBytes;
using velmar_test::WriteBytes;

// Everything the recording stage saw: libraryStart is the index in lines of the first library
// line, ends counts End calls, and output is the file read back after the run.
struct Recorded {
    std::vector<KeptLine> lines;
    size_t libraryStart = 0;
    int ends = 0;
    std::string output;  // what the writer behind the stage wrote
};

class RecordingStage : public OutputStage {
public:
    RecordingStage(OutputStage* next, Recorded& record) : OutputStage(next), record_(record) {}
    // Records the line, then passes it to the base stage; the first test checks that the writer
    // behind still receives every line.
    void Line(const OutputLine& line) override {
        record_.lines.emplace_back(line);
        OutputStage::Line(line);
    }
    void LibraryBegins() override {
        // Every line recorded so far is code, so their count is where the library starts.
        record_.libraryStart = record_.lines.size();
        OutputStage::LibraryBegins();
    }
    void End() override {
        ++record_.ends;
        OutputStage::End();
    }

private:
    Recorded& record_;
};

Recorded Compile(const std::string& source) {
    velmar_test::TempFolder folder;
    WriteBytes("source.prg", source);
    WriteBytes("libasm.lib", velmar_test::FixtureLibrary());
    CompilationFiles files;
    files.SourceFile.Open("source.prg");
    files.LibraryFile.Open("libasm.lib");
    files.OutputFile.Create("out.asm");
    files.ListingFile.Create("error.prg");
    Recorded record;
    OutputWriter writer(files.OutputFile);
    RecordingStage stage(&writer, record);
    // The state writes to the recording stage, which sits in front of the writer, so all output
    // passes it.
    CompilerState state(files, stage);
    // Written before InitCompiler, this line is the first output and carries kNoOp.
    EmitLine(state, "org   23900");
    InitCompiler(state);
    CompileProgram(state);
    state.Output.End();
    // The output file is closed before it is read back.
    files.OutputFile.Close();
    record.output = ReadBytes("out.asm");
    return record;
}

TEST(OutputSeam, EveryLinePassesTheStageInOrder) {
    Recorded compiled = Compile("VAR X: WORD; BEGIN X := 5; WRITELN(X) END.");
    std::string seen;
    for (const KeptLine& line : compiled.lines) seen += line.Text + "\r\n";
    // Joining the recorded texts with CRLF must give exactly the file's bytes.
    EXPECT_EQ(seen, compiled.output);
    EXPECT_EQ(compiled.ends, 1);
}

TEST(OutputSeam, CodeLinesNameTheirRowAndTheLibraryIsMarked) {
    Recorded compiled = Compile("VAR X: WORD; BEGIN X := 5 END.");
    const std::vector<KeptLine>& lines = compiled.lines;
    std::vector<std::pair<std::string, int>> code;
    for (size_t at = 0; at < compiled.libraryStart; ++at)
        code.emplace_back(lines[at].Text, lines[at].Parts.Op);
    const std::vector<std::pair<std::string, int>> expected = {
        {"      org   23900", kNoOp},
        {"MAIN", opLabel},
        {"      ld    hl,5", opLoadConst},
        {"      ld    (_X),hl", opStoreVar},
        {"      ret", opReturnMain},
    };
    EXPECT_EQ(code, expected);
    // The library must hold at least one line, and every library line carries kNoOp.
    ASSERT_LT(compiled.libraryStart, lines.size());
    for (size_t at = compiled.libraryStart; at < lines.size(); ++at)
        EXPECT_EQ(lines[at].Parts.Op, kNoOp) << lines[at].Text;
}

}  // namespace
}  // namespace velmar
