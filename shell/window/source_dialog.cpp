#include "shell/window/source_dialog.h"

#include <filesystem>
#include <system_error>

#include <FL/Fl_Native_File_Chooser.H>

namespace velmar {

std::optional<std::string> ChooseSourceFile() {
    Fl_Native_File_Chooser dialog(Fl_Native_File_Chooser::BROWSE_FILE);
    dialog.title("Open");
    dialog.filter("Pascal program\t*.prg");
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    if (!error) dialog.directory(folder.c_str());
    if (dialog.show() != 0) return std::nullopt;
    return std::string(dialog.filename());
}

}  // namespace velmar
