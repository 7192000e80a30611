/*
 * Plays the story as a chain in which the end of each text or animation calls the next method.
 * prepare hands the part to runAnimation, which starts one stretch: the first text leads through
 * stepOne to stepFive and the first-hero page, stepSix leads into a battle, and stepNine leads
 * through stepTen to the home page. m_part is the part a skip works from, while m_textPart tells
 * textFaded what follows the current text. buildScene has to run before the steps, which use its
 * scale, centre, margin and nodes.
 */
#include "Tutorial/CCBPageTutorialEnterAnimation.h"

#include "Battle/BattleController.h"
#include "Tutorial/Guider.h"
#include "Units/CCBUnitButton.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/QxAudioManager.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/PelnoKqBridge.h"

namespace {

constexpr int kPassBtnZ = 100;
constexpr int kTextZ = 4;
constexpr std::uint8_t kOpaque = 255;
constexpr const char* kSkipCaption = "跳过";
constexpr int kBackdropZ = 0;
constexpr int kPictureZ = 1;
constexpr int kLayerZ = 2;
constexpr int kBarZ = 10;
constexpr const char* kBar = "p00_login/bg_marginH.png";
constexpr const char* kPictureFiles[] = {"p00_login/animation_1.jpg", "p00_login/animation_2.jpg",
                                         "p00_login/animation_4.jpg", "p00_login/animation_5.jpg",
                                         "p00_login/animation_6.jpg", "p00_login/animation_7.png"};
enum Picture { kOne, kTwo, kFour, kFive, kSix, kSeven };
constexpr const char* kPart3Files[] = {"p00_login/animation_3_1.png", "p00_login/animation_3_2.png",
                                       "p00_login/animation_3_3.png"};
constexpr const char* kDialogueFiles[] = {"font/font_enterDialog_1.png", "font/font_enterDialog_2.png",
                                          "font/font_enterDialog_3.png", "font/font_enterDialog_4.png"};

using engine::ActionInterval;
using engine::Vec2;

/// Moves by each offset in turn and then back by each, `times` over.
ActionInterval* shake(float step, const std::vector<Vec2>& moves, int times) {
    std::vector<ActionInterval*> parts;
    parts.reserve(moves.size() * 2);
    for (const Vec2& m : moves) parts.push_back(engine::MoveBy::create(step, m));
    // Since every offset is undone, a round ends where it began. Offsets (4, 0) and (-4, 0) with
    // step 0.02 take x through 4, 0, -4, 0; six rounds last 0.48 s.
    for (const Vec2& m : moves) parts.push_back(engine::MoveBy::create(step, -m));
    return engine::Repeat::create(engine::Sequence::create(parts), times);
}

/// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead) {
    // Tested from the highest lead byte down, since 0xF0 would pass the later tests too. A stray
    // continuation byte (0x80 to 0xBF) gives 1, so typing still advances on malformed text.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

engine::RefPtr<CCBPageTutorialEnterAnimation>& keptInstance() {
    static auto* kept = new engine::RefPtr<CCBPageTutorialEnterAnimation>();  // lives until the process ends
    return *kept;
}

}  // namespace

CCBPageTutorialEnterAnimation* CCBPageTutorialEnterAnimation::getInstance() {
    auto& kept = keptInstance();
    if (!kept) kept = engine::RefPtr<CCBPageTutorialEnterAnimation>(create());
    return kept.get();
}

void CCBPageTutorialEnterAnimation::reload() { keptInstance() = nullptr; }

// passAnimation is static, so building any page of this class, also through getInstance, clears an
// earlier skip.
CCBPageTutorialEnterAnimation::CCBPageTutorialEnterAnimation() : PageBase(kPageId) {
    m_withInfoPanel = false;
    m_withMenuPanel = false;
    passAnimation = false;
}

// A call with a low part also takes back an earlier true in the guide pointer: 0 to 4 give false,
// 5 and 6 true.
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
        // The button at 100 lies over the bars at 10; the label at 4 lies over the pictures and
        // colour layers but under the bars.
        reorderChild(pass, kPassBtnZ);
    }
    buildScene();
    if (engine::Label* label = m_textLabel.get()) reorderChild(label, kTextZ);
}

