#pragma once
/// A picture button that reports its touches as named events on its own dispatcher, one frame
/// after the touch: "BUTTON_TOUCH_BEGIN", "BUTTON_TOUCH_MOVE" and "BUTTON_TOUCH_END".

#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "frame/QxEventDispatcher.h"

class QxButton : public engine::Sprite, public QxEventDispatcher, public engine::TargetedTouchDelegate {
public:
    static constexpr const char* kTouchBegin = "BUTTON_TOUCH_BEGIN";
    static constexpr const char* kTouchMove = "BUTTON_TOUCH_MOVE";
    static constexpr const char* kTouchEnd = "BUTTON_TOUCH_END";
    static constexpr int kLabelTag = 20;
    static constexpr int kImageTag = 21;
    static constexpr int kLabelZ = 2;
    /// A touch that travels further is a drag, not a tap.
    static constexpr float kMoveLimit = 35;
    static constexpr float kPressScale = 1.15f;
    /// The release area reaches this far (times the size) to the right and the top.
    static constexpr float kEndAreaFactor = 1.5f;
    static constexpr float kMatchShare = 0.9f;

    static QxButton* buttonWithFile(const char* file, int priority = 0, bool scaleOnPress = false);
    static QxButton* buttonWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                               int priority);

    /// A missing picture logs one line and leaves an empty button that no touch can reach.
    virtual bool initWithFile(const char* file, int priority, bool scaleOnPress);
    bool initWithFile(const char* normal, const char* pressed, const char* disabled, int priority, bool scaleOnPress);
    /// A sheet frame of the name, else the whole picture file, else null.
    static engine::SpriteFrame* initSpriteFrameWithName(const char* file);

    void setEnable(bool enabled);
    [[nodiscard]] virtual int getsetProirity() const { return m_priority; }
    virtual void setsetProirity(int priority) { m_priority = priority; }
    /// Moves the registration to the stored priority (the argument is not read).
    void setPriority(int ignored);

    // --- caption and pictures ------------------------------------------------------------------
    void setLbl(const std::string& text, const std::string& font, float size);
    void setLblColor(engine::Color3B colour);
    void setLblPosition(float fx, float fy);
    [[nodiscard]] engine::Label* getLbl() const;
    void setImage(const char* file, int z, float scale);
    void setImage(const char* file, int z, float scale, float fx, float fy);
    void setMatchImage(const char* file, int z);
    void setGayImage(const char* file, int z, float scale);
    void addImage(const char* file, int z, int tag, float scale);
    void addImage(const char* file, int z, float scale, float fx, float fy);

    // --- touches ------------------------------------------------------------------------------
    virtual void touchBegin();
    void touchMove();
    void touchEnd();
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

private:
    void eventTouchBegin(float);
    void eventTouchMove(float);
    void eventTouchEnd(float);
    void showNormal();
    void showPressed();
    [[nodiscard]] bool shownWithAncestors() const;
    [[nodiscard]] bool inside(engine::Vec2 world, float factor) const;
    void replaceImage(engine::Sprite* image, int z);

    engine::RefPtr<engine::SpriteFrame> m_normal, m_pressed, m_disabled;
    std::string m_file;
    int m_priority = 0;
    bool m_enabled = true;
    bool m_moved = false;
    engine::Vec2 m_touchStart;
    bool m_scaleOnPress = false;
    float m_restScale = 1.0f;
};
