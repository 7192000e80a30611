/*
 * Lets the player pick one of up to three gods held in the shared SkeletonModel and asks the
 * server to call it. The layout callback fills the radio items from the model, so the model must
 * hold its gods before the popup opens. Item tags count from 1 and map to the god at tag - 1, both
 * when drawing and when confirming. Confirming sends the request and closes the popup without
 * waiting; the reply handler then works on the model and the purse and touches no widget.
 */
#include "Popup/CCBPagePopupCallGod.h"

#include "Conf/HeroConfig.h"
#include "Data/PNUserData.h"
#include "Data/SkeletonModel.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitRadioButton.h"
#include "engine/MemberBinder.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "net/Server.h"

// The radio group gets an empty selector: the choice is read with getSelectedTag when the player
// confirms.
CCBPagePopupCallGod::CCBPagePopupCallGod()
    : PopupBase(kPageId), CCBNode_RadioGroup(this, CCNode_Selector::Selector()) {}

void CCBPagePopupCallGod::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("sureBtn", m_sureBtn);
    bind("callNum", m_callNum);
    bind("callMaxNum", m_callMaxNum);
}

void CCBPagePopupCallGod::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (CCBUnitButton* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupCallGod::sureBtnSelector);
        sure->setTouchPriority(kPopupTouchPriority);
    }
    initWithHeroInfo();
}

int CCBPagePopupCallGod::godOn(int tag) const {
    const auto& gods = SkeletonModel::getInstance()->gods;
    // Rejects tag 0, tags past the third item and tags past the end of the list. With two gods,
    // tag 2 reads gods[1] and tag 3 returns 0.
    if (tag < 1 || tag > kItems || tag > static_cast<int>(gods.size())) return 0;
    return gods[static_cast<std::size_t>(tag - 1)]->confId;
}

void CCBPagePopupCallGod::initWithHeroInfo() {
    SkeletonModel* model = SkeletonModel::getInstance();
    for (int tag = 1; tag <= kItems; ++tag) {
        auto* item = getChildByTag<CCBUnitRadioButton>(tag);
        if (!item) continue;
        // Gods already called are no longer offered: their items go.
        const bool shown = tag <= static_cast<int>(model->gods.size());
        item->setVisible(shown);
        if (!shown) continue;
        PNHeroDescInfo* god = model->gods[static_cast<std::size_t>(tag - 1)].get();
        const HeroConfig* config = HeroConfig::getByTag(god->confId);
        // The second form needs a skill above kSecondFormStage, so skill 2 still shows the first
        // form and skill 3 the second. A god without configuration gets 0 stars and, below, an
        // empty name.
        if (auto* head = item->getChildByTag<CCBUnitHead>(kHeadTag))
            head->addIcon(FileUtil::heroIcon(god->confId, god->skill > kSecondFormStage), config ? config->star : 0);
        if (engine::Label* name = item->getLabel()) name->setString(config ? config->getName() : "");
        item->setTouchPriority(kPopupTouchPriority);
        // Hidden items never reach this point, so they are not configured as choices; the first
        // item starts selected.
        configRadioItem(tag, tag == 1);
    }
    if (engine::Label* l = m_callNum.get()) l->setString(Lang::format("%d", model->getCallNum()));
    if (engine::Label* l = m_callMaxNum.get()) l->setString(Lang::format("%d", model->getCallMaxNum()));
}

void CCBPagePopupCallGod::sureBtnSelector(engine::Node*) {
    const int confId = godOn(getSelectedTag());
    if (confId == 0) return;  // no god to call
    // Holds the popup until the method returns, since closing could otherwise release it while its
    // own code is still running.
    engine::RefPtr<CCBPagePopupCallGod> keep(this);
    Server::request("Operator_Skeleton", "pleaseGod", Server::requestData("confId", std::to_string(confId)), this,
                    &CCBPagePopupCallGod::Operator_Skeleton_pleaseGodHandler);
    closePopup();
}

// On failure the error is shown and the model stays as it was. On success both lists are emptied
// before parsing, so entries from before the call do not linger beside the new ones.
void CCBPagePopupCallGod::Operator_Skeleton_pleaseGodHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    SkeletonModel* model = SkeletonModel::getInstance();
    model->gods.clear();
    model->heroes.clear();
    model->parseGodInfo(reply["pleaseGodInfo"]["godList"]);
    model->parseHeroInfo(reply["fightHeroInfo"]);
    model->setCallNum(reply["pleaseGodInfo"]["number"].asInt());
    model->setCallMaxNum(reply["pleaseGodInfo"]["maxNumber"].asInt());
    // A purse that holds exactly the price pays it too.
    PNUserData* user = PNUserData::getInstance();
    // Deducts the price from the local purse; a balance below the price is left unchanged.
    if (user->getgold() >= model->getMcash()) user->spendGold(model->getMcash());
}

// Overwrites the shared model and does so before opening, because the popup reads it while
// loading. The second god has skill 3, so the sample covers both forms.
PageBase* CCBPagePopupCallGod::gallerySample() {
    constexpr int kSampleGods[][3] = {{8801, 4402, 1}, {8802, 4501, 3}, {8803, 4404, 2}};
    Json::Value list(Json::arrayValue);
    for (const auto& g : kSampleGods) {
        Json::Value god;
        god["hId"] = g[0];
        god["confId"] = g[1];
        god["skill"] = g[2];
        god["level"] = 40;
        list.append(god);
    }
    SkeletonModel* model = SkeletonModel::getInstance();
    model->gods.clear();
    model->parseGodInfo(JsonView(list));
    model->setCallNum(1);
    model->setCallMaxNum(3);
    model->setMcash(100);
    return View::popup(kPageId);
}
