// Module "Activity", the activity board: the list of running events with the address of their pictures,
// and the text of one event. The pictures themselves are drawn by the content server's activity folder.

#include "core/Action.h"
#include "core/ContentFiles.h"
#include "core/Settings.h"
#include "game/ActivityBoard.h"

namespace standin {

namespace {

constexpr const char* kPictureFolder = "asset/activity/";
constexpr const char* kVeteran = "veteran";

ActionResult getList(ActionContext& context) {
    const bool everything = context.accountName() == kVeteran;
    Json::Value data;
    data["list"] = Json::Value(Json::arrayValue);
    for (const ActivityBoard::Activity& a : ActivityBoard::all()) {
        if (everything || ActivityBoard::isOpen(a, context.now())) data["list"].append(ActivityBoard::toJson(a));
    }
    std::string address = context.settings().contentServer;
    if (address.empty() || address.back() != '/') address += '/';
    data["imgUrl"] = address + kPictureFolder;
    return ActionResult::ok(data);
}

ActionResult getDetail(ActionContext& context) {
    const ActivityBoard::Activity* activity = ActivityBoard::find(context.intParam("id", -1));
    if (!activity) return ActionResult::error(Code::kBadParameter);
    Json::Value data;
    data["id"] = activity->id;
    data["title"] = activity->title;
    data["desc"] = activity->detail;
    return ActionResult::ok(data);
}

std::optional<ContentFile> picture(const std::string& name) {
    auto png = drawActivityFile(name);
    if (!png) return std::nullopt;
    return ContentFile{std::move(*png), "image/png"};
}

const ActionRegistrar kGetList{"Activity", "getList", &getList};
const ActionRegistrar kGetDetail{"Activity", "getDetail", &getDetail};
const ContentRegistrar kPictures{kPictureFolder, &picture};

}  // namespace

}  // namespace standin
