/*
 * Shows a team reply as a strip of radio items and draws the chosen hero's figures in tagged lines
 * of the layout. prepare builds the scroll area, moves the layout's items into it, stores the
 * heroes by slot and draws slot 1; later choices come through slotSelector to renderHero. Both
 * steps share m_heroes, whose keys equal the item tags, so a tapped item's tag is also the key of
 * its hero. The optional buttons stay hidden until addBtn is called.
 */
#include "Popup/CCBPagePopupOtherTeam.h"

#include "Conf/EquipConfig.h"
#include "Conf/HeroConfig.h"
#include "Conf/SkillConfig.h"
#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "Panels/CCBTeamPanelItem.h"
#include "Popup/PairedButtons.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroValue.h"
#include "Units/UnitPicture.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"

namespace {
constexpr const char* kLineTitles[] = {"战力:", "生命:", "防御:", "攻击:", "技能:"};
/// A hero whose skill stage is above 1 has its second skill open.
constexpr int kSecondSkillStage = 1;
}  // namespace

CCBPagePopupOtherTeam::CCBPagePopupOtherTeam()
    : PopupBase(kPageId),
      CCBNode_RadioGroup(nullptr, CCNode_Selector::Selector(this, &CCBPagePopupOtherTeam::slotSelector)) {}

void CCBPagePopupOtherTeam::prepare(const PageData& data) {
    configPopupNode(this, Lang::getPageName(kPageId));
    for (int i = 0; i < static_cast<int>(std::size(kLineTitles)); ++i)
        if (auto* line = dynamic_cast<CCBUnitHeroValue*>(getChildByTag(kFightLine + i))) line->setTitle(kLineTitles[i]);
    // These parts belong to the layout but are optional. setLine shows a skill line again when a
    // hero has that skill, and addBtn deals with the two buttons.
    for (int tag : {kSecondSkillLine, kThirdSkillLine, kFirstBtnTag, kSecondBtnTag})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);

    engine::Node* area = getChildByTag(kListAreaTag);
    engine::Node* slots = getChildByTag(kSlotsTag);
    // Leaving here happens before the strip exists, so the heroes are not read and nothing is
    // drawn beyond the titles.
    if (!area || !slots) return engine::logMissing("other team: no list area or slots");
    auto* content = PNContainLayer::create(getPageTouchPriority() + 1);
    PNScrollView* scroll = PNScrollView::create(getPageTouchPriority() + 1, area->getContentSize(), content);
    if (!scroll) return;
    scroll->setDirection(engine::ScrollDirection::Horizontal);
    scroll->setPosition(area->getPosition());
    addChild(scroll);
    m_scrollView = scroll;
    m_content = content;
    // The radio items will live in the content layer and not in the popup itself, so the group is
    // pointed there before the first configRadioItem call.
    setContainer(content);

    const Json::Value* reply = data.get<Json::Value>();
    const JsonView heroes = reply ? JsonView(*reply)["fightHeroInfo"] : JsonView();
    int count = 0;
    // Heroes are packed from slot 1 without gaps: an entry that is no object uses up no slot, and
    // those after the sixth are dropped. With hero, non-object, hero in the reply, slots 1 and 2
    // are filled.
    for (const JsonView& hero : heroes.elements())
        if (hero.isObject() && count < kSlots) m_heroes[++count] = PNHeroDescInfo::create(hero.value());
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* item = dynamic_cast<CCBTeamPanelItem*>(slots->getChildByTag(slot));
        if (!item) continue;
        // Taking the item from its old parent drops that parent's reference. This one keeps the
        // item alive until the content layer has taken it.
        engine::RefPtr<CCBTeamPanelItem> keep(item);
        item->removeFromParent();
        content->addChild(item);
        item->setTouchPriority(getPageTouchPriority() + 2);
        configRadioItem(slot, slot == 1);
        if (PNHeroDescInfo* hero = heroAt(slot)) {
            item->setHeroInfo(hero);
        } else {
            // An empty team place: no hero, no touch, no inner frame.
            item->setEnabled(false);
            if (CCBUnitHead* head = item->getHead()) head->setVisible(false);
            if (engine::Sprite* add = item->getAddIcon()) add->setVisible(false);
        }
    }
    const engine::Node* first = content->getChildByTag(1);
    const engine::Node* last = content->getChildByTag(kSlots);
    // The first item's left margin is repeated after the last one. With the first at x 10 and the
    // last at x 510, 90 wide, the content is 510 + 90 + 10 = 610 wide. If either end is missing,
    // the content is as wide as the visible area.
    const float width = last && first ? last->getPositionX() + last->getContentSize().width + first->getPositionX()
                                      : area->getContentSize().width;
    content->setContentSize({width, area->getContentSize().height});
    renderHero(1);
}

// Gives null for an empty slot and for a number outside 1 to 6, so callers must check the result.
// The map keeps ownership of the hero.
PNHeroDescInfo* CCBPagePopupOtherTeam::heroAt(int slot) const {
    auto it = m_heroes.find(slot);
    return it == m_heroes.end() ? nullptr : it->second.get();
}

void CCBPagePopupOtherTeam::slotSelector(engine::Node* sender) {
    if (sender) renderHero(sender->getTag());
}

