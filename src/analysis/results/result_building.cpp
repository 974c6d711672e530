// Turns the kept readings, their corrections and the findings on them into what the host displays.
#include <algorithm>

#include "analysis/results/alignment.h"
#include "analysis/results/error.h"
#include "analysis/results/result.h"
#include "analysis/results/typographic_edits.h"
#include "analysis/sentence_breaks.h"
#include "dictionary/form.h"
#include "platform/core/dictionary/presumed_forms.h"
#include "platform/core/dictionary/word_identifier.h"
#include "platform/core/preferences.h"
#include "platform/core/text/string_tests.h"
#include "rules/engine/rule.h"
#include "sentence/reading.h"
#include "sentence/word_info.h"
#include "typography/views/marks.h"
#include "typography/views/reported_speech.h"

namespace parlix {
namespace {

// Works on its own copy, so the message held by a candidate or a rule stays as it was. Each error
// passes through here, in AjouteErreur.
Message PourAffichage(Message message) {
  EnlevePointsDoubles(message.texte.Remplace(u'\'', u'’'));
  message.texte = chaineling::MajusculiseExplicationContextuelle(message.texte);
  return message;
}

bool EstLettreOuChiffre(Vue texte, std::size_t position) {
  // A position past the end gives false, which lets the end of the text count as a word boundary.
  return position < texte.size() && UniCaractere::EstAlphanumerique(texte[position]);
}

// A message that opens on a quoted word gives it as the writer has it or as it is to be written: "“stdin” seems to be
// a verb", not "“Stdin”", unless the capital is the word's own.
void GardeLaCasseDuMotCite(ChaineN& texte, std::initializer_list<Vue> ecrits) {
  if (!texte.starts_with(u"\vG")) return;
  const std::size_t fin = texte.find(u"\vg", 2);
  // Without a closing marker, with nothing quoted or with a small initial there is nothing to
  // restore.
  if (fin == ChaineN::npos || fin == 2 || !UniCaractere::EstMajuscule(texte[2])) return;
  // The two characters of the opening marker are left out: in "\vGStdin\vg seems", `fin` is 7 and
  // the word is the 5 characters from position 2.
  const ChaineN minuscule = AvecMinusculeInitiale(SousVue(texte, 2, static_cast<int>(fin) - 2));
  for (const Vue ecrit : ecrits) {
    // Looks at each occurrence, since the first may lie inside a longer word: "cat" in "concat
    // cat" is accepted only the second time. A text that has only "Stdin" does not match "stdin",
    // and the capital stays.
    for (std::size_t position = ecrit.find(minuscule); position != Vue::npos;
         position = ecrit.find(minuscule, position + 1)) {
      const bool mot = !(position > 0 && EstLettreOuChiffre(ecrit, position - 1)) &&
                       !EstLettreOuChiffre(ecrit, position + minuscule.size());
      if (!mot) continue;
      texte[2] = minuscule[0];
      return;
    }
  }
}

ChaineN DonneLienDico(const CorrectionCandidate& candidat, Guide lien) {
  // Only the two dictionary guides take a link, and only when the candidate has a corrected node;
  // otherwise the link is empty.
  if ((lien != Guide::LienDicoDef && lien != Guide::LienDicoLoc) || !candidat.premierCorrige) return {};
  const Lecture& forme = candidat.premierCorrige->DonneInfoFormeChoisie();
  return forme ? forme->DonneIdentificateurMot().FragmentEncoday() : ChaineN();
}

// Fills the record of one reading. Positions of the segment become positions of the cell on their way out.
class ConstructeurPhrase {
 public:
  ConstructeurPhrase(const EvaluationHypothese& evaluation, const Segment& segment, GraPhrase& phrase)
      : evaluation_(evaluation),
        lecture_(*evaluation.hypothese),
        segment_(segment),
        cellule_(*segment.DonneCellule()),
        decalage_(cellule_.DebutJetonDansTexteOrigAnalyse(segment.DonnePremierJeton())),
        retouches_(DonneRetouchesTypo(evaluation, BlancsFinaux())),
        alignement_(lecture_, EtenduesDesRetouches()),
        phrase_(phrase) {}

