// Module "User_Self_FastLogin": logging in by device or platform session alone, binding this device to the
// signed-in account, and a fresh hash key for the session.

#include "core/Action.h"
#include "modules/Login.h"

namespace standin {

namespace {

ActionResult login(ActionContext& context) { return Login::enter(context, false); }

ActionResult doBinding(ActionContext& context) { return Login::bindDevice(context); }

ActionResult changeHashKey(ActionContext& context) { return Login::renewHashKey(context); }

const ActionRegistrar kLogin{"User_Self_FastLogin", "login", &login, Access::open};
const ActionRegistrar kDoBinding{"User_Self_FastLogin", "doBinding", &doBinding};
const ActionRegistrar kChangeHashKey{"User_Self_FastLogin", "changeHashKey", &changeHashKey};

}  // namespace

}  // namespace standin
