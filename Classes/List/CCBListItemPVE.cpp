/*
 * Fills one campaign row from a stage configuration. Loading binds the layout's named parts to
 * weak pointers, then onCCBLoaded hides what has no data yet and draws the stars. renderCopy
 * stores the configuration, writes rewards and captions, and may pass the attempts on to setTimes,
 * which reads the limit from that stored configuration and so depends on renderCopy having run.
 * Parts are tested before use, so a layout lacking one leaves a gap and no crash.
 */
#include "List/CCBListItemPVE.h"

#include "Conf/ObjectConfig.h"
#include "Units/UnitRecord.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/PNCCBLoader.h"

CCBListItemPVE* CCBListItemPVE::loadFromCCB() {
    engine::Node* root = PNCCBLoader::loadUnit(kFile, kReaderName, CCBListItemPVELoader::loader(), true);
    // A cast of null gives null, so a failed read and a root of another class both return null;
    // the line below logs only the second.
    auto* row = dynamic_cast<CCBListItemPVE*>(root);
    if (root && !row) engine::logMissing(fmt::format("{}: the root is no {}", kFile, kReaderName));
    return row;
}

void CCBListItemPVE::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("nameLabel", m_name);
    bind("expLabel", m_exp);
    bind("coinLabel", m_coin);
    bind("timesLabel", m_timesLabel);
    bind("enterBtn", m_enterBtn);
    bind("tenBtn", m_tenBtn);
}

void CCBListItemPVE::onCCBLoaded() {
    if (CCBUnitButton* ten = m_tenBtn.get()) ten->setVisible(false);
    // Without a ground node the row keeps the size it had.
    if (engine::Node* ground = getChildByTag(kGroundTag)) setContentSize(ground->getContentSize());
    if (engine::Node* hidden = getChildByTag(kHiddenTag)) hidden->setVisible(false);
    // Stays hidden until setTimes meets a stage with a limit.
    if (engine::Label* times = m_timesLabel.get()) times->setVisible(false);
    renderStars();
}

CCBUnitHead* CCBListItemPVE::getRewardHead(int i) const {
    if (i < 0 || i >= kRewards) return nullptr;
    return getChildByTag<CCBUnitHead>(kFirstRewardTag + i);
}

void CCBListItemPVE::setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// --- stars --------------------------------------------------------------------------------------

void CCBListItemPVE::setStar(int n) {
    // A fresh row already holds 0, so setStar(0) stops here; onCCBLoaded therefore draws the first
    // state itself.
    if (n == m_star) return;
    m_star = n;
    renderStars();
}

void CCBListItemPVE::renderStars() {
    for (int i = 1; i <= kStars; ++i) {
        // Star i has tag 10 + i: with m_star 4, tags 11 to 14 show and 15 and 16 hide. Values
        // above 6 light the whole row.
        if (engine::Node* star = getChildByTag(kFirstStarTag - 1 + i)) star->setVisible(m_star >= i);
    }
}

// --- the stage ----------------------------------------------------------------------------------

void CCBListItemPVE::renderReward(CCBUnitHead* head, int id, int rebirth) {
    const ObjectConfig* record = UnitRecord::of(id);
    if (!record) {
        // An id no table knows: the fallback picture in the empty rim.
        head->addIcon(FileUtil::itemIcon(id), 0, true, CCBUnitHead::kIconSize, nullptr);
        return;
    }
    const bool hero = ObjectConfig::getTypeByTag(id) == kHeroKind;
    head->addIcon(record->getIcon(), record->star, !hero, CCBUnitHead::kIconSize, nullptr);
    if (hero && rebirth > 0) head->addNirvanaRim(rebirth);
}

void CCBListItemPVE::renderCopy(PVEConfig* config, int times, bool showTimes, int extraTimes) {
    // Null is accepted: the heads are emptied, the name is blank and both amounts read 0.
    m_copyConfig = config;
    if (!config) engine::logMissing("stage row: no stage configuration");
    m_limitTimes = config && config->times > 0;
    for (int i = 0; i < kRewards; ++i) {
        CCBUnitHead* head = getRewardHead(i);
        if (!head) continue;
        // The loop runs over heads, not rewards, so a redrawn row keeps nothing of its last stage:
        // two rewards fill heads 0 and 1 and empty head 2, and a fourth reward is not drawn.
        if (config && i < static_cast<int>(config->reward.size())) {
            renderReward(head, config->reward[static_cast<std::size_t>(i)], config->rebirth);
        } else {
            head->addIconNone();
        }
    }
    setText(m_name.get(), config ? config->getName() : std::string());
    setText(m_exp.get(), Lang::format(kExpFormat, config ? config->exp : 0));
    setText(m_coin.get(), Lang::format(kCoinFormat, config ? config->cash : 0));
    // A stage without a limit shows no limit line, whatever the row showed before.
    if (engine::Label* line = m_timesLabel.get(); line && !m_limitTimes) line->setVisible(false);
    // Without showTimes the stored attempts stay as they were.
    if (showTimes) setTimes(times, extraTimes);
}

void CCBListItemPVE::setTimes(int times, int extraTimes) {
    // Stored before the limit check, so getTimes also answers on a stage without a limit.
    m_times = times;
    const PVEConfig* config = m_copyConfig.get();
    if (!config || config->times < 1) return;
    if (PNCopyInfo* info = m_copyInfo.get()) {
        // The record given to setCopyInfo is changed in place, so its other holders see the new
        // counts.
        info->enter = times;
        info->vipEnter = extraTimes;
    }
    if (engine::Label* line = m_timesLabel.get()) {
        line->setVisible(true);
        line->setString(Lang::format(kTimesFormat, times, config->times));
    }
}

void CCBListItemPVE::resetLabel(const std::string& text) {
    if (CCBUnitButton* enter = m_enterBtn.get()) enter->config(text);
}
