// velmarc among links, folders and odd names, and with standard streams that fail: it never
// writes over a file it reads and never reports what it could not write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "tests/cli/velmarc_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

const char kSource[] = "BEGIN PAUSE(1) END.\r\n";
// Standard output when prog.prg.asm cannot be opened; the cases pair it with exit code 2.
const std::string kOutputRefused = "Error opening output file, prog.prg.asm\n";
// Standard output when the listing error.prg cannot be opened; the cases pair it with exit code 1.
const std::string kListingRefused = "Error opening input file error.prg\n";
// Printed with exit code 0 on success; among the layouts only
// OutputDanglingLinkNamedLikeTheLibrary expects it.
const std::string kCompiled = "File compiled successfully in prog.prg.asm !\n";
// The reasons on standard error that follow the lines above.
const std::string kOutputIsRead = "velmarc: prog.prg.asm: it is a file being read\n";
const std::string kListingIsRead = "velmarc: error.prg: it is a file being read\n";

// One arrangement of files in work/ and the single outcome velmarc must reach in it.
struct LayoutCase {
    std::string name;
    std::function<void()> arrange;  // in work/, beside prog.prg and libasm.lib
    // Exit code, standard output and standard error, compared whole.
    ProcessResult expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// Relative to work/, this names the library beside the installed velmarc.
const char kInstalledLibrary[] = "../install/libasm.lib";

// velmarc installed with a library beside it, run in work/ that holds prog.prg and a
// library of its own.
class FileLayout : public InFreshFolder<testing::TestWithParam<LayoutCase>> {
protected:
    // install/ is filled while still in the fresh folder, and only then does the current folder
    // move to work/. That order puts prog.prg and the own libasm.lib in work/, and every relative
    // name in the cases resolves there.
    void SetUp() override {
        fs::create_directory("install");
        fs::copy_file(VELMARC_PATH, "install/velmarc");
        WriteBytes("install/libasm.lib", FixtureLibrary());
        fs::create_directory("work");
        fs::current_path("work");
        WriteBytes("prog.prg", kSource);
        WriteBytes("libasm.lib", "own library\n; ===== _pause x\nP\n");
    }

