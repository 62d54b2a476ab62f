// Moving a column by dragging its title: the threshold that makes a press a drag, the modal drag loop with its
// translucent title, the drop position and its insertion mark, and the move at the release.
#include "controls/table/table/table_title_drag.h"

#include <algorithm>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_titles_layout.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/drag_feedback/drag_feedback_window.h"
#include "windows/window/message_loops.h"
#include "windows/window/window.h"

namespace {
// The threshold at the DPI of the first table that needs it, kept for the rest of the process.
int32_t gnSeuilGlisser = -1;

bool bBoutonGaucheEnfonce() { return (GetKeyState(VK_LBUTTON) & 0x8000) != 0; }
bool bEchapEnfonce() { return (GetKeyState(VK_ESCAPE) & 0x8000) != 0; }
// Dispatches the messages waiting for the thread one by one, for at most nDelaiMax milliseconds (-1: no limit), and
// answers whether one of them was Escape's press, which it takes without dispatching: a press and its release that
// come together, or that arrive while the others are dispatched, are seen however quickly the key is handled.
constexpr int32_t kPassagesMax = 1000;
bool bTraiteMessagesJusquEchap(int32_t nDelaiMax) {
  const DWORD nDebut = GetTickCount();
  MSG message;
  for (int32_t nPassages = 0; nPassages < kPassagesMax && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
       ++nPassages) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return true;
    TraiteMessage(message);
    if (nDelaiMax != -1 && GetTickCount() - nDebut > static_cast<DWORD>(nDelaiMax)) break;
  }
  return false;
}

// The cursor in the table's client coordinates.
POINT CurseurClient(HWND hWnd) {
  POINT point{};
  GetCursorPos(&point);
  if (hWnd) ScreenToClient(hWnd, &point);
  return point;
}
}  // namespace

CDeplaceurColonne::CDeplaceurColonne(CChampTable& table) : m_table(table) {}

CDeplaceurColonne::~CDeplaceurColonne() {
  if (m_pclFantome) m_pclFantome->nLibereReference();
}

int32_t CDeplaceurColonne::AjouteReference() { return InterlockedIncrement(&m_nReferences); }

int32_t CDeplaceurColonne::nLibereReference() {
  const LONG n = InterlockedDecrement(&m_nReferences);
  if (n == 0) delete this;
  return n;
}

void CDeplaceurColonne::Dessine(HDC hdc, const RECT* /*pRect*/, void* /*pArgument*/, int32_t /*nUn*/) {
  DessineTitre(hdc);
}

int32_t CDeplaceurColonne::nSeuilGlisser(CChampTable& table) {
  if (gnSeuilGlisser < 0) gnSeuilGlisser = table.nDpiDepuis96(ox::kTitleDragThreshold96);
  return gnSeuilGlisser;
}

bool CDeplaceurColonne::bColonneDeplacable(int32_t nColonne) const { return m_table.bColonneDeplacable(nColonne); }

// ---- The gesture

void CDeplaceurColonne::Suit(int32_t nColonne, int32_t x, int32_t y) {
  const HWND hWnd = m_table.hGetHwnd();
  if (nColonne < 0 || !hWnd || GetCapture() != hWnd) return;
  m_nColonne = nColonne;
  if (!bColonneDeplacable(nColonne)) return;
  if (bDebutGlisser(x, y)) Glisse(x, y);
}

