// Lets the readings of a segment that have the same tags share one run of the parser.
#pragma once

#include <string>
#include <unordered_map>

namespace parlix {

class Hypothese;

// The keys come from Hypothese::DonneCleAnalyse. The readings are not owned and must live until Vide.
class CacheAnalyses {
 public:
  const Hypothese* Cherche(const std::string& cle) const {
    const auto trouve = hypotheses_.find(cle);
    return trouve == hypotheses_.end() ? nullptr : trouve->second;
  }
  void Ajoute(std::string cle, const Hypothese* hypothese) { hypotheses_.emplace(std::move(cle), hypothese); }
  void Vide() { hypotheses_.clear(); }

 private:
  std::unordered_map<std::string, const Hypothese*> hypotheses_;
};

}  // namespace parlix
