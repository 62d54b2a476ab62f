// The remembered size and position of a window: the record of named texts written at closing and read back by the
// next opening's placement.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ox220obj/persistence.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_listener.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/scrollable_container.h"
#include "core/objects/reference_snapshot.h"
#include "windows/menu/menu.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// The value names of the record.
constexpr wchar_t kValeurChecksum[] = L"Checksum";
constexpr wchar_t kValeurHorodatage[] = L"TimeStamp";
constexpr wchar_t kValeurAgrandie[] = L"MaximiseeOuverture";
// Holds "x,y,flag". Flag 1 means screen coordinates; flag 0 means an offset from the client origin
// of the window that hGetFenetreReference finds.
constexpr wchar_t kValeurPosition[] = L"PositionOuverture";
// Holds "name,left,top" of the reference window. It is written only beside a position whose flag
// is 0.
constexpr wchar_t kValeurParent[] = L"InfoParent";
// Holds "width,height,dpi", where the width and height are those of the client area, without the
// frame.
constexpr wchar_t kValeurTaille[] = L"TailleOuverture";
// The checksum's constants by window kind.
constexpr int32_t kChecksumFilleMdi = 5456;
constexpr int32_t kChecksumParentMdi = 191;
constexpr int32_t kChecksumBase = 9;
// Bounds of a stored size and DPI.
constexpr int32_t kTailleMax = 8000;
constexpr int32_t kDpiMin = 96;
constexpr int32_t kDpiMax = 1000;
// A record without the absolute flag still applies while the reference window lies this close to the screen origin.
constexpr int32_t kEcartOrigine = 31;
// Exclusion bits: the size and position, the controls' configurations.
constexpr int32_t kExclutTaillePosition = 0x1;
constexpr int32_t kExclutConfigurations = 0x2;
// The listener's code of a window's save at closing.
constexpr int32_t kEcouteurSauvegarde = ox::kListenerWindowClosing;

// The fields of a value, separated by commas.
std::vector<std::wstring> Champs(const CChaine& sTexte) {
  // Empty fields are kept so that the indexes stay fixed: "a,,b" gives three fields, and an empty
  // text gives one empty field.
  std::vector<std::wstring> champs;
  std::wstring courant;
  for (const wchar_t* p = sTexte.pszOuVide(); *p; ++p) {
    if (*p == L',') {
      champs.push_back(courant);
      courant.clear();
    } else {
      courant.push_back(*p);
    }
  }
  champs.push_back(courant);
  return champs;
}

bool bChampPresent(const std::vector<std::wstring>& champs, size_t n) {
  return n < champs.size() && !champs[n].empty();
}

// An absent field reads as 0, just like a stored "0". Callers for which the difference matters ask
// bChampPresent first.
int32_t nChamp(const std::vector<std::wstring>& champs, size_t n) {
  return bChampPresent(champs, n) ? static_cast<int32_t>(wcstol(champs[n].c_str(), nullptr, 10)) : 0;
}

// A format with fewer than three %d ignores the remaining arguments. The longest text used here,
// three signed 32-bit numbers with their commas, takes 35 characters and fits the buffer.
CChaine Formate(const wchar_t* pszFormat, int32_t a, int32_t b, int32_t c) {
  wchar_t szTexte[64] = {};
  swprintf(szTexte, 64, pszFormat, a, b, c);
  CChaine sTexte;
  sTexte.Affecte(szTexte);
  return sTexte;
}

// The batch of the host's persistence service around a save, when the host has one.
class LotPersistance {
 public:
  // The service is looked up once and kept, so the destructor ends the group on the same service
  // that began it, on early returns too.
  LotPersistance() : m_pclService(gpclContexteApplication ? gpclContexteApplication->pclGetPersistance() : nullptr) {
    if (m_pclService) m_pclService->DebutGroupe();
  }
  ~LotPersistance() {
    if (m_pclService) m_pclService->FinGroupe();
  }
  // A copy would end the same group a second time.
  LotPersistance(const LotPersistance&) = delete;
  LotPersistance& operator=(const LotPersistance&) = delete;

