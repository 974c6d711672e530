// What the host asks of the analyser of a language.
#pragma once

#include <memory>

namespace parlix {

class CtrlCorr;
class ResAnalyseImpl;
class Segment;

// One thread uses an analyser at a time.
class AnalyseurAbs {
 public:
  virtual ~AnalyseurAbs() = default;

  // The result refers to the segment and to the analyser's readings: use it before the next Reinitialise.
  virtual std::unique_ptr<ResAnalyseImpl> Analyse(CtrlCorr* controle, const Segment* segment) = 0;
  virtual void Prepare() = 0;
  // Forgets the last segment.
  virtual void Reinitialise() = 0;
};

}  // namespace parlix
