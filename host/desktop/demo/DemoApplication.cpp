// A small stand-in for the game, so the desktop window can be tried before the game library
// exists: a lacquer ground with a gold card that changes colour when tapped, and Escape to quit.
#include "GameEntry.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace {

constexpr engine::Color4B kLacquer{0x2b, 0x1a, 0x12};
constexpr engine::Color4B kGold{0xe2, 0xb5, 0x52};
constexpr engine::Color4B kVermilion{0xb5, 0x32, 0x2a};
constexpr float kCardWidth = 200;
constexpr float kCardHeight = 300;

/// A rectangle of one colour filling the node's content size.
class ColourPanel : public engine::Node {
public:
    static ColourPanel* create(engine::Color4B colour, engine::Size size) {
        return engine::make<ColourPanel>(colour, size);
    }
    bool init(engine::Color4B colour, engine::Size size) {
        m_colour = colour;
        setContentSize(size);
        return true;
    }
    void setFill(engine::Color4B c) {
        m_colour = c;
        markDirty();
    }
    [[nodiscard]] engine::Color4B fill() const { return m_colour; }

    void draw(engine::Renderer& r, const engine::Affine& toWorld) override {
        const engine::Size s = getContentSize();
        const engine::Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
        engine::Vertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {toWorld.apply(corners[i]), m_colour, {}};
        r.drawQuad(nullptr, quad, engine::BlendMode::Normal);
    }

private:
    engine::Color4B m_colour;
};

/// The demo's one screen: taps on the card flip its colour; the back key ends the program.
class DemoLayer : public engine::Layer {
public:
    static DemoLayer* create() { return engine::make<DemoLayer>(); }
    bool init() override {
        const engine::Size design = engine::Director::get().getDesignSize();
        addChild(ColourPanel::create(kLacquer, design));
        m_card = ColourPanel::create(kGold, {kCardWidth, kCardHeight});
        m_card->setAnchorPoint({0.5f, 0.5f});
        m_card->setPosition({design.width / 2, design.height / 2});
        addChild(m_card);
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    bool ccTouchBegan(engine::Touch* touch) override {
        const engine::Vec2 p = m_card->convertToNodeSpace(touch->getLocation());
        return p.x >= 0 && p.y >= 0 && p.x <= kCardWidth && p.y <= kCardHeight;
    }
    void ccTouchEnded(engine::Touch*) override { m_card->setFill(m_card->fill() == kGold ? kVermilion : kGold); }
    bool keyBackClicked() override {
        engine::Director::get().end();
        return true;
    }

private:
    ColourPanel* m_card = nullptr;
};

class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto& director = engine::Director::get();
        director.setAnimationInterval(1.0 / 60);
        director.setDesignResolution(480, 800);
        auto* scene = engine::Scene::create();
        scene->addChild(DemoLayer::create());
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::get().stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::get().startAnimation(); }
};

}  // namespace

engine::Application* pelnoCreateApplication() { return new DemoApplication; }
