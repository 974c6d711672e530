/*
 * Builds the explanation shown with a correction that adds, removes or replaces an article or a
 * preposition. Each Msg function reads the words it needs from the CorrectionCandidate and formats
 * a sentence, then passes it with an error code to MessageArticle or MessagePreposition. Those two
 * fill in the level, the guide and the grouping, so messages of one family stay alike.
 * EnregistreArticlesEtPrepositions enters the Msg functions in the registry.
 */
#include "rules/library/shared/articles_prepositions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// The guide defaults to the general introduction to prepositions; MsgPrepSuperflue is the caller
// that replaces it.
Message MessagePreposition(ChaineN texte, CodeErreur code, Guide guide = Guide::Gram_PrepositionIntro) {
  return {std::move(texte), Niveau::Certain, code, guide, Regroupement::Preposition};
}

}  // namespace

Message MessageArticle(ChaineN texte, CodeErreur code) {
  return {std::move(texte), Niveau::Certain, code, Guide::Gram_IndefiniteArticleRules, Regroupement::Article};
}

Message MsgArticleManquant(const CorrectionCandidate& c) {
  Vue article = MotDe(c.dernierCorrige);
  // The word of the last corrected node is only a fallback. The loop has no break, so the last
  // article in the replacement wins: "the dog" gives "the".
  for (Vue mot : Jetonise(c.remplacement, u' ')) {
    if (Parmi(mot, {u"a", u"an", u"the"})) article = mot;
  }
  return MessageArticle(Formate(u"The context suggests that the article \vG%s\vg is missing.", EnMinuscules(article)),
                        CodeErreur::EN_MissingArticle);
}

// The article named is the word of the candidate's first node, so a rule using this message must
// start its candidate on the article to remove.
Message MsgArticleSuperflu(const CorrectionCandidate& c) {
  return MessageArticle(Formate(u"The context suggests that the article \vG%s\vg should be removed.",
                                EnMinuscules(c.DonneMotPremierNoeud())),
                        CodeErreur::EN_UnnecessaryArticle);
}

Message MsgPrep(const CorrectionCandidate& c) {
  return MessagePreposition(
      Formate(u"The preposition %s seems more appropriate in this context.", c.DecrisMotPropose()),
      CodeErreur::EN_WrongPrep);
}

Message MsgPrepManquante(const CorrectionCandidate& c) {
  // Walks right from the first corrected node to the first preposition, going no further than the
  // last corrected node.
  const NoeudEN* prep = c.premierCorrige;
  while (Precede(prep, c.dernierCorrige) && !PrepSelonCateg(prep)) prep = Suivant(prep);
  // The walk may have ended on the last node without finding a preposition, hence this second
  // test. A word containing a space also gets the general sentence, which names no preposition.
  return MessagePreposition(
      PeutEtre(prep, Categorie::Prep) && !MotContient(prep, u" ")
          ? Formate(u"The context suggests that the preposition %s is missing.", prep->DecrisMot())
          : ChaineN(u"The context suggests that a preposition is missing."),
      CodeErreur::EN_MissingPrep);
}

Message MsgPrepSuperflue(const CorrectionCandidate& c) {
  return MessagePreposition(
      Formate(u"The context suggests that the preposition \vG%s\vg should be removed.", c.DonneMotPremierNoeud()),
      CodeErreur::EN_UnnecessaryPrep, Guide::LienDicoDef);
}

void EnregistreArticlesEtPrepositions(RegistreFonctionsRegles& registre) {
  // A new message function must be added to this list as well as to the header, or the registry
  // will not hold it.
  ENREGISTRE(registre, MsgArticleManquant, MsgArticleSuperflu, MsgPrep, MsgPrepManquante, MsgPrepSuperflue);
}

}  // namespace parlix
