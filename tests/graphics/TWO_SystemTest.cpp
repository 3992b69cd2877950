// The plain world-to-device mapping of the world coordinate system.
#include "graphics/TWO_System.h"

#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

class WorldSystemTest : public QuarvoTest {};

TEST_F(WorldSystemTest, ConvertsWithHalvesToEven) {
    // World x 0..10 onto device 100..120 (2 pixels a unit), world y 0..10 onto device 40..0.
    TWO_SystemEx world(0, 0, 10, 10, 100, 40, 120, 0);
    EXPECT_EQ(world.WorldXS, 0.5);
    EXPECT_EQ(world.WorldYS, -0.25);
    EXPECT_EQ(world.ConWX(0), 100);
    EXPECT_EQ(world.ConWX(10), 120);
    EXPECT_EQ(world.ConWX(0.25), 100);
    EXPECT_EQ(world.ConWX(0.75), 102);
    EXPECT_EQ(world.ConWX(-0.25), 100);
    EXPECT_EQ(world.ConWY(10), 0);
    EXPECT_EQ(world.ConWY(0.625), 38);
    EXPECT_EQ(world.ConWY(0.875), 36);
}

TEST_F(WorldSystemTest, EmptyRangesAreWidened) {
    TWO_SystemEx world(5, 5, 5, 5, 10, 10, 10, 10);
    EXPECT_EQ(world.WorldX2, 6);
    EXPECT_EQ(world.WorldY2, 4);
    EXPECT_EQ(world.WorldVX2, 11);
    EXPECT_EQ(world.WorldVY2, 9);
    EXPECT_EQ(world.ConWX(6), 11);
    EXPECT_EQ(world.ConWY(4), 9);
}

} // namespace
} // namespace quarvo::test