 private:
  IPersistance* m_pclService;
};

}  // namespace

// ---- Save name and checksum

void CFenetre::GetNomSauvegarde(CChaine& sNom) { sNom.Affecte(pszGetNomSauvegarde()); }

// The pointer leads into a member that each call writes again, so a caller that needs the name for
// long takes a copy, as SauveTaillePosition does with sNom.
const wchar_t* CFenetre::pszGetNomSauvegarde() {
  m_memorisation.sNomSauvegarde.Affecte(
      ox::NomSauvegardeFenetre(m_memorisation.sAlias.pszOuVide(), pszGetNom()).c_str());
  return m_memorisation.sNomSauvegarde.pszOuVide();
}

namespace {
// Example: W = 640, H = 480 and an identifier whose halves are 1 and 2 give (4800 + 640) * 1000 +
// 3 + 9 = 5440012 for a window that is neither MDI child nor MDI parent. An MDI child adds 5456,
// which makes 5445468.
CChaine ChecksumDe(int32_t W, int32_t H, uint64_t nIdentifiant, int32_t nType) {
  int32_t K = 0;
  if (nType == static_cast<int32_t>(ox::WindowKind::kMdiChild)) K = kChecksumFilleMdi;
  if (nType == static_cast<int32_t>(ox::WindowKind::kMdiParent)) K = kChecksumParentMdi;
  const uint32_t I1 = static_cast<uint32_t>(nIdentifiant >> 32);
  const uint32_t I2 = static_cast<uint32_t>(nIdentifiant);
  // In 32-bit arithmetic that wraps around.
  const uint32_t nSomme = (static_cast<uint32_t>(H) * 10u + static_cast<uint32_t>(W)) * 1000u + (I1 + I2) +
                          static_cast<uint32_t>(K) + static_cast<uint32_t>(kChecksumBase);
  wchar_t szTexte[16] = {};
  // The sum is printed as signed, so a large one shows as a negative number. Sums are compared as
  // texts, which means that a change to this format would make the stored records stop matching.
  swprintf(szTexte, 16, L"%d", static_cast<int32_t>(nSomme));
  CChaine sTexte;
  sTexte.Affecte(szTexte);
  return sTexte;
}
}  // namespace

CChaine CFenetre::sGetChecksumTaille(CChaine& sTexte) {
  sTexte =
      ChecksumDe(m_taille.nLargeurDescription, m_taille.nHauteurDescription, nGetIdentifiant(), m_mdi.nTypeFenetre);
  return sTexte;
}

// ---- Reference window

HWND CFenetre::hGetFenetreReference(HWND hParent) {
  CFenetre* pclParente = m_mdi.pclFenetreParente;
  // An MDI child is measured against its parent's MDI client area, or against nothing when its
  // parent is not an MDI parent.
  if (m_mdi.bFilleMdi()) return pclParente && pclParente->m_mdi.bParentMdi() ? pclParente->hGetClientMDI() : nullptr;
  if (pclParente && pclParente->m_mdi.bFilleMdi()) return pclParente->hGetHwnd();
  const HWND hBureau = GetDesktopWindow();
  // The climb starts above hParent, so hParent itself is not tested for being an MDI child.
  // GetParent also gives the owner of a pop-up, so the climb can pass from an owned window to its
  // owner.
  for (HWND h = hParent ? GetParent(hParent) : nullptr; h && IsWindow(h) && h != hBureau; h = GetParent(h)) {
    if (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_MDICHILD) {
      // An MDI child's native parent is the MDI client window, and the parent of that one is the
      // frame, which serves as the reference.
      const HWND hClient = GetParent(h);
      return hClient ? GetParent(hClient) : nullptr;
    }
  }
  if (!hParent) return nullptr;
  // When the parent window object and the native parent disagree there is no reference, and the
  // position is then saved as absolute.
  if (pclParente && pclParente->hGetHwnd() != hParent) return nullptr;
  return hParent;
}

