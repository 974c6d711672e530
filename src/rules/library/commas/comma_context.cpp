/*
 * Matches the words at a node against fixed lists of incidental expressions, and prepares the
 * user's text for display in a message. The lists are sorted by number of nodes, and
 * ElementIncident relies on that to know how far to read. TexteCitayEntre takes the text between
 * two nodes and passes it through TexteCitay.
 */
#include "rules/library/commas/comma_context.h"

#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/user_text.h"
#include "sentence/reading.h"

namespace parlix {

namespace {

// By their number of nodes; the text compared runs over the spaces between them.
constexpr Vue kIncidentsUnNoeud[] = {u"according to", u"alas",      u"furthermore",    u"however",
                                     u"moreover",     u"of course", u"in the meantime"};
// A punctuation mark is a node too, which is why "alas!" is here and "alas" in the list above.
constexpr Vue kIncidentsDeuxNoeuds[] = {u"generally speaking", u"of course", u"in conclusion",
                                        u"summing up",         u"alas!",     u"for example"};
constexpr Vue kIncidentsTroisNoeuds[] = {u"all summed up",  u"by all accounts", u"first of all", u"in my opinion",
                                         u"in other words", u"needless to say", u"to sum up"};
constexpr Vue kIncidentsQuatreNoeuds[] = {u"on the one hand", u"on the other hand", u"to say the least"};
constexpr Vue kIncidentsCinqNoeuds[] = {u"from my point of view"};

bool TexteParmi(const NoeudEN* premier, int nbNoeuds, std::span<const Vue> expressions) {
  // The first node counts, so three nodes mean two steps: from "first" to "all" in "first of all".
  // When the sentence ends sooner, there is no match.
  const NoeudEN* dernier = Suivant(premier, nbNoeuds - 1);
  if (!dernier) return false;
  const ChaineN texte = premier->DonneHypothese()->DonneTexteEntre(premier, dernier);
  return Parmi(texte, expressions, Malgray::Casse);
}

}  // namespace

bool ElementIncident(const NoeudEN* n) {
  if (Virgule(n)) n = Suivant(n);
  // Also reached when the comma was the last node.
  if (!n) return false;
  // The dictionary may hold an expression of several words as one node: "of course", "for example".
  for (const std::span<const Vue> liste :
       {std::span<const Vue>(kIncidentsUnNoeud), std::span<const Vue>(kIncidentsDeuxNoeuds),
        std::span<const Vue>(kIncidentsTroisNoeuds), std::span<const Vue>(kIncidentsQuatreNoeuds),
        std::span<const Vue>(kIncidentsCinqNoeuds)}) {
    if (Parmi(n->DonneMot(), liste, Malgray::Casse)) return true;
  }
  // Each count must agree with its list: an expression put in the wrong one is found only if the
  // dictionary holds it as a single node.
  return TexteParmi(n, 2, kIncidentsDeuxNoeuds) || TexteParmi(n, 3, kIncidentsTroisNoeuds) ||
         TexteParmi(n, 4, kIncidentsQuatreNoeuds) || TexteParmi(n, 5, kIncidentsCinqNoeuds);
}

ChaineN TexteCitay(Vue texte) {
  ChaineN propre = TexteUtilisateur(texte);
  // One character replaces one character, so "a<b>" becomes "a‹b›" at the same length.
  for (char16_t& c : propre) c = c == u'<' ? u'‹' : c == u'>' ? u'›' : c;
  return propre;
}

ChaineN TexteCitayEntre(const NoeudEN* premier, const NoeudEN* dernier) {
  // The same node at both ends is in order and gives that one word.
  if (!premier || !dernier || dernier->EstAvant(premier)) return {};
  return TexteCitay(premier->DonneHypothese()->DonneTexteEntre(premier, dernier));
}

}  // namespace parlix
