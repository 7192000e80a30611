/*
 * Builds a grid of honours from one server reply and opens a popup for the one tapped. Loading
 * hides a template cell, kept only for its size and place, and sends the request; the reply
 * refills the medal and crown lists, then lays out the grid in place of an earlier one. Cells are
 * numbered from 1 with the crowns first, and this number is also the button's tag, so layout and
 * tap must use the same arithmetic to reach the same honour.
 */
#include "Pages/Home/CCBPageHomeSocialMedal.h"

#include <algorithm>

#include "Data/PNUserData.h"
#include "List/CCBListItem.h"
#include "Pages/Home/CCBPageHomeSocial.h"
#include "Popup/CCBPagePopupMedalInFor.h"
#include "Units/CCBUnitButton.h"
#include "Units/UnitPicture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/Event.h"
#include "frame/Lang.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {
constexpr const char* kCrownPicture = "p10_home/crown_%d.png";
constexpr const char* kCrownName = "font/font_crown_%d.png";
constexpr const char* kMedalPicture = "p10_home/medal_%d.png";
constexpr const char* kMedalName = "font/font_medal_%d.png";
constexpr const char* kCountGround = "p01_common/bg_text_small.png";
constexpr float kNameY = 5;
constexpr float kCountScale = 0.75f;
constexpr float kCountScaleX = 0.65f;
constexpr float kCountDrop = 1.5f;
constexpr int kCountFontSize = 20;
// Rows step by 0.8 of the cell height plus half the gap height: a cell 100 high with a gap of 20
// gives a step of 90, so neighbouring cells may overlap a little.
constexpr float kCellShare = 0.8f;
constexpr float kGapShare = 0.5f;
// Both offsets are added to the page's own touch priority, which keeps page, scroll view and
// buttons on three distinct steps whatever value the page has.
constexpr int kButtonPriorityOffset = 2;
constexpr int kViewPriorityOffset = 1;
const engine::Color3B kCountColour{246, 234, 208};

// Probes the file before creating anything, so the caller can tell a missing picture by null.
engine::Sprite* pictureOf(const std::string& file, bool grey) {
    if (!UnitPicture::loads(file)) return nullptr;
    // Without a grey frame the coloured picture is used, so the honour still appears.
    if (grey)
        if (engine::SpriteFrame* frame = WkUtils::getgaySpriteFrame(file.c_str()))
            return engine::Sprite::createWithSpriteFrame(frame);
    return engine::Sprite::create(file);
}
}  // namespace

CCBPageHomeSocialMedal::CCBPageHomeSocialMedal() : PageBase(kPageId) {}

void CCBPageHomeSocialMedal::onCCBLoaded() {
    Event::post(kMoveButtonEvent);
    CCBPage_ScrollList::spreadOverTallScreen(this);
    // The template must be found before the reply comes, since the layout takes its measures from
    // it and builds nothing without it.
    if (engine::Node* cell = getChildByTag(kTemplateTag)) {
        m_template = cell;
        cell->setVisible(false);
    }
    Server::request("Honor", "getInfo", Server::requestData("userId", PNUserData::getInstance()->getId()), this,
                    &CCBPageHomeSocialMedal::Honor_getInfo);
}

void CCBPageHomeSocialMedal::Honor_getInfo(int code, JsonView reply) {
    if (!Server::succeeded(code)) return View::error(code);
    if (!reply || reply.size() == 0) return;
    // Medals keep the order of the reply, because a cell number is turned straight into an index
    // of this list.
    m_medals.clear();
    for (const JsonView& e : reply["honorNumList"].elements())
        if (e.isObject()) m_medals.push_back({e["id"].asInt(), e["number"].asInt()});
    m_crowns.clear();
    // Position is the ranking place: [2, 0, 1] means two wins of crown 1, none of crown 2 and one
    // of crown 3.
    for (const JsonView& e : reply["heroRank"].elements()) m_crowns.push_back(e.asInt());
    illustrations_getDetail();
}

int CCBPageHomeSocialMedal::crownCount(int crown) const {
    // A short ranking array counts the crowns it lacks as never won.
    return crown >= 1 && crown <= static_cast<int>(m_crowns.size()) ? m_crowns[static_cast<std::size_t>(crown - 1)] : 0;
}

// `type` picks the pair of file patterns and `kind` fills in the number: kind 2 of kCrownType
// reads crown_2.png and font_crown_2.png. A missing name picture only leaves the photo without its
// name.
engine::Sprite* CCBPageHomeSocialMedal::getPhoto(int kind, int type, int state) {
    const bool crown = type == kCrownType;
    const std::string picture = Lang::format(crown ? kCrownPicture : kMedalPicture, kind);
    engine::Sprite* photo = pictureOf(picture, state == kNotWon);
    if (!photo) {
        engine::logMissing("honours: no picture " + picture);
        return nullptr;
    }
    if (engine::Sprite* name = pictureOf(Lang::format(crown ? kCrownName : kMedalName, kind), state == kNotWon)) {
        name->setPosition(photo->getContentSize().width / 2, kNameY);
        photo->addChild(name);
    }
    return photo;
}

