// The export protection: its settings and password check with a growing wait, the password window, the display
// affinity of the windows and its lifting around a popup menu's shadow.
#include "windows/protection/export_protection.h"

#include <windows.h>

#include <wchar.h>

#include <cstring>
#include <utility>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/control.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_services.h"
#include "core/crypto/sha_hash.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/text/host_texts.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {
// SetWindowDisplayAffinity's values.
constexpr DWORD kAffiniteAucune = 0;    // WDA_NONE
// These two values are also what LeveProtectionMenu compares with the affinity it reads back, so
// they must stay equal to the Windows constants.
constexpr DWORD kAffiniteMoniteur = 1;  // WDA_MONITOR
// The VM's opening of a window by name, modal; its arguments: the window, the message, the requesting window.
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
// Must equal the number of bEmpileParametre calls made before nAppelleFonction in
// bSaisitMotDePasse.
constexpr int32_t kParametresMotDePasse = 3;
// Equals the eight 32-bit words of m_anEmpreinte (8 * 4 = 32), which lets Empreinte copy one into
// the other whole.
constexpr int32_t kOctetsEmpreinte = 32;

// One wait for the whole process, shared by every CProtectionExport, so moving to another control
// or window does not shorten it. After three wrong passwords it has gone 100, 200, 400, 800, and
// the fourth check waits 800 ms.
int32_t gnDelaiMdp = ox::kDelaiMotDePasseInitial;
// While this is false no window has been given an affinity here, and LeveProtectionMenu returns at
// once without walking the windows.
bool gbAffiniteUtilisee = false;

using PfnSetAffinite = BOOL(WINAPI*)(HWND, DWORD);
using PfnGetAffinite = BOOL(WINAPI*)(HWND, DWORD*);

template <typename Pfn>
Pfn pfnUser32(const char* pszNom) {
  // The functions are looked up by name at run time: a direct import would keep the program from
  // loading on a system whose User32 lacks them. A null result makes the callers skip the call.
  HMODULE hUser = GetModuleHandleW(L"User32.dll");
  return hUser ? reinterpret_cast<Pfn>(reinterpret_cast<void*>(GetProcAddress(hUser, pszNom))) : nullptr;
}

void FixeAffinite(HWND hFenetre, bool bProtege) {
  gbAffiniteUtilisee = true;
  // Resolved on the first call only; a null result is kept too, and later calls then just set the
  // flag.
  static const auto pfnSet = pfnUser32<PfnSetAffinite>("SetWindowDisplayAffinity");
  if (pfnSet && hFenetre) pfnSet(hFenetre, bProtege ? kAffiniteMoniteur : kAffiniteAucune);
}

bool bProtegeCapture(int32_t nMode) { return nMode == ox::kProtectionMotDePasse || nMode == ox::kProtectionRefus; }

// SHA-256 of the text's UTF-16 code units as they lie in memory, without the terminator.
void Empreinte(const wchar_t* pszTexte, uint32_t (&anEmpreinte)[8]) {
  CHachageSHA hachage(ox::kSha256);
  const size_t nLongueur = pszTexte ? wcslen(pszTexte) : 0;
  // Null and empty texts add nothing and so give the same digest. "abc" is hashed as 3 * 2 = 6
  // bytes.
  if (nLongueur) hachage.Ajoute(pszTexte, nLongueur * sizeof(wchar_t));
  uint8_t aOctets[kOctetsEmpreinte];
  hachage.Termine(aOctets);
  // A byte copy, so the words hold the digest in memory order. They are only ever compared with
  // memcmp against words filled the same way, never as numbers.
  memcpy(anEmpreinte, aOctets, sizeof anEmpreinte);
}

// Shows a host text as a message about the control.
void AfficheTexte(CChamp& champ, const wchar_t* pszTexte) { champ.nBoiteMessage(pszTexte, MB_OK | MB_ICONWARNING, 0); }

