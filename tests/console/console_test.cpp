#include "console/beep.h"
#include "platform/linux/tick_schedule.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(Beep, LastsOneTickAndLeavesTheSpeakerOff)
{
    ModelPc pc;
    pc.pc.write_port(0x61, 0xF1);
    pc.press("{F2}");
    EXPECT_EQ(pc.last_beep_length, TICK_PERIOD);
    EXPECT_EQ(pc.pc.read_port(0x61), 0xF0);
}

TEST(Beep, EndsEvenWhenItMissesATick)
{
    ModelPc pc;
    pc.before_tick = tick_isr;
    pc.press("{F2}");
    EXPECT_EQ(pc.take_beeps(), 1);
}

TEST(Tick, ACounterStopsAtItsTop)
{
    TickCounter counter = 0xFFFE;
    tick_advance(counter);
    tick_advance(counter);
    EXPECT_EQ(counter, 0xFFFF);
}

} // namespace
