/*
 * Takes a player from the login request to the first page, and holds the default pay, binding and
 * upgrade behaviour that variants override. The login calls store the account pair, sendLogin adds
 * the picked server and device data, and the reply reaches enterHandler, which sets up the
 * session, fills the data stores, starts the guide and picks the page. Binding and key renewal are
 * separate requests with their own handlers. The account pair, the login flags and the pay index
 * live in the one shared instance, so a handler works with what the latest call left there.
 */
#include "platform/GamePlatform.h"

#include <algorithm>

#include "Data/CCActivityEventsModel.h"
#include "Data/DailyRewardsModel.h"
#include "Data/DevilModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "Data/RealmsModel.h"
#include "Data/TreasureUpgradeModel.h"
#include "Data/VipPackModel.h"
#include "Popup/CCBPagePopupTip.h"
#include "Scenes/Login/CCBSceneLogin.h"
#include "Scenes/Login/CCBSceneRegister.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Log.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/Lang.h"
#include "frame/LaunchPage.h"
#include "frame/LocalData.h"
#include "frame/MessageBox.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/DevicePlatform.h"
#include "platform/GamePlatformKq.h"
#include "platform/PelnoKqBridge.h"

namespace {

constexpr int kFirstHeroPage = 794;
constexpr int kStoryPage = 792;
constexpr int kHomePage = 100;
// The story parts are compared with the reply's enterAnimation number in showNextPage.
constexpr int kStoryFirstHero = 1;
/// The first hero is chosen; the home page asks for the name.
constexpr int kStoryHeroChosen = 2;
/// The name is set; the story goes on with its third part.
constexpr int kStoryAfterName = 3;
/// Guide positions from the login reply: below this the player guide is still running.
constexpr int kGuideOverMarker = 1024;
// Added in startTutorial to guide numbers up to kGuideKindBound: 5 becomes 105, while 100 stays
// 100.
constexpr int kGuideKindStep = 100;
constexpr int kGuideKindBound = 99;
constexpr int kLaterGuidesStart = 200;

/// A device id is a short token of letters, digits and a few separators (a hash, a serial, a UUID).
constexpr std::size_t kLongestDeviceId = 64;

/// Whether a device id the server hands back can be kept: one that is not an id would go out with
/// every later login and server list, and a long one makes them too long to send at all.
bool couldBeDeviceId(const std::string& id) {
    // 64 characters still pass and 65 do not. An empty field in the reply fails here too, so it
    // cannot overwrite a stored id.
    if (id.empty() || id.size() > kLongestDeviceId) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        // The ranges are spelled out so that the answer does not depend on the locale; a space, a
        // quote or any byte of a multi-byte character is refused.
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
               c == '.' || c == ':';
    });
}

// Money first, then gold. The position in this table is the pay index, and GamePlatformKq takes
// the entries below kMonthlyCards as monthly cards, so reordering the rows changes what an index
// buys: index 0 costs 6 and index 2 costs 888.
constexpr PayItem kPayItems[] = {{6, 60},     {30, 300}, {888, 11000}, {488, 6000},
                                 {198, 2200}, {80, 880}, {30, 320},    {6, 65}};

}  // namespace

// The RefPtr keeps the reference for the life of the process; callers borrow the bare pointer and
// must not release it.
GamePlatform* GamePlatform::getInstance() {
    static engine::RefPtr<GamePlatform> instance = engine::RefPtr<GamePlatform>(GamePlatformKq::create());
    return instance.get();
}

const PlatformFlags& GamePlatform::flags() { return PlatformFlags::get(); }

// During construction a virtual call reaches only this class's version, so a variant that
// overrides fillPayItems or addPayItem does not get its override run from here and has to fill its
// own list.
GamePlatform::GamePlatform(int platformTag) : m_platformTag(platformTag) { fillPayItems(); }

std::string GamePlatform::getDeviceID() {
    std::string id = LocalData::getUDID();
    if (!id.empty()) return id;
    id = DevicePlatform::getDeviceID();
    // An empty answer is not kept, so the host is asked again next time.
    if (!id.empty()) LocalData::setUDID(id);
    return id;
}