  // Must run before the other steps. It makes one display per group of the alignment, in the same
  // order, and the others use a group's index to reach its display.
  void CreeAffiches() {
    int jeton = segment_.DonnePremierJeton();
    for (const GroupeAlignay& groupe : alignement_.DonneGroupes()) {
      Affiche& affiche = phrase_.affiches.emplace_back();
      affiche.etendue = DansCellule(groupe.original);
      // Token ranges are contiguous: each display starts where the one before ended, and the first
      // at the segment's first token.
      affiche.jetons = {jeton, cellule_.DonneNoJetonSelonPosOrigAnalyse(affiche.etendue.fin)};
      jeton = affiche.jetons.fin;
      const Vue texte = SousVue(lecture_.DonneTexte(), groupe.lecture.debut, groupe.lecture.Longueur());
      // The corrected text is set only where the reading differs from the original. Its absence is
      // how the later steps, and DonneMotsAnalyses, recognise an unchanged display.
      if (texte != SousVue(cellule_.DonneTexteOrigAnalyse(), affiche.etendue.debut, affiche.etendue.Longueur())) {
        affiche.texteCorrige = texte;
      }
    }
  }

  // The errors of a group share its corrected text: a misspelt word that was then made plural is replaced once.
  void AjouteCorrections() {
    std::vector<CorrectionCandidate> corrections;
    lecture_.AjouteCorrections(corrections);
    for (const CorrectionCandidate& correction : corrections) {
      // The candidate's positions count in the text of the reading. A correction that falls in no
      // changed group, or in one whose text came out the same as the original, is not reported.
      const int groupe = alignement_.ChercheGroupeChangeay({correction.debut, correction.fin});
      if (groupe < 0 || !phrase_.affiches[groupe].texteCorrige) continue;
      const Affiche& affiche = phrase_.affiches[groupe];
      ErrInfoImpl* erreur = AjouteErreur(correction, alignement_.DonneGroupes()[groupe].original);
      // A candidate with SansCorrection is still reported, but without the replacement.
      if (erreur && !correction.ADrapeau(DrapeauCandidat::SansCorrection)) {
        erreur->MetsCorrection({affiche.etendue, *affiche.texteCorrige});
      }
    }
  }

  void AjouteDetections() {
    for (const CorrectionCandidate& detection : evaluation_.detections) {
      // A detection leaves the text as it is, so its span is taken back to the original and its
      // replacement is offered as a suggestion, not as a correction.
      ErrInfoImpl* erreur = AjouteErreur(detection, alignement_.VersOriginal({detection.debut, detection.fin}));
      if (erreur && detection.ADrapeau(DrapeauCandidat::AvecRemplacement)) {
        erreur->MetsSuggestion({erreur->DonneEtendue(), detection.remplacement});
      }
    }
  }

  void AjouteTypographie() {
    for (RetoucheTypo& retouche : retouches_) {
      // An edit without a replacement is not searched for and gets -1, so it goes to the original
      // text below.
      const int indice = retouche.remplacement ? alignement_.ChercheGroupeChangeay(retouche.etendue) : -1;
      if (indice >= 0 && phrase_.affiches[indice].texteCorrige) {
        const GroupeAlignay& groupe = alignement_.DonneGroupes()[indice];
        // Here the edit applies on top of the corrected text, so it counts from the start of the
        // group: an edit on {12, 13} in a group that starts at 10 becomes {2, 3}. TexteCorrige
        // tells the host which text these positions belong to.
        const int debut = retouche.etendue.debut - groupe.lecture.debut;
        AjouteErreur(retouche.message, groupe.original)
            .MetsCorrection({{debut, debut + retouche.etendue.Longueur()}, *retouche.remplacement},
                            BaseCorrection::TexteCorrige);
      } else {
        // Overwrites the span held in retouches_, so this step may run only once: a second pass
        // would convert positions that are already original.
        retouche.etendue = alignement_.VersOriginal(retouche.etendue);
        // An edit that would replace part of a changed display is dropped, because that display
        // already has its own replacement.
        if (!RemplaceDesMotsChangeays(retouche)) AjouteSurTexteInitial(retouche);
      }
    }
  }