engine::Sprite* CCBPageTutorialEnterAnimation::addPicture(const char* file, int z) {
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setScale(m_scale);
    addChild(picture, z);
    return picture;
}

void CCBPageTutorialEnterAnimation::buildScene() {
    const float w = View::designWidth();
    const float h = View::designHeight();
    const Vec2 origin = View::pageOrigin();
    // The screen's middle in page coordinates: a 640 x 960 design with origin (20, 0) gives (300,
    // 480).
    m_centre = {w / 2 - origin.x, h / 2 - origin.y};
    engine::Sprite* first = engine::Sprite::create(kPictureFiles[kOne]);
    const engine::Size firstSize = first->getContentSize();
    // The first picture's width sets the scale for all, so this must precede every addPicture
    // call. A 1280 x 1600 picture on a 640 x 960 design with origin (0, 0) gives 0.5; it is then
    // 800 high and leaves a margin of (960 - 800) / 2 = 80 above and below. A picture taller than
    // the screen gives a margin of 0.
    m_scale = firstSize.width > 0 ? w / firstSize.width : 1;
    m_margin = std::max(0.f, (2 * m_centre.y - firstSize.height * m_scale) / 2);

    engine::LayerColor* backdrop = engine::LayerColor::create({0, 0, 0, 255}, 2 * w, 2 * h);
    backdrop->setPosition({-w, -h});
    addChild(backdrop, kBackdropZ);
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* picture = addPicture(kPictureFiles[i]);
        picture->setPosition(m_centre);
        m_pictures[i] = picture;
    }
    m_pictures[kOne]->setVisible(false);
    m_pictures[kTwo]->setVisible(false);
    m_pictures[kFour]->setVisible(false);
    // Starts one m_centre.y above the middle; stepFour moves it down by exactly that much.
    m_pictures[kFour]->setPosition({m_centre.x, 2 * m_centre.y});
    m_pictures[kFive]->setPosition({1.3f * m_centre.x, 1.3f * m_centre.y});
    m_pictures[kSix]->setPosition({1.2f * m_centre.x, 2.3f * m_centre.y});
    m_pictures[kSeven]->setPosition({m_centre.x, 0.9f * m_centre.y});
    // These three are visible but transparent, because stepSix and stepTen bring them in with
    // FadeIn and do not call setVisible.
    for (int i : {kFive, kSix, kSeven}) m_pictures[i]->setOpacity(0);

    // The strips wait just outside the screen: the first and third touch its right edge with their
    // left side, the second touches its left edge with its right side. With w = 640 and origin.x =
    // 20 those edges are x = 620 and x = -20.
    const Vec2 anchors[] = {{0, 1}, {1, 0.5f}, {0, 0}};
    const Vec2 places[] = {{2 * m_centre.x + origin.x, 2 * m_centre.y - m_margin},
                           {-origin.x, m_centre.y},
                           {2 * m_centre.x + origin.x, m_margin}};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* part = addPicture(kPart3Files[i]);
        part->setAnchorPoint(anchors[i]);
        part->setPosition(places[i]);
        m_parts3[i] = part;
    }

    engine::Sprite* five = m_pictures[kFive].get();
    engine::Sprite* six = m_pictures[kSix].get();
    const engine::Size s5 = five->getContentSize(), s6 = six->getContentSize();
    // Given in the parent picture's own unscaled space, so the dialogues move and grow with it.
    // The third stays at {0, 0} until stepTen places it.
    const Vec2 dialoguePlaces[] = {{s5.width / 3, s5.height * 0.8f},
                                   {s5.width / 1.5f, s5.height / 1.5f},
                                   {0, 0},
                                   {s6.width * 0.5f, s6.height * 0.75f}};
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* dialogue = engine::Sprite::create(kDialogueFiles[i]);
        dialogue->setOpacity(0);
        dialogue->setPosition(dialoguePlaces[i]);
        (i < 2 ? five : six)->addChild(dialogue, i == 3 ? 2 : 0);
        m_dialogues[i] = dialogue;
    }

    engine::LayerColor* flash = engine::LayerColor::create({255, 255, 255, 0}, 2 * w, 2 * h);
    engine::LayerColor* dark = engine::LayerColor::create({0, 0, 0, 0}, 2 * w, 2 * h);
    addChild(flash, kLayerZ);
    addChild(dark, kLayerZ);
    m_flash = flash;
    m_dark = dark;

    engine::Sprite* top = engine::Sprite::create(kBar);
    engine::Sprite* bottom = engine::Sprite::create(kBar);
    const engine::Size bar = top->getContentSize();
    for (engine::Sprite* b : {top, bottom}) {
        if (bar.width > 0 && bar.height > 0) {
            b->setScaleX(w / bar.width);
            // Four margins high, so that the bar covers the gap beside the picture and runs on
            // past the screen edge: with a margin of 80 and 2 * m_centre.y = 960 the top bar spans
            // y = 880 to 1200.
            b->setScaleY(m_margin / bar.height * 4);
        }
        addChild(b, kBarZ);
    }
    top->setAnchorPoint({0.5f, 0});
    top->setPosition({m_centre.x, 2 * m_centre.y - m_margin});
    bottom->setAnchorPoint({0.5f, 1});
    bottom->setPosition({m_centre.x, m_margin});
}

