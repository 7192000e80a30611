/*
 * Shows the heroes in the shared OtherTeamModel one at a time and lets the player ask their owner
 * for friendship or end it. The model must be filled before the layout loads, because onCCBLoaded
 * builds the hero bar and shows the first hero from it. A choice on the bar goes through showHero,
 * which sets m_hero and redraws the figures, skills and treasures. The user id taken in prepare is
 * used only for the two friend requests, whose handlers change the model's flags and let
 * checkIsFriend redraw the buttons.
 */
#include "Pages/Cards/CCBPageCardsOtherTeamInfo.h"

#include "Conf/HeroConfig.h"
#include "Conf/TreasureConfig.h"
#include "Data/OtherTeamModel.h"
#include "Data/PNAllHeroData.h"
#include "Data/PNTreasureGroupData.h"
#include "List/CCBListItem.h"
#include "Pages/Cards/TitleButtons.h"
#include "Pages/Cards/TreasureLattices.h"
#include "Popup/CCBPagePopupAlert.h"
#include "Units/CCBUnitSelectorItem.h"
#include "engine/ActionsFlow.h"
#include "engine/ActionsLook.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// Half a turn in five seconds, so the decoration comes round once every ten.
constexpr float kTurnSeconds = 5.0f;
constexpr float kTurnDegrees = 180.0f;
constexpr float kFadeSeconds = 1.0f;
constexpr int kFadedOpacity = 100;
constexpr int kFullOpacity = 255;
constexpr int kBarIconSize = 60;
constexpr const char* kMissingTreasure = "Treasure info is Null, treasure id = %d";

// Accepts null, so callers can pass a bound member that the layout may not contain.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

CCBPageCardsOtherTeamInfo::CCBPageCardsOtherTeamInfo() : PageBase(kPageId) {}

void CCBPageCardsOtherTeamInfo::prepare(const PageData& data) {
    PageBase::prepare(data);
    // Cleared first, so data without a dictionary leaves an empty id rather than that of an
    // earlier visit.
    m_userId.clear();
    if (const Json::Value* dict = data.get<Json::Value>()) m_userId = JsonView(*dict)["userId"].asString();
}

void CCBPageCardsOtherTeamInfo::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("powInfo", m_powInfo);
    bind("treasureInfo", m_treasureInfo);
    bind("skilInfo", m_skilInfo);
    bind("naviBar", m_naviBar);
    bind("UnitHeroInfo", m_heroInfo);
    bind("fightPower", m_fightPower);
    bind("hp", m_hp);
    bind("defense", m_defense);
    bind("attack", m_attack);
    bind("skill", m_skill);
    bind("treasure", m_treasure);
    // The skill rows bind their own layout members through the same binder.
    m_skills.bind(bind);
    bind("skillDetailBtn", m_skillDetailBtn);
    bind("backToPowInfo", m_backToPowInfo);
    bind("add", m_add);
    bind("break", m_break);
    bind("fight", m_fight);
}

void CCBPageCardsOtherTeamInfo::onCCBLoaded() {
    // On a tall screen the heroes' bar and what the panels hold rise under the title bar, the
    // treasures and the buttons keep to the menu bar and the two panels reach between.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBUnitPageTitle* title = m_title.get()) {
        configPageTitle(title, kPageId);
        TitleButtons::hideHelp(title);
    }
    if (CCBUnitButton* b = m_skillDetailBtn.get()) {
        b->setZoomTouch(false);
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsOtherTeamInfo::skillDetailSelector));
    }
    if (CCBUnitButton* b = m_backToPowInfo.get()) {
        b->setZoomTouch(false);
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsOtherTeamInfo::backToPowInfoSelector));
    }
    if (CCBUnitButton* b = m_add.get())
        b->config(CCNode_Selector::Selector(this, &CCBPageCardsOtherTeamInfo::addSelector));
    if (CCBUnitButton* b = m_break.get())
        b->config(getLang("btn_break"), CCNode_Selector::Selector(this, &CCBPageCardsOtherTeamInfo::breakSelector));
    show(m_fight.get(), false);
    // The page starts on the figures and treasures, with the skill panel hidden.
    setView(true);
    if (engine::Node* info = m_treasureInfo.get()) {
        if (engine::Node* decoration = info->getChildByTag(kDecorationTag)) {
            // The turning and the fading are two separate endless actions on the same node, so
            // they run side by side. One fade down to 100 and back to 255 takes two seconds.
            decoration->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
            decoration->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(kFadeSeconds, kFadedOpacity),
                                         engine::FadeTo::create(kFadeSeconds, kFullOpacity))));
        }
        // The treasure places are numbered from 1, and the number is also the child's tag in the
        // treasure panel.
        for (int n = 1; n <= kLattices; ++n)
            if (CCBUnitHead* head = lattice(n))
                head->config(CCNode_Selector::Selector(this, &CCBPageCardsOtherTeamInfo::latticeSelector));
    }
    buildBar();
    // If the first place in the team is empty, showHero returns early and no hero is chosen until
    // the bar is used.
    showHero(0);
    // The buttons always follow the model's flags, never what a page shown earlier left.
    checkIsFriend();
}

