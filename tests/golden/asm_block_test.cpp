// ASM blocks: their lines go into the output byte for byte, between the code before and
// after them; the block ends at a line holding only END or END;.
#include <gtest/gtest.h>

#include "tests/golden/catalogue_lines.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

struct AsmCase {
    const char* name;
    std::string source;
    std::string expected;  // the main block
};

const std::string kStore = Const("1") + StoreWord("_A");

// The first case keeps tabs, trailing spaces, a comment and a non-ASCII byte exactly as written,
// and drops both the ASM line and the END; line. The second shows a lone CR or LF ending becoming
// CR LF, so " nop\r" comes out as " nop\r\n". An empty block adds nothing between the two stores.
// In the last case, "END; x" and "END X" are copied because more than END stands on them, and only
// the bare END line closes the block.
const AsmCase kAsmCases[] = {
    {"LinesAsTheyStand",
     "VAR A: WORD;\r\nBEGIN\r\nA := 1;\r\n  ASM \t\r\n\tld hl,(_A)   ; tab and comment\r\n"
     "lbl  inc hl\r\n\r\n  ; \xC0 byte\r\n        ld (_A),hl\r\n \tEND; \r\nEND.\r\n",
     kStore + "\tld hl,(_A)   ; tab and comment\r\nlbl  inc hl\r\n\r\n  ; \xC0 byte\r\n"
              "        ld (_A),hl\r\n"},
    {"LineFeedsAndCarriageReturns",
     "VAR A: WORD;\nBEGIN A := 1;\nasm\n nop\r ret\r\n end\nA := 1 END.",
     kStore + " nop\r\n ret\r\n" + kStore},
    {"EmptyBlock", "VAR A: WORD; BEGIN A := 1;\n  { a comment }\n\tASM\nEND;\nA := 1 END.",
     kStore + kStore},
    {"EndWithTextIsALine", "BEGIN\nASM\n END; x\nEND X\nEND\nEND.", " END; x\r\nEND X\r\n"},
};

TEST(AsmBlock, CopiesItsLines) {
    for (const AsmCase& c : kAsmCases) {
        Compilation result = CompileSource(c.source);
        ASSERT_TRUE(result.compiled) << c.name << ": " << result.errorMessage;
        EXPECT_EQ(MainBlock(result.output), c.expected) << c.name;
    }
}

TEST(AsmBlock, Errors) {
    struct {
        const char* source;
        int line;
        const char* message;
    } cases[] = {
        {"BEGIN\nASM nop\nEND\nEND.", 2, "End of line Expected"},
        {"VAR A: WORD;\nBEGIN A := 1; ASM\nEND\nEND.", 2, "ASM not at the start of a line"},
        {"BEGIN { a comment first } ASM\nEND\nEND.", 1, "ASM not at the start of a line"},
        {"BEGIN\nASM\n nop\n", 4, "Unexpected end of file in ASM"},
        {"PROCEDURE ASM; BEGIN END; BEGIN END.", 1, "Name Expected"},
    };
    for (const auto& c : cases) {
        Compilation result = CompileSource(c.source);
        EXPECT_EQ(result.errorMessage, c.message) << c.source;
        EXPECT_EQ(result.errorLine, c.line) << c.source;
    }
}

}  // namespace
}  // namespace velmar_test
