#include "Battle/CCBLayerBattleDialog.h"

#include <charconv>

#include <fmt/format.h>

#include "Conf/HeroConfig.h"
#include "Data/PNUserData.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PageBase.h"
#include "frame/SceneCover.h"
#include "frame/View.h"

namespace {

constexpr const char* kPetNameBundle = "pet_name";
constexpr const char* kPetNameKey = "girl_1";
constexpr const char* kPetGirlPicture = "p10_home/pet_girl_status1.png";
constexpr float kPetGirlScale = 0.5f;
constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = -5.f;
constexpr int kPortraitZ = 1;
// Negative, so the cover is ordered behind children at the default order 0.
constexpr int kCoverZ = -1;

/// The decimal value of the whole text; 0 when it is not one.
int decimalOf(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The parse has to reach the end of the text: "12" gives 12, but "12a" gives 0, and so does a
    // number too large for int.
    return error == std::errc() && ptr == end ? value : 0;
}

}  // namespace

CCBLayerBattleDialog* CCBLayerBattleDialog::create(int id, CCNode_Selector::Selector selector) {
    engine::Node* root = PNCCBLoader::loadUnit(kFile, kReaderName, CCBLayerBattleDialogLoader::loader(), false);
    // The cast covers both failures, a layout that did not load and a root node of another class.
    auto* layer = dynamic_cast<CCBLayerBattleDialog*>(root);
    if (!layer) return nullptr;
    layer->build(id);
    layer->setSelector(std::move(selector));
    return layer;
}

PageBase* CCBLayerBattleDialog::gallerySample() {
    auto* host = engine::makeWith<PageBase>(kGalleryRow);
    if (!host->init()) return nullptr;
    // If the dialogue cannot be created, the gallery still gets the bare page.
    if (CCBLayerBattleDialog* dialog = create(kGalleryDialog)) host->addChild(dialog);
    return View::toPage(host);
}

bool CCBLayerBattleDialog::exist(int id) { return Lang::hasString(kBundle, std::to_string(id)); }

void CCBLayerBattleDialog::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("bgAndNPC", m_bgAndNPC);
    bind("labelAndNext", m_labelAndNext);
    bind("nextIcon", m_nextIcon);
    bind("dialogLabel", m_dialogLabel);
    bind("nameBg", m_nameBg);
    bind("nameText", m_nameText);
}

void CCBLayerBattleDialog::build(int id) {
    m_dialogId = id;
    // The entry under the bare id holds the speaker's hero id as text; a missing or non-numeric
    // entry becomes 0.
    m_npcConfigId = decimalOf(
        Lang::hasString(kBundle, std::to_string(id)) ? Lang::getString(kBundle, std::to_string(id)) : std::string());
    // Needed before buildSpeakers(), because createHeroImage() places each portrait at this
    // position.
    if (engine::Node* backdrop = m_bgAndNPC.get())
        m_portraitPos = PNCCBUtil::getRect(backdrop->getChildByTag(kPortraitPlaceTag)).origin;
    buildSpeakers();
    // Has to precede checkIndex(), whose render() moves these nodes away from their layout
    // positions.
    rememberPlaces();
    CCActionUtil::upAndDown(m_nextIcon.get(), kBobSeconds, kBobHeight);
    addCover();
    checkIndex(1);
}

void CCBLayerBattleDialog::buildSpeakers() {
    // When no hero has the id, the pet girl speaks, with her own name text and a picture at half
    // scale.
    if (HeroConfig* npc = HeroConfig::getByTag(m_npcConfigId)) {
        m_npcName = npc->getName();
        m_npcImage = createHeroImage(FileUtil::heroImg(npc->tag, false));
    } else {
        m_npcName = Lang::getString(kPetNameBundle, kPetNameKey);
        m_npcImage = createHeroImage(kPetGirlPicture);
        m_npcImage->setScale(kPetGirlScale);
    }
    PNUserData* user = PNUserData::getInstance();
    m_playerName = user->getName();
    HeroConfig* head = HeroConfig::getByTag(user->getHead());
    // Without a configuration for the head, its raw id is used to find the picture.
    m_playerImage = createHeroImage(head ? FileUtil::heroImg(head->tag, false) : FileUtil::heroImg(user->getHead()));
}

