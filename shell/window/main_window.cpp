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

// _MOTIF_WM_HINTS, the one X11 hint that window managers read for the title bar's buttons.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long inputMode;
    unsigned long status;
};
const unsigned long kHintFunctions = 1, kHintDecorations = 2;
const unsigned long kFuncResize = 2, kFuncMove = 4, kFuncClose = 32;
const unsigned long kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16;

}  // namespace

MainWindow::MainWindow(double scale)
    : Fl_Window(std::lround(kClientWidth * scale), std::lround(kClientHeight * scale),
                "Velmar Pascal compiler"),
      scale_(scale),
      button_(std::lround(kButtonX * scale), std::lround(kButtonY * scale),
              std::lround(kButtonWidth * scale), std::lround(kButtonHeight * scale),
              "Select and compile file"),
      // Only the empty corner right of and below the button stretches: the button keeps
      // its place and size when the frame is resized.
      stretch_(button_.x() + button_.w(), button_.y() + button_.h(),
               w() - button_.x() - button_.w(), h() - button_.y() - button_.h()) {
    end();
    xclass("velmar");
    button_.callback(OnButton, this);
    callback(OnClose);
    resizable(stretch_);
    size_range(w(), h());
}

void MainWindow::ShowCentred(int argc, char** argv) {
    int areaX, areaY, areaWidth, areaHeight;
    Fl::screen_work_area(areaX, areaY, areaWidth, areaHeight, 0);
    const int border = std::lround(kBorder * scale_), titleBar = std::lround(kTitleBar * scale_);
    const int outerWidth = w() + 2 * border, outerHeight = h() + titleBar + border;
    position(areaX + (areaWidth - outerWidth) / 2 + border,
             areaY + (areaHeight - outerHeight) / 2 + titleBar);
    show(argc, argv);
    OfferOnlyMoveResizeClose();
}

void MainWindow::OfferOnlyMoveResizeClose() {
    MotifHints hints = {kHintFunctions | kHintDecorations, kFuncMove | kFuncResize | kFuncClose,
                        kDecorBorder | kDecorResizeHandle | kDecorTitle | kDecorMenu, 0, 0};
    Atom property = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(fl_display, fl_xid(this), property, property, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

void MainWindow::OnButton(Fl_Widget*, void* window) {
    MainWindow& self = *static_cast<MainWindow*>(window);
    if (std::optional<int> exitCode = RunCompileCommand()) {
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
