/*
 * Runs whole read and write exchanges between the PC program and a simulated cable, interface box
 * and pager. Keys start an exchange, the cable logs the bytes of both directions in one
 * transcript, and a fault function can watch, change or drop a byte by its place there. The tests
 * compare the bytes, their timing in ticks, the screen, the messages and the images on both sides.
 * The later ones cover what surrounds a write: the flags in the image, the check of the codes and
 * the stepping of a series.
 */
#include "model/app/app.h"
#include "model/image/image.h"
#include "model/uart/sender.h"
#include "platform/linux/tick_schedule.h"
#include "tests/model/model_pc.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Places in the transcript of a write, which counts the bytes of both directions.
enum Place : std::size_t {
    // A + 2 passes a reply and the next command, and the + 1 after 70 image bytes passes one
    // command. So the first image runs from 7 to 76, the data from 79 to 148 and the read-back
    // from 151 to 220, and the reply to the clock at 229 is the last of 230 bytes.
    L = 0,
    L_REPLY,
    F_REPLY = L_REPLY + 2,
    R_REPLY = F_REPLY + 2,
    IMAGE = R_REPLY + 2,
    P_REPLY = IMAGE + 70 + 1,
    DATA,
    VERDICT = DATA + 70,
    READ_BACK = VERDICT + 2,
    W_REPLY = READ_BACK + 70 + 1,
    T_REPLY = W_REPLY + 2,
    CLOCK,
    CLOCK_REPLY = CLOCK + 4,
};

// An empty result drops the byte. Both directions share the count, so nothing passes from that
// place on.
Cable::Fault cut_from(std::size_t first_lost)
{
    return [=](std::size_t place, std::uint8_t byte) {
        return place < first_lost ? std::optional(byte) : std::nullopt;
    };
}

Cable::Fault flip(std::size_t spoiled, std::uint8_t bits = 0x10)
{
    return [=](std::size_t place, std::uint8_t byte) {
        return static_cast<std::uint8_t>(place == spoiled ? byte ^ bits : byte);
    };
}

// Calls `look` as each byte is sent.
Cable::Fault watch(const std::function<void(std::size_t place)>& look)
{
    return [=](std::size_t place, std::uint8_t byte) {
        look(place);
        return byte;
    };
}

void change_pager(ModelPc& pc, int at, const std::string& bytes)
{
    Pager::Image& image = pc.cable.box.pager.image;
    std::ranges::copy(from_hex(bytes), &image.at(at));
    // Without a new checksum the exchange would end at the sum check and never reach the case
    // under test.
    image = sealed(image);
}

// The checksum leaves out the four bytes before them, which hold no setting.
std::string settings_of(const Pager::Image& image)
{
    return hex(std::span(image).subspan(4));
}

TEST(Link, EveryBandWritesAPagerAndReadsItBack)
{
    for (const char band : BANDS) {
        for (const SimTime character_time : {CHARACTER_TIME, SimTime(0)}) {
            SCOPED_TRACE(band);
            ModelPc pc({.band = band, .character_time = character_time});
            Pager::Image expected = pc.cable.box.pager.image;
            // The PC's code replaces the pager's own: 1398104 / 8 = 174763, or 2AAAB hex, stands
            // in 18 bits after a leading one bit. Its decimal digits are repeated from byte 50.
            std::ranges::copy(from_hex("D5 55 7F"), &expected[13]);
            std::ranges::copy(from_hex("13 98 10 4C"), &expected[50]);
            expected = sealed(expected);

            // Moves midnight so that it is 23:59:59 when the clock is sent. In hex that is 17 3B
            // 3B, and the 8D after them is their sum, 23 + 59 + 59 = 141.
            pc.cable.fault = watch([&](std::size_t place) {
                if (place == W_REPLY)
                    pc.midnight = pc.now - 24h + 1s;
            });
            pc.press("{F5}y");
            EXPECT_TRUE(pc.on_page());
            EXPECT_EQ(hex(pc.cable.sent_by_pc()),
                      hex(write_on_the_wire(expected) + from_hex("17 3B 3B 8D")));
            EXPECT_EQ(hex(pc.cable.box.pager.image), hex(expected));
            EXPECT_EQ(pc.cable.box.pager.clock, (Pager::Clock{23, 59, 59}));

            pc.enter(1, "8");
            pc.cable.transcript.clear();
            pc.press("{F4}y");
            EXPECT_EQ(pc.cable.sent_by_pc(), bytes_of("LFRG"));
            EXPECT_EQ(pc.id_value(1), "1398104");
            EXPECT_EQ(image_hex(), hex(expected));
        }
    }
}

