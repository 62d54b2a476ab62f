#include "controls/edit/edit/edit_controller.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "controls/base/keep_alive.h"

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/system/owned_handle.h"
#include "masks/mask.h"

namespace {
// The input box gives the edit its window format (wParam).
constexpr UINT kMessageFormatMasque = 0x748;
// The automatic scroll bars are brought up to date.
constexpr UINT kMessageMajAscenseurs = 0x757;
// The text mask of file names: a dropped file gives its name and extension, without its folder.
constexpr int32_t kMasqueNomFichier = 16;
// The farthest, in pixels, that the third click of a triple click may lie from the double click.
constexpr double kEcartTripleClic = 10.0;
// A move shorter than this, in both directions, just after a focusing click keeps the whole selection it made.
constexpr int32_t kDeplacementIgnore = 8;
// The timer of the cue text's fade.
constexpr WPARAM kMinuterieFondu = 0x9A5;
}  // namespace

CControleurSaisieBase::CControleurSaisieBase(CChampSaisie* pclSaisie) : CControleurStandard(pclSaisie) {}

CChampSaisie* CControleurSaisieBase::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

const CControleur::Carte& CControleurSaisieBase::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_CTLCOLOREDIT, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_CTLCOLORSTATIC, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_PAINT, &CControleurSaisieBase::OnPeintureSysteme),
                               Entree(WM_ERASEBKGND, &CControleurSaisieBase::OnPeintureSysteme),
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
                               Entree(ox::kMessageLoadingDone, &CControleurSaisieBase::OnEcartDevise),
                               Entree(ox::kMessageTexteVue, &CControleurSaisieBase::OnTexteVue),
                               Entree(kMessageFormatMasque, &CControleurSaisieBase::OnFormatMasque),
                               Entree(kMessageMajAscenseurs, &CControleurSaisieBase::OnMajAscenseurs),
                               Entree(ox::kMessageReflectCommand, &CControleurSaisieBase::OnNotificationReflechie),
                               Entree(WM_SYSCOMMAND, &CControleurSaisieBase::OnProcDefautSaisie),
                           });
  return carte;
}

LRESULT CControleurSaisieBase::OnCouleurs(WPARAM wParam, LPARAM lParam) {
  auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclGetChamp()->pclGetVue());
  const HBRUSH hBrosse = pclVue ? pclVue->hCouleursFenetre(reinterpret_cast<HDC>(wParam)) : nullptr;
  if (hBrosse) return reinterpret_cast<LRESULT>(hBrosse);
  return nProcDefaut(nMessageCourant(), wParam, lParam);
}

LRESULT CControleurSaisieBase::OnPeintureSysteme(WPARAM wParam, LPARAM lParam) {
  const UINT nMessage = nMessageCourant();
  const LRESULT lResultat = nProcDefaut(nMessage, wParam, lParam);
  // The cue text goes over what the system painted.
  if (nMessage == WM_PAINT && pclGetChamp()) {
    if (auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclGetChamp()->pclGetVue())) {
      const HWND hWnd = pclGetChamp()->hGetHwnd();
      const ox::WindowDc dc(hWnd);
      pclVue->DessineIndication(dc.get());
    }
  }
  return lResultat;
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
  // TODO(edit): a rich-text edit's link manager is told of the paste.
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
  if (pclSaisie) pclSaisie->SetTexteFenetre(reinterpret_cast<const wchar_t*>(wParam));
  return 0;
}

LRESULT CControleurSaisieBase::OnEcartDevise(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie || !pclSaisie->m_nConversion || !pclSaisie->m_pclConversion) return 0;
  // The asker gives the size of the record it holds at lParam: the whole amount and the currency code are written
  // only into a record of the right size, never into a shorter one.
  auto* pEcart = reinterpret_cast<ox::CurrencyDifference*>(lParam);
  if (!pEcart || wParam != sizeof(ox::CurrencyDifference)) return 0;
  // TODO(edit): the currency conversion's difference with the linked edit fills the record and the answer is 1;
  // until edits convert currencies, no edit has one to give.
  return 0;
}

ox::Handled CControleurSaisieBase::OnMolette(ox::WheelEvent& evenement) {
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  // TODO(list): the edit part of a combo box hands the wheel to its combo box's drop-down list when the list takes
  // it, else to the combo box itself.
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
  // TODO(edit): an edit whose pop-up list is open forwards the wheel to the list.
  if (!pclSaisie->m_bMultiligne) return RouteMolette(evenement);
  nProcDefaut(WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

LRESULT CControleurSaisieBase::OnDoubleClic(WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  // TODO(edit): an edit that refuses selection by the mouse keeps no double click.
  if (!pclSaisie || !ox::bToucheEnfoncee(VK_LBUTTON)) return 0;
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
  // TODO(edit): a password's pressed reveal button is released instead; links take the release first.
  pclSaisie->m_bSelectionToutEnAttente = false;
  nProcDefaut(WM_LBUTTONUP, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurSaisieBase::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!pclSaisie) return ox::Handled::No;
  const bool bBouton = ox::bToucheEnfoncee(VK_LBUTTON);
  // The focusing click sets the pending flag only for an edit that selects its whole text on entry.
  if (pclSaisie->m_bSelectionToutEnAttente &&
      std::abs(evenement.x - pclSaisie->m_xClicSelection) < kDeplacementIgnore &&
      std::abs(evenement.y - pclSaisie->m_yClicSelection) < kDeplacementIgnore)
    return ox::Handled::Yes;
  m_bBoutonPendantDeplacement = bBouton;
  nProcDefaut(WM_MOUSEMOVE, evenement.wParam, evenement.lParam);
  m_bBoutonPendantDeplacement = false;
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
  if (pclSaisie && wParam) pclSaisie->SetFormatMasque(reinterpret_cast<void*>(wParam));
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
  // TODO(edit): no beep while the view puts a text into the window itself.
  if (HIWORD(wParam) == EN_MAXTEXT) MessageBeep(0);
  return 0;
}

LRESULT CControleurSaisieBase::OnFichiersDeposes(WPARAM wParam, LPARAM) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  const auto hDepot = reinterpret_cast<HDROP>(wParam);
  if (!pclSaisie || !hDepot) return 0;
  const bool bTexteSimple = pclSaisie->m_eTypeSaisie == ox::kEditText && !pclSaisie->m_bMultiligne &&
                            !pclSaisie->bEstRTF() && !pclSaisie->bEstMotDePasse() &&
                            !pclSaisie->m_bCompletionFichierActive && pclSaisie->m_bCompletionChemin;
  // TODO(edit): an application that handles the drop of files on the control itself keeps it.
  if (!pclSaisie->bMasqueAccepteFichiers() && !bTexteSimple) return 0;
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
  if (!pclSaisie || evenement.wParam != kMinuterieFondu) return ox::Handled::No;
  pclSaisie->AvanceFondu();
  return ox::Handled::Yes;
}
