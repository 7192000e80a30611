/*
 * Fills a scrolling list with the lines of the notice model when the popup's layout has loaded.
 * Each valid line becomes a wrapped label, placed under the one before it, and the finished stack
 * is put into the scroll view. The model is read once, during loading, so its data must be set
 * before the popup is opened. Closing the popup goes on to the daily sign-in if that is waiting.
 */
#include "Popup/CCBPagePopupActivityEvents.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "Data/CCActivityEventsModel.h"
#include "Data/DailyRewardsModel.h"
#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "engine/Log.h"
#include "frame/PNCCBUtil.h"
#include "frame/View.h"

namespace {

constexpr int kColourMax = 255;

// Clamps before narrowing, because a value such as 300 would otherwise wrap to 44 in eight bits.
std::uint8_t channel(JsonView value) { return static_cast<std::uint8_t>(std::clamp(value.asInt(), 0, kColourMax)); }

}  // namespace

void CCBPagePopupActivityEvents::onCCBLoaded() {
    configPopupNode(this, "");
    engine::Node* area = getChildByTag(kListAreaTag);
    if (!area) {
        engine::logMissing("notice popup: no list area (child 1001)");
        return;
    }
    const engine::Rect rect = PNCCBUtil::getRect(area);
    PNScrollView* view = PNScrollView::create(getPageTouchPriority() + 1, rect.size);
    if (!view) return;
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setPosition(rect.origin);
    addChild(view);
    m_view = view;

    const Json::Value data = CCActivityEventsModel::getInstance()->getData();
    engine::Node* stack = engine::Node::create();
    // Labels hang by their top left corner, so y runs downwards from 0: heights of 30 and 20 put
    // them at 0 and -30 and leave y at -50. A rejected line does not move y and leaves no gap.
    float y = 0;
    for (const JsonView& line : JsonView(data).elements()) {
        engine::Label* label = parseLabel(line, rect.size.width);
        if (!label) continue;
        label->setPosition(0, y);
        stack->addChild(label);
        m_lines.emplace_back(label);
        y -= label->getContentSize().height;
    }
    // The content is at least as high as the area, so a short notice starts at the top. With 50 of
    // text in an area of 200 the stack sits at 200; with 500 of text both the content and the
    // stack's position are 500.
    const float height = std::max(rect.size.height, -y);
    stack->setPosition(0, height);
    PNContainLayer* content = PNContainLayer::create(getPageTouchPriority() + 1);
    content->setContentSize({rect.size.width, height});
    content->addChild(stack);
    view->setContainer(content);
    view->setContentOffset(view->minContainerOffset());
}

engine::Label* CCBPagePopupActivityEvents::parseLabel(JsonView line, float width) {
    const JsonView colour = line[1];
    if (!line[0].isNumber() || !line[2].isString()) {
        engine::logMissing("notice popup: a line is not [size, [r, g, b], text]");
        return nullptr;
    }
    // A size outside the limits is drawn at the nearest one: 60 becomes 48 and 10 becomes 16.
    const float size = static_cast<float>(std::clamp(line[0].asInt(), kMinFontSize, kMaxFontSize));
    engine::Label* label =
        engine::Label::create(line[2].asString(), kFont, size, {width, 0}, engine::TextHAlignment::Left);
    label->setAnchorPoint({0, 1});
    label->setColor({channel(colour[0]), channel(colour[1]), channel(colour[2])});
    return label;
}

void CCBPagePopupActivityEvents::closePopup() {
    PopupBase::closePopup();
    DailyRewardsModel* daily = DailyRewardsModel::getInstance();
    if (!daily->getAutoOpen()) return;
    // Cleared before the sign-in opens, so one request opens it once.
    daily->setAutoOpen(false);
    View::popup(kSignInPopup);
}

PageBase* CCBPagePopupActivityEvents::gallerySample() {
    constexpr int kTitleSize = 24, kLineSize = 18;
    // Builds the [size, [r, g, b], text] form that parseLabel reads.
    const auto line = [](int size, std::initializer_list<int> rgb, const char* text) {
        Json::Value out(Json::arrayValue);
        out.append(size);
        Json::Value colour(Json::arrayValue);
        for (int c : rgb) colour.append(c);
        out.append(colour);
        out.append(text);
        return out;
    };
    Json::Value notice(Json::arrayValue);
    notice.append(line(kTitleSize, {226, 181, 82}, "蟠桃盛会开幕"));
    notice.append(line(kLineSize, {246, 234, 208}, "七日内每日登录即可领取仙桃一枚，集齐七枚可换紫色灵魂。"));
    notice.append(line(kLineSize, {240, 120, 96}, "活动截止：本月十五日子时。"));
    CCActivityEventsModel* model = CCActivityEventsModel::getInstance();
    // Must come before the popup call, since the lines are read while the page loads.
    model->setData(notice);
    model->setIsActive(false);  // shown here, so the home page does not open it once more
    return View::popup(kPageId);
}
