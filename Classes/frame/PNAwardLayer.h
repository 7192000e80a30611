#pragma once
/// The slot machine of the pet lottery: three or four reels of seven symbols that spin and
/// stop on the symbols the server chose, then tell their owner. It takes every touch that
/// reaches it while it spins or waits.

#include <array>

#include "engine/Node.h"
#include "engine/ScrollView.h"
#include "frame/CCNode_Selector.h"

class PNAwardLayer : public engine::Layer, public CCNode_Selector {
public:
    static constexpr int kReels = 4;
    static constexpr int kItemsPerReel = 84;
    static constexpr int kSymbols = 7;
    static constexpr int kTouchPriority = -29;
    static constexpr float kItemGap = 20.f;
    static constexpr const char* kRewardPicture = "p10_home/lottery_reward_%d.png";
    static constexpr const char* kExpPicture = "p10_home/lottery_exp_%d.png";
    static constexpr const char* kSlotPicture = "p10_home/bg_slot.png";
    static constexpr const char* kItemPicture = "p01_common/onePoint.png";
    static constexpr const char* kSpinSound = "sound/music_pet_award.mp3";

    static PNAwardLayer* create() { return engine::make<PNAwardLayer>(); }
    bool init() override;

    /// Stops reels 1 to 3 on symbols a, b, c (1 to 7) and reel 4 on d unless d is −1, then
    /// calls the handler with this layer once all have stopped.
    void changeWithType(int a, int b, int c, int d, Selector done);
    void changeWithType(int a, int b, int c, Selector done) { changeWithType(a, b, c, -1, std::move(done)); }

    [[nodiscard]] float getItemHeight() const { return m_itemHeight; }
    /// The item a reel shows now (1-based reel).
    [[nodiscard]] engine::Node* getCurrentItem(int reel) const;
    /// The symbol of the item under a reel's window now.
    [[nodiscard]] int symbolShown(int reel) const;
    /// Seconds reel k takes to stop on symbol t.
    [[nodiscard]] static float spinSeconds(int reel, int symbol);

    bool ccTouchBegan(engine::Touch* touch) override;

private:
    void buildReel(int reel, float x);
    void reelStopped();
    [[nodiscard]] float restingY(int item) const;

    std::array<engine::WeakPtr<engine::Node>, kReels> m_containers;
    std::array<engine::WeakPtr<engine::ScrollView>, kReels> m_views;
    std::array<engine::WeakPtr<engine::Node>, kReels> m_current;
    float m_itemHeight = 0;
    int m_stopped = 0;
    bool m_fourReels = false;
};
