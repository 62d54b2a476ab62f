// The row window of a looper: its styles, its background and selection, and the mouse it hands to the looper.
#include "controls/looper/looper_row_control.h"

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_options.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_painter.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"

namespace {
// The layout styles that follow the looper's, and the one a row never keeps of its own.
constexpr DWORD kStylesDroiteAGauche = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
constexpr DWORD kStylesRetires = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
// Every mouse message of the client area is the looper's, the horizontal wheel's included.
bool bMessageSouris(UINT nMessage) { return nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSELAST; }
// The looper's print under a row: shown only, its owned windows passed on, its background and client without its
// child windows (the row's own follow), at its client corner.
constexpr uint32_t kOptionsFondImprime =
    ox::kPaintCheckVisible | ox::kPaintOwned | ox::kPaintBackground | ox::kPaintClient | ox::kPaintOriginOuter;
}  // namespace

CChampLigneZoneRepetee::CChampLigneZoneRepetee(CChampZoneRepetee* pclZoneRepetee) : m_pclZoneRepetee(pclZoneRepetee) {}

CChampLigneZoneRepetee::~CChampLigneZoneRepetee() { DetruitFenetre(); }

void CChampLigneZoneRepetee::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChamp::AjusteStyles(nStyle, nStyleEtendu);
  // The looper's scroll bars stand above the row's window, which spans the client's width: it leaves their pixels
  // to them.
  nStyle |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  const HWND hZone = m_pclZoneRepetee ? m_pclZoneRepetee->hGetHwnd() : nullptr;
  if (hZone && (GetWindowLongW(hZone, GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
    nStyleEtendu |= kStylesDroiteAGauche;
  else
    nStyleEtendu &= ~kStylesRetires;
}

CConteneurChamps* CChampLigneZoneRepetee::pclGetConteneurEnfants() {
  return m_pclZoneRepetee ? &m_pclZoneRepetee->ConteneurModeles() : nullptr;
}

bool CChampLigneZoneRepetee::bDonneCouleurFond(uint32_t& nCouleur) {
  if (!m_pclZoneRepetee) return false;
  uint32_t n = m_pclZoneRepetee->nGetCouleurLigne();
  // Before any row was painted the looper's colour is not set: the row then shows the default background.
  if (n == ox::kCouleurNonFixee) n = ox::kCouleurDefaut;
  CElementStyleTable* pclStyle = m_pclZoneRepetee->pclGetStyleTable();
  if (n == ox::kCouleurDefaut && pclStyle) n = ox::styleLigne(*pclStyle).nGetCouleurFond();
  if (n == ox::kCouleurDefaut && pclStyle) n = ox::styleLigneImpaire(*pclStyle).nGetCouleurFond();
  const int64_t nLigne = nGetLigne();
  if (nLigne != -1) m_pclZoneRepetee->GetCouleurFondLigne(nLigne, n);
  nCouleur = n;
  return true;
}

POINT CChampLigneZoneRepetee::GetPositionDansZone() {
  POINT point{};
  if (!m_pclZoneRepetee || !hGetHwnd() || !m_pclZoneRepetee->hGetHwnd()) return point;
  MapWindowPoints(hGetHwnd(), m_pclZoneRepetee->hGetHwnd(), &point, 1);
  return point;
}

void CChampLigneZoneRepetee::Peint(CContexteDessin& contexte, bool /*bPrepare*/, HRGN /*hRegion*/) {
  if (!m_pclZoneRepetee || !contexte.hDC) return;
  const POINT position = GetPositionDansZone();
  // Printed into a context of no window (an image of the looper), nothing lies under the row yet: the looper prints
  // its own background and rows there first, lined up with the row.
  if (!WindowFromDC(contexte.hDC)) {
    const ox::ScopedDcState etat(contexte.hDC);
    const POINT decalage{-position.x, -position.y};
    m_pclZoneRepetee->PeintAvecOptions(contexte, kOptionsFondImprime, &decalage);
  }
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  uint32_t nCouleur = ox::kCouleurDefaut;
  bDonneCouleurFond(nCouleur);
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) {
    // The parent's painter moves the context by the row window's place in the looper itself.
    PeintFondParentDecale(contexte, client, 0, 0);
  } else {
    contexte.RemplitRect(client, nCouleur);
  }
  // The row's selection: the row this control shows, else the row whose image the looper is composing (the
  // template controls ask for what lies under them), else the row the support window stands over.
  const int64_t nLignePropre = nGetLigne();
  int64_t nLigne = nLignePropre;
  if (nLigne == -1) nLigne = m_pclZoneRepetee->nGetLignePeinte();
  if (nLigne == -1) nLigne = m_pclZoneRepetee->nGetLigneSupport();
  CElementStyleTable* pclStyle = m_pclZoneRepetee->pclGetStyleTable();
  if (nLigne >= 0 && pclStyle && m_pclZoneRepetee->bEstLigneSelectionnee(nLigne)) {
    const uint32_t nSelection = ox::styleLigneSelectionnee(*pclStyle).nGetCouleurFond();
    if (!bCouleurParDefaut(nSelection)) contexte.RemplitRect(client, nSelection);
  }
  // A row's own window covers its row: it draws the row's selection or hover frame and its separators over its
  // background, as a drawn row does.
  if (nLignePropre < 0) return;
  if (auto* pclPeintre = dynamic_cast<CPeintreZoneRepetee*>(m_pclZoneRepetee->pclGetPeintreTable())) {
    const bool bSelectionnee = m_pclZoneRepetee->bEstLigneSelectionnee(nLignePropre);
    const bool bSurvolee = !bSelectionnee && pclStyle && nLignePropre == m_pclZoneRepetee->m_nLigneSurvolee &&
                           ox::cadreSurvol(*pclStyle).nGenre != ox::kCadreSansSurvol;
    if (bSelectionnee || bSurvolee) {
      RECT cadre = client;
      pclPeintre->DessineCadresLigne(nLignePropre, contexte, cadre, bSelectionnee, bSurvolee, false);
    }
    const bool bTravers = m_pclZoneRepetee->m_bTransposee != 0;
    const int32_t w = client.right - client.left, h = client.bottom - client.top;
    pclPeintre->DessineSeparateurs(contexte, bTravers ? h : w, bTravers ? w : h);
  }
}

void CChampLigneZoneRepetee::SousChampModifie(CChamp* pclSousChamp, int32_t nCode) {
  if (m_pclZoneRepetee) m_pclZoneRepetee->SousChampModifie(pclSousChamp, nCode);
}

ox::Handled CChampLigneZoneRepetee::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // The mouse is the looper's: the point moves to the looper's client area, the message goes to its window.
  if (bMessageSouris(nMessage) && m_pclZoneRepetee && m_pclZoneRepetee->hGetHwnd() && hGetHwnd()) {
    POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    if (nMessage != WM_MOUSEWHEEL && nMessage != WM_MOUSEHWHEEL)
      MapWindowPoints(hGetHwnd(), m_pclZoneRepetee->hGetHwnd(), &point, 1);
    lResultat = SendMessageW(m_pclZoneRepetee->hGetHwnd(), nMessage, wParam,
                             MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    return ox::Handled::Yes;
  }
  return CChamp::TraiteMessage(nMessage, wParam, lParam, lResultat);
}

const CFenetreWin::Carte& CChampLigneZoneRepetee::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(),
                           {Entree(WM_NCHITTEST, &CChampLigneZoneRepetee::nSurTestZone),
                            Entree(WM_CTLCOLOREDIT, &CChampLigneZoneRepetee::nSurCouleurEnfant),
                            Entree(WM_CTLCOLORLISTBOX, &CChampLigneZoneRepetee::nSurCouleurEnfant),
                            Entree(WM_CTLCOLORSTATIC, &CChampLigneZoneRepetee::nSurCouleurEnfant),
                            Entree(WM_SETCURSOR, &CChampLigneZoneRepetee::nSurCurseur)});
  return carte;
}

LRESULT CChampLigneZoneRepetee::nSurTestZone(WPARAM, LPARAM) { return HTTRANSPARENT; }

LRESULT CChampLigneZoneRepetee::nSurCouleurEnfant(WPARAM wParam, LPARAM lParam) {
  // The child answers its own colours: the same message with the same context goes back to it.
  const auto hEnfant = reinterpret_cast<HWND>(lParam);
  if (!hEnfant || hEnfant == hGetHwnd()) return 0;
  return SendMessageW(hEnfant, nGetMessageCourant(), wParam, lParam);
}

LRESULT CChampLigneZoneRepetee::nSurCurseur(WPARAM wParam, LPARAM lParam) {
  if (!m_pclZoneRepetee || !m_pclZoneRepetee->hGetHwnd()) return FALSE;
  return SendMessageW(m_pclZoneRepetee->hGetHwnd(), WM_SETCURSOR, wParam, lParam);
}
