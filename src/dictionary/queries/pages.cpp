// The operations of the query interface that make dictionary pages, or read their data.
#include "dictionary/definitions.h"
#include "dictionary/pages/collocation_groups.h"
#include "dictionary/pages/conjugation.h"
#include "dictionary/pages/definitions_converter.h"
#include "dictionary/pages/synonyms_converter.h"
#include "dictionary/queries/query_interface.h"
#include "platform/core/pages/history.h"

namespace parlix {
namespace {

// A copy, completed when the host gave only a number or a spelling.
MotResultatEN Complete(const InterfaceAnalexEN& analex, const MotResultatImpl& mot) {
  const MotResultatEN* anglais = EnAnglais(mot);
  MotResultatEN copie = anglais ? *anglais : MotResultatEN();
  // A result of another kind lends its spelling alone; the completion below works from that.
  if (!anglais) copie.Champs().graphie = mot.ChaineMot();
  // The completion may find nothing, so the callers still test the copy before they rely on its
  // dictionary data.
  if (!copie.DonneForme()) analex.CompleteMotResultat(copie);
  return copie;
}

}  // namespace

PreferencesOuvrage InterfaceAnalexEN::DonnePrefsOuvrageConseillees(const MotResultatImpl& mot) const {
  const MotResultatEN* anglais = EnAnglais(mot);
  // Offensive content is hidden unless the word looked up is itself a restricted one. A result
  // that EnAnglais does not recognise counts as ordinary, so hiding applies.
  return {.cacheInjurieux = !anglais || !anglais->EstMotReserve()};
}

std::unique_ptr<XMLGenerateurDefinitionsImpl> InterfaceAnalexEN::CreeGenerateurDef(
    const MotResultatImpl& mot, const PreferencesOuvrage& prefsOuvrage,
    const PreferencesDefinition& prefsDefinition) const {
  const MotResultatEN complet = Complete(*this, mot);
  XMLConvertisseurDefinitionsEN convertisseur(complet, *this, prefsOuvrage, prefsDefinition);
  // Without a form, the page is built from the spelling as the caller gave it, not from the
  // completed copy.
  return complet.DonneForme() ? convertisseur.Conv() : convertisseur.ConvPourChaine(mot.ChaineMot(), false);
}

std::unique_ptr<XMLGenerateurDefinitionsImpl> InterfaceAnalexEN::DonneGenerateurDefLocution(
    Vue texte, const MotResultatImpl* mot) const {
  // A word that is not empty takes precedence, and the text is then ignored.
  if (mot && !mot->EstVide()) return CreeGenerateurDef(*mot, DonnePrefsOuvrageConseillees(*mot), {});
  // With neither a word nor a text the result is null, so the caller must test it.
  if (texte.empty()) return nullptr;
  const MotResultatEN aucun;
  return XMLConvertisseurDefinitionsEN(aucun, *this, {}, {}).ConvPourChaine(texte, true);
}

ChaineN InterfaceAnalexEN::DonneSensLocution(const MotResultatImpl& mot, Vue locution) const {
  // A title may lack the full stop of the phrase: "etc." is compared as "etc." and as "etc". The
  // reverse does not hold, as "etc" is not tried with a stop added.
  const Vue sansPoint = locution.ends_with(u'.') ? SansFin(locution, 1) : locution;
  // The whole definitions page is made to read one meaning from it, which is costly in a loop.
  const auto page = CreeGenerateurDef(mot, {}, {});
  // The first section that has a matching title and a definition wins, and its first definition is
  // returned. When none qualifies, the text is empty.
  for (const SectionAffichee& candidate : page->locutions) {
    if (!candidate.defs.empty() && Parmi(candidate.titre, {locution, sansPoint}, Malgray::Variante))
      return candidate.defs.front().texte;
  }
  return {};
}

std::unique_ptr<XMLGenerateurSynonymesImpl> InterfaceAnalexEN::CreeGenerateursSynAnt(
    const MotResultatImpl& mot, const PreferencesOuvrage& prefs) const {
  // The converter holds a reference to this copy, which is why it is a named local that lives
  // until the page is made.
  const MotResultatEN complet = Complete(*this, mot);
  XMLConvertisseurSynonymesEN convertisseur(complet, *this, prefs);
  // The synonyms are read by word number, and that number must be one of the main dictionary. Any
  // other word gets a page with its heading and no synonyms, rather than null.
  return complet.EstDuDicoPrincipal() ? convertisseur.ConvGenerateur(PreteDonneesSynonymesAnglais())
                                      : convertisseur.ConvPageVide();
}

std::unique_ptr<XMLGenerateurConjugaisonsImpl> InterfaceAnalexEN::DonneGenerateurConjugaisons(
    const MotResultatImpl& mot, const OptionsConjugaison& options) const {
  return XMLConvertisseurConjugaisonsEN(mot, *this, options).ConvGenerateur();
}

void InterfaceAnalexEN::LisParametresLienConjugaison(Vue lien, OptionsConjugaison& options) const {
  XMLConvertisseurConjugaisonsEN::DonneOptionsLienConjugaison(lien, options);
}

int InterfaceAnalexEN::DonneNbFormesConjuguees(const MotResultatImpl& mot) const {
  const auto generateur = XMLConvertisseurConjugaisonsEN(mot, *this, {}).ConvGenerateur();
  // The HTML is made for its effect on the generator and the text is dropped; the count is read
  // afterwards, so the two lines must keep this order.
  generateur->DonneHTMLConjugaisons();
  return generateur->DonneNbConjugaisons();
}

std::unique_ptr<XMLGenerateurHistoriqueImpl> InterfaceAnalexEN::DonneGenerateurHistorique(const MotResultatImpl& mot,
                                                                                          bool sansGroupes) const {
  auto generateur = std::make_unique<XMLGenerateurHistoriqueImpl>();
  generateur->GenereMotHomographe(*this, mot);
  // The remark and the etymology are looked up by main dictionary number. Other words return here
  // with just the heading filled in.
  if (!EnAnglais(mot) || !mot.EstDuDicoPrincipal()) return generateur;
  generateur->remarque = diacro::PreteDicoDiacroEN().DonneRemarque(mot.NoMot());
  generateur->etymologies = diacro::PreteDicoDiacroEN().DonneEtymologie(mot.NoMot());
  // Spares the lookup of the related words, each of which needs a result of its own, when the
  // caller does not want them.
  if (sansGroupes) return generateur;
  for (std::uint32_t noMot : diacro::PreteDicoDiacroEN().DonneGroupesEtymologiques(mot.NoMot())) {
    // A number that leads to no word is passed over, so there may be fewer parents than numbers.
    if (const MotResultat parent = DonneMotResultatPourNoMotSelonVariete(noMot))
      generateur->parents.emplace_back(*this, *parent);
  }
  return generateur;
}

int InterfaceAnalexEN::DonneNbEntreesHistoriques(const MotResultatImpl& mot) const {
  // The same test as in DonneGenerateurHistorique, so that the count is 0 for words whose page
  // stops at the heading. Change both together.
  if (!EnAnglais(mot) || !mot.EstDuDicoPrincipal()) return 0;
  return diacro::PreteDicoDiacroEN().DonneCardinalitayEtymologie(mot.NoMot());
}

std::unique_ptr<XMLGenerateurCombisImpl> InterfaceAnalexEN::DonneGenerateurCombis(const MotResultatImpl& mot,
                                                                                  std::size_t nbMaxParGroupe) const {
  auto generateur = std::make_unique<XMLGenerateurCombisImpl>();
  generateur->GenereMotHomographe(*this, mot);
  generateur->groupes = DonneCtrlCombiPub().DonneCombis(mot, nbMaxParGroupe);
  return generateur;
}

std::vector<indexdefloc::AnalogieMot> InterfaceAnalexEN::DonneAnalogies(const MotResultatImpl& mot,
                                                                        std::uint32_t* nbEmplois) const {
  // Cleared before the early returns, so the caller reads 0 rather than an old value when nothing
  // is searched.
  if (nbEmplois) *nbEmplois = 0;
  const MotResultatEN* anglais = EnAnglais(mot);
  if (!anglais) return {};
  const auto& index = indexdefloc::PreteIndexDefinitionsLocutions();
  // These words are searched by spelling. The others go by number, which requires the main
  // dictionary; a word that fits neither case gives an empty list.
  if (mot.EstHorsDico() || anglais->AMotDrapeaux(DrapeauMot::SansArticle))
    return index.DonneAnalogiesPourChaine(mot.ChaineMot(), nbEmplois);
  return mot.EstDuDicoPrincipal() ? index.DonneAnalogiesPourNoMot(mot.NoMot(), nbEmplois)
                                  : std::vector<indexdefloc::AnalogieMot>();
}

MotResultat InterfaceAnalexEN::DonneMotPourAnalogie(const indexdefloc::AnalogieMot& analogie) const {
  return DonneMotResultatImplPourNoMot(analogie.noMot);
}

bool MotResultatEN::EstNomDeposeGenerique(const InterfaceAnalexImpl& analex) const {
  // The property is tested first because the second test generates a whole definitions page to
  // look for the label. Words that are not trade names avoid that cost.
  return APropriete(Propriete::NomDeposay) &&
         analex.CreeGenerateurDef(*this, {}, {})->AMarque(DonneNomMarque(Marque::Generic));
}

}  // namespace parlix
