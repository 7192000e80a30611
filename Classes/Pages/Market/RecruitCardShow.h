#pragma once
/// The show of what a recruiting draw won, shared by the recruiting pages: the first card pops in
/// over the screen, each tap brings the next one while a copy of the one before flies to the
/// heroes button, and the tap after the last card (or the confirm button of the intro) ends it.
/// The movie's handlers keep the show alive until the movie has gone.

#include <string>
#include <vector>

#include "Units/CCBUnitCard.h"
#include "engine/Callback.h"
#include "engine/Ref.h"
#include "frame/ReceiveMovie.h"

class RecruitCardShow : public engine::Ref {
public:
    static constexpr int kShineTag = 259;
    static constexpr int kPurpleSoul = 1409;
    static constexpr int kGoldSoul = 1509;
    static constexpr int kPatchRim = 5;
    static constexpr int kShineStar = 3;
    static constexpr int kHeroesPage = 200;
    static constexpr int kFlyZ = 500;

    static RecruitCardShow* create() { return engine::makeWith<RecruitCardShow>(); }

    /// The souls get a rim of their own and no level, as the ingot draws show them; without it
    /// every card after the first shows the level and only hero fragments get a rim.
    void setSoulRims(bool on) { m_soulRims = on; }
    /// Whether the last card asks for a tap to return.
    void setReturnPrompt(bool on) { m_returnPrompt = on; }
    /// Every tap ends the show, whatever cards are left.
    void setOneTapEnds(bool on) { m_oneTapEnds = on; }
    /// What the tap after the last card does; without it the card flies to the heroes button and
    /// the show ends.
    void setLastTap(engine::Callback<> onLastTap) { m_lastTap = std::move(onLastTap); }

    /// Shows `rewards` (configuration ids, in order) at `level` on the top layer; false when the
    /// first one cannot be shown.
    bool start(std::vector<int> rewards, int level);
    /// A copy of reward [index - back] flies from the current card to the heroes button, on the
    /// scene (above the pages) or on the top layer.
    void careAction(bool onScene, int back);
    /// The movie goes, and the guide hears that the recruiting is over.
    void close();

    void receiveMovieSelector(engine::Node* sender);
    void receiveMovie_btnSelector(engine::Node* sender);
    void receiveMovie_sceneCoverSelector(engine::Node* sender);
    /// Taps on the cover go to the show from now on, before the intro has ended too.
    void takeTaps();
    /// "received <name> x 1" of the shown reward.
    [[nodiscard]] std::string receiveLabelText() const;

    [[nodiscard]] ReceiveMovie* getMovie() const { return m_movie.get(); }
    [[nodiscard]] const std::vector<int>& getRewards() const { return m_rewards; }
    [[nodiscard]] int getIndex() const { return m_index; }

private:
    [[nodiscard]] CCBUnitCard* rewardCard(int index) const;
    void showNext();
    void showPrompts(bool last);
    /// A light sweeps across the current card when reward [index - back] has more than three stars.
    void playCardAnimation(int back, float delay);

    std::vector<int> m_rewards;
    int m_index = 0;
    int m_level = 1;
    bool m_soulRims = false;
    bool m_returnPrompt = true;
    bool m_oneTapEnds = false;
    engine::Callback<> m_lastTap;
    engine::WeakPtr<CCBUnitCard> m_currentCard;
    engine::WeakPtr<ReceiveMovie> m_movie;
};
