// The image view's messages: the loading timer's ticks, size changes, the scroll bars and the private settings.
#include "controls/list/imageview/image_view_controller.h"

#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"

namespace {
// The directions of the drag scroll.
constexpr int32_t kAutoScrollForward = 0;
// DemarreDefilementAuto stores one of these two values in m_nSensDefilement before it restarts the
// timer.
constexpr int32_t kAutoScrollBack = 1;
}  // namespace

CControleurListeImage::CControleurListeImage(CChampListeImage* pclListe) : CControleurListe(pclListe) {}

CChampListeImage* CControleurListeImage::pclGetListeImage() const {
  // The downcast is unchecked. It holds because the constructor accepts nothing but a
  // CChampListeImage. A null list stays null through the cast, which is why the handlers test the
  // result before using it.
  return static_cast<CChampListeImage*>(pclGetListe());
}

const CControleur::Carte& CControleurListeImage::CarteMessages() const {
  // Built once, on the first call, then shared by all instances. The list controller's map is
  // passed in as the base that these entries extend.
  static const Carte carte(CControleurListe::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurListeImage::OnDefilementVerticalImage),
                               Entree(WM_HSCROLL, &CControleurListeImage::OnDefilementHorizontalImage),
                               Entree(ox::kMessageImageViewOptions, &CControleurListeImage::OnOptionsDessin),
                               Entree(ox::kMessageImageViewThumbnails, &CControleurListeImage::OnReglageVignette),
                               Entree(WM_ERASEBKGND, &CControleurListeImage::OnEffaceFond),
                           });
  return carte;
}

ox::Handled CControleurListeImage::OnMinuterie(ox::StateEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  // An identifier of 0 means that no loading timer is running, so a tick is matched against
  // m_nIdMinuterie only when one is set. Other ticks, such as those of the list's own timers, go
  // to the list controller.
  if (!pclListe || pclListe->m_nIdMinuterie == 0 ||
      static_cast<UINT_PTR>(evenement.nValeur) != pclListe->m_nIdMinuterie)
    return CControleurListe::OnMinuterie(evenement);
  // This comes after the identifier has been compared and before the mode is tested, so the
  // loading timer is stopped in both modes.
  pclListe->ArreteChargement();
  // In list mode the loading timer, once killed, is the list's like any other.
  if (!pclListe->bModeImage()) return CControleurListe::OnMinuterie(evenement);
  pclListe->ChargeImagesEnAttente();
  return ox::Handled::Yes;
}

ox::Handled CControleurListeImage::OnTaille(ox::SizeEvent& evenement) {
  // The list handles the new size first, so the grid is laid out after it. The list's answer is
  // returned whatever the grid does.
  const ox::Handled reponse = CControleurListe::OnTaille(evenement);
  // A zero lParam is a width and height of 0, as when the window is minimised. The grid keeps its
  // layout then.
  if (CChampListeImage* pclListe = pclGetListeImage(); pclListe && evenement.lParam != 0)
    pclListe->SurChangementTaille();
  return reponse;
}

LRESULT CControleurListeImage::OnDefilementVerticalImage(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return OnDefilementVertical(wParam, lParam);
  // With no rows there is nothing to scroll, but the request still counts as handled and does not
  // reach the list's scrolling.
  if (pclListe->nGetNbLignes() <= 0) return 0;
  const int32_t nCode = LOWORD(wParam);
  // The cast through int16_t keeps the sign of the high word: 0xFFFF reads as -1, not 65535.
  const int32_t nPosition = static_cast<int16_t>(HIWORD(wParam));
  if (pclListe->m_bRemplissageHorizontal)
    pclListe->Defile(nCode, nPosition);
  else
    pclListe->DefileTransversal(nCode, nPosition);
  return 0;
}

LRESULT CControleurListeImage::OnDefilementHorizontalImage(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return OnDefilementHorizontal(wParam, lParam);
  if (pclListe->nGetNbLignes() <= 0) return 0;
  const int32_t nCode = LOWORD(wParam);
  const int32_t nPosition = static_cast<int16_t>(HIWORD(wParam));
  // The mirror of the vertical handler. With horizontal fill the rows stack downwards, so this bar
  // moves across the scrolled axis; otherwise it moves along it.
  if (pclListe->m_bRemplissageHorizontal)
    pclListe->DefileTransversal(nCode, nPosition);
  else
    pclListe->Defile(nCode, nPosition);
  return 0;
}