void CCBPageHomeSocialMedal::illustrations_getDetail() {
    engine::Node* cell = m_template.get();
    engine::Node* area = getChildByTag(kListAreaTag);
    if (!cell || !area) return engine::logMissing("honours: no cell template or list area");
    // The area's position is taken as its lower left corner with y growing upwards; the margin and
    // the cell positions below rely on that.
    const engine::Rect view(area->getPosition().x, area->getPosition().y, area->getContentSize().width,
                            area->getContentSize().height);
    const float w = cell->getContentSize().width;
    const float h = cell->getContentSize().height;
    const engine::Node* gapW = getChildByTag(kGapWTag);
    const engine::Node* gapH = getChildByTag(kGapHTag);
    const float gapWidth = gapW ? gapW->getContentSize().width : 0.f;
    const float gapHeight = gapH ? gapH->getContentSize().height : 0.f;
    const int cells = cellCount();
    // Rounds up: 3 crowns and 6 medals are 9 cells, (9 + 3) / 4 = 3 rows. The crowns are always
    // counted, so there is at least one row.
    const int rows = (cells + kPerRow - 1) / kPerRow;
    // The first cell's top keeps its distance from the window's top on every screen height; the
    // content is as tall as its rows with that distance above and below.
    const float margin = view.origin.y + view.size.height - (cell->getPosition().y + h / 2);
    const float stepX = w + gapWidth * kGapShare;
    const float stepY = kCellShare * h + gapHeight * kGapShare;
    const float rowsHeight = static_cast<float>(rows - 1) * stepY + h;
    // With three rows, a cell height of 100, a step of 90 and a margin of 10, the rows need 280 +
    // 20 = 300; a window of 400 keeps the content at 400 and puts the first row's centre at 340.
    const float contentH = std::max(view.size.height, rowsHeight + 2 * margin);
    const float top = contentH - margin - h / 2;
    // The template stands in page coordinates, the cells in those of the grid, hence the
    // subtraction.
    const float x0 = cell->getPosition().x - view.origin.x;

    // The earlier view goes first, or a second reply would stack a new grid on top of it.
    if (PNScrollView* old = m_view.get()) old->removeFromParent();
    m_grid = engine::Node::create();
    m_grid->setContentSize(view.size);
    PNScrollView* scroll = PNScrollView::create(getPageTouchPriority() + kViewPriorityOffset, view.size, m_grid.get());
    if (!scroll) return;
    m_view = scroll;
    scroll->setPosition(view.origin);
    addChild(scroll);
    for (int n = 1; n <= cells; ++n) {
        // Cell 6 has index 5 and lands in the second column of the second row.
        const int columnIndex = (n - 1) % kPerRow, rowIndex = (n - 1) / kPerRow;
        const auto column = static_cast<float>(columnIndex);
        const auto row = static_cast<float>(rowIndex);
        addCell(n, {x0 + column * stepX, top - row * stepY});
    }
    // The content height is set before the offset is read, as the lowest offset follows from it.
    // Rows are laid from the top of the content, and this offset brings the first one into the
    // window.
    scroll->setContentSize({view.size.width, contentH});
    scroll->setContentOffset(scroll->minContainerOffset());
}

// `cell` must lie between 1 and cellCount(): 1 to 3 are crowns, and cell 4 is m_medals[0].
void CCBPageHomeSocialMedal::addCell(int cell, engine::Vec2 at) {
    const bool crown = cell <= kCrowns;
    const Medal medal = crown ? Medal{cell, crownCount(cell)} : m_medals[static_cast<std::size_t>(cell - kCrowns - 1)];
    engine::Sprite* photo = getPhoto(medal.id, crown ? kCrownType : kMedalType, medal.number != 0 ? kWon : kNotWon);
    if (!photo) return;  // an honour this game has no picture of is left out
    if (engine::Sprite* ground = engine::Sprite::create(kCountGround)) {
        // setScale sets both axes, so the narrower horizontal scale has to come after it.
        ground->setScale(kCountScale);
        ground->setScaleX(kCountScaleX);
        ground->setPosition(at.x, at.y - ground->getContentSize().height * kCountDrop);
        engine::Label* count = engine::Label::create(Lang::formatInt(medal.number), Lang::fontName(), kCountFontSize);
        count->setColor(kCountColour);
        count->setPosition(ground->getContentSize().width / 2, ground->getContentSize().height / 2);
        // The label keeps its own proportions inside the squeezed ground.
        count->setScaleX(kCountScale / kCountScaleX);
        ground->addChild(count);
        m_grid->addChild(ground);
    }
    CCBUnitButton* button = CCBUnitButton::createWithBG(photo);
    if (!button) return;
    button->setTag(cell);
    button->setTouchPriority(getPageTouchPriority() + kButtonPriorityOffset);
    button->config(CCNode_Selector::Selector(this, &CCBPageHomeSocialMedal::btnSelector));
    button->setPosition(at);
    m_grid->addChild(button);
}

void CCBPageHomeSocialMedal::btnSelector(engine::Node* sender) {
    if (!sender) return;
    const int cell = sender->getTag();
    auto* popup = dynamic_cast<CCBPagePopupMedalInFor*>(View::popup(kInfoPopup));
    if (!popup) return;
    // Tag 5 is m_medals[1], tag 2 is crown 2. The last argument tells the popup whether the id is
    // a medal's or a crown's.
    if (cell > kCrowns && cell - kCrowns <= static_cast<int>(m_medals.size())) {
        const Medal& medal = m_medals[static_cast<std::size_t>(cell - kCrowns - 1)];
        popup->initWithMedalInfo(medal.id, medal.number, true);
    } else {
        popup->initWithMedalInfo(cell, crownCount(cell), false);
    }
}
