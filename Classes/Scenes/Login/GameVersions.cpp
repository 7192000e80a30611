/*
 * Shows a build switcher on listed devices only and leads a choice to the installer. check()
 * compares the device ID with the settings, and launch() puts the label and an empty container on
 * the same node. Each activation fills the container with a cover and two menus; a menu entry's
 * tag leads back to its list and from there to the package address. The cover's callback empties
 * the container again.
 */
#include "Scenes/Login/GameVersions.h"

#include <algorithm>

#include "engine/Label.h"
#include "frame/PageBase.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/GameSettings.h"
#include "platform/DevicePlatform.h"
#include "platform/GamePlatform.h"

namespace {
constexpr const char* kRelease = "release";
constexpr const char* kDevelop = "develop";
constexpr const char* kLabelFont = "Verdana";
constexpr float kLabelSize = 16;
constexpr float kLabelMargin = 2;
constexpr engine::Color3B kRunningColour{255, 0, 0};
}  // namespace

bool GameVersions::init() {
    if (!CCBUnitButton::init()) return false;
    const PlatformFlags& flags = GamePlatform::flags();
    // Branch and version together identify the running build, which createMenu colours.
    m_branch = flags.sv != 0 ? kRelease : kDevelop;
    m_version = flags.cv;
    return true;
}

void GameVersions::check(engine::Node* node) {
    const std::string id = GamePlatform::getInstance()->getDeviceID();
    // A device without an ID never gets the switcher, whatever the list holds.
    if (id.empty()) return;
    const auto& developers = GameSettings::get().developerDevices;
    if (std::find(developers.begin(), developers.end(), id) == developers.end()) return;
    if (GameVersions* switcher = create()) switcher->launch(node);
}

// The container is a sibling of this button, not its child, so emptying it leaves the build number
// on screen.
void GameVersions::launch(engine::Node* node) {
    node->addChild(this);
    auto* container = engine::Node::create();
    // The container sits at the window's centre, so the two menus stand either side of it.
    container->setPosition(View::sceneOriginInPage() + View::designCenter());
    node->addChild(container);
    m_container = container;
    auto* label = engine::Label::create(std::to_string(m_version), kLabelFont, kLabelSize);
    addChild(label);
    m_label = label;
    const engine::Size size = label->getContentSize();
    // A label of 40 × 20 puts the button at (22, 12) from the scene's origin: half its size plus
    // the margin of 2.
    setPosition(View::sceneOriginInPage() +
                engine::Vec2(size.width / 2 + kLabelMargin, size.height / 2 + kLabelMargin));
    configTouchTest(this, label->getBoundingBox());
}

void GameVersions::activateTouch() {
    engine::Node* box = m_container.get();
    if (!box) return;
    SceneCover* cover = SceneCover::create(kCoverPriority);
    if (cover) {
        cover->setSelector(this, &GameVersions::sceneCoverSelector);
        // The container stands at the centre, so its position is taken off again to bring the
        // cover back to the scene's origin.
        cover->setPosition(View::sceneOriginInPage() - box->getPosition());
        box->addChild(cover);
    }
    // Every activation adds all packages anew; without clearing, each would be listed twice the
    // second time.
    m_release.clear();
    m_develop.clear();
    // Folder and file are joined as they are, so buildFolder has to end with its own slash.
    for (const char* file : kPackages) add(GameSettings::get().buildFolder + file);
    createMenu(m_release);
    createMenu(m_develop);
}

void GameVersions::add(const std::string& address) {
    GameVersionItem* item = GameVersionItem::create(address);
    if (item->getBranch() == kRelease) {
        addItemTo(item, m_release);
    } else if (item->getBranch() == kDevelop) {
        addItemTo(item, m_develop);
    }
}

void GameVersions::addItemTo(GameVersionItem* item, std::vector<engine::RefPtr<GameVersionItem>>& list) {
    // Inserting before the first lower version keeps the newest on top: 23 added to 33, 24, 22
    // lands before 22. Equal versions keep their order of arrival.
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::RefPtr<GameVersionItem>& o) {
        return o->getVersion() < item->getVersion();
    });
    list.insert(it, engine::RefPtr<GameVersionItem>(item));
}

void GameVersions::createMenu(const std::vector<engine::RefPtr<GameVersionItem>>& list) {
    engine::Node* box = m_container.get();
    if (!box) return;
    // The list is recognised by its address, so callers must pass the member itself; a copy of
    // m_release would be treated as the development list.
    const bool release = &list == &m_release;
    auto* holder = engine::Node::create();
    holder->setPosition(release ? -kMenuOffsetX : kMenuOffsetX, 0);
    box->addChild(holder);
    engine::TextMenu* menu = engine::TextMenu::create();
    menu->setTouchPriority(kMenuPriority);
    holder->addChild(menu);
    const int base = release ? kReleaseTagBase : kDevelopTagBase;
    // The lists are sorted, so the limit of 20 drops the oldest builds.
    const int shown = std::min<int>(kShownPerList, static_cast<int>(list.size()));
    for (int i = 0; i < shown; ++i) {
        const GameVersionItem& item = *list[i];
        const int index = menu->addItem(item.getLabel(), base + i);
        if (item.getBranch() == m_branch && item.getVersion() == m_version) menu->setItemColor(index, kRunningColour);
    }
    // The menu holds this callback, so a strong pointer to the menu inside it would keep the menu
    // alive for good.
    menu->setCallback(engine::Callback<int>(this, [this, menu = engine::WeakPtr<engine::TextMenu>(menu)](int index) {
        if (engine::TextMenu* m = menu.get())
            if (engine::Label* picked = m->getItem(index)) versionItemSelector(picked->getTag());
    }));
}

void GameVersions::versionItemSelector(int tag) {
    // Tag 20003 gives 3, within the span, so development entry 3; tag 10002 gives -9998, so
    // release entry 2.
    const bool develop = tag - kDevelopTagBase >= 0 && tag - kDevelopTagBase < kTagSpan;
    const auto& list = develop ? m_develop : m_release;
    const int index = tag % kTagSpan;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    DevicePlatform::upgradeApp(list[index]->getURL());
}

void GameVersions::sceneCoverSelector(engine::Node*) {
    if (engine::Node* box = m_container.get()) box->removeAllChildren();
}
