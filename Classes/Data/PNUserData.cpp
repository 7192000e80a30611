/*
 * Fills the player's profile from replies, announces changes and regenerates power and vigour
 * between replies. Many values pass through the setters, so a reply raises the same global events
 * as a change made by a page, with dispatchHome adding an event on the store itself. parseUserInfo
 * ends by restarting the one-second tick, which counts the left times down and grants points in
 * changeTime. The count of open team positions follows the level: setLv can only raise it, while
 * parsePositionConfig recomputes it outright.
 */
#include "Data/PNUserData.h"

#include <cstdlib>

#include "Conf/ObjectConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Data/VipPackModel.h"
#include "engine/Scheduler.h"
#include "frame/Counts.h"
#include "frame/Event.h"
#include "frame/JsonUtil.h"
#include "frame/LocalData.h"
#include "frame/QxAudioManager.h"

namespace {
constexpr float kFullVolume = 100;

engine::RefPtr<PNUserData>& instance() {
    static engine::RefPtr<PNUserData> store;
    return store;
}

/// The value as the lenient boolean of the JSON helpers.
bool lenientBool(JsonView v) { return JsonUtil::getBool(v.value()); }
}  // namespace

PNUserData* PNUserData::getInstance() {
    auto& store = instance();
    if (!store) {
        store = new PNUserData;
        store->release();  // the RefPtr holds the one reference
    }
    return store.get();
}

// Does nothing when no store exists, so a logout does not create one. The tick is stopped and the
// listeners removed before the reference is dropped, since another holder may keep the object
// alive for a while, as changeTime does.
void PNUserData::reload() {
    auto& store = instance();
    if (!store) return;
    store->stopTick();
    store->removeAllEventListener();
    store = nullptr;
}

PNUserData::PNUserData() = default;
// The scheduled callback is built on this object, so it must be gone before the object is.
PNUserData::~PNUserData() { stopTick(); }

void PNUserData::dispatchHome() { dispatchEvent(kHomeEvent); }

// --- setters with announcements ---------------------------------------------------------------------

void PNUserData::setName(std::string name) {
    m_name = std::move(name);
    Event::post("userName");
}

void PNUserData::setHead(int head) {
    m_head = head;
    Event::post("userHead");
}

void PNUserData::setgold(double gold) {
    m_gold = gold;
    Event::post("userGold");
    dispatchHome();
}

void PNUserData::setcash(double cash) {
    m_cash = cash;
    Event::post("userCash");
    dispatchHome();
}

void PNUserData::setpoint(int point) {
    m_point = point;
    dispatchHome();
}

void PNUserData::setCurrentpaiming(int ranking) {
    m_ranking = ranking;
    dispatchHome();
}

void PNUserData::setTotalPower(int n) {
    m_totalPower = n;
    Event::post("userPower");
    dispatchHome();
}

void PNUserData::setTotalVigour(int n) {
    m_totalVigour = n;
    Event::post("userVigour");
    dispatchHome();
}

void PNUserData::setMaxpower(int n) {
    m_maxPower = n;
    Event::post("userMaxPower");
    dispatchHome();
}

void PNUserData::setMaxvigour(int n) {
    m_maxVigour = n;
    Event::post("userMaxVigour");
    dispatchHome();
}

void PNUserData::setExp(int exp) {
    m_exp = exp;
    Event::post("userExp");
    dispatchHome();
}

void PNUserData::setNextExp(int exp) {
    m_nextExp = exp;
    Event::post("userNextExp");
    dispatchHome();
}

void PNUserData::setLv(int level) {
    m_level = level;
    Event::post("userLv");
    // Runs after the level is stored, because the check reads m_level. An opening is therefore
    // announced after "userLv".
    checkToOpenCount();
}

void PNUserData::setVipLevel(int level) {
    // An unchanged level stays silent, unlike the setters above, which announce every call.
    if (level == m_vipLevel) return;
    m_vipLevel = level;
    Event::post("userVIPLevel");
}

namespace {
// Posts only on a real change, so setting the same unread flag again with each reply does not wake
// its listeners.
void setFlag(bool& flag, bool on, const char* event) {
    if (flag == on) return;
    flag = on;
    Event::post(event);
}
}  // namespace

