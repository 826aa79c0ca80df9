// The zxrun command: its report, its exit status and its complaints.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tape/assembler.h"
#include "tape/file_io.h"
#include "tape/tape_file.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"

namespace {

using velmar_test::ProcessResult;

// Runs zxrun in the fixtures' folder, so that its messages name the fixtures as given.
ProcessResult Zxrun(const std::vector<std::string>& arguments) {
    // The change of folder is not undone. The fixtures below that own a TempFolder switch into
    // their own folder, and RunProcess starts the child in whatever folder is current.
    std::filesystem::current_path(FIXTURES_DIR);
    return velmar_test::RunProcess(ZXRUN_PATH, arguments);
}

// The size check comes first so that the start position given to compare cannot go below zero.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The screen is drawn inside a box: a top edge of 64 horizontal lines, then each row as 64
// characters between two vertical bars. Row 0 is "AB" followed by 62 spaces.
TEST(Cli, ShowsTheScreenTheStatusAndVariables) {
    ProcessResult run = Zxrun({"screen.asm", "--word", "_V", "--byte", "_B"});
    EXPECT_EQ(run.exitCode, 0);
    std::string screenTop = "\u250C";
    for (int column = 0; column < 64; ++column) screenTop += "\u2500";
    screenTop += "\u2510\n\u2502AB" + std::string(62, ' ') + "\u2502\n";
    EXPECT_EQ(run.out.substr(0, screenTop.size()), screenTop);
    // After the status line, each requested label is printed in the order of its option, _V read
    // as a word and _B as a byte.
    EXPECT_TRUE(EndsWith(run.out,
                         "\nreturned after 0 frames (1991 T-states), border 7\n_V = 1234\n_B = 200\n"))
        << run.out;
    EXPECT_EQ(run.err, "");
}

// Expected statuses, case by case: 0 when the program returns or help is asked for; 1 when it is
// still running at the time limit; 2 when the file cannot be assembled or is missing; 3 when --rom
// names a file that is no ROM. Every misuse gives 64: no arguments, an unknown option, a bad
// number, a bad key text, an unknown label, two programs, or an option with no value.
TEST(Cli, ExitStatusTellsHowTheRunEnded) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"border.asm"}, 0}, {{"--seconds", "0.5", "enter.asm"}, 1},
        {{"--keys", "<ENTER>", "enter.asm"}, 0}, {{"error.asm"}, 2}, {{"missing.asm"}, 2},
        {{"--rom", "border.asm", "border.asm"}, 3}, {{}, 64}, {{"--frobnicate", "border.asm"}, 64},
        {{"--seconds", "none", "border.asm"}, 64}, {{"--keys", "[", "border.asm"}, 64},
        {{"--word", "_NOWHERE", "border.asm"}, 64}, {{"border.asm", "frames.asm"}, 64},
        {{"--seconds"}, 64}, {{"-h"}, 0},
    };
    // Printing the arguments makes a failing case name itself.
    for (const auto& [arguments, status] : cases)
        EXPECT_EQ(Zxrun(arguments).exitCode, status) << testing::PrintToString(arguments);
}

TEST(Cli, ReportsWhatWentWrong) {
    // Half a second is 25 frames, 50 frames a second; the 10 s limit in the tests below gives 500
    // frames by the same rate.
    EXPECT_TRUE(EndsWith(Zxrun({"--seconds", "0.5", "enter.asm"}).out,
                         "\nstill running after 0.5 s (25 frames), border 7\n"));
    // The assembler's report is passed on line by line after zxrun's own line naming the file.
    EXPECT_EQ(Zxrun({"error.asm"}).err,
              "zxrun: error.asm could not be assembled:\nERROR on line 4 of file error.asm\n"
              "ERROR: Symbol 'nowhere' is undefined\n");
    EXPECT_EQ(Zxrun({"--word", "_NOWHERE", "border.asm"}).err,
              "zxrun: border.asm has no label _NOWHERE\n");
    EXPECT_EQ(Zxrun({"--frobnicate", "border.asm"}).err,
              "zxrun: unknown option --frobnicate\nTry 'zxrun --help' for more information.\n");
    // "<ENTER>AB" is three keys; enter.asm reads only ENTER, which leaves 2.
    EXPECT_TRUE(EndsWith(Zxrun({"--keys", "<ENTER>AB", "enter.asm"}).out,
                         "\n2 of 3 keys not typed: the program did not ask for them\n"));
}

