#include "controls/edit/edit/edit_controller.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/clickable_zones.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/preview/file_preview.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"
#include "masks/mask.h"
#include <ox220obj/private_messages.h>

namespace {
// The input box gives the edit its window format (wParam), as a request (`ox::nEnvoieRequete`).
constexpr UINT kMessageFormatMasque = 0x748;
// Data binding asks an edit with a currency conversion for its difference (the number that a bound list's
// loading posts to a list).
constexpr UINT kMessageEcartDevise = ox::kMessageLoadingDone;
// The automatic scroll bars are brought up to date.
constexpr UINT kMessageMajAscenseurs = ox::kMessageEditScrollBarsUpdate;
// The text mask of file names: a dropped file gives its name and extension, without its folder.
constexpr int32_t kMasqueNomFichier = 16;
// The redraw of a control whose text scrolled over what lies behind it.
constexpr uint32_t kRedessinDefilement = 0x8;
// The farthest, in pixels, that the third click of a triple click may lie from the double click.
constexpr double kEcartTripleClic = 10.0;
// A move shorter than this, in both directions, just after a focusing click keeps the whole selection it made.
constexpr int32_t kDeplacementIgnore = 8;
// The timer of the cue text's fade, and that of the delayed detection of links.
constexpr WPARAM kMinuterieFondu = 0x9A5;
constexpr WPARAM kMinuterieLiens = 0x346;

// The command that the edit posts to itself when its context menu has closed (identifier -1).
constexpr WORD kCommandeFinMenu = 0xFFFF;
constexpr LPARAM kParametreFinMenu = 0xFFFF;
// The currency menu's commands: the index of the first currency code.
constexpr WORD kPremiereCommandeDevise = 0x1B6D;
constexpr WORD kDerniereCommandeDevise = 0x1B80;
// Reasons of the focus taken by a press of the right button, of the toolbar hidden on request.
constexpr int32_t kFocusClicDroit = 2;
constexpr int32_t kMasqueBarreSurDemande = 0;
constexpr int32_t kMasqueBarreCachee = 1;
// The edit's vertical scrolling asked by its window's own message.
constexpr int32_t kDefilementMessage = 0;
// The links of the edit are detected again, from another thread.
constexpr UINT kMessageDetecteLiens = 0x756;

// Clips the window to its client area, the text, for the time of a step in which the system's edit would draw its
// own frame over the control's (a themed window; any window with bToujours); false when nothing was clipped.
bool bDecoupeZoneTexte(CChamp& champ, bool bToujours) {
  const HWND hWnd = champ.hGetHwnd();
  if (!hWnd || champ.Geometrie().bRegionGelee || !IsWindowVisible(hWnd) || (!bToujours && !champ.bThemeActif()))
    return false;
  // A window region is in the coordinates of the whole window, frame included.
  RECT client{};
  GetClientRect(hWnd, &client);
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  OffsetRect(&client, -fenetre.left, -fenetre.top);
  const HRGN hRegion = CreateRectRgnIndirect(&client);
  if (!hRegion) return false;
  // The window owns the region once it is set.
  if (SetWindowRgn(hWnd, hRegion, FALSE)) return true;
  DeleteObject(hRegion);
  return false;
}
void RetireDecoupe(HWND hWnd) {
  if (hWnd) SetWindowRgn(hWnd, nullptr, FALSE);
}

// Touch input, looked up by name: older systems have none.
using PfnRegisterTouchWindow = BOOL(WINAPI*)(HWND, ULONG);
using PfnGetTouchInputInfo = BOOL(WINAPI*)(HTOUCHINPUT, UINT, PTOUCHINPUT, int);
using PfnPhysicalToLogicalPoint = BOOL(WINAPI*)(HWND, LPPOINT);
constexpr LONG kCentiemesParPixel = 100;  // a touch position's unit: a hundredth of a physical pixel
constexpr int kMargeToucherBouton = 10;   // pixels around the reveal button that a tap still hits
template <typename Fonction>
Fonction pfnUser32(const char* pszNom) {
  const HMODULE hUser = GetModuleHandleW(L"User32.dll");
  return hUser ? reinterpret_cast<Fonction>(reinterpret_cast<void*>(GetProcAddress(hUser, pszNom))) : nullptr;
}
}  // namespace

CControleurSaisieBase::CControleurSaisieBase(CChampSaisie* pclSaisie) : CControleurStandard(pclSaisie) {}

CChampSaisie* CControleurSaisieBase::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

const CControleur::Carte& CControleurSaisieBase::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_CTLCOLOREDIT, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_CTLCOLORSTATIC, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_CTLCOLORBTN, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_CHAR, &CControleurSaisieBase::OnCaractere),
                               Entree(WM_LBUTTONDBLCLK, &CControleurSaisieBase::OnDoubleClic),
                               Entree(WM_IME_STARTCOMPOSITION, &CControleurSaisieBase::OnDebutComposition),
                               Entree(WM_IME_ENDCOMPOSITION, &CControleurSaisieBase::OnFinComposition),
                               Entree(WM_CUT, &CControleurSaisieBase::OnCouper),
                               Entree(WM_COPY, &CControleurSaisieBase::OnProcDefautSaisie),
                               Entree(WM_PASTE, &CControleurSaisieBase::OnColler),
                               Entree(WM_DROPFILES, &CControleurSaisieBase::OnFichiersDeposes),
                               Entree(WM_CLEAR, &CControleurSaisieBase::OnCommandeTexte),
                               Entree(WM_UNDO, &CControleurSaisieBase::OnCommandeTexte),
                               Entree(WM_MOUSEHOVER, &CControleurSaisieBase::OnSansEffet),
                               Entree(WM_MOUSELEAVE, &CControleurSaisieBase::OnSansEffet),
                               Entree(kMessageEcartDevise, &CControleurSaisieBase::OnEcartDevise),
                               Entree(ox::kMessageTexteVue, &CControleurSaisieBase::OnTexteVue),
                               Entree(kMessageFormatMasque, &CControleurSaisieBase::OnFormatMasque),
                               Entree(kMessageMajAscenseurs, &CControleurSaisieBase::OnMajAscenseurs),
                               Entree(ox::kMessageReflectCommand, &CControleurSaisieBase::OnNotificationReflechie),
                               Entree(WM_SYSCOMMAND, &CControleurSaisieBase::OnCommandeSysteme),
                               Entree(WM_SIZE, &CControleurSaisieBase::OnTailleSaisie),
                               Entree(WM_NCHITTEST, &CControleurSaisieBase::nTesteZone),
                               Entree(WM_WINDOWPOSCHANGED, &CControleurSaisieBase::OnPositionChangee),
                               Entree(WM_CONTEXTMENU, &CControleurSaisieBase::OnMenuContextuel),
                               Entree(WM_COMMAND, &CControleurSaisieBase::OnCommande),
                               Entree(WM_HSCROLL, &CControleurSaisieBase::OnDefilementHorizontal),
                               Entree(WM_VSCROLL, &CControleurSaisieBase::OnDefilementVertical),
                               Entree(WM_TOUCH, &CControleurSaisieBase::OnToucher),
                               Entree(ox::kMessageHideFormatToolbar, &CControleurSaisieBase::OnMasqueBarre),
                               Entree(ox::kMessageInputAssistance, &CControleurSaisieBase::OnVerificationImmediate),
                               Entree(ox::kMessageEditKeepSelection, &CControleurSaisieBase::OnGardeSelection),
                               Entree(kMessageDetecteLiens, &CControleurSaisieBase::OnDetecteLiens),
                           });
  return carte;
}

