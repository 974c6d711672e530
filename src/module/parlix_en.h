// The module object: all that is specific to English, behind the operations of ParlixAbs.
#pragma once

#include "platform/core/module_interface.h"

namespace parlix {

// The one object that PreteParlix hands to the host.
ParlixAbs* DonneParlixEN();

}  // namespace parlix
