#include "model/link/link.h"

#include "model/image/codecs.h"
#include "model/image/image.h"
#include "model/image/validation.h"
#include "model/link/exchanges.h"
#include "model/profiles/band_profile.h"
#include "model/screens/boxes.h"

namespace {

Status read_pager()
{
    return link_check_box() == Status::OK ? link_read_image() : Status::FAILED;
}

// A user file is loaded unchecked. Every write begins with a read, so a pager that was given an
// image which a read refuses could never be written again.
bool outgoing_image_is_readable()
{
    return xfer_image[layout::band_byte] == band_profile().BAND_CODE &&
           img_validate_read() == Status::OK;
}

} // namespace

void link_read_flow()
{
    scr_now_reading();
    if (read_pager() != Status::OK)
        return;
    pager_image = xfer_image;
    img_get_all();
}

Status link_write_flow()
{
    scr_write_confirmed();
    if (read_pager() != Status::OK)
        return Status::FAILED;

    img_fix_up_for_write();
    xfer_image = pager_image;
    if (!outgoing_image_is_readable())
        return link_report(ERR_DATA);
    return link_write_image();
}
