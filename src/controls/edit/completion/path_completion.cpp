// The path completion of an edit: folder listings and share enumerations offered in its pop-up list, and the test
// of a network server on a worker thread that the edit's thread waits for a short while only.
#include "controls/edit/completion/path_completion.h"

#include <windows.h>
#include <winnetwk.h>

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "bridge/settings/text_conversions.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/list/list/list.h"
#include "core/files/error_mode.h"
#include "core/files/file_system.h"
#include "core/files/path_split.h"
#include "masks/mask.h"
#include "masks/text_mask.h"

namespace {

// The mask kind of a path edit that is offered folders only.
constexpr int32_t kMasqueDossiers = ox::kMaskPathKeepingQuotes;
// The placement that the completion asks of the edit's pop-up list.
constexpr uint32_t kPlacementCompletion = 0x1;
// A text shorter than this completes nothing ("C:" does not).
constexpr int32_t kLongueurMin = 3;
// The share enumeration reads one buffer of this size, once.
constexpr DWORD kTailleTamponPartages = 32000;
// The pipe that answers when a server is there.
constexpr wchar_t kTubeServeur[] = L"\\PIPE\\srvsvc";

// A folder listing grows the proposals by this many at a time.
constexpr int32_t kPasListeDossier = 64;
constexpr int32_t kPropositionsMax = static_cast<int32_t>(ox::kPathProposalLimit);

// False when the proposal could not be stored.
bool bAjouteProposition(CTableauChaines& propositions, const std::wstring& sProposition) {
  try {
    propositions.Ajoute(sProposition.c_str());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool bCommenceParSansCasseAZ(const wchar_t* pszTexte, const std::wstring& sPrefixe) {
  const auto Plie = [](wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; };
  for (size_t i = 0; i < sPrefixe.size(); ++i) {
    if (!pszTexte[i] || Plie(pszTexte[i]) != Plie(sPrefixe[i])) return false;
  }
  return true;
}

// The server of a text that begins with two backslashes and holds another one from its fourth unit on.
std::wstring ServeurDuTexte(const wchar_t* pszTexte) {
  if (pszTexte[0] != L'\\' || pszTexte[1] != L'\\' || !pszTexte[2]) return {};
  const wchar_t* pszFin = wcschr(pszTexte + 3, L'\\');
  if (!pszFin) return {};
  return std::wstring(pszTexte + 2, pszFin);
}

}  // namespace

// ---- The server probe

CSondeServeur::CSondeServeur(const wchar_t* pszServeur, int32_t nDelai) : m_sServeur(pszServeur), m_nDelai(nDelai) {}

DWORD WINAPI CSondeServeur::Execute(void* pParametre) {
  auto* pclSonde = static_cast<CSondeServeur*>(pParametre);
  std::wstring sTube = L"\\\\" + std::wstring(pclSonde->m_sServeur.pszOuVide()) + kTubeServeur;
  if (sTube.size() >= MAX_PATH) sTube.resize(MAX_PATH - 1);
  const LONG nResultat = WaitNamedPipeW(sTube.c_str(), NMPWAIT_USE_DEFAULT_WAIT) ? 1 : 0;
  InterlockedExchange(&pclSonde->m_nResultat, nResultat);
  InterlockedExchange(&pclSonde->m_bTermine, 1);
  pclSonde->Release();
  // The reference on the library that the thread was started with goes with the thread: the library may have been
  // let go meanwhile.
  HMODULE hModule = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&CSondeServeur::Execute), &hModule);
  if (hModule) FreeLibraryAndExitThread(hModule, 0);
  return 0;
}

// ---- The completion

CCompletionChemin::~CCompletionChemin() {
  if (m_pclSonde) std::exchange(m_pclSonde, nullptr)->Release();
}

