#pragma once
/// One campaign map on the map page: its picture, name and progress, the sword over the map still
/// being fought, and the ingot once its tax can be collected, with the countdown until then.

#include "Data/PNMissionData.h"
#include "Units/CCBUnitButton.h"
#include "engine/Ref.h"

class PNMissionConf;

class PNMissionBtn : public CCBUnitButton {
public:
    static constexpr int kIngotTag = 101;
    static constexpr int kCountdownTag = 102;
    /// The sword and its bouncing action.
    static constexpr int kSwordTag = 103;
    static constexpr int kTaxSeconds = 7200;
    static constexpr int kSpots = 6;
    /// Screens of the map's strip, side by side.
    static constexpr int kScreens = 4;
    static constexpr float kScreenWidth = 480.f;
    static constexpr const char* kLockPicture = "p30_pve/dravin_map_lock.png";
    static constexpr const char* kDoneBar = "p30_pve/bar_green.png";
    static constexpr const char* kBarFrame = "p30_pve/subduedemons_bar.png";
    static constexpr const char* kBar = "p30_pve/complete_blue.png";
    static constexpr const char* kIngot = "p30_pve/subduedemons_yuanbao.png";
    static constexpr const char* kSword = "p30_pve/subduedemons_sword.png";
    static constexpr const char* kUnlockLight = "p31_battle/fight_light.png";
    static constexpr const char* kPoint = "p01_common/onePoint.png";
    static constexpr const char* kUnlockMusic = "sound/music_zhaojiang.mp3";

    /// The place of a map on its screen, by its spot 1 to 6.
    [[nodiscard]] static engine::Vec2 spot(int index);

    /// Null when the map has no table record, or its spot is outside 1 to 6 or its screen outside 1 to 4
    /// (it is skipped).
    static PNMissionBtn* createWithInfo(PNMissionInfo* info, int unused);
    bool init() override { return CCBUnitButton::init(); }
    bool initBtn(PNMissionInfo* info);

    [[nodiscard]] PNMissionInfo* getInfo() const { return m_info.get(); }
    void playAction();
    void playMusic();
    /// The tax was collected here: the ingot goes, the clock starts again.
    void taxesend();
    /// The ingot goes.
    void removeTax_1();
    /// The sword comes back over an open, unfinished map that shows none.
    void removeTax_2();
    /// One second of the tax countdown.
    void runtime(float dt);

    [[nodiscard]] bool unfinished() const;

    /// The countdown stops while the map page is out of the scene: coming back takes off the time away.
    void onEnter() override;
    void onExit() override;

private:
    void addName(const PNMissionConf& conf);
    void addDoneBar();
    void addProgressBar();
    void addIngot();
    void addCountdown();
    void playUnlock();
    void bounce(engine::Node* node, int tag);
    void startCountdown();
    void showCountdown();
    /// The tax is ready: the ingot in place of the countdown and the sword.
    void taxReady();
    [[nodiscard]] engine::Vec2 centre() const;

    engine::RefPtr<PNMissionInfo> m_info;
    int m_copies = 0;
    /// The wall clock when the button left the scene; 0 while it is in it.
    double m_leftAt = 0;
};
