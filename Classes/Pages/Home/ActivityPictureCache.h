#pragma once
/// The activity board's pictures, each downloaded once into the writable folder and read from there
/// ever after: a cached picture is never fetched again. Of a list of files, the cached ones are taken in
/// list order up to the first that does not load; that one and every later one are downloaded, in list
/// order. Only an answer that decodes as a picture is written to the cache and taken.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Ref.h"

class ActivityPictureCache : public engine::Ref {
public:
    static constexpr const char* kRequestTag = "GET PIC";

    /// Where a file is downloaded from, and its name in the writable folder.
    struct File {
        std::string address;
        std::string name;
    };
    /// A file taken (its position in the list, the path it loads from), or one that could not be had.
    using Taken = engine::Callback<std::size_t, std::string>;
    using Failed = engine::Callback<std::size_t>;

    static ActivityPictureCache* create() { return engine::make<ActivityPictureCache>(); }
    bool init() { return true; }

    /// Takes the files of a new list; answers still coming for an earlier list are written but not taken.
    void load(std::vector<File> files, Taken taken, Failed failed);

    /// The path of a cached file that loads as a picture; empty when it does not.
    [[nodiscard]] static std::string cachedPath(const std::string& name);
    /// Writes bytes that decode as a picture to the cache; the path it loads from, or empty when they do
    /// not decode or cannot be written (nothing is cached then).
    static std::string store(const std::string& name, const std::vector<std::uint8_t>& bytes);

private:
    void request(std::size_t index);
    /// The path a downloaded file was stored at, empty when it was not.
    void answer(std::size_t round, std::size_t index, const std::string& path);

    std::vector<File> m_files;
    Taken m_taken;
    Failed m_failed;
    std::size_t m_round = 0;
};
