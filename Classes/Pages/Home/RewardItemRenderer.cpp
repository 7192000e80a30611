/*
 * Draws the sign-in row and the reward rows, taking captions from the page's language texts. For a
 * reward, the type and award fields decide between a claim button, an unfinished state with
 * progress, and a code row. The ids stored in the row's data identify the reward to whoever
 * handles the tap.
 */
#include "Pages/Home/RewardItemRenderer.h"

#include "List/CCBListItem.h"
#include "frame/PageBase.h"

namespace {
constexpr int kCoinView = 2;
constexpr int kCashView = 3;
constexpr int kPackageCoinView = 20;
constexpr int kVipView = 21;
constexpr int kVipRim = 5;
constexpr int kMoneyCoins = 2;
constexpr int kMoneyGold = 3;

// Without a page the text is empty, so rows can still be drawn.
std::string pageText(const ScrollListItemRenderer& r, const char* key) {
    PageBase* page = r.getPage();
    return page ? page->getLang(key) : std::string();
}
}  // namespace

void DailyRewardItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    row->addBG(false);
    row->setSelected(true);
    row->addName(pageText(*this, "itemTitle"));
    row->addIcon(kPicture, 0);
    row->addBtn(pageText(*this, "btn_state_3"));
    row->setBtnTouchWholeRow();
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}

RewardItemRenderer* RewardItemRenderer::create(const Json::Value& reward) {
    auto* r = engine::makeWith<RewardItemRenderer>();
    r->setJsonValue(reward);
    return r;
}

// The fixed views must be matched before the general case: 2 is a coin picture, while an unlisted
// id such as 7 goes to the row's own icon lookup. Zero and negative ids fall back to the package
// picture.
void RewardItemRenderer::addIconByView(CCBListItem* row, int viewId) {
    switch (viewId) {
        case kCoinView:
            return row->addIcon("p01_common/img_coin_2.png", 0);
        case kCashView:
            return row->addIcon("p01_common/img_cash.png", 0);
        case kPackageCoinView:
            return row->addIcon("p01_common/icon_packageCoin.png", 0);
        case kVipView:
            return row->addIcon("p01_common/vipicon.png", kVipRim);
        default:
            break;
    }
    if (viewId > 0) return row->addIcon(viewId);
    row->addIcon(DailyRewardItemRenderer::kPicture, 0);
}

void RewardItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    JsonView reward = getJsonValue();
    Json::Value data;
    // The ids are stored as text, so 12 becomes "12".
    data["id"] = std::to_string(reward["id"].asInt());
    data["awardId"] = std::to_string(reward["awardId"].asInt());
    row->setData(PageData(data));
    row->addBG(false);
    row->addName(reward["title"].asString());
    addIconByView(row, reward["viewID"].asInt());
    // The presence of the field counts, not its value.
    row->setUnHide(reward["UnHide"].exists());

    const int type = reward["type"].asInt();
    const int now = reward["nowNumber"].asInt();
    const int max = reward["maxNumber"].asInt();
    PageBase* page = getPage();
    // Progress is written only for a positive maximum, which leaves out a meaningless "0 of 0".
    auto describe = [&](const char* key) {
        if (max > 0 && page) row->addDesc(page->getLangWithFormat(key, now, max));
    };
    bool button = false;
    // A nonzero award on a plain claim gives the button. With award 0, moneyType 3 and counts 20
    // and 100, the row shows the unfinished state and "desc_state_4" filled with 20 and 100.
    if (type == kPlainClaim && reward["award"].asInt() != 0) {
        row->addBtn(pageText(*this, "btn_state_1"));
        button = true;
    } else if (type == kPlainClaim) {
        row->addState(pageText(*this, "state_unfinished"));
        const int money = reward["moneyType"].asInt();
        describe(money == kMoneyCoins ? "desc_state_3" : money == kMoneyGold ? "desc_state_4" : "desc_state_1");
    } else if (type >= 1 && type <= kLastCodeType) {
        describe("desc_state_2");
        // Types 1 to 5 get one caption and 6 to 10 the other: type 5 uses "btn_state_2", type 6
        // "btn_state_1".
        row->addBtn(pageText(*this, type <= kLastTicketType ? "btn_state_2" : "btn_state_1"));
        button = true;
    }
    if (button) {
        row->setSelected(true);
        row->setBtnTouchWholeRow();
    }
    // An unfinished claim has no button but still gets the selectors; a type outside 0 to 10 gets
    // neither.
    if (type >= kPlainClaim && type <= kLastCodeType) row->setSelectorWithIcon(getSelector(), getIconSelector());
}
