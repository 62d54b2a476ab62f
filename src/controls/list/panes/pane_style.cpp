/*
 * Fills, saves and reloads the style of the panes, and decides what a row shows without drawing
 * it. Ecrit and Lit share one field order, and the version written ahead of the block tells Lit
 * which fields to expect.
 */
#include "controls/list/panes/pane_style.h"

#include "core/streams/memory_stream.h"
#include "draw/fills/fill.h"
#include "draw/styles/versioned_record.h"

void CStyleListePanneaux::AppliqueDefauts() {
  nCouleurSeparateur = ox::kPaneSeparatorColour;
  nCouleurFondPanneau = ox::kPaneBackgroundFromList;
  cadreSelection.nCouleurFond = ox::kPaneSelectionColour;
  cadreSelection.SetAvecFond(true);
  CFond* pclFond = cadreSelection.pclGetFond();
  pclFond->SetAngle(ox::kPaneSelectionAngle);
  pclFond->SetCouleur1(ox::kPaneSelectionColour);
  pclFond->SetCouleur2(ox::kPaneSelectionColourEnd);
}

void CStyleListePanneaux::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kPaneStyleVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(nCouleurSeparateur);
  CCadre::Ecrit(flux, cadreSelection);
  flux.EcritEntier(nCouleurFondPanneau);
  bloc.Ferme();
}

uint32_t CStyleListePanneaux::Lit(CFluxMemoire& flux) {
  const uint32_t nVersion = ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  nCouleurSeparateur = ox::nLitMot(flux);
  // A version 2 record sets only the separator and version 3 adds the frame; fields not read keep
  // their earlier values.
  if (nVersion >= ox::kPaneStyleVersionFrame) CCadre::Lit(flux, cadreSelection);
  if (nVersion >= ox::kPaneStyleVersionBackground) nCouleurFondPanneau = ox::nLitMot(flux);
  bloc.Ferme();
  // Comes last because it also replaces the separator just read from such an old record.
  if (nVersion < ox::kPaneStyleVersionDefaults) AppliqueDefauts();
  return nVersion;
}

namespace ox {
DessinLignePanneau DecideDessinLigne(uint32_t nCouleurLigne, bool bSelectionnee, bool bEdition, int64_t nLigne,
                                     int64_t nNbLignes, uint32_t nCouleurSeparateur) {
  DessinLignePanneau dessin;
  // Set even when bRemplit ends up false, so that flag decides whether the colour counts.
  dessin.nCouleur = nCouleurLigne;
  dessin.bRemplit =
      nCouleurLigne != kCouleurDefaut && nCouleurLigne != kSansCouleur && nCouleurLigne != kCouleurFondFenetre;
  dessin.bCadreSelection = bSelectionnee && !bEdition;
  // Of 3 rows, rows 0 and 1 may have a separator and row 2 may not.
  dessin.bSeparateur = nLigne != nNbLignes - 1 && !bCouleurParDefaut(nCouleurSeparateur);
  return dessin;
}
}  // namespace ox
