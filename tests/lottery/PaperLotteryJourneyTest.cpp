// Recruiting with papers as a player meets it: a free draw raises the luck past the first bag,
// a refused draw changes nothing, a paid draw spends one paper, and the bag is claimed; the
// heroes, papers and luck of the stores and of the stand-in's account agree after each step.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "JourneyFixture.h"
#include "Pages/Market/CCBPageMarketHero.h"
#include "Pages/Market/RecruitCardShow.h"
#include "Units/CCBUnitColorPopup.h"
#include "engine/Texture.h"
#include "frame/JsonView.h"
#include "frame/PopupManager.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

// The papers are confIds looked up in the account's stuff; the kinds are added to the page's base
// tags, so the second kind's draw button is kDrawTag + 2.
constexpr int kSecondPaper = 1310;
constexpr int kThirdPaper = 1410;
constexpr int kSecondKind = 2;
constexpr int kThirdKind = 3;
/// A free draw's next time far ahead: the kind's countdown runs for the whole test.
constexpr Json::Int64 kFarAhead = 2100000000;
/// A hero as a draw reply carries it: one of the heroes the tables know, of five stars.
constexpr const char* kFiveStarHero = R"({"id":9901,"confId":4529,"level":1,"exp":0,"star":5})";
// One draw of the second kind takes the luck from 140 to 190, across the first bag's threshold of
// 150, and a second one to 240.
constexpr int kSecondKindGain = 50;
constexpr int kStartLuck = 140;
constexpr int kSecond = 61;  // frames: a little over one tick

class PaperLotteryJourney : public game_test::JourneyFixture {
protected:
    // The base fixture has to be set up before its account can be shaped, and the shaping has to
    // precede the login in each test. Tests that need more call shapeAccount again on top of this.
    void SetUp() override {
        JourneyFixture::SetUp();
        shapeAccount([](Json::Value& account) {
            account["paperRecruit"] = true;
            account["luck"] = kStartLuck;
            // Starts from a fresh array, so that the three appended entries are the whole list
            // whatever the account held before.
            account["luckBags"] = Json::Value(Json::arrayValue);
            for (int i = 0; i < 3; ++i) account["luckBags"].append(-1);
        });
    }
    // Waits for the first getDetail reply, then lets the opening run, so ticks have already passed
    // when the caller gets the page. A test that must act before those ticks opens the page
    // itself.
    CCBPageMarketHero* openPage() {
        if (!login()) return nullptr;
        auto* page = dynamic_cast<CCBPageMarketHero*>(open(CCBPageMarketHero::kPageId));
        if (page) {
            EXPECT_TRUE(answered("Market_Lottery", "getDetail", 1));
        }
        player.step(kOpening);
        return page;
    }
    static int heroCount() { return static_cast<int>(PNAllHeroData::getInstance()->getAllHeros(5, 1).size()); }
    void expectAgreement(int paper = kSecondPaper) {
        const Json::Value stored = account();
        EXPECT_EQ(heroCount(), static_cast<int>(stored["heroes"].size()));
        EXPECT_EQ(bagCount(paper), storedCount(stored["stuff"], paper));
        EXPECT_EQ(PNUserData::getInstance()->getgold(), stored["userInfo"]["mcash"].asDouble());
    }
    /// A whole reply of the stand-in around `data`.
    static std::string reply(const char* action, const std::string& data) {
        // The data is pasted in as raw JSON, so it must be a complete object by itself. The three
        // closing braces end the action, Market_Lottery and the whole reply.
        return std::string(R"({"code":2001,"ts":1,"fv":[1,1],"Market_Lottery":{")") + action + R"(":{"data":)" + data +
               "}}}";
    }
    /// Taps the show away, card by card; the cards seen.
    int tapThroughShow(CCBPageMarketHero* page) {
        // The cards are tapped only once the show is complete. If that never happens the result is
        // 0, which fails a caller's comparison with the expected number of cards.
        if (!player.waitUntil([page] { return page->getMovie() && page->getMovie()->isComplete(); }, kReplyWait,
                              "the draw's show"))
            return 0;
        int seen = 0;
        // The movie is read again on each round because it becomes null after the last card. The
        // limit of 20 leaves room for a ten-fold show and ends the loop if the show ignores the
        // taps; such a show reports 20.
        while (page->getMovie() && seen < 20) {
            ++seen;
            player.tap(page->getMovie()->getSceneCover());
            player.step(20);
        }
        player.step(kOpening);
        return seen;
    }
    /// The third kind at a VIP level, its draw not free, with papers for a ten-fold draw and one more.
    void shapeThirdKind(int vipLevel) {
        // The twelve papers cover one single draw and one ten-fold draw and leave one over. Call
        // it before openPage, as the login follows there.
        shapeAccount([vipLevel](Json::Value& account) {
            account["userInfo"]["vipLevel"] = vipLevel;
            account["lottery"]["3"] = kFarAhead;
            // Changes an entry that is already there; an account without this paper would get
            // none.
            for (auto& entry : account["stuff"])
                if (entry["confId"].asInt() == kThirdPaper) entry["number"] = 12;
        });
    }
    // A missing node and a hidden one both count as not shown, so a false result does not tell
    // which it was.
    static bool shown(CCBPageMarketHero* page, int tag) {
        engine::Node* node = page->getChildByTag(tag);
        return node && node->isVisible();
    }
    // Counts the draws sent so far and waits for the reply after them, so it works at any point of
    // a test. A missed tap returns false without waiting. A refused draw is answered too and gives
    // true; the show is left to the caller.
    bool draw(CCBPageMarketHero* page, int kind) {
        const int before = sent("Market_Lottery", "getAward");
        return player.tap(page->getChildByTag(CCBPageMarketHero::kDrawTag + kind)) &&
               answered("Market_Lottery", "getAward", before + 1);
    }
};

}  // namespace

