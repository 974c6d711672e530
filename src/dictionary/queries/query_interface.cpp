/*
 * Turns word numbers, spellings, dictionary forms and encoded fragments into English word results,
 * and reads headwords and category labels back out of them. Lookups by spelling go through
 * TrouveForme, which sifts the dictionary's hits with a test from its caller; the form found goes
 * to CreeMotResultatEN, which fills the fields and adapts them to the national variety. A fragment
 * takes two steps: its fields are copied as they stand, then CompleteMotResultat looks the word up
 * and replaces them with the dictionary's. The variety in force is read during the call, so the
 * same number can give another spelling after it changes.
 */
#include "dictionary/queries/query_interface.h"

#include "dictionary/codes/usage_label.h"
#include "dictionary/search/dictionary_search.h"
#include "dictionary/summaries.h"
#include "phonetics/phonetics.h"
#include "platform/core/preferences.h"

namespace parlix {
namespace {

constexpr char16_t kApostrophe = u'’';

// Answers the first hit that passes the test, in the order of the search, so a test that is too
// loose picks whichever homograph comes first. MalgrayVariante is added to the options of each
// caller.
template <class Test>
FormeDico TrouveForme(const rdico::InterfaceRechercheDico& dico, Vue graphie, rdico::Option options, Test test) {
  // Results are written with the curly apostrophe, whichever the dictionary has.
  for (const rdico::PtrForme& trouvee : dico.DonneMots(graphie, options | rdico::MalgrayVariante)) {
    // The conversion can give null, hence the check before the test dereferences the form.
    FormeDico forme = DonneInfoFormeDicoAnglais(trouvee);
    if (forme && test(*forme)) return forme;
  }
  return nullptr;
}

// The number is tested as well as the spelling, because homographs share a spelling. Null when the
// word has this spelling only in another variety.
FormeDico TrouveFormeEnVigueur(std::uint32_t noMot, Vue graphie) {
  return TrouveForme(PreteRechercheDicoGrimoire(), graphie, rdico::AucuneOption,
                     [&](const InfoFormeDicoAnglais& forme) {
                       return forme.DonneNoMot() == noMot && forme.EstDeVarieteNationaleEnVigueur();
                     });
}

// The label for a spelling that is foreign to the variety in force. A mask that is not exactly one
// of these four values, such as a union of several, gets no label.
Vue EtiquetteHorsVariete() {
  switch (DonneMasqueRegionsVarieteNationale()) {
    case Varietes::Canada:
      return u"Non CAN";
    case Varietes::EtatsUnis:
      return u"Non US";
    case Varietes::RoyaumeUni:
      return u"Non UK";
    case Varietes::Oxford:
      return u"Non Oxford";
    default:
      return {};
  }
}

// "colours" keeps its spelling for an American, but leads to the page of "color".
void AdapteALaVariete(ChampsMotResultat& champs, const InfoFormeDicoAnglais& forme) {
  // The label is set before the early return below, so a foreign spelling is marked even when no
  // national equivalent is found.
  champs.etiquette = EtiquetteHorsVariete();
  // The form is asked for with the inflection of the one found: for the plural "colours" under the
  // American variety this gives "colors", not the base form.
  const ChaineN graphie = forme.DonnePremiereFormeFlechie(forme.DonneNosFlexions().Premiere(), Varietes::EnVigueur);
  if (graphie.empty() || graphie == forme.DonneForme() || !forme.EstDuDicoPrincipal()) return;
  // For "colours", the form becomes that of "colors" and the canonical form "color", while
  // champs.graphie is left alone. The word number stays right because the search demands the same
  // one.
  if (const FormeDico nationale = TrouveFormeEnVigueur(forme.DonneNoMot(), graphie)) {
    champs.forme = nationale;
    champs.formeCanonique = ChaineN(nationale->DonneFormeCanonique()).NormaliseApostrophe(kApostrophe);
  }
}

// Copies a decoded fragment without consulting a dictionary; CompleteMotResultat must follow.
void RemplisDepuis(const IdentificateurMot& identificateur, ChampsMotResultat& champs, ChaineN* locution) {
  champs.identDico = identificateur.identDico;
  // A locution that has a parent word leads to that parent. Its own text goes to `locution`, and
  // the spelling and category stay unset, so that CompleteMotResultat takes the spelling from the
  // parent's number instead of searching for the locution.
  if (identificateur.type == typeMotRes::Locution && identificateur.noMotParent != 0) {
    if (locution) *locution = identificateur.graphie;
    champs.noMot = identificateur.noMotParent;
    return;
  }
  if (locution && !identificateur.locution.empty()) *locution = identificateur.locution;
  champs.noMot = identificateur.noMot;
  champs.noCateg = identificateur.noCateg;
  champs.type = identificateur.type;
  champs.graphie = identificateur.graphie;
  champs.prefixe = identificateur.prefixe;
  champs.suffixe = identificateur.suffixe;
}

// The external kind names its dictionary by UUID and its category by label, so noCateg is not
// filled and the label is kept for the comparison in TrouveFormeDuResultat.
void RemplisDepuis(const IdentificateurMotExterne& identificateur, ChampsMotResultat& champs) {
  champs.graphie = identificateur.graphie;
  champs.prefixe = identificateur.prefixe;
  champs.suffixe = identificateur.suffixe;
  const std::uint8_t ident = MotResultatEN::IdentDicoPourUUID(identificateur.uuid);
  // With no such dictionary at hand, the word number would mean nothing and is not copied; the
  // spelling and its affixes are still there to show.
  if (ident == rdico::kIdentDicoInconnu) {
    champs.format = {FormatMot::HorsDico, FormatMot::Personnel};
    return;
  }
  champs.identDico = ident;
  champs.type = identificateur.type;
  champs.noMot = identificateur.noMot;
  champs.categorieExterne = identificateur.categorie;
}

// Null unless the fragment names an English word.
MotResultat CreeMotResultatPourFragment(Vue fragment, ChaineN* locution) {
  // An empty result is built first because it is the one that knows the language to compare with.
  // The internal format is tried before the external one.
  auto mot = std::make_unique<MotResultatEN>();
  const auto interne = IdentificateurMot::DecodeFragment(fragment);
  const auto externe = IdentificateurMotExterne::DecodeFragment(fragment);
  if (interne && interne->langue == mot->DonneLangue()) {
    RemplisDepuis(*interne, mot->Champs(), locution);
  } else if (externe && externe->langue == mot->DonneLangue()) {
    RemplisDepuis(*externe, mot->Champs());
  } else {
    return nullptr;
  }
  return mot;
}

// An identifier that the host stored may come from another build of the dictionary, with other word numbers. So the
// number must still go with the spelling and the category.
FormeDico TrouveFormeDuResultat(const rdico::InterfaceRechercheDico& dico, const MotResultatImpl& mot) {
  const ChampsMotResultat& champs = mot.Champs();
  return TrouveForme(dico, mot.ChaineMot(), rdico::MalgrayCasse, [&](const InfoFormeDicoAnglais& forme) {
    // The same short label that ChaineCategComparable gives, and so the one that
    // DonneFragmentExterneEncoday writes when the word has no external category yet.
    const Vue libelle = DonneLibelleCategorie(forme.DonneCategorie(), FormeLibelle::AbreviationCourte);
    const bool memeCategorie = champs.categorieExterne.empty() ||
                               static_cast<int>(forme.DonneCategorie()) == champs.noCateg ||
                               (champs.noCateg == 0 && champs.categorieExterne == libelle);
    // A reserved word that the preferences hide is treated as not found, even when its number and
    // spelling agree.
    const bool masquee = forme.EstMotReserve() && gPrefsLing.masqueMotsReserves;
    return forme.DonneNoMot() == champs.noMot && memeCategorie && !masquee;
  });
}

// The suffix goes first, and the prefix is then looked for in what remains: with "(" and ")",
// "(word)" becomes "(word", then "word". A text without the affix is left as it is, so the call
// can be made on a spelling that never had it.
void EnleveAffixes(ChaineN& texte, const ChampsMotResultat& champs) {
  if (texte.ends_with(champs.suffixe)) texte.EnleveFin(champs.suffixe.Longueur());
  if (texte.starts_with(champs.prefixe)) texte.erase(0, champs.prefixe.size());
}

// The form is passed along with the category so that the label can reflect its number. A result of
// another language has no English category and answers with its own labels.
ChaineN LibelleCategorie(const MotResultatImpl& mot, FormeLibelle libelle) {
  const MotResultatEN* anglais = EnAnglais(mot);
  if (!anglais) return libelle == FormeLibelle::NomComplet ? mot.ChaineNomCateg() : mot.ChaineCateg();
  return DonneLibelleCategorieAvecNombre(anglais->DonneCategorie(), libelle, anglais->DonneForme().get());
}

}  // namespace

const rdico::InterfaceRechercheDico& InterfaceAnalexEN::DonneRechercheDico() const {
  return PreteRechercheDicoGrimoire();
}

std::uint32_t InterfaceAnalexEN::DonneNbMotsDico() const { return PreteRechercheDicoGrimoire().DonneNbMots(); }

const rdico::GestionnaireRechercheDico& InterfaceAnalexEN::DonneGestionnaireRecherche() const {
  return PreteGestionnaireRecherche();
}

const ResumesDicos::ResumesDicosGestionnaire& InterfaceAnalexEN::DonneGestionnaireResumes() const {
  return ResumesDicos::PreteResumesDicosGestionnaireEN();
}

std::shared_ptr<rdicophon::GenerateurPhonetique> InterfaceAnalexEN::CreeGenerateurPhonetique() const {
  return std::make_shared<rdicophon::GenerateurPhonetiqueEN>();
}

std::unique_ptr<rdico::CompareInfoFormeDico> InterfaceAnalexEN::CreeCompareInfoFormeDico(Vue requete) const {
  return std::make_unique<rdico::CompareInfoFormeDicoAnglais>(requete);
}

// The common end of the lookups. A null form gives a null result, so callers can pass on a failed
// search without testing it.
std::unique_ptr<MotResultatEN> InterfaceAnalexEN::CreeMotResultatEN(const FormeDico& forme) const {
  if (!forme) return nullptr;
  auto mot = std::make_unique<MotResultatEN>();
  ChampsMotResultat& champs = mot->Champs();
  // The dictionary may hold the straight apostrophe; both texts are brought to the curly one so
  // that they compare equal to each other and display alike.
  champs.graphie = ChaineN(forme->DonneForme()).NormaliseApostrophe(kApostrophe);
  champs.formeCanonique = ChaineN(forme->DonneFormeCanonique()).NormaliseApostrophe(kApostrophe);
  champs.complement = forme->DonneComplementForme();
  champs.libelleCategorie = forme->DonneLibelleCategorieForme();
  champs.abreviationCategorie = forme->DonneAbreviationCategorie();
  champs.format.Mets(FormatMot::Personnel, forme->ADrapeaux(DrapeauMot::Personnel));
  champs.noMot = forme->DonneNoMot();
  champs.noCateg = static_cast<int>(forme->DonneCategorie());
  champs.frequence = forme->DonneFrequenceMot();
  champs.identDico = forme->DonneIdentDico();
  champs.forme = forme;
  // Comes last because it overwrites the form and the canonical form set above.
  if (!forme->EstDeVarieteNationaleEnVigueur()) AdapteALaVariete(champs, *forme);
  return mot;
}

MotResultat InterfaceAnalexEN::CreeMotResultatPourForme(const rdico::PtrForme& forme) const {
  return CreeMotResultatEN(DonneInfoFormeDicoAnglais(forme));
}

// The result has neither a word number nor a dictionary form. The label is computed last, since
// ChaineCategComparable reads the category number from the fields just set.
MotResultat InterfaceAnalexEN::CreeMotResultatPourChaineEtCategorie(Vue graphie, int noCateg) const {
  auto mot = std::make_unique<MotResultatEN>();
  mot->Champs().graphie = graphie;
  mot->Champs().noCateg = noCateg;
  mot->Champs().libelleCategorie = mot->ChaineCategComparable();
  return mot;
}

// A null answer can mean an unknown number, a word with no spelling in the variety, or a word
// without an article that the caller does not accept.
std::unique_ptr<MotResultatEN> InterfaceAnalexEN::DonneMotResultatPourNoMot(std::uint32_t noMot,
                                                                            bool accepteSansArticle,
                                                                            bool selonVariete) const {
  FormeDico forme;
  if (selonVariete) {
    const ChaineN graphie = DonneGraphieSelonVariete(noMot);
    // A word that does not exist in the variety in force is refused here, without falling back on
    // its default form below.
    if (graphie.empty()) return nullptr;
    forme = TrouveFormeEnVigueur(noMot, graphie);
  }
  // Reached without a form when the variety is ignored, or when the search did not bring back the
  // national spelling; the number alone then decides.
  if (!forme) forme = DonneFormePourNoMot(noMot);
  if (forme && !accepteSansArticle && forme->ADrapeaux(DrapeauMot::SansArticle)) return nullptr;
  return CreeMotResultatEN(forme);
}

MotResultat InterfaceAnalexEN::DonneMotResultatImplPourNoMot(std::uint32_t noMot) const {
  return DonneMotResultatPourNoMot(noMot, true, true);
}

MotResultat InterfaceAnalexEN::DonneMotResultatPourNoMotSelonVariete(std::uint32_t noMot, bool selonVariete) const {
  return DonneMotResultatPourNoMot(noMot, false, selonVariete);
}

MotResultat InterfaceAnalexEN::DonneMotResultatPourNoMotEtChaine(std::uint32_t noMot, Vue graphie,
                                                                 Categorie categorie) const {
  // Number 0 cannot be searched, so the spelling and category are taken at their word.
  if (noMot == 0) return CreeMotResultatPourChaineEtCategorie(graphie, static_cast<int>(categorie));
  // Case is ignored, so a capitalised spelling still finds its word; the number keeps a homograph
  // from being taken instead.
  return CreeMotResultatEN(TrouveForme(DonneRechercheDico(), graphie, rdico::MalgrayCasse,
                                       [&](const InfoFormeDicoAnglais& forme) { return forme.DonneNoMot() == noMot; }));
}

// Stricter than DonneMotResultatPourNoMotEtChaine: number 0 gives null, as does a word whose
// category differs from the one asked for.
MotResultat InterfaceAnalexEN::DonneMotResultatPourNoMotChaineEtCategorie(std::uint32_t noMot, Vue graphie,
                                                                          Categorie categorie) const {
  MotResultat mot = noMot == 0 ? nullptr : DonneMotResultatPourNoMotEtChaine(noMot, graphie, categorie);
  return mot && mot->NoCateg() == static_cast<int>(categorie) ? std::move(mot) : nullptr;
}

// Searches a second time, with a test that accepts anything, when no form has the category of
// `modele`. For a verb as model, a spelling that is both noun and verb gives the verb, and one
// that is only a noun gives the noun.
MotResultat InterfaceAnalexEN::DonneMotPourChaineEtCategorie(Vue graphie, const MotResultatImpl& modele) const {
  const auto trouve = [&](auto test) { return TrouveForme(DonneRechercheDico(), graphie, rdico::AucuneOption, test); };
  const FormeDico forme =
      trouve([&](const auto& f) { return static_cast<int>(f.DonneCategorie()) == modele.NoCateg(); });
  return CreeMotResultatEN(forme ? forme : trouve([](const auto&) { return true; }));
}

MotResultat InterfaceAnalexEN::MotResultatAvecFragmentEncoday(Vue fragment, ChaineN* locution) const {
  MotResultat mot = CreeMotResultatPourFragment(fragment, locution);
  if (mot) CompleteMotResultat(*mot);
  return mot;
}

// Modifies the result in place. The order matters: the dictionary is found first, then the
// spelling, then the form, and the affixes are removed once the texts are final.
void InterfaceAnalexEN::CompleteMotResultat(MotResultatImpl& mot) const {
  if (!EnAnglais(mot)) return;
  ChampsMotResultat& champs = mot.Champs();
  const auto dico = PreteGestionnaireRecherche().DonneDico(champs.identDico);
  // The dictionary that the identifier names is not loaded, so its number is dropped, lest it be
  // read against another one.
  if (!dico) {
    champs.noMot = 0;
    champs.forme = nullptr;
    champs.format = FormatMot::HorsDico;
    return;
  }
  // Nothing to look up: the spelling stays as given, and the type tells a joker from a word
  // outside the dictionaries.
  if (champs.noMot == 0) {
    champs.format.Mets(champs.type == typeMotRes::Joker ? FormatMot::Joker : FormatMot::HorsDico);
    return;
  }
  // Must precede the search, which goes by spelling. This is the usual path for a locution led to
  // its parent.
  if (champs.graphie.empty()) champs.graphie = dico->DonneMotPourNoMot(champs.noMot);
  if (!champs.forme) {
    if (const auto complet = CreeMotResultatEN(TrouveFormeDuResultat(*dico, mot))) {
      // The fields of the dictionary replace those of the identifier, except the affixes and the
      // type, which belong to the word as it was asked. Without the affixes, EnleveAffixes below
      // would have nothing to remove.
      ChampsMotResultat trouves = complet->Champs();
      trouves.prefixe = champs.prefixe;
      trouves.suffixe = champs.suffixe;
      trouves.type = champs.type;
      champs = std::move(trouves);
    } else {
      champs.graphie.clear();
      champs.noMot = 0;
    }
  }
  if (champs.formeCanonique.empty()) champs.formeCanonique = dico->DonneMotPourNoMot(champs.noMot);
  EnleveAffixes(champs.formeCanonique, champs);
  EnleveAffixes(champs.graphie, champs);
  // A spelling that is empty by now takes the canonical form, itself already stripped.
  if (champs.graphie.empty()) champs.graphie = champs.formeCanonique;
}

VedetteEtCategories InterfaceAnalexEN::DonneVedetteEtCategories(const MotResultatImpl& mot) const {
  const MotResultatEN* anglais = EnAnglais(mot);
  if (!anglais) return {};
  const FormeDico forme = anglais->DonneForme();
  VedetteEtCategories tete;
  if (!mot.EstHorsDico()) {
    // A headword can have a text of its own under the Exposant property, which then takes
    // precedence over the canonical form.
    const ValeurPropriete* avecExposant = forme ? forme->DonneInfoMot().DonnePropriete(Propriete::Exposant) : nullptr;
    tete.vedette = avecExposant ? avecExposant->DonneTexte() : mot.FormeCanonique();
  }
  // Covers words outside the dictionaries and those whose headword came out empty.
  if (tete.vedette.empty()) tete.vedette = mot.ChaineMot();
  // A word outside the dictionaries shows no category, unless its form is a special one.
  if (!mot.EstHorsDico() || (forme && forme->EstFormeSpeciale())) {
    tete.nomCategorie = mot.ChaineNomCateg();
    tete.abregeCategorie = DonneLibelleCategorie(anglais->DonneCategorie(), FormeLibelle::Abreviation);
  }
  return tete;
}

ChaineN InterfaceAnalexEN::DonneAbregeCategorie(const MotResultatImpl& mot) const {
  return LibelleCategorie(mot, FormeLibelle::Abreviation);
}

ChaineN InterfaceAnalexEN::DonneNomCategorie(const MotResultatImpl& mot) const {
  return LibelleCategorie(mot, FormeLibelle::NomComplet);
}

DescriptionMarque InterfaceAnalexEN::DonneDescriptionMarque(int noMarque) const {
  const auto marque = static_cast<Marque>(noMarque);
  // Casting back detects a number that Marque cannot hold: the first cast would change it, and the
  // description of another label would be returned.
  if (static_cast<int>(marque) != noMarque) return {};
  return {DonneNomMarque(marque), DonneExplicationMarque(marque), DonneNoArticleGuideMarque(marque)};
}

ChaineN InterfaceAnalexEN::DonneCategoriePourNoMot(std::uint32_t noMot) const {
  // Goes straight from the number to its form, without regard to the variety or to the article.
  const FormeDico forme = DonneFormePourNoMot(noMot);
  return forme ? forme->DonneAbreviationCategorie() : ChaineN();
}

}  // namespace parlix