LRESULT CControleurSaisieBase::OnCouleurs(WPARAM wParam, LPARAM lParam) {
  auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclGetChamp()->pclGetVue());
  const HBRUSH hBrosse = pclVue ? pclVue->hCouleursFenetre(reinterpret_cast<HDC>(wParam)) : nullptr;
  if (hBrosse) return reinterpret_cast<LRESULT>(hBrosse);
  return nProcDefaut(nMessageCourant(), wParam, lParam);
}

LRESULT CControleurSaisieBase::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  RECT* pPremier = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  if (!pPremier || !pclGetChamp()) return CControleurStandard::OnNcCalcSize(wParam, lParam);
  const RECT exterieur = *pPremier;
  CChampSaisie* pclSaisie = pclGetSaisie();
  pclSaisie->PrepareCadres(exterieur.right - exterieur.left, exterieur.bottom - exterieur.top);
  const LRESULT lResultat = CControleurStandard::OnNcCalcSize(wParam, lParam);
  // A moved top edge moves the text: the whole client area is drawn again.
  return pclSaisie->bPlaceZoneTexte(exterieur, *pPremier) ? 0 : lResultat;
}

LRESULT CControleurSaisieBase::ExecuteCommandeEdition(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  ox::EditMessage message{pclSaisie->hGetHwnd(), nMessage, wParam, lParam};
  return pclSaisie->nTraiteMessageTexte(message);
}

LRESULT CControleurSaisieBase::OnCaractere(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->bAFocus()) return 0;
  ox::EditMessage message{pclSaisie->hGetHwnd(), WM_CHAR, wParam, lParam};
  return pclSaisie->OnCaractere(message);
}

bool CControleurSaisieBase::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie && evenement.nMessageTouche == WM_KEYDOWN && pclSaisie->m_pclMasque)
    pclSaisie->m_pclMasque->SetMoinsPaveNumerique(evenement.nCodeTouche == VK_SUBTRACT);
  return false;
}

ox::Handled CControleurSaisieBase::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // The edit hands the key to its window itself, through its change detection, when it lets it through.
  pclSaisie->SimuleToucheEnfoncee(evenement.wParam, evenement.lParam, evenement.nMessageTouche);
  return ox::Handled::Yes;
}

LRESULT CControleurSaisieBase::OnCouper(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  // A date or time keeps its separators: cutting copies the selection and clears the digits through the mask.
  if (!pclSaisie->bEstDateOuHeure()) return ExecuteCommandeEdition(WM_CUT, wParam, lParam);
  ExecuteCommandeEdition(WM_COPY, 0, 0);
  return ExecuteCommandeEdition(WM_CLEAR, 0, 0);
}

LRESULT CControleurSaisieBase::OnColler(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->bEstActif()) return 0;
  int32_t nDebut = 0, nFin = 0;
  pclSaisie->GetSelection(nDebut, nFin);
  // A rich edit's links follow the paste through the change processing that the pasted text goes through.
  if (pclSaisie->bEstRTF() || pclSaisie->m_bMultiligne) return ExecuteCommandeEdition(WM_PASTE, wParam, lParam);
  CChaine sColle;
  pclSaisie->LitTextePressePapier(sColle);
  if (sColle.bVide()) return 0;
  CChaine sFiltre;
  pclSaisie->FiltreTexteColle(sColle.pszOuVide(), nDebut, sFiltre);
  if (sFiltre.bEgalChaine(sColle)) return ExecuteCommandeEdition(WM_PASTE, wParam, lParam);
  // A filtered text replaces the selection itself: the clipboard keeps what the user put on it, every format.
  pclSaisie->InsereTexte(sFiltre.pszOuVide());
  return 0;
}

LRESULT CControleurSaisieBase::OnCommandeTexte(WPARAM wParam, LPARAM lParam) {
  return pclGetSaisie() ? ExecuteCommandeEdition(nMessageCourant(), wParam, lParam) : 0;
}

LRESULT CControleurSaisieBase::OnProcDefautSaisie(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(nMessageCourant(), wParam, lParam);
}

LRESULT CControleurSaisieBase::OnSansEffet(WPARAM, LPARAM) { return 0; }

LRESULT CControleurSaisieBase::OnTexteVue(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // The text is read only at an address that the view itself sends: another program's number is no text.
  const auto* pszTexte = reinterpret_cast<const wchar_t*>(wParam);
  if (pclSaisie && ox::bRequeteEnregistree(ox::kMessageTexteVue, pszTexte)) pclSaisie->SetTexteFenetre(pszTexte);
  return 0;
}

