/*
 * Checks that the bag and the account's stored stuff agree, and taps the reward show closed
 * through its own button.
 */
#include "UpkeepFixture.h"

#include "Units/CCBUnitButton.h"
#include "frame/ReceiveMovie.h"

void UpkeepFixture::expectBagAgrees(int confId) {
    EXPECT_EQ(bagCount(confId), storedCount(account()["stuff"], confId)) << confId;
}

bool UpkeepFixture::closeMovie() {
    // A show that does not appear in time yields false.
    if (!player.waitUntil([] { return ReceiveMovie::currentInstance() != nullptr; }, kReplyWait, "the show"))
        return false;
    player.step(60);
    if (!player.tap(ReceiveMovie::currentInstance()->getBtn())) return false;
    player.step(2);
    return true;
}