CChaine sTexteHote(int32_t nTexte) {
  CChaine sTexte;
  bChargeTexteHote(&gstDescripteurModule, static_cast<uint32_t>(nTexte), sTexte);
  return sTexte;
}
}  // namespace

int32_t ox::nDelaiMotDePasse() { return gnDelaiMdp; }
bool ox::bAffiniteUtilisee() { return gbAffiniteUtilisee; }

CProtectionExport::CProtectionExport() : m_tabAffinites(1) {}
CProtectionExport::~CProtectionExport() = default;

// The tests below read the nMode argument while m_nMode may be lowered to no protection, as
// happens when a password mode comes with a null or empty password.
void CProtectionExport::Configure(int32_t nMode, const wchar_t* pszMotDePasse, CChamp* pclChamp,
                                  const wchar_t* pszMessage) {
  m_nMode = nMode;
  // Emptied first, so that a null message drops the previous one and a refusal falls back on the
  // host text.
  m_sMessage.Vide();
  if (pszMessage) m_sMessage.Affecte(pszMessage);
  if (nMode == ox::kProtectionMotDePasse || nMode == ox::kProtectionMotDePasseSeul) {
    if (!pszMotDePasse || !*pszMotDePasse) m_nMode = ox::kProtectionAucune;
    Empreinte(pszMotDePasse, m_anEmpreinte);
  }
  // Comes last because it reads m_nMode: a password mode lowered for want of a password must leave
  // the windows capturable.
  AppliqueProtectionCapture(pclChamp);
}

bool CProtectionExport::bMotDePasseCorrect(const wchar_t* pszMotDePasse) const {
  uint32_t anEmpreinte[8];
  Empreinte(pszMotDePasse, anEmpreinte);
  return memcmp(anEmpreinte, m_anEmpreinte, sizeof anEmpreinte) == 0;
}

bool CProtectionExport::bExportAutorise(CChamp* pclChamp) {
  if (!pclChamp || m_nMode == ox::kProtectionAucune) return true;
  switch (m_nMode) {
    case ox::kProtectionRefus:
      // The temporary host text lives until the end of this statement, so its pointer stays valid
      // while the message box is open.
      AfficheTexte(*pclChamp,
                   m_sMessage.bVide() ? sTexteHote(ox::kTexteExportRefuse).pszOuVide() : m_sMessage.pszOuVide());
      return false;
    case ox::kProtectionMotDePasse:
    case ox::kProtectionMotDePasseSeul:
      return bDemandeMotDePasse(*pclChamp);
    default:
      return true;
  }
}

// Loops until a right password or an abandoned entry. Giving up leaves the wait as it stands; only
// a right password resets it.
bool CProtectionExport::bDemandeMotDePasse(CChamp& champ) {
  for (;;) {
    CChaine sMotDePasse;
    if (!bSaisitMotDePasse(champ, sMotDePasse) || sMotDePasse.bVide()) return false;
    if (gpclContexteApplication) gpclContexteApplication->DebutSablier();
    // Waits before the comparison, so right and wrong passwords take the same time. Sleep blocks
    // the calling thread, hence the hourglass around it.
    Sleep(DWORD(gnDelaiMdp));
    if (gpclContexteApplication) gpclContexteApplication->FinSablier();
    if (bMotDePasseCorrect(sMotDePasse.pszOuVide())) {
      gnDelaiMdp = ox::kDelaiMotDePasseInitial;
      return true;
    }
    AfficheTexte(champ, sTexteHote(ox::kTexteMotDePasseFaux).pszOuVide());
    // Each wrong password makes the next check wait twice as long, short of overflowing.
    if (gnDelaiMdp < INT32_MAX / 2) gnDelaiMdp *= 2;
  }
}

