/*
 * Decides whether a name may be used, from its form and from the names already held by accounts
 * and computer-made players.
 */
#include "game/PlayerNames.h"

#include "core/AccountStore.h"
#include "core/Action.h"
#include "core/World.h"

namespace standin::PlayerNames {

namespace {

constexpr size_t kLongestName = 20;

size_t codePoints(const std::string& text) {
    size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
    // counts once.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool hasControlCharacter(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool taken(ActionContext& context, const std::string& name) {
    for (const auto& [account, doc] : context.accounts().all()) {
        // The player's own account is passed over, so keeping the present name is allowed. The
        // comparison is exact, including case.
        if (account != context.accountName() && doc["userInfo"]["name"].isString() &&
            doc["userInfo"]["name"].asString() == name) {
            return true;
        }
    }
    for (const auto& player : context.world().players()) {
        if (player["name"].asString() == name) return true;
    }
    return false;
}

}  // namespace

bool acceptable(ActionContext& context, const std::string& name) {
    // The scan over all accounts comes last and runs only for names of valid form.
    return !name.empty() && codePoints(name) <= kLongestName && !hasControlCharacter(name) && !taken(context, name);
}

}  // namespace standin::PlayerNames
