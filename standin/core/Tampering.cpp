/*
 * Spoils replies and downloaded files in a repeatable way: the choices come from the seed, so the
 * same kind, seed and body give the same result. apply works inside a reply envelope and
 * applyToFile on a whole file. Both pass the broken kind to brokenBody before any parsing; for the
 * other kinds that change content they parse the text, alter the tree, mostly through a Spoiler,
 * and write it back as one-line JSON. Text that does not parse to a suitable value is returned
 * unchanged.
 */
#include "core/Tampering.h"

#include <array>
#include <cmath>
#include <random>
#include <utility>

#include "core/Codes.h"
#include "core/JsonText.h"

namespace standin {

namespace {

using Kind = Tampering::Kind;

// Used in both directions, by kindNamed and nameOf, and its order is the order of hostileKinds. A
// kind without an entry here cannot be asked for by name, and nameOf gives empty text for it.
constexpr std::array<std::pair<Kind, const char*>, 14> kNames{{
    {Kind::refuse, "refuse"},
    {Kind::timeout, "timeout"},
    {Kind::drop, "drop"},
    {Kind::broken, "broken"},
    {Kind::empty, "empty"},
    {Kind::dropMembers, "dropMembers"},
    {Kind::wrongKind, "wrongKind"},
    {Kind::negative, "negative"},
    {Kind::huge, "huge"},
    {Kind::emptied, "emptied"},
    {Kind::unknownIds, "unknownIds"},
    {Kind::formatText, "formatText"},
    {Kind::parentPath, "parentPath"},
    {Kind::delay, "delay"},
}};

/// Refusals a player meets: not allowed, not enough ingots (a box offering the top-up), a bad parameter.
constexpr std::array<int, 3> kRefusals{Code::kNotAllowed, Code::kNoGold, Code::kBadParameter};
/// The statuses a content server refuses a download with.
constexpr std::array<int, 3> kRefusedStatuses{404, 500, 503};

constexpr int kHugeText = 10000;
constexpr int kHugeList = 100;
// Far deeper than the 64 levels JsonText::parse accepts.
constexpr int kDeepNesting = 100000;
constexpr int kUnknownIdBase = 987000;
constexpr int kUnknownIdSpread = 1000;
constexpr const char* kFormatTexts[] = {"%n", "%s%s%s%s%n", "%d%%%n%x", "%999999999d"};
constexpr const char* kParentPaths[] = {"../../../../etc/passwd", "../x", "..\\..\\x", "a/../../b"};

/// The seeded choices of one spoiling: which parts change and into what.
class Spoiler {
public:
    // The draws use the raw generator with "%" and no standard distribution, whose results may
    // differ between libraries, so a seed picks the same parts everywhere.
    Spoiler(Kind kind, std::uint64_t seed) : m_kind(kind), m_random(seed) {}
    /// A whole file rather than a payload: the elements of its top list count as members too.
    Spoiler& dropLines() {
        m_lines = true;
        return *this;
    }

    /// Spoils the payload; when the coin spared every part, the first part that can change does.
    void run(Json::Value& payload) {
        m_root = &payload;
        Json::Value original = payload;
        visit(payload, "");
        if (m_changed > 0) return;
        // Making a list long is not counted as a change, so the first pass may have left grown
        // lists behind even though m_changed is 0. The copy undoes that, and m_grown is cleared
        // because it points into the replaced tree.
        payload = original;
        m_grown = nullptr;
        m_force = true;
        visit(payload, "");
    }

private:
    std::uint64_t next() { return m_random(); }
    bool coin() {
        // In the forced pass the coin says yes until one change has been counted and no
        // afterwards, without drawing a number.
        if (m_force) return m_changed == 0;
        return (next() & 1U) != 0;
    }
    template <std::size_t N>
    const char* pick(const char* const (&texts)[N]) {
        return texts[next() % N];
    }

    // Case matters: "userId" and "user_id" match, "paid" does not.
    static bool isIdName(const std::string& name) {
        if (name == "id" || name == "ID") return true;
        return name.size() > 2 && (name.ends_with("Id") || name.ends_with("ID") || name.ends_with("_id"));
    }

