// The generators of an analyser, in the order in which it calls them, and the data that they share.
#include "analysis/analyser.h"
#include "rules/engine/rule_generator.h"

namespace parlix {

void AnalyseurEN::CreeGenerateurs() {
  if (!generateurs_.empty()) return;
  generateurs_.push_back(std::make_unique<GenEvalRegles>(*this));
}

void AnalyseurEN::CreeGenerateursStatistiques() {}

void ChargeDonneesGenerateurs() {}
void DechargeDonneesGenerateurs() {}

}  // namespace parlix
