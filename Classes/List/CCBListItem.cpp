/*
 * Builds one list row out of parts whose sizes, places and label styles come from a template
 * shared by the rows. `init` has to run before the builders, since most of them reach the template
 * through `m_stub`. The row's child tree owns the parts and the members hold weak pointers to
 * them, so methods look a part up each time and cope with its absence. A part takes the current
 * list priority when it is made, and a later priority change moves the parts that exist. Taps on
 * the buttons and the head come back to handlers of the row, which pass the row itself on to the
 * page's selectors.
 */
#include "List/CCBListItem.h"

#include <algorithm>

#include "Conf/HeroConfig.h"
#include "Conf/ObjectConfig.h"
#include "List/CCBListItemStub.h"
#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHead.h"
#include "Units/CCBUnitHeroStars.h"
#include "Units/CCBUnitListIconButton.h"
#include "Units/CCBUnitListItemBG.h"
#include "Units/UnitLayout.h"
#include "Units/UnitPicture.h"
#include "Units/UnitRecord.h"
#include "engine/Log.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBUtil.h"
#include "frame/ScrollListItemRenderer.h"

namespace {

// These tags are looked up among the row's direct children, so they must differ from one another
// and from `kHeroLockTag` (10).
constexpr int kLeftIconTag = 21;
constexpr int kLeftIcon2Tag = 22;
constexpr int kRightIconTag = 23;
/// The number label inside a currency mark of the template.
constexpr int kCurrencyNumberTag = 1;
// Used just for a lock on a row without a head: it shifts the mark left of the sign's place.
constexpr float kHeroLockOffsetX = -20.f;
constexpr float kHeroLockScale = 0.7f;
/// How far the lock mark stands from the head's centre, along each axis.
constexpr float kHeroLockCorner = 26.f;
// Above the row's other parts, which are added at -1 to 3.
constexpr int kHeroLockZ = 10;
constexpr const char* kFightPowerFormat = "总战力：%d";
/// The rim of a hero whose configuration is unknown: the plainest quality.
constexpr int kUnknownHeroRim = 1;
/// Heroes from this stage on show their second picture.
constexpr int kSecondPictureSkill = 2;
/// The head stands just in front of the row, so a tap on it is the head's.
constexpr int kIconPriorityOffset = -1;
constexpr int kIconZ = 1;
constexpr int kStarsZ = 1;

// Returned by reference so that `getStub` can fill the one static slot. Being local to the
// function, it is constructed on the first call and does not depend on the start-up order of other
// globals.
engine::RefPtr<CCBListItemStub>& sharedStub() {
    static engine::RefPtr<CCBListItemStub> stub;
    return stub;
}

}  // namespace

// The raw pointer stays valid because the static slot keeps its own reference; callers need not
// hold one.
CCBListItemStub* CCBListItem::getStub() {
    auto& shared = sharedStub();
    if (!shared) shared = CCBListItemStub::load();
    return shared.get();
}

// These three are static, so a list can be measured before any row exists.
float CCBListItem::height() { return getStub()->getHeight(); }
float CCBListItem::gap() { return getStub()->getGap(); }
float CCBListItem::distance() { return getStub()->getDistance(); }

// The row's size is the template's and does not grow with the parts added later. The row takes its
// own reference to the template here.
bool CCBListItem::init() {
    m_stub = getStub();
    m_gap = m_stub->getGap();
    setContentSize({m_stub->getWidth(), m_stub->getHeight()});
    return true;
}

// --- state ------------------------------------------------------------------------------------

bool CCBListItem::getSelected() const {
    // The check button is the one place the selection is stored, so there is no second copy to
    // keep in step.
    auto* check = m_selectBtn.get();
    return check && check->getSelected();
}

// Without a check button the value is dropped, not remembered: a button added later is not told of
// it.
void CCBListItem::setSelected(bool selected) {
    if (auto* check = m_selectBtn.get()) check->setSelected(selected);
}

