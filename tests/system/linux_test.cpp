// How the built programs get on with a Linux terminal, its devices and its processes.
#include "platform/linux/serial_device.h"
#include "simulator/real_time.h"
#include "tests/support/samples.h"
#include "tests/system/linux_station.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The built programs are run straight from the source tree, so they have to be built before these
// tests.
const fs::path LINUX_PROGRAMS = SOURCE_DIRECTORY / "dist/linux";

std::string text_of(const fs::path& file)
{
    const Bytes bytes = read_file(file);
    return {bytes.begin(), bytes.end()};
}

bool group_is_gone(pid_t group)
{
    // Signal 0 delivers nothing and only asks whether the group can be signalled. An ended but
    // unreaped leader still counts as a member, so callers wait() for it first. The pid of a
    // Process serves as its group number because each one starts a session of its own.
    return kill(-group, 0) != 0;
}

void write_script(const fs::path& path, const std::string& body)
{
    write_file(path, bytes_of(body));
    // Without the execute bit the launcher could not run the script as a program.
    fs::permissions(path, fs::perms::owner_all);
}

// For a program that drops keys at first.
void repeat_until(LinuxStation& station, std::string_view key, const std::string& effect)
{
    // The comma sends the key again on each poll and then judges the screen. The key may therefore
    // arrive several times, so the effect must still match after repeats.
    wait_until([&] { return station.send_bytes(key), station.screen().shows(effect); },
               [&] { return "no key is taken on\n" + station.screen().all(); });
}

TEST(Programs, EachCarriesOneProfileAndNoSimulator)
{
    for (const char* platform : {"linux", "dos"}) {
        int models = 0;
        for (const fs::path& file : fs::directory_iterator(SOURCE_DIRECTORY / "dist" / platform)) {
            const std::string content = text_of(file);
            const bool model = file.filename().string().starts_with("RZ");
            models += model;
            // The first and last match coincide when the text occurs once, and also when it is
            // missing, as both searches then give npos. More than one profile fails.
            EXPECT_EQ(content.find("-BAND(("), content.rfind("-BAND((")) << file;
            // The last letter of the file's stem must stand before the band text in models and in
            // no other program: RZ-7K4RE has to contain "E-BAND((", while the launcher must not
            // contain "r-BAND((".
            EXPECT_EQ(content.find(file.stem().string().back() + std::string("-BAND((")) !=
                          std::string::npos,
                      model)
                << file;
            EXPECT_EQ(content.find("InterfaceBox"), std::string::npos) << file;
        }
        EXPECT_EQ(models, 7);
    }
}

TEST(Linux, HoweverAProgramEndsTheTerminalAndThePortAreAsTheyWere)
{
    // Signal 0 stands for an ordinary exit, by answering the exit question with y.
    for (const int signal : {0, SIGTERM, SIGHUP, SIGSEGV, SIGABRT}) {
        LinuxStation station;
        station.start_model_alone("RZ-7K4RE");
        station.hold_shift(false);
        station.press("{^C}", "");
        station.press("{F10}", "Exit this program");
        // Both must be disturbed by now, or the two checks at the end would pass without anything
        // having been restored.
        EXPECT_FALSE(station.terminal_is_sound() || station.com1_is_as_found());
        if (signal == 0)
            station.send_bytes("y");
        else
            kill(station.program->pid(), signal);
        // A death by signal leaves its number in the low bits of the wait status, with the core
        // flag possibly added: 139 & ~128 is 11, SIGSEGV. An exit with code 0 gives 0, so one
        // comparison covers both endings. A program that caught the signal, tidied up and exited
        // with code 1 would give 256 and fail.
        EXPECT_EQ(station.program->wait() & ~WCOREFLAG, signal);
        EXPECT_TRUE(station.terminal_is_sound()) << signal;
        EXPECT_TRUE(station.com1_is_as_found()) << signal;
    }
}

