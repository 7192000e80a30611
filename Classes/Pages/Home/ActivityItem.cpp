/*
 * Turns one activity's JSON into a button with a picture, further buttons and labels. init() keeps
 * the JSON and makes the item itself ask for the details; render() builds the children later, when
 * the picture's path is known. Each server button gets its handler by its action string, and a
 * page button carries its target in its tag until it is tapped. Values from the server are clamped
 * or checked before they reach a label or the page switch.
 */
#include "Pages/Home/ActivityItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "frame/JsonUtil.h"
#include "frame/PageTable.h"
#include "frame/View.h"
#include "net/Server.h"
#include "platform/GamePlatform.h"

namespace {

constexpr int kTextPopup = 730;
// The login road, the battle pages and the popups cannot stand as a page of their own.
constexpr int kOwnFamilyFirst = 700;
// Both ends belong to the range, so 700 and 799 are refused as well.
constexpr int kOwnFamilyLast = 799;
constexpr int kCentre = 1;
constexpr int kRight = 2;
constexpr int kTop = 0;
constexpr float kHalf = 0.5f;

// Any value other than 1 or 2 falls back to left.
engine::TextHAlignment horizontal(int hAlign) {
    if (hAlign == kCentre) return engine::TextHAlignment::Center;
    if (hAlign == kRight) return engine::TextHAlignment::Right;
    return engine::TextHAlignment::Left;
}

// Here 0 means top and any value other than 0 or 1 means bottom, so the numbers don't run parallel
// to the horizontal ones beyond the centre.
engine::TextVAlignment vertical(int vAlign) {
    if (vAlign == kTop) return engine::TextVAlignment::Top;
    if (vAlign == kCentre) return engine::TextVAlignment::Center;
    return engine::TextVAlignment::Bottom;
}

}  // namespace

bool ActivityItem::init(const Json::Value& activity, int index) {
    if (!CCBUnitButton::init()) return false;
    setZoomTouch(false);
    m_json = activity;
    m_index = index;
    // Read here already, so the id is known before render() has run.
    m_activityId = JsonView(m_json)["id"].asInt();
    setAnchorPoint({kHalf, kHalf});
    config(Selector(this, &ActivityItem::detailBtnSelector));
    return true;
}

void ActivityItem::render(const std::string& picture) {
    // The picture pointer doubles as the mark that drawing is done, which keeps buttons and labels
    // from being added twice.
    if (isRendered()) return;
    const JsonView activity(m_json);
    m_activityId = activity["id"].asInt();
    engine::Sprite* sprite = engine::Sprite::create(picture);
    // With its anchor at the lower left, the picture fills the item from its origin, and the
    // server's coordinates count from that corner.
    sprite->setAnchorPoint({0, 0});
    addChild(sprite);
    m_picture = sprite;
    setContentSize(sprite->getContentSize());
    configTouchTest(sprite);
    for (const JsonView& button : activity["button"].elements()) {
        if (button.isObject()) addButton(button);
    }
    for (const JsonView& text : activity["text"].elements()) {
        if (text.isObject()) addChild(makeLabel(text));
    }
}

void ActivityItem::addButton(JsonView button) {
    ActivityItemButton* item = ActivityItemButton::create();
    if (!item) return;
    // The button lies on a picture that is itself a button, so it gets a priority of its own, one
    // less than the picture's.
    item->setTouchPriority(getTouchPriority() - 1);
    item->setPosition(button["x"].asFloat(), button["y"].asFloat());
    const std::string action = button["action"].asString();
    if (action == kDetailAction) {
        item->config(Selector(this, &ActivityItem::detailBtnSelector));
    } else if (action == kForumAction) {
        item->config(Selector(this, &ActivityItem::bbsBtnSelector));
    } else if (action == kPageAction) {
        // The tag holds the raw server value; pageOf() checks it only at the tap.
        item->setTag(button["value"].asInt());
        item->config(Selector(this, &ActivityItem::pageBtnSelector));
    }
    addChild(item);
}

engine::Label* ActivityItem::makeLabel(JsonView text) {
    const Json::Value& value = text.value();
    const int hAlign = JsonUtil::getInt(value, "hAlign");
    const int vAlign = JsonUtil::getInt(value, "vAlign");
    // A negative width becomes 0 and one of 5000 becomes 2048.
    const engine::Size box(static_cast<float>(std::clamp(JsonUtil::getInt(value, "width"), 0, kMaxBox)),
                           static_cast<float>(std::clamp(JsonUtil::getInt(value, "high"), 0, kMaxBox)));
    const auto size = static_cast<float>(std::clamp(text["size"].asInt(), kMinFontSize, kMaxFontSize));
    engine::Label* label = engine::Label::create(text["text"].asString(), fontOf(text["font"].asString()), size, box,
                                                 horizontal(hAlign), vertical(vAlign));
    // The anchor follows the alignment: hAlign 2 with vAlign 0 gives (1, 1), so the server's x and
    // y mark the label's top right corner.
    label->setAnchorPoint(anchorOf(hAlign, vAlign));
    label->setPosition(text["x"].asFloat(), text["y"].asFloat());
    label->setColor(JsonUtil::getColor(JsonUtil::member(value, "color")));
    return label;
}

engine::Vec2 ActivityItem::anchorOf(int hAlign, int vAlign) {
    float x = 0;
    if (hAlign == kCentre) x = kHalf;
    if (hAlign == kRight) x = 1;
    float y = 0;
    if (vAlign == kTop) y = 1;
    if (vAlign == kCentre) y = kHalf;
    return {x, y};
}

std::string ActivityItem::fontOf(const std::string& name) {
    // The explicit length 4 makes the null character part of the forbidden set; without it the
    // view would end before it. A name such as "fonts/a.ttf" contains a slash and a dot and yields
    // the default font.
    const bool plain = !name.empty() && name.find_first_of(std::string_view("/\\.\0", 4)) == std::string::npos;
    return plain ? name : engine::Label::kDefaultFont;
}

// The order matters: a sub-page with a container is accepted before the page table and the 700 to
// 799 range are looked at. Without a container, 730 gives 0 even if the table lists it.
int ActivityItem::pageOf(int value) {
    // A sub-page is shown in its container, which is built without data.
    if (View::containerOf(value)) return value;
    const PageRow* row = PageTable::find(value);
    if (!row || row->sample) return 0;
    if (value >= kOwnFamilyFirst && value <= kOwnFamilyLast) return 0;
    return value;
}

void ActivityItem::detailBtnSelector(engine::Node*) {
    Server::request("Activity", "getDetail", {{"id", std::to_string(m_activityId)}}, this,
                    &ActivityItem::Activity_getDetailHandler);
}

void ActivityItem::Activity_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The whole reply is handed to the popup as its data.
    View::popup(kTextPopup, PageData(reply.value()));
}

void ActivityItem::bbsBtnSelector(engine::Node*) { GamePlatform::getInstance()->toBBS(); }

void ActivityItem::pageBtnSelector(engine::Node* sender) {
    // A missing sender counts as page 0, which is logged and opens nothing.
    const int page = sender ? pageOf(sender->getTag()) : 0;
    if (page == 0) {
        engine::logMissing(fmt::format("[ActivityItem] no page for the value {}", sender ? sender->getTag() : 0));
        return;
    }
    View::toPage(page);
}
