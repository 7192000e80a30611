#pragma once
/// Base of the records of the configuration tables (heroes, equipment, props, skills,
/// treasures, fates), and the game's fixed item-id rules.

#include <json/value.h>

#include <string>

#include "frame/VOBase.h"

class ObjectConfig : public VOBase {
public:
    bool initWithValue(const Json::Value& value) override;

    int tag = 0;
    int star = 0;
    /// The tag in decimal: the language bundle of the record's texts.
    std::string bundle;

    /// The language table's "name"/"desc" of the bundle when it has one, else the element's own.
    [[nodiscard]] std::string getName() const;
    [[nodiscard]] std::string getDesc() const;
    /// The item icon picture of the tag.
    [[nodiscard]] virtual std::string getIcon() const;
    /// The icon picture of an item id ("item/icon_<id>.png", else its "img_" picture).
    static std::string itemIcon(int id);

    // --- fixed ids -----------------------------------------------------------------------------
    /// 4 hero (4000+), 3 skill (3000s), 6 (2100-2999), 2 treasure (2000-2099), 1 item
    /// (1100-1999), 9 (1000-1099), 0 below 1000.
    static int getTypeByTag(int tag);
    /// The prop record of the tag, else the record of the table its range names; null when none.
    static ObjectConfig* getByTag(int tag);
    static constexpr int getStongTag() { return 1600; }
    static constexpr int getPatchTag() { return 8000; }
    static constexpr int getPatchByTag(int t) { return 100 * t + 8000; }
    static constexpr int getHeroPaper(int t) { return 100 * t + 1110; }
    static constexpr int getTreasurePaperId(int t) { return 100 * t + 2099; }
    static constexpr int getTreasurePatch() { return 2801; }
    static constexpr int getTreasureAdvancePatch() { return 2802; }
    static constexpr int getPurpleSpirite() { return 1409; }
    static constexpr int getGoldSpirite() { return 1509; }
    static constexpr int getGiftCard() { return 1819; }
    static constexpr int getRedPacket() { return 6001; }
    static constexpr int getHorsePatch() { return 45331; }
    static constexpr int getHeroMaxCount() { return 50; }
    /// Level cap by star: 1-5 give 30, 35, 40, 45, 50; any other v gives v - 1.
    static int heroMaxLv(int star);

protected:
    /// Fills the members of a subclass after the common ones.
    virtual void readMembers() {}
};
