/*
 * Fills a small card with one pet's values and passes button taps on to the page's opener.
 * initPetBar stores the pet and builds the strip of forms, a choice in the strip runs through
 * subNaviSelector to showPetMsg, and that writes the three values. The stars are not read from the
 * pet here: the caller sets them through setStar.
 */
#include "Pages/Home/CCBPageHomePetInfo.h"

#include <algorithm>
#include <vector>

#include "List/CCBListItem.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/View.h"

namespace {
constexpr int kStars = 10;
constexpr int kRim = 1;
constexpr const char* kFormIcon = "p10_home/pet_girl_icon%d.png";
}  // namespace

void CCBPageHomePetInfo::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
    bind("ife", m_life);
    bind("attack", m_attack);
    bind("defence", m_defence);
    bind("name", m_name);
    bind("skillLabel", m_skillLabel);
    bind("btn", m_btn);
    bind("skillIcon", m_skillIcon);
    bind("experienceLine", m_experienceLine);
}

CCBUnitHeroValue* CCBPageHomePetInfo::value(const std::string& member) const {
    // The key "ife" is the name bound from the layout, so asking for "life" gives null.
    if (member == "ife") return m_life.get();
    if (member == "attack") return m_attack.get();
    if (member == "defence") return m_defence.get();
    return nullptr;
}

void CCBPageHomePetInfo::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the button at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* bar = m_naviBar.get()) bar->setSelector(this, &CCBPageHomePetInfo::subNaviSelector);
    if (auto* btn = m_btn.get()) btn->config("驯化", this, &CCBPageHomePetInfo::treatBtnSelector);
    if (auto* life = m_life.get()) life->setTitle("生命");
    if (auto* attack = m_attack.get()) attack->setTitle("攻击");
    if (auto* defence = m_defence.get()) defence->setTitle("防御");
    // The marks must start hidden to match m_star, which starts at 0: setStar returns early on an
    // unchanged count and would not hide them.
    for (int k = 1; k <= kStars; ++k) {
        if (engine::Node* mark = getChildByTag(kFirstStarTag - 1 + k)) mark->setVisible(false);
    }
}

void CCBPageHomePetInfo::initPetBar(PNPetInfo* pet) {
    // Stored in a RefPtr, so the pet stays alive as long as the card holds it.
    m_pet = pet;
    CCBUnitSelectorH* bar = m_naviBar.get();
    if (!bar) return;
    std::vector<CCBUnitRadioButton*> items;
    // The tag is both the form's number in the picture name and what subNaviSelector gets back:
    // tag 3 loads pet_girl_icon3.png.
    for (int tag = 1; tag <= kForms; ++tag) {
        if (auto* item =
                CCBUnitSelectorItem::createWithSize(bar->getItemSize(), tag, kRim, Lang::format(kFormIcon, tag), "")) {
            items.push_back(item);
        }
    }
    bar->config(items, getPageTouchPriority(), 0);
}

void CCBPageHomePetInfo::subNaviSelector(engine::Node* node) {
    if (node) showPetMsg(node->getTag());
}

// The form is ignored, since the pet has one set of values whichever head is tapped.
void CCBPageHomePetInfo::showPetMsg(int) {
    const PNPetInfo* pet = m_pet.get();
    if (!pet) return;
    // The cast cuts the fraction off and does not round: 1520.6 is shown as 1520.
    if (auto* life = m_life.get()) life->setValue(Lang::formatInt(static_cast<int>(pet->lifeNow)));
    if (auto* attack = m_attack.get()) attack->setValue(Lang::formatInt(static_cast<int>(pet->attackNow)));
    if (auto* defence = m_defence.get()) defence->setValue(Lang::formatInt(static_cast<int>(pet->defenceNow)));
}

void CCBPageHomePetInfo::setStar(int stars) {
    if (stars == m_star) return;
    m_star = stars;
    std::vector<engine::Node*> marks;
    for (int k = 1; k <= kStars; ++k) {
        if (engine::Node* mark = getChildByTag(kFirstStarTag - 1 + k)) {
            mark->setVisible(k <= stars);
            // Hidden marks are collected too, because the spacing is measured between the first
            // two.
            marks.push_back(mark);
        }
    }
    // The stars shown stand centred under the name, at the layout's spacing.
    const engine::Label* name = m_name.get();
    if (!name || marks.size() < 2) return;
    const float step = marks[1]->getPositionX() - marks[0]->getPositionX();
    // With the name at 240, a step of 30 and 4 stars the first mark stands at 240 - 30 * 3 / 2 =
    // 195 and the fourth at 285, so 240 is their middle. A count of 0 is treated as 1 to keep the
    // row from shifting the other way.
    const float first = name->getPositionX() - step * static_cast<float>(std::max(stars, 1) - 1) / 2;
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->setPositionX(first + step * static_cast<float>(i));
}

// The opener's selector receives this page as its sender, not the button.
void CCBPageHomePetInfo::treatBtnSelector(engine::Node*) { invokeSelector(this); }
void CCBPageHomePetInfo::luckBtnSelector(engine::Node*) { invokeSelector(this); }
void CCBPageHomePetInfo::breakBtnSelector(engine::Node*) { invokeSelector(this); }
void CCBPageHomePetInfo::avatirBtnSelector(engine::Node*) {}

PageBase* CCBPageHomePetInfo::gallerySample() {
    static engine::RefPtr<PNPetInfo> pet;
    // Filled on the first call and kept by the static pointer for later ones.
    if (!pet) {
        pet = PNPetInfo::create();
        pet->confId = PNPetInfo::kGirl;
        pet->form = 2;
        pet->level = 2;
        pet->star = 4;
        pet->lifeNow = 1520.6;
        pet->attackNow = 312.9;
        pet->defenceNow = 208.2;
    }
    engine::RefPtr<PageBase> page(PNCCBLoader::loadPage(kPageId));
    auto* info = dynamic_cast<CCBPageHomePetInfo*>(page.get());
    if (!info) return nullptr;
    info->initPetBar(pet.get());
    info->setStar(pet->star);
    View::toPage(info);
    return info;
}
