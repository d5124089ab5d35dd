/*
 * Checks the console parts by what a simulated PC records: port writes, beeps and the screen.
 */
#include "console/beep.h"
#include "console/keys.h"
#include "platform/linux/tick_schedule.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

namespace {

TEST(Beep, LastsOneTickAndLeavesTheSpeakerOff)
{
    ModelPc pc;
    // The high bits are set to show that the beep keeps them: F1 becomes F3, then F0.
    pc.pc.write_port(0x61, 0xF1);
    pc.pc.port_log.clear();
    pc.press("{F2}");
    EXPECT_EQ(pc.last_beep_length, TICK_PERIOD);
    EXPECT_EQ(pc.pc.port_log, "43=B6 42=00 42=07 61? 61=F3 61=F0 ");
}

TEST(Beep, EndsEvenWhenItMissesATick)
{
    ModelPc pc;
    // Runs the tick handler an extra time, so a counter can jump past the value that ends the
    // beep.
    pc.before_tick = tick_isr;
    pc.press("{F2}");
    EXPECT_EQ(pc.take_beeps(), 1);
}

TEST(Keys, AYesOrNoIsEchoedInLowerCase)
{
    VirtualPc pc;
    pc.start([] {
        while (con_ask_yes_no() == ANSWER_YES) {
        }
    });
    pc.press("xYyN");
    EXPECT_EQ(pc.screen().row(1), "yyn");
    EXPECT_TRUE(pc.ended());
}

TEST(Tick, ACounterStopsAtItsTop)
{
    // The second step must stay at 0xFFFF, not wrap to 0.
    TickCounter counter = 0xFFFE;
    tick_advance(counter);
    tick_advance(counter);
    EXPECT_EQ(counter, 0xFFFF);
}

} // namespace
