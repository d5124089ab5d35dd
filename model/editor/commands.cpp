/*
 * Carries out the function-key commands that both screens share: help, read, write, load, init and
 * exit. Most ask for confirmation first, then work on pager_image and the tables decoded from it.
 * Whatever changes the image here updates its checksum afterwards. Commands report nothing back;
 * they act on shared flags such as app_running and screen_active.
 */
#include "model/editor/commands.h"

#include "console/console.h"
#include "console/keys.h"
#include "model/editor/id_values.h"
#include "model/files/file_dialog.h"
#include "model/image/codecs.h"
#include "model/image/image.h"
#include "model/link/link.h"
#include "model/screens/boxes.h"
#include "model/tables/masks.h"
#include "model/tables/modes.h"
#include "model/uart/uart.h"

#include <optional>

namespace {

// Fixed bytes that a pager may return with other values.
constexpr std::array BYTES_RESET_AFTER_READ{3, 47};

bool writing_in_series()
{
    return cd1_mode || cd8_mode;
}

std::optional<ErrorCode> objection_to_codes()
{
    const bool code11_none = id_is_none(ID_CODE11);
    const bool code12_none = id_is_none(ID_CODE12);
    // Two codes that are both unset do not count as equal; that case is objected to only when
    // writing in series.
    if (!code11_none && !code12_none && id_text(ID_CODE11).view() == id_text(ID_CODE12).view())
        return ERR_CODES_EQUAL;
    if (code11_none && code12_none && writing_in_series())
        return ERR_CODES_NONE;
    return std::nullopt;
}

// The pager never sees this value, because the fix-up before a write sets the flag again. It shows
// only in a user file that is saved after a write that did not get that far.
void put_bps_flag()
{
    // Options are numbered from 1 and the array from 0.
    const bool slow = option_value[OPT_BPS_CONTROL - 1] == BPS_512;
    img_put_field(pager_image, layout::bps_flag, slow ? 0 : 1);
    img_update_checksum(pager_image);
}

} // namespace

void edit_help_command()
{
    scr_help_page();
    con_wait_for_escape();
}

void edit_read_command()
{
    scr_read_write_confirm(false);
    if (con_ask_yes_no() == ANSWER_YES)
        link_read_flow();

    // From here on the steps run whatever the answer or the outcome of the read was.
    img_put_text_copies();
    for (const int at : BYTES_RESET_AFTER_READ)
        pager_image[at] = 0xFF;
    img_update_checksum(pager_image);
}

void edit_write_command()
{
    if (const auto error = objection_to_codes()) {
        scr_error_box(*error);
        con_wait_for_escape();
        return;
    }
    // Done before the question, so the flag is set in the image even when the user answers no.
    put_bps_flag();

    scr_read_write_confirm(true);
    // Evaluated left to right: no write without a yes, and no step to the next codes unless the
    // write succeeded.
    if (con_ask_yes_no() == ANSWER_YES && link_write_flow() == Status::OK && writing_in_series())
        edit_sequential_step();
}

void edit_load_command()
{
    fdlg_file_dialog(FDLG_LOAD);
    // The order matters: the tables are filled from the image first, and the checksum follows the
    // text copies because they change the image.
    img_get_all();
    img_put_text_copies();
    img_update_checksum(pager_image);
    mask_rebuild_lists();
}

void edit_init_command()
{
    scr_init_confirm();
    if (con_ask_yes_no() == ANSWER_YES)
        img_init_defaults();
}

void edit_exit_command()
{
    scr_exit_confirm();
    if (con_ask_yes_no() != ANSWER_YES)
        return;
    // Ends the loop in app_main once the current visit is over.
    app_running = false;
    con_clear_screen();
    // The program may be running without a port, and then there is no line to drop.
    if (com_port_open)
        com_set_rts(false);
}

void img_init_defaults()
{
    mask_show_all();
    img_load_default();
    img_update_checksum(pager_image);
    id_load_defaults();
    option_load_defaults();
    screen_mode = SCREEN_ID;
    page_start = 0;
    // Ends the current visit, so that app_main looks at screen_mode again and draws the ID screen
    // even if the option screen was showing.
    screen_active = false;
}
