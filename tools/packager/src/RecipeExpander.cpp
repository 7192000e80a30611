/*
 * Merges shared defaults, one written recipe, its variants and its per-id values into one flat
 * field set per output. The constructor checks the written JSON and picks a label for error lines.
 * A run then reads all variants and ids before it makes a recipe, so a malformed list fails the
 * whole expansion with a BuildError. Each pairing of variant and id goes through the merge, the
 * name pattern and the name checks, in that order.
 */
#include "RecipeExpander.h"

#include "BuildError.h"
#include "NamePattern.h"
#include "RecipeKinds.h"

namespace packager {
namespace {

// Bounds the ids of one written recipe, before they are multiplied by its variants.
constexpr int kMostOutputs = 20000;
// These keys steer the expansion and draw nothing. Left in the merged fields, they would reach
// RecipeFields::checkAllUsed, which rejects a field that nobody read.
const char* const kControlKeys[] = {"variants", "range", "ids", "items", "each"};

/// One id of a pattern: the values for its places and the item fields it brings.
struct Id {
    // Stays empty when the recipe has no id source; make() uses that to tell a single output from
    // a numbered one.
    std::vector<Json::Value> values;
    Json::Value fields{Json::objectValue};
};

// Holds the written recipe by reference, so that JSON value must outlive the object; expand()
// creates and runs it within a single statement.
class Expansion {
public:
    Expansion(const std::string& file, const Json::Value& written) : m_file(file), m_written(written) {
        // Must come before the label is read, because isMember() may only be asked of an object or
        // null.
        if (!written.isObject()) throw BuildError(file + ": each recipe should be an object");
        m_label = written.isMember("name") && written["name"].isString() ? written["name"].asString()
                  : written.isMember("out") && written["out"].isString() ? written["out"].asString()
                                                                         : "?";
    }

    // Variants form the outer loop and ids the inner one: 2 variants and 3 ids give 6 recipes, the
    // first three from the first variant. The id index restarts with each variant.
    std::vector<Recipe> run(const Json::Value& defaults) {
        std::vector<Json::Value> variants = readVariants();
        std::vector<Id> ids = readIds();
        std::vector<Recipe> recipes;
        for (const auto& variant : variants) {
            for (size_t i = 0; i < ids.size(); ++i) recipes.push_back(make(defaults, variant, ids[i], i));
        }
        return recipes;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw BuildError(m_file + ": recipe '" + m_label + "': " + what);
    }

    std::vector<Json::Value> readVariants() const {
        // A single empty variant lets the loop in run() go round once and changes no field.
        if (!m_written.isMember("variants")) return {Json::Value(Json::objectValue)};
        const Json::Value& list = m_written["variants"];
        if (!list.isArray() || list.empty()) fail("'variants' should be a list of objects");
        std::vector<Json::Value> variants;
        for (const auto& variant : list) {
            if (!variant.isObject()) fail("'variants' should be a list of objects");
            variants.push_back(variant);
        }
        return variants;
    }

    // Ends with at least one id or an error. Without an id source it returns one blank id, so a
    // plain recipe still makes one output.
    std::vector<Id> readIds() const {
        int sources = m_written.isMember("range") + m_written.isMember("ids") + m_written.isMember("items");
        if (sources > 1) fail("use only one of 'range', 'ids' and 'items'");
        if (m_written.isMember("each") && sources == 0) fail("'each' needs a 'range' or 'ids'");
        std::vector<Id> ids;
        if (m_written.isMember("range"))
            ids = readRange();
        else if (m_written.isMember("ids"))
            ids = readIdList();
        else if (m_written.isMember("items"))
            ids = readItems();
        else
            ids.push_back({});
        if (ids.empty()) fail("the id list is empty");
        if (static_cast<int>(ids.size()) > kMostOutputs) fail("too many ids");
        addEach(ids);
        return ids;
    }

    std::vector<Id> readRange() const {
        const Json::Value& range = m_written["range"];
        if (!range.isArray() || range.size() != 2 || !range[0].isInt() || !range[1].isInt() ||
            range[0].asInt() > range[1].asInt()) {
            fail("'range' should be [first, last] with first <= last");
        }
        // The subtraction is done in long long because the distance between two ints can overflow
        // an int. [1, 20000] differs by 19999 and passes with 20000 ids; [0, 20000] is refused
        // before the list is built.
        if (static_cast<long long>(range[1].asInt()) - range[0].asInt() >= kMostOutputs) fail("too many ids");
        std::vector<Id> ids;
        for (int id = range[0].asInt(); id <= range[1].asInt(); ++id) ids.push_back({{Json::Value(id)}, {}});
        return ids;
    }

