// The layout of a window's controls when its client area changes size: the change against the reference size,
// one anchoring pass in one deferred batch, the satellites, the repaint; the offset pass of docked bars; the
// control zone of an MDI parent; and the background repaint after a size change.
#include <windows.h>

#include <algorithm>

#include <ox220obj/private_messages.h>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/deferred_window_positions.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/services/deferred_updates.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_size.h"

namespace {

// The size grip's side at 96 DPI.
constexpr int32_t kCotePoignee96 = ox::kGripSide96;
// The docking sides of a window: top, bottom, left, right.
constexpr int32_t kCotesAncrage = 4;
// The bars of an edge are packed against each other.
constexpr uint32_t kRangementBarresSerre = 0x1;

int32_t nMulDiv(int32_t n, int32_t nDpi) { return MulDiv(n, nDpi, ox::kDesignDpi); }

}  // namespace

// ---- Resize entry

void CFenetre::Redimensionne(int32_t nOptionsAppelant) {
  if (bEnCreation()) return;
  int32_t cx = 0;
  int32_t cy = 0;
  GetDeltaTaille(cx, cy);
  // While the user moves or sizes the window, the background that the change uncovers is repainted at once.
  if (bDeplacementEnCours()) {
    RECT rc{};
    if (bGetRectARedessinerApresTaille(cx, cy, rc)) InvalidateRect(hGetHwnd(), &rc, TRUE);
  }
  AppliqueAncrageChamps(cx, cy, nOptionsAppelant);
  // Bars docked at an edge stand in lines that the new width or height may change.
  if (cx != 0 || cy != 0) RangeBarresAncrables(0);
}

void CFenetre::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  CChamp::Redimensionne(nLargeur, nHauteur, nOptions);
  // A programmatic resize lays the controls out at once, whatever the size messages did meanwhile.
  Redimensionne(ox::kAncrageRedimensionnementProgramme);
}

// A window inside a host (an internal window) follows its host's size like a control; its own controls then follow
// it through its size change.
void CFenetre::AppliqueAncrage(const CParamAncrage& parametres) { CChamp::AppliqueAncrage(parametres); }

void CFenetre::AppliqueAncrage(int32_t dx, int32_t dy) {
  if (!m_taille.bSansAncrage) AppliqueAncrageChamps(dx, dy, ox::kAncrageRedimensionnementProgramme);
}

void CFenetre::SetTailleLayout(int32_t nLargeur, int32_t nHauteur) {
  if (!m_taille.bSansAncrage) Redimensionne(nLargeur, nHauteur, 0);
}

void CFenetre::CadreModifie(int32_t dx, int32_t dy) {
  OnTailleClientChangee(dx, dy);
  Redimensionne(0);
}

void CFenetre::GetDeltaTaille(int32_t& cx, int32_t& cy) {
  int32_t nLargeur = Geometrie().nLargeurClient;
  int32_t nHauteur = Geometrie().nHauteurClient;
  if (HWND hWnd = hGetHwnd()) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    nLargeur = rc.right - rc.left;
    nHauteur = rc.bottom - rc.top;
  }
  // With automatic scroll bars the controls are never squeezed below the design size: the bars show instead.
  if (bAscenseursActifs()) {
    nLargeur = std::max(nLargeur, m_taille.nLargeurDescriptionDpi);
    nHauteur = std::max(nHauteur, m_taille.nHauteurDescriptionDpi);
  }
  GetEcartReference(nLargeur, nHauteur, cx, cy);
}

// ---- The layout pass

