// Lists the collocations of an English word for its page.
#pragma once

#include "platform/core/pages/collocations_page.h"

namespace parlix {

CtrlCombiPub& DonneCtrlCombiPub();

}  // namespace parlix
