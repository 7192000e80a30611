/*
 * Builds a row of page buttons over a stretched ground picture and passes their taps on. init()
 * lays everything out once, from the design width. Each button carries its page identifier as its
 * tag, which lets getPageBtn() find the button of a page and pageBtnSelector() find the page of a
 * button. Mark and badge start hidden, and changeStatus() sets the badge from the player's level
 * at the moment of the call.
 */
#include "Panels/CCBMenuPanel.h"

#include "Conf/GameConfig.h"
#include "Data/PNUserData.h"
#include "Units/UnitLayout.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "frame/Display.h"
#include "frame/Lang.h"
#include "frame/View.h"

namespace {
/// The stretchable middle of the bar's ground, in pixels of the picture.
const engine::Rect kBackgroundInsets{135, 0, 355, 90};
constexpr float kPulseDuration = 0.5f;
constexpr float kPulseFactor = 1.2f;
constexpr float kPulseStart = 0.9f;
}  // namespace

// Leaves equal gaps between the buttons and at both ends, inside the margins. At width 640 the gap
// is (640 - 10 - 390) / 7, about 34.3, so button 0 is centred at about 71.8 and button 5 at about
// 568.2, the same distance from the right edge. Below a width of 400 the gap turns negative and
// the buttons overlap.
float CCBMenuPanel::buttonCentreX(int index, float width) {
    const auto n = static_cast<float>(kPages.size());
    const float gap = (width - 2 * kMargin - n * kButtonWidth) / (n + 1);
    return gap + kMargin + kButtonWidth / 2 + static_cast<float>(index) * (gap + kButtonWidth);
}

bool CCBMenuPanel::init() {
    if (!engine::Layer::init()) return false;
    const float width = View::designWidth();
    addBackground(width);
    for (std::size_t i = 0; i < kPages.size(); ++i) addPageButton(kPages[i], buttonCentreX(static_cast<int>(i), width));
    return true;
}

void CCBMenuPanel::addBackground(float width) {
    auto* ground = engine::Scale9Sprite::create(kBackground, kBackgroundInsets);
    ground->setAnchorPoint({0, 0});
    ground->setPosition(0, 0);
    ground->setPreferredSize({width, kHeight});
    addChild(ground, kBackgroundZ);
}

void CCBMenuPanel::addPageButton(int pageId, float x) {
    // A layout that cannot be read costs only this button; the others keep their places, since x
    // depends on the index alone.
    CCBUnitButton* button = UnitLayout::read<CCBUnitButton>(kButtonFile, CCBUnitButton::kReaderName);
    if (!button) return;
    button->setTag(pageId);
    button->config(Lang::getString(kLabelBundle, Lang::getPageBundle(pageId)), this, &CCBMenuPanel::pageBtnSelector);
    if (engine::Label* label = button->getLabel()) {
        button->reorderChild(label, kLabelZ);
        label->setVisible(false);
    }
    engine::Node* mark = button->getChildByTag(kMarkTag);
    engine::Node* badge = button->getChildByTag(kBadgeTag);
    if (mark) Display::playZoomInOut(mark, kPulseDuration, kPulseFactor, kPulseStart);
    if (badge) badge->setVisible(false);
    // Page 100 takes p03_menu/icon_menu_100.png. The icon lies at z 1, under the mark and badge at
    // 2 and the label at 3.
    button->addChild(engine::Sprite::create(Lang::format(kIconFormat, pageId)), kIconZ);
    if (mark) {
        button->reorderChild(mark, kMarkZ);
        mark->setVisible(false);
    } else {
        engine::logMissing(fmt::format("{}: no attention mark (child {})", kButtonFile, kMarkTag));
    }
    if (badge) {
        button->reorderChild(badge, kMarkZ);
    } else {
        engine::logMissing(fmt::format("{}: no badge (child {})", kButtonFile, kBadgeTag));
    }
    button->setPosition(x, kButtonY);
    addChild(button);
}

CCBUnitButton* CCBMenuPanel::getPageBtn(int pageId) const {
    // Only listed pages are looked up, so a tag that some other child happens to carry is not
    // taken for a button.
    for (int page : kPages)
        if (page == pageId) return getChildByTag<CCBUnitButton>(pageId);
    return nullptr;
}

void CCBMenuPanel::changeStatus(int pageId) {
    CCBUnitButton* button = getPageBtn(pageId);
    if (!button) return;
    if (engine::Node* badge = button->getChildByTag(kBadgeTag))
        badge->setVisible(PNUserData::getInstance()->getLv() < kBadgeUntilLevel);
}

void CCBMenuPanel::pageBtnSelector(engine::Node* node) {
    if (node) GameConfig::tryToPage(node->getTag());
}
