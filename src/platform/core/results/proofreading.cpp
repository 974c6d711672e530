// From the results of an analyser to findings and to corrected text.
#include "platform/core/results/proofreading.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/text/cut_text.h"

namespace parlix {
namespace {

bool EstTypographique(const ErrInfoImpl& erreur) { return erreur.DonneModule() == ModuleErreur::Typographie; }

// Style has its own activation setting, and a StyleLexical error shows through either view: with
// the default Vues it still appears when EstActivay holds, though the style view is off.
bool EstMontree(const ErrInfoImpl& erreur, Vues vues) {
  switch (erreur.DonneModule()) {
    case ModuleErreur::Langue:
      return vues.langue && erreur.EstActivay();
    case ModuleErreur::Typographie:
      return vues.typographie && erreur.EstActivay();
    case ModuleErreur::Style:
      return vues.style && erreur.EstActivayPourStyle();
    case ModuleErreur::StyleLexical:
      return (vues.langue && erreur.EstActivay()) || (vues.style && erreur.EstActivayPourStyle());
  }
  return false;
}

// The span of such an error's correction counts in the item's corrected text, not in the text as
// written, so it can only be applied on top of texteCorrige.
bool EstRetouche(const ErrInfoImpl& erreur) { return erreur.DonneBaseCorrection() == BaseCorrection::TexteCorrige; }

// The error accounts for the item's corrected text.
bool ReecritLAffiche(const ErrInfoImpl& erreur, const Affiche& affiche) {
  // EstErreur comes first because the correction is dereferenced below. An item without corrected
  // text compares unequal, so a true result also means that texteCorrige holds a value.
  return erreur.EstErreur() && !EstRetouche(erreur) && erreur.DonneEtendue() == affiche.etendue &&
         erreur.DonneCorrection()->remplacement == affiche.texteCorrige;
}

// What takes the item's place: its corrected text with the typographic touches on it; nothing when no error that is
// shown calls for it.
std::optional<ChaineN> DonneReecriture(const Affiche& affiche, Vues vues) {
  bool demandee = false;
  std::vector<CorrectionImpl> retouches;
  for (const auto& erreur : affiche.erreurs) {
    if (!EstMontree(*erreur, vues) || !erreur->EstErreur()) continue;
    // Only an error that accounts for the corrected text calls for the rewriting. Touches are
    // gathered beside it, but alone they leave demandee false, and the item is then not rewritten.
    demandee |= ReecritLAffiche(*erreur, affiche);
    if (EstRetouche(*erreur)) retouches.push_back(*erreur->DonneCorrection());
  }
  if (!demandee) return std::nullopt;
  return AppliqueCorrections(*affiche.texteCorrige, retouches);
}

void AjouteUneFois(std::vector<Constat>& constats, Etendue etendue, std::optional<ChaineN> remplacement,
                   const ErrInfoImpl& erreur, std::optional<ChaineN> suggestion = std::nullopt) {
  // The same error on the same span counts as known when its explanation matches, or when it would
  // put the same text there. An alert has no replacement, so only its explanation can match. The
  // first one found stays.
  const bool connu = std::any_of(constats.begin(), constats.end(), [&](const Constat& constat) {
    return constat.etendue == etendue && constat.erreur->NoErreur() == erreur.NoErreur() &&
           (constat.erreur->Explication() == erreur.Explication() ||
            (remplacement && constat.remplacement == remplacement));
  });
  // The clone lets the finding outlive the analysis result, which owns the error and which
  // RelisParagraphe drops after each sentence.
  if (!connu) constats.push_back({etendue, std::move(remplacement), erreur.Clone(), std::move(suggestion)});
}

// An alert's correction of its own words, as written: a correction of a rewritten text or of a wider group of words
// would not read in the span's place.
std::optional<ChaineN> DonneSuggestion(const ErrInfoImpl& erreur) {
  const CorrectionImpl* correction = erreur.DonneCorrection();
  if (!correction || EstRetouche(erreur) || correction->etendue != erreur.DonneEtendue()) return std::nullopt;
  return correction->remplacement;
}

}  // namespace

std::vector<Constat> DonneConstats(const ResAnalyseImpl& resultat, Vues vues) {
  std::vector<Constat> constats;
  if (resultat.DonnePhrases().empty()) return constats;
  const GraPhrase& phrase = resultat.DonnePhrases().front();
  const CellulePhrase& cellule = resultat.DonneCellule();

  std::vector<std::optional<ChaineN>> reecritures;
  // Filled for all items before any finding is made, since an error may reach into a later item
  // that is rewritten. Entry i belongs to affiches[i].
  for (const Affiche& affiche : phrase.affiches) reecritures.push_back(DonneReecriture(affiche, vues));
  const auto toucheUneReecriture = [&](Etendue etendue) {
    for (std::size_t i = 0; i < reecritures.size(); ++i) {
      if (reecritures[i] && SeChevauchent(phrase.affiches[i].etendue, etendue)) return true;
    }
    return false;
  };

  for (std::size_t i = 0; i < reecritures.size(); ++i) {
    const Affiche& affiche = phrase.affiches[i];
    for (const auto& erreur : affiche.erreurs) {
      if (!EstMontree(*erreur, vues)) continue;
      const Etendue etendue = erreur->DonneEtendue();
      if (erreur->EstAlerte()) {
        // The alert is shown even over rewritten words, but then without its suggestion, which was
        // meant for the words as written.
        AjouteUneFois(constats, etendue, std::nullopt, *erreur,
                      toucheUneReecriture(etendue) ? std::nullopt : DonneSuggestion(*erreur));
      } else if (ReecritLAffiche(*erreur, affiche)) {
        // The replacement is the item's full rewriting, touches included, rather than the error's
        // own correction, which lacks them.
        if (reecritures[i]) AjouteUneFois(constats, etendue, reecritures[i], *erreur);
      } else if (EstRetouche(*erreur)) {
        // Its touch is in the rewritten text that the error above shows: one finding does both.
      } else if (!toucheUneReecriture(etendue)) {  // the rewritten words were checked again
        AjouteUneFois(constats, etendue, erreur->DonneCorrection()->remplacement, *erreur);
      }
    }
  }

  if (vues.langue && resultat.DoitDelimiterRuptures()) {
    for (const BorneLumex& rupture : phrase.ruptures) {
      // The end of a break is exclusive, so its last token is fin - 1: a break over tokens 4 to 6
      // ends where token 5 does. The breaks share one error, and their spans alone tell them
      // apart.
      const Etendue etendue{cellule.DebutJetonDansTexteOrigAnalyse(rupture.debut),
                            cellule.FinJetonDansTexteOrigAnalyse(rupture.fin - 1)};
      AjouteUneFois(constats, etendue, std::nullopt, resultat.DonneErrInfoRupture());
    }
  }

  // Done last, because the overlap and duplicate tests above compare positions in the cell's text.
  // With a cell that starts at 40 for the host, a span 5 to 9 becomes 45 to 49.
  for (Constat& constat : constats) {
    constat.etendue = {constat.etendue.debut + cellule.DebutPourHote(), constat.etendue.fin + cellule.DebutPourHote()};
  }
  // Stable, so that findings with the same start keep the order in which they were added: those of
  // the items before the sentence breaks.
  std::stable_sort(constats.begin(), constats.end(),
                   [](const Constat& a, const Constat& b) { return a.etendue.debut < b.etendue.debut; });
  return constats;
}

std::vector<Constat> RelisParagraphe(AnalyseurAbs& analyseur, const TexteDecoupay& texte, int noParagraphe, Vues vues,
                                     const std::function<void(const ResAnalyseImpl&)>& apresPhrase,
                                     const TermesDeCode* termes, DejaEcrits dejaEcrits) {
  std::vector<Constat> constats;
  for (int rang = 0; rang < texte.DonneNbCellules(); ++rang) {
    const CellulePhrase* cellule = texte.DonneCellule(rang);
    if (cellule->DonneNoParagraphe() != noParagraphe) continue;
    CtrlCorr controle({.sansMarques = true, .termesDeCode = termes, .dejaEcrits = dejaEcrits});
    analyseur.Reinitialise();
    const std::unique_ptr<ResAnalyseImpl> resultat = analyseur.Analyse(&controle, cellule->DonneSegment());
    // An incomplete analysis must not pass for a paragraph without errors. The exception also
    // discards the findings of the sentences already read.
    if (resultat->EstAnalysePartielle()) throw std::runtime_error(resultat->DonneCauseEchec());
    for (Constat& constat : DonneConstats(*resultat, vues)) constats.push_back(std::move(constat));
    // Has to run before the next turn of the loop, which resets the analyser and with it the
    // readings that the callback may consult.
    if (apresPhrase) apresPhrase(*resultat);
  }
  return constats;
}

ChaineN AppliqueConstats(Vue paragraphe, const std::vector<Constat>& constats) {
  std::vector<CorrectionImpl> corrections;
  // Two passes over the findings put every language or style correction ahead of the typographic
  // ones, and this order settles conflicts. All spans count in the unchanged paragraph, so the
  // corrections are handed over together rather than applied one by one. Alerts have no
  // replacement and are passed over, suggestion included.
  for (const bool typographie : {false, true}) {
    for (const Constat& constat : constats) {
      if (!constat.remplacement || EstTypographique(*constat.erreur) != typographie) continue;
      corrections.push_back({constat.etendue, *constat.remplacement});
    }
  }
  return AppliqueCorrections(paragraphe, corrections);
}

ChaineN SansMarquesDEmphase(Vue message) {
  ChaineN texte;
  for (std::size_t i = 0; i < message.size(); ++i) {
    // A marker is two characters, the vertical tab and the one after it, and both go: "\v1cat\v0"
    // gives "cat". A tab that ends the message is dropped alone.
    if (message[i] == u'\v') {
      ++i;
    } else {
      texte += message[i];
    }
  }
  return texte;
}

}  // namespace parlix
