// The pet lottery against the stand-in: draws paid in coins and in ingots light their stall and
// fly a star to the pet, the one-key draw walks its stalls and returns coins, a reply without
// gains leaves the page ready, and a short purse opens the message box. The pet page shows the
// grown pet on return; purses agree with the account throughout.
#include <gtest/gtest.h>

#include <regex>

#include "Data/PNUserData.h"
#include "Data/PetModel.h"
#include "Pages/Home/CCBPageHomePetLottery.h"
#include "PetFixture.h"
#include "engine/Label.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {

using Lottery = CCBPageHomePetLottery;
constexpr int kGirl = PNPetInfo::kGirl;
constexpr int kAnimations = 600;

// Each test shapes the account first and opens the page after, so that the page starts from those
// pets and that stall turn. Helpers that can fail return bool, which lets a test stop before it
// uses a null lottery.
class PetLotteryJourney : public PetFixture {
protected:
    /// The girl first, no free draws stored, the stall turn at `draws`.
    void shape(int star, int exp, int draws) {
        Json::Value pets(Json::arrayValue);
        pets.append(pet(kGirl, 3, star, exp, 2, 1));
        pets.append(pet(PNPetInfo::kBoy, 1, 0, 0, 1, 0));
        shapePets(pets);
        Json::Value patch;
        patch["petLottery"]["number"] = 0;
        // The number is above 2147483647, so it needs a 64-bit integer, and the cast picks the
        // matching Json::Value constructor.
        patch["petLottery"]["nextFree"] = static_cast<Json::Int64>(4102444800LL);
        patch["petLottery"]["draws"] = draws;
        patch["petLottery"]["lit"] = Json::Value(Json::arrayValue);
        ASSERT_TRUE(standIn.editAccount(kAccount, patch).isObject());
    }
    // The || stops at the first step that fails, so luckBtn is tapped only once the pet page is
    // open. The cast gives null when another page is current, and that comes back as false.
    bool openLottery() {
        if (!openPetPage() || !player.tap("luckBtn")) return false;
        player.step(40);
        lottery = dynamic_cast<Lottery*>(View::currentPage());
        return lottery != nullptr;
    }
    // Needs a lottery set by openLottery, since the condition reads through it. The 600 frames are
    // a limit, not a fixed delay.
    bool waitReady() {
        return player.waitUntil([this] { return lottery->isReady(); }, kAnimations, "the draw's animations");
    }
    void expectPursesAgree() {
        const Json::Value user = account()["userInfo"];
        EXPECT_EQ(PNUserData::getInstance()->getcash(), user["cash"].asDouble());
        EXPECT_EQ(PNUserData::getInstance()->getgold(), user["mcash"].asDouble());
    }

    Lottery* lottery = nullptr;
};

}  // namespace

