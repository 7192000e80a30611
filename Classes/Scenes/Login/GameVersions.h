#pragma once
/// The build switcher of developers' devices: the running build number in a corner; a tap
/// opens the release and development packages of the build server, the running one in red,
/// and choosing one hands its address to the host to install.

#include <vector>

#include "Scenes/Login/GameVersionItem.h"
#include "Units/CCBUnitButton.h"
#include "engine/TextMenu.h"
#include "frame/PNNodeLoader.h"

namespace engine {
class Label;
}

class GameVersions final : public CCBUnitButton {
public:
    static constexpr int kReleaseTagBase = 10000;
    static constexpr int kDevelopTagBase = 20000;
    static constexpr int kTagSpan = 10000;
    static constexpr int kShownPerList = 20;
    static constexpr int kCoverPriority = -399;
    static constexpr int kMenuPriority = -400;
    static constexpr float kMenuOffsetX = 120;
    static constexpr const char* kPackages[] = {"pn_develop_49.apk",          "pn_release_13081302_22.apk",
                                                "pn_release_13081302_23.apk", "pn_release_13081302_24.apk",
                                                "pn_release_13081302_25.apk", "pn_release_13081302_26.apk",
                                                "pn_release_13081302_33.apk", "pn_release_13081302_51.apk"};

    static GameVersions* create() { return engine::make<GameVersions>(); }
    bool init() override;

    /// Shows the switcher on the node when this is a developer's device.
    static void check(engine::Node* node);
    void launch(engine::Node* node);
    void activateTouch() override;
    void add(const std::string& address);
    static void addItemTo(GameVersionItem* item, std::vector<engine::RefPtr<GameVersionItem>>& list);
    void createMenu(const std::vector<engine::RefPtr<GameVersionItem>>& list);
    void versionItemSelector(int tag);
    void sceneCoverSelector(engine::Node* sender);

    [[nodiscard]] engine::Node* container() const { return m_container.get(); }

private:
    std::string m_branch;
    int m_version = 0;
    std::vector<engine::RefPtr<GameVersionItem>> m_develop;
    std::vector<engine::RefPtr<GameVersionItem>> m_release;
    engine::WeakPtr<engine::Label> m_label;
    engine::WeakPtr<engine::Node> m_container;
};
