#include "shell/window/message_boxes.h"

#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

namespace velmar {

namespace {

const char kBoxTitle[] = "Velmar";

// FLTK reads an "@" in a label as the start of a symbol name; "@@" draws one "@".
std::string PlainLabel(const std::string& text) {
    std::string label;
    for (char c : text) {
        if (c == '@') label += '@';
        label += c;
    }
    return label;
}

void ShowBox(void (*show)(const char*, ...), const std::string& text) {
    // The box's icon name carries its text, so that window lists and scripts can read it.
    Fl_Window* box = fl_message_icon()->window();
    box->iconlabel(text.c_str());
    fl_message_title(kBoxTitle);
    fl_close = "OK";
    show("%s", PlainLabel(text).c_str());
    box->iconlabel(nullptr);
}

}  // namespace

void ShowMessageBox(const std::string& text) { ShowBox(fl_message, text); }

void ShowErrorBox(const std::string& text) { ShowBox(fl_alert, text); }

}  // namespace velmar