void CCBListItem::setLocked(bool locked) {
    // A repeated call with the same value ends here, so the lock mark and the check button are
    // touched on a change only.
    if (locked == m_locked) return;
    m_locked = locked;
    if (auto* check = m_selectBtn.get()) check->setEnabled(!locked);
    locked ? showLock() : hideLock();
}

void CCBListItem::showLock() {
    if (!m_lock) {
        engine::Sprite* lock = engine::Sprite::create(kLockPicture);
        // The place is taken once, when the mark is made, so the check button should be on the row
        // before the first lock. Later locks just show the same mark again.
        if (auto* check = m_selectBtn.get()) lock->setPosition(check->getPosition());
        addChild(lock, 1);
        m_lock = lock;
    }
    m_lock->setVisible(true);
}

void CCBListItem::hideLock() {
    if (auto* lock = m_lock.get()) lock->setVisible(false);
}

// This overwrites priorities given one by one through the `addBtn` or `addSelectBtn` overloads, so
// call it before those. The head gets one less than the rest: with the default 1, the buttons
// stand at 1 and the head at 0.
void CCBListItem::setTouchPriorityInList(int priority) {
    m_touchPriorityInList = priority;
    if (auto* check = m_selectBtn.get()) check->setTouchPriority(priority);
    if (auto* b = m_btn.get()) b->setTouchPriority(priority);
    if (auto* b = m_btn2.get()) b->setTouchPriority(priority);
    if (auto* head = m_icon.get()) head->setTouchPriority(priority + kIconPriorityOffset);
}

ScrollListItemRenderer* CCBListItem::getRenderer() const { return m_renderer.get(); }
// Held weakly: the row does not keep its renderer alive, and `getRenderer` gives null once it is
// gone.
void CCBListItem::setRenderer(ScrollListItemRenderer* renderer) { m_renderer = renderer; }

CCBUnitListItemBG* CCBListItem::getBG() const { return m_bg.get(); }
CCBUnitCheckButton* CCBListItem::getSelectBtn() const { return m_selectBtn.get(); }
CCBUnitHead* CCBListItem::getIcon() const { return m_icon.get(); }
CCBUnitButton* CCBListItem::getBtn() const { return m_btn.get(); }
CCBUnitButton* CCBListItem::getBtn2() const { return m_btn2.get(); }

// --- labels -----------------------------------------------------------------------------------

engine::Label* CCBListItem::copyOf(const char* member, const std::string& text) {
    // Each call makes another label, so text that changes during the row's life belongs in
    // `keptLabel`. Depth 2 draws it over icons and signs (1) and under buttons (3).
    engine::Label* label = PNCCBUtil::copyLabel(m_stub->label(member), text);
    addChild(label, 2);
    return label;
}

engine::Label* CCBListItem::keptLabel(engine::WeakPtr<engine::Label>& slot, const char* member,
                                      const std::string& text) {
    // The slot is weak, so a label that was removed and freed reads as null here and a new copy is
    // made.
    if (auto* label = slot.get()) {
        label->setString(text);
        return label;
    }
    engine::Label* label = copyOf(member, text);
    slot = label;
    return label;
}

void CCBListItem::addBG(bool named) {
    // The ground is replaced rather than changed, because `named` is taken at creation. Anything
    // tied to the old ground, such as the touch area from `setBtnTouchWholeRow`, has to be set
    // again.
    if (auto* old = m_bg.get()) old->removeFromParent(true);
    CCBUnitListItemBG* ground = CCBUnitListItemBG::createNoCCB(named);
    addChild(ground, -1);
    m_bg = ground;
}

void CCBListItem::addName(const std::string& text) {
    engine::Label* label = m_nameLabel.get();
    // The label is reused, so the squeeze of an earlier long name must be undone first. A name 200
    // wide is scaled to 140 / 200 = 0.7; without this line a following name 100 wide would stay at
    // 0.7.
    if (label) label->setScaleX(1.f);
    label = keptLabel(m_nameLabel, "nameLabel", text);
    const float width = label->getContentSize().width;
    if (width > kNameMaxWidth) label->setScaleX(kNameMaxWidth / width);
}

