// Text output, keyboard input and the screen: each statement becomes calls of the
// run-time library through the emitter's screen and keyboard operations.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/parser.h"
#include "compiler/parser/standard_names.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

// ":" width after a WRITE argument: the text at `printed` ends a field of that many columns.
void PrintInField(CompilerState& state, const std::string& printed) {
    ExpectToken(state, tkColon);
    CompileExpression(state);
    EmitOp(state, opPrintPadded, 0, printed);
}

void PrintString(CompilerState& state, const std::string& printed) {
    if (state.Token == tkColon) PrintInField(state, printed);
    else EmitOp(state, opPrintString, 0, printed);
}

// A number argument, its first factor's value in HL when `compiled`.
void PrintNumber(CompilerState& state, bool compiled = false) {
    if (compiled) CompileExpressionAfterFactor(state);
    else CompileExpression(state);
    if (state.Token != tkColon) return EmitOp(state, opPrintNumber);
    EmitOp(state, opNumberToString);
    PrintInField(state, "string_number");
}

// A name of a STRING, or of an ARRAYSTRING with its index: the first operand of a string
// expression, or with "[" a character, the first factor of a number. An element's
// address is held until that is known, since a string expression clears string_temp first.
void CompileWriteNamed(CompilerState& state, int32_t type) {
    int32_t row = SymbolIndex(state, "_" + state.TokenText);
    ExpectToken(state, tkIdent);
    StringOperandRead first{{}, StorageOperand(state.Symbols[row])};
    if (type == tArrayString) {
        if (state.Token == tkLBracket)
            first.Lines = HoldCode(state, [&] { CompileStringElementAddress(state, row); });
        first.Source = "(addr_array_string)";
    }
    if (state.Token == tkLBracket) {
        WriteCodeLines(state, first.Lines);
        CompileCharRead(state, first.Source);
        return PrintNumber(state, true);
    }
    CompileStringInTemp(state, first);
    PrintString(state, state.StringTarget);
}

// A literal alone is printed where it is; a string expression is built in string_temp, then
// printed.
void CompileWriteArgument(CompilerState& state) {
    if (state.Token == tkString) {
        std::string label = ReadStringLiteral(state);
        if (state.Token != tkPlus) return PrintString(state, label);
        CompileStringInTemp(state, StringOperandRead{{}, state.StringConsts.LastLength() ? label : ""});
        return PrintString(state, state.StringTarget);
    }
    int32_t type = SymbolType(state, "_" + state.TokenText);
    if (type == tString || type == tArrayString) return CompileWriteNamed(state, type);
    if (StartsStandardCall(state, StandardKind::StringFunction)) {
        CompileStringInTemp(state);
        return PrintString(state, state.StringTarget);
    }
    PrintNumber(state);
}

// A line typed into a string takes at most the characters the string holds; a number is
// read again until it is one, and an element's address waits on the stack meanwhile.
void CompileReadTarget(CompilerState& state) {
    int64_t line = state.ErrorLine;
    int32_t row = SymbolIndex(state, "_" + state.TokenText);
    switch (row < 0 ? -1 : state.Symbols[row].VarType) {
        case tByte:
            if (state.Symbols[row].IsRef) {
                EmitOp(state, opReadValue);
                StoreVariable(state, row);
            } else {
                EmitOp(state, opReadNumber, 0, state.Symbols[row].Name);
            }
            ExpectToken(state, tkIdent);
            break;
        case tWord:
            EmitOp(state, opReadValue);
            StoreVariable(state, row);
            ExpectToken(state, tkIdent);
            break;
        case tArrayWord:
        case tArrayByte:
            ExpectToken(state, tkIdent);
            CompileElementAddress(state, row);
            EmitOp(state, opReadValue);
            EmitOp(state, state.Symbols[row].VarType == tArrayWord ? opStoreWordIndirect
                                                                  : opStoreByteIndirect);
            break;
        case tString:
            EmitOp(state, opReadString, DeclaredCapacity(state.Symbols[row]),
                   StorageOperand(state.Symbols[row]));
            ExpectToken(state, tkIdent);
            break;
        case tArrayString:
            ExpectToken(state, tkIdent);
            CompileStringElementTarget(state, row, line);
            EmitOp(state, opReadString, DeclaredCapacity(state.Symbols[row]),
                   "(addr_array_string)");
            break;
        default:
            AbortCompile(state, "Uncompatible type");
    }
}

// "(" item { "," item } [","] ")", or nothing when no "(" follows.
void CompileArgumentList(CompilerState& state, void (*compileItem)(CompilerState&)) {
    if (state.Token != tkLParen) return;
    ExpectToken(state, tkLParen);
    do {
        compileItem(state);
        if (state.Token != tkRParen) ExpectToken(state, tkComma);
    } while (state.Token != tkRParen);
    ExpectToken(state, tkRParen);
}

// keyword "(" expression ")", then `op` on the value.
void CompileOneArgumentStatement(CompilerState& state, uint8_t keyword, uint8_t op) {
    ExpectToken(state, keyword);
    ExpectToken(state, tkLParen);
    CompileExpression(state);
    EmitOp(state, op);
    ExpectToken(state, tkRParen);
}

}  // namespace

void CompileWrite(CompilerState& state) {
    ExpectToken(state, tkWrite);
    CompileArgumentList(state, CompileWriteArgument);
}

void CompileWriteln(CompilerState& state) {
    ExpectToken(state, tkWriteln);
    CompileArgumentList(state, CompileWriteArgument);
    EmitOp(state, opNewLine);
}

void CompileRead(CompilerState& state) {
    ExpectToken(state, tkRead);
    CompileArgumentList(state, CompileReadTarget);
}

void CompileReadln(CompilerState& state) {
    ExpectToken(state, tkReadln);
    CompileArgumentList(state, CompileReadTarget);
    EmitOp(state, opNewLine);
}

void CompileGotoXY(CompilerState& state) {
    ExpectToken(state, tkGotoxy);
    ExpectToken(state, tkLParen);
    CompileExpression(state);
    EmitOp(state, opSetColumn);
    ExpectToken(state, tkComma);
    CompileExpression(state);
    EmitOp(state, opSetRow);
    ExpectToken(state, tkRParen);
}

void CompileClrScr(CompilerState& state) {
    ExpectToken(state, tkClrscr);
    EmitOp(state, opClearScreen);
}

void CompileColor(CompilerState& state) { CompileOneArgumentStatement(state, tkColor, opSetAttribute); }
void CompileBorder(CompilerState& state) { CompileOneArgumentStatement(state, tkBorder, opSetBorder); }
void CompilePause(CompilerState& state) { CompileOneArgumentStatement(state, tkPause, opPause); }

void CompileWindow(CompilerState& state) {
    static const uint8_t kWindowFields[] = {opWindowColumn, opWindowRow, opWindowWidth, opWindowHeight};
    ExpectToken(state, tkWindow);
    ExpectToken(state, tkLParen);
    for (uint8_t field : kWindowFields) {
        if (field != opWindowColumn) ExpectToken(state, tkComma);
        CompileExpression(state);
        EmitOp(state, field);
    }
    ExpectToken(state, tkRParen);
    EmitOp(state, opWindow);
}

}  // namespace velmar
