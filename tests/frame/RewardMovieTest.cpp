/*
 * Plays the reward movie and the slot reels frame by frame in a scratch package, and checks when
 * their handlers run, how often and with which sender. Plain pictures and a few layouts are
 * written in SetUp, while the movie's own layout is copied from the real package. step() turns
 * seconds into frames, so each time limit is tested just before and just after it falls due. Files
 * the package lacks are announced to LogGuard before the code that asks for them runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "LogGuard.h"
#include "PackageFolder.h"
#include "RenderFixture.h"
#include "Units/CCBUnitButton.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"
#include "frame/PNAwardLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string readSource(const std::string& name) {
    std::ifstream in(std::filesystem::path(testing_support::packageFolder()) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts its two handlers apart, so a test can tell the movie's end from a press of a button.
class Receiver : public engine::Ref {
public:
    void done(engine::Node* sender) {
        ++calls;
        last = sender;
    }
    void other(engine::Node*) { ++otherCalls; }
    int calls = 0;
    int otherCalls = 0;
    engine::Node* last = nullptr;
};

class RewardTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        // The movies' music is part of what is checked: play it to the driver that plays to nowhere.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL reads the driver variable when its audio starts, so the variable has to be set
        // before the base fixture comes up.
        RenderFixture::SetUp();
        std::filesystem::create_directories(packageDir() / "data");
        engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
        writeFile("lang/lang_map.json", R"({"zh_CN": "zh_cn", "defaultLocale": "zh_CN"})");
        writeFile("lang/zh_cn/string.json", R"({"version": "1", "common": {"font": "LXGW WenKai"}})");
        writeFile("ccb/stub_receive_movie.json", readSource("ccb/stub_receive_movie.json"));
        writeFile("ccb/unit_button_page.json", R"({ "class": "UnitButton", "children": [
            { "class": "Sprite", "tag": 1, "file": "p01_common/btn_red.png" },
            { "class": "Label", "tag": 2, "fontSize": 20 } ] })");
        for (const char* picture : {"p01_common/btn_red.png", "p31_battle/fight_light.png",
                                    "p50_market/market_hero_shuajiang_light.png", "p01_common/onePoint.png",
                                    "p01_common/img_calabash.png", "font/font_calabash.png", "p10_home/bg_slot.png"})
            writePicture(picture, 100, 44, {200, 60, 40, 255});
        // Seven symbols, numbered from 1, are what the reels can stop on.
        for (int s = 1; s <= 7; ++s) {
            writePicture("p10_home/lottery_reward_" + std::to_string(s) + ".png", 110, 110, {240, 230, 200, 255});
            writePicture("p10_home/lottery_exp_" + std::to_string(s) + ".png", 80, 28, {180, 50, 40, 255});
        }
        receiver = engine::makeWith<Receiver>();
    }
    static void step(double seconds) {
        // Rounds instead of cutting off: 3.1f - 0.1 is a hair under 3.0 and would otherwise give
        // 179 frames instead of 180.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine::Director::get().frame(1.0 / 60);
    }
    /// The sounds, sheet and particles of the show are not in this scratch package.
    static void expectShowFiles() {
        testing_support::LogGuard::expect("music_zhaojiang");
        testing_support::LogGuard::expect("startslight");
        testing_support::LogGuard::expect("xingxing");
    }
    engine::RefPtr<Receiver> receiver;
};

}  // namespace

TEST_F(RewardTest, TheMoviePlaysAndEndsWithOneCallAndASingleButtonUnderTheItem) {
    expectShowFiles();
    engine::Sprite* item = engine::Sprite::create("p01_common/onePoint.png");
    // The empty selector leaves the button with its default action; the receiver is called when
    // the movie ends, not when the button is pressed.
    ReceiveMovie* movie = ReceiveMovie::createWithBtnSelector(item, "获得 1 件宝物", "确定", {},
                                                              {receiver.get(), &Receiver::done}, false);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(ReceiveMovie::currentInstance(), movie);
    scene()->addChild(movie);
    EXPECT_EQ(movie->getBtn2(), nullptr);
    EXPECT_EQ(movie->getBtn()->getPosition(), engine::Vec2(240, 170));
    EXPECT_EQ(movie->getNode()->getPosition(), engine::Vec2(240, 430));
    EXPECT_FALSE(movie->getAlertLabel()->isVisible());

    // The end lies between 30 frames (0.5 seconds) and 66 frames (1.1 seconds). The two further
    // seconds below show that it is reported once only.
    step(0.5);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(item->getParent(), movie);
    step(0.6);
    EXPECT_TRUE(movie->isComplete());
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->last, movie);
    EXPECT_EQ(movie->getLabel()->getParent(), movie);
    EXPECT_EQ(movie->getSceneCover()->getOpacity(), SceneCover::kOpacity);
    step(2);
    EXPECT_EQ(receiver->calls, 1);

    // The button's default action takes the movie away.
    engine::RefPtr<ReceiveMovie> keep(movie);
    // The local point {50, 22} is the middle of the 100 by 44 button picture written in SetUp.
    const engine::Vec2 at = movie->getBtn()->convertToWorldSpace({50, 22});
    movie->getBtn()->setHasClickSound(false);
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(1, at);
    touches.touchEnded(1, at);
    EXPECT_EQ(movie->getParent(), nullptr);
}

TEST_F(RewardTest, AMovieWithoutTextAndWithTwoCaptionsPlacesBothButtons) {
    expectShowFiles();
    ReceiveMovie* plain =
        ReceiveMovie::createWithBtnSelector(engine::Sprite::create("p01_common/onePoint.png"), "确定", {}, {});
    EXPECT_EQ(plain->getLabel(), nullptr);
    EXPECT_EQ(plain->getBtn()->getPosition(), engine::Vec2(240, 170));

    // The first button gets other() and the movie's end gets done(), so the single call counted
    // below can only come from the end. The two buttons stand 90 to either side of x = 240, where
    // a single one would be.
    ReceiveMovie* two = ReceiveMovie::createWithTwoBtnSelector(engine::Sprite::create("p01_common/onePoint.png"), "",
                                                               "再来一次", {receiver.get(), &Receiver::other}, "返回",
                                                               {}, {receiver.get(), &Receiver::done}, true, false);
    ASSERT_NE(two->getBtn2(), nullptr);
    EXPECT_EQ(two->getBtn()->getPosition(), engine::Vec2(150, 170));
    EXPECT_EQ(two->getBtn2()->getPosition(), engine::Vec2(330, 170));
    EXPECT_NE(two->getNode()->getChildrenCount(), 0u);  // the calabash holds the item
    scene()->addChild(two);
    step(1.2);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(ReceiveMovie::currentInstance(), two);
}

TEST_F(RewardTest, TheMovieKeepsItsHandlersTargetUntilItHasCalledIt) {
    expectShowFiles();
    Receiver* gone = engine::makeWith<Receiver>();  // only the movie keeps it after this frame
    // A weak pointer does not keep the receiver alive, so it shows when the movie lets go.
    engine::WeakPtr<Receiver> watch(gone);
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(engine::Sprite::create("p01_common/onePoint.png"), "获得",
                                                        "确定", {gone, &Receiver::done});
    scene()->addChild(movie);
    // Frames have passed but the movie has not ended, so the receiver must still be there. After
    // 1.3 seconds in all it has been called and released.
    step(0.3);
    ASSERT_TRUE(watch.get());
    step(1);
    EXPECT_FALSE(watch.get());
}

TEST_F(RewardTest, ReelsStopOnTheGivenSymbolsAndCallBackOnceAfterTheLast) {
    struct Case {
        int a, b, c, d;
        float lastStop;
    };
    // A fourth symbol of -1 means that only three reels run. With four, the last stop comes later.
    const Case cases[] = {{3, 3, 5, -1, 3.1f}, {7, 1, 2, 4, 3.3f}};
    testing_support::LogGuard::expect("music_pet_award");
    for (const Case& c : cases) {
        PNAwardLayer* reels = PNAwardLayer::create();
        ASSERT_NE(reels, nullptr);
        scene()->addChild(reels);
        engine::RefPtr<Receiver> heard = engine::makeWith<Receiver>();
        reels->changeWithType(c.a, c.b, c.c, c.d, {heard.get(), &Receiver::done});
        // Stops 0.1 seconds before the last reel does, and the next step ends 0.1 seconds after
        // it: 3.0 and 3.2 seconds in the first case.
        step(c.lastStop - 0.1);
        EXPECT_EQ(heard->calls, 0) << c.a << c.b << c.c << c.d;
        step(0.2);
        EXPECT_EQ(heard->calls, 1);
        EXPECT_EQ(heard->last, reels);
        const int symbols[] = {c.a, c.b, c.c, c.d};
        // Reels are counted from 1 and the array from 0, hence the r - 1.
        for (int r = 1; r <= (c.d == -1 ? 3 : 4); ++r) {
            EXPECT_EQ(reels->symbolShown(r), symbols[r - 1]) << "reel " << r;
            // Item tags run from 0 and repeat every seven: tags 2 and 9 both show symbol 3, and
            // tag 6 shows symbol 7.
            EXPECT_EQ(reels->getCurrentItem(r)->getTag() % 7 + 1, symbols[r - 1]);
        }
        step(2);
        EXPECT_EQ(heard->calls, 1);
        reels->removeFromParent();
    }
    // For the same symbol, the second reel spins 0.3 seconds longer than the first.
    EXPECT_FLOAT_EQ(PNAwardLayer::spinSeconds(1, 3), 1.7f);
    EXPECT_FLOAT_EQ(PNAwardLayer::spinSeconds(2, 3), 2.0f);
}

TEST_F(RewardTest, TheReelsClaimEveryTouch) {
    PNAwardLayer* reels = PNAwardLayer::create();
    scene()->addChild(reels);
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(1, {10, 10});
    // Asked while the touch is still down; it is ended afterwards so that none stays open in the
    // shared dispatcher.
    EXPECT_EQ(touches.claimant(1), reels);
    touches.touchEnded(1, {10, 10});
}
