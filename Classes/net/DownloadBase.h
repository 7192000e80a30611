#pragma once
/// A file kept in the writable folder and refreshed from the content server: decides between
/// the stored copy and a fetch, fetches, checks and stores the reply, and takes it into use.
/// Subclasses fill in the hooks.

#include <string>

#include "engine/HttpResponse.h"
#include "engine/Ref.h"

class DownloadBase : public engine::Ref {
public:
    virtual void initDownload(const std::string& fileName, const std::string& address);
    /// Uses the stored copy when it is current, else fetches.
    virtual void checkHaveDownloadFile();
    virtual void downloadFile();
    virtual void beginDownload() {}
    virtual void downloadFail() {}
    virtual void downloadSuccess() {}
    /// Takes the stored copy into use; `fresh` is true right after a fetch.
    virtual void loadDownloadFile(bool fresh);
    virtual void loadSuccess() {}
    /// Whether fetched bytes may replace the stored copy (checked before anything is written).
    [[nodiscard]] virtual bool acceptDownload(const std::string& body) const;
    /// Whether the stored copy may be used without a fetch.
    [[nodiscard]] virtual bool isStoredCopyCurrent(const std::string& body) const;

    /// The HTTP reply: checked, written atomically, then taken into use.
    void loadFile(const engine::HttpResponse& response);

    [[nodiscard]] const std::string& fileName() const { return m_fileName; }
    [[nodiscard]] const std::string& address() const { return m_address; }

protected:
    std::string m_fileName;
    std::string m_address;
};