LRESULT CControleurSaisieBase::OnEcartDevise(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->m_nConversion || !pclSaisie->m_pclConversion) return 0;
  // The asker gives the size of the record it holds at lParam: the whole amount and the currency code are written
  // only into a record of the right size, never into a shorter one, and only at an address that the library itself
  // sends (any program can send the message, with any number in lParam).
  auto* pEcart = reinterpret_cast<ox::CurrencyDifference*>(lParam);
  if (!pEcart || wParam != sizeof(ox::CurrencyDifference) || !ox::bRequeteEnregistree(kMessageEcartDevise, pEcart))
    return 0;
  pclSaisie->m_pclConversion->CalculeEcart(*pclSaisie, pEcart->montant, pEcart->nDevise);
  return 1;
}

ox::Handled CControleurSaisieBase::OnMolette(ox::WheelEvent& evenement) {
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // The edit part of a combo box hands the wheel to its open drop-down, else to its combo.
  if (CChampCombo* pclCombo = pclSaisie->pclGetComboHote()) {
    CChampListe* pclListe = pclCombo->pclGetListe();
    const HWND hCible =
        pclListe && pclListe->hGetHwnd() && pclCombo->bListeOuverte() ? pclListe->hGetHwnd() : pclCombo->hGetHwnd();
    if (hCible) SendMessageW(hCible, WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
    return ox::Handled::Yes;
  }
  // The edit steps its value at a point of the whole control, its frame included.
  POINT point{evenement.x, evenement.y};
  if (const HWND hWnd = pclSaisie->hGetHwnd()) {
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    POINT origine{};
    ClientToScreen(hWnd, &origine);
    point.x += origine.x - fenetre.left;
    point.y += origine.y - fenetre.top;
  }
  if (pclSaisie->bOnMoletteSouris(evenement.nDelta, point.x, point.y)) return ox::Handled::Yes;
  if (!pclSaisie->m_bMultiligne) {
    // The open pop-up list scrolls its rows: the container under the edit stays where it is.
    if (pclSaisie->m_bPopupOuvert && pclSaisie->m_pclPopup && pclSaisie->m_pclPopup->hGetHwnd()) {
      SendMessageW(pclSaisie->m_pclPopup->hGetHwnd(), WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
      return ox::Handled::Yes;
    }
    return RouteMolette(evenement);
  }
  // The system's edit draws its frame over at each line it scrolls: the window shows nothing meanwhile, and its
  // frame is drawn once afterwards.
  const ox::KeepAlive alive(pclSaisie);
  pclSaisie->GeleRegion(0);
  const bool bDecoupe = pclSaisie->Geometrie().bRegionGelee;
  nProcDefaut(WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
  if (!alive.HasNativeWindow()) return ox::Handled::Yes;
  if (bDecoupe) {
    pclSaisie->DegeleRegion();
    const RECT rien{};
    RedrawWindow(pclSaisie->hGetHwnd(), &rien, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE);
  }
  // Ctrl+wheel zooms a rich edit: its visible links move with the text.
  if (pclSaisie->bEstRTF() && ox::bToucheEnfoncee(VK_CONTROL) && pclSaisie->bZonesLiensVisibles() &&
      pclSaisie->m_pclLiens)
    pclSaisie->ActualiseLiens(true, -1);
  return ox::Handled::Yes;
}

LRESULT CControleurSaisieBase::OnDoubleClic(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !ox::bToucheEnfoncee(VK_LBUTTON)) return 0;
  // The focus left the edit between the two presses (the keyboard moved it on): the second press is a first one
  // for the edit, which takes the focus as a press does.
  if (!pclSaisie->bAFocus()) {
    m_nTickDoubleClic = 0;
    pclSaisie->SourisBoutonGaucheEnfonce(wParam, lParam);
    return 0;
  }
  m_nTickDoubleClic = GetTickCount();
  m_xDoubleClic = static_cast<int16_t>(LOWORD(lParam));
  m_yDoubleClic = static_cast<int16_t>(HIWORD(lParam));
  return nProcDefaut(WM_LBUTTONDBLCLK, wParam, lParam);
}

ox::Handled CControleurSaisieBase::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  pclSaisie->DetruitApercuFichier();
  if (m_nTickDoubleClic && pclSaisie->bAFocus() && GetTickCount() - m_nTickDoubleClic < GetDoubleClickTime()) {
    const double dx = evenement.x - m_xDoubleClic;
    const double dy = evenement.y - m_yDoubleClic;
    if (static_cast<int32_t>(std::sqrt(dx * dx + dy * dy)) <= kEcartTripleClic) {
      pclSaisie->SetSelection(0, -1, true);
      return ox::Handled::Yes;
    }
  }
  m_nTickDoubleClic = 0;
  pclSaisie->SourisBoutonGaucheEnfonce(evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurSaisieBase::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // A password's pressed reveal button is released, and the release does nothing else.
  if (pclSaisie->m_bMotDePasse && pclSaisie->bRevelationEnfoncee()) {
    pclSaisie->RelacheRevelation();
    return ox::Handled::Yes;
  }
  if (pclSaisie->bZonesLiensVisibles()) {
    const ox::KeepAlive alive(pclSaisie);
    bool bPris = false;
    pclSaisie->m_pclLiens->GereSouris(WM_LBUTTONUP, evenement.wParam, evenement.lParam, bPris);
    if (bPris || !alive.HasNativeWindow()) return ox::Handled::Yes;
  }
  pclSaisie->m_bSelectionToutEnAttente = false;
  nProcDefaut(WM_LBUTTONUP, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurSaisieBase::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // The last position of the mouse places a context menu opened without a click.
  pclSaisie->m_xClicDroit = evenement.x;
  pclSaisie->m_yClicDroit = evenement.y;
  const bool bBouton = ox::bToucheEnfoncee(VK_LBUTTON);
  // The focusing click sets the pending flag only for an edit that selects its whole text on entry.
  if (pclSaisie->bSelectionTotaleEnEntree() && pclSaisie->m_bSelectionToutEnAttente &&
      std::abs(evenement.x - pclSaisie->m_xClicSelection) < kDeplacementIgnore &&
      std::abs(evenement.y - pclSaisie->m_yClicSelection) < kDeplacementIgnore)
    return ox::Handled::Yes;
  const ox::KeepAlive alive(pclSaisie);
  if (pclSaisie->bZonesLiensVisibles()) {
    bool bPris = false;
    pclSaisie->m_pclLiens->GereSouris(WM_MOUSEMOVE, evenement.wParam, evenement.lParam, bPris);
    if (!alive.HasNativeWindow()) return ox::Handled::Yes;
  }
  // A plain edit that extends its selection scrolls its text under the frame: the window is clipped to its text
  // for the time of it, and the moves that the scrolling queued are dropped.
  const bool bDecoupe = !pclSaisie->bEstRTF() && bDecoupeZoneTexte(*pclSaisie, false);
  m_bBoutonPendantDeplacement = bBouton;
  nProcDefaut(WM_MOUSEMOVE, evenement.wParam, evenement.lParam);
  m_bBoutonPendantDeplacement = false;
  if (!alive.HasNativeWindow()) return ox::Handled::Yes;
  if (bDecoupe) {
    RetireDecoupe(pclSaisie->hGetHwnd());
    MSG message;
    while (PeekMessageW(&message, pclSaisie->hGetHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
  }
  // The control's own colour: the field's window takes the window colour for the default.
  uint32_t nCouleur = 0;
  pclSaisie->GetCouleurFond(nCouleur);
  if (bBouton && bCouleurParDefaut(nCouleur)) {
    // Without a background of its own, a selection that scrolls the text leaves what lies behind it to redraw.
    CChamp* pclCombo = nullptr;
    if (pclSaisie->bEstPartieCombo(&pclCombo) && pclCombo) {
      pclSaisie->Invalide(nullptr, kRedessinDefilement);
      pclCombo->Invalide(nullptr, kRedessinDefilement);
    } else if (pclSaisie->m_eCadrage != ox::kEditLeft) {
      pclSaisie->Invalide(nullptr, kRedessinDefilement);
    }
  }
  // Over the text, a frame button drawn hovered goes back to its normal look.
  if (pclSaisie->nGetEtatBoutonCadre() == ox::kBoutonCadreSurvole)
    pclSaisie->SetEtatBoutonCadre(ox::kBoutonCadreNormal);
  return ox::Handled::Yes;
}

// ---- Focus

LRESULT CControleurSaisieBase::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return CControleurStandard::OnSetFocus(wParam, lParam);
  if (!pclSaisie->bEstRTF() && !pclSaisie->m_bClicEnCours) pclSaisie->RestaureSelectionSauvee();
  const ox::KeepAlive alive(*pclSaisie);
  // A focus given to an edit of a window not shown yet: the window is shown out of sight for the time of it, so
  // that the system's edit makes its caret.
  CChamp* pclFenetre = pclSaisie->pclGetChampFenetreMere();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  const bool bMontre = hFenetre && !IsWindowVisible(hFenetre) && !IsWindowVisible(pclSaisie->hGetHwnd());
  if (bMontre)
    SetWindowPos(hFenetre, nullptr, -10000, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                     SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
  const LRESULT lResultat = CControleurStandard::OnSetFocus(wParam, lParam);
  if (alive.HasNativeWindow()) {
    // The system's edit made its caret, which inverts what lies under it: on a background close to its own inverse
    // that shows nothing, and a caret of the inverse colour takes its place.
    const HWND hWnd = pclSaisie->hGetHwnd();
    GUITHREADINFO caret{};
    caret.cbSize = sizeof(GUITHREADINFO);
    if (GetGUIThreadInfo(GetCurrentThreadId(), &caret) && caret.hwndCaret == hWnd) {
      uint32_t nFond = 0;
      pclSaisie->nGetCouleurFond(nFond);
      m_caret.Applique(hWnd, nFond, caret.rcCaret.bottom - caret.rcCaret.top);
    }
    pclSaisie->RecoitFocus();
    if (alive.HasNativeWindow()) pclSaisie->MajBarreMiseEnForme(true);
    if (alive.HasNativeWindow()) UpdateWindow(pclSaisie->hGetHwnd());
  }
  if (bMontre && IsWindow(hFenetre))
    SetWindowPos(hFenetre, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW | SWP_NOOWNERZORDER |
                     SWP_NOSENDCHANGING);
  return lResultat;
}

LRESULT CControleurSaisieBase::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return CControleurStandard::OnKillFocus(wParam, lParam);
  const ox::KeepAlive alive(*pclSaisie);
  pclSaisie->PerdFocus(reinterpret_cast<HWND>(wParam));
  if (!alive.HasNativeWindow()) return 0;
  UpdateWindow(pclSaisie->hGetHwnd());
  return CControleurStandard::OnKillFocus(wParam, lParam);
}

LRESULT CControleurSaisieBase::OnDebutComposition(WPARAM wParam, LPARAM lParam) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->GetTexteFenetre(m_sTexteComposition, 0);
  return nProcDefaut(WM_IME_STARTCOMPOSITION, wParam, lParam);
}

LRESULT CControleurSaisieBase::OnFinComposition(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  CChaine sTexte;
  pclSaisie->GetTexteFenetre(sTexte, 0);
  if (!sTexte.bEgalChaine(m_sTexteComposition)) {
    const ox::KeepAlive alive(pclSaisie);
    pclSaisie->m_bFrappeEnCours = true;
    pclSaisie->ApresModificationTexte(m_sTexteComposition, -1, sTexte);
    if (!alive.ObjectGone()) pclSaisie->m_bFrappeEnCours = false;
    if (!alive.HasNativeWindow()) return 0;
  }
  m_sTexteComposition.Vide();
  return nProcDefaut(WM_IME_ENDCOMPOSITION, wParam, lParam);
}

LRESULT CControleurSaisieBase::OnFormatMasque(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // Only the input box's own format object, which it sends as a request of the library.
  auto* pFormat = reinterpret_cast<CParametresRegionaux*>(wParam);
  if (pclSaisie && pFormat && ox::bRequeteEnregistree(kMessageFormatMasque, pFormat))
    pclSaisie->SetFormatMasque(pFormat);
  return 0;
}

LRESULT CControleurSaisieBase::OnMajAscenseurs(WPARAM, LPARAM) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->MajAscenseursAuto();
  return 0;
}

LRESULT CControleurSaisieBase::OnNotificationReflechie(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  if (HIWORD(wParam) == EN_VSCROLL || HIWORD(wParam) == EN_HSCROLL)
    pclSaisie->OnDefilementFenetre(HIWORD(wParam) == EN_VSCROLL);
  if (HIWORD(wParam) != EN_MAXTEXT) return 0;
  // A text that the program puts in is cut without a word: only the user's typing into a full field beeps.
  const auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclSaisie->pclGetVue());
  if (!pclVue || !pclVue->bTexteEnCours()) MessageBeep(0);
  return 0;
}

LRESULT CControleurSaisieBase::OnFichiersDeposes(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const auto hDepot = reinterpret_cast<HDROP>(wParam);
  if (!pclSaisie || !hDepot) return 0;
  const bool bTexteSimple = pclSaisie->m_eTypeSaisie == ox::kEditText && !pclSaisie->m_bMultiligne &&
                            !pclSaisie->bEstRTF() && !pclSaisie->bEstMotDePasse() &&
                            !pclSaisie->m_bCompletionFichierActive && pclSaisie->m_bCompletionChemin;
  if (!pclSaisie->bMasqueAccepteFichiers() && !bTexteSimple) return 0;
  // An application that handles the drop of files on the field itself keeps it.
  if (pclSaisie->bEstIntercepte(WM_DROPFILES)) return 0;
  const bool bNomSeul = pclSaisie->m_eTypeSaisie == ox::kEditText && pclSaisie->m_pclMasque &&
                        pclSaisie->m_pclMasque->nGetType() == kMasqueNomFichier;
  CChaine sNoms;
  const UINT nFichiers = DragQueryFileW(hDepot, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nFichiers; ++i) {
    // Each name is read at its own length: a long path comes whole.
    const UINT nLongueur = DragQueryFileW(hDepot, i, nullptr, 0);
    std::vector<wchar_t> nom(nLongueur + 1);
    if (!DragQueryFileW(hDepot, i, nom.data(), nLongueur + 1)) continue;
    const wchar_t* pszNom = nom.data();
    if (bNomSeul) {
      for (const wchar_t* p = nom.data(); *p; ++p)
        if (*p == L'\\' || *p == L'/' || *p == L':') pszNom = p + 1;
    }
    if (!sNoms.bVide()) sNoms.Ajoute(pclSaisie->m_bMultiligne ? L"\r\n" : L" ");
    sNoms.Ajoute(pszNom);
  }
  DragFinish(hDepot);
  if (sNoms.bVide()) return 0;
  pclSaisie->SetTexteFenetre(sNoms.psz());
  pclSaisie->MajValeurDepuisFenetre();
  pclSaisie->SetSelection(0, -1, true);
  pclSaisie->OnModification(true, 0, nullptr, nullptr, -1);
  return 0;
}

ox::Handled CControleurSaisieBase::OnMinuterie(ox::StateEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  switch (evenement.wParam) {
    case kMinuterieLiens:
      // A tick that was already queued when the timer stopped is not the edit's any more.
      if (!pclSaisie->m_nMinuterieLiens) return ox::Handled::Yes;
      pclSaisie->ArreteMinuterieSaisie();
      pclSaisie->DetecteLiensEnAttente(false);
      return ox::Handled::Yes;
    case kMinuterieFondu:
      pclSaisie->AvanceFondu();
      return ox::Handled::Yes;
    default:
      // The file preview popup, when the edit has one, takes its own timer.
      if (pclSaisie->m_pclApercu && pclSaisie->m_pclApercu->bSurMinuterie(static_cast<UINT_PTR>(evenement.wParam)))
        return ox::Handled::Yes;
      return ox::Handled::No;
  }
}

// ---- Size and position

LRESULT CControleurSaisieBase::OnTailleSaisie(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return OnSize(wParam, lParam);
  const HWND hWnd = pclSaisie->hGetHwnd();
  // The system's edit redraws its text and frame at each step of a resize: the window shows nothing until the
  // size is settled, or, for a rich edit, only its text.
  const ox::KeepAlive alive(pclSaisie);
  pclSaisie->GeleRegion(0);
  const bool bGele = pclSaisie->Geometrie().bRegionGelee;
  const bool bDecoupeRiche = !bGele && pclSaisie->bEstRTF() && bDecoupeZoneTexte(*pclSaisie, true);
  const LRESULT lResultat = OnSize(wParam, lParam);
  if (!alive.HasNativeWindow()) return lResultat;
  pclSaisie->DegeleRegion();
  if (bDecoupeRiche) RetireDecoupe(hWnd);
  // What the clip kept from the screen is drawn at the new size.
  if (bGele || bDecoupeRiche) RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
  pclSaisie->MetAJourZoneTexteVue();
  if (pclSaisie->bEstRTF()) {
    pclSaisie->MiseAJourBarreVerticale(false);
    pclSaisie->ActualiseBarresDefilement(true);
  } else if (pclSaisie->bBarreBibliotheque(true) || pclSaisie->bBarreBibliotheque(false)) {
    // The control's own bars stand in the client area: they show, placed for the new size, with the window's
    // scroll figures, before any text scrolls.
    pclSaisie->MiseAJourBarreVerticale(false);
    pclSaisie->ActualiseBarresDefilement(true);
    pclSaisie->MetAJourBarre(ox::kScrollBarVertical);
    pclSaisie->MetAJourBarre(ox::kScrollBarHorizontal);
  }
  return lResultat;
}

LRESULT CControleurSaisieBase::OnPositionChangee(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
  void* pclBarre = nullptr;
  // The window's formatting toolbar follows the rich edit that it is attached to.
  if (pclSaisie && pPosition && pclSaisie->bEstRTF() && !pclSaisie->bEnDestruction() &&
      pclSaisie->bBarreMiseEnFormeAttachee(&pclBarre)) {
    if (pPosition->flags & SWP_HIDEWINDOW) {
      pclSaisie->MasqueBarreMiseEnForme(kMasqueBarreCachee);
    } else if (pPosition->flags & SWP_SHOWWINDOW) {
      if ((pclSaisie->m_bGardeBarreOutils || pclBarre) && !pclSaisie->bEstEditeurDeColonne())
        pclSaisie->AfficheBarreMiseEnForme();
    } else if (!(pPosition->flags & SWP_NOMOVE)) {
      // Attached again where the edit now lies.
      pclSaisie->AfficheBarreMiseEnForme();
    }
  }
  return OnWindowPosChanged(wParam, lParam);
}

// ---- Non-client area

LRESULT CControleurSaisieBase::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || wParam == HTHSCROLL || wParam == HTVSCROLL)
    return CControleurStandard::OnNcLButtonDown(wParam, lParam);
  ox::MouseEvent evenement = ox::EvenementSourisNonClient(WM_NCLBUTTONDOWN, wParam, lParam);
  if (!pclSaisie->bPreTraiteSouris(WM_NCLBUTTONDOWN, evenement)) return 0;
  if (pclSaisie->bCliqueBoutonCadre(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
  return nProcDefaut(WM_NCLBUTTONDOWN, wParam, lParam);
}

LRESULT CControleurSaisieBase::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  const LRESULT lResultat = CControleurStandard::OnNcMouseMove(wParam, lParam);
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->bBoutonIntegreVisible() || pclSaisie->nGetEtatBoutonCadre() == ox::kBoutonCadreEnfonce)
    return lResultat;
  // The button shows the mouse over it, and a press held on it.
  int32_t nEtat = ox::kBoutonCadreNormal;
  if (pclSaisie->bPointSurBouton(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
    nEtat = ox::bToucheEnfoncee(VK_LBUTTON) ? ox::kBoutonCadreEnfonce : ox::kBoutonCadreSurvole;
  pclSaisie->SetEtatBoutonCadre(nEtat);
  return lResultat;
}

LRESULT CControleurSaisieBase::nTesteZone(WPARAM wParam, LPARAM lParam) {
  // A control transparent to the mouse, or the system's code.
  const LRESULT nCode = OnNcHitTest(wParam, lParam);
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = hGetHwnd();
  if (!pclSaisie || !hWnd || nCode == HTTRANSPARENT) return nCode;
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hWnd, &point);
  // The clickable zones take the mouse in the frame too, and keep it while they hold the capture.
  if (CZonesActives* pclZones = pclSaisie->pclGetZonesActives();
      pclZones && !pclZones->bVide() && (pclZones->Liste().bCapture() || pclZones->pclZoneEnPoint(point.x, point.y)))
    return HTBORDER;
  // A window whose layout its user is modifying takes the mouse over its controls: the system's code stands.
  if (CChamp* pclFenetre = pclSaisie->pclGetChampFenetreMere();
      pclFenetre && pclFenetre != pclSaisie && pclFenetre->bModeModificationActif())
    return nCode;
  // A point on the frame button that the edit shows is on the border, where the button takes it.
  if (pclSaisie->bPointSurBouton(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return HTBORDER;
  if (nCode != HTNOWHERE) return nCode;
  // The spare height above and below a centred single line is part of the text: a click there places the caret.
  if (pclSaisie->bEstMonoLigne()) {
    RECT haut{}, bas{};
    pclSaisie->GetBandesHautBas(haut, bas);
    if (PtInRect(&haut, point) || PtInRect(&bas, point)) return HTCLIENT;
  }
  return HTTRANSPARENT;
}

// ---- System commands, scrolling and the private messages

LRESULT CControleurSaisieBase::OnCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  const LRESULT lResultat = nProcDefaut(WM_SYSCOMMAND, wParam, lParam);
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return lResultat;
  // The system menu's scroll commands move the window's own bars: the control's bars follow them.
  switch (wParam & 0xFFF0) {
    case SC_VSCROLL:
      pclSaisie->MiseAJourBarreVerticale(true);
      break;
    case SC_HSCROLL:
      pclSaisie->ActualiseBarresDefilement(true);
      break;
    default:
      break;
  }
  return lResultat;
}

LRESULT CControleurSaisieBase::OnDefilementHorizontal(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  const ox::KeepAlive alive(pclSaisie);
  const HWND hWnd = pclSaisie->hGetHwnd();
  const int nCode = LOWORD(wParam);
  CChamp* pclBarreH = pclSaisie->pclGetBarreDefilement(ox::kScrollBarHorizontal);
  const bool bBarresPropres = pclSaisie->bEstRTF() && pclBarreH && !pclSaisie->bSansPeintureBarres();
  bool bEtatTransmis = false;
  if (bBarresPropres) {
    // The control draws the bars: the native window scrolls from the state of the control's bar, drawn by it.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    SendMessageW(pclBarreH->hGetHwnd(), SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    info.nMin = 0;
    SetScrollInfo(hWnd, SB_HORZ, &info, FALSE);
    bEtatTransmis = true;
    CChamp* pclBarreV = pclSaisie->pclGetBarreDefilement(ox::kScrollBarVertical);
    const bool bBarreV = pclBarreV && pclBarreV->hGetHwnd() && pclBarreV->EtatAffichage().bVisible;
    SendMessageW(pclBarreH->hGetHwnd(), WM_SETREDRAW, FALSE, 0);
    if (bBarreV) SendMessageW(pclBarreV->hGetHwnd(), WM_SETREDRAW, FALSE, 0);
    nProcDefaut(WM_HSCROLL, wParam, lParam);
    if (!alive.HasNativeWindow()) return 0;
    SendMessageW(pclBarreH->hGetHwnd(), WM_SETREDRAW, TRUE, 0);
    if (bBarreV) SendMessageW(pclBarreV->hGetHwnd(), WM_SETREDRAW, TRUE, 0);
    pclSaisie->ActualiseBarresDefilement(true);
    if (pclSaisie->bThemeActif())
      pclSaisie->InvalideTout(ox::kInvalidateErase);
    else
      UpdateWindow(hWnd);
  } else {
    // Dragging the thumb scrolls the text under the frame: the window is clipped to its text for the time of it.
    const bool bGlisse = nCode == SB_THUMBTRACK || nCode == SB_THUMBPOSITION;
    const bool bDecoupe = bGlisse && bDecoupeZoneTexte(*pclSaisie, false);
    nProcDefaut(WM_HSCROLL, wParam, lParam);
    if (!alive.HasNativeWindow()) return 0;
    if (bDecoupe) {
      // The frame that the clip kept the system from drawing over is drawn again with the text.
      RetireDecoupe(hWnd);
      RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE);
      UpdateWindow(hWnd);
    }
  }
  pclSaisie->ActualiseBarresDefilement(true);
  uint32_t nCouleur = 0;
  pclSaisie->GetCouleurFond(nCouleur);
  // Without a background of its own the edit shows what lies behind it, which the scrolled text moved over.
  if (pclSaisie->bEstPartiellementMasque() || bCouleurParDefaut(nCouleur)) pclSaisie->InvalideTout(ox::kUpdateWhole);
  if (bEtatTransmis && pclSaisie->bThemeActif()) {
    MSG message;
    while (PeekMessageW(&message, hWnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
  }
  return 0;
}

LRESULT CControleurSaisieBase::OnDefilementVertical(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  return pclSaisie ? pclSaisie->DefilementVertical(wParam, lParam, kDefilementMessage) : 0;
}

LRESULT CControleurSaisieBase::OnMasqueBarre(WPARAM, LPARAM) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->MasqueBarreMiseEnForme(kMasqueBarreSurDemande);
  return 0;
}

LRESULT CControleurSaisieBase::OnVerificationImmediate(WPARAM, LPARAM) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->PlanifieVerificationOrthographe(true);
  return 0;
}

