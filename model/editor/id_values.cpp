#include "model/editor/id_values.h"

#include "model/image/codecs.h"
#include "model/image/codes.h"
#include "model/image/image.h"
#include "model/image/validation.h"
#include "model/tables/modes.h"

namespace {

// The other code follows into the new frame, since the image holds only one.
void set_code(int number, std::int32_t code)
{
    const int other = number == ID_CODE11 ? ID_CODE12 : ID_CODE11;
    code_set_value(number, code);
    code_set_value(other, code_move_to_frame(code_value(other), code_frame(code)));

    img_put_code_bits();
    img_put_code_digits(0);
    img_put_code_digits(1);
    img_update_checksum(pager_image);
}

bool is_in_use_as(int number, std::int32_t code)
{
    return !id_is_none(number) && code == code_value(number);
}

} // namespace

Status edit_commit_code11(std::string_view field)
{
    const std::int32_t code = decimal_value(field);
    if (!code_is_valid(code) || is_in_use_as(ID_CODE12, code))
        return Status::FAILED;
    set_code(ID_CODE11, code);
    return Status::OK;
}

Status edit_commit_code12(std::string_view field)
{
    const std::int32_t code = decimal_value(field);
    if (!code_is_valid(code) || is_in_use_as(ID_CODE11, code))
        return Status::FAILED;

    if (id_is_none(ID_CODE11)) {
        set_code(ID_CODE12, code);
        return Status::OK;
    }

    // A Code11 that is in use decides the frame, and is itself never changed from here.
    if (code_frame(code) != code_frame(code_value(ID_CODE11)))
        return Status::FAILED;
    code_set_value(ID_CODE12, code);
    img_put_code_bits();
    img_put_code_digits(1);
    img_update_checksum(pager_image);
    return Status::OK;
}

Status edit_commit_frequency(std::string_view field)
{
    const FreqText text = freq_complete_text(field);
    if (img_freq_is_forbidden(text) != Status::OK)
        return Status::FAILED;
    const std::optional<Dividers> dividers = freq_dividers_of(text);
    if (!dividers)
        return Status::FAILED;

    id_text(ID_FREQUENCY) = text.view();
    img_put_dividers(*dividers);
    if (freq_data_mode)
        img_put_freq_data();
    img_update_checksum(pager_image);
    return Status::OK;
}

void edit_commit_accessory(int number, std::string_view field)
{
    const int row = number - 1;
    id_value_text[row] = field;
    id_value_text[row].fill_up(' ');
    img_put_accessory(row, id_layout[id_place(row)].byte);
    img_update_checksum(pager_image);
}

// In CD+1 a reserved block or the wrap is always met at frame 0, so one rule serves both modes.
// In CD+8 Code12 stays as it is: it has the frame already, and was valid or the write had failed.
void edit_sequential_step()
{
    const std::int32_t next = code_value(ID_CODE11) + (cd1_mode ? 1 : FRAME_COUNT);
    set_code(ID_CODE11, code_skip_reserved(next, code_frame(next)));
}
