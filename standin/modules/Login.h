#pragma once

#include <json/json.h>

#include "core/Action.h"

namespace standin {

/// Logging in and registering, for every login action: which account a request means, its checks, the new
/// session, and the login reply that fills the game's stores.
class Login {
public:
    /// Logs the caller in (creating the account when unknown); registering refuses a name already taken.
    static ActionResult enter(ActionContext& context, bool registering);
    /// The whole login reply for the bound account.
    static Json::Value reply(ActionContext& context);
    /// Binds the device of `udid` to the signed-in account, and says which account and platform user that is.
    static ActionResult bindDevice(ActionContext& context);
    /// A new hash key for the signed-in account; the old one signs nothing from now on.
    static ActionResult renewHashKey(ActionContext& context);
};

}  // namespace standin
