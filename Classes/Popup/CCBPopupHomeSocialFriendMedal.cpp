/*
 * Shows a friend's name and head at once and fills in ranks and medals when the server answers.
 * initWithFriendInfo stores its arguments, draws the head part and sends the request;
 * Honor_getInfo copies the reply into m_medals and m_heroRank, from which the ranks and the grid
 * are drawn. Loading must come first, because it binds the nodes and measures the template cell
 * the grid is built from. Each medal button carries its index in m_medals as its tag, which is how
 * a press finds its medal.
 */
#include "Popup/CCBPopupHomeSocialFriendMedal.h"

#include <algorithm>

#include "List/PNContainLayer.h"
#include "List/PNScrollView.h"
#include "Units/UnitPicture.h"
#include "engine/LabelAtlas.h"
#include "engine/Log.h"
#include "engine/MemberBinder.h"
#include "frame/CCLabelAtlasUtil.h"
#include "frame/Lang.h"
#include "frame/PopupManager.h"
#include "frame/View.h"
#include "frame/WkUtils.h"
#include "net/Server.h"

namespace {
// Turns the plus sign of the digit font into the "×" before the count.
constexpr float kRankMarkRotation = 45;
/// The rank digits' height: a "×" and the count beside each crown.
constexpr float kRankDigitHeight = 20;
constexpr float kRankValueX = 20;
constexpr float kPlateScale = 0.75f;
constexpr float kPlateScaleX = 0.65f;
// Counted in scaled plate heights: a plate 40 high is drawn 40 * 0.75 * 1.5 = 45 below the medal's
// centre.
constexpr float kPlateDrop = 1.5f;
constexpr float kCountFontSize = 20;
// Measured inside the medal's picture, since the digit is added as its child.
constexpr engine::Vec2 kDigitPlace{28, 5};
const engine::Color3B kCountColour{246, 234, 208};
}  // namespace

void CCBPopupHomeSocialFriendMedal::onAssignCCBMemberVariable(engine::MemberBinder& bind) {
    bind("titleLabel", m_titleLabel);
    bind("nameLabel", m_nameLabel);
    bind("head", m_head);
    bind("node_1", m_nodes[0]);
    bind("node_2", m_nodes[1]);
    bind("node_3", m_nodes[2]);
    bind("peopleBtn", m_peopleBtn);
}

void CCBPopupHomeSocialFriendMedal::onCCBLoaded() {
    configPopupNode(this, getLang("title"));
    if (CCBUnitButton* people = m_peopleBtn.get()) {
        people->config(getLang("btn"), this, &CCBPopupHomeSocialFriendMedal::peopleBtnSelector);
        people->setTouchPriority(kPopupTouchPriority);
    }
    if (engine::Node* cell = getChildByTag(kTemplateTag)) {
        // The cell is only a measure for the grid. Its size and position are saved before it is
        // removed, and initMedalList works from these copies.
        m_templateSize = cell->getContentSize();
        m_templatePosition = cell->getPosition();
        cell->removeFromParent();
    }
}

void CCBPopupHomeSocialFriendMedal::initWithFriendInfo(const std::string& name, const std::string& head,
                                                       const std::string& userId) {
    m_name = name;
    m_headPic = head;
    m_userId = userId;
    // Reads the members set just above, so it must follow them.
    initUserInfo();
    Server::request("Honor", "getInfo", Server::requestData("userId", userId), this,
                    &CCBPopupHomeSocialFriendMedal::Honor_getInfo);
}

void CCBPopupHomeSocialFriendMedal::initUserInfo() {
    if (engine::Label* name = m_nameLabel.get()) name->setString(m_name);
    CCBUnitHead* head = m_head.get();
    if (!head) return;
    // The server's picture text names a file only when it is a plain id.
    if (UnitPicture::isPlainId(m_headPic)) {
        head->addIconUser(m_headPic);
    } else {
        head->addIconNone();
    }
}