TEST_F(PaperLotteryJourney, DrawsRaiseTheLuckAndTheBagIsClaimedOnce) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLuck(), kStartLuck);
    EXPECT_EQ(page->getPrice(kSecondKind), 0) << "the kind's first draw is free";
    const int heroes = heroCount();
    const int papers = bagCount(kSecondPaper);
    // The paid draw further down needs a paper; with none, the tap would open the box and send
    // nothing.
    ASSERT_GT(papers, 0);

    // A free draw: no paper goes, the luck passes the first bag, which waits to be claimed.
    ASSERT_TRUE(draw(page, kSecondKind));
    EXPECT_EQ(tapThroughShow(page), 1);
    EXPECT_EQ(heroCount(), heroes + 1);
    EXPECT_EQ(bagCount(kSecondPaper), papers);
    EXPECT_EQ(page->getLuck(), kStartLuck + kSecondKindGain);
    EXPECT_EQ(page->getBagState(0), 1);
    EXPECT_NE(page->getAwardButton()->getActionByTag(CCBPageMarketHero::kPulseTag), nullptr)
        << "the claim button pulses";
    expectAgreement();

    // The next draw costs a paper; the server refuses it and nothing changes.
    player.step(kSecond);
    // The free draw is used up, so the price goes from 0 to 1; the step before lets a tick pass
    // first.
    EXPECT_EQ(page->getPrice(kSecondKind), 1);
    refuseNext("Market_Lottery", "getAward");
    ASSERT_TRUE(draw(page, kSecondKind));
    player.step(kOpening);
    EXPECT_EQ(page->getMovie(), nullptr);
    EXPECT_EQ(heroCount(), heroes + 1);
    EXPECT_EQ(bagCount(kSecondPaper), papers);
    EXPECT_EQ(page->getLuck(), kStartLuck + kSecondKindGain);
    expectAgreement();
    player.step(150);  // the refusal's prompt goes

    // Paid with one paper, once.
    ASSERT_TRUE(draw(page, kSecondKind));
    EXPECT_EQ(tapThroughShow(page), 1);
    EXPECT_EQ(heroCount(), heroes + 2);
    EXPECT_EQ(bagCount(kSecondPaper), papers - 1);
    // Two successful draws give 140 + 2 * 50 = 240; the refused one between them adds nothing.
    EXPECT_EQ(page->getLuck(), kStartLuck + 2 * kSecondKindGain);
    expectAgreement();

    // The bag: one hero, the bag shown opened, the button at rest.
    ASSERT_TRUE(player.tap("getAward"));
    // The button is named getAward like the draw's action, but the claim is sent as getLuckyAward,
    // which has its own count.
    ASSERT_TRUE(answered("Market_Lottery", "getLuckyAward", 1));
    // The opened pack hangs on the movie, so it has to be looked for before the show is tapped
    // away.
    EXPECT_NE(page->getMovie()->getChildByTag(CCBPageMarketHero::kPackOpenedTag), nullptr);
    EXPECT_EQ(tapThroughShow(page), 1);
    EXPECT_EQ(heroCount(), heroes + 3);
    // State 1 meant waiting to be claimed. State 0 together with a luck of 240, above the
    // threshold, is shown as an opened bag.
    EXPECT_EQ(page->getBagState(0), 0);
    EXPECT_NE(page->getChildByTag(CCBPageMarketHero::kOpenedBagTag), nullptr);
    EXPECT_EQ(page->getAwardButton()->getActionByTag(CCBPageMarketHero::kPulseTag), nullptr);
    expectAgreement();
}

