#pragma once
/// The table of one configuration class: records by tag, read from a JSON array whose last
/// element carries the version. Loaded on the first lookup, kept until the process ends; a
/// replacement is built aside and swapped in whole. Records are shared: whoever keeps one holds
/// it by reference, and a retired table itself lasts only to the end of the frame.

#include <json/value.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/JsonView.h"

/// What the table knows of a file that was read: its records and version (-1: none).
template <class T>
struct ConfigRecords {
    std::map<int, engine::RefPtr<T>> records;
    int version = -1;
};

template <class T>
class ConfigTable {
public:
    explicit ConfigTable(std::string file) : m_file(std::move(file)) {}

    /// The record of a tag, or null; the file is read on the first call.
    T* find(int tag) {
        ensureLoaded();
        auto it = m_current.records.find(tag);
        return it == m_current.records.end() ? nullptr : it->second.get();
    }
    const std::map<int, engine::RefPtr<T>>& records() {
        ensureLoaded();
        return m_current.records;
    }
    /// 0 before loading, -1 for a table without version, else the version element's value.
    [[nodiscard]] int version() const { return m_loaded ? m_current.version : 0; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const std::string& file() const { return m_file; }

    /// Reads the records of an array: a "version" element sets the version, the last element
    /// that is no version element is no record, every other element is a record by its "tag".
    static ConfigRecords<T> build(const Json::Value& array) {
        ConfigRecords<T> out;
        if (!array.isArray()) return out;
        const Json::ArrayIndex n = array.size();
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            const Json::Value& e = array[i];
            const JsonView version = JsonView(e)["version"];
            if (version.exists()) {
                out.version = version.asInt();
            } else if (i + 1 == n) {
                out.version = -1;
            } else {
                auto record = engine::RefPtr<T>(T::createRecord(e));
                if (record) out.records[record->tag] = record;
            }
        }
        return out;
    }

    /// Whether an array reads whole as a table: every element but the last a record with a whole-number
    /// tag, and the last the version element. A copy with a record that lost its tag, turned into
    /// something else, or without its version is a broken table, not a new one.
    static bool isWhole(const Json::Value& array) {
        if (!array.isArray() || array.empty()) return false;
        const Json::ArrayIndex n = array.size();
        if (!array[n - 1].isObject() || !array[n - 1]["version"].isInt()) return false;
        for (Json::ArrayIndex i = 0; i + 1 < n; ++i)
            if (!array[i].isObject() || !array[i]["tag"].isInt()) return false;
        return true;
    }

    /// Takes a whole new table into use. The old records stay alive for whoever holds them;
    /// a pointer looked up during this frame stays good until the frame ends.
    void swapIn(ConfigRecords<T> fresh) {
        engine::makeWith<Retired>(std::move(m_current.records));  // the frame's pool lets go of it
        m_current = std::move(fresh);
        m_loaded = true;
    }
    void ensureLoaded();

private:
    /// The records of a replaced table, until the frame that replaced it ends.
    struct Retired : engine::Ref {
        explicit Retired(std::map<int, engine::RefPtr<T>> r) : records(std::move(r)) {}
        std::map<int, engine::RefPtr<T>> records;
    };

    std::string m_file;
    ConfigRecords<T> m_current;
    bool m_loaded = false;
};

/// Reads a package table file; null JSON when it is missing or not JSON.
Json::Value readConfigFile(const std::string& file);

template <class T>
void ConfigTable<T>::ensureLoaded() {
    if (m_loaded) return;
    m_loaded = true;
    m_current = build(readConfigFile(m_file));
}
