// Marks a sentence for the filtered views.
#pragma once

#include "platform/core/views/filter.h"

namespace parlix {

class Hypothese;

// Appends all the marks of an analysed reading. It also sets the content-word flags of the nodes,
// which the word information hands to the host.
void AjouteBornesLumex(const Hypothese& lecture, BornesLumex& bornes);

}  // namespace parlix
