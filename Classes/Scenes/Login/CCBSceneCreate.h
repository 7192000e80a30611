#pragma once
/// The name popup: a name box with a random name from the name lists, the sex, and the
/// confirmation that reports the tutorial progress and goes on with the guide or the story.

#include <random>
#include <string>

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBUnitButton;
class CCBUnitRadioButton;
class QxCCEditBox;

class CCBSceneCreate final : public PopupBase,
                             public CCNode_CCBNode,
                             public CCNode_Selector,
                             public engine::LayoutOwner {
public:
    static constexpr int kPageId = 795;
    static constexpr int kRandomBtnTag = 100;
    static constexpr int kLongestName = 20;
    static constexpr int kStoryPage = 792;
    static constexpr int kStoryAfterName = 3;
    static constexpr int kStoryDone = 6;
    static constexpr const char* kNameFile = "CONF/peoplename.txt";

    static CCBSceneCreate* create() { return engine::make<CCBSceneCreate>(); }
    CCBSceneCreate();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

    void boySelector(engine::Node* sender);
    void girlSelector(engine::Node* sender);
    void randomBtnSelector(engine::Node* sender);
    void changeName();
    [[nodiscard]] std::string getName() const;
    void sureBtnSelector(engine::Node* sender);
    void User_self_setNameSex(int code, JsonView reply);
    void User_Self_newUserGuide(int code, JsonView reply);
    [[nodiscard]] int getSexFlag() const { return m_sex; }

    /// A name from the lists: one first and one second name picked by two draws of a generator
    /// seeded with `seed`; empty when the text is no such lists.
    static std::string randomName(const std::string& listsText, unsigned seed);

private:
    engine::WeakPtr<engine::Node> m_nickNameBG;
    engine::WeakPtr<CCBUnitRadioButton> m_boy;
    engine::WeakPtr<CCBUnitRadioButton> m_girl;
    engine::WeakPtr<CCBUnitButton> m_sureBtn;
    engine::WeakPtr<CCBUnitButton> m_randomBtn;
    engine::WeakPtr<QxCCEditBox> m_nameBox;
    std::string m_name;
    int m_sex = 0;
    std::string m_sentName;
    int m_sentSex = 0;
};

using CCBSceneCreateLoader = PNNodeLoader<CCBSceneCreate>;