// Starts at six stars and 290 experience, so one coin draw brings the seventh star and leaves
// 0/300; the ingot draw then adds 40 without a new star. Both draws use one page, so the request
// count runs on from 1 to 2.
TEST_F(PetLotteryJourney, DrawsInCoinsAndIngotsGrowThePetAndThePetPageFollows) {
    shape(6, 290, 0);
    ASSERT_TRUE(openLottery());
    EXPECT_EQ(lottery->getPet()->confId, kGirl);
    EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), 6);
    // The time left depends on when the test runs, so only the hh:mm:ss shape is checked.
    EXPECT_TRUE(std::regex_match(lottery->label("revertTime")->getString(), std::regex(R"(\d\d:\d\d:\d\d)")));
    EXPECT_TRUE(lottery->getBtn2()->isVisible()) << "the veteran is at VIP 5";
    EXPECT_EQ(lottery->getChildByTag<engine::Label>(Lottery::kFirstPriceTag)->getString(), "10000");

    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 1));
    const Json::Value first = lastSent("Pet", "lottery");
    // asString also turns a JSON number into text, so these checks hold for 5001 and for "5001".
    EXPECT_EQ(first["confId"].asString(), "5001");
    EXPECT_EQ(first["isMcash"].asString(), "0");
    EXPECT_EQ(first["isOneKey"].asString(), "0");
    // These checks must come before waitReady: the reply has arrived, but the animations still
    // keep the page from being ready.
    EXPECT_FALSE(lottery->isReady());
    EXPECT_EQ(lottery->getViewStalls(), std::vector<int>{1});
    EXPECT_FALSE(lottery->getChildByTag(Lottery::kFirstMaskTag)->isVisible()) << "stall 1 is lit";
    // Mask tags run on from stall 1, so + 1 is stall 2, which stays covered.
    EXPECT_TRUE(lottery->getChildByTag(Lottery::kFirstMaskTag + 1)->isVisible());
    // A tap while the star flies sends nothing.
    ASSERT_TRUE(player.tap("btn"));
    player.step(5);
    EXPECT_EQ(sent("Pet", "lottery"), 1);
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash - 10000);
    EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), 7);
    EXPECT_EQ(storedPet(kGirl)["star"].asInt(), 7);
    EXPECT_EQ(lottery->label("experienceLabel")->getString(), "0/300");
    expectPursesAgree();

    // In ingots: the stall marks turn to ingots with their prices.
    ASSERT_TRUE(player.tap(lottery->getChildByTag(Lottery::kIngotRadio)));
    EXPECT_EQ(lottery->getSelectedTag(), Lottery::kIngotRadio);
    EXPECT_TRUE(lottery->getChildByTag(Lottery::kFirstIngotIconTag)->isVisible());
    EXPECT_FALSE(lottery->getChildByTag(Lottery::kFirstCoinIconTag)->isVisible());
    EXPECT_EQ(lottery->getChildByTag<engine::Label>(Lottery::kFirstPriceTag)->getString(), "10");
    const double gold = PNUserData::getInstance()->getgold();
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 2));
    EXPECT_EQ(lastSent("Pet", "lottery")["isMcash"].asString(), "1");
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(PNUserData::getInstance()->getgold(), gold - 10);
    EXPECT_EQ(lottery->getPet()->exp, 40);
    expectPursesAgree();

    // Back on the pet page the grown pet is shown.
    View::back();
    player.step(40);
    // Pointers are compared, so going back must show the very page object that opened the lottery.
    ASSERT_EQ(View::currentPage(), page);
    EXPECT_EQ(shownStars(page, CCBPageHomePet::kFirstStarTag), 7);
    EXPECT_EQ(page->label("experienceLabel")->getString(), "40/300");
}

// With the turn at 1, the walk covers stalls 2 to 6. They cost 5 * 10000 = 50000 coins and 5000
// come back, so the purse falls by 45000, while the girl goes from 150 experience at six stars to
// 50 at seven.
TEST_F(PetLotteryJourney, TheOneKeyDrawWalksItsStallsAndReturnsCoins) {
    shape(6, 150, 1);
    ASSERT_TRUE(openLottery());
    const double cash = PNUserData::getInstance()->getcash();
    ASSERT_TRUE(player.tap(lottery->getBtn2()));
    ASSERT_TRUE(answered("Pet", "lottery", 1));
    EXPECT_EQ(lastSent("Pet", "lottery")["isOneKey"].asString(), "1");
    EXPECT_TRUE(lottery->isOneKey());
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(lottery->getViewStalls(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(lottery->getCashReturned(), 5000) << "waits for the walk";
    EXPECT_FALSE(lottery->isReady());
    ASSERT_TRUE(waitReady());
    // Both amounts are held on the page during the walk and must be zero after it, or the next
    // draw would start with them.
    EXPECT_EQ(lottery->getCashReturned(), 0);
    EXPECT_EQ(lottery->getExpGained(), 0);
    EXPECT_EQ(PNUserData::getInstance()->getcash(), cash - 5 * 10000 + 5000);
    EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), 7);
    EXPECT_EQ(lottery->getPet()->exp, 50);
    expectPursesAgree();
}

TEST_F(PetLotteryJourney, AReplyWithoutGainsLeavesThePageReadyAndAShortPurseOpensTheBox) {
    shape(6, 0, 0);
    ASSERT_TRUE(openLottery());
    ASSERT_TRUE(standIn.replace("Pet", "lottery",
                                R"({"code":2001,"ts":1,"fv":[1,1],"Pet":{"lottery":{"data":{"viewStalls":[]}}}})"));
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 1));
    EXPECT_TRUE(lottery->isReady());
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 2));
    ASSERT_TRUE(waitReady());

    // Only the client's purse is cut, to less than the price of 10000, so the page itself must
    // stop the draw and the count stays at 2. The purses differ from here on and are not compared.
    PNUserData::getInstance()->setcash(100);
    ASSERT_TRUE(player.tap("btn"));
    player.step(40);
    EXPECT_EQ(topPopup(), 711);
    EXPECT_EQ(sent("Pet", "lottery"), 2);
}

