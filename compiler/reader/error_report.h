// The end of a compilation on its first error: a marked line that closes the listing, then
// CompileError. Every layer above the reader reports through these.
#pragma once

#include <string>

#include "compiler/reader/source_reader.h"

namespace velmar {

// Appends the error marker, which names ErrorLine, to the listing, closes it and throws
// CompileError.
[[noreturn]] void AbortCompile(SourceReader& reader, const std::string& message);

// AbortCompile(what + " Expected").
[[noreturn]] void ReportExpected(SourceReader& reader, const std::string& what);

// "identifier Expected" for a name (its assembler name, "_X") that is not declared: the
// current token, or else the name the scanner took last.
enum class NameAt { TakenLast, CurrentToken };
[[noreturn]] void ReportUndeclared(SourceReader& reader, const std::string& name,
                                   NameAt at = NameAt::TakenLast);

}  // namespace velmar