void CFenetre::AppliqueAncrageChamps(int32_t dx, int32_t dy, int32_t nOptionsAppelant) {
  const HWND hWnd = hGetHwnd();
  if (m_ouverture.bPremiereDispositionEnAttente && dx == 0 && dy == 0 && !m_menus.hBarreEtat) {
    TermineDispositionInitiale();
    return;
  }
  SIZE& attente = m_taille.deltaRedessinEnAttente;
  if (attente.cx != 0 || attente.cy != 0) {
    RECT rc{};
    if (hWnd && bGetRectARedessinerApresTaille(attente.cx, attente.cy, rc)) InvalidateRect(hWnd, &rc, TRUE);
    attente = SIZE{};
  }
  const bool bComposition = bPeintParComposition();

  CListeMajDifferee maj;
  CDeferWindowPos lot(m_conteneur.nGetNbChamps() + 1);
  CParamAncrage parametres{&lot, hWnd, dx, dy, &maj};
  parametres.nOptionsAppelant = nOptionsAppelant;

  // The status bar moves in the same batch as the controls, to its place at the bottom (inside the frame margins
  // where the window keeps them).
  if (m_menus.hBarreEtat) {
    RECT rcBarre{};
    GetRectBarreEtat(rcBarre);
    lot.Ajoute(m_menus.hBarreEtat, rcBarre, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  }
  CChamp* pclPoignee = m_menus.pclPoignee;
  if (pclPoignee && pclPoignee->hGetHwnd() && IsWindowVisible(pclPoignee->hGetHwnd())) {
    if (m_liens.bFenetreMarquee) {
      pclPoignee->SetReferencePosition(m_taille.nLargeurReference - nMulDiv(kCotePoignee96, m_taille.nDpiX),
                                       m_taille.nHauteurReference - nMulDiv(kCotePoignee96, m_taille.nDpiY), 0);
    }
    pclPoignee->AppliqueAncrage(parametres);
  }
  if (!m_taille.bSansAncrage) {
    m_conteneur.AppliqueAncrageEnfants(parametres);
    lot.Applique();
    // Once every control stands at its new place, the splitters come back inside the room of their neighbours.
    ox::ReferenceSnapshot<CChamp> champs;
    m_conteneur.CopieListeChamps(champs);
    for (CChamp* pclChamp : champs) pclChamp->RestreintAuxLimites(maj);
  }
  // TODO(usermodif): the end-user modification overlay takes the window's size.
  lot.Applique();
  // On the first layout the size grip and the drawn menu bar stay above the controls.
  if (m_ouverture.bPremiereDispositionEnAttente && pclPoignee && pclPoignee->hGetHwnd()) PlaceChampsPropresAuDessus(0);

  const bool bClipEnfants = hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CLIPCHILDREN) != 0;
  // A shaped window takes the region of its new size from the points it keeps.
  const bool bForme = bClipEnfants && m_cadre.bFormePersonnalisee;
  if (bForme) MetAJourRegion(false);
  // While the window's drawing is suspended, its layout waits: nothing is painted now.
  const bool bDiffere = bEstSuspendu();
  if (!bComposition) {
    if (hWnd && dx != 0 && bEstDroiteAGauche()) InvalidateRect(hWnd, nullptr, TRUE);
    if (bClipEnfants && !bDiffere) UpdateWindow(hWnd);
    maj.Execute();
  } else {
    // A composed window paints once, at once, rather than through the paint messages of each child.
    maj.Execute();
    if (bClipEnfants) RedessineMaintenant(nullptr);
  }
  // The new region may uncover parts that the deferred updates did not paint.
  if (bForme && !bDiffere) UpdateWindow(hWnd);
  if (m_menus.hBarreEtat) {
    SetWindowPos(m_menus.hBarreEtat, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  }
  ox::ReplaceBarreRTF(m_menus.pclBarreRTF);
  if (m_ouverture.bPremiereDispositionEnAttente) TermineDispositionInitiale();
}

bool CFenetre::bPeintParComposition() {
  const HWND hWnd = hGetHwnd();
  return hWnd && (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_COMPOSITED) != 0;
}

void CFenetre::TermineDispositionInitiale() {
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) {
      pclChamp->RestaureEtatMemorise();
      pclChamp->FinInitialisation();
    }
  }
  m_ouverture.bPremiereDispositionEnAttente = 0;
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->ApresRestauration();
  }
  if (m_description.bZonesAncrage && bContientBarreAncrable()) RecalculeZonesAncrage();
}

