/*
 * Keeps the friend list and the waiting blessings in step with server replies and with the
 * player's own actions between them. parse loads a full reply: counters first, then both lists,
 * then the number of requests. Afterwards giveBless and receiveBless raise the counters, derive
 * the can-give and can-receive flags again and update the rows, which are found by user id.
 */
#include "Data/FriendsModel.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"

FriendItem::FriendItem(Json::Value json) : m_json(std::move(json)) {
    // Anything but an object becomes an empty one, so the getters find no keys and markBlessGave
    // can write by key.
    if (!m_json.isObject()) m_json = Json::Value(Json::objectValue);
    m_userId = JsonView(m_json)["userId"].asString();
}

std::string FriendItem::getUserName() const { return JsonView(m_json)["name"].asString(); }

std::string FriendItem::getUserPic() const { return JsonView(m_json)["pic"].asString(); }

int FriendItem::lenientInt(const Json::Value& value) {
    const JsonView v(value);
    if (!v.isString()) return v.asInt();
    const std::string text = v.asString();
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: "12" gives 12, while "12a" stops early, an empty text fails
    // and a value too large for int is an error, so all three give 0.
    return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

int FriendItem::getBlessState() const {
    const JsonView bless = JsonView(m_json)["bless"];
    return bless.isObject() ? lenientInt(bless["status"].value()) : 0;
}

void FriendItem::markBlessGave() {
    // Replaces a missing or malformed "bless", since the next line needs an object to write the
    // status into.
    if (!m_json["bless"].isObject()) m_json["bless"] = Json::Value(Json::objectValue);
    m_json["bless"]["status"] = kBlessed;
}

FriendsModel* FriendsModel::getInstance() {
    static auto* instance = [] {
        auto* model = new FriendsModel;  // lives as long as the process
        model->reset();
        model->m_applyInfo = 0;
        return model;
    }();
    return instance;
}

void FriendsModel::parse(JsonView json) {
    parseBless(json["blessInfo"]);
    parseFriends(json["friendList"]);
    m_applyInfo = json["requestMsgNumber"].asInt();
    m_hasData = true;
}

void FriendsModel::parseBless(JsonView json) {
    m_giveValue = json["dayBless"].asInt();
    m_giveMax = json["dayMaxBless"].asInt();
    m_receiveValue = json["bless"].asInt();
    m_receiveMax = json["maxBless"].asInt();
    // The limit itself is excluded: 9 of 10 can still give, 10 of 10 cannot.
    m_canGive = m_giveValue < m_giveMax;
    m_canReceive = m_receiveValue < m_receiveMax;
}

namespace {
constexpr int kBlessWaiting = 1;
}  // namespace

void FriendsModel::parseFriends(JsonView list) {
    // Both lists are rebuilt from the reply, so no row of the previous one survives.
    m_friends.clear();
    m_blesses.clear();
    for (const JsonView& e : list.elements()) {
        if (!e.isObject()) {
            engine::logInfo("friend list: a record that is no object is left out");
            continue;
        }
        // False, because loading the list from a reply does not count as a change to it.
        addFriendItem(e.value(), false);
        // A waiting blessing gets its own FriendItem besides the friend row, so removing or
        // marking one leaves the other as it is.
        if (FriendItem::lenientInt(e["award"]["status"].value()) == kBlessWaiting)
            m_blesses.emplace_back(FriendItem::create(e.value()));
    }
    m_incomeBless = static_cast<int>(m_blesses.size());
}

void FriendsModel::addFriendItem(const Json::Value& json, bool changed) {
    m_friends.emplace_back(FriendItem::create(json));
    if (changed) m_friendsChanged = true;
}

namespace {
// Removes the first match only and keeps the order of the rest; the result tells whether a row was
// found.
bool removeFirst(FriendItems& items, const std::string& userId) {
    auto it = std::find_if(items.begin(), items.end(), [&](auto& f) { return f->getUserId() == userId; });
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}
}  // namespace

void FriendsModel::removeFriendItem(const std::string& userId, bool changed) {
    // The removal stands left of the && so that it runs even when changed is false; the flag rises
    // only if a row really went.
    if (removeFirst(m_friends, userId) && changed) m_friendsChanged = true;
}

void FriendsModel::removeBlessItem(const std::string& userId) {
    // Only a blessing that was waiting lowers the count, to the blessings still waiting at most:
    // the reply that took it may already have brought the server's lowered count.
    if (!removeFirst(m_blesses, userId)) return;
    // With 2 blessings left, a count of 3 drops to 2, while a count the server already lowered to
    // 1 stays 1.
    m_incomeBless = std::clamp(m_incomeBless, 0, static_cast<int>(m_blesses.size()));
}

void FriendsModel::receiveBless(const std::vector<std::string>& userIds) {
    // With 3 of 5 received, two ids bring the value to 5 and m_canReceive turns false.
    m_receiveValue += static_cast<int>(userIds.size());
    m_canReceive = m_receiveValue < m_receiveMax;
    for (const auto& id : userIds) removeBlessItem(id);
}

void FriendsModel::giveBless(const std::string& userId) {
    // Counted before the row is looked up, so the day's value rises even if that player has left
    // the list.
    ++m_giveValue;
    m_canGive = m_giveValue < m_giveMax;
    if (FriendItem* item = findFriend(userId)) item->markBlessGave();
}

FriendItem* FriendsModel::findFriend(const std::string& userId) const {
    auto it = std::find_if(m_friends.begin(), m_friends.end(), [&](auto& f) { return f->getUserId() == userId; });
    // The pointer is borrowed from the list; hold a RefPtr if the row may be removed while it is
    // in use.
    return it == m_friends.end() ? nullptr : it->get();
}

void FriendsModel::reset() {
    m_friends.clear();
    m_blesses.clear();
    m_incomeBless = 0;
    // Only parse turns this on again.
    m_hasData = false;
    m_friendsChanged = false;
}
