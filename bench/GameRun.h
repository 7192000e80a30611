#pragma once
/// One run of the whole game, logged in as the veteran against a stand-in of its own, in a child
/// process started afresh (the game's singletons keep what one login leaves, and the other
/// measures start games of their own): the launch to the entry page, every page opened twice
/// and then in rounds, a still page left alone and the background, the login reply grown to
/// many heroes, and the hero list dragged for many heroes and for few. Its figures are read by
/// the measures that report them; the run happens once, on the first read.

#include <json/value.h>

namespace benchmark {
class State;
}

namespace bench {

class GameRun {
public:
    /// Rounds over every page for the memory measures.
    static constexpr int kRounds = 20;
    /// Heroes in the grown login reply.
    static constexpr int kLoginHeroes = 500;

    /// The figures of the run, made on the first call. On failure, a member "error" says why
    /// ("loginError" when only the login measure failed).
    ///   launchSeconds, peakResidentMiB
    ///   loginApplyNanos, loginParseNanos (the grown reply: parsed and applied, parsed alone)
    ///   reopenRatioP95, pagesTimed (a second opening of each page, to the end of its first frame,
    ///   against one drawn frame of it), pagesPlayingOnOpen (of them, those whose openers play the
    ///   page's show before returning)
    ///   objectsFirst/objectsLast, texturesFirst/texturesLast (the fewest alive over a second of
    ///   frames after the first round and the last), residentFirst/residentLast (KiB)
    ///   stillFrames, backgroundFrames (frames drawn in a second on a page with nothing moving, and
    ///   in the background); "stillError" when that page did not open
    ///   scroll (see HeroListScroll); "scrollError" when the list could not be dragged
    static const Json::Value& figures();
    /// The figures, or null with the benchmark stopped with the run's error, or with the
    /// measure's own (`ownError`, a member of the figures) when only that measure failed.
    static const Json::Value* figuresFor(benchmark::State& state, const char* ownError = nullptr);

    /// The option that starts the bench as the child that runs the game ("<option><fd>"): a
    /// fresh process, whose singletons no other measure has touched before.
    static constexpr const char* kChildOption = "--game-run-into=";
    /// Runs the game here and writes its figures to the file descriptor; the exit status.
    static int runAsChild(int fd);

private:
    static Json::Value runInChild();
    static Json::Value run();
};

}  // namespace bench
