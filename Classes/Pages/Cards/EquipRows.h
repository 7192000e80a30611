#pragma once
/// What every list of equipment shows of a piece: the configuration's icon in its star rim, its
/// name and stars, the fight power line and the value line of its kind. The row carries the
/// piece's id as its data; the piece itself is looked up in the store each time.

#include <string>

#include "Data/PNEquipInfo.h"

class CCBListItem;
class CCBUnitRadioGroup;
class EquipConfig;

namespace engine {
class Node;
}

class EquipRows {
public:
    /// The piece of a row, or null when the row has none or the store no longer holds it.
    [[nodiscard]] static PNEquipInfo* pieceOf(const CCBListItem* row);
    [[nodiscard]] static int idOf(const CCBListItem* row);
    /// Icon, name, stars and the two lines; `withLevel` puts the piece's level on the head.
    static void fill(CCBListItem* row, PNEquipInfo* piece, bool withLevel);
    /// "攻击: %d", "防御: %d" or "生命: %d" by kind; a treasure shows the first figure it has.
    [[nodiscard]] static std::string valueLine(const PNEquipInfo* piece);
    [[nodiscard]] static std::string powerLine(const PNEquipInfo* piece);
    [[nodiscard]] static int typeOf(const PNEquipInfo* piece);
    [[nodiscard]] static int starOf(const PNEquipInfo* piece);

    /// The two sort tabs every equipment list has, quality (selected) and level; the third of
    /// the layout is hidden. The group's selector is left to the page.
    static void configSortTabs(CCBUnitRadioGroup* radio);
    /// A row's icon tapped: the piece's card in its one-button form, which only closes.
    static void showCard(engine::Node* row);
};