bool CFenetre::bContientBarreAncrable() {
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = m_conteneur.pclGetChamp(i);
    if (pclChamp && pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::DockableBar)) return true;
  }
  return false;
}

void CFenetre::NotifieBarresFlottantes(WPARAM nCommande) {
  if (!bContientBarreAncrable()) return;
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs)
    if (const HWND hCadre = pclChamp->hGetCadreFlottant())
      SendMessageW(hCadre, ox::kMessageFloatingFrameCommand, nCommande, 0);
}

void CFenetre::RecalculeZonesAncrage() { RangeBarresAncrables(kRangementBarresSerre); }

void CFenetre::RangeBarresAncrables(uint32_t nDrapeaux) {
  CChamp* pclBarre = nullptr;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps() && !pclBarre; ++i) {
    CChamp* pclChamp = m_conteneur.pclGetChamp(i);
    if (pclChamp && pclChamp->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::DockableBar))
      pclBarre = pclChamp;
  }
  if (!pclBarre) return;
  // Any bar arranges the bars of an edge: the top, the bottom, the left and the right, in that order.
  const ox::KeepAlive alive(*pclBarre);
  for (int32_t nCote = 0; nCote < kCotesAncrage && alive.Continue(); ++nCote)
    pclBarre->RangeBarresDuCote(nCote, nDrapeaux);
}

// ---- The offset pass of a docked bar

void CFenetre::DecaleChamps(ox::ControlFilter* pclFiltre, int32_t dx, int32_t dy, bool bHautGauche) {
  const HWND hWnd = hGetHwnd();
  CListeMajDifferee maj;
  CDeferWindowPos lot(m_conteneur.nGetNbChamps() + 1);
  RECT rcClient{};
  if (hWnd) GetClientRect(hWnd, &rcClient);

  ox::ReferenceSnapshot<CChamp> enfants;
  for (int32_t i = 0; i < m_conteneur.nGetNbChamps(); ++i) enfants.Add(m_conteneur.pclGetChamp(i));
  for (CChamp* pclChamp : enfants) {
    ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage();
    if (pclFiltre && pclFiltre->bExclut(*pclChamp)) {
      if (pclAncrage) pclAncrage->nDrapeaux = 0;
      continue;
    }
    const uint16_t nDrapeaux = pclAncrage ? pclAncrage->nDrapeaux : 0;
    const bool bDocke = (dy != 0 && (nDrapeaux & ox::kAnchorVerticalSplitters)) ||
                        (dx != 0 && (nDrapeaux & ox::kAnchorHorizontalSplitters));
    if (pclAncrage && bHautGauche) {
      // Controls anchored to the far edge stay, the others move by the amount, and those that stretch shrink.
      uint16_t nPasse = 0;
      if (!(nDrapeaux & ox::kAnchorLeft)) nPasse |= ox::kAnchorLeft;
      if (!(nDrapeaux & ox::kAnchorTop)) nPasse |= ox::kAnchorTop;
      if (nDrapeaux & ox::kAnchorHeight) nPasse |= ox::kAnchorHeightShrinks;
      if (nDrapeaux & ox::kAnchorWidth) nPasse |= ox::kAnchorWidthShrinks;
      if (dy != 0 && (nDrapeaux & ox::kAnchorVerticalSplitters) &&
          pclChamp->pclGetSeparateurAncrage(ox::kSplitterAxisVertical, ox::kSplitterBefore))
        nPasse &= static_cast<uint16_t>(~ox::kAnchorHeightShrinks);
      if (dx != 0 && (nDrapeaux & ox::kAnchorHorizontalSplitters) &&
          pclChamp->pclGetSeparateurAncrage(ox::kSplitterAxisHorizontal, ox::kSplitterBefore))
        nPasse &= static_cast<uint16_t>(~ox::kAnchorWidthShrinks);
      pclAncrage->nDrapeaux = nPasse;
    }
    if (bDocke && !bHautGauche) {
      // A docked control follows the window's whole change since its reference.
      int32_t nEcartX = 0;
      int32_t nEcartY = 0;
      GetEcartReference(rcClient.right, rcClient.bottom, nEcartX, nEcartY);
      const CParamAncrage parametres{&lot, hWnd, nEcartX + dx, nEcartY + dy, &maj};
      pclChamp->AppliqueAncrage(parametres);
    } else {
      // The control starts from where it stands; a splitter forgets how far it was dragged from its old reference.
      pclChamp->FixeReference(ox::kReferenceForgetsDisplacement);
      const CParamAncrage parametres{&lot, hWnd, dx, dy, &maj};
      pclChamp->AppliqueAncrage(parametres);
      pclChamp->FixeReference(0);
      if (m_liens.bFenetreMarquee) pclChamp->MemorisePosition96();
    }
    if (pclAncrage) pclAncrage->nDrapeaux = nDrapeaux;
  }
  lot.Applique();
  maj.Execute();
  m_taille.nLargeurReference = rcClient.right;
  m_taille.nHauteurReference = rcClient.bottom;
  PlacePoignee();

  if (m_mdi.bParentMdi()) {
    RECT& marges = m_taille.rcZoneChamps;
    const int32_t dx96 = MulDiv(dx, ox::kDesignDpi, m_taille.nDpiX);
    const int32_t dy96 = MulDiv(dy, ox::kDesignDpi, m_taille.nDpiY);
    if (bHautGauche) {
      marges.top += dy96;
      marges.left += dx96;
    } else {
      marges.bottom -= dy96;
      marges.right -= dx96;
    }
    marges.left = std::max<LONG>(marges.left, 0);
    marges.top = std::max<LONG>(marges.top, 0);
    marges.right = std::max<LONG>(marges.right, 0);
    marges.bottom = std::max<LONG>(marges.bottom, 0);
    SetZoneChamps(marges);
  }
}

