/*
 * Builds the frame that the pages share and the small elements that they reuse.
 * GenereMotHomographe or MetsMotHomographe sets the headword first; OuvrePage then writes the
 * head, the derived page appends its body to texteXML_, and FermePage closes the frame and hands
 * out the text. The steps must run in that order, because each leaves elements open for a later
 * one to close.
 */
#include "platform/core/pages/page.h"

#include "platform/core/dictionary/query_interface.h"
#include "platform/core/markup.h"

namespace parlix {
namespace {

Vue NomSorte(SorteMarque sorte) {
  switch (sorte) {
    case SorteMarque::Usage:
      return u"usage";
    case SorteMarque::MiseEnGarde:
      return u"mise_en_garde";
    case SorteMarque::Qualificatif:
      return u"qualificatif";
    // Covers Domaine and also a number outside the enumeration.
    default:
      return u"domaine";
  }
}

}  // namespace

MotHomographe::MotHomographe(const InterfaceAnalexImpl& analex, const MotResultatImpl& mot)
    : fragment(mot.DonneFragmentEncoday()) {
  VedetteEtCategories tete = analex.DonneVedetteEtCategories(mot);
  vedette = std::move(tete.vedette);
  abregeCategorie = std::move(tete.abregeCategorie);
  nomCategorie = std::move(tete.nomCategorie);
}

ChaineN CreeHrefMot(Vue fragment) { return Joins({u"parlix://dico/", fragment}); }

void XMLGenerateurOuvrageImpl::GenereMotHomographe(const InterfaceAnalexImpl& analex, const MotResultatImpl& mot) {
  mot_ = MotHomographe(analex, mot);
  // Cleared before the early return, or a word outside the dictionary would show the homographs of
  // the previous one.
  homographes_.clear();
  if (mot.EstHorsDico()) return;
  for (const MotResultat& autre : analex.DonneListeHomographes(mot)) homographes_.emplace_back(analex, *autre);
}

// Assigns where the other steps append; this is what discards the previous page.
void XMLGenerateurOuvrageImpl::GenereHTMLEntete(Vue feuille) { texteXML_ = Formate(u"<page feuille=\"%s\">", feuille); }

void XMLGenerateurOuvrageImpl::GenereDebutOuvrage() { texteXML_ += u"<ouvrage>\n"; }

void XMLGenerateurOuvrageImpl::GenereDebutEntete(Vue ident, Vue titre, int nbEntrees) {
  texteXML_ += Formate(u"<entete ident=\"%s\" titre=\"%s\" nb_entrees=\"%d\">", ident, titre, nbEntrees);
  EcrisMot(u"vedette", mot_);
}

void XMLGenerateurOuvrageImpl::GenereFinEntete() {
  for (const MotHomographe& homographe : homographes_) EcrisMot(u"homographe", homographe);
  texteXML_ += u"</entete>\n";
}

void XMLGenerateurOuvrageImpl::GenereFinOuvrage() { texteXML_ += u"</ouvrage>"; }

void XMLGenerateurOuvrageImpl::GenereHTMLBasDePage() { texteXML_ += u"</page>\n"; }

void XMLGenerateurOuvrageImpl::OuvrePage(Vue feuille, Vue ident, Vue titre, int nbEntrees) {
  GenereHTMLEntete(feuille);
  GenereDebutOuvrage();
  GenereDebutEntete(ident, titre, nbEntrees);
  GenereFinEntete();
}

const ChaineN& XMLGenerateurOuvrageImpl::FermePage() {
  GenereFinOuvrage();
  GenereHTMLBasDePage();
  // The reference is to the generator's own buffer, so the next page overwrites it.
  return texteXML_;
}

void XMLGenerateurOuvrageImpl::EcrisElement(Vue nom, Vue texte) {
  texteXML_ += Joins({u"<", nom, u">", EchappeXML(texte), u"</", nom, u">"});
}

void XMLGenerateurOuvrageImpl::EcrisMot(Vue element, const MotHomographe& mot) {
  texteXML_ += Formate(u"<%s id=\"%s\" categorie=\"%s\" nom_categorie=\"%s\">%s</%s>", element, mot.fragment,
                       EchappeXML(mot.abregeCategorie), EchappeXML(mot.nomCategorie), EchappeXML(mot.vedette), element);
}

void XMLGenerateurOuvrageImpl::EcrisMarques(const ListeMarques& marques) {
  for (const InfoMarque& marque : marques) {
    texteXML_ += Formate(u"<marque no=\"%d\" sorte=\"%s\" href=\"%s\" titre=\"%s\" explication=\"%s\">%s</marque>",
                         marque.noMarque, NomSorte(marque.sorte), EchappeXML(marque.href), EchappeXML(marque.titre),
                         EchappeXML(marque.explication), EchappeXML(marque.nom));
  }
}

void XMLGenerateurOuvrageImpl::SurligneVedette(Vue texte) {
  const auto estLettre = [&](int position) { return UniCaractere::EstLettre(CarA(texte, position)); };
  const int longueur = aSurligner_.Longueur();
  int ecrit = 0;
  // Without the test of the length, an empty text could match on the spot forever. For "cat" in
  // "concat, cat", the match at 3 follows a letter and is refused; the one at 8 is highlighted,
  // after "concat, " is written.
  for (int debut = 0; longueur > 0 && (debut = Position(texte, aSurligner_, Malgray::Rien, debut)) >= 0;) {
    if (estLettre(debut - 1) || estLettre(debut + longueur)) {
      // Moves on by one character, not by the whole length, since a good match may overlap the
      // refused one.
      ++debut;
      continue;
    }
    texteXML_ += EchappeXML(SousVue(texte, ecrit, debut - ecrit));
    EcrisElement(u"hl", aSurligner_);
    ecrit = debut += longueur;
  }
  // The rest after the last highlight, or the whole text if there was none.
  texteXML_ += EchappeXML(SousVue(texte, ecrit));
}

}  // namespace parlix
