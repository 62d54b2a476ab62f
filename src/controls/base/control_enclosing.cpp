// Where a control sits, as the menus, the native-window tests and the memory report of the ordinary layer ask it.
#include <windows.h>

#include <wchar.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/interface_thread.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_menu_host.h"
#include "core/system/owned_handle.h"

namespace {

// The looper: its rows record the caller of their controls' menus themselves.
constexpr int32_t kTypeBoucle = ox::nIdType(ox::ControlType::Looper);
// Kinds of the two scroll-bar sub-controls.
constexpr int32_t kBarres[] = {0, 1};
// The ordinary layer's own part of the memory report, and the part of each windowed sub-element.
constexpr int32_t kOctetsCoucheOrdinaire = 968;
constexpr int32_t kOctetsSousElement = 16;
// Bit 0 of the memory report's options: the caller counts the object's own block itself.
constexpr uint32_t kMemoireSansObjet = 0x1;

}  // namespace

CChamp* CChamp::pclGetListeSousChamps() {
  for (CConteneurChamps* pclConteneur = Hierarchie().pclConteneur; pclConteneur;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent()) {
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (pclProprietaire && pclProprietaire != this && pclProprietaire->bListeSousChamps()) return pclProprietaire;
  }
  return nullptr;
}

void CChamp::MemoriseAppelantMenu() {
  if (ox::WindowMenuHost* pclServices = pclGetMenusFenetreMere()) pclServices->SetChampMenuContextuel(this);
  // A control held by another one (a table's column, a container) lets its owner answer, except in a looper.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && pclProprietaire->nGetTypeChamp() != kTypeBoucle) {
    pclProprietaire->MemoriseAppelantMenu();
    return;
  }
  if (!gpclContexteApplication) return;
  gpclContexteApplication->SetChampCourant(this);
  CChaine sNom;
  CChamp* pclBase = nullptr;
  if (bDansHoteFenetreInterne()) {
    GetNomComplet(sNom);
  } else if (!(pclBase = pclGetChampConteneurBaseEnglobant())) {
    sNom.Affecte(pszGetNom());
  } else if (CObjet* pclElement = pclBase->pclGetElementEnglobant()) {
    sNom.Formate(L"%s.%s.%s", CObjet::pszGetNomDe(pclElement->pclGetParent()), pclElement->pszGetNom(), pszGetNom());
  } else {
    sNom.Formate(L"%s.%s", pclBase->pszGetNom(), pszGetNom());
  }
  gpclContexteApplication->SetNomChampCourant(sNom.pszOuVide());
}

bool CChamp::bEstFenetreDuChamp(HWND hWnd) {
  if (!hWnd) return false;
  if (hWnd == hGetHwnd()) return true;
  for (int32_t nGenre : kBarres) {
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    if (pclBarre && pclBarre != this && pclBarre->hGetHwnd() == hWnd) return true;
  }
  return false;
}

bool CChamp::bPlaceParCellule() {
  if (pclGetCellule()) return true;
  CChamp* pclType98 = nullptr;
  return bDansChampType98(pclType98);
}

int32_t CChampStandard::nGetTailleMemoire(uint32_t nDrapeaux) {
  int32_t nTaille = CChamp::nGetTailleMemoire(nDrapeaux | kMemoireSansObjet);
  if (!(nDrapeaux & kMemoireSansObjet)) nTaille += kOctetsCoucheOrdinaire;
  nTaille += int32_t(wcslen(pszGetBulle()));
  for (int32_t nGenre : kBarres)
    if (pclGetBarreDefilement(nGenre)) nTaille += kOctetsSousElement;
  return nTaille;
}

bool CChamp::bDansZoneRepliable(CChamp*& pclZone) {
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  pclZone = pclConteneur ? pclConteneur->Proprietaire().pclGetZoneRepliable() : nullptr;
  return pclZone != nullptr;
}

void* CChamp::pclGetInterfaceExposee() {
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (CChamp* pclVolet = pclConteneur ? pclConteneur->Proprietaire().pclGetVoletBase() : nullptr)
    return pclVolet->pclGetInterface();
  CChamp* pclZone = nullptr;
  if (bDansZoneRepliable(pclZone)) return pclZone->pclGetInterface();
  return pclGetInterface();
}