void PNUserData::setHasNewReward(bool on) { setFlag(m_hasNewReward, on, "userNewReward"); }
void PNUserData::setHasNewlottery(bool on) { setFlag(m_hasNewLottery, on, "userNewLottery"); }
void PNUserData::setHasNewOperator(bool on) { setFlag(m_hasNewOperator, on, "userNewOperator"); }
void PNUserData::setHasNewActivity(bool on) { setFlag(m_hasNewActivity, on, "userNewActivity"); }
void PNUserData::setHasNewMessage(bool on) { setFlag(m_hasNewMessage, on, "userNewMessage"); }
void PNUserData::setHasNewPet(bool on) { setFlag(m_hasNewPet, on, "userNewPet"); }

void PNUserData::setMusic(bool on) {
    m_music = on;
    // One switch drives both music and effects, and the choice is saved locally.
    const float volume = on ? kFullVolume : 0;
    QxAudioManager::setBGMusicVolume(volume);
    QxAudioManager::setEffectVolume(volume);
    LocalData::saveMusic(on);
}

// --- snapshot ---------------------------------------------------------------------------------------

void PNUserData::restore(const PNUserValues& values) {
    // The cast assigns only the values part: listeners, the tick, messageList, currentHero and
    // refiningCount stay as they are.
    static_cast<PNUserValues&>(*this) = values;
    // Whatever shows a value hears of it as when a setter changed it; the team places are put
    // back without the announcement of an opening.
    for (const char* event :
         {"userName", "userHead", "userLv", "userCash", "userGold", "userExp", "userNextExp", "userPower",
          "userMaxPower", "userVigour", "userMaxVigour", "userVIPLevel", "userNewReward", "userNewLottery",
          "userNewOperator", "userNewActivity", "userNewMessage", "userNewPet"})
        Event::post(event);
    dispatchHome();
}

// --- team positions ---------------------------------------------------------------------------------

int PNUserData::getPosition(int level) const {
    const auto& p = m_positionLevels;
    for (int k = 0; k + 1 < kTeamPositions; ++k)
        if (p[k] <= level && level < p[k + 1]) return k + 1;
    return level >= p[kTeamPositions - 1] ? kTeamPositions : 1;
}

int PNUserData::getOpenLv(int n) const {
    if (n < 1 || n > kTeamPositions) return 0;
    return m_positionLevels[n - 1];
}

void PNUserData::checkToOpenCount() {
    const int n = getPosition(m_level);
    // The count never falls here, so a lower or repeated level announces nothing. A jump over
    // several positions raises one event, not one for each.
    if (n <= m_openCount) return;
    m_openCount = n;
    Event::post(m_isLogin ? "userOpenItem" : "openItemAnimation");
}

void PNUserData::parsePositionConfig(JsonView levels) {
    // A shorter list leaves the remaining levels as they were, and entries beyond the sixth are
    // ignored.
    for (int i = 0; i < kTeamPositions && i < levels.size(); ++i) m_positionLevels[i] = levels[i].asInt();
    // Assigned directly, so the count may also go down and no opening is announced.
    m_openCount = getPosition(m_level);
}

// --- fragments --------------------------------------------------------------------------------------

int PNUserData::getStonePatchCount(int kind) { return m_stonePatches[kind]; }
int PNUserData::getPatchCount(int id) { return m_patches[id]; }
int PNUserData::getPatchDrug(int id) { return m_patchDrugs[id]; }

void PNUserData::addDrug(int change) { m_drug = Counts::moved(m_drug, change); }

std::vector<int> PNUserData::movePatches(JsonView changes) {
    std::vector<int> ids;
    for (const JsonView& change : changes.elements()) {
        const int id = change["confId"].asInt();
        // Changes add up: +3 and then -1 for the same id move the count by 2, and the id is then
        // returned twice. An id not met before starts from 0.
        m_patches[id] = Counts::moved(m_patches[id], change["number"].asInt());
        ids.push_back(id);
    }
    return ids;
}

int PNUserData::getAllStonePatchCount() const {
    int kinds = 0;
    for (int k = 1; k <= kStoneFragmentKinds; ++k) {
        // Uses find rather than the getter, so counting adds no entries to the map. The result is
        // the number of kinds held, not of pieces: 5 of one kind and 2 of another give 2.
        auto it = m_stonePatches.find(ObjectConfig::getStongTag() + k);
        if (it != m_stonePatches.end() && it->second > 0) ++kinds;
    }
    return kinds;
}