void CCompletionChemin::Complete() {
  if (!m_pclSaisie) return;
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = m_pclSaisie->pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  const wchar_t* pszTexte = sTexte.pszOuVide();
  if (sTexte.nLongueur() < kLongueurMin) {
    FermeListe();
    return;
  }
  // A server's name alone: nothing is asked of the network yet.
  if (pszTexte[0] == L'\\' && pszTexte[1] == L'\\' && !wcschr(pszTexte + 3, L'\\')) {
    FermeListe();
    return;
  }
  // The run's proposals, grown one at a time unless a folder listing asks for more.
  CTableauChaines propositions;
  propositions.FixePas(1);
  ListeDossier(pszTexte, propositions);
  if (propositions.nNombre() == 0 ||
      (propositions.nNombre() == 1 && propositions.pElement(0)->bEgalChaineSansCasse(sTexte))) {
    FermeListe();
    return;
  }
  RemplitListe(propositions);
  if (!m_pclSaisie->m_bPopupOuvert) {
    OuvreListe();
  } else {
    m_pclSaisie->PositionnePopup(kPlacementCompletion);
    AligneListe();
  }
}

void CCompletionChemin::ListeDossier(const wchar_t* pszTexte, CTableauChaines& propositions) {
  const std::wstring sServeur = ServeurDuTexte(pszTexte);
  if (!sServeur.empty()) {
    // The typed text shows before the wait.
    m_pclSaisie->MetAJourFenetre();
    if (!bServeurJoignable(sServeur.c_str(), ox::kServerProbeWait)) return;
  }
  std::wstring sServeurPartage, sPrefixe;
  if (bAnalyseCheminUNC(pszTexte, sServeurPartage, sPrefixe)) {
    ListePartages(sServeurPartage.c_str(), sPrefixe.c_str(), propositions);
    return;
  }
  std::wstring sDossier, sNom;
  SepareChemin(pszTexte, sDossier, sNom);
  if (sDossier.empty() || bCheminRelatif(sDossier.c_str())) return;
  const std::wstring sMotif = FormeMotif(sDossier);
  const bool bAnsi = CChamp::bFenetreActive(m_pclSaisie) && !m_pclSaisie->m_bTextesUTF8;
  const uint32_t nPageCode = m_pclSaisie->nGetPageCode();
  const bool bDossiersSeuls = m_pclSaisie->m_eTypeSaisie == ox::kEditText && m_pclSaisie->m_pclMasque &&
                              m_pclSaisie->m_pclMasque->nGetType() == kMasqueDossiers;
  const DWORD nDebut = GetTickCount();
  propositions.FixePas(kPasListeDossier);
  WIN32_FIND_DATAW entree{};
  HANDLE hListe = INVALID_HANDLE_VALUE;
  {
    const ox::QuietFileErrors silence;
    hListe = FindFirstFileW(sMotif.c_str(), &entree);
  }
  if (hListe == INVALID_HANDLE_VALUE) return;
  // Whether the entry is offered, and its name (the short one for a name that the code page cannot write).
  const auto bPropose = [&](const wchar_t*& pszNom) {
    pszNom = entree.cFileName;
    if (bAnsi && entree.cAlternateFileName[0] &&
        ox::sVersMultiOctet(entree.cFileName, nPageCode).find('?') != std::string::npos)
      pszNom = entree.cAlternateFileName;
    if (!bCommenceParSansCasseAZ(pszNom, sNom)) return false;
    if (wcscmp(pszNom, L".") == 0 || wcscmp(pszNom, L"..") == 0) return false;
    return (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !bDossiersSeuls;
  };
  do {
    const wchar_t* pszNom = nullptr;
    if (bPropose(pszNom)) {
      const bool bDossier = (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
      // A proposal that cannot be stored ends the listing with those that could.
      if (!bAjouteProposition(propositions, sDossier + pszNom + (bDossier ? L"\\" : L""))) break;
      if (propositions.nNombre() > kPropositionsMax) break;
    }
    // The time limit counts the entries that are skipped too: a large folder of other names ends in time.
    if (static_cast<int32_t>(GetTickCount() - nDebut) > static_cast<int32_t>(ox::kPathListingTimeLimit)) break;
  } while (FindNextFileW(hListe, &entree));
  FindClose(hListe);
  propositions.Trie();
}

bool CCompletionChemin::bServeurJoignable(const wchar_t* pszServeur, int32_t nDelai) {
  if (m_pclSonde && m_pclSonde->m_sServeur.bEgal(pszServeur)) {
    // A test of that server ran or still runs: its answer, or no at once.
    if (!InterlockedCompareExchange(&m_pclSonde->m_bTermine, 0, 0)) return false;
    return InterlockedCompareExchange(&m_pclSonde->m_nResultat, 0, 0) == 1;
  }
  auto* pclSonde = new (std::nothrow) CSondeServeur(pszServeur, nDelai);
  if (!pclSonde) return false;
  if (m_pclSonde) m_pclSonde->Release();
  m_pclSonde = pclSonde;
  pclSonde->AjouteReference();  // the worker's
  pclSonde->AjouteReference();  // this call's
  // The worker keeps the library loaded until it ends (`FreeLibraryAndExitThread`).
  HMODULE hModule = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&CSondeServeur::Execute),
                     &hModule);
  const HANDLE hThread = CreateThread(nullptr, 0, &CSondeServeur::Execute, pclSonde, 0, nullptr);
  if (!hThread) {
    if (hModule) FreeLibrary(hModule);
    pclSonde->Release();
    pclSonde->Release();
    return false;
  }
  CloseHandle(hThread);
  bool bJoignable = false;
  const DWORD nDebut = GetTickCount();
  for (;;) {
    if (InterlockedCompareExchange(&pclSonde->m_bTermine, 0, 0)) {
      bJoignable = InterlockedCompareExchange(&pclSonde->m_nResultat, 0, 0) == 1;
      break;
    }
    Sleep(1);
    if (static_cast<int32_t>(GetTickCount() - nDebut) > nDelai) break;
  }
  pclSonde->Release();
  return bJoignable;
}