void CCBPagePopupOtherTeam::renderHero(int slot) {
    // setLine only ever shows lines, so the optional ones are hidden first. Otherwise a hero
    // without a second or third skill would keep the line of the hero drawn before.
    for (int tag : {kSecondSkillLine, kThirdSkillLine})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
    PNHeroDescInfo* hero = heroAt(slot);
    if (!hero) return;  // an empty team draws what exists
    const HeroConfig* config = HeroConfig::getByTag(hero->confId);
    if (config) showJob(config->getJobClass());
    setLine(kFightLine, std::to_string(hero->getFightPow()));
    setLine(kFightLine + 1, std::to_string(hero->hp));
    setLine(kFightLine + 2, std::to_string(hero->defense));
    setLine(kFightLine + 3, std::to_string(hero->attack));
    // An unknown skill id yields an empty text, so its line is still shown, with a title and no
    // name.
    auto skillName = [](int id) {
        const SkillConfig* skill = SkillConfig::getByTag(id);
        return skill ? skill->getName() : std::string();
    };
    if (config) setLine(kSkillLine, skillName(config->skill1));
    if (config && hero->skill > kSecondSkillStage) setLine(kSecondSkillLine, skillName(config->skill2));
    // The third skill's id comes from the hero and not from its configuration, so this line can be
    // drawn even when no HeroConfig was found. The first two need the configuration.
    if (hero->skill3 > 0) setLine(kThirdSkillLine, skillName(hero->skill3));
}

void CCBPagePopupOtherTeam::setLine(int tag, const std::string& value) {
    auto* line = dynamic_cast<CCBUnitHeroValue*>(getChildByTag(tag));
    if (!line) return;
    line->setVisible(true);
    line->setValue(value, true);
}

// The icon's tag records the job it shows: job 3 is tagged 23, and the layout's own icon, tagged
// 21, counts as job 1. Comparing tags avoids rebuilding an icon that is already right.
void CCBPagePopupOtherTeam::showJob(int job) {
    // After the first swap the tag follows the job, so the icon can no longer be looked up by 21.
    // The weak pointer finds it from then on.
    engine::Node* old = m_jobIcon ? m_jobIcon.get() : getChildByTag(kJobIconTag);
    if (!old || old->getTag() == job + kJobIconBase) return;  // that job's icon is shown
    const std::string picture = Lang::format(kJobIcon, job);
    // The picture is tested before the old icon is touched, so a missing file leaves the previous
    // icon in place.
    if (!UnitPicture::loads(picture)) return engine::logMissing("other team: no job icon " + picture);
    engine::Sprite* icon = engine::Sprite::create(picture);
    icon->setScale(old->getScale());
    icon->setAnchorPoint(old->getAnchorPoint());
    icon->setPosition(old->getPosition());
    // Scale, anchor and position have to be copied before this call, since removal may destroy the
    // old icon.
    old->removeFromParent();
    addChild(icon, 0, job + kJobIconBase);
    m_jobIcon = icon;
}

CCBUnitButton* CCBPagePopupOtherTeam::buttonAt(int tag) const {
    return dynamic_cast<CCBUnitButton*>(const_cast<CCBPagePopupOtherTeam*>(this)->getChildByTag(tag));
}

// The place follows from what is already held: with m_btn empty the button tagged 40 is used, with
// m_btn set the one tagged 41. Once m_btn2 is set the answer is null, as it is when the layout
// lacks the button, so the result needs a check.
CCBUnitButton* CCBPagePopupOtherTeam::addBtn(const std::string& label, CCNode_Selector::Selector selector) {
    if (m_btn2) return nullptr;
    CCBUnitButton* button = buttonAt(m_btn ? kSecondBtnTag : kFirstBtnTag);
    if (!button) return nullptr;
    PairedButtons::show(m_btn, m_btn2, button, label, std::move(selector));
    return button;
}

void CCBPagePopupOtherTeam::refershBtn(CCBUnitButton* button, const std::string& label,
                                       CCNode_Selector::Selector selector) {
    if (button) button->config(label, std::move(selector));
}

void CCBPagePopupOtherTeam::conf(const std::string& label) {
    if (CCBUnitButton* first = m_btn.get()) first->config(label);
}

void CCBPagePopupOtherTeam::conf(const std::string& label1, const std::string& label2) {
    conf(label1);
    if (CCBUnitButton* second = m_btn2.get()) second->config(label2);
}

void CCBPagePopupOtherTeam::renderItems(int headTag, int equipId) {
    auto* head = dynamic_cast<CCBUnitHead*>(getChildByTag(headTag));
    if (!head) return engine::logMissing("other team: no head " + std::to_string(headTag));
    if (equipId < 1) return head->resetToEmpty(headTag);
    const EquipConfig* config = EquipConfig::getByTag(equipId);
    // A positive id without a record is logged and handled by addIconNone, apart from the empty
    // head that ids below 1 get.
    if (!config) {
        engine::logMissing("other team: no equipment " + std::to_string(equipId));
        return head->addIconNone();
    }
    head->addIcon(config->getIcon(), config->star);
}

PageBase* CCBPagePopupOtherTeam::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupOtherTeam*>(PopupManager::getInstance()->open(kPageId));
    if (!popup) return nullptr;
    Json::Value reply;
    // Three heroes fill slots 1 to 3, which leaves 4 to 6 to show the empty places. Their skill
    // stage of 2 is above 1, so the second skill line is drawn too.
    for (int confId : {4101, 4201, 4301}) {
        Json::Value hero;
        hero["hId"] = confId;
        hero["confId"] = confId;
        hero["level"] = 30;
        hero["fightPower"] = 3200;
        hero["hp"] = 1800;
        hero["attack"] = 420;
        hero["defense"] = 260;
        hero["skill"] = 2;
        reply["fightHeroInfo"].append(hero);
    }
    popup->prepare(PageData(reply));
    return popup;
}
