/*
 * Writes the tree of synonyms as nested XML and counts its entries by sort. Counting and writing
 * both walk the tree recursively and share the test EstCache, so the count in the page head agrees
 * with the synonyms written below it.
 */
#include "platform/core/pages/synonyms_page.h"

#include "platform/core/markup.h"

namespace parlix {
namespace {

Vue NomSorte(const NivSyn& niveau) {
  // Indexed by the value of SorteNiveau, so the order must match: VoirAussi is 4 and takes the
  // fifth name.
  constexpr Vue kNoms[] = {u"synonymes",  u"specifiques", u"generiques", u"antonymes",
                           u"voir_aussi", u"semblables",  u"derives",    u"relatifs"};
  return kNoms[static_cast<int>(niveau.sorte)];
}

}  // namespace

int XMLGenerateurSynonymesImpl::Compte(const std::vector<NivSyn>& niveaux, SorteNiveau sorte, bool avecCaches) const {
  int nombre = 0;
  for (const NivSyn& niveau : niveaux) {
    // A hidden level takes its whole subtree with it.
    if (!avecCaches && EstCache(niveau)) continue;
    if (niveau.sorte == sorte) nombre += static_cast<int>(niveau.synonymes.size());
    // Sublevels are searched whatever the sort of their parent: 2 antonyms below a level of 3
    // synonyms count as 2 for Antonymes.
    nombre += Compte(niveau.sousNiveaux, sorte, avecCaches);
  }
  return nombre;
}

int XMLGenerateurSynonymesImpl::DonneNbAffiches(SorteNiveau sorte) const {
  int nombre = 0;
  for (const SynSuperSens& groupe : superSens) nombre += Compte(groupe.niveaux, sorte, false);
  return nombre;
}

int XMLGenerateurSynonymesImpl::DonneNbTotal(SorteNiveau sorte) const {
  int nombre = 0;
  for (const SynSuperSens& groupe : superSens) nombre += Compte(groupe.niveaux, sorte, true);
  return nombre;
}

const ChaineN& XMLGenerateurSynonymesImpl::DonneHTMLSynonymes() {
  OuvrePage(u"dicos_lexivane_synonymes", u"synonymes", u"Synonyms", DonneNbAffiches(SorteNiveau::Synonymes));
  for (const SynSuperSens& groupe : superSens) {
    texteXML_ += Formate(u"<super_sens titre=\"%s\">\n", EchappeXML(groupe.titre));
    for (const NivSyn& niveau : groupe.niveaux) EcrisNiveau(niveau);
    texteXML_ += u"</super_sens>\n";
  }
  return FermePage();
}

void XMLGenerateurSynonymesImpl::EcrisNiveau(const NivSyn& niveau) {
  if (EstCache(niveau)) return;
  texteXML_ += Formate(u"<niveau sorte=\"%s\" libelle=\"%s\">", NomSorte(niveau), EchappeXML(niveau.libelle));
  EcrisMarques(niveau.marques);
  if (!niveau.definition.empty()) EcrisElement(u"sens", niveau.definition);
  for (const Syn& syn : niveau.synonymes) {
    // The quote of the last attribute stays open; each following piece begins by closing it, and
    // the final one also ends the tag.
    texteXML_ += Joins({u"<syn id=\"", syn.fragment, syn.trouveParTexte ? u"\" approche=\"1" : u""});
    if (!syn.precision.empty()) texteXML_ += Joins({u"\" precision=\"", EchappeXML(syn.precision)});
    texteXML_ += Joins({u"\">", EchappeXML(syn.texte), u"</syn>", syn.separateur});
  }
  for (const NivSyn& sousNiveau : niveau.sousNiveaux) EcrisNiveau(sousNiveau);
  texteXML_ += u"</niveau>\n";
}

}  // namespace parlix
