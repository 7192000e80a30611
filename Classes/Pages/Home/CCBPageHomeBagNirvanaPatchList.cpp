/*
 * Lists the fragments held, tallies the ones ticked and melts them into drug points. addList makes
 * the rows, itemSelector counts ticks per id in m_picked, and confirmBtnSelector sends that tally.
 * A good reply updates the user data, builds the list again and starts the furnace, whose last
 * action calls furnaceDone to show the gain kept in m_drugGained. The furnace hangs on the top
 * layer and not on the page, so onExit has to take it down.
 */
#include "Pages/Home/CCBPageHomeBagNirvanaPatchList.h"

#include <algorithm>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/BagPropItemRenderer.h"
#include "Pages/Home/CCBPageHomeBagNirvanaPatch.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitHeroStars.h"
#include "engine/Actions.h"
#include "engine/MemberBinder.h"
#include "frame/FileUtil.h"
#include "frame/Lang.h"
#include "frame/QxTopLayer.h"
#include "frame/ReceiveMovie.h"
#include "frame/SceneCover.h"
#include "frame/View.h"
#include "net/Server.h"

namespace {
constexpr const char* kBundle = "182";
constexpr int kFragmentFirst = 8001;
constexpr int kFragmentLast = 8999;
constexpr float kStarsGap = 6.0f;

/// Fragment names are long: the star row moves right until it clears the name.
void keepStarsClearOfName(CCBListItem& row) {
    const engine::Label* name = row.getNameLabel();
    CCBUnitHeroStars* stars = nullptr;
    for (engine::Node* child : row.getChildren())
        if ((stars = dynamic_cast<CCBUnitHeroStars*>(child))) break;
    if (!name || !stars) return;
    float starsLeft = 0;
    float starsRight = 0;
    bool any = false;
    for (engine::Node* star : stars->getChildren()) {
        if (!star->isVisible()) continue;
        const engine::Rect box = star->getBoundingBox();
        const float left = row.convertToNodeSpace(stars->convertToWorldSpace(box.origin)).x;
        const float right = row.convertToNodeSpace(stars->convertToWorldSpace({box.maxX(), box.origin.y})).x;
        starsLeft = any ? std::min(starsLeft, left) : left;
        starsRight = any ? std::max(starsRight, right) : right;
        any = true;
    }
    if (!any) return;
    // With the name ending at 200 and the stars starting at 180 the shift is 200 + 6 - 180 = 26.
    // Stars already clear of the name give a negative value, which max turns into 0, so they are
    // not pulled left.
    const float shift = std::max(0.0f, name->getBoundingBox().maxX() + kStarsGap - starsLeft);
    stars->setPositionX(stars->getPositionX() + shift);
    // A long row of stars shrinks towards its left end rather than run under the select box.
    const CCBUnitCheckButton* check = row.getSelectBtn();
    if (!check) return;
    const float room = check->getBoundingBox().origin.x - kStarsGap - (starsLeft + shift);
    const float width = starsRight - starsLeft;
    // Without room there is no usable scale: 0 would make the stars vanish and a negative one
    // would mirror them. With 88 of room and 110 of stars the scale is 0.8.
    if (width <= room || room <= 0) return;
    const float scale = room / width;
    const float anchorX = starsLeft + shift;
    stars->setScale(stars->getScale() * scale);
    // Scaling works about the node's own position, so that is drawn towards anchorX by the same
    // factor: from 216 with anchorX 206 and scale 0.8 it goes to 214, and the left end stays at
    // 206.
    stars->setPositionX(anchorX + (stars->getPositionX() - anchorX) * scale);
}
}  // namespace