void CCBPageCardsOtherTeamInfo::buildBar() {
    CCBUnitSelectorH* bar = m_naviBar.get();
    if (!bar) return;
    std::vector<CCBUnitRadioButton*> items;
    int index = 0;
    for (const auto& hero : OtherTeamModel::getInstance()->heroes) {
        // The tag is the hero's index in the model and is counted on before the null check,
        // because showHero uses it as an index. With the second of three places empty, the items
        // get the tags 0 and 2.
        const int tag = index++;
        if (!hero) continue;
        const HeroConfig* config = HeroConfig::getByTag(hero->confId);
        // A hero whose third skill is open shows its second picture.
        const bool alt = SkillHeadSet::thirdSkillOpen(*hero);
        // A hero without a configuration still gets an item, with the fallback picture and 0
        // stars, and the gap is logged.
        const std::string icon = config ? FileUtil::heroIcon(hero->confId, alt) : std::string(FileUtil::kFallbackIcon);
        if (!config) engine::logMissing(fmt::format("team page: no hero configuration {}", hero->confId));
        if (auto* item = CCBUnitSelectorItem::createWithSize(bar->getItemSize(), tag, config ? config->star : 0, icon,
                                                             false, " ", hero.get(), false, kBarIconSize))
            items.push_back(item);
    }
    bar->setSelector(this, &CCBPageCardsOtherTeamInfo::heroSelector);
    bar->config(items, getPageTouchPriority());
}

void CCBPageCardsOtherTeamInfo::heroSelector(engine::Node* sender) {
    if (sender) showHero(sender->getTag());
}

void CCBPageCardsOtherTeamInfo::showHero(int index) {
    const auto& team = OtherTeamModel::getInstance()->heroes;
    // An index out of range or an empty place leaves the present hero on screen.
    if (index < 0 || index >= static_cast<int>(team.size()) || !team[static_cast<std::size_t>(index)]) return;
    // m_hero must be set before the two calls below, since both draw from it and not from the
    // index.
    m_hero = team[static_cast<std::size_t>(index)];
    renderScreen();
    changeInfo();
}

CCBUnitHead* CCBPageCardsOtherTeamInfo::lattice(int n) const {
    engine::Node* info = m_treasureInfo.get();
    // Gives null when the panel is missing, no child has the tag, or the child is of another type;
    // callers skip such a place.
    return info ? dynamic_cast<CCBUnitHead*>(info->getChildByTag(n)) : nullptr;
}

void CCBPageCardsOtherTeamInfo::renderScreen() {
    PNHeroDescInfo* hero = m_hero.get();
    // Without a chosen hero the rows keep what they show.
    if (!hero) return;
    CCBUnitHeroValue::fill(m_fightPower.get(), "text_fight", hero->getFightPow());
    CCBUnitHeroValue::fill(m_hp.get(), "text_life", hero->hp);
    CCBUnitHeroValue::fill(m_attack.get(), "text_attack", hero->attack);
    CCBUnitHeroValue::fill(m_defense.get(), "text_defence", hero->defense);
    if (CCBUnitHeroInfo* info = m_heroInfo.get()) info->changeHeroInfo(hero, false);
    if (CCBUnitHeroValue* row = m_skill.get()) row->setTitle(Lang::getString(kValueBundle, "skill"));
    if (CCBUnitHeroValue* row = m_treasure.get()) row->setTitle(Lang::getString(kValueBundle, "treasure"));
    m_skills.showHero(*hero, getLang("desc_nirvana"));
}

