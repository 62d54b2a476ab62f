#include "controls/base/mouse_cursor.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/images/icon_files.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/control.h"
#include "controls/base/interface_object.h"
#include "controls/base/window_display_services.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {
// The library-wide cursor: set only on the windows' threads.
HCURSOR ghCurseurChamp = nullptr;
ox::NativeCursor gCurseurChampPropre;  // ghCurseurChamp when it was loaded from the library

// Type codes of numeric values (2 to 15), which give a cursor number.
constexpr uint8_t kFirstNumericCode = 2;
constexpr uint8_t kLastNumericCode = 15;
// The hit-test code of the client area, the only place where a control's cursor shows.
constexpr int32_t kHitClient = HTCLIENT;

HCURSOR hCurseurSysteme(uint16_t nNumero) { return LoadCursorW(nullptr, MAKEINTRESOURCEW(nNumero)); }
}  // namespace

void CCurseurSouris::LibereCurseur() { SetCurseur(nullptr, false); }

void CCurseurSouris::Libere() {
  LibereCurseur();
  m_sFichier.Vide();
}

void CCurseurSouris::SetIdSysteme(uint16_t nNumero) {
  // The same system cursor already set keeps its handle.
  if (nNumero == m_nIdentifiant && m_sFichier.bVide() && m_hCurseur) return;
  // Systems older than Windows 2000 may have no hand: the library's own stands in.
  if (nNumero == ox::kCursorSystemHand && !bEstWindows2000() && !hCurseurSysteme(ox::kCursorSystemHand))
    nNumero = ox::kCursorLibraryHand;
  // A number that loads nothing changes nothing.
  if (nNumero != ox::kCursorNone && nNumero != ox::kCursorLibraryHand && !hCurseurSysteme(nNumero)) return;
  m_nIdentifiant = nNumero;
  m_sFichier.Vide();
  LibereCurseur();
}

void CCurseurSouris::SetFichier(const wchar_t* pszFichier, void* pclObjetVM, int32_t nMode) {
  const wchar_t* pszNom = pszFichier ? pszFichier : L"";
  if (m_hCurseur && m_nIdentifiant == ox::kCursorFromFile && wcscmp(m_sFichier.pszOuVide(), pszNom) == 0) return;
  LibereCurseur();
  int32_t bPartage = 0;
  HCURSOR hCurseur = nullptr;
  if (gpclContexteApplication && pszNom[0])
    hCurseur =
        static_cast<HCURSOR>(gpclContexteApplication->nChargeCurseur(pszNom, ox::kKindCursor, pclObjetVM, &bPartage));
  if (hCurseur) {
    SetCurseur(hCurseur, !bPartage);
    if (nMode == ox::kCursorFileHandleOnly) return;
  } else if (nMode != ox::kCursorFileKeepName) {
    return;
  }
  m_nIdentifiant = ox::kCursorFromFile;
  m_sFichier.Affecte(pszNom);
}

void CCurseurSouris::SetDescription(uint16_t nIdentifiant, const wchar_t* pszFichier) {
  LibereCurseur();
  m_nIdentifiant = nIdentifiant;
  m_sFichier.Affecte(pszFichier ? pszFichier : L"");
}

void CCurseurSouris::SetHandle(HCURSOR hCurseur) { SetCurseur(hCurseur, false); }

void CCurseurSouris::GetValeur(CValeur& valeur) const {
  if (m_nIdentifiant == ox::kCursorFromFile)
    valeur.SetChaine(m_sFichier.pszOuVide());
  else
    valeur.SetEntier(m_nIdentifiant);
}

void CCurseurSouris::Charge(void* pclObjetVM) {
  if (m_hCurseur) return;
  LibereCurseur();
  switch (m_nIdentifiant) {
    case ox::kCursorNone:
      return;
    case ox::kCursorFromFile: {
      if (!gpclContexteApplication || m_sFichier.bVide()) return;
      int32_t bPartage = 0;
      const auto hCurseur = static_cast<HCURSOR>(
          gpclContexteApplication->nChargeCurseur(m_sFichier.pszOuVide(), ox::kKindCursor, pclObjetVM, &bPartage));
      SetCurseur(hCurseur, !bPartage);
      return;
    }
    case ox::kCursorLibraryHand:
      SetCurseur(LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(ox::kCursorResourceHand)), true);
      return;
    default:
      SetCurseur(hCurseurSysteme(m_nIdentifiant), false);
  }
}

