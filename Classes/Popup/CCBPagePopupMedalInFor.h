#pragma once
/// The honour box (745): the picture of one medal or crown with its number on it, and what it is
/// awarded for with how many the player holds.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupMedalInFor : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 745;
    static constexpr int kCrown = 1;
    /// Medal texts follow the three crowns' in the bundle.
    static constexpr int kMedalKeyOffset = 3;
    static constexpr const char* kCrownPicture = "p10_home/crown_%d.png";
    static constexpr const char* kCrownDigit = "font/font_crown_%d.png";
    static constexpr const char* kMedalPicture = "p10_home/medal_%d.png";
    static constexpr const char* kMedalDigit = "font/font_medal_%d.png";
    static constexpr float kDigitY = 5;

    CCBPagePopupMedalInFor() : PopupBase(kPageId) {}
    static CCBPagePopupMedalInFor* create() { return engine::make<CCBPagePopupMedalInFor>(); }
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void initWithMedalInfo(int id, int count, bool isMedal);
    void initWithFriendMedalInfo(int id, int count);
    /// The picture of a crown (kind 1) or a medal with its digit on it; null when the honour has
    /// no picture.
    static engine::Sprite* getPhoto(int id, int kind);
    /// The bundle key of an honour's text.
    static std::string textKey(int id, bool isMedal);

    [[nodiscard]] engine::Label* getTextLabel() const { return m_textLabel.get(); }

private:
    void showPhoto(int id, int kind);

    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_textLabel;
    engine::WeakPtr<engine::Label> m_textNumberLabel;
    engine::WeakPtr<engine::Node> m_medalPic;
};

using CCBPagePopupMedalInForLoader = PNNodeLoader<CCBPagePopupMedalInFor>;
