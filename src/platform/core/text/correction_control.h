// What the host asks of an analysis, and what the analysis tells it in passing.
#pragma once

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

class InterfaceAnalexImpl;

// The case in which a document sets its headings, as its headings show it; unknown without two of a kind.
enum class CasseDesTitres : std::uint8_t {
  Inconnue,
  Phrase,  // "Reading local files": words of substance in lower case after the first
  Titre,   // "Reading Local Files": every word of substance capitalised
};

// The words that a document writes as code, in an inline code span or a block (`struct`, `init`): terms there, which
// the analysis neither respells, nor puts in the other number, nor calls unknown. In lower case and sorted; read-only,
// so that every thread checking the document shares them.
// Beside them, the names of its prose: the words that it writes with a capital in the middle of sentences, again and
// again, and never in lower case ("run Prettier", "your Git repository"), as written. And the plurals that its prose
// counts as one ("human resources is"), each with the word before it.
class TermesDeCode {
 public:
  TermesDeCode() = default;
  explicit TermesDeCode(std::vector<ChaineN> mots, std::vector<ChaineN> noms = {}, std::vector<ChaineN> repetes = {},
                        CasseDesTitres casseDesTitres = CasseDesTitres::Inconnue,
                        std::vector<ChaineN> plurielsTenusPourUn = {}, bool traitsEspaces = false);

  bool Contient(Vue mot) const;
  bool EstVide() const { return mots_.empty(); }
  const std::vector<ChaineN>& DonneMots() const { return mots_; }
  bool EstUnNomDuTexte(Vue mot) const;
  // Two paragraphs of the document's prose write the word in lower case, before or after the one at hand.
  bool EstRepeteDansLeTexte(Vue mot) const;
  // Headings of the document keep words of substance in lower case: its writer does not hold to title case.
  bool TitresEnCasseDePhrase() const { return casseDesTitres_ == CasseDesTitres::Phrase; }
  // Its headings capitalise every word of substance: its writer holds to title case.
  bool TitresEnCasseDeTitre() const { return casseDesTitres_ == CasseDesTitres::Titre; }
  // The document gives the group ("international relations") a verb of one, again and again.
  bool EstUnPlurielTenuPourUn(Vue groupe) const;
  // Its prose sets spaces around the hyphens of its compounds as its habit: "a much - loved land".
  bool EspaceSesTraitsDUnion() const { return traitsEspaces_; }

 private:
  std::vector<ChaineN> mots_;
  std::vector<ChaineN> noms_;
  std::vector<ChaineN> repetes_;
  CasseDesTitres casseDesTitres_ = CasseDesTitres::Inconnue;
  std::vector<ChaineN> plurielsTenusPourUn_;
  bool traitsEspaces_ = false;
};

// The words that a document has written so far, each with the first paragraph that wrote it: a word that the text has
// used before, though the dictionary lacks it, is a term of its writer's ("the yassa" of a history, again and again).
// The one thread that reads the document notes each paragraph before any thread checks it; a check asks only about the
// paragraphs before its own, so that its answer does not depend on how far the reading has run ahead.
class MotsDejaEcrits {
 public:
  // Its words of three letters or more, and its hyphened compounds, in lower case.
  void Note(Vue paragraphe, long numero);
  // The word, in its singular or its plural, in a paragraph before this one.
  bool EstEcritAvant(Vue mot, long numero) const;

 private:
  bool EstEcritAvantTelQuel(const ChaineN& mot, long numero) const;

  mutable std::shared_mutex verrou_;
  std::unordered_map<ChaineN, long> premiers_;
};

// What a check sees of the earlier paragraphs of its document.
struct DejaEcrits {
  const MotsDejaEcrits* mots = nullptr;  // not owned; null when the host keeps none
  long paragraphe = 0;                   // the one at hand
};

