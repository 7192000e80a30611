/*
 * Offers stateless helpers that turn row data into requests and lead from a player's id back to a
 * row or on to the team page.
 */
#include "Pages/Home/SocialRows.h"

#include "Data/OtherTeamModel.h"
#include "List/CCBListItem.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/View.h"

RequestParams SocialRows::paramsOf(const PageData& data) {
    RequestParams params;
    // Data that holds no JSON value gives empty parameters.
    if (const Json::Value* dict = data.get<Json::Value>()) {
        const JsonView view(*dict);
        for (const std::string& key : view.memberNames()) params.set(key, view[key].asString());
    }
    return params;
}

std::string SocialRows::userIdOf(const PageData& data) {
    const Json::Value* dict = data.get<Json::Value>();
    return dict ? JsonView(*dict)["userId"].asString() : std::string();
}

CCBListItem* SocialRows::rowOf(const CCBPage_ScrollList& list, const std::string& userId) {
    // An empty id would otherwise match a row whose data has no id.
    if (userId.empty()) return nullptr;
    // Renderers are searched first, by their records, and one without a row is passed over; the
    // list's items are then searched by row data. The first match wins if an id occurs twice.
    for (const auto& renderer : list.getRenderers())
        if (renderer && renderer->getJsonValue()["userId"].asString() == userId && renderer->getItem())
            return renderer->getItem();
    for (const auto& row : list.getItems())
        if (row && userIdOf(row->getData()) == userId) return row.get();
    return nullptr;
}

CCBListItem* SocialRows::asRow(engine::Node* sender) { return dynamic_cast<CCBListItem*>(sender); }

PageBase* SocialRows::showTeam(JsonView reply, const std::string& userId, bool isFriend, bool isSent) {
    OtherTeamModel* team = OtherTeamModel::getInstance();
    // The shared team model is filled before the page is opened, so the page can read the new team
    // from it.
    team->parseotherTeamInfo(reply["fightHeroInfo"]);
    team->isFriend = isFriend;
    team->isSent = isSent;
    Json::Value data(Json::objectValue);
    data["userId"] = userId;
    return View::toPage(kOtherTeamPage, PageData(data));
}