void CCompletionChemin::ListePartages(const wchar_t* pszServeur, const wchar_t* pszPrefixe,
                                      CTableauChaines& propositions) {
  std::wstring sDistant = L"\\\\" + std::wstring(pszServeur);
  if (sDistant.size() >= MAX_PATH) sDistant.resize(MAX_PATH - 1);
  if (!bServeurJoignable(pszServeur, ox::kShareProbeWait)) return;
  wchar_t szVide[1] = {};
  NETRESOURCEW ressource{};
  ressource.dwScope = RESOURCE_GLOBALNET;
  ressource.dwType = RESOURCETYPE_DISK;
  ressource.dwDisplayType = 0;
  ressource.dwUsage = RESOURCEUSAGE_CONTAINER;
  ressource.lpRemoteName = sDistant.data();
  ressource.lpLocalName = szVide;
  ressource.lpComment = szVide;
  ressource.lpProvider = szVide;
  HANDLE hEnum = nullptr;
  if (WNetOpenEnumW(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, &ressource, &hEnum) != NO_ERROR || !hEnum) return;
  std::unique_ptr<uint8_t[]> tampon(new (std::nothrow) uint8_t[kTailleTamponPartages]);
  DWORD nEntrees = static_cast<DWORD>(-1);
  DWORD nTaille = kTailleTamponPartages;
  if (!tampon || WNetEnumResourceW(hEnum, &nEntrees, tampon.get(), &nTaille) != NO_ERROR) {
    WNetCloseEnum(hEnum);
    return;
  }
  const std::wstring sPrefixe = L"\\\\" + std::wstring(pszServeur) + L"\\" + pszPrefixe;
  const bool bFiltre = pszPrefixe && *pszPrefixe;
  const auto* pRessources = reinterpret_cast<const NETRESOURCEW*>(tampon.get());
  for (DWORD i = 0; i < nEntrees; ++i) {
    const wchar_t* pszNom = pRessources[i].lpRemoteName;
    if (!pszNom) continue;
    if (bFiltre && !bCommenceParSansCasseAZ(pszNom, sPrefixe)) continue;
    std::wstring sNom(pszNom);
    if (sNom.empty() || sNom.back() != L'\\') sNom += L'\\';
    if (!bAjouteProposition(propositions, sNom)) break;
    if (propositions.nNombre() > kPropositionsMax) break;
  }
  propositions.Trie();
  WNetCloseEnum(hEnum);
}

