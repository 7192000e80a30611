#pragma once
/// The player's profile as last reported: identity, level, currencies, power and vigour with
/// their local regeneration, VIP state, material counts, unlocked team positions and unread
/// flags. Changes are announced as global events and as "USER_HOME_EVNET" on the store.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"
#include "frame/QxEventDispatcher.h"

class PNHeroDescInfo;

/// The profile's values, apart from its listeners and its regeneration tick: what a snapshot
/// of the profile keeps and puts back.
class PNUserValues {
public:
    static constexpr int kTeamPositions = 6;

    /// Seconds to the next point of power or vigour, and the seconds between two.
    int powerLeftTime = 0;
    int powerIntervalTime = 0;
    int vigourLeftTime = 0;
    int vigourIntervalTime = 0;
    /// The ingot prices of opening boxes, as the last profile listed them.
    std::vector<int> openBoxMcash;

    bool operator==(const PNUserValues&) const = default;

protected:
    std::string m_id, m_name, m_clientId, m_sessionKey;
    int m_head = 0, m_sex = 0, m_level = 0, m_exp = 0, m_nextExp = 0, m_vipLevel = 0, m_leftVipExp = 0;
    double m_cash = 0, m_gold = 0;
    int m_point = 0, m_ranking = 0, m_stoneCount = 0, m_drug = 0, m_purpleSoul = 0, m_goldSoul = 0;
    int m_treasurePatch = 0;
    bool m_stoneCompound = false;
    std::map<int, int> m_stonePatches, m_patches, m_patchDrugs;
    int m_totalPower = 0, m_power = 0, m_maxPower = 0, m_totalVigour = 0, m_vigour = 0, m_maxVigour = 0;
    float m_powerPrice = 0, m_discount = 0, m_vigourPrice = 0;
    int m_powerPerBuy = 0, m_powerBuysLeft = 0, m_powerBuysNext = 0;
    int m_vigourPerBuy = 0, m_vigourBuysLeft = 0, m_vigourBuysNext = 0;
    int m_totalLead = 0, m_totalFightPower = 0, m_blessNumber = 0, m_blessMaxNumber = 0;
    std::array<int, kTeamPositions> m_positionLevels{};
    int m_openCount = 1;
    bool m_isLogin = true, m_isOpenNewItem = false, m_firstPay = false, m_petOpen = false, m_bossDialog = false;
    int m_hasFirstPay = 0;
    bool m_music = true;
    bool m_hasNewReward = false, m_hasNewLottery = false, m_hasNewOperator = false, m_hasNewActivity = false,
         m_hasNewMessage = false, m_hasNewPet = false;
};

class PNUserData : public engine::Ref, public QxEventDispatcher, public PNUserValues {
public:
    static constexpr const char* kHomeEvent = "USER_HOME_EVNET";
    static constexpr const char* kPowerRecoverEvent = "POWER_RECOVER_EVENT";
    static constexpr int kStoneFragmentKinds = 6;
    static constexpr float kTickSeconds = 1.0f;

    static PNUserData* getInstance();
    /// Logout: stops the tick, removes every listener and drops the store.
    static void reload();
    ~PNUserData() override;

    /// The values as they are now, and putting them back with the announcements of every value
    /// a setter announces: for a showing that must leave the player as it found them.
    [[nodiscard]] PNUserValues values() const { return *this; }
    void restore(const PNUserValues& values);

    // --- parsers (a null value changes nothing unless said otherwise) ------------------------
    void parseUserInfo(JsonView info);
    void parsePowerInfo(JsonView info);
    void parseVigourInfo(JsonView info);
    void parsePayment(JsonView reply);
    /// Also for null: the open count is recomputed from the level.
    void parsePositionConfig(JsonView levels);
    /// Also for null: the six stone fragment kinds are set to 0 first.
    void parseStongPatch(JsonView list);
    void paresNirvanaPatchDrug(JsonView list);
    void parseRebirthInfo(JsonView list);
    /// Also for null: the stone count becomes 0.
    void parseStoneInfo(JsonView value);
    void parseTreasurePatch(JsonView value);
    void parseMessageList(JsonView list);
    void parseAwardInfo(JsonView info);
    void parseGiftCard(JsonView) {}

    // --- queries -------------------------------------------------------------------------------
    [[nodiscard]] int getPosition(int level) const;
    /// The level that opens team position n (1-6); 0 outside.
    [[nodiscard]] int getOpenLv(int n) const;
    [[nodiscard]] int getOpenCount() const { return m_openCount; }
    [[nodiscard]] int getAllStonePatchCount() const;
    int checkStondCount();

