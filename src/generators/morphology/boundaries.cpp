// Words that are run together, split in two or cut in the wrong place, and periods inside words.
#include <algorithm>

#include "generators/messages.h"
#include "generators/morphology/checks.h"
#include "generators/spelling/word_status.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/predicates/units.h"
#include "sentence/reading.h"
#include "sentence/word_split.h"

namespace parlix {
namespace {

using morpho::AjouteCandidat;
using UniCaractere::EstChiffre;

constexpr double kPoidsChiffresColles = 10;
constexpr double kPoidsCoupure = -2;

// Symbols of units that the dictionary files under other words: inches, feet, pounds, teslas...
constexpr Vue kSymbolesDUnitesSansEntree[] = {u"in", u"ft", u"yd", u"mi", u"lb", u"lbs", u"oz", u"mph", u"psi", u"T"};

// Puts back the capitals that DonneMotSansCasseDePosition took away.
ChaineN AvecCasseDePosition(const NoeudEN* n, Vue texte) {
  const bool dePosition = Est(n, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase});
  return dePosition ? AppliqueClasseCasse(texte, n->DonneClasseCasse()) : ChaineN(texte);
}

// ---- One token for two words ----

// The commonest of the readings spelt so, in that case ("lo" is rare, though "Lo" is a name); 0 for a word that the
// dictionary lacks.
int DonneFrequenceDuMot(Vue mot) {
  int frequence = 0;
  for (const Lecture& forme :
       ChercheFormes(mot, rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales | rdico::RechercheCorrecteur)) {
    if (forme->DonneDistance() == 0) frequence = std::max(frequence, forme->DonneFrequence());
  }
  return frequence;
}

// "infact", "eventhough": two of the commonest words run together, as a hand runs them.
bool SontDeuxMotsCourants(Vue gauche, Vue droite) {
  constexpr int kFrequenceDUnMotCourant = 65;
  return DonneFrequenceDuMot(gauche) >= kFrequenceDUnMotCourant &&
         DonneFrequenceDuMot(droite) >= kFrequenceDUnMotCourant;
}

// "init", "elif", "compat" among code: a term of the field, not two words run together; a longer word made of two of
// the commonest still is two ("infact").
bool EstTermeDUnDomaine(const NoeudEN* n, Vue gauche, Vue droite) {
  constexpr std::size_t kLongueurDUnTermeCourt = 5;
  if (n->DonneMot().size() > kLongueurDUnTermeCourt && SontDeuxMotsCourants(gauche, droite)) return false;
  return gauche.size() > 1 && UniCaractere::EstLettre(PremierCar(gauche)) && !Connu(n) &&
         EstParmiDuVocabulaireTechnique(n);
}

bool ProposeDeuxMots(const NoeudEN* n, Vue gauche, Vue droite, double poids) {
  if (EstTermeDUnDomaine(n, gauche, droite)) return true;
  const ChaineN texte = AvecCasseDePosition(n, Joins({gauche, DonneEspaceDevantSymbole(gauche, droite), droite}));
  if (texte != n->DonneMot()) AjouteCandidat(n, n, texte, MsgTwoWords, poids);
  return true;
}

void ProposeTraitDUnion(const NoeudEN* n, Vue gauche, Vue droite, double poids) {
  AjouteCandidat(n, n, AvecCasseDePosition(n, Joins({gauche, u"-", droite})), MsgTraitsUnion, poids);
}

bool ProposeAvecTraitDUnion(const NoeudEN* n, Vue gauche, Vue droite, double poids) {
  if (!EstMotDansDico(Joins({gauche, u"-", droite}))) return false;
  ProposeTraitDUnion(n, gauche, droite, poids);
  return true;
}

bool EstPChiffres(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  return mot.size() > 2 && mot.starts_with(u'p') && ContientSeulementDesChiffres(mot.substr(1));
}

// "the p99 latency", "p50 and p95": a page number takes no determiner, qualifies no noun and has no fellows of its
// shape beside it; such a token names a measure, a size or a part.
bool EstIdentifiantPChiffres(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  const auto coordonne = [&](const NoeudEN* conjonction, int pas) {
    return Est(conjonction, {u"and", u"or", u"to"}) &&
           EstPChiffres(pas < 0 ? Precedent(conjonction) : Suivant(conjonction));
  };
  return Satisfait(avant, UnDe(&NoeudEN::EstDeterminantLexical, Tag::DT, Tag::PRPS)) ||
         Satisfait(apres, UnDe(Tag::NN, Tag::NNS)) || coordonne(avant, -1) || coordonne(apres, 1) ||
         (Virgule(avant) && EstPChiffres(Precedent(avant))) || (Virgule(apres) && EstPChiffres(Suivant(apres)));
}

// "p12"
bool VerifiePageChiffres(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  return EstPChiffres(n) && !EstIdentifiantPChiffres(n) &&
         ProposeDeuxMots(n, u"p.", mot.substr(1), kPoidsChiffresColles);
}

// "(Jones 2010, vol.14, 316–321)", "(Smith, 2012, pp.22-25)": among the parts of a reference in brackets, the
// abbreviation glued to its number is a house style of citing that editors keep.
bool EstDansUneReference(const NoeudEN* n) { return Virgule(Precedent(n)) && n->EstEntreParentheses(); }

// "no.5", "vol.3"
bool VerifieAbreviationNumero(const NoeudEN* n) {
  if (Connu(n) && !Est(n, Categorie::Identifier)) return false;
  if (VerifiePageChiffres(n)) return true;
  const Vue mot = n->DonneMot();
  for (Vue abreviation : {u"p.", u"pp.", u"no.", u"vol."}) {
    const Vue ecrite = SousVue(mot, 0, Longueur(abreviation)), numero = SousVue(mot, Longueur(abreviation));
    if (!Egal(ecrite, abreviation, Malgray::Casse) || !chaineling::ContientUnChiffre(numero)) continue;
    if (EstDansUneReference(n)) return true;
    const bool majuscule = CommenceParMajuscule(ecrite) && (abreviation == u"no." || DebutPhraseOuSegment(n));
    return ProposeDeuxMots(n, majuscule ? AvecMajusculeInitiale(abreviation) : ChaineN(abreviation), numero,
                           kPoidsChiffresColles);
  }
  return false;
}

// "in2019", "page12"; not "win95".
bool EstMotColleASonNombre(const NoeudEN* n, Vue mot, Vue nombre) {
  if (mot.size() < 2 || nombre.size() < 2 || EstToutEnMajuscules(mot) || !ContientSeulementDesChiffres(nombre) ||
      !EstMotDansDicoCasseExacte(mot)) {
    return false;
  }
  const NoeudEN* suivant = Suivant(n);
  return nombre.size() > 3 || Egal(mot, u"pg", Malgray::Casse) ||
         EstMotDicoAvecAttribut(mot, Propriete::PartieDocument) || EstMotDicoAvecAttribut(mot, Propriete::Mois) ||
         EstMotDansDico(mot, Categorie::Prep) || UniteDeMesure(suivant) || EstUnDesSignes(suivant, u"%‰") ||
         (n->EstCollayAuSuivant() && EstUnDesSignes(suivant, u".,") && suivant->EstCollayAuSuivant() &&
          CardinalArabe(Suivant(suivant)));
}

// "20kb", "512mb": a unit's symbol that the dictionary writes with capitals ("kB", "MB"), glued in lower case as the
// docs of a trade write it. Spacing it would leave a word that the dictionary lacks in that case, so the writer's
// shape stands, as "35mm" does.
bool EstSymboleDUniteEnMinuscules(Vue mot) {
  if (!std::ranges::none_of(mot, UniCaractere::EstMajuscule)) return false;
  for (const Lecture& forme : ChercheFormes(mot, rdico::MalgrayCasse | rdico::MalgrayVariante |
                                                     rdico::NePasInclureFormesSpeciales | rdico::RechercheCorrecteur)) {
    if (forme->DonneDistance() == 0 && forme->APropriete(Propriete::SymboleMesure) && forme->DonneGraphie() != mot)
      return true;
  }
  return false;
}

bool VerifieChiffresEtLettres(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (Est(n, {Categorie::ArabicNumOrd, Categorie::Hour}) || mot.starts_with(u'@')) return false;
  if (EstChiffre(PremierCar(mot))) {
    const std::optional<NombreColle> colles = DecoupeNombreColle(n);
    if (!colles) return false;
    // "35mm", "96kHz", "28in", "7T": the typography view spaces a unit symbol as its settings say, and editors often
    // keep it so. "28a", "8a certification", "3C 273": a figure with one letter numbers a passage or an object.
    return EstSymboleAEspaceReglee(colles->mot) || EstSymboleDUniteEnMinuscules(colles->mot) ||
           Parmi(colles->mot, kSymbolesDUnitesSansEntree) || Longueur(colles->mot) == 1 ||
           ProposeDeuxMots(n, colles->nombre, colles->mot, kPoidsChiffresColles);
  }
  const auto coupure = std::find_if(mot.begin(), mot.end(), EstChiffre);
  if (coupure == mot.end()) return false;
  const Vue gauche(mot.begin(), coupure), droite(coupure, mot.end());
  return EstMotColleASonNombre(n, DebutPhraseOuSegment(n) ? EnMinuscules(gauche) : ChaineN(gauche), droite) &&
         ProposeDeuxMots(n, gauche, droite, kPoidsChiffresColles);
}

// "selfesteem"
bool VerifiePrefixeSelf(const NoeudEN* n) {
  return CommencePar(MotDe(n), u"self", Malgray::Casse) && ProposeAvecTraitDUnion(n, u"self", MotDe(n).substr(4), 3);
}

// "parents'house"
bool VerifieApostropheInterne(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  const int position = Position(mot, u"'", Malgray::Variante);
  return position > 3 && position < Longueur(mot) - 3 &&
         ProposeDeuxMots(n, mot.substr(0, position + 1), mot.substr(position + 1), 0);
}

// "49ers", "networkers"; and the doer of a verb in "-or", as code names its parts: "a property accessor".
bool EstSuffixeErOuNombre(Vue mot) {
  const Vue base = mot.ends_with(u"er") ? SansFin(mot, 2) : mot.ends_with(u"ers") ? SansFin(mot, 3) : Vue();
  if (ContientSeulementDesChiffres(base) || (!base.empty() && EstMotDansDico(base))) return true;
  constexpr std::size_t kVerbeMin = 4;
  const Vue verbe = mot.ends_with(u"or") ? SansFin(mot, 2) : mot.ends_with(u"ors") ? SansFin(mot, 3) : Vue();
  return verbe.size() >= kVerbeMin && EstMotDansDico(verbe, Categorie::Verb);
}

// "goin'", "ashame’", "iPlayer": the apostrophe stands for the letters that speech leaves out, not for a space.
bool EstFormationVoulue(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  const bool sansG = n->EstCollayAuSuivant() && FinitPar(n, u"in") &&
                     UniCaractere::EstApostrophe(PremierCar(MotDe(Suivant(n)))) && EstMotDansDico(Joins({mot, u"g"}));
  const bool marque =
      mot.size() > 2 && mot[0] == u'i' && UniCaractere::EstMajuscule(mot[1]) && EstMotDansDico(mot.substr(1));
  return sansG || EstElision(n) || marque || EstSuffixeErOuNombre(mot);
}

// The category that a word tagged so has: a noun, an adjective, a verb, or any.
Categorie DonneCategorieDuTag(const NoeudEN* n) {
  if (Est(n, {Tag::NN, Tag::NNS})) return Categorie::Noun;
  if (Est(n, {Tag::JJ, Tag::JJR, Tag::JJS})) return Categorie::Adj;
  if (Est(n, {Tag::VB, Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ})) return Categorie::Verb;
  return Categorie::Nulle;
}

void EssaieCoupure(const NoeudEN* n, ChaineN gauche, ChaineN droite) {
  if (gauche == u"Euro") return;
  if (EstComposeEcritSoude(EnMinuscules(gauche), droite, DonneCategorieDuTag(n))) return;
  ProposeAvecTraitDUnion(n, gauche, droite, 0);
  if (!EstDecoupageEnDeuxMotsValide(gauche, droite)) return;
  // "Nolo" is no "No lo": a word as rare as that is seldom one of two that a hand runs together, and a word of another
  // language often holds it.
  constexpr int kFrequenceDUneMoitieRare = 40;
  if (DonneFrequenceDuMot(gauche) < kFrequenceDUneMoitieRare || DonneFrequenceDuMot(droite) < kFrequenceDUneMoitieRare)
    return;
  const bool articleDevantPluriel = gauche.Egal(u"a", Malgray::Casse) && droite.TerminePar(u"s", Malgray::Casse);
  ProposeDeuxMots(n, gauche, droite, articleDevantPluriel ? -10 : kPoidsCoupure);
  if (!EstMotDansDico(Joins({gauche, u" ", droite}))) ProposeTraitDUnion(n, gauche, droite, -3);
}

// ---- Two tokens ----

bool EstVoisinASouder(const NoeudEN* n, const NoeudEN* autre) {
  return autre && autre->DonneLongueur() >= 2 && !(Connu(n) && Connu(autre)) &&
         !Est(autre, {ClasseCasse::Initiale, ClasseCasse::Majuscules});
}

// Moves the space between the two by one letter.
void ProposeDeplacementEspace(const NoeudEN* premier, const NoeudEN* dernier, int decalage) {
  ChaineN lettres = premier->DonneMot() + dernier->DonneMot();
  if (Est(premier, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase})) lettres.Minusculise();
  const int coupure = premier->DonneLongueur() + decalage;
  ChaineN gauche = lettres.SousChaine(0, coupure), droite = lettres.SousChaine(coupure);
  if (EstMotDansDico(gauche) && EstMotDansDico(droite) && EstDecoupageEnDeuxMotsValide(gauche, droite)) {
    AjouteCandidat(premier, dernier, AvecCasseDePosition(premier, Joins({gauche, u" ", droite})), MsgMauvaiseCoupure,
                   kPoidsCoupure);
  }
}

