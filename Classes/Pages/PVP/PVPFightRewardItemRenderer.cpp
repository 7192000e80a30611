/*
 * Draws one reward band from its JSON: medal and title first, then one pass over the awards, where
 * points fill the description and gold or coins fill the tip with a currency mark beside it.
 * Awards with any other confId are passed over. The claim button depends on requestDataOf, whose
 * result is also stored on the row as the data for the claim.
 */
#include "Pages/PVP/PVPFightRewardItemRenderer.h"

#include <algorithm>

#include "List/CCBListItem.h"
#include "engine/Sprite.h"
#include "frame/Lang.h"

PVPFightRewardItemRenderer* PVPFightRewardItemRenderer::create(const Json::Value& band) {
    auto* r = engine::makeWith<PVPFightRewardItemRenderer>();
    r->setJsonValue(band);
    return r;
}

const char* PVPFightRewardItemRenderer::iconOf(int rankId) {
    switch (rankId) {
        case 1:
            return kFirstIcon;
        case 2:
            return kSecondIcon;
        case 3:
            return kThirdIcon;
        default:
            return kPlainIcon;
    }
}

PageData PVPFightRewardItemRenderer::requestDataOf(JsonView band) {
    // The presence of awardId is what makes a band claimable; the empty PageData returned here
    // keeps renderItem from adding the button.
    if (!band.has("awardId")) return PageData();
    Json::Value data;
    data["id"] = Lang::format("%d", band["id"].asInt());
    data["awardId"] = Lang::format("%d", band["awardId"].asInt());
    return PageData(data);
}

void PVPFightRewardItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    JsonView band = getJsonValue();
    row->addBG(false);
    row->addIcon(iconOf(band["rankId"].asInt()));
    row->addName(band["title"].asString());
    for (const JsonView& award : band["award"].elements()) {
        const int confId = award["confId"].asInt();
        const int number = award["number"].asInt();
        if (confId == kPointsId) {
            row->addDesc(Lang::format("积分  + %d", number));
        } else if (confId == kGoldId || confId == kCoinsId) {
            row->addTip(Lang::format("+ %d", number));
            engine::Label* tip = row->getTipLabel();
            engine::Sprite* mark = engine::Sprite::create(confId == kGoldId ? kGoldMark : kCoinsMark);
            // Both marks stand at the height of the tip's text.
            const float side = std::max(mark->getContentSize().width, mark->getContentSize().height);
            // The gold mark has a fixed scale, while the coins mark is scaled until its longer
            // side is 26: a 52 x 40 picture gets 26 / 52 = 0.5. The lower bound of 1 avoids
            // dividing by zero for an empty picture.
            mark->setScale(confId == kGoldId ? kMarkScale : kMarkSide / std::max(side, 1.0f));
            // The tip moves right so that the mark beside it stays clear of the medal.
            if (tip) {
                // Moved once per renderer, so a band paying both gold and coins does not push the
                // tip twice. A tip at x 100 goes to 128, and the mark stands at 128 - 14 - 2 =
                // 112.
                if (!m_tipMoved) tip->setPositionX(tip->getPositionX() + kMarkGap);
                m_tipMoved = true;
                mark->setPosition(tip->getPositionX() - kMarkGap / 2 - 2, tip->getPositionY());
            }
            row->addChild(mark);
        }
    }
    PageData request = requestDataOf(band);
    if (!request.empty()) {
        row->setData(std::move(request));
        row->addBtn(Lang::getString("411", "list_btn"), getTouchPriorityInList());
    }
    row->setSelectorWithIcon(getSelector(), getIconSelector());
}