void CCBPopupHomeSocialFriendMedal::Honor_getInfo(int code, JsonView reply) {
    // A failed request leaves the name, the head and any earlier ranks and medals as they are.
    if (!Server::succeeded(code)) return View::error(code);
    // Starts from an empty array so that a second reply replaces the first. Entries that are not
    // objects are dropped here, before the buttons get their indexes.
    m_medals = Json::Value(Json::arrayValue);
    for (const JsonView& medal : reply["honorNumList"].elements())
        if (medal.isObject()) m_medals.append(medal.value());
    m_heroRank.clear();
    for (const JsonView& rank : reply["heroRank"].elements()) m_heroRank.push_back(rank.asInt());
    initUserRander();
    initMedalList();
}

void CCBPopupHomeSocialFriendMedal::initUserRander() {
    // A short rank list fills the first places and leaves the others empty; a later reply
    // replaces what an earlier one drew.
    for (auto& place : m_nodes)
        if (place) place->removeAllChildren();
    // One rank gives one place and five give three, so m_nodes is never read past its end.
    const int shown = std::min<int>(kRanks, static_cast<int>(m_heroRank.size()));
    for (int i = 0; i < shown; ++i) {
        engine::Node* place = m_nodes[i].get();
        if (!place) continue;
        if (engine::LabelAtlas* mark =
                CCLabelAtlasUtil::unitAtlas(std::string(1, CCLabelAtlasUtil::kPlus), kRankDigitHeight)) {
            mark->setRotation(kRankMarkRotation);
            place->addChild(mark);
        }
        if (engine::LabelAtlas* value = CCLabelAtlasUtil::unitAtlas(m_heroRank[i], kRankDigitHeight)) {
            value->setAnchorPoint({0, 0.5f});
            // Gives x = 20 - 20 / 2 = 10, measured to the left edge of the number, so longer
            // counts grow to the right.
            value->setPositionX(kRankValueX - kRankDigitHeight / 2);
            place->addChild(value);
        }
    }
}

void CCBPopupHomeSocialFriendMedal::initMedalList() {
    engine::Node* area = getChildByTag(kListAreaTag);
    if (!area) return;
    // The old list goes before the new one is added; otherwise a second reply would lay one grid
    // over another.
    if (PNScrollView* old = m_scrollView.get()) old->removeFromParent();
    m_medalButtons.clear();
    const engine::Size view = area->getContentSize();
    const engine::Vec2 origin = area->getPosition();
    // The gaps are the sizes of two spacer nodes in the layout; a missing spacer counts as 0.
    const float columnGap = getChildByTag(kColumnGapTag) ? getChildByTag(kColumnGapTag)->getContentSize().width : 0;
    const float rowGap = getChildByTag(kRowGapTag) ? getChildByTag(kRowGapTag)->getContentSize().height : 0;
    const float w = m_templateSize.width, h = m_templateSize.height;
    const int count = static_cast<int>(m_medals.size());
    const int rows = rowsFor(count);
    // The first row stands where the layout's template stood.
    const float margin = origin.y + view.height - (m_templatePosition.y + h / 2);
    const float needed = rows * h + std::max(0, rows - 1) * rowGap + 2 * margin;
    // Never lower than the view, so that a short grid still hangs from the top instead of the
    // bottom.
    const float height = std::max(view.height, needed);

    auto* content = PNContainLayer::create(getPageTouchPriority() + 1);
    content->setContentSize({view.width, height});
    PNScrollView* scroll = PNScrollView::create(getPageTouchPriority() + 1, view, content);
    if (!scroll) return;
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setPosition(origin);
    addChild(scroll);
    m_scrollView = scroll;

    const float columnStep = w + columnGap / 2, rowStep = h + rowGap / 2;
    // The template's position is relative to the popup and the content's to the list area, hence
    // the subtraction.
    const float firstX = m_templatePosition.x - origin.x;
    // With the numbers above and a content 400 high this is 400 - 30 - 40 = 330, which is y 430 in
    // the popup, just where the template stood.
    const float firstY = height - margin - h / 2;
    for (int k = 0; k < count; ++k) {
        // Medal 6 goes to column 2 of row 1, both counted from 0.
        const int column = k % kPerRow, row = k / kPerRow;
        const engine::Vec2 at{firstX + static_cast<float>(column) * columnStep,
                              firstY - static_cast<float>(row) * rowStep};
        addMedal(content, k, JsonView(m_medals)[k], at);
    }
    scroll->setContentOffset(scroll->minContainerOffset());
}

