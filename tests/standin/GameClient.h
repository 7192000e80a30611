#pragma once

#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

/// Talks to the stand-in the way the game does: GET with percent-encoded parameters in the order added,
/// then mod, do, cv, ad and, once logged in, hashKey, clientId and the signature. Written independently of
/// the stand-in's own code, so that the two check each other.
class GameClient {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    explicit GameClient(int port);

    /// Sends one request; the parsed reply (null when the body is not JSON). The raw body goes to lastBody.
    Json::Value call(const std::string& module, const std::string& action, const Params& params = {});
    /// Logs in through the platform road with the account as session id; keeps the session on success.
    Json::Value login(const std::string& account);
    /// The JSON value of a text; null when it is not JSON (or nests past the reader's limit).
    static Json::Value parse(const std::string& text);
    /// The payload of a reply: reply[module][action]["data"].
    static const Json::Value& payload(const Json::Value& reply, const std::string& module, const std::string& action);

    /// Sends exactly this query (no parameters added, no signing).
    Json::Value rawQuery(const std::string& query);
    /// GET or POST of any path; the body, with the HTTP status in status.
    std::string get(const std::string& path, int* status = nullptr);
    std::string post(const std::string& path, const std::string& body, int* status = nullptr);

    void setSession(std::string hashKey, std::string clientId) {
        m_hashKey = std::move(hashKey);
        m_clientId = std::move(clientId);
    }
    const std::string& hashKey() const { return m_hashKey; }
    const std::string& clientId() const { return m_clientId; }
    /// Signing key used for requests; the settings' key unless a test changes it.
    std::string signingKey;
    std::string lastBody;

    static std::string encode(const std::string& value);
    /// The signature over the entries, as the game computes it.
    static std::string sign(const Params& params, const std::string& key);
    static std::string md5(const std::string& data);
    /// The signed query the game would send (without the leading address).
    std::string query(const std::string& module, const std::string& action, const Params& params) const;

private:
    int m_port;
    std::string m_hashKey;
    std::string m_clientId;
};

/// The shared settings file the stand-in reads.
Json::Value readSettings();
/// Reads a JSON file of the package; null when missing.
Json::Value readPackageJson(const std::string& name);
