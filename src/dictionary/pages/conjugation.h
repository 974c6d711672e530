// The conjugation page of an English verb: every mood and tense, composed from the verb's simple inflections.
#pragma once

#include <memory>
#include <set>

#include "dictionary/codes/inflection.h"
#include "platform/core/pages/conjugation_page.h"

namespace parlix {

enum class ModeConjugaison { Indicatif, Subjonctif, Conditionnel, Imperatif, Participe, Infinitif };
enum class TempsConjugaison { Present, Passe, Parfait, Futur, PresentParfait, PasseParfait, FuturParfait };
enum class Aspect { Simple = 1, Progressif = 2 };
// Toutes asks for the one form that serves every person: "have/has walked".
enum class Personne { Aucune, I, You, He, We, YouPluriel, They, Toutes };

// One spelling of an inflection. The more frequent comes first.
struct InfoFlexion {
  bool operator<(const InfoFlexion& autre) const {
    return frequence != autre.frequence ? frequence > autre.frequence : forme < autre.forme;
  }

  ChaineN forme;
  int frequence = 0;
};

class XMLGenerateurConjugaisonsImplEN final : public XMLGenerateurConjugaisonsImpl {
 public:
  const ChaineN& DonneHTMLConjugaisons() override;
  ChaineN DonneApercuConjugaisons(std::size_t longueurMax, int* nbFormes = nullptr) override;

  void MetsEstCondensay(bool condensay) { estCondensay_ = condensay; }
  // The lines of all the pages written so far.
  int DonneNbConjugaisons() const { return nbConjugaisons_; }

  // "dreamed/dreamt"; empty when the verb lacks the inflection.
  ChaineN DonneFormesJointes(Flexion flexion) const;
  ChaineN ComposeFormeConjugaison(ModeConjugaison mode, TempsConjugaison temps, Aspect aspect, Personne personne) const;
  static Vue DonnePronomConjugaison(ModeConjugaison mode, Personne personne);

  std::map<Flexion, std::set<InfoFlexion>> flexions;

 private:
  struct ApercuConjugaisons;
  struct Temps;

  Flexion FlexionDuPresent(Personne personne) const;
  ChaineN ComposeFormeSimple(TempsConjugaison temps, Personne personne) const;
  ChaineN ComposeImperatif(Aspect aspect, Personne personne) const;
  bool EstEtre() const;

  const ChaineN& GenereHTMLConjugaisons(bool dispositionCondensee);
  void GenereAuxiliaire(Aspect aspect, bool dispositionCondensee);
  void GenereTemps(const Temps& temps, Aspect aspect, bool dispositionCondensee);
  std::vector<Personne> DonnePersonnes(const Temps& temps, Aspect aspect, bool dispositionCondensee) const;
  void EcrisConjugaison(Vue pronom, Vue forme);

  bool estCondensay_ = false;
  int nbConjugaisons_ = 0;
  ApercuConjugaisons* apercu_ = nullptr;  // only while the summary is made
};

class XMLConvertisseurConjugaisonsEN {
 public:
  XMLConvertisseurConjugaisonsEN(const MotResultatImpl& mot, const InterfaceAnalexImpl& analex,
                                 const OptionsConjugaison& options)
      : mot_(mot), analex_(analex), options_(options) {}

  // A modal, or a word that is no verb, gets a page without a conjugation.
  std::unique_ptr<XMLGenerateurConjugaisonsImplEN> ConvGenerateur() const;
  std::unique_ptr<XMLGenerateurConjugaisonsImplEN> ConvPageVide() const;

  // Adds the parameters of one of the page's links.
  static void DonneOptionsLienConjugaison(Vue lien, OptionsConjugaison& options);

 private:
  void CorpsConv(XMLGenerateurConjugaisonsImplEN& generateur) const;

  const MotResultatImpl& mot_;
  const InterfaceAnalexImpl& analex_;
  const OptionsConjugaison& options_;
};

}  // namespace parlix