void CCBPageTutorialEnterAnimation::prepare(const PageData& data) {
    PageBase::prepare(data);
    const int* part = data.get<int>();
    if (!part) {
        // Shown without a part (a preview): the first text stands still; nothing is saved.
        if (engine::Label* label = m_textLabel.get()) label->setString(getLang("text_movie_1"));
        return;
    }
    // Parts 0 to 4 have something to play; 5 and 6 only set the flag and change no page.
    if (*part <= kLastUnfinishedPart) {
        runAnimation(*part);
    } else {
        Guider::getInstance()->setAnimationComplete(true);
    }
}

void CCBPageTutorialEnterAnimation::runAnimation(int part) {
    m_part = part;
    switch (part) {
        case kPartStart:
            // Set before textMovie, which calls textFaded at once when the text is empty, and
            // textFaded chooses by this value.
            m_textPart = kPartStart;
            textMovie(getLang("text_movie_1"));
            // Moved on to 1 while the opening still plays, so a skip, or a later run with the
            // saved part, goes to the first-hero page without replaying it.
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
            stepSix();
            // Saved as stepSix starts, so a later run that is handed 4 goes on with stepNine.
            m_part = kPartAfterBattle;
            senMessage(kPartAfterBattle);
            break;
        case kPartAfterBattle:
            stepNine();
            // 5 lies past kLastUnfinishedPart, so isComplete accepts the saved part even if the
            // player leaves during the last scene.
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
        // A fade left from an earlier text ends in textFaded; stopping it keeps that call from
        // moving the story on under the new text.
        label->stopAllActions();
        label->setString("");
        // textFinished fades the label to 0, so without this the next text would be typed unseen.
        label->setOpacity(kOpaque);
        label->setVisible(true);
    }
}

void CCBPageTutorialEnterAnimation::textMovie(const std::string& text) {
    QxAudioManager::stopBGMusic();
    resetTextAnimation();
    m_fullText = text;
    // Nothing to read: the story goes straight on, with no pause and no fade.
    if (m_fullText.empty()) return textFaded();
    schedule(&CCBPageTutorialEnterAnimation::resumeAnimation, kTypingInterval);
}

void CCBPageTutorialEnterAnimation::resumeAnimation(float) {
    if (m_typedCount < m_fullText.size()) {
        // m_typedCount counts bytes and, in well-formed text, stands at the start of a character:
        // "你a" takes it from 0 to 3 to 4 in two ticks. The min holds it to the text's size when
        // the last sequence is cut short.
        const std::size_t length = std::min(characterLength(static_cast<unsigned char>(m_fullText[m_typedCount])),
                                            m_fullText.size() - m_typedCount);
        m_shownText.append(m_fullText, m_typedCount, length);
        m_typedCount += length;
        if (engine::Label* label = m_textLabel.get()) label->setString(m_shownText);
    }
    // Tested again after the append, so the tick that types the last character also ends the
    // typing.
    if (m_typedCount < m_fullText.size()) return;
    unschedule(&CCBPageTutorialEnterAnimation::resumeAnimation);
    textFinished();
}

