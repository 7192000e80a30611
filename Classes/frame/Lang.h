#pragma once
/// The language service: every text the player sees, by bundle and key, the checked
/// printf-style formatter, and the download that keeps the table as new as the server says.

#include <json/value.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/printf.h>

#include "engine/HttpResponse.h"
#include "engine/Node.h"
#include "engine/Ref.h"

class Lang : public engine::Ref {
public:
    /// Longest formatted text; longer output is cut at a character boundary.
    static constexpr std::size_t kMaxFormatted = 102399;
    /// Largest width or precision a format may ask for.
    static constexpr int kMaxFieldWidth = 1024;
    /// Where the content server keeps the table, whatever the device's locale.
    static constexpr std::string_view kDownloadPath = "asset/lang/zh_cn/string.json";
    /// The downloaded copy in the writable folder. Copies stored by earlier runs carry this name.
    static constexpr std::string_view kDownloadedFile = "tring.json";

    static Lang* getInstance();

    // --- the checked formatter ---------------------------------------------------------------
    /// printf-style formatting. A mismatch between the format and the arguments, a trailing
    /// "%", "*" or an oversized width logs one line and gives the format unformatted.
    template <class... Args>
    static std::string format(std::string_view fmt, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return formatChecked(fmt, [&] { return fmt::sprintf(fmt); });
        } else {
            return formatChecked(fmt, [&] { return fmt::sprintf(fmt, args...); });
        }
    }
    static std::string formatInt(int n) { return std::to_string(n); }
    /// Inserts a line break after every `n` display units (a three-byte character, or two
    /// printable ASCII characters); never inside a character.
    static std::string insertEnter(std::string_view text, int n);

    // --- lookups ------------------------------------------------------------------------------
    static std::string getString(std::string_view bundle, std::string_view key);
    template <class... Args>
    static std::string getStringWithFormat(std::string_view bundle, std::string_view key, const Args&... args) {
        return format(getString(bundle, key), args...);
    }
    /// The key is formatted first ("tower_%d"); the text is not formatted.
    template <class... Args>
    static std::string getStringWithKeyFormat(std::string_view bundle, std::string_view keyFormat,
                                              const Args&... args) {
        return getString(bundle, format(keyFormat, args...));
    }
    /// The bundle name is formatted first (note: key, then bundle format); the text is not formatted.
    template <class... Args>
    static std::string getStringWithBundleFormat(std::string_view key, std::string_view bundleFormat,
                                                 const Args&... args) {
        return getString(format(bundleFormat, args...), key);
    }
    static std::string getName(int id) { return getString(std::to_string(id), "name"); }
    static std::string getDesc(int id) { return getString(std::to_string(id), "desc"); }
    static std::string getName(std::string_view bundle) { return getString(bundle, "name"); }
    static std::string getDesc(std::string_view bundle) { return getString(bundle, "desc"); }

    static const std::string& getPageBundle(int pageId);
    static std::string getPageString(int pageId, std::string_view key) { return getString(getPageBundle(pageId), key); }
    template <class... Args>
    static std::string getPageStringWithFormat(int pageId, std::string_view key, const Args&... args) {
        return format(getPageString(pageId, key), args...);
    }
    static std::string getPageName(int pageId) { return getPageString(pageId, "name"); }

    static std::string getBtn(std::string_view key) { return getString("btn", key); }
    static std::string getBtnLabel(std::string_view key) { return getBtn(key); }
    static std::string btnReplay() { return getBtn("replay"); }
    static std::string btnHire() { return getBtn("hire"); }
    static std::string btnUpGrade() { return getBtn("upGrade"); }
    static std::string btnBuy() { return getBtn("buy"); }
    static std::string btnEnter() { return getBtn("enter"); }
    static std::string btnReset() { return getBtn("reset"); }
    static std::string btnGetPoint() { return getBtn("getpoint"); }
    static std::string btnOpen() { return getBtn("open"); }
    static std::string btnUse() { return getBtn("use"); }
    static std::string btnRefresh() { return getBtn("refresh"); }
    static std::string btnDiscard() { return getBtn("discard"); }
    static std::string btnCancel() { return getBtn("cancel"); }
    static std::string btnClose() { return getBtn("close"); }
    static std::string btnMakeSoul() { return getBtn("makesoul"); }
    static std::string btnConfirm() { return getBtn("confirm"); }

    /// The "error" bundle's text for the code, else its "unknown" text with the code filled in.
    static std::string getErrorMsg(int code);
    /// The font of labels ("common"/"font"), cached once found.
    static const std::string& fontName();

    /// Whether the table holds a non-null entry; never starts a download.
    static bool hasString(std::string_view bundle, std::string_view key);
    [[nodiscard]] bool exist(std::string_view bundle, std::string_view key) const;

    // --- version and download -----------------------------------------------------------------
    /// The version the game server announces in every reply.
    static void setVersion(int version) { s_announcedVersion = version; }
    [[nodiscard]] static int getVersion() { return s_announcedVersion; }
    /// The content server's base address (a setting); the download path is appended.
    static void setContentServer(std::string address);
    [[nodiscard]] static bool isDownloading();

    [[nodiscard]] const std::string& getLocale() const { return m_locale; }
    [[nodiscard]] const std::string& getFolder() const { return m_folder; }
    /// The live table's version, 0 when it has none.
    [[nodiscard]] int tableVersion() const;

    /// Starts a download unless one is in flight, or one for the announced version was already made.
    void downloadLang();
    /// The retry button of the error box: closes the box and downloads again.
    void retryDownload(engine::Node* sender);

    /// Sets the device locale before the first getInstance (the platform bridge's language).
    static void setDeviceLocale(std::string locale);

    /// The message box shown when a download fails; the popup layer installs it at start.
    /// `open` shows the box whose only button calls retryDownload; `close` takes it away.
    struct ErrorBox {
        std::function<void(Lang&)> open;
        std::function<void()> close;
    };
    static void setErrorBox(ErrorBox box);
    /// Whether the server link has a request in flight (its spinner is then not ours to remove).
    static void setLinkWaiting(std::function<bool()> query);
    [[nodiscard]] bool isErrorBoxOpen() const { return m_errorBoxOpen; }
    /// The error box has gone, by its retry or because another popup took its place: the next
    /// failure shows one again.
    void errorBoxClosed() { m_errorBoxOpen = false; }

