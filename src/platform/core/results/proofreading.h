// Checks a paragraph with an analyser, and says what a user is shown: each finding once, with what to put in its place.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/results/analyser.h"
#include "platform/core/results/result.h"
#include "platform/core/text/correction_control.h"

namespace parlix {

class TexteDecoupay;

struct Vues {
  bool langue = true;
  bool typographie = true;
  bool style = false;
};

struct Constat {
  Etendue etendue;                      // in the paragraph
  std::optional<ChaineN> remplacement;  // none for an alert
  std::shared_ptr<const ErrInfoImpl> erreur;
  std::optional<ChaineN> suggestion{};  // what an alert proposes in the span's place: shown, never applied
};

// The findings of the best reading that these views show and the settings allow, in text order.
std::vector<Constat> DonneConstats(const ResAnalyseImpl& resultat, Vues vues);

// The same for each sentence of a paragraph. Throws when an analysis fails. `apresPhrase` sees each result while the
// analyser still holds its readings. `termes` are those of the document that the paragraph belongs to, and `dejaEcrits`
// what it wrote before the paragraph.
std::vector<Constat> RelisParagraphe(AnalyseurAbs& analyseur, const TexteDecoupay& texte, int noParagraphe, Vues vues,
                                     const std::function<void(const ResAnalyseImpl&)>& apresPhrase = {},
                                     const TermesDeCode* termes = nullptr, DejaEcrits dejaEcrits = {});

// The paragraph with its errors corrected. Where two corrections conflict, language comes before typography.
ChaineN AppliqueConstats(Vue paragraphe, const std::vector<Constat>& constats);

// A message without its emphasis markers.
ChaineN SansMarquesDEmphase(Vue message);

}  // namespace parlix
