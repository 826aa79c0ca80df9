// Compilations that run at once in one folder, as make -j starts them: each writes its
// listing under a name of its own, so the listing left is the whole one of the last to end.
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <future>
#include <thread>

#include "tests/cli/velmarc_run.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

class ConcurrentCompilations : public InFreshFolder<> {};

std::string LongProgram() {
    std::string source = "VAR I: WORD;\r\nBEGIN\r\n";
    for (int line = 0; line < 150000; ++line) source += "  I := I + 1;\r\n";
    return source + "END.\r\n";
}

TEST_F(ConcurrentCompilations, LeaveOneWholeListing) {
    WriteBytes("long.prg", LongProgram());
    WriteBytes("bad.prg", "BEGIN\r\n  5\r\nEND.\r\n");
    ASSERT_EQ(Velmarc({"long.prg"}).exitCode, 0);
    const std::string longListing = ReadBytes("error.prg");
    ASSERT_EQ(Velmarc({"bad.prg"}).exitCode, 3);
    const std::string badListing = ReadBytes("error.prg");
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The long compilation takes about 90 ms; the short one starts at 0, 15, ... 75 ms.
        auto longRun = std::async(std::launch::async, [] { return Velmarc({"long.prg"}); });
        std::this_thread::sleep_for(std::chrono::milliseconds(15 * round));
        auto badRun = std::async(std::launch::async, [] { return Velmarc({"bad.prg"}); });
        EXPECT_EQ(longRun.get().exitCode, 0);
        EXPECT_EQ(badRun.get().exitCode, 3);
        const std::string listing = ReadBytes("error.prg");
        EXPECT_TRUE(listing == longListing || listing == badListing)
            << listing.size() << " bytes, not one of the two listings";
        int files = 0;
        for (const auto& entry : fs::directory_iterator(".")) files += entry.is_regular_file();
        EXPECT_EQ(files, 4) << "long.prg, its .asm, bad.prg and error.prg, no temporary file";
    }
}

// A listing written under a temporary name and renamed keeps what a new file gets.
TEST_F(ConcurrentCompilations, ListingGetsTheModesOfANewFile) {
    WriteBytes("bad.prg", "BEGIN 5 END.");
    ASSERT_EQ(Velmarc({"bad.prg"}).exitCode, 3);
    const fs::perms mode = fs::status("error.prg").permissions();
    WriteBytes("new", "");
    EXPECT_EQ(mode, fs::status("new").permissions());
}

}  // namespace
}  // namespace velmar_test
