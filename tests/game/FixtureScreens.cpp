/*
 * Registers a set of small screens that need no real layouts: install writes a JSON file naming
 * only a root class for each identifier and adds a page table row whose loader constructs the
 * screen in C++. When the row's loader runs, createNode makes the screen and calls init, which
 * places the children by hand through addButton. From then on the selectors move between screens
 * through View, or close the popup. install has to run before a screen is opened by its
 * identifier.
 */
#include "FixtureScreens.h"

#include <fmt/format.h>

#include "engine/Sprite.h"
#include "frame/PageTable.h"
#include "frame/View.h"

namespace fixture {

namespace {

constexpr const char* kButtonPicture = "p01_common/btn_gold.png";
constexpr const char* kBoxPicture = "p01_common/bg_panel_1.png";

/// A layer that takes every touch at a priority above the page's buttons.
class Cover : public engine::Layer {
public:
    bool init() override {
        engine::Layer::init();
        setTouchPriority(kCoverPriority);
        setSwallowsTouches(true);
        setTouchEnabled(true);
        // With no position set, the layer spans y 0 to 120 of its parent, so coveredBtn at y 60
        // lies under it while the scroll window, placed at y 150, stays clear.
        setContentSize({480, 120});
        return true;
    }
    bool ccTouchBegan(engine::Touch* touch) override {
        // The bounding box is in the parent's coordinates, so the touch is converted to the
        // parent's space, not the layer's own.
        return getBoundingBox().contains(getParent()->convertToNodeSpace(touch->getLocation()));
    }
};

/// Builds a fixture screen of a class that takes its identifier.
template <class T>
class FixtureLoader : public engine::NodeLoader {
public:
    explicit FixtureLoader(int id) : m_id(id) {}
    // Ignores the parent and the reader, since init builds everything. A screen whose init fails
    // is deleted here and null returned; otherwise the autorelease pool holds it until a parent
    // retains it.
    engine::Node* createNode(engine::Node*, engine::LayoutReader&) override {
        auto* screen = new T(m_id);
        if (!screen->init()) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

private:
    int m_id;
};

/// The loading page: off the stack, over the loading art.
class LoadingPage : public PageBase {
public:
    explicit LoadingPage(int id) : PageBase(id) {
        m_toStack = false;
        m_bgTag = 1;
    }
};

void writeLayout(game_test::PackageOverlay& package, int id) {
    package.write(PageRow::fileOf(id) + ".json", fmt::format(R"({{ "class": "{}" }})", PageRow::rootClassOf(id)));
}

template <class T>
void addRow(game_test::PackageOverlay& package, int id) {
    writeLayout(package, id);
    PageRow row;
    row.id = id;
    row.file = PageRow::fileOf(id);
    row.rootClass = PageRow::rootClassOf(id);
    // The identifier is captured by value because the loader is made long after this call has
    // returned.
    row.makeLoader = [id] { return engine::makeWith<FixtureLoader<T>>(id); };
    PageTable::addRow(std::move(row));
}

}  // namespace

void install(game_test::PackageOverlay& package) {
    // Fixture screens stand in for the real loading page, which would ask a server for its list.
    addRow<LoadingPage>(package, kLoadingPage);
    addRow<ButtonsPage>(package, kButtonsPage);
    addRow<NextPage>(package, kNextPage);
    addRow<NextPage>(package, kCleanPage);
    addRow<FixturePopup>(package, kPopup);
}

CCBUnitButton* addButton(engine::Node* parent, const std::string& name, engine::Vec2 at) {
    CCBUnitButton* button = CCBUnitButton::createWithBG(kButtonPicture);
    button->setName(name);
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

bool ButtonsPage::init() {
    PageBase::init();
    addButton(this, "goBtn", {240, 600})->setSelector(this, &ButtonsPage::goSelector);
    addButton(this, "popupBtn", {240, 520})->setSelector(this, &ButtonsPage::popupSelector);
    addButton(this, "hiddenBtn", {240, 440})->setVisible(false);
    addButton(this, "offBtn", {240, 380})->setEnabled(false);
    auto* panel = engine::Node::create();
    panel->setVisible(false);
    addChild(panel);
    // The button itself is left visible; only its parent is hidden, so a visibility check has to
    // look at the ancestors too.
    addButton(panel, "inHiddenPanelBtn", {240, 320});
    addButton(this, "coveredBtn", {240, 60});
    addChild(engine::make<Cover>(), 5);

    auto* content = engine::Node::create();
    content->setContentSize({200, 600});
    // The window shows 100 of the content's 600 units: rowBtn at y 50 starts inside it, farRowBtn
    // at y 400 outside.
    m_scroll = engine::ScrollView::create({200, 100}, content);
    m_scroll->setPosition(140, 150);
    addChild(m_scroll);
    addButton(content, "rowBtn", {100, 50});
    addButton(content, "farRowBtn", {100, 400});

    m_nameBox = engine::EditBox::create({200, 44}, engine::Sprite::create(kBoxPicture));
    m_nameBox->setName("nameBox");
    m_nameBox->setPosition(240, 280);
    m_nameBox->setMaxLength(8);
    addChild(m_nameBox);
    return true;
}

void ButtonsPage::goSelector(engine::Node*) { View::toPage(kNextPage); }
void ButtonsPage::popupSelector(engine::Node*) { View::popup(kPopup); }

bool NextPage::init() {
    PageBase::init();
    addButton(this, "backBtn", {240, 400})->setSelector(this, &NextPage::backSelector);
    return true;
}

void NextPage::backSelector(engine::Node*) { View::back(); }

bool FixturePopup::init() {
    PopupBase::init();
    CCBUnitButton* ok = addButton(this, "okBtn", {0, -60});
    // Puts the button at the popup's touch level instead of the default one that the page's
    // buttons use.
    ok->setTouchPriority(kPopupTouchPriority);
    ok->setSelector(this, &FixturePopup::okSelector);
    return true;
}

void FixturePopup::okSelector(engine::Node*) { closePopup(); }

}  // namespace fixture
