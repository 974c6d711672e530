// parlix-en guides: the tree of the guides, or the articles that match a title.
#include "host/command.h"
#include "platform/core/guide_tree.h"

namespace parlix::host {
namespace {

// Prints depth first, each node before its children, two more spaces of indent a level. `parent`
// itself is not printed, so the root given by Run does not appear.
void PrintSubtree(const ArborescenceGuide& tree, const NoeudGuideImpl& parent, const ChaineN& indent) {
  for (const NoeudGuideImpl* node : tree.DonneEnfants(parent)) {
    PrintLine(Formate(u"%s%d %s", indent, node->noArticle, node->DonneTitreSansBalises()));
    PrintSubtree(tree, *node, indent + u"  ");
  }
}

// Climbs through noParent until no node is found, then joins titles on the way back, outermost
// first: "A > B > C" for node C.
ChaineN PathOf(const ArborescenceGuide& tree, const NoeudGuideImpl& node) {
  const NoeudGuideImpl* parent = tree.DonneNoeudGuide(node.noParent);
  return parent ? Joins({PathOf(tree, *parent), u" > ", node.DonneTitreSansBalises()}) : node.DonneTitreSansBalises();
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  const ArborescenceGuide& tree = *module.DonneArborescenceGuide();
  if (!arguments.Has("--find")) {
    PrintSubtree(tree, tree.DonneRacine(), {});
    return kExitSuccess;
  }
  const auto found = module.DonneRechercheGuidesPropositions()->Propose(arguments.Word("--find"));
  for (const NoeudGuideImpl* node : found) PrintLine(Formate(u"%d %s", node->noArticle, PathOf(tree, *node)));
  if (!found.empty()) return kExitSuccess;
  // With no match, standard output stays empty: the message goes to standard error and the status
  // is 1, not the 2 of a failure.
  PrintError("no guide title has a word that begins with '" + arguments.Text("--find") + "'");
  return kExitFindings;
}

// Constructing this global registers the command; the list keeps its address, so it must last as
// long as the program.
const Command kGuides("guides", "List the guides and their articles",
                      {Value("--find", "List only the titles with a word that begins like this")}, Run);

}  // namespace
}  // namespace parlix::host
