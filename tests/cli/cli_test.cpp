// velmarc run as a program: what it prints, which exit code it ends with, which files it
// leaves. Every test runs it in a fresh current folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "tests/cli/velmarc_run.h"
#include "tests/support/asm_parts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

// Every output starts with these two CRLF lines: the origin and a jump to MAIN.
const std::string kHeader = "      org   23900\r\n      jp    MAIN\r\n";

class VelmarcRun : public InFreshFolder<> {};

TEST_F(VelmarcRun, SuccessPrintsTheMessageAndOverwritesOldFiles) {
    WriteBytes("libasm.lib", FixtureLibrary());
    WriteBytes("prog.prg", "BEGIN END.\r\n");
    // Being longer than the new output, this would leave a stray tail that breaks the library
    // block check if the file were not cut to its new length.
    WriteBytes("prog.prg.asm", "old output that is longer than the new one will be ...\r\n");
    WriteBytes("error.prg", "old listing");
    EXPECT_EQ(Velmarc({"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    // The listing replaces the old one; expected here is the source up to its carriage return,
    // without the final line feed.
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN END.\r");
    std::string output = ReadBytes("prog.prg.asm");
    EXPECT_EQ(output.substr(0, kHeader.size()), kHeader);
    // The library section comes from the libasm.lib written into the current folder.
    EXPECT_EQ(LibraryBlock(output), FixtureLibraryBlock({}));
}

TEST_F(VelmarcRun, OutputLiesBesideTheSourceAndListingInTheCurrentFolder) {
    fs::create_directory("sub");
    WriteBytes("sub/demo.prg", "BEGIN END.");
    EXPECT_EQ(Velmarc({"sub/demo.prg"}),
              (ProcessResult{0, "File compiled successfully in sub/demo.prg.asm !\n", ""}));
    EXPECT_TRUE(fs::exists("sub/demo.prg.asm"));
    // The listing goes to the current folder, not the source's folder.
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN END.");
    EXPECT_FALSE(fs::exists("sub/error.prg"));
}

TEST_F(VelmarcRun, CompileErrorGoesToStandardErrorWithExitCode3) {
    WriteBytes("prog.prg", "BEGIN\r\n  5\r\nEND.\r\n");
    EXPECT_EQ(Velmarc({"prog.prg"}), (ProcessResult{3, "", "prog.prg:2:3: error: Name Expected\n"}));
    // The listing stops at the faulty line and appends a marker with a bell character and the line
    // number.
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN\r\n  5\r      << \a(2) Error: Name Expected. >>");
}

TEST_F(VelmarcRun, MissingSourceIsAnOpenFailure) {
    // A missing source gives exit code 1, the old-style message on standard output and the
    // system's reason on standard error.
    EXPECT_EQ(Velmarc({"missing.prg"}),
              (ProcessResult{1, "Error opening input file missing.prg\n",
                             "velmarc: missing.prg: No such file or directory\n"}));
    EXPECT_FALSE(fs::exists("missing.prg.asm"));
}

TEST_F(VelmarcRun, OutputThatCannotBeCreated) {
    WriteBytes("prog.prg", "BEGIN END.");
    // A folder in the output's place makes creation fail with exit code 2.
    fs::create_directory("prog.prg.asm");
    EXPECT_EQ(Velmarc({"prog.prg"}),
              (ProcessResult{2, "Error opening output file, prog.prg.asm\n",
                             "velmarc: prog.prg.asm: Is a directory\n"}));
}

TEST_F(VelmarcRun, OptionsMayFollowTheFile) {
    WriteBytes("prog.prg", "VAR I: WORD; BEGIN I := I + 1 END.");
    ASSERT_EQ(Velmarc({"-O", "prog.prg"}).exitCode, 0);
    const std::string optimised = ReadBytes("prog.prg.asm");
    EXPECT_EQ(Velmarc({"prog.prg", "-O"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    // The same bytes either way show that an option after the file still takes effect.
    EXPECT_EQ(ReadBytes("prog.prg.asm"), optimised);
}

// A library in the current folder would be taken without --lib; -o and --listing name the
// files written, which hold what the default names would.
TEST_F(VelmarcRun, OutputLibraryAndListingGoWhereTheyAreTold) {
    WriteBytes("prog.prg", "BEGIN PAUSE(1) END.\r\n");
    fs::create_directory("lib");
    WriteBytes("lib/own.lib", FixtureLibrary());
    ASSERT_EQ(Velmarc({"--lib", "lib/own.lib", "prog.prg"}).exitCode, 0);
    const std::string output = ReadBytes("prog.prg.asm"), listing = ReadBytes("error.prg");
    fs::remove("prog.prg.asm");
    fs::remove("error.prg");
    // A junk libarary here would change the output if --lib were ignored, and the equal bytes
    // below prove it was not.
    WriteBytes("libasm.lib", "junk\n");
    fs::create_directory("out");
    EXPECT_EQ(Velmarc({"prog.prg", "-o", "out/p.asm", "--lib=lib/own.lib", "--listing", "out/list.txt"}),
              (ProcessResult{0, "File compiled successfully in out/p.asm !\n", ""}));
    // -o changes only where the output goes, not what it holds.
    EXPECT_EQ(ReadBytes("out/p.asm"), output);
    EXPECT_EQ(LibraryBlock(output), FixtureLibraryBlock({13}));
    EXPECT_EQ(ReadBytes("out/list.txt"), listing);
    // Naming the files means the default names are not written as well.
    EXPECT_FALSE(fs::exists("prog.prg.asm"));
    EXPECT_FALSE(fs::exists("error.prg"));
}

TEST_F(VelmarcRun, NamedFilesThatCannotBeOpened) {
    WriteBytes("prog.prg", "BEGIN END.");
    const std::string missing = ": No such file or directory\n";
    // A listing that cannot be opened reports as an input failure with exit code 1, while an
    // output failure gives 2.
    const struct {
        std::vector<std::string> arguments;
        ProcessResult expected;
    } cases[] = {
        {{"--lib", "none.lib", "prog.prg"},
         {1, "Error opening input file none.lib\n", "velmarc: none.lib" + missing}},
        {{"-o", "no/p.asm", "prog.prg"},
         {2, "Error opening output file, no/p.asm\n", "velmarc: no/p.asm" + missing}},
        {{"--listing", "no/list", "prog.prg"},
         {1, "Error opening input file no/list\n", "velmarc: no/list" + missing}},
        {{"-o", "prog.prg", "prog.prg"},
         {2, "Error opening output file, prog.prg\n", "velmarc: prog.prg: it is a file being read\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        EXPECT_EQ(Velmarc(c.arguments), c.expected);
        // No failing case leaves a default output, and the source is never altered.
        EXPECT_FALSE(fs::exists("prog.prg.asm"));
        EXPECT_EQ(ReadBytes("prog.prg"), "BEGIN END.");
    }
}

struct FailedCompilationCase {
    std::string name;
    std::string source;
    // Runs after the source and the stale output are written, just before velmarc starts.
    std::function<void()> arrange;
    int exitCode;
};

// googletest prints each parameter by its name.
void PrintTo(const FailedCompilationCase& c, std::ostream* out) { *out << c.name; }

class FailedCompilation : public InFreshFolder<testing::TestWithParam<FailedCompilationCase>> {};

// A run that fails once the output is created leaves no prog.prg.asm: neither the part it
// wrote nor the program of an earlier run, which would pass for this source's.
TEST_P(FailedCompilation, LeavesNoOutput) {
    WriteBytes("prog.prg", GetParam().source);
    // A stale output of an earlier run, which the failing run must remove.
    WriteBytes("prog.prg.asm", "      org   23900\r\n      ret\r\n");
    GetParam().arrange();
    EXPECT_EQ(Velmarc({"prog.prg"}).exitCode, GetParam().exitCode);
    // symlink_status looks at the entry itself, so a link left at that name counts even when its
    // target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status("prog.prg.asm")));
}

const FailedCompilationCase kFailedCompilations[] = {
    {"CompileError", "VAR I: WORD;\r\nBEGIN\r\n  I := ;\r\nEND.\r\n", [] {}, 3},
    {"CompileErrorInTheFirstToken", "'abc\r\nBEGIN END.\r\n", [] {}, 3},
    {"ListingIsAFolder", "BEGIN END.", [] { fs::create_directory("error.prg"); }, 1},
    {"ListingCannotBeWritten", "BEGIN END.", [] { fs::create_symlink("/dev/full", "error.prg"); }, 4},
};

INSTANTIATE_TEST_SUITE_P(Cli, FailedCompilation, testing::ValuesIn(kFailedCompilations),
                         [](const testing::TestParamInfo<FailedCompilationCase>& info) {
                             // The case name becomes the test name suffix.
                             return info.param.name;
                         });

// However the listing is named, compiling it would truncate it before it is read.
TEST_F(VelmarcRun, ListingAsSourceIsRefusedAndLeftUntouched) {
    const std::string source = "BEGIN END.\r\n";
    WriteBytes("error.prg", source);
    fs::create_directory("sub");
    fs::create_symlink("error.prg", "link.prg");
    // Relative, dotted, absolute and linked spellings of the listing are all refused.
    for (const std::string& name : {std::string("error.prg"), std::string("./error.prg"),
                                    std::string("sub/../error.prg"),
                                    folder_.Path() + "/error.prg", std::string("link.prg")}) {
        SCOPED_TRACE(name);
        // The report names error.prg whatever spelling was given, link.prg included, so the match
        // goes by the file, not by the text of its name.
        EXPECT_EQ(Velmarc({name}), (ProcessResult{1, "Error opening input file error.prg\n",
                                                  "velmarc: error.prg: it is a file being read\n"}));
        EXPECT_EQ(ReadBytes("error.prg"), source);
    }
}

TEST_F(VelmarcRun, DoubleDashEndsTheOptions) {
    WriteBytes("-x.prg", "BEGIN END.");
    // After "--" a leading dash is part of a file name.
    EXPECT_EQ(Velmarc({"--", "-x.prg"}),
              (ProcessResult{0, "File compiled successfully in -x.prg.asm !\n", ""}));
    EXPECT_TRUE(fs::exists("-x.prg.asm"));
    // "--help" after "--" is taken as a missing source, not as a request for help.
    EXPECT_EQ(Velmarc({"--", "--help"}), (ProcessResult{1, "Error opening input file --help\n",
                                                         "velmarc: --help: No such file or directory\n"}));
}

class WriteFailure : public InFreshFolder<testing::TestWithParam<std::string>> {};

// The named file is a link to /dev/full, where every write fails with "no space".
TEST_P(WriteFailure, EndsWithExitCode4AndNamesTheFile) {
    WriteBytes("prog.prg", "BEGIN END.\r\n");
    // The link takes the place of either the output or the listing, as named by the parameter.
    fs::create_symlink("/dev/full", GetParam());
    ProcessResult run = Velmarc({"prog.prg"});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    // The only newline is the last character, so the whole report is one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, WriteFailure, testing::Values("prog.prg.asm", "error.prg"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The parameters hold dots, which may not appear in test names.
                             return info.param == "error.prg" ? "Listing" : "Output";
                         });

// velmarc copied into a folder of its own, with or without a library beside it, and run
// from another folder.
class InstalledLibrary : public InFreshFolder<> {
protected:
    std::string InstallVelmarc(const std::optional<std::string>& library) {
        fs::create_directory("install");
        // Copied from the build, then given owner rwx so the copy can run.
        fs::copy_file(VELMARC_PATH, "install/velmarc");
        fs::permissions("install/velmarc", fs::perms::owner_all);
        if (library) WriteBytes("install/libasm.lib", *library);
        fs::create_directory("work");
        // From here the current folder is work, so a library beside the binary is not in the
        // current folder.
        fs::current_path("work");
        WriteBytes("prog.prg", "BEGIN PAUSE(1) END.");
        // An absolute path, because the current folder has just changed.
        return this->folder_.Path() + "/install/velmarc";
    }
};

TEST_F(InstalledLibrary, IsUsedWhenTheCurrentFolderHasNone) {
    EXPECT_EQ(RunProcess(InstallVelmarc(FixtureLibrary()), {"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    // The library beside the binary is picked up when work has none.
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")), FixtureLibraryBlock({13}));
}

// As cmake --install and the Debian package lay it out: bin/velmarc, share/velmar/libasm.lib.
TEST_F(InstalledLibrary, IsFoundInShareBesideBin) {
    fs::create_directories("usr/bin");
    fs::create_directories("usr/share/velmar");
    fs::copy_file(VELMARC_PATH, "usr/bin/velmarc");
    WriteBytes("usr/share/velmar/libasm.lib", FixtureLibrary());
    WriteBytes("prog.prg", "BEGIN PAUSE(1) END.");
    // The binary is in usr/bin and the library in usr/share/velmar; the current folder has none.
    EXPECT_EQ(RunProcess(folder_.Path() + "/usr/bin/velmarc", {"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")), FixtureLibraryBlock({13}));
}

TEST_F(InstalledLibrary, TheCurrentFolderComesFirst) {
    std::string velmarc = InstallVelmarc(FixtureLibrary());
    // A library of its own in work, with LF line ends.
    WriteBytes("libasm.lib", "own library\n; ===== _pause x\nP\n");
    EXPECT_EQ(RunProcess(velmarc, {"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    // This library wins over the installed one, and its LF line ends come out as CRLF in the
    // output.
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")),
              "\r\r\n; ***** Library Code ***** \r\nown library\r\n; ===== _pause x\r\nP\r\n"
              "\r\r\n; ***** Library Ends *****\r\n");
}

TEST_F(InstalledLibrary, NoLibraryAnywhereWarnsAndStillSucceeds) {
    ProcessResult run = RunProcess(InstallVelmarc(std::nullopt), {"prog.prg"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "File compiled successfully in prog.prg.asm !\n");
    // The missing library is reported on standard error, yet the run still exits 0 with an empty
    // library block.
    EXPECT_NE(run.err, "");
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")),
              "\r\r\n; ***** Library Code ***** \r\n\r\r\n; ***** Library Ends *****\r\n");
}

// velmarc --tap: the tape beside the source, or a failure that leaves no tape behind.
class Tape : public InFreshFolder<> {
protected:
    // Each tape test compiles a program that calls BORDER.
    void SetUp() override { WriteBytes("prog.prg", "BEGIN BORDER(1) END.\r\n"); }

    // velmarc --tap prog.prg with only the given folder (made if missing) on the PATH.
    ProcessResult TapeWithPath(const std::string& folder) {
        fs::create_directory(folder);
        // Saved so the PATH can be restored once velmarc ends; only this run sees the
        // single-folder PATH.
        const std::string path = std::getenv("PATH");
        // The folder must be absolute, since PATH entries are searched from velmarc's own current
        // folder.
        setenv("PATH", (folder_.Path() + "/" + folder).c_str(), 1);
        ProcessResult run = Velmarc({"--tap", "prog.prg"});
        setenv("PATH", path.c_str(), 1);
        return run;
    }

    static std::set<std::string> Files() {
        std::set<std::string> names;
        // A sorted set of the names in the current folder, so a temporary or extra file shows up
        // in the comparison.
        for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
        return names;
    }
};

const std::string kCompiled = "File compiled successfully in prog.prg.asm !\n";

TEST_F(Tape, IsWrittenBesideTheSource) {
    // The real library, unlike the fixture, assembles as Z80.
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    EXPECT_EQ(Velmarc({"--tap", "prog.prg"}),
              (ProcessResult{0, kCompiled + "Tape written in prog.tap\n", ""}));
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm",
                                              "prog.tap"}));
    // 0x13 0x00 is the block length 19 (17 header bytes plus flag and checksum), then flag 0 for a
    // header, type 0 for the loader program, and "prog" padded to ten.
    EXPECT_EQ(ReadBytes("prog.tap").substr(0, 14), std::string("\x13\0\0\0prog      ", 14));
}

TEST_F(Tape, TakesTheBuildOptionsInAnyOrder) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    // Options still count when they come before "--".
    EXPECT_EQ(Velmarc({"-O", "--tap", "--checks", "--", "prog.prg"}),
              (ProcessResult{0, kCompiled + "Tape written in prog.tap\n", ""}));
}

TEST_F(Tape, GoesWhereOTells) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    // With --tap, -o names the tape; the assembler output keeps its default name.
    EXPECT_EQ(Velmarc({"prog.prg", "--tap", "-o", "game.tap"}),
              (ProcessResult{0, kCompiled + "Tape written in game.tap\n", ""}));
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "game.tap", "libasm.lib", "prog.prg",
                                              "prog.prg.asm"}));
}

TEST_F(Tape, AssemblerErrorEndsWithExitCode5) {
    WriteBytes("libasm.lib", FixtureLibrary());  // its sections are no Z80
    ProcessResult run = Velmarc({"--tap", "prog.prg"});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(run.out, "");
    // velmarc's line comes first and the assembler's own message follows it.
    const std::string report = "velmarc: prog.prg.asm could not be assembled:\nERROR on line ";
    EXPECT_EQ(run.err.substr(0, report.size()), report) << run.err;
    // The .asm is kept, but no tape is left.
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm"}));
}

// No pasmo on the PATH, or a pasmo that ends with success but writes nothing.
TEST_F(Tape, AssemblerThatGivesNoCodeEndsWithExitCode5) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    fs::create_directory("stub");
    WriteBytes("stub/pasmo", "#!/bin/sh\nexit 0\n");
    fs::permissions("stub/pasmo", fs::perms::owner_all);
    const std::pair<std::string, std::string> cases[] = {
        {"empty", "pasmo not found: install it (on Debian: sudo apt-get install pasmo)"},
        {"stub", "the assembler wrote no code"},
    };
    for (const auto& [path, report] : cases) {
        EXPECT_EQ(TapeWithPath(path),
                  (ProcessResult{5, "",
                                 "velmarc: prog.prg.asm could not be assembled:\n" + report + "\n"}));
        EXPECT_FALSE(fs::exists("prog.tap"));
    }
}

TEST_F(Tape, TapeThatCannotBeWrittenLeavesNoFile) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    // A folder where the tape goes: writing fails with exit code 4.
    fs::create_directory("prog.tap");
    EXPECT_EQ(Velmarc({"--tap", "prog.prg"}),
              (ProcessResult{4, "", "velmarc: prog.tap: Is a directory\n"}));
    // Nothing is written into that folder.
    EXPECT_TRUE(fs::is_empty("prog.tap"));
    // Nor is any temporary file left beside it.
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm",
                                              "prog.tap"}));
}