TEST_F(PaperLotteryJourney, WithoutPapersADrawThatIsNotFreeOpensTheBoxAndSendsNothing) {
    // Leaves the paper's entry in the account with a number of zero instead of removing it.
    shapeAccount([](Json::Value& account) {
        for (auto& entry : account["stuff"])
            if (entry["confId"].asInt() == kSecondPaper) entry["number"] = 0;
    });
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(draw(page, kSecondKind)) << "a free draw needs no paper";
    tapThroughShow(page);
    player.step(kSecond);
    const int before = sent("Market_Lottery", "getAward");
    // Taps directly instead of calling draw, which would wait for a reply to a request that must
    // not be sent.
    ASSERT_TRUE(player.tap(page->getChildByTag(CCBPageMarketHero::kDrawTag + kSecondKind)));
    player.step(kOpening);
    EXPECT_EQ(topPopup(), 711);
    EXPECT_EQ(sent("Market_Lottery", "getAward"), before);
}

TEST_F(PaperLotteryJourney, ALuckCountdownTheServerLeavesAtZeroIsAskedAboutOnceWhileNothingIsPending) {
    ASSERT_TRUE(standIn.replace("Market_Lottery", "getDetail",
                                reply("getDetail", R"({"lotteryInfo":{"1":{"number":1},"2":{"number":1},)"
                                                   R"("3":{"number":1}},"luckyInfo":{"leftTime":0,"topTime":60,)"
                                                   R"("value":10,"awardList":[0,0,0],)"
                                                   R"("config":{"1":150,"2":300,"3":500}}})")));
    // The page is opened by hand because openPage steps on after the reply, and those ticks could
    // ask again before the hold is in place.
    ASSERT_TRUE(login());
    auto* page = dynamic_cast<CCBPageMarketHero*>(open(CCBPageMarketHero::kPageId));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(answered("Market_Lottery", "getDetail", 1));
    // Holding the reply keeps the next request pending, so the following ticks show whether the
    // page asks again meanwhile.
    ASSERT_TRUE(standIn.hold("Market_Lottery", "getDetail"));
    EXPECT_EQ(sent("Market_Lottery", "getDetail"), 1) << "the reply's own first tick asks nothing";
    player.step(5 * kSecond);
    // Asking at every tick would have sent five more by now.
    EXPECT_GE(sent("Market_Lottery", "getDetail"), 2) << "a tick asks";
    // The count includes the request made on opening, so a correct page has sent about one more
    // during the five ticks.
    EXPECT_LE(sent("Market_Lottery", "getDetail"), 3) << "and then waits for its reply";
    ASSERT_TRUE(standIn.release("Market_Lottery", "getDetail"));
    ASSERT_TRUE(answered("Market_Lottery", "getDetail", 2));
    EXPECT_GT(page->getLuckCountdown(), 0);
}

