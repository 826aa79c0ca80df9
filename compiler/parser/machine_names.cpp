// The Spectrum at hand: INKEY and KEYDOWN read the keyboard's ports, FRAMES is the ROM's
// frame counter, RANDOM and RANDOMIZE the library's generator, BEEP the ROM's beeper, and
// PLOT, UNPLOT, POINT and LINE the pixels of the bitmap.
#include "compiler/codegen/emitter.h"
#include "compiler/parser/call_arguments.h"
#include "compiler/parser/standard_calls.h"

namespace velmar {

namespace {

// The low two bytes of the system variable FRAMES, which the ROM's interrupt counts up.
const char kFrames[] = "23672";

}  // namespace

void CompileValueCall(CompilerState& state, const StandardName& name) {
    CompileValueArguments(state, name.MinArguments, name.MaxArguments);
    EmitOp(state, name.Op);
}

void CompileFrames(CompilerState& state, const StandardName& name) {
    CompileValueArguments(state, name.MinArguments, name.MaxArguments);
    EmitOp(state, opDpeekAt, 0, kFrames);
}

// Without a seed, the frame counter is one.
void CompileRandomize(CompilerState& state, const StandardName& name) {
    if (CompileValueArguments(state, name.MinArguments, name.MaxArguments) == 0)
        EmitOp(state, opDpeekAt, 0, kFrames);
    EmitOp(state, opRandomize);
}

}  // namespace velmar
