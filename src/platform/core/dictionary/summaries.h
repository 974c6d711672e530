// One-line summaries of what the dictionaries say of a word, for lists and tooltips.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tools/string.h"

namespace parlix::ResumesDicos {

enum class eTypeDictionnaire { Definitions, Synonymes };

// Of one sense, in one dictionary.
struct Resume {
  std::uint8_t Info() const { return info; }

  eTypeDictionnaire type = eTypeDictionnaire::Definitions;
  std::uint8_t indiceSens = 0;
  ChaineN texte = {};
  std::uint8_t info = 0;  // whom it is written for; the bits are the language's own
};

// Word numbers are those of the main dictionary. Any number of threads may ask at once.
class ResumesDicosGestionnaire {
 public:
  static constexpr std::uint8_t kPremierSens = 255;

  virtual ~ResumesDicosGestionnaire() = default;

  // Those that are retained, by dictionary and then by sense.
  std::vector<Resume> DonneResumesPourNoMot(std::uint32_t noMot) const;
  // Empty when the dictionary says nothing of that sense.
  ChaineN DonneResumePourNoMot(std::uint32_t noMot, eTypeDictionnaire type,
                               std::uint8_t indiceSens = kPremierSens) const;

  virtual bool EstResumeRetenu(const Resume& resume) const = 0;

 private:
  virtual std::vector<Resume> LisResumes(std::uint32_t noMot, eTypeDictionnaire type) const = 0;
};

}  // namespace parlix::ResumesDicos
