// What decides how a control blends with what lies under it: its background and frame, its opacity, its veil,
// and whether it paints through a memory buffer.
#include "controls/base/control_transparency.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/window_display_services.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/palette/palette_colours.h"

namespace {
// `bAccepteEffetsFenetre`: the window-level effects (greying, veil) of the parent window.
constexpr int32_t kEffetsFenetre = 1;
}  // namespace

// ---- Window-level effects

bool CChamp::bMisAPartParFenetre() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (!pclFenetre || !pclConteneur) return false;
  // The control that the window singles out, or the container base that holds the control.
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) {
    if (CChamp* pclDistingue = pclServices->pclGetChampDistingue();
        pclDistingue &&
        (pclDistingue == this || pclDistingue == pclConteneur->Proprietaire().pclGetChampConteneurBase()))
      return true;
  }
  CConteneurChamps* pclConteneurFenetre = pclFenetre->pclGetConteneurEnfants();
  if (pclConteneur == pclConteneurFenetre) return false;
  // A control of a dock bar that floats in a window of its own is set apart.
  HWND hHaut = hGetHwnd();
  while (hHaut && (GetWindowLongPtrW(hHaut, GWL_STYLE) & WS_CHILD)) hHaut = GetParent(hHaut);
  if (!hHaut || hHaut == pclFenetre->hGetHwnd()) return false;
  for (CConteneurChamps* pcl = pclConteneur; pcl && pcl != pclConteneurFenetre;
       pcl = pcl->Proprietaire().pclGetConteneurParent())
    if (pcl->Proprietaire().bEstBarre()) return true;
  return false;
}

bool CChamp::bAccepteEffetsFenetre(uint32_t nOptions) {
  if ((m_peinture.nOptionsSecondaires & ox::kPaintNoTooltipUnlessAsked) && !(nOptions & kEffetsFenetre)) return false;
  // TODO(windows): a parent window whose zoom handler is busy keeps its controls out, once windows keep one.
  // A control whose redraw is held back takes no part.
  if (bEstSuspendu()) return false;
  if (bAncreVolet() && !(nOptions & kEffetsFenetre)) return false;
  if (bMisAPartParFenetre()) return false;
  // A control that reads right to left takes part only in a window that reads right to left.
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (pclFenetre && hGetHwnd() && bFenetreDroiteAGauche(hGetHwnd()) &&
      !(pclFenetre->hGetHwnd() && bFenetreDroiteAGauche(pclFenetre->hGetHwnd())))
    return false;
  return true;
}

// Background and frame.

bool CChamp::bFondParDefaut() {
  if (m_pclStyle && m_pclStyle->cadre().nGenre == ox::kFrameImage) return false;
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  return nCouleur == ox::kCouleurDefaut;
}

bool CChamp::bFondTransparent() {
  if (!m_pclStyle) return false;
  CCadre& cadre = m_pclStyle->cadre();
  if (cadre.nGenre == ox::kFrameImage) return false;
  if (cadre.bEstTransparent()) return true;
  // A frame without a colour of its own lets the background through when the control shows a text.
  if (cadre.nCouleurFond == ox::kCouleurDefaut || cadre.nCouleurFond == ox::kSansCouleur) return bAfficheTexte();
  return false;
}

bool CChamp::bFondParentRequis() { return bFondParDefaut(); }

bool CChamp::bFondAvecImage() { return false; }

bool CChamp::bColoreCadre() { return m_pclStyle && m_pclStyle->cadre().bGenreForme(); }

bool CChamp::bCadreOpaque() { return m_pclStyle && m_pclStyle->cadre().bEstOpaque(); }

bool CChamp::bTranslucide() { return nGetOpacite() < ox::kOpaquePercent; }

bool CChamp::bTransparentRecursif() {
  for (CChamp* pclChamp = this; pclChamp; pclChamp = pclChamp->pclGetChampParent()) {
    if (pclChamp->m_peinture.bTransparent) return true;
    if (pclChamp->pclGetChampParent() == pclChamp) break;
  }
  return false;
}

void CChamp::GetCouleurFond(uint32_t& nCouleur) {
  nCouleur = ox::kCouleurDefaut;
  if (bFondDeTable()) return;
  if (!m_pclStyle) return;
  // A progress bar keeps its colour in its bar frame and paints its own background: whatever a description left in
  // its frame with caption is not a colour to fill with.
  if (pclGetChampJauge()) return;
  nCouleur = m_pclStyle->cadre().nCouleurFond;
  if (nCouleur != ox::kCouleurDefaut2) return;
  // The colour of the control that holds this one, asked the same way.
  CChamp* pclParent = pclGetChampParent();
  nCouleur = ox::kCouleurDefaut;
  if (pclParent && pclParent != this) pclParent->GetCouleurFondEnfants(nCouleur);
}

