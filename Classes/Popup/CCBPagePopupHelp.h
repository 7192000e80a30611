#pragma once
/// The help text of a page (popup 713): a title and a scrolling text, both found in the help
/// bundles by the key the page hands over. The hero lottery's fixed explanation (735) and an
/// activity's notice (730) are read from the same layout and differ only in where the texts come
/// from.

#include <string>

#include "Units/CCBUnitHeroValue.h"
#include "Units/CCBUnitScrollLabel.h"
#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/PNNodeLoader.h"
#include "frame/PopupBase.h"

class CCBPagePopupHelp : public PopupBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 713;
    static constexpr const char* kTitleBundle = "help_title";
    static constexpr const char* kTextBundle = "help_text";
    static constexpr const char* kFirstKey = "0";

    CCBPagePopupHelp() : CCBPagePopupHelp(kPageId) {}
    static CCBPagePopupHelp* create() { return engine::make<CCBPagePopupHelp>(); }
    /// The help of the hero list page.
    static PageBase* gallerySample();

    /// The data is the help key (a std::string); any other data shows the first help.
    void prepare(const PageData& data) override;
    /// Title and body at once.
    void showText(const std::string& title, const std::string& text);
    [[nodiscard]] CCBUnitHeroValue* getHelpTitle() const { return m_helpTitle.get(); }
    [[nodiscard]] CCBUnitScrollLabel* getHelpText() const { return m_helpText.get(); }

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;

protected:
    explicit CCBPagePopupHelp(int pageId) : PopupBase(pageId) {}

private:
    engine::WeakPtr<CCBUnitHeroValue> m_helpTitle;
    engine::WeakPtr<CCBUnitScrollLabel> m_helpText;
};

/// The hero lottery's explanation (popup 735): fixed texts of its own bundle.
class CCBPagePopupLuckyDetail final : public CCBPagePopupHelp {
public:
    static constexpr int kPageId = 735;
    CCBPagePopupLuckyDetail() : CCBPagePopupHelp(kPageId) {}
    static CCBPagePopupLuckyDetail* create() { return engine::make<CCBPagePopupLuckyDetail>(); }
    void prepare(const PageData&) override {}
    void onCCBLoaded() override;
};

/// An activity's title and description (popup 730), as the activity list sent them.
class CCBPagePopupHomeActivity final : public CCBPagePopupHelp {
public:
    static constexpr int kPageId = 730;
    CCBPagePopupHomeActivity() : CCBPagePopupHelp(kPageId) {}
    static CCBPagePopupHomeActivity* create() { return engine::make<CCBPagePopupHomeActivity>(); }
    /// An activity of the stand-in's kind.
    static PageBase* gallerySample();
    /// The data is a Json::Value with "title" and "desc"; anything else leaves both hidden.
    void prepare(const PageData& data) override;
    void onCCBLoaded() override;
};

using CCBPagePopupHelpLoader = PNNodeLoader<CCBPagePopupHelp>;
using CCBPagePopupLuckyDetailLoader = PNNodeLoader<CCBPagePopupLuckyDetail>;
using CCBPagePopupHomeActivityLoader = PNNodeLoader<CCBPagePopupHomeActivity>;
