// Drag and drop on an ordinary control: its native window registered as an OLE drop target, the effects it
// answers, and the six events that the application's code may handle.
#include <windows.h>

#include <ole2.h>

#include <string.h>

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/drag_drop/drag_source.h"
#include "draw/drag_drop/drop_target.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {

// The key state's Ctrl bit: the drop copies.
constexpr DWORD kToucheCopie = MK_CONTROL;
// The application left the effect undecided.
constexpr DWORD kEffetIndecis = 3;

// The drag format of the library's own drags: its data is the drag record of the application.
CLIPFORMAT nFormatGlisser() { return ox::ReglagesGlisserDeposer().nFormatChamp; }

// The record that a drag from one of the library's controls carries in its data, in the drag format.
bool bLitEnregistrementGlisser(IDataObject* pclDonnees, ox::DragRecord& enregistrement) {
  if (!pclDonnees || !nFormatGlisser()) return false;
  FORMATETC format = {nFormatGlisser(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM support = {};
  if (pclDonnees->GetData(&format, &support) != S_OK) return false;
  bool bLu = false;
  if (const ox::LockedGlobal<const void> pOctets(support.hGlobal); pOctets) {
    if (GlobalSize(support.hGlobal) >= sizeof enregistrement) {
      memcpy(&enregistrement, pOctets.get(), sizeof enregistrement);
      bLu = true;
      // A drag from another process: its pointers mean nothing here.
      if (enregistrement.nProcessus != GetCurrentProcessId()) {
        enregistrement.pszFenetreSource = nullptr;
        enregistrement.pclSource = nullptr;
      }
    }
  }
  ReleaseStgMedium(&support);
  return bLu;
}

bool bPorteFormatGlisser(IDataObject* pclDonnees) {
  if (!pclDonnees || !nFormatGlisser()) return false;
  FORMATETC format = {nFormatGlisser(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  return pclDonnees->QueryGetData(&format) == S_OK;
}

DWORD nEffetSelonTouches(DWORD nTouches) { return (nTouches & kToucheCopie) ? DROPEFFECT_COPY : DROPEFFECT_MOVE; }

// While it lives, the data of a drop, or the data of a drag that starts, are those that the application's code
// reads and fills; the previous ones come back after (a drop inside this process's own drag loop, then the drag).
class DonneesEchange {
 public:
  DonneesEchange(IDataObject* pclDepot, CSourceDonnees* pclGlisser) {
    if (!gpclContexteApplication) return;
    m_pclDepot = gpclContexteApplication->pclGetDonneesDepot();
    m_pclGlisser = gpclContexteApplication->pclGetDonneesGlisser();
    gpclContexteApplication->SetDonneesEchange(pclDepot, pclGlisser);
  }
  ~DonneesEchange() {
    if (gpclContexteApplication) gpclContexteApplication->SetDonneesEchange(m_pclDepot, m_pclGlisser);
  }
  DonneesEchange(const DonneesEchange&) = delete;
  DonneesEchange& operator=(const DonneesEchange&) = delete;

 private:
  IDataObject* m_pclDepot = nullptr;
  CSourceDonnees* m_pclGlisser = nullptr;
};

}  // namespace

namespace ox {

// What the drag source and the drop target ask of an ordinary control: its drag events, by the application's
// code. Without code for the events the control takes part only through the flags that enable its target and
// its drags.
class GlisserChampStandard : public DragDropControl {
 public:
  explicit GlisserChampStandard(CChampStandard& champ) : m_champ(champ) {}
  HWND hGetFenetreGlisser() override { return m_champ.hGetHwnd(); }
  int32_t nGetModeSource() override { return m_champ.nGetModeSource(); }
  int32_t nGetModeCible() override { return m_champ.nGetModeCible(); }
  bool bGereEvenementGlisser(int32_t) override { return false; }
  bool bEtatActif() override { return m_champ.bEstActif(); }
  // The no-input state (1, 3), in which a table or an edit may still take a drop; a greyed control takes none.
  bool bEtatInactif() override { return m_champ.bEstSansSaisie(); }
  int32_t nGetTypeGlisser() override { return m_champ.nGetType(); }
  bool bDebutGlisserProgramme(int32_t x, int32_t y) override { return m_champ.bDebutGlisser(POINT{x, y}); }
  DWORD nEntreeAuto(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) override {
    return m_champ.nSurvolDepotAuto(pclDonnees, nTouches, POINT{x, y});
  }
  DWORD nSurvolAuto(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) override {
    return m_champ.nSurvolDepotAuto(pclDonnees, nTouches, POINT{x, y});
  }
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, int32_t x, int32_t y) override {
    return m_champ.bDepotAuto(pclDonnees, nEffet, POINT{x, y});
  }
  void SortieAuto() override { m_champ.QuitteDepot(); }
  DWORD nEntreeProgramme(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) override {
    return m_champ.nSurvolDepot(pclDonnees, nTouches, POINT{x, y}, kTousEffets);
  }
  DWORD nSurvolProgramme(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) override {
    return m_champ.nDeplacementDepot(pclDonnees, nTouches, POINT{x, y}, kTousEffets);
  }
  bool bDepotProgramme(IDataObject* pclDonnees, DWORD nEffet, int32_t x, int32_t y) override {
    // The effect is decided: the record tells the application a copy when it is one.
    const DWORD nTouches = nEffet == DROPEFFECT_COPY ? kToucheCopie : 0;
    return m_champ.bDepot(pclDonnees, nTouches, POINT{x, y}, nEffet);
  }
  void SortieProgramme() override { m_champ.FinSurvolDepot(); }
  void FinGlisserProgramme() override { m_champ.FinGlisser(); }
  // The control's own picture follows the mouse from where the control stands.
  bool bRectImageGlisser(RECT& rcEcran) override {
    const HWND hWnd = m_champ.hGetHwnd();
    return hWnd && IsWindowVisible(hWnd) && GetWindowRect(hWnd, &rcEcran);
  }
  void DessineImageGlisser(HDC hdc, const RECT& rect) override {
    const HWND hWnd = m_champ.hGetHwnd();
    if (!hWnd) return;
    POINT origine;
    SetViewportOrgEx(hdc, rect.left, rect.top, &origine);
    SendMessageW(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(hdc),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    SetViewportOrgEx(hdc, origine.x, origine.y, nullptr);
  }

 private:
  static constexpr DWORD kTousEffets = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  CChampStandard& m_champ;
};

// The OLE drop target of a control's native window.
class CibleDepotChamp : public CCibleDeposer {
 public:
  explicit CibleDepotChamp(CChampStandard& champ) : CCibleDeposer(&m_glisser), m_champ(champ), m_glisser(champ) {}
  DWORD nOnDragEnter(IDataObject* pclDonnees, DWORD nTouches, POINT point) override {
    DWORD nEffet = DROPEFFECT_NONE;
    if (!bOublie() && m_champ.bSurvolDepotPropre(pclDonnees, nTouches, point, nEffet)) return nEffet;
    return CCibleDeposer::nOnDragEnter(pclDonnees, nTouches, point);
  }
  DWORD nOnDragOver(IDataObject* pclDonnees, DWORD nTouches, POINT point) override {
    DWORD nEffet = DROPEFFECT_NONE;
    if (!bOublie() && m_champ.bSurvolDepotPropre(pclDonnees, nTouches, point, nEffet)) return nEffet;
    return CCibleDeposer::nOnDragOver(pclDonnees, nTouches, point);
  }

 private:
  CChampStandard& m_champ;
  GlisserChampStandard m_glisser;
};

}  // namespace ox

bool CChampStandard::bEnregistreCible() {
  HWND hWnd = hGetHwnd();
  if ((!m_nModeCible && !bCibleSansMode()) || !hWnd) return false;
  if (!m_cibleDepot) m_cibleDepot = ox::ComPtr<IDropTarget>(new ox::CibleDepotChamp(*this));
  return static_cast<ox::CibleDepotChamp*>(m_cibleDepot.get())->bEnregistre();
}

void CChampStandard::RevoqueCible() {
  if (!m_cibleDepot) return;
  const ox::ComPtr<IDropTarget> cible = std::move(m_cibleDepot);
  auto* pclCible = static_cast<ox::CibleDepotChamp*>(cible.get());
  pclCible->Revoque();
  pclCible->Oublie();
}

void CChampStandard::SetAccepteDepot(bool bAccepte) { SetModeCible(bAccepte ? ox::kDragDropProgrammed : 0); }

void CChampStandard::SetModeCible(int32_t nMode) {
  m_nModeCible = nMode;
  if (!hGetHwnd()) return;
  if (nMode || bCibleSansMode()) {
    if (!m_cibleDepot) bEnregistreCible();
  } else {
    RevoqueCible();
  }
}

int32_t CChampStandard::EvenementGlisserDeposer(ox::DragDropEvent nEvenement, void* pEnregistrement,
                                                void* /*pInfoDepot*/) {
  // TODO(dialogs): a handler object given for the event (its slot) runs its own procedure instead.
  if (!pclGetContexteExecution() || !gpclContexteApplication) return 0;
  const ox::KeepAlive alive(*this);
  auto* pAppelant = static_cast<ox::DragRecord*>(pEnregistrement);
  // The application's code reads and changes the record of the current drag through the application context.
  ox::DragRecord enregistrement = pAppelant ? *pAppelant : ox::DragRecord{};
  ox::DragRecord* pPrecedent = gpclContexteApplication->SetGlisserCourant(&enregistrement);
  CChamp* pclChampPrecedent = gpclContexteApplication->SetChampGlisser(this);
  EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagDragEvent;
  const bool bCode = bEnvoieEvenement(ox::kDragDropEventNumbers[nEvenement]);
  if (gpclContexteApplication) {
    gpclContexteApplication->SetGlisserCourant(pPrecedent);
    gpclContexteApplication->SetChampGlisser(pclChampPrecedent);
  }
  if (!alive.Continue()) return 0;
  EtatAffichage().nDrapeauxFenetre &= uint8_t(~ox::kWindowFlagDragEvent);
  // The record goes back to the caller when it still describes the same drag.
  if (pAppelant && enregistrement.pclSource == pAppelant->pclSource) *pAppelant = enregistrement;
  return bCode ? 1 : 0;
}

void CChampStandard::RemplitInfoGlisser(ox::DragRecord& enregistrement, IDataObject* pclDonnees, DWORD nTouches,
                                        DWORD nEffet, POINT point, bool bTouchesConnues) {
  if (!bLitEnregistrementGlisser(pclDonnees, enregistrement)) enregistrement = ox::DragRecord{};
  enregistrement.nTouches = nTouches;
  const bool bCopie = bTouchesConnues ? (nTouches & kToucheCopie) != 0 : (GetKeyState(VK_CONTROL) < 0);
  enregistrement.nEffet = nEffet;
  enregistrement.bCopie = bCopie;
  enregistrement.point = point;
}

DWORD CChampStandard::nSurvolDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet) {
  ox::DragRecord enregistrement;
  RemplitInfoGlisser(enregistrement, pclDonnees, nTouches, kEffetIndecis, point, true);
  {
    const DonneesEchange echange(pclDonnees, nullptr);
    EvenementGlisserDeposer(ox::kDragOver, &enregistrement, nullptr);
  }
  // The application did not decide: the control refuses.
  return enregistrement.nEffet == kEffetIndecis ? DROPEFFECT_NONE : (enregistrement.nEffet & nEffet);
}

DWORD CChampStandard::nDeplacementDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet) {
  ox::DragRecord enregistrement;
  RemplitInfoGlisser(enregistrement, pclDonnees, nTouches, kEffetIndecis, point, true);
  {
    const DonneesEchange echange(pclDonnees, nullptr);
    EvenementGlisserDeposer(ox::kDragMove, &enregistrement, nullptr);
  }
  if (enregistrement.nEffet == kEffetIndecis) enregistrement.nEffet = nEffetSelonTouches(nTouches);
  return enregistrement.nEffet & nEffet;
}

bool CChampStandard::bDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet) {
  ox::DragRecord enregistrement;
  RemplitInfoGlisser(enregistrement, pclDonnees, nTouches, nEffetSelonTouches(nTouches) & nEffet, point, true);
  {
    const DonneesEchange echange(pclDonnees, nullptr);
    EvenementGlisserDeposer(ox::kDrop, &enregistrement, nullptr);
  }
  return enregistrement.nEffet != DROPEFFECT_NONE;
}

