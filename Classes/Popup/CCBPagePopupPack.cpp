/*
 * Fills a card, a name and a description from a JSON dictionary supplied by the opener. Binding
 * provides the widgets, loading sets the fixed heading, and prepare writes the texts and hands the
 * view id to showCard. Data of another kind ends prepare before any widget is touched, which lets
 * a derived popup call it with its own data.
 */
#include "Popup/CCBPagePopupPack.h"

#include <json/value.h>

#include "Conf/ObjectConfig.h"
#include "engine/MemberBinder.h"
#include "frame/FileUtil.h"
#include "frame/JsonView.h"
#include "frame/View.h"

namespace {

constexpr int kPackageView = 0;
constexpr int kCoinView = 2;
constexpr int kCashView = 3;
constexpr int kHeroType = 4;

}  // namespace

void CCBPagePopupPack::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nameLabel", m_nameLabel);
    bind("descLabel", m_descLabel);
    bind("descTitle", m_descTitle);
    bind("card", m_card);
}

void CCBPagePopupPack::onCCBLoaded() {
    configPopupPage(this);
    if (auto* title = m_descTitle.get()) title->setTitle(kDescTitle);
}

void CCBPagePopupPack::prepare(const PageData& data) {
    PageBase::prepare(data);
    const Json::Value* dict = data.get<Json::Value>();
    if (!dict) return;
    const JsonView view(*dict);
    if (auto* name = m_nameLabel.get()) name->setString(view["name"].asString());
    if (auto* desc = m_descLabel.get()) desc->setString(view["desc"].asString());
    showCard(view["viewID"].asInt());
}

// The fixed ids 0, 2 and 3 are tested first and so never reach the object table. Other ids go by
// their type there: 4 draws a hero card at level 1, 0 falls back to the package picture, and the
// rest use the item's own picture.
void CCBPagePopupPack::showCard(int viewId) {
    CCBUnitCard* card = m_card.get();
    if (!card) return;
    if (viewId == kPackageView) return card->addItem(kPackagePicture, 0);
    if (viewId == kCoinView) return card->addItem(kCoinPicture, 0);
    if (viewId == kCashView) return card->addItem(kCashPicture, 0);
    const int type = ObjectConfig::getTypeByTag(viewId);
    if (type == kHeroType) {
        card->addHero(viewId, true, true);
        card->addLevel(1);
        return;
    }
    if (type == 0) return card->addItem(kPackagePicture, 0);
    card->addItem(FileUtil::itemImg(viewId), 0);
}

PageBase* CCBPagePopupPack::gallerySample() {
    Json::Value reward;
    reward["name"] = "铜钱袋";
    reward["desc"] = "打开后获得两万铜钱，可用于强化装备与出售神将后的周转。";
    reward["viewID"] = kCoinView;
    return View::popup(kPageId, PageData(reward));
}
