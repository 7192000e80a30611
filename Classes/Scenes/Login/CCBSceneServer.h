#pragma once
/// The server list over the entry page: the server used last time and up to six others, each
/// with its new or recommended marker. A pick closes the list through its close callback.

#include "engine/LayoutOwner.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/QxEventDispatcher.h"
#include "frame/QxEventListener.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class CCBUnitButton;

class CCBSceneServer final : public PageBase,
                             public CCNode_CCBNode,
                             public CCNode_Selector,
                             public engine::LayoutOwner,
                             public QxEventDispatcher,
                             public QxEventListener {
public:
    static constexpr int kPageId = 796;
    static constexpr int kShownServers = 6;
    static constexpr int kMarkBase = 10;

    static CCBSceneServer* create() { return engine::make<CCBSceneServer>(); }
    CCBSceneServer();

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void serverBtnSelector(engine::Node* sender);

private:
    /// Without a last server the list rises into its place, and the ground ends under what is shown.
    void fitGround(bool withLast);

    engine::WeakPtr<engine::Scale9Sprite> m_ground;
    engine::WeakPtr<engine::Label> m_nowServerLabel;
    engine::WeakPtr<engine::Label> m_serverListLabel;
    engine::WeakPtr<CCBUnitButton> m_serverMainBtn;
};

using CCBSceneServerLoader = PNNodeLoader<CCBSceneServer>;
