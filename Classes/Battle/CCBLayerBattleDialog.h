#pragma once
/// The story dialogue a page lays over itself before a fight: the stage's story person and the
/// player's head hero take turns with numbered lines; each tap shows the next one, and after the
/// last the layer leaves and calls its owner back.

#include <string>

#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/CCNode_Selector.h"
#include "frame/PNNodeLoader.h"

class PageBase;
class SceneCover;

class CCBLayerBattleDialog : public engine::Node,
                             public CCNode_CCBNode,
                             public CCNode_Selector,
                             public engine::LayoutOwner {
public:
    static constexpr const char* kReaderName = "LayerBattleDialog";
    static constexpr const char* kFile = "ccb/layer_battle_dialog";
    static constexpr const char* kBundle = "battle_dialog";
    /// The dialogue where the pet girl talks.
    static constexpr int kPetDialogId = -1;
    static constexpr int kNpcSide = 1;
    static constexpr int kPlayerSide = 2;
    /// Child of "bgAndNPC" marking where the portraits stand.
    static constexpr int kPortraitPlaceTag = 2;
    /// Children of the layer marking the player side's name plate and text group.
    static constexpr int kPlayerNamePlaceTag = 10;
    static constexpr int kPlayerTextPlaceTag = 11;
    static constexpr int kCoverPriority = -390;
    static constexpr int kLineWidth = 13;
    /// The row under which the gallery shows a stage dialogue over a bare page.
    static constexpr int kGalleryRow = 709;
    static constexpr int kGalleryDialog = 205;

    /// The plain factory the loader uses.
    static CCBLayerBattleDialog* create() { return engine::make<CCBLayerBattleDialog>(); }
    /// Reads the layout and builds dialogue `id`; after the last line `handler` runs on `target`
    /// with the layer as sender. The caller adds the layer to its page.
    static CCBLayerBattleDialog* create(int id, CCNode_Selector::Selector selector);
    static CCBLayerBattleDialog* create(int id) { return create(id, CCNode_Selector::Selector()); }
    template <class T, class R>
    static CCBLayerBattleDialog* create(int id, T* target, R (T::*handler)(engine::Node*)) {
        return create(id, CCNode_Selector::Selector(target, handler));
    }
    /// Whether dialogue `id` has an entry in the dialogue texts.
    static bool exist(int id);
    /// A bare page with the dialogue of a boss stage over it, for the gallery.
    static PageBase* gallerySample();

    bool init() override { return true; }

    void build(int id);
    /// Shows line `index`, or ends the dialogue when neither side has it.
    void checkIndex(int index);
    void render(const std::string& name, const std::string& text, bool npcSide);
    /// The text key of the current line for one side.
    [[nodiscard]] std::string getKey(bool npcSide) const;
    engine::Sprite* createHeroImage(const std::string& file);
    void sceneCoverSelector(engine::Node* sender);

    [[nodiscard]] int getNpcConfigId() const { return m_npcConfigId; }
    [[nodiscard]] int getCurrentIndex() const { return m_index; }
    [[nodiscard]] engine::Sprite* getNpcImage() const { return m_npcImage.get(); }
    [[nodiscard]] engine::Sprite* getPlayerImage() const { return m_playerImage.get(); }
    [[nodiscard]] engine::Label* getDialogLabel() const { return m_dialogLabel.get(); }
    [[nodiscard]] engine::Label* getNameText() const { return m_nameText.get(); }
    [[nodiscard]] engine::Node* getBgAndNpc() const { return m_bgAndNPC.get(); }
    [[nodiscard]] SceneCover* getCover() const;

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override {}

private:
    void buildSpeakers();
    void rememberPlaces();
    void addCover();
    void finish();

    int m_dialogId = 0;
    int m_npcConfigId = 0;
    int m_index = 0;
    std::string m_npcName;
    std::string m_playerName;
    engine::Vec2 m_portraitPos;
    engine::Vec2 m_npcTextPos;
    engine::Vec2 m_playerTextPos;
    engine::Vec2 m_npcNamePos;
    engine::Vec2 m_playerNamePos;
    engine::WeakPtr<engine::Node> m_bgAndNPC;
    engine::WeakPtr<engine::Node> m_labelAndNext;
    engine::WeakPtr<engine::Sprite> m_nextIcon;
    engine::WeakPtr<engine::Label> m_dialogLabel;
    engine::WeakPtr<engine::Sprite> m_nameBg;
    engine::WeakPtr<engine::Label> m_nameText;
    engine::WeakPtr<engine::Sprite> m_npcImage;
    engine::WeakPtr<engine::Sprite> m_playerImage;
    engine::WeakPtr<engine::Node> m_cover;
};

using CCBLayerBattleDialogLoader = PNNodeLoader<CCBLayerBattleDialog>;
