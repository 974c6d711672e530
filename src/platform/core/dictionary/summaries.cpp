#include "platform/core/dictionary/summaries.h"

namespace parlix::ResumesDicos {

std::vector<Resume> ResumesDicosGestionnaire::DonneResumesPourNoMot(std::uint32_t noMot) const {
  std::vector<Resume> retenus;
  for (const eTypeDictionnaire type : {eTypeDictionnaire::Definitions, eTypeDictionnaire::Synonymes}) {
    for (Resume& resume : LisResumes(noMot, type)) {
      if (EstResumeRetenu(resume)) retenus.push_back(std::move(resume));
    }
  }
  return retenus;
}

ChaineN ResumesDicosGestionnaire::DonneResumePourNoMot(std::uint32_t noMot, eTypeDictionnaire type,
                                                       std::uint8_t indiceSens) const {
  for (const Resume& resume : LisResumes(noMot, type)) {
    if ((indiceSens == kPremierSens || resume.indiceSens == indiceSens) && EstResumeRetenu(resume)) return resume.texte;
  }
  return {};
}

}  // namespace parlix::ResumesDicos