    // Walks the tree depth first. A part that was spoilt is counted and not entered. List elements
    // carry the name of their list, so the numbers in "petId": [1, 2] count as identifiers.
    void visit(Json::Value& value, const std::string& name) {
        // The lines of a file are the elements of its top list: dropped as members are.
        if (m_lines && &value == m_root && value.isArray() && m_kind == Kind::dropMembers) {
            Json::Value kept(Json::arrayValue);
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                if (coin()) {
                    ++m_changed;
                } else {
                    kept.append(value[i]);
                }
            }
            // The lines kept are visited after the list is rebuilt, so that members inside them
            // can be dropped too.
            value = std::move(kept);
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) visit(value[i], name);
            return;
        }
        // The payload as a whole is what the empty kind spoils; the others change its parts.
        const bool root = &value == m_root;
        // A root that is an object or a list is only entered. A root that is a plain value has no
        // parts, so it may be spoilt itself.
        if (!(root && (value.isObject() || value.isArray())) && spoilHere(value, name)) {
            ++m_changed;
            return;
        }
        if (value.isObject()) {
            // getMemberNames returns a copy of the names, so removing members during the loop is
            // allowed.
            for (const std::string& member : value.getMemberNames()) {
                if (m_kind == Kind::dropMembers && coin()) {
                    value.removeMember(member);
                    ++m_changed;
                    // Going on to visit would look the member up by name and so create it again as
                    // null.
                    continue;
                }
                visit(value[member], member);
            }
        } else if (value.isArray()) {
            // Lists inside a list made long are not made long again: grown at every depth, a nested
            // payload (a fight's rounds of actions) would grow past any memory.
            const bool grown = &value == m_grown;
            if (grown) ++m_insideGrown;
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) visit(value[i], name);
            if (grown) --m_insideGrown;
        }
    }

    /// Changes this part itself when the kind applies to it and the coin says so.
    bool spoilHere(Json::Value& value, const std::string& name) {
        // The tests on the part come before the coin, so numbers are drawn only for parts the kind
        // applies to. The comma expressions assign the new value and then yield true.
        switch (m_kind) {
            case Kind::wrongKind:
                return coin() && (value = otherKind(value), true);
            case Kind::negative:
                return value.isNumeric() && !value.isBool() && coin() && (value = negated(value), true);
            case Kind::huge:
                return huge(value);
            case Kind::emptied:
                return emptied(value);
            case Kind::unknownIds:
                return isIdName(name) && !value.isObject() && !value.isArray() && coin() &&
                       (value = unknownId(value), true);
            case Kind::formatText:
                return value.isString() && coin() && (value = pick(kFormatTexts), true);
            case Kind::parentPath:
                return value.isString() && coin() && (value = pick(kParentPaths), true);
            default:
                return false;
        }
    }

    Json::Value otherKind(const Json::Value& value) {
        const std::array<Json::Value, 5> kinds{Json::Value("12"), Json::Value(Json::arrayValue),
                                               Json::Value(Json::objectValue), Json::Value(true), Json::Value(7)};
        // The five candidates have five different types, so at least four differ from the given
        // value and the loop ends after a few draws.
        for (;;) {
            const Json::Value& other = kinds[next() % kinds.size()];
            if (other.type() != value.type()) return other;
        }
    }

    static Json::Value negated(const Json::Value& value) {
        constexpr double kLeastWhole = -9.0e18;
        // The extra 1 or 0.5 makes the result negative even for zero: 0 becomes -1, 5 becomes -6
        // and 2.5 becomes -3.0.
        const double negative = -std::abs(value.asDouble()) - (value.isIntegral() ? 1.0 : 0.5);
        // Whole numbers at or beyond the limit stay floating point, because casting them could
        // overflow Int64.
        if (value.isIntegral() && negative > kLeastWhole) return Json::Value(static_cast<Json::Int64>(negative));
        return Json::Value(negative);
    }

    bool huge(Json::Value& value) {
        if (value.isNumeric() && !value.isBool() && coin()) {
            // The largest 32-bit integer, one that fits only unsigned 32 bits, the largest 64-bit
            // integer, and one beyond any integer type.
            const std::array<Json::Value, 4> numbers{Json::Value(2147483647), Json::Value(Json::UInt64(3000000000U)),
                                                     Json::Value(Json::Int64(9223372036854775807LL)),
                                                     Json::Value(1e300)};
            value = numbers[next() % numbers.size()];
            return true;
        }
        if (value.isString() && coin()) {
            value = std::string(kHugeText, 'W');
            return true;
        }
        // Fills the list with copies of its first element up to 100. An empty list has nothing to
        // copy and is left alone.
        if (value.isArray() && !value.empty() && m_insideGrown == 0 && coin()) {
            const Json::Value first = value[0];
            while (value.size() < kHugeList) value.append(first);
            m_grown = &value;
            return false;  // its elements may change too
        }
        return false;
    }

    bool emptied(Json::Value& value) {
        if (value.isString() && coin()) return value = "", true;
        if (value.isArray() && coin()) return value = Json::Value(Json::arrayValue), true;
        if (value.isObject() && coin()) return value = Json::Value(Json::objectValue), true;
        return false;
    }

    // Gives a number from 987000 to 987999. An identifier held as text stays text, so only its
    // value is wrong and not its type.
    Json::Value unknownId(const Json::Value& value) {
        const int id = kUnknownIdBase + static_cast<int>(next() % kUnknownIdSpread);
        return value.isString() ? Json::Value(std::to_string(id)) : Json::Value(id);
    }

    Kind m_kind;
    bool m_lines = false;
    std::mt19937_64 m_random;
    // Compared by address to recognise the top of the tree during a visit.
    const Json::Value* m_root = nullptr;
    bool m_force = false;
    int m_changed = 0;
    /// The list last made long, and how deep the visit is inside such lists.
    const Json::Value* m_grown = nullptr;
    int m_insideGrown = 0;
};

