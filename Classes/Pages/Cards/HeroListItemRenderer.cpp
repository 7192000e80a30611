/*
 * Draws one of three kinds of row, chosen by the item type: empty, open-slot or hero. The
 * open-slot row depends on figures the owner sets before rendering, namely the time left, the
 * price and the VIP values. Its countdown can then be refreshed through showTime without redrawing
 * the rest. Hero rows start from the shared hero row and gain one action button according to the
 * bag's mode.
 */
#include "Pages/Cards/HeroListItemRenderer.h"

#include "List/CCBListItem.h"
#include "Units/CCBUnitHead.h"
#include "frame/CalculateTime.h"
#include "frame/Lang.h"

namespace {

constexpr const char* kNonePicture = "p01_common/head_none.png";
constexpr const char* kLockPicture = "p30_pve/icon_battle_lock.png";
constexpr const char* kUpgradeIcon = "list/btn_222.png";
constexpr const char* kNirvanaIcon = "list/icon_nirvana.png";
constexpr const char* kCultureIcon = "p01_common/icon_keepin.png";

}  // namespace

void HeroListItemRenderer::renderItem() {
    if (m_itemType == kEmptySlot) return renderEmpty();
    if (m_itemType == kOpenSlot) return renderOpenSlot();
    // Every type other than the first two lands here, so an unknown value is drawn as a hero.
    renderHero();
}

void HeroListItemRenderer::renderEmpty() {
    CCBListItem* row = getItem();
    if (!row) return;
    row->addBG(false);
    row->addIcon(kNonePicture);
}

void HeroListItemRenderer::showTime(int seconds) {
    // The time is stored even if there is no row yet or the row is of another kind, so a later
    // render starts from the newest value.
    m_time = seconds;
    CCBListItem* row = getItem();
    if (!row || m_itemType != kOpenSlot) return;
    // Below 1 second the name switches to the timeout text; at 1 or more it shows the time left.
    row->addName(Lang::getStringWithFormat(kBundle, seconds < 1 ? "timeout" : "timeleft", calculateTime(seconds)));
}

void HeroListItemRenderer::renderOpenSlot() {
    CCBListItem* row = getItem();
    if (!row) return;
    row->addBG(false);
    row->addIcon(kLockPicture);
    // Uses the stored time, so the first drawing and later ticks share the same wording rule.
    showTime(m_time);
    row->addDesc(Lang::getString(kBundle, "tip"));
    row->addBtn(Lang::getString(kBundle, "lock"));
    row->setBtnTouchWholeRow();  // the row and its button both buy the slot
    std::string vip;
    // Up to VIP 9 the text compares the current and next VIP levels. Above that there is no next
    // level to name: VIP 10 with m_currentTime 0 gives viptip2, and with 2 it gives viptip3 with
    // that number.
    if (m_currentVip <= kTopVipForText) {
        vip = Lang::getStringWithFormat(kBundle, "viptip", m_currentVip, m_currentTime, m_nextVip, m_nextTime);
    } else if (m_currentTime < 1) {
        vip = Lang::getString(kBundle, "viptip2");
    } else {
        vip = Lang::getStringWithFormat(kBundle, "viptip3", m_currentTime);
    }
    row->addBitInfo(vip);
    // The price appears only while time is left. showTime does not touch it, so the row must be
    // rendered again for the price to go once the countdown ends.
    if (m_time >= 1) row->addRightIcon(m_cash);
    row->setSelector(getSelector());
}

void HeroListItemRenderer::renderHero() {
    const PNHeroDescInfo* hero = getHeroInfo();
    HeroRowLook look;
    // The select button is turned off because the mode's own button takes its place.
    look.selectButton = false;
    look.inTeamMark = true;
    if (hero) look.desc = Lang::getStringWithFormat("CCBUnitHeroValue", "fight_power", hero->getFightPow());
    // Buttons are added only to a row that was really drawn; the nirvana check below also reads
    // the hero, so it must stay after this test.
    if (!renderHeroRow(look)) return;
    CCBListItem* row = getItem();
    if (m_itemKind == kUpgradeMode) {
        row->addIconBtn(kUpgradeIcon, Lang::getString(kBundle, "list_btn_2"));
    } else if (m_itemKind == kNirvanaMode) {
        // A hero past the limit keeps its row but gets no button. For example, skill 2 with skill3
        // 0 is allowed, while skill 3, or skill3 at 1, is not.
        if (nirvanaAllowed(*hero)) row->addIconBtn(kNirvanaIcon, Lang::getString(kBundle, "list_btn_3"));
    } else if (m_itemKind == kCultureMode) {
        row->addIconBtn(kCultureIcon, Lang::getString(kBundle, "list_btn_1"));
    }
    // The row's one action answers a tap anywhere on it; the head keeps the hero's card.
    row->setBtnTouchWholeRow();
}