// keepStarsClearOfName measures the name, the stars and the select box, so those are added before
// it runs. The tick is read from the renderer, where itemSelector stored it, so a row drawn again
// keeps it.
void NirvanaPatchItemRenderer::renderItem() {
    CCBListItem* row = getItem();
    if (!row) return;
    const int id = getTag();
    const int grade = CCBPageHomeBagNirvanaPatch::gradeOf(id);
    row->addBG(false);
    row->addSelectBtn(row->getTouchPriorityInList());
    row->addIcon(FileUtil::itemIcon(id), grade);
    row->addName(BagPropItemRenderer::nameOf(id));
    row->addStars(grade);
    keepStarsClearOfName(*row);
    row->setSelected(getSelected());
    row->addDesc(Lang::format(Lang::getString(kBundle, "list_desc"), PNUserData::getInstance()->getPatchDrug(id)));
    row->setSelector(getSelector());
}

CCBPageHomeBagNirvanaPatchList::CCBPageHomeBagNirvanaPatchList() : PageBase(kPageId) { setRendererMode(true); }

std::string CCBPageHomeBagNirvanaPatchList::confIdsOf(const std::map<int, int>& picked) {
    std::string text;
    for (const auto& [id, count] : picked)
        if (count > 0) text += std::to_string(id) + ":" + std::to_string(count) + ",";
    return text;
}

// The turns are relative: -10, then 17 swings of +20 and -20 in turn, then -10. An odd number of
// swings leaves +20, which the two ends cancel, so the furnace sways between -10 and 10 degrees
// and ends upright.
std::vector<float> CCBPageHomeBagNirvanaPatchList::rockAngles() {
    std::vector<float> angles{-kRockAngle / 2};
    for (int i = 0; i < kRockSwings; ++i) angles.push_back(i % 2 == 0 ? kRockAngle : -kRockAngle);
    angles.push_back(-kRockAngle / 2);
    return angles;
}

void CCBPageHomeBagNirvanaPatchList::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("title", m_title);
    bind("confirmBtn", m_confirmBtn);
}

void CCBPageHomeBagNirvanaPatchList::onCCBLoaded() {
    if (auto* title = m_title.get()) configPageTitle(title, kPageId);
    if (auto* melt = m_confirmBtn.get())
        melt->config(getLang("btn_compond"), this, &CCBPageHomeBagNirvanaPatchList::confirmBtnSelector);
    // On a tall screen the title stays under the information bar and the list reaches down to what stands under it.
    spreadOverTallScreen(this);
    createList(this, getPageTouchPriority());
    addList();
}

void CCBPageHomeBagNirvanaPatchList::addList() {
    resetListItems();
    // Walks a copy, so a change to the stored fragments cannot upset the loop. Three pieces of
    // 8101 give three rows with the same tag, up to kMostPieceRows per id.
    for (const auto& [id, count] : std::map<int, int>(PNUserData::getInstance()->patches())) {
        if (id < kFragmentFirst || id > kFragmentLast) continue;
        for (int piece = 0; piece < std::min(count, PNUserData::kMostPieceRows); ++piece) {
            auto* renderer = NirvanaPatchItemRenderer::create(id);
            renderer->setPage(this);
            renderer->setSelector(this, &CCBPageHomeBagNirvanaPatchList::itemSelector);
            addRenderer(renderer);
        }
    }
    renderList();
}

void CCBPageHomeBagNirvanaPatchList::itemSelector(engine::Node* sender) {
    auto* row = dynamic_cast<CCBListItem*>(sender);
    if (!row) return;
    const bool selected = row->getSelected();
    if (ScrollListItemRenderer* renderer = row->getRenderer()) renderer->setSelected(selected);
    // Rows of the same id share a count: two ticked rows of 8101 make 2, and unticking one makes
    // 1.
    m_picked[row->getTag()] += selected ? 1 : -1;
}

void CCBPageHomeBagNirvanaPatchList::confirmBtnSelector(engine::Node*) {
    if (m_picked.empty()) return View::prompt(getLang("alert_noPatch"));
    // Blocks a second press until the reply, which clears the flag on success and failure alike.
    // Otherwise the same pieces could be sent twice.
    if (m_sending) return;
    m_sending = true;
    Server::request("Operator_Drug", "matToPoints", {{"confIds", confIdsOf(m_picked)}}, this,
                    &CCBPageHomeBagNirvanaPatchList::Operator_Drug_matToPointsHandler);
}

