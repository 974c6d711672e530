// What the typographic checks share: how they report, and how they read the spaces that the writer typed.
#pragma once

#include <optional>

#include "analysis/evaluation.h"
#include "platform/core/text/sentence_cell.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix::typo {

inline Message Erreur(ChaineN texte, CodeErreur code, Guide article) {
  return {std::move(texte), Niveau::Certain, code, article};
}

// A finding that proposes nothing.
void AjouteConstatTypo(EvaluationHypothese& evaluation, const NoeudEN* premier, const NoeudEN* dernier,
                       Message message);
// The replacement takes the place of aRemplacer inside the nodes' text; an empty one deletes it.
void AjouteCorrectionTypo(EvaluationHypothese& evaluation, const NoeudEN* premier, const NoeudEN* dernier,
                          Vue aRemplacer, Vue remplacement, Message message, bool partiel = false);

struct Espaces {
  int nombre = 0;
  eTypeEspace type = eTypeEspace::Secable;

  bool operator==(const Espaces&) const = default;
};

inline constexpr Espaces kAucuneEspace;
inline constexpr Espaces kUneEspace{1};

// Spaces set on a node that gets no message go with the correction made on that node.
void MetsEspaceAGauche(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces espaces);
void MetsEspaceADroite(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces espaces);
void AjouteMessageEspacement(EvaluationHypothese& evaluation, const NoeudEN* n, Message message);

// None without a node, where a correction has changed the spacing, and for tabs, which are layout.
std::optional<Espaces> DonneEspacesApres(const NoeudEN* n);

// One space of the kind that the setting names; a breaking one when it names none.
Espaces UneEspaceSelonReglage(TypeEspace reglage);
ChaineN DonneEspaceSelonReglage(TypeEspace reglage);
Vue DonneNomTypeEspace(eTypeEspace type);

// The codes of one spacing context follow each other, from that of the missing space.
CodeErreur CodeEspaceEnTrop(CodeErreur manquante);
CodeErreur CodeEspaceARemplacer(CodeErreur parSecable, eTypeEspace voulu);

inline constexpr Vue kIlYEnAvaitDeux = u" (A single space is needed here. There were two.)";

// 0 for a node that a correction made.
eNiveauIntron DonneNiveauIntron(const NoeudEN* n);

// The article on addresses in the writer's country.
Guide DonneGuideAdresses();

}  // namespace parlix::typo