int PNUserData::checkStondCount() {
    const int kinds = getAllStonePatchCount();
    // True only when all six kinds are held, at least one piece of each.
    m_stoneCompound = kinds > kStoneFragmentKinds - 1;
    return kinds;
}

namespace {
void readNumbersById(JsonView list, std::map<int, int>& into) {
    // Sets the number rather than adding to it. Ids the list does not name keep their value, and
    // the last of duplicate entries wins.
    for (const JsonView& e : list.elements()) into[e["confId"].asInt()] = e["number"].asInt();
}
}  // namespace

void PNUserData::parseStongPatch(JsonView list) {
    // Zeroing first makes a kind the list leaves out read as 0 instead of keeping its old count.
    for (int k = 1; k <= kStoneFragmentKinds; ++k) m_stonePatches[ObjectConfig::getStongTag() + k] = 0;
    readNumbersById(list, m_stonePatches);
}

void PNUserData::paresNirvanaPatchDrug(JsonView list) { readNumbersById(list, m_patchDrugs); }
void PNUserData::parseRebirthInfo(JsonView list) { readNumbersById(list, m_patches); }
void PNUserData::parseStoneInfo(JsonView value) { m_stoneCount = value.asInt(); }

void PNUserData::parseTreasurePatch(JsonView value) {
    // A reply without the value keeps the last count, where parseStoneInfo would set 0.
    if (value) m_treasurePatch = value.asInt();
}

void PNUserData::parseMessageList(JsonView list) {
    if (!list) return;
    // The new list replaces the old one; only a missing list keeps the earlier messages.
    messageList.clear();
    for (const JsonView& e : list.elements()) messageList.push_back(e.asString());
}

// The value itself is not read; the call only tells the home listeners to refresh.
void PNUserData::parseAwardInfo(JsonView) { dispatchHome(); }

// --- profile ----------------------------------------------------------------------------------------

void PNUserData::parseUserInfo(JsonView info) {
    if (!info) return;
    if (info["id"]) m_id = info["id"].asString();
    // The head arrives as text; atoi turns text that does not start with a number into 0.
    if (info["pic"]) setHead(std::atoi(info["pic"].asString().c_str()));
    if (info["sex"]) m_sex = info["sex"].asInt();
    if (info["name"]) setName(info["name"].asString());
    if (info["cash"]) setcash(info["cash"].asDouble());
    if (info["mcash"]) setgold(info["mcash"].asDouble());
    if (info["point"]) setpoint(info["point"].asInt());
    if (info["level"]) setLv(info["level"].asInt());
    if (info["vipLevel"]) setVipLevel(info["vipLevel"].asInt());
    if (info["leftVipExp"]) m_leftVipExp = info["leftVipExp"].asInt();
    if (info["powerInfo"]) parsePowerInfo(info["powerInfo"]);
    if (info["vigorInfo"]) parseVigourInfo(info["vigorInfo"]);
    if (info["blessInfo"]) {
        m_blessNumber = info["blessInfo"]["number"].asInt();
        m_blessMaxNumber = info["blessInfo"]["maxNumber"].asInt();
    }
    if (info["exp"]) setExp(info["exp"].asInt());
    if (info["maxExp"]) setNextExp(info["maxExp"].asInt());
    if (info["drug"]) m_drug = info["drug"].asInt();
    if (info["firstPay"]) {
        // Holds the opposite of the reply's flag, while m_hasFirstPay keeps the number as sent.
        m_firstPay = !lenientBool(info["firstPay"]);
        m_hasFirstPay = info["firstPay"].asInt();
    }
    if (info["fightPower"]) setTotalFightPower(info["fightPower"].asInt());
    if (info["boxMaxNumber"]) VipPackModel::getInstance()->setMaxBagCardNum(info["boxMaxNumber"].asInt());
    if (info["bossDialog"]) m_bossDialog = lenientBool(info["bossDialog"]);
    if (info["purpleSoul"]) m_purpleSoul = info["purpleSoul"].asInt();
    if (info["goldSoul"]) m_goldSoul = info["goldSoul"].asInt();
    if (info["lead"]) setTotalLead(info["lead"].asInt());
    // The box prices are the whole list each time, not an addition to the last one.
    if (info["openBoxMcash"].isArray()) {
        openBoxMcash.clear();
        for (const JsonView& e : info["openBoxMcash"].elements()) openBoxMcash.push_back(e.asInt());
    }
    dispatchHome();
    Event::post("userLogin");
    // Comes after the left times are read, and gives the new values a full second before the first
    // countdown.
    restartTick();
}

