/*
 * Lets the player look through the gods held in SkeletonModel and call one of them. Loading the
 * page builds a selector item for each god and shows the first; a tap on the bar then changes
 * m_god and redraws the values and skills from it. Two panels, for power and for skills, share the
 * same space and swap on a button. The call button sends the confId of m_god to the server, and
 * the reply updates SkeletonModel and the player's gold, which are shared with the rest of the
 * game.
 */
#include "Pages/Home/CCBPageHomePleaseGod.h"

#include "Conf/HeroConfig.h"
#include "Conf/SkillConfig.h"
#include "Data/PNHeroDescInfo.h"
#include "Data/PNUserData.h"
#include "Data/SkeletonModel.h"
#include "List/CCBListItem.h"
#include "Units/CCBUnitSelectorItem.h"
#include "Units/SkillHeads.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kValueBundle = CCBUnitHeroValue::kBundle;

// Both tests must hold: a god at the third skill stage whose skill3 is 0 still gets the icon of
// the first form. Only the selector bar's icon depends on this.
bool secondForm(const PNHeroDescInfo& god) {
    return god.skill >= CCBPageHomePleaseGod::kThirdSkillStage && god.skill3 >= 1;
}
}  // namespace

CCBPageHomePleaseGod::CCBPageHomePleaseGod() : PageBase(kPageId) {}

PageBase* CCBPageHomePleaseGod::gallerySample() {
    SkeletonModel* model = SkeletonModel::getInstance();
    // Sample gods go in only when the pool is empty, so gods already loaded are kept and a second
    // call adds no duplicates.
    if (model->gods.empty()) {
        // Three gods of the hero table, at each skill stage, as the challenge would list them.
        int stage = 1;
        // The stage runs 1, 2, 3 along the list and scales the values: 4404, at stage 3, gets 4500
        // hp, 1100 attack, 450 defense and 18000 fightPower.
        for (const int confId : {4402, 4501, 4404}) {
            Json::Value god;
            god["hId"] = confId;
            god["confId"] = confId;
            god["level"] = 40;
            god["hp"] = 3000 + 500 * stage;
            god["attack"] = 800 + 100 * stage;
            god["defense"] = 300 + 50 * stage;
            god["leader"] = 5;
            god["fightPower"] = 12000 + 2000 * stage;
            god["sellCash"] = 2000;
            god["skill"] = stage;
            model->gods.emplace_back(PNHeroDescInfo::create(god));
            ++stage;
        }
        model->setCallNum(1);
        model->setCallMaxNum(3);
        model->setMcash(100);
    }
    return View::toPage(kPageId);
}

void CCBPageHomePleaseGod::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("powInfo", m_powInfo);
    bind("skilInfo", m_skilInfo);
    bind("skillDetailBtn", m_skillDetailBtn);
    bind("backToPowInfo", m_backToPowInfo);
    bind("pleaseBtn", m_pleaseBtn);
    bind("naviBar", m_naviBar);
    bind("UnitHeroInfo", m_heroInfo);
    bind("fightPower", m_fightPower);
    bind("hp", m_hp);
    bind("defense", m_defense);
    bind("attack", m_attack);
    bind("skill", m_skill);
    bind("leader", m_leader);
    bind("price", m_price);
    m_skills.bind(bind);
    bind("pleaseGodNum", m_pleaseGodNum);
    bind("pleaseGodGold", m_pleaseGodGold);
}

