// The -O stage of the output chain, before the writer. It takes the program's code line by
// line, cuts it into runs that end at a label or an unconditional jump, rewrites each run
// by the rule table and the values HL and DE are known to hold, and passes the lines on in
// order. A loop's lines are held until its end: a FOR loop's to keep its variable in BC
// where the body allows, a WHILE loop's to copy its test behind the body. The library and
// everything after it pass unchanged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compiler/codegen/output_stage.h"
#include "compiler/optimiser/asm_line.h"
#include "compiler/optimiser/known_values.h"
#include "compiler/optimiser/loop_counter.h"
#include "compiler/optimiser/text_arena.h"

namespace velmar {

class CodeOptimiser : public OutputStage {
public:
    explicit CodeOptimiser(OutputStage* next);

    void Line(const OutputLine& line) override;
    void LibraryBegins() override;
    void End() override;

private:
    void Flush(bool endsRun);
    void Pass(AsmLine&& line);  // on to the next stage, or held while a loop is open
    void PassOn(const AsmLine& line);  // to the next stage
    void CloseLoop();
    void ReleaseHeld();
    void FollowLimit(const AsmLine& line);
    void WhileBodyBegins();
    const AsmLine& FixedFormLine(const OutputLine& output);

    std::vector<AsmLine> run_;
    std::vector<AsmLine> held_;
    struct OpenLoop {
        size_t Head;  // where its head label stands in held_
        bool While;
        ForLoop For;  // of a FOR loop
        size_t Body = 0;  // of a WHILE loop whose test may follow the body: its BodyLabel
        // It holds a line tagged kTagAnyVariable, which may read or write the FOR variable
        // in memory: the counter cannot live in BC.
        bool AnyVariable = false;
    };
    std::vector<OpenLoop> openLoops_;
    // Of the lines passed since the last label: the last number loaded into HL by the line
    // just passed, and the last limit variable stored from such a number.
    std::string loadedNumber_;
    struct LimitSet {
        std::string Variable, Number;
    } limitSet_;
    // The FOR loop whose head comes next, as the tags of its stores name it.
    std::string forVariable_, forLimit_;
    WideVariables limits_;  // every FOR loop's limit variable
    bool inLibrary_ = false;
    std::vector<std::string> rotatedBodies_;  // the body labels of the WHILE loops held, rotated
    LineTags pendingTags_ = 0;  // of a comment line dropped, for the line after it
    WideVariables wide_;
    TextArena texts_;  // of every line held; emptied whenever none is
    // The lines of the templates' fixed forms, worked out once, by form.
    std::vector<std::optional<AsmLine>> fixedForms_;
    TextArena fixedFormTexts_;
    AsmLine parsed_;  // the line just parsed
};

}  // namespace velmar
