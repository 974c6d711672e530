// Builds the word information from a node, and answers the host from it.
#include "sentence/word_info.h"

#include <algorithm>

#include "dictionary/definitions.h"
#include "dictionary/form.h"
#include "dictionary/inflections.h"
#include "platform/core/dictionary/presumed_forms.h"
#include "platform/core/dictionary/search.h"
#include "platform/core/pages/history.h"
#include "platform/core/views/host_filters.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "typography/views/filters.h"
#include "typography/views/reported_speech.h"

namespace parlix {
namespace {

// Keeps the keys of words without a family apart from those of families.
constexpr std::uint32_t kDecalageSansFamille = 2'000'000;

// Read in both directions: DonneVarietes goes through the rows to build a mask, and AjouteFiltres
// goes through them again to turn the mask into filters. A variety without a row gets neither a
// bit nor a filter, and the order of the rows is the order in which the filters are added.
constexpr struct {
  Varietes variete;
  typFiltreVariete filtre;
} kFiltresVarietes[] = {{Varietes::Canada, typFiltreVariete::Canadien},
                        {Varietes::RoyaumeUni, typFiltreVariete::Britannique},
                        {Varietes::Oxford, typFiltreVariete::Oxford},
                        {Varietes::EtatsUnis, typFiltreVariete::Americain}};

// Adjectives and adverbs are absent: their tag tells their degree too.
constexpr struct {
  // DonneFiltreCategorie takes the first row that matches. Several categories may share a filter,
  // as the three kinds of cardinals do, and a category without a row falls through to the tests
  // that follow the loop.
  Categorie categ;
  typFiltreCategorie filtre;
} kFiltresCategories[] = {
    {Categorie::NP, typFiltreCategorie::NomsPropres},
    {Categorie::Noun, typFiltreCategorie::NomsCommuns},
    {Categorie::Verb, typFiltreCategorie::Verbes},
    {Categorie::AdvInterro, typFiltreCategorie::AdverbesInterrogatifs},
    {Categorie::PronReflex, typFiltreCategorie::PronomsPersonnels},
    {Categorie::PronPers, typFiltreCategorie::PronomsPersonnels},
    {Categorie::PronDem, typFiltreCategorie::PronomsDemonstratifs},
    {Categorie::PronIndef, typFiltreCategorie::PronomsIndefinis},
    {Categorie::PronInterro, typFiltreCategorie::PronomsInterrogatifs},
    {Categorie::PronPoss, typFiltreCategorie::PronomsPossessifs},
    {Categorie::PronRel, typFiltreCategorie::PronomsRelatifs},
    {Categorie::DeterExclam, typFiltreCategorie::DeterminantsExclamatifs},
    {Categorie::DeterInterro, typFiltreCategorie::DeterminantsInterrogatifs},
    {Categorie::DeterPoss, typFiltreCategorie::DeterminantsPossessifs},
    {Categorie::Deter, typFiltreCategorie::AutresDeterminants},
    {Categorie::ArabicNumCard, typFiltreCategorie::Cardinaux},
    {Categorie::NumCard, typFiltreCategorie::Cardinaux},
    {Categorie::Interval, typFiltreCategorie::Cardinaux},
    {Categorie::ArabicNumOrd, typFiltreCategorie::Ordinaux},
    {Categorie::NumOrd, typFiltreCategorie::Ordinaux},
    {Categorie::RomanNumCard, typFiltreCategorie::Romains},
    {Categorie::RomanNumOrd, typFiltreCategorie::Romains},
    {Categorie::Prep, typFiltreCategorie::Prepositions},
    {Categorie::ConjCoord, typFiltreCategorie::ConjonctionsDeCoordination},
    {Categorie::ConjSubord, typFiltreCategorie::ConjonctionsDeSubordination},
    {Categorie::Interj, typFiltreCategorie::Interjections},
    {Categorie::Punct, typFiltreCategorie::Ponctuations},
    {Categorie::Symbol, typFiltreCategorie::Symboles},
};

// "20s" to "90s", "1990s"
bool EstDecennie(const NoeudEN& noeud) {
  // A short decade must not begin with "1", which leaves out "10s". For a long one the final
  // letter is dropped and the rest read as a year: "1990s" gives "1990", which lies between 1001
  // and 2100.
  const Vue mot = noeud.DonneMot();
  return (noeud.EstDecennieCourte() && mot.front() != u'1') ||
         (noeud.EstDecennieLongue() && EstAnneeEntre1001Et2100(SansFin(mot, 1)));
}

// The bits are independent, so a spelling shared by several varieties sets several of them, and
// one that belongs to none gives Aucune.
Varietes DonneVarietes(const NoeudEN& noeud, bool selonTexte) {
  Varietes varietes = Varietes::Aucune;
  for (const auto& [variete, filtre] : kFiltresVarietes) {
    if (noeud.EstGraphieDeVariete(variete, selonTexte)) varietes |= variete;
  }
  return varietes;
}

// The texts begin with their comma so that DonneDescription can append the result as it is. A tag
// without a row gives an empty text, and the description then ends after the closing quote.
Vue DecrisFlexion(Tag tag, bool verbe) {
  static constexpr struct {
    Tag tag;
    Vue texte;
  } kFlexions[] = {{Tag::NN, u", sing."},
                   {Tag::NNP, u", sing."},
                   {Tag::NNS, u", plur."},
                   {Tag::NNPS, u", plur."},
                   {Tag::JJR, u", comp."},
                   {Tag::RBR, u", comp."},
                   {Tag::JJS, u", superl."},
                   {Tag::RBS, u", superl."},
                   {Tag::VB, u", base form"},
                   {Tag::VBD, u", past tense"},
                   {Tag::VBG, u", present part."},
                   {Tag::VBN, u", past part."},
                   {Tag::VBP, u", non-3rd p. sg. present"},
                   {Tag::VBZ, u", 3rd p. sg. present"}};
  // A verb tag can sit on a word of another category, for example VBG on a noun in "-ing". Such a
  // word must not be described as a participle.
  if (DonneClasseTag(tag) == ClasseTag::Verbe && !verbe) return {};
  for (const auto& flexion : kFlexions) {
    if (flexion.tag == tag) return flexion.texte;
  }
  return {};
}

}  // namespace

InfoMotEN::Identite InfoMotEN::IdentiteDe(const NoeudEN& noeud) {
  // The coarse class is cast by its numeric value, so the two enumerations have to stay aligned.
  // This stops the build if Ponctuation and Signe part, on which the Signe test in
  // DonneCleRegroupement depends.
  static_assert(static_cast<int>(ClasseTag::Ponctuation) == static_cast<int>(eCategGrossiere::Signe));
  return {{noeud.DonneIdentDico(), noeud.DonneNoMot()},
          noeud.DonneNoTag(),
          noeud.DonneCateg(),
          static_cast<eCategGrossiere>(noeud.DonneClassePourHote())};
}

InfoMotEN::InfoMotEN(const NoeudEN* noeud) {
  // Without a node the members keep their defaults: analyse is false, so the description reads
  // "non-English text", and dansLeTexte is false, so no filter is added.
  if (!noeud) return;
  // Both sides start out the same. The original side changes below only for a corrected node that
  // has tokens in the text.
  corrige_ = original_ = IdentiteDe(*noeud);
  flexion_ = noeud->DonneNoFormeSelonTag();
  const JetonsNoeud* jetons = noeud->DonneRefJetonsDebut();
  if (jetons && noeud->EstCorrige()) {
    // A misspelling counts as the word that was meant.
    const bool fauteCorrigee =
        jetons->noeud->DonneNoMot() >= kPremierNoMotPresume && noeud->DonneNoMot() < kPremierNoMotPresume;
    // Numbers from kPremierNoMotPresume up belong to presumed words. If the token had such a
    // number and the correction has a lower one, the original side keeps the identity of the
    // correction. If one dictionary word replaced another, the two sides differ.
    if (!fauteCorrigee) original_ = IdentiteDe(*jetons->noeud);
  }
  // The namespace is spelled out for EstDansDiscoursDirect because the member of the same name
  // would hide the free function. The styles are left at 0 here and filled by the loop that
  // follows.
  traits_ = {.analyse = !noeud->EstExclu(),
             .dansLeTexte = jetons != nullptr,
             .guillemet = GuillemetDouble(noeud) || GuillemetSimple(noeud),
             .parenthese = noeud->EstParentheseOuCrochet(),
             .decennie = Est(noeud, Categorie::Identifier) && EstDecennie(*noeud),
             .discoursDirect = parlix::EstDansDiscoursDirect(noeud),
             .varietesDuMot = DonneVarietes(*noeud, false),
             .varietesDuTexte = DonneVarietes(*noeud, true)};
  using enum DrapeauNoeud;
  // Each mark keeps the bit it has on the node, so AStyle can test the copy with the same
  // enumerator.
  for (DrapeauNoeud style : {StyleA, StyleB, StyleC, StyleD, StyleE, StyleF, StyleG}) {
    if (noeud->ADrapeau(style)) traits_.styles |= static_cast<std::uint32_t>(style);
  }
  noeud->AjouteVariantes(variantes_);
}

bool InfoMotEN::EstEgal(const InfoMot& autre) const {
  // Variants are compared through their ordering: two are equal when neither comes before the
  // other. The role must match too, as the same variant may be offered on one side of a correction
  // only.
  const auto memeVariante = [](const VarianteAvecRole& a, const VarianteAvecRole& b) {
    return a.role == b.role && !a.variante.EstInferieur(b.variante) && !b.variante.EstInferieur(a.variante);
  };
  // An information of another language makes the cast null, and the answer is then false.
  const auto* mot = dynamic_cast<const InfoMotEN*>(&autre);
  // The form of std::equal with both ends also compares the lengths. Order counts: the same
  // variants listed differently are not equal.
  return mot && corrige_ == mot->corrige_ && original_ == mot->original_ && traits_ == mot->traits_ &&
         std::equal(variantes_.begin(), variantes_.end(), mot->variantes_.begin(), mot->variantes_.end(), memeVariante);
}

bool InfoMotEN::EstDansDicoPerso() const {
  return rdico::GestionnaireRechercheDico::Global().EstDicoPerso(corrige_.ident.identDico);
}

bool InfoMotEN::EstMotDuDictionnaire() const {
  return corrige_.ident.noMot < kPremierNoMotPresume && !EstDansDicoPerso();
}

std::vector<ChaineN> InfoMotEN::DonneLanguesOrigine(bool original) const {
  const IdentMot ident = DonneIdentMot(original);
  // Only noMot is handed to the lookup, without its dictionary, so a number from any other
  // dictionary would be taken for an unrelated word.
  if (ident.identDico != rdico::kIdentDicoPrincipal) return {};
  return diacro::PreteDicoDiacroEN().DonneLanguesPourMot(ident.noMot);
}

// With an empty category label and the entry "cat" tagged NNS, the result is: Word “cat”, plur.
// The caller's text is used when the dictionary is not found, the word has no number or the entry
// is empty.
ChaineN InfoMotEN::DonneDescription(Vue mot) const {
  if (!traits_.analyse) return u"non-English text";
  const auto dico = rdico::ProxyRechercheDicoIdent(corrige_.ident.identDico);
  // The entry is held in a variable of its own because the formatting below only takes a view of
  // it.
  const ChaineN entree = dico && corrige_.ident.noMot != 0 ? dico->DonneMotPourNoMot(corrige_.ident.noMot) : ChaineN();
  const Vue categorie = DonneLibelleCategorie(corrige_.categ, FormeLibelle::NomComplet);
  return Formate(u"%s “%s”%s", AvecMajusculeInitiale(categorie.empty() ? u"word" : categorie),
                 entree.empty() ? mot : Vue(entree), DecrisFlexion(corrige_.tag, corrige_.categ == Categorie::Verb));
}

const Filtre* InfoMotEN::DonneFiltreCategorie() const {
  using enum Categorie;
  const Categorie categ = corrige_.categ;
  // Must come before the table: a decade has the category Identifier, which has no row, and would
  // otherwise be filtered by its tag.
  if (traits_.decennie) return DonneFiltreCategorieEN(typFiltreCategorie::Cardinaux);
  // Quotes and brackets are tested before the loop because the Punct row would send them to the
  // filter of ordinary punctuation.
  if (categ == Punct && (traits_.guillemet || traits_.parenthese)) {
    return DonneFiltreCategorieEN(typFiltreCategorie::SignesDoubles);
  }
  for (const auto& ligne : kFiltresCategories) {
    if (ligne.categ == categ) return DonneFiltreCategorieEN(ligne.filtre);
  }
  // These four categories have no filter at all. The others left over, adjectives and adverbs
  // among them, are filtered by tag.
  return categ == PostCode || categ == Email || categ == URL || categ == Path ? nullptr : DonneFiltreTag(corrige_.tag);
}

void InfoMotEN::AjouteFiltres(bool selonTexte, std::vector<const Filtre*>& filtres) const {
  // A word inserted by a correction has no place in the text for a filter to show.
  if (!traits_.dansLeTexte) return;
  // An identifier is listed among the unknown words and may receive a filter for its tag as well.
  // A decade is an identifier too, but counts as a cardinal only.
  if (corrige_.categ == Categorie::Identifier && !traits_.decennie)
    filtres.push_back(FiltreLexique(typFiltreLexique::Inconnus));
  if (const Filtre* filtre = DonneFiltreCategorie()) filtres.push_back(filtre);
  for (const auto& [variete, filtre] : kFiltresVarietes) {
    if (OntUnBitCommun(variete, selonTexte ? traits_.varietesDuTexte : traits_.varietesDuMot)) {
      filtres.push_back(DonneFiltreVarieteNationaleEN(filtre));
    }
  }
}

std::optional<MotPourLumexMots> InfoMotEN::CreeMotPourLumexMots(bool original) const {
  const Identite& mot = Cote(original);
  // Number 0 stands for a word without an entry, so there is nothing to open.
  if (mot.ident.noMot == 0) return std::nullopt;
  return MotPourLumexMots{mot.ident, DonneLangue(), static_cast<int>(mot.categ), mot.classe};
}

std::uint32_t InfoMotEN::DonneCleRegroupement(bool original) const {
  const Identite& mot = Cote(original);
  // Clearing the low eight bits puts 256 consecutive numbers under one key: 768 to 1023 all give
  // 769. The added 1 keeps numbers below 256 from giving 0, which is the answer for signs and for
  // words without a number.
  return mot.classe == eCategGrossiere::Signe || mot.ident.noMot == 0 ? 0 : (mot.ident.noMot & ~0xFFu) + 1;
}

int InfoMotEN::DonneNiveauStyle() const {
  // StyleE is tested first, so it prevails when the node carries both marks.
  if (AStyle(DrapeauNoeud::StyleE)) return 4;
  return AStyle(DrapeauNoeud::StyleD) ? 3 : 2;
}

std::set<IdentMot> InfoMotEN::DonneClesRepetition(bool original) const {
  const auto [identDico, noMot] = DonneIdentMot(original);
  std::set<IdentMot> cles;
  if (noMot == 0) return cles;
  // Families are looked up by word number alone, which only fits the main dictionary. A word may
  // belong to several families and then gets a key for each.
  if (identDico == rdico::kIdentDicoPrincipal) {
    for (std::uint32_t famille : PreteDonneesFamilles().PreteListesNosFamillePourNoMot(noMot))
      cles.insert({identDico, famille});
  }
  // Reached for words of other dictionaries and for those without a family. Word 150 gets the key
  // 2,000,150, so it cannot be mistaken for family 150.
  if (cles.empty()) cles.insert({identDico, noMot + kDecalageSansFamille});
  return cles;
}

std::vector<const Variante*> InfoMotEN::DonneVariantes(bool original) const {
  // Only the role of the opposite side is excluded, so a variant tied to neither side is returned
  // for both.
  const RoleVariante autreCote = original ? RoleVariante::ApresCorrection : RoleVariante::AvantCorrection;
  std::vector<const Variante*> variantes;
  for (const auto& [variante, role] : variantes_) {
    // The pointers lead into variantes_: they hold only as long as this object lives.
    if (role != autreCote) variantes.push_back(&variante);
  }
  return variantes;
}

std::optional<ChaineN> InfoMotEN::DonneTexteVariante(const Variante& variante) const {
  const auto* anglaise = dynamic_cast<const VarianteEN*>(&variante);
  if (!anglaise) return std::nullopt;
  const auto structure = anglaise->Jeu().DonneSorte() == SorteVariante::FormeVerbale
                             ? PreteDonneesFlexionsVariantesAnglais().DonneStructureAnglaise(anglaise->DonneNoMot())
                             : nullptr;
  if (structure) {
    // The set sorts the forms and merges duplicates, so the index is a rank in that order and not
    // in the order of the dictionary. The views stay valid because structure is held until the
    // return.
    std::set<Vue> formes;
    // A word in its base form is shown through its third person singular forms.
    const Flexion flexion = flexion_ == Flexion::Base ? Flexion::TroisiemeSing : flexion_;
    for (const auto* forme : structure->DonneFormes(flexion, InfoFormeDicoAnglais::kToutesVariantes))
      formes.insert(forme->texte);
    const int indice = anglaise->DonneIndiceForme();
    // A negative index, or one past the forms found, falls back on the canonical form below.
    if (indice >= 0 && indice < static_cast<int>(formes.size())) return *std::next(formes.begin(), indice);
  }
  return anglaise->FormeCanonique();
}

}  // namespace parlix
