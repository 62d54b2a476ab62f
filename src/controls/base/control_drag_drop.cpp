// Drag and drop on an ordinary control: its native window registered as an OLE drop target, the effects it
// answers, and the six events that the application's code may handle.
#include <windows.h>

#include <ole2.h>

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
  explicit CibleDepotChamp(CChampStandard& champ) : m_champ(champ) {}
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
    *pnEffet = m_champ.nSurvolDepot(pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD nTouches, POINTL point, DWORD* pnEffet) override {
    *pnEffet = m_champ.nDeplacementDepot(m_pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    m_pclDonnees = nullptr;
    m_champ.FinSurvolDepot();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* pclDonnees, DWORD nTouches, POINTL point, DWORD* pnEffet) override {
    m_pclDonnees = nullptr;
    if (!m_champ.bDepot(pclDonnees, nTouches, POINT{point.x, point.y}, *pnEffet)) *pnEffet = DROPEFFECT_NONE;
    return S_OK;
  }

 private:
  CChampStandard& m_champ;              // the control revokes the target before it dies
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
  std::exchange(m_pclCibleDepot, nullptr)->Release();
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

int32_t CChampStandard::EvenementGlisserDeposer(ox::DragDropEvent nEvenement, void* /*pEnregistrement*/,
                                                void* /*pInfoDepot*/) {
  // A handler object given for the event, or else the application's code for the event number on the control.
  if (!m_apclEvenementsGlisser[nEvenement] && !bAProcedureEvenement(ox::kDragDropEventNumbers[nEvenement])) return 0;
  // TODO(windows): run the handler or the application's code for the event with the drag record made current
  // for the execution context and the window's drag-event flag set, then copy the record back.
  return 0;
}

DWORD CChampStandard::nSurvolDepot(IDataObject* /*pclDonnees*/, DWORD /*nTouches*/, POINT /*point*/, DWORD nEffet) {
  DWORD nEffetApplication = kEffetIndecis;
  EvenementGlisserDeposer(ox::kDragOver, &nEffetApplication, nullptr);
  // The application did not decide: the control refuses.
  return nEffetApplication == kEffetIndecis ? DROPEFFECT_NONE : (nEffetApplication & nEffet);
}

DWORD CChampStandard::nDeplacementDepot(IDataObject* /*pclDonnees*/, DWORD nTouches, POINT /*point*/, DWORD nEffet) {
  DWORD nEffetApplication = kEffetIndecis;
  EvenementGlisserDeposer(ox::kDragMove, &nEffetApplication, nullptr);
  if (nEffetApplication == kEffetIndecis) nEffetApplication = nEffetSelonTouches(nTouches);
  return nEffetApplication & nEffet;
}

bool CChampStandard::bDepot(IDataObject* /*pclDonnees*/, DWORD nTouches, POINT /*point*/, DWORD nEffet) {
  DWORD nEffetApplication = nEffetSelonTouches(nTouches) & nEffet;
  EvenementGlisserDeposer(ox::kDrop, &nEffetApplication, nullptr);
  return nEffetApplication != DROPEFFECT_NONE;
}

void CChampStandard::FinSurvolDepot() { EvenementGlisserDeposer(ox::kDragLeave, nullptr, nullptr); }

DWORD CChampStandard::nEffetDepot(IDataObject* pclDonnees, DWORD nTouches) {
  if (!bPorteFormatGlisser(pclDonnees)) return DROPEFFECT_NONE;
  // TODO(dialogs): for a drag inside one window the source control may refuse the drop, or refuse a move,
  // which then becomes a copy.
  return nEffetSelonTouches(nTouches);
}