TEST(Linux, TheLauncherTakesItsChildWithItEvenAStoppedOne)
{
    for (const bool stopped : {false, true}) {
        LinuxStation station;
        station.start_launcher();
        station.list_models();
        station.start_model("RZ-7K4RE");
        const pid_t launcher = station.program->pid();
        if (stopped) {
            // The whole group is stopped and the launcher alone is continued, which leaves the
            // model stopped. A stopped process does not act on SIGTERM until it is continued, so
            // passing that signal on is not enough to end it.
            kill(-launcher, SIGSTOP);
            kill(launcher, SIGCONT);
        }
        kill(launcher, SIGTERM);
        // Reaping the launcher comes first, since as a zombie it would keep its group in
        // existence.
        station.program->wait();
        EXPECT_TRUE(group_is_gone(launcher));
        EXPECT_TRUE(station.terminal_is_sound());
    }
}

TEST(Linux, AProgramEndsWhenItsTerminalGoesAwayEvenWithoutASignal)
{
    LinuxStation station;
    // This has to be set before the start, when the program gets its terminal.
    station.sends_signals = false;
    station.start_model_alone("RZ-7K4RE");
    // Giving up the master closes it, which the program can then notice only through its own input
    // and output.
    station.terminal.master = {};
    EXPECT_EQ(WEXITSTATUS(station.program->wait()), 1);
    EXPECT_TRUE(station.com1_is_as_found());
}

TEST(Linux, AResizeRepaintsAndTwentyFourRowsKeepTheKeyLine)
{
    LinuxStation station;
    station.start_model_alone("RZ-7K4RE");
    // Below 80 x 24 the program shows what it needs instead of its screen, and has to recover once
    // there is room again.
    station.resize(60, 20);
    station.await("at least 80 x 24");
    station.resize(80, 24);
    station.await("24|{f1:Help}");
    station.resize(132, 50);
    // The key line sits on row 25 when there is one and moves up to row 24 when there is not.
    // Further rows, as in a window of 50, leave it on row 25.
    station.await("25|{f1:Help}");
    EXPECT_EQ(station.screen().row(1), RULE);
}

TEST(Linux, APasteLosesNoDigitAndARefusalRingsTheBell)
{
    LinuxStation station;
    station.start_model_alone("RZ-7K4RE");
    // All of this arrives in one write. The first return chooses item 1, seven digits follow, 7F
    // rubs out the last, and 765432 is shown padded to seven digits as 0765432.
    station.send_bytes("1\r7654321\x7f\r");
    station.await("{0765432}");
    // The output only ever grows, so the silence has to be checked before the refusal below rings
    // the bell.
    EXPECT_EQ(station.output.find('\a'), std::string::npos);
    station.type("ENTER CHANGE No. : ", "9");
    station.press("\r", "ENTER CHANGE No. :\n");
    EXPECT_NE(station.output.find('\a'), std::string::npos);
}

TEST(Linux, AStrayPasteFillsTheNameFieldAndNoMore)
{
    LinuxStation station;
    // These 27 characters fill the field. The space awaited after them shows that none of the 3000
    // that follow got in.
    const std::string name = "abcdefghijklmnopqrstuvwxyz0";
    station.start_model_alone("RZ-7K4RE");
    station.press("{F8}", "ENTER FILE NAME :");
    station.send_bytes(name + std::string(3000, 'x'));
    station.await("NAME : " + name + ' ');
    repeat_until(station, "\x1b", "ENTER CHANGE No. :");
}

TEST(Linux, AStringThatNeverEndsGivesTheKeyboardBack)
{
    LinuxStation station;
    station.start_model_alone("RZ-7K4RE");
    station.press("{F8}", "ENTER FILE NAME :");
    // ESC P opens a device control string, which normally lasts until its terminator. None comes,
    // so the program has to stop waiting by itself before an x counts as typing again. Several may
    // be taken, and "NAME : x" matches then too.
    station.send_bytes("\x1bP");
    repeat_until(station, "x", "NAME : x");
}