// Used by one thread at a time, like the analyser that it is given to.
class CtrlCorr {
 public:
  struct Options {
    bool sansCorrection = false;                 // analyse the sentence as written, and stop there
    bool sansDetections = false;                 // search for the best reading, but report nothing
    bool sansMarques = false;                    // report findings only: no marks of the views, no word information
    bool espacementAIgnorer = false;             // the blanks of this text mean nothing
    bool exclutEntreesMarquees = false;          // ignore the dictionary's marked entries
    bool titresBalises = false;                  // headings are marked as such, so a list is not one
    bool dialoguesAuTiret = false;               // a line that opens with a dash is direct speech
    const TermesDeCode* termesDeCode = nullptr;  // not owned; those of the document that the text comes from
    DejaEcrits dejaEcrits = {};
  };

  CtrlCorr() = default;
  explicit CtrlCorr(const Options& options, InterfaceAnalexImpl* analex = nullptr)
      : options_(options), analex_(analex) {}

  bool SansCorrection() const { return options_.sansCorrection; }
  bool SansDetections() const { return options_.sansDetections; }
  bool SansMarques() const { return options_.sansMarques; }
  bool EspacementAIgnorer() const { return options_.espacementAIgnorer; }
  bool ExclutEntreesMarquees() const { return options_.exclutEntreesMarquees; }
  bool TitresBalises() const { return options_.titresBalises; }
  bool DialoguesAuTiret() const { return options_.dialoguesAuTiret; }
  // The document writes this word as code.
  bool EstTermeDeCode(Vue mot) const { return options_.termesDeCode && options_.termesDeCode->Contient(mot); }
  // The document's prose writes this word, as written here, with a capital mid-sentence again and again.
  bool EstNomDuDocument(Vue mot) const { return options_.termesDeCode && options_.termesDeCode->EstUnNomDuTexte(mot); }
  // Two paragraphs of the document's prose write this word, wherever they stand.
  bool EstRepeteDansLeDocument(Vue mot) const {
    return options_.termesDeCode && options_.termesDeCode->EstRepeteDansLeTexte(mot);
  }
  // The document's prose gives this group of a word and a plural a verb of one, again and again.
  bool EstPlurielTenuPourUnDansLeDocument(Vue groupe) const {
    return options_.termesDeCode && options_.termesDeCode->EstUnPlurielTenuPourUn(groupe);
  }
  // An earlier paragraph of the document wrote this word.
  bool EstEcritPlusTot(Vue mot) const {
    return options_.dejaEcrits.mots && options_.dejaEcrits.mots->EstEcritAvant(mot, options_.dejaEcrits.paragraphe);
  }
  // The document's headings are in sentence case, some or all of them.
  bool TitresDuDocumentEnCasseDePhrase() const {
    return options_.termesDeCode && options_.termesDeCode->TitresEnCasseDePhrase();
  }
  // The document's headings are in title case.
  bool TitresDuDocumentEnCasseDeTitre() const {
    return options_.termesDeCode && options_.termesDeCode->TitresEnCasseDeTitre();
  }
  // The document's prose spaces the hyphens of its compounds as its habit.
  bool DocumentAuxTraitsEspaces() const {
    return options_.termesDeCode && options_.termesDeCode->EspaceSesTraitsDUnion();
  }
  // The document holds code: it is written for readers of a technical field.
  bool DocumentAvecCode() const { return options_.termesDeCode && !options_.termesDeCode->EstVide(); }

  // Not owned; null when the host gave none.
  InterfaceAnalexImpl* DonneInterfaceAnalex() const { return analex_; }

  // Words outside the dictionary get a number during the analysis; this keeps their spelling.
  void AjouteMotNumerote(std::int64_t numero, const ChaineN& mot) { motsNumerotes_[numero] = mot; }
  const std::map<std::int64_t, ChaineN>& DonneMotsNumerotes() const { return motsNumerotes_; }

 private:
  Options options_;
  InterfaceAnalexImpl* analex_ = nullptr;
  std::map<std::int64_t, ChaineN> motsNumerotes_;
};

}  // namespace parlix