// The output and the listing already exist and may be written, but no new file may be made
// in the folder.
TEST_F(Tape, UnwritableFolderLeavesNoTape) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    fs::copy_file(VELMARC_PATH, "velmarc");
    WriteBytes("prog.prg.asm", "");
    WriteBytes("error.prg", "");
    // Existing files are made writable by everyone, so that only making a new file in the folder
    // can fail.
    for (const char* name : {"prog.prg", "libasm.lib", "prog.prg.asm", "error.prg"})
        fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::group_write | fs::perms::others_read |
                                  fs::perms::others_write);
    const auto folderPermissions = fs::status(".").permissions();
    // The folder itself is left readable and searchable but not writable.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ProcessResult run = RunUnprivileged(folder_.Path() + "/velmarc", {"--tap", "prog.prg"});
    // Restored before the checks so the folder can be written and cleaned up again.
    fs::permissions(".", folderPermissions);
    EXPECT_EQ(run, (ProcessResult{4, "", "velmarc: prog.tap: Permission denied\n"}));
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm",
                                              "velmarc"}));
}

// 40,956 bytes of array and a few hundred of code would load over BASIC's machine stack.
TEST_F(Tape, ProgramTooLargeForTheSpectrumWritesNoTape) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    // The array alone is 40956 bytes, one more than the 40955 limit, before any code is counted.
    WriteBytes("prog.prg", "VAR A: ARRAYBYTE[40956]; BEGIN END.");
    ProcessResult run = Velmarc({"--tap", "prog.prg"});
    // A program too large for the Spectrum has an exit code of its own, 6.
    EXPECT_EQ(run.exitCode, 6);
    EXPECT_EQ(run.out, "");
    const std::string report = "velmarc: prog.prg.asm: the program takes ";
    EXPECT_EQ(run.err.substr(0, report.size()), report) << run.err;
    const std::string limit = " bytes; at most 40955 bytes fit from 23900 on below BASIC's machine stack\n";
    EXPECT_EQ(run.err.substr(run.err.size() - limit.size()), limit) << run.err;
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm"}));
}

