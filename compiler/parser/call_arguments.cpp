/*
 * Parses a call's parenthesised argument list, counting the arguments and aborting as soon as the
 * count leaves the callee's range; the caller's callback compiles each argument.
 */
#include "compiler/parser/call_arguments.h"

#include "compiler/codegen/emitter.h"
#include "compiler/parser/no_relations.h"
#include "compiler/parser/parser.h"
#include "compiler/reader/error_report.h"
#include "compiler/scanner/scanner.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

void ReportWrongArgumentCount(CompilerState& state) {
    AbortCompile(state, "Wrong number of parameters");
}

int CompileCallArguments(CompilerState& state, int min, int max,
                         const std::function<void(int place)>& compileArgument) {
    int count = 0;
    if (state.Token == tkLParen) {
        NoRelations argument(state);
        ExpectToken(state, tkLParen);
        // An argument is compiled right after "(", so a list in parentheses holds at least one,
        // and a callee taking none refuses parentheses.
        if (max == 0) ReportWrongArgumentCount(state);
        for (;;) {
            compileArgument(count++);
            if (state.Token != tkComma) break;
            // With max 2, "f(a,b,c)" aborts at the comma after b, before c is compiled.
            if (count == max) ReportWrongArgumentCount(state);
            ExpectToken(state, tkComma);
        }
        ExpectToken(state, tkRParen);
    }
    // Without parentheses the count stays 0, so a callee that needs arguments aborts here.
    if (count < min) ReportWrongArgumentCount(state);
    return count;
}

int CompileValueArguments(CompilerState& state, int min, int max) {
    return CompileCallArguments(state, min, max, [&](int) {
        CompileExpression(state);
        if (state.Token == tkComma) EmitOp(state, opPush);
    });
}

}  // namespace velmar
