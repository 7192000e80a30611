/*
 * Turns a password into printable text and back with libsodium's secretbox, under one key per
 * installation. Sealing and opening both fetch that key through the same helper, which reads it
 * from the writable folder or makes and stores it, then keeps it in memory for later calls.
 * Opening undoes the steps of sealing in reverse order and gives nothing as soon as one of them
 * fails.
 */
#include "frame/PasswordSeal.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "frame/LocalData.h"

namespace {
constexpr std::string_view kPrefix = "s1:";
using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

bool readKey(const std::string& path, Key& key) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.read(reinterpret_cast<char*>(key.data()), key.size());
    return in.gcount() == static_cast<std::streamsize>(key.size());
}

// The key goes to a side file that is renamed onto the final path only once complete, so a write
// that breaks off leaves no partial key there.
bool writeKey(const std::string& path, const Key& key) {
    // Created owner-only before anything is written into it.
    std::string temp = path + ".new";
    // The umask belongs to the whole process, so it is put back right after the file is created.
    mode_t old = umask(077);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    umask(old);
    if (!f) return false;
    bool ok = std::fwrite(key.data(), 1, key.size(), f) == key.size();
    // Buffered bytes may fail only at the close, so its result counts too; the file is closed even
    // after a short write.
    ok = (std::fclose(f) == 0) && ok;
    ok = ok && chmod(temp.c_str(), S_IRUSR | S_IWUSR) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

/// The installation's key, made on first use; nothing when it can be neither read nor made.
const Key* installationKey() {
    static Key key{};
    static bool loaded = false;
    if (loaded) return &key;
    if (sodium_init() < 0) return nullptr;
    std::string path = engine::FileUtils::get().writablePath(LocalData::kKeyFile);
    if (path.empty()) return nullptr;
    // A missing or short file counts as no key. Values sealed under an earlier key do not open
    // with the new one.
    if (!readKey(path, key)) {
        randombytes_buf(key.data(), key.size());
        if (!writeKey(path, key)) {
            engine::logError("the password key cannot be stored; the password is not saved");
            return nullptr;
        }
    }
    // Set only once the key is read or stored, so a failed attempt is tried again on the next
    // call.
    loaded = true;
    return &key;
}

std::string toHex(const std::vector<unsigned char>& bytes) {
    // One extra place takes the terminator that sodium_bin2hex writes: 48 bytes need 97 places and
    // leave 96 digits.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}
}  // namespace

bool PasswordSeal::isSealed(const std::string& value) { return value.starts_with(kPrefix); }

std::string PasswordSeal::seal(const std::string& clear) {
    if (clear.empty()) return {};
    const Key* key = installationKey();
    if (!key) return {};
    // An 8-byte password gives 24 + 16 + 8 = 48 bytes, so 96 digits and 99 characters with the
    // prefix.
    std::vector<unsigned char> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + clear.size());
    unsigned char* nonce = out.data();
    // A nonce must not repeat under one key; a fresh one also makes equal passwords seal to
    // different text.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(clear.data()), clear.size(), nonce, key->data());
    return std::string(kPrefix) + toHex(out);
}

std::optional<std::string> PasswordSeal::open(const std::string& sealed) {
    if (!isSealed(sealed)) return std::nullopt;
    const Key* key = installationKey();
    if (!key) return std::nullopt;
    std::string_view hex = std::string_view(sealed).substr(kPrefix.size());
    std::vector<unsigned char> bytes(hex.size() / 2);
    std::size_t length = 0;
    // Without an end pointer, a character that is not a hex digit makes the whole conversion fail.
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0) {
        return std::nullopt;
    }
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Checked before the subtraction below, which is unsigned and would wrap.
    if (length < kOverhead) return std::nullopt;
    std::string clear(length - kOverhead, '\0');
    // This also fails when the bytes were altered or sealed under another key.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                   bytes.data() + crypto_secretbox_NONCEBYTES, length - crypto_secretbox_NONCEBYTES,
                                   bytes.data(), key->data()) != 0) {
        return std::nullopt;
    }
    return clear;
}
