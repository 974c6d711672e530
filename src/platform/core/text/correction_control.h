// What the host asks of an analysis, and what the analysis tells it in passing.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/tools/string.h"

namespace parlix {

class InterfaceAnalexImpl;

// The words that a document writes as code, in an inline code span or a block (`struct`, `init`): terms there, which
// the analysis neither respells, nor puts in the other number, nor calls unknown. In lower case and sorted; read-only,
// so that every thread checking the document shares them.
// Beside them, the names of its prose: the words that it writes with a capital in the middle of sentences, again and
// again, and never in lower case ("run Prettier", "your Git repository"), as written.
class TermesDeCode {
 public:
  TermesDeCode() = default;
  explicit TermesDeCode(std::vector<ChaineN> mots, std::vector<ChaineN> noms = {});

  bool Contient(Vue mot) const;
  bool EstVide() const { return mots_.empty(); }
  const std::vector<ChaineN>& DonneMots() const { return mots_; }
  bool EstUnNomDuTexte(Vue mot) const;

 private:
  std::vector<ChaineN> mots_;
  std::vector<ChaineN> noms_;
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