// Only the members are reset: the account, device id and binding kept in LocalData outlast a
// logout. A variant that counts as logged in all the time must set m_platformLogged again after
// calling this.
void GamePlatform::logout() {
    m_platformLogged = false;
    m_gameEntered = false;
    m_account.clear();
    m_password.clear();
}

// The address is kept in a member because the button calls downloadSelector after this method has
// returned.
void GamePlatform::upgradeApp(const std::string& address, bool forced) {
    m_upgradeAddress = address;
    CCBPagePopupTip* box = MessageBox::open(
        "upgrade_title", "upgrade_text", {MessageBox::calling("upgrade_btn", this, &GamePlatform::downloadSelector)});
    if (!box) return;
    // Whether forced or not, the offer cannot be dismissed.
    if (engine::Node* close = box->getChildByTag(PopupBase::kCloseTag)) close->setVisible(false);
}

void GamePlatform::downloadSelector(engine::Node*) {
    View::waiting();
    DevicePlatform::upgradeApp(m_upgradeAddress);
}

std::string GamePlatform::registerLoginScene(engine::NodeLoaderLibrary* library) {
    library->registerNodeLoader("SceneLogin", CCBSceneLoginLoader::loader());
    return "ccb/login_login";
}

std::string GamePlatform::registerRegisterScene(engine::NodeLoaderLibrary* library) {
    library->registerNodeLoader("SceneRegister", CCBSceneRegisterLoader::loader());
    return "ccb/login_register";
}

// Common road of the three login calls. The account pair goes into the request only when
// withAccount is set, but enterHandler stores the members either way.
bool GamePlatform::sendLogin(const char* module, const char* action, bool withAccount) {
    RealmItemVO* realm = RealmsModel::getInstance()->getPickedItem();
    if (!realm) {
        engine::logWarning("no game server is picked; the login is not sent");
        return false;
    }
    // The udid, and the platform session or bound user id, are added by the virtual
    // fillEnterRequestData, so a variant can change them without touching this method.
    RequestParams params{{"serverId", realm->serverId}};
    fillEnterRequestData(params);
    if (withAccount) {
        params.set("email", m_account);
        params.set("password", m_password);
    }
    Server::request(module, action, std::move(params), this, &GamePlatform::enterHandler);
    return true;
}

void GamePlatform::callLogin(const std::string& account, const std::string& password) {
    m_account = account;
    m_password = password;
    sendLogin("User_Self", "login", true);
}

void GamePlatform::callRegister(const std::string& account, const std::string& password) {
    m_account = account;
    m_password = password;
    sendLogin("User_Self", "regPlatForm", true);
}

// Login by device or platform session: the pair is remembered but not sent. The overload without
// arguments passes two empty strings, which a successful reply then writes to LocalData.
void GamePlatform::callEnter(const std::string& account, const std::string& password) {
    m_account = account;
    m_password = password;
    sendLogin("User_Self_FastLogin", "login", false);
}

// Adds the session without looking at m_platformLogged, unlike fillEnterRequestData; in the base
// class fillPlatformSession adds nothing, so only the udid goes out.
void GamePlatform::callBind() {
    RequestParams params{{"udid", getDeviceID()}};
    fillPlatformSession(params);
    Server::request("User_Self_FastLogin", "doBinding", std::move(params), this, &GamePlatform::doBindingHandler);
}

void GamePlatform::callHashKey() {
    RequestParams params;
    fillPlatformSession(params);
    Server::request("User_Self_FastLogin", "changeHashKey", std::move(params), this, &GamePlatform::hashKeyHandler);
}

// The base version only remembers the choice; starting a purchase is left to the variant. An index
// outside the list leaves the earlier choice in place.
void GamePlatform::pay(int index) {
    if (!validPayIndex(index)) return;
    m_payIndex = index;
}

int GamePlatform::getPayMoney(int index) const { return validPayIndex(index) ? m_payItems[index].money : 0; }

