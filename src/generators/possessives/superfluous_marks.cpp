// Takes away a possessive mark that marks nothing: "two apple's", "the 90's", "he walk's", "the Smith's are here".
#include <optional>

#include "generators/messages.h"
#include "generators/possessives/marks.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace possessif {
namespace {

constexpr double kPoidsPlurielCertain = 5;
// They make their pronouns with a bare "s": "hers", not "her's".
constexpr Vue kPossessifsEnS[] = {u"her", u"our", u"your", u"their"};

bool EstDecennieEnChiffres(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  return (Est(n, Categorie::Interval) && mot.size() == 5 && mot[1] == u'0' && mot[4] == u'0') ||  // "60-70's"
         (Est(n, ClasseCasse::SansLettre) && mot.size() == 2) ||
         (mot.ends_with(u'0') && AnneeEnChiffresEntre1001Et2100(n));
}

// "the 1990's", "the '60's": a decade written in full, or one whose elision the writer marked, keeps the apostrophe of
// an older style that edited books still use; "in the 90's" is a slip.
bool EstDecennieALaManiereAncienne(const NoeudEN* n) {
  const bool elision = Apostrophe(Precedent(n)) && n->EstCollayAuPrecedent();
  return EstDecennieEnChiffres(n) && (AnneeEnChiffresEntre1001Et2100(n) || elision);
}

bool EstVerbeAuPluriel(const NoeudEN* n) { return Est(n, {u"are", u"aren't", u"were", u"weren't"}); }
bool EstMoisOuMoment(const NoeudEN* n) { return Est(n, {Propriete::Mois, Propriete::Saison, Propriete::Quand}); }
bool EstOtherOuOne(const NoeudEN* n) { return Est(n, {Mot::OtherPron, Mot::OnePron}); }
bool EstAutreIndefini(const NoeudEN* n) { return Est(n, Categorie::PronIndef) && !EstOtherOuOne(n); }

// "he walk's"
bool EstVerbeApresHeOuShe(const NoeudEN* n) { return n->EstVerbe() && PeutEtreVerbeBase(n) && HeOuShe(Precedent(n)); }

// ---- Marks that are left alone ----

// An "'s" that the tagger read as "is", where no "is" can stand.
bool EstFauxIs(const NoeudEN* marque) {
  const NoeudEN *nom = Precedent(marque), *apres = Suivant(marque);
  if (!Est(marque, u"'s")) return false;
  if (Est(nom, Mot::OtherPron) || EstDecennieEnChiffres(nom)) return true;
  if (EstVerbeApresHeOuShe(nom)) return true;
  const auto attribut = UnDe(DansSN, Categorie::Adv, Adj, Flexion::ParticipePresent, Flexion::ParticipePasse);
  return nom->EstNomSingulier() && apres && !attribut(apres) && (apres->EstVerbe() || AGauche(nom, Verbe));
}

bool MotGardeSaMarque(const NoeudEN* mot) {
  const NoeudEN *avant = Precedent(mot), *apres = Suivant(mot, 2);
  const bool diplome = UnDe(u"master", u"bachelor")(mot) &&
                       (DebutPhraseOuSegment(mot) || UnDe(Det, Ponctuation, Symbole, ConjonctionCoordination)(avant) ||
                        UnDe(Virgule, AndOuOr, u"degree", u"degrees")(apres));
  const bool enTete = DebutPhraseOuSegment(mot) &&
                      !UnDe(&NoeudEN::EstNomCommun, &NoeudEN::EstPronomPersonnelOuPossessif, DeterminantPossessif,
                            Categorie::ArabicNumCard)(mot) &&
                      !(mot->EstVerbe() && (!apres || PrepSelonCateg(apres) || Ponctuation(apres)));
  const bool parent =
      Est(mot, Propriete::MembreDeFamille) && DansSN(apres) && !mot->TrouveDeterminant();  // "mom's car"
  // "p's and q's", "each other's": the apostrophe keeps a sign apart from its ending, and these have no plural.
  const bool signe =
      mot->EstExclu() || (mot->DonneLongueur() == 1 && !Est(mot, Mot::I)) || Est(mot, ClasseCasse::Mixte);
  const bool reciproque = UnDe(u"each other", u"one another")(mot) || (Est(mot, u"other") && Est(avant, u"each"));
  // "the other's viewpoint", "the referent other's.", "one's will", "one's own": pronouns that own.
  const bool pronomPossesseur =
      (Est(mot, u"other") && AGauche(mot, u"the", 2) && !UnDe(u"not", u"been", Tag::VBN, Tag::VBG)(apres)) ||
      (Est(mot, u"one") && (PeutEtre(apres, Categorie::Noun) || Est(apres, u"own")));
  // "a 15-year-old's comments", "a sixty-five-year-old's life": the age names a person.
  const bool age = FinitPar(mot, u"year-old") || (Est(mot, u"old") && EstExactement(avant, u"-") &&
                                                  Est(Precedent(mot, 2), {u"year", u"month", u"week", u"day"}));
  // "the horse's back", "the area's only two factories", "the platform's live feature": after a determiner, a singular
  // noun owns what follows when that can be a noun, or a word before one.
  const NoeudEN* ensuite = Suivant(apres);
  const bool possedeApresDeterminant =
      mot->EstNomSingulier() && UnDe(Det, DeterminantPossessif)(avant) && !DetPlur(avant) &&
      ((PeutEtre(apres, Categorie::Noun) && !apres->EstVerbeFiniSelonTag() && !Auxiliaire(apres)) ||
       (Est(apres, {u"only", u"own", u"live"}) && UnDe(Nom, Adj, Tag::CD)(ensuite)));
  // "(or company's) needs", "women's and African American rights", "companies' worth", "NPR's How I Built This"
  const bool possedeAilleurs =
      (ParentheseFermante(apres) && Nom(ensuite)) || (AndOuOr(apres) && mot->EstNomPluriel() && !FinitPar(mot, u"s")) ||
      Est(apres, u"worth") || (Est(mot, ClasseCasse::Majuscules) && Est(apres, ClasseCasse::Initiale));
  return signe || reciproque || pronomPossesseur || age || possedeApresDeterminant || possedeAilleurs ||
         (!Connu(mot) && EstEnCasseCourante(mot)) || diplome || enTete || parent ||
         UnDe(&NoeudEN::EstPonctuation, Categorie::Symbol, Categorie::AdvInterro, u"let", u"today", u"here",
              u"it")(mot) ||
         Est(apres, Categorie::NumOrd) || (FinPhrase(apres) && !apres->EstPonctuation());
}

// It may close a quotation, stand for feet or for a dropped "g", or share what is possessed with a later mark.
bool ApostropheSeuleSeJustifie(const NoeudEN* marque) {
  const NoeudEN *mot = Precedent(marque), *apres = Suivant(marque);
  const auto ouvreUneCitation = [](const NoeudEN* n) {
    return (Apostrophe(n) || GuillemetDouble(n)) && (n->EstCollayAuSuivant() || !n->EstCollayAuPrecedent());
  };
  const CellulePhrase* cellule = marque->DonneHypothese()->DonneCellulePhrase();
  return !marque->EstMarquePossessive() || Est(mot, u"others") || CardinalArabe(mot) ||
         (Apostrophe(apres) && apres->EstCollayAuPrecedent()) || (AndOuOr(apres) && ADroite(apres, ClitiquePoss, 5)) ||
         (Est(mot, Mot::It) && ClitiquePoss(apres)) || (mot->DonneLongueur() > 2 && FinitPar(mot, u"in")) ||
         (cellule && cellule->DernierCar() == u';') || AGauche(marque, ouvreUneCitation) ||
         (PonctFinale(apres) && !mot->DonneMot().ends_with(u's'));
}

// ---- Marks that are superfluous ----

// "the DesertArt LAB collaborative's installation": after a name, a noun or an adjective heads it, as a noun.
bool EstNomApresUnNom(const NoeudEN* mot) {
  return UnDe(Categorie::Noun, Categorie::Adj)(mot) && DansMemeChunk(Precedent(mot), mot) &&
         Est(Precedent(mot), {ClasseCasse::Initiale, ClasseCasse::Majuscules, ClasseCasse::Mixte});
}

bool PeutPrendreUnPossessif(const NoeudEN* mot) {
  return EstNomApresUnNom(mot) ||
         UnDe(&NoeudEN::EstNom, Mot::Else, Mot::EtAl, Mot::Let, Categorie::PronIndef, u"one", u"another")(mot) ||
         (Precedent(mot) && mot->DonneMot().CommenceParMajuscule()) || (Est(mot, Tag::RB) && EstMoisOuMoment(mot)) ||
         Ambigu(mot, Categorie::Noun, Categorie::PronIndef) ||
         Tous(Categorie::NumCard, Propriete::MultipleDeDix)(mot) || (CardinalArabe(mot) && Nom(Suivant(mot)));
}

// What is possessed was named earlier, or comes with a later possessor: "better than Ann's", "Ann's and Tom's cars".
bool PossedeEstSousEntendu(const NoeudEN* mot) {
  const NoeudEN* apres = Suivant(mot, 2);
  const NoeudEN* conjoint = AndOuOr(apres) ? Suivant(apres) : nullptr;
  if ((DansSN(conjoint) || (Adv(conjoint) && DansSN(Suivant(conjoint)))) && ADroite(conjoint, ClitiquePoss, 5))
    return true;
  if ((Virgule(Precedent(mot)) && ClitiquePoss(Precedent(mot, 2))) || AGauche(mot, u"than", 2) ||
      Est(apres, Mot::AsWell))
    return true;
  // "My shoes are old, but my sister's are new."
  if (EstVerbeAuPluriel(apres) && AGauche(mot, EstVerbeAuPluriel)) return true;
  if (AGauche(mot, Mot::Like, 2) && AGauche(mot, ClitiquePoss)) return true;
  const auto compareAUnPossessif = [](const NoeudEN* n) {
    const bool compare = (AdjSelonCateg(n) && !NomSelonCateg(Suivant(n))) || Est(n, u"and");
    return compare && AGauche(Precedent(n), UnDe(ClitiquePoss, Categorie::DeterPoss));
  };
  return AGauche(mot, compareAUnPossessif, 3) != nullptr;
}

// The word after the mark may be what is possessed, whatever its tag; or the "'s" is "has".
bool SuitePeutEtrePossedee(const NoeudEN* mot) {
  const NoeudEN* apres = Suivant(mot, 2);
  const bool nomOuVerbe = apres->EstVerbe() && Ambigu(apres, Categorie::Verb, Categorie::Noun);
  return (mot->EstTagNomPropre() && ((nomOuVerbe && VerbeBase(apres)) || Est(apres, Flexion::ParticipePresent))) ||
         (Est(apres, Flexion::ParticipePasse) && Est(mot, Flexion::Base)) || Superlatif(apres) ||
         (nomOuVerbe && !Modal(apres) && !Auxiliaire(apres) && Verbe(Suivant(apres)));
}

bool GroupeContinueApres(const NoeudEN* marque) {
  const NoeudEN *apres = Suivant(marque), *ensuite = Suivant(apres);
  if (apres->EstVerbeFiniSelonTag() && !FinitPar(apres, u"ed")) return false;
  if (Est(apres, Tag::CD) && (!ensuite || Est(ensuite, Chunk::B_VP))) return false;
  const bool adverbeDEpithete = Est(apres, Chunk::B_ADJP) && apres->EstAdverbe();
  if (Est(apres, Tag::RB))
    return adverbeDEpithete && (!ensuite || UnDe(&NoeudEN::EstTagAdjectif, Flexion::ParticipePresent)(ensuite));
  return DansMemeChunk(marque, apres) || adverbeDEpithete || apres->EstPonctuation();
}

bool EstMarqueSansPossede(const NoeudEN* mot) {
  const NoeudEN *marque = Suivant(mot), *apres = Suivant(marque);
  if (EstAutreIndefini(mot) || (mot->EstTagNomPropre() && (!Connu(mot) || VerbeBePasBase(Precedent(mot)))))
    return false;
  if (!apres) return true;
  if (SuitePeutEtrePossedee(mot) || PossedeEstSousEntendu(mot)) return false;
  // A thing at the end of the sentence owns nothing: "I like apple's."
  return !GroupeContinueApres(marque) ||
         (apres->EstPonctuation() && !Suivant(apres) && mot->EstNomCommun() && !Est(mot, Propriete::Humain));
}

// "the Smith's"
bool EstNomDansGroupeCourt(const NoeudEN* mot) {
  const NoeudEN *avant = Precedent(mot), *apres = Suivant(mot, 2);
  if (!Est(mot, {Propriete::Cite, Propriete::Prenom, Propriete::NomDeFamille}) || Est(mot, ClasseCasse::Majuscules))
    return false;
  if (Ambigu(mot, Categorie::NP, Categorie::Noun) && !(Est(mot, Propriete::NomDeFamille) && Prenom(avant)))
    return false;
  const ListeNoeuds chunk = mot->DonneHypothese()->DonneNoeudsDuChunk(mot);
  const bool apresUnNom = UnDe(Tous(Non(NomCommun), ClasseCasse::Initiale),
                               Tous(&NoeudEN::EstTagNomPropre, ClasseCasse::MajusculesPhrase))(avant);
  return chunk.size() >= 2 && chunk.size() <= (apresUnNom ? 4 : 2) && AOuThe(chunk.front()) &&
         !(Est(apres, Tag::CC) && ADroite(apres, Tag::POS, 3));
}

bool EstNomCommunIsole(const NoeudEN* mot) {
  const NoeudEN *avant = Precedent(mot), *apres = Suivant(mot, 2);
  if (mot->DonneHypothese()->DonneNoeudsDuChunk(mot).size() != 1) return false;
  if (Est(mot, Propriete::JourModerne)) return true;  // "on Monday's"
  const bool complement =
      EstExactement(avant, u"-") || Est(avant, Chunk::B_PP) || (Est(avant, Tag::VBD) && FinitPar(avant, u"ed"));
  return Est(mot, Tag::NN) && EstEnCasseCourante(mot) && !EstAutreIndefini(mot) &&
         !Ambigu(mot, Categorie::Noun, Categorie::PronIndef) && !complement && !EstMoisOuMoment(mot) &&
         !Tous(Propriete::NonComptable, Propriete::Humain)(mot) && !Superlatif(apres) && !Adj(apres) &&
         !(Est(avant, &NoeudEN::EstConjCoord) && ClitiquePoss(Precedent(avant)));
}

// What the word and its mark may stand for; either may be empty.
struct Formes {
  ChaineN base;
  ChaineN pluriel;
};

Formes DonneFormesDUnMotSansPossessif(const NoeudEN* mot) {
  if (Est(mot, kPossessifsEnS) && !DansSN(Suivant(mot, 2))) return {{}, mot->DonneMot() + u"s"};
  if (EstVerbeApresHeOuShe(mot)) return {{}, mot->DonneVerbe3eSingPresent()};
  Formes formes{EstDecennieEnChiffres(mot) ? ChaineN() : mot->DonneMot(), {}};
  const bool determineLaSuite =
      Est(Suivant(mot, 2), &NoeudEN::EstNom) && (Est(mot, {Tag::PRP, Tag::PRPS, Tag::RB}) || EstAutreIndefini(mot));
  if (mot->EstCorrige() || determineLaSuite) return formes;
  formes.pluriel = mot->DonnePluriel();
  if (formes.pluriel == formes.base || formes.base.EstVide()) formes.pluriel = mot->DonneMot() + u"s";
  return formes;
}

// "the Smith's are here", "we close on Monday's.": the dictionary gives a name no plural.
bool EstNomPropreAMettreAuPluriel(const NoeudEN* mot) {
  const NoeudEN *avant = Precedent(mot), *apres = Suivant(mot, 2);
  if (AGauche(mot, ClitiquePoss)) return false;  // "Ann's sons are out, but the Smith's are here"
  if (Est(mot, Propriete::JourModerne)) return Est(avant, u"on") && (!apres || PonctFinale(apres));
  return mot->EstNomDeFamilleAvecMajuscule() && Est(avant, u"the") && EstVerbeAuPluriel(apres);
}

ChaineN DonnePlurielDeNomPropre(Vue nom) {
  const bool sifflante = Contient(u"sxz", DernierCar(nom)) || nom.ends_with(u"ch") || nom.ends_with(u"sh");
  return Joins({nom, sifflante ? u"es" : u"s"});
}

// "the baby's not sleeping", "the other's view", "lower than the body's": the "'s" is "is", or owns something.
bool EstLuAutrement(const NoeudEN* mot) {
  const NoeudEN* apres = Suivant(mot, 2);
  if (!PeutEtre(mot, Categorie::Noun) && !EstOtherOuOne(mot)) return false;
  const bool possede = UnDe(Nom, &NoeudEN::EstExclu, ClasseCasse::Majuscules)(apres) && (!Nom(mot) || !Nom(apres));
  return possede || Est(apres, {u"not", u"very"}) || AGauche(mot, u"than", 4) ||
         (Est(apres, Tag::VBN) && !Est(apres, u"been"));
}

// Nothing when the mark is to stay.
std::optional<Formes> DonneFormesSansMarque(const NoeudEN* marque) {
  const NoeudEN *mot = Precedent(marque), *apres = Suivant(marque);
  const bool seule = marque->DonneLongueur() == 1;
  if (!mot || (!marque->EstMarquePossessive() && !EstFauxIs(marque)) || EstDecennieALaManiereAncienne(mot))
    return std::nullopt;
  if ((seule && marque->EstCollayAuSuivant() && !Ponctuation(apres)) || MotGardeSaMarque(mot)) return std::nullopt;
  if (EstExactement(Precedent(mot), u"-") && Est(Precedent(mot, 2), Tag::CD) && !EstDecennieEnChiffres(mot)) {
    return Formes{mot->DonneFormeCanonique(), {}};  // "a two-week's holiday"
  }
  if (seule && ApostropheSeuleSeJustifie(marque)) return std::nullopt;
  if (!marque->EstCollayAuPrecedent() || (!seule && EstLuAutrement(mot))) return std::nullopt;
  if (CardinalArabe(mot) && !EstDecennieEnChiffres(mot) && DansSN(apres)) return std::nullopt;  // "2003's best film"
  if (!PeutPrendreUnPossessif(mot)) return DonneFormesDUnMotSansPossessif(mot);

  if (!seule && EstNomPropreAMettreAuPluriel(mot)) return Formes{{}, DonnePlurielDeNomPropre(mot->DonneMot())};

  bool avecPluriel = !mot->EstCorrige();
  // "the influence of men's and women's drinking": the possessed comes with the later possessor.
  if (EstFinDeGroupeAvecOf(mot) && PossedeEstSousEntendu(mot)) return std::nullopt;
  if (EstFinDeGroupeAvecOf(mot) || EstMarqueSansPossede(mot)) {
    if ((Est(mot, Flexion::Pluriel) && Verbe3eSing(apres)) || (!FinitPar(mot, u"s") && AGauche(mot, ClitiquePoss, 12)))
      return std::nullopt;
    avecPluriel &= !Verbe3eSing(apres);
  } else if (!Est(mot, Categorie::NumOrd) && (seule || !EstNomDansGroupeCourt(mot)) && !EstNomCommunIsole(mot)) {
    return std::nullopt;
  }
  return Formes{mot->DonneMot(), avecPluriel ? mot->DonnePluriel() : ChaineN()};
}

// The language model nearly always prefers a noun without its mark ("society layers"), so it cannot be asked.
bool PeutPosseder(const NoeudEN* mot) {
  const bool compose = EstExactement(Precedent(mot), u"-") && Est(Precedent(mot, 2), Tag::CD);
  return !compose && PeutPrendreUnPossessif(mot) &&
         (mot->EstTagNomPropre() || UnDe(DansSN, Nom, Adj, Tag::VBG, Tag::VBN)(Suivant(mot, 2)));
}

void AjouteFormeSansMarque(const NoeudEN* marque, Vue forme, FonctionMessage message, Derivation& derivation) {
  const NoeudEN* mot = Precedent(marque);
  if (forme.empty() || EstDejaCorrige(marque) || EstDejaCorrige(mot)) return;
  const bool certain = EstDecennieEnChiffres(mot) || EstNomPropreAMettreAuPluriel(mot);
  derivation.Propose(mot, marque, forme, message, certain ? kPoidsPlurielCertain : 0);
}

Message MsgContextePluriel(const CorrectionCandidate& c) {
  return {Formate(u"The context suggests that \vG%s\vg should be plural.", EnMinuscules(SansFin(c.remplacement, 1))),
          Niveau::Certain, CodeErreur::EN_Plural, Guide::Spell_RegularPlural, Regroupement::NombreNom};
}

}  // namespace

