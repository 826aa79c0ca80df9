#include "shell/window/main_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cmath>

#include <FL/Fl.H>
#include <FL/x.H>

#include "shell/window/compile_command.h"

namespace velmar {

namespace {

// Design pixels at 96 dots per inch. The client area is the outer 252 x 107 less a
// usual frame: 4-pixel borders and a 23-pixel title bar.
const int kBorder = 4;
const int kTitleBar = 23;
const int kClientWidth = 252 - 2 * kBorder;
const int kClientHeight = 107 - kTitleBar - kBorder;
const int kButtonX = 32, kButtonY = 16, kButtonWidth = 169, kButtonHeight = 25;
// The check box under the button, its left edge in line with the button's.
const int kCheckY = 48, kCheckWidth = 100, kCheckHeight = 20;

// _MOTIF_WM_HINTS: may be moved and closed; border, title and window menu.
const long kMotifHints[5] = {1 | 2, 4 | 32, 2 | 8 | 16, 0, 0};

bool IsEnter(int key) { return key == FL_Enter || key == FL_KP_Enter; }

const int kModifiers = FL_SHIFT | FL_CTRL | FL_ALT | FL_META;

}  // namespace

// FLTK's buttons take Space only; Enter would go on to the window, which moves the focus.
template <class Button>
int KeyboardButton<Button>::handle(int event) {
    if (event == FL_KEYBOARD && Fl::focus() == this && IsEnter(Fl::event_key()) &&
        !(Fl::event_state() & kModifiers)) {
        if (this->type() == FL_TOGGLE_BUTTON) this->value(!this->value());
        this->set_changed();
        this->do_callback();
        return 1;
    }
    return Button::handle(event);
}

template class KeyboardButton<Fl_Button>;
template class KeyboardButton<Fl_Check_Button>;

MainWindow::MainWindow(double scale)
    : Fl_Window(std::lround(kClientWidth * scale), std::lround(kClientHeight * scale),
                "Velmar Pascal compiler"),
      scale_(scale),
      button_(std::lround(kButtonX * scale), std::lround(kButtonY * scale),
              std::lround(kButtonWidth * scale), std::lround(kButtonHeight * scale),
              "Select and compile file"),
      optimise_(std::lround(kButtonX * scale), std::lround(kCheckY * scale), std::lround(kCheckWidth * scale),
                std::lround(kCheckHeight * scale), "Optimise") {
    end();
    xclass("velmar");
    button_.callback(OnButton, this);
    callback(OnClose);
    // A fixed size: FLTK then asks the window manager for no resizing and no maximise button.
    size_range(w(), h(), w(), h());
}

void MainWindow::ShowCentred(int argc, char** argv) {
    int areaX, areaY, areaWidth, areaHeight;
    Fl::screen_work_area(areaX, areaY, areaWidth, areaHeight, 0);
    const int border = std::lround(kBorder * scale_), titleBar = std::lround(kTitleBar * scale_);
    const int outerWidth = w() + 2 * border, outerHeight = h() + titleBar + border;
    position(areaX + (areaWidth - outerWidth) / 2 + border,
             areaY + (areaHeight - outerHeight) / 2 + titleBar);
    show(argc, argv);
    MarkAsDialog();
}

// A dialog-type window gets no minimise button from the window managers that follow
// these properties once the window is shown.
void MainWindow::MarkAsDialog() {
    Atom type = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(fl_display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom motif = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    Window window = fl_xid(this);
    XChangeProperty(fl_display, window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    XChangeProperty(fl_display, window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(kMotifHints), 5);
}

void MainWindow::OnButton(Fl_Widget*, void* window) {
    MainWindow& self = *static_cast<MainWindow*>(window);
    if (std::optional<int> exitCode = RunCompileCommand(self.optimise_.value() != 0)) {
        self.exitCode_ = *exitCode;
        self.hide();
    }
}

void MainWindow::OnClose(Fl_Widget* window, void*) {
    // Escape closes FLTK windows by default; this one closes only from its frame.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    window->hide();
}

}  // namespace velmar
