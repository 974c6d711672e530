// The English summaries. They are made from the definitions and the synonyms, in the spelling of each variety.
#pragma once

#include "platform/core/dictionary/summaries.h"

namespace parlix::ResumesDicos {

class ResumesDicosGestionnaireEN final : public ResumesDicosGestionnaire {
 public:
  // Whether it suits the national variety of the settings; without one, the Canadian summaries are offered.
  bool EstResumeRetenu(const Resume& resume) const override;

 private:
  std::vector<Resume> LisResumes(std::uint32_t noMot, eTypeDictionnaire type) const override;
};

const ResumesDicosGestionnaireEN& PreteResumesDicosGestionnaireEN();

}  // namespace parlix::ResumesDicos
