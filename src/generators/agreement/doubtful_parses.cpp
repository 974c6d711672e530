#include "generators/agreement/doubtful_parses.h"

#include "rules/library/conditions.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Prepositions that never open a clause, and verbs that often do without "that".
constexpr Vue kPrepositionsPures[] = {u"of",   u"in",   u"on",      u"at",      u"by",    u"to",    u"from",
                                      u"with", u"into", u"through", u"between", u"among", u"under", u"within"};
constexpr Vue kVerbesDOpinion[] = {u"think",  u"believe", u"know", u"say",  u"mean",    u"hope",    u"feel",
                                   u"guess",  u"suppose", u"find", u"show", u"suggest", u"realize", u"realise",
                                   u"notice", u"agree",   u"hear", u"bet",  u"ensure",  u"claim",   u"argue"};

constexpr Vue kPartitifs[] = {u"rest",    u"bulk", u"remainder", u"half",       u"lot",
                              u"handful", u"host", u"variety",   u"proportion", u"couple"};

bool EstVerbeFini(const NoeudEN* n) { return Est(n, {Tag::VBZ, Tag::VBP, Tag::VBD, Tag::MD}); }

// "the atoms returned by a star are", "particles that make up a gas are": the supposed subject is an object.
bool EstEnPositionDObjet(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* debut = sujet->DonneDebutGroupeNominal();
  const NoeudEN* avant = Precedent(debut ? debut : sujet);
  if (!avant || !Precede(sujet, verbe) || PronomPersonnelSujetPasAmbiguObjet(sujet) || PronomRelatifSelonGraphie(sujet))
    return false;
  return Est(avant, kPrepositionsPures) ||
         (avant->EstVerbe() && !VerbeBe(avant) && !Parmi(avant->DonneLemme(), kVerbesDOpinion));
}

// Two nouns and "and" often name one thing ("the application and approval of the loan is"). Only the plainest
// coordinations are trusted to call for a plural.
bool EstCoordinationIncertaine(const NoeudEN* sujet, const NoeudEN* verbe) {
  const NoeudEN* autre = sujet->DonneSujetCoordonne();
  if (!autre || Entre(sujet, autre, OrOuNor)) return false;
  const bool secondDetermine = autre->TrouveDeterminant() && Precede(sujet, autre->TrouveDeterminant());
  const bool personnes = UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(sujet) &&
                         UnDe(PronomPersonnel, Propriete::Prenom, Propriete::Humain)(autre);
  return Precede(verbe, sujet) || Entre(sujet, verbe, UnDe(Verbe, PrepSelonCateg)) || !(secondDetermine || personnes);
}

// "the army camp of the forces is", "New traffic light": a word that can be a noun, right after a noun, is a verb only
// where the clause needs one.
bool PeutEtreNomCompose(const NoeudEN* verbe) {
  if (!Nom(Precedent(verbe)) || NomPlur(Precedent(verbe)) || !PeutEtre(verbe, Categorie::Noun) || Auxiliaire(verbe) ||
      VerbeBe(verbe) || VerbeHave(verbe))
    return false;
  const auto limite = UnDe(ConjonctionSubordination, ConjonctionCoordination, PronomRelatifSelonGraphie,
                           PronomPersonnelSujet, Tag::WRB, Tag::WP);
  const NoeudEN* suivant = ADroite(verbe, UnDe(EstVerbeFini, limite));
  const bool plutotNom =
      verbe->DonneFrequenceMaxCateg(Categorie::Noun) > verbe->DonneFrequenceMaxCateg(Categorie::Verb);
  const bool devantSonObjet =
      UnDe(Det, DeterminantPossessif, PronomPersonnelObjet, ToInfinitif, u"that")(Suivant(verbe));
  return EstVerbeFini(suivant) || !PonctFinale(verbe->DonneDernierNoeudPhrase()) || (plutotNom && !devantSonObjet);
}

// Another finite verb between the two has no clause of its own: "the details of who owns and has access".
bool AUnAutreVerbe(const NoeudEN* sujet, const NoeudEN* verbe) {
  return Precede(sujet, verbe) && Entre(sujet, verbe, EstVerbeFini) && Entre(sujet, verbe, ConjonctionCoordination) &&
         !Est(verbe, Relation::conj);
}

}  // namespace

bool SujetEstDouteux(const NoeudEN* verbe) {
  const NoeudEN* sujet = verbe->TrouveSujet();
  // "Sterling Fibers has": the name of one thing. A capital inside the sentence hides the number of a noun.
  const bool nomAuPluriel =
      Est(sujet, Tag::NNPS) || (Est(sujet, {ClasseCasse::Initiale, ClasseCasse::Majuscules}) && sujet->EstNomPluriel());
  const bool apresBeen =
      Est(Precedent(verbe), {u"be", u"been", u"being"}) && Est(verbe, Tag::VB);  // a participle is meant
  const bool partitif =
      Est(sujet, kPartitifs) && Est(Suivant(sujet), u"of") && ADroite(sujet, NomPlur, 6);  // "the rest of the cars are"
  return nomAuPluriel || partitif || apresBeen || ClitiquePoss(Suivant(verbe)) || EstEnPositionDObjet(sujet, verbe) ||
         EstCoordinationIncertaine(sujet, verbe) || PeutEtreNomCompose(verbe) || AUnAutreVerbe(sujet, verbe);
}

}  // namespace parlix
