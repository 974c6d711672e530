// The file is a trie from the last word backwards, with bit-packed levels and logarithms to base 1.0001. It holds a
// header, three tables of values, the unigrams, the bigrams, the trigrams and the words.
#include "databuild/language_model/trigram_reader.h"

#include <cmath>

#include "databuild/files.h"

namespace parlix::databuild {
namespace {

// Unpacks the trie into a flat list of entries whose keys are made of word hashes. All parts come
// from one stream and must be read in file order: the counts in the header size the tables and set
// the widths of the bit fields, and the words come last, so no entry can be made before everything
// is read. The final loops then walk from each last word to its middle words and on to the first
// ones.
constexpr std::string_view kSignature = "Trie Language Model";
constexpr int kValueBits = 16;

// A stored -23027 gives about -2.3026, the natural logarithm of one tenth.
float Natural(float logarithm) { return static_cast<float>(logarithm * std::log(1.0001)); }

std::vector<float> ReadValues(FluxEntree& input) {
  std::vector<float> values(1 << kValueBits);
  for (float& value : values) value = Natural(input.Lis<float>());
  return values;
}

// Read as raw bytes, so the order and size of the fields must stay those of the file.
struct Unigram {
  float probability;
  float backoff;
  std::uint32_t firstBigram;
};

class PackedRecords {
 public:
  // The bits are rounded up to whole bytes. Eight more let Field read a full 64-bit number even at
  // the last record.
  PackedRecords(FluxEntree& input, std::size_t count, int recordBits)
      : recordBits_(recordBits), bytes_(input.LisSousFlux((count * recordBits + 7) / 8 + sizeof(std::uint64_t))) {}

  // With records of 37 bits, offset 5 of record 3 is bit 116: byte 14, shifted by 4.
  std::uint32_t Field(std::size_t record, int offset, int bits) {
    const std::size_t bit = record * recordBits_ + offset;
    bytes_.Positionne(bit / 8);
    return bytes_.Lis<std::uint64_t>() >> bit % 8 & ((std::uint64_t{1} << bits) - 1);
  }

 private:
  int recordBits_;
  FluxEntree bytes_;
};

}  // namespace

TrigramModel ReadTrigramModel(FluxEntree input) {
  input.LisSignature(kSignature);
  input.Exige(input.Lis<std::uint8_t>() == 3, "it is not a trigram model");
  const std::size_t wordCount = input.Lis<std::uint32_t>();
  const std::size_t bigramCount = input.Lis<std::uint32_t>();
  const std::size_t trigramCount = input.Lis<std::uint32_t>();
  input.Lis<std::uint32_t>();
  const std::vector<float> bigramProbabilities = ReadValues(input);
  const std::vector<float> bigramBackoffs = ReadValues(input);
  const std::vector<float> trigramProbabilities = ReadValues(input);
  // One record more than there are words: its firstBigram closes the range of the last word. The
  // bigrams have an extra record for the same reason.
  std::vector<Unigram> unigrams;
  while (unigrams.size() <= wordCount) unigrams.push_back(input.Lis<Unigram>());
  const int wordBits = std::bit_width(wordCount);
  const int linkBits = std::bit_width(trigramCount);
  // A bigram holds its word, backoff, probability and first trigram, in that order; a trigram only
  // its word and probability.
  const int linkOffset = wordBits + 2 * kValueBits;
  PackedRecords bigrams(input, bigramCount + 1, linkOffset + linkBits);
  PackedRecords trigrams(input, trigramCount + 1, wordBits + kValueBits);

  TrigramModel model;
  std::vector<Jeton> hashes;
  for (std::string_view word : Split(input.LisOctets(input.Lis<std::uint32_t>()), '\0')) {
    if (model.words.size() < wordCount) hashes.push_back(Hache(model.words.emplace_back(DepuisUtf8(word))));
  }
  input.Exige(model.words.size() == wordCount, "some words are missing");
  const auto add = [&](std::initializer_list<Jeton> tokens, float probability, float backoff) {
    model.entries.push_back({TableNgrammes::DonneCle(Composante::Courante, tokens), {probability, backoff}});
  };
  for (std::size_t i = 0; i < wordCount; ++i)
    add({hashes[i]}, Natural(unigrams[i].probability), Natural(unigrams[i].backoff));
  for (std::size_t last = 0; last < wordCount; ++last) {
    for (std::size_t b = unigrams[last].firstBigram; b < unigrams[last + 1].firstBigram; ++b) {
      // The field can hold numbers beyond the last word, and at() throws on those.
      const Jeton middle = hashes.at(bigrams.Field(b, 0, wordBits));
      add({middle, hashes[last]}, bigramProbabilities[bigrams.Field(b, wordBits + kValueBits, kValueBits)],
          bigramBackoffs[bigrams.Field(b, wordBits, kValueBits)]);
      const std::size_t end = bigrams.Field(b + 1, linkOffset, linkBits);
      for (std::size_t t = bigrams.Field(b, linkOffset, linkBits); t < end; ++t) {
        // Nothing longer backs off to a trigram, so its backoff is 0, the logarithm of 1.
        add({hashes.at(trigrams.Field(t, 0, wordBits)), middle, hashes[last]},
            trigramProbabilities[trigrams.Field(t, wordBits, kValueBits)], 0);
      }
    }
  }
  return model;
}

}  // namespace parlix::databuild
