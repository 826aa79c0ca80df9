// Procedures and functions: the exact lines of a call, an entry and an exit of each kind
// (value and VAR parameters of every type, a function's result, a routine that is recursive
// and one that is not), compiled plain or with --checks.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/asm_parts.h"
#include "tests/support/compiled_program.h"

namespace velmar_test {
namespace {

// One expected compilation: the source, whether --checks is on, and the exact text of two output
// sections, compared apart so a mismatch shows whether the routines or the main block differ.
struct RoutineCase {
    std::string name;
    // Passed to CompileSource as its second argument; only CheckedCallOfARecursiveProcedure sets
    // it, and its expected lines then gain program_sp and a stack-room test before each call of
    // the recursive P, in the main block as well as inside P.
    bool checks;
    // In ParametersOfEveryKind a VAR argument travels as an address stored in the parameter's cell
    // (ld hl,_X then ld (_P.W),hl) and is read through it, while the value STRING[3] is copied
    // into _P.T by add_string with A set to 3, its declared length.
    std::string source;
    // Built with Code from one string per line and compared as exact text, so the spacing inside
    // an instruction is part of the expectation: a call of a routine such as call   _P carries
    // three spaces, a runtime call such as call  mul two.
    std::string procedures;  // the lines in front of MAIN
    // In FunctionWithALocal the function clears its byte result slot _MAX.0 on entry and, before
    // ret, widens it into HL with h set to 0, so the caller can add 2 to it as a word.
    std::string main;        // the main block's lines
};

// Lets gtest show a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const RoutineCase& c, std::ostream* out) { *out << c.name; }

class Routines : public testing::TestWithParam<RoutineCase> {};

TEST_P(Routines, CompileToTheseLines) {
    const RoutineCase& c = GetParam();
    Compilation result = CompileSource(c.source, c.checks);
    // Stops the case on a failed compilation, printing the error line and message, before the
    // section helpers read the output.
    ASSERT_TRUE(result.compiled) << "(" << result.errorLine << ") " << result.errorMessage;
    // ArgumentThatCallsTheFunction is where a call of a routine that is not recursive keeps a word
    // on the stack: in F(9, F(2, 1)) the 9 is pushed, the inner call fills _F.A and _F.B, its
    // result goes to _F.B, and pop hl brings 9 back into _F.A before the outer call.
    EXPECT_EQ(Procedures(result.output), c.procedures);
    // When blocks remain on the stack after a call that returns a result, the caller drops them
    // through SP with the result parked in DE: ex de,hl, ld hl,8, add hl,sp, ld sp,hl, ex de,hl
    // leaves HL as the function returned it; a call with no result to keep drops two bytes per pop
    // de instead.
    EXPECT_EQ(MainBlock(result.output), c.main);
}

// A routine that is not recursive reads its parameters where its callers store them; a
// recursive one, or one declared FORWARD, saves its frame on entry and takes its arguments
// from the stack (the last one in HL unless it is a string), and its callers drop them after
// the call; strings and arrays travel as blocks. A word argument waits on the stack only when
// a later argument calls.
const RoutineCase kRoutines[] = {
    {"ParametersOfEveryKind", false,
     "VAR X: WORD; S: STRING[5]; AW: ARRAYWORD[4]; AB: ARRAYBYTE[2, 3]; AS: ARRAYSTRING[2, 5];\r\nPROCEDURE P(A: WORD; B: BYTE; T: STRING[3]; VAR W: WORD; VAR U: BYTE; VAR R: STRING[5];\r\n  VAR V: ARRAYWORD[4]; VAR Y: ARRAYBYTE[2, 3]; VAR Z: ARRAYSTRING[2, 5]);\r\nBEGIN W := A + U; U := B; R := T + R; V[2] := Y[1, 2]; Z[1] := R END;\r\nBEGIN P(1, 2, 'ABCD', X, AB[1, 1], S, AW, AB, AS); P(3, 4, S, AW[2], AB[2, 3], AS[1], AW, AB, AS) END.",
     Code({"_P:", "ld    hl,(_P.A)", "push  hl", "ld    hl,(_P.U)", "ld    l,(hl)", "ld    h,0",
          "pop   de", "add   hl,de", "ex    de,hl", "ld    hl,(_P.W)", "ld    (hl),e",
          "inc   hl", "ld    (hl),d", "ld    a,(_P.B)", "ld    l,a", "ld    h,0", "ld    a,l",
          "ld    hl,(_P.U)", "ld    (hl),a", "ld    hl,string_temp", "ld    (hl),0",
          "ld    de,_P.T", "ld    hl,string_temp", "ld    a,255", "call  add_string",
          "ld    de,(_P.R)", "ld    hl,string_temp", "ld    a,255", "call  add_string",
          "ld    hl,(_P.R)", "ld    (hl),0", "ld    de,string_temp", "ld    hl,(_P.R)",
          "ld    a,5", "call  add_string", "ld    hl,0", "push  hl", "ld    hl,2", "dec   hl",
          "sla   l", "rl    h", "pop   de", "add   hl,de", "ld    de,(_P.V)", "add   hl,de",
          "push  hl", "ld    hl,1", "dec   hl", "ld    de,3", "ld    b,h", "ld    c,l",
          "call  mul", "push  hl", "ld    hl,2", "dec   hl", "pop   de", "add   hl,de",
          "ld    de,(_P.Y)", "add   hl,de", "push  hl", "pop   hl", "ld    l,(hl)", "ld    h,0",
          "pop   de", "ex    de,hl", "ld    (hl),e", "inc   hl", "ld    (hl),d", "ld    hl,1",
          "dec   hl", "ld    de,6", "ld    b,h", "ld    c,l", "call  mul", "ld    de,(_P.Z)",
          "add   hl,de", "ld    (addr_array_string),hl", "ld    hl,(addr_array_string)",
          "push  hl", "ld    hl,string_temp", "ld    (hl),0", "ld    de,(_P.R)",
          "ld    hl,string_temp", "ld    a,255", "call  add_string", "pop   hl",
          "ld    (addr_array_string),hl", "ld    hl,(addr_array_string)", "ld    (hl),0",
          "ld    de,string_temp", "ld    hl,(addr_array_string)", "ld    a,5",
          "call  add_string", "ret"}),
     Code({"ld    hl,1", "ld    (_P.A),hl", "ld    hl,2", "ld    a,l", "ld    (_P.B),a",
          "ld    hl,_P.T", "ld    (hl),0", "ld    de,_STR0", "ld    hl,_P.T", "ld    a,3",
          "call  add_string", "ld    hl,_X", "ld    (_P.W),hl", "ld    hl,1", "dec   hl",
          "ld    de,3", "ld    b,h", "ld    c,l", "call  mul", "push  hl", "ld    hl,1",
          "dec   hl", "pop   de", "add   hl,de", "ld    de,_AB", "add   hl,de", "push  hl",
          "pop   hl", "ld    (_P.U),hl", "ld    hl,_S", "ld    (_P.R),hl", "ld    hl,_AW",
          "ld    (_P.V),hl", "ld    hl,_AB", "ld    (_P.Y),hl", "ld    hl,_AS",
          "ld    (_P.Z),hl", "call   _P", "ld    hl,3", "ld    (_P.A),hl", "ld    hl,4",
          "ld    a,l", "ld    (_P.B),a", "ld    hl,_P.T", "ld    (hl),0", "ld    de,_S",
          "ld    hl,_P.T", "ld    a,3", "call  add_string", "ld    hl,0", "push  hl",
          "ld    hl,2", "dec   hl", "sla   l", "rl    h", "pop   de", "add   hl,de",
          "ld    de,_AW", "add   hl,de", "push  hl", "pop   hl", "ld    (_P.W),hl",
          "ld    hl,2", "dec   hl", "ld    de,3", "ld    b,h", "ld    c,l", "call  mul",
          "push  hl", "ld    hl,3", "dec   hl", "pop   de", "add   hl,de", "ld    de,_AB",
          "add   hl,de", "push  hl", "pop   hl", "ld    (_P.U),hl", "ld    hl,1", "dec   hl",
          "ld    de,6", "ld    b,h", "ld    c,l", "call  mul", "ld    de,_AS", "add   hl,de",
          "ld    (addr_array_string),hl", "ld    hl,(addr_array_string)", "ld    (_P.R),hl",
          "ld    hl,_AW", "ld    (_P.V),hl", "ld    hl,_AB", "ld    (_P.Y),hl", "ld    hl,_AS",
          "ld    (_P.Z),hl", "call   _P"})},
    {"FunctionWithALocal", false,
     "VAR X: WORD;\r\nFUNCTION MAX(A, B: WORD): BYTE;\r\nVAR M: WORD;\r\nBEGIN M := A; IF B > M THEN M := B; MAX := M END;\r\nBEGIN X := MAX(1, X) + 2 END.",
     Code({"_MAX:", "ld    hl,0", "ld    a,l", "ld    (_MAX.0),a", "ld    hl,(_MAX.A)",
          "ld    (_MAX.M),hl", "ld    hl,(_MAX.B)", "push  hl", "ld    hl,(_MAX.M)",
          "; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater",
          "; _IfNotJumpTo", "jp    nc,L0", "; end _IfNotJumpTo", "ld    hl,(_MAX.B)",
          "ld    (_MAX.M),hl", "L0:", "L1:", "ld    hl,(_MAX.M)", "ld    a,l",
          "ld    (_MAX.0),a", "ld    a,(_MAX.0)", "ld    l,a", "ld    h,0", "ret"}),
     Code({"ld    hl,1", "ld    (_MAX.A),hl", "ld    hl,(_X)", "ld    (_MAX.B),hl", "call   _MAX",
          "push  hl", "ld    hl,2", "pop   de", "add   hl,de", "ld    (_X),hl"})},
    {"RecursiveFunction", false,
     "FUNCTION F(N: WORD; B: BYTE): WORD;\r\nVAR I: WORD;\r\nBEGIN FOR I := 1 TO B DO N := N + F(N - 1, B) END;\r\nBEGIN F(3, 2) END.",
     Code({"_F:", "ld    a,(_F.B)", "push  af", "ld    a,l", "ld    (_F.B),a", "ld    hl,(_F.N)",
          "push  hl", "ld    hl,(_F.0)", "push  hl", "ld    hl,(_F.I)", "push  hl",
          "ld    hl,(Lim_F.I)", "push  hl", "ld    hl,12", "add   hl,sp", "ld    e,(hl)",
          "inc   hl", "ld    d,(hl)", "inc   hl", "ld    (_F.N),de", "ld    hl,0",
          "ld    (_F.0),hl", "ld    hl,1", "ld    (_F.I),hl", "ld    a,(_F.B)", "ld    l,a",
          "ld    h,0", "ld    (Lim_F.I),hl", "L0:", "ld    hl,(_F.I)", "push  hl",
          "ld    hl,(Lim_F.I)", "; _Greater", "pop   de", "and   a", "sbc   hl,de",
          "; end _Greater", "; _IfJumpTo", "jp    c,L1", "; end _IfJumpTo", "ld    hl,(_F.N)",
          "push  hl", "ld    hl,(_F.N)", "push  hl", "ld    hl,1", "; _PopSub", "pop   de",
          "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub", "push  hl",
          "ld    a,(_F.B)", "ld    l,a", "ld    h,0", "call   _F", "pop   de", "pop   de",
          "add   hl,de", "ld    (_F.N),hl", "; _IncConst", "ld   hl,(_F.I)", "ld   de,1",
          "add  hl,de", "ld   (_F.I),hl", "; end _IncConst", "jp   L0", "L1:",
          "ld    hl,(_F.0)", "pop   de", "ld    (Lim_F.I),de", "pop   de", "ld    (_F.I),de",
          "pop   de", "ld    (_F.0),de", "pop   de", "ld    (_F.N),de", "pop   af",
          "ld    (_F.B),a", "ret"}),
     Code({"ld    hl,3", "push  hl", "ld    hl,2", "call   _F", "pop   de"})},
    {"ForwardProcedureTakesArgumentsFromTheStack", false,
     "PROCEDURE Q(VAR N: WORD; M: WORD); FORWARD;\r\nVAR X: WORD;\r\nPROCEDURE P; BEGIN Q(X, 1) END;\r\nPROCEDURE Q; BEGIN IF M > 0 THEN P END;\r\nBEGIN P END.",
     Code({"_P:", "ld    hl,_X", "push  hl", "ld    hl,1", "call   _Q", "pop   de", "ret", "_Q:",
          "ld    de,(_Q.M)", "push  de", "ld    (_Q.M),hl", "ld    hl,(_Q.N)", "push  hl",
          "ld    hl,6", "add   hl,sp", "ld    e,(hl)", "inc   hl", "ld    d,(hl)", "inc   hl",
          "ld    (_Q.N),de", "ld    hl,(_Q.M)", "push  hl", "ld    hl,0", "; _Greater",
          "pop   de", "and   a", "sbc   hl,de", "; end _Greater", "; _IfNotJumpTo",
          "jp    nc,L0", "; end _IfNotJumpTo", "call   _P", "L0:", "L1:", "pop   de",
          "ld    (_Q.N),de", "pop   de", "ld    (_Q.M),de", "ret"}),
     Code({"call   _P"})},
    {"ArgumentThatCallsTheFunction", false,
     "VAR X: WORD;\r\nFUNCTION F(A, B: WORD): WORD; BEGIN F := A - B END;\r\nBEGIN X := F(9, F(2, 1)) END.",
     Code({"_F:", "ld    hl,0", "ld    (_F.0),hl", "ld    hl,(_F.A)", "push  hl", "ld    hl,(_F.B)",
          "; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub",
          "ld    (_F.0),hl", "ld    hl,(_F.0)", "ret"}),
     Code({"ld    hl,9", "push  hl", "ld    hl,2", "ld    (_F.A),hl", "ld    hl,1",
          "ld    (_F.B),hl", "call   _F", "ld    (_F.B),hl", "pop   hl", "ld    (_F.A),hl",
          "call   _F", "ld    (_X),hl"})},
    {"CheckedCallOfARecursiveProcedure", true,
     "PROCEDURE P(N: WORD); BEGIN IF N > 0 THEN P(N - 1) END;\r\nBEGIN P(2) END.",
     Code({"program_sp\tdefw\t0:", "_P:", "ld    de,(_P.N)", "push  de", "ld    (_P.N),hl",
          "ld    hl,(_P.N)", "push  hl", "ld    hl,0", "; _Greater", "pop   de", "and   a",
          "sbc   hl,de", "; end _Greater", "; _IfNotJumpTo", "jp    nc,L0",
          "; end _IfNotJumpTo", "ld    hl,-(130+Room_P)", "add   hl,sp",
          "ld    de,-data_area_end", "add   hl,de", "jp    c,$+9", "ld    hl,1",
          "jp    stack_overflow", "ld    hl,(_P.N)", "push  hl", "ld    hl,1", "; _PopSub",
          "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub", "call   _P",
          "L0:", "L1:", "pop   de", "ld    (_P.N),de", "ret"}),
     Code({"ld    (program_sp),sp", "ld    hl,-(128+RoomMain)", "add   hl,sp",
          "ld    de,-data_area_end", "add   hl,de", "jp    c,$+9", "ld    hl,2",
          "jp    stack_overflow", "ld    hl,-(130+Room_P)", "add   hl,sp",
          "ld    de,-data_area_end", "add   hl,de", "jp    c,$+9", "ld    hl,2",
          "jp    stack_overflow", "ld    hl,2", "call   _P"})},
    {"RecursiveProcedureKeepsStringsAndArraysAsBlocks", false,
     "PROCEDURE P(S: STRING[3]; N: WORD);\r\nVAR A: ARRAYBYTE[3];\r\nBEGIN IF N > 0 THEN P(S, N - 1) END;\r\nBEGIN P('AB', 1) END.",
     Code({"_P:", "ld    de,(_P.N)", "push  de", "ld    (_P.N),hl", "ld    hl,_P.S", "ld    bc,4",
          "call  push_block", "ld    hl,_P.A", "ld    bc,3", "call  push_block", "ld    hl,12",
          "add   hl,sp", "ld    de,_P.S", "ld    bc,4", "ldir", "ld    hl,(_P.N)", "push  hl",
          "ld    hl,0", "; _Greater", "pop   de", "and   a", "sbc   hl,de", "; end _Greater",
          "; _IfNotJumpTo", "jp    nc,L0", "; end _IfNotJumpTo", "ld    hl,string_temp",
          "ld    (hl),0", "ld    de,_P.S", "ld    hl,string_temp", "ld    a,3",
          "call  add_string", "ld    hl,string_temp", "ld    bc,4", "call  push_block",
          "ld    hl,(_P.N)", "push  hl", "ld    hl,1", "; _PopSub", "pop   de", "ex    de,hl",
          "and   a", "sbc   hl,de", "; end _PopSub", "call   _P", "pop   de", "pop   de", "L0:",
          "L1:", "ld    de,_P.A", "ld    bc,3", "call  pop_block", "ld    de,_P.S",
          "ld    bc,4", "call  pop_block", "pop   de", "ld    (_P.N),de", "ret"}),
     Code({"ld    hl,string_temp", "ld    (hl),0", "ld    de,_STR0", "ld    hl,string_temp",
          "ld    a,3", "call  add_string", "ld    hl,string_temp", "ld    bc,4",
          "call  push_block", "ld    hl,1", "call   _P", "pop   de", "pop   de"})},
    {"RecursiveFunctionWithAStringLast", false,
     "FUNCTION F(N: WORD; T: STRING[4]): BYTE;\r\nBEGIN IF N > 0 THEN F := F(N - 1, T) END;\r\nBEGIN F(1, 'X') END.",
     Code({"_F:", "ld    hl,(_F.N)", "push  hl", "ld    hl,_F.T", "ld    bc,5", "call  push_block",
          "ld    a,(_F.0)", "push  af", "ld    hl,12", "add   hl,sp", "ld    de,_F.T",
          "ld    bc,5", "ldir", "ld    hl,18", "add   hl,sp", "ld    e,(hl)", "inc   hl",
          "ld    d,(hl)", "inc   hl", "ld    (_F.N),de", "ld    hl,0", "ld    a,l",
          "ld    (_F.0),a", "ld    hl,(_F.N)", "push  hl", "ld    hl,0", "; _Greater",
          "pop   de", "and   a", "sbc   hl,de", "; end _Greater", "; _IfNotJumpTo",
          "jp    nc,L0", "; end _IfNotJumpTo", "ld    hl,(_F.N)", "push  hl", "ld    hl,1",
          "; _PopSub", "pop   de", "ex    de,hl", "and   a", "sbc   hl,de", "; end _PopSub",
          "push  hl", "ld    hl,string_temp", "ld    (hl),0", "ld    de,_F.T",
          "ld    hl,string_temp", "ld    a,4", "call  add_string", "ld    hl,string_temp",
          "ld    bc,5", "call  push_block", "call   _F", "ex    de,hl", "ld    hl,8",
          "add   hl,sp", "ld    sp,hl", "ex    de,hl", "ld    a,l", "ld    (_F.0),a", "L0:",
          "L1:", "ld    a,(_F.0)", "ld    l,a", "ld    h,0", "pop   af", "ld    (_F.0),a",
          "ld    de,_F.T", "ld    bc,5", "call  pop_block", "pop   de", "ld    (_F.N),de",
          "ret"}),
     Code({"ld    hl,1", "push  hl", "ld    hl,string_temp", "ld    (hl),0", "ld    de,_STR0",
          "ld    hl,string_temp", "ld    a,4", "call  add_string", "ld    hl,string_temp",
          "ld    bc,5", "call  push_block", "call   _F", "ex    de,hl", "ld    hl,8",
          "add   hl,sp", "ld    sp,hl", "ex    de,hl"})},
};

INSTANTIATE_TEST_SUITE_P(Calls, Routines, testing::ValuesIn(kRoutines),
                         [](const testing::TestParamInfo<RoutineCase>& info) {
                             // gtest needs parameter names that are unique and made only of
                             // letters, digits and underscores, so each case name is a single word
                             // of that kind.
                             return info.param.name;
                         });

}  // namespace
}  // namespace velmar_test