LRESULT CControleurSaisieBase::OnGardeSelection(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  if (wParam && !pclSaisie->m_bGardeSelection)
    pclSaisie->GardeSelectionVisible();
  else if (!wParam && pclSaisie->m_bGardeSelection)
    pclSaisie->LibereSelectionVisible();
  return 0;
}

ox::Handled CControleurSaisieBase::OnSourisSortie() {
  const ox::Handled resultat = CControleurStandard::OnSourisSortie();
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie && pclSaisie->bZonesLiensVisibles()) {
    bool bPris = false;
    pclSaisie->m_pclLiens->GereSouris(ox::kMessageMouseLeft, 0, 0, bPris);
  }
  return resultat;
}

LRESULT CControleurSaisieBase::OnDetecteLiens(WPARAM, LPARAM) {
  if (CChampSaisie* pclSaisie = pclGetSaisie()) pclSaisie->DetecteLiensEnAttente(true);
  return 0;
}

// ---- Context menu and commands

namespace {
// The currency menu of a converting edit: the table's currencies, the entry currency checked, each posting its
// command to the edit. False when the edit converts nothing or the runtime gave no currencies: its other menu
// shows then.
bool bAfficheMenuDevises(CChampSaisie& saisie, LPARAM lParam) {
  const CConvertisseurMonetaire* pclConversion = saisie.m_nConversion ? saisie.m_pclConversion : nullptr;
  const HWND hWnd = saisie.hGetHwnd();
  if (!pclConversion || !hWnd) return false;
  const int nDevises =
      std::min<int>(pclConversion->nNombreDevises(), kDerniereCommandeDevise - kPremiereCommandeDevise + 1);
  if (nDevises <= 0) return false;
  const ox::NativeMenu menu(CreatePopupMenu());
  if (!menu) return false;
  for (int i = 0; i < nDevises; ++i) {
    const wchar_t* pszSymbole = pclConversion->pszSymbole(static_cast<uint16_t>(i), true);
    const UINT nEtat = i == pclConversion->m_nDeviseSaisie ? MF_CHECKED : MF_UNCHECKED;
    AppendMenuW(menu.get(), MF_STRING | nEtat, kPremiereCommandeDevise + i,
                pszSymbole && *pszSymbole ? pszSymbole : L"?");
  }
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: under the caret's line, at the edit's left.
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    point = POINT{rect.left, rect.bottom};
  }
  return TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, hWnd,
                        nullptr) != FALSE;
}
}  // namespace

