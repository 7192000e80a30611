#include "Scenes/Login/CCBSceneCreate.h"

#include "Data/PNUserData.h"
#include "Tutorial/CCBPageTutorialEnterAnimation.h"
#include "Tutorial/Guider.h"
#include "Tutorial/TutorialManager.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/FileUtils.h"
#include "engine/MemberBinder.h"
#include "engine/Time.h"
#include "frame/JsonUtil.h"
#include "frame/PNCCBUtil.h"
#include "frame/QxCCEditBox.h"
#include "frame/QxTopLayer.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

/// Picks one text of a list with a non-negative 31-bit draw; empty for an empty list.
std::string pick(const Json::Value& list, std::uint32_t draw) {
    if (!list.isArray() || list.empty()) return {};
    return JsonUtil::getString(list, static_cast<int>(draw % list.size()));
}

}  // namespace

CCBSceneCreate::CCBSceneCreate() : PopupBase(kPageId) {}

void CCBSceneCreate::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nickNameBG", m_nickNameBG);
    bind("boySelected", m_boy);
    bind("girlSelected", m_girl);
    bind("sureBtn", m_sureBtn);
}

void CCBSceneCreate::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    const int priority = getPageTouchPriority();
    if (engine::Node* bg = m_nickNameBG.get()) {
        QxCCEditBox* box = PNCCBUtil::createInput(bg, getLang("title"));
        box->setMaxLength(kLongestName);
        box->setTouchPriority(priority);
        m_nameBox = box;
    }
    if (auto* dice = getChildByTag<engine::Sprite>(kRandomBtnTag)) {
        CCBUnitButton* random = CCBUnitButton::replaceSprite(dice);
        if (random) {
            random->setSelector(this, &CCBSceneCreate::randomBtnSelector);
            random->setTouchPriority(priority);
            m_randomBtn = random;
        }
    }
    if (CCBUnitButton* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBSceneCreate::sureBtnSelector);
        sure->setTouchPriority(priority);
    }
    if (CCBUnitRadioButton* boy = m_boy.get()) {
        boy->setSelector(this, &CCBSceneCreate::boySelector);
        boy->setTouchPriority(priority);
        boy->setSelected(true);
    }
    if (CCBUnitRadioButton* girl = m_girl.get()) {
        girl->setSelector(this, &CCBSceneCreate::girlSelector);
        girl->setTouchPriority(priority);
    }
    changeName();
}

void CCBSceneCreate::boySelector(engine::Node*) {
    m_sex = 0;
    if (m_boy) m_boy->setSelected(true);
    if (m_girl) m_girl->setSelected(false);
}

void CCBSceneCreate::girlSelector(engine::Node*) {
    m_sex = 1;
    if (m_girl) m_girl->setSelected(true);
    if (m_boy) m_boy->setSelected(false);
}

void CCBSceneCreate::randomBtnSelector(engine::Node*) { changeName(); }

std::string CCBSceneCreate::randomName(const std::string& listsText, unsigned seed) {
    const std::optional<Json::Value> lists = JsonUtil::parse(listsText);
    if (!lists || !lists->isObject()) return {};
    // A generator of the name's own, so that naming leaves every other draw of the game alone.
    std::minstd_rand generator(seed);
    const auto first = static_cast<std::uint32_t>(generator() & 0x7fffffff);
    const auto second = static_cast<std::uint32_t>(generator() & 0x7fffffff);
    const std::string a = pick(JsonUtil::member(*lists, "firstNames"), first);
    const std::string b = pick(JsonUtil::member(*lists, "secondNames"), second);
    if (a.empty() || b.empty()) return {};
    return a + b;
}

void CCBSceneCreate::changeName() {
    const auto seconds = static_cast<unsigned>(engine::Clock::nowSeconds());
    m_name = randomName(engine::FileUtils::get().readText(kNameFile).value_or(""), seconds);
    if (QxCCEditBox* box = m_nameBox.get()) box->setText(m_name);
}

std::string CCBSceneCreate::getName() const { return m_nameBox ? m_nameBox->getText() : std::string(); }

void CCBSceneCreate::sureBtnSelector(engine::Node*) {
    const std::string name = getName();
    if (name.empty()) return QxTopLayer::ShowPromt(getLang("title").c_str());
    // What was sent is what the server keeps, even when the box is edited before the reply.
    m_sentName = name;
    m_sentSex = m_sex;
    Server::request("User_Self", "setNameSex", {{"name", name}, {"sex", m_sex}}, this,
                    &CCBSceneCreate::User_self_setNameSex);
}

void CCBSceneCreate::User_self_setNameSex(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData::getInstance()->setName(m_sentName);
    PNUserData::getInstance()->setSex(m_sentSex);
    Server::request("User_Self", "newUserGuide", {{"step", "3"}, {"isEnterAnimation", "1"}}, this,
                    &CCBSceneCreate::User_Self_newUserGuide);
}

void CCBSceneCreate::User_Self_newUserGuide(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    closePopup();
    if (CCBPageTutorialEnterAnimation::passAnimation) {
        CCBPageTutorialEnterAnimation::getInstance()->senMessage(kStoryDone);
        Guider::getInstance()->setAnimationComplete(true);
        TutorialManager* tutorial = TutorialManager::getInstance();
        if (!Guider::getInstance()->getActive() && !tutorial->isComplete(TutorialManager::kPlayerGuide))
            tutorial->activate(TutorialManager::kPlayerGuide);
        return;
    }
    View::toPage(kStoryPage, PageData(kStoryAfterName));
}
