#pragma once
// The rule a player's name must meet, for the first name and for a new one alike.

#include <string>

namespace standin {

class ActionContext;

namespace PlayerNames {

/// A name that is not empty, at most 20 characters, without control characters, and nobody else's.
bool acceptable(ActionContext& context, const std::string& name);

}  // namespace PlayerNames

}  // namespace standin