namespace {
POINT OrigineClient(HWND hWnd) {
  POINT pt{0, 0};
  // In a mirrored window the client x axis runs from right to left, so the left edge on screen is
  // at x = rc.right, not at 0.
  if (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    pt.x = rc.right;
  }
  ClientToScreen(hWnd, &pt);
  return pt;
}
}  // namespace

int32_t CFenetre::nGetEcartZonesRepliees() {
  // The height saved is the one of the window with its collapsible zones in their initial state.
  ox::ReferenceSnapshot<CChamp> champs;
  m_conteneur.CopieDescendants(champs);
  int32_t nEcart = 0;
  for (CChamp* pclChamp : champs)
    if (ox::ZoneRepliable* pclZone = ox::pclCommeZoneRepliable(pclChamp)) nEcart += pclZone->nEcartHauteurFenetre();
  return nEcart;
}

// ---- Saving

void CFenetre::SauveEtatFermeture() {
  // The state is saved once per window: later calls return here, before the listener is told
  // again.
  if (m_fermeture.bEtatSauve) return;
  auto* pclRuntime = static_cast<IMachineVirtuelle*>(pclGetInterfaceVMParente());
  IEcouteurFenetresVM* pclEcouteur = pclRuntime ? pclRuntime->pclGetEcouteur() : nullptr;
  if (pclEcouteur) pclEcouteur->Notifie(pszGetNom(), kEcouteurSauvegarde, pszGetNomSauvegarde(), 0);
  {
    // This group covers the controls and the MDI children too. SauveTaillePosition opens its own
    // group inside it, so the two are nested.
    const LotPersistance lot;
    SauveTaillePosition(false);
  }
  // Set even when SauveTaillePosition returned early without writing a rectangle.
  m_fermeture.bEtatSauve = 1;
  if (pclEcouteur) pclEcouteur->Libere();
}

void CFenetre::SauveEtatChamps() {
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    // The layout save gets the exclusion bits and is called in every case, while the
    // configuration's bit is tested here.
    pclChamp->SauveDisposition(m_memorisation.nExclusionsMemorisation);
    if (!(m_memorisation.nExclusionsMemorisation & kExclutConfigurations)) pclChamp->SauveConfiguration();
  }
}

