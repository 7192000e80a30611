/*
 * Builds the small world that the list tests run in and drives it like a user. Set-up fills a
 * package directory with layouts, plain coloured pictures and a language table, so that pages can
 * load their resources from it. The input helpers then send touches to the dispatcher and advance
 * the director frame by frame, while the page and popup classes count the row taps that come back.
 */
#include "ListFixture.h"

#include <filesystem>
#include <fstream>

#include "List/CCBListItem.h"
#include "PackageFolder.h"
#include "Units/CCBUnitButton.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Touch.h"

namespace {

// Reads the bytes unchanged up to the end of the stream. A file that cannot be opened gives an
// empty string, not an error.
std::string readSource(const std::string& name) {
    std::ifstream in(std::filesystem::path(testing_support::packageFolder()) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

ListPage::ListPage(int id) : PageBase(id) {
    init();
    setContentSize({480, 800});
}

void ListPage::rowSelector(engine::Node* sender) {
    ++taps;
    lastSender = sender;
    // Marking the sender active, besides counting it, lets a test go on to ask the list about the
    // tapped row.
    setActiveItem(sender);
}

ListPopup::ListPopup() : PopupBase(720) { init(); }

void ListPopup::rowSelector(engine::Node*) { ++taps; }

void ListFixture::SetUp() {
    // The base set-up comes first, since the writes below go into the package it provides.
    RenderFixture::SetUp();
    for (const char* layout : {"ccb/stub_list_item.json", "ccb/stub_list_empty.json"})
        writeFile(layout, readSource(layout));
    writePicture("p01_common/bg_list_item.png", 456, 100, {246, 234, 208, 255});
    writePicture("p01_common/bg_list_item_selected.png", 456, 100, {249, 231, 184, 255});
    writePicture("p01_common/bg_list_item_named.png", 456, 100, {246, 234, 208, 255});
    writePicture("p01_common/bg_list_item_named_selected.png", 456, 100, {249, 231, 184, 255});
    writePicture("p01_common/onePoint.png", 1, 1, {0, 0, 0, 0});
    for (const char* mark : {"p01_common/img_coin.png", "p01_common/img_power.png", "p01_common/img_cash.png"})
        writePicture(mark, 28, 28, {226, 181, 82, 255});
    writePicture("p01_common/img_listEmpty_1.png", 120, 90, {200, 180, 140, 255});
    writePicture("p01_common/img_listEmpty_2.png", 12, 12, {255, 255, 255, 255});
    writePicture("p01_common/btn_red.png", 100, 44, {181, 50, 42, 255});
    std::filesystem::create_directories(packageDir() / "data");
    engine::FileUtils::get().setWritableDir((packageDir() / "data").string());
    writeLanguage();
}

void ListFixture::writeLanguage(const std::string& extraBundles) {
    // The extra text lands after the list_empty object and before the closing brace of the table,
    // which is why it has to bring its own leading comma.
    writeFile("lang/lang_map.json", R"({"zh_CN": "zh_cn", "defaultLocale": "zh_CN"})");
    writeFile("lang/zh_cn/string.json", R"({"version": "1", "common": {"font": "LXGW WenKai"},
        "list_empty": {"0": "这里空空如也", "hero": "还没有武将"})" +
                                            extraBundles + "}");
}

void ListFixture::addListArea(engine::Node* page) {
    engine::Node* area = engine::Node::create();
    area->setContentSize({kAreaWidth, kAreaHeight});
    area->setPosition(kAreaX, kAreaY);
    // The tag is what identifies the placeholder, so this has to run before the page creates its
    // list.
    page->addChild(area, 0, CCBPage_ScrollList::kListAreaTag);
}

void ListFixture::addRowButton(CCBListItem* row) {
    CCBUnitButton* button = CCBUnitButton::createWithBG("p01_common/btn_red.png");
    button->setHasClickSound(false);
    row->addBtn(button);
}

void ListFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::get().frame(1.0 / 60);
}

void ListFixture::tap(engine::Vec2 at) {
    auto& touches = engine::TouchDispatcher::get();
    // Both events come at one point with no frame between them, so nothing can be taken for a
    // drag.
    touches.touchBegan(1, at);
    touches.touchEnded(1, at);
}

void ListFixture::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(1, from);
    for (int i = 1; i <= steps; ++i) {
        // The casts avoid integer division, which would give 0 until the last step. With 8 steps
        // the first move covers an eighth of the way and the last lands exactly on the target.
        touches.touchMoved(1, engine::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        engine::Director::get().frame(1.0 / 60);
    }
    touches.touchEnded(1, to);
}

engine::Vec2 ListFixture::buttonOf(CCBListItem* row) {
    // The centre is worked out from the current layout, so ask again after scrolling. The row must
    // already have a button.
    engine::Node* ground = row->getBtn()->getBG();
    return ground->convertToWorldSpace({ground->getContentSize().width / 2, ground->getContentSize().height / 2});
}
