#pragma once
/// One activity of the board as the server describes it: its picture, which is also the button that
/// asks for the activity's text, with the server's buttons and labels placed on it from its lower
/// left corner. It is drawn once, when its picture is first shown.

#include <json/value.h>

#include <string>

#include "Pages/Home/ActivityItemButton.h"
#include "Units/CCBUnitButton.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "frame/JsonView.h"

class ActivityItem : public CCBUnitButton {
public:
    static constexpr const char* kDetailAction = "detail";
    static constexpr const char* kForumAction = "bbs";
    static constexpr const char* kPageAction = "page";
    /// The sizes a server label may ask for, in design units.
    static constexpr int kMinFontSize = 16;
    static constexpr int kMaxFontSize = 64;
    static constexpr int kMaxBox = 2048;

    static ActivityItem* create(const Json::Value& activity, int index) {
        return engine::make<ActivityItem>(activity, index);
    }
    bool init(const Json::Value& activity, int index);

    /// Adds the picture and the activity's buttons and labels; nothing the second time.
    void render(const std::string& picture);
    [[nodiscard]] bool isRendered() const { return m_picture.get() != nullptr; }

    [[nodiscard]] int getIndex() const { return m_index; }
    [[nodiscard]] const Json::Value& getJson() const { return m_json; }
    [[nodiscard]] engine::Sprite* getPicture() const { return m_picture.get(); }

    /// The label of one server label object, placed and aligned as it asks.
    [[nodiscard]] static engine::Label* makeLabel(JsonView text);
    /// The anchor of a label by its alignments: x 0, 0.5, 1 for hAlign 0, 1, 2; y 1, 0.5, 0 for vAlign 0, 1, other.
    [[nodiscard]] static engine::Vec2 anchorOf(int hAlign, int vAlign);
    /// A server font name when it is a plain family name, else the default font: never a file path.
    [[nodiscard]] static std::string fontOf(const std::string& name);
    /// The page a "page" button may open: one of the page table that needs no data; 0 for any other value.
    [[nodiscard]] static int pageOf(int value);

    // The buttons' handlers.
    void detailBtnSelector(engine::Node* sender);
    void bbsBtnSelector(engine::Node* sender);
    void pageBtnSelector(engine::Node* sender);

private:
    void addButton(JsonView button);
    void Activity_getDetailHandler(int code, JsonView reply);

    Json::Value m_json;
    int m_index = 0;
    int m_activityId = 0;
    engine::WeakPtr<engine::Sprite> m_picture;
};