void CCBPageTutorialEnterAnimation::textFinished() {
    QxAudioManager::stopBGMusic();
    engine::Label* label = m_textLabel.get();
    // With no label there is no fade to wait for, so the next step is called directly.
    if (!label) return textFaded();
    label->runAction(
        engine::Sequence::create({engine::DelayTime::create(kTextStay), engine::FadeTo::create(kTextFade, 0),
                                  engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::textFaded})}));
}

void CCBPageTutorialEnterAnimation::textFaded() {
    // m_part cannot serve here, as it has already moved on: during the first text it is 1 while
    // m_textPart is 0. No text sets 2, which would end in the warning.
    switch (m_textPart) {
        case 0:
            return stepOne();
        case 1:
            return stepAvatar();
        case 3:
            return stepEight();
        case 4:
            return stepTen();
        default:
            engine::logWarning("partIndex is error");
            break;
    }
}

void CCBPageTutorialEnterAnimation::playOnce(const char* music) {
    QxAudioManager::stopBGMusic();
    QxAudioManager::playBGMusic(music, false);
}

void CCBPageTutorialEnterAnimation::stepOne() {
    playOnce("sound/music_enterAnimation_1.mp3");
    engine::Sprite* one = m_pictures[kOne].get();
    if (!one) return;
    const engine::Size size = one->getContentSize();
    one->setVisible(true);
    one->setScale(3 * m_scale);
    one->setPosition({-size.width * 0.5f * m_scale * 0.4f, -size.height * 0.5f * m_scale * 0.4f});
    one->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(4, m_scale), engine::MoveTo::create(4, m_centre)}),
         engine::FadeOut::create(2), engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepTwo})}));
}

void CCBPageTutorialEnterAnimation::stepTwo() {
    if (engine::Sprite* one = m_pictures[kOne].get()) one->removeFromParent(true);
    engine::Sprite* two = m_pictures[kTwo].get();
    if (!two) return;
    const float height = two->getContentSize().height;
    two->setVisible(true);
    two->setScale(8 * m_scale);
    two->setPosition({m_centre.x, m_margin * 1.5f});
    two->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 2 * m_scale),
         shake(0.02f, {{4, 0}, {-4, 0}, {0, 4}, {0, -4}, {4, 0}, {-4, 0}}, 2), engine::DelayTime::create(0.5f),
         engine::Spawn::create({engine::ScaleTo::create(3, m_scale), engine::MoveTo::create(3, m_centre)}),
         engine::DelayTime::create(1),
         engine::Spawn::create({engine::MoveBy::create(3, {0, -height * m_scale * 0.15f * m_scale}),
                                engine::ScaleTo::create(3, 1.4f * m_scale)}),
         engine::FadeOut::create(2), engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepThree})}));
}

void CCBPageTutorialEnterAnimation::stepThree() {
    if (engine::Sprite* two = m_pictures[kTwo].get()) two->removeFromParent(true);
    playOnce("sound/music_enterAnimation_3.mp3");
    // Equals the design width, because m_centre.x has the origin taken off: 2 * 300 + 2 * 20 =
    // 640. The first strip's left side thus goes from 620 to -20, the left screen edge.
    const float travel = 2 * m_centre.x + 2 * View::pageOrigin().x;
    // The strips slide in one after another, 0.1 s each; the last lands at 0.6 s, just as the
    // flash below starts to flicker.
    const float delays[] = {0, 0.2f, 0.5f};
    const float directions[] = {-1, 1, -1};
    for (int i = 0; i < 3; ++i) {
        if (engine::Sprite* part = m_parts3[i].get())
            part->runAction(engine::Sequence::create(
                {engine::DelayTime::create(delays[i]), engine::MoveBy::create(0.1f, {directions[i] * travel, 0})}));
    }
    const Vec2 corner{-View::designWidth() / 2, -View::designHeight() / 2};
    if (engine::LayerColor* flash = m_flash.get()) {
        flash->setPosition(corner);
        std::vector<ActionInterval*> steps{engine::DelayTime::create(0.6f)};
        for (std::uint8_t level : {200, 50, 200, 50, 255, 0}) steps.push_back(engine::FadeTo::create(0.1f, level));
        steps.push_back(engine::DelayTime::create(0.5f));
        flash->runAction(engine::Sequence::create(steps));
    }
    // This layer's sequence carries the story on. The flash is over at 0.6 + 6 * 0.1 + 0.5 = 1.7
    // s, darkening starts at 2 s and stepFour comes at 3 s, so the strips are removed behind full
    // black.
    if (engine::LayerColor* dark = m_dark.get()) {
        dark->setPosition(corner);
        dark->runAction(
            engine::Sequence::create({engine::DelayTime::create(2), engine::FadeTo::create(1, kOpaque),
                                      engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepFour})}));
    }
}

