// The interface through which the host asks a module's dictionaries about words. One thread uses an object at a time.
#pragma once

#include <set>

#include "platform/core/dictionary/search.h"
#include "platform/core/dictionary/summaries.h"
#include "platform/core/dictionary/word_result.h"
#include "platform/core/pages/conjugation_page.h"
#include "platform/core/pages/records.h"

namespace parlix {

class XMLGenerateurCombisImpl;
class XMLGenerateurDefinitionsImpl;
class XMLGenerateurHistoriqueImpl;
class XMLGenerateurSynonymesImpl;

namespace rdicophon {
class GenerateurPhonetique;
}

struct VedetteEtCategories {
  ChaineN vedette;
  ChaineN nomCategorie;
  ChaineN abregeCategorie;
};

struct DescriptionMarque {
  ChaineN nom;
  ChaineN explication;
  int noArticle = 0;  // of the guides; 0 for none
};

// The spellings of the forms of one variant, and which of them has the inflection that was asked for (-1: none).
struct FlexionsVariante {
  std::vector<ChaineN> graphies;
  int indice = -1;
};

enum class TypeConjugaison { Verbe = 0, Aucune = 3 };

enum class eTypeCategoriePigeAleatoire {
  // Words that few people know.
  Nom = 0,
  Adjectif = 1,
  Verbe = 2,
  Adverbe = 3,
  // Well-known names.
  NomPropre = 4,
  Personnage = 5,
  Ville = 6,
  Pays = 7,
  // For word games.
  Facile = 8,
  Normal = 9,
  Patrimoine = 10,  // English has none
  Locution = 11,
  TouteCategorie = 13,  // what DonneMotAuHasard draws from
  AvecRemarque = 14,    // what DonneMotAvecRemarqueAuHasard draws from
};

// Bounds of the frequency of a word picked at random; -1 for none.
struct OptionsMotUneCategorie {
  int frequenceMin = -1;
  int frequenceMax = -1;

  bool Accepte(int frequence) const {
    return frequence >= frequenceMin && (frequenceMax < 0 || frequence <= frequenceMax);
  }
};

struct LocutionAuHasard {
  MotResultat motPrincipal;
  ChaineN locution;  // in XML, with that word highlighted
  ChaineN sens;
};

// An operation that finds no word answers null or an empty list.
class InterfaceAnalexImpl {
 public:
  virtual ~InterfaceAnalexImpl() = default;

  virtual eLangue DonneLangue() const = 0;
  InterfaceAnalexImpl* DonneInterfacePourLangue(eLangue langue) { return langue == DonneLangue() ? this : nullptr; }
  virtual const rdico::InterfaceRechercheDico& DonneRechercheDico() const = 0;
  virtual std::uint32_t DonneNbMotsDico() const = 0;

  // Lists of words, from the main and the personal dictionaries. A limit of 0 is none.

  // The words of which `texte` is a form, whatever its capitals and accents; the likeliest first.
  ListeMotsResultat DonneListeMotsSansRecuperation(Vue texte) const;
  MotResultat DonneMotLePlusPertinent(Vue texte) const;
  // The other words that have the same base form.
  ListeMotsResultat DonneListeHomographes(const MotResultatImpl& mot) const;
  // One for each spelling, the nearest first.
  ListeMotsResultat DonneListeMotsProches(Vue texte, int limite) const;
  ListeMotsResultat DonnePropositions(Vue debut, int limite) const;
  ListeMotsResultat DonneListeJokers(Vue patron, int limite) const;
  // Without the word itself.
  ListeMotsResultat DonneListeAnagrammes(Vue texte, int limite) const;
  ListeMotsResultat DonneListeMotsResultatPourCombi(Vue texte) const;

  // Single words.

  virtual MotResultat CreeMotResultatPourForme(const rdico::PtrForme& forme) const = 0;
  // A word outside the dictionaries.
  virtual MotResultat CreeMotResultatPourChaineEtCategorie(Vue graphie, int noCateg) const = 0;
  // In the spelling of the national variety. The second refuses the words that have no page.
  virtual MotResultat DonneMotResultatImplPourNoMot(std::uint32_t noMot) const = 0;
  virtual MotResultat DonneMotResultatPourNoMotSelonVariete(std::uint32_t noMot, bool selonVariete = true) const = 0;
  // From the fragment of a link, or one that the host stored. `locution` gets the phrase that it points to, if any.
  virtual MotResultat MotResultatAvecFragmentEncoday(Vue fragment, ChaineN* locution = nullptr) const = 0;
  // Fills in a result that has only a number, a spelling or a category.
  virtual void CompleteMotResultat(MotResultatImpl& mot) const = 0;

  // Headwords and labels.

  virtual VedetteEtCategories DonneVedetteEtCategories(const MotResultatImpl& mot) const = 0;
  ChaineN DonneVedette(const MotResultatImpl& mot) const { return DonneVedetteEtCategories(mot).vedette; }
  virtual ChaineN DonneAbregeCategorie(const MotResultatImpl& mot) const = 0;
  virtual ChaineN DonneNomCategorie(const MotResultatImpl& mot) const = 0;
  virtual DescriptionMarque DonneDescriptionMarque(int noMarque) const = 0;
  TypeConjugaison DonneTypeConjugaison(const MotResultatImpl& mot) const {
    return mot.EstVerbe() ? TypeConjugaison::Verbe : TypeConjugaison::Aucune;
  }
  bool EstConjugable(const MotResultatImpl& mot) const {
    return DonneTypeConjugaison(mot) != TypeConjugaison::Aucune && !mot.MasqueFormat().A(FormatMot::NonConjugable);
  }

