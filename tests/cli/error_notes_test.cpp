// Compile errors as editors read them: FILE:LINE:COLUMN of the token the error names, then
// notes on what the compiler knew (the name not declared, where it stands, what was meant).
#include <gtest/gtest.h>

#include "tests/cli/velmarc_run.h"
#include "tests/support/file_bytes.h"

namespace velmar_test {
namespace {

struct MistakeCase {
    std::string name;
    std::string source;
    std::string err;  // velmarc's standard error, every line
};

void PrintTo(const MistakeCase& c, std::ostream* out) { *out << c.name; }

// Each case runs in a fresh current folder of its own, so the prog.prg written by one case never
// meets another.
class Mistake : public InFreshFolder<testing::TestWithParam<MistakeCase>> {};

TEST_P(Mistake, IsReportedWithItsColumnAndNotes) {
    WriteBytes("prog.prg", GetParam().source);
    // A compile error ends with exit code 3 and writes nothing to standard output. The expected
    // text is the whole of standard error, so any extra note or line fails the case.
    EXPECT_EQ(Velmarc({"prog.prg"}), (ProcessResult{3, "", GetParam().err}));
}

const std::string kVarX = "VAR X: WORD;\r\nBEGIN\r\n";
// Every "not declared" note ends in this text. The cases put the name before it in capitals as
// velmarc reports it, so Cuont is expected as CUONT.
const std::string kDeclaredAbove = " is not declared; a name is declared above its first use\n";

// Worked columns for MisspeltReservedWord: in "BEGIN WRITELN(1); WRTELN(2) END." the name WRTELN
// starts at byte 19 and the "(" after it is at byte 25. So the error is at 1:25, and both notes
// are at 1:19. ShortNamesGetNoGuess expects no "did you mean" note for the one-letter name Q.
const MistakeCase kMistakes[] = {
    // The error names the token after the name, on the next line; the note names the name.
    {"UndeclaredAtTheEndOfALine", kVarX + "  X := J\r\nEND.\r\n",
     "prog.prg:4:1: error: identifier Expected\nprog.prg:3:8: note: J" + kDeclaredAbove},
    {"ProcedureDeclaredFurtherDown", "BEGIN\r\n  Later;\r\nEND.\r\nPROCEDURE Later; BEGIN END;\r\n",
     "prog.prg:2:8: error: identifier Expected\nprog.prg:2:3: note: LATER" + kDeclaredAbove},
    {"MisspeltVariable", "VAR Count: WORD;\r\nBEGIN\r\n  Cuont := 1\r\nEND.",
     "prog.prg:3:9: error: identifier Expected\nprog.prg:3:3: note: CUONT" + kDeclaredAbove +
         "prog.prg:3:3: note: did you mean COUNT?\n"},
    {"MisspeltStandardName", kVarX + "  X := PEKE(1)\r\nEND.",
     "prog.prg:3:12: error: identifier Expected\nprog.prg:3:8: note: PEKE" + kDeclaredAbove +
         "prog.prg:3:8: note: did you mean PEEK?\n"},
    {"MisspeltReservedWord", "BEGIN WRITELN(1); WRTELN(2) END.",
     "prog.prg:1:25: error: identifier Expected\nprog.prg:1:19: note: WRTELN" + kDeclaredAbove +
         "prog.prg:1:19: note: did you mean WRITELN?\n"},
    {"ShortNamesGetNoGuess", "VAR I: WORD; BEGIN I := ADDR(Q) END.",
     "prog.prg:1:30: error: identifier Expected\nprog.prg:1:30: note: Q" + kDeclaredAbove},
    {"StandardFunctionAsStatement", kVarX + "  PEEK(1)\r\nEND.",
     "prog.prg:3:7: error: identifier Expected\nprog.prg:3:3: note: PEEK is a standard function: it "
     "gives a value in an expression and is no statement\n"},
    {"StandardProcedureInAnExpression", kVarX + "  X := POKE(1, 2)\r\nEND.",
     "prog.prg:3:12: error: identifier Expected\nprog.prg:3:8: note: POKE is a standard procedure: "
     "it stands as a statement and gives no value\n"},
    {"StandardNameWithTooManyArguments", kVarX + "  X := PEEK(1, 2)\r\nEND.",
     "prog.prg:3:14: error: Wrong number of parameters\nprog.prg:3:8: note: PEEK takes 1 argument\n"},
    {"StandardNameWithTooFewArguments", kVarX + "  POKE(PEEK(1))\r\nEND.",
     "prog.prg:4:1: error: Wrong number of parameters\nprog.prg:3:3: note: POKE takes 2 arguments\n"},
    {"ReservedWordAsProgramName", "PROGRAM Border;\r\nBEGIN END.",
     "prog.prg:1:9: error: Name Expected\nprog.prg:1:9: note: BORDER is a reserved word, which no name "
     "may be\n"},
    {"ReservedWordAsProcedureName", "PROCEDURE Emit; BEGIN END; BEGIN END.",
     "prog.prg:1:11: error: Name Expected\nprog.prg:1:11: note: EMIT is a reserved word, which no name "
     "may be\n"},
    // Columns count bytes from 1: a tab is one, and so is each byte of a Windows-1251 letter.
    {"TabBeforeTheToken", "BEGIN\r\n\t5 END.", "prog.prg:2:2: error: Name Expected\n"},
    {"LineFeedsAlone", "BEGIN\n  X\n  := 1 END.",
     "prog.prg:3:3: error: identifier Expected\nprog.prg:2:3: note: X" + kDeclaredAbove},
    {"AfterACommentOfTwoLines", "{ one\r\n  two } BEGIN 5 END.", "prog.prg:2:15: error: Name Expected\n"},
    {"EightBitLettersInAString", "BEGIN WRITE('\xc8\xec\xff') 5 END.", "prog.prg:1:20: error: Name Expected\n"},
    {"EndOfTheSource", "BEGIN\r\n  WRITE(1)", "prog.prg:2:11: error: Name Expected\n"},
    {"OtherErrorsHaveNoNotes", kVarX + "  X := ;\r\nEND.", "prog.prg:3:8: error: Error in expression\n"},
};

// The fourth argument names each test after its case's name field, so every name in kMistakes must
// be distinct and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Cli, Mistake, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<MistakeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmar_test
