#include "model/link/exchanges.h"

#include "console/keys.h"
#include "model/image/image.h"
#include "model/image/validation.h"
#include "model/profiles/band_profile.h"
#include "model/screens/boxes.h"
#include "model/uart/sender.h"
#include "model/uart/uart.h"
#include "platform/clock.h"
#include "platform/interrupts.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::uint8_t CMD_LINK = 'L';
constexpr std::uint8_t CMD_MODEL = 'F';
constexpr std::uint8_t CMD_READ = 'R';
constexpr std::uint8_t CMD_GET = 'G';
constexpr std::uint8_t CMD_PUT = 'P';
constexpr std::uint8_t CMD_COMMIT = 'W';
constexpr std::uint8_t CMD_TIME = 'T';

constexpr std::uint8_t REPLY_OK = 'O';
constexpr std::uint8_t REPLY_LOW_CELL = 'E';

// A letter's time-out runs from when it is queued, and it leaves up to two ticks later.
constexpr int LVA_CONFIRM_TICKS = 4;
constexpr int LINK_PAUSE_TICKS = 10;
constexpr int LINK_REPLY_TICKS = 3;
constexpr int LINK_READ_TICKS = 18;
constexpr int LINK_TIME_TICKS = 4;
constexpr int LINK_COMMIT_TICKS = 272;

constexpr int SIGNATURE_LETTERS_NEEDED = 3;

// The data takes seven cells off the writing bar, and the faster read-back the last four.
constexpr int DATA_BYTES_PER_CELL = 10;
constexpr int READ_BACK_BYTES_PER_CELL = 20;
constexpr int READ_BACK_CELLS = WRITING_BAR_CELLS - PAGER_IMAGE_SIZE / DATA_BYTES_PER_CELL;

// Empty when the time ran out.
using Reply = std::optional<std::uint8_t>;

Reply await_reply(int ticks)
{
    if (link_wait_reply(ticks) != Status::OK)
        return std::nullopt;
    return rx_byte.load();
}

Reply ask(std::uint8_t command, int ticks)
{
    tx_queue(command);
    return await_reply(ticks);
}

// Silence is always a communication error; what another reply means depends on the step.
Status expect_ok(Reply reply, ErrorCode on_other_reply = ERR_COMMUNICATION)
{
    if (reply == REPLY_OK)
        return Status::OK;
    return link_report(reply ? on_other_reply : ERR_COMMUNICATION);
}

void pause(int ticks)
{
    link_ticks = 0;
    tick_wait_until(link_ticks, ticks);
}

// The box signals it on CTS. A second look keeps a glitch from stopping the work.
bool box_voltage_is_low()
{
    if (!com_cts_is_set())
        return false;
    pause(LVA_CONFIRM_TICKS);
    return com_cts_is_set();
}

Status warn_low_voltage()
{
    com_set_rts(false);
    scr_low_voltage_box();
    con_wait_for_escape();
    com_set_rts(true);
    return Status::FAILED;
}

Status receive_image(int ticks_per_byte, void (*show_progress)(int byte_index))
{
    tx_queue(CMD_GET);
    for (int i = 0; i < PAGER_IMAGE_SIZE; ++i) {
        const Reply byte = await_reply(ticks_per_byte);
        if (!byte)
            return link_report(ERR_COMMUNICATION);
        xfer_image[i] = *byte;
        show_progress(i);
    }
    return Status::OK;
}

Status report_foreign_band(std::uint8_t band_code)
{
    scr_error_box(ERR_BAND_MISMATCH);
    scr_add_band_to_error(band_family().band_letter(band_code));
    con_wait_for_escape();
    return Status::FAILED;
}

Status check_received_image()
{
    if (link_check_signature() != Status::OK)
        return link_report(ERR_MODEL_MISMATCH);
    if (link_verify_checksum() != Status::OK)
        return link_report(ERR_SUM_CHECK);

    const std::uint8_t band_code = xfer_image[layout::band_byte];
    if (band_code != band_profile().BAND_CODE && band_family().band_codes.contains(band_code))
        return report_foreign_band(band_code);
    if (img_validate_read() != Status::OK)
        return link_report(ERR_DATA);
    return Status::OK;
}

Status read_and_check_image()
{
    if (expect_ok(ask(CMD_READ, LINK_READ_TICKS)) != Status::OK)
        return Status::FAILED;
    if (receive_image(LINK_READ_TICKS, [](int) {}) != Status::OK)
        return Status::FAILED;
    return check_received_image();
}

// The time of day moves once a tick, whatever the processor's speed.
void wait_for_clock_to_move()
{
    const std::uint8_t hundredths = clock_time_of_day().hundredths;
    while (clock_time_of_day().hundredths == hundredths)
        platform_idle();
}

