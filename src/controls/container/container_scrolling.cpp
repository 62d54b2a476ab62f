// The container's scrollable area: its virtual size, the content size that its scroll manager reads, and the
// messages that scroll it.
#include <algorithm>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/container/container_base.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/objects/reference_snapshot.h"

void CChampConteneurBase::GetTailleContenu(SIZE& taille) {
  if (m_nLargeurVirtuelle96 == ox::kVirtualSizeUnset && m_nHauteurVirtuelle96 == ox::kVirtualSizeUnset) {
    GetTailleClient(taille);
    return;
  }
  // A single unset dimension is scaled like any other value.
  taille = SIZE{nDpiDepuis96(m_nLargeurVirtuelle96), nDpiDepuis96(m_nHauteurVirtuelle96)};
}

void CChampConteneurBase::GetTailleVirtuelle(int32_t& nLargeur, int32_t& nHauteur) {
  SIZE taille{};
  GetTailleContenu(taille);
  nLargeur = taille.cx;
  nHauteur = taille.cy;
}

void CChampConteneurBase::SetTailleVirtuelle96(int32_t nLargeur, int32_t nHauteur) {
  m_nLargeurVirtuelle96 = nDpiVers96(nLargeur);
  m_nHauteurVirtuelle96 = nDpiVers96(nHauteur);
}

void CChampConteneurBase::SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) {
  SIZE contenu{};
  GetTailleContenu(contenu);
  SIZE client{};
  GetTailleClient(client);
  const int32_t nw = nLargeur == ox::kVirtualSizeUnset ? contenu.cx : nLargeur;
  const int32_t nh = nHauteur == ox::kVirtualSizeUnset ? contenu.cy : nHauteur;
  SetTailleVirtuelle96(nw, nh);
  if (!hGetHwnd()) return;
  // A plain container at run time starts scrolling as soon as it is given an area; the controls built on it
  // decide that themselves.
  if (nGetType() == ox::kContainerBaseType && !bFenetreMarquee()) SetDefilementActif(true);
  const int32_t hp = m_defilement.nGetPositionH();
  const int32_t vp = m_defilement.nGetPositionV();
  int32_t nPositionH = hp;
  int32_t nPositionV = vp;
  if (nLargeur == 0 && nHauteur == 0) {
    // Back to the origin.
    m_defilement.DefileContenu(-hp, -vp, false);
    nPositionH = nPositionV = 0;
  } else {
    // What lies past the new end of the area comes back into view: the position moves up (left) by the
    // overflow, never past the origin.
    int32_t oy = client.cy + vp - nh;
    if (oy > 0) {
      nPositionV = vp - oy;
      if (nPositionV < 0) {
        oy += nPositionV;
        nPositionV = 0;
      }
      m_defilement.DefileContenu(0, -oy, false);
    }
    int32_t ox = hp + client.cx - nw;
    if (ox > 0) {
      nPositionH = hp - ox;
      if (nPositionH < 0) {
        ox += nPositionH;
        nPositionH = 0;
      }
      m_defilement.DefileContenu(-ox, 0, false);
    }
  }
  const bool bHorizontale = m_defilement.bHorizontaleAffichee();
  const bool bVerticale = m_defilement.bVerticaleAffichee();
  m_defilement.SetPositions(nPositionH, nPositionV);
  m_defilement.MetAJourAscenseurs();
  // Read right to left, the position counts from the right end, and the bar across stands at its highest position
  // less it, as the scroll manager keeps it.
  const int32_t nBarreH =
      m_defilement.bDefilementDroiteAGauche() ? std::max(m_defilement.nGetMaxHorizontal() - nPositionH, 0) : nPositionH;
  m_defilement.SetPosition(SB_HORZ, nBarreH);
  m_defilement.SetPosition(SB_VERT, nPositionV);
  // A bar that went gave its room back to the client area: the children's windows take their places again.
  if ((bHorizontale && !m_defilement.bHorizontaleAffichee()) || (bVerticale && !m_defilement.bVerticaleAffichee()))
    ReplaceEnfants();
  AccordeBarresCompagnes();
  InvalideTout(1, 0u);
}

void CChampConteneurBase::ReplaceEnfants() {
  ox::ReferenceSnapshot<CChamp> enfants;
  AjouteEnfantsA(enfants);
  for (CChamp* pclEnfant : enfants) {
    if (!pclEnfant->bAFenetreSysteme()) continue;
    const ox::ControlGeometry& g = pclEnfant->Geometrie();
    pclEnfant->SetReferencePosition(g.nX, g.nY, 0);
    pclEnfant->ActualisePlacement();
  }
}

void CChampConteneurBase::OnTailleFenetre() {
  if (!m_defilement.bActif()) return;
  m_defilement.OnTaille();
  AccordeBarresCompagnes();
}

// ---- The scroll-bar controls

CChamp* CChampConteneurBase::pclGetBarreCompagne(bool bVerticale) {
  if (CChamp* pclBarre = pclGetBarreDefilement(bVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal))
    return pclBarre;
  // The control layer attaches it to the container, which releases it with itself.
  CChamp* pclBarre = pclCreeBarreDefilement(bVerticale);
  if (!pclBarre) return nullptr;
  // Shown, the control layer would give it a window over the client area, beside the window's own bar, and keep
  // its strip out of the container's painting.
  pclBarre->EtatAffichage().bVisible = false;
  AccordeBarresCompagnes();
  return pclBarre;
}

void CChampConteneurBase::AccordeBarresCompagnes() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  for (const int32_t nBarre : {SB_VERT, SB_HORZ}) {
    auto* pclBarre = dynamic_cast<CChampAscenseur*>(m_defilement.pclGetAscenseurLie(nBarre));
    if (!pclBarre) continue;
    // A bar that the window does not show stands at the start of an empty range.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    const LONG nStyle = nBarre == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (!(GetWindowLongW(hWnd, GWL_STYLE) & nStyle) || !GetScrollInfo(hWnd, nBarre, &info))
      info = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    pclBarre->SetBornes(info.nMin, info.nMax, int32_t(info.nPage), false);
    pclBarre->SetPosition(info.nPos, false);
  }
}
