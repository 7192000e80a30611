#pragma once
/// The pet page (120): the player's two pet companions with level, stars, experience and values
/// now and at the next step. The lottery page raises experience and stars, "magical" raises the
/// level once ten stars are reached, the form popup changes the pet's look, and a button switches
/// which pet fights. Stroking the big picture lets hearts rise.

#include <random>
#include <vector>

#include "Data/LotteryInfo.h"
#include "Data/PNPetInfo.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "Units/CCBUnitSelectorH.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventListener.h"

class QxButton;

class CCBPageHomePet : public QxEventListener,
                       public PageBase,
                       public CCNode_CCBNode,
                       public CCBPage_Title,
                       public engine::LayoutOwner {
public:
    static constexpr int kPageId = 120;
    static constexpr int kLotteryPage = 122;
    static constexpr int kFormPopup = 714;
    static constexpr int kFirstStarTag = 11;
    static constexpr int kPicturePlaceTag = 99;
    static constexpr int kPictureTag = 102;
    /// Each rising heart.
    static constexpr int kHeartTag = 103;
    /// The fighter switch always names this pet; the server swaps the two.
    static constexpr const char* kSwitchConfId = "5001";

    CCBPageHomePet();
    static CCBPageHomePet* create() { return engine::make<CCBPageHomePet>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void parseJson(JsonView reply);
    void changePetInfo(int index);

    void petUp(engine::Node* sender);
    void petAward(engine::Node* sender);
    void petchangeFightStatus(engine::Node* sender);
    void PetAvatir(engine::Node* sender);
    void changePanel(engine::Node* sender);

    void Pet_getDetailHandler(int code, JsonView reply);
    void Pet_trainHandler(int code, JsonView reply);
    void Pet_magicalHandler(int code, JsonView reply);
    void Pet_changeStatusHandler(int code, JsonView reply);
    void Pet_changeRoleHandler(int code, JsonView reply);

    void PetGrowCallBack(QxEvent* event);
    void changeStatusCallBack(QxEvent* event);
    void petUpheard(QxEvent* event);
    void PetInfoScaleBtn(QxEvent* event);

    [[nodiscard]] int getStar() const { return m_star; }
    void setStar(int star) { m_star = star; }

    [[nodiscard]] const std::vector<engine::RefPtr<PNPetInfo>>& getPets() const { return m_pets; }
    [[nodiscard]] PNPetInfo* getShownPet() const { return m_pet.get(); }
    [[nodiscard]] LotteryInfo* getLotteryInfo() const { return m_lottery.get(); }
    [[nodiscard]] int getPanelState() const { return m_panelState; }
    [[nodiscard]] engine::ProgressTimer* getBar() const { return m_bar.get(); }
    [[nodiscard]] CCBUnitButton* button(const std::string& member) const;
    [[nodiscard]] engine::Label* label(const std::string& member) const;
    [[nodiscard]] QxButton* getPicture() const;

private:
    void floatText(const std::string& text);
    void showHeart();
    int random() { return static_cast<int>(m_random() & 0x7fffffff); }

    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitSelectorH> m_naviBar;
    std::vector<std::pair<std::string, engine::WeakPtr<engine::Label>>> m_labels;
    std::vector<std::pair<std::string, engine::WeakPtr<CCBUnitButton>>> m_buttons;
    engine::WeakPtr<engine::Sprite> m_petHead;
    engine::WeakPtr<engine::Sprite> m_experienceLine;
    engine::WeakPtr<engine::Node> m_infoPanel, m_infoNextPanel, m_petInfoBG, m_petInfoBGBig;
    engine::WeakPtr<engine::ProgressTimer> m_bar;

    std::vector<engine::RefPtr<PNPetInfo>> m_pets;
    int m_index = 0;
    engine::RefPtr<PNPetInfo> m_pet;
    /// The form asked for in the last "changeStatus".
    int m_requestedForm = 1;
    int m_panelState = 1;
    engine::Vec2 m_picturePosition;
    engine::RefPtr<LotteryInfo> m_lottery;
    int m_star = 0;
    std::minstd_rand m_random;
};

using CCBPageHomePetLoader = PNNodeLoader<CCBPageHomePet>;
