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

// The counting and interface lookup of the small COM objects of drag and drop: one interface, one count.
template <typename Interface>
class ObjetCom : public Interface {
 public:
  explicit ObjetCom(REFIID iid) : m_iid(iid) {}
  virtual ~ObjetCom() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override {
    if (!ppObjet) return E_POINTER;
    if (iid == IID_IUnknown || iid == m_iid) {
      *ppObjet = static_cast<Interface*>(this);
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

 private:
  const IID& m_iid;
  volatile LONG m_nReferences = 1;
};

// The OLE drop target of a control's native window: each OLE drop event goes to the control's operation.
class CibleDepotChamp : public ObjetCom<IDropTarget> {
 public:
  explicit CibleDepotChamp(CChampStandard& champ) : ObjetCom(IID_IDropTarget), m_pclChamp(&champ) {}
  // The control dies: OLE may still hold the target for a while, which then refuses everything.
  void Oublie() { m_pclChamp = nullptr; }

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
};

// The data of a drag that one of the library's controls starts: its drag record, in the library's drag format.
class DonneesGlisser : public ObjetCom<IDataObject> {
 public:
  explicit DonneesGlisser(const DragRecord& enregistrement)
      : ObjetCom(IID_IDataObject), m_enregistrement(enregistrement) {}

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormat, STGMEDIUM* pSupport) override {
    if (!pFormat || !pSupport) return E_INVALIDARG;
    if (QueryGetData(pFormat) != S_OK) return DV_E_FORMATETC;
    HGLOBAL hBloc = GlobalAlloc(GMEM_MOVEABLE, sizeof m_enregistrement);
    if (!hBloc) return E_OUTOFMEMORY;
    void* pOctets = GlobalLock(hBloc);
    memcpy(pOctets, &m_enregistrement, sizeof m_enregistrement);
    GlobalUnlock(hBloc);
    *pSupport = STGMEDIUM{};
    pSupport->tymed = TYMED_HGLOBAL;
    pSupport->hGlobal = hBloc;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormat) override {
    if (!pFormat) return E_INVALIDARG;
    return pFormat->cfFormat == nFormatGlisser() && (pFormat->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pSortie) override {
    if (pSortie) pSortie->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  DragRecord m_enregistrement;
};

// The source side of the drag loop: Escape cancels, releasing the mouse buttons drops.
class SourceGlisser : public ObjetCom<IDropSource> {
 public:
  SourceGlisser() : ObjetCom(IID_IDropSource) {}
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL bEchap, DWORD nTouches) override {
    if (bEchap) return DRAGDROP_S_CANCEL;
    if (!(nTouches & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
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

bool CChampStandard::bLanceGlisser(POINT point, DWORD nEffetsPermis, DWORD* pnEffet) {
  const ox::KeepAlive alive(*this);
  ox::DragRecord enregistrement;
  enregistrement.nProcessus = GetCurrentProcessId();
  enregistrement.pszFenetreSource = pszNomFenetreSource();
  enregistrement.pclSource = this;
  enregistrement.point = point;
  auto* pclDonnees = new ox::DonneesGlisser(enregistrement);
  auto* pclSource = new ox::SourceGlisser();
  DWORD nEffet = DROPEFFECT_NONE;
  if (DoDragDrop(pclDonnees, pclSource, nEffetsPermis, &nEffet) != DRAGDROP_S_DROP) nEffet = DROPEFFECT_NONE;
  pclSource->Release();
  pclDonnees->Release();
  // The drop's code may have closed the control's window: only a control that still has it finishes.
  if (alive.Continue() && hGetHwnd()) FinGlisser();
  if (pnEffet) *pnEffet = nEffet;
  return nEffet != DROPEFFECT_NONE;
}

const wchar_t* CChampStandard::pszNomFenetreSource() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return L"";
  pclFenetre->GetNomSauvegarde(m_sNomFenetreGlisser);
  return m_sNomFenetreGlisser.pszOuVide();
}
