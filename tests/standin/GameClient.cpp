#include "GameClient.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr const char* kGamePath = "/www/kq/release/api.php?";
constexpr const char* kHost = "127.0.0.1";

}  // namespace

Json::Value GameClient::parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::istringstream in(text);
    Json::Value value;
    std::string errors;
    try {
        return Json::parseFromStream(builder, in, &value, &errors) ? value : Json::Value();
    } catch (const std::exception&) {
        return Json::Value();  // nested past the reader's limit: a broken body may be
    }
}

std::string GameClient::md5(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        out += hex;
    }
    return out;
}

std::string GameClient::encode(const std::string& value) {
    std::string out;
    char hex[4];
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string GameClient::sign(const Params& params, const std::string& key) {
    Params sorted = params;
    std::sort(sorted.begin(), sorted.end());
    std::string a;
    std::string b;
    for (const auto& [k, v] : sorted) {
        a += k + v;
        b.append(k).append("=").append(v);
    }
    return md5(b + md5(a) + key);
}

std::string GameClient::query(const std::string& module, const std::string& action, const Params& params) const {
    Params all = params;
    all.insert(all.end(), {{"mod", module}, {"do", action}, {"cv", "49"}, {"ad", "0"}});
    if (!m_hashKey.empty() && m_clientId != "0") {
        all.emplace_back("hashKey", m_hashKey);
        all.emplace_back("clientId", m_clientId);
        all.emplace_back("sign", sign(all, signingKey));
    }
    std::string text;
    for (const auto& [k, v] : all) text += (text.empty() ? "" : "&") + k + "=" + encode(v);
    return text;
}

Json::Value GameClient::call(const std::string& module, const std::string& action, const Params& params) {
    return rawQuery(query(module, action, params));
}

Json::Value GameClient::rawQuery(const std::string& query) {
    lastBody = get(kGamePath + query);
    return parse(lastBody);
}

GameClient::GameClient(int port) : signingKey(readSettings()["signingKey"].asString()), m_port(port) {
    // A stand-in that did not start has no port: the test stops here rather than at its first call.
    if (port <= 0) throw std::runtime_error("no stand-in to talk to");
}

Json::Value GameClient::login(const std::string& account) {
    const std::string placeholder = readSettings()["loginPlaceholder"].asString();
    Json::Value reply = call("User_Self", "login",
                             {{"serverId", "1"},
                              {"udid", "device-" + account},
                              {"sessionKey", account},
                              {"email", placeholder},
                              {"password", placeholder}});
    const Json::Value& data = payload(reply, "User_Self", "login");
    if (data.isObject()) setSession(data["hashKey"].asString(), data["clientId"].asString());
    return reply;
}

const Json::Value& GameClient::payload(const Json::Value& reply, const std::string& module, const std::string& action) {
    static const Json::Value none;
    if (!reply.isObject() || !reply[module].isObject() || !reply[module][action].isObject()) return none;
    return reply[module][action]["data"];
}

std::string GameClient::get(const std::string& path, int* status) {
    httplib::Client client(kHost, m_port);
    const auto result = client.Get(path);
    if (status != nullptr) *status = result ? result->status : -1;
    return result ? result->body : "";
}

std::string GameClient::post(const std::string& path, const std::string& body, int* status) {
    httplib::Client client(kHost, m_port);
    const auto result = client.Post(path, body, "application/json");
    if (status != nullptr) *status = result ? result->status : -1;
    return result ? result->body : "";
}

static Json::Value readJsonFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return GameClient::parse(text.str());
}

Json::Value readSettings() { return readJsonFile(PELNO_SETTINGS_FILE); }

Json::Value readPackageJson(const std::string& name) {
    return readJsonFile(std::string(PELNO_PACKAGE_CONF) + "/" + name);
}
