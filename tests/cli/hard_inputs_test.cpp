// velmarc on inputs made to break it: lines of 100 MB, nesting a million levels deep under
// a 1 MB stack, odd bytes, and too little memory. The big sources are generated while
// velmarc reads them, through a named pipe, so that none of them is ever on disk.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "tests/cli/velmarc_run.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

// A named pipe that a thread fills with head, unit repeated, tail, until it is done or
// its reader has gone.
class StreamedSource {
public:
    StreamedSource(const std::string& name, std::string head, std::string unit, size_t repeats,
                   std::string tail)
        : name_(name) {
        signal(SIGPIPE, SIG_IGN);
        if (mkfifo(name.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + name);
        writer_ = std::thread([=] { Feed(head, unit, repeats, tail); });
    }

    // A writer still waiting for its reader is let go by a reader that leaves at once.
    ~StreamedSource() {
        int release = open(name_.c_str(), O_RDONLY | O_NONBLOCK);
        if (release >= 0) close(release);
        writer_.join();
    }

private:
    void Feed(const std::string& head, const std::string& unit, size_t repeats,
              const std::string& tail) {
        int pipe = open(name_.c_str(), O_WRONLY);
        if (pipe < 0) return;
        const size_t perChunk = std::max<size_t>(1, (1 << 20) / std::max<size_t>(1, unit.size()));
        std::string chunk;
        for (size_t i = 0; i < perChunk; ++i) chunk += unit;
        bool open = Put(pipe, head);
        for (size_t done = 0; open && done < repeats; done += perChunk)
            open = Put(pipe, repeats - done >= perChunk ? chunk : chunk.substr(0, (repeats - done) * unit.size()));
        if (open) Put(pipe, tail);
        close(pipe);
    }

    static bool Put(int pipe, const std::string& bytes) {
        for (size_t at = 0; at < bytes.size();) {
            ssize_t written = write(pipe, bytes.data() + at, bytes.size() - at);
            if (written <= 0) return false;
            at += static_cast<size_t>(written);
        }
        return true;
    }

    std::string name_;
    std::thread writer_;
};

// velmarc under limits set by prlimit: STACK and address space in bytes (0: none).
ProcessResult LimitedVelmarc(size_t stackBytes, size_t addressSpaceBytes) {
    std::vector<std::string> arguments;
    if (stackBytes) arguments.push_back("--stack=" + std::to_string(stackBytes));
    if (addressSpaceBytes) arguments.push_back("--as=" + std::to_string(addressSpaceBytes));
    arguments.insert(arguments.end(), {VELMARC_PATH, "prog.prg"});
    return RunProcess("/usr/bin/prlimit", arguments);
}

#ifdef VELMAR_SANITIZED
constexpr bool kSanitized = true;  // the sanitizers reserve terabytes of address space
#else
constexpr bool kSanitized = false;
#endif

constexpr size_t kMegabyte = 1 << 20;

struct HugeCase {
    std::string name;
    std::string head, unit;
    size_t repeats;
    std::string tail;
    ProcessResult expected;
};

void PrintTo(const HugeCase& c, std::ostream* out) { *out << c.name; }

class HugeLine : public InFreshFolder<testing::TestWithParam<HugeCase>> {};

// The output and the listing go to /dev/null: only the outcome and the memory matter.
TEST_P(HugeLine, EndsInOneClearOutcome) {
    const HugeCase& c = GetParam();
    WriteBytes("libasm.lib", FixtureLibrary());
    fs::create_symlink("/dev/null", "prog.prg.asm");
    fs::create_symlink("/dev/null", "error.prg");
    StreamedSource source("prog.prg", c.head, c.unit, c.repeats, c.tail);
    size_t size = c.head.size() + c.unit.size() * c.repeats + c.tail.size();
    EXPECT_EQ(LimitedVelmarc(0, kSanitized ? 0 : 4 * size + 256 * kMegabyte), c.expected);
}

// 100 MB where a byte of input costs little; the statement and operator runs, which cost
// an instruction or more each, are shorter so that each case ends within a few seconds.
// The sanitizers slow everything down tenfold.
const size_t kScale = kSanitized ? 10 : 1;
const size_t kHundredMegabytes = 100 * kMegabyte / kScale;
const ProcessResult kCompiled{0, "File compiled successfully in prog.prg.asm !\n", ""};

const HugeCase kHugeLines[] = {
    {"Name", "PROGRAM ", "N", kHundredMegabytes, "; BEGIN END.", kCompiled},
    {"Literal", "BEGIN WRITE('", "a", kHundredMegabytes, "') END.",
     {3, "", "prog.prg:1:13: error: String constant too long\n"}},
    {"Comment", "{", " ", kHundredMegabytes, "} BEGIN END.", kCompiled},
    {"Number", "VAR X: WORD; BEGIN X := ", "9", kHundredMegabytes, " END.",
     {3, "", "prog.prg:1:25: error: Number too large\n"}},
    {"NumberOfZeros", "VAR X: WORD; BEGIN X := ", "0", kHundredMegabytes, " END.", kCompiled},
    {"Semicolons", "BEGIN ", ";", 20 * kMegabyte / kScale, " END.", kCompiled},
    {"PlusOneChain", "VAR X: WORD; BEGIN X := 1", "+1", 2 * kMegabyte / kScale, " END.", kCompiled},
};

INSTANTIATE_TEST_SUITE_P(Cli, HugeLine, testing::ValuesIn(kHugeLines),
                         [](const testing::TestParamInfo<HugeCase>& info) {
                             return info.param.name;
                         });

struct NestingCase {
    std::string name;
    int column;  // where the level that is too deep starts
    std::string head, level, tail;  // level repeated a million times
};

void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }

class MillionLevels : public InFreshFolder<testing::TestWithParam<NestingCase>> {};

TEST_P(MillionLevels, EndInNestingTooDeepUnderAOneMegabyteStack) {
    const NestingCase& c = GetParam();
    StreamedSource source("prog.prg", "VAR X: WORD; A: ARRAYWORD[2];\r\nBEGIN\r\n" + c.head, c.level,
                          1000000, c.tail + "\r\nEND.\r\n");
    EXPECT_EQ(LimitedVelmarc(kMegabyte, 0),
              (ProcessResult{3, "", "prog.prg:3:" + std::to_string(c.column) + ": error: Nesting too deep\n"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, MillionLevels,
    testing::Values(NestingCase{"Parentheses", 4005, "X := ", "(", "1"},
                    NestingCase{"Indexes", 8004, "X := ", "A[", "1"},
                    NestingCase{"StoreIndexes", 8001, "A[", "A[", "1] := 1"},
                    NestingCase{"Blocks", 24001, "", "BEGIN ", "X := 1"},
                    NestingCase{"Ifs", 39994, "", "IF X THEN ", "X := 1;"},
                    NestingCase{"Whiles", 43996, "", "WHILE X DO ", "X := 1"},
                    NestingCase{"Repeats", 28001, "", "REPEAT ", "X := 1;"},
                    NestingCase{"Fors", 75991, "", "FOR X := 1 TO 2 DO ", "X := 1"},
                    NestingCase{"Conditions", 4003, "IF ", "(", "1"},
                    NestingCase{"Arguments", 4006, "WRITE(", "(", "1"},
                    NestingCase{"Elses", 87972, "", "IF X THEN X := 1 ELSE ", "X := 1;"}),
    [](const testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

struct MemoryCase {
    std::string name;
    size_t nameBytes, addressSpaceBytes;
    ProcessResult expected;
};

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.name; }

class LittleMemory : public InFreshFolder<testing::TestWithParam<MemoryCase>> {};

// A long name is held once, in the token's own buffer; an allocation that fails ends in
// one line and exit code 4, not in an abort.
TEST_P(LittleMemory, NameOfAProcedure) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers do not run under an address-space limit";
    WriteBytes("libasm.lib", FixtureLibrary());
    fs::create_symlink("/dev/null", "prog.prg.asm");
    StreamedSource source("prog.prg", "PROCEDURE ", "N", GetParam().nameBytes,
                          "; BEGIN END; BEGIN END.");
    EXPECT_EQ(LimitedVelmarc(0, GetParam().addressSpaceBytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LittleMemory,
    testing::Values(MemoryCase{"FitsOnce", 40 * kMegabyte, 150 * kMegabyte, kCompiled},
                    MemoryCase{"DoesNotFit", 300 * kMegabyte, 200 * kMegabyte,
                               {4, "", "velmarc: out of memory\n"}}),
    [](const testing::TestParamInfo<MemoryCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmar_test
