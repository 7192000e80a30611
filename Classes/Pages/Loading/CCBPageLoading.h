#pragma once
/// The first page: preloads sounds and sheets, asks for the server list (with a retry button
/// when it cannot be had), offers an upgrade when the server asks, lets the hero table be
/// checked with a download bar while a newer copy comes, then shows the entry page.

#include "engine/LayoutOwner.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"

namespace engine {
class Label;
class MemberBinder;
}  // namespace engine
class CCBUnitButton;

class CCBPageLoading final : public PageBase, public CCNode_CCBNode, public engine::LayoutOwner {
public:
    static constexpr int kPageId = 799;
    static constexpr int kEntryPage = 793;
    static constexpr int kAnimationAnchorTag = 1;
    static constexpr float kProgressInterval = 0.5f;

    static CCBPageLoading* create() { return engine::make<CCBPageLoading>(); }
    CCBPageLoading();
    ~CCBPageLoading() override;
    bool init() override;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void activate() override;

    void evntLoading();
    void getRealmList();
    void User_getServerListHandler(int code, JsonView reply);
    void showError(int code);
    void retryBtnSelector(engine::Node* sender);
    void onProcessComplete(engine::Ref* sender);
    void initDownloadAnimation(engine::Ref* sender);
    void downloadAnimation(float elapsed);
    void retryContinueDownload(engine::Ref* sender);
    /// A failed hero-table download: the retry button offers the download again.
    void onDownloadFailed(engine::Ref* sender);

private:
    void startLoadingAnimation();
    static void preload();
    void showDownloadProgress();

    int m_processCount = 0;
    bool m_downloadFailed = false;
    engine::WeakPtr<engine::Sprite> m_loadingSprite;
    engine::WeakPtr<engine::ProgressTimer> m_progressBar;
    engine::WeakPtr<CCBUnitButton> m_retryBtn;
    engine::WeakPtr<engine::Label> m_percentLabel;
};

using CCBPageLoadingLoader = PNNodeLoader<CCBPageLoading>;