TEST_F(PetLotteryJourney, AOneKeyWalkOfNoStallsOrNoBoardOrStallsOffTheBoardStillShowsTheGrownPet) {
    shape(6, 0, 0);
    ASSERT_TRUE(openLottery());
    // No stalls to walk: the gains still play and the star flies; no board: nothing plays, and
    // the page shows the grown pet at once; stalls the board does not have are walked past.
    const struct {
        const char* data;
        // The star rises with each reply, 7, 8, then 9, so a page left unchanged fails the check.
        // None reaches ten, where a draw asks for another step first.
        int stars;
    } replies[] = {
        {R"({"viewStalls":[],"info":{"cash":10000,"mcash":10,"list":{"1":{"view":0,"cash":10000,"mcash":10}}},
            "exp":30,"petInfo":[{"confId":5001,"level":3,"star":7,"exp":30,"maxExp":300,"status":2}]})",
         7},
        {R"({"viewStalls":[2],"exp":30,"returnCash":5000,
            "petInfo":[{"confId":5001,"level":3,"star":8,"exp":60,"maxExp":300,"status":2}]})",
         8},
        {R"({"viewStalls":[2147483647,-2147483648,0,7,3],"exp":30,"info":{"cash":10000,"mcash":10,"list":{}},
            "petInfo":[{"confId":5001,"level":3,"star":9,"exp":90,"maxExp":300,"status":2}]})",
         9},
    };
    int count = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.data);
        // The three closing braces end lottery, Pet and the root object, which the prefix opens.
        ASSERT_TRUE(standIn.replace(
            "Pet", "lottery",
            std::string(R"({"code":2001,"ts":1,"fv":[1,1],"Pet":{"lottery":{"data":)") + reply.data + "}}}"));
        ASSERT_TRUE(player.tap(lottery->getBtn2()));
        ASSERT_TRUE(answered("Pet", "lottery", ++count));
        ASSERT_TRUE(waitReady());
        EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), reply.stars);
        EXPECT_EQ(lottery->getExpGained(), 0);
        EXPECT_EQ(lottery->getCashReturned(), 0);
    }
}

// The replacement covers the first tap alone. The second draw starts from the same 290 experience
// and brings the seventh star, which shows that the refusal changed nothing.
TEST_F(PetLotteryJourney, ARefusedDrawShowsItsErrorAndThePageStaysReady) {
    shape(6, 290, 0);
    ASSERT_TRUE(openLottery());
    ASSERT_TRUE(standIn.replace("Pet", "lottery", R"({"code":1018,"ts":1,"fv":[1,1]})"));
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 1));
    EXPECT_EQ(promptText(), Lang::getErrorMsg(1018));
    EXPECT_TRUE(lottery->isReady());
    EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), 6);
    player.step(150);  // the prompt takes the touches while it is up
    ASSERT_TRUE(player.tap("btn"));
    ASSERT_TRUE(answered("Pet", "lottery", 2));
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(shownStars(lottery, Lottery::kFirstStarTag), 7);
}

TEST_F(PetLotteryJourney, TenStarsAskForTheMagicalStepFirst) {
    shape(10, 0, 0);
    ASSERT_TRUE(openLottery());
    ASSERT_TRUE(player.tap("btn"));
    // The client makes this check itself, so there is no reply to wait for and two frames are
    // enough.
    player.step(2);
    EXPECT_EQ(promptText(), lottery->getLang("alert_magic"));
    EXPECT_EQ(sent("Pet", "lottery"), 0);
}

TEST_F(PetLotteryJourney, TheClockStoresAFreeDrawAndStopsAtTen) {
    shape(6, 0, 0);
    ASSERT_TRUE(openLottery());
    // The lottery page reads this same object, so writing to it moves the page's clock.
    LotteryInfo* info = page->getLotteryInfo();
    const int stored = lottery->getFreeDraws();
    info->leftTime = 2;
    info->intervalTime = 60;
    lottery->showTime();
    EXPECT_EQ(lottery->label("revertTime")->getString(), "00:00:02");
    // At about 60 frames a tick, 130 frames cover two ticks but not a third: the 2 seconds run
    // out, one draw is stored and the clock starts again from intervalTime.
    player.step(130);
    EXPECT_EQ(lottery->getFreeDraws(), stored + 1);
    // The tick of the running clock may fall either side of the last frame.
    EXPECT_TRUE(std::regex_match(lottery->label("revertTime")->getString(), std::regex("00:0(1:00|0:59)")));

    info->number = 10;
    lottery->changePetInfo();
    EXPECT_EQ(lottery->label("revertTime")->getString(), "MAX");
    // More than one tick, so a clock that still ran at ten would have time to change the count.
    player.step(70);
    EXPECT_EQ(lottery->getFreeDraws(), 10) << "no draw beyond ten";
}