void CCBListItem::addName(int id) { addName(Lang::getName(id)); }
void CCBListItem::addDesc(const std::string& text) { keptLabel(m_descLabel, "descLabel", text); }
void CCBListItem::addDesc(const std::string& text, float fontSize) {
    // The size stays on the kept label: a later `addDesc` without a size changes just the text.
    keptLabel(m_descLabel, "descLabel", text)->setFontSize(fontSize);
}
void CCBListItem::addDesc(int id) { addDesc(Lang::getDesc(id)); }
void CCBListItem::addTip(const std::string& text) { keptLabel(m_tipLabel, "tipLabel", text); }
void CCBListItem::addTraition(const std::string& text) { keptLabel(m_traitionLabel, "traitionalLabel", text); }
void CCBListItem::addStone(const std::string& text) { keptLabel(m_stoneLabel, "stoneLabel", text); }
void CCBListItem::addCash(const std::string& text) { keptLabel(m_cashLabel, "cashLabel", text); }
void CCBListItem::addBitInfo(const std::string& text) { keptLabel(m_bitInfo, "bitInfo", text); }
void CCBListItem::addPlus(const std::string& text) { copyOf("plusLabel", text); }
void CCBListItem::addTitle(const std::string& text) { copyOf("titleLabel", text); }
void CCBListItem::addContent(const std::string& text) { copyOf("contentLabel", text); }

// --- icons and stars ----------------------------------------------------------------------------

void CCBListItem::addIcon(const std::string& file, int rim, bool alt, PNHeroDescInfo* hero) {
    CCBUnitHead* head = m_icon.get();
    if (!head) {
        head = CCBUnitHead::loadFromCCB();
        // On failure `m_icon` stays null, which is why the callers look the head up again before
        // they set a level.
        if (!head) return;
        head->setPosition(m_stub->getIconCenter());
        head->setEndTouchWhenScroll(true);
        addChild(head, kIconZ);
        m_icon = head;
    }
    // A head drawn again shows only the new picture, rim and nirvana rims.
    head->addIcon(file, rim, alt, CCBUnitHead::kIconSize, nullptr);
    if (hero) head->addNirvanaRim(hero);
    // Set on each call, not just at creation, so a head drawn again follows the row's present
    // priority.
    head->setTouchPriority(m_touchPriorityInList + kIconPriorityOffset);
    // The icon handler may have been set before the head existed; this connects it now. The
    // setters call `wireIcon` too, for the opposite order.
    wireIcon();
}

void CCBListItem::addIcon(int id, int rim, bool alt) { addIcon(FileUtil::itemIcon(id), rim, alt, nullptr); }

void CCBListItem::addIcon(int tag) {
    // A known record gives the picture and its star as the rim, with `alt` false for kind 4 and
    // true for other kinds. An id without a record goes on as a plain item icon with rim 0 and
    // `alt` true.
    if (const ObjectConfig* record = UnitRecord::of(tag)) {
        return addIcon(record->getIcon(), record->star, ObjectConfig::getTypeByTag(tag) != kHeroKind, nullptr);
    }
    addIcon(tag, 0, true);
}

void CCBListItem::addIconUser(const std::string& pic, int level) {
    if (UnitPicture::isPlainId(pic)) {
        addIcon(FileUtil::itemIcon(pic), kUserRim);
    } else {
        // Only a plain id may become part of a file name.
        engine::logMissing("row: a player picture that is no id: " + pic.substr(0, 32));
        addIcon(std::string(FileUtil::kFallbackIcon), kUserRim);
    }
    // The head may be missing even now, if its layout could not be loaded.
    if (CCBUnitHead* head = m_icon.get()) head->addLevel(level);
}

void CCBListItem::addIconUser(int id, int level) {
    addIcon(FileUtil::itemIcon(id), kUserRim);
    if (CCBUnitHead* head = m_icon.get()) head->addLevel(level);
}