TEST(Linux, AFileSizeLimitFailsTheSaveAndKeepsTheEdits)
{
    LinuxStation station;
    station.start_model_alone("RZ-7K4RE");
    const rlimit nothing{0, 0};
    // The limit is put on the running program, so it starts normally and only later writes to
    // files fail. Exceeding it also raises SIGXFSZ, which kills a process that neither ignores nor
    // handles it. Terminals are not subject to the limit.
    ASSERT_EQ(prlimit(station.program->pid(), RLIMIT_FSIZE, &nothing, nullptr), 0);
    station.enter(1, "99");
    station.press("{F8}", "ENTER FILE NAME :");
    station.type("ENTER FILE NAME : ", "P1");
    station.press("\r", "{CAN'T OPEN FILE}");
    // The number entered before the failed save must still be there.
    station.press("{ESC}", "{0000099}");
}

TEST(Linux, ABadStartIsOneLineOfComplaint)
{
    // No case has a terminal, as the input is /dev/null and the output a pipe. A bad setting must
    // therefore be reported before the missing terminal is.
    const std::pair<std::string, std::string> cases[] = {
        {"TERM=xterm", "this program needs a terminal for its input and output"},
        {"PAGECRAFT_COM1=/no/tty", "PAGECRAFT_COM1=/no/tty: No such file or directory"},
        {"PAGECRAFT_COM2=/dev/null", "PAGECRAFT_COM2=/dev/null: not a terminal device"},
        {"PAGECRAFT_DRIVE_A=/dev/null", "PAGECRAFT_DRIVE_A=/dev/null: not a directory"},
    };
    for (const std::string name : {"Pagecraftmaster", "RZ-7K5RH.EXE"}) {
        for (const auto& [setting, complaint] : cases) {
            Pipe output;
            Process program({{LINUX_PROGRAMS / name}, {setting}, -1, output.write_end.get()});
            // While this process held a write end too, reading would never reach the end of the
            // output.
            output.write_end = {};
            EXPECT_EQ(read_line(output.read_end.get()), name + ": " + complaint);
            // The end of the output also reads as an empty line, so this shows that no second line
            // of complaint follows.
            EXPECT_EQ(read_line(output.read_end.get()), "");
            EXPECT_EQ(WEXITSTATUS(program.wait()), 1);
        }
    }
}

TEST(Linux, APortIsForOneProgramAtATime)
{
    LinuxStation first;
    first.start_model_alone("RZ-7K4RE");
    LinuxStation second;
    // The setting goes in front because the first of two with one name counts, which makes both
    // programs use the first station's port.
    second.settings.insert(second.settings.begin(), "PAGECRAFT_COM1=" + first.com1);
    second.start_model_alone("RZ-7K4RE");

    second.press("{F4}", "(Y or N) :");
    second.press("y", "{COMMUNICATION ERROR}");
    first.press("{F4}", "(Y or N) :");
    first.press("y", "{1234560}");
    // These are the bytes of a single read, so the refused program put nothing on the wire.
    EXPECT_EQ(first.box->cable().sent_by_pc(), bytes_of("LFRG"));
}

TEST(Linux, AnAdapterUnpluggedInMidWriteIsACommunicationError)
{
    LinuxStation station;
    station.start_model_alone("RZ-7K4RE");
    station.enter(1, "99");
    station.press("{F5}", "(Y or N) :");
    // Waiting for the empty progress bar makes sure that the write has begun before the device
    // goes.
    station.press("y", "WAITING TIME:{          }\n");
    // Destroying the box ends its thread and closes its side of the line.
    station.box.reset();
    station.await("{COMMUNICATION ERROR}");
    station.press("{ESC}", "{0000099}");

    // Asleep, so not spinning on the dead device.
    const fs::path status = "/proc/" + std::to_string(station.program->pid()) + "/status";
    wait_until([&] { return text_of(status).find("S (sleeping)") != std::string::npos; },
               [] { return "the program never sleeps"; });
}

