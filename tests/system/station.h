// The built programs, seen as a technician sees them: a keyboard, a screen, a disk and a box on
// COM1. A scenario that is written against this runs on both platforms.
#pragma once

#include "platform/linux/host.h"
#include "tests/support/picture.h"
#include "tests/support/scratch.h"
#include "tests/system/live_box.h"

#include <filesystem>
#include <optional>
#include <string>

class Station {
public:
    virtual ~Station() = default;

    virtual void start_launcher() = 0;
    virtual Picture screen() = 0;
    virtual void hold_shift(bool held) = 0;

    // Waits until the screen shows the text, which may have {braces}.
    void await(const std::string& text);

    // The programs discard keys that come too early, so every key waits for its effect.
    void press(const std::string& key, const std::string& effect);
    void type(const std::string& prompt, const std::string& text);

    // From the launcher's directory screen to its list, from there to a model's ID page, and back.
    void list_models();
    void start_model(const std::string& name);
    void leave_model();

    // On the ID page.
    void enter(int number, const std::string& value);

    // C:\ has the settings file that names C:\PAGER, where the model programs are.
    std::filesystem::path drive_c() const { return disk / "C"; }

    ScratchDirectory disk;
    std::optional<LiveBox> box;

protected:
    // `platform` is the directory of dist/ that the programs come from.
    explicit Station(const std::string& platform);

    virtual void send(Keystroke key) = 0;
};
