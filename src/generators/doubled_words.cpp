// Deletes a word, a sign or a group of two or three that is written twice in a row: "the the", "of the of the".
#include <optional>

#include "generators/family.h"
#include "generators/messages.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// "their roles, and And Just Like That began": a capital in mid-sentence after the same word in lower case opens a
// title or a name.
bool OuvreUnTitre(const NoeudEN* copie, const NoeudEN* modele) {
  return Est(copie, ClasseCasse::Initiale) && Est(modele, ClasseCasse::Minuscules);
}

// Whether the node repeats the one `periode` places before it.
bool Repete(const NoeudEN* n, int periode) {
  const NoeudEN* modele = Precedent(n, periode);
  return MemeMot(n, modele) && !n->EstCorrige() && !modele->EstCorrige() && !OuvreUnTitre(n, modele);
}

// The node ends the second of exactly two copies of a group of `periode` nodes.
bool TermineUnDoublon(const NoeudEN* n, int periode) {
  int longueur = 0;
  while (longueur <= periode && Repete(Precedent(n, longueur), periode)) ++longueur;
  return longueur == periode && !Repete(Suivant(n, periode == 2 ? 2 : 1), periode);
}

// ---- One word ----

// Doubled commas are quotation marks in some languages: ,,like this".
bool VirgulesServentDeGuillemets(const NoeudEN* seconde) {
  const NoeudEN *avant = Precedent(seconde, 2), *apres = Suivant(seconde);
  const auto ouvrant = [&](const NoeudEN* n) {
    return (GuillemetDouble(n) && !AGauche(n, GuillemetDouble, 6) && !Entre(n, seconde, GuillemetDouble)) ||
           (Virgule(n) && Virgule(Precedent(n)) && n->EstCollayAuPrecedent());
  };
  const auto fermant = [&](const NoeudEN* n) {
    return (GuillemetDouble(n) && !ADroite(n, GuillemetDouble, 6) && !Entre(n, seconde, GuillemetDouble)) ||
           (Virgule(n) && Virgule(Suivant(n)) && n->EstCollayAuSuivant());
  };
  return (!GuillemetDouble(avant) && AGauche(avant, ouvrant)) || (!GuillemetDouble(apres) && ADroite(apres, fermant));
}

// Signs glued in a run longer than a doubled one are a pattern, a smiley or noise, not a slip of the finger: deleting
// each doubled sign of '"'"'"''"'"' would make as many readings as it has doubles, each to be parsed again.
bool DansUneSuiteDeSignes(const NoeudEN* n) {
  constexpr int kPlusLongDoublon = 3;
  int longueur = 1;
  for (const NoeudEN* m = n; Ponctuation(Precedent(m)) && m->EstCollayAuPrecedent(); m = Precedent(m)) ++longueur;
  for (const NoeudEN* m = n; Ponctuation(Suivant(m)) && m->EstCollayAuSuivant(); m = Suivant(m)) ++longueur;
  return longueur > kPlusLongDoublon;
}

bool CollayAUnMotAvant(const NoeudEN* n) { return n->EstCollayAuPrecedent() && !Ponctuation(Precedent(n)); }
bool CollayAUnMotApres(const NoeudEN* n) { return n->EstCollayAuSuivant() && !Ponctuation(Suivant(n)); }

// Two quotation marks that touch no word on either side quote nothing: an empty string (`Default: ""`, "set it to
// "" to clear it"), not a mark typed twice, as one glued to a word is ("said ""yes"").
bool SontDesGuillemetsVides(const NoeudEN* seconde) {
  return GuillemetDouble(seconde) && seconde->EstCollayAuPrecedent() && !CollayAUnMotAvant(Precedent(seconde)) &&
         !CollayAUnMotApres(seconde);
}

// Two colons glued to what follows them are code: a scope ("std::move") or an address ("::1"); "Note:: this" is a
// slip.
bool SontUnOperateurDePortee(const NoeudEN* seconde) {
  return EstUnDesSignes(seconde, u":") && seconde->EstCollayAuPrecedent() && CollayAUnMotApres(seconde);
}

