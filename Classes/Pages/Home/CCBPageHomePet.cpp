/*
 * Shows one pet from the list the server sends and turns the page's buttons into requests. The
 * replies to getDetail, train, changeFightStatus and magical go the same way: parseJson books the
 * costs and rebuilds m_pets, then changePetInfo redraws the page from m_pets[m_index]. The reply
 * to changeStatus instead edits the shown pet in place. The lottery page is handed this page's own
 * pet and lottery objects, so its grow event needs nothing but a redraw. Nodes from the layout are
 * held weakly and tested before use, so one that the layout lacks is skipped.
 */
#include "Pages/Home/CCBPageHomePet.h"

#include <ctime>

#include "Data/PNUserData.h"
#include "Data/PetModel.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomePetLottery.h"
#include "Pages/Home/PetHeadBand.h"
#include "Popup/CCBPagePopupPet.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"
#include "frame/PNCCBUtil.h"
#include "frame/PopupManager.h"
#include "frame/QxButton.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {

// These strings serve twice: as the names under which the layout's nodes are bound and as the keys
// for label(). A name used in the code but left out here makes label() return null, and setText
// then passes over it without a sign.
constexpr const char* kLabels[] = {"lifeLabel",          "attackLabel",          "defenceLabel",
                                   "lifeNewLabel",       "attackNewLabel",       "defenceNewLabel",
                                   "nameLabel",          "experienceLabel",      "skillLabel",
                                   "skillNextLabel",     "levelTitleLabel",      "levelTitleNextLabel",
                                   "lifeTitleLabel",     "attackTitleLabel",     "defenceTitleLabel",
                                   "lifeTitleNextLabel", "attackTitleNextLabel", "defenceTitleNextLabel",
                                   "skillNumLabel",      "skillNextNumLabel"};
constexpr const char* kButtons[] = {"treatBtn", "luckBtn", "breakBtn", "avatarBtn", "showNext", "hideNext"};

// The doubled percent sign prints one: 12.34 comes out as "+ 12.3 %".
constexpr const char* kValueFormat = "+ %.1f %%";
constexpr const char* kSkillFormat = "- %d ";
constexpr int kStars = 10;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.3f;
constexpr int kPulseTag = 77;
constexpr const char* kFloatFont = "Arial";
constexpr float kFloatSize = 25;
constexpr engine::Vec2 kFloatFrom{240, 200};
constexpr engine::Vec2 kFloatTo{240, 300};
constexpr float kFloatTime = 1.3f;
constexpr const char* kHeart = "p10_home/pet_aixin.png";
constexpr int kHeartChance = 7;
constexpr int kHearts = 3;
constexpr float kHeartTime = 0.75f;
constexpr std::uint8_t kHeartOpacity = 25;

// The higher the form, the smaller the scale; form 2 still gets 0.8, while forms 4 and 5 share
// 0.5.
float pictureScale(int form) {
    if (form <= 2) return 0.8f;
    if (form == 3) return 0.6f;
    return 0.5f;
}

/// A reply read as a truth value: true, a non-zero number, a non-empty string, object or array.
bool truthy(JsonView reply) {
    if (!reply) return false;
    const Json::Value& v = reply.value();
    if (v.isBool()) return v.asBool();
    if (v.isNumeric()) return v.asDouble() != 0;
    if (v.isString()) return !v.asString().empty();
    if (v.isArray() || v.isObject()) return !v.empty();
    // Null ends up here and counts as false.
    return false;
}

}  // namespace

// Makes one empty slot per name, so the binder has something to fill later; until then button()
// and label() return null for known names too. The lottery object is made once here and refilled
// by parseJson, so petAward has one to hand over even before a reply has brought "info".
CCBPageHomePet::CCBPageHomePet() : PageBase(kPageId), m_lottery(LotteryInfo::create()) {
    for (const char* name : kLabels) m_labels.emplace_back(name, nullptr);
    for (const char* name : kButtons) m_buttons.emplace_back(name, nullptr);
}

void CCBPageHomePet::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("naviBar", m_naviBar);
    // The pairs are taken by reference, because binding into a copy would leave the page's own
    // slots empty.
    for (auto& [name, label] : m_labels) bind(name, label);
    for (auto& [name, button] : m_buttons) bind(name, button);
    bind("petHead", m_petHead);
    bind("experienceLine", m_experienceLine);
    bind("infoPanel", m_infoPanel);
    bind("infoNextPanel", m_infoNextPanel);
    bind("petInfoBG", m_petInfoBG);
    bind("petInfoBGBig", m_petInfoBGBig);
}

