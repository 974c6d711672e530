// Lists the collocations of an English word for its page.
#pragma once

#include "platform/core/pages/collocations_page.h"

namespace parlix {

CtrlCombiPub& DonneCtrlCombiPub();
// At unloading: what the host was given of it is no longer to be used.
void LibereCtrlCombiPub();

}  // namespace parlix
