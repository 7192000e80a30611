#pragma once
/// The login reply that the stand-in sent, reshaped for a measure: its reserve of heroes grown
/// or cut, and then filled into the game's stores as the login fills them.

#include <json/value.h>

#include <set>
#include <string>

namespace bench {

/// The payload of a reply: the "data" of its one module and action; null when it has none.
Json::Value* payloadOf(Json::Value& reply);

/// The reply with its reserve made `heroes` long together with the team: grown by copies of
/// its own reserve under new ids, or cut from its end. Empty when the reply has no reserve.
std::string loginReplyWithHeroes(const std::string& body, int heroes);

/// The reply with only the reserve heroes of those ids, in the reply's own order; the team
/// stays whole. Empty when the reply has no reserve.
std::string loginReplyKeeping(const std::string& body, const std::set<int>& reserveIds);

/// Fills the game's stores from the reply as the login does; false when it is no reply.
bool applyLoginReply(const std::string& body);

}  // namespace bench