// A name outside kButtons and a button the layout did not bind both give null, so the result has
// to be tested before use.
CCBUnitButton* CCBPageHomePet::button(const std::string& member) const {
    for (const auto& [name, button] : m_buttons)
        if (name == member) return button.get();
    return nullptr;
}

engine::Label* CCBPageHomePet::label(const std::string& member) const {
    for (const auto& [name, label] : m_labels)
        if (name == member) return label.get();
    return nullptr;
}

// Looked up by tag on each call, because changePetInfo removes the picture and builds a new one; a
// stored pointer would go stale.
QxButton* CCBPageHomePet::getPicture() const { return getChildByTag<QxButton>(kPictureTag); }

namespace {
void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

// Prepares what does not depend on a pet: texts, button targets, the experience bar and the hidden
// parts. The values themselves wait for the reply to the request sent at the end.
void CCBPageHomePet::onCCBLoaded() {
    // On a tall screen what stands over the buttons rises under the information bar, the buttons
    // keep to the menu bar and the picture's stage reaches between; the picture keeps to the
    // middle of its stage.
    engine::Node* stage = getChildByName(CCBPage_ScrollList::kListGroundName);
    engine::Node* place = getChildByTag(kPicturePlaceTag);
    // The height of the picture's place over its stage is measured before the spreading and put
    // back afterwards. With the stage at 300 and the place at 500 the gap is 200; if spreading
    // moves the stage to 340, the place goes to 540.
    const float overStage = stage && place ? place->getPositionY() - stage->getPositionY() : 0.f;
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (stage && place) place->setPositionY(stage->getPositionY() + overStage);
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    // The place node is a mere marker: changePetInfo reads its position for the picture, so it
    // must stay in the tree although it is hidden.
    setShown(getChildByTag(kPicturePlaceTag), false);
    setShown(m_naviBar.get(), false);
    if (engine::Sprite* line = m_experienceLine.get()) {
        engine::Node* parent = line->getParent();
        m_bar = PNCCBUtil::createbar(line);
        // Order 0 for the bar and 1 for the text keep the experience figures drawn over the bar
        // when both hang on the same parent.
        if (parent && m_bar) parent->reorderChild(m_bar.get(), 0);
        if (engine::Label* text = label("experienceLabel"); text && text->getParent()) {
            text->getParent()->reorderChild(text, 1);
        }
    }
    if (auto* treat = button("treatBtn")) {
        treat->setVisible(false);
        treat->config(getLang("btn_treat"), this, &CCBPageHomePet::petUp);
    }
    if (auto* luck = button("luckBtn")) luck->config(getLang("btn_luck"), this, &CCBPageHomePet::petAward);
    if (auto* brk = button("breakBtn")) brk->config(getLang("btn_break"), this, &CCBPageHomePet::petchangeFightStatus);
    if (auto* avatar = button("avatarBtn")) avatar->config(getLang("btn_avata"), this, &CCBPageHomePet::PetAvatir);
    if (auto* show = button("showNext")) show->config(CCNode_Selector::Selector(this, &CCBPageHomePet::changePanel));
    if (auto* hide = button("hideNext")) hide->config(CCNode_Selector::Selector(this, &CCBPageHomePet::changePanel));
    // The generator does nothing but scatter hearts, so the clock in seconds is seed enough.
    m_random.seed(static_cast<unsigned>(std::time(nullptr)));
    setShown(m_infoNextPanel.get(), false);
    setShown(m_petInfoBGBig.get(), false);
    setText(label("levelTitleLabel"), getLang("desc_titleLabel"));
    setText(label("levelTitleNextLabel"), getLang("desc_titleLabelNext"));
    for (const char* key : {"lifeTitleLabel", "lifeTitleNextLabel"}) setText(label(key), getLang("desc_life"));
    for (const char* key : {"attackTitleLabel", "attackTitleNextLabel"}) setText(label(key), getLang("desc_attack"));
    for (const char* key : {"defenceTitleLabel", "defenceTitleNextLabel"}) setText(label(key), getLang("desc_defence"));
    // Star k carries the tag kFirstStarTag - 1 + k, so the ten stars run from tag 11 to tag 20.
    for (int k = 1; k <= kStars; ++k) setShown(getChildByTag(kFirstStarTag - 1 + k), false);
    // Sent last, so that the bar, the labels and the buttons are ready when the handler fills
    // them.
    Server::request("Pet", "getDetail", {}, this, &CCBPageHomePet::Pet_getDetailHandler);
}

// --- replies ----------------------------------------------------------------------------------------

void CCBPageHomePet::parseJson(JsonView reply) {
    // The list is rebuilt from each reply. A reply without a pet object leaves it empty;
    // changePetInfo then returns early, and m_pet still holds the pet shown before.
    m_pets.clear();
    PNUserData* user = PNUserData::getInstance();
    // Both fields give the amount spent as a positive number, hence the minus: a delCash of 500
    // lowers the player's coins by 500.
    if (reply.has("delCash")) user->addCash(-reply["delCash"].asDouble());
    if (reply.has("delMcash")) user->addGold(-reply["delMcash"].asDouble());
    // Parsed into the existing object instead of a new one, because the lottery page may hold a
    // pointer to it.
    if (reply.has("info")) m_lottery->parse(reply["info"]);
    for (const JsonView& element : reply["petInfo"].elements()) {
        // A hole in the list (null, a number) is no pet: shown, it would be a pet of no kind.
        if (!element.isObject()) continue;
        // Each reply brings fresh objects, so a pointer taken from an earlier list no longer
        // points into m_pets. changePetInfo has to run after parseJson to move m_pet on to the new
        // object.
        auto* pet = PNPetInfo::create();
        pet->parse(element);
        m_pets.emplace_back(pet);
    }
}

void CCBPageHomePet::Pet_getDetailHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // The stall list goes to the shared PetModel, from which the lottery page reads its prices and
    // lit stalls.
    if (reply["info"].has("list")) PetModel::getInstance()->parseItem(reply["info"]["list"]);
    parseJson(reply);
    // m_index starts at 0 and nothing in this class changes it, so the pet on view is the first
    // one the server lists.
    if (!m_pets.empty()) changePetInfo(m_index);
}