    std::vector<Id> readIdList() const {
        const Json::Value& list = m_written["ids"];
        if (!list.isArray()) fail("'ids' should be a list");
        std::vector<Id> ids;
        for (const auto& id : list) {
            Id one;
            // A list entry such as [3, "red"] is one id with two values for the pattern, not two
            // ids.
            if (id.isArray()) {
                for (const auto& part : id) one.values.push_back(part);
            } else {
                one.values.push_back(id);
            }
            ids.push_back(one);
        }
        return ids;
    }

    std::vector<Id> readItems() const {
        const Json::Value& items = m_written["items"];
        if (!items.isObject()) fail("'items' should be an object from id to fields");
        std::vector<Id> ids;
        // Member names come back sorted as text, so "10" precedes "2". This order also decides
        // which value of "each" an item gets.
        for (const auto& key : items.getMemberNames()) {
            if (!items[key].isObject()) fail("item '" + key + "' should be an object of fields");
            // At most nine digits count as a number, which keeps std::stoi within int. "007"
            // becomes the number 7, while "-1" and "1a" stay texts.
            bool numeric = !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos;
            ids.push_back({{numeric ? Json::Value(std::stoi(key)) : Json::Value(key)}, items[key]});
        }
        return ids;
    }

    void addEach(std::vector<Id>& ids) const {
        if (!m_written.isMember("each")) return;
        const Json::Value& each = m_written["each"];
        if (!each.isObject()) fail("'each' should be an object from field to a list of values");
        for (const auto& field : each.getMemberNames()) {
            const Json::Value& values = each[field];
            if (!values.isArray() || values.empty()) fail("'each' field '" + field + "' should be a list");
            for (size_t i = 0; i < ids.size(); ++i) {
                // A short list starts over: with 3 values, the id at index 4 gets value 1. A field
                // the item sets itself is kept, though its index still uses up a turn.
                if (!ids[i].fields.isMember(field)) ids[i].fields[field] = values[static_cast<int>(i % values.size())];
            }
        }
    }

    // Later layers win: defaults, then the written recipe, then the variant, then the id. A field
    // is replaced whole, so nested objects are not merged. Control keys go before the variant is
    // laid on, which also drops those that came from the defaults.
    Recipe make(const Json::Value& defaults, const Json::Value& variant, const Id& id, size_t index) const {
        Json::Value fields = defaults.isObject() ? defaults : Json::Value(Json::objectValue);
        for (const auto& key : m_written.getMemberNames()) fields[key] = m_written[key];
        for (const auto* control : kControlKeys) fields.removeMember(control);
        for (const auto& key : variant.getMemberNames()) fields[key] = variant[key];
        for (const auto& key : id.fields.getMemberNames()) fields[key] = id.fields[key];

        if (!fields["kind"].isString()) fail("needs a 'kind' (one of " + kindList() + ")");
        if (!fields["out"].isString() || fields["out"].asString().empty()) fail("needs an 'out' name");
        std::string kind = fields["kind"].asString();
        if (RecipeKinds::family(kind) == RecipeKinds::Family::Unknown) {
            fail("unknown kind '" + kind + "' (one of " + kindList() + ")");
        }
        std::string pattern = fields["out"].asString();
        auto out = NamePattern::fill(pattern, id.values);
        if (!out) fail("the name '" + pattern + "' does not fit its ids (id number " + std::to_string(index + 1) + ")");
        checkName(*out, kind);

        Recipe recipe;
        recipe.file = m_file;
        recipe.kind = kind;
        recipe.out = *out;
        recipe.name = fields.isMember("name") && fields["name"].isString() ? fields["name"].asString() : *out;
        // Outputs of a numbered recipe share one "name", so the path is added to tell them apart
        // in error lines.
        if (recipe.name != *out && !id.values.empty()) recipe.name += " (" + *out + ")";
        // Replaces the pattern with the finished path, so the fields that RecipeRenderer::stamp
        // digests belong to this one output.
        fields["out"] = *out;
        recipe.fields = fields;
        return recipe;
    }

    void checkName(const std::string& out, const std::string& kind) const {
        // Two dots are refused anywhere in the name, so "ui/a..b.png" fails as well as "../a.png".
        bool unsafe = out.front() == '/' || out.find('\\') != std::string::npos || out.find("..") != std::string::npos;
        if (unsafe) fail("the name '" + out + "' must stay inside the package");
        if (!RecipeKinds::suits(kind, out)) fail("the name '" + out + "' has the wrong file type for a " + kind);
    }

    static std::string kindList() {
        std::string list;
        for (const auto& kind : RecipeKinds::all()) list += (list.empty() ? "" : ", ") + kind;
        return list;
    }

    std::string m_file;
    const Json::Value& m_written;
    std::string m_label;
};

}  // namespace

std::vector<Recipe> RecipeExpander::expand(const std::string& where, const Json::Value& written,
                                           const Json::Value& defaults) {
    return Expansion(where, written).run(defaults);
}

}  // namespace packager