void CCBPageCardsOtherTeamInfo::changeInfo() {
    PNHeroDescInfo* hero = m_hero.get();
    engine::Node* info = m_treasureInfo.get();
    if (!hero || !info) return;
    // The places are arranged by the hero's star before they are filled, so this runs for each
    // hero shown.
    TreasureLattices::place(info, TreasureLattices::heroStar(hero));
    for (int n = 1; n <= kLattices; ++n) drawLattice(n, *hero);
}

void CCBPageCardsOtherTeamInfo::drawLattice(int n, const PNHeroDescInfo& hero) {
    CCBUnitHead* head = lattice(n);
    if (!head) return;
    // The same heads serve every hero, so the lock, tag, icon and touch of the previous one are
    // cleared first. Each early return below then leaves a clean, disabled place.
    head->removeChildByTag(n + TreasureLattices::kLockTagOffset);
    head->setTag_2(0);
    head->addIconNone();
    head->setEnabled(false);
    // The length of treasureGroup says how many places are open: with three entries, places 1 to 3
    // are open and place 4 onwards gets the lock.
    if (n > static_cast<int>(hero.treasureGroup.size())) {
        head->addChild(engine::Sprite::create(TreasureLattices::kLockPicture), 1, n + TreasureLattices::kLockTagOffset);
        return;
    }
    // Places count from 1 and the vector from 0. The check above keeps the index in range.
    const int id = hero.treasureGroup[static_cast<std::size_t>(n - 1)];
    // An id of 0 is an open place with nothing in it, so it stays blank without a lock or a log
    // line.
    if (id == 0) return;
    // The entry is looked up directly as a configuration tag, which is why gallerySample
    // translates the player's own ids before storing them.
    const TreasureConfig* config = TreasureConfig::getByTag(id);
    if (!config) {
        engine::logMissing(Lang::format(kMissingTreasure, id));
        return;
    }
    head->setEnabled(true);
    head->addIcon(config->getIcon(), config->star);
    // The tag is kept on the head for latticeSelector, which has only the sender to tell which
    // treasure was touched.
    head->setTag_2(config->tag);
}

void CCBPageCardsOtherTeamInfo::latticeSelector(engine::Node* sender) {
    auto* head = dynamic_cast<CCBUnitHead*>(sender);
    // A tag of 0 marks a locked, empty or unknown place, and those open no popup.
    if (head && head->getTag_2() > 0) View::popup(kPatchPopup, PageData(head->getTag_2()));
}

void CCBPageCardsOtherTeamInfo::setView(bool power) {
    m_powerView = power;
    // The figures and the treasures appear together, and the skill panel takes their place, so the
    // two views never overlap.
    show(m_powInfo.get(), power);
    show(m_treasureInfo.get(), power);
    show(m_skilInfo.get(), !power);
}

void CCBPageCardsOtherTeamInfo::skillDetailSelector(engine::Node*) { setView(false); }

void CCBPageCardsOtherTeamInfo::backToPowInfoSelector(engine::Node*) { setView(true); }

// --- friendship ---------------------------------------------------------------------------------

void CCBPageCardsOtherTeamInfo::checkIsFriend() {
    const OtherTeamModel* model = OtherTeamModel::getInstance();
    show(m_fight.get(), false);
    // Exactly one of the two buttons shows, depending on isFriend. While they are not friends,
    // isSent decides whether the add button carries the "btn_apply" or the "btn_add" text.
    show(m_break.get(), model->isFriend);
    show(m_add.get(), !model->isFriend);
    if (CCBUnitButton* add = m_add.get(); add && !model->isFriend)
        add->config(getLang(model->isSent ? "btn_apply" : "btn_add"));
    if (CCBUnitButton* br = m_break.get(); br && model->isFriend) br->config(getLang("btn_break"));
}

