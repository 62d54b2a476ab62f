// The default and background colours that a control gives its text style.
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/text/text_style.h"

namespace {

// The container control that hosts the control, or null.
CChamp* pclHote(CChamp& champ) {
  CConteneurChamps* pclConteneur = champ.Hierarchie().pclConteneur;
  CChamp* pclHote = pclConteneur ? pclConteneur->Proprietaire().pclGetChampConteneur() : nullptr;
  return pclHote == &champ ? nullptr : pclHote;
}

// The colours that let the context choose the background: the default ones, or none for the text.
bool bCouleursLibres(const CStyleTexte& style) {
  const uint32_t nFond = style.nGetCouleurFond();
  const uint32_t nTexte = style.nGetCouleur();
  return (nFond == ox::kCouleurDefaut || nFond == ox::kCouleurDefaut2) && bCouleurParDefaut(nTexte);
}

bool bCouleurChoisie(uint32_t nCouleur) {
  return nCouleur != ox::kCouleurNonFixee && nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur;
}

}  // namespace

uint32_t CChamp::nGetCouleurDefaut() {
  if (CChamp* pclHoteConteneur = pclHote(*this)) return pclHoteConteneur->nGetCouleurDefaut();
  return ox::kCouleurDefaut;
}

bool CChamp::bAppliqueCouleurFond(CStyleTexte& style, uint32_t& nAncienne) {
  if (!bCouleursLibres(style)) return false;
  uint32_t nCandidate = ox::kCouleurNonFixee;
  // TODO(list): a control whose data binding gives it a row of a list with sub-controls takes, when that row is
  // the list's current row, the background colour that the list gives the row. Waits on two objects that nothing
  // describes yet: a row object that a control's binding gives (the binding, `CLiaisonSource`, knows no control and
  // answers no row), and a list's colour for its current row (the list of panes keeps each pane's own colour only
  // and draws its selected pane with its selection frame).
  // A hosting element would decide first; the hosts this library makes (internal windows made for a host control)
  // keep no colour of their own, so the choice stays with the control.
  // TODO(table): without a hosting element, a control that its data binding places in a table row takes the row's
  // colour (the library's row colour, or the selection colour of the table's style for a selected row). Waits on
  // a question that nothing describes yet: the table and the row in which a control's binding places it. Neither
  // the binding (`CLiaisonSource`, `CLiaisonParcours`) nor the table answers it; a column's link (`CLienColonne`)
  // keeps the row where its range of totals starts, not a row that holds the control.
  if (!bCouleurChoisie(nCandidate)) return false;
  nAncienne = style.nGetCouleurFond();
  style.SetCouleurFond(nCandidate);
  return true;
}

void CChamp::AppliqueCouleurFond(CStyleTexte& style, uint32_t& nAncienne) {
  if (bAppliqueCouleurFond(style, nAncienne) || style.nGetCouleurFond() != ox::kCouleurDefaut2) return;
  nAncienne = ox::kCouleurDefaut2;
  style.SetCouleurFond(nGetCouleurDefaut());
}

bool bStyleAvecImage(CChamp& champ) {
  CElementStyle* pclStyle = champ.pclGetStyle();
  return pclStyle && pclStyle->cadre().pclGetImageCadre();
}