LRESULT CControleurListeImage::OnOptionsDessin(WPARAM wParam, LPARAM /*lParam*/) {
  if (CChampListeImage* pclListe = pclGetListeImage()) pclListe->SetOptionsDessin(static_cast<uint32_t>(wParam));
  return 0;
}

LRESULT CControleurListeImage::OnReglageVignette(WPARAM wParam, LPARAM lParam) {
  if (CChampListeImage* pclListe = pclGetListeImage()) pclListe->SetReglageVignette(wParam, lParam);
  return 0;
}

LRESULT CControleurListeImage::OnEffaceFond(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  // A nonzero result tells Windows that the background is already erased, so it is not filled
  // before the grid paints over it. List mode keeps the default erasing.
  if (pclListe && pclListe->bModeImage()) return 1;
  return nProcDefaut(WM_ERASEBKGND, wParam, lParam);
}

// ---- The mouse

ox::Handled CControleurListeImage::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage() || pclListe->bEstDeroulanteOuPopup())
    return CControleurListe::OnBoutonGaucheRelache(evenement);
  // The drag scroll stops first so that no further tick extends the lasso, and the lasso ends
  // before the capture is given up.
  ArreteMinuterie();
  pclListe->FinLasso();
  LibereCapture();
  return ox::Handled::Yes;
}

ox::Handled CControleurListeImage::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage() || pclListe->m_pclComboProprietaire || m_bRedimension)
    return CControleurListe::OnSourisDeplacee(evenement);
  // A held button is not enough: without the capture, the press began elsewhere and the move is
  // plain hovering.
  const bool bGlisse = (evenement.wParam & MK_LBUTTON) && bACapture();
  // Watches the list across the calls below, which may end in its destruction. Continue() is
  // tested before the controller uses its own window again.
  const ox::KeepAlive alive(*pclListe);
  if (bGlisse && pclListe->bEstActif()) {
    pclListe->m_ptClicCourant = POINT{evenement.x, evenement.y};
    DemarreDefilementAuto(evenement.x, evenement.y);
  }
  // A point on the window's frame (its scroll bars) moves the lasso's corner but applies nothing.
  bool bNonClient = false;
  if (const HWND hWnd = pclListe->hGetHwnd()) {
    RECT client{};
    RECT fenetre{};
    ::GetClientRect(hWnd, &client);
    // The window rectangle is in screen coordinates and the client one is not, so the point is
    // converted for the second test alone. A point outside the whole window fails that test and
    // leaves bNonClient false, so a drag beyond the edge still applies.
    GetWindowRect(hWnd, &fenetre);
    POINT ecran{evenement.x, evenement.y};
    ClientToScreen(hWnd, &ecran);
    bNonClient = !PtInRect(&client, POINT{evenement.x, evenement.y}) && PtInRect(&fenetre, ecran);
  }
  pclListe->DeplacementSourisImage(bGlisse, evenement, bNonClient);
  if (!alive.Continue()) return ox::Handled::Yes;
  if (const HWND hWnd = hGetHwnd()) ox::DemandeSortieSouris(hWnd);
  return ox::Handled::Yes;
}

void CControleurListeImage::DemarreDefilementAuto(int32_t x, int32_t y) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) {
    CControleurListe::DemarreDefilementAuto(x, y);
    return;
  }
  RECT client{};
  GetRectClient(client);
  const bool bHorizontal = pclListe->m_bRemplissageHorizontal != 0;
  // Position and extent are both taken on the scrolled axis: y and the height with horizontal
  // fill, x and the width otherwise.
  const int32_t c = bHorizontal ? y : x;
  const int32_t E = bHorizontal ? client.bottom - client.top : client.right - client.left;
  int32_t nDistance = 0;
  // With an extent of 300, a position of 340 scrolls forward with a distance of 40, and -25
  // scrolls back with 25. Exactly 300 or 0 is still inside. Scrolling back also needs something
  // before the view: a first visible row other than 0, or a first row already shifted by at least
  // 1.
  if (c > E && !pclListe->bEstEnBas()) {
    nDistance = c - E;
    m_nSensDefilement = kAutoScrollForward;
  } else if (c < 0 && (pclListe->m_nPremiereLigneVisible != 0 || pclListe->m_nDecalagePremiereLigne >= 1)) {
    nDistance = -c;
    m_nSensDefilement = kAutoScrollBack;
  } else {
    // The mouse is back inside, or that end of the grid is reached, so a scroll already under way
    // must stop.
    ArreteMinuterie();
    return;
  }
  RelanceMinuterie(nDistance);
}

