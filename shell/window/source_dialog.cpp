#include "shell/window/source_dialog.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include <FL/Fl_Native_File_Chooser.H>

namespace velmar {

namespace {

// FLTK shows the GTK dialog through a GTK library it loads itself and runs GTK's
// event loop only while the dialog is up. The dialog's unmapping can then stay in
// GDK's own output buffer, and a closed dialog would hang on the screen until the
// next one opens; flush that buffer if GTK was used.
void FlushGtkDisplay() {
    void* gdk = dlopen("libgdk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (gdk == nullptr) return;
    if (auto flush = reinterpret_cast<void (*)()>(dlsym(gdk, "gdk_flush"))) flush();
    dlclose(gdk);
}

}  // namespace

std::optional<std::string> ChooseSourceFile() {
    Fl_Native_File_Chooser dialog(Fl_Native_File_Chooser::BROWSE_FILE);
    dialog.title("Open");
    dialog.filter("Pascal program\t*.prg");
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    if (!error) dialog.directory(folder.c_str());
    bool chosen = dialog.show() == 0;
    FlushGtkDisplay();
    if (!chosen) return std::nullopt;
    return std::string(dialog.filename());
}

}  // namespace velmar
