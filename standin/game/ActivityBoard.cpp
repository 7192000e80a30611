/*
 * Holds the fixed table of events the activity board offers and turns one event into the JSON of
 * the list reply. The table is built once and shared, looked up by id, and checked against local
 * time for the hours in which an event runs. toJson does not look at those hours, so a caller that
 * wants running events alone has to ask isOpen itself. Positions count upwards from the picture's
 * lower left corner and must agree with what the picture drawing paints underneath.
 */
#include "game/ActivityBoard.h"

#include <ctime>

namespace standin {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr const char* kFont = "LXGW WenKai";
constexpr int kTitleSize = 32;
constexpr int kLineSize = 18;
constexpr int kCaptionSize = 20;
constexpr int kSummaryWidth = 236;
constexpr int kSummaryHeight = 104;
// Where the picture draws its title, period and summary.
constexpr int kTitleY = 340;
constexpr int kPeriodY = 298;
// The summary box lies on the parchment panel, whose left edge is at 22 and whose top is 274 above
// the lower edge. Starting at 262 with a height of 104 it ends at 158, exactly the panel's bottom.
constexpr int kSummaryX = 32;
constexpr int kSummaryY = 262;
// hAlign and vAlign of the labels: 0 left/top, 1 centre, 2 right/bottom.
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kTop = 0;

Json::Value colour(int r, int g, int b) {
    Json::Value c(Json::arrayValue);
    c.append(r);
    c.append(g);
    c.append(b);
    return c;
}

Json::Value label(const std::string& text, int size, int width, int high, int hAlign, int vAlign, int x, int y,
                  Json::Value rgb) {
    Json::Value l;
    l["text"] = text;
    l["font"] = kFont;
    l["size"] = size;
    l["width"] = width;
    l["high"] = high;
    l["hAlign"] = hAlign;
    l["vAlign"] = vAlign;
    l["x"] = x;
    l["y"] = y;
    l["color"] = std::move(rgb);
    return l;
}

// A button's x and y are the centre of its plate. Plates are 156 wide, so centres at 116 and 324
// cover 38 to 194 and 246 to 402.
std::vector<ActivityBoard::Activity> makeAll() {
    using B = ActivityBoard::Button;
    using F = ActivityBoard::Figure;
    const int all = ActivityBoard::kAllDay;
    return {
        {101,
         "蟠桃盛会",
         "活动时间：每日全天",
         "瑶池蟠桃熟了！每日登录即可领取仙桃一枚，集齐七枚可换紫色灵魂。",
         "王母于瑶池设宴，三千年一熟的蟠桃今日开园。活动期间每日登录可领取仙桃一枚，集齐七枚仙桃可在聚宝阁换取紫色灵魂"
         "一个。",
         0xb5322a,
         0x5a1f18,
         F::peach,
         all,
         all,
         {B{"detail", 0, 116, 44, "活动详情"}}},
        {102,
         "天庭招贤",
         "活动时间：每日全天",
         "天庭广纳贤才，集市招将享九折，更有机会得到橙色神将。",
         "玉帝下旨广招天下英才。活动期间在集市招募神将享九折优惠，十连招必得一名紫色以上神将，更有机会得到橙色神将。",
         0x2f5d8a,
         0x1a2b40,
         F::scroll,
         all,
         all,
         {B{"detail", 0, 116, 44, "活动详情"}, B{"page", 500, 324, 44, "前往集市"}}},
        {103,
         "仙友论道",
         "活动时间：每日全天",
         "来论坛与众仙友谈玄论道，分享心得还有灵石相赠。",
         "仙友论道会长期开放：在论坛分享你的布阵心得与神将搭配，每周评选十篇佳作，作者可得灵石与铜钱。",
         0x3f7a4a,
         0x1c3320,
         F::lantern,
         all,
         all,
         {B{"detail", 0, 116, 44, "活动详情"}, B{"bbs", 0, 324, 44, "进入论坛"}}},
        {104,
         "午时福星",
         "活动时间：每日12:00-14:00",
         "午时福星高照，领奖处的奖励加倍，莫错过良辰。",
         "每日午时（12:00至14:00）福星临凡，期间在领奖处领取的每日奖励翻倍。",
         0xc98a1a,
         0x5a3a10,
         F::star,
         12,
         14,
         {B{"detail", 0, 116, 44, "活动详情"}, B{"page", 150, 324, 44, "领取奖励"}}},
        {105,
         "月下寻仙",
         "活动时间：每日20:00-22:00",
         "月上中天时踏上征途，关卡掉落的石片更多。",
         "每日戌时至亥时（20:00至22:00）月华最盛，期间征途关卡掉落五色石片的机会提高一倍。",
         0x4a3a7a,
         0x1e1838,
         F::moon,
         20,
         22,
         {B{"detail", 0, 116, 44, "活动详情"}, B{"page", 300, 324, 44, "前往征途"}}},
    };
}

}  // namespace

const std::vector<ActivityBoard::Activity>& ActivityBoard::all() {
    static const std::vector<Activity> activities = makeAll();
    return activities;
}

// The pointer leads into the static table, so it stays valid and must not be freed; an unknown id
// gives null.
const ActivityBoard::Activity* ActivityBoard::find(int id) {
    for (const Activity& a : all())
        if (a.id == id) return &a;
    return nullptr;
}

bool ActivityBoard::isOpen(const Activity& activity, std::int64_t now) {
    if (activity.fromHour == kAllDay) return true;
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Compares seconds since local midnight. For hours 12 to 14, 13:59:59 is 50399 and open,
    // 14:00:00 is 50400 and closed. fromHour has to be below toHour: a window across midnight
    // would match no second.
    const int second = local.tm_hour * kSecondsPerHour + local.tm_min * 60 + local.tm_sec;
    return second >= activity.fromHour * kSecondsPerHour && second < activity.toHour * kSecondsPerHour;
}

Json::Value ActivityBoard::toJson(const Activity& activity) {
    Json::Value a;
    a["id"] = activity.id;
    // Both start as empty arrays, so that an event without buttons still sends a list rather than
    // null.
    a["button"] = Json::Value(Json::arrayValue);
    a["text"] = Json::Value(Json::arrayValue);
    const Json::Value gold = colour(0xf3, 0xd2, 0x7c);
    const Json::Value parchment = colour(0xf6, 0xea, 0xd0);
    const Json::Value ink = colour(0x3b, 0x23, 0x14);
    a["text"].append(label(activity.title, kTitleSize, 0, 0, kCentre, kCentre, kPictureWidth / 2, kTitleY, gold));
    a["text"].append(label(activity.period, kLineSize, 0, 0, kCentre, kCentre, kPictureWidth / 2, kPeriodY, parchment));
    a["text"].append(
        label(activity.summary, kLineSize, kSummaryWidth, kSummaryHeight, kLeft, kTop, kSummaryX, kSummaryY, ink));
    for (const Button& b : activity.buttons) {
        Json::Value button;
        button["action"] = b.action;
        button["value"] = b.value;
        button["x"] = b.x;
        button["y"] = b.y;
        a["button"].append(button);
        // The caption is a label of its own on the button's centre, so one button adds an entry to
        // both arrays.
        a["text"].append(label(b.caption, kCaptionSize, 0, 0, kCentre, kCentre, b.x, b.y, parchment));
    }
    return a;
}

}  // namespace standin
