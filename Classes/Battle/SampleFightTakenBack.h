#pragma once
/// A gallery sample's battle record is read from a made-up reply, and reading a record applies it
/// to the player's stores as a real fight's does; the result pages read the level and experience
/// from there as their show plays. Made before the record, this node keeps what the reply will
/// change; added to the sample's page, it puts it back once the page leaves the screen, so that a
/// page shown for a picture leaves the player as it found them. It takes back the level,
/// experience and lead, the items of "change", and the equipment pieces and treasures by id.

#include <json/value.h>

#include "engine/Node.h"

class SampleFightTakenBack final : public engine::Node {
public:
    explicit SampleFightTakenBack(Json::Value reply);
    static SampleFightTakenBack* before(const Json::Value& reply) {
        return engine::makeWith<SampleFightTakenBack>(reply);
    }

    void onExit() override;
    /// Puts the stores back, once; for a sample whose page did not come.
    void takeBack();

private:
    Json::Value m_reply;
    int m_level = 0, m_exp = 0, m_nextExp = 0, m_lead = 0;
    bool m_takenBack = false;
};
