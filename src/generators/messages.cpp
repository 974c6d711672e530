/*
 * Gives the registry the message functions that rules may name; one added to the header must also
 * be listed here to be registered by this function.
 */
#include "generators/messages.h"

#include "rules/engine/registry.h"

namespace parlix {

void EnregistreMessagesDesGenerateurs(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MsgOrthoStandard, MsgOrthoAjoutDico, MsgConjugConsonneSimple, MsgConjugDoublementConsonne,
             MsgConjugaison3ePers, MsgFormationAntonyme, MsgNonComptable, MsgPlurielSymboleMesure,
             MsgPointFinalInitiales, MsgDoublons, MsgAccordSujetVerbe, MsgPossessifSuperfluBase,
             MsgPossessifSuperfluPlur);
}

}  // namespace parlix