engine::Sprite* CCBLayerBattleDialog::createHeroImage(const std::string& file) {
    auto* sprite = engine::Sprite::create(file);
    sprite->setAnchorPoint({0.f, 0.f});
    sprite->setPosition(m_portraitPos);
    // Both portraits start hidden and share one spot; render() shows the one whose side is
    // speaking.
    sprite->setVisible(false);
    if (engine::Node* backdrop = m_bgAndNPC.get()) backdrop->addChild(sprite, kPortraitZ);
    return sprite;
}

void CCBLayerBattleDialog::rememberPlaces() {
    if (m_labelAndNext) m_npcTextPos = m_labelAndNext->getPosition();
    if (m_nameBg) m_npcNamePos = m_nameBg->getPosition();
    // The player's side starts from the story person's places, so a layout lacking the marker
    // nodes still shows the text, only without changing sides.
    m_playerNamePos = m_npcNamePos;
    m_playerTextPos = m_npcTextPos;
    if (engine::Node* place = getChildByTag(kPlayerNamePlaceTag)) m_playerNamePos = place->getPosition();
    if (engine::Node* place = getChildByTag(kPlayerTextPlaceTag)) m_playerTextPos = place->getPosition();
}

void CCBLayerBattleDialog::addCover() {
    SceneCover* cover = SceneCover::create(kCoverPriority);
    // Invisible but active: the cover is there to receive the taps that advance the dialogue.
    cover->setOpacity(0);
    cover->setPosition(View::sceneOriginInPage());
    cover->setSelector(this, &CCBLayerBattleDialog::sceneCoverSelector);
    addChild(cover, kCoverZ);
    cover->setActive(true);
    m_cover = cover;
}

// The member is stored as a plain node, so it is cast back here; the result is null once the cover
// has died.
SceneCover* CCBLayerBattleDialog::getCover() const { return dynamic_cast<SceneCover*>(m_cover.get()); }

std::string CCBLayerBattleDialog::getKey(bool npcSide) const {
    return fmt::format("{}_{}_{}", m_dialogId, m_index, npcSide ? kNpcSide : kPlayerSide);
}

// The story person's line wins if both sides have the same index. Numbering must have no gaps, as
// the first index without a line ends the dialogue.
void CCBLayerBattleDialog::checkIndex(int index) {
    m_index = index;
    // Lines are shown as written: a "%" in a line is text, not a format.
    if (const std::string npcKey = getKey(true); Lang::hasString(kBundle, npcKey)) {
        render(m_npcName, Lang::getString(kBundle, npcKey), true);
    } else if (const std::string playerKey = getKey(false); Lang::hasString(kBundle, playerKey)) {
        render(m_playerName, Lang::getString(kBundle, playerKey), false);
    } else {
        finish();
    }
}

void CCBLayerBattleDialog::finish() {
    // Leaving the parent may drop the last reference, yet the layer is still needed as the sender
    // for the callback. The cover is switched off first, and the owner is called once the layer is
    // detached.
    engine::RefPtr<CCBLayerBattleDialog> keep(this);
    if (SceneCover* cover = getCover()) cover->setActive(false);
    removeFromParent();
    invokeSelector(this);
}

void CCBLayerBattleDialog::render(const std::string& name, const std::string& text, bool npcSide) {
    if (m_dialogLabel) m_dialogLabel->setString(Lang::insertEnter(text, kLineWidth));
    if (m_nameText) m_nameText->setString(name);
    if (m_labelAndNext) m_labelAndNext->setPosition(npcSide ? m_npcTextPos : m_playerTextPos);
    // Name plate and name text share one position, so they move together.
    const engine::Vec2 namePos = npcSide ? m_npcNamePos : m_playerNamePos;
    if (m_nameBg) m_nameBg->setPosition(namePos);
    if (m_nameText) m_nameText->setPosition(namePos);
    // The portraits are children of this node, so the negative scale mirrors the player's portrait
    // along with the backdrop.
    if (m_bgAndNPC) m_bgAndNPC->setScaleX(npcSide ? 1.f : -1.f);
    if (m_npcImage) m_npcImage->setVisible(npcSide);
    if (m_playerImage) m_playerImage->setVisible(!npcSide);
}

void CCBLayerBattleDialog::sceneCoverSelector(engine::Node*) { checkIndex(m_index + 1); }