TEST(Link, AWriteKeepsItsPace)
{
    ModelPc pc;
    pc.press("{F5}y");
    const auto tick_of = [&](std::size_t place) {
        return pc.cable.transcript.at(place).sent_at / TICK_PERIOD;
    };
    EXPECT_EQ(tick_of(L), 10 + 2);
    for (std::size_t i = 1; i < 70; ++i)
        ASSERT_EQ(tick_of(DATA + i), tick_of(DATA + i - 1) + 1);
    EXPECT_EQ(tick_of(CLOCK + 3) - tick_of(L), 138);
}

TEST(Link, TheScreenFollowsTheExchange)
{
    ModelPc pc;
    std::vector<Picture> screens;
    pc.cable.fault = watch([&](std::size_t) { screens.push_back(pc.screen()); });
    pc.press("{F5}Y");
    EXPECT_EQ(screens[L].below_header(), Picture({{22, 13, "{ READY TO WRITE }"}}).below_header());
    EXPECT_EQ(screens[L].cursor, (At{38, 13}));

    // The first data byte takes a cell away and so does each tenth one after it: bytes 1, 11 and
    // so on to 61 take seven of the eleven, which leaves four at the verdict.
    const std::pair<std::size_t, int> bar_cells[] = {
        {DATA, 11}, {DATA + 1, 10}, {DATA + 10, 10}, {DATA + 11, 9}, {VERDICT, 4}, {W_REPLY, 0},
    };
    for (const auto& [place, cells] : bar_cells)
        EXPECT_EQ(screens[place].below_header(),
                  Picture({{22, 13, "{ NOW WRITING }"},
                           {20, 15, "WAITING TIME:{" + std::string(cells, ' ') + '}'}})
                      .below_header());

    pc.press("{F4}y");
    EXPECT_EQ(screens.back().below_header(), Picture({{22, 13, "{ NOW READING }"}}).below_header());
}

TEST(Link, TheReadBackTakesTheBarsLastCells)
{
    // A cell lasts twenty bytes here, twice as long as for the data: bytes 21 and 61 each take one
    // away.
    for (const auto& [bytes, cells] : {std::pair{20, 3}, {21, 2}, {60, 1}, {61, 0}}) {
        ModelPc pc;
        std::string bar;
        pc.cable.fault = cut_from(READ_BACK + bytes);
        pc.before_tick = [&] { bar = pc.screen().row(15); };
        pc.press("{F5}y");
        EXPECT_EQ(bar,
                  Picture({{20, 15, "WAITING TIME:{" + std::string(cells, ' ') + '}'}}).row(15));
    }
}

TEST(Link, AReadIsDecodedAndItsCopiesAreMadeAgain)
{
    ModelPc pc({.freq_data = true});
    change_pager(pc, 3, "00");
    change_pager(pc, 12, "F0");
    change_pager(pc, 19, "78 03 02 03 A5");
    change_pager(pc, 30, "12 3D 45 CC CC CC");
    // Byte 47 is fixed and becomes FF, while 48 and 49 keep what was read. Bytes 50 to 53 get the
    // digits 1234560 again and not the zeros put here, even though the page shows NONE.
    change_pager(pc, 47, "00 00 00 00 00");
    pc.press("{F4}y");
    EXPECT_EQ(pc.id_value(1), " NONE ");
    EXPECT_EQ(pc.id_value(2), "2097144");
    EXPECT_EQ(pc.id_value(3), "165.0050");
    EXPECT_EQ(pc.id_value(4), "123-45      ");
    EXPECT_EQ(image_hex(3, 3), "FF");
    EXPECT_EQ(image_hex(24, 29), "CC 16 5D 00 50 CC");
    EXPECT_EQ(image_hex(47, 53), "FF 00 00 12 34 56 0C");
    EXPECT_TRUE(checksum_fits());
}

