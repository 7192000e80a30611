#pragma once
/// Seals the saved password with a random key of this installation, kept in an owner-only
/// file of the writable folder, so that the settings file never holds it in clear.

#include <optional>
#include <string>

class PasswordSeal {
public:
    /// "s1:" followed by the hex of nonce and sealed bytes; empty for an empty password.
    static std::string seal(const std::string& clear);
    /// The clear password of a sealed value; nothing when the value is not sealed or does not open.
    static std::optional<std::string> open(const std::string& sealed);
    [[nodiscard]] static bool isSealed(const std::string& value);
};