    // --- identity and level --------------------------------------------------------------------
    [[nodiscard]] const std::string& getId() const { return m_id; }
    [[nodiscard]] const std::string& getName() const { return m_name; }
    void setName(std::string name);
    [[nodiscard]] int getHead() const { return m_head; }
    void setHead(int head);
    void setSex(int sex) { m_sex = sex; }
    [[nodiscard]] int getLv() const { return m_level; }
    void setLv(int level);
    [[nodiscard]] int getExp() const { return m_exp; }
    void setExp(int exp);
    [[nodiscard]] int getNextExp() const { return m_nextExp; }
    void setNextExp(int exp);
    [[nodiscard]] int getVipLevel() const { return m_vipLevel; }
    void setVipLevel(int level);
    [[nodiscard]] int getLeftVipExp() const { return m_leftVipExp; }
    void setLeftVipExp(int exp) { m_leftVipExp = exp; }
    [[nodiscard]] const std::string& getClientid() const { return m_clientId; }
    void setClientid(std::string id) { m_clientId = std::move(id); }
    [[nodiscard]] const std::string& getSessionKey() const { return m_sessionKey; }
    void setSessionKey(std::string key) { m_sessionKey = std::move(key); }

    // --- currencies and materials --------------------------------------------------------------
    [[nodiscard]] double getcash() const { return m_cash; }
    void setcash(double cash);
    [[nodiscard]] double getgold() const { return m_gold; }
    void setgold(double gold);
    /// Coins or ingots gained (or, below zero, lost) by what a reply reports, announced as the
    /// setters announce them.
    void addCash(double delta) { setcash(m_cash + delta); }
    void addGold(double delta) { setgold(m_gold + delta); }
    /// Ingots a reply's action cost, taken off by the client itself.
    void spendGold(double price) { setgold(m_gold - price); }
    [[nodiscard]] int getpoint() const { return m_point; }
    void setpoint(int point);
    [[nodiscard]] int getCurrentpaiming() const { return m_ranking; }
    void setCurrentpaiming(int ranking);
    [[nodiscard]] int getStoneCount() const { return m_stoneCount; }
    void setStoneCount(int n) { m_stoneCount = n; }
    [[nodiscard]] bool getIfOpenStoneCompond() const { return m_stoneCompound; }
    void setIfOpenStoneCompond(bool on) { m_stoneCompound = on; }
    [[nodiscard]] int getDrug() const { return m_drug; }
    void setDrug(int n) { m_drug = n; }
    [[nodiscard]] int getPurpleSprite() const { return m_purpleSoul; }
    void setPurpleSprite(int n) { m_purpleSoul = n; }
    [[nodiscard]] int getGoldSprite() const { return m_goldSoul; }
    void setGoldSprite(int n) { m_goldSoul = n; }
    [[nodiscard]] int getTreasurePatchCount() const { return m_treasurePatch; }
    void setTreasurePatchCount(int n) { m_treasurePatch = n; }
    /// Stone fragments (kinds 1601-1606), hero fragments and nirvana drug prices by id. A lookup
    /// of an absent id adds it with 0, so pages iterating the map meet it.
    int getStonePatchCount(int kind);
    void setStongPatchCount(int kind, int count) { m_stonePatches[kind] = count; }
    int getPatchCount(int id);
    void setPatchCount(int id, int count) { m_patches[id] = count; }
    /// The most pieces of one fragment kind that a list shows one row each (melting, selling): a count out
    /// of all measure would have the list build rows until memory ran out.
    static constexpr int kMostPieceRows = 999;
    /// Moves the drug count by a reply's change; it stays within what it can hold.
    void addDrug(int change);
    /// Moves each hero fragment count that a reply's change list names ({"confId", "number"}) by its
    /// number, within what a count can hold; the ids named, in list order.
    std::vector<int> movePatches(JsonView changes);
    int getPatchDrug(int id);
    void setPatchDrug(int id, int price) { m_patchDrugs[id] = price; }
    [[nodiscard]] const std::map<int, int>& stonePatches() const { return m_stonePatches; }
    [[nodiscard]] const std::map<int, int>& patches() const { return m_patches; }