TEST(Link, EachSilenceIsACommunicationErrorAfterItsTimeOut)
{
    // The ticks run from the last byte that the PC sent, or, within an image, received.
    const struct {
        std::size_t silent_from;
        int ticks;
        const char* last_sent;
    } cases[] = {
        {L_REPLY, 1, "L"},       {F_REPLY, 1, "F"},   {R_REPLY, 16, "R"},    {IMAGE, 16, "G"},
        {IMAGE + 1, 18, "G"},    {P_REPLY, 1, "P"},   {VERDICT, 3, nullptr}, {READ_BACK, 1, "G"},
        {READ_BACK + 1, 3, "G"}, {W_REPLY, 270, "W"}, {T_REPLY, 2, "T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silent_from);
        ModelPc pc;
        pc.cable.fault = cut_from(c.silent_from);
        pc.press("{F5}y");
        EXPECT_EQ(pc.error(), "COMMUNICATION ERROR");
        // Searches from the end for the last byte that went towards the box. Before the verdict
        // that is the last image byte and no command letter, hence the nullptr in the table.
        const auto last =
            *std::ranges::find(pc.cable.transcript.rbegin(), pc.cable.transcript.rend(), true,
                               &Cable::Crossing::to_box);
        EXPECT_EQ((pc.now - last.sent_at) / TICK_PERIOD, c.ticks);
        EXPECT_EQ(last.byte, c.last_sent ? *c.last_sent : pager_image.back());
        pc.press("{ESC}");
        EXPECT_TRUE(pc.on_page());
    }
}

TEST(Link, TheReplyToTheClockIsAwaitedButNotNeeded)
{
    ModelPc pc;
    pc.cable.fault = cut_from(CLOCK_REPLY);
    pc.press("{F5}y");
    EXPECT_TRUE(pc.on_page());
    EXPECT_EQ(pc.now - pc.cable.transcript.at(CLOCK + 3).sent_at, 16 * TICK_PERIOD);
}

TEST(Link, EachWrongReplyHasItsMessageAndEndsTheExchange)
{
    const struct {
        std::size_t place;
        const char* message;
        // Shows where the PC gives up: L, F, R, G and P make 5, the data 75, the second G 76, W
        // 77, T 78 and the clock 82. A spoilt data byte is noticed only through the verdict, after
        // all 70 are sent. A wrong reply to T leaves out the clock without a message.
        std::size_t bytes_sent;
    } cases[] = {
        {L_REPLY, "COMMUNICATION ERROR", 1},
        {F_REPLY, "PAGER MODEL MISMATCH", 2},
        {R_REPLY, "COMMUNICATION ERROR", 3},
        {IMAGE + 30, "SUM-CHECK ERROR", 4},
        {P_REPLY, "COMMUNICATION ERROR", 5},
        {DATA + 30, "SUM-CHECK ERROR", 75},
        {READ_BACK + 69, "SUM-CHECK ERROR", 76},
        {W_REPLY, "COMMUNICATION ERROR", 77},
        {T_REPLY, "", 78},
        {CLOCK_REPLY, "", 82},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        ModelPc pc;
        pc.cable.fault = flip(c.place);
        pc.press("{F5}y");
        EXPECT_EQ(pc.error(), c.message);
        EXPECT_EQ(pc.cable.sent_by_pc().size(), c.bytes_sent);
    }
}

TEST(Link, APagerThatFailsAReadCheckIsNeitherTakenNorWritten)
{
    const struct {
        // Two of the five signature bytes from 63 on may differ but not three, and this check
        // comes before the band. A code of another VHF band on a VHF PC, or of the other UHF band
        // on a UHF PC, is named in the message; 31 on a PC for band E is a data error, as is the
        // unknown 26.
        char band;
        int at;
        const char *bytes, *message;
    } cases[] = {
        {'E', 63, "00 51 00 51 51", ""},
        {'E', 62, "24 00 51 00 51 00", "PAGER MODEL MISMATCH"},
        {'E', 62, "21", "FREQUENCY BAND MISMATCH (A BAND)"},
        {'J', 62, "31", "FREQUENCY BAND MISMATCH (H BAND)"},
        {'H', 62, "32", "FREQUENCY BAND MISMATCH (J BAND)"},
        {'E', 62, "31", "DATA ERROR"},
        {'E', 62, "26", "DATA ERROR"},
        {'E', 11, "F4", "DATA ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        ModelPc pc({.band = c.band});
        change_pager(pc, c.at, c.bytes);
        const std::string before = image_hex();
        pc.press("{F4}y");
        EXPECT_EQ(pc.error(), c.message);
        EXPECT_EQ(image_hex() == before, *c.message != '\0');
        pc.press("{ESC}{F5}y");
        EXPECT_EQ(pc.error(), c.message);
        EXPECT_EQ(pc.cable.sent_by_pc() == bytes_of("LFRGLFRG"), *c.message != '\0');
    }
}

TEST(Link, ALowCellStopsTheWriteBeforeTheData)
{
    ModelPc pc;
    pc.cable.box.pager.low_cell = true;
    pc.press("{F5}y");
    EXPECT_EQ(pc.error(), "PAGER LOW-CELL");
    EXPECT_EQ(pc.cable.sent_by_pc(), bytes_of("LFRGP"));
}

TEST(Link, NoSingleFaultLeavesAPagerHalfWrittenOrClaimsSuccess)
{
    ModelPc pc;
    const Pager old_pager = pc.cable.box.pager;
    pc.press("{F5}y");
    const std::string new_settings = settings_of(pc.cable.box.pager.image);
    ASSERT_EQ(pc.cable.transcript.size(), CLOCK_REPLY + 1);

    // Tries a loss, a flipped bit and an inverted byte at each of the 230 places. Either the new
    // settings are in the pager, or its old image is untouched and the PC is not back on its page.
    // New settings together with a message are allowed, as when the reply to W is lost.
    for (std::size_t place = 0; place <= CLOCK_REPLY; ++place) {
        for (const Cable::Fault& fault : {cut_from(place), flip(place), flip(place, 0xFF)}) {
            SCOPED_TRACE(place);
            pc.cable.box.pager = old_pager;
            pc.cable.transcript.clear();
            pc.cable.fault = fault;
            pc.press("{F5}y");
            const bool written = settings_of(pc.cable.box.pager.image) == new_settings;
            ASSERT_TRUE(written || (pc.cable.box.pager.image == old_pager.image && !pc.on_page()));

            // The user takes a second over the message. A "W" spoilt into a "G" is still being
            // answered for about that long.
            pc.pass_ticks(18);
            pc.cable.box.pager = old_pager;
            pc.cable.fault = nullptr;
            pc.press("{ESC}{F5}y");
            ASSERT_TRUE(pc.on_page()) << pc.error();
            ASSERT_EQ(settings_of(pc.cable.box.pager.image), new_settings);
        }
    }
}

TEST(Link, AStrayOkIsNotTakenForTheCommit)
{
    ModelPc pc;
    pc.before_tick = [&] {
        // This O arrives while W is still waiting to be sent, so it cannot be the answer to it and
        // must not count as one.
        if (tx_state == TX_QUEUED && tx_byte == 'W')
            pc.cable.send_to_pc('O', pc.now);
    };
    pc.press("{F5}y");
    EXPECT_EQ(pc.error(), "COMMUNICATION ERROR");
}

TEST(Link, ADamagedUserFileNeverReachesThePager)
{
    for (const auto& [at, value] : {std::pair{62, 0x24}, {62, 0x00}, {19, 0x00}, {10, 0x3F}}) {
        SCOPED_TRACE(at);
        ModelPc pc;
        Bytes file = START_FILE;
        // The load takes these bytes, as it does not judge image values. The write does so after
        // reading the pager, and stops before P.
        file[16 + at] = static_cast<std::uint8_t>(value);
        pc.load(file);
        pc.press("{F5}y");
        EXPECT_EQ(pc.error(), "DATA ERROR");
        EXPECT_EQ(pc.cable.sent_by_pc(), bytes_of("LFRG"));
    }
}

TEST(Link, LowVoltageDropsRtsWhileItsBoxIsShown)
{
    ModelPc pc;
    pc.cable.box.low_voltage = true;
    pc.press("{F5}y");
    EXPECT_TRUE(pc.screen().shows("I/F BOX LVA"));
    EXPECT_EQ(pc.now, 4 * TICK_PERIOD);
    EXPECT_TRUE(pc.dtr && !pc.rts);
    pc.press("{ESC}");
    EXPECT_TRUE(pc.on_page() && pc.rts);
    EXPECT_EQ(pc.cable.sent_by_pc(), Bytes());

    // The voltage is still low when the read starts and recovers at the first tick, before the
    // four ticks that lead to the box are over.
    pc.before_tick = [&] { pc.cable.box.low_voltage = false; };
    pc.press("{F4}y");
    EXPECT_EQ(pc.id_value(1), "1234560");
}

TEST(Link, AnStxDuringThePauseIsAnsweredAndAStrayByteIsNoReply)
{
    ModelPc pc;
    // Tick 9 lies in the pause before L, and the STX gets its 06 there. The x comes later and must
    // neither pass for a reply nor end the exchange.
    pc.cable.send_to_pc(0x02, 9 * TICK_PERIOD);
    pc.cable.send_to_pc('x', 15 * TICK_PERIOD);
    pc.press("{F4}y");
    EXPECT_EQ(pc.cable.sent_by_pc(), bytes_of("\x06LFRG"));
    EXPECT_EQ(pc.id_value(1), "1234560");
}

TEST(Link, AnStxIsAnsweredAgainAfterAnyExchange)
{
    // The + 0 turns the enumerators into the integer type that IMAGE + 1 already has, because a
    // braced list in a range-for needs a single type.
    for (const std::size_t first_lost : {IMAGE + 1, VERDICT + 0, CLOCK_REPLY + 0}) {
        ModelPc pc;
        pc.cable.fault = cut_from(first_lost);
        pc.press("{F5}y{ESC}");
        pc.cable.transcript.clear();
        pc.cable.fault = cut_from(0);
        pc.receive({0x02});
        pc.pass_ticks(2);
        EXPECT_EQ(hex(pc.cable.sent_by_pc()), "06") << first_lost;
    }
}

TEST(Link, WithoutAPortNoRegisterIsTouched)
{
    BareModelPc pc;
    // Set before the program starts, so that the port log covers start-up and exit too. The time
    // of 0 below shows that the error comes without waiting.
    pc.has_ports = false;
    pc.start(app_main);
    pc.press("n\r{F5}y");
    EXPECT_EQ(pc.error(), "COMMUNICATION ERROR");
    EXPECT_EQ(pc.now, 0s);
    pc.press("{ESC}{F10}y");
    EXPECT_TRUE(pc.ended());
    EXPECT_EQ(pc.pc.port_log, "");
}

TEST(Link, KeysTypedDuringAWriteDoNotStartAnother)
{
    ModelPc pc;
    pc.cable.fault = watch([&](std::size_t place) {
        if (place == DATA)
            pc.type_ahead("{ESC}{^C}{F5}y");
    });
    pc.press("{F5}y");
    EXPECT_EQ(pc.cable.transcript.size(), CLOCK_REPLY + 1);
    EXPECT_TRUE(pc.on_page());
}

TEST(Read, DeclinedItKeepsTheEditsAndStillResetsTheFixedBytes)
{
    ModelPc pc;
    Bytes file = START_FILE;
    // Bytes 3 and 47 are fixed to FF. The declined read puts them right, after which nothing
    // differs from the start image.
    file[16 + 3] = file[16 + 47] = 0;
    pc.load(file);
    pc.press("{F4}n");
    EXPECT_EQ(image_hex(), hex(START_IMAGE));
    EXPECT_EQ(pc.cable.sent_by_pc(), Bytes());
}

TEST(Write, TheBpsFlagStaysInTheWorkingImageAndThePagerAlwaysGetsOne)
{
    ModelPc pc;
    pc.press("{F5}n");
    // 2C and EC differ in the two top bits, C0. The pager gets them set, while the working image
    // gains them only once option 28 is changed.
    EXPECT_EQ(image_hex(6, 6), "2C");
    EXPECT_TRUE(checksum_fits());
    pc.press("{F5}y");
    EXPECT_EQ(pc.cable.box.pager.image[6], 0xEC);
    pc.choose(28, 2);
    pc.press("{F5}{S-F6}n");
    EXPECT_EQ(image_hex(6, 6), "EC");
    EXPECT_EQ(pc.cable.transcript.size(), CLOCK_REPLY + 1);
}

TEST(Write, CodesThatWouldMakeNoSenseAreRefused)
{
    ModelPc pc;
    // Code12 also starts as 2097144. The equal codes are accepted until option 5 is changed.
    pc.enter(1, "2097144");
    pc.press("{F5}");
    EXPECT_TRUE(pc.screen().shows("READY TO WRITE"));

    pc.press("n");
    pc.choose(5, 1);
    pc.press("{F5}");
    EXPECT_EQ(pc.error(), "Code11 IS EQUAL TO Code12");

    pc.press("{ESC}");
    pc.make_none(1);
    pc.press("{S-F2}{F5}");
    EXPECT_TRUE(pc.screen().shows("READY TO WRITE"));

    pc.press("n{S-F2}");
    pc.make_none(2);
    pc.press("{F5}");
    EXPECT_TRUE(pc.screen().shows("READY TO WRITE"));
    // Both codes are NONE by now, which is accepted until {S-F3} is pressed.
    pc.press("n{S-F3}{F5}");
    EXPECT_EQ(pc.error(), "BOTH Code11 AND Code12 ARE 'NONE'.");
}

TEST(Series, StepsAcrossFramesReservedBlocksAndTheWrap)
{
    const struct {
        // {S-F2} adds 1 to Code11 and {S-F3} adds 8, passing over 2007664 to 2007671, 2045056 to
        // 2045063 and the values below 8. 2007659 + 8 lies in a block, so 2007675 is next; 2097150
        // + 8 wraps to 6 and moves on to 14. Code12 takes over the remainder modulo 8: beside
        // 2007675 it is 2097147.
        const char *mode, *code11, *next11, *next12;
    } cases[] = {
        {"", "1398105", "1398105", "2097145"},       {"{S-F2}", "1398104", "1398105", "2097145"},
        {"{S-F2}", "0001399", "0001400", "2097144"}, {"{S-F2}", "2007663", "2007672", "2097144"},
        {"{S-F2}", "2045055", "2045064", "2097144"}, {"{S-F2}", "2097151", "0000008", "2097144"},
        {"{S-F3}", "1398105", "1398113", "2097145"}, {"{S-F3}", "2007659", "2007675", "2097147"},
        {"{S-F3}", "2045050", "2045066", "2097146"}, {"{S-F3}", "2097150", "0000014", "2097150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.code11);
        ModelPc pc;
        pc.enter(1, c.code11);
        pc.press(std::string(c.mode) + "{F5}y");
        EXPECT_EQ(pc.id_value(1), c.next11);
        EXPECT_TRUE(checksum_fits());

        // A cancelled load shows what the image holds, and a read what the pager got.
        pc.press("{F7}{ESC}");
        EXPECT_EQ(pc.id_value(1), c.next11);
        EXPECT_EQ(id_text(2).view(), c.next12);
        pc.press("{F4}y");
        EXPECT_EQ(pc.id_value(1), c.code11);
    }
}

TEST(Series, StepsOnlyAfterAWriteThatSucceeded)
{
    ModelPc pc;
    // W has been answered by then, but the silence after T still ends in an error, and the series
    // must stay where it is. The cancelled write before it does not step either.
    pc.cable.fault = cut_from(T_REPLY);
    pc.press("{S-F2}{F5}n{F5}y{ESC}");
    EXPECT_EQ(pc.id_value(1), "1398104");

    pc.cable.fault = nullptr;
    pc.press("{F3}{F5}y{F2}");
    EXPECT_EQ(pc.id_value(1), "1398105");
    // Each code ends in C1, whose last digit is the shared remainder: 1398105 modulo 8 is 1.
    EXPECT_EQ(image_hex(50, 61), "13 98 10 5C CC C1 20 97 14 5C CC C1");
}

} // namespace
