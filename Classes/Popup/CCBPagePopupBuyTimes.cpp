/*
 * Sells attempts in three fixed packs and reports which one was tapped. Loading the layout wires
 * the three buttons and draws the pack sizes; prepareData is a separate step that fills in prices
 * once the popup exists. Button, price, old price, coin and strike of one pack share an index that
 * is added to a base tag, and the same index picks the size from kPacks. A tap stores the pack
 * size in m_selectedTag and then invokes the opener's selector, which reads the choice from the
 * popup.
 */
#include "Popup/CCBPagePopupBuyTimes.h"

#include <string>

#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/JsonView.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "frame/WkUtils.h"

void CCBPagePopupBuyTimes::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    for (int i = 0; i < 3; ++i) {
        if (auto* button = dynamic_cast<CCBUnitButton*>(getChildByTag(kButtonTag + i))) {
            button->setTouchPriority(kPopupTouchPriority);
            button->config(getLang("title"), this, &CCBPagePopupBuyTimes::btnSelector);
        }
        engine::LabelAtlas* digits = CCLabelAtlasUtil::unitAtlas(kPacks[i], 0);
        digits->setScale(kDigitScale);
        if (engine::Node* place = getChildByTag(kDigitTag + i)) digits->setPosition(place->getPosition());
        addChild(digits);
    }
}

// Keys the prices by pack size as text, so index 1 reads "5". The plain price is set for all three
// packs, while the old price, coin and strike are added just for a reduced one.
void CCBPagePopupBuyTimes::prepareData(const Json::Value& data) {
    const JsonView prices(data);
    for (int i = 0; i < 3; ++i) {
        const std::string pack = std::to_string(kPacks[i]);
        const int price = prices["price"][pack].asInt();
        if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kPriceTag + i)))
            label->setString(std::to_string(price));
        const JsonView old = prices["oldPrice"][pack];
        // An old price equal to the current one counts as no reduction: 20 against 20 is skipped,
        // 100 against 95 goes on.
        if (!old.exists() || old.asInt() == price) continue;
        auto* oldLabel = dynamic_cast<engine::Label*>(getChildByTag(kOldPriceTag + i));
        if (oldLabel) oldLabel->setString(std::to_string(old.asInt()));
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrame(WkUtils::getgaySpriteFrame(kCoin));
        coin->setScale(0.7f);
        if (engine::Node* place = getChildByTag(kIconTag + i)) coin->setPosition(place->getPosition());
        addChild(coin);
        if (engine::Node* strike = getChildByTag(kStrikeTag + i)) {
            // The strike is measured from the label, so the old price must already be set as its
            // text.
            if (oldLabel) strikeThrough(strike, oldLabel);
            strike->setVisible(true);
        }
    }
}

// The strike crosses the former price alone, whatever its width, and leaves its grey ingot clear.
void CCBPagePopupBuyTimes::strikeThrough(engine::Node* strike, const engine::Label* price) {
    const float width = strike->getContentSize().width;
    if (width <= 0) return;
    const float priceWidth = price->getContentSize().width * price->getScaleX();
    // A price 40 wide with an overhang of 3 needs 46, so a strike 23 wide is scaled by 2.
    strike->setScaleX((priceWidth + 2 * kStrikeOverhang) / width);
    // Finds the middle of the price from its anchor: an anchor of 0 moves right by half the width,
    // 1 moves left by half, and 0.5 stays put.
    strike->setPositionX(price->getPositionX() + priceWidth * (0.5f - price->getAnchorPoint().x));
}

void CCBPagePopupBuyTimes::btnSelector(engine::Node* sender) {
    const int index = sender ? sender->getTag() - kButtonTag : -1;
    // Tag 2 gives index 1 and so pack 5. A null sender or a tag outside the three buttons leaves
    // the previous selection as it was.
    if (index >= 0 && index < 3) m_selectedTag = kPacks[index];
    // The handler may open another popup; this one then goes without taking that one along.
    engine::RefPtr<CCBPagePopupBuyTimes> self(this);
    // The selection has to be stored before this call, because the handler receives the popup
    // itself and asks it for the pack.
    invokeSelector(this);
    if (PopupManager::getInstance()->getCurrentPopup() == this) closePopup();
}

PageBase* CCBPagePopupBuyTimes::gallerySample() {
    auto* popup = dynamic_cast<CCBPagePopupBuyTimes*>(View::popup(kPageId));
    if (!popup) return nullptr;
    Json::Value data;
    data["price"]["1"] = 20;
    data["price"]["5"] = 95;
    data["price"]["10"] = 180;
    data["oldPrice"]["1"] = 20;
    data["oldPrice"]["5"] = 100;
    data["oldPrice"]["10"] = 200;
    popup->prepareData(data);
    return popup;
}