TEST_F(PaperLotteryJourney, ADrawWithNothingWonAppliesItsChangesAndShowsNothing) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    // The reply's mcash of -10 is a change and not a new total, so the gold must end ten lower
    // than this.
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(standIn.replace("Market_Lottery", "getAward",
                                reply("getAward", R"({"userInfo":{"mcash":-10},"heroInfo":[]})")));
    ASSERT_TRUE(draw(page, kSecondKind));
    player.step(kOpening);
    EXPECT_EQ(page->getMovie(), nullptr);
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 10);
}

TEST_F(PaperLotteryJourney, TheBagsFollowTheFixedLuckThresholds) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        // The luck as the detail gives it, tried on both sides of the first bag's threshold.
        int value;
        // The first entry of awardList: 1 for a bag that can be claimed, 0 for one that cannot.
        int firstState;
        bool opened;
        bool pulsing;
    };
    // State 1 pulses whatever the luck, even at 149. State 0 needs the luck to tell more: at 150
    // the bag counts as opened, at 149 it is still closed and at rest. The last case follows an
    // opened one on the same page, so it also checks that the opened picture is taken away.
    for (const Case& c : {Case{149, 1, false, true}, Case{150, 1, false, true}, Case{150, 0, true, false},
                          Case{149, 0, false, false}}) {
        Json::Value detail;
        Json::Value& luck = detail["luckyInfo"];
        luck["leftTime"] = 100;
        luck["value"] = c.value;
        for (int state : {c.firstState, 0, 0}) luck["awardList"].append(state);
        // The config names 100 for the first bag, and a page that followed it would show the last
        // case, 149 with state 0, as opened. Expecting it closed proves that the fixed 150
        // decides.
        for (int bag = 1; bag <= 3; ++bag) luck["config"][std::to_string(bag)] = 100 * bag;
        // Feeds the detail straight to the page, so no request or reply is involved.
        page->applyDetail(JsonView(detail));
        EXPECT_EQ(page->getChildByTag(CCBPageMarketHero::kOpenedBagTag) != nullptr, c.opened) << c.value;
        EXPECT_EQ(page->getBag(0)->isVisible(), !c.opened) << c.value;
        EXPECT_EQ(page->getAwardButton()->getActionByTag(CCBPageMarketHero::kPulseTag) != nullptr, c.pulsing)
            << c.value;
    }
}

TEST_F(PaperLotteryJourney, BelowVipSevenTheThirdKindDrawsOnceWhateverTheChoiceSays) {
    // A VIP level of 6 is the last one without the ten-fold choice; the next test takes 7 for the
    // other side of the limit.
    shapeThirdKind(6);
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shown(page, CCBPageMarketHero::kTenItem));
    EXPECT_TRUE(shown(page, CCBPageMarketHero::kOneOnlyCountTag));
    page->setSelectedTag(CCBPageMarketHero::kTenItem);  // a choice left over: it must not count
    const int papers = bagCount(kThirdPaper);
    ASSERT_TRUE(draw(page, kThirdKind));
    EXPECT_EQ(lastSent("Market_Lottery", "getAward")["isTen"].asString(), "0");
    EXPECT_EQ(tapThroughShow(page), 1);
    // Twelve papers are at hand, enough for ten draws, so the single paper spent comes from the
    // VIP level and not from a shortage.
    EXPECT_EQ(bagCount(kThirdPaper), papers - 1);
    expectAgreement(kThirdPaper);
}