void GenereMarqueSuperflue(const NoeudEN* marque, Derivation& derivation) {
  const std::optional<Formes> formes = DonneFormesSansMarque(marque);
  if (!formes) return;
  const auto& [base, pluriel] = *formes;
  const NoeudEN *mot = Precedent(marque), *apres = Suivant(marque);
  const bool plurielEnS = pluriel.TerminePar(u"s", Malgray::Casse);
  const bool sigle = base.Longueur() <= 3 && DonneClasseCasseMot(base) == ClasseCasse::Majuscules;
  // Whoever writes "apple's" meant an "s": the plural, unless the determiner forbids it.
  const bool sInutile =
      !plurielEnS || (EstAnalyseStatistiqueActive() && (!Nom(mot) || DetSing(mot->TrouveDeterminant())));
  if (sInutile && (pluriel != base || Est(mot, Flexion::Base)) && !sigle && !PeutPosseder(mot) &&
      !(plurielEnS && EstVerbeAuPluriel(apres))) {
    AjouteFormeSansMarque(marque, base, MsgPossessifSuperfluBase, derivation);
  }
  if ((pluriel == base && !Est(mot, Flexion::Pluriel)) || DetSing(mot->TrouveDeterminant())) return;
  // "the members' only or main job", "the workers' lower-paying posts", "the pupils' not listening": words that
  // qualify the noun may stand between.
  const auto qualifiant = UnDe(Adj, Adv, Tag::CC, Tag::VBN, &NoeudEN::EstTraitDUnion);
  const NoeudEN* possedePlusLoin = ADroite(marque, Non(qualifiant), 5);
  const bool possede = Nom(mot) && !DetPlur(mot->TrouveDeterminant()) &&
                       (UnDe(Nom, Tag::VBG)(apres) || (UnDe(Adj, DansSN)(apres) && Nom(Suivant(apres))) ||
                        (UnDe(Adj, Adv)(apres) && UnDe(Nom, Tag::VBG)(possedePlusLoin)));
  if ((!Est(apres, &NoeudEN::EstNomSingulier) && !possede) || pluriel.ends_with(u"0s"))
    AjouteFormeSansMarque(marque, pluriel, MsgPossessifSuperfluPlur, derivation);
  const bool devantNom = NomSelonCateg(apres) || (Adj(apres) && NomSelonCateg(Suivant(apres)));
  if (plurielEnS && devantNom && (mot->EstNomSingulier() || Est(mot, u"other"))) {
    derivation.Propose(mot, marque, pluriel + u"'", MsgContextePluriel, 0);
  }
}

}  // namespace possessif

