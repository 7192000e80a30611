#include "RecruitFixture.h"

#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Units/CCBUnitButton.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {
constexpr int kPromptsGo = 150;
}  // namespace

void RecruitFixture::login(const std::string& account) {
    ASSERT_TRUE(standIn.running());
    m_account = account;
    ASSERT_TRUE(player.loginAs(account));
    player.step(kPromptsGo);
}

void RecruitFixture::TearDown() { game_test::Player::stopActions(); }

int RecruitFixture::sent(const std::string& mod, const std::string& action) const {
    int n = 0;
    for (const auto& r : standIn.requests())
        if (r["mod"].asString() == mod && r["do"].asString() == action) ++n;
    return n;
}

// Counts run over the whole test, so a caller waiting for a second request passes 2, not 1.
bool RecruitFixture::waitForSent(const std::string& mod, const std::string& action, int count) {
    const bool came = player.waitUntil([&] { return sent(mod, action) >= count; }, kReplyWait, mod + "/" + action);
    player.step(30);  // the reply comes back and is applied
    return came;
}

ReceiveMovie* RecruitFixture::movie() {
    for (engine::Node* child : QxTopLayer::getInstance()->getChildren())
        if (auto* m = dynamic_cast<ReceiveMovie*>(child)) return m;
    return nullptr;
}

bool RecruitFixture::dismissMovie() {
    if (!player.waitUntil([] { return movie() && movie()->isComplete(); }, kReplyWait, "the reward movie"))
        return false;
    ReceiveMovie* m = movie();
    CCBUnitButton* button = m->getBtn();
    // The cover takes the tap when the movie has no button or hides it.
    const bool tapped = button && button->isVisible() ? player.tap(button) : player.tap(m->getSceneCover());
    player.step(30);
    return tapped;
}

std::string RecruitFixture::promptText() { return game_test::Player::promptText(); }

void RecruitFixture::expectPursesAgree() {
    const Json::Value user = account()["userInfo"];
    EXPECT_EQ(PNUserData::getInstance()->getgold(), user["mcash"].asDouble());
    EXPECT_EQ(PNUserData::getInstance()->getcash(), user["cash"].asDouble());
}