void CCBListItem::addIconHero(PNHeroDescInfo* hero, bool withLevel) {
    if (!hero) return;
    if (const HeroConfig* config = HeroConfig::getByTag(hero->confId)) {
        addIcon(FileUtil::heroIcon(hero->confId, hero->skill > kSecondPictureSkill), config->star, hero);
    } else {
        engine::logMissing(fmt::format("row: no hero configuration {}", hero->confId));
        // An unknown hero still gets a head with the fallback picture and its nirvana rims, and
        // the level below is handled the same way.
        addIcon(std::string(FileUtil::kFallbackIcon), kUnknownHeroRim, hero);
    }
    CCBUnitHead* head = m_icon.get();
    if (!head) return;
    if (withLevel) {
        head->addLevel(hero->level);
    } else {
        // The head is reused, so a level shown by an earlier call has to be taken off.
        head->hideLevel();
    }
}

void CCBListItem::wireIcon() {
    CCBUnitHead* head = m_icon.get();
    if (!head) return;
    const bool wired = static_cast<bool>(m_iconSelector);
    head->setEnabled(wired);
    // An empty selector is passed when there is no icon handler, so clearing the handler also
    // disconnects a head wired before.
    head->setSelector(wired ? Selector(this, &CCBListItem::iconSelector) : Selector());
}

void CCBListItem::placeStars(engine::WeakPtr<CCBUnitHeroStars>& slot, engine::Vec2 at, int n) {
    // The place is set once, when the stars are made; later calls change the number alone. If the
    // layout cannot be read the slot stays empty and the next call tries again.
    CCBUnitHeroStars* stars = slot.get();
    if (!stars) {
        stars = UnitLayout::read<CCBUnitHeroStars>(CCBUnitHeroStars::kFile, CCBUnitHeroStars::kReaderName);
        if (!stars) return;
        stars->setPosition(at);
        addChild(stars, kStarsZ);
        slot = stars;
    }
    stars->setValue(n);
}

// The two star rows have slots of their own, so one row can show both. This one shares its place
// with the sign.
void CCBListItem::addStars(int n) { placeStars(m_stars, m_stub->getSignLeft(), n); }
void CCBListItem::addStars2(int n) { placeStars(m_stars2, m_stub->getStone(), n); }

// --- signs ------------------------------------------------------------------------------------

void CCBListItem::addSign(const std::string& file) {
    engine::Sprite* sign = engine::Sprite::create(file);
    // Anchored at the middle of its left edge, so signs of different widths start at the same x.
    sign->setAnchorPoint({0, 0.5f});
    sign->setPosition(m_stub->getSignLeft());
    const float side = m_stub->getSignSize();
    const float longest = std::max(sign->getContentSize().width, sign->getContentSize().height);
    // Signs are shrunk to fit and never enlarged: with a side of 40, a picture of 80 x 50 is
    // scaled by 0.5 to 40 x 25, while one of 30 x 20 stays as it is. A side of 0 turns the fitting
    // off.
    if (side > 0 && longest > side) sign->setScale(side / longest);
    addChild(sign, 1);
}

void CCBListItem::addSign(const std::string& file, const std::string& text) {
    addSign(file);
    // The label is made afresh instead of being kept because `addSignText` moves its label; a new
    // copy stands at the template's place again.
    if (auto* old = m_signLabel.get()) old->removeFromParent(true);
    m_signLabel = copyOf("signLabel", text);
}

void CCBListItem::addSign(const std::string& file, int n) { addSign(file, Lang::formatInt(n)); }

void CCBListItem::addSignText(const std::string& text) {
    if (auto* old = m_signLabel.get()) old->removeFromParent(true);
    engine::Label* label = copyOf("signLabel", text);
    // With no picture before it, the text starts where the sign's left edge would be.
    label->setPositionX(m_stub->getSignLeft().x);
    m_signLabel = label;
}