bool FormentDejaUnMot(const NoeudEN* premier, const NoeudEN* dernier) {
  return EstMotDansDico(premier->DonneHypothese()->DonneTexteEntre(premier, dernier));
}

void VerifieSoudure(const NoeudEN* premier, const NoeudEN* dernier) {
  if (!premier || !dernier || Est(premier, ClasseCasse::Mixte) || premier->DonneLongueur() < 2 ||
      dernier->DonneLongueur() < 2)
    return;
  if (Est(premier, ClasseCasse::Initiale) && Est(dernier, ClasseCasse::Initiale)) return;  // "Le Roy"
  // "Node.js on Windows": the piece of a dotted or numbered name is no half of a word.
  if (ALaFormeDUnTermeTechnique(premier) || ALaFormeDUnTermeTechnique(dernier)) return;
  const ChaineN soude = premier->DonneMot() + EnMinuscules(dernier->DonneMot());
  if (EstMotDansDico(soude) && !FormentDejaUnMot(premier, dernier))
    AjouteCandidat(premier, dernier, soude, MsgOneWord, kPoidsCoupure);
}

// The hyphen that a writer puts after a prefix is a spelling that edited text keeps ("re-sign", "co-worker",
// "pre-requisites", "sub-section", "inter-racial"); only after a prefix of negation that English closes does it go, and
// then only from a common word ("un-happy").
bool TraitDUnionEstAdmis(Vue prefixe, const InfoFormeDicoAnglais& soude) {
  constexpr int kFrequenceDUnMotSoude = 45;
  constexpr Vue kPrefixesSoudes[] = {u"un", u"dis"};
  const Vue sansTrait = prefixe.ends_with(u'-') ? prefixe.substr(0, prefixe.size() - 1) : prefixe;
  return soude.DonneFrequence() < kFrequenceDUnMotSoude || !Parmi(sansTrait, kPrefixesSoudes, Malgray::Casse);
}