// Redraws the whole page for one pet and may be called as often as needed: texts and stars are set
// anew, and the old picture and pulse are taken away before new ones come. An index outside the
// list changes nothing.
void CCBPageHomePet::changePetInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_pets.size())) return;
    // m_pet shares ownership, so the pet outlives the clearing of m_pets in the next parseJson.
    m_pet = m_pets[static_cast<std::size_t>(index)];
    PNPetInfo* pet = m_pet.get();
    setText(label("attackLabel"), Lang::format(kValueFormat, pet->attackNow));
    setText(label("lifeLabel"), Lang::format(kValueFormat, pet->lifeNow));
    setText(label("defenceLabel"), Lang::format(kValueFormat, pet->defenceNow));
    setText(label("attackNewLabel"), Lang::format(kValueFormat, pet->attackNext));
    setText(label("lifeNewLabel"), Lang::format(kValueFormat, pet->lifeNext));
    setText(label("defenceNewLabel"), Lang::format(kValueFormat, pet->defenceNext));
    setText(label("skillNumLabel"), Lang::format(kSkillFormat, pet->skillNow));
    setText(label("skillNextNumLabel"), Lang::format(kSkillFormat, pet->skillNext));
    setText(label("skillLabel"), getLang("desc_skill"));
    setText(label("skillNextLabel"), getLang("desc_skill"));
    PetHeadBand::show(*pet, m_bar.get(), label("experienceLabel"), label("nameLabel"), m_petHead.get());
    // With 4 stars the tags 11 to 14 are shown and 15 to 20 hidden, so a falling count is drawn
    // correctly as well.
    for (int k = 1; k <= kStars; ++k) setShown(getChildByTag(kFirstStarTag - 1 + k), pet->star >= k);
    // The old picture must go first, or two children would carry the tag by which getPicture
    // looks.
    removeChildByTag(kPictureTag);
    if (QxButton* picture = QxButton::buttonWithFile(pet->statusFile().c_str())) {
        if (engine::Node* place = getChildByTag(kPicturePlaceTag)) picture->setPosition(place->getPosition());
        picture->setScale(pictureScale(pet->form));
        picture->addEventListener(QxButton::kTouchMove, this, &CCBPageHomePet::petUpheard);
        // Order -1 puts the picture behind the hearts (1) and the floating text (10).
        addChild(picture, -1, kPictureTag);
        // Kept for showHeart, which scatters its hearts around this point.
        m_picturePosition = picture->getPosition();
    }
    if (auto* brk = button("breakBtn")) brk->config(getLang(pet->isFight == 1 ? "btn_state_1" : "btn_state_2"));
    if (auto* avatar = button("avatarBtn")) {
        // One pulse at most, however often the pet is shown again.
        avatar->stopActionByTag(kPulseTag);
        // Stopping the pulse halfway leaves the button at some scale between 1.0 and 1.3, so the
        // scale is set back by hand.
        avatar->setScale(1.0f);
        // For levels up to kMaxLevel this is the very case in which PetAvatir sends "magical"
        // instead of opening the form popup, so the pulse tells the player that the level can be
        // raised.
        if (pet->star >= PNPetInfo::kMaxStar && pet->level != PNPetInfo::kMaxLevel) {
            auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(kPulseTime, kPulseScale), engine::ScaleTo::create(kPulseTime, 1.0f)));
            pulse->setTag(kPulseTag);
            avatar->runAction(pulse);
        }
    }
}