    // The regular files that are read, with their bytes.
    static std::map<std::string, std::string> FilesRead() {
        // A name that is missing or is no regular file is left out, such as a library a case
        // removed or a folder it made. The check after the run then covers only the files that
        // existed as files.
        std::map<std::string, std::string> files;
        for (const char* name : {"prog.prg", "libasm.lib", kInstalledLibrary})
            if (fs::is_regular_file(name)) files[name] = ReadBytes(name);
        return files;
    }
};

TEST_P(FileLayout, EndsInItsOneOutcomeAndKeepsTheFilesRead) {
    // The arrangement comes before the snapshot, so any file a case removes is not compared
    // afterwards.
    GetParam().arrange();
    std::map<std::string, std::string> before = FilesRead();
    // The copy in install/ is run, not VELMARC_PATH, so that install/libasm.lib lies beside the
    // program that runs.
    EXPECT_EQ(RunProcess(folder_.Path() + "/install/velmarc", {"prog.prg"}), GetParam().expected);
    // A link named prog.prg.asm or error.prg that velmarc wrote through would change the bytes of
    // its target, and this comparison would catch it.
    for (const auto& [name, bytes] : before) EXPECT_EQ(ReadBytes(name), bytes) << name;
}

// The target is taken relative to the link's own folder and need not exist, which is how a case
// makes a dangling link.
void Link(const std::string& target, const std::string& name) { fs::create_symlink(target, name); }
// The target must exist; afterwards both names are one file.
void HardLink(const std::string& target, const std::string& name) { fs::create_hard_link(target, name); }

// With no library in work/, so that the installed one is read.
std::function<void()> LinkWithoutOwnLibrary(const std::string& target, const std::string& name) {
    // Captures by value, because the lambda runs after this call has returned.
    return [=] {
        fs::remove("libasm.lib");
        Link(target, name);
    };
}

const LayoutCase kLayouts[] = {
    {"OutputLinkToSource", [] { Link("prog.prg", "prog.prg.asm"); }, {2, kOutputRefused, kOutputIsRead}},
    {"OutputHardLinkToSource", [] { HardLink("prog.prg", "prog.prg.asm"); }, {2, kOutputRefused, kOutputIsRead}},
    {"OutputLinkToLibrary", [] { Link("libasm.lib", "prog.prg.asm"); }, {2, kOutputRefused, kOutputIsRead}},
    {"OutputHardLinkToLibrary", [] { HardLink("libasm.lib", "prog.prg.asm"); }, {2, kOutputRefused, kOutputIsRead}},
    {"OutputLinkToInstalledLibrary", LinkWithoutOwnLibrary(kInstalledLibrary, "prog.prg.asm"),
     {2, kOutputRefused, kOutputIsRead}},
    // The library is found before the output creates a file under its name.
    {"OutputDanglingLinkNamedLikeTheLibrary", LinkWithoutOwnLibrary("libasm.lib", "prog.prg.asm"),
     {0, kCompiled, ""}},
    {"ListingLinkToSource", [] { Link("prog.prg", "error.prg"); }, {1, kListingRefused, kListingIsRead}},
    {"ListingHardLinkToSource", [] { HardLink("prog.prg", "error.prg"); }, {1, kListingRefused, kListingIsRead}},
    {"ListingLinkToLibrary", [] { Link("libasm.lib", "error.prg"); }, {1, kListingRefused, kListingIsRead}},
    {"ListingHardLinkToLibrary", [] { HardLink("libasm.lib", "error.prg"); }, {1, kListingRefused, kListingIsRead}},
    {"ListingLinkToInstalledLibrary", LinkWithoutOwnLibrary(kInstalledLibrary, "error.prg"),
     {1, kListingRefused, kListingIsRead}},
    {"ListingLinkToOutput", [] { Link("prog.prg.asm", "error.prg"); }, {1, kListingRefused, kListingIsRead}},
    {"SourceIsAFolder",
     [] {
         // The source's name now belongs to a folder, so opening the input fails.
         fs::remove("prog.prg");
         fs::create_directory("prog.prg");
     },
     {1, "Error opening input file prog.prg\n", "velmarc: prog.prg: Is a directory\n"}},
    {"OutputIsAFolder", [] { fs::create_directory("prog.prg.asm"); },
     {2, kOutputRefused, "velmarc: prog.prg.asm: Is a directory\n"}},
    {"ListingIsAFolder", [] { fs::create_directory("error.prg"); },
     {1, kListingRefused, "velmarc: error.prg: Is a directory\n"}},
};

INSTANTIATE_TEST_SUITE_P(Cli, FileLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

class ReadOnlyFolder : public InFreshFolder<> {};

TEST_F(ReadOnlyFolder, OutputCannotBeCreated) {
    // The owner gets every permission, while group and others get read and execute but never
    // write.
    constexpr auto kOpenToAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec;
    fs::copy_file(VELMARC_PATH, "velmarc");
    fs::copy_file(LIBRARY_PATH, "libasm.lib");
    WriteBytes("error.prg", "");
    // Writable by all, so that opening the listing does not fail first, which would end with exit
    // code 1 instead of 2.
    fs::permissions("error.prg", fs::perms::all);
    // The fresh folder is made readable and searchable by all, so the unprivileged run can reach
    // velmarc, the library and ro/.
    fs::permissions(".", kOpenToAll);
    fs::create_directory("ro");
    WriteBytes("ro/prog.prg", kSource);
    // Without write permission on ro/, prog.prg.asm cannot be created beside the source.
    fs::permissions("ro", kOpenToAll & ~fs::perms::owner_write);
    ProcessResult run = RunUnprivileged(folder_.Path() + "/velmarc", {"ro/prog.prg"});
    // Owner write is restored right after the run, before any check, so that ro/prog.prg can be
    // deleted when the folder is removed.
    fs::permissions("ro", fs::perms::owner_all);
    EXPECT_EQ(run, (ProcessResult{2, "Error opening output file, ro/prog.prg.asm\n",
                                  "velmarc: ro/prog.prg.asm: Permission denied\n"}));
    EXPECT_EQ(ReadBytes("ro/prog.prg"), kSource);
}

struct StreamCase {
    std::string name;
    std::string source;  // empty: no source file
    std::vector<std::string> arguments;
    // How velmarc's standard output and standard error are set up for the run: captured, full or
    // closed.
    Stream out, err;
    ProcessResult expected;
};

void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class FailingStream : public InFreshFolder<testing::TestWithParam<StreamCase>> {};

// The source file is written only when the case has one, so OpenFailureOnFullOutput runs with no
// prog.prg at all.
TEST_P(FailingStream, EndsWithExitCode4) {
    if (!GetParam().source.empty()) WriteBytes("prog.prg", GetParam().source);
    EXPECT_EQ(Velmarc(GetParam().arguments, GetParam().out, GetParam().err), GetParam().expected);
}

const std::string kNoSpace = "velmarc: standard output: No space left on device\n";

// When standard error itself is full, every report is lost: the expected error text is empty and
// only exit code 4 remains.
const StreamCase kStreams[] = {
    {"SuccessOnFullOutput", kSource, {"prog.prg"}, Stream::kFull, Stream::kCaptured, {4, "", kNoSpace}},
    {"SuccessOnClosedOutput", kSource, {"prog.prg"}, Stream::kClosed, Stream::kCaptured,
     {4, "", "velmarc: standard output: Bad file descriptor\n"}},
    {"OpenFailureOnFullOutput", "", {"prog.prg"}, Stream::kFull, Stream::kCaptured, {4, "", kNoSpace}},
    {"HelpOnFullOutput", "", {"--help"}, Stream::kFull, Stream::kCaptured, {4, "", kNoSpace}},
    {"CompileErrorOnFullError", "BEGIN 5 END.", {"prog.prg"}, Stream::kCaptured, Stream::kFull, {4, "", ""}},
    {"SuccessOnFullOutputAndError", kSource, {"prog.prg"}, Stream::kFull, Stream::kFull, {4, "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Cli, FailingStream, testing::ValuesIn(kStreams),
                         [](const testing::TestParamInfo<StreamCase>& info) {
                             return info.param.name;
                         });

class OddName : public InFreshFolder<testing::TestWithParam<std::string>> {};

// The "--" argument ends the options, so names such as "-dash.prg" are read as sources. The output
// is the name with .asm appended, in the same folder.
TEST_P(OddName, CompilesBesideItself) {
    const std::string& name = GetParam();
    WriteBytes(name, kSource);
    EXPECT_EQ(Velmarc({"--", name}),
              (ProcessResult{0, "File compiled successfully in " + name + ".asm !\n", ""}));
    EXPECT_TRUE(fs::is_regular_file(name + ".asm"));
    EXPECT_EQ(ReadBytes(name), kSource);
}

// The names hold a space, quotes, a line feed, a leading dash, eight-bit bytes, or no extension.
INSTANTIATE_TEST_SUITE_P(Cli, OddName,
                         testing::Values("my prog.prg", "it's \"quoted\".prg", "line\nfeed.prg",
                                         "-dash.prg", "--.prg", "\xc8\xec\xff.prg", "no extension"));

}  // namespace
}  // namespace velmar_test
