// The check that pasmo and sjasmplus give the same bytes, which every execution test runs.
#include "tests/support/both_assemblers.h"

#include "tape/file_io.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmar_test {
namespace {

namespace fs = std::filesystem;

// A repeat block: pasmo sees it rewritten, sjasmplus as it is.
const char kProgram[] = "      org   23900\r\n      ld    a,1\r\n      dup   3\r\n      nop\r\n"
                        "      edup\r\n      ret\r\n";
const std::string kCode("\x3e\x01\x00\x00\x00\xc9", 6);

class BothAssemblers : public testing::Test {
protected:
    void SetUp() override { tape::WriteFileBytes("prog.prg.asm", kProgram); }
    TempFolder folder_;
};

TEST_F(BothAssemblers, AgreeOnARepeatBlock) {
    if (!fs::exists(SjasmplusPath())) GTEST_SKIP() << AssemblersNote();
    EXPECT_EQ(tape::AssembleWithSjasmplus("prog.prg.asm", SjasmplusPath()).code, kCode);
    EXPECT_EQ(AssembleWithBoth("prog.prg.asm").code, kCode);
}

// An assembler that writes other bytes than pasmo's is caught, with the first difference.
TEST_F(BothAssemblers, DifferentBytesAreAnError) {
    tape::WriteFileBytes("sjasmplus", "#!/bin/sh\nfor a; do case $a in\n"
                                      "  --raw=*) printf '\\076\\002' >\"${a#--raw=}\";;\n"
                                      "  --sym=*) : >\"${a#--sym=}\";;\nesac; done\n");
    fs::permissions("sjasmplus", fs::perms::owner_all);
    try {
        AssembleWithBoth("prog.prg.asm", fs::absolute("sjasmplus"));
        ADD_FAILURE() << "no error";
    } catch (const tape::AssemblyError& error) {
        EXPECT_STREQ(error.what(), "pasmo gives 6 bytes, sjasmplus 2; they differ first at byte 1 "
                                   "from the org");
    }
}

TEST_F(BothAssemblers, WithoutSjasmplusPasmoAloneAssembles) {
    const fs::path missing = fs::absolute("none/sjasmplus");
    EXPECT_EQ(AssemblersNote(missing), "no sjasmplus at " + missing.string() +
                                           ": assembled with pasmo alone");
    EXPECT_EQ(AssembleWithBoth("prog.prg.asm", missing).code, kCode);
}

}  // namespace
}  // namespace velmar_test