void CChamp::AjouteCouleurs(CListeCouleursPalette& liste) {
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) return;
  liste.Ajoute(nCouleurRGB(nCouleur));
}

bool CChamp::bDonneCouleurFond(uint32_t& nCouleur) {
  uint32_t nFond = ox::kCouleurDefaut;
  GetCouleurFond(nFond);
  if (nFond == ox::kCouleurDefaut || nFond == ox::kSansCouleur) return false;
  nCouleur = nFond;
  return true;
}

bool CChamp::bFondDeTable() {
  CChamp* pclModele = nullptr;
  if (!bGetChampModele(pclModele) || !pclModele) return false;
  if (bFondLaisseATable()) return true;
  ox::HoteEditeurEnPlace* pclTable = ox::pclCommeHoteEditeurEnPlace(pclModele->Hierarchie().pclProprietaire);
  return pclTable && pclTable->bFondLaisseLigneCourante();
}

// Opacity and veil.

int32_t CChamp::nGetOpacite() {
  if (m_peinture.nOpacite != ox::kOpaquePercent) return m_peinture.nOpacite;
  if (bAfficheFantome()) return ox::kGhostOpacity;
  if (m_pclStyle) return m_pclStyle->nOpacite();
  return ox::kOpaquePercent;
}

void CChamp::SetOpacite(int32_t nPourcentage) {
  int32_t nAncienne;
  if (m_pclStyle) {
    nAncienne = m_pclStyle->nOpacite();
    m_pclStyle->SetOpacite(nPourcentage);
  } else {
    nAncienne = m_peinture.nOpacite;
    m_peinture.nOpacite = nPourcentage;
  }
  if (nAncienne != nPourcentage && bAFenetreSysteme()) Invalide(nullptr, ox::kUpdateWhole);
}

int32_t CChamp::nGetModeVoile() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (pclServices && pclServices->bGriseChamps() && bAccepteEffetsFenetre(kEffetsFenetre)) return ox::kVeilGreyedWindow;
  if (m_peinture.bJamaisVoile) return ox::kVeilNone;
  CChamp* pclConteneur = pclGetChampParent();
  if (pclConteneur && pclConteneur != this && pclConteneur != pclGetChampFenetreMere()) {
    const int32_t nMode = pclConteneur->nGetModeVoile();
    if (nMode != ox::kVeilNone) return nMode;
  }
  return m_peinture.nModeVoile;
}

bool CChamp::bVoileFenetre() {
  if (m_peinture.nOptionsPeinture & ox::kPaintDirect) return false;
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclServices || !bAccepteEffetsFenetre(kEffetsFenetre)) return false;
  return pclServices->bGriseChamps();
}

bool CChamp::bAfficheFantome() {
  // A control in a repeated row answers as its row host does.
  if (CChamp* pclHote = pclGetRangeeHote(); pclHote && pclHote != this) return pclHote->bAfficheFantome();
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  return pclServices && pclServices->bDansCalqueEdition(*this) && !m_etat.bVisible && m_peinture.nFantome != 0;
}

bool CChamp::bPeintureTamponnee() {
  bool bTampon = bTamponRequis();
  if (m_peinture.nOptionsPeinture & ox::kPaintBufferOnce) {
    bTampon = true;
    m_peinture.nOptionsPeinture &= ~ox::kPaintBufferOnce;
  }
  if (bVoileFenetre()) bTampon = true;
  if (m_peinture.nOptionsPeinture & ox::kPaintDirect) bTampon = false;
  if (bTranslucide()) bTampon = true;
  return bTampon;
}

// The control's own answers; a class that paints otherwise gives its own.
bool CChamp::bTamponRequis() { return false; }
bool CChamp::bRenduOpacite() { return false; }
bool CChamp::bTransparenceParticuliere() { return false; }
bool CChamp::bContenuOpaque() { return false; }
bool CChamp::bRefuseVoile() { return false; }
bool CChamp::bGardeFond() { return false; }
bool CChamp::bAfficheTexte() { return false; }
bool CChamp::bFondLaisseATable() { return false; }

void CChamp::SetPeintApres(bool bApres) { m_peinture.bPeintApres = bApres; }
bool CChamp::bPeintApres() { return m_peinture.bPeintApres; }
void CChamp::SetRepeintDessus(bool bDessus) { m_peinture.bRepeintDessus = bDessus; }