bool SignePeutSeRepeter(const NoeudEN* n) {
  if (DansUneSuiteDeSignes(n) || SontDesGuillemetsVides(n) || SontUnOperateurDePortee(n)) return true;
  if (Virgule(n)) return VirgulesServentDeGuillemets(n);
  return !EstUnDesSignes(n, u":;") && !Est(n, {Mot::I, Mot::A}) && !(GuillemetDouble(n) && n->EstCollayAuPrecedent());
}

bool MotPeutSeRepeter(const NoeudEN* n) {
  constexpr Vue kMots[] = {u"very",    u"really", u"no",   u"had",     u"can",  u"will",  u"many", u"much", u"record",
                           u"address", u"refuse", u"blah", u"buffalo", u"rose", u"great", u"hear", u"fifty"};
  return !Connu(n) || Est(n, kMots) || Est(n, Propriete::RepetitionOK) || n->EstInitiale() || NomPropre(n) ||
         NomNumeral(n) || CardinalArabe(n) || n->DonneMot().CommencePar(u"etc") ||
         Est(n, {Categorie::Interj, Categorie::Prefix, Categorie::Symbol, Categorie::URL, Categorie::Fraction,
                 Categorie::Date});
}

// "if you like it it is yours"
bool EstEntreDeuxVerbes(const NoeudEN* it) {
  const NoeudEN* premier = Precedent(it, 2);
  return Verbe(premier) && Verbe(Suivant(it)) && (!Auxiliaire(premier) || !DansPhraseInterrogative(it));
}

// The two copies belong to two constructions.
bool SyntaxeExpliqueLaRepetition(const NoeudEN* n) {
  if (Est(n, u"that")) {  // "the fact that that works"; "is that that presentation turns out", a clause and its subject
    const auto fini = [](const NoeudEN* verbe) { return Est(verbe, {Tag::VBZ, Tag::VBD, Tag::VBP, Tag::MD}); };
    return AGauche(n, UnDe(Propriete::AdjectivalPredicate, Propriete::NomThat, ConjonctionCoordination), 2) ||
           AGauche(n, Propriete::VerbeAvecComplementInterne, 5) ||
           (Est(Suivant(n), {Tag::NN, Tag::NNS}) && ADroite(Suivant(n), fini, 3));
  }
  if (EstExactement(n, u"A") && EstExactement(Precedent(n), u"a")) return true;  // "got a A in music"
  if (Est(n, u"is")) return AGauche(n, PronomInterrogatif, 4);                   // "what it is is"
  if (Est(n, u"her"))
    return AGauche(n, Propriete::DoubleObjet, 2) && !ADroite(n, PrepSelonCateg, 5);  // "give her her coat"
  if (Est(n, Mot::It)) return EstEntreDeuxVerbes(n) || (Prep(Precedent(n, 2)) && Verbe(Suivant(n)));
  // "the version of you you want to be": the object of a preposition, then the subject of a relative clause; not
  // after "that", which opens the clause ("I know that you you are").
  if (Est(n, u"you")) {
    const NoeudEN* avant = Precedent(n, 2);
    return PrepSelonCateg(avant) && !Est(avant, u"that") && Verbe(Suivant(n));
  }
  if (Est(n, u"in") && Est(Precedent(n, 2), Mot::Fit)) return true;
  const bool preposition = (n->EstPrepSelonCateg() || PeutEtre(n, Categorie::Prep)) && !Est(n, u"than");
  return preposition && PrecedeDeDeuxVerbes(n) && !Verbe(Suivant(n));  // "the hotel he stayed in in Rome"
}

// Nothing when the repetition is to be left alone.
std::optional<double> DonnePenaliteDoublonMot(const NoeudEN* n) {
  const bool signe = Ponctuation(n) || n->DonneLongueur() == 1;
  if (MotPeutSeRepeter(n) || (signe && SignePeutSeRepeter(n)) || SyntaxeExpliqueLaRepetition(n)) {
    return n->EstPrepSelonCateg() ? std::optional(12.0) : std::nullopt;
  }
  return Est(n, {Categorie::Adv, Categorie::Adj}) ? 4 : 0;
}

// ---- Groups ----

// "what you see you see"
bool EstMotQuestionOuSubordonnant(const NoeudEN* n) {
  return ConjonctionSubordination(n) || PronomInterrogatif(n) || Est(n, u"what");
}

