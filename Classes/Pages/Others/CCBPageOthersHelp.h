#pragma once
/// The help tab (620): the three catalogues (skills, treasures, heroes), then every help topic
/// the language table holds; a topic opens its text in the help popup.

#include <functional>
#include <vector>

#include "engine/LayoutOwner.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

class CCBPageOthersHelp : public PageBase,
                          public CCNode_CCBNode,
                          public CCBPage_ScrollList,
                          public engine::LayoutOwner {
public:
    static constexpr int kPageId = 620;
    static constexpr const char* kFile = "ccb/page_others_help";
    static constexpr const char* kReaderName = "PageOthersHelp";
    static constexpr const char* kTopicBundle = "help_title";
    static constexpr int kSkillRow = -1;
    static constexpr int kTreasureRow = -2;
    static constexpr int kHeroRow = -3;
    static constexpr int kSkillCatalogue = 623;
    static constexpr int kTreasureCatalogue = 239;
    /// The treasure catalogue's grid page gives the row its name.
    static constexpr int kTreasureTitlePage = 240;
    static constexpr int kHeroCatalogue = 621;
    static constexpr int kHelpPopup = 713;
    /// Topics that belong to other pages' help and are not listed here.
    static constexpr int kSkippedTopics[] = {5, 7};

    CCBPageOthersHelp() : PageBase(kPageId) { setRendererMode(true); }
    static CCBPageOthersHelp* create() { return engine::make<CCBPageOthersHelp>(); }

    void onAssignCCBMemberVariable(engine::MemberBinder&) override {}
    void onCCBLoaded() override;

    /// The topics listed: 1, 2, … up to the first that `has` lacks, without the skipped topics
    /// (which neither show nor end the list).
    [[nodiscard]] static std::vector<int> topics(const std::function<bool(int)>& has);
    /// The topics of the language table.
    [[nodiscard]] static std::vector<int> topics();
    void addList();
    void btnSelectCallBack(engine::Node* sender);

private:
    void addRow(int tag, std::string title);
};

using CCBPageOthersHelpLoader = PNNodeLoader<CCBPageOthersHelp>;