LRESULT CControleurSaisieBase::OnMenuContextuel(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  pclSaisie->DetruitApercuFichier();
  // A menu asked from the keyboard comes at (-1, -1): it opens at the caret, not at the last click.
  if (static_cast<int16_t>(LOWORD(lParam)) == -1 && static_cast<int16_t>(HIWORD(lParam)) == -1) {
    pclSaisie->m_xClicDroit = -1;
    pclSaisie->m_yClicDroit = -1;
  }
  const CChaine sNom(pclSaisie->sGetNomMenuContextuel());
  if (sNom.bEgal(ox::kNoContextMenu)) return 0;
  if (sNom.bEgal(ox::kNoAutomaticMenu)) return nProcDefaut(WM_CONTEXTMENU, wParam, lParam);
  if (bAfficheMenuDevises(*pclSaisie, lParam)) return 0;
  if (pclSaisie->bEstPartieCombo()) {
    const LRESULT lResultat = pclSaisie->bTraiteMenuContextuel(wParam, lParam);
    return lResultat ? lResultat : nProcDefaut(WM_CONTEXTMENU, wParam, lParam);
  }
  if (pclSaisie->bEstRTF() && sNom.bVide()) return pclSaisie->bTraiteMenuContextuel(wParam, lParam);
  // The edit knows that its menu is shown until the command posted after it has run: the menu's own commands come
  // first.
  const ox::KeepAlive alive(pclSaisie);
  pclSaisie->m_bMenuAffiche = true;
  const LRESULT lResultat = pclSaisie->bTraiteMenuContextuel(wParam, lParam);
  if (alive.HasNativeWindow())
    PostMessageW(pclSaisie->hGetHwnd(), WM_COMMAND, MAKEWPARAM(kCommandeFinMenu, 0), kParametreFinMenu);
  else if (!alive.ObjectGone())
    pclSaisie->m_bMenuAffiche = false;
  return lResultat;
}