void CChampStandard::FinSurvolDepot() {
  ox::DragRecord enregistrement;
  EvenementGlisserDeposer(ox::kDragLeave, &enregistrement, nullptr);
}

DWORD CChampStandard::nAccepteGlisser(IDataObject* pclDonnees, DWORD nTouches) {
  if (!pclDonnees) return DROPEFFECT_NONE;
  if (!bFormatDisponible(pclDonnees, CF_UNICODETEXT) && !bFormatDisponible(pclDonnees, CF_TEXT) &&
      !bPorteFormatGlisser(pclDonnees))
    return DROPEFFECT_NONE;
  return nEffetSelonTouches(nTouches);
}

CChampStandard* CChampStandard::pclSourceDepot(IDataObject* pclDonnees) {
  ox::DragRecord enregistrement;
  if (!bLitEnregistrementGlisser(pclDonnees, enregistrement) || !enregistrement.pclSource) return nullptr;
  CChampStandard* pclEnCours = gpclContexteApplication ? gpclContexteApplication->pclGetSourceGlisser() : nullptr;
  // Only the pointer of the drag under way here is followed: any other was never ours to trust.
  if (!pclEnCours || static_cast<CChamp*>(pclEnCours) != enregistrement.pclSource) return nullptr;
  return pclEnCours;
}