bool CDeplaceurColonne::bDebutGlisser(int32_t x, int32_t y) {
  const DWORD nDebut = GetTickCount();
  const DWORD nLimite = 2 * GetDoubleClickTime();
  const int32_t nSeuil = nSeuilGlisser(m_table);
  const HWND hWnd = m_table.hGetHwnd();
  for (;;) {
    const bool bEchap = bTraiteMessagesJusquEchap(-1);
    // The release of the button is one of the messages dispatched: the table's release handling ran already.
    if (!bBoutonGaucheEnfonce() || bEchap || bEchapEnfonce() || !IsWindow(hWnd) || GetCapture() != hWnd) return false;
    const DWORD nMaintenant = GetTickCount();
    if (nMaintenant < nDebut || nMaintenant - nDebut > nLimite) return true;
    const POINT point = CurseurClient(hWnd);
    if (std::abs(point.x - x) > nSeuil || std::abs(point.y - y) > nSeuil) return true;
    // Nothing moved: wait for the next input rather than spin.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void CDeplaceurColonne::Commence(int32_t x, int32_t y) {
  m_bGlisseEnCours = 1;
  RedessineTitres();
  auto* pclFantome = new CFenetreFantome;
  if (m_pclFantome) m_pclFantome->nLibereReference();
  m_pclFantome = pclFantome;
  m_pclFantome->SetDessinateur(this);
  m_pclFantome->SetOpacite(ox::kTitleGhostOpacity);
  m_pclFantome->SetOptions(ox::kTitleGhostOptions);
  m_ptPrise = POINT{x, y};
  m_rcTitre = RECT{};
  GetRectTitre(m_nColonne, m_rcTitre, ox::kTitleRectUnite | ox::kTitleRectOuter | ox::kTitleRectWalk);
  DeplaceFenetre(x, y);
  m_ptDernier = POINT{x, y};
  m_nPositionDepot = m_table.nGetPositionAffichageColonne(m_nColonne);
}

void CDeplaceurColonne::Glisse(int32_t x, int32_t y) {
  const HWND hWnd = m_table.hGetHwnd();
  m_table.AjouteReference();
  Commence(x, y);
  while (IsWindow(hWnd) && GetCapture() == hWnd) {
    const bool bEchap = bTraiteMessagesJusquEchap(0);
    if (!IsWindow(hWnd) || GetCapture() != hWnd) break;
    if (bEchap || bEchapEnfonce()) {
      // Escape cancels the gesture: the release that follows moves nothing.
      m_table.SetCurseur(ox::kTableMouseNone);
      ReleaseCapture();
      break;
    }
    const POINT point = CurseurClient(hWnd);
    if (point.x == m_ptDernier.x && point.y == m_ptDernier.y) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    const int32_t nDepot = nGetPositionDepot(point.x, point.y);
    if (nDepot != m_nPositionDepot) {
      const int32_t nPrecedente = m_nPositionDepot;
      m_nPositionDepot = nDepot;
      m_dFractionAnimation = -1.0;
      // The other columns part where the column would land.
      m_table.AvanceDeplacementColonne(m_nColonne, nDepot);
      if (m_pclFantome) {
        m_pclFantome->SetOpacite(ox::kTitleGhostOpacity);
        if (bDeplacementEffectif()) LanceGlissementMarque(nPrecedente);
      }
      RedessineTitres();
    }
    DeplaceFenetre(point.x, point.y);
    m_ptDernier = point;
  }
  FinGlisser();
  m_table.nLibereReference();
}

void CDeplaceurColonne::FinGlisser() {
  if (m_pclFantome) {
    m_pclFantome->Efface();
    m_pclFantome->SetDessinateur(nullptr);
    std::exchange(m_pclFantome, nullptr)->nLibereReference();
  }
  m_pclImageTitre.reset();
  m_bGlisseEnCours = 0;
  // A drag that ends without its release's move (Escape, the capture lost) closes the gap it opened.
  m_table.bTermineDeplacementColonne(false);
  if (m_table.hGetHwnd()) RedessineTitres();
  m_nPositionDepot = -1;
  m_dFractionAnimation = -1.0;
  m_nOrigineGlissement = -1;
}

void CDeplaceurColonne::RedessineTitres() {
  m_table.InvalideTout(0);
  m_table.RedessineZoneTitres();
}

// ---- Where the column lands

int32_t CDeplaceurColonne::nGetPositionDepot(int32_t x, int32_t y) {
  // Only the coordinate along the titles counts.
  if (m_table.m_bTransposee)
    x = 0;
  else
    y = 0;
  const int32_t nSurvolee = m_table.nGetColonneEnX(x, y, -1);
  if (nSurvolee < 0) return m_table.nGetNbColonnes();
  if (!bColonneDeplacable(nSurvolee)) return -1;
  const int32_t t = m_table.nGetPositionAffichageColonne(nSurvolee);
  const int32_t s = m_table.nGetPositionAffichageColonne(m_nColonne);
  if (t == s) return -1;
  return t < s ? t : t + 1;
}

void CDeplaceurColonne::DeplaceFenetre(int32_t x, int32_t y) {
  if (!m_pclFantome) return;
  RECT rect = m_rcTitre;
  if (m_table.m_bTransposee)
    OffsetRect(&rect, 0, y - m_ptPrise.y);
  else
    OffsetRect(&rect, x - m_ptPrise.x, 0);
  m_table.RectClientVersEcran(rect);
  if (!IsRectEmpty(&rect)) m_pclFantome->Affiche(&rect, nullptr);
}

void CDeplaceurColonne::GetRectTitre(int32_t nColonne, RECT& rect, uint32_t nDrapeaux) {
  // The rectangles stay in client coordinates (the titles lie above the rows, at negative y): the ghost's is
  // converted to the screen from them.
  // Titles laid out on several lines: the shown cells that start at the column, its group titles among them, from
  // the top line down; the first one alone, or all of them united.
  if (m_table.bTitresDisposes() && m_table.bIndiceColonneValide(nColonne)) {
    struct Cellules final : VisiteurTitres {
      const CColonne* pclColonne;
      uint32_t nDrapeaux;
      RECT& rect;
      Cellules(const CColonne* c, uint32_t d, RECT& r) : pclColonne(c), nDrapeaux(d), rect(r) {}
      bool bVisite(CCelluleTitre& cellule, const RECT& r) override {
        if (cellule.pclColonne != pclColonne) return true;
        if ((nDrapeaux & ox::kTitleRectUnite) && !IsRectEmpty(&rect))
          UnionRect(&rect, &rect, &r);
        else
          rect = r;
        return (nDrapeaux & ox::kTitleRectWalk) != 0;
      }
    } cellules(m_table.pclGetColonne(nColonne), nDrapeaux, rect);
    // The layout walks from the band, which lies in the control's outer coordinates.
    POINT cadre{};
    m_table.GetDecalageCadre(cadre);
    const POINT decalage{-cadre.x, -cadre.y};
    m_table.pclGetDispositionTitres(false)->Visite(cellules, &decalage);
    return;
  }
  const RECT titre = m_table.rcGetTitreColonne(nColonne);
  if ((nDrapeaux & ox::kTitleRectUnite) && !IsRectEmpty(&rect))
    UnionRect(&rect, &rect, &titre);
  else
    rect = titre;
}

bool CDeplaceurColonne::bDeplacementEffectif() const {
  return m_bGlisseEnCours && m_nPositionDepot != -1 &&
         m_nPositionDepot != m_table.nGetPositionAffichageColonne(m_nColonne);
}

bool CDeplaceurColonne::bMarqueVisible(int32_t nPosition) const {
  if (!bDeplacementEffectif()) return false;
  if (m_dFractionAnimation != -1.0 && nPosition == m_nOrigineGlissement) return true;
  return nPosition == m_nPositionDepot;
}

// ---- The insertion marks

void CDeplaceurColonne::DessineMarques(CContexteDessin& contexte, int32_t nMode) {
  // The marks' rectangles are in the table's client coordinates: the context's origin is the client area's.
  for (const int32_t p : {m_nPositionDepot, m_nOrigineGlissement}) {
    if (p == -1 || !bMarqueVisible(p)) continue;
    RECT rect{};
    GetRectMarque(p, nMode, rect);
    if (!IsRectEmpty(&rect)) contexte.RemplitRect(rect, nGetCouleurMarque());
  }
}

void CDeplaceurColonne::GetRectMarque(int32_t nPosition, int32_t nMode, RECT& rect) {
  (void)nMode;
  RECT client{};
  m_table.GetRectClient(client);
  const bool bTransposee = m_table.m_bTransposee != 0;
  if (nPosition > m_table.nGetNbColonnes() - 1) {
    // After the last title: from its far edge to the end of the table.
    int32_t nDerniere = -1;
    for (int32_t p = m_table.nGetNbColonnes() - 1; p >= 0 && nDerniere < 0; --p) {
      const int32_t c = m_table.nGetColonneAffichee(p);
      if (c >= 0 && m_table.pclGetColonne(c)->bEstAffichee()) nDerniere = c;
    }
    GetRectTitre(nDerniere, rect, 0);
    if (bTransposee) {
      rect.top = rect.bottom;
      rect.bottom = client.bottom;
    } else {
      rect.left = rect.right;
      rect.right = client.right;
    }
    return;
  }
  GetRectTitre(m_table.nGetColonneAffichee(nPosition), rect, 0);
  // The mark fills the gap that it opens where that title starts: the title and the cells below it are drawn past
  // the gap (`CPeintreTable::DessineTitresColonnes`, `CPeintreTable::DessineCellule`).
  const int32_t w = nGetLargeurMarque();
  if (bTransposee)
    rect.bottom = rect.top + w;
  else
    rect.right = rect.left + w;
}

int32_t CDeplaceurColonne::nGetLargeurMarque() const { return m_table.nDpiDepuis96(ox::kTitleMarkWidth96); }

uint32_t CDeplaceurColonne::nGetCouleurMarque() {
  // The background colour that the window's style gives, else silver: neither a table nor a style container keeps
  // a move colour of its own.
  CFenetre* pclFenetre = m_table.pclGetFenetreMere();
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (pclFenetre && pclFenetre->bCouleurFondPropre()) pclFenetre->GetCouleurFondFenetre(nCouleur);
  return bCouleurParDefaut(nCouleur) ? ox::kTitleMarkColourLast : nCouleur;
}

// ---- The moving title

void CDeplaceurColonne::DessineTitre(HDC hdc) {
  const int32_t nLargeur = m_rcTitre.right - m_rcTitre.left;
  const int32_t nHauteur = m_rcTitre.bottom - m_rcTitre.top;
  if (m_pclImageTitre) {
    m_pclImageTitre->Copie(hdc, 0, 0, nLargeur, nHauteur);
    return;
  }
  if (nLargeur <= 0 || nHauteur <= 0) return;
  // The title is drawn once through the table, into a picture that the later paints copy.
  auto pclImage = std::make_unique<CDCMemoire>();
  if (!pclImage->bCree(hdc, nLargeur, nHauteur, 0, 0)) return;
  m_bPeinture = 1;
  const HWND hWnd = m_table.hGetHwnd();
  if (HDC hdcFenetre = hWnd ? GetWindowDC(hWnd) : nullptr) {
    // What lies under the title, for a title that lets it show: the table's window holds it in its frame.
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    RECT titre = m_rcTitre;
    m_table.RectClientVersEcran(titre);
    BitBlt(pclImage->hDC, 0, 0, nLargeur, nHauteur, hdcFenetre, titre.left - fenetre.left, titre.top - fenetre.top,
           SRCCOPY);
    ReleaseDC(hWnd, hdcFenetre);
  }
  // The painter draws the title whole, the part past the table's edge or under another window included: the titles
  // lie in the control's outer coordinates, the title's corner at the picture's.
  if (CPeintreTable* pclPeintre = m_table.pclGetPeintreTable()) {
    POINT cadre{};
    m_table.GetDecalageCadre(cadre);
    POINT origine{};
    SetWindowOrgEx(pclImage->hDC, m_rcTitre.left + cadre.x, m_rcTitre.top + cadre.y, &origine);
    CContexteDessin contexte(pclImage->hDC, POINT{}, 0);
    pclPeintre->DessineTitres(contexte, m_nColonne);
    SetWindowOrgEx(pclImage->hDC, origine.x, origine.y, nullptr);
  }
  m_bPeinture = 0;
  pclImage->Copie(hdc, 0, 0, nLargeur, nHauteur);
  m_pclImageTitre = std::move(pclImage);
}

void CDeplaceurColonne::LanceGlissementMarque(int32_t nPositionPrecedente) {
  // The mark slides only while the table animates the move: the columns' parting run, that this step started,
  // carries the slide's progress as well (`AvanceGlissementMarque`). Without it the mark stands at the drop position
  // at once.
  double dRatio = 0.0;
  if (!m_table.m_bAnimationDeplacementColonne || !m_table.bGetRatioDeplacement(dRatio) || dRatio >= 1.0) return;
  // The slide starts from the previous drop position; the column's own position starts none.
  m_nOrigineGlissement =
      nPositionPrecedente == m_table.nGetPositionAffichageColonne(m_nColonne) ? -1 : nPositionPrecedente;
  m_dFractionAnimation = 0.0;
}

void CDeplaceurColonne::AvanceGlissementMarque(double dFraction) {
  if (!m_bGlisseEnCours || m_dFractionAnimation == -1.0) return;
  if (dFraction >= 1.0) {
    // The slide is over: the mark stands at the drop position alone.
    TermineGlissementMarque();
    return;
  }
  m_dFractionAnimation = dFraction < 0.0 ? 0.0 : dFraction;
}

void CDeplaceurColonne::TermineGlissementMarque() {
  if (m_dFractionAnimation == -1.0 && m_nOrigineGlissement == -1) return;
  m_dFractionAnimation = -1.0;
  m_nOrigineGlissement = -1;
  if (m_table.hGetHwnd()) RedessineTitres();
}

void CDeplaceurColonne::Termine(int32_t nPositionDepot) {
  // TODO(usermodif): the move is a modification of the table's window, executed and recorded in its history so
  // that the user can undo it and the saved modifications keep it; until windows keep modifications, the column
  // moves at once.
  m_table.bDeplaceColonne(m_nColonne, nPositionDepot);
}