LRESULT CControleurSaisieBase::OnCommande(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return CControleurStandard::OnCommand(wParam, lParam);
  if (LOWORD(wParam) == kCommandeFinMenu && lParam == kParametreFinMenu) {
    pclSaisie->m_bMenuAffiche = false;
    return 0;
  }
  const WORD nCommande = LOWORD(wParam);
  if (HIWORD(wParam) == 0 && nCommande >= kPremiereCommandeDevise && nCommande <= kDerniereCommandeDevise &&
      pclSaisie->m_nConversion) {
    CValeur devise;
    devise.SetEntier(nCommande - kPremiereCommandeDevise);
    pclSaisie->bSetProprieteParId(Property::CurrencyCode, devise, nullptr);
  }
  // The command runs as the edit's menu command, which the combo box whose edit part this is takes first.
  return CControleurStandard::OnCommand(wParam, lParam);
}

// ---- Right button

ox::Handled CControleurSaisieBase::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // No edit: the control's own press goes on.
  if (!pclSaisie) return ox::Handled::No;
  pclSaisie->DetruitApercuFichier();
  const ox::KeepAlive alive(pclSaisie);
  if (!pclSaisie->bPeutPrendreFocus()) {
    if (!pclSaisie->bEstInactif()) pclSaisie->bExecuteActionClicDroit();
    return ox::Handled::Yes;
  }
  // The focus moves as a click moves it: the control that had it leaves first, and the window knows its new one.
  if (!pclSaisie->bAFocus() && !pclSaisie->DonneFocus(kFocusClicDroit, nullptr)) return ox::Handled::Yes;
  if (!alive.HasNativeWindow()) return ox::Handled::Yes;
  if (CControleurStandard::OnBoutonDroitEnfonce(evenement) == ox::Handled::Yes || !alive.HasNativeWindow())
    return ox::Handled::Yes;
  if (pclSaisie->bEstRTF() && !pclSaisie->sGetNomMenuContextuel().bVide()) return ox::Handled::Yes;
  return ox::Handled::No;
}

