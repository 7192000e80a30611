// The fireworks that the victory page and the colour popup share: bursts at their rhythm, every
// spark inside the screen's margins, lit one after another and gone after its moment, and no
// burst once the node has gone.
#include <gtest/gtest.h>

#include "SharedUnitFixture.h"
#include "frame/Fireworks.h"
#include "frame/View.h"

namespace {

constexpr Fireworks::Rhythm kRhythm{.sparksPerBurst = 3, .burstEvery = 3.0f, .soundEvery = 2.0f};
constexpr int kSecond = 60;  // frames

class FireworksShow : public SharedUnitFixture {
protected:
    void SetUp() override {
        SharedUnitFixture::SetUp();
        fireworks = Fireworks::create(kRhythm);
        scene()->addChild(fireworks.get());
    }
    int sparks() const { return static_cast<int>(fireworks->getChildrenCount()); }
    int lit() const {
        int n = 0;
        for (engine::Node* spark : fireworks->getChildren()) n += spark->isVisible() ? 1 : 0;
        return n;
    }
    engine::RefPtr<Fireworks> fireworks;
};

}  // namespace

TEST_F(FireworksShow, BurstsAtItsRhythmInsideTheScreenAndEachSparkGoes) {
    fireworks->start();
    frames(kSecond * 3 / 2);
    fireworks->start();  // again while running: the rhythm keeps its phase
    frames(kSecond * 3 / 2 - 5);
    EXPECT_EQ(sparks(), 0) << "the first burst waits one period";
    frames(10);
    ASSERT_EQ(sparks(), kRhythm.sparksPerBurst);
    EXPECT_EQ(lit(), 1) << "the sparks light one after another";
    for (engine::Node* spark : fireworks->getChildren()) {
        const engine::Vec2 at = spark->getPosition();
        EXPECT_GE(at.x, Fireworks::kMargin);
        EXPECT_GE(at.y, Fireworks::kMargin);
        EXPECT_LT(at.x, View::designWidth());
        EXPECT_LT(at.y, View::designHeight());
    }
    const float lastGoes = Fireworks::kStagger * float(kRhythm.sparksPerBurst - 1) + Fireworks::kShown;
    frames(static_cast<int>(lastGoes * kSecond) + 5);
    EXPECT_EQ(sparks(), 0) << "each spark goes after its moment";

    fireworks->createStar();
    EXPECT_EQ(sparks(), kRhythm.sparksPerBurst) << "a burst on demand comes at once";
    fireworks->removeFromParent(true);
    frames(2 * kSecond * 3);
    EXPECT_EQ(sparks(), kRhythm.sparksPerBurst) << "no burst after the node has gone";
}
