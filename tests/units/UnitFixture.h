#pragma once
/// A running scene over a scratch package with a plain button ground, and taps delivered through
/// the real touch dispatcher.

#include "RenderFixture.h"
#include "Units/CCBUnitButton.h"
#include "engine/Touch.h"

class UnitFixture : public testing_support::RenderFixture {
protected:
    static constexpr const char* kGround = "test/ground.png";
    static constexpr int kGroundW = 120;
    static constexpr int kGroundH = 48;

    void SetUp() override;
    /// The language files the labels of loaded buttons read their font from.
    void writeLanguage(const std::string& font);
    /// A button on the scene at `at`, its ground centred there, with no click sound.
    CCBUnitButton* placeButton(engine::Vec2 at);
    static void press(engine::Vec2 at) { engine::TouchDispatcher::get().touchBegan(0, at); }
    static void move(engine::Vec2 at) { engine::TouchDispatcher::get().touchMoved(0, at); }
    static void release(engine::Vec2 at) { engine::TouchDispatcher::get().touchEnded(0, at); }
    static void tap(engine::Vec2 at) {
        press(at);
        release(at);
    }
};

/// Counts the taps a unit reports, with the last sender.
class TapCounter : public engine::Node {
public:
    static TapCounter* create() { return engine::make<TapCounter>(); }
    bool init() override { return true; }
    void onTap(engine::Node* sender) {
        ++taps;
        last = sender;
    }
    int taps = 0;
    engine::Node* last = nullptr;
};