// Draws one medal in three layers: the plate at the bottom, the count above it and the button on
// top. The plate and count come first because the method returns early when the medal has no
// picture.
void CCBPopupHomeSocialFriendMedal::addMedal(engine::Node* content, int k, JsonView medal, engine::Vec2 at) {
    const int id = medal["id"].asInt();
    if (UnitPicture::loads(kPlatePicture)) {
        engine::Sprite* plate = engine::Sprite::create(kPlatePicture);
        plate->setScale(kPlateScale);
        // Must follow setScale, which sets both directions; this then narrows the width alone.
        plate->setScaleX(kPlateScaleX);
        plate->setPosition(at.x, at.y - plate->getContentSize().height * kPlateScale * kPlateDrop);
        content->addChild(plate);
        auto* number = engine::Label::create(std::to_string(medal["number"].asInt()), "", kCountFontSize);
        number->setColor(kCountColour);
        number->setPosition(plate->getPosition());
        content->addChild(number, 1);
    }
    // A medal the package has no picture of keeps its count and shows no picture.
    const std::string picture = Lang::format(kMedalPicture, id);
    if (!UnitPicture::loads(picture)) return engine::logInfo("medal {} has no picture", id);
    // Id 0 marks a medal not earned. Its face and its digit are both made from the frames WkUtils
    // supplies instead of the plain files.
    const bool earned = id != 0;
    engine::Sprite* face = earned ? engine::Sprite::create(picture)
                                  : engine::Sprite::createWithSpriteFrame(WkUtils::getgaySpriteFrame(picture.c_str()));
    const std::string digitFile = Lang::format(kMedalDigit, id);
    if (UnitPicture::loads(digitFile)) {
        engine::Sprite* digit =
            earned ? engine::Sprite::create(digitFile)
                   : engine::Sprite::createWithSpriteFrame(WkUtils::getgaySpriteFrame(digitFile.c_str()));
        digit->setPosition(kDigitPlace);
        face->addChild(digit);
    }
    CCBUnitButton* button = CCBUnitButton::createWithBG(face);
    if (!button) return;
    // The index in m_medals, not in m_medalButtons: the two differ once a medal without a picture
    // has been skipped.
    button->setTag(k);
    button->setTouchPriority(getPageTouchPriority() + 2);
    button->setEndTouchWhenScroll(true);
    button->config(CCNode_Selector::Selector(this, &CCBPopupHomeSocialFriendMedal::btnSelector));
    button->setPosition(at);
    content->addChild(button, 2);
    m_medalButtons.emplace_back(button);
}

std::vector<CCBUnitButton*> CCBPopupHomeSocialFriendMedal::medalButtons() const {
    std::vector<CCBUnitButton*> buttons;
    // Buttons that no longer exist are left out, so the result can be shorter than the stored
    // list.
    for (const auto& b : m_medalButtons)
        if (b) buttons.push_back(b.get());
    return buttons;
}

// A press only logs the medal's count and id.
void CCBPopupHomeSocialFriendMedal::btnSelector(engine::Node* sender) {
    if (!sender) return;
    const JsonView medal = JsonView(m_medals)[sender->getTag()];
    engine::logInfo("count is {}", medal["number"].asInt());
    engine::logInfo("id is {}", medal["id"].asInt());
}

void CCBPopupHomeSocialFriendMedal::peopleBtnSelector(engine::Node*) {
    // Holds a reference while the page changes, so that this object still exists for closePopup
    // even if the change lets go of the popup.
    engine::RefPtr<CCBPopupHomeSocialFriendMedal> keep(this);
    View::toPage(kFirstHoldersPage);
    closePopup();
}

PageBase* CCBPopupHomeSocialFriendMedal::gallerySample() {
    auto* popup = dynamic_cast<CCBPopupHomeSocialFriendMedal*>(PopupManager::getInstance()->open(kPageId));
    // Runs after open, since the name and head are written to nodes that loading has bound.
    if (popup) popup->initWithFriendInfo("云中君", "4101", "90001");
    return popup;
}