// Identifies the player in one of two ways, never both: by the platform session when the platform
// is logged in, otherwise by the user id of a bound account. With neither, the udid stands alone.
void GamePlatform::fillEnterRequestData(RequestParams& params) {
    params.set("udid", getDeviceID());
    if (m_platformLogged) {
        fillPlatformSession(params);
        return;
    }
    if (LocalData::getAccountBound()) params.set("userId", LocalData::getUserID());
}

// Flag, user id and platform user are written in one call, so the flag and the id that
// fillEnterRequestData reads belong together.
void GamePlatform::saveBoundAccount(const std::string& userId, const std::string& platformUser) {
    LocalData::saveAccountBinding(true, userId, platformUser);
}

void GamePlatform::clearBoundAccount() { LocalData::saveAccountBinding(false, "", ""); }

// Appends without clearing, so a second call would list each item twice.
void GamePlatform::fillPayItems() {
    for (const PayItem& item : kPayItems) addPayItem(item.money, item.gold);
}

void GamePlatform::addPayItem(int money, int gold) { m_payItems.push_back({money, gold}); }

void GamePlatform::onPaySuccess() { View::prompt(Lang::getPageString(kPaymentPage, "pay_success")); }

// Zero and negative codes show nothing to the player.
void GamePlatform::onPayFailure(int code) {
    if (code > 0) View::error(code);
}

// Handles the reply to all three login calls. The order matters: showNextPage comes last because
// it reads the player's name from PNUserData and opens pages that expect filled stores. A failed
// reply returns before anything is stored.
void GamePlatform::enterHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) {
        View::error(code);
        // Virtual, so GamePlatformKq also logs out of its platform here; the error has been shown
        // by then.
        if (m_platformLogged) logout();
        return;
    }
    VipPackModel::getInstance()->setVipOpen(reply["userInfo"]["vipIsOpen"].asInt());
    // The reply decides the binding each time: an account no longer bound on the server is also
    // forgotten locally, and the next login sends no user id.
    if (JsonUtil::getBool(reply["binding"].value())) {
        saveBoundAccount(reply["userId"].asString(), reply["platformUser"].asString());
    } else {
        clearBoundAccount();
    }
    const std::string udid = reply["udid"].asString();
    // The server may replace the device id. It is written only when it is well formed and differs
    // from the stored one.
    if (couldBeDeviceId(udid) && udid != LocalData::getUDID()) LocalData::setUDID(udid);
    LocalData::saveAccount(m_account, m_password);
    // Without a text here the address set earlier stays in use.
    if (reply["postUrl"].isString()) Server::setPostUrl(reply["postUrl"].asString());
    // Done before the stores are filled and a page opens, so that requests sent from there come
    // after Server has received the new key.
    Server::encrypt(reply["hashKey"].asString(), reply["clientId"].asString());
    fillStores(reply);
    startTutorial(reply);
    fillOptionalStores(reply);
    if (reply["petOpenStatus"].asInt() == 1) PNUserData::getInstance()->setPetOpen(true);
    if (reply["userInfo"]["boxMaxNumber"].exists())
        VipPackModel::getInstance()->setMaxBagCardNum(reply["userInfo"]["boxMaxNumber"].asInt());
    m_gameEntered = true;
    PNUserData::getInstance()->setIsLogin(false);
    PNUserData::getInstance()->setIsOpenNewItem(false);
    showNextPage(reply);
}

// Refreshes the stores alone: session, binding, guide and current page stay as they are. It is
// static and so usable without the platform instance.
void GamePlatform::fillLoginStores(JsonView reply) {
    fillStores(reply);
    fillOptionalStores(reply);
}