bool CProtectionExport::bSaisitMotDePasse(CChamp& champ, CChaine& sMotDePasse) {
  // The control's own execution context comes first, then the application's runtime.
  IMachineVirtuelle* pclVM = ox::ContexteExecution(champ);
  if (!pclVM && gpclContexteApplication) pclVM = gpclContexteApplication->pclGetRuntimeVM();
  // Without the automatic features' library the password cannot be asked: the export is refused.
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return false;
  CFenetre* pclFenetre = champ.pclGetFenetreMere();
  // A control with no parent window may be a window itself; the cast gives null for anything else,
  // and an empty name is then passed.
  if (!pclFenetre) pclFenetre = dynamic_cast<CFenetre*>(&champ);
  CXError erreur;
  CValeur resultat;
  CValeur nom(ox::kFenetreMotDePasse);
  CValeur message(m_sMessage.pszOuVide());
  CValeur fenetre(pclFenetre && pclFenetre->pszGetNom() ? pclFenetre->pszGetNom() : L"");
  pclVM->SetObjetAppelant(nullptr);
  // Given before the call, as the answer comes back through this local value.
  pclVM->PrepareResultat(&resultat);
  pclVM->bEmpileParametre(&nom, &erreur);
  pclVM->bEmpileParametre(&message, &erreur);
  pclVM->bEmpileParametre(&fenetre, &erreur);
  const int32_t nEchec =
      pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, 0, kParametresMotDePasse, &erreur);
  // A result of type 0 counts as no answer, like a failed call, and the caller then refuses the
  // export.
  if (nEchec != 0 || erreur.bEchec() || resultat.nType() == 0) return false;
  CValeur porteur;
  sMotDePasse.Affecte(pszValeurEnChaine(resultat, porteur));
  return true;
}

// With a control only its window changes; with null, every window in the snapshot does.
void CProtectionExport::AppliqueProtectionCapture(CChamp* pclChamp) {
  const bool bProtege = bProtegeCapture(m_nMode);
  if (pclChamp) {
    CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
    if (!pclFenetre) pclFenetre = dynamic_cast<CFenetre*>(pclChamp);
    if (!pclFenetre) return;
    // A window being made that would be left capturable keeps its affinity untouched.
    if (!bProtege && pclFenetre->bEnCreation()) return;
    FixeAffinite(pclFenetre->hGetHwnd(), bProtege);
    return;
  }
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  // The switch counts as used even where the system lacks it, so that the menu code asks no further.
  gbAffiniteUtilisee = true;
  for (CFenetre* pclFenetre : fenetres) FixeAffinite(pclFenetre->hGetHwnd(), bProtege);
}

// Calls go in pairs, true then false. A second true before the false would note the already lifted
// windows as unprotected, and the restoring pass, which runs in order, would leave them so.
void CProtectionExport::LeveProtectionMenu(bool bLeve) {
  if (!gbAffiniteUtilisee) return;
  if (bLeve) {
    static const auto pfnGet = pfnUser32<PfnGetAffinite>("GetWindowDisplayAffinity");
    ox::ReferenceSnapshot<CFenetre> fenetres;
    InstantaneFenetres(fenetres);
    for (CFenetre* pclFenetre : fenetres) {
      const HWND hFenetre = pclFenetre->hGetHwnd();
      if (!hFenetre) continue;
      DWORD nAffinite = kAffiniteAucune;
      if (pfnGet && !pfnGet(hFenetre, &nAffinite)) nAffinite = kAffiniteAucune;
      // Noted before the lifting below changes it. A window read at 1 (monitor) stores 0 here, and
      // the restoring pass turns that back into bProtege = true.
      m_tabAffinites.Ajoute(Affinite{hFenetre, nAffinite != kAffiniteMoniteur ? 1 : 0});
      FixeAffinite(hFenetre, false);
    }
    return;
  }
  // A window may have been destroyed since it was noted, so its handle is checked first.
  for (const Affinite& affinite : m_tabAffinites)
    if (IsWindow(affinite.hFenetre)) FixeAffinite(affinite.hFenetre, !affinite.bSansProtection);
  // Emptied so that the next lifting starts from no entries.
  m_tabAffinites.Libere();
}

