// The rule matcher against the plainest one: every rule in PeepholeRules() order at the
// first line, then the next, starting again from the top after each rewrite until none
// fires. Both rewrite every run of straight code of the project's programs, and of
// generated ones, as the -O code generator writes them: the same lines must come out.
#include <gtest/gtest.h>

#include <filesystem>

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/op_catalogue.h"
#include "compiler/optimiser/peephole.h"
#include "compiler/optimiser/peephole_rules.h"
#include "compiler/optimiser/register_use.h"
#include "compiler/optimiser/rule_patterns.h"
#include "compiler/parser/compiler_state.h"
#include "compiler/parser/parser.h"
#include "tape/file_io.h"
#include "tests/differential/program_generator.h"
#include "tests/support/fixture_library.h"
#include "tests/support/temp_folder.h"

namespace velmar {
namespace {

namespace fs = std::filesystem;

// The mnemonic is the text before the first blank, or the whole line when there is none, since
// substr up to npos takes the rest.
MnemonicId PatternMnemonic(std::string_view line) { return MnemonicOf(line.substr(0, line.find(' '))); }
// The operands are everything after the first blank, so "ld hl,(_I)" gives "hl,(_I)" and a bare
// "ret" gives an empty string.
std::string_view PatternOperands(std::string_view line) {
    size_t blank = line.find(' ');
    return blank == std::string_view::npos ? "" : line.substr(blank + 1);
}

// Tries one rule with its first pattern line at index at. Any failed check returns false before
// lines is touched, and one Bindings object is carried through every pattern line into the checks
// and the replacement.
bool RewriteAt(std::vector<AsmLine>& lines, size_t at, const PeepholeRule& rule, bool endsRun) {
    if (at + rule.Match.size() > lines.size()) return false;
    Bindings bound;
    for (size_t i = 0; i < rule.Match.size(); ++i) {
        const AsmLine& line = lines[at + i];
        if (line.Matchable != PatternMnemonic(rule.Match[i]) ||
            !OperandPattern(PatternOperands(rule.Match[i])).Match(line.Operands(), bound))
            return false;
    }
    if (rule.Holds && !rule.Holds(bound.Variables())) return false;
    // The dead-register check starts at the first line after the match. endsRun, as CompareRuns
    // sets it, is true when a label or a run-ending line closed the run.
    if (rule.DeadAfter && !DeadAfter(lines, at + rule.Match.size(), rule.DeadAfter, endsRun)) return false;
    std::vector<AsmLine> replacement;
    // Expanded lines come first. The Replace templates follow, with bound operands substituted
    // into each.
    if (rule.Expand) rule.Expand(bound.Variables(), replacement);
    for (const char* line : rule.Replace) {
        std::string operands;
        SubstituteOperands(PatternOperands(line), bound.Variables(), operands);
        replacement.push_back(MakeInstruction(PatternMnemonic(line), operands));
    }
    // Erase and insert at the same index, so a replacement of a different length shifts every
    // later line.
    lines.erase(lines.begin() + at, lines.begin() + at + rule.Match.size());
    lines.insert(lines.begin() + at, replacement.begin(), replacement.end());
    return true;
}

void NaivePeephole(std::vector<AsmLine>& lines, bool endsRun) {
    for (bool rewrote = true; rewrote;) {
        rewrote = false;
        for (size_t at = 0; at < lines.size() && !rewrote; ++at)
            for (const PeepholeRule& rule : PeepholeRules())
                if ((rewrote = RewriteAt(lines, at, rule, endsRun))) break;
    }
}

// The code lines of a program as the -O code generator writes them, before any stage.
class CodeLines : public OutputStage {
public:
    CodeLines() : OutputStage(nullptr) {}
    // Lines after LibraryBegins are dropped, so only the program's own code is compared.
    void Line(const OutputLine& line) override {
        if (!library_) lines.emplace_back(line);
    }
    void LibraryBegins() override { library_ = true; }
    void End() override {}
    std::vector<KeptLine> lines;

private:
    bool library_ = false;
};

// Compiles source with the fixture library and returns the code lines CodeLines kept. The files
// are opened by bare names while folder is alive.
std::vector<KeptLine> GeneratedCode(const std::string& source) {
    velmar_test::TempFolder folder;
    tape::WriteFileBytes("source.prg", source);
    tape::WriteFileBytes("libasm.lib", velmar_test::FixtureLibrary());
    CompilationFiles files;
    files.SourceFile.Open("source.prg");
    files.LibraryFile.Open("libasm.lib");
    files.OutputFile.Create("out.asm");
    files.ListingFile.Create("error.prg");
    CodeLines code;
    CompilerState state(files, code);
    state.Optimise = true;
    InitCompiler(state);
    CompileProgram(state);
    return code.lines;
}

// Cut as the optimiser cuts: before a label, after an unconditional jump or a return, and
// around a barrier.
size_t CompareRuns(const std::vector<KeptLine>& code, const std::string& name) {
    size_t runs = 0;
    std::vector<AsmLine> run;
    // Runs both matchers on separate copies of the current run and requires the same texts. The
    // run is then emptied, and only a nonempty run is counted.
    auto compare = [&](bool endsRun) {
        std::vector<AsmLine> fast = run, naive = run;
        RunPeephole(fast, endsRun);
        NaivePeephole(naive, endsRun);
        std::vector<std::string> fastTexts, naiveTexts;
        for (const AsmLine& line : fast) fastTexts.push_back(TextOf(line));
        for (const AsmLine& line : naive) naiveTexts.push_back(TextOf(line));
        EXPECT_EQ(fastTexts, naiveTexts) << name;
        runs += !run.empty();
        run.clear();
    };
    for (const KeptLine& kept : code) {
        OutputLine output = kept.View();
        // A line is a barrier when its op's catalogue row says so. A line with kNoOp never is.
        bool barrier = output.Op != kNoOp && CatalogueRow(static_cast<uint8_t>(output.Op)).Barrier;
        std::string_view text = output.Text;
        // A line whose first non-blank character is a semicolon is a comment and joins no run.
        if (output.Mnemonic == MnemonicId::None && text.find_first_not_of(' ') != std::string_view::npos &&
            text[text.find_first_not_of(' ')] == ';')
            continue;
        AsmLine line = ParseAsmLine(output, barrier);
        // A label closes the run before it with endsRun true, and a barrier closes it with false.
        // The label then opens the next run, while the barrier joins none.
        if (line.Barrier || line.Kind == LineKind::Label) compare(!line.Barrier);
        if (line.Barrier) continue;
        run.push_back(line);
        // A run-ending line stays as the last line of the run it closes.
        if (UseOf(line).EndsRun) compare(true);
    }
    // Whatever is left at the end of the program is closed with endsRun false.
    compare(false);
    return runs;
}

TEST(NaiveMatcher, WritesWhatTheRuleMatcherWrites) {
    size_t runs = 0;
    for (const char* folder : {"examples", "bench/programs", "bench/versus_c/kernels", "tests/execution/cases"})
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(VELMAR_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".prg")
                runs += CompareRuns(GeneratedCode(tape::ReadFileBytes(entry.path().string())), entry.path().string());
    for (uint32_t seed = 1; seed <= 60; ++seed)
        runs += CompareRuns(GeneratedCode(differential::GenerateProgram(seed)), "seed " + std::to_string(seed));
    // Fails a sweep that found no programs or only empty runs.
    EXPECT_GT(runs, 1000u);
}

}  // namespace
}  // namespace velmar
