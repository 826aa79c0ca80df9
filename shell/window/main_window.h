// The program's only window: caption, one button, and the compile command behind it.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

namespace velmar {

class MainWindow : public Fl_Window {
public:
    // scale: screen pixels per design pixel (1 at 96 dots per inch).
    explicit MainWindow(double scale);

    // Shows the window centred on the primary screen's work area.
    void ShowCentred(int argc, char** argv);

    // The process's exit code once the window has closed.
    int ExitCode() const { return exitCode_; }

private:
    static void OnButton(Fl_Widget*, void* window);
    static void OnClose(Fl_Widget* window, void*);
    void MarkAsDialog();

    double scale_;
    Fl_Button button_;
    int exitCode_ = 0;
};

}  // namespace velmar
