/*
 * Declares a node that is set up by a single init, which every factory reaches with different
 * parts left empty. Selectors are taken by value and moved along; the completion one is kept
 * through the CCNode_Selector base. The private steps from start to finish run in their declared
 * order, driven by the node's own actions. Until they have run, the getters may return parts that
 * are not yet in the scene.
 */
#pragma once
/// The reward-received show: a flash of light, then the item popping in over a dimmed screen
/// with sparkles, an optional text line and one or two buttons. It keeps its completion
/// handler's target alive until it has called it, and stays until a button removes it.

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/CCNode_Selector.h"

class CCBUnitButton;
class SceneCover;

class ReceiveMovie : public engine::Node, public CCNode_Selector {
public:
    static constexpr const char* kStubFile = "ccb/stub_receive_movie";
    // Tags from here to kHintTag pick children of the kStubFile layout: the item and button tags
    // give positions, kTextTag and kHintTag give labels to copy.
    static constexpr int kItemTag = 11;
    static constexpr int kTextTag = 21;
    static constexpr int kFirstBtnTag = 31;
    static constexpr int kSecondBtnTag = 32;
    static constexpr int kSingleBtnTag = 33;
    static constexpr int kHintTag = 40;
    static constexpr int kButtonPriority = -500;
    // One above the buttons' -500, so cover and buttons never share a priority; changing either
    // alone can alter their order.
    static constexpr int kCoverPriority = -499;
    static constexpr const char* kContinueText = "点击屏幕任意位置继续";
    static constexpr const char* kReturnText = "点击屏幕任意位置返回";
    static constexpr const char* kMusic = "sound/music_zhaojiang.mp3";
    static constexpr const char* kLight = "p31_battle/fight_light.png";
    static constexpr const char* kFlash = "p50_market/market_hero_shuajiang_light.png";
    static constexpr const char* kCalabash = "p01_common/img_calabash.png";
    static constexpr const char* kCalabashTitle = "font/font_calabash.png";
    static constexpr const char* kSparkles = "particle/xingxing.plist";
    static constexpr const char* kStarSheet = "fx/startslight.plist";
    static constexpr const char* kStarFrame = "startslight_%d.png";
    // Sets the pace as well as the count: each of the 6 frames lasts 1/6 second, so a twinkle
    // takes one second.
    static constexpr int kStarFrames = 6;

    // An empty `caption2` leaves out the second button, an invalid action closes the movie, and
    // `raised` has no effect with the calabash.
    static ReceiveMovie* createWithTwoBtnSelector(engine::Node* node, const std::string& text,
                                                  const std::string& caption1, Selector action1,
                                                  const std::string& caption2, Selector action2, Selector done,
                                                  bool withCalabash, bool raised);
    static ReceiveMovie* createWithBtnSelector(engine::Node* node, const std::string& text, const std::string& caption,
                                               Selector action, Selector done, bool raised);
    static ReceiveMovie* createWithLabel(engine::Node* node, const std::string& text, const std::string& caption,
                                         Selector done);
    // Same as the form above but without a text line, so getLabel returns null.
    static ReceiveMovie* createWithBtnSelector(engine::Node* node, const std::string& caption, Selector action,
                                               Selector done);
    /// The movie made last, while it lives.
    static ReceiveMovie* currentInstance();

    [[nodiscard]] virtual SceneCover* getSceneCover() const;
    // With the calabash this is the calabash sprite, not the node passed to the factory.
    [[nodiscard]] virtual engine::Node* getNode() const { return m_node.get(); }
    [[nodiscard]] virtual engine::Label* getLabel() const { return m_label.get(); }
    [[nodiscard]] virtual engine::Label* getAlertLabel() const { return m_alertLabel.get(); }
    [[nodiscard]] virtual engine::Label* getreturnLabel() const { return m_returnLabel.get(); }
    [[nodiscard]] virtual CCBUnitButton* getBtn() const;
    // Null for a movie made with one button.
    [[nodiscard]] virtual CCBUnitButton* getBtn2() const;
    [[nodiscard]] virtual bool getWithCalabash() const { return m_withCalabash; }
    // After init this no longer adds or removes the calabash; it only decides whether finish makes
    // the node bob.
    virtual void setWithCalabash(bool on) { m_withCalabash = on; }
    [[nodiscard]] virtual bool getPlayMusic() const { return m_playMusic; }
    // Read once, when the flash begins, so a later change has no effect.
    virtual void setPlayMusic(bool on) { m_playMusic = on; }

    void addToCenter(engine::Node* node);
    void addToNodePosition(engine::Node* node);
    /// The item's place in the layout.
    [[nodiscard]] static engine::Vec2 getNodePosition();
    /// A twinkle at (x, y) that starts after `delay` and never ends.
    void createStarLight(float x, float y, float delay);
    /// The default button action: the movie goes.
    void btnSelector(engine::Node* sender);
    /// Whether the show has run to its end and called its handler.
    [[nodiscard]] bool isComplete() const { return m_complete; }

    ReceiveMovie();
    ~ReceiveMovie() override;
    // Returns false for a null `node`, before anything is built.
    bool init(engine::Node* node, const std::string& text, const std::string& caption1, Selector action1,
              const std::string& caption2, Selector action2, Selector done, bool withCalabash, bool raised);
    void onEnter() override;
    void onExit() override;

private:
    static engine::Node* stub();
    static engine::Vec2 stubPosition(int tag);
    void placeNode(engine::Node* item, bool raised);
    void makeLabels(const std::string& text);
    void makeButtons(const std::string& caption1, Selector action1, const std::string& caption2, Selector action2);
    [[nodiscard]] Selector orDefault(Selector action);
    void start(float dt);
    void flash();
    void grow();
    void dropFlash();
    void reveal();
    void finish();

    // Null until flash and grow create them.
    engine::RefPtr<engine::Sprite> m_light;
    engine::RefPtr<engine::Sprite> m_flash;
    // Held as a plain node because SceneCover is only declared here; getSceneCover casts it back.
    engine::RefPtr<engine::Node> m_cover;
    engine::RefPtr<engine::Node> m_node;
    // Labels and buttons stay outside the scene until finish, so these references are what keeps
    // them alive.
    engine::RefPtr<engine::Label> m_label, m_alertLabel, m_returnLabel;
    engine::RefPtr<CCBUnitButton> m_btn, m_btn2;
    bool m_withCalabash = false;
    bool m_playMusic = true;
    bool m_complete = false;
    // True from a successful sheet load in onEnter until onExit; while false, new stars do not
    // twinkle.
    bool m_holdsSheet = false;
};
