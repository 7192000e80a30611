/*
 * Shows the stored ranking of the last event as a column in a scroll view. Loading the layout sets
 * the title and the confirm button and then builds the rows once from DevilRankModel, so the model
 * must be filled before the popup is opened. Rows are placed from the top of the scroll content
 * downwards, each with a place mark, a number, a name and a damage text. The sample follows the
 * same order: it parses a list into the model and then opens the page.
 */
#include "Popup/CCBPagePopupDevilLastRank.h"

#include <algorithm>

#include "Data/DevilRankModel.h"
#include "engine/Label.h"
#include "engine/MemberBinder.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"

namespace {
constexpr float kTwoThirds = 2.0f / 3.0f;
constexpr float kDigitRise = 3;
const engine::Color3B kInk{59, 35, 20};

// Anchors the text at its left edge and middle height, so x is where the text begins and labels of
// different heights share one centre line.
engine::Label* rowLabel(const std::string& text, float x, float y) {
    engine::Label* label = engine::Label::create(text, "Arial", CCBPagePopupDevilLastRank::kFontSize);
    label->setColor(kInk);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    return label;
}
}  // namespace

void CCBPagePopupDevilLastRank::onAssignCCBMemberVariable(engine::MemberBinder& bind) { bind("sureBtn", m_sureBtn); }

void CCBPagePopupDevilLastRank::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (CCBUnitButton* sure = m_sureBtn.get()) {
        sure->config(Lang::btnConfirm(), this, &CCBPagePopupDevilLastRank::sureBtnSelector);
        sure->setTouchPriority(getPageTouchPriority());
    }
    buildRows();
}

void CCBPagePopupDevilLastRank::sureBtnSelector(engine::Node*) { closePopup(); }

void CCBPagePopupDevilLastRank::buildRows() {
    const engine::Rect area = PNCCBUtil::getRect(getChildByTag(kListAreaTag));
    m_view = PNScrollView::create(getPageTouchPriority() + 1, area.size);
    if (!m_view) return;
    m_view->setPosition(area.origin);
    m_view->setDirection(engine::ScrollDirection::Vertical);
    addChild(m_view.get());
    engine::Node* container = m_view->getContainer();

    const DevilRanking& ranking = DevilRankModel::getInstance()->last();
    // Names and damages are separate arrays; the shorter one sets the row count, so index i is
    // valid in both.
    const std::size_t rows = std::min({ranking.name.size(), ranking.killHp.size()});
    const engine::Size mark = engine::Sprite::create(kNoPicture)->getContentSize();
    const float step = mark.height + kRowGap;
    // The content is at least as high as the visible area, so a short list still starts at the
    // top. With a mark 30 high the step is 50: twelve rows need 600, and an area of 400 grows to
    // that.
    const float height = std::max(area.size.height, step * static_cast<float>(rows));
    m_view->setContentSize({area.size.width, height});
    m_names.clear();
    for (std::size_t i = 0; i < rows; ++i) {
        const int rank = static_cast<int>(i) + 1;
        // y grows upwards, so the first row is the highest. At height 600 and step 50 the rows
        // stand at 580, 530 and so on down to 30.
        const float y = height + kFirstRowY - step * static_cast<float>(i);
        engine::Sprite* no = engine::Sprite::create(kNoPicture);
        no->setPosition(kPlaceX, y);
        container->addChild(no);
        const float digitX = kPlaceX + mark.width * kTwoThirds;
        float nameX = digitX;
        // Places past the drawn digits are written out.
        const std::string digits = Lang::format(kDigitPicture, rank);
        if (engine::TextureCache::get().exists(digits)) {
            engine::Sprite* digit = engine::Sprite::create(digits);
            const engine::Size size = digit->getContentSize();
            // Scales the digit to the height of the mark; the test avoids a division by zero for
            // an empty picture.
            if (size.height > 0) digit->setScale(mark.height / size.height);
            digit->setPosition(digitX, y + kDigitRise);
            container->addChild(digit);
            nameX = digitX + size.width / 2;
        } else {
            engine::Label* digit = rowLabel(Lang::format("%d", rank), digitX, y + kDigitRise);
            // Replaces the left anchor from rowLabel, so the written number is centred on digitX
            // and half its width leads to its right edge, where the name starts.
            digit->setAnchorPoint({0.5f, 0.5f});
            container->addChild(digit);
            nameX = digitX + digit->getContentSize().width / 2;
        }
        engine::Label* name = rowLabel(ranking.name[i], nameX, y);
        container->addChild(name);
        m_names.emplace_back(name);
        container->addChild(rowLabel(getLangWithFormat("hurt", ranking.killHp[i]), kHurtX, y));
    }
    // The offset is zero or negative and brings the top of the content into view: an area of 400
    // with content of 600 gives -200.
    m_view->setContentOffset({0, area.size.height - height});
}

PageBase* CCBPagePopupDevilLastRank::gallerySample() {
    constexpr const char* kNames[] = {"青子虚", "灵听雪",   "金望舒",   "玄拾光",   "明长歌",   "云中客",
                                      "白衣侠", "踏雪寻梅", "东篱把酒", "南山采薇", "听雨轩主", "醉卧沙场"};
    Json::Value list(Json::arrayValue);
    int hurt = 150000;
    int id = 1;
    for (const char* name : kNames) {
        Json::Value e;
        e["rankId"] = id++;
        e["name"] = name;
        e["killHp"] = hurt;
        hurt -= 11000;
        list.append(e);
    }
    // Goes through the parser a reply would use and replaces the last ranking in the shared model;
    // the damages run from 150000 down to 29000.
    DevilRankModel::getInstance()->parseLastRank(JsonView(list));
    return View::popup(kPageId);
}
