/*
 * Answers yes or no questions about a sentence node: which mark it is, whether it is glued to its
 * neighbours, whether it opens or closes a quotation. Some signs are settled by their character
 * alone, while ambiguous ones such as the straight quote or the backquote depend on the direction
 * and the twin recorded on the node's tokens. The single and double quote tests feed broader
 * conditions, so a change there spreads. The last function registers the conditions by name.
 */
#include "rules/library/shared/punctuation_marks.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"

namespace parlix {

// A null node or one without tokens gives Indetermine, so Ouvre, Ferme and OuvreOuFerme are all
// false for it. Conditions written with !Ferme accept such a node; those written with Ouvre refuse
// it.
eOuvertureGuillemet DonneTypeOuvertureGuillemet(const NoeudEN* n) {
  const JetonsNoeud* jetons = n ? n->DonneRefJetonsDebut() : nullptr;
  return jetons ? jetons->DonneTypeOuverture() : eOuvertureGuillemet::Indetermine;
}

bool SontGuillemetsDeMemeSorte(const NoeudEN* a, const NoeudEN* b) {
  return (GuillemetDouble(a) && GuillemetDouble(b)) || (GuillemetSimple(a) && GuillemetSimple(b));
}

static bool Ouvre(const NoeudEN* n) { return DonneTypeOuvertureGuillemet(n) == eOuvertureGuillemet::Ouvrant; }

static bool Ferme(const NoeudEN* n) { return DonneTypeOuvertureGuillemet(n) == eOuvertureGuillemet::Fermant; }

static bool OuvreOuFerme(const NoeudEN* n) {
  return DonneTypeOuvertureGuillemet(n) != eOuvertureGuillemet::Indetermine;
}

bool CollayADroite(const NoeudEN* n) { return n && n->EstCollayAuSuivant(); }

bool CollayAGauche(const NoeudEN* n) { return n && n->EstCollayAuPrecedent(); }

bool CollayADroiteEtAGauche(const NoeudEN* n) { return CollayADroite(n) && CollayAGauche(n); }

bool CollayAGaucheSlmt(const NoeudEN* n) { return CollayAGauche(n) && !CollayADroite(n); }

bool NonCollayAGauche(const NoeudEN* n) { return n && !CollayAGauche(n); }

bool Ponctuation(const NoeudEN* n) { return n && n->EstPonctuation(); }

bool PasPonct(const NoeudEN* n) { return n && !Ponctuation(n); }

bool Virgule(const NoeudEN* n) { return EstExactement(n, u","); }

bool PasVirgule(const NoeudEN* n) { return n && !Virgule(n); }

bool VirgulePasOrig(const NoeudEN* n) { return Virgule(n) && !Original(n); }

bool Apostrophe(const NoeudEN* n) { return n && n->EstApostrophe(); }

bool ParentheseOuvrante(const NoeudEN* n) { return EstExactement(n, u"("); }

bool ParentheseFermante(const NoeudEN* n) { return EstExactement(n, u")"); }

bool PonctuationForte(const NoeudEN* n) { return EstExactement(n, {u"(", u":", u";"}); }

bool PonctMultiple(const NoeudEN* n) {
  return Est(n, Categorie::Punct) && n->DonneMot().size() > 1 && n->DonneMot().find_first_not_of(u"!?") == Vue::npos;
}

bool PonctFinale(const NoeudEN* n) {
  if (!Ponctuation(n)) return false;
  if (Est(n, Mot::PointsDeSuspension) || EstExactement(n, {u";", u":", u"}", u"]", u"…", u"”", u"»", u"’", u")", u">"}))
    return true;
  // The straight quote is the same sign at both ends of a quotation, so it must be known as
  // closing, whereas the curly ” and ’ above pass on their character.
  return (EstExactement(n, u"\"") && n->EstGuillemetFermant()) || n->DonneMot().find_first_of(u"!?.") != Vue::npos;
}

bool PonctFinalePasDansPaire(const NoeudEN* n) {
  if (EstExactement(n, {u".", u";", u":", u"!", u"?", u"…"}) || Est(n, Mot::PointsDeSuspension)) return true;
  return Est(n, Categorie::Punct) && n->DonneMot().find_first_of(u"?!.|/") != Vue::npos;
}

bool PonctFinalePasDansPaireOuVirgule(const NoeudEN* n) { return Virgule(n) || PonctFinalePasDansPaire(n); }

// “ and ‘ count as opening unless their tokens say closing, and PonctFermante takes them in just
// that other case, so such a sign is one or the other. The straight double quote is in both lists
// and passes both conditions.
bool PonctOuvrante(const NoeudEN* n) {
  if (EstExactement(n, {u"“", u"‘"})) return !Ferme(n);
  if (EstExactement(n, u"‚")) return OuvreOuFerme(n);
  // A backquote can be a stray character, so it needs a twin as well as a direction; the low ‚
  // above needs only a direction, whichever it is.
  if (EstExactement(n, u"`")) return AUnJumeau(n) && OuvreOuFerme(n);
  return EstUnDesSignes(n, u"{[\"«(<„『《「‹");
}

bool PonctFermante(const NoeudEN* n) {
  if (EstExactement(n, {u"“", u"‘"})) return Ferme(n);
  if (EstExactement(n, u"´")) return AUnJumeau(n) && OuvreOuFerme(n);
  return EstUnDesSignes(n, u"}]\"”»’)>』》」›");
}

bool PonctVenantParPaire(const NoeudEN* n) { return EstUnDesSignes(n, u"{}[]—–'‘’()><") || GuillemetDouble(n); }

bool PonctuationSaufGuillemet(const NoeudEN* n) { return Ponctuation(n) && !GuillemetDouble(n) && !GuillemetSimple(n); }

bool PonctuationOuCodePostal(const NoeudEN* n) { return n && (Ponctuation(n) || n->EstCodePostal()); }

bool PonctuationOuSymboleOuFinitParVirgule(const NoeudEN* n) {
  return Ponctuation(n) || Symbole(n) || FinitPar(n, u",");
}

bool TraitUnion(const NoeudEN* n) { return EstExactement(n, u"-"); }

bool Tiret(const NoeudEN* n) { return EstExactement(n, {u"—", u"–"}) || (TraitUnion(n) && !n->EstTraitDUnion()); }

bool DoubleTDU(const NoeudEN* n) { return TraitUnion(n) && TraitUnion(Suivant(n)) && CollayADroite(n); }

bool PrecedayOuSuiviDeTDU(const NoeudEN* n) { return TraitUnion(Precedent(n)) || TraitUnion(Suivant(n)); }

bool PrecedayOuSuiviDeBarreOblique(const NoeudEN* n) {
  return (EstExactement(Precedent(n), u"/") && CollayAGauche(n)) ||
         (EstExactement(Suivant(n), u"/") && CollayADroite(n));
}

bool DansMotAvecTDUPasDansDico(const NoeudEN* n) {
  if (!Precedent(n) || !Suivant(n) || (Connu(n) && MotContient(n, u"-"))) return false;
  // The hyphen is n itself or a direct neighbour, so the three nodes of "foo-bar" lead to the same
  // hyphen. It must then be glued on both sides, with no punctuation before or after it.
  const NoeudEN* trait = TraitUnion(n) ? n : Autour(n, TraitUnion, 1);
  return CollayADroiteEtAGauche(trait) && !Ponctuation(Precedent(trait)) && !Ponctuation(Suivant(trait));
}

bool AUnJumeau(const NoeudEN* n) {
  const JetonsNoeud* jetons = n ? n->DonneRefJetonsDebut() : nullptr;
  return jetons && jetons->DonneTypeJumeau() != eTypeJumeau::Aucun;
}

bool DeuxVirgulesOuApostrophesPourGuillDouble(const NoeudEN* n) {
  if (!CollayADroite(n) || n->DonneMot() != Suivant(n)->DonneMot()) return false;
  // Only a pair stands for a mark: in a longer run (",,,," or "''''") each pair would turn into one, fix after fix.
  const Vue signe = n->DonneMot();
  // In ",,," the first comma is stopped by the third and the second by the first, so none of them
  // stands for a quotation mark.
  if ((CollayAGauche(n) && EstExactement(Precedent(n), signe)) ||
      (CollayADroite(Suivant(n)) && EstExactement(Suivant(n, 2), signe)))
    return false;
  return Virgule(n) || (Apostrophe(n) && !Satisfait(Suivant(n, 2), &NoeudEN::EstSuffixeContractionCollay));
}

// Because of the pair test, the first sign of '' is double here, yet GuillemetSimple accepts it
// too: the two conditions do not exclude each other.
bool GuillemetDouble(const NoeudEN* n) {
  return EstUnDesSignes(n, u"\"”“«»„』『》《＂") || DeuxVirgulesOuApostrophesPourGuillDouble(n);
}

bool GuillemetDoublePasVirgules(const NoeudEN* n) { return GuillemetDouble(n) && !Virgule(n); }

bool GuillemetSimple(const NoeudEN* n) {
  if (EstExactement(n, u"‚")) return OuvreOuFerme(n);
  if (EstUnDesSignes(n, u"`´")) return AUnJumeau(n) && OuvreOuFerme(n);
  return EstUnDesSignes(n, u"'‘’「」‹›");
}

bool GuilOuvrant(const NoeudEN* n) {
  if (EstUnDesSignes(n, u"“‘")) return !Ferme(n);
  // Nothing in the shape of a straight sign gives its direction. Without a recorded one it is
  // neither opening here nor closing in GuilFermant, whereas “ is then opening.
  if (EstUnDesSignes(n, u"\"'＂")) return Ouvre(n);
  if (EstExactement(n, u"‚")) return OuvreOuFerme(n);
  if (EstExactement(n, u"`")) return AUnJumeau(n) && OuvreOuFerme(n);
  // Two commas standing for „
  if (Virgule(n)) return CollayADroite(n) && !CollayAGauche(n) && Virgule(Suivant(n)) && CollayADroite(Suivant(n));
  return EstUnDesSignes(n, u"«„『《「‹");
}

// "the dogs’ bowls", once corrected from "the dog's bowls"
static bool ApostrophePossessiveCorrigee(const NoeudEN* n) {
  // Two traces are looked for: the correction came from the possessive generator, or a sign that
  // is not original still refers, through its tokens, to a node that was "'s". This keeps a
  // corrected "dogs’" from closing a quotation in GuilFermant.
  if (n->EstCorrigePar(GenreGenerateur::Possessif)) return true;
  if (!EstUnDesSignes(n, u"’'") || Original(n)) return false;
  const JetonsNoeud* jetons = n->DonneRefJetonsDebut();
  return jetons && Est(jetons->noeud, u"'s");
}

bool GuilFermant(const NoeudEN* n) {
  if (!EstUnDesSignes(n, u"”»’』》」›´\"'＂") || ApostrophePossessiveCorrigee(n)) return false;
  if (EstUnDesSignes(n, u"』》」›")) return true;
  if (EstExactement(n, u"´")) return AUnJumeau(n) && OuvreOuFerme(n);
  // In 6" the mark follows a figure: without a twin it is refused, with one it goes on to the
  // direction test like other straight quotes.
  if (CardinalArabe(Precedent(n)) && !AUnJumeau(n)) return false;  // feet and inches
  return EstUnDesSignes(n, u"”»’") || Ferme(n);
}

bool EntreGuillemets(const NoeudEN* n) { return GuilOuvrant(Precedent(n)) && GuilFermant(Suivant(n)); }

// "ask questions such as Is the tone objective?", "with the question What was the answer?": a question that the
// sentence quotes without quotation marks keeps the capital of its first word, an interrogative or an auxiliary.
bool OuvreQuestionCitee(const NoeudEN* n) {
  if (!Est(n, {Tag::WP, Tag::WRB, Tag::WDT, Tag::MD}) && !Est(n, {Mot::Be, Mot::Do, Mot::Have})) return false;
  // The semicolon ends the search too, so in "Is it late; who knows?" the first word meets ";"
  // before "?" and is refused.
  const NoeudEN* fin = ADroite(n, [](const NoeudEN* signe) { return EstUnDesSignes(signe, u".?!;"); });
  return EstUnDesSignes(fin, u"?");
}

bool PonctuationSaufVirgule(const NoeudEN* n) { return Ponctuation(n) && !Virgule(n); }

bool Ellipse(const NoeudEN* n) { return n && n->EstPointsDeSuspension(); }

void EnregistreSignesDePonctuation(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CollayADroite, CollayAGauche, CollayADroiteEtAGauche, CollayAGaucheSlmt, NonCollayAGauche,
             Ponctuation, PasPonct, Virgule, PasVirgule, VirgulePasOrig, Apostrophe, ParentheseOuvrante,
             ParentheseFermante, PonctuationForte, PonctMultiple, PonctFinale, PonctFinalePasDansPaire,
             PonctFinalePasDansPaireOuVirgule, PonctOuvrante, PonctFermante, PonctVenantParPaire,
             PonctuationSaufGuillemet, PonctuationOuCodePostal, PonctuationOuSymboleOuFinitParVirgule, TraitUnion,
             Tiret, DoubleTDU, PrecedayOuSuiviDeTDU, PrecedayOuSuiviDeBarreOblique, DansMotAvecTDUPasDansDico,
             AUnJumeau, DeuxVirgulesOuApostrophesPourGuillDouble, GuillemetDouble, GuillemetDoublePasVirgules,
             GuillemetSimple, GuilOuvrant, GuilFermant, EntreGuillemets, OuvreQuestionCitee);
  ENREGISTRE(registre, PonctuationSaufVirgule, Ellipse);
  // A declared trait must stay true of what its condition accepts: PonctMultiple tests
  // Categorie::Punct itself, and TraitUnion accepts nothing but "-". Loosening either condition
  // means revisiting its line here.
  registre.Implique("PonctMultiple", u"cat=Punct");
  registre.Implique("GuilOuvrant", u"case=none");
  registre.Implique("TraitUnion", u"\"-\"");
}

}  // namespace parlix
