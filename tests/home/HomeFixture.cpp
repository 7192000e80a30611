/*
 * Starts the game under a fixed clock with filled stores before each test, and afterwards stops
 * the running actions and returns to the system clock. The stores are shared instances, so a test
 * may call fillStores again with another level and then showHome to meet the screen over the new
 * values. Results are read back from the scene's prompts and from the logged requests.
 */
#include "HomeFixture.h"

#include <ctime>

#include "Data/DevilModel.h"
#include "Data/FriendsModel.h"
#include "Data/PNUserData.h"
#include "LogGuard.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Time.h"
#include "frame/JsonUtil.h"
#include "frame/PromptView.h"
#include "frame/View.h"

using testing_support::LogGuard;

namespace {
constexpr int kGuideDone = 200;
constexpr int kSettleFrames = 5;
}  // namespace

void HomeFixture::SetUp() {
    // Set before the start, so the game already comes up at 09:00, outside both midday windows
    // that the journeys try.
    setClock(9, 0, 0);
    ASSERT_TRUE(player.start());
    fillStores(kVeteranLevel);
}

void HomeFixture::TearDown() {
    game_test::Player::stopActions();
    engine::Clock::useSystem();
}

void HomeFixture::fillStores(int level) {
    Json::Value info;
    info["name"] = "逍遥子";
    info["level"] = level;
    info["cash"] = 1000;
    info["mcash"] = 50;
    PNUserData* user = PNUserData::getInstance();
    user->parseUserInfo(JsonView(info));
    user->setPetOpen(true);
    user->messageList = {"云中客在招贤馆招到了孙悟空！"};
    TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
    // A test that wants a countdown must set its time after fillStores, which resets it here.
    DevilModel::getInstance()->setLeftTime(-1);
}

bool HomeFixture::showHome() {
    View::toPage(CCBPageHome::kPageId);
    if (!player.waitForPage(CCBPageHome::kPageId)) return false;
    player.step(kSettleFrames);
    return home() != nullptr;
}

std::string HomeFixture::promptText() {
    engine::Scene* scene = View::scene();
    if (!scene) return {};
    for (engine::Node* child : scene->getChildren()) {
        auto* prompt = dynamic_cast<PromptView*>(child);
        // Hidden prompts and those without a label are passed over, and the first one left gives
        // the text.
        if (prompt && prompt->isVisible() && prompt->label()) return prompt->label()->getString();
    }
    return {};
}

void HomeFixture::setClock(int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = 124;
    local.tm_mon = 5;
    local.tm_mday = 1;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets mktime work out daylight saving itself, so the given hour stays the local hour.
    local.tm_isdst = -1;
    engine::Clock::setFixed(double(std::mktime(&local)));
}

int HomeFixture::sentCount(const std::string& module, const std::string& action) {
    const std::string needle = "mod=" + module + "&do=" + action;
    int count = 0;
    for (const std::string& line : LogGuard::lines()) {
        if (line.find("[Server <<<]") != std::string::npos && line.find(needle) != std::string::npos) ++count;
    }
    return count;
}