DWORD CChampStandard::nEffetDepot(IDataObject* pclDonnees, DWORD nTouches) {
  if (!bPorteFormatGlisser(pclDonnees)) return DROPEFFECT_NONE;
  // TODO(dialogs): for a drag inside one window the source control may refuse the drop, or refuse a move,
  // which then becomes a copy.
  return nEffetSelonTouches(nTouches);
}

bool CChampStandard::bDebutGlisser(POINT point) {
  ox::DragRecord enregistrement;
  enregistrement.nProcessus = GetCurrentProcessId();
  enregistrement.pszFenetreSource = pszNomFenetreSource();
  enregistrement.pclSource = this;
  enregistrement.point = point;
  EvenementGlisserDeposer(ox::kDragStart, &enregistrement, Hierarchie().pclConteneur);
  return enregistrement.nReponse != ox::kDragRefused;
}

void CChampStandard::FinGlisser() {
  ox::DragRecord enregistrement;
  enregistrement.pclSource = this;
  EvenementGlisserDeposer(ox::kDragEnd, &enregistrement, nullptr);
}

bool CChampStandard::bDemarreGlisser(POINT point) {
  if (nGetModeGlisser() == ox::kDragDropNone || !hGetHwnd() || !bPeutCommencerGlisser(point)) return false;
  bool bCommence = false;
  bLanceGlisser(point, DROPEFFECT_COPY | DROPEFFECT_MOVE, nullptr, &bCommence);
  return bCommence;
}

