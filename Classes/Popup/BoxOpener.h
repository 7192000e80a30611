#pragma once
/// The reward presenter: applies what a reply granted (items, heroes, equipment, treasures and
/// currencies) to the player's stores, once, and then shows the reward-received movie with a
/// picture and a text listing what came. Its movie keeps it alive until the movie is closed.

#include <string>

#include "Data/AwardList.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

class ReceiveMovie;

class BoxOpener : public engine::Ref {
public:
    static constexpr int kFragmentFirst = 8000;
    static constexpr int kFragmentLast = 8999;
    static constexpr int kFragmentRimStep = 100;
    static constexpr int kHeroType = 4;
    static constexpr const char* kCoinPicture = "p01_common/img_coin.png";
    static constexpr const char* kGoldPicture = "p01_common/img_cash.png";
    static constexpr const char* kPowerPicture = "p01_common/img_power.png";
    static constexpr const char* kPackagePicture = "p01_common/img_package_open.png";
    static constexpr const char* kGuidePackagePicture = "p01_common/icon_packageCoin.png";
    static constexpr const char* kSound = "sound/congratulation.mp3";
    static constexpr const char* kGuideEvent = "tutorialHomeRewardComplete";

    /// Applies `reply` to the stores and shows it. `single` shows only the first thing granted
    /// (box opening, worship); everything granted still reaches the stores.
    static BoxOpener* create(JsonView reply, bool single);

    /// The records granted, after merging: a repeated id is folded into its first record.
    [[nodiscard]] virtual const AwardList& getRewards() const { return m_rewards; }
    /// The movie shown last, while it is on the screen.
    [[nodiscard]] ReceiveMovie* getMovie() const { return m_movie.get(); }

    void showOpen(int id, const std::string& text);
    void showOpen(const std::string& picture, const std::string& text);
    void showOpen(engine::Node* node, const std::string& text);
    void showOpenWithCalabash(engine::Node* node, const std::string& text, bool calabash);
    void receiveMovie_btnSelector(engine::Node* button);

    BoxOpener() = default;

private:
    void init(JsonView reply, bool single);
    void applyThings(JsonView reply);
    void mergeRewards();
    /// Each currency of "delta" above 0 reaches the store once; its line is appended to `lines`.
    void applyDelta(JsonView delta, std::string& lines, const char*& firstPicture, int& count);
    [[nodiscard]] static std::string lineFor(const PNgetAwardInfo& award);
    void showSummary(const std::string& text, int shownCount, const char* currencyPicture);
    void present(ReceiveMovie* movie);

    AwardList m_rewards;
    engine::WeakPtr<ReceiveMovie> m_movie;
};