// ---- Which protection applies, and what it concerns.

CProtectionExport* ox::pclProtectionApplication() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return nullptr;
  if (!pclContexte->pclGetProtectionExport()) pclContexte->SetProtectionExport(new CProtectionExport);
  return static_cast<CProtectionExport*>(pclContexte->pclGetProtectionExport());
}

// Unlike pclProtectionApplication, creates nothing: null means that no protection applies.
CProtectionExport* ox::pclProtectionApplicable(CChamp* pclChamp) {
  if (pclChamp) return static_cast<CProtectionExport*>(pclChamp->pclGetProtectionDonnees());
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte ? static_cast<CProtectionExport*>(pclContexte->pclGetProtectionExport()) : nullptr;
}

bool ox::bEstCommandeExport(UINT nCommande, int32_t& bConditionnel) {
  const ProtectedCommand protection = nCommandeProtegee(nCommande);
  if (protection == ProtectedCommand::kNo) return false;
  bConditionnel = protection == ProtectedCommand::kConditional ? 1 : 0;
  return true;
}

// The length limit is exclusive: 100 characters without a line feed give false, 101 give true.
bool ox::bTexteLongOuMultiligne(const wchar_t* pszTexte) {
  if (!pszTexte) return false;
  return wcslen(pszTexte) > size_t(kProtectedValueLength) || wcschr(pszTexte, L'\n') != nullptr;
}

// ---- A control's and a window's own protection.

void* CChamp::pclCreeProtectionDonnees() {
  // A window keeps its protection in its links rather than in m_pclProtectionDonnees, so that case
  // is settled first. The casts make the void pointer hold a CProtectionExport address, the type
  // callers cast it back to.
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(this)) return pclFenetre->pclGetProtectionExport();
  if (!m_pclProtectionDonnees) m_pclProtectionDonnees = new CProtectionExport;
  return static_cast<CProtectionExport*>(m_pclProtectionDonnees);
}

void* CChamp::pclGetProtectionDonnees() {
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(this)) return pclFenetre->pclGetProtectionApplicable();
  if (m_pclProtectionDonnees) return static_cast<CProtectionExport*>(m_pclProtectionDonnees);
  if (CFenetre* pclFenetre = pclGetFenetreMere()) return pclFenetre->pclGetProtectionApplicable();
  return gpclContexteApplication ? static_cast<CProtectionExport*>(gpclContexteApplication->pclGetProtectionExport())
                                 : nullptr;
}

int32_t CChamp::nGetModeProtectionDonnees() {
  const auto* pclProtection = static_cast<CProtectionExport*>(pclGetProtectionDonnees());
  return pclProtection ? pclProtection->nGetMode() : ox::kProtectionAucune;
}

// ---- The window's protection.

void* CFenetre::pclGetProtectionExport() {
  if (!m_liens.pclProtectionExport) m_liens.pclProtectionExport = new CProtectionExport;
  return static_cast<CProtectionExport*>(m_liens.pclProtectionExport);
}

// Only looks up, whereas pclGetProtectionExport creates: asking which protection applies must not
// give the window an empty one that would hide the application's.
void* CFenetre::pclGetProtectionApplicable() {
  if (m_liens.pclProtectionExport) return static_cast<CProtectionExport*>(m_liens.pclProtectionExport);
  return gpclContexteApplication ? static_cast<CProtectionExport*>(gpclContexteApplication->pclGetProtectionExport())
                                 : nullptr;
}

namespace {
bool bExportAutoriseChamp(CChamp& champ) {
  CProtectionExport* pclProtection = ox::pclProtectionApplicable(&champ);
  return !pclProtection || pclProtection->bExportAutorise(&champ);
}
// Installs the check in the hook while static objects are initialised; the constant exists only to
// run that assignment.
[[maybe_unused]] const bool gbProtectionBranchee = (ox::gpfnExportAutorise = &bExportAutoriseChamp, true);
}  // namespace