ox::Handled CControleurSaisieBase::OnBoutonDroitRelache(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // A release that the application asked to swallow (its press opened something) goes nowhere, once.
  if (gpclContexteApplication && gpclContexteApplication->bEstIgnoreRelachementDroit()) {
    gpclContexteApplication->SetIgnoreRelachementDroit(0);
    return ox::Handled::Yes;
  }
  pclSaisie->m_xClicDroit = evenement.x;
  pclSaisie->m_yClicDroit = evenement.y;
  const bool bMenuSysteme = !pclSaisie->bEstRTF() || pclSaisie->sGetNomMenuContextuel().bVide();
  // The edit part of a greyed combo box leaves its combo box's menu alone: the release reaches no edit procedure.
  if (bMenuSysteme && (!pclSaisie->bEstPartieCombo() || pclSaisie->bEstActif()))
    nProcDefaut(WM_RBUTTONUP, evenement.wParam, evenement.lParam);
  else
    DefWindowProcW(pclSaisie->hGetHwnd(), WM_RBUTTONUP, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

// ---- Touch

void CControleurSaisieBase::OnInitialisation() { InscritToucher(); }

void CControleurSaisieBase::InscritToucher() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (const auto pfnInscrit = pfnUser32<PfnRegisterTouchWindow>("RegisterTouchWindow")) pfnInscrit(hWnd, 0);
}

void CControleurSaisieBase::TapeRevelation(const TOUCHINPUT& contact) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const HWND hWnd = hGetHwnd();
  if (!pclSaisie || !hWnd || !pclSaisie->bBoutonRevelation() || !pclSaisie->bBoutonIntegreVisible()) return;
  // The contact comes in hundredths of a physical pixel of the screen.
  POINT point{contact.x / kCentiemesParPixel, contact.y / kCentiemesParPixel};
  if (const auto pfnLogique = pfnUser32<PfnPhysicalToLogicalPoint>("PhysicalToLogicalPoint")) pfnLogique(hWnd, &point);
  ScreenToClient(hWnd, &point);
  // The button lies in the frame: its rectangle counts from the window's corner, the client area after the frame.
  POINT decalage{};
  pclSaisie->GetDecalageCadre(decalage);
  point.x += decalage.x;
  point.y += decalage.y;
  RECT bouton{};
  pclSaisie->GetRectangleBouton(bouton);
  // A finger is wider than the glyph: the button takes taps a little around it.
  InflateRect(&bouton, kMargeToucherBouton, kMargeToucherBouton);
  if (!PtInRect(&bouton, point)) return;
  // Each tap toggles the reveal: there is no release of a finger to wait for.
  if (!m_bPressionToucher) {
    m_bPressionToucher = true;
    pclSaisie->EnfonceRevelation();
  } else {
    m_bPressionToucher = false;
    pclSaisie->RelacheRevelation();
  }
}

LRESULT CControleurSaisieBase::OnToucher(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return 0;
  const auto pfnLit = pfnUser32<PfnGetTouchInputInfo>("GetTouchInputInfo");
  TOUCHINPUT contact{};
  if (LOWORD(wParam) == 1 && pfnLit &&
      pfnLit(reinterpret_cast<HTOUCHINPUT>(lParam), 1, &contact, static_cast<int>(sizeof(TOUCHINPUT))) &&
      contact.dwID != m_nDernierContact) {
    m_nDernierContact = contact.dwID;
    TapeRevelation(contact);
  }
  return nProcDefaut(WM_TOUCH, wParam, lParam);
}