void PNUserData::parsePowerInfo(JsonView info) {
    // Only the whole object is optional: inside it, a missing key sets its value to 0. The total
    // and the regenerated part are separate counts, and changeTime later raises both.
    if (!info) return;
    setTotalPower(info["countNumber"].asInt());
    setMaxpower(info["maxNumber"].asInt());
    m_power = info["number"].asInt();
    powerLeftTime = info["leftTime"].asInt();
    powerIntervalTime = info["intervalTime"].asInt();
    m_powerBuysLeft = info["leftBuyNumber"].asInt();
    m_powerBuysNext = info["lastMaxBuyNumber"].asInt();
    m_powerPrice = info["buymcash"].asFloat();
    m_powerPerBuy = info["buyGetNumber"].asInt();
    m_discount = info["discount"].asFloat();
}

void PNUserData::parseVigourInfo(JsonView info) {
    if (!info) return;
    setTotalVigour(info["countNumber"].asInt());
    setMaxvigour(info["maxNumber"].asInt());
    m_vigour = info["number"].asInt();
    vigourLeftTime = info["leftTime"].asInt();
    vigourIntervalTime = info["intervalTime"].asInt();
    m_vigourBuysLeft = info["leftBuyNumber"].asInt();
    m_vigourBuysNext = info["lastMaxBuyNumber"].asInt();
    m_vigourPerBuy = info["buyGetNumber"].asInt();
    m_vigourPrice = info["buymcash"].asFloat();
}

void PNUserData::parsePayment(JsonView reply) {
    if (!reply) return;
    m_firstPay = !lenientBool(reply["firstPay"]);
    m_hasFirstPay = reply["firstPay"].asInt();
    setgold(reply["mcash"].asInt());
    bool changed = false;
    const int vip = reply["vipLevel"].asInt();
    // Compared here rather than through setVipLevel, because the result also decides whether
    // "userVIP" is posted. That event goes out once even when level and remaining experience both
    // change.
    if (vip != m_vipLevel) {
        m_vipLevel = vip;
        Event::post("userVIPLevel");
        changed = true;
    }
    const int left = reply["leftVipExp"].asInt();
    if (left != m_leftVipExp) {
        m_leftVipExp = left;
        changed = true;
    }
    if (changed) Event::post("userVIP");
}

// --- regeneration -----------------------------------------------------------------------------------

void PNUserData::restartTick() {
    // Removes an earlier registration first, so repeated profile replies do not leave several
    // ticks running and speed up regeneration.
    stopTick();
    engine::Scheduler::get().schedule(engine::Callback<float>(this, &PNUserData::changeTime), kTickSeconds);
    m_ticking = true;
}

void PNUserData::stopTick() {
    if (!m_ticking) return;
    // The callback must name the same object and method as the one scheduled in restartTick, or it
    // would not match.
    engine::Scheduler::get().unschedule(engine::Callback<float>(this, &PNUserData::changeTime));
    m_ticking = false;
}

// Advances one counter by a second and tells whether a point was granted. With leftTime 2 the
// first two calls count down to 1 and 0, and the third grants the point and reloads the interval.
bool PNUserData::tickOne(int& leftTime, int interval, int& regen, int cap, int& total) {
    if (leftTime > 0) {
        --leftTime;
        return false;
    }
    leftTime = interval;
    // The cap is compared with the regenerated part, not with the total. At the cap the countdown
    // still restarts but nothing is added, so points resume at the end of a running interval once
    // some are spent.
    if (regen >= cap) return false;
    ++regen;
    ++total;
    return true;
}

void PNUserData::changeTime(float) {
    // A listener may call reload during the events below; this reference keeps the object alive
    // until the method returns.
    engine::RefPtr<PNUserData> self(this);
    // Sent every second before the counters move, so listeners reading the left times see them as
    // the previous tick left them.
    dispatchEvent(kPowerRecoverEvent);
    if (tickOne(powerLeftTime, powerIntervalTime, m_power, m_maxPower, m_totalPower)) {
        // Posted directly because tickOne has already changed the total, so setTotalPower is not
        // needed.
        Event::post("userPower");
        dispatchHome();
    }
    if (tickOne(vigourLeftTime, vigourIntervalTime, m_vigour, m_maxVigour, m_totalVigour)) {
        Event::post("userVigour");
        dispatchHome();
    }
}