bool EstPrefixeSavant(const NoeudEN* n) {
  constexpr Vue kPrefixesSavants[] = {u"audio", u"bio",  u"counter", u"hydro", u"kilo",  u"micro", u"mega",
                                      u"post",  u"step", u"sub",     u"super", u"tetra", u"video"};
  return Est(n, kPrefixesSavants);
}

// "micro wave", "un-happy"
void VerifiePrefixeDetache(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (n->DonneLongueur() < 2 || !suivant || Est(suivant, ClasseCasse::Initiale)) return;
  const ChaineN& mot = n->DonneMot();
  const bool luCommePrefixe = Est(n, {Categorie::Prefix, Categorie::CombFormL}) && suivant->DonneLongueur() >= 2 &&
                              !FormentDejaUnMot(n, suivant);
  const NoeudEN* radical = suivant->EstTraitDUnion() ? Suivant(suivant) : suivant;
  if (!luCommePrefixe) {
    if (!radical || (radical == suivant && suivant->DonneLongueur() < 2) || (Connu(n) && !EstPrefixeSavant(n))) return;
    if (!EstMotDansDico(mot + u"-", Categorie::Prefix) && !EstMotDansDico(mot + u"-", Categorie::CombFormL)) return;
  }
  const ChaineN soude = Joins({SansFin(mot, mot.ends_with(u'-') ? 1 : 0), MotDe(radical)});
  const FormeDico forme = TrouveMotDansDico(soude);
  const bool avecTrait = mot.ends_with(u'-') || radical != suivant;
  if (!forme || (avecTrait && TraitDUnionEstAdmis(mot, *forme))) return;
  const bool savant = Connu(n) && !luCommePrefixe;
  AjouteCandidat(n, radical, soude, Connu(n) && mot.Contient(u'-') ? MsgPasTraitUnion : MsgOneWord, savant ? 0 : 2);
}