bool CChamp::bRecouvertParDessus(const RECT& ecran) {
  for (const ox::Reference<CChamp>& dessus : m_peinture.tabDessus) {
    CChamp* pclDessus = dessus.Get();
    if (!pclDessus || pclDessus->bAbandonne() || !pclDessus->bEstVisible() || !pclDessus->bAFenetreSysteme() ||
        !IsWindowVisible(pclDessus->hGetHwnd()))
      continue;
    RECT autre{}, inter{};
    GetWindowRect(pclDessus->hGetHwnd(), &autre);
    if (IntersectRect(&inter, &ecran, &autre)) return true;
  }
  return false;
}

bool CChamp::bEstPartiellementMasque() {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  // A visible control above this one that overlaps it hides part of it.
  RECT propre{};
  GetWindowRect(hWnd, &propre);
  if (bRecouvertParDessus(propre)) return true;
  const ox::WindowDc hdc(hWnd);
  if (!hdc) return false;
  // Otherwise the device context's clip: a complex region, or a box smaller than the client area.
  RECT boite{};
  const int nGenre = GetClipBox(hdc.get(), &boite);
  RECT client{};
  GetClientRect(hWnd, &client);
  if (nGenre == COMPLEXREGION) return true;
  return boite.left > client.left || boite.top > client.top || boite.right < client.right ||
         boite.bottom < client.bottom;
}

namespace {
// Option bits of `bAObjetAuxiliaire`.
constexpr uint32_t kAuxiliaireConteneurPropre = 0x2;
constexpr uint32_t kAuxiliaireSecond = 0x4;
// Nested panes and type-88 controls: a walk through a damaged hierarchy stops here.
constexpr int32_t kNiveauxMax = 64;

ox::IProprietaireConteneur* pclProprietaireDe(CChamp& champ) {
  CConteneurChamps* pclConteneur = champ.Hierarchie().pclConteneur;
  return pclConteneur ? &pclConteneur->Proprietaire() : nullptr;
}
}  // namespace

bool CChamp::bAObjetAuxiliaire(uint32_t nOptions) {
  const bool bSecond = (nOptions & kAuxiliaireSecond) != 0;
  if (nOptions & kAuxiliaireConteneurPropre) {
    ox::IProprietaireConteneur* pclProprietaire = pclProprietaireDe(*this);
    return pclProprietaire && pclProprietaire->pclGetObjetAuxiliaire(bSecond);
  }
  CChamp* pclDepart = this;
  for (int32_t nNiveaux = 0; nNiveaux < kNiveauxMax; ++nNiveaux) {
    CChamp* pclVolet = nullptr;
    if (!pclDepart->bDansVoletBase(true, pclVolet) || !pclVolet || pclVolet == pclDepart) return false;
    ox::IProprietaireConteneur* pclProprietaire = pclProprietaireDe(*pclVolet);
    if (pclProprietaire && pclProprietaire->pclGetObjetAuxiliaire(bSecond)) return true;
    pclDepart = pclVolet;
  }
  return false;
}

bool CChamp::bDansChampType88(CChamp*& pclVolet, CChamp*& pclType88) {
  pclVolet = nullptr;
  ox::IProprietaireConteneur* pclProprietaire = pclProprietaireDe(*this);
  pclType88 = pclProprietaire ? pclProprietaire->pclGetChampType88() : nullptr;
  if (!pclType88) return false;
  // Up to the outermost type-88 control, whose container gives the pane.
  CChamp* pclExterieur = pclType88;
  for (int32_t nNiveaux = 0; nNiveaux < kNiveauxMax; ++nNiveaux) {
    ox::IProprietaireConteneur* pclAutour = pclProprietaireDe(*pclExterieur);
    CChamp* pclSuivant = pclAutour ? pclAutour->pclGetChampType88() : nullptr;
    if (!pclSuivant || pclSuivant == pclExterieur) break;
    pclExterieur = pclSuivant;
  }
  ox::IProprietaireConteneur* pclAutour = pclProprietaireDe(*pclExterieur);
  pclVolet = pclAutour ? pclAutour->pclGetChampType89() : nullptr;
  return true;
}

// ---- Input through the control's context

intptr_t CChamp::TransmetAuTableauDeBord(intptr_t /*nArgument*/) {
  // TODO(containers): a control that lies in a board tile has the board handle the argument for the tile. The board
  // is not built yet: no control lies in a tile, and nothing is handled.
  return 0;
}

// Windows and tool windows let input through only for a board that takes it.
bool CChamp::bAccepteSaisieContexte() { return TransmetAuTableauDeBord(1) != 0; }

bool CChampStandard::bAccepteSaisieContexte() {
  if (ox::bEstThreadInterface() || CChamp::bAccepteSaisieContexte()) return true;
  // No container keeps a table of repeated elements (see `bTrouveDansRepetition`), so no row host answers here.
  return false;
}