void LibereCurseurChamp() {
  gCurseurChampPropre.reset();
  ghCurseurChamp = nullptr;
}

void SetCurseurChamp(uint32_t nNumero) {
  LibereCurseurChamp();
  if (nNumero > 0 && nNumero < ox::kCursorSystemArrow) {
    ghCurseurChamp = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(static_cast<uint16_t>(nNumero)));
    gCurseurChampPropre.reset(ghCurseurChamp);
  } else {
    ghCurseurChamp = LoadCursorW(nullptr, MAKEINTRESOURCEW(static_cast<uint16_t>(nNumero)));
  }
  // A number that loads nothing hides the cursor.
  SetCursor(ghCurseurChamp);
}

// ---- The control's cursor

CCurseurSouris& CChamp::Curseur() {
  if (!m_pclCurseur) m_pclCurseur = std::make_unique<CCurseurSouris>();
  return *m_pclCurseur;
}

void CChamp::GetCurseur(CValeur& valeur) {
  if (m_pclCurseur)
    m_pclCurseur->GetValeur(valeur);
  else
    valeur.SetEntier(ox::kCursorNone);
}

void CChamp::SetCurseur(CValeur& valeur) {
  CValeur actuel;
  GetCurseur(actuel);
  int32_t nEgales = 0;
  if (nEgaliteValeurs(valeur, actuel, &nEgales) == 0 && nEgales) return;

  const bool bMarquee = bFenetreMarquee();
  const uint8_t nCode = valeur.nCode();
  if (nCode >= kFirstNumericCode && nCode <= kLastNumericCode) {
    Curseur().SetIdSysteme(static_cast<uint16_t>(nValeurEntier(valeur)));
  } else {
    CValeur porteur;
    const wchar_t* pszFichier = pszValeurEnChaine(valeur, porteur);
    // A marked window loads the file later; otherwise it loads now, and a file that does not load is still
    // recorded, so that the next use tries again.
    if (bMarquee && pszFichier && pszFichier[0])
      Curseur().SetDescription(ox::kCursorFromFile, pszFichier);
    else
      Curseur().SetFichier(pszFichier, pclGetInterfaceExistante(), ox::kCursorFileKeepName);
  }
  if (bMarquee) return;
  ChargeCurseur();
  // Shown at once when the mouse is over the control and no other window holds the capture.
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  POINT curseur{};
  GetCursorPos(&curseur);
  const HWND hCapture = GetCapture();
  if ((WindowFromPoint(curseur) == hWnd && !hCapture) || hCapture == hWnd) bAppliqueCurseur(kHitClient);
}

void CChamp::ChargeCurseur() {
  // The class's cursor goes, or the system would put it back on every mouse move.
  if (const HWND hWnd = hGetHwnd()) SetClassLongPtrW(hWnd, GCLP_HCURSOR, 0);
  Curseur().Charge(pclGetInterfaceExistante());
}

bool CChamp::bAppliqueCurseur(int32_t nZone) {
  CCurseurSouris& curseur = Curseur();
  if (!curseur.hGetCurseur()) ChargeCurseur();
  const HCURSOR hCurseur = curseur.hGetCurseur() ? curseur.hGetCurseur() : curseur.hCurseurClasse;
  if (!hCurseur || nZone != kHitClient) return false;
  if (GetCursor() != hCurseur) SetCursor(hCurseur);
  return true;
}

LRESULT CChamp::nTraiteCurseur(WPARAM wParam, LPARAM lParam) {
  if (gpclContexteApplication && gpclContexteApplication->bEstSablier()) {
    SetCurseurChamp(ox::kCursorSystemWait);
    return 1;
  }
  if (bAppliqueCurseurSouris(static_cast<int16_t>(LOWORD(lParam)))) return 1;
  return ProcDefaut(hGetHwnd(), WM_SETCURSOR, wParam, lParam);
}

bool CChamp::bCurseurFlecheImpose() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  return pclServices && pclServices->bDansCalqueEdition(*this);
}

void CChamp::SetCurseurHandle(HCURSOR hCurseur) { Curseur().SetHandle(hCurseur); }

bool CChamp::bSansInteractionSouris() {
  if (!bAccepteSaisieContexte()) return false;
  if (bABulle()) return false;
  if (m_pclCurseur && m_pclCurseur->bEstDefini()) return false;
  for (UINT nMessage = WM_MOUSEMOVE; nMessage <= WM_RBUTTONUP; ++nMessage) {
    if (bEstIntercepte(nMessage)) return false;
  }
  return true;
}
