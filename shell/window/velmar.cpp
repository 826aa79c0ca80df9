// velmar: the desktop window. One button picks a .prg file and compiles it.
#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>

#include <FL/Fl.H>
#include <FL/x.H>

#include "shell/window/main_window.h"

namespace {

const double kDesignDpi = 96;
const int kDesignFontSize = 13;

// The desktop's chosen resolution (the Xft.dpi resource), else the one the screen reports.
double ScreenDpi() {
    if (const char* resource = XGetDefault(fl_display, "Xft", "dpi")) {
        double dpi = std::atof(resource);
        if (dpi > 0) return dpi;
    }
    float horizontal, vertical;
    Fl::screen_dpi(horizontal, vertical, 0);
    return vertical;
}

// Screen pixels per design pixel in quarter steps, never below 1.
double DisplayScale() {
    double scale = std::round(ScreenDpi() / kDesignDpi * 4) / 4;
    return scale > 1 ? scale : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Fl::args(argc, argv);
    fl_open_display();
    const double scale = DisplayScale();
    FL_NORMAL_SIZE = static_cast<Fl_Fontsize>(std::lround(kDesignFontSize * scale));
    Fl::scheme("gtk+");
    velmar::MainWindow window(scale);
    window.ShowCentred(argc, argv);
    Fl::run();
    return window.ExitCode();
}
