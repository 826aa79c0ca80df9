#include "shell/window/compile_command.h"

#include <new>
#include <string>

#include "compiler/compilation.h"
#include "shell/console_lines.h"
#include "shell/executable_dir.h"
#include "shell/exit_codes.h"
#include "shell/window/message_boxes.h"
#include "shell/window/source_dialog.h"

namespace velmar {

namespace {

const char kProgram[] = "velmar";

}  // namespace

std::optional<int> RunCompileCommand(bool optimise) {
    std::optional<std::string> source = ChooseSourceFile();
    if (!source) return std::nullopt;
    CompileRequest request{*source, InstalledLibraryPath()};
    request.optimise = optimise;
    try {
        ShowMessageBox(SuccessMessage(CompileFile(request).outputFileName));
        return kExitSuccess;
    } catch (const CompileError& error) {
        // The box shows the report without its leading BEL; the listing holds the marker.
        ShowMessageBox(error.what());
        return kExitCompileError;
    } catch (const OpenFailure& failure) {
        // The lines velmarc writes, for scripts; the box for the one at the desktop.
        ShowErrorBox(std::string(failure.what()) + ": " + failure.Reason());
        return EndWithOpenFailure(failure, kProgram);
    } catch (const FileFailure& failure) {
        ShowErrorBox(failure.what());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        ShowErrorBox("Out of memory");
        return EndWithFailure("out of memory", kProgram);
    }
}

}  // namespace velmar