void CFenetre::SauveTaillePosition(bool bSansConfigurations) {
  // TraiteOuverture sets bOuvertureTraitee after it has restored the controls' values. A window
  // closed before that point saves nothing, so its earlier record stays as it was.
  if (m_ouverture.bCaptureEnCours || !m_ouverture.bOuvertureTraitee || m_liens.bFenetreMarquee) return;
  const int32_t nExclusions = m_memorisation.nExclusionsMemorisation;
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) {
      pclChamp->SauveDisposition(nExclusions);
      if (!bSansConfigurations && !(nExclusions & kExclutConfigurations)) pclChamp->SauveConfiguration();
    }
  }
  if (m_mdi.bParentMdi()) {
    if (const HWND hClient = hGetClientMDI()) {
      // The children are gathered before the first save, because saving runs control code that
      // could change the sibling chain GetWindow follows.
      ox::ReferenceSnapshot<CFenetre> filles;
      for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        filles.Add(dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(h)));
      // The children save their configurations even when this call was asked to leave them out.
      for (CFenetre* pclFille : filles) pclFille->SauveTaillePosition(false);
    }
  }
  const CChaine sNom(L"%s", pszGetNomSauvegarde());
  // TODO(usermodif): the end-user modifications are written under the save name ("ModifUser").

  const HWND hWnd = hGetHwnd();
  // The controls and MDI children are already saved by now; only this window's own record is
  // skipped and keeps its former content. A minimised window has no useful rectangle, as the
  // system parks it off screen.
  if (!m_memorisation.bMemoriseTaillePosition || (nExclusions & kExclutTaillePosition) || !hWnd || IsIconic(hWnd) ||
      m_taille.nZoom != ox::kZoomFull)
    return;
  const LotPersistance lot;

  const bool bAgrandie = IsZoomed(hWnd) != 0;
  POINT position{};
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  // The current rectangle of a maximised window is the maximised one, so the restored rectangle is
  // saved instead, and the next opening can return to it.
  if (bAgrandie) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hWnd, &placement);
    const RECT& normal = placement.rcNormalPosition;
    position = POINT{normal.left, normal.top};
    // The restored rectangle of an MDI child is relative to the MDI client area. It is brought to
    // screen coordinates like the other cases, since the common code below subtracts the
    // reference's origin.
    if (m_mdi.bFilleMdi()) {
      if (const HWND hReference = hGetFenetreReference(GetParent(hWnd))) {
        const POINT origine = OrigineClient(hReference);
        position.x += origine.x;
        position.y += origine.y;
      }
    }
    RECT client{};
    GetClientRect(hWnd, &client);
    SIZE fenetre{};
    GetTailleFenetrePourClient(fenetre, client.right, client.bottom);
    // The frame's thickness is measured on the current client area and taken off the restored
    // size. With a frame of 16 by 39, a restored rectangle of 816 by 639 gives 800 by 600.
    nLargeur = (normal.right - normal.left) - (fenetre.cx - client.right);
    nHauteur = (normal.bottom - normal.top) - (fenetre.cy - client.bottom);
  } else {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    position = POINT{rc.left, rc.top};
    RECT client{};
    GetClientRect(hWnd, &client);
    nLargeur = client.right - m_memorisation.nExtensionLargeur;
    nHauteur = client.bottom + nGetEcartZonesRepliees() - m_memorisation.nExtensionHauteur;
    // A menu whose bar does not show at the moment still counts: the size saved is that of the window with its
    // bar, which the system takes back off the client area when it is shown again.
    if (CMenu* pclMenu = m_menus.pclMenuPrincipal;
        pclMenu && pclMenu->nGetNbOptions() > 0 &&
        ((!bMenuDessine() && pclMenu->nGetNbVisibles() == 0) || !pclMenu->bEstVisible()))
      nHauteur -= nGetHauteurBarreMenu(0);
  }
  // The margins are kept at 96 DPI and scaled before they are added: 8 + 8 at 144 DPI adds 24
  // pixels.
  if (bModeCadreEtendu()) {
    const RECT& marges = m_cadre.rcMargesCadre;
    nLargeur += MulDiv(marges.left + marges.right, m_taille.nDpiX, 96);
    nHauteur += MulDiv(marges.top + marges.bottom, m_taille.nDpiY, 96);
  }

  // GetParent gives the owner of a pop-up window only; for an owned overlapped window the owner
  // has to be asked for with GW_OWNER.
  const HWND hReference = hGetFenetreReference(GetParent(hWnd) ? GetParent(hWnd) : GetWindow(hWnd, GW_OWNER));
  int32_t bAbsolu = 1;
  if (hReference) {
    if (m_mdi.bFilleMdi()) {
      bAbsolu = 0;
    } else {
      const HMONITOR hEcran = MonitorFromWindow(hWnd, MONITOR_DEFAULTTONULL);
      const HMONITOR hEcranReference = MonitorFromWindow(hReference, MONITOR_DEFAULTTONULL);
      const int32_t nEtat = m_ouverture.nEtatOuverture;
      const bool bLibre = nEtat == static_cast<int32_t>(ox::OpeningState::kSystemDefault) ||
                          nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea);
      // The position is relative only when both windows are on the same monitor and the opening
      // state is neither of the two tested above. On different monitors it is absolute.
      bAbsolu = hEcran == hEcranReference ? (bLibre ? 1 : 0) : 1;
    }
  }
  // A window at 500,300 whose reference has its client origin at 100,50 is saved as "400,250,0".
  if (!bAbsolu) {
    const POINT origine = OrigineClient(hReference);
    position.x -= origine.x;
    position.y -= origine.y;
  }

  CChaine sChecksum;
  sGetChecksumTaille(sChecksum);
  SauveParametreTexte(sNom.pszOuVide(), kValeurChecksum, sChecksum.pszOuVide());
  SYSTEMTIME maintenant{};
  GetLocalTime(&maintenant);
  wchar_t szHorodatage[32] = {};
  // Fixed-width fields from the year down to the milliseconds make the stamps sort in time order
  // as plain text.
  swprintf(szHorodatage, 32, L"%04u%02u%02u%02u%02u%02u%03u", maintenant.wYear, maintenant.wMonth, maintenant.wDay,
           maintenant.wHour, maintenant.wMinute, maintenant.wSecond, maintenant.wMilliseconds);
  SauveParametreTexte(sNom.pszOuVide(), kValeurHorodatage, szHorodatage);
  SauveParametreTexte(sNom.pszOuVide(), kValeurAgrandie, bAgrandie ? L"1" : L"0");
  SauveParametreTexte(sNom.pszOuVide(), kValeurPosition,
                      Formate(L"%d,%d,%d", position.x, position.y, bAbsolu).pszOuVide());
  if (!bAbsolu && hReference) {
    CChaine sParent;
    // A reference without a CFenetre behind it leaves the name empty, as in ",120,80". The comma
    // stays, so the reader still finds the coordinates in fields 1 and 2.
    if (CFenetre* pclReference = dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(hReference)))
      sParent.Affecte(pclReference->pszGetNom());
    RECT rcReference{};
    GetWindowRect(hReference, &rcReference);
    CChaine sInfo;
    sInfo.Affecte(sParent.pszOuVide());
    sInfo.Ajoute(Formate(L",%d,%d", rcReference.left, rcReference.top, 0).pszOuVide());
    SauveParametreTexte(sNom.pszOuVide(), kValeurParent, sInfo.pszOuVide());
  }
  SauveParametreTexte(sNom.pszOuVide(), kValeurTaille,
                      Formate(L"%d,%d,%d", nLargeur, nHauteur, m_taille.nDpiX).pszOuVide());
}

