/*
 * Declares the popup together with the data of the last good reply and weak pointers to the nodes
 * drawn from it. The node tree owns the nodes, so a pointer becomes null once its node is gone and
 * is tested before use. The data outlives the drawing and can be read through the getters.
 */
#pragma once
/// A friend's honours (744): the friend's head and name, how often the friend's heroes stood
/// first, second and third, and the friend's medals in a grid of four a row with their counts.

#include <json/value.h>

#include <string>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitHead.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class PNScrollView;

class CCBPopupHomeSocialFriendMedal : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 744;
    static constexpr int kFirstHoldersPage = 168;
    static constexpr int kTemplateTag = 1;
    // This node and the next are spacers: only the width of this one and the height of the other
    // are used.
    static constexpr int kColumnGapTag = 2;
    static constexpr int kRowGapTag = 3;
    static constexpr int kListAreaTag = 1001;
    static constexpr int kPerRow = 4;
    // Sets the length of m_nodes and also the number of ranks drawn, so both change together.
    static constexpr int kRanks = 3;
    static constexpr const char* kPlatePicture = "p01_common/bg_text_small.png";
    // The medal's id fills the number: id 7 gives "p10_home/medal_7.png". The digit's file name
    // works the same way.
    static constexpr const char* kMedalPicture = "p10_home/medal_%d.png";
    static constexpr const char* kMedalDigit = "font/font_medal_%d.png";

    CCBPopupHomeSocialFriendMedal() : PopupBase(kPageId) {}
    static CCBPopupHomeSocialFriendMedal* create() { return engine::make<CCBPopupHomeSocialFriendMedal>(); }
    /// Opens the box for the veteran's first friend.
    static PageBase* gallerySample();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    // Call it on a loaded popup; until the reply comes, only the name and head are shown.
    void initWithFriendInfo(const std::string& name, const std::string& head, const std::string& userId);
    void Honor_getInfo(int code, JsonView reply);
    // Leaves for kFirstHoldersPage and closes this popup.
    void peopleBtnSelector(engine::Node* sender);
    void btnSelector(engine::Node* sender);

    [[nodiscard]] const std::vector<int>& getHeroRank() const { return m_heroRank; }
    [[nodiscard]] const Json::Value& getMedals() const { return m_medals; }
    [[nodiscard]] PNScrollView* getScrollView() const { return m_scrollView.get(); }
    /// The medal buttons in grid order.
    [[nodiscard]] std::vector<CCBUnitButton*> medalButtons() const;
    /// Rows of a grid of `medals`, four a row.
    [[nodiscard]] static int rowsFor(int medals) { return (medals + kPerRow - 1) / kPerRow; }

private:
    void initUserInfo();
    void initUserRander();
    void initMedalList();
    void addMedal(engine::Node* content, int k, JsonView medal, engine::Vec2 at);

    engine::WeakPtr<engine::Label> m_titleLabel;
    engine::WeakPtr<engine::Label> m_nameLabel;
    engine::WeakPtr<CCBUnitHead> m_head;
    // Index 0 to 2 matches the order of m_heroRank.
    engine::WeakPtr<engine::Node> m_nodes[kRanks];
    engine::WeakPtr<CCBUnitButton> m_peopleBtn;
    engine::WeakPtr<PNScrollView> m_scrollView;
    // Holds only medals that got a button; use a button's tag, not its place here, to find its
    // medal.
    std::vector<engine::WeakPtr<CCBUnitButton>> m_medalButtons;
    engine::Size m_templateSize;
    engine::Vec2 m_templatePosition;
    std::string m_name, m_headPic, m_userId;
    // Starts as an empty array, so its size and entries can be asked for before a reply.
    Json::Value m_medals{Json::arrayValue};
    std::vector<int> m_heroRank;
};

using CCBPopupHomeSocialFriendMedalLoader = PNNodeLoader<CCBPopupHomeSocialFriendMedal>;