private:
    Lang() = default;
    bool init();
    void readFolder();
    void switchLang();
    void checkVersion();
    /// The entry, or null; a non-string entry starts a download and raises the spinner.
    const Json::Value* entry(std::string_view bundle, std::string_view key) const;
    std::string lookup(std::string_view bundle, std::string_view key);
    void loadNewAssetVersion(const engine::HttpResponse& response);
    void makeLive(Json::Value table);
    void repairEntry();
    void downloadEnded();
    void downloadError();

    template <class F>
    static std::string formatChecked(std::string_view fmt, F&& run) {
        if (!isFormatSafe(fmt)) return std::string(fmt);
        try {
            return clip(run());
        } catch (const std::exception& e) {
            logFormatError(fmt, e.what());
            return std::string(fmt);
        }
    }
    static bool isFormatSafe(std::string_view fmt);
    static void logFormatError(std::string_view fmt, std::string_view why);
    static std::string clip(std::string text);

    static inline int s_announcedVersion = 1;

    std::string m_locale;
    std::string m_folder;
    Json::Value m_stringMap;
    std::map<int, std::string> m_pageBundles;
    std::string m_fontName;
    bool m_downloading = false;
    /// The announced version the last automatic download was made for (0: none yet).
    int m_downloadedFor = 0;
    /// The announced version a non-string entry last asked a download for (0: none yet).
    int m_repairedFor = 0;
    /// The spinner was raised by a non-string entry and goes when the download ends.
    bool m_raisedSpinner = false;
    bool m_errorBoxOpen = false;
    int m_tableVersion = 0;
};
