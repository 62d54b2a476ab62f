/*
 * Writes and reads the records of a list of panes and of its panes, and decides whether a click
 * may select a pane's row. Each reader takes the words in the order its writer puts them, so the
 * two must change together. Callbacks supply the nested parts: a pane's controls, and the records
 * of the panes and the template.
 */
#include "controls/list/panes/pane_record.h"

#include "controls/base/control_type.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace ox {

void EcritPanneau(CFluxMemoire& flux, const PaneFields& pane, const PaneControls& controles) {
  flux.EcritEntier(kPaneRecordVersion);
  controles(flux);
  // The controls come between the version and this block, outside it; LitPanneau calls its
  // callback at the same point.
  BlocEcrit bloc(flux);
  flux.EcritEntier(pane.bDecrit ? 1 : 0);
  flux.EcritEntier(uint32_t(pane.nHauteur));
  flux.EcritEntier(pane.bVisible ? 1 : 0);
  flux.EcritEntier(uint32_t(pane.nModeSelection));
  bloc.Ferme();
}

void LitPanneau(CFluxMemoire& flux, PaneFields& pane, const PaneControls& controles) {
  const uint32_t nVersion = nLitMot(flux);
  controles(flux);
  BlocLu bloc(flux);
  bloc.Ouvre();
  pane.bDecrit = nLitMot(flux) != 0;
  // Later fields are read only if the version has them: a version 101 record gives bDecrit and the
  // height, and leaves bVisible and nModeSelection as the caller set them.
  if (nVersion >= kPaneRecordVersionHeight) {
    // A negative height is a damaged record: the row keeps none.
    const int32_t nHauteur = nLitMotSigne(flux);
    pane.nHauteur = nHauteur < 0 ? 0 : nHauteur;
  }
  if (nVersion >= kPaneRecordVersionVisible) pane.bVisible = nLitMot(flux) != 0;
  if (nVersion >= kPaneRecordVersionSelection) pane.nModeSelection = nLitMotSigne(flux);
  bloc.Ferme();
}

void EcritListePanneaux(CFluxMemoire& flux, const PaneListRecord& liste, const PaneWriter& panneau,
                        const PaneWriter& modele) {
  flux.EcritEntier(kPaneListVersion);
  BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(liste.nNbPanneaux));
  for (int32_t i = 0; i < liste.nNbPanneaux; ++i) panneau(flux, i);
  flux.EcritEntier(uint32_t(liste.nPositionModele));
  // The template's record follows its position only when that is not -1; the reader relies on the
  // same test to stay in step.
  if (liste.nPositionModele != -1) modele(flux, liste.nPositionModele);
  flux.EcritEntier(liste.nOptionHote);
  bloc.Ferme();
}

void LitListePanneaux(CFluxMemoire& flux, PaneListRecord& liste, const PaneWriter& panneau, const PaneWriter& modele) {
  const uint32_t nVersion = nLitVersion(flux, kPaneListVersionMin, kPaneListVersionMax);
  BlocLu bloc(flux);
  bloc.Ouvre();
  // A pane's record holds at least its version, its controls' block and its own block's size.
  liste.nNbPanneaux = int32_t(bloc.nLitNombre(3 * kRecordWordSize));
  for (int32_t i = 0; i < liste.nNbPanneaux; ++i) panneau(flux, i);
  liste.nPositionModele = nLitMotSigne(flux);
  // -1 is valid and means no template; -2 or lower raises an error before the template callback
  // runs.
  if (liste.nPositionModele < -1) ThrowInvalidRecord(uint32_t(liste.nPositionModele));
  if (liste.nPositionModele != -1) modele(flux, liste.nPositionModele);
  if (nVersion >= kPaneListVersionHostOption) liste.nOptionHote = nLitMot(flux);
  bloc.Ferme();
}

bool bPanneauSelectionnable(int32_t nModeSelection, const std::vector<PaneControl>& controles) {
  if (nModeSelection == kPaneNeverSelected) return false;
  if (nModeSelection == kPaneAlwaysSelected) return true;
  for (const PaneControl& controle : controles) {
    // Buttons and controls that let the mouse through never block selection, even with bPrendClics
    // set. A pane with one button is selectable; adding a check box that keeps the mouse makes it
    // unselectable.
    if (controle.nType == nIdType(ControlType::Button) || controle.bLaissePasserSouris) continue;
    if (controle.bPrendClics || controle.nType == nIdType(ControlType::CheckBox)) return false;
  }
  return true;
}

}  // namespace ox
