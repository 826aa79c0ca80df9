// The process exit codes of both front ends. Codes 1 and 2 (a file that cannot be opened)
// come with the OpenFailure that reports them.
#pragma once

namespace velmar {

enum ExitCode {
    kExitSuccess = 0,
    kExitCompileError = 3,
    kExitFileFailure = 4,
    kExitAssemblerFailure = 5,  // velmarc --tap only
    kExitProgramTooLarge = 6,   // velmarc --tap only
    kExitUsage = 64,
};

}  // namespace velmar