TEST(Linux, AModelStillStartsWhenTheDeviceHasGoneSinceTheLauncherDid)
{
    LinuxStation station;
    const fs::path adapter = station.disk / "ttyUSB0";
    // The link can be removed while the real pseudo-terminal stays, which imitates an adapter
    // whose device name vanishes.
    fs::create_symlink(station.com1, adapter);
    station.settings.insert(station.settings.begin(), "PAGECRAFT_COM1=" + adapter.string());
    station.start_launcher();
    station.list_models();
    // The launcher has accepted the name by now. A program started directly with a missing device
    // refuses to run, but a model started from here has to come up and report the error only when
    // the port is used.
    fs::remove(adapter);
    station.start_model("RZ-7K4RE");
    station.press("{F4}", "(Y or N) :");
    station.press("y", "{COMMUNICATION ERROR}");
}

TEST(Linux, TheLauncherPrefersACommandInterpreterAndNeverUsesAShell)
{
    LinuxStation station;
    const fs::path log = station.disk / "log";
    const std::string to_log = ">>'" + log.string() + "'\n";
    const auto logger = [&](const std::string& name) {
        return "#!/bin/sh\necho " + name + " \"$@\" \"${PWD##*/}\" " + to_log;
    };
    const fs::path comspec = station.disk / "comspec";
    const fs::path here = station.drive_c() / "PAGER/COMMAND.COM";
    const fs::path on_path = station.disk / "command.com";
    write_script(comspec, logger("comspec"));
    write_script(here, logger("here"));
    write_script(on_path, logger("path"));
    // A shell would replace $0 by its own name, so finding it unchanged in the log shows that no
    // shell has read the command.
    write_script(station.drive_c() / "PAGER/$0.EXE", logger("direct"));
    // Without a #! line the kernel refuses to execute this file. Functions such as execvp then
    // hand it to a shell, which would write "shell" to the log.
    write_script(station.drive_c() / "PAGER/TEXT.EXE", "echo shell " + to_log);
    station.settings.push_back("COMSPEC=" + comspec.string());
    station.settings.push_back("PATH=/none:" + (station.disk / "").string());
    station.start_launcher();
    station.list_models();

    const auto run = [&](const std::string& name) {
        station.type("Model : ", name);
        // The empty prompt comes back once the run is over, so the interpreter is not removed
        // while it is still needed.
        station.press("\r", "Model :    ");
    };
    for (const fs::path& interpreter : {comspec, here, on_path}) {
        run("$0");
        fs::remove(interpreter);
    }
    // With all interpreters gone both names are started directly. TEXT must leave no line, and $0
    // must still work after that failure.
    run("TEXT");
    run("$0");
    EXPECT_EQ(
        text_of(log),
        "comspec /c $0.exe PAGER\nhere /c $0.exe PAGER\npath /c $0.exe PAGER\ndirect PAGER\n");
}

TEST(Simulator, KeepsItsPagerBetweenRunsAndTakesItsTimeOnTheWire)
{
    const ScratchDirectory disk;
    // Each call is one whole run of the simulator on the same pager file: it prints the name of
    // its device, answers there, and ends with code 0 when its input is closed.
    const auto talk = [&](const Bytes& sent, std::size_t answer_size) {
        Pipe input;
        Pipe output;
        Process simulator(
            {{SOURCE_DIRECTORY / "build/linux/simulator/pagecraft-simulator", "E", disk / "pager"},
             {},
             input.read_end.get(),
             output.write_end.get()});
        output.write_end = {};
        const auto port = SerialDevice::open(read_line(output.read_end.get()));
        port->set_format({600, 8, Parity::NONE, 2});
        for (const std::uint8_t byte : sent)
            port->send(byte);

        Bytes answer;
        wait_until(
            [&] {
                // At most one byte is taken per poll, and the bytes so far are kept for the
                // complaint.
                if (const auto byte = port->receive())
                    answer.push_back(*byte);
                return answer.size() == answer_size;
            },
            [&] { return "only " + hex(answer); });
        input.write_end = {};
        EXPECT_EQ(simulator.wait(), 0);
        return answer;
    };

    // The image is written in one run and read back in the next, so it can only have come through
    // the file.
    EXPECT_EQ(talk(bytes_of("WP") + START_IMAGE + bytes_of("W"), 4), bytes_of("NOOO"));
    const SimTime asked_at = real_time_now();
    EXPECT_EQ(talk(bytes_of("G"), 70), START_IMAGE);
    // One character is sent and 70 come back, which makes 71 on the wire. Starting the process
    // counts as well, so this is only a lower bound.
    EXPECT_GE(real_time_now() - asked_at, 71 * CHARACTER_TIME);
}