void CCBListItem::addHeroLocked() {
    // The tag marks the lock as present, so repeated calls do not stack locks. The place is chosen
    // once: add the head first, or the lock goes to the sign's side and stays there.
    if (getChildByTag(kHeroLockTag)) return;
    engine::Sprite* lock = engine::Sprite::create(kHeroLockPicture);
    lock->setScale(kHeroLockScale);
    // On the head's free upper right corner (the team mark takes the upper left and the level the
    // lower right), clear of the name and of the stars that start at the sign.
    if (const CCBUnitHead* head = m_icon.get()) {
        // The offset follows the head's scale: at scale 0.5 the lock stands 13 right of and 13
        // above the head's position, not 26.
        const engine::Vec2 corner{kHeroLockCorner * head->getScaleX(), kHeroLockCorner * head->getScaleY()};
        lock->setPosition(head->getPositionX() + corner.x, head->getPositionY() + corner.y);
    } else {
        lock->setPosition(m_stub->getSignLeft().x + kHeroLockOffsetX, m_stub->getSignLeft().y);
    }
    addChild(lock, kHeroLockZ, kHeroLockTag);
}

void CCBListItem::removeHeroLocked() { removeChildByTag(kHeroLockTag, true); }

void CCBListItem::addCurrency(const char* member, int tag, engine::Vec2 place, int n) {
    const std::string text = Lang::format("%d", n);
    // A mark already on the row is kept and just its number changes, so the counter can be
    // refreshed at will.
    if (auto* shown = getChildByTag(tag)) {
        if (auto* number = shown->getChildByTag<engine::Label>(kCurrencyNumberTag)) number->setString(text);
        return;
    }
    engine::Sprite* source = m_stub->sprite(member);
    // The mark shares the template's picture frame. If the template has no such sprite or frame,
    // an empty sprite takes its place so that the number still has a parent to stand on.
    engine::Sprite* mark = source && source->getSpriteFrame()
                               ? engine::Sprite::createWithSpriteFrame(source->getSpriteFrame())
                               : engine::Sprite::create();
    mark->setAnchorPoint({0, 0.5f});
    mark->setPosition(place);
    const auto* sourceNumber = source ? source->getChildByTag<engine::Label>(kCurrencyNumberTag) : nullptr;
    engine::Label* number = PNCCBUtil::copyLabel(sourceNumber, text);
    // Without a template number to copy the place from, the number goes 4 to the right of the mark
    // at half its height: for a mark of 30 x 24 that is (34, 12).
    if (!sourceNumber) {
        number->setAnchorPoint({0, 0.5f});
        number->setPosition(mark->getContentSize().width + 4, mark->getContentSize().height * 0.5f);
    }
    // The number is the mark's child, so it moves and disappears with it, and its tag is looked up
    // inside the mark and cannot clash with the row's own tags.
    mark->addChild(number, 1, kCurrencyNumberTag);
    addChild(mark, 1, tag);
}

// Both left marks stand at the description's place under separate tags, so a row that calls both
// draws them on top of each other.
void CCBListItem::addLeftIcon(int n) { addCurrency("traitional", kLeftIconTag, m_stub->getDescLeft(), n); }
void CCBListItem::addLeftIcon2(int n) { addCurrency("stone", kLeftIcon2Tag, m_stub->getDescLeft(), n); }
void CCBListItem::addRightIcon(int n) { addCurrency("cash", kRightIconTag, m_stub->getTipLeft(), n); }

// --- buttons ----------------------------------------------------------------------------------

void CCBListItem::addSelectBtn() {
    // A second call shows the existing button again with its selection as it was.
    if (auto* shown = m_selectBtn.get()) {
        shown->setVisible(true);
        return;
    }
    CCBUnitCheckButton* check = CCBUnitCheckButton::loadFromCCB();
    if (!check) return;
    check->setSelector(this, &CCBListItem::selectBtnSelector);
    check->setPosition(m_stub->getBtnCenter());
    check->setEndTouchWhenScroll(true);
    check->setTouchPriority(m_touchPriorityInList);
    addChild(check, 3);
    m_selectBtn = check;
}

void CCBListItem::addSelectBtn(int priority) {
    addSelectBtn();
    // Must follow `addSelectBtn()`, which gives a new button the list's priority. It also applies
    // to a button that was already there.
    if (auto* check = m_selectBtn.get()) check->setTouchPriority(priority);
}

