/*
 * Ends a compilation on its first error: the listing gets a marked line that names ErrorLine and
 * is then closed, and CompileError carries ErrorLine, ErrorColumn and the message.
 */
#include "compiler/reader/error_report.h"

#include "compiler/errors.h"

namespace velmar {

namespace {

// Appends the error marker, which names ErrorLine, to the listing and closes it.
void ReportError(SourceReader& reader, const std::string& message) {
    std::string line = std::to_string(reader.ErrorLine);
    reader.ListingFile.Write("      << \a(" + line + ") Error: " + message + ". >>");
    reader.ListingFile.Close();
}

}  // namespace

void AbortCompile(SourceReader& reader, const std::string& message) {
    ReportError(reader, message);
    throw CompileError(reader.ErrorLine, reader.ErrorColumn, message);
}

void ReportUndeclared(SourceReader& reader, const std::string& name, NameAt at) {
    // The name and whether it is the current token are kept in the reader before the abort; the
    // message itself is only "identifier Expected".
    reader.UndeclaredName = name;
    reader.UndeclaredIsCurrent = at == NameAt::CurrentToken;
    ReportExpected(reader, "identifier");
}

void ReportExpected(SourceReader& reader, const std::string& what) {
    AbortCompile(reader, what + " Expected");
}

}  // namespace velmar
