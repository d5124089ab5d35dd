#include "model/image/codecs.h"

#include "model/image/codes.h"
#include "model/image/image.h"
#include "model/tables/modes.h"
#include "model/tables/options.h"

namespace {

// What the pager's display makes of each nibble.
constexpr std::string_view NIBBLE_CHARACTERS = "0123456789 U -][";
constexpr int NIBBLE_BLANK = 0xC;
constexpr int NIBBLE_DASH = 0xD;

// Each divider has two control bits below it.
constexpr int DIVIDER_SCALE = 4;
constexpr int SYNTH_R_CONTROL = 0b11;
constexpr int SYNTH_N_CONTROL = 0b01;

// The display has no point, so the frequency's is shown as a dash.
constexpr int nibble_of(char c)
{
    if (is_digit(c))
        return c - '0';
    return c == ' ' ? NIBBLE_BLANK : NIBBLE_DASH;
}

constexpr BitField nibble_at(int first_byte, int place)
{
    return {.byte = first_byte + place / 2, .top_bit = place % 2 == 0 ? 7 : 3, .width = 4};
}

void put_nibbles(std::string_view text, int at)
{
    for (int place = 0; place < std::ssize(text); ++place)
        img_put_field(pager_image, nibble_at(at, place), nibble_of(text[place]));
}

constexpr BitField field_of(const OptionRow& row)
{
    return {.byte = row.option_byte, .top_bit = row.option_bit, .width = row.option_width};
}

} // namespace

void img_put_code_bits()
{
    for (const int number : {ID_CODE11, ID_CODE12})
        img_put_field(pager_image, id_layout[number - 1], code_value(number) / FRAME_COUNT);
    img_put_field(pager_image, layout::frame_bits, code_frame(code_value(ID_CODE11)));
    img_put_field(pager_image, layout::code_gap, 0);
    img_put_field(pager_image, layout::frame_gap, 0);
}

void img_put_code_digits(int k)
{
    IdText digits = id_text(k == 0 ? ID_CODE11 : ID_CODE12);
    digits.append(' ');
    put_nibbles(digits, (k == 0 ? layout::code11_bcd : layout::code12_bcd).byte);

    const int frame = img_get_field(pager_image, layout::frame_bits);
    for (const ByteRange copy : {layout::code11_bcd, layout::code12_bcd})
        img_bytes(pager_image, copy).back() = static_cast<std::uint8_t>(NIBBLE_BLANK * 16 + frame);
}

void img_put_option(int option, int value)
{
    const OptionRow& row = option_table[option];
    img_put_field(pager_image, field_of(row), row.values[value].option_code);
}

void img_put_dividers(Dividers dividers)
{
    img_put_field(pager_image, layout::frame_gap, 0);
    img_put_field(pager_image, layout::synth_r, dividers.r * DIVIDER_SCALE + SYNTH_R_CONTROL);
    img_put_field(pager_image, layout::synth_gap, 0);
    img_put_field(pager_image, layout::synth_n, dividers.n * DIVIDER_SCALE + SYNTH_N_CONTROL);
}

void img_put_freq_data(std::string_view text)
{
    IdText centred("  ");
    centred.append(text);
    centred.fill_up(' ');
    put_nibbles(centred, id_layout[ID_FREQUENCY - 1].byte);
}

void img_put_accessory(int row, int at)
{
    put_nibbles(id_value_text[row], at);
}

void img_put_text_copies()
{
    if (freq_data_mode)
        img_put_freq_data();
    img_put_code_digits(0);
    img_put_code_digits(1);
}

void img_get_codes()
{
    for (const int number : {ID_CODE11, ID_CODE12})
        code_set_value(number, img_code_in(pager_image, number));
}

void img_get_accessories()
{
    for (int row = ID_FIRST_ACCESSORY - 1; row < id_count(); ++row) {
        const int at = id_layout[id_place(row)].byte;
        IdText& text = id_value_text[row];
        text.clear();
        for (int place = 0; place < ACCESSORY_TEXT_CHARS; ++place)
            text.append(NIBBLE_CHARACTERS[img_get_field(pager_image, nibble_at(at, place))]);
    }
}

void img_get_options()
{
    for (int option = 0; option < OPTION_COUNT; ++option)
        option_value[option] = img_option_in(pager_image, option).value_or(option_value[option]);
}

void img_get_frequency()
{
    id_text(ID_FREQUENCY) = freq_text_of(img_dividers_in(pager_image)).view();
}

void img_get_all()
{
    img_get_codes();
    img_get_accessories();
    img_get_options();
    img_get_frequency();
}

std::int32_t img_code_in(const PagerImage& image, int number)
{
    return img_get_field(image, id_layout[number - 1]) * FRAME_COUNT +
           img_get_field(image, layout::frame_bits);
}

Dividers img_dividers_in(const PagerImage& image)
{
    return {.r = img_get_field(image, layout::synth_r) / DIVIDER_SCALE,
            .n = img_get_field(image, layout::synth_n) / DIVIDER_SCALE};
}

std::optional<int> img_option_in(const PagerImage& image, int option)
{
    const OptionRow& row = option_table[option];
    const std::int32_t code = img_get_field(image, field_of(row));
    for (int value = 0; value < row.option_value_count(); ++value)
        if (row.values[value].option_code == code)
            return value;
    return std::nullopt;
}
