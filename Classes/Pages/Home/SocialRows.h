#pragma once
/// What the social pages do alike with a player's row: its data as request parameters, the
/// player's id, finding a row again by that id after a request, and showing the player's team.

#include <string>

#include "frame/JsonView.h"
#include "frame/PageData.h"
#include "frame/ScrollListItemRenderer.h"
#include "net/RequestParams.h"

class CCBListItem;
class CCBPage_ScrollList;
class PageBase;

class SocialRows {
public:
    static constexpr int kOtherTeamPage = 228;

    /// Every member of a row's data, as text.
    [[nodiscard]] static RequestParams paramsOf(const PageData& data);
    /// "userId" of a row's data; empty when it has none.
    [[nodiscard]] static std::string userIdOf(const PageData& data);
    /// The row now drawn for `userId` in the page's list; null when there is none.
    [[nodiscard]] static CCBListItem* rowOf(const CCBPage_ScrollList& list, const std::string& userId);
    /// The tapped node as a row of the list; null for anything else.
    [[nodiscard]] static CCBListItem* asRow(engine::Node* sender);
    /// Fills the team model from a "Hero"/"getInfo" reply with the flags given and shows the
    /// team page for the player; the page shown, or null.
    static PageBase* showTeam(JsonView reply, const std::string& userId, bool isFriend, bool isSent);
};
