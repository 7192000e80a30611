#pragma once
/// Where the window's keyboard text goes: the edit box that has the focus, if any.

#include <string>

/// Whether some edit box wants typed text now (the host turns the input method on and off).
bool editBoxWantsText();
void editBoxInsertText(const std::string& utf8);
/// The input method's text still being composed.
void editBoxSetComposition(const std::string& utf8);
void editBoxDeleteBackward();
void editBoxPaste(const std::string& utf8);
/// The return key: the box hears it and stops editing.
void editBoxReturn();
