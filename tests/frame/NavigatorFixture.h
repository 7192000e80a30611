#pragma once
/// A launched navigator over a scratch package: fixture pages that record their lifecycle, with
/// rows added to the page table for the identifiers a test uses.

#include <map>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "frame/PageBase.h"
#include "frame/PopupBase.h"

/// Flags of a fixture page, by identifier.
struct FixtureFlags {
    bool toStack = true;
    int bgTag = 3;
    bool withTeamPanel = false;
};

/// What the fixture pages did, in order: "prepare 100", "activate 100", "refresh 100"...
std::vector<std::string>& lifecycle();
std::map<int, FixtureFlags>& fixtureFlags();

class FixturePage : public PageBase {
public:
    explicit FixturePage(int id);
    void prepare(const PageData& data) override;
    void refresh(const PageData& data) override;
    void activate() override;
    void reactivate() override;
};

class FixturePopup : public PopupBase {
public:
    explicit FixturePopup(int id) : PopupBase(id) {}
    void activate() override;
    void onPopupOpen() override;
    void onPopupClosed() override;
};

class NavigatorFixture : public testing_support::RenderFixture {
protected:
    void SetUp() override;
    /// Files a test puts in the package before launch reads the bars' layouts and texts.
    virtual void writeBeforeLaunch() {}
    /// A row for page `id` (its own layout file) of class FixturePage<id>.
    void addPage(int id, FixtureFlags flags = {});
    void addPopup(int id);
    /// The stack as identifiers, bottom first.
    static std::vector<int> stackIds();
    static int count(const std::string& entry);
};
