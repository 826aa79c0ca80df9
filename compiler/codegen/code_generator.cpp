/*
 * Keeps the state shared by code generation and routes every code line to its destination.
 * WriteCodeLine first stamps a line with pending tags and the current source line, then sends it
 * to the innermost held STRING assignment, else the held condition, else the held procedure body,
 * else the output. NewLabel hands out label names in order until the 16-bit counter runs out.
 */
#include "compiler/codegen/code_generator.h"

#include "compiler/codegen/library_linker.h"
#include "compiler/reader/error_report.h"

namespace velmar {

CodeGenerator::CodeGenerator(OutputStage& output, SymbolTables& tables,
                             ByteReader& libraryFile)
    : Output(output), Catalogue(SplitOpCatalogue()), Tables(tables), LibraryFile(libraryFile) {
    // Leaves only libAll marked as used, so a program that calls nothing still gets the library's
    // common part.
    ResetLibrarySections(LibrarySections);
}

void WriteCodeLine(CodeGenerator& code, const OutputLine& line) {
    // A line held and written again keeps the source line it was made for.
    if (code.NextTags || (code.SourceLines && line.SourceLine == 0 && code.SourceLine != 0)) {
        OutputLine tagged = line;
        tagged.Tags |= code.NextTags;
        code.NextTags = 0;
        if (code.SourceLines && tagged.SourceLine == 0) tagged.SourceLine = code.SourceLine;
        return WriteCodeLine(code, tagged);
    }
    // The order matters: a STRING assignment held inside a condition or a body takes the line
    // first, and WriteCodeLines later passes its lines on to the next holder.
    if (!code.HeldCodes.empty())
        code.HeldCodes.back().Pending.emplace_back(line);
    else if (code.Condition)
        code.Condition->Lines.emplace_back(line);
    else if (code.HeldBody)
        code.HeldBody->emplace_back(line);
    else
        code.Output.Line(line);
}

void WriteCodeLines(CodeGenerator& code, const std::vector<KeptLine>& lines) {
    for (const KeptLine& line : lines) WriteCodeLine(code, line.View());
}

std::string NewLabel(CodeGenerator& code) {
    // The counter gives L0 through L65535. The call that hands out L65535 wraps LabelCount to 0
    // and sets the flag, so only the call after it aborts.
    if (code.LabelCountWrapped) AbortCompile(code.Tables.Errors, "Too many labels");
    std::string label = "L" + DecimalText(code.LabelCount);
    if (++code.LabelCount == 0) code.LabelCountWrapped = true;
    return label;
}

}  // namespace velmar
