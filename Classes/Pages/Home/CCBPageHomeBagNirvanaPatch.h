/*
 * Fixes the numbers the pill furnace is built on: the slot layout, the child tags and the scheme
 * that packs a fragment's grade and kind into one id. Button and radio callbacks, two server
 * handlers and the card display share one set of members: the ticked ids with their gold and drug
 * totals, and the ids made with an index into them. The id helpers are static and constexpr, so
 * the melting page can call gradeOf without a page object.
 */
#pragma once
/// The pill furnace (page 181): drug points, and for the doubled yield also ingots, are made into
/// the nirvana fragments the player ticks among fifteen slots (grades 5 to 1, three kinds each).
/// What was made is shown card by card; the put-in button leads to the melting page 182.

#include <string>
#include <vector>

#include "Units/CCBUnitButton.h"
#include "Units/CCBUnitCard.h"
#include "Units/CCBUnitCheckButton.h"
#include "Units/CCBUnitPageTitle.h"
#include "engine/Label.h"
#include "engine/LayoutOwner.h"
#include "frame/CCBNode_RadioGroup.h"
#include "frame/CCBPage_Title.h"
#include "frame/CCNode_CCBNode.h"
#include "frame/JsonView.h"
#include "frame/PNNodeLoader.h"
#include "frame/PageBase.h"
#include "frame/ReceiveMovie.h"

#include "List/PNScrollView.h"

class CCBPageHomeBagNirvanaPatch : public PageBase,
                                   public CCNode_CCBNode,
                                   public CCBNode_RadioGroup,
                                   public CCBPage_Title,
                                   public engine::LayoutOwner {
public:
    static constexpr int kPageId = 181;
    // Has to equal kPageId of CCBPageHomeBagNirvanaPatchList. The two literals are not linked, so
    // a change to one needs the other.
    static constexpr int kMeltPage = 182;
    static constexpr int kSingleRadio = 1;
    static constexpr int kDoubleRadio = 2;
    // Equals kGrades * kKinds, 5 * 3 = 15, but is written as its own literal: change the three
    // together.
    static constexpr int kSlots = 15;
    static constexpr int kGrades = 5;
    static constexpr int kKinds = 3;
    // Children of the page and of each slot.
    static constexpr int kMirroredTag = 10;
    static constexpr int kBobbingTag = 20;
    static constexpr int kScrollAreaTag = 1001;
    static constexpr int kSlotHeadTag = 1;
    static constexpr int kSlotPriceTag = 2;
    static constexpr int kSlotCheckTag = 3;
    static constexpr int kSlotNameTag = 5;
    static constexpr float kBobHeight = 10.0f;
    static constexpr float kBobSeconds = 0.6f;
    static constexpr float kContentMargin = 70.0f;
    static constexpr const char* kClickSound = "sound/music_click.wav";

    CCBPageHomeBagNirvanaPatch();
    static CCBPageHomeBagNirvanaPatch* create() { return engine::make<CCBPageHomeBagNirvanaPatch>(); }

    /// The fragment of a grade (1-5) and kind (1-3): 8000 + 100 * grade + kind.
    static constexpr int fragmentId(int grade, int kind) { return 8000 + 100 * grade + kind; }
    // Integer division drops the kind: 8503 gives 503 / 100 = 5. Ids from 8001 to 8099 give 0,
    // which lies outside the grades 1 to 5 that fragmentId expects.
    static constexpr int gradeOf(int id) { return (id - 8000) / 100; }
    /// The "confIds" of a make request: each id followed by a comma.
    static std::string confIdsOf(const std::vector<int>& ids);

    void onAssignCCBMemberVariable(engine::MemberBinder& bind) override;
    void onCCBLoaded() override;
    void itemSelector(engine::Node* node) override;

    void checkBtnSelector(engine::Node* sender);
    void actionBtnSelector(engine::Node* sender);
    void patchBtnSelector(engine::Node* sender);
    void confirmcCombiningSelector(engine::Node* sender);
    void receiveMovieSelector(engine::Node* sender);
    void movieBtnSelector(engine::Node* sender);
    void coverSelector(engine::Node* sender);

    void Operator_Drug_getDetailHandler(int code, JsonView reply);
    void Operator_Drug_pointsToMatHandler(int code, JsonView reply);

    [[nodiscard]] const std::vector<int>& getSelection() const { return m_selection; }
    [[nodiscard]] int getGoldTotal() const { return m_goldTotal; }
    [[nodiscard]] int getDrugTotal() const { return m_drugTotal; }
    [[nodiscard]] const std::vector<int>& getReceived() const { return m_received; }
    [[nodiscard]] int getReceivedIndex() const { return m_receivedIndex; }
    /// The check button of slot n (1-15), once the slots are built.
    [[nodiscard]] CCBUnitCheckButton* slotCheck(int n) const;
    // m_movie and m_card are weak, so this getter and the next can return null and callers must
    // test the result.
    [[nodiscard]] ReceiveMovie* getMovie() const { return m_movie.get(); }
    [[nodiscard]] CCBUnitCard* getCard() const { return m_card.get(); }
    [[nodiscard]] engine::Label* label(const std::string& member) const;

private:
    void buildSlots();
    void untickAll();
    void showTotals();
    void refreshDrug();
    [[nodiscard]] static int costAt(const std::vector<int>& costs, int grade);
    [[nodiscard]] std::string rewardText() const;
    void showCardOf(int index, engine::Vec2 at);

    // Weak pointers do not keep their nodes alive: ownership stays with the node tree, and get()
    // has to be tested before use.
    engine::WeakPtr<CCBUnitPageTitle> m_title;
    engine::WeakPtr<CCBUnitButton> m_actionBtn;
    engine::WeakPtr<CCBUnitButton> m_inputBtn;
    engine::WeakPtr<engine::Node> m_container;
    // Pairs of name and label in a vector, so finding a label by its name means walking the pairs,
    // and nothing in the type stops a name from appearing twice.
    std::vector<std::pair<std::string, engine::WeakPtr<engine::Label>>> m_labels;
    std::vector<int> m_goldCost;
    std::vector<int> m_drugCost;
    std::vector<int> m_selection;
    int m_goldTotal = 0;
    int m_drugTotal = 0;
    // Ids are strings here but ints in m_selection and m_received, so comparing them needs a
    // conversion.
    std::vector<std::string> m_slotIds;
    std::vector<std::string> m_slotPictures;
    std::vector<int> m_slotGrades;
    std::vector<engine::WeakPtr<CCBUnitCheckButton>> m_checks;
    std::vector<int> m_received;
    int m_receivedIndex = 0;
    engine::WeakPtr<ReceiveMovie> m_movie;
    engine::WeakPtr<CCBUnitCard> m_card;
    // A strong reference, unlike the other node members: the scroll view lives at least until the
    // page lets go of it.
    engine::RefPtr<PNScrollView> m_scrollView;
    bool m_sending = false;
};

using CCBPageHomeBagNirvanaPatchLoader = PNNodeLoader<CCBPageHomeBagNirvanaPatch>;
