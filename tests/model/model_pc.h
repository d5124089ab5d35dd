#pragma once

#include "tests/support/samples.h"
#include "tests/support/virtual_pc.h"

#include <string>

inline constexpr std::string_view BANDS = "ABCDEHJ";

// Chooses what band_profile() returns in the tests.
void use_band(char band);

struct ModelSetup {
    char band = 'E';
    bool freq_data = false;
    SimTime character_time = CHARACTER_TIME;
};

// A PC that has not started the model program yet, and has no settings file.
class BareModelPc : public VirtualPc {
public:
    explicit BareModelPc(ModelSetup setup = {});

    // What an ID row shows, without its braces.
    std::string id_value(int number) const;

    // The message in the error box; empty when there is none.
    std::string error() const;

    bool on_page() const { return screen().row(23) == "            ENTER CHANGE No. :"; }
};

// The model program on its ID page, with COM1 open.
class ModelPc : public BareModelPc {
public:
    explicit ModelPc(ModelSetup setup = {});

    // These start and end on the ID page.
    void enter(int number, const std::string& value);
    void choose(int option, int value);
    void make_none(int code);
    void load(const Bytes& file);
};

// Bytes `first` to `last` of the working image.
std::string image_hex(int first = 0, int last = 69);

// As the simulator judges it.
bool checksum_fits();