std::string brokenBody(const std::string& body, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    switch (random() % 4) {
        case 0:
            // Keeps at least one byte and drops at least one: a body of 10 bytes is cut to between
            // 1 and 9.
            return body.size() > 1 ? body.substr(0, 1 + random() % (body.size() - 1)) : "{";
        case 1:
            return "<html><body>502 Bad Gateway</body></html>";
        case 2:
            // Valid JSON, but a list where a reply envelope is an object.
            return "[1,2,3]";
        default:
            return std::string(kDeepNesting, '[');
    }
}

void emptyPayload(Json::Value& reply, const std::string& module, const std::string& action, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    switch (random() % 4) {
        case 0:
            // Removes the whole entry of the module; the other three choices keep it and set
            // "data" to null, an empty object or an empty list.
            reply.removeMember(module);
            break;
        case 1:
            reply[module][action]["data"] = Json::Value();
            break;
        case 2:
            reply[module][action]["data"] = Json::Value(Json::objectValue);
            break;
        default:
            reply[module][action]["data"] = Json::Value(Json::arrayValue);
            break;
    }
}

/// The payload of a reply; null when it has none.
Json::Value* payloadOf(Json::Value& reply, const std::string& module, const std::string& action) {
    // Membership is tested before each lookup because operator[] on a non-const value adds a
    // missing member as null, which would alter the envelope.
    if (!reply.isMember(module) || !reply[module].isObject()) return nullptr;
    Json::Value& answer = reply[module];
    if (!answer.isMember(action) || !answer[action].isObject() || !answer[action].isMember("data")) return nullptr;
    return &answer[action]["data"];
}

}  // namespace

std::optional<Tampering::Kind> Tampering::kindNamed(const std::string& name) {
    for (const auto& [kind, text] : kNames)
        if (name == text) return kind;
    return std::nullopt;
}

std::string Tampering::nameOf(Kind kind) {
    for (const auto& [each, text] : kNames)
        if (each == kind) return text;
    return "";
}

std::vector<Tampering::Kind> Tampering::hostileKinds() {
    std::vector<Kind> kinds;
    for (const auto& [kind, text] : kNames)
        if (kind != Kind::delay) kinds.push_back(kind);
    return kinds;
}

// Relies on the declaration order of Kind: a new kind that spoils the body must stand between
// broken and parentPath, or apply returns the body unchanged.
bool Tampering::changesBody() const { return kind >= Kind::broken && kind <= Kind::parentPath; }

// Seed 7 gives index 7 % 3 = 1, which is Code::kNoGold.
int Tampering::refusalCode() const { return kRefusals[seed % kRefusals.size()]; }

int Tampering::refusalStatus() const { return kRefusedStatuses[seed % kRefusedStatuses.size()]; }

std::string Tampering::applyToFile(const std::string& body) const {
    if (kind == Kind::broken) return brokenBody(body, seed);
    if (kind == Kind::empty) return {};
    // The remaining payload kinds do not apply to files. The file is returned byte for byte, not
    // parsed and written again.
    if (kind != Kind::dropMembers && kind != Kind::wrongKind) return body;
    auto file = JsonText::parse(body);
    if (!file || !(file->isObject() || file->isArray())) return body;
    Spoiler(kind, seed).dropLines().run(*file);
    return JsonText::compact(*file);
}

std::string Tampering::apply(const std::string& module, const std::string& action, const std::string& body) const {
    if (!changesBody()) return body;
    if (kind == Kind::broken) return brokenBody(body, seed);
    auto reply = JsonText::parse(body);
    if (!reply || !reply->isObject()) return body;
    if (kind == Kind::empty) {
        emptyPayload(*reply, module, action, seed);
    } else if (Json::Value* data = payloadOf(*reply, module, action)) {
        Spoiler(kind, seed).run(*data);
    }
    return JsonText::compact(*reply);
}

}  // namespace standin
