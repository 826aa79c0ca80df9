// The modal boxes of the window: a message with an OK button, and the error box.
#pragma once

#include <string>

namespace velmar {

// Both wait until the user has closed the box.
void ShowMessageBox(const std::string& text);
void ShowErrorBox(const std::string& text);

}  // namespace velmar
