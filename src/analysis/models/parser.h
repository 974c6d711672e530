// Gives a tagged reading its dependency tree.
#pragma once

namespace parlix {

class Hypothese;

// The parser that all analysers share. Until it exists, readings get no tree. It may be created while other threads
// analyse; creating it twice does nothing, and a missing or damaged model leaves it absent.
void CreeParseurMalt();
void LibereParseurMalt();

// Whether the parser's model is present and intact.
bool VerifieDonneesParseur();

class Parseur {
 public:
  virtual ~Parseur() = default;

  virtual void Initialise() {}
  virtual void Reinitialise() {}

  // Sets the reading's root, and the head and relation of every other node.
  virtual void AnalyseHypothese(Hypothese& hypothese) = 0;
};

class ParseurMaltCPP final : public Parseur {
 public:
  void AnalyseHypothese(Hypothese& hypothese) override;
};

}  // namespace parlix
