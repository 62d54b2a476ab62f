#include "controls/edit/edit/edit_controller.h"

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "masks/mask.h"

namespace {
// A view puts a text into the edit's window (wParam: the text).
constexpr UINT kMessageTexteVue = 0x76C;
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
                               Entree(WM_CUT, &CControleurSaisieBase::OnCouper),
                               Entree(WM_COPY, &CControleurSaisieBase::OnProcDefautSaisie),
                               Entree(WM_PASTE, &CControleurSaisieBase::OnColler),
                               Entree(WM_CLEAR, &CControleurSaisieBase::OnCommandeTexte),
                               Entree(WM_UNDO, &CControleurSaisieBase::OnCommandeTexte),
                               Entree(WM_MOUSEHOVER, &CControleurSaisieBase::OnSansEffet),
                               Entree(WM_MOUSELEAVE, &CControleurSaisieBase::OnSansEffet),
                               Entree(ox::kMessageLoadingDone, &CControleurSaisieBase::OnEcartDevise),
                               Entree(kMessageTexteVue, &CControleurSaisieBase::OnTexteVue),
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
