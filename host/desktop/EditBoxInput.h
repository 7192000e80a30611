#pragma once
/// Where the window's keyboard text goes: the edit box that has the focus, if any.

#include <string>

/// Whether some edit box wants typed text now (the host turns the input method on and off).
bool editBoxWantsText();
void editBoxInsertText(const std::string& utf8);
/// The input method's text still being composed, with the cursor in characters.
void editBoxSetComposition(const std::string& utf8, int cursor);
void editBoxDeleteBackward();
void editBoxPaste(const std::string& utf8);