TEST_F(PaperLotteryJourney, FromVipSevenTheThirdKindDrawsTenfoldWhenTheTenIsChosen) {
    shapeThirdKind(7);
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shown(page, CCBPageMarketHero::kTenItem));
    EXPECT_FALSE(shown(page, CCBPageMarketHero::kOneOnlyCountTag));
    EXPECT_EQ(page->getSelectedTag(), CCBPageMarketHero::kOneItem) << "one draw is the choice at first";
    const int papers = bagCount(kThirdPaper);
    // Both counts are taken before the two draws, so the sums at the end cover one card plus ten.
    const int heroes = heroCount();

    ASSERT_TRUE(draw(page, kThirdKind));
    EXPECT_EQ(lastSent("Market_Lottery", "getAward")["isTen"].asString(), "0");
    EXPECT_EQ(tapThroughShow(page), 1);

    ASSERT_TRUE(player.tap(page->getChildByTag(CCBPageMarketHero::kTenItem)));
    ASSERT_TRUE(draw(page, kThirdKind));
    EXPECT_EQ(lastSent("Market_Lottery", "getAward")["isTen"].asString(), "1");
    ASSERT_TRUE(player.waitUntil([page] { return page->getMovie() && page->getMovie()->isComplete(); }, kReplyWait,
                                 "the ten-fold show"));
    // Looked for while the finished show still stands, since the tapping that follows removes it.
    EXPECT_NE(page->getMovie()->getNode()->getChildByTag(RecruitCardShow::kShineTag), nullptr)
        << "a light sweeps over a card of more than three stars";
    EXPECT_EQ(tapThroughShow(page), 10);
    EXPECT_EQ(heroCount(), heroes + 11);
    // One paper for the single draw and ten for the ten-fold one, which leaves 12 - 11 = 1.
    EXPECT_EQ(bagCount(kThirdPaper), papers - 11);
    expectAgreement(kThirdPaper);
}

TEST_F(PaperLotteryJourney, ADoubledLuckEndsTheShowWithThePictureOfTheDraw) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    struct Case {
        int kind;
        int choice;
        const char* picture;
    };
    // The reply is the same in each case, with one hero and the doubling flag, so the picture can
    // only follow from the kind and the choice on the page.
    for (const Case& c : {Case{kSecondKind, CCBNode_RadioGroup::kNoSelection, "img_double3.png"},
                          Case{1, CCBNode_RadioGroup::kNoSelection, "img_double.png"},
                          Case{kThirdKind, CCBPageMarketHero::kTenItem, "img_double2.png"}}) {
        // The ten is chosen in the last case, so the selection does not carry over into the
        // others.
        if (c.choice != CCBNode_RadioGroup::kNoSelection) page->setSelectedTag(c.choice);
        ASSERT_TRUE(standIn.replace(
            "Market_Lottery", "getAward",
            reply("getAward", std::string(R"({"heroInfo":[)") + kFiveStarHero + R"(],"isDoubleLuckyValue":1})")));
        ASSERT_TRUE(draw(page, c.kind)) << c.kind;
        ASSERT_TRUE(player.waitUntil([page] { return page->getMovie() && page->getMovie()->isComplete(); }, kReplyWait,
                                     "the show"));
        EXPECT_FALSE(page->getMovie()->getreturnLabel()->isVisible()) << "the bonus takes the return prompt's place";
        EXPECT_EQ(tapThroughShow(page), 1) << c.kind;
        CCBUnitColorPopup* bonus = PopupManager::getInstance()->getColorPopup();
        ASSERT_NE(bonus, nullptr) << c.kind;
        ASSERT_NE(bonus->getImg(), nullptr);
        // Searching for the name with its extension keeps the pictures apart: img_double.png is
        // not a part of img_double2.png or img_double3.png.
        EXPECT_NE(bonus->getImg()->getTexture()->sourcePath().find(c.picture), std::string::npos)
            << c.kind << " " << bonus->getImg()->getTexture()->sourcePath();
        // The bonus has to be closed before the next case draws, and the check below makes sure it
        // has gone.
        ASSERT_TRUE(player.tap(bonus->getButton()));
        player.step(kOpening);
        EXPECT_EQ(PopupManager::getInstance()->getColorPopup(), nullptr);
    }
}

