#pragma once
/// A gallery sample's battle record is read from a made-up reply, and reading a record applies it
/// to the player's stores as a real fight's does; the result pages read the level and experience
/// from there as their show plays. Made before the record, this node keeps everything a fight
/// reply can change: the profile (team places, side counts and timers included), the heroes, the
/// bag, the equipment, the treasures, their scraps and the box size. Added to the sample's page,
/// it puts all of it back as it was once the page leaves the screen, so that a page shown for a
/// picture leaves the player as it found them. Samples come one after another, and the next is
/// made while the last one's page still shows: the last one gives back first, so that the next
/// keeps the player's own stores and not the last sample's.

#include "Data/PNAllHeroData.h"
#include "Data/PNBagData.h"
#include "Data/PNEquipData.h"
#include "Data/PNFragmentData.h"
#include "Data/PNTreasureGroupData.h"
#include "Data/PNUserData.h"
#include "engine/Node.h"

class SampleFightTakenBack final : public engine::Node {
public:
    SampleFightTakenBack();
    ~SampleFightTakenBack() override;
    static SampleFightTakenBack* before();

    void onExit() override;
    /// Puts the stores back, once; for a sample whose page did not come.
    void takeBack();

private:
    // The stores as they were when kept: a logout in between makes new ones, which stay untouched.
    engine::RefPtr<PNUserData> m_user;
    engine::RefPtr<PNAllHeroData> m_heroStore;
    engine::RefPtr<PNBagData> m_bagStore;
    engine::RefPtr<PNEquipData> m_equipmentStore;
    engine::RefPtr<PNTreasureGroupData> m_treasureStore;
    engine::RefPtr<PNFragmentData> m_scrapStore;
    PNUserValues m_profile;
    PNAllHeroData::Contents m_heroes;
    PNBagData::Contents m_bag;
    InsertionMap<PNEquipInfo> m_equipment;
    InsertionMap<PNTreasureGroupInfo> m_treasures;
    InsertionMap<PNFragmentInfo> m_scraps;
    int m_boxCards = 0;
    bool m_takenBack = false;
    /// The one keeper whose stores are not yet given back.
    static SampleFightTakenBack* s_holding;
};
