// The two reserved popups: no layout builds them, yet each opens on the popup layer and closes.
#include <gtest/gtest.h>

#include "JourneyFixture.h"
#include "LogGuard.h"
#include "Popup/CCBPagePopupChat.h"
#include "Popup/CCBPagePopupItem.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {

class PopupShells : public game_test::JourneyFixture {
protected:
    // Shell must offer a static create() and kPageId; TEST_F calls this once for each of the two
    // popups.
    template <class Shell>
    void opensAndCloses();
};

template <class Shell>
void PopupShells::opensAndCloses() {
    // Registered before loadPage runs, so the message naming this identifier is already expected.
    testing_support::LogGuard::expect(std::string("no page ") + std::to_string(Shell::kPageId));
    EXPECT_EQ(PNCCBLoader::loadPage(Shell::kPageId), nullptr) << "no loader builds " << Shell::kPageId;
    Shell* shell = Shell::create();
    ASSERT_NE(shell, nullptr);
    // The object itself is passed, since loadPage gives null for its identifier.
    View::popup(shell);
    player.step(60);
    EXPECT_EQ(topPopup(), Shell::kPageId);
    View::closePopup();
    player.step(60);
    // 0 means that no popup is open, which is also the state the next shell starts from.
    EXPECT_EQ(topPopup(), 0);
}

}  // namespace

TEST_F(PopupShells, EachOpensAndClosesThoughNoLayoutBuildsIt) {
    ASSERT_TRUE(login());
    opensAndCloses<CCBPagePopupItem>();
    opensAndCloses<CCBPagePopupChat>();
}
