/*
 * Checks the serial code at three levels: the port accesses made on opening and closing, the
 * timing of a queued byte, and the receiver's replies. Time passes in ticks that the tests hand
 * out themselves, so each limit can be met exactly.
 */
#include "model/uart/sender.h"
#include "model/uart/uart.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Uart, IsOpenedAndClosedRegisterByRegister)
{
    ModelPc pc;
    // Taking the log out also empties it, so the later check sees the closing accesses alone.
    EXPECT_EQ(std::exchange(pc.pc.port_log, ""),
              "3F9=00 3FB=80 3F8=C0 3F9=00 3FB=07 3FC? 3FC=02 3FC? 3FC=0B "
              "3FD? 21? 21=A8 3FD=00 20=20 3F9=01 ");
    pc.press("{F10}y");
    EXPECT_EQ(pc.pc.port_log, "3FC? 3FC=09 21=B8 3F9=00 3FC=00 ");
}

// There is room for one waiting byte: the second call replaces '1', and just '2', hex 32, goes
// out, once.
TEST(Sender, TheLastByteQueuedLeavesOnTheSecondTick)
{
    ModelPc pc;
    tx_queue('1');
    tx_queue('2');
    pc.pass_ticks(1);
    EXPECT_EQ(hex(pc.cable.sent_by_pc()), "");
    pc.pass_ticks(1);
    EXPECT_EQ(hex(pc.cable.sent_by_pc()), "32");
    pc.pass_ticks(5);
    EXPECT_EQ(hex(pc.cable.sent_by_pc()), "32");
}

TEST(Receiver, AnswersStxAndAnEotThatFollowsInTime)
{
    // In a script, a number is a byte that arrives, "!" before it a framing error, "t" a tick, and
    // "raw" the start of an image transfer.
    const struct {
        // An EOT three ticks after the STX is answered with 04; after four it is handed over
        // instead. A good byte in between, such as 65 (hex 41), also ends the wait, but one with a
        // framing error is dropped and does not.
        const char *script, *answered, *handed_over;
    } cases[] = {
        {"2", "06", ""},
        {"2 t t t 4 t t 4", "06 04", "04"},
        {"2 t t t t 4", "06", "04"},
        {"2 t t 65 4", "06", "41 04"},
        {"4", "", "04"},
        {"raw 2", "", "02"},
        {"2 t t raw 4", "06 04", ""},
        {"2 t t !65 4 !2", "06 04", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ModelPc pc;
        Bytes handed_over;
        std::istringstream script(c.script);
        for (std::string step; script >> step;) {
            if (step == "t")
                pc.pass_ticks(1);
            else if (step == "raw")
                rx_raw_mode = true;
            else
                pc.receive({static_cast<std::uint8_t>(decimal_value(step)), step[0] == '!'});
            // Clearing the flag while reading it keeps a byte from being collected again on the
            // next step.
            if (rx_ready.exchange(false))
                handed_over.push_back(rx_byte);
        }
        // A queued answer needs two ticks to leave, so the last one would be missed without these.
        pc.pass_ticks(2);
        EXPECT_EQ(hex(pc.cable.sent_by_pc()), c.answered);
        EXPECT_EQ(hex(handed_over), c.handed_over);
    }
}

} // namespace