// ---- Periods ----

bool EstVoisinDeNomPropre(const NoeudEN* n) {
  const NoeudEN* avantVirgule = Virgule(Precedent(n)) ? Precedent(n, 2) : nullptr;
  return Autour(n, NomPropre, 1) || NomPropre(avantVirgule) || CommenceParMajuscule(MotDe(avantVirgule));
}

// "U.K", "H.M", "a.m": single letters, each followed by a point but perhaps the last.
bool SontDesInitiales(Vue mot) {
  for (std::size_t i = 0; i < mot.size(); ++i) {
    if (i % 2 == 0 ? !UniCaractere::EstLettre(mot[i]) : mot[i] != u'.') return false;
  }
  return mot.size() >= 3;
}

// "ho.use"; initials keep their periods ("the U.K, are" is no "UK"), and lack at most the last of them.
void VerifiePointsInternes(const NoeudEN* n) {
  const ChaineN& mot = n->DonneMot();
  if (mot.Longueur() < 3 || !mot.Contient(u'.') || Est(n, Categorie::Punct) ||
      (Connu(n) && !Est(n, DrapeauNoeud::SansNoMot)) || SontDesInitiales(mot))
    return;
  const ChaineN lettres = ChaineN(mot).EnleveCarNonAlpha();
  if (lettres != ChaineN(mot).RemplaceTout(u".", u"") || EstVoisinDeNomPropre(n) || n->EstFormeCanonique() ||
      n->EstSigleAvecPoints())
    return;
  if (EstMotDansDicoCasseExacte(lettres))
    AjouteCandidat(n, n, lettres + (n->FinitParPoint() && !Suivant(n) ? u"." : u""), MsgOrtho, 0);
}