void CCompletionChemin::SepareChemin(const wchar_t* pszTexte, std::wstring& sDossier, std::wstring& sNom) {
  sDossier.clear();
  sNom.clear();
  const size_t n = wcslen(pszTexte);
  if (n > 0 && (pszTexte[n - 1] == L'\\' || bRepertoireExiste(pszTexte))) {
    sDossier.assign(pszTexte, n);
    if (sDossier.back() != L'\\') sDossier += L'\\';
    // A folder longer than the longest path is none: listing its start would offer another folder's entries.
    if (sDossier.size() > static_cast<size_t>(ox::kSplitPathMaximum)) sDossier.clear();
    return;
  }
  wchar_t szDossier[ox::kPathPartCapacity] = {};
  wchar_t szNom[ox::kPathPartCapacity] = {};
  wchar_t szExtension[ox::kPathPartCapacity] = {};
  SepareCheminDansChaine(pszTexte, szDossier, szNom, szExtension);
  sDossier = szDossier;
  sNom = std::wstring(szNom) + szExtension;
}

std::wstring CCompletionChemin::FormeMotif(const std::wstring& sDossier) const {
  return sDossier + m_sFiltre.pszOuVide();
}

void CCompletionChemin::RemplitListe(const CTableauChaines& propositions) {
  CChampListe* pclListe = m_pclSaisie ? m_pclSaisie->pclGetPopup() : nullptr;
  if (!pclListe) return;
  pclListe->SupprimeTout();
  for (const CChaine* pclProposition : propositions) pclListe->nAjouteTexte(pclProposition->pszOuVide(), 0);
  pclListe->Rafraichit();
}

void CCompletionChemin::OuvreListe() {
  CChampListe* pclListe = m_pclSaisie ? m_pclSaisie->m_pclPopup : nullptr;
  if (!pclListe || m_pclSaisie->m_bPopupOuvert) return;
  m_pclSaisie->m_bPopupOuvert = true;
  m_pclSaisie->PositionnePopup(kPlacementCompletion);
  AligneListe();
  pclListe->AfficheDeroulante();
  // Shown, it learns whether its rows need its scroll bar (a closed one has no rows to show).
  pclListe->Rafraichit();
}

void CCompletionChemin::AligneListe() {
  CChampListe* pclListe = m_pclSaisie ? m_pclSaisie->m_pclPopup : nullptr;
  if (!pclListe || !pclListe->bAscenseurHorizontalNecessaire(pclListe->nLargeurClient())) return;
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = m_pclSaisie->pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  std::wstring sDossier, sNom;
  SepareChemin(sTexte.pszOuVide(), sDossier, sNom);
  if (!sDossier.empty() && sDossier.back() == L'\\') sDossier.pop_back();
  // The proposals, which all begin with the folder, show from their last backslash.
  pclListe->SetPositionHorizontale(pclListe->nLargeurTexte(sDossier.c_str()));
}

void CCompletionChemin::ChoisitProposition(const CChaine& sTexte) {
  if (!m_pclSaisie) return;
  std::wstring s(sTexte.pszOuVide());
  if (!s.empty() && s.back() == L'\\') s.pop_back();
  m_pclSaisie->SetTexteFenetre(s.c_str());
  m_pclSaisie->MajValeurDepuisFenetre();
  const int32_t n = static_cast<int32_t>(s.size());
  m_pclSaisie->SetSelection(n, n, true);
}

void CCompletionChemin::FermeListe() {
  if (m_pclSaisie && m_pclSaisie->m_bPopupOuvert) m_pclSaisie->FermePopup(ox::kPopupCloseNoMatch);
}

bool bAnalyseCheminUNC(const wchar_t* pszTexte, std::wstring& sServeur, std::wstring& sPrefixe) {
  if (!pszTexte || pszTexte[0] != L'\\' || pszTexte[1] != L'\\') return false;
  const wchar_t* pszServeur = pszTexte + 2;
  const wchar_t* pszBarre = wcschr(pszServeur, L'\\');
  if (!pszBarre || pszBarre == pszServeur) return false;
  if (wcschr(pszBarre + 1, L'\\')) return false;
  sServeur.assign(pszServeur, pszBarre);
  sPrefixe.assign(pszBarre + 1);
  return true;
}