void CCBPageCardsOtherTeamInfo::addSelector(engine::Node*) {
    // A request already sent only brings up a message; the server is not asked again.
    if (OtherTeamModel::getInstance()->isSent) return View::prompt(getLang("alert_apply"));
    Server::request("Message_Friend", "send", Server::requestData("userId", m_userId), this,
                    &CCBPageCardsOtherTeamInfo::Message_Friend_sendHandler);
}

void CCBPageCardsOtherTeamInfo::Message_Friend_sendHandler(int code, JsonView) {
    if (!Server::succeeded(code)) return View::error(code);
    View::prompt(getLang("alert_complete"));
    // The flag has to change before checkIsFriend, which takes the button's text from the model.
    OtherTeamModel::getInstance()->isSent = true;
    checkIsFriend();
    // The opener's selector is skipped once an ended friendship has used it.
    if (!m_callbackSpent) invokeSelector(this);
}

void CCBPageCardsOtherTeamInfo::breakSelector(engine::Node*) {
    // Nothing is sent yet: the request goes out from breakConfirmSelector, which the alert is
    // given as its selector. If the alert cannot be loaded, the touch has no effect.
    if (auto* alert = CCBPagePopupAlert::loadFromCCB(getLang("alert_delete"), this,
                                                     &CCBPageCardsOtherTeamInfo::breakConfirmSelector))
        PopupManager::getInstance()->open(alert);
}

void CCBPageCardsOtherTeamInfo::breakConfirmSelector(engine::Node*) {
    Server::request("Social", "delFriend", Server::requestData("userId", m_userId), this,
                    &CCBPageCardsOtherTeamInfo::Social_delFriendHandler);
}

void CCBPageCardsOtherTeamInfo::Social_delFriendHandler(int code, JsonView) {
    // On failure the model's flag is left alone, so the break button stays and can be used again.
    if (!Server::succeeded(code)) return View::error(code);
    OtherTeamModel::getInstance()->isFriend = false;
    checkIsFriend();
    invokeSelector(this);
    // Ending the friendship brings the add button back on this same page. The flag keeps a friend
    // request sent from there from invoking the selector a second time.
    m_callbackSpent = true;
}

PageBase* CCBPageCardsOtherTeamInfo::gallerySample() {
    // A stranger's team as the server sends it: the same heroes, treasures named by their tags.
    OtherTeamModel* model = OtherTeamModel::getInstance();
    // The sample replaces the team in the shared model, so whatever team was there is gone
    // afterwards.
    model->heroes.clear();
    for (const auto& own : PNAllHeroData::getInstance()->getEmbattleHeros()) {
        if (!own) continue;
        // Each hero is copied field by field into a new object, so the entries put into the model
        // are not the player's own heroes.
        PNHeroDescInfo* hero = PNHeroDescInfo::create();
        hero->hId = own->hId;
        hero->confId = own->confId;
        hero->level = own->level;
        hero->hp = own->hp;
        hero->attack = own->attack;
        hero->defense = own->defense;
        hero->fightPower = own->fightPower;
        hero->skill = own->skill;
        hero->skill3 = own->skill3;
        for (const int eId : own->treasureGroup) {
            const TreasureConfig* config =
                eId ? PNTreasureGroupData::getInstance()->getTreasureConfigById(eId) : nullptr;
            // One entry is pushed for every place, with 0 for an empty or unknown one, so the
            // number of open places and their order survive. Own ids 31, 0, 57 with tags 4 and 9
            // become 4, 0, 9.
            hero->treasureGroup.push_back(config ? config->tag : 0);
        }
        model->heroes.emplace_back(hero);
    }
    model->isFriend = false;
    model->isSent = false;
    Json::Value data(Json::objectValue);
    data["userId"] = "0";
    // The page is opened last, because loading it reads the heroes and both friend flags from the
    // model.
    return View::toPage(kPageId, PageData(data));
}