void CCBPageTutorialEnterAnimation::stepFour() {
    playOnce("sound/music_enterAnimation_2.mp3");
    for (auto& part : m_parts3)
        if (engine::Sprite* p = part.get()) p->removeFromParent(true);
    if (engine::LayerColor* flash = m_flash.get()) flash->setVisible(false);
    // Left visible, the opaque layer at z 2 would cover the pictures that follow, which are at z
    // 1.
    if (engine::LayerColor* dark = m_dark.get()) dark->setVisible(false);
    engine::Sprite* four = m_pictures[kFour].get();
    if (!four) return;
    four->setVisible(true);
    // The shake lasts 8 * 0.04 * 6 = 1.92 s and so settles before the 2.5 s move has ended.
    four->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::MoveBy::create(2.5f, {0, -m_centre.y}),
                                shake(0.04f, {{7, 0}, {-7, 0}, {0, 7}, {0, -7}}, 6),
                                engine::FadeTo::create(2.5f, 180)}),
         engine::FadeOut::create(0.5f), engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepFive})}));
}

void CCBPageTutorialEnterAnimation::stepFive() {
    m_textPart = 1;
    textMovie(getLang("text_movie_2"));
}

void CCBPageTutorialEnterAnimation::stepSix() {
    playOnce("sound/music_enterAnimation_4.mp3");
    engine::Sprite* five = m_pictures[kFive].get();
    if (!five) return;
    const engine::Size size = five->getContentSize();
    five->setScale(1.8f * m_scale);
    // The dialogues run on their own clocks, so their delays must match the picture's sequence
    // below: its first pan ends at about 4.76 s and its second at about 7.06 s, and the dialogues
    // appear at 4.5 s and 7 s. Change a time in one and the other needs adjusting.
    for (int i = 0; i < 2; ++i) {
        if (engine::Sprite* d = m_dialogues[i].get())
            d->runAction(
                engine::Sequence::create({engine::DelayTime::create(i == 0 ? 4.5f : 7.f), engine::FadeIn::create(0.1f),
                                          engine::DelayTime::create(1), engine::FadeOut::create(0.1f)}));
    }
    five->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1), shake(0.02f, {{-4, 0}, {4, 0}}, 6), engine::DelayTime::create(1),
         shake(0.02f, {{-4, 0}, {4, 0}}, 6), engine::DelayTime::create(1),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.8f, 1.5f * m_scale),
              engine::MoveBy::create(0.8f, {size.width * m_scale * 0.125f * m_scale, -size.height / 3 * m_scale})}),
         engine::DelayTime::create(1.5f),
         engine::MoveBy::create(0.8f, {-size.width * m_scale * 0.5f * m_scale, size.height * 0.25f * m_scale}),
         engine::DelayTime::create(1.5f),
         engine::Spawn::create({engine::ScaleTo::create(0.8f, m_scale), engine::MoveTo::create(0.8f, m_centre)}),
         engine::DelayTime::create(1), engine::FadeOut::create(1),
         engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepSeven})}));
}

void CCBPageTutorialEnterAnimation::stepSeven() {
    m_textPart = 3;
    textMovie(getLang("text_movie_3"));
}

