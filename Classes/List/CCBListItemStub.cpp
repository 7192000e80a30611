/*
 * Turns a layout into numbers and style sources for rows. Binding puts the named parts into two
 * maps, and onCCBLoaded then copies their positions and sizes into fields, so it has to run after
 * binding. Those fields are a snapshot: moving a part later does not change them, while label and
 * sprite hand out the nodes themselves.
 */
#include "List/CCBListItemStub.h"

#include <array>

#include "Units/UnitLayout.h"
#include "engine/MemberBinder.h"

namespace {

// These strings are both the binding names and the map keys, so the spelling must match the
// lookups in onCCBLoaded. A name missing from both lists gets the origin from placeOf.
constexpr std::array kSpriteMembers = {"bg",         "icon",  "sign", "btn",      "btn2",   "gap",
                                       "traitional", "stone", "cash", "bg_input", "cashpic"};
constexpr std::array kLabelMembers = {"nameLabel",    "descLabel", "tipLabel",   "plusLabel",   "titleLabel",
                                      "contentLabel", "signLabel", "stateLabel", "stateLabel2", "traitionalLabel",
                                      "stoneLabel",   "cashLabel", "bitInfo",    "cashnum",     "vipTip"};

}  // namespace

CCBListItemStub* CCBListItemStub::load() {
    CCBListItemStub* stub = UnitLayout::read<CCBListItemStub>(kFile, kReaderName);
    return stub ? stub : create();
}

void CCBListItemStub::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    for (const char* name : kSpriteMembers) {
        engine::Sprite* sprite = nullptr;
        // Only a bound part gets an entry, so a failed lookup means the part is absent.
        if (bind(name, sprite)) m_sprites[name] = sprite;
    }
    for (const char* name : kLabelMembers) {
        engine::Label* label = nullptr;
        if (bind(name, label)) m_labels[name] = label;
    }
    bind("getAward", m_getAwardNode);
}

engine::Label* CCBListItemStub::label(const std::string& member) const {
    auto it = m_labels.find(member);
    return it == m_labels.end() ? nullptr : it->second.get();
}

engine::Sprite* CCBListItemStub::sprite(const std::string& member) const {
    auto it = m_sprites.find(member);
    return it == m_sprites.end() ? nullptr : it->second.get();
}

engine::Vec2 CCBListItemStub::placeOf(const std::string& member) const {
    // The two name lists share no entry, so the order of these lookups does not affect the result.
    if (engine::Node* node = sprite(member)) return node->getPosition();
    if (engine::Node* node = label(member)) return node->getPosition();
    return {};
}

void CCBListItemStub::onCCBLoaded() {
    m_iconCenter = placeOf("icon");
    m_nameLeft = placeOf("nameLabel");
    m_signLeft = placeOf("sign");
    m_btnCenter = placeOf("btn");
    m_btn2Center = placeOf("btn2");
    m_descLeft = placeOf("descLabel");
    m_tipLeft = placeOf("tipLabel");
    m_titleLeft = placeOf("titleLabel");
    m_contentLeft = placeOf("contentLabel");
    m_traitional = placeOf("traitional");
    m_traitionalLabel = placeOf("traitionalLabel");
    m_stone = placeOf("stone");
    m_stoneLabel = placeOf("stoneLabel");
    m_cash = placeOf("cash");
    m_cashLabel = placeOf("cashLabel");
    m_bitInfo = placeOf("bitInfo");
    m_bgInput = placeOf("bg_input");
    m_cashPic = placeOf("cashpic");
    m_cashNum = placeOf("cashnum");
    m_vipTip = placeOf("vipTip");
    // This node is bound outside the maps, so placeOf cannot find it.
    if (m_getAwardNode) m_getAward = m_getAwardNode->getPosition();
    // The height as drawn: 40 at a scale of 0.5 gives 20.
    if (engine::Sprite* sign = sprite("sign")) m_signSize = sign->getContentSize().height * sign->getScaleY();
    if (engine::Sprite* gap = sprite("gap")) m_gap = gap->getContentSize().height * gap->getScaleY();
    if (engine::Sprite* bg = sprite("bg")) {
        m_width = bg->getContentSize().width;
        m_height = bg->getContentSize().height;
    }
    // Comes last because it adds two values set above: a gap of 10 and a height of 90 make 100.
    m_distance = m_gap + m_height;
}