void CCBPageHomePleaseGod::onCCBLoaded() {
    // On a tall screen the title bar, the gods and the panels' contents rise under the information
    // bar, the calls row keeps to the menu bar and the two panels reach between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, getLang("title"), "");
        title->removeRightBtn();
    }
    // Both buttons share one handler, which flips the panel state, so neither has to say which
    // panel it wants.
    for (CCBUnitButton* b : {m_skillDetailBtn.get(), m_backToPowInfo.get()}) {
        if (!b) continue;
        b->setZoomTouch(false);
        b->config(CCNode_Selector::Selector(this, &CCBPageHomePleaseGod::skillDetailBtnSelector));
    }
    // State 1 is the power panel and 2 the skill panel. The visibility set here must agree with
    // it, because the handler works out the next panel from the state alone.
    m_panelState = 1;
    if (engine::Node* n = m_powInfo.get()) n->setVisible(true);
    if (engine::Node* n = m_skilInfo.get()) n->setVisible(false);
    if (CCBUnitButton* b = m_pleaseBtn.get()) b->config(Lang::btnConfirm(), this, &CCBPageHomePleaseGod::pleaseGodBtn);

    SkeletonModel* model = SkeletonModel::getInstance();
    std::vector<CCBUnitRadioButton*> items;
    CCBUnitSelectorH* bar = m_naviBar.get();
    // The position i is handed to the item and comes back as its tag, which showGod uses as an
    // index into the same list. A god without a HeroConfig therefore still gets an item, with 0
    // stars; skipping it would shift the items after it.
    for (std::size_t i = 0; bar && i < model->gods.size(); ++i) {
        const PNHeroDescInfo& god = *model->gods[i];
        const HeroConfig* config = HeroConfig::getByTag(god.confId);
        items.push_back(CCBUnitSelectorItem::createWithSize(
            bar->getItemSize(), static_cast<int>(i), config ? config->star : 0,
            FileUtil::heroIcon(god.confId, secondForm(god)), false, " ", nullptr, true, kItemIconSize));
    }
    // Called directly, so a god is chosen even when the layout has no bar. With an empty pool
    // m_god stays unset, and drawing and calling then do nothing.
    showGod(0);
    if (bar) {
        bar->config(items, getPageTouchPriority(), 0);
        bar->setSelector(this, &CCBPageHomePleaseGod::naviBarBtnSelector);
    }
    if (engine::Label* n = m_pleaseGodNum.get())
        n->setString(Lang::format("%d / %d", model->getCallNum(), model->getCallMaxNum()));
    if (engine::Label* n = m_pleaseGodGold.get()) n->setString(Lang::format("%d", model->getMcash()));
}

// An index outside the pool leaves the god already shown in place.
void CCBPageHomePleaseGod::showGod(int index) {
    const auto& gods = SkeletonModel::getInstance()->gods;
    if (index < 0 || index >= static_cast<int>(gods.size())) return;
    m_god = gods[static_cast<std::size_t>(index)];
    renderScreen();
}

void CCBPageHomePleaseGod::naviBarBtnSelector(engine::Node* sender) {
    if (!sender) return;
    showGod(sender->getTag());
}

void CCBPageHomePleaseGod::renderScreen() {
    PNHeroDescInfo* god = m_god.get();
    if (!god) return;
    CCBUnitHeroValue::fill(m_fightPower.get(), "text_fight", god->getFightPow());
    CCBUnitHeroValue::fill(m_hp.get(), "text_life", god->hp);
    CCBUnitHeroValue::fill(m_attack.get(), "text_attack", god->attack);
    CCBUnitHeroValue::fill(m_defense.get(), "text_defence", god->defense);
    CCBUnitHeroValue::fill(m_leader.get(), "text_leader", god->leader);
    CCBUnitHeroValue::fill(m_price.get(), "text_sellCash", god->sellCash);
    if (CCBUnitHeroInfo* info = m_heroInfo.get()) info->changeHeroInfo(god, true);
    if (CCBUnitHeroValue* skill = m_skill.get()) skill->setTitle(Lang::getString(kValueBundle, "text_skill"));
    showSkill();
}

