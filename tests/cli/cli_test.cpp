// velmarc run as a program: what it prints, which exit code it ends with, which files it
// leaves. Every test runs it in a fresh current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/support/run_process.h"
#include "tests/support/asm_parts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"
#include "tests/support/temp_folder.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "      org   23900\r\n      jp    MAIN\r\n";

ProcessResult Velmarc(const std::vector<std::string>& arguments) {
    return RunProcess(VELMARC_PATH, arguments);
}

// A test that runs in a fresh current folder of its own.
template <typename Base = testing::Test>
class InFreshFolder : public Base {
protected:
    TempFolder folder_;
};

class VelmarcRun : public InFreshFolder<> {};

TEST_F(VelmarcRun, SuccessPrintsTheMessageAndOverwritesOldFiles) {
    WriteBytes("libasm.lib", FixtureLibrary());
    WriteBytes("prog.prg", "BEGIN END.\r\n");
    WriteBytes("prog.prg.asm", "old output that is longer than the new one will be ...\r\n");
    WriteBytes("error.prg", "old listing");
    EXPECT_EQ(Velmarc({"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN END.\r");
    std::string output = ReadBytes("prog.prg.asm");
    EXPECT_EQ(output.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(LibraryBlock(output), FixtureLibraryBlock({}));
}

TEST_F(VelmarcRun, OutputLiesBesideTheSourceAndListingInTheCurrentFolder) {
    fs::create_directory("sub");
    WriteBytes("sub/demo.prg", "BEGIN END.");
    EXPECT_EQ(Velmarc({"sub/demo.prg"}),
              (ProcessResult{0, "File compiled successfully in sub/demo.prg.asm !\n", ""}));
    EXPECT_TRUE(fs::exists("sub/demo.prg.asm"));
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN END.");
    EXPECT_FALSE(fs::exists("sub/error.prg"));
}

TEST_F(VelmarcRun, CompileErrorGoesToStandardErrorWithExitCode3) {
    WriteBytes("prog.prg", "BEGIN\r\n  5\r\nEND.\r\n");
    EXPECT_EQ(Velmarc({"prog.prg"}), (ProcessResult{3, "", "prog.prg:2: error: Name Expected\n"}));
    EXPECT_EQ(ReadBytes("error.prg"), "BEGIN\r\n  5\r      << \a(2) Error: Name Expected. >>");
}

TEST_F(VelmarcRun, MissingSourceIsAnOpenFailure) {
    EXPECT_EQ(Velmarc({"missing.prg"}),
              (ProcessResult{1, "Error opening input file missing.prg\n", ""}));
    EXPECT_FALSE(fs::exists("missing.prg.asm"));
}

TEST_F(VelmarcRun, OutputThatCannotBeCreated) {
    WriteBytes("prog.prg", "BEGIN END.");
    fs::create_directory("prog.prg.asm");
    EXPECT_EQ(Velmarc({"prog.prg"}),
              (ProcessResult{2, "Error opening output file, prog.prg.asm\n", ""}));
}

TEST_F(VelmarcRun, ListingThatCannotBeCreatedLeavesTheEmptyOutput) {
    WriteBytes("prog.prg", "BEGIN END.");
    fs::create_directory("error.prg");
    EXPECT_EQ(Velmarc({"prog.prg"}),
              (ProcessResult{1, "Error opening input file error.prg\n", ""}));
    ASSERT_TRUE(fs::exists("prog.prg.asm"));
    EXPECT_EQ(fs::file_size("prog.prg.asm"), 0u);
}

// However the listing is named, compiling it would truncate it before it is read.
TEST_F(VelmarcRun, ListingAsSourceIsRefusedAndLeftUntouched) {
    const std::string source = "BEGIN END.\r\n";
    WriteBytes("error.prg", source);
    fs::create_directory("sub");
    fs::create_symlink("error.prg", "link.prg");
    for (const std::string& name : {std::string("error.prg"), std::string("./error.prg"),
                                    std::string("sub/../error.prg"),
                                    folder_.Path() + "/error.prg", std::string("link.prg")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Velmarc({name}), (ProcessResult{1, "Error opening input file error.prg\n", ""}));
        EXPECT_EQ(ReadBytes("error.prg"), source);
    }
}

class WriteFailure : public InFreshFolder<testing::TestWithParam<std::string>> {};

// The named file is a link to /dev/full, where every write fails with "no space".
TEST_P(WriteFailure, EndsWithExitCode4AndNamesTheFile) {
    WriteBytes("prog.prg", "BEGIN END.\r\n");
    fs::create_symlink("/dev/full", GetParam());
    ProcessResult run = Velmarc({"prog.prg"});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, WriteFailure, testing::Values("prog.prg.asm", "error.prg"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "error.prg" ? "Listing" : "Output";
                         });

// velmarc copied into a folder of its own, with or without a library beside it, and run
// from another folder.
class InstalledLibrary : public InFreshFolder<> {
protected:
    std::string InstallVelmarc(const std::optional<std::string>& library) {
        fs::create_directory("install");
        fs::copy_file(VELMARC_PATH, "install/velmarc");
        fs::permissions("install/velmarc", fs::perms::owner_all);
        if (library) WriteBytes("install/libasm.lib", *library);
        fs::create_directory("work");
        fs::current_path("work");
        WriteBytes("prog.prg", "BEGIN PAUSE(1) END.");
        return this->folder_.Path() + "/install/velmarc";
    }
};

TEST_F(InstalledLibrary, IsUsedWhenTheCurrentFolderHasNone) {
    EXPECT_EQ(RunProcess(InstallVelmarc(FixtureLibrary()), {"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")), FixtureLibraryBlock({13}));
}

TEST_F(InstalledLibrary, TheCurrentFolderComesFirst) {
    std::string velmarc = InstallVelmarc(FixtureLibrary());
    WriteBytes("libasm.lib", "own library\n; ===== _pause x\nP\n");
    EXPECT_EQ(RunProcess(velmarc, {"prog.prg"}),
              (ProcessResult{0, "File compiled successfully in prog.prg.asm !\n", ""}));
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")),
              "\r\r\n; ***** Library Code ***** \r\nown library\r\n; ===== _pause x\r\nP\r\n"
              "\r\r\n; ***** Library Ends *****\r\n");
}

TEST_F(InstalledLibrary, NoLibraryAnywhereWarnsAndStillSucceeds) {
    ProcessResult run = RunProcess(InstallVelmarc(std::nullopt), {"prog.prg"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "File compiled successfully in prog.prg.asm !\n");
    EXPECT_NE(run.err, "");
    EXPECT_EQ(LibraryBlock(ReadBytes("prog.prg.asm")),
              "\r\r\n; ***** Library Code ***** \r\n\r\r\n; ***** Library Ends *****\r\n");
}

class WrongInvocation
    : public InFreshFolder<testing::TestWithParam<std::vector<std::string>>> {};

TEST_P(WrongInvocation, PrintsUsageOnStandardErrorWithExitCode64) {
    ProcessResult run = Velmarc(GetParam());
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cli, WrongInvocation,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"a.prg", "b.prg"},
                                         std::vector<std::string>{"-x"},
                                         std::vector<std::string>{"--bogus", "a.prg"}));

class Information : public InFreshFolder<testing::TestWithParam<std::string>> {};

TEST_P(Information, GoesToStandardOutputWithExitCode0) {
    ProcessResult run = Velmarc({GetParam()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fs::is_empty(".")) << "no files are written";
}

INSTANTIATE_TEST_SUITE_P(Cli, Information, testing::Values("-h", "--help", "--version"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "--version" ? std::string("Version")
                                    : info.param == "-h"      ? std::string("ShortHelp")
                                                              : std::string("Help");
                         });

}  // namespace
}  // namespace velmar_test