  // What was wrong with the typography of the rewritten words still holds for a user who leaves them as they are.
  void AjouteTypographieDesMotsChangeays(const EvaluationHypothese& initiale) {
    // The positions of this reading are already those of the original text, so none are converted.
    // The test is the reverse of the one in AjouteTypographie: only edits that touch a changed
    // display are kept, and those without a replacement are left out.
    for (const RetoucheTypo& retouche : DonneRetouchesTypo(initiale, BlancsFinaux())) {
      if (RemplaceDesMotsChangeays(retouche)) AjouteSurTexteInitial(retouche);
    }
  }

  void AjouteMots(CtrlCorr& controle) {
    for (std::size_t i = 0; i < phrase_.affiches.size(); ++i) {
      const GroupeAlignay& groupe = alignement_.DonneGroupes()[i];
      // The last node of the group is included.
      for (int indice = groupe.premierNoeud; indice <= groupe.dernierNoeud; ++indice) {
        const NoeudEN* noeud = lecture_.DonneNoeud(indice);
        phrase_.affiches[i].mots.push_back(
            {noeud->DonneMot(), noeud->DonneDescriptionRole(), std::make_shared<InfoMotEN>(noeud)});
        // Adds up over the nodes: one word in direct speech marks the whole sentence.
        phrase_.contientDiscoursDirect |= EstDansDiscoursDirect(noeud);
        // Words numbered from kPremierNoMotPresume on are handed to the controller with their
        // text.
        if (noeud->DonneNoMot() >= kPremierNoMotPresume) {
          controle.AjouteMotNumerote(noeud->DonneNoMot(), noeud->DonneMot());
        }
      }
    }
  }

 private:
  // DonneRetouchesTypo needs these blanks because the text of the reading stops before them.
  Vue BlancsFinaux() const { return cellule_.DonneBlancsOrig(segment_.DonneDernierJeton()); }
  // With a segment that starts at 40 in the cell, {3, 8} becomes {43, 48}. Apply it once only:
  // displays and errors hold cell positions, groups and edits hold segment positions.
  Etendue DansCellule(Etendue etendue) const { return {etendue.debut + decalage_, etendue.fin + decalage_}; }

  // The edit counts in the original text.
  bool RemplaceDesMotsChangeays(const RetoucheTypo& retouche) const {
    const auto touche = [&](const Affiche& affiche) {
      return affiche.texteCorrige && SeChevauchent(affiche.etendue, DansCellule(retouche.etendue));
    };
    return retouche.remplacement && std::any_of(phrase_.affiches.begin(), phrase_.affiches.end(), touche);
  }

  std::vector<Etendue> EtenduesDesRetouches() const {
    std::vector<Etendue> etendues;
    for (const RetoucheTypo& retouche : retouches_) {
      if (retouche.remplacement) etendues.push_back(retouche.etendue);
    }
    return etendues;
  }

  // `original` is in segment positions. The displays must exist already, as the error is stored in
  // one of them.
  ErrInfoImpl& AjouteErreur(const Message& message, Etendue original, ChaineN lienDico = {},
                            std::string_view origine = DonneNomGenre(GenreGenerateur::Typographie)) {
    auto erreur = std::make_unique<ErrInfoEN>(PourAffichage(message), std::move(lienDico), origine);
    erreur->MetsEtendue(DansCellule(original));
    // SousVue wants a length, hence the subtraction. The text passed is what the writer typed
    // under the error.
    erreur->PreciseSigne(SousVue(cellule_.DonneTexteTexteur(), erreur->DonneEtendue().debut,
                                 erreur->DonneEtendue().fin - erreur->DonneEtendue().debut));
    // An error that spans several groups goes to the one where it starts. The reference returned
    // survives later additions, since the error is allocated on its own and the list holds only a
    // pointer to it.
    return *phrase_.affiches[alignement_.DonneGroupeOriginal(original.debut)].erreurs.emplace_back(std::move(erreur));
  }