// "U.S.A"
void VerifiePointFinalInitiales(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (SontDesInitiales(mot) && mot.size() % 2 == 1 && std::ranges::none_of(mot, UniCaractere::EstMinuscule))
    AjouteCandidat(n, n, n->DonneMot() + u".", MsgPointFinalInitiales, 0);
}

}  // namespace

void morpho::VerifieDecoupage(const NoeudEN* n) {
  if (VerifieAbreviationNumero(n) || VerifieChiffresEtLettres(n) || Connu(n)) return;
  if (VerifiePrefixeSelf(n) || VerifieApostropheInterne(n)) return;
  if (Est(n, ClasseCasse::Majuscules) || n->DonneMot().Contient(u' ') || EstFormationVoulue(n)) return;
  // "known as asone", "taste (gustation)": a term that the text cites, glosses or sets among words of another
  // language is neither respelt nor two words run together.
  if (EstMotCiteOuGlose(n) || EstGloseOuParmiDesMotsAccentues(n)) return;
  const ChaineN mot = DonneMotSansCasseDePosition(n);
  for (int i = 1; i < mot.Longueur(); ++i) EssaieCoupure(n, mot.SousChaine(0, i), mot.SousChaine(i));
}

void morpho::VerifieEspaceDeplace(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  if (n->DonneLongueur() > 1 && !Est(n, {ClasseCasse::Majuscules, ClasseCasse::Initiale})) {
    if (EstVoisinASouder(n, precedent)) ProposeDeplacementEspace(precedent, n, 1);
    if (EstVoisinASouder(n, suivant)) ProposeDeplacementEspace(n, suivant, -1);
  }
  VerifiePrefixeDetache(n);
  if (Connu(n) || UnDe(DrapeauNoeud::HorsDicoPrincipal, ClasseCasse::Majuscules)(n)) return;
  if (!(UnDe(u"in", u"to")(precedent) && Est(n, ClasseCasse::Initiale))) VerifieSoudure(precedent, n);  // "in Dia"
  VerifieSoudure(n, suivant);
}

void morpho::VerifiePoints(const NoeudEN* n) {
  VerifiePointsInternes(n);
  VerifiePointFinalInitiales(n);
}

Message MsgPointFinalInitiales(const CorrectionCandidate&) {
  return {u"The last period seems to be missing in these initials.", Niveau::Certain, CodeErreur::EN_Spelling,
          Guide::Aucun, Regroupement::Graphie};
}

}  // namespace parlix
