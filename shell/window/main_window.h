// The program's only window: caption, one button with the compile command behind it, and the
// "Optimise" check box that makes that command compile with -O.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Window.H>

namespace velmar {

// A button that Enter presses as Space does, while it has the focus.
template <class Button>
class KeyboardButton : public Button {
public:
    using Button::Button;
    int handle(int event) override;
};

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
    KeyboardButton<Fl_Button> button_;
    KeyboardButton<Fl_Check_Button> optimise_;
    int exitCode_ = 0;
};

}  // namespace velmar
