/*
 * Keeps a package folder in step with the runs that fill it. The stamps of the last run are loaded
 * when the store is made. During a run an output is either confirmed by upToDate() or handed to
 * put(), and both mark it as made. finish() comes last: it relies on those marks to tell leftovers
 * from current outputs, then saves the stamps.
 */
#include "OutputStore.h"

#include <fstream>
#include <sstream>

#include "BuildError.h"
#include "JsonFile.h"

namespace packager {

OutputStore::OutputStore(std::filesystem::path root) : m_root(std::move(root)) { load(); }

void OutputStore::load() {
    std::filesystem::path file = m_root / kStampFile;
    if (!std::filesystem::exists(file)) return;
    try {
        Json::Value root = JsonFile::read(file, file.string());
        if (!root.isObject() || !root["outputs"].isObject()) return;
        const Json::Value& stamps = root["outputs"];
        for (const auto& path : stamps.getMemberNames()) {
            if (stamps[path].isString()) m_stamps[path] = stamps[path].asString();
        }
    } catch (const BuildError&) {
        m_stamps.clear();  // a damaged stamp file only costs a full rebuild
    }
    // What the stamp file held, so that finish() can leave the file alone when no stamp has
    // changed.
    m_loaded = m_stamps;
}

bool OutputStore::upToDate(const std::string& path, const std::string& stamp) {
    auto found = m_stamps.find(path);
    if (found == m_stamps.end() || found->second != stamp) return false;
    // A matching stamp is not enough: an output deleted since the last run has to be made again.
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_root / path, error)) return false;
    if (m_made.insert(path).second) ++m_unchanged;
    return true;
}

bool OutputStore::sameBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    // Comparing sizes first spares reading a file that cannot be equal.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) != bytes.size()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str() == bytes;
}

// Writes to a ".tmp" neighbour and renames it over the target, so a failed write leaves the old
// file as it was. An error from create_directories() needs no check of its own, because without
// the folder the stream cannot open and the write throws.
void OutputStore::writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw BuildError(path.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw BuildError(path.string() + ": cannot be written: " + error.message());
}

void OutputStore::put(const std::string& path, const std::string& bytes, const std::string& stamp) {
    m_made.insert(path);
    // The new stamp is kept even if the bytes turn out equal; otherwise a recipe edit with no
    // visible effect would be rendered again on each run.
    m_stamps[path] = stamp;
    if (sameBytes(m_root / path, bytes)) {
        ++m_unchanged;
        return;
    }
    writeFile(m_root / path, bytes);
    m_written.push_back(path);
}

void OutputStore::finish(bool complete) {
    // After a broken-off run the marks cover only part of the outputs, so removing by them would
    // delete good files.
    if (complete) {
        for (auto at = m_stamps.begin(); at != m_stamps.end();) {
            if (m_made.count(at->first)) {
                ++at;
                continue;
            }
            std::error_code error;
            // remove() gives false for a file that is already gone; its stamp is dropped all the
            // same, but it is not reported as removed.
            if (std::filesystem::remove(m_root / at->first, error)) m_removed.push_back(at->first);
            at = m_stamps.erase(at);
        }
    }
    if (m_stamps == m_loaded) return;
    Json::Value outputs(Json::objectValue);
    for (const auto& [path, stamp] : m_stamps) outputs[path] = stamp;
    Json::Value root;
    root["outputs"] = outputs;
    writeFile(m_root / kStampFile, JsonFile::write(root));
    m_loaded = m_stamps;
}

}  // namespace packager
