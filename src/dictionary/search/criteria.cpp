/*
 * Turns the values of search criteria, as a request writes them, into numeric index keys, and
 * codes of the dictionary into the same keys. Both directions read the same tables, and so do the
 * lists of names, so a listed name is also an accepted one. In the tables of groups the key is the
 * position counted from 1; in the tables of pairs it is the enumerator's own value. Lists of hits
 * are also written and read here, with word numbers stored as gaps.
 */
#include "dictionary/search/criteria.h"

#include <algorithm>
#include <utility>

#include "platform/core/text/string_tests.h"

namespace parlix::rdico {
namespace {

// A value of a criterion, and the codes of the dictionary that it gathers.
template <class Code>
struct Groupe {
  Vue nom;
  std::initializer_list<Code> codes;
};

// The place of a line is its key: "noun" is 1, "adverb" 3, "determiner" 14. Indexes on disk are
// filed under these numbers, so moving a line, or adding one before the end, makes an index
// already written answer for the wrong category.
const Groupe<Categorie> kCategories[] = {
    {u"noun", {Categorie::Noun}},
    {u"adjective", {Categorie::Adj}},
    {u"adverb", {Categorie::Adv, Categorie::AdvInterro}},
    {u"verb", {Categorie::Verb}},
    {u"conjunction", {Categorie::ConjCoord, Categorie::ConjSubord}},
    {u"preposition", {Categorie::Prep}},
    {u"pronoun",
     {Categorie::PronReflex, Categorie::PronRel, Categorie::PronIndef, Categorie::PronInterro, Categorie::PronDem,
      Categorie::PronPoss, Categorie::PronPers}},
    {u"interjection", {Categorie::Interj}},
    {u"expression", {Categorie::Expression}},
    {u"proverb", {Categorie::Proverb}},
    {u"prefix", {Categorie::Prefix, Categorie::CombFormL}},
    {u"suffix", {Categorie::Suffix, Categorie::CombFormR}},
    {u"proper noun", {Categorie::NP}},
    {u"determiner", {Categorie::Deter, Categorie::DeterExclam, Categorie::DeterInterro, Categorie::DeterPoss}},
};

// Keyed by place, like the categories: GOV and LEGAL both give 1, "law". A label belongs in one
// group only, since the lookup by code stops at the first group that holds it.
const Groupe<Marque> kDomaines[] = {
    {u"law", {Marque::GOV, Marque::LEGAL}},
    {u"architecture", {Marque::ARCHIT, Marque::BUILD}},
    {u"economics", {Marque::ECON}},
    {u"business", {Marque::COM, Marque::ACCOUNT, Marque::FIN}},
    {u"military", {Marque::MIL, Marque::WEA}},
    {u"politics", {Marque::POL}},
    {u"performing arts", {Marque::CHOR, Marque::PERFART, Marque::DANCE}},
    {u"fine arts", {Marque::FINEART}},
    {u"film and photography", {Marque::FILMS, Marque::PHOTO}},
    {u"printing", {Marque::PRINT}},
    {u"music", {Marque::MUS}},
    {u"astronomy", {Marque::ASTRON}},
    {u"chemistry", {Marque::BIOCHEM, Marque::CHEM}},
    {u"biology", {Marque::ANAT, Marque::BIO, Marque::GENET, Marque::DINOSAURS}},
    {u"botany", {Marque::PLANTS, Marque::SYLV}},
    {u"ecology", {Marque::ECO}},
    {u"education", {Marque::EDU}},
    {u"mathematics", {Marque::GEOM, Marque::MATH, Marque::STAT}},
    {u"medicine", {Marque::SURG, Marque::MED, Marque::PATH, Marque::PHARMA, Marque::MEDANAT}},
    {u"physics", {Marque::OPT, Marque::PHYS}},
    {u"earth sciences", {Marque::GEO, Marque::GEOL, Marque::WEATH, Marque::MINER, Marque::FOSSIL, Marque::EARTHSCI}},
    {u"zoology", {Marque::ZOOL}},
    {u"social sciences", {Marque::ANTHRO, Marque::SOCSCI}},
    {u"astrology", {Marque::ASTROL}},
    {u"history", {Marque::ANC, Marque::FEUD, Marque::HERALD, Marque::HIST, Marque::PREHIST, Marque::ARCH}},
    {u"linguistics", {Marque::GRAM, Marque::LING, Marque::PHON}},
    {u"literature", {Marque::LIT, Marque::RHET}},
    {u"philosophy", {Marque::LOGIC, Marque::PHIL}},
    {u"psychology", {Marque::PSYCHO}},
    {u"religion", {Marque::MYTH, Marque::REL}},
    {u"agriculture", {Marque::AGRI, Marque::HORTI}},
    {u"hunting and fishing", {Marque::HUNT, Marque::FISH}},
    {u"cooking", {Marque::COOK}},
    {u"sports and games", {Marque::SPORTS, Marque::GAMES}},
    {u"aviation", {Marque::AERO, Marque::ASTRONAUT}},
    {u"media", {Marque::TEL, Marque::RADIO}},
    {u"transport", {Marque::CARS, Marque::TRANS}},
    {u"electricity", {Marque::ELECTRIC, Marque::ELECTRONIC}},
    {u"computing", {Marque::COMP, Marque::TELECOMM, Marque::Int}},
    {u"maritime", {Marque::MAR}},
    {u"technology", {Marque::METAL, Marque::PETR, Marque::TECHN, Marque::ENG}},
    {u"clothing", {Marque::CLOTH}},
};

const Groupe<Propriete> kDonneesEncyclopediques[] = {
    {u"person", {Propriete::Personnage}},
    {u"city", {Propriete::Cite}},
    {u"country", {Propriete::Pays}},
    {u"region", {Propriete::Region, Propriete::EtatUS, Propriete::Province}},
    {u"island", {Propriete::Ile}},
    {u"planet", {Propriete::Planete}},
    {u"organization", {Propriete::Compagnie, Propriete::SigleOrganisation}},
};

template <class Code>
using Noms = std::initializer_list<std::pair<Vue, Code>>;

// In the tables of pairs the key is the enumerator, so their order decides only the order in which
// the names are listed.
const Noms<Varietes> kRegions = {{u"canada", Varietes::Canada},
                                 {u"us", Varietes::EtatsUnis},
                                 {u"uk", Varietes::RoyaumeUni},
                                 {u"oxford", Varietes::Oxford},
                                 {u"all", Varietes::Toutes}};
const Noms<NombreGrammatical> kNombres = {{u"singular", NombreGrammatical::Singulier},
                                          {u"plural", NombreGrammatical::Pluriel},
                                          {u"invariable", NombreGrammatical::Invariable}};
const Noms<Connotation> kConnotations = {{u"negative", Connotation::Negative}, {u"positive", Connotation::Positive}};

// Case is ignored: "Plural" finds u"plural" in kNombres and gives 8, the value of
// NombreGrammatical::Pluriel.
template <class Code>
std::optional<std::uint64_t> CodePourNom(Noms<Code> noms, Vue nom) {
  for (const auto& [connu, code] : noms) {
    if (Egal(connu, nom, Malgray::Casse)) return static_cast<std::uint64_t>(code);
  }
  return std::nullopt;
}

// The index in the table plus one, which leaves 0 free for a code that no group gathers: DeterPoss
// is in the fourteenth group and gives 14.
template <class Code, std::size_t N>
int NoPourCode(const Groupe<Code> (&groupes)[N], Code code) {
  for (std::size_t i = 0; i < N; ++i) {
    if (std::count(groupes[i].codes.begin(), groupes[i].codes.end(), code) > 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Must number the groups exactly as NoPourCode does, since one gives the key of a request and the
// other that of a code. An unknown name gives nothing rather than 0.
template <class Code, std::size_t N>
std::optional<std::uint64_t> NoPourNom(const Groupe<Code> (&groupes)[N], Vue nom) {
  for (std::size_t i = 0; i < N; ++i) {
    if (Egal(groupes[i].nom, nom, Malgray::Casse)) return i + 1;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> NiveauPourNom(Vue nom) {
  // "neutral" is the name of no label but of their absence, so it is tested apart and has a key of
  // its own, beyond the codes that the loop below tries.
  if (Egal(nom, u"neutral", Malgray::Casse)) return kNiveauDeLangueNeutre;
  // The key of a level is the label's own code. The bound is inclusive, so Usually must remain the
  // last label: one placed after it would be neither found here nor listed by NomsDesNiveaux.
  for (std::uint16_t no = 0; no <= static_cast<std::uint16_t>(Marque::Usually); ++no) {
    if (EstMarqueNiveauDeLangue(Marque{no}) && Egal(DonneNomMarque(Marque{no}), nom, Malgray::Casse)) return no;
  }
  return std::nullopt;
}

}  // namespace

// The hits must be sorted by word number: words 5, 5 and 9 are written as the gaps 5, 0 and 4, and
// small gaps make short codes. The form and the sense are written whole.
void EcrisPaires(FluxSortie& flux, const Paires& paires) {
  flux.EcrisElias(paires.size());
  std::uint32_t precedent = 0;
  for (const PaireNoFormeNoMot& paire : paires) {
    flux.EcrisElias(paire.noMot - std::exchange(precedent, paire.noMot));
    flux.EcrisElias(paire.noForme);
    flux.Ecris(paire.noSens);
  }
}

// Adds to `paires` without emptying it, so the hits of several keys can be gathered in one list;
// that list is then sorted only within each run.
void LisPaires(FluxEntree flux, Paires& paires) {
  std::uint32_t noMot = 0;
  for (std::size_t reste = flux.LisCompte(3); reste > 0; --reste) {
    noMot += flux.LisElias<std::uint32_t>();
    // Braces evaluate their elements from left to right, which keeps these two reads in the order
    // of writing: the form, then the sense.
    paires.push_back({noMot, flux.LisElias<std::uint32_t>(), flux.Lis<std::uint8_t>()});
  }
}

int CategorieRechercheAvanceePourCategorie(Categorie categorie) { return NoPourCode(kCategories, categorie); }

int DomainePourNoMarque(Marque marque) { return NoPourCode(kDomaines, marque); }

int DonneeEncyclopediquePourPropriete(Propriete propriete) { return NoPourCode(kDonneesEncyclopediques, propriete); }

// The inverse of NoPourNom. Numbers out of range, 0 and negatives included, give an empty name.
Vue DonneNomCategorieRechercheAvancee(int no) {
  return no >= 1 && no <= std::ssize(kCategories) ? kCategories[no - 1].nom : Vue();
}

std::optional<NombreGrammatical> DonneNombreGrammatical(const InfoFormeDicoAnglais& forme) {
  // Proper nouns have the category NP, so they have no number here either.
  if (forme.DonneCategorie() != Categorie::Noun) return std::nullopt;
  // Without the plural inflection the form is singular, whatever else it is. Past this line the
  // form can serve as a plural, and what remains is to tell whether it is one only.
  if (!forme.AFlexion(Flexion::Pluriel)) return NombreGrammatical::Singulier;
  // "sheep" is invariable; "scissors" is only plural.
  return forme.EstFormeCanonique() && !forme.EstPluriel() ? NombreGrammatical::Invariable : NombreGrammatical::Pluriel;
}

bool EstMarqueNiveauDeLangue(Marque marque) { return EstMarqueUsage(marque) || EstMarqueMiseEnGarde(marque); }

namespace {

template <class Code, std::size_t N>
std::vector<ChaineN> NomsDesGroupes(const Groupe<Code> (&groupes)[N]) {
  std::vector<ChaineN> noms;
  for (const Groupe<Code>& groupe : groupes) noms.emplace_back(groupe.nom);
  return noms;
}

template <class Code>
std::vector<ChaineN> NomsDesCodes(Noms<Code> codes) {
  std::vector<ChaineN> noms;
  for (const auto& [nom, code] : codes) noms.emplace_back(nom);
  return noms;
}

// Walks the same codes with the same test as NiveauPourNom, so that each name listed here is
// recognised there. "neutral" comes first although its key is the highest.
std::vector<ChaineN> NomsDesNiveaux() {
  std::vector<ChaineN> noms = {u"neutral"};
  for (std::uint16_t no = 0; no <= static_cast<std::uint16_t>(Marque::Usually); ++no) {
    if (EstMarqueNiveauDeLangue(Marque{no})) noms.emplace_back(DonneNomMarque(Marque{no}));
  }
  return noms;
}

}  // namespace

std::vector<ChaineN> DonneValeursDeCritere(Critere critere) {
  switch (critere) {
    case Critere::CategorieGrammaticale:
      return NomsDesGroupes(kCategories);
    case Critere::Domaine:
      return NomsDesGroupes(kDomaines);
    case Critere::DonneesEncyclopediques:
      return NomsDesGroupes(kDonneesEncyclopediques);
    case Critere::Region:
      return NomsDesCodes(kRegions);
    case Critere::Nombre:
      return NomsDesCodes(kNombres);
    case Critere::PositifNegatif:
      return NomsDesCodes(kConnotations);
    case Critere::NiveauDeLangue:
      return NomsDesNiveaux();
    // An open criterion, such as a number of letters or a language of origin, has no list to
    // offer.
    default:
      return {};
  }
}

// Each criterion of kCriteresIndexes has its case here; one added there without a case would have
// all its values refused.
std::optional<std::uint64_t> DonneCleDeValeur(Critere critere, Vue valeur) {
  switch (critere) {
    case Critere::NombreDeLettres:
    case Critere::NombreDeSyllabes:
    case Critere::Frequence:
      // The key is the number itself, "12" giving 12. Digits are checked first, so that "3-5" or
      // "-2" is refused and not read in part.
      if (!chaineling::ContientJusteDesChiffres(valeur)) return std::nullopt;
      return DonneEntier(valeur);
    case Critere::CategorieGrammaticale:
      return NoPourNom(kCategories, valeur);
    case Critere::Domaine:
      return NoPourNom(kDomaines, valeur);
    case Critere::DonneesEncyclopediques:
      return NoPourNom(kDonneesEncyclopediques, valeur);
    case Critere::Region:
      return CodePourNom(kRegions, valeur);
    case Critere::Nombre:
      return CodePourNom(kNombres, valeur);
    case Critere::PositifNegatif:
      return CodePourNom(kConnotations, valeur);
    case Critere::NiveauDeLangue:
      return NiveauPourNom(valeur);
    case Critere::LangueOrigine:
      // Languages have no table: the key is a hash of the name in lower case, so "Latin" and
      // "latin" meet. A name unknown to the dictionary still gets a key, under which the index
      // simply has nothing filed.
      return Hache(EnMinuscules(valeur));
    default:
      return std::nullopt;
  }
}

}  // namespace parlix::rdico
