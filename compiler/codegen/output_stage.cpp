/*
 * Writes each line leaving the stage chain to the output file with CR LF, with -g labels marking
 * where each source line's code and the library begin.
 */
#include "compiler/codegen/output_stage.h"

#include "compiler/codegen/output_lines.h"

namespace velmar {

void OutputWriter::WriteLine(std::string_view text) {
    file_.Write(text);
    file_.Write(kLineEnd);
}

void OutputWriter::Line(const OutputLine& line) {
    if (sourceLabels_ && line.SourceLine != 0 && line.SourceLine != lastSourceLine_) {
        lastSourceLine_ = line.SourceLine;
        WriteLine("Line" + std::to_string(line.SourceLine) + "_" + std::to_string(sourceLabelCount_++));
    }
    WriteLine(line.Text);
}

void OutputWriter::LibraryBegins() {
    if (sourceLabels_) WriteLine("LinesEnd");
}

}  // namespace velmar
