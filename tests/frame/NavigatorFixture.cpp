/*
 * Builds a small package of layouts and pictures and launches View over it, so that navigator
 * tests run on pages that record what happens to them. addPage and addPopup each write a layout
 * that holds only a root class and add a table row whose loader makes the fixture object for that
 * identifier. The objects append their hooks to the one log behind lifecycle(), which the tests
 * compare or count. Pages also take their flags from a shared map as they are constructed.
 */
#include "NavigatorFixture.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/FileUtils.h"
#include "engine/NodeLoader.h"
#include "frame/PageTable.h"
#include "frame/View.h"

namespace {

// Construction in two steps: an object whose init fails is deleted here, before the pool knows of
// it, and the caller gets null. A successful one belongs to the autorelease pool, so the caller
// must retain it to keep it.
template <class T>
T* build(int id) {
    auto* page = new T(id);
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

/// Fixture pages are built through a loader that knows the identifier at run time.
class FixtureLoader : public engine::NodeLoader {
public:
    FixtureLoader(int id, bool popup) : m_id(id), m_popup(popup) {}
    engine::Node* createNode(engine::Node*, engine::LayoutReader&) override {
        if (m_popup) return build<FixturePopup>(m_id);
        return build<FixturePage>(m_id);
    }

private:
    int m_id;
    bool m_popup;
};

void note(const char* what, int id) { lifecycle().push_back(fmt::format("{} {}", what, id)); }

}  // namespace

// The log lives as long as the process and is shared by all tests, which is why SetUp clears it.
std::vector<std::string>& lifecycle() {
    static std::vector<std::string> log;
    return log;
}

std::map<int, FixtureFlags>& fixtureFlags() {
    static std::map<int, FixtureFlags> flags;
    return flags;
}

// An identifier without an entry gets one with the defaults here, since operator[] inserts it.
FixturePage::FixturePage(int id) : PageBase(id) {
    const FixtureFlags& f = fixtureFlags()[id];
    m_toStack = f.toStack;
    m_bgTag = f.bgTag;
    m_withTeamPanel = f.withTeamPanel;
}

// The entry is written after the base has done its part.
void FixturePage::prepare(const PageData& data) {
    PageBase::prepare(data);
    note("prepare", getPageTag());
}
void FixturePage::refresh(const PageData& data) {
    PageBase::refresh(data);
    note("refresh", getPageTag());
}
void FixturePage::activate() { note("activate", getPageTag()); }
void FixturePage::reactivate() { note("reactivate", getPageTag()); }

void FixturePopup::activate() { note("activate", getPageTag()); }
void FixturePopup::onPopupOpen() { note("open", getPageTag()); }
void FixturePopup::onPopupClosed() { note("closed", getPageTag()); }

void NavigatorFixture::SetUp() {
    RenderFixture::SetUp();
    engine::FileUtils::get().setPackageRoot(packageDir().string());
    for (const char* picture :
         {"p01_common/bg_game_3.jpg", "p01_common/bg_game_4.png", "p01_common/bg_game_5.jpg", "p01_common/onePoint.png",
          "p00_login/img_loading_bar.png", "p01_common/public_loadprocess.png"})
        writePicture(picture, 4, 4, {43, 26, 18, 255});
    // Cleared before the launch, which shows the loading page; a test that compares the whole log
    // clears it again.
    lifecycle().clear();
    // Not stacked, so the stack is empty when a test begins.
    addPage(View::kLoadingPage, {.toStack = false, .bgTag = 1});
    writeBeforeLaunch();
    linkRealPackage();
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
    View::launch(480, 800, false);
}

void NavigatorFixture::addPage(int id, FixtureFlags flags) {
    // Stored before a page can be built, because the constructor reads them. A second call for the
    // same identifier replaces them.
    fixtureFlags()[id] = flags;
    const std::string root = PageRow::rootClassOf(id);
    writeFile(PageRow::fileOf(id) + ".json", fmt::format(R"({{ "class": "{}" }})", root));
    PageTable::addRow(
        PageRow{id, PageRow::fileOf(id), root, [id] { return engine::makeWith<FixtureLoader>(id, false); }});
}

void NavigatorFixture::addPopup(int id) {
    const std::string root = PageRow::rootClassOf(id);
    writeFile(PageRow::fileOf(id) + ".json", fmt::format(R"({{ "class": "{}" }})", root));
    PageTable::addRow(
        PageRow{id, PageRow::fileOf(id), root, [id] { return engine::makeWith<FixtureLoader>(id, true); }});
}

std::vector<int> NavigatorFixture::stackIds() {
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(View::stackSize()));
    for (int i = 0; i < View::stackSize(); ++i) ids.push_back(View::stackPage(i)->getTag());
    return ids;
}

// Counts entries equal to the whole text, identifier included.
int NavigatorFixture::count(const std::string& entry) {
    return static_cast<int>(std::count(lifecycle().begin(), lifecycle().end(), entry));
}