Message MsgPossessifSuperfluBase(const CorrectionCandidate& c) {
  if (Longueur(MotDe(c.dernier)) == 1 && !Est(c.premier, &NoeudEN::EstNom)) {
    return possessif::MessagePossessif(Formate(u"The apostrophe is unnecessary after \vG%s\vg.", MotDe(c.premier)),
                                       CodeErreur::EN_UnnecessaryApostrophe);
  }
  return possessif::MessagePossessif(u"This word should be in the base form, not the possessive form.",
                                     CodeErreur::EN_BaseNotPossessive);
}

Message MsgPossessifSuperfluPlur(const CorrectionCandidate& c) {
  const NoeudEN* mot = c.premier;
  const bool nombre = UnDe(&NoeudEN::EstCardinal, Categorie::Interval)(mot);
  if (Est(mot, possessif::kPossessifsEnS)) {
    return possessif::MessagePossessif(
        Formate(u"The pronoun \vG%s\vg takes no apostrophe.", EnMinuscules(c.remplacement)),
        CodeErreur::EN_UnnecessaryApostrophe);
  }
  if (!nombre &&
      (!UnDe(&NoeudEN::EstNom, &NoeudEN::EstVerbe)(mot) || (Est(mot, Tag::NNP) && mot->EstMot(c.remplacement))))
    return MsgPossessifSuperfluBase(c);
  if (Est(mot, Categorie::Verb) || (!Connu(mot) && mot->EstVerbeSelonTag())) {
    return possessif::MessagePossessif(
        u"This verb should end with the third-person singular suffix -\vGs\vg, not with the possessive \vG's\vg.",
        CodeErreur::EN_ThirdPersonSingNotPossessive);
  }
  return possessif::MessagePossessif(u"This word should be in the plural form, not the possessive form.",
                                     CodeErreur::EN_PlurNotPossessive);
}

}  // namespace parlix
