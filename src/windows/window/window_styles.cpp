// The window's native style and extended style, computed from its description each time its native window is made.
#include <windows.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "windows/window/window.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_size.h"

namespace {

// The predefined actions of the minimise and maximise buttons.
constexpr int32_t kActionIconiser = 7;
constexpr int32_t kActionAgrandir = 35;
constexpr int32_t kSensGaucheADroite = 1;
constexpr int32_t kSensDroiteAGauche = 2;

bool bCadreDessineAMarges(const RECT& rc) { return rc.left != 0 || rc.top != 0 || rc.right != 0 || rc.bottom != 0; }

}  // namespace

bool CFenetre::bDroiteAGauche() {
  if (m_cadre.nSensForce == kSensDroiteAGauche) return true;
  if (m_cadre.nSensForce == kSensGaucheADroite) return false;
  if (m_liens.bFenetreMarquee) return false;
  if (m_cadre.nSensCache == kSensDroiteAGauche) return true;
  if (m_cadre.nSensCache == kSensGaucheADroite) return false;
  // TODO(bridge): the project's language object answers whether it reads right to left, and the answer is kept.
  return false;
}

bool CFenetre::bTailleSousMinimum() {
  if (!m_cadre.bBarreTitre) return m_cadre.bLargeurMinForcee != 0;
  return Geometrie().nLargeur < GetSystemMetrics(SM_CXMIN) || m_cadre.bLargeurMinForcee != 0;
}

void CFenetre::AjusteContraintesTaille(RECT& rcPropose) {
  const int32_t nMinimum = GetSystemMetrics(SM_CXMIN);
  if (m_cadre.bBarreTitre && !bTailleSousMinimum() && rcPropose.right - rcPropose.left < nMinimum)
    rcPropose.right = rcPropose.left + nMinimum;
}

void CFenetre::LimiteRectangle(RECT& rc) {
  AjusteContraintesTaille(rc);
  CChamp::LimiteRectangle(rc);
}

void CFenetre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  const bool bParent = hGetHwnd() ? GetParent(hGetHwnd()) != nullptr : hGetParentNatif() != nullptr;
  if (bParent) nStyle |= WS_POPUP;
  if (m_effets.nOptionsFenetreOutil || m_ouverture.bFenetrePopup) nStyleEtendu |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  if (m_peinture.bSansClipEnfants)
    nStyle &= ~static_cast<DWORD>(WS_CLIPCHILDREN);
  else
    nStyle |= WS_CLIPCHILDREN;
  if (m_cadre.bBarreTitre)
    nStyle |= WS_CAPTION;
  else
    nStyle |= WS_POPUP;
  if (m_cadre.bBoutonAgrandir) nStyle |= WS_SYSMENU | WS_MAXIMIZEBOX;
  if (m_cadre.bBoutonIconiser) nStyle |= WS_SYSMENU | WS_MINIMIZEBOX;
  if (m_cadre.bMenuSysteme) nStyle |= WS_SYSMENU;
  if (m_liens.pclProjet && bOuvreAgrandie() && !m_cadre.bBoutonAgrandir && !m_effets.nOptionsFenetreOutil &&
      !m_ouverture.bFenetrePopup)
    nStyle |= WS_MAXIMIZEBOX;
  if (m_cadre.bBoutonAide && !m_cadre.bBoutonIconiser && !m_cadre.bBoutonAgrandir && m_cadre.bMenuSysteme)
    nStyleEtendu |= WS_EX_CONTEXTHELP;

  bool bBordure = m_cadre.bRedimensionnable != 0;
  int32_t nCadre = m_cadre.nCadre;
  if (m_mdi.bFilleMdi()) {
    if (m_mdi.pclFenetreParente) nStyleEtendu |= WS_EX_MDICHILD;
    nStyle &= ~static_cast<DWORD>(WS_POPUP | WS_CLIPSIBLINGS);
    nStyle |= WS_CLIPSIBLINGS;
    bBordure = true;
    nCadre = static_cast<int32_t>(ox::WindowFrameKind::kNormal);
  }
  if (hGetMenuNatif() && ((nStyle & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) != 0 || m_cadre.bMenuSysteme))
    nStyle |= WS_SYSMENU;
  if (bModeCadreEtendu()) {
    nStyle |= WS_CAPTION | WS_SYSMENU;
    nCadre = static_cast<int32_t>(ox::WindowFrameKind::kNormal);
    if (!bParent) nStyle &= ~static_cast<DWORD>(WS_POPUP);
    if (m_cadre.bRedimensionnable && pclChercheBoutonParCode(kActionAgrandir)) nStyle |= WS_SYSMENU | WS_MAXIMIZEBOX;
    if (pclChercheBoutonParCode(kActionIconiser)) nStyle |= WS_SYSMENU | WS_MINIMIZEBOX;
  }
  if (m_cadre.bFormePersonnalisee && pclChercheBoutonParCode(kActionIconiser)) nStyle |= WS_SYSMENU | WS_MINIMIZEBOX;

  bool bBordurePopup = true;
  switch (static_cast<ox::WindowFrameKind>(nCadre)) {
    case ox::WindowFrameKind::kSunken:
      nStyleEtendu |= WS_EX_CLIENTEDGE;
      [[fallthrough]];
    case ox::WindowFrameKind::kNormal:
      if (bBordure) {
        nStyle |= WS_THICKFRAME;
      } else {
        nStyle |= WS_DLGFRAME;
        nStyleEtendu |= WS_EX_DLGMODALFRAME;
      }
      break;
    case ox::WindowFrameKind::kThin:
      nStyle &= ~static_cast<DWORD>(WS_DLGFRAME);
      nStyle |= WS_POPUP | WS_BORDER;
      bBordurePopup = false;
      break;
    case ox::WindowFrameKind::kBorderless:
      nStyle &= ~static_cast<DWORD>(WS_CAPTION | WS_THICKFRAME);
      nStyle |= WS_POPUP;
      if (bCadreDessineAMarges(m_cadre.rcMargesCadre) && !bModeCadreEtendu()) {
        nStyle &= ~static_cast<DWORD>(WS_CAPTION);
        if (bBordure) nStyle |= WS_THICKFRAME;
      } else {
        nStyle &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
      }
      bBordurePopup = false;
      break;
    default:
      bBordurePopup = false;
      break;
  }
  if (bBordurePopup && (nStyle & WS_POPUP)) {
    nStyle |= WS_BORDER;
    if (!m_cadre.bRedimensionnable && !m_cadre.bBarreTitre) nStyle &= ~static_cast<DWORD>(WS_BORDER);
  }
  if (!m_liens.bFenetreMarquee && bFenetresEnCoucheDisponibles() && m_peinture.nOpacite < 100 &&
      !(nStyleEtendu & WS_EX_MDICHILD))
    nStyleEtendu |= WS_EX_LAYERED;
  if (m_liens.pclProjet && !m_liens.bFenetreMarquee && !m_mdi.bParentMdi() && m_taille.bAscenseurs)
    nStyle |= WS_HSCROLL | WS_VSCROLL;
  if (bDroiteAGauche())
    nStyleEtendu |= WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT | WS_EX_RTLREADING;
  else
    nStyleEtendu &= ~static_cast<DWORD>(WS_EX_LAYOUTRTL | WS_EX_RTLREADING);
  if (CContexteApplication* pclContexte = gpclContexteApplication; pclContexte && pclContexte->bGetCreerEnfant()) {
    nStyle &= ~static_cast<DWORD>(WS_POPUP | WS_CHILD | WS_CLIPSIBLINGS);
    nStyle |= WS_CHILD | WS_CLIPSIBLINGS;
  }
}