// --- training, lottery, fighter and form --------------------------------------------------------------

void CCBPageHomePet::petUp(engine::Node*) {
    // Training needs more than one pet in the list. Full stars are checked before the price, so
    // such a pet gets the hint about its level or form and not the one about coins.
    if (m_pets.size() <= 1 || !m_pet) return;
    if (m_pet->star >= PNPetInfo::kMaxStar) {
        return View::prompt(getLang(m_pet->level == PNPetInfo::kMaxLevel ? "alert_max" : "alert_avata"));
    }
    // Having exactly the price is enough: with a cost of 500 and 500 coins the request is sent.
    if (m_pet->cash > PNUserData::getInstance()->getcash()) return View::prompt(getLang("alert_corn"));
    Server::request("Pet", "train", Server::requestData("confId", m_pet->confId), this,
                    &CCBPageHomePet::Pet_trainHandler);
}

void CCBPageHomePet::Pet_trainHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    parseJson(reply);
    // The text is a child of its own that changePetInfo does not touch, so it goes on rising
    // through the redraw.
    if (reply.has("addExp")) floatText(Lang::format(getLang("alert_avataCompete"), reply["addExp"].asInt()));
    changePetInfo(m_index);
}

// Hands the lottery page this page's own pet and lottery objects, not copies. The listener and the
// data are set before the page is shown, so that its first view is already filled.
void CCBPageHomePet::petAward(engine::Node*) {
    if (!m_pet) return;
    auto* lottery = dynamic_cast<CCBPageHomePetLottery*>(PNCCBLoader::loadPage(kLotteryPage));
    if (!lottery) return;
    lottery->addEventListener(CCBPageHomePetLottery::kGrowEvent, this, &CCBPageHomePet::PetGrowCallBack);
    lottery->initWithInfo(m_pet.get(), m_lottery.get());
    View::toPage(lottery);
}

// No request is needed, because the lottery page writes the new values into the shared pet before
// it sends the event.
void CCBPageHomePet::PetGrowCallBack(QxEvent*) { changePetInfo(m_index); }

void CCBPageHomePet::petchangeFightStatus(engine::Node*) {
    // The shown pet is only a sign that data has arrived; the request names kSwitchConfId
    // whichever pet is on view. The button's text changes with the redraw after the reply.
    if (!m_pet) return;
    Server::request("Pet", "changeFightStatus", Server::requestData("confId", kSwitchConfId), this,
                    &CCBPageHomePet::Pet_changeRoleHandler);
}

void CCBPageHomePet::Pet_changeRoleHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    parseJson(reply);
    changePetInfo(m_index);
}

void CCBPageHomePet::PetAvatir(engine::Node*) {
    PNPetInfo* pet = m_pet.get();
    if (!pet) return;
    // One button with two uses: a pet with full stars below the top level is raised by "magical",
    // and in the other cases the popup for choosing a form opens.
    if (pet->star < PNPetInfo::kMaxStar || pet->level >= PNPetInfo::kMaxLevel) {
        auto* popup = dynamic_cast<CCBPagePopupPet*>(PopupManager::getInstance()->open(kFormPopup));
        if (!popup) return;
        popup->addEventListener(CCBPagePopupPet::kChangeEvent, this, &CCBPageHomePet::changeStatusCallBack);
        // The selector is left empty because the choice comes back through kChangeEvent.
        popup->setSelector(CCNode_Selector::Selector());
        popup->initWithPetInfo(pet);
        return;
    }
    Server::request("Pet", "magical", Server::requestData("confId", pet->confId), this,
                    &CCBPageHomePet::Pet_magicalHandler);
}