// A tape of the screen fixture, loaded through the ROM; its labels come from the program's
// assembler text beside the tape.
class TapeCli : public testing::Test {
protected:
    // folder_ is constructed before SetUp runs, so the copy lands in the temporary folder. The
    // copy's name, screen.prg.asm, is where zxrun looks for the labels of screen.tap.
    void SetUp() override {
        const std::string fixture = std::string(FIXTURES_DIR) + "/screen.asm";
        std::filesystem::copy_file(fixture, "screen.prg.asm");
        // The tape's code is the fixture assembled here, named "screen" on the tape.
        image_ = tape::TapeImage("screen", tape::Assemble(fixture).code);
    }
    // arguments is taken by value, so adding the tape file as the last argument leaves the
    // caller's vector unchanged. Each call rewrites screen.tap, so a test may load several images
    // in turn.
    ProcessResult Load(const std::string& image, std::vector<std::string> arguments = {}) {
        tape::WriteFileBytes("screen.tap", image);
        arguments.push_back("screen.tap");
        return velmar_test::RunProcess(ZXRUN_PATH, arguments);
    }

    velmar_test::TempFolder folder_;
    std::string image_;
};

TEST_F(TapeCli, LoadsThroughTheRomAndShowsTheScreenAndBasicsReport) {
    ProcessResult run = Load(image_, {"--word", "_V"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The screen row is searched for rather than matched from the start, because the tape output
    // has extra lines of its own.
    EXPECT_NE(run.out.find("\u2502AB" + std::string(62, ' ') + "\u2502\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nloaded from tape in "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" frames\nreturned after 0 frames ("), std::string::npos) << run.out;
    // On a tape run, BASIC's report comes between the status line and the labels.
    EXPECT_TRUE(EndsWith(run.out, " T-states), border 7\nBASIC reports: OK, 20:1\n_V = 1234\n"))
        << run.out;
}

TEST_F(TapeCli, TapesThatDoNotLoad) {
    std::string corrupted = image_;
    corrupted.back() ^= 0x80;
    ProcessResult run = Load(corrupted);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_TRUE(EndsWith(run.out, " frames\nBASIC reports: Loading error, 10:1\n")) << run.out;
    // A tape cut one byte short is refused before any emulation: status 3, nothing on standard
    // output.
    EXPECT_EQ(Load(image_.substr(0, image_.size() - 1)),
              (ProcessResult{3, "", "zxrun: the tape image ends inside a block\n"}));
}

// Programs compiled by velmarc in a folder of their own, then run by zxrun.
class CompiledPrograms : public testing::Test {
protected:
    // Compiles NAME.prg with the options (once) and runs zxrun on NAME.prg.asm with the keys.
    ProcessResult Run(const std::string& name, const std::string& keys,
                      std::vector<std::string> options = {}, const std::string& seconds = "10") {
        // skip_existing lets Run be called many times in one test. Without it, copy_file would
        // throw once libasm.lib exists.
        std::filesystem::copy_file(LIBRARY_PATH, "libasm.lib", std::filesystem::copy_options::skip_existing);
        const std::string asmFile = name + ".prg.asm";
        // The source is compiled only when its .prg.asm is missing, so a second Run of the same
        // name keeps the first build and ignores its options. The four window_demo runs below
        // share one build.
        if (!std::filesystem::exists(asmFile)) {
            options.push_back(name + ".prg");
            // velmarc gets the options first and the source name last.
            EXPECT_EQ(velmar_test::RunProcess(VELMARC_PATH, options).exitCode, 0);
        }
        // The keys and the time limit are always passed, even when the key text is empty.
        return velmar_test::RunProcess(ZXRUN_PATH, {"--keys", keys, "--seconds", seconds, asmFile});
    }
    // Takes the text between the last two newlines. Output ends in a newline, so end is that final
    // newline. With only one line, such as "abc\n", end is 3 and the second search finds nothing:
    // start + 1 wraps to 0 and the length wraps back to 3, which gives "abc".
    static std::string LastLine(const std::string& out) {
        size_t end = out.rfind('\n'), start = out.rfind('\n', end - 1);
        return out.substr(start + 1, end - start - 1);
    }

    velmar_test::TempFolder folder_;
};

using KeyWaits = CompiledPrograms;

// window_demo prints 30 lines with a PAUSE(10) after each, then waits for a key with PAUSE(0).
TEST_F(KeyWaits, WindowDemoEndsOnlyWhenTheKeyComesAfterItsTimedPauses) {
    std::filesystem::copy_file(std::string(EXAMPLES_DIR) + "/window_demo.prg", "window_demo.prg");
    const std::string stillRunning = "still running after 10 s (500 frames), border 1";
    // A space that ends a timed pause is used up, so the program later waits at PAUSE(0) with no
    // key and is cut off at the limit. After 400 frames the timed pauses are over and the space
    // ends PAUSE(0), returning at frame 402. <WAITKEY> holds the space until the program waits for
    // a key, so the run returns sooner, at frame 353.
    const std::pair<std::string, std::string> cases[] = {
        {" ", stillRunning},             // the space ends the first PAUSE(10)
        {"<WAIT 100> ", stillRunning},   // and this one the eleventh
        {"<WAIT 400> ", "returned after 402 frames (28096311 T-states), border 1"},
        {"<WAITKEY> ", "returned after 353 frames (24671799 T-states), border 1"},
    };
    for (const auto& [keys, status] : cases) {
        ProcessResult run = Run("window_demo", keys);
        EXPECT_EQ(LastLine(run.out), status) << keys;
    }
}

TEST_F(KeyWaits, WaitKeyTypesIntoReadlnPastATimedPause) {
    // PAUSE(50) comes before READLN, so the first key typed may be taken by the pause instead of
    // by READLN.
    tape::WriteFileBytes("reader.prg", "VAR S: STRING[9];\r\nBEGIN\r\n  PAUSE(50);\r\n  READLN(S);\r\n"
                                       "  CLRSCR;\r\n  WRITE('[', S, ']')\r\nEND.\r\n");
    // Each row is exactly 64 characters wide: "[AB]" plus 60 blanks, and "[B]" plus 61.
    const std::string row = "\u2502[AB]" + std::string(60, ' ') + "\u2502\n";
    const std::string bRow = "\u2502[B]" + std::string(61, ' ') + "\u2502\n";
    EXPECT_NE(Run("reader", "AB<ENTER>").out.find(bRow), std::string::npos) << "A ends the PAUSE";
    // With <WAITKEY> first, A and B both reach READLN.
    ProcessResult run = Run("reader", "<WAITKEY>AB<ENTER>");
    EXPECT_NE(run.out.find(row), std::string::npos) << run.out;
    EXPECT_EQ(run.exitCode, 0);
}

// The sample in tools/zxrun/README.md: its lines before "  ..." begin zxrun's output for
// examples/hello.prg, and its lines after it end the output.
TEST_F(KeyWaits, ReadmeSampleIsWhatZxrunPrints) {
    const std::string readme = tape::ReadFileBytes(std::string(ZXRUN_README));
    // The 4 skips the opening "```\n" fence. gap marks the "  ..." line, and end marks the closing
    // fence found after it.
    const size_t start = readme.find("```\n") + 4, gap = readme.find("  ...\n", start);
    const size_t end = readme.find("```\n", gap);
    std::filesystem::copy_file(std::string(EXAMPLES_DIR) + "/hello.prg", "hello.prg");
    const std::string out = Run("hello", "").out;
    // The 6 skips the "  ...\n" marker itself, so the tail runs from the line after it up to the
    // closing fence.
    const std::string head = readme.substr(start, gap - start), tail = readme.substr(gap + 6, end - gap - 6);
    EXPECT_EQ(out.substr(0, head.size()), head);
    EXPECT_TRUE(EndsWith(out, tail)) << out;
}

TEST_F(CompiledPrograms, NameTheSourceLineWhereTheyStop) {
    tape::WriteFileBytes("hang.prg", "VAR I: WORD;\r\nBEGIN\r\n  I := 1;\r\n  WHILE I > 0 DO\r\n  BEGIN\r\n"
                                     "    I := I + 1;\r\n    IF I = 0 THEN I := 1\r\n  END\r\nEND.\r\n");
    // The same program without -g shows what is printed when no source line is known.
    std::filesystem::copy_file("hang.prg", "plain.prg");
    tape::WriteFileBytes("reader.prg", "VAR S: STRING[5];\r\nBEGIN\r\n  WRITE(1);\r\n  READLN(S)\r\nEND.\r\n");
    tape::WriteFileBytes("checked.prg", "VAR A: ARRAYWORD[3]; I: WORD;\r\nBEGIN\r\n  I := 4;\r\n"
                                        "  A[I] := 1\r\nEND.\r\n");
    // A one-second limit is enough here, since the program never returns anyway.
    EXPECT_EQ(LastLine(Run("hang", "", {"-g"}, "1").out), "stopped in source line 6");
    EXPECT_EQ(LastLine(Run("plain", "", {}, "1").out), "still running after 1 s (50 frames), border 7")
        << "no line without velmarc -g";
    EXPECT_EQ(LastLine(Run("reader", "", {"-g", "-O"}, "1").out),
              "stopped in the library, called from source line 4");
    // A checked build says its line itself, -g or not.
    ProcessResult run = Run("checked", "", {"--checks"});
    EXPECT_EQ(LastLine(run.out), "checked stop in source line 4");
    EXPECT_EQ(run.exitCode, 0);
}

// A tape whose assembler text is not beside it: its labels come from a symbol file.
TEST_F(CompiledPrograms, TakeTheirLabelsFromASymbolFile) {
    // The library is copied directly here because Run, which would otherwise copy it, is not used
    // in this test.
    std::filesystem::copy_file(LIBRARY_PATH, "libasm.lib");
    tape::WriteFileBytes("hang.prg", "VAR I: WORD;\r\nBEGIN\r\n  I := 1;\r\n  WHILE I > 0 DO\r\n"
                                     "    I := I + 1\r\nEND.\r\n");
    // --tap makes velmarc write hang.tap beside hang.prg.asm.
    ASSERT_EQ(velmar_test::RunProcess(VELMARC_PATH, {"-g", "--tap", "hang.prg"}).exitCode, 0);
    std::string symbols;
    // Each label is written in pasmo's symbol form, with a leading 0 and an H suffix on the
    // upper-case hex value, as in 05D5FH.
    for (const auto& [name, address] : tape::Assemble("hang.prg.asm").symbols)
        symbols += name + " EQU 0" + (std::stringstream() << std::hex << std::uppercase << address).str() + "H\n";
    // With the assembler text gone, zxrun can find _I and the source lines only through --symbols.
    std::filesystem::remove("hang.prg.asm");
    tape::WriteFileBytes("hang.sym", symbols);
    ProcessResult run = velmar_test::RunProcess(ZXRUN_PATH, {"--seconds", "1", "--symbols", "hang.sym",
                                                             "--word", "_I", "hang.tap"});
    // The loop never ends, so the one-second limit gives status 1.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // The loop's test or its body.
    EXPECT_TRUE(run.out.find("\nstopped in source line 4\n_I = ") != std::string::npos ||
                run.out.find("\nstopped in source line 5\n_I = ") != std::string::npos)
        << run.out;
}

TEST(Cli, SourceIsToBeCompiledFirst) {
    // A .prg is refused with a hint on how to compile it, and the usual help line.
    EXPECT_EQ(Zxrun({"game.prg"}),
              (ProcessResult{64, "",
                             "zxrun: game.prg is a source: compile it first with velmarc (velmarc "
                             "game.prg writes game.prg.asm)\nTry 'zxrun --help' for more information.\n"}));
}

TEST(Cli, HelpShowsEveryKeyForm) {
    ProcessResult run = Zxrun({"--help"});
    // Every bracketed form the key parser accepts must be listed in the help text.
    for (const char* form : {"<ENTER>", "<DELETE>", "<SYMBOL+Q>", "<SYMBOL+ENTER>", "<SYMBOL+SPACE>",
                             "<WAIT n>", "<WAITKEY>"})
        EXPECT_NE(run.out.find(form), std::string::npos) << form;
}

}  // namespace
