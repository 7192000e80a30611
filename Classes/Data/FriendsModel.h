/*
 * Declares the store behind the friend and blessing rows. One player can appear in both lists, as
 * two separate records joined only by the user id. The parse and action methods keep lists,
 * counters and flags in agreement; the setters write a single value as given and recompute
 * nothing.
 */
#pragma once
/// Friends and blessings: today's given and received blessings with their limits, the friend
/// rows, the waiting blessings and the pending friend requests.

#include <string>
#include <vector>

#include "Data/FriendItem.h"
#include "engine/Ref.h"
#include "frame/JsonView.h"

using FriendItems = std::vector<engine::RefPtr<FriendItem>>;

class FriendsModel : public engine::Ref {
public:
    static FriendsModel* getInstance();

    void parse(JsonView json);
    // Overwrites the four counters and both flags without touching the lists, so it can also be
    // called by itself.
    void parseBless(JsonView json);
    // Rebuilds both lists and the waiting count; elements that are no object are skipped with a
    // log line.
    void parseFriends(JsonView list);
    // Appends without looking for a row of the same user; changed raises the flag read by
    // getFriendsChanged.
    void addFriendItem(const Json::Value& json, bool changed);
    void removeFriendItem(const std::string& userId, bool changed);
    // An id that is not waiting changes nothing, not even the count.
    void removeBlessItem(const std::string& userId);
    void receiveBless(const std::vector<std::string>& userIds);
    void giveBless(const std::string& userId);
    /// The friend row of `userId`; null when that player is no longer a friend.
    [[nodiscard]] FriendItem* findFriend(const std::string& userId) const;
    /// Logout: both lists emptied, counts and flags cleared.
    void reset();

    [[nodiscard]] bool getCanGiveBless() const { return m_canGive; }
    // Lasts until the next parseBless or giveBless, which derive the flag from value and maximum.
    void setCanGiveBless(bool v) { m_canGive = v; }
    [[nodiscard]] bool getCanReceiveBless() const { return m_canReceive; }
    void setCanReceiveBless(bool v) { m_canReceive = v; }
    [[nodiscard]] int getGiveBlessValue() const { return m_giveValue; }
    void setGiveBlessValue(int v) { m_giveValue = v; }
    [[nodiscard]] int getGiveBlessMax() const { return m_giveMax; }
    void setGiveBlessMax(int v) { m_giveMax = v; }
    [[nodiscard]] int getReceiveBlessValue() const { return m_receiveValue; }
    void setReceiveBlessValue(int v) { m_receiveValue = v; }
    [[nodiscard]] int getReceiveBlessMax() const { return m_receiveMax; }
    void setReceiveBlessMax(int v) { m_receiveMax = v; }
    [[nodiscard]] int getIncomeBlessCount() const { return m_incomeBless; }
    // May differ from the size of the blessing list; removing a blessing caps it at that size.
    void setIncomeBlessCount(int v) { m_incomeBless = v; }
    // This is the live list: adding, removing or parsing invalidates its iterators, so copy it
    // before removing rows in a loop.
    [[nodiscard]] const FriendItems& getFriendItemRenderers() const { return m_friends; }
    [[nodiscard]] const FriendItems& getBlessItemRenderers() const { return m_blesses; }
    [[nodiscard]] bool getHasData() const { return m_hasData; }
    // Once raised it stays so until the setter or reset clears it.
    [[nodiscard]] bool getFriendsChanged() const { return m_friendsChanged; }
    void setFriendsChanged(bool v) { m_friendsChanged = v; }
    [[nodiscard]] int getFriendApllyInfo() const { return m_applyInfo; }
    void setFriendApllyInfo(int v) { m_applyInfo = v; }

private:
    FriendItems m_friends, m_blesses;
    bool m_canGive = false, m_canReceive = false, m_hasData = false, m_friendsChanged = false;
    int m_giveValue = 0, m_giveMax = 0, m_receiveValue = 0, m_receiveMax = 0, m_incomeBless = 0, m_applyInfo = 0;
};