// ---- Control zone and MDI client

void CFenetre::GetRectZoneChamps(RECT& rc) {
  rc = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (HWND hWnd = hGetHwnd()) GetClientRect(hWnd, &rc);
  const RECT& marges = m_taille.rcZoneChamps;
  rc.left += nMulDiv(marges.left, m_taille.nDpiX);
  rc.top += nMulDiv(marges.top, m_taille.nDpiY);
  rc.right -= nMulDiv(marges.right, m_taille.nDpiX);
  rc.bottom -= nMulDiv(marges.bottom, m_taille.nDpiY);
  if (m_menus.hBarreEtat && IsWindowVisible(m_menus.hBarreEtat)) {
    RECT rcBarre{};
    GetWindowRect(m_menus.hBarreEtat, &rcBarre);
    rc.bottom -= rcBarre.bottom - rcBarre.top;
  }
  rc.bottom = std::max(rc.bottom, rc.top);
  rc.right = std::max(rc.right, rc.left);
}

void CFenetre::SetTypeMDI(int32_t nType) {
  if (nType == m_mdi.nTypeFenetre) return;
  const bool bEtaitParent = m_mdi.bParentMdi();
  m_mdi.nTypeFenetre = nType;
  const bool bParent = m_mdi.bParentMdi();
  const HWND hWnd = hGetHwnd();
  if (hWnd && bEtaitParent != bParent) {
    if (bParent)
      CreeClientMDI();
    else
      LibereClientMDI();
  }
  // The caption of an MDI parent carries its maximised child's title: it is composed again, and the MDI client
  // learns the frame's own title from it.
  if (bEtaitParent != bParent) {
    const CChaine titre = sGetTitre();
    SetTitre(titre.pszOuVide());
  }
  if (!hWnd) return;
  AppliqueStyleFenetre();
  InvalidateRect(hWnd, nullptr, TRUE);
}

// ---- Background repaint after a size change