// Success is said once the tape is written; a success that cannot be said keeps no tape.
TEST_F(Tape, SuccessThatCannotBeSaidLeavesNoTape) {
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    // Standard output is full, so the success message cannot be written.
    EXPECT_EQ(Velmarc({"--tap", "prog.prg"}, Stream::kFull),
              (ProcessResult{4, "", "velmarc: standard output: No space left on device\n"}));
    // The compiled .asm stays, but the tape is removed.
    EXPECT_EQ(Files(), (std::set<std::string>{"error.prg", "libasm.lib", "prog.prg", "prog.prg.asm"}));
}

TEST_F(Tape, CompileErrorWritesNoTape) {
    WriteBytes("prog.prg", "BEGIN 5 END.");
    EXPECT_EQ(Velmarc({"--tap", "prog.prg"}).exitCode, 3);
    EXPECT_FALSE(fs::exists("prog.tap"));
}

// A tape left by an earlier run holds another program: after a failed run it would be
// loaded in the belief that it is this one.
TEST_F(Tape, FailureRemovesTheTapeOfAnEarlierRun) {
    const struct {
        const char* source;
        const char* library;
        int exitCode;
    } failures[] = {
        {"BEGIN 5 END.", LIBRARY_PATH, 3},
        {"BEGIN BORDER(1) END.", nullptr, 5},  // the fixture library is no Z80
    };
    for (const auto& failure : failures) {
        WriteBytes("prog.prg", failure.source);
        // The stale tape is written again each round, since the previous round should have removed
        // it.
        WriteBytes("prog.tap", "an earlier tape");
        if (failure.library) fs::copy_file(failure.library, "libasm.lib", fs::copy_options::overwrite_existing);
        else WriteBytes("libasm.lib", FixtureLibrary());
        EXPECT_EQ(Velmarc({"--tap", "prog.prg"}).exitCode, failure.exitCode);
        EXPECT_FALSE(fs::exists("prog.tap")) << failure.source;
    }
}

