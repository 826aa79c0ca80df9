// CONST sections. From its declaration on, a constant's name is read by the scanner as the
// number or the string literal it stands for, so it stands wherever one may. A number may be
// computed from numbers and earlier constants with + - * / % and parentheses, in 16 bits.
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

uint16_t ConstantExpression(CompilerState& state);

uint16_t ConstantFactor(CompilerState& state) {
    if (state.Token == tkNumber) return static_cast<uint16_t>(GetNumber(state));
    if (state.Token != tkLParen) AbortCompile(state, "Error in expression");
    ExpectToken(state, tkLParen);
    uint16_t value = ConstantExpression(state);
    ExpectToken(state, tkRParen);
    return value;
}

uint16_t ConstantTerm(CompilerState& state) {
    uint16_t value = ConstantFactor(state);
    while (IsMulOp(state.Token)) {
        uint8_t op = state.Token;
        NextToken(state);
        uint16_t right = ConstantFactor(state);
        if (op != tkTimes && right == 0) AbortCompile(state, "Division by zero");
        if (op == tkTimes) value = static_cast<uint16_t>(value * right);
        else value = op == tkSlash ? value / right : value % right;
    }
    return value;
}

uint16_t ConstantExpression(CompilerState& state) {
    uint16_t value = IsAddOp(state.Token) ? 0 : ConstantTerm(state);
    while (IsAddOp(state.Token)) {
        bool add = state.Token == tkPlus;
        NextToken(state);
        uint16_t right = ConstantTerm(state);
        value = static_cast<uint16_t>(add ? value + right : value - right);
    }
    return value;
}

// Name "=" ( string-literal | constant-expression )
void CompileConstDeclaration(CompilerState& state) {
    NamedConstant constant;
    constant.Word = state.TokenText;
    if (state.Token == tkIdent && TypeIndex(state, "_" + constant.Word) >= 0)
        AbortCompile(state, "Duplicate identifier");
    GetNewName(state);
    ExpectToken(state, tkEqual);
    if (state.Token == tkString) {
        constant.IsString = true;
        constant.Text = state.TokenText;
        NextToken(state);
    } else {
        constant.Value = ConstantExpression(state);
    }
    state.Constants.push_back(std::move(constant));
}

}  // namespace

void CompileConstSection(CompilerState& state) {
    ExpectToken(state, tkConst);
    do {
        CompileConstDeclaration(state);
        ExpectToken(state, tkSemicolon);
    } while (state.Token == tkIdent || !state.ConstantWord.empty());
}

void RefuseConstantTarget(CompilerState& state) {
    if (!state.ConstantWord.empty()) AbortCompile(state, "Uncompatible type");
}

}  // namespace velmar