// Hands over each field without checking that it is present, so the receiving stores have to cope
// with a missing one. Fields that may be left out belong in fillOptionalStores.
void GamePlatform::fillStores(JsonView reply) {
    PNUserData* user = PNUserData::getInstance();
    user->parsePositionConfig(reply["positionConfig"]);
    user->parseUserInfo(reply["userInfo"]);
    user->parseRebirthInfo(reply["rebirthInfo"]);
    user->parseAwardInfo(reply["loginAwardInfo"]);
    user->parseMessageList(reply["messageList"]);
    user->parseStoneInfo(reply["stone"]);
    user->parseStongPatch(reply["stoneInfo"]);
    user->paresNirvanaPatchDrug(reply["drugSaleConfInfo"]);
    PNAllHeroData::getInstance()->getBattleHeroDatabyJson(reply["fightHeroInfo"], true);
    PNAllHeroData::getInstance()->getUnBattleHeroDatabyJson(reply["otherHeroInfo"]);
    PNEquipData::getInstance()->getEquipDatabyJson(reply["equipmentInfo"]);
    PNBagData::getInstance()->getPropsDatabyJson(reply["stuffInfo"]);
    PNBagData::getInstance()->setHeroPaperZero();
    DailyRewardsModel::getInstance()->setAutoOpen(JsonUtil::getBool(reply["loginSignOpen"].value()));
    CCActivityEventsModel::getInstance()->setData(reply["activityNotice"].value());
    DevilModel::getInstance()->setLeftTime(reply["devilStatus"].asInt());
}

// Turns the two guide numbers of the reply into one start position. Below kGuideOverMarker the
// first number counts: 99 starts at 199 and 150 at 150. From 1024 on only followUpUserGuidStep
// counts: 230 starts at 230, and 0 at kLaterGuidesStart, which is 200.
void GamePlatform::startTutorial(JsonView reply) {
    const int guide = reply["newUserGuide"].asInt();
    TutorialManager* tutorial = TutorialManager::getInstance();
    if (guide < kGuideOverMarker) {
        tutorial->initialize(guide > kGuideKindBound ? guide : guide + kGuideKindStep);
        return;
    }
    const int later = reply["followUpUserGuidStep"].asInt();
    tutorial->initialize(later > 0 ? later : kLaterGuidesStart);
}

// A store whose field is absent keeps its contents instead of being parsed from nothing.
void GamePlatform::fillOptionalStores(JsonView reply) {
    PNUserData* user = PNUserData::getInstance();
    if (reply["acGiftCard"].exists()) user->parseGiftCard(reply["acGiftCard"]);
    if (reply["treasure"].exists()) PNTreasureGroupData::getInstance()->setTreasureDataByJson(reply["treasure"]);
    if (reply["treasureUpConfig"].exists())
        TreasureUpgradeModel::getInstance()->parseTreasurConfig(reply["treasureUpConfig"]);
    if (reply["treasurePatchInfo"].exists()) user->parseTreasurePatch(reply["treasurePatchInfo"]);
}

// Chooses between the first hero page, the story page and home. An unfinished part 1 opens
// kFirstHeroPage and an unfinished part 3 opens kStoryPage with 3 as its data. Part 2 without a
// name goes home, where the name is asked for; part 2 with a name counts as 3. A completed part
// goes home as well.
void GamePlatform::showNextPage(JsonView reply) {
    int part = reply["enterAnimation"].asInt();
    // A player with a name has passed the part where the name is asked for, even when the save of
    // the next part was lost: going home would start the guide before the story is over, and its
    // first fight would then skip the formation page that the guide waits on.
    if (part == kStoryHeroChosen && !PNUserData::getInstance()->getName().empty()) part = kStoryAfterName;
    const bool complete = CCBPageTutorialEnterAnimation::getInstance()->isComplete(part);
    if (!complete && part == kStoryFirstHero) {
        View::toPage(kFirstHeroPage);
    } else if (!complete && part != kStoryHeroChosen) {
        hideFloatBtn();
        View::toPage(kStoryPage, PageData(part));
    } else {
        // Music and the requested launch page are started only on the way home, so they do not cut
        // into the story.
        View::toPage(kHomePage);
        QxAudioManager::playBGMusicGame();
        LaunchPage::openRequested();
    }
}

// The binding is saved before userBound is posted, so listeners already find it in LocalData.
void GamePlatform::doBindingHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    saveBoundAccount(reply["userId"].asString(), reply["platformUser"].asString());
    proceedRequestAfterLogin();
    Event::post("userBound");
}

// Answers callHashKey: only the key is renewed, without a client id, and the stores and the page
// stay untouched.
void GamePlatform::hashKeyHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    Server::encrypt(reply["hashKey"].asString());
    proceedRequestAfterLogin();
}
