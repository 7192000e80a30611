#pragma once
/// Connects the language service to the rest of the game at start-up: its failure box is the
/// message box whose only way out is the retry, it knows when the server link is waiting, it
/// downloads from the content server of the settings, and reads the device's language.

class LangHooks {
public:
    static void install();

private:
    static void openErrorBox(class Lang& lang);
    static void closeErrorBox();
};
