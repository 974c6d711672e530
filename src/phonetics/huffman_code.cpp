// The fixed code of the texts in the phonetic file. It is made for spellings: most phonemes go through its escape.
#include "phonetics/phonetics.h"

namespace parlix::dicophono {
namespace {

// Differs from the code of "ū", the other code of 19 bits, in its last bit alone. Their common
// first 18 bits, 221762, must therefore stay unassigned in the table.
constexpr EntreeCodeHuffman kEchappement = {0, 19, 443524};
// Each row gives the character, the number of bits and their value, from the shortest codes to the
// longest. The length is needed because leading zeros count: "i" is 000 and "e" is 010. No code
// may begin with another one, or the reader could not tell where a character ends. Changing a row
// changes how existing data is read.
constexpr EntreeCodeHuffman kEntrees[] = {
    {u'e', 3, 2},       {u'i', 3, 0},       {u'a', 4, 14},      {u'l', 4, 3},       {u'n', 4, 7},
    {u'o', 4, 12},      {u'r', 4, 10},      {u's', 4, 15},      {u't', 4, 9},       {u'c', 5, 23},
    {u'd', 5, 26},      {u'h', 5, 12},      {u'm', 5, 22},      {u'p', 5, 5},       {u'u', 5, 16},
    {u'b', 6, 34},      {u'f', 6, 9},       {u'g', 6, 55},      {u'y', 6, 8},       {u'z', 6, 27},
    {u' ', 7, 109},     {u'-', 7, 53},      {u'k', 7, 71},      {u'v', 7, 70},      {u'w', 7, 52},
    {u'x', 9, 432},     {u'j', 10, 868},    {u'q', 10, 871},    {u'é', 10, 867},    {u'A', 12, 3466},
    {u'C', 12, 3479},   {u'I', 12, 3464},   {u'\'', 13, 6963},  {u'B', 13, 6966},   {u'K', 13, 6935},
    {u'M', 13, 6967},   {u'O', 13, 6952},   {u'R', 13, 6956},   {u'S', 13, 6961},   {u'è', 13, 6934},
    {u'E', 14, 13914},  {u'F', 14, 13908},  {u'H', 14, 13925},  {u'J', 14, 13931},  {u'N', 14, 13915},
    {u'P', 14, 13928},  {u'Q', 14, 13921},  {u'T', 14, 13863},  {u'V', 14, 13911},  {u'Z', 14, 13929},
    {u'á', 14, 13910},  {u'â', 14, 13909},  {u'ê', 14, 13907},  {u'ñ', 14, 13862},  {u'D', 15, 27848},
    {u'G', 15, 27840},  {u'L', 15, 27722},  {u'W', 15, 27860},  {u'ç', 15, 27813},  {u'ï', 15, 27849},
    {u'ʻ', 15, 27723},  {u'å', 16, 55442},  {u'í', 16, 55624},  {u'ü', 16, 55443},  {u'ā', 16, 55682},
    {u'ō', 16, 55683},  {u'!', 17, 111250}, {u'à', 17, 111445}, {u'ä', 17, 111251}, {u'ô', 17, 110882},
    {u'ú', 17, 111447}, {u'ē', 17, 111446}, {u'ī', 17, 110883}, {u'.', 18, 221760}, {u'U', 18, 221763},
    {u'Y', 18, 222888}, {u'ö', 18, 222889}, {u'Ā', 18, 221761}, {u'ū', 19, 443525},
};

}  // namespace

// The code is built from the table at the first call and then shared by reference.
const CodeHuffmanUniChaine& CodeHuffmanPhonetique() {
  static const CodeHuffmanUniChaine code(kEntrees, kEchappement);
  return code;
}

}  // namespace parlix::dicophono