void CCBPageHomePleaseGod::showSkill() {
    PNHeroDescInfo* god = m_god.get();
    if (!god) return;
    // The heads are reused from god to god. showSkillGray lays a lock over them and hides them, so
    // both effects are undone first; otherwise a god with its second skill open would inherit the
    // lock of the one shown before.
    m_skills.clearMarks();
    for (int place = 1; place <= SkillHeadSet::kPlaces; ++place) {
        for (CCBUnitHead* head : {m_skills.head(place), m_skills.detailHead(place)})
            if (head) head->setVisible(true);
    }
    const HeroConfig* config = HeroConfig::getByTag(god->confId);
    // Without a HeroConfig both ids are 0, and a locked second place then gets its rim and lock
    // but no skill icon.
    const int first = config ? config->skill1 : 0;
    const int second = config ? config->skill2 : 0;
    m_skills.showSkill(1, first);
    if (god->skill >= kSecondSkillStage) {
        m_skills.showSkill(2, second);
    } else {
        showSkillGray(second, m_skills.head(2), m_skills.detailHead(2), m_skills.text(2));
    }
    // The third place needs a stage above the second and a skill3 id. A god exactly at
    // kSecondSkillStage shows two skills and an unknown third, and so does a higher one whose
    // skill3 is 0.
    if (god->skill > kSecondSkillStage && god->skill3 > 0) return m_skills.showSkill(3, god->skill3);
    showSkillUnknown(m_skills.head(3));
    showSkillUnknown(m_skills.detailHead(3));
    if (engine::Label* text = m_skills.text(3)) text->setString(getLang("text"));
}

// A skill the god has not reached: its text, and each head hidden under a grey rim, the grey
// skill and a lock.
void CCBPageHomePleaseGod::showSkillGray(int skillId, CCBUnitHead* head, CCBUnitHead* bigHead, engine::Label* label) {
    if (label) label->setString(SkillHeads::text(skillId));
    SkillConfig* skill = skillId > 0 ? SkillConfig::getByTag(skillId) : nullptr;
    for (CCBUnitHead* h : {head, bigHead}) {
        if (!h) continue;
        h->setVisible(false);
        SkillHeads::lay(h, SkillHeads::kGreyRim, SkillHeads::kRimMark);
        if (skill) SkillHeads::lay(h, skill->getIcon().c_str(), SkillHeads::kIconMark);
        SkillHeads::lay(h, SkillHeads::kLock, SkillHeads::kTopMark);
    }
}

void CCBPageHomePleaseGod::showSkillUnknown(CCBUnitHead* head) { SkillHeads::showUnknown(head); }

void CCBPageHomePleaseGod::skillDetailBtnSelector(engine::Node*) {
    m_panelState = m_panelState == 1 ? 2 : 1;
    if (engine::Node* n = m_powInfo.get()) n->setVisible(m_panelState == 1);
    if (engine::Node* n = m_skilInfo.get()) n->setVisible(m_panelState != 1);
}

// The call goes out and the page closes at once; the request keeps the page alive until its
// reply has been applied to the pool and the purse.
void CCBPageHomePleaseGod::pleaseGodBtn(engine::Node*) {
    // The god called is the one on show at the moment of the tap. If there is none, nothing is
    // sent and the page stays open.
    PNHeroDescInfo* god = m_god.get();
    if (!god) return;
    Server::request("Operator_Skeleton", "pleaseGod", Server::requestData("confId", std::to_string(god->confId)), this,
                    &CCBPageHomePleaseGod::Operator_Skeleton_pleaseGodHandler);
    View::back();
}

void CCBPageHomePleaseGod::Operator_Skeleton_pleaseGodHandler(int code, JsonView reply) {
    // A failed call leaves the heroes, the counters and the gold as they were.
    if (!Server::succeeded(code)) return View::error(code);
    SkeletonModel* model = SkeletonModel::getInstance();
    // Emptied before parsing, so that no hero from before the call remains among those of the
    // reply.
    model->heroes.clear();
    model->parseHeroInfo(reply["fightHeroInfo"]);
    model->setCallNum(reply["pleaseGodInfo"]["number"].asInt());
    model->setCallMaxNum(reply["pleaseGodInfo"]["maxNumber"].asInt());
    PNUserData* user = PNUserData::getInstance();
    // The price comes from the model, not from the reply. With 250 gold and a price of 100, 100 is
    // spent; with 60 gold nothing is, so the local balance is never charged more than it holds.
    if (user->getgold() >= model->getMcash()) user->spendGold(model->getMcash());
}
