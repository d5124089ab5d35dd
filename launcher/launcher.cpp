/*
 * Shows the title for a while, then asks for a directory and, inside it, for a model program to
 * run. Each question loops over keys, edits a field and ends in a Choice: BACK returns from the
 * models to the directory question, EXIT leaves both loops. After a program has run, the model
 * question comes up again. The directory and drive found at the start are restored before the
 * launcher ends.
 */
#include "launcher/launcher.h"

#include "console/console.h"
#include "console/file_screens.h"
#include "console/keys.h"
#include "console/tick.h"
#include "launcher/product_directory.h"
#include "launcher/screens.h"
#include "platform/drives.h"
#include "platform/process.h"

namespace {

constexpr int TITLE_DELAY_TICKS = 41;
constexpr std::string_view MODEL_FILE_PATTERN = "RZ*.EXE";
constexpr std::string_view MODEL_FILE_EXT = ".exe";
constexpr int MODEL_LIST_MAX = 50;

TickCounter title_ticks;

// How the user left a screen.
enum class Choice : std::uint8_t { ACCEPT, BACK, EXIT };

using ModelField = FixedText<ENTRY_MAX_CHARS>;

// The wait relies on tick_isr advancing title_ticks, so the handler must be hooked before it. At
// 18.2 ticks a second, 41 ticks last about 2.25 seconds. Unhooking afterwards gives the tick back
// before any model program starts.
void hold_title()
{
    launch_show_title();
    title_ticks = 0;
    tick_install();
    tick_wait_until(title_ticks, TITLE_DELAY_TICKS);
    tick_remove();
}

bool is_f10(Key key)
{
    return key.byte == KEY_EXTENDED && key.scan == SCAN_F10;
}

bool answered_yes()
{
    return to_upper(con_read_one_of("YyNn")) == 'Y';
}

// Applies a key to either field. False for a key that the field does not take.
template <std::size_t CAPACITY>
bool edit_field(FixedText<CAPACITY>& field, Key key)
{
    // The limit is 31 characters for both fields, although a ProductPath holds 47. A stored path
    // of 40 can be accepted, shortened or cleared, but takes no new character until it is below
    // 31.
    if (key.is_graphic() && field.size() < ENTRY_MAX_CHARS)
        field.append(to_upper(key.byte));
    else if (key.byte == KEY_BACKSPACE && !field.empty())
        field.drop_last();
    else if (key.byte == KEY_ESC)
        field.clear();
    else
        return false;
    return true;
}

Choice ask_for_directory(ProductPath& dir_field)
{
    launch_show_directory_screen(dir_field);
    for (;;) {
        const Key key = con_read_key();
        // An empty field is accepted too; launch_main fills in the current directory for it.
        if (key.byte == KEY_ENTER)
            return Choice::ACCEPT;
        if (is_f10(key)) {
            launch_ask_exit_on_directory_screen();
            if (answered_yes())
                return Choice::EXIT;
            launch_resume_directory_screen(dir_field);
        } else if (edit_field(dir_field, key)) {
            launch_update_directory_field(dir_field);
        }
    }
}

Choice ask_for_model(std::span<const FileName> names, ModelField& model_field)
{
    launch_show_model_screen(names);
    for (;;) {
        const Key key = con_read_key();
        if (key.byte == KEY_ENTER && !model_field.empty())
            return Choice::ACCEPT;
        // Must come before edit_field, which takes ESC as "clear". So the first ESC empties a
        // filled field and the second one goes back.
        if (key.byte == KEY_ESC && model_field.empty())
            return Choice::BACK;
        if (is_f10(key)) {
            launch_ask_exit_on_model_screen();
            if (answered_yes())
                return Choice::EXIT;
            launch_resume_model_screen(names, model_field);
        } else if (edit_field(model_field, key)) {
            launch_update_model_field(model_field);
        }
    }
}

void run_model(std::string_view name)
{
    // DOS cuts a name to eight characters, so "RZ-7K4RE>X" would find the program, and the command
    // interpreter would take the rest as a redirection.
    if (name.find_first_of("<>|") != std::string_view::npos)
        return;

    FixedText<ENTRY_MAX_CHARS + MODEL_FILE_EXT.size()> launch_command(name);
    launch_command.append(MODEL_FILE_EXT);
    // A name without a matching file returns quietly to the model question, before the loading
    // screen replaces the page.
    if (!file_find_first(launch_command))
        return;
    launch_show_loading();
    process_run_command(launch_command);
}

Choice offer_models()
{
    std::array<FileName, MODEL_LIST_MAX> slots;
    // model_names views slots, so both live for the whole loop. The directory is searched once,
    // not again after each program.
    const auto model_names = con_list_files(MODEL_FILE_PATTERN, slots);
    for (;;) {
        // A new field each round, so the question starts empty after a program has run or a name
        // was refused.
        ModelField model_field;
        const Choice choice = ask_for_model(model_names, model_field);
        if (choice != Choice::ACCEPT)
            return choice;
        run_model(model_field);
    }
}

} // namespace

void tick_isr()
{
    tick_advance(title_ticks);
}

void launch_main()
{
    // Taken before anything changes the directory, because the exit returns to it.
    const DirectoryName start_dir = directory_current();
    hold_title();

    ProductPath dir_field = launch_stored_directory().value_or(start_dir.view());
    while (ask_for_directory(dir_field) != Choice::EXIT) {
        // Empty means the directory that is current now, which after an earlier choice need not be
        // start_dir.
        if (dir_field.empty())
            dir_field = directory_current().view();
        if (launch_enter_directory(dir_field) && offer_models() == Choice::EXIT)
            break;
    }

    // In DOS a change of directory does not switch drives, so the drive is selected separately.
    directory_change(start_dir);
    if (const auto start_drive = drive_named_by(start_dir))
        drive_select(*start_drive);
    con_clear_screen();
}
