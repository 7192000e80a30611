/*
 * Shows six kinds of stone fragment and merges a full set into one stone through the server.
 * initStone draws the heads grey, then renderStone colours the held kinds and counts them in
 * m_owned, which decides whether the action button sends the merge or opens a message box. A
 * successful merge changes the local counts, draws the heads again and shows the stone in a movie.
 */
#include "Pages/Home/CCBPageHomeLuckStone.h"

#include "Conf/ObjectConfig.h"
#include "Conf/PropConfig.h"
#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCActionUtil.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/MessageBox.h"
#include "frame/PNCCBLoader.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/StartTabs.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {

// Fragment ids follow the stone's own id directly: if that were 500, fragments 1 to 6 would be 501
// to 506.
int fragmentOf(int index) { return ObjectConfig::getStongTag() + index; }

}  // namespace

void CCBPageHomeLuckStone::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("actionBtn", m_actionBtn);
    bind("tipLabel", m_tipLabel);
    bind("stone", m_stone);
}

void CCBPageHomeLuckStone::onCCBLoaded() {
    // On a tall screen the ground panel reaches over the spare room, with the buttons at its foot.
    CCBPage_ScrollList::spreadOverTallScreen(this);
    if (CCBUnitButton* button = m_actionBtn.get())
        button->config(getLang("action"), this, &CCBPageHomeLuckStone::actionBtnSelector);
    if (engine::Label* tip = m_tipLabel.get()) tip->setString(getLang("desc"));
    initStone();
}

// The node tags 1 to 6 are the fragment indexes, and headSelector relies on the same numbering to
// pick its text.
CCBUnitHead* CCBPageHomeLuckStone::getHead(int index) const { return getChildByTag<CCBUnitHead>(index); }

void CCBPageHomeLuckStone::initStone() {
    for (int i = 1; i <= kFragmentKinds; ++i) {
        CCBUnitHead* head = getHead(i);
        if (!head) {
            engine::logMissing(fmt::format("[CCBPageHomeLuckStone] no fragment head {}", i));
            continue;
        }
        // Grey comes first for each kind, and renderStone at the end puts the coloured icon on
        // those held. After a merge this same order turns the heads grey again.
        showImageGray(head, i);
        head->setEnabled(true);
        head->setZoomTouch(true);
        head->config(CCNode_Selector::Selector(this, &CCBPageHomeLuckStone::headSelector));
        if (const PropConfig* prop = PropConfig::getByTag(fragmentOf(i))) head->addName(prop->getName());
    }
    renderStone();
}

void CCBPageHomeLuckStone::showImageGray(CCBUnitHead* head, int index) {
    const std::string icon = FileUtil::itemIcon(fragmentOf(index));
    if (engine::SpriteFrame* grey = WkUtils::getgaySpriteFrame(icon.c_str())) {
        head->addIcon(engine::Sprite::createWithSpriteFrame(grey), 0);
    } else {
        head->addIcon(icon, 0);
    }
}

void CCBPageHomeLuckStone::renderStone() {
    PNUserData* user = PNUserData::getInstance();
    m_owned = 0;
    for (int i = 1; i <= kFragmentKinds; ++i) {
        // Kinds are counted, not pieces: five of fragment 1 and one of fragment 2 give m_owned 2.
        // A kind still counts when its head is missing from the layout.
        if (user->getStonePatchCount(fragmentOf(i)) <= 0) continue;
        ++m_owned;
        if (CCBUnitHead* head = getHead(i)) head->addIcon(FileUtil::itemIcon(fragmentOf(i)), kHeldRim);
    }
    // It floats once, and on until the page is built again.
    if (m_owned == kFragmentKinds && !m_floating && m_stone) {
        CCActionUtil::upAndDown(m_stone.get(), kFloatSeconds, kFloatHeight);
        m_floating = true;
    }
}

void CCBPageHomeLuckStone::headSelector(engine::Node* sender) {
    if (!sender) return;
    View::prompt(Lang::getString(Lang::getPageBundle(kPageId), fmt::format("alert_noPatch_{}", sender->getTag())));
}

void CCBPageHomeLuckStone::actionBtnSelector(engine::Node*) {
    if (m_owned == kFragmentKinds) {
        // A second press before the reply is dropped, so one set is not sent for merging twice.
        if (m_sending) return;
        m_sending = true;
        Server::request("Operator_Stone", "merge", {}, this, &CCBPageHomeLuckStone::Operator_Stone_mergeHandler);
        return;
    }
    StartTabs::setAutoToCurrent();
    MessageBox::open("no_stonePatch_title", "no_stonePatch_text",
                     {MessageBox::toPage("no_stonePatch_fight", kFriendDuels),
                      MessageBox::toPage("no_stonePatch_pve", kCampaignMap)});
}

void CCBPageHomeLuckStone::Operator_Stone_mergeHandler(int code, JsonView) {
    // Cleared before the code is checked, so the button works again after a failed merge too.
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    PNUserData* user = PNUserData::getInstance();
    // The counts must change before initStone, since renderStone reads them back to choose the
    // icons and set m_owned.
    for (int i = 1; i <= kFragmentKinds; ++i) user->setStongPatchCount(fragmentOf(i), 0);
    user->setStoneCount(user->getStoneCount() + 1);
    initStone();
    showAction();
}

void CCBPageHomeLuckStone::showAction() {
    engine::Sprite* stone = engine::Sprite::create(FileUtil::itemImg(ObjectConfig::getStongTag()));
    ReceiveMovie* movie =
        ReceiveMovie::createWithLabel(stone, getLang("award"), Lang::btnConfirm(), CCNode_Selector::Selector());
    if (!movie) return;
    // This movie is closed through its scene cover instead of its button, so the button is hidden
    // and the return label shown.
    if (CCBUnitButton* button = movie->getBtn()) button->setVisible(false);
    if (engine::Label* back = movie->getreturnLabel()) back->setVisible(true);
    if (SceneCover* cover = movie->getSceneCover())
        cover->setSelector(CCNode_Selector::Selector(this, &CCBPageHomeLuckStone::receiveMovie_sceneCoverSelector));
    QxTopLayer::getInstance()->addChild(movie);
    // Kept so that the cover's callback can find the movie to remove, as it sits in the top layer
    // and not under this page.
    m_movie = movie;
}

void CCBPageHomeLuckStone::receiveMovie_sceneCoverSelector(engine::Node*) {
    if (engine::Node* movie = m_movie.get()) movie->removeFromParent();
}

PageBase* CCBPageHomeLuckStone::gallerySample() {
    engine::RefPtr<PageBase> page = PNCCBLoader::loadPage(kPageId);
    return page ? View::toPage(page.get()) : nullptr;
}