void CCBListItem::placeButton(CCBUnitButton* button) {
    button->setEndTouchWhenScroll(true);
    button->setTouchPriority(m_touchPriorityInList);
    // A state label counts as taking the first place, even with no button under it. Of three
    // buttons added in turn, the first stays, the second goes to the second place and the third
    // replaces the second.
    if (m_btn || m_stateLabel) {
        if (auto* old = m_btn2.get()) old->removeFromParent(true);
        // A button that lands here reports through `m_btn2Selector`, not the main handler, so a
        // page that adds a state first and a button after it has to set the second handler.
        button->setSelector(this, &CCBListItem::btn2Selector);
        button->setPosition(m_stub->getBtn2Center());
        m_btn2 = button;
    } else {
        button->setSelector(this, &CCBListItem::btnSelector);
        button->setPosition(m_stub->getBtnCenter());
        m_btn = button;
    }
    addChild(button, 3);
}

void CCBListItem::setBtnTouchWholeRow() {
    CCBUnitButton* button = m_btn.get();
    CCBUnitListItemBG* ground = m_bg.get();
    // Does nothing unless both exist, so call it after `addBG` and after the first button is
    // added.
    if (button && ground) button->configTouchTest(ground);
}

void CCBListItem::addBtn(const std::string& label) {
    if (CCBUnitButton* button = CCBUnitButton::loadFromCCB(CCBUnitButton::kListFile, label)) placeButton(button);
}

void CCBListItem::addBtn(const std::string& label, int priority) {
    CCBUnitButton* button = CCBUnitButton::loadFromCCB(CCBUnitButton::kListFile, label);
    if (!button) return;
    placeButton(button);
    // Set after `placeButton`, which would otherwise overwrite it with the list's priority.
    button->setTouchPriority(priority);
}

void CCBListItem::addBtn(CCBUnitButton* button) {
    // `placeButton` replaces whatever selector the caller put on the button; its taps go to the
    // row's handlers.
    if (button) placeButton(button);
}

void CCBListItem::addBtn(CCBUnitButton* button, int priority) {
    if (!button) return;
    placeButton(button);
    button->setTouchPriority(priority);
}

void CCBListItem::addIconBtn(const std::string& iconFile, const std::string& label) {
    CCBUnitListIconButton* button = CCBUnitListIconButton::loadFromCCB();
    if (!button) return;
    // The selector is left empty because `placeButton` sets the one that fits the place the button
    // gets.
    button->config(iconFile, label, Selector());
    placeButton(button);
}

void CCBListItem::addIconBtn(const std::string& iconFile, const std::string& label, int priority) {
    addIconBtn(iconFile, label);
    // The first place is filled before the second, so where a second button stands it is the one
    // just placed.
    if (auto* b = m_btn2 ? m_btn2.get() : m_btn.get()) b->setTouchPriority(priority);
}

// Unlike `addIconBtn`, this takes the first place in any case and leaves the second button alone.
// The old button is removed only once the new one has loaded, so a failed load changes nothing.
void CCBListItem::addIconBtn_2(const std::string& iconFile, const std::string& label) {
    CCBUnitListIconButton* button = CCBUnitListIconButton::loadFromCCB();
    if (!button) return;
    button->config(iconFile, label, Selector(this, &CCBListItem::btnSelector));
    button->setEndTouchWhenScroll(true);
    button->setTouchPriority(m_touchPriorityInList);
    button->setPosition(m_stub->getBtnCenter());
    if (auto* old = m_btn.get()) old->removeFromParent(true);
    addChild(button, 3);
    m_btn = button;
}

void CCBListItem::applyState(engine::WeakPtr<engine::Label>& slot, const char* member, CCBUnitButton* hidden,
                             const std::string& text) {
    // The button is hidden, not removed, so `removeState` or `removeState2` can bring it back with
    // its handler and priority intact.
    if (hidden) hidden->setVisible(false);
    keptLabel(slot, member, text)->setVisible(true);
}