bool CChampStandard::bLanceGlisser(POINT point, DWORD nEffetsPermis, DWORD* pnEffet, bool* pbCommence) {
  const ox::KeepAlive alive(*this);
  ox::DragRecord enregistrement;
  enregistrement.nProcessus = GetCurrentProcessId();
  enregistrement.pszFenetreSource = pszNomFenetreSource();
  enregistrement.pclSource = this;
  enregistrement.point = point;
  ox::ComPtr<CSourceDonnees> donnees(pclCreeDonneesGlisser());
  CSourceDonnees* const pclDonnees = donnees.get();
  HGLOBAL hEnregistrement = nullptr;
  if (nFormatGlisser() && bCreeHGlobal(&hEnregistrement, &enregistrement, sizeof enregistrement))
    pclAjouteFormatHGlobal(pclDonnees, nFormatGlisser(), hEnregistrement);
  // The control's own drag puts its data on, and may narrow what it offers.
  if (nGetModeSource() == ox::kDragDropAutomatic) {
    RemplitDonneesGlisser(pclDonnees, point, nEffetsPermis);
    if (nEffetsPermis == DROPEFFECT_NONE) {
      if (pbCommence) *pbCommence = false;
      if (pnEffet) *pnEffet = DROPEFFECT_NONE;
      return false;
    }
  }
  ox::GlisserChampStandard glisser(*this);
  CSourceGlisser source(&glisser);
  // While the drag loop runs, drops in this process may trust records that name this control.
  CChampStandard* pclSourcePrecedente =
      gpclContexteApplication ? gpclContexteApplication->SetSourceGlisser(this) : nullptr;
  struct RestaureSource {
    CChampStandard* pclPrecedente;
    ~RestaureSource() {
      if (gpclContexteApplication) gpclContexteApplication->SetSourceGlisser(pclPrecedente);
    }
  } restaure{pclSourcePrecedente};
  // The press becomes a drag once the mouse leaves its square or the button is held long enough; the end step
  // runs only for a control whose window outlived the drop's code.
  DWORD nEffet = ox::kGlisserNonCommence;
  {
    // The code of the drag's start may put its own formats on the data.
    const DonneesEchange echange(nullptr, pclDonnees);
    nEffet = source.nFaitGlisser(pclDonnees, hGetHwnd(), nullptr, nEffetsPermis, point.x, point.y);
  }
  donnees.reset();
  if (pbCommence) *pbCommence = nEffet != ox::kGlisserNonCommence;
  if (nEffet == ox::kGlisserNonCommence || !alive.Continue()) nEffet = DROPEFFECT_NONE;
  if (pnEffet) *pnEffet = nEffet;
  return nEffet != DROPEFFECT_NONE;
}

CSourceDonnees* CChampStandard::pclCreeDonneesGlisser() { return new CSourceDonnees(this); }

const wchar_t* CChampStandard::pszNomFenetreSource() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return L"";
  pclFenetre->GetNomSauvegarde(m_sNomFenetreGlisser);
  return m_sNomFenetreGlisser.pszOuVide();
}
