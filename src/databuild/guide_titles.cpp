// Builds the index by which the guides' articles are proposed from their titles.
#include "databuild/step.h"
#include "guides/guide_tree.h"
#include "platform/core/data_files.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

void Build(const StepContext& context) {
  EcrisFichier(context.Output(kNomGuideAutomatePropALaFrappeAnglais),
               RechercheGuidesPropositions::Compile(*DonneArborescenceGuideEN()));
}

const Step kStep({.name = "guide-titles",
                  .inputs = {"src/guides/guide_nodes.cpp", "src/platform/core/guide_tree.cpp",
                             "src/platform/tools/automaton.cpp"},
                  .run = Build});

}  // namespace
}  // namespace parlix::databuild
