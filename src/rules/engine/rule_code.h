// The fixed Huffman code of the strings of the rule files.
#pragma once

#include "platform/tools/huffman.h"

namespace parlix {

const CodeHuffmanUniChaine& DonneCodeHuffmanRegles();

}  // namespace parlix
