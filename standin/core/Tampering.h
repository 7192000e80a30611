#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// A hostile change to one reply, for tests that check the game survives a server that misbehaves: the
/// true reply is computed first (unless the change is a refusal) and then spoilt as the kind says, with
/// the seed choosing which parts. Only the payload under module, action and "data" is spoilt by the
/// payload kinds; the envelope stays true.
struct Tampering {
    enum class Kind {
        /// An error code in a true envelope; the action does not run.
        refuse,
        /// The reply waits until released or `ms` have passed, then goes as it is.
        timeout,
        /// The connection closes before the body has been sent.
        drop,
        /// The body cut short or replaced by text that is not JSON.
        broken,
        /// Success with no payload, a null one or an empty one.
        empty,
        dropMembers,
        wrongKind,
        negative,
        huge,
        /// Texts, lists and objects made empty.
        emptied,
        /// Identifiers that no table or store knows.
        unknownIds,
        /// Texts that are format directives.
        formatText,
        /// Texts that climb out of a folder.
        parentPath,
        /// The true reply, sent `ms` later.
        delay,
    };

    Kind kind = Kind::delay;
    std::uint64_t seed = 0;
    int ms = 0;

    /// The kind of a name ("refuse", "dropMembers", ...); none when it is no kind.
    static std::optional<Kind> kindNamed(const std::string& name);
    static std::string nameOf(Kind kind);
    /// Every kind a hostile test plays, in a fixed order (delay is left out: it spoils nothing).
    static std::vector<Kind> hostileKinds();

    /// Whether the reply is spoilt in its text (the kinds from broken to parentPath).
    [[nodiscard]] bool changesBody() const;
    /// The code a refusal answers, chosen by the seed among the usual refusals.
    [[nodiscard]] int refusalCode() const;
    /// The reply text spoilt as the kind says; the text unchanged for the kinds that do not change it.
    [[nodiscard]] std::string apply(const std::string& module, const std::string& action,
                                    const std::string& body) const;

    /// The HTTP status a refused download answers, chosen by the seed (not found, a server error, busy).
    [[nodiscard]] int refusalStatus() const;
    /// A downloaded file spoilt as the kind says: cut short or garbage (broken), no bytes (empty), and for a
    /// JSON file its members or lines dropped (dropMembers) or of the wrong kind (wrongKind) at parts the
    /// seed picks. A file that is no JSON, and the kinds that do not change bytes, stay as they are.
    [[nodiscard]] std::string applyToFile(const std::string& body) const;
};

}  // namespace standin