// ---- Reading

bool CFenetre::bLitDPISauvegarde(const wchar_t* pszNom, int32_t& nDpi) {
  // On failure nDpi is left untouched, so the caller's initial value serves as the default.
  CChaine sTexte;
  if (!nChargeParametreTexte(pszNom, kValeurTaille, sTexte) || sTexte.bVide()) return false;
  const std::vector<std::wstring> champs = Champs(sTexte);
  if (!bChampPresent(champs, 2)) return false;
  const int32_t nLu = nChamp(champs, 2);
  if (nLu < kDpiMin || nLu > kDpiMax) return false;
  nDpi = nLu;
  return true;
}

// Tells only that a size text exists. The checksum, the bounds and the position are not looked at,
// so bRestaureTaillePosition can still refuse the record.
bool CFenetre::bTailleOuvertureMemorisee() {
  if (!m_memorisation.bMemoriseTaillePosition || m_ouverture.bCaptureEnCours || m_liens.bFenetreMarquee) return false;
  CChaine sTexte;
  return nChargeParametreTexte(pszGetNomSauvegarde(), kValeurTaille, sTexte) && !sTexte.bVide();
}

// On entry rc holds the proposed window rectangle, and it is replaced only at the very end. A true
// result can therefore come with rc unchanged, when the rectangle is rejected but the window was
// maximised; nAgrandie then carries the news.
bool CFenetre::bRestaureTaillePosition(RECT& rc, int32_t& nAgrandie, HWND hParent, int32_t nDpiArgument) {
  nAgrandie = 0;
  if (!m_memorisation.bMemoriseTaillePosition || m_ouverture.bCaptureEnCours || m_liens.bFenetreMarquee) return false;
  // The built-in message box never takes a remembered rectangle.
  if (_wcsicmp(pszGetNom() ? pszGetNom() : L"", ox::kNomBoiteMessage) == 0) return false;
  const CChaine sNom(L"%s", pszGetNomSauvegarde());
  if (sNom.bVide()) return false;
  // An empty text counts as absent. The texts below share one buffer, so each is split or
  // converted before the next read.
  auto Lit = [&](const wchar_t* pszValeur, CChaine& sTexte) {
    return nChargeParametreTexte(sNom.pszOuVide(), pszValeur, sTexte) != 0 && !sTexte.bVide();
  };

  // The record fits a window whose design size and identity are the ones it was saved with.
  CChaine sStocke;
  const bool bChecksumLu = Lit(kValeurChecksum, sStocke);
  CChaine sChecksum;
  sGetChecksumTaille(sChecksum);
  const CChaine sChecksumActuel =
      ChecksumDe(Geometrie().nLargeur96, Geometrie().nHauteur96, nGetIdentifiant(), m_mdi.nTypeFenetre);
  // Two sums are accepted: the one from the description's size and the one from the geometry's 96
  // DPI size.
  const bool bConvient =
      sChecksum.bVide() || (bChecksumLu && (sStocke.bEgalChaine(sChecksum) || sStocke.bEgalChaine(sChecksumActuel)));

  CChaine sTexte;
  // Read before the position, because Rejete depends on it.
  if (Lit(kValeurAgrandie, sTexte)) nAgrandie = static_cast<int32_t>(wcstol(sTexte.pszOuVide(), nullptr, 10));
  // Gives up the stored rectangle but not the maximised state: true for a record that holds "1",
  // false for one that holds "0".
  const auto Rejete = [&] { return nAgrandie != 0; };

  if (!Lit(kValeurPosition, sTexte)) return false;
  const std::vector<std::wstring> position = Champs(sTexte);
  if (!bChampPresent(position, 0) || !bChampPresent(position, 1)) return false;
  int32_t x = nChamp(position, 0);
  int32_t y = nChamp(position, 1);
  // A missing flag reads as 0, that is, relative.
  int32_t f = nChamp(position, 2);
  if (m_mdi.bFilleMdi() && f != 0) return false;

  const HWND hReference = hGetFenetreReference(hParent);
  if (!bConvient) {
    // A record that has the flag must match the checksum. One without it goes on despite the
    // mismatch if the reference's client origin is near the screen origin: 8,31 passes, 8,32 does
    // not.
    if (bChampPresent(position, 2)) return false;
    // A record written before the flag existed.
    const POINT origine = hReference ? OrigineClient(hReference) : POINT{0, 0};
    if (hReference && (std::abs(origine.x) > kEcartOrigine || std::abs(origine.y) > kEcartOrigine)) return Rejete();
    f = 1;
  }
  // Undoes the subtraction made at saving: "400,250,0" with the reference's client origin now at
  // 150,50 gives 550,300, so the window follows its reference.
  if (hReference && f == 0) {
    const POINT origine = OrigineClient(hReference);
    x += origine.x;
    y += origine.y;
  }

  // A window that cannot be resized keeps the size the caller proposed, apart from the DPI scaling
  // below.
  int32_t W = rc.right - rc.left;
  int32_t H = rc.bottom - rc.top;
  int32_t nDpiStocke = m_taille.nDpiX;
  const bool bDpiLu = bLitDPISauvegarde(sNom.pszOuVide(), nDpiStocke);
  const bool bSuitDpi = m_taille.bSuitDpiMoniteur != 0;

  if (m_cadre.bRedimensionnable) {
    if (!Lit(kValeurTaille, sTexte)) return false;
    const std::vector<std::wstring> taille = Champs(sTexte);
    const int32_t w = nChamp(taille, 0);
    const int32_t h = nChamp(taille, 1);
    if (!bChampPresent(taille, 0) || !bChampPresent(taille, 1) || w < 1 || w > kTailleMax || h < 1 || h > kTailleMax)
      return false;
    SIZE fenetre{};
    // The stored size is that of the client area, while rc describes the whole window, so the
    // frame is added back.
    GetTailleFenetrePourClient(fenetre, w, h);
    W = fenetre.cx;
    H = fenetre.cy;
    const ox::ControlGeometry& g = Geometrie();
    int32_t nMinL = MulDiv(g.nLargeurMin96, m_taille.nDpiX, 96);
    int32_t nMinH = MulDiv(g.nHauteurMin96, m_taille.nDpiY, 96);
    int32_t nMaxL = g.nLargeurMax96 == ox::kNoMaximumLength ? INT32_MAX : MulDiv(g.nLargeurMax96, m_taille.nDpiX, 96);
    int32_t nMaxH = g.nHauteurMax96 == ox::kNoMaximumLength ? INT32_MAX : MulDiv(g.nHauteurMax96, m_taille.nDpiY, 96);
    // An alternative layout that applies lowers the minimum to its own size.
    if (SIZE agencement{}; bGetTailleAgencement(ox::kAgencementCreation, agencement)) {
      nMinL = std::min(nMinL, MulDiv(agencement.cx, m_taille.nDpiX, 96));
      nMinH = std::min(nMinH, MulDiv(agencement.cy, m_taille.nDpiY, 96));
    }
    // A window that follows the monitor's DPI takes the record only if the screen under the
    // rectangle's centre has the DPI it was saved at. The limits, computed at the window's present
    // DPI, are then brought to the stored one: 300 at 96 becomes 450 at 144.
    if (bSuitDpi && bDpiLu) {
      int32_t nDpiEcran = nGetDpiMoniteurPoint(x + W / 2, y + H / 2);
      if (nDpiEcran == 0) nDpiEcran = nDpiStocke;
      if (nDpiEcran != nDpiStocke) return false;
      nMinL = MulDiv(nMinL, nDpiStocke, m_taille.nDpiX);
      nMinH = MulDiv(nMinH, nDpiStocke, m_taille.nDpiX);
      // INT32_MAX stands for no limit and must not be scaled: MulDiv returns -1 on overflow, which
      // would then clamp the size to -1.
      if (nMaxL != INT32_MAX) nMaxL = MulDiv(nMaxL, nDpiStocke, m_taille.nDpiX);
      if (nMaxH != INT32_MAX) nMaxH = MulDiv(nMaxH, nDpiStocke, m_taille.nDpiX);
    }
    // The maximum is applied last, so it wins over a larger minimum.
    W = std::min(std::max(W, nMinL), nMaxL);
    H = std::min(std::max(H, nMinH), nMaxH);
  } else if (bSuitDpi && bDpiLu && nDpiStocke != nDpiArgument && nDpiArgument > 0) {
    if (f == 0) return false;
    // The proposed size was made for nDpiArgument: a width of 400 at 96 becomes 600 for a record
    // saved at 144.
    W = MulDiv(W, nDpiStocke, nDpiArgument);
    H = MulDiv(H, nDpiStocke, nDpiArgument);
  }

  if (!bZoneTitreVisible(RECT{x, y, x + W, y + H})) return Rejete();

  if (f == 0 && hReference && Lit(kValeurParent, sTexte)) {
    const std::vector<std::wstring> parent = Champs(sTexte);
    if (bChampPresent(parent, 1) && bChampPresent(parent, 2)) {
      RECT rcReference{};
      GetWindowRect(hReference, &rcReference);
      // The reference counts as moved only when both its left and its top differ from the stored
      // ones. The top corners and the bottom left corner must then lie on a monitor.
      const bool bDeplace = rcReference.left != nChamp(parent, 1) && rcReference.top != nChamp(parent, 2);
      if (bDeplace && (!bPointSurMoniteur(x + W, y) || !bPointSurMoniteur(x, y) || !bPointSurMoniteur(x, y + H)))
        return Rejete();
    }
  }

  // The checks above work in screen coordinates. An MDI child's rectangle is returned relative to
  // the MDI client area, so the origin added earlier is taken off again.
  if (m_mdi.bFilleMdi()) {
    if (hReference) {
      const POINT origine = OrigineClient(hReference);
      x -= origine.x;
      y -= origine.y;
    }
    if (gpclContexteApplication) {
      for (CFenetre* pclFenetre : gpclContexteApplication->lstGetFenetres()) {
        if (!pclFenetre->m_mdi.bParentMdi()) continue;
        RECT client{};
        if (const HWND hClient = pclFenetre->hGetClientMDI()) GetClientRect(hClient, &client);
        // Only the first MDI parent in the list is looked at. A child that would start beyond the
        // right or bottom edge of its client area is refused, while negative coordinates pass.
        if (x > client.right || y > client.bottom) return false;
        break;
      }
    }
  }
  rc = RECT{x, y, x + W, y + H};
  return true;
}
