#include "Tutorial/CCBPageTutorialEnterAnimation.h"

#include "Tutorial/Guider.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/PelnoKqBridge.h"

namespace {

constexpr int kPassBtnZ = 100;
constexpr int kTextZ = 4;
constexpr std::uint8_t kOpaque = 255;
constexpr const char* kSkipCaption = "跳过";

engine::RefPtr<CCBPageTutorialEnterAnimation>& keptInstance() {
    static auto* kept = new engine::RefPtr<CCBPageTutorialEnterAnimation>();  // lives until the process ends
    return *kept;
}

/// A byte that starts a character (not a UTF-8 continuation byte).
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

CCBPageTutorialEnterAnimation* CCBPageTutorialEnterAnimation::getInstance() {
    auto& kept = keptInstance();
    if (!kept) kept = engine::RefPtr<CCBPageTutorialEnterAnimation>(create());
    return kept.get();
}

void CCBPageTutorialEnterAnimation::reload() { keptInstance() = nullptr; }

CCBPageTutorialEnterAnimation::CCBPageTutorialEnterAnimation() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
    passAnimation = false;
}

bool CCBPageTutorialEnterAnimation::isComplete(int part) {
    const bool complete = part > kLastUnfinishedPart;
    Guider::getInstance()->setAnimationComplete(complete);
    return complete;
}

void CCBPageTutorialEnterAnimation::senMessage(int part) {
    Server::request("User_Self", "newUserGuide", {{"step", part}, {"isEnterAnimation", "1"}});
}

void CCBPageTutorialEnterAnimation::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("textLabel", m_textLabel);
    bind("passBtn", m_passBtn);
}

void CCBPageTutorialEnterAnimation::onCCBLoaded() {
    if (CCBUnitButton* pass = m_passBtn.get()) {
        pass->config(kSkipCaption, this, &CCBPageTutorialEnterAnimation::passBtnSelector);
        reorderChild(pass, kPassBtnZ);
    }
    if (engine::Label* label = m_textLabel.get()) reorderChild(label, kTextZ);
}

void CCBPageTutorialEnterAnimation::prepare(const PageData& data) {
    PageBase::prepare(data);
    const int part = data.getOr<int>(kPartStart);
    if (part <= kLastUnfinishedPart) {
        runAnimation(part);
    } else {
        Guider::getInstance()->setAnimationComplete(true);
    }
}

void CCBPageTutorialEnterAnimation::runAnimation(int part) {
    m_part = part;
    switch (part) {
        case kPartStart:
            m_textPart = kPartStart;
            textMovie(getLang("text_movie_1"));
            m_part = kPartFirstHero;
            senMessage(kPartFirstHero);
            break;
        case kPartFirstHero:
            stepAvatar();
            break;
        case kPartHome:
            View::toPage(kHomePage);
            break;
        case kPartAfterName:
            m_textPart = kPartAfterName;
            textMovie(getLang("text_movie_3"));
            m_part = kPartAfterBattle;
            senMessage(kPartAfterBattle);
            break;
        case kPartAfterBattle:
            m_textPart = kPartAfterBattle;
            textMovie(getLang("text_movie_4"));
            m_part = kPartAfterBattle + 1;
            senMessage(kPartAfterBattle + 1);
            break;
        default:
            break;
    }
}

void CCBPageTutorialEnterAnimation::resetTextAnimation() {
    m_fullText.clear();
    m_shownText.clear();
    m_typedCount = 0;
    if (engine::Label* label = m_textLabel.get()) {
        label->setString("");
        label->setOpacity(kOpaque);
        label->setVisible(true);
    }
}

void CCBPageTutorialEnterAnimation::textMovie(const std::string& text) {
    QxAudioManager::stopBGMusic();
    resetTextAnimation();
    m_fullText = text;
    schedule(&CCBPageTutorialEnterAnimation::resumeAnimation, kTypingInterval);
}

void CCBPageTutorialEnterAnimation::resumeAnimation(float) {
    if (m_typedCount < m_fullText.size()) m_shownText.push_back(m_fullText[m_typedCount++]);
    // The label only ever shows whole characters.
    const bool whole = m_typedCount >= m_fullText.size() || startsCharacter(m_fullText[m_typedCount]);
    if (whole)
        if (engine::Label* label = m_textLabel.get()) label->setString(m_shownText);
    if (m_typedCount < m_fullText.size()) return;
    unschedule(&CCBPageTutorialEnterAnimation::resumeAnimation);
    QxAudioManager::stopBGMusic();
    textFinished();
}

void CCBPageTutorialEnterAnimation::textFinished() {
    // The story's pictures and its scripted battle play between these texts in the full story;
    // without them each text leads straight to what follows it.
    switch (m_textPart) {
        case kPartStart:
            stepAvatar();
            break;
        case kPartAfterName:
            runAnimation(kPartAfterBattle);
            break;
        case kPartAfterBattle:
            stepEleven();
            break;
        default:
            engine::logWarning("partIndex is error");
            break;
    }
}

void CCBPageTutorialEnterAnimation::stepAvatar() {
    View::toPage(kFirstHeroPage);
    QxAudioManager::playBGMusicGame();
}

void CCBPageTutorialEnterAnimation::stepEleven() {
    QxAudioManager::stopBGMusic();
    Guider::getInstance()->setAnimationComplete(true);
    View::toPage(kHomePage);
    QxAudioManager::playBGMusicGame();
    reload();
    showFloatBtn();
}

void CCBPageTutorialEnterAnimation::passBtnSelector(engine::Node*) {
    passAnimation = true;
    unschedule(&CCBPageTutorialEnterAnimation::resumeAnimation);
    if (m_part <= kPartHome) {
        showFloatBtn();
        runAnimation(m_part);
        return;
    }
    stepEleven();
    senMessage(kPartSkipped);
}
