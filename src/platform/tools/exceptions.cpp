/*
 * Throws the out-of-range exception with its numbers in the text, such as "index 7 is outside 0 to
 * 6".
 */
#include "platform/tools/exceptions.h"

namespace sdd::exceptions {

void LanceIndexHorsBorne(std::int64_t index, std::int64_t premier, std::int64_t dernier) {
  throw IndexHorsBorne("index " + std::to_string(index) + " is outside " + std::to_string(premier) + " to " +
                       std::to_string(dernier));
}

}  // namespace sdd::exceptions
