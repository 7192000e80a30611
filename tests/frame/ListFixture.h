#pragma once
/// A scratch package with the real row template and empty-list layouts, the pictures they
/// name, a language table, and a page that owns a list; touches go through the real dispatcher.

#include <string>

#include "RenderFixture.h"
#include "frame/CCBPage_ScrollList.h"
#include "frame/PageBase.h"
#include "frame/PopupBase.h"

/// A page with a list area of 440 × 400 at (20, 200).
class ListPage : public PageBase, public CCBPage_ScrollList {
public:
    static constexpr int kId = 310;
    static ListPage* create(int id = kId) { return engine::makeWith<ListPage>(id); }
    explicit ListPage(int id);
    /// A row tap: records the row and counts.
    void rowSelector(engine::Node* sender);
    int taps = 0;
    engine::Node* lastSender = nullptr;
};

class ListPopup : public PopupBase, public CCBPage_ScrollList {
public:
    static ListPopup* create() { return engine::makeWith<ListPopup>(); }
    ListPopup();
    void rowSelector(engine::Node* sender);
    int taps = 0;
};

class ListFixture : public testing_support::RenderFixture {
public:
    /// A row button (a picture of 100 × 44) calling the row's tap.
    static void addRowButton(class CCBListItem* row);

protected:
    static constexpr int kAreaX = 20, kAreaY = 200, kAreaWidth = 440, kAreaHeight = 400;

    void SetUp() override;
    /// The list area placeholder a page's layout would hold.
    static void addListArea(engine::Node* page);
    /// Language table with extra bundles (JSON members, comma first).
    void writeLanguage(const std::string& extraBundles = "");
    void step(int frames = 1);
    static void tap(engine::Vec2 at);
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    /// Where a row's first button is on the screen.
    static engine::Vec2 buttonOf(class CCBListItem* row);
};