  // Null for a candidate that is not reported.
  ErrInfoImpl* AjouteErreur(const CorrectionCandidate& candidat, Etendue original) {
    if (candidat.ADrapeau(DrapeauCandidat::NonSignale)) return nullptr;
    Message message = candidat.DonneMessage();
    if (message.texte.empty()) return nullptr;
    const Etendue etendue = DansCellule(original);
    // Both the writer's text and the replacement are searched, as the message may quote either.
    // This has to work on the raw message, before AjouteErreur prepares it for display.
    GardeLaCasseDuMotCite(
        message.texte,
        {SousVue(cellule_.DonneTexteTexteur(), etendue.debut, etendue.fin - etendue.debut), candidat.remplacement});
    return &AjouteErreur(message, original, DonneLienDico(candidat, message.lienGuide), DonneOrigine(candidat));
  }

  void AjouteSurTexteInitial(const RetoucheTypo& retouche) {
    ErrInfoImpl& erreur = AjouteErreur(retouche.message, retouche.etendue);
    if (retouche.remplacement) erreur.MetsCorrection({erreur.DonneEtendue(), *retouche.remplacement});
  }

  // The order of these members matters: they are initialised as declared. The offset needs the
  // cell, the edits need the cell and the segment for the final blanks, and the alignment needs
  // the edits.
  const EvaluationHypothese& evaluation_;
  const Hypothese& lecture_;
  const Segment& segment_;
  const CellulePhrase& cellule_;
  const int decalage_;
  std::vector<RetoucheTypo> retouches_;
  const Alignement alignement_;
  GraPhrase& phrase_;
};

}  // namespace

void ResAnalyseEN::ConstruisResultat(const std::vector<EvaluationHypothese>& evaluations,
                                     const EvaluationHypothese* initiale) {
  // Leaves the list of sentences empty, which the readers of phrases_ must allow for.
  if (!gAnalyseurEnMarche) return;
  for (const EvaluationHypothese& evaluation : evaluations) {
    const Hypothese& lecture = *evaluation.hypothese;
    // A reading without nodes gives no record, so the records do not match the evaluations index
    // for index.
    if (lecture.DonneNbNoeuds() == 0) continue;
    GraPhrase phrase;
    if (!gPrefsLing.sansVuesFiltrees) {
      if (!controle_->SansMarques()) AjouteBornesLumex(lecture, phrase.bornesLumex);
      if (DoitDelimiterRuptures()) phrase.ruptures = DonneBornesRuptures(lecture, evaluation.ruptures);
    }
    // The builder writes into `phrase` by reference, so the record may be moved into the list only
    // after the last step.
    ConstructeurPhrase constructeur(evaluation, *segment_, phrase);
    constructeur.CreeAffiches();
    constructeur.AjouteCorrections();
    constructeur.AjouteDetections();
    constructeur.AjouteTypographie();
    if (initiale) constructeur.AjouteTypographieDesMotsChangeays(*initiale);
    if (!controle_->SansMarques()) constructeur.AjouteMots(*controle_);
    phrases_.push_back(std::move(phrase));
  }
}

std::string_view DonneOrigine(const CorrectionCandidate& candidat) {
  // For a rule, the view points into the rule's own name and is valid only as long as the rule is.
  return candidat.regle ? std::string_view(candidat.regle->nom) : DonneNomGenre(candidat.genre);
}

void EnlevePointsDoubles(ChaineN& texte) {
  bool apresUnPoint = false;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == u'\v') {
      // Skips the marker and its letter without touching `apresUnPoint`. In "etc.\vg." the period
      // before the marker is thus remembered and the last one is removed.
      ++i;
    } else if (texte[i] == u'<' && texte.find(u'>', i) != ChaineN::npos) {
      // Jumps to the end of the tag, again keeping the state. A "<" that is not closed is treated
      // as an ordinary character.
      i = texte.find(u'>', i);
    } else if (ContientALaPos(texte, u"...", static_cast<int>(i))) {  // an ellipsis that the message quotes
      // Passes over the other two periods so that they are not taken for doubles; a fourth one
      // right after them is removed.
      i += 2;
      apresUnPoint = true;
    } else if (texte[i] == u'.' && apresUnPoint) {
      // Steps back after the removal so that the character that moved into this place is examined
      // too.
      texte.erase(i--, 1);
    } else {
      // Any other character, even a space, clears the state, so ". ." keeps both periods.
      apresUnPoint = texte[i] == u'.';
    }
  }
}

}  // namespace parlix