void CCBPageTutorialEnterAnimation::stepEight() {
    // The chain stops here for the battle. Part 4 is already saved, and within this class stepNine
    // is reached only when runAnimation gets that part.
    BattleController::getInstance()->fight(BattleTypes::kCampaign, "User_Self", "userGuideFighting");
}

void CCBPageTutorialEnterAnimation::stepNine() {
    QxAudioManager::stopBGMusic();
    m_textPart = 4;
    textMovie(getLang("text_movie_4"));
}

void CCBPageTutorialEnterAnimation::stepTen() {
    QxAudioManager::stopBGMusic();
    Guider::getInstance()->setAnimationComplete(true);
    engine::Sprite* six = m_pictures[kSix].get();
    // stepEleven otherwise hangs on this picture's sequence, so without the picture it is called
    // directly and the story still ends.
    if (!six) return stepEleven();
    six->setScale(3 * m_scale);
    if (engine::Sprite* d = m_dialogues[2].get()) {
        d->setAnchorPoint({0, 0});
        d->setPosition({six->getContentSize().width / 3, m_scale * 15 + m_margin * 2});
        d->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.5f * m_scale),
                                               engine::DelayTime::create(2), engine::FadeIn::create(0.1f),
                                               engine::DelayTime::create(2), engine::FadeOut::create(0.1f)}));
    }
    // The side actions end before the main picture's sequence does at about 10.96 s: this one at
    // 10.5 s, the dialogues at 4.3 s and 9.7 s. Longer ones would be overtaken by stepEleven.
    if (engine::Sprite* seven = m_pictures[kSeven].get())
        seven->runAction(engine::Sequence::create(
            {engine::DelayTime::create(6),
             engine::Spawn::create({engine::FadeIn::create(1), engine::MoveBy::create(1, {0, 40})}),
             engine::DelayTime::create(2.5f),
             engine::Spawn::create({engine::FadeOut::create(1), engine::MoveBy::create(1, {0, 60})})}));
    if (engine::Sprite* d = m_dialogues[3].get())
        d->runAction(engine::Sequence::create({engine::DelayTime::create(7.5f), engine::FadeIn::create(0.1f),
                                               engine::DelayTime::create(2), engine::FadeOut::create(0.1f)}));
    six->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1), shake(0.02f, {{-4, 0}, {4, 0}}, 6), engine::DelayTime::create(1),
         shake(0.02f, {{-4, 0}, {4, 0}}, 6), engine::DelayTime::create(1.5f),
         engine::Spawn::create({engine::MoveTo::create(0.8f, m_centre), engine::ScaleTo::create(1, m_scale)}),
         engine::DelayTime::create(5.5f),
         engine::CallFunc::create({this, &CCBPageTutorialEnterAnimation::stepEleven})}));
}

void CCBPageTutorialEnterAnimation::stepAvatar() {
    // Only a break in the story: the complete flag stays untouched, as parts 3 and 4 are still to
    // come.
    View::toPage(kFirstHeroPage);
    QxAudioManager::playBGMusicGame();
}

void CCBPageTutorialEnterAnimation::stepEleven() {
    QxAudioManager::stopBGMusic();
    // Repeated from stepTen because a skip can arrive here without passing through it.
    Guider::getInstance()->setAnimationComplete(true);
    View::toPage(kHomePage);
    QxAudioManager::playBGMusicGame();
    reload();
    showFloatBtn();
}

void CCBPageTutorialEnterAnimation::passBtnSelector(engine::Node*) {
    passAnimation = true;
    // A tick left running would reach textFinished and carry the story on after the skip.
    unschedule(&CCBPageTutorialEnterAnimation::resumeAnimation);
    stopAllActions();
    // A skip during the opening finds m_part at 1 and still has to lead to the first-hero choice.
    // After the name scene m_part is 4 or 5, so the story ends at home and 6 is saved, which
    // isComplete counts as done.
    if (m_part <= kPartHome) {
        showFloatBtn();
        runAnimation(m_part);
        return;
    }
    stepEleven();
    senMessage(kPartSkipped);
}
