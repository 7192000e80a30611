#pragma once
/// Hides secrets in text bound for the log: the values of secret names in queries and JSON
/// (text or number), and any value that is the player's session id, whatever its name.

#include <string>
#include <string_view>

class SecretMask {
public:
    static constexpr std::string_view kMask = "******";

    /// The text with every secret value replaced by the mask; `session` may be empty.
    static std::string apply(std::string text, std::string_view session);

private:
    static bool isSecretName(std::string_view name);
    static void maskQuery(std::string& text, std::string_view session);
    static void maskJson(std::string& text, std::string_view session);
};
