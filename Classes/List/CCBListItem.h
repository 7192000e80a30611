#pragma once
/// The generic list row: builders put a ground, labels, signs, a check button and up to two
/// buttons on it at the places of the shared row template. A tap on its buttons reports the
/// row to its page; so does a change of its selection.

#include <string>

#include "Data/PNHeroDescInfo.h"
#include "List/CCBListItemStub.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/CCNode_Selected.h"
#include "frame/CCNode_Selector.h"
#include "frame/JsonView.h"
#include "frame/PageData.h"

class CCBUnitButton;
class CCBUnitCheckButton;
class CCBUnitHead;
class CCBUnitHeroStars;
class CCBUnitListItemBG;
class ScrollListItemRenderer;

class CCBListItem : public engine::Node, public CCNode_Selected, public CCNode_Selector {
public:
    /// Widest a name is shown; a longer one is squeezed.
    static constexpr float kNameMaxWidth = 140.f;
    static constexpr int kHeroLockTag = 10;
    static constexpr const char* kLockPicture = "p01_common/icon_list_lock.png";
    static constexpr const char* kHeroLockPicture = "p30_pve/icon_battle_lock.png";
    /// The rim of a player's head.
    static constexpr int kUserRim = 9;
    /// The item kind of heroes: their icons take the plain rim.
    static constexpr int kHeroKind = 4;

    static CCBListItem* create() { return engine::make<CCBListItem>(); }
    bool init() override;

    /// The shared template, read on first use and kept.
    static CCBListItemStub* getStub();
    static float height();
    static float gap();
    static float distance();

    // --- state --------------------------------------------------------------------------------
    /// The check button's state (false without one).
    [[nodiscard]] bool getSelected() const override;
    /// Sets the check button; a change reports the row as a tap does.
    void setSelected(bool selected) override;
    [[nodiscard]] virtual bool getLocked() const { return m_locked; }
    virtual void setLocked(bool locked);
    void showLock();
    void hideLock();
    [[nodiscard]] virtual bool getUnHide() const { return m_unHide; }
    virtual void setUnHide(bool on) { m_unHide = on; }
    [[nodiscard]] virtual int getTouchPriorityInList() const { return m_touchPriorityInList; }
    /// Also moves the row's buttons that exist.
    virtual void setTouchPriorityInList(int priority);
    [[nodiscard]] virtual const PageData& getData() const { return m_data; }
    virtual void setData(PageData data) { m_data = std::move(data); }
    [[nodiscard]] virtual ScrollListItemRenderer* getRenderer() const;
    virtual void setRenderer(ScrollListItemRenderer* renderer);

    // --- parts --------------------------------------------------------------------------------
    [[nodiscard]] CCBUnitListItemBG* getBG() const;
    [[nodiscard]] CCBUnitCheckButton* getSelectBtn() const;
    /// The row's head, null until an icon builder made it.
    [[nodiscard]] CCBUnitHead* getIcon() const;
    [[nodiscard]] CCBUnitButton* getBtn() const;
    [[nodiscard]] CCBUnitButton* getBtn2() const;
    [[nodiscard]] engine::Label* getStateLabel() const { return m_stateLabel.get(); }
    [[nodiscard]] engine::Label* getStateLabel2() const { return m_stateLabel2.get(); }
    [[nodiscard]] engine::Label* getSignLabel() const { return m_signLabel.get(); }
    [[nodiscard]] engine::Label* getNameLabel() const { return m_nameLabel.get(); }
    [[nodiscard]] engine::Label* getDescLabel() const { return m_descLabel.get(); }
    [[nodiscard]] engine::Label* getTipLabel() const { return m_tipLabel.get(); }
    [[nodiscard]] engine::Label* getTraitionLabel() const { return m_traitionLabel.get(); }
    [[nodiscard]] engine::Label* getStoneLabel() const { return m_stoneLabel.get(); }
    [[nodiscard]] engine::Label* getCashLabel() const { return m_cashLabel.get(); }
    [[nodiscard]] engine::Label* getBitInfo() const { return m_bitInfo.get(); }
    [[nodiscard]] float getGap() const { return m_gap; }