void CCBPageHomePet::Pet_magicalHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    parseJson(reply);
    changePetInfo(m_index);
    floatText(getLang("alert_avataucceed"));
}

void CCBPageHomePet::changeStatusCallBack(QxEvent* event) {
    const int* form = event ? event->getIntData() : nullptr;
    // An event without a number, a missing pet or the form already worn sends no request.
    if (!form || !m_pet || *form == m_pet->form) return;
    // Remembered because the reply is read as a plain yes or no, so Pet_changeStatusHandler takes
    // the form from here.
    m_requestedForm = *form;
    RequestParams params{{"status", m_requestedForm}, {"confId", m_pet->confId}};
    Server::request("Pet", "changeStatus", params, this, &CCBPageHomePet::Pet_changeStatusHandler);
}

void CCBPageHomePet::Pet_changeStatusHandler(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    // A reply such as 0, null or an empty object leaves the form as it was. The reply does not go
    // through parseJson, which would clear the pet list.
    if (!truthy(reply) || !m_pet) return;
    // m_pet and the entry in m_pets are the same object, so the redraw by index sees the new form.
    m_pet->form = m_requestedForm;
    changePetInfo(m_index);
}

// Serves both showNext and hideNext by toggling m_panelState, whoever sent the tap. The state
// starts at 1 with the next-step panel hidden: the first tap sets 0, shows that panel and the big
// background and hides showNext and the small one; the second tap sets 1 and reverses it. So "old"
// is also the panel's new visibility.
void CCBPageHomePet::changePanel(engine::Node*) {
    const bool old = m_panelState != 0;
    m_panelState = old ? 0 : 1;
    setShown(m_infoNextPanel.get(), old);
    setShown(button("showNext"), !old);
    setShown(m_petInfoBG.get(), !old);
    setShown(m_petInfoBGBig.get(), old);
}

// --- floating text and hearts ---------------------------------------------------------------------------

void CCBPageHomePet::floatText(const std::string& text) {
    engine::Label* label = engine::Label::create(text, kFloatFont, kFloatSize);
    if (!label) return;
    label->setColor({255, 255, 255});
    label->setPosition(kFloatFrom);
    addChild(label, 10);
    label->runAction(
        engine::Sequence::create(engine::MoveTo::create(kFloatTime, kFloatTo), engine::RemoveSelf::create()));
}

void CCBPageHomePet::petUpheard(QxEvent*) {
    // Touch moves come in quick succession, so about one in seven is let through, and that one
    // brings three hearts.
    if (random() % kHeartChance != 0) return;
    for (int i = 0; i < kHearts; ++i) showHeart();
}

void CCBPageHomePet::showHeart() {
    QxButton* picture = getPicture();
    if (!picture) return;
    engine::Sprite* heart = engine::Sprite::create(kHeart);
    if (!heart) return;
    // The remainder 0 to 6 plus 5 gives 0.5 to 1.1. A heart thus starts at a scale from 0.35 to
    // 0.77 and grows to between 0.65 and 1.43.
    const float s = static_cast<float>(random() % 7 + 5) / 10.0f;
    const engine::Size size = picture->getContentSize();
    // At least 1, because the size is used as a divisor for the remainder below and a zero would
    // crash.
    const int width = std::max(1, static_cast<int>(size.width));
    const int height = std::max(1, static_cast<int>(size.height));
    heart->setScale(0.7f * s);
    // Hearts start anywhere across the width but only in the lower half: with a height of 300 the
    // offset from the middle runs from -150 to -0.5.
    heart->setPosition({m_picturePosition.x - size.width / 2 + static_cast<float>(random() % width),
                        m_picturePosition.y - size.height / 2 + static_cast<float>(random() % height) / 2});
    // The drift is 60 to 99 units to the left or right, with a rise of 80 to 159.
    const float side = static_cast<float>(60 + random() % 40) * (random() % 2 == 0 ? -1.0f : 1.0f);
    const float rise = static_cast<float>(80 + random() % 80);
    addChild(heart, 1, kHeartTag);
    // Growing, drifting and fading run side by side for the same 0.75 seconds, and the heart
    // removes itself afterwards.
    heart->runAction(engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kHeartTime, 1.3f * s),
                                                                    engine::MoveBy::create(kHeartTime, {side, rise}),
                                                                    engine::FadeTo::create(kHeartTime, kHeartOpacity)),
                                              engine::RemoveSelf::create()));
}

void CCBPageHomePet::PetInfoScaleBtn(QxEvent*) {}