void CCBListItem::addState(const std::string& text) { applyState(m_stateLabel, "stateLabel", m_btn.get(), text); }
void CCBListItem::addState2(const std::string& text) { applyState(m_stateLabel2, "stateLabel2", m_btn2.get(), text); }

void CCBListItem::removeState() {
    if (auto* label = m_stateLabel.get()) label->removeFromParent(true);
    // Cleared by hand so that `placeButton`, which tests this slot, sees the place as free at
    // once, even if something else still holds the label.
    m_stateLabel = nullptr;
    if (auto* b = m_btn.get()) b->setVisible(true);
}

void CCBListItem::removeState2() {
    if (auto* label = m_stateLabel2.get()) label->removeFromParent(true);
    m_stateLabel2 = nullptr;
    if (auto* b = m_btn2.get()) b->setVisible(true);
}

void CCBListItem::resetBtnPosition() {
    // Buttons are first placed at the template's button centre, so this has an effect only when
    // called after the first one was added.
    if (auto* b = m_btn.get()) b->setPosition(m_stub->getgetAward());
}

void CCBListItem::fillUserRow(JsonView user, Selector selector) {
    addBG(true);
    Json::Value data(Json::objectValue);
    // The page's handler finds just this one field in the row's data, as a string whatever the
    // record held.
    data["userId"] = user["userId"].asString();
    setData(PageData(data));
    setSelector(std::move(selector));
    // The head hangs on "level" alone: a record with a picture but no level gets no head. Missing
    // names and powers are skipped likewise.
    if (user.has("level")) addIconUser(user["pic"].asString(), user["level"].asInt());
    if (user.has("name")) addName(user["name"].asString());
    if (user.has("fightPower")) addDesc(Lang::format(kFightPowerFormat, user["fightPower"].asInt()));
}

// --- handlers ---------------------------------------------------------------------------------

void CCBListItem::setSelectorWithBtn2(Selector selector, Selector btn2) {
    // The icon handler is left as it was; just the setters that take an icon handler replace it
    // and rewire the head.
    setSelector(std::move(selector));
    m_btn2Selector = std::move(btn2);
}

void CCBListItem::setSelectorWithIcon(Selector selector, Selector icon) {
    setSelector(std::move(selector));
    m_iconSelector = std::move(icon);
    // Connects a head that is already on the row; one added later is connected by `addIcon`.
    wireIcon();
}

void CCBListItem::setSelectorWithIconAndBtn2(Selector selector, Selector btn2, Selector icon) {
    setSelector(std::move(selector));
    m_btn2Selector = std::move(btn2);
    m_iconSelector = std::move(icon);
    wireIcon();
}

void CCBListItem::setLastItemSelector(Selector selector) {
    setSelector(std::move(selector));
    // The handler runs before this method returns, so the row's data and parts should be in place
    // by then.
    invokeSelector(this);
}

void CCBListItem::selectBtnSelector(engine::Node*) {
    engine::RefPtr<CCBListItem> keep(this);  // the page may empty the list from its handler
    // The ground is brought in line before the page hears of the change, so a handler that looks
    // at the row finds both agreeing.
    if (auto* ground = m_bg.get()) ground->setSelected(getSelected());
    invokeSelector(this);
}

void CCBListItem::btnSelector(engine::Node*) {
    engine::RefPtr<CCBListItem> keep(this);
    // The page gets the row, not the button, so it can read `getData`. The local reference keeps
    // the row alive until the handler has returned.
    invokeSelector(this);
}

void CCBListItem::btn2Selector(engine::Node*) {
    engine::RefPtr<CCBListItem> keep(this);
    // The second button and the icon have selectors of their own, so the inherited one is left for
    // the first button and the check button.
    CCNode_Selector::invokeSelector(m_btn2Selector, this);
}

void CCBListItem::iconSelector(engine::Node*) {
    engine::RefPtr<CCBListItem> keep(this);
    CCNode_Selector::invokeSelector(m_iconSelector, this);
}