    // --- builders -----------------------------------------------------------------------------
    void addBG(bool named);
    /// The head at the template's icon place; the others end here. A hero record adds its
    /// nirvana rims. The head takes taps only once an icon handler is set.
    void addIcon(const std::string& file, int rim, bool alt, PNHeroDescInfo* hero);
    void addIcon(const std::string& file, int rim, bool alt) { addIcon(file, rim, alt, nullptr); }
    void addIcon(const std::string& file, int rim, PNHeroDescInfo* hero) { addIcon(file, rim, false, hero); }
    void addIcon(const std::string& file, int rim) { addIcon(file, rim, false, nullptr); }
    void addIcon(const std::string& file) { addIcon(file, 0, false, nullptr); }
    void addIcon(int id, int rim, bool alt);
    void addIcon(int id, int rim) { addIcon(id, rim, false); }
    /// A thing of the tables by its id, in the rim of its star; an unknown id shows the fallback.
    void addIcon(int tag);
    /// A player's head (rim 9) with the level. A picture name that is no plain id shows the
    /// fallback.
    void addIconUser(const std::string& pic, int level);
    void addIconUser(int id, int level);
    /// A hero of the player, rimmed by its configuration's star, with its nirvana rims.
    void addIconHero(PNHeroDescInfo* hero, bool withLevel);
    /// A star row at the sign's place, or (`addStars2`) at the template's stone place.
    void addStars(int n);
    void addStars2(int n);
    void addName(const std::string& text);
    void addName(int id);
    void addDesc(const std::string& text);
    void addDesc(const std::string& text, float fontSize);
    void addDesc(int id);
    void addTip(const std::string& text);
    void addTraition(const std::string& text);
    void addStone(const std::string& text);
    void addCash(const std::string& text);
    void addBitInfo(const std::string& text);
    void addPlus(const std::string& text);
    void addTitle(const std::string& text);
    void addContent(const std::string& text);
    void addSign(const std::string& file);
    void addSign(const std::string& file, const std::string& text);
    void addSign(const std::string& file, int n);
    void addSignText(const std::string& text);
    void addHeroLocked();
    void removeHeroLocked();
    /// A number beside a currency mark of the template, at the description's place.
    void addLeftIcon(int n);
    void addLeftIcon2(int n);
    /// A number beside the cash mark, at the tip's place.
    void addRightIcon(int n);
    void addSelectBtn();
    void addSelectBtn(int priority);
    void addBtn(const std::string& label);
    void addBtn(const std::string& label, int priority);
    void addBtn(CCBUnitButton* button);
    void addBtn(CCBUnitButton* button, int priority);
    /// The main button answers touches anywhere on the row's background (rows whose one action
    /// is that button); a head with its own handler still takes its taps first.
    void setBtnTouchWholeRow();
    void addIconBtn(const std::string& iconFile, const std::string& label);
    void addIconBtn(const std::string& iconFile, const std::string& label, int priority);
    void addIconBtn_2(const std::string& iconFile, const std::string& label);
    void addState(const std::string& text);
    void addState2(const std::string& text);
    void removeState();
    void removeState2();
    /// The first button goes back to the template's award-button place.
    void resetBtnPosition();
    /// A player's row from a player record: ground, {"userId"} as data, the handler, then the
    /// name and fighting power that the record holds.
    void fillUserRow(JsonView user, Selector selector);

    // --- handlers -----------------------------------------------------------------------------
    void setSelectorWithBtn2(Selector selector, Selector btn2);
    void setSelectorWithIcon(Selector selector, Selector icon);
    void setSelectorWithIconAndBtn2(Selector selector, Selector btn2, Selector icon);
    /// Sets the main handler and calls it at once with the row.
    void setLastItemSelector(Selector selector);
    void selectBtnSelector(engine::Node* sender);
    void btnSelector(engine::Node* sender);
    void btn2Selector(engine::Node* sender);
    void iconSelector(engine::Node* sender);

private:
    /// The kept label of a template member, made on the first call; later calls set its text.
    engine::Label* keptLabel(engine::WeakPtr<engine::Label>& slot, const char* member, const std::string& text);
    engine::Label* copyOf(const char* member, const std::string& text);
    /// The first button, or the second once a button or a state stands there.
    void placeButton(CCBUnitButton* button);
    void addCurrency(const char* member, int tag, engine::Vec2 place, int n);
    void applyState(engine::WeakPtr<engine::Label>& slot, const char* member, CCBUnitButton* hidden,
                    const std::string& text);
    /// The icon takes taps exactly while an icon handler is set.
    void wireIcon();
    void placeStars(engine::WeakPtr<CCBUnitHeroStars>& slot, engine::Vec2 at, int n);

    engine::WeakPtr<engine::Sprite> m_lock;
    Selector m_btn2Selector;
    Selector m_iconSelector;
    engine::RefPtr<CCBListItemStub> m_stub;
    engine::WeakPtr<CCBUnitListItemBG> m_bg;
    engine::WeakPtr<CCBUnitHead> m_icon;
    engine::WeakPtr<CCBUnitHeroStars> m_stars, m_stars2;
    engine::WeakPtr<CCBUnitCheckButton> m_selectBtn;
    engine::WeakPtr<CCBUnitButton> m_btn;
    engine::WeakPtr<CCBUnitButton> m_btn2;
    engine::WeakPtr<engine::Label> m_stateLabel, m_stateLabel2, m_signLabel, m_nameLabel, m_descLabel, m_tipLabel;
    engine::WeakPtr<engine::Label> m_traitionLabel, m_stoneLabel, m_cashLabel, m_bitInfo;
    float m_gap = 0;
    int m_touchPriorityInList = 1;
    bool m_locked = false;
    bool m_unHide = false;
    PageData m_data;
    engine::WeakPtr<ScrollListItemRenderer> m_renderer;
};
