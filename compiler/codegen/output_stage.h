// The one road of the output file. Every line of the .asm, in order (the header, the code,
// the library, the variable area and the string constants), passes a chain of stages that
// ends in the writer.
//
// A stage is given the lines one at a time, in order. It may pass a line on at once, hold
// it, rewrite it, drop it or add lines of its own, and passes on what it keeps to the next
// stage. It is told when the library begins: the lines before are the program's code, the
// lines after are the library, the variable area and the string constants, which it must
// pass on unchanged. It is told when the output ends, and must then pass on what it still
// holds before it tells the next stage. A code line names the catalogue row that wrote it;
// the row's columns (op_catalogue.h) say which registers and flags it reads, writes and
// leaves undefined, and whether its lines are a barrier that no rewrite may cross.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/codegen/mnemonic.h"
#include "compiler/reader/byte_files.h"

namespace velmar {

constexpr int16_t kNoOp = -1;
constexpr uint16_t kNoFixedForm = 0;

// What the code generator knows of a line beyond its text and its row, for a stage that
// rewrites code, one bit each; a stage that passes lines on unchanged ignores them.
using LineTags = uint8_t;
enum : LineTags {
    kTagWhileBody = 1 << 0,  // the first line of a WHILE loop's body: the loop's test ends before it
    // A load or store of a word at a variable that holds fewer bytes (a STRING[0]): it
    // touches the variable after it as well.
    kTagWideAccess = 1 << 1,
    // The exit label of a loop whose head came as opLoopLabel or opWhileLabel: the loop's
    // jump back, and so the loop, ends before it. A jump to the head elsewhere (CONTINUE)
    // does not end it.
    kTagLoopExit = 1 << 2,
    // A load or store at an address the program computed (through a VAR parameter, PEEK,
    // DPEEK, POKE or DPOKE at an address that is no number): it may touch any variable.
    kTagAnyVariable = 1 << 3,
    // The stores before a FOR loop's head of its variable's start and of its limit.
    kTagForVariable = 1 << 4,
    kTagForLimit = 1 << 5,
};

struct OutputLine {
    // Without the line end; instruction lines begin with six blanks. It stays only while the
    // stage's Line runs: a stage that keeps a line keeps a copy.
    std::string_view Text;
    int16_t Op = kNoOp;  // the catalogue row that wrote the line; kNoOp for the header lines
                         // and for everything from the library on
    // Of a line that a row wrote: its mnemonic and the column where its operands begin, as
    // the row's template says; None when it does not.
    MnemonicId Mnemonic = MnemonicId::None;
    uint8_t Column = 0;
    // Of a line whose text the row's template fixes whole: the template line's number
    // (split_template.h), by which a stage may keep what it works out from the text.
    uint16_t FixedForm = kNoFixedForm;
    LineTags Tags = 0;
    // With -g, the source line of the statement that wrote the line; 0 for none. A stage
    // that keeps a line keeps it; a line a stage makes has none.
    int64_t SourceLine = 0;
};

// A line kept beyond the call that gave it, its text copied.
struct KeptLine {
    explicit KeptLine(const OutputLine& line) : Text(line.Text), Parts(line) { Parts.Text = {}; }
    OutputLine View() const {
        OutputLine view = Parts;
        view.Text = Text;
        return view;
    }

    std::string Text;
    OutputLine Parts;  // all but the text
};

// A stage that passes everything on unchanged; a stage of its own overrides what it needs.
class OutputStage {
public:
    explicit OutputStage(OutputStage* next) : next_(next) {}
    virtual ~OutputStage() = default;
    OutputStage(const OutputStage&) = delete;
    OutputStage& operator=(const OutputStage&) = delete;

    virtual void Line(const OutputLine& line) { next_->Line(line); }
    virtual void LibraryBegins() { next_->LibraryBegins(); }
    virtual void End() { next_->End(); }

protected:
    OutputStage* next_;
};

// The last stage: writes every line, followed by CR LF, to the output file. With source
// labels (-g), a code line whose source line is not the one before it is preceded by the
// label line "LineN_K" (N the source line, K counting these labels from 0), and the library
// by "LinesEnd". Labels alone change no byte of the code.
class OutputWriter : public OutputStage {
public:
    explicit OutputWriter(ByteWriter& file, bool sourceLabels = false)
        : OutputStage(nullptr), file_(file), sourceLabels_(sourceLabels) {}
    void Line(const OutputLine& line) override;
    void LibraryBegins() override;
    void End() override {}

private:
    void WriteLine(std::string_view text);

    ByteWriter& file_;
    bool sourceLabels_;
    int64_t lastSourceLine_ = 0;
    uint32_t sourceLabelCount_ = 0;
};

}  // namespace velmar