  // Summaries, in the national variety. Only the words of the main dictionary have any.

  std::vector<ResumesDicos::Resume> DonneResumesPourMot(const MotResultatImpl& mot) const;
  ChaineN DonneResumePourMotEtOuvrage(
      const MotResultatImpl& mot, ResumesDicos::eTypeDictionnaire type,
      std::uint8_t indiceSens = ResumesDicos::ResumesDicosGestionnaire::kPremierSens) const;

  // For the words that have no pronunciation of their own.
  virtual std::shared_ptr<rdicophon::GenerateurPhonetique> CreeGenerateurPhonetique() const = 0;

  // Spellings, with the capitals that the word was asked in, and families.

  virtual std::set<ChaineN> DonneToutesGraphies(const MotResultatImpl& mot) const = 0;
  // The base form of each variant.
  virtual std::set<ChaineN> DonneGraphiesVariantes(const MotResultatImpl& mot) const = 0;
  // The forms of the word's own variant.
  virtual std::vector<ChaineN> DonneGraphiesVariante(const MotResultatImpl& mot) const = 0;
  virtual FlexionsVariante DonneFlexionsVariante(const MotResultatImpl& forme, const MotResultatImpl& mot) const = 0;
  virtual ChaineN DonneGraphieSelonVariete(std::uint32_t noMot) const = 0;
  virtual std::vector<ListeMotsResultat> DonneFamilles(const MotResultatImpl& mot) const = 0;

  // Pages. A word that has nothing to show gets a page with a head alone.

  virtual PreferencesOuvrage DonnePrefsOuvrageConseillees(const MotResultatImpl& mot) const = 0;
  virtual std::unique_ptr<XMLGenerateurDefinitionsImpl> CreeGenerateurDef(
      const MotResultatImpl& mot, const PreferencesOuvrage& prefsOuvrage,
      const PreferencesDefinition& prefsDefinition) const = 0;
  // The page of the word or, without one, of the locution; null without either.
  virtual std::unique_ptr<XMLGenerateurDefinitionsImpl> DonneGenerateurDefLocution(
      Vue texte, const MotResultatImpl* mot) const = 0;
  // Empty unless the page of the word lists the locution.
  virtual ChaineN DonneSensLocution(const MotResultatImpl& mot, Vue locution) const = 0;
  // The antonyms are on the same page.
  virtual std::unique_ptr<XMLGenerateurSynonymesImpl> CreeGenerateursSynAnt(const MotResultatImpl& mot,
                                                                            const PreferencesOuvrage& prefs) const = 0;
  virtual std::unique_ptr<XMLGenerateurConjugaisonsImpl> DonneGenerateurConjugaisons(
      const MotResultatImpl& mot, const OptionsConjugaison& options) const = 0;
  virtual void LisParametresLienConjugaison(Vue lien, OptionsConjugaison& options) const = 0;
  // The lines of the condensed page.
  virtual int DonneNbFormesConjuguees(const MotResultatImpl& mot) const = 0;
  virtual std::unique_ptr<XMLGenerateurHistoriqueImpl> DonneGenerateurHistorique(const MotResultatImpl& mot,
                                                                                 bool sansGroupes) const = 0;
  virtual int DonneNbEntreesHistoriques(const MotResultatImpl& mot) const = 0;
  virtual std::unique_ptr<XMLGenerateurCombisImpl> DonneGenerateurCombis(const MotResultatImpl& mot,
                                                                         std::size_t nbMaxParGroupe) const = 0;
  // The places where the word serves to define another; `nbEmplois`, when given, receives how many times the
  // definitions use it, counting each repetition.
  virtual std::vector<indexdefloc::AnalogieMot> DonneAnalogies(const MotResultatImpl& mot,
                                                               std::uint32_t* nbEmplois = nullptr) const = 0;
  virtual MotResultat DonneMotPourAnalogie(const indexdefloc::AnalogieMot& analogie) const = 0;

  // Random picks: a common word of any main category, or one of those set apart as worth knowing.

  virtual MotResultat DonneMotAuHasard(const OptionsMotUneCategorie& options) const = 0;
  virtual MotResultat DonneMotPourCategoriesAuHasard(std::span<const eTypeCategoriePigeAleatoire> types,
                                                     const OptionsMotUneCategorie& options) const = 0;
  virtual std::size_t DonneNbMotsPourCategoriesAuHasard(std::span<const eTypeCategoriePigeAleatoire> types) const = 0;
  virtual std::optional<LocutionAuHasard> DonneLocutionAuHasard() const = 0;
  virtual MotResultat DonneMotAvecRemarqueAuHasard() const = 0;
  virtual bool MotAAssezDeDefinitionPourHasard(const MotResultatImpl& mot) const = 0;

 protected:
  // Of the main and the personal dictionaries.
  virtual const rdico::GestionnaireRechercheDico& DonneGestionnaireRecherche() const = 0;
  virtual const ResumesDicos::ResumesDicosGestionnaire& DonneGestionnaireResumes() const = 0;
  virtual std::unique_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(Vue requete) const = 0;

 private:
  rdico::Formes ChercheDansTous(
      const std::function<rdico::Formes(const rdico::InterfaceRechercheDico&)>& cherche) const;
  ListeMotsResultat UnParGraphie(const rdico::Formes& formes, int limite) const;
};

}  // namespace parlix
