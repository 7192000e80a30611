#pragma once
/// Screens built in code for testing the Player and the gallery check: a page of buttons in
/// every state a player meets (shown, hidden, disabled, covered, scrolled away, typed into), a
/// page it leads to, a popup, and a loading page, over a package of their own.

#include <string>

#include "PackageOverlay.h"
#include "Units/CCBUnitButton.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"
#include "frame/PageBase.h"
#include "frame/PopupBase.h"

namespace fixture {

constexpr int kButtonsPage = 100;
constexpr int kNextPage = 101;
constexpr int kCleanPage = 102;
constexpr int kPopup = 701;
constexpr int kLoadingPage = 799;
constexpr int kCoverPriority = -200;

/// The page of buttons; goBtn leads to page 101, popupBtn opens popup 701.
class ButtonsPage : public PageBase {
public:
    explicit ButtonsPage(int id) : PageBase(id) {}
    bool init() override;
    void goSelector(engine::Node*);
    void popupSelector(engine::Node*);
    [[nodiscard]] engine::ScrollView* scroll() const { return m_scroll; }
    [[nodiscard]] engine::EditBox* nameBox() const { return m_nameBox; }

private:
    engine::ScrollView* m_scroll = nullptr;
    engine::EditBox* m_nameBox = nullptr;
};

/// A page with one button that goes back.
class NextPage : public PageBase {
public:
    explicit NextPage(int id) : PageBase(id) {}
    bool init() override;
    void backSelector(engine::Node*);
};

/// A popup with an OK button that closes it.
class FixturePopup : public PopupBase {
public:
    explicit FixturePopup(int id) : PopupBase(id) {}
    bool init() override;
    void okSelector(engine::Node*);
};

/// A named button of the common look at a place, added to `parent`.
CCBUnitButton* addButton(engine::Node* parent, const std::string& name, engine::Vec2 at);

/// Writes the fixture layouts into `package` and adds the fixture rows to the page table (the
/// loading page only when the table has none).
void install(game_test::PackageOverlay& package);

}  // namespace fixture
