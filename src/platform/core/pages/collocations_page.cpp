/*
 * Writes the collocation groups, which the caller fills beforehand, as an XML page: OuvrePage
 * takes their total count, the loops append to `texteXML_`, and FermePage returns the result.
 */
#include "platform/core/pages/collocations_page.h"

#include <cmath>

#include "platform/core/markup.h"

namespace parlix {
namespace {

ChaineN AvecSurlignement(Vue texte) {
  const int longueurMarque = Longueur(kMarqueVedetteCombi);
  const int debut = Position(texte, kMarqueVedetteCombi);
  const int fin = Position(texte, kMarqueVedetteCombi, Malgray::Rien, debut + longueurMarque);
  // Without a full pair of marks, the text is escaped whole, with any lone mark left in it.
  if (debut < 0 || fin < 0) return EchappeXML(texte);
  // In "make a @@decision@@", `debut` is 7, `debutMot` 9 and `fin` 17: eight letters are
  // highlighted.
  const int debutMot = debut + longueurMarque;
  // Each piece is escaped on its own, since escaping the joined text would also escape the hl
  // tags.
  return Joins({EchappeXML(SousVue(texte, 0, debut)), u"<hl>", EchappeXML(SousVue(texte, debutMot, fin - debutMot)),
                u"</hl>", EchappeXML(SousVue(texte, fin + longueurMarque))});
}

}  // namespace

int XMLGenerateurCombisImpl::DonneNbCombis() const {
  std::size_t nombre = 0;
  for (const GroupeCombi& groupe : groupes) nombre += groupe.combis.size();
  return static_cast<int>(nombre);
}

const ChaineN& XMLGenerateurCombisImpl::DonneHTMLCombis() {
  OuvrePage(u"dicos_lexivane_combinaisons", u"combinaisons", u"Collocations", DonneNbCombis());
  for (const GroupeCombi& groupe : groupes) {
    texteXML_ += Formate(u"<groupe no=\"%d\" libelle=\"%s\">\n", groupe.no, EchappeXML(groupe.libelle));
    for (const CombiAffichee& combi : groupe.combis) {
      texteXML_ += Formate(u"<combi id=\"%s\" poids=\"%d\">%s</combi>\n", combi.fragment, std::lround(combi.poids),
                           AvecSurlignement(combi.texte));
    }
    texteXML_ += u"</groupe>\n";
  }
  return FermePage();
}

}  // namespace parlix