    // --- power and vigour ----------------------------------------------------------------------
    [[nodiscard]] int getTotalPower() const { return m_totalPower; }
    void setTotalPower(int n);
    [[nodiscard]] int getPower() const { return m_power; }
    void setPower(int n) { m_power = n; }
    [[nodiscard]] int getMaxpower() const { return m_maxPower; }
    void setMaxpower(int n);
    [[nodiscard]] int getTotalVigour() const { return m_totalVigour; }
    void setTotalVigour(int n);
    [[nodiscard]] int getVigour() const { return m_vigour; }
    void setVigour(int n) { m_vigour = n; }
    [[nodiscard]] int getMaxvigour() const { return m_maxVigour; }
    void setMaxvigour(int n);
    [[nodiscard]] float getPowerPerprice() const { return m_powerPrice; }
    void setPowerPerprice(float v) { m_powerPrice = v; }
    [[nodiscard]] int getBuyPowerCount() const { return m_powerPerBuy; }
    void setBuyPowerCount(int n) { m_powerPerBuy = n; }
    [[nodiscard]] float getDiscounts() const { return m_discount; }
    void setDiscounts(float v) { m_discount = v; }
    [[nodiscard]] int getPowerLeftBuyTime() const { return m_powerBuysLeft; }
    void setPowerLeftBuyTime(int n) { m_powerBuysLeft = n; }
    [[nodiscard]] int getPowerNextLevelBuyTime() const { return m_powerBuysNext; }
    void setPowerNextLevelBuyTime(int n) { m_powerBuysNext = n; }
    [[nodiscard]] float getVigourPerprice() const { return m_vigourPrice; }
    void setVigourPerprice(float v) { m_vigourPrice = v; }
    [[nodiscard]] int getBuyVigourCount() const { return m_vigourPerBuy; }
    void setBuyVigourCount(int n) { m_vigourPerBuy = n; }
    [[nodiscard]] int getVigourLeftBuyTime() const { return m_vigourBuysLeft; }
    void setVigourLeftBuyTime(int n) { m_vigourBuysLeft = n; }
    [[nodiscard]] int getVigourNextLevelBuyTime() const { return m_vigourBuysNext; }
    void setVigourNextLevelBuyTime(int n) { m_vigourBuysNext = n; }
    /// The one-second regeneration step (run by the scheduler).
    void changeTime(float elapsed);

    // --- team and fight ------------------------------------------------------------------------
    [[nodiscard]] int getTotalLead() const { return m_totalLead; }
    void setTotalLead(int n) { m_totalLead = n; }
    [[nodiscard]] int getTotalFightPower() const { return m_totalFightPower; }
    void setTotalFightPower(int n) { m_totalFightPower = n; }

    // --- flags ---------------------------------------------------------------------------------
    [[nodiscard]] bool getIsLogin() const { return m_isLogin; }
    void setIsLogin(bool on) { m_isLogin = on; }
    [[nodiscard]] bool getIsOpenNewItem() const { return m_isOpenNewItem; }
    void setIsOpenNewItem(bool on) { m_isOpenNewItem = on; }
    [[nodiscard]] bool getFirstPay() const { return m_firstPay; }
    void setFirstPay(bool on) { m_firstPay = on; }
    [[nodiscard]] int getHasFristPay() const { return m_hasFirstPay; }
    void setHasFristPay(int n) { m_hasFirstPay = n; }
    [[nodiscard]] bool getPetOpen() const { return m_petOpen; }
    void setPetOpen(bool on) { m_petOpen = on; }
    [[nodiscard]] bool getBossDialog() const { return m_bossDialog; }
    void setBossDialog(bool on) { m_bossDialog = on; }
    [[nodiscard]] bool getMusic() const { return m_music; }
    void setMusic(bool on);
    [[nodiscard]] bool getHasNewReward() const { return m_hasNewReward; }
    void setHasNewReward(bool on);
    [[nodiscard]] bool getHasNewlottery() const { return m_hasNewLottery; }
    void setHasNewlottery(bool on);
    [[nodiscard]] bool getHasNewOperator() const { return m_hasNewOperator; }
    void setHasNewOperator(bool on);
    [[nodiscard]] bool getHasNewActivity() const { return m_hasNewActivity; }
    void setHasNewActivity(bool on);
    [[nodiscard]] bool getHasNewMessage() const { return m_hasNewMessage; }
    void setHasNewMessage(bool on);
    [[nodiscard]] bool getHasNewPet() const { return m_hasNewPet; }
    void setHasNewPet(bool on);

    // --- values pages hand to each other -------------------------------------------------------
    std::vector<std::string> messageList;
    /// The hero the hero page hands to the culture, refining and nirvana pages.
    engine::RefPtr<PNHeroDescInfo> currentHero;
    int refiningCount = 0;

private:
    PNUserData();
    void checkToOpenCount();
    void restartTick();
    void stopTick();
    void dispatchHome();
    bool tickOne(int& leftTime, int interval, int& regen, int cap, int& total);

    bool m_ticking = false;
};