struct WrongInvocationCase {
    std::vector<std::string> arguments;
    // It is followed on the same stream by the usage text.
    std::string message;  // the line in front of the usage
};

void PrintTo(const WrongInvocationCase& c, std::ostream* out) {
    // Arguments are quoted so that an empty one can be seen.
    for (const std::string& argument : c.arguments) *out << '"' << argument << "\" ";
}

class WrongInvocation : public InFreshFolder<testing::TestWithParam<WrongInvocationCase>> {};

TEST_P(WrongInvocation, NamesTheFaultAndPrintsUsageOnStandardErrorWithExitCode64) {
    ProcessResult run = Velmarc(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_EQ(run.out, "");
    const std::string start = "velmarc: " + GetParam().message + "\nusage: velmarc ";
    EXPECT_EQ(run.err.substr(0, start.size()), start) << run.err;
    // "[-O]" is looked for in the usage text, which follows the message.
    EXPECT_NE(run.err.find("[-O]"), std::string::npos) << run.err;
    // A wrong invocation writes no file at all, not even a listing.
    EXPECT_TRUE(fs::is_empty(".")) << "no files are written";
}

const std::string kNoSource = "no FILE.prg to compile";

INSTANTIATE_TEST_SUITE_P(
    Cli, WrongInvocation,
    testing::Values(WrongInvocationCase{{}, kNoSource},
                    WrongInvocationCase{{"a.prg", "b.prg"}, "one FILE.prg at a time, not also 'b.prg'"},
                    WrongInvocationCase{{"--"}, kNoSource},
                    WrongInvocationCase{{"--", ""}, kNoSource},
                    WrongInvocationCase{{"--", "a.prg", "-O"}, "one FILE.prg at a time, not also '-O'"},
                    WrongInvocationCase{{"-x"}, "unknown option '-x'"},
                    WrongInvocationCase{{"a.prg", "--bogus"}, "unknown option '--bogus'"},
                    WrongInvocationCase{{"--tap=yes", "a.prg"}, "unknown option '--tap=yes'"},
                    WrongInvocationCase{{"-OC", "a.prg"}, "unknown option '-OC'"},
                    WrongInvocationCase{{"--tap"}, kNoSource},
                    WrongInvocationCase{{"a.prg", "-o"}, "option -o needs a file name"},
                    WrongInvocationCase{{"--lib=", "a.prg"}, "option --lib needs a file name"},
                    WrongInvocationCase{{"a.prg", "--listing", ""}, "option --listing needs a file name"},
                    WrongInvocationCase{{"--checks", "--"}, kNoSource}));

class Information : public InFreshFolder<testing::TestWithParam<std::string>> {};

TEST_P(Information, GoesToStandardOutputWithExitCode0) {
    ProcessResult run = Velmarc({GetParam()});
    EXPECT_EQ(run.exitCode, 0);
    // Help and version text go to standard output, exit 0 and leave the folder empty.
    EXPECT_NE(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_empty(".")) << "no files are written";
    // The version text need not describe -O; both help spellings must.
    if (GetParam() != "--version") {
        EXPECT_NE(run.out.find("-O (--optimise) writes faster code"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, Information, testing::Values("-h", "--help", "--version"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Maps each option to a test name, since dashes may not appear in
                             // test names.
                             return info.param == "--version" ? std::string("Version")
                                    : info.param == "-h"      ? std::string("ShortHelp")
                                                              : std::string("Help");
                         });

}  // namespace
}  // namespace velmar_test