ox::Handled CControleurListeImage::OnMolette(ox::WheelEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return CControleurListe::OnMolette(evenement);
  // A true result means the turn has already been dealt with, so the grid does not move and
  // m_nResteMolette is left alone.
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  // Whole notches, a turn below one kept for the next.
  const int32_t nPas = evenement.bParPage ? evenement.nLignes : nPasMolette(evenement.nDelta, 1, m_nResteMolette);
  pclListe->MoletteImage(nPas);
  return ox::Handled::Yes;
}

// ---- The keys

ox::Handled CControleurListeImage::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !pclListe->bModeImage()) return CControleurListe::OnToucheEnfoncee(evenement);
  if (evenement.nMessageTouche != WM_KEYDOWN && evenement.nMessageTouche != WM_SYSKEYDOWN) return ox::Handled::No;
  // The result is ignored: the answer below depends on the message and key code alone, so a plain
  // key press is reported as handled even if the grid made no use of it.
  pclListe->bGereToucheGrille(evenement);
  // With Alt, only the horizontal scroll keys are taken: the system keys still work.
  if (evenement.nMessageTouche == WM_SYSKEYDOWN && evenement.nCodeTouche != VK_LEFT &&
      evenement.nCodeTouche != VK_RIGHT)
    return ox::Handled::No;
  return ox::Handled::Yes;
}

ox::Handled CControleurListeImage::OnToucheRelachee(ox::KeyEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  // Without a list the release is swallowed here, and does not reach the list controller as it
  // does in list mode.
  if (!pclListe) return ox::Handled::Yes;
  if (!pclListe->bModeImage()) return CControleurListe::OnToucheRelachee(evenement);
  pclListe->ToucheRelacheeImage();
  return ox::Handled::Yes;
}

// ---- The three-dimensional look

const CControleur::Carte& CControleurListeImage3D::CarteMessages() const {
  // Extends the image controller's map with its own entries for the two scroll messages, which
  // that map also holds. The 3D handlers call the image ones themselves when the 3D look is off.
  static const Carte carte(CControleurListeImage::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurListeImage3D::OnDefilementVertical3D),
                               Entree(WM_HSCROLL, &CControleurListeImage3D::OnDefilementHorizontal3D),
                           });
  return carte;
}

ox::Handled CControleurListeImage3D::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe) return ox::Handled::No;
  if (!pclListe->bMode3D()) return CControleurListeImage::OnBoutonGaucheEnfonce(evenement);
  // A press is swallowed when the list neither has the focus nor can take it, so no row is
  // clicked.
  if (!pclListe->bAFocus() && !pclListe->bPeutPrendreFocus()) return ox::Handled::Yes;
  // Only a press on one of the scene's panels is a press on a row.
  if (pclListe->nGetLigneEnPoint(evenement.x, evenement.y) >= 0) ApresClic(evenement);
  return ox::Handled::Yes;
}

ox::Handled CControleurListeImage3D::OnMolette(ox::WheelEvent& evenement) {
  CChampListeImage* pclListe = pclGetListeImage();
  // Here a missing list and the 3D look both answer No, which leaves the wheel unhandled by the
  // control.
  if (pclListe && !pclListe->bMode3D()) return CControleurListeImage::OnMolette(evenement);
  return ox::Handled::No;
}

LRESULT CControleurListeImage3D::OnDefilementVertical3D(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  // The && binds before the ?:, so a null list or the 3D look gives 0. Otherwise the image handler
  // runs, and it passes the request on to the list's scrolling when image mode is off.
  return pclListe && !pclListe->bMode3D() ? OnDefilementVerticalImage(wParam, lParam) : 0;
}

LRESULT CControleurListeImage3D::OnDefilementHorizontal3D(WPARAM wParam, LPARAM lParam) {
  CChampListeImage* pclListe = pclGetListeImage();
  return pclListe && !pclListe->bMode3D() ? OnDefilementHorizontalImage(wParam, lParam) : 0;
}