TEST(RunScript, StartsTheLauncherWithASimulatorAndLeavesNothingBehind)
{
    LinuxStation station;
    // Assigning replaces the station's own settings, so no device is named and the script brings
    // in its simulator.
    station.settings = {"XDG_DATA_HOME=" + (station.disk / "data").string(), "TERM=xterm"};
    station.start(SOURCE_DIRECTORY / "scripts/run");
    station.await("DIR : C:\\\n");
    // ESC ]2; sets the title of the window, so the notice is there and not only on the screen.
    EXPECT_NE(station.output.find("\x1b]2;Pagecraftmaster: COM1 is a SIMULATED"),
              std::string::npos);
    station.press("\r", "RZ-7K5RH  RZ-7K5RJ");
    station.start_model("RZ-7K4RE");
    station.leave_model();
    // Byte 03 is Ctrl-C, typed at the launcher after the model has been left.
    station.send_bytes("\x03");

    station.program->wait();
    EXPECT_TRUE(station.terminal_is_sound());
    EXPECT_TRUE(group_is_gone(station.program->pid()));
    EXPECT_NE(station.output.find("That was a SIMULATED pager"), std::string::npos);
    EXPECT_EQ(read_file(station.disk / "data/pagecraftmaster/kvset.dat"), SETTINGS_FOR_COM1);
}

TEST(RunScript, LeavesNothingBehindWhenItsWindowIsClosed)
{
    LinuxStation station;
    station.settings = {"XDG_DATA_HOME=" + (station.disk / "data").string(), "TERM=xterm"};
    station.start(SOURCE_DIRECTORY / "scripts/run");
    const pid_t script = station.program->pid();

    // On one core, and last in line there, the script meets the hang-up and the launcher's end at
    // once.
    cpu_set_t one_core{};
    CPU_SET(sched_getcpu(), &one_core);
    ASSERT_EQ(sched_setaffinity(script, sizeof one_core, &one_core), 0);
    station.await("DIR : C:\\\n");
    station.press("\r", "ENTER Pager Model :");
    station.start_model("RZ-7K4RE");
    const sched_param no_priority{};
    // SCHED_IDLE accepts only priority 0. It is set last because children inherit the policy: the
    // launcher and the model, already running, keep their normal turn and only the script falls
    // behind.
    ASSERT_EQ(sched_setscheduler(script, SCHED_IDLE, &no_priority), 0);

    station.terminal.master = {};
    station.program->wait();
    EXPECT_TRUE(group_is_gone(script));
}

TEST(RunScript, UsesTheNamedDeviceAndNoSimulator)
{
    LinuxStation station;
    // Adding to the settings, instead of replacing them, keeps the station's own port in force.
    station.settings.push_back("XDG_DATA_HOME=" + (station.disk / "data").string());
    station.start(SOURCE_DIRECTORY / "scripts/run");
    station.await("DIR : C:\\\n");
    station.press("\r", "ENTER Pager Model :");
    station.start_model("RZ-7K4RE");
    station.press("{F4}", "(Y or N) :");
    station.press("y", "{1234560}");
    EXPECT_EQ(station.box->cable().sent_by_pc(), bytes_of("LFRG"));
    EXPECT_EQ(station.output.find("SIMULATED"), std::string::npos);

    // Only the script is signalled, so it has to see to the end of its children and to the
    // terminal itself.
    kill(station.program->pid(), SIGTERM);
    station.program->wait();
    EXPECT_TRUE(group_is_gone(station.program->pid()));
    EXPECT_TRUE(station.terminal_is_sound());
}

} // namespace
