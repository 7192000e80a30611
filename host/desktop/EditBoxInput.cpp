#include "EditBoxInput.h"

#if __has_include("engine/EditBox.h")
#include "engine/EditBox.h"
#define PELNO_HAS_EDIT_BOX 1
#endif

#ifdef PELNO_HAS_EDIT_BOX
bool editBoxWantsText() { return engine::EditBox::activeBox() != nullptr; }

void editBoxInsertText(const std::string& utf8) {
    if (auto* box = engine::EditBox::activeBox()) box->insertText(utf8);
}

void editBoxSetComposition(const std::string& utf8, int cursor) {
    (void)cursor;
    if (auto* box = engine::EditBox::activeBox()) box->setComposition(utf8);
}

void editBoxDeleteBackward() {
    if (auto* box = engine::EditBox::activeBox()) box->deleteBackward();
}

void editBoxPaste(const std::string& utf8) {
    if (auto* box = engine::EditBox::activeBox()) box->paste(utf8);
}
#else
// An engine without edit boxes has nowhere to put text.
bool editBoxWantsText() { return false; }
void editBoxInsertText(const std::string&) {}
void editBoxSetComposition(const std::string&, int) {}
void editBoxDeleteBackward() {}
void editBoxPaste(const std::string&) {}
#endif