namespace {
// What a frame image repaints of the window it is drawn on.
class RepeintFenetre final : public ox::IRepaintTarget {
 public:
  explicit RepeintFenetre(CFenetre& fenetre) : m_fenetre(fenetre) {}
  void Invalide(const RECT& rect, uint32_t nDrapeaux) override { m_fenetre.Invalide(&rect, nDrapeaux); }

 private:
  CFenetre& m_fenetre;
};
}  // namespace

bool CFenetre::bGetRectARedessinerApresTaille(int32_t dx, int32_t dy, RECT& rc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  RECT rcClient{};
  GetClientRect(hWnd, &rcClient);
  // The copy of what lies under a glass frame: the band at the bottom that a vertical change moves is painted again,
  // children too.
  if (m_peinture.pclArrierePlan && dy != 0) {
    const int32_t y = dy > 0 ? rcClient.bottom - dy : rcClient.bottom + 2 * dy;
    const RECT bande{0, y, rcClient.right, rcClient.bottom};
    RedrawWindow(hWnd, &bande, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  // An MDI parent's picture lies in its MDI client, which is painted again whole.
  if (m_mdi.bParentMdi() && (m_cadre.bImageCadre || !m_mdi.sImageMDI.bVide())) {
    if (const HWND hClient = hGetClientMDI()) InvalidateRect(hClient, nullptr, TRUE);
    return false;
  }
  if (m_peinture.bFond) {
    rc = RECT{0, 0, rcClient.right, rcClient.bottom};
    return true;
  }
  if (bModeCadreEtendu()) {
    // The frame drawn in the client area: its inner part, widened on the side that moved.
    RECT interieur{};
    GetRectInterieurVerre(rcClient, interieur);
    if (dx > 0)
      interieur.left -= dx;
    else if (dx < 0)
      interieur.right -= dx;
    RedrawWindow(hWnd, &interieur, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  if (m_cadre.bImageCadre) {
    // The frame image repaints what the resize changed of it, above a status bar that stands outside it.
    const int32_t nBarre = bBarreEtatAvecMarges() ? 0 : nGetHauteurBarreEtat();
    RepeintFenetre cible(*this);
    m_cadre.imageCadre.InvalideRedimension(cible, rcClient.right - dx, rcClient.bottom - nBarre - dy, rcClient.right,
                                           rcClient.bottom - nBarre);
    return false;
  }
  // TODO(draw): a background image aligned to the bottom-right corner or stretched to the window repaints the
  // part of it that moved, once the window's background object is drawn.
  return false;
}

void CFenetre::OnTailleClientChangee(int32_t dx, int32_t dy) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  if (bGetRectARedessinerApresTaille(dx, dy, rc)) InvalidateRect(hWnd, &rc, TRUE);
  if (dx != 0 && bMenuDessine()) {
    // The drawn menu bar follows the new width: the band that it gains or loses at its right end is painted again.
    RECT zone{};
    GetRectZoneClient(zone, false);
    if (CChamp* pclBarre = m_menus.pclBarreMenu; pclBarre && pclBarre->hGetHwnd()) {
      const int32_t nLargeur = zone.right - zone.left;
      const int32_t nHauteur = zone.bottom - zone.top;
      if (pclBarre->Geometrie().nHauteur != nHauteur) InvalidateRect(hWnd, nullptr, TRUE);
      pclBarre->SetTaille96(pclBarre->nDpiVers96(nLargeur), pclBarre->nDpiVers96(nHauteur));
      pclBarre->SetTaille(nLargeur, nHauteur);
      pclBarre->Invalide(nullptr, 0);
    }
    RECT bande = dx > 0 ? RECT{zone.right, zone.top, zone.right + dx, zone.bottom}
                        : RECT{zone.right + dx, zone.top, zone.right, zone.bottom};
    RedrawWindow(hWnd, &bande, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  // The panes that share the width, and those that show a live value, follow the new size.
  if (CBarreMessage* pclEtat = m_menus.pclBarreEtat; pclEtat && pclEtat->nGetNbCases() > 0) pclEtat->RafraichitCases();
}
