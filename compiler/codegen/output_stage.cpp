#include "compiler/codegen/output_stage.h"

#include "compiler/codegen/output_lines.h"

namespace velmar {

void OutputWriter::Line(const OutputLine& line) {
    file_.Write(line.Text);
    file_.Write(kLineEnd);
}

}  // namespace velmar