Status send_data()
{
    const Reply reply = ask(CMD_PUT, LINK_REPLY_TICKS);
    if (reply != REPLY_OK)
        return link_report(reply == REPLY_LOW_CELL ? ERR_LOW_CELL : ERR_COMMUNICATION);

    for (int i = 0; i < PAGER_IMAGE_SIZE; ++i) {
        wait_for_clock_to_move();
        com_transmit(xfer_image[i]);
        if (i % DATA_BYTES_PER_CELL == 0)
            scr_shorten_writing_bar(WRITING_BAR_CELLS - 1 - i / DATA_BYTES_PER_CELL);
    }
    return expect_ok(await_reply(LINK_REPLY_TICKS), ERR_SUM_CHECK);
}

void show_read_back_progress(int byte_index)
{
    if (byte_index % READ_BACK_BYTES_PER_CELL == 0)
        scr_shorten_writing_bar(READ_BACK_CELLS - 1 - byte_index / READ_BACK_BYTES_PER_CELL);
}

// Judged by its checksum alone: a box need not return the very bytes that it was sent.
Status read_back()
{
    if (receive_image(LINK_REPLY_TICKS, show_read_back_progress) != Status::OK)
        return Status::FAILED;
    if (link_verify_checksum() != Status::OK)
        return link_report(ERR_SUM_CHECK);
    return Status::OK;
}

// A stray "O" that comes before "W" has left is no answer to it. Taken for one, it would let "T"
// replace the "W", and a pager that was never written would pass for written.
Status commit()
{
    const Reply reply = ask(CMD_COMMIT, LINK_COMMIT_TICKS);
    return tx_state == TX_IDLE ? expect_ok(reply) : link_report(ERR_COMMUNICATION);
}

void send_time_of_day()
{
    const TimeOfDay now = clock_time_of_day();
    const auto sum = static_cast<std::uint8_t>(now.hour + now.minute + now.second);
    for (const std::uint8_t byte : {now.hour, now.minute, now.second, sum}) {
        while (tx_state != TX_IDLE)
            platform_idle();
        tx_queue(byte);
    }
    // The settings are already committed, so the reply cannot change the outcome.
    await_reply(LINK_READ_TICKS);
}

// A pager may decline the clock; only silence is a failure.
Status set_clock()
{
    const Reply reply = ask(CMD_TIME, LINK_TIME_TICKS);
    if (!reply)
        return link_report(ERR_COMMUNICATION);
    if (reply == REPLY_OK)
        send_time_of_day();
    return Status::OK;
}

Status write_and_commit_image()
{
    if (send_data() != Status::OK || read_back() != Status::OK || commit() != Status::OK)
        return Status::FAILED;
    return set_clock();
}

Status in_raw_mode(Status (*exchange)())
{
    rx_raw_mode = true;
    const Status status = exchange();
    rx_raw_mode = false;
    return status;
}

} // namespace

Status link_check_box()
{
    if (!com_port_open)
        return link_report(ERR_COMMUNICATION);
    if (box_voltage_is_low())
        return warn_low_voltage();

    // An automatic answer may still be on its way out; "L" would replace it.
    do
        pause(LINK_PAUSE_TICKS);
    while (tx_state != TX_IDLE);

    if (expect_ok(ask(CMD_LINK, LINK_REPLY_TICKS)) != Status::OK)
        return Status::FAILED;
    return expect_ok(ask(CMD_MODEL, LINK_REPLY_TICKS), ERR_MODEL_MISMATCH);
}

Status link_read_image()
{
    return in_raw_mode(read_and_check_image);
}

Status link_write_image()
{
    scr_now_writing();
    const Status status = in_raw_mode(write_and_commit_image);
    scr_shorten_writing_bar(0);
    return status;
}

Status link_check_signature()
{
    const auto letters = img_bytes(xfer_image, layout::signature);
    return status_of(std::ranges::count(letters, band_family().IMAGE_SIGNATURE) >=
                     SIGNATURE_LETTERS_NEEDED);
}

Status link_verify_checksum()
{
    return status_of(img_get_field(xfer_image, layout::checksum) == IMAGE_CHECKSUM(xfer_image));
}

Status link_wait_reply(int ticks)
{
    link_ticks = 0;
    rx_ready = false;
    while (link_ticks < ticks) {
        if (rx_ready) {
            rx_ready = false;
            return Status::OK;
        }
        platform_idle();
    }
    return Status::FAILED;
}

Status link_report(ErrorCode error)
{
    scr_error_box(error);
    con_wait_for_escape();
    return Status::FAILED;
}