void CCBPageHomeBagNirvanaPatchList::Operator_Drug_matToPointsHandler(int code, JsonView reply) {
    m_sending = false;
    if (!Server::succeeded(code)) return View::error(code);
    // The picks are cleared and the pieces moved before addList, so the new rows start unticked
    // and match what is left. A refusal returns above, and the player's choice stands.
    m_picked.clear();
    PNUserData* user = PNUserData::getInstance();
    m_drugGained = reply["delta"]["drug"].asInt();
    user->addDrug(m_drugGained);
    user->movePatches(reply["change"]);
    addList();
    playFurnace();
}

void CCBPageHomeBagNirvanaPatchList::playFurnace() {
    using namespace engine;
    if (LayerColor* old = m_boilerLayer.get()) old->removeFromParent(true);
    LayerColor* dark = LayerColor::create({0, 0, 0, 255}, View::designWidth(), View::designHeight());
    // The furnace plays out before anything else can be touched.
    SceneCover* cover = SceneCover::create(ReceiveMovie::kCoverPriority);
    // Invisible but active: it takes the touches, while the darkness comes from the layer that
    // holds it.
    cover->setOpacity(0);
    cover->setActive(true);
    dark->addChild(cover);
    QxTopLayer::getInstance()->addChild(dark);
    dark->runAction(FadeTo::create(kDarkenSeconds, kDarkOpacity));
    m_boilerLayer = dark;

    Sprite* boiler = Sprite::create(kBoiler);
    boiler->setPosition(View::designCenter());
    Sprite* lid = Sprite::create(kBoilerCover);
    const Size size = boiler->getContentSize();
    lid->setPosition(size.width / 2, size.height - kCoverInset);
    boiler->addChild(lid);
    dark->addChild(boiler);
    m_boiler = boiler;

    std::vector<ActionInterval*> rocking;
    for (float angle : rockAngles()) rocking.push_back(RotateBy::create(kRockStep, angle));
    // Spawn lasts as long as its longest part: 19 steps of 0.1 s make 1.9 s, with the rise over
    // after 0.49 s. Then come the drop and furnaceDone. Removing the dark layer with cleanup stops
    // the sequence, and so the call.
    boiler->runAction(
        Sequence::create(Spawn::create(Sequence::create(rocking), MoveBy::create(kRiseSeconds, {0, kRise})),
                         MoveBy::create(kDropSeconds, {0, -kRise}),
                         CallFunc::create({this, &CCBPageHomeBagNirvanaPatchList::furnaceDone})));
}

void CCBPageHomeBagNirvanaPatchList::furnaceDone() {
    if (engine::LayerColor* dark = m_boilerLayer.get()) dark->removeFromParent(true);
    ReceiveMovie* movie = ReceiveMovie::createWithLabel(engine::Sprite::create(kDrugPicture),
                                                        Lang::format(getLang("reward"), m_drugGained),
                                                        Lang::btnConfirm(), ReceiveMovie::Selector());
    if (movie) QxTopLayer::getInstance()->addChild(movie);
}

void CCBPageHomeBagNirvanaPatchList::onExit() {
    // The dark layer and its cover live on the top layer: left there, they would swallow every
    // touch of the pages that follow, and the reward that ends the show would never come.
    if (engine::LayerColor* dark = m_boilerLayer.get()) dark->removeFromParent(true);
    PageBase::onExit();
}

void CCBPageHomeBagNirvanaPatchList::titleLeftBtnHandler(engine::Node*) {
    // The calls below may release the page, so the extra reference keeps it alive until both have
    // run. The opener is told first, before the way back is taken.
    engine::RefPtr<CCBPageHomeBagNirvanaPatchList> keep(this);
    invokeSelector();
    View::back();
}