TEST_F(PaperLotteryJourney, TheShowHoldsTheHeroesAndTheThingsWonButNotThePaperSpent) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    const std::string hero = std::string(R"("heroInfo":[)") + kFiveStarHero + "]";
    // The confId is written out in the JSON and must stay equal to kSecondPaper, which the bag is
    // counted by.
    const std::string paper = R"({"confId":1310,"number":-1})";
    struct Case {
        std::string change;
        // The confIds expected in the show, in order, with the hero before the things.
        std::vector<int> shown;
    };
    // The paper's number is -1, so it stays out of the show. The 1101 entry has a number of 2 but
    // makes one card, so the second case shows two cards in all.
    for (const Case& c :
         {Case{"[" + paper + "]", {4529}}, Case{"[" + paper + R"(,{"confId":1101,"number":2}])", {4529, 1101}}}) {
        ASSERT_TRUE(standIn.replace("Market_Lottery", "getAward",
                                    reply("getAward", "{" + hero + R"(,"change":)" + c.change + "}")));
        // Read inside the loop because each case spends a paper from the same bag.
        const int papers = bagCount(kSecondPaper);
        ASSERT_TRUE(draw(page, kSecondKind));
        // Read before the cards are tapped away, while the show is still up.
        EXPECT_EQ(page->getRewards(), c.shown) << c.change;
        EXPECT_EQ(tapThroughShow(page), static_cast<int>(c.shown.size())) << c.change;
        EXPECT_EQ(bagCount(kSecondPaper), papers - 1) << c.change;
    }
}

TEST_F(PaperLotteryJourney, EachKindShowsItsFreeDrawOrItsCountdownAndPapers) {
    CCBPageMarketHero* page = openPage();
    ASSERT_NE(page, nullptr);
    using Tag = CCBPageMarketHero;
    struct Case {
        const char* name;
        // Draws of the first kind already used, set against a maximum of 5; the other kinds get no
        // such number.
        int nowNumber;
        std::array<int, 3> leftTime;
        // Only the tags listed here and in hidden are checked; a tag in neither list may be either
        // way.
        std::vector<int> visible;
        std::vector<int> hidden;
    };
    // The first kind with leftTime 0 is free at 2 of 5 draws but not at 5 of 5, so a finished
    // countdown alone is not enough. The last case sets no VIP level and relies on the account's
    // own being below 7.
    const Case cases[] = {
        {"first kind free", 2, {0, 5, 5}, {Tag::kStatusTag + 1}, {Tag::kIconTag + 1, Tag::kCountTag + 1}},
        {"first kind used up", 5, {0, 5, 5}, {Tag::kIconTag + 1, Tag::kCountTag + 1}, {Tag::kStatusTag + 1}},
        {"third kind free",
         2,
         {5, 5, 0},
         {Tag::kStatusTag + 3},
         {Tag::kIconTag + 3, Tag::kCountTag + 3, Tag::kOneOnlyCountTag, Tag::kOneOnlyTextTag, Tag::kTenItem}},
        {"third kind waits below VIP 7",
         2,
         {5, 5, 5},
         {Tag::kStatusTag + 3, Tag::kOneOnlyCountTag, Tag::kOneOnlyTextTag},
         {Tag::kIconTag + 3, Tag::kCountTag + 3, Tag::kTenItem, Tag::kTenTextTag}},
    };
    for (const Case& c : cases) {
        Json::Value detail;
        for (int kind = 1; kind <= 3; ++kind) {
            // Indexing creates the missing objects on the way, so the detail grows from an empty
            // value; the kinds are string keys from 1 while leftTime is indexed from 0.
            Json::Value& info = detail["lotteryInfo"][std::to_string(kind)];
            info["number"] = 1;
            info["maxTime"] = 600;
            info["leftTime"] = c.leftTime[kind - 1];
        }
        detail["lotteryInfo"]["1"]["nowNumber"] = c.nowNumber;
        detail["lotteryInfo"]["1"]["maxNumber"] = 5;
        // The cases share one page, so each detail must also undo what the one before it showed.
        page->applyDetail(JsonView(detail));
        for (int tag : c.visible) EXPECT_TRUE(shown(page, tag)) << c.name << " " << tag;
        for (int tag : c.hidden) EXPECT_FALSE(shown(page, tag)) << c.name << " " << tag;
    }
}
