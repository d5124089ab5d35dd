/*
 * Runs the model program: hooks Ctrl-C and the timer tick, asks the opening questions, loads the
 * standard data and opens the serial port. It then alternates between the ID and option screens,
 * chosen by screen_mode, until a command clears app_running. The hooks are taken out again at the
 * end.
 */
#include "model/app/app.h"

#include "console/beep.h"
#include "console/break_guard.h"
#include "console/keys.h"
#include "console/settings_record.h"
#include "console/tick.h"
#include "model/editor/commands.h"
#include "model/editor/editor.h"
#include "model/image/image.h"
#include "model/screens/boxes.h"
#include "model/tables/modes.h"
#include "model/uart/uart.h"
#include "platform/files.h"

#include <optional>

namespace {

constexpr int EIGHT_DATA_BITS = 3;
constexpr int NO_PARITY = 0;
constexpr int STOP_BITS = 2;

void app_init_tables()
{
    // Must come before ask_for_port: its con_beep waits for ticks and would never return without
    // the handler.
    tick_install();
    app_running = true;
    freq_data_mode = cd1_mode = cd8_mode = false;
    rx_raw_mode = rx_ready = rx_stx_pending = false;

    scr_freq_data_prompt();
    freq_data_mode = con_ask_yes_no() == ANSWER_YES;

    // Init leaves the pager's own bytes alone, and no pager has been read yet.
    pager_image.fill(0xFF);
    img_init_defaults();
}

std::optional<int> port_from_settings_file()
{
    const OpenedFile file = file_open(SETTINGS_FILE_NAME, FileAccess::READ_ONLY);
    if (file.error != FileError::NONE)
        return std::nullopt;

    SettingsRecord settings{};
    // Reads just the first field of the record, the port number.
    const std::size_t count = file_read(file.handle, file_bytes_of(settings.com_port));
    static_cast<void>(file_close(file.handle));
    // An empty file counts as a missing one, so the user is asked for the port.
    if (count == 0)
        return std::nullopt;
    return settings.com_port;
}

bool is_com_port(int port)
{
    return port == 1 || port == 2;
}

int ask_for_port()
{
    scr_com_port_prompt();
    // Enter alone takes port 1. Each digit replaces the one before: 1, 2, Enter gives port 2,
    // while 7, Enter beeps and asks on.
    for (int port = 1;;) {
        const char c = con_read_key().byte;
        if (is_digit(c)) {
            scr_com_port_digit(c);
            port = c - '0';
        } else if (c == KEY_ENTER) {
            if (is_com_port(port))
                return port;
            con_beep();
        }
    }
}

// With any other number in the settings file, the program runs without a port.
void open_port()
{
    const std::optional<int> stored = port_from_settings_file();
    const int port = stored ? *stored : ask_for_port();
    if (is_com_port(port))
        com_open(port, COM_DIVISOR, EIGHT_DATA_BITS, NO_PARITY, STOP_BITS,
                 port == 1 ? COM_IRQ_PORT1 : COM_IRQ_PORT2);
}

} // namespace

void app_main()
{
    brk_install();
    app_init_tables();
    open_port();

    // An edit function returns when its visit ends, and the next pass picks the screen anew.
    while (app_running) {
        if (screen_mode == SCREEN_ID)
            edit_id_screen();
        else
            edit_option_screen();
    }

    // DOS does not restore these vectors itself; a tick after the exit would jump into freed
    // memory. The Ctrl-C guard goes last, so that Ctrl-C cannot end the program while the tick is
    // still hooked.
    tick_remove();
    com_close();
    brk_remove();
}
