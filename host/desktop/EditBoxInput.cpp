#include "EditBoxInput.h"

#include "engine/EditBox.h"

namespace {
/// A line break in committed text presses return on the box.
constexpr const char* kReturn = "\n";
}  // namespace

bool editBoxWantsText() { return engine::EditBox::activeBox() != nullptr; }

void editBoxInsertText(const std::string& utf8) {
    if (auto* box = engine::EditBox::activeBox()) box->insertText(utf8);
}

void editBoxSetComposition(const std::string& utf8) {
    if (auto* box = engine::EditBox::activeBox()) box->setComposition(utf8);
}

void editBoxDeleteBackward() {
    if (auto* box = engine::EditBox::activeBox()) box->deleteBackward();
}

void editBoxPaste(const std::string& utf8) {
    if (auto* box = engine::EditBox::activeBox()) box->paste(utf8);
}

void editBoxReturn() { editBoxInsertText(kReturn); }
