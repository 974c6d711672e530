// The fixed codes in which the texts of four dictionary files are stored. They are part of the files' format.
#pragma once

#include "platform/tools/huffman.h"

namespace parlix {

const CodeHuffmanUniChaine& CodeHuffmanFauxAmis();
const CodeHuffmanUniChaine& CodeHuffmanSens();
const CodeHuffmanUniChaine& CodeHuffmanSynonymes();
const CodeHuffmanUniChaine& CodeHuffmanDefinitions();

}  // namespace parlix
