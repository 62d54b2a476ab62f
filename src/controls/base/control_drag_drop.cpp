// Drag and drop on an ordinary control: its native window registered as an OLE drop target, the effects it
// answers, and the six events that the application's code may handle.
#include <windows.h>

#include <ole2.h>

#include <string.h>

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"

namespace {

// The drag format of the library's own drags: its data is the drag record of the application.
constexpr wchar_t kFormatGlisser[] = L"DnD Ombrix 7";
// The key state's Ctrl bit: the drop copies.
constexpr DWORD kToucheCopie = MK_CONTROL;
// The application left the effect undecided.
constexpr DWORD kEffetIndecis = 3;

CLIPFORMAT nFormatGlisser() {
  static const CLIPFORMAT format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(kFormatGlisser));
  return format;
}

// The record that a drag from one of the library's controls carries in its data, in the drag format.
bool bLitEnregistrementGlisser(IDataObject* pclDonnees, ox::DragRecord& enregistrement) {
  if (!pclDonnees || !nFormatGlisser()) return false;
  FORMATETC format = {nFormatGlisser(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM support = {};
  if (pclDonnees->GetData(&format, &support) != S_OK) return false;
  bool bLu = false;
  if (const void* pOctets = GlobalLock(support.hGlobal)) {
    if (GlobalSize(support.hGlobal) >= sizeof enregistrement) {
      memcpy(&enregistrement, pOctets, sizeof enregistrement);
      bLu = true;
      // A drag from another process: its pointers mean nothing here.
      if (enregistrement.nProcessus != GetCurrentProcessId()) {
        enregistrement.pszFenetreSource = nullptr;
        enregistrement.pclSource = nullptr;
      }
    }
    GlobalUnlock(support.hGlobal);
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

}  // namespace

namespace ox {

// The OLE drop target of a control's native window: each OLE drop event goes to the control's operation.
class CibleDepotChamp : public IDropTarget {
 public:
  explicit CibleDepotChamp(CChampStandard& champ) : m_pclChamp(&champ) {}
  // The control dies: OLE may still hold the target for a while, which then refuses everything.
  void Oublie() { m_pclChamp = nullptr; }
  virtual ~CibleDepotChamp() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override {
    if (!ppObjet) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
      *ppObjet = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *ppObjet = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&m_nReferences)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG n = InterlockedDecrement(&m_nReferences);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) override {
    m_pclDonnees = pclDonnees;
    *pnEffet = m_pclChamp ? m_pclChamp->nSurvolDepot(pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet)
                          : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD nTouches, POINTL point, DWORD* pnEffet) override {
    *pnEffet = m_pclChamp ? m_pclChamp->nDeplacementDepot(m_pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet)
                          : DROPEFFECT_NONE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    m_pclDonnees = nullptr;
    if (m_pclChamp) m_pclChamp->FinSurvolDepot();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) override {
    m_pclDonnees = nullptr;
    if (!m_pclChamp || !m_pclChamp->bDepot(pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet))
      *pnEffet = DROPEFFECT_NONE;
    return S_OK;
  }

 private:
  CChampStandard* m_pclChamp;           // cleared by the control when it revokes the target
  IDataObject* m_pclDonnees = nullptr;  // during a drag over the window only
  volatile LONG m_nReferences = 1;
};

}  // namespace ox

bool CChampStandard::bEnregistreCible() {
  HWND hWnd = hGetHwnd();
  if (!m_bAccepteDepot || !hWnd) return false;
  if (!m_pclCibleDepot) m_pclCibleDepot = new ox::CibleDepotChamp(*this);
  CoLockObjectExternal(m_pclCibleDepot, TRUE, FALSE);
  if (RegisterDragDrop(hWnd, m_pclCibleDepot) == S_OK) return true;
  CoLockObjectExternal(m_pclCibleDepot, FALSE, TRUE);
  return false;
}

void CChampStandard::RevoqueCible() {
  if (!m_pclCibleDepot) return;
  if (HWND hWnd = hGetHwnd()) RevokeDragDrop(hWnd);
  CoLockObjectExternal(m_pclCibleDepot, FALSE, TRUE);
  IDropTarget* pclCible = std::exchange(m_pclCibleDepot, nullptr);
  static_cast<ox::CibleDepotChamp*>(pclCible)->Oublie();
  pclCible->Release();
}

void CChampStandard::SetAccepteDepot(bool bAccepte) {
  m_bAccepteDepot = bAccepte;
  if (!hGetHwnd()) return;
  if (bAccepte) {
    if (!m_pclCibleDepot) bEnregistreCible();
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
  ox::DragRecord* pPrecedent = std::exchange(gpclContexteApplication->pclGlisserCourant, &enregistrement);
  CChamp* pclChampPrecedent = std::exchange(gpclContexteApplication->pclChampGlisser, this);
  EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagSubControl;
  const bool bCode = bEnvoieEvenement(ox::kDragDropEventNumbers[nEvenement]);
  if (gpclContexteApplication) {
    gpclContexteApplication->pclGlisserCourant = pPrecedent;
    gpclContexteApplication->pclChampGlisser = pclChampPrecedent;
  }
  if (!alive.Continue()) return 0;
  EtatAffichage().nDrapeauxFenetre &= uint8_t(~ox::kWindowFlagSubControl);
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
  EvenementGlisserDeposer(ox::kDragOver, &enregistrement, nullptr);
  // The application did not decide: the control refuses.
  return enregistrement.nEffet == kEffetIndecis ? DROPEFFECT_NONE : (enregistrement.nEffet & nEffet);
}

DWORD CChampStandard::nDeplacementDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet) {
  ox::DragRecord enregistrement;
  RemplitInfoGlisser(enregistrement, pclDonnees, nTouches, kEffetIndecis, point, true);
  EvenementGlisserDeposer(ox::kDragMove, &enregistrement, nullptr);
  if (enregistrement.nEffet == kEffetIndecis) enregistrement.nEffet = nEffetSelonTouches(nTouches);
  return enregistrement.nEffet & nEffet;
}

bool CChampStandard::bDepot(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD nEffet) {
  ox::DragRecord enregistrement;
  RemplitInfoGlisser(enregistrement, pclDonnees, nTouches, nEffetSelonTouches(nTouches) & nEffet, point, true);
  EvenementGlisserDeposer(ox::kDrop, &enregistrement, nullptr);
  return enregistrement.nEffet != DROPEFFECT_NONE;
}

void CChampStandard::FinSurvolDepot() {
  ox::DragRecord enregistrement;
  EvenementGlisserDeposer(ox::kDragLeave, &enregistrement, nullptr);
}

DWORD CChampStandard::nEffetDepot(IDataObject* pclDonnees, DWORD nTouches) {
  if (!bPorteFormatGlisser(pclDonnees)) return DROPEFFECT_NONE;
  // TODO(dialogs): for a drag inside one window the source control may refuse the drop, or refuse a move,
  // which then becomes a copy.
  return nEffetSelonTouches(nTouches);
}
