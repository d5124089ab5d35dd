#include "platform/process.h"

#include "platform/dos/machine.h"

#include <algorithm>

namespace {

constexpr int DOS_EXECUTE = 0x4B;
constexpr std::uint8_t VECTOR_CRITICAL_ERROR = 0x24;

constexpr std::uint16_t PSP_ENVIRONMENT = 0x2C;
constexpr std::uint16_t PSP_FIRST_FCB = 0x5C;
constexpr std::uint16_t PSP_SECOND_FCB = 0x6C;

constexpr std::string_view COMMAND_COM = "command.com";

// A whole "NAME=value". PATH can be longer than any one path.
using Setting = FixedText<511>;

struct ExecuteBlock {
    std::uint16_t environment; // 0: a copy of ours
    FarPointer command_tail;
    FarPointer first_fcb;
    FarPointer second_fcb;
};

// `prefix` is the name with its "=". The settings follow one another, and an empty one ends them.
Setting environment_value(std::string_view prefix)
{
    FarPointer next{0, peek({PSP_ENVIRONMENT, psp_segment})};
    for (;; ++next.offset) {
        Setting setting;
        for (; low_byte(peek(next)) != 0; ++next.offset)
            setting.append(static_cast<char>(peek(next)));

        std::string_view text = setting;
        if (text.empty())
            return {};
        if (text.starts_with(prefix)) {
            text.remove_prefix(prefix.size());
            return text;
        }
    }
}

// False when the interpreter could not be started.
bool run_interpreter(std::string_view interpreter, std::string_view command)
{
    constexpr std::string_view SWITCH = " /c ";
    DosPath tail;
    tail.append(static_cast<char>(SWITCH.size() + command.size()));
    tail.append(SWITCH);
    tail.append(command);
    tail.append('\r');

    const DosPath program(interpreter);
    const ExecuteBlock block{.environment = 0,
                             .command_tail = {offset_of(tail.c_str()), data_segment},
                             .first_fcb = {PSP_FIRST_FCB, psp_segment},
                             .second_fcb = {PSP_SECOND_FCB, psp_segment}};
    return !call_dos(DOS_EXECUTE, {.bx = offset_of(&block), .dx = offset_of(program.c_str())})
                .carry();
}

void run_interpreter_along_path(std::string_view command)
{
    const Setting search_path = environment_value("PATH=");
    for (std::string_view rest = search_path; !rest.empty();) {
        const std::string_view directory = text_before(rest, ';');
        rest.remove_prefix(std::min(directory.size() + 1, rest.size()));

        DosPath interpreter(directory);
        if (!directory.ends_with('\\'))
            interpreter.append('\\');
        interpreter.append(COMMAND_COM);
        if (!directory.empty() && run_interpreter(interpreter, command))
            return;
    }
}

} // namespace

int platform_run(void (*program)())
{
    // At a write-protected diskette DOS would offer "Abort", and so end the program with its edits
    // lost and its vectors still hooked. DOS puts this vector back by itself.
    set_vector(VECTOR_CRITICAL_ERROR, {critical_error_entry, code_segment});
    program();
    return 0;
}

void process_run_command(std::string_view command)
{
    const Setting comspec = environment_value("COMSPEC=");
    if (!comspec.empty() && run_interpreter(comspec, command))
        return;
    if (!run_interpreter(COMMAND_COM, command))
        run_interpreter_along_path(command);
}