bool PeutTerminerUnGroupeRepete(const NoeudEN* n) {
  return !Connu(n) || Est(n, {Categorie::URL, Categorie::Symbol, Categorie::Fraction, Categorie::Date}) ||
         Ponctuation(n) || CardinalArabe(n) || ConjonctionCoordination(n);
}

// "what makes a woman a woman", "call a spade a spade": an object and its complement, the same noun phrase twice.
constexpr Mot kVerbesObjetEtAttribut[] = {Mot::Make, Mot::Call, Mot::Consider};

// "what makes a woman a woman or a man a man": a second pair after a conjunction shares the verb of the first.
bool EstObjetEtSonAttribut(const NoeudEN* n) {
  constexpr int kPorteeDuVerbe = 8;
  const auto verbe = [](const NoeudEN* m) { return Est(m, std::span<const Mot>(kVerbesObjetEtAttribut)); };
  const NoeudEN* avant = Precedent(n, 4);
  if (!Det(Precedent(n))) return false;
  return verbe(avant) || (ConjonctionCoordination(avant) && AGauche(avant, verbe, kPorteeDuVerbe));
}

bool EstDoublonPaireASupprimer(const NoeudEN* n) {
  const NoeudEN* premier = Precedent(n);
  const auto relie =
      UnDe(Ponctuation, ConjonctionCoordination, Mot::Minus, Mot::Plus, Mot::Times, ClitiquePoss);  // "on and on and"
  const bool prepositionApresNom =
      PrepSelonCateg(n) && (premier->EstNom() || PeutEtre(premier, Categorie::Noun));  // "row upon row upon"
  const bool exclamation = Est(premier, Categorie::Interj) || Ambigu(premier, Categorie::Noun, Categorie::Interj) ||
                           (Est(premier, u"of") && Est(n, u"course"));
  // "how strong it needs to be to be good": the state that a verb asks for, then the purpose it serves.
  const bool infinitifPuisBut = Est(premier, u"to") && Est(n, u"be") && Verbe(Precedent(n, 4));
  return !PeutTerminerUnGroupeRepete(n) && !relie(n) && !relie(premier) && !prepositionApresNom && !exclamation &&
         !infinitifPuisBut && !EstObjetEtSonAttribut(n) &&
         (PrepSelonCateg(n) || !EstMotQuestionOuSubordonnant(Precedent(n, 4)));
}

bool EstDoublonTripletASupprimer(const NoeudEN* n) {
  return !PeutTerminerUnGroupeRepete(n) && !AGauche(n, UnDe(Virgule, ConjonctionCoordination), 2) &&
         !EstMotQuestionOuSubordonnant(Precedent(n, 6));
}

}  // namespace

template <>
void GenEvalDoublons::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  for (const NoeudEN* n : noeuds) {
    if (Repete(n, 1)) {
      const auto penalite = TermineUnDoublon(n, 1) ? DonnePenaliteDoublonMot(n) : std::nullopt;
      if (penalite) derivation.Propose(n, n, u"", MsgDoublons, -*penalite);
    } else if (TermineUnDoublon(n, 2) && EstDoublonPaireASupprimer(n)) {
      derivation.Propose(Precedent(n), n, u"", MsgDoublons, 0);
    } else if (TermineUnDoublon(n, 3) && EstDoublonTripletASupprimer(n)) {
      derivation.Propose(Precedent(n, 2), n, u"", MsgDoublons, 0);
    }
  }
}

Message MsgDoublons(const CorrectionCandidate& c) {
  const ChaineN texte = c.DonneTexteNoeuds();
  const bool unSeul = c.premier == c.dernier && !texte.Contient(u' ');
  return {Formate(unSeul ? u"The %s \vG%s\vg seems to be unintentionally repeated."
                         : u"The %ss \vG%s\vg seem to be unintentionally repeated.",
                  Vue(Est(c.premier, &NoeudEN::EstPonctuation) ? u"sign" : u"word"), texte),
          Niveau::Certain, CodeErreur::EN_Repetition, Guide::Aucun, Regroupement::SyntaxeDivers};
}

}  // namespace parlix
