/*
 * Lets tests work the model program from outside, by pressing keys on a virtual PC and reading its
 * screen. The base constructor selects the band and clears state that outlives a test; the derived
 * one then writes the settings and starts the program. The band is a single pointer shared by all
 * tests, so the last use_band() decides it.
 */
#include "tests/model/model_pc.h"

#include "model/app/app.h"
#include "model/image/image.h"
#include "model/profiles/profiles.h"
#include "model/uart/sender.h"
#include "model/uart/uart.h"

namespace {

const BandProfile* profile_in_use = &profile_of_band('E');

std::string first_reverse_text(const std::string& row)
{
    const std::size_t start = row.find('{');
    return start == std::string::npos ? "" : row.substr(start + 1, row.find('}') - start - 1);
}

} // namespace

const BandProfile& band_profile()
{
    return *profile_in_use;
}

void use_band(char band)
{
    profile_in_use = &profile_of_band(band);
}

BareModelPc::BareModelPc(ModelSetup setup) : VirtualPc(setup.band, "ABC", setup.character_time)
{
    use_band(setup.band);
    // Zero when a program is loaded, but an earlier test's program may have been cut short.
    tx_state = TX_IDLE;
    com_port_open = 0;
}

std::string BareModelPc::id_value(int number) const
{
    // ID rows stand on every second line: number 1 on row 7, number 2 on row 9.
    return first_reverse_text(screen().row(5 + 2 * number));
}

std::string BareModelPc::error() const
{
    const std::string row = screen().row(13);
    return row.starts_with("       ERROR : ") ? first_reverse_text(row) : "";
}

ModelPc::ModelPc(ModelSetup setup) : BareModelPc(setup)
{
    write_file(disk / "C/kvset.dat", SETTINGS_FOR_COM1);
    start(app_main);
    press(setup.freq_data ? "y" : "n");
}

void ModelPc::enter(int number, const std::string& value)
{
    press(std::to_string(number) + '\r' + value + '\r');
    if (!on_page())
        press("\r");
}

void ModelPc::choose(int option, int value)
{
    // The ID page comes before the option pages, which hold eight each: option 8 takes 15 / 8 = 1
    // step down, option 9 takes 16 / 8 = 2.
    const int pages = (option + 7) / 8;
    for (int page = 0; page < pages; ++page)
        press("{F3}");
    enter(option, std::to_string(value));
    for (int page = 0; page < pages; ++page)
        press("{F2}");
}

void ModelPc::make_none(int code)
{
    // Code 2 gives options 5 to 8, its four addresses, and value 2 is Disable.
    for (int address = 1; address <= 4; ++address)
        choose((code - 1) * 4 + address, 2);
}

void ModelPc::load(const Bytes& file)
{
    write_file(disk / "C/IN.USR", file);
    press("{F7}IN\r");
}

std::string image_hex(int first, int last)
{
    return hex(std::span(pager_image).subspan(first, last - first + 1));
}

bool checksum_fits()
{
    return pager_image == sealed(pager_image);
}
