/*
 * Starts the game frame on stub pages with a fixed player, so that the bars can be tested without
 * the real areas. `launch` writes a minimal layout and adds a table row for each area, launches
 * the view and then logs in; the loader behind each row builds an AreaPage with that row's id.
 * `logIn` and `setTeam` feed the data stores through their own JSON parsers, the way replies
 * would, so the panels react as they do in play. The remaining helpers advance time, send touches
 * through the dispatcher and look at what is on the scene. All of them work on global singletons,
 * so `launch` has to come before any of them.
 */
#include "PanelFixture.h"

#include <json/value.h>

#include <fmt/format.h>

#include "Data/PNAllHeroData.h"
#include "Data/PNUserData.h"
#include "Tutorial/TutorialManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/NodeLoader.h"
#include "engine/Touch.h"
#include "frame/CCNode_Touch.h"
#include "frame/JsonView.h"
#include "frame/PageTable.h"
#include "frame/View.h"

namespace {

constexpr int kGuideDone = 200;
constexpr int kPages[] = {100, 200, 210, 214, 220, 230, 300, 400, 500, 600, 720};
// The player level that opens each team position, first to sixth. Level 12 reaches 1, 5 and 10, so
// three slots are open after the default login; level 15 opens the fourth.
constexpr int kLevelsOfPositions[] = {1, 5, 10, 15, 20, 25};

bool withStrip(int id) { return id == 100 || id == 210 || id == 220 || id == 230; }

// Ignores the parent and the layout reader: the page depends on nothing but the id, which the
// loader carries from its table row.
class AreaLoader : public engine::NodeLoader {
public:
    explicit AreaLoader(int id) : m_id(id) {}
    engine::Node* createNode(engine::Node*, engine::LayoutReader&) override { return engine::makeWith<AreaPage>(m_id); }

private:
    int m_id;
};

// Tests the node before its children and stops at the first hit. The match is a plain substring,
// so "6级" is found inside a longer sentence.
bool findText(engine::Node* node, const std::string& fragment) {
    if (auto* label = dynamic_cast<engine::Label*>(node);
        label && label->getString().find(fragment) != std::string::npos)
        return true;
    for (engine::Node* child : node->getChildren())
        if (findText(child, fragment)) return true;
    return false;
}

}  // namespace

// The flags are set here because the stub layouts hold nothing but a class name.
AreaPage::AreaPage(int id) : PageBase(id) {
    m_withTeamPanel = withStrip(id);
    m_toStack = false;
}

void PanelFixture::launch(float width) {
    // The design size stays 480 by 800; only the screen width varies, which is what the
    // wide-screen tests rely on.
    open(480, 800, {width, 800});
    linkRealPackage();
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
    TutorialManager::getInstance()->setTotalStepIndex(kGuideDone);
    for (int id : kPages) {
        const std::string root = PageRow::rootClassOf(id);
        // The doubled braces are fmt escapes. The file written is a single object whose "class" is
        // the row's root class, so the loader registered under that name is the one that builds
        // the page.
        writeFile(PageRow::fileOf(id) + ".json", fmt::format(R"({{ "class": "{}" }})", root));
        PageTable::addRow(PageRow{id, PageRow::fileOf(id), root, [id] { return engine::makeWith<AreaLoader>(id); }});
    }
    // The game starts on the home page here; the loading page is another test's business.
    PageTable::addRow(PageRow{View::kLoadingPage, PageRow::fileOf(100), PageRow::rootClassOf(100),
                              [] { return engine::makeWith<AreaLoader>(View::kLoadingPage); }});
    // The rows and files are ready before the launch asks for a page. The login follows it, so the
    // panels already exist when the store sends its events.
    View::launch(width, 800, false);
    logIn();
}

void PanelFixture::logIn(int level) {
    Json::Value levels(Json::arrayValue);
    for (int l : kLevelsOfPositions) levels.append(l);
    // The position levels go in before the profile, so the level that follows can be measured
    // against them.
    PNUserData::getInstance()->parsePositionConfig(JsonView(levels));
    Json::Value info;
    info["name"] = "云中客";
    info["pic"] = "4101";
    info["level"] = level;
    info["vipLevel"] = 0;
    info["cash"] = 12800;
    info["mcash"] = 360;
    info["exp"] = 40;
    info["maxExp"] = 100;
    info["powerInfo"]["countNumber"] = 85;
    info["powerInfo"]["maxNumber"] = 100;
    info["vigorInfo"]["countNumber"] = 9;
    info["vigorInfo"]["maxNumber"] = 20;
    PNUserData::getInstance()->parseUserInfo(JsonView(info));
}

void PanelFixture::setTeam(const std::vector<std::pair<int, int>>& heroes) {
    Json::Value list(Json::arrayValue);
    // Hero ids run from 1 in list order and have nothing to do with the position, so a test may
    // list heroes out of order.
    int id = 1;
    for (const auto& [confId, position] : heroes) {
        Json::Value hero;
        hero["hId"] = id++;
        hero["confId"] = confId;
        hero["level"] = 10;
        hero["position"] = position;
        list.append(hero);
    }
    PNAllHeroData::getInstance()->getBattleHeroDatabyJson(JsonView(list), true);
}

void PanelFixture::frames(int n) {
    // Time advances in fixed steps of a 60th of a second, so 60 calls make one second whatever the
    // speed of the machine.
    for (int i = 0; i < n; ++i) engine::Director::get().frame(1 / 60.0);
}

void PanelFixture::tapOn(const engine::Node* node) {
    // A touch node may name another node, and a smaller rectangle in it, as the place where it is
    // hit. Without a rectangle of positive width the whole content of the hit node counts. A
    // rectangle at (10, 0) sized 40 by 20 is touched at (30, 10) in that node's own space, then
    // converted to world space.
    const auto* touch = dynamic_cast<const CCNode_Touch*>(node);
    const engine::Node* hit = touch && touch->getHitNode() ? touch->getHitNode() : node;
    engine::Rect rect =
        touch && touch->getHitRect().size.width > 0 ? touch->getHitRect() : engine::Rect({0, 0}, hit->getContentSize());
    const engine::Vec2 at =
        hit->convertToWorldSpace({rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2});
    // The touch enters through the dispatcher at a point on the screen, so something lying above
    // the node can take it. Down and up use the same id and point, with no frame between them.
    engine::TouchDispatcher::get().touchBegan(0, at);
    engine::TouchDispatcher::get().touchEnded(0, at);
}

bool PanelFixture::shows(const std::string& fragment) { return findText(View::scene(), fragment); }

// Null when the current page is not one of the stub pages.
AreaPage* PanelFixture::currentArea() { return dynamic_cast<AreaPage*>(View::currentPage()); }
