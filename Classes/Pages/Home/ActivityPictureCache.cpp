/*
 * Delivers pictures by list position, either at once from the writable folder or later from a
 * download. load() starts a new round, and each request remembers the round it belongs to, so
 * answer() can drop late replies. Downloads pass through store(), which decodes, writes and then
 * reads back through cachedPath().
 */
#include "Pages/Home/ActivityPictureCache.h"

#include "engine/FileUtils.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "net/PNHttpClient.h"

void ActivityPictureCache::load(std::vector<File> files, Taken taken, Failed failed) {
    ++m_round;
    m_files = std::move(files);
    m_taken = std::move(taken);
    m_failed = std::move(failed);
    std::size_t index = 0;
    for (; index < m_files.size(); ++index) {
        const std::string path = cachedPath(m_files[index].name);
        // With files 0, 1 and 3 cached and 2 missing, 0 and 1 are taken here, while 2 and 3 are
        // both requested.
        if (path.empty()) break;
        m_taken(index, path);
    }
    for (; index < m_files.size(); ++index) request(index);
}

void ActivityPictureCache::request(std::size_t index) {
    const std::size_t round = m_round;
    engine::HttpRequest::Handler handler(
        this, [this, round, index, name = m_files[index].name](const engine::HttpResponse& response) {
            answer(round, index, response.succeeded ? store(name, response.body) : std::string());
        });
    engine::HttpRequest* request = engine::HttpRequest::create(m_files[index].address, handler.hold());
    request->setTag(kRequestTag);
    PNHttpClient::getInstance()->send(request);
}

void ActivityPictureCache::answer(std::size_t round, std::size_t index, const std::string& path) {
    // The round is compared after storing, so a late picture still reaches the cache.
    if (round != m_round || index >= m_files.size()) return;
    if (path.empty()) {
        m_failed(index);
    } else {
        m_taken(index, path);
    }
}

std::string ActivityPictureCache::cachedPath(const std::string& name) {
    const std::string path = engine::FileUtils::get().writablePath(name);
    if (path.empty() || !engine::FileUtils::existsAbsolute(path)) return {};
    // Existing on disk is not enough; the file must also load as a texture.
    return engine::TextureCache::get().tryAddImage(path) ? path : std::string();
}

std::string ActivityPictureCache::store(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    engine::Image picture;
    if (bytes.empty() || !picture.loadFromMemory(bytes)) return {};
    auto& files = engine::FileUtils::get();
    if (!files.writeAtomic(name, bytes)) {
        engine::logError("img write error");
        return {};
    }
    return cachedPath(name);
}
