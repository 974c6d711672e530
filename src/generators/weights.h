// The weights that turn classifier probabilities into terms of a reading's score, in natural-logarithm units.
#pragma once

#include <string_view>

namespace parlix {

// The prepositions that have a missing-preposition and a superfluous-preposition generator, in their order.
inline constexpr std::u16string_view kPrepositionsStatistiques[] = {u"about", u"at", u"for", u"in",
                                                                    u"of",    u"on", u"to"};

struct PoidsGenEval {
  // What a statistical correction costs: less when the writer declares little skill.
  struct Constante {
    float habileteFaible;
    float sinon;

    float SelonHabilete() const;
  };
  Constante constanteArticle{-10, -18};
  Constante constantePrep{-10, -20};
  Constante constantePrepManquante{-10, -15};
  Constante constantePrepSuperflue{-10, -20};

  // The weights of a reading's penalties. Superfluous prepositions share that of the articles.
  float penaliteArticle = -5;
  float penalitePrep = -8;
  float penalitePrepManquante = -10;

  float multiplicateurArticle = 5;
  double multiplicateurOrtho = -3;
  float multiplicateurPrep = 8;
  float multiplicateurPrepManquante = 8;
  float multiplicateurPrepSuperflue = 4;
};

inline constexpr PoidsGenEval kPoidsGenEval;

// The multiplier for one of kPrepositionsStatistiques, compared exactly; 0 for any other word.
float DonnePoidsPrepManquante(std::u16string_view preposition);
float DonnePoidsPrepSuperflue(std::u16string_view preposition);

}  // namespace parlix
