// Module "User_Self_FastLogin": logging in by device or platform session alone.

#include "core/Action.h"
#include "modules/Login.h"

namespace standin {

namespace {

ActionResult login(ActionContext& context) { return Login::enter(context, false); }

const ActionRegistrar kLogin{"User_Self_FastLogin", "login", &login, Access::open};

}  // namespace

}  // namespace standin
