/*
 * Builds the short summaries of a word for four national varieties, from its definitions or from
 * its synonyms. Either way a text is made for each row of kPublics and passed to Ajoute, which
 * merges equal texts and gathers their bits in info. EstResumeRetenu tests those bits against the
 * variety of the settings, so making and filtering depend on the same table.
 */
#include "dictionary/summaries.h"

#include <algorithm>

#include "dictionary/definitions.h"
#include "dictionary/form.h"
#include "dictionary/senses.h"
#include "dictionary/synonyms.h"
#include "settings/settings.h"

namespace parlix::ResumesDicos {
namespace {

constexpr int kNbSynonymesMax = 4;

struct Public {
  VarieteNationale variete;
  Varietes graphies;
  Vue balise;  // in the texts of the definitions
  // Differs in each row, so that info can name several varieties at once: a text shared by the
  // Canadian and British rows carries 0x1 | 0x40 = 0x41.
  std::uint8_t bit;
};

// The first is also that of a user who has chosen no variety.
constexpr Public kPublics[] = {{VarieteNationale::Canadienne, Varietes::Canada, u"canada", 0x1},
                               {VarieteNationale::Americaine, Varietes::EtatsUnis, u"usa", 0x2},
                               {VarieteNationale::Britannique, Varietes::RoyaumeUni, u"uk", 0x40},
                               {VarieteNationale::Oxford, Varietes::Oxford, u"oxford", 0x80}};

// The varieties that spell a summary alike share it.
void Ajoute(Resume resume, std::vector<Resume>& resumes) {
  // Without this, a word with no usable synonym would get a blank summary.
  if (resume.texte.empty()) return;
  for (Resume& connu : resumes) {
    // The sense counts as well as the text: two senses worded alike keep separate summaries.
    if (connu.indiceSens != resume.indiceSens || connu.texte != resume.texte) continue;
    connu.info |= resume.info;
    return;
  }
  resumes.push_back(std::move(resume));
}

// What follows a semicolon restates the definition or adds detail to it.
Vue PremiereProposition(Vue definition) {
  int profondeur = 0;
  for (std::size_t i = 0; i < definition.size(); ++i) {
    // Adds 1 at an opening parenthesis and takes 1 away at a closing one. In "a boat (sail;
    // motor); a ship" the first semicolon is at depth 1 and is passed over, and the second, at
    // depth 0, ends the result.
    profondeur += (definition[i] == u'(') - (definition[i] == u')');
    if (definition[i] == u';' && profondeur == 0) return definition.substr(0, i);
  }
  return definition;
}

std::vector<Resume> ResumeDefinitions(std::uint32_t noMot) {
  const std::optional<StructureDefsMotML> defs = PreteDonneesDefinitionsAnglaises().DonneDefsMot(noMot);
  if (!defs) return {};
  std::vector<Resume> resumes;
  for (const StructureDefML* def : defs->DonneDefs()) {
    for (const Public& lecteurs : kPublics) {
      const ChaineN texte = ChoisisGraphiesRegionales(def->texte, lecteurs.balise);
      Ajoute({eTypeDictionnaire::Definitions, def->indiceSens, PremiereProposition(texte), lecteurs.bit}, resumes);
    }
  }
  // Stable, so that within one sense the summaries keep the order of the definitions, then that of
  // kPublics.
  std::ranges::stable_sort(resumes, {}, &Resume::indiceSens);
  return resumes;
}

// A summary has no room for usage labels, so it leaves out the words that need one.
ChaineN PremiersSynonymes(const FicheSynonymes& fiche, std::uint32_t noMot, Varietes graphies) {
  ChaineN liste;
  int nombre = 0;
  for (const GroupeMarqueSynonymes& groupe : fiche.groupes) {
    if (!groupe.marques.empty()) continue;
    for (const EntreeFicheSynonymes& entree : groupe.entrees) {
      const FormeDico mot = DonneFormePourNoMot(entree.noMot);
      // A word of the dictionary is spelled for the variety asked for; the card's own text serves
      // for the others.
      const ChaineN graphie = mot ? mot->DonnePremiereFormeFlechie(Flexion::Base, graphies) : entree.mot;
      // The card is shared by the words of one meaning, so the word being summarized can be on it.
      // Skipped entries don't count towards kNbSynonymesMax.
      if (entree.noMot == noMot || graphie.empty()) continue;
      liste += Joins({liste.empty() ? u"" : u", ", graphie});
      if (++nombre == kNbSynonymesMax) return liste;
    }
  }
  return liste;
}

std::vector<Resume> ResumeSynonymes(std::uint32_t noMot) {
  const std::vector<std::uint32_t> nosSens = PreteDonneesMotNoSensAnglais().DonneMotNoSens(noMot);
  std::vector<Resume> resumes;
  for (const ListeSynonymes& liste : PreteDonneesSynonymesAnglais().LisSynonymesDuMot(noMot).listes) {
    // The summary needs the rank of the sense within the word, but the list stores the number of
    // the sense. With senses {40, 52, 61}, a list for 52 gets index 1; a list whose sense isn't
    // among them is left out.
    const auto sens = std::ranges::find(nosSens, liste.noSens);
    if (sens == nosSens.end() || liste.entrees.empty()) continue;
    const auto indice = static_cast<std::uint8_t>(sens - nosSens.begin());
    // Only the first card of a sense is summarized. The test for empty entries above must come
    // before this call to front().
    const FicheSynonymes fiche = PreteDonneesSynonymesAnglais().LisFicheSynonymes(liste.entrees.front().noFiche);
    for (const Public& lecteurs : kPublics) {
      Ajoute({eTypeDictionnaire::Synonymes, indice, PremiersSynonymes(fiche, noMot, lecteurs.graphies), lecteurs.bit},
             resumes);
    }
  }
  return resumes;
}

}  // namespace

bool ResumesDicosGestionnaireEN::EstResumeRetenu(const Resume& resume) const {
  const Public* lecteurs = std::ranges::find(kPublics, ReglagesCourants().Variete(), &Public::variete);
  // An info of 0x3 suits the Canadian and American settings but not the British one, since 0x3 &
  // 0x40 is 0.
  return (resume.Info() & (lecteurs == std::end(kPublics) ? kPublics : lecteurs)->bit) != 0;
}

std::vector<Resume> ResumesDicosGestionnaireEN::LisResumes(std::uint32_t noMot, eTypeDictionnaire type) const {
  return type == eTypeDictionnaire::Definitions ? ResumeDefinitions(noMot) : ResumeSynonymes(noMot);
}

const ResumesDicosGestionnaireEN& PreteResumesDicosGestionnaireEN() {
  static const ResumesDicosGestionnaireEN gestionnaire;
  return gestionnaire;
}

}  // namespace parlix::ResumesDicos
