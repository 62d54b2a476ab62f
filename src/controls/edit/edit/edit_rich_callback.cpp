/*
 * Gives a rich edit its container's answers about storage, incoming data, drop effects and the
 * context menu. The object lives by its reference count, while its pointer to the edit may become
 * null before the last release, so the methods that use the edit test it first.
 */
#include "controls/edit/edit/edit_rich_callback.h"

#include <utility>

#include "controls/edit/edit/edit.h"
#include "windows/menu/menu.h"

namespace {
// Posted to the edit's window once the rich edit has taken pasted or dropped data: the edit looks at what came in.
constexpr UINT kMessageDonneesAcceptees = 0x15B8;
// A compound file in memory, created for reading and writing, for this object alone.
constexpr DWORD kModeStockage = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
}  // namespace

DWORD ox::EffetDepotSelonTouches(bool bControle, bool bMajuscule, DWORD nProposes) {
  DWORD nEffet = DROPEFFECT_MOVE;
  if (bControle) nEffet = bMajuscule ? DROPEFFECT_LINK : DROPEFFECT_COPY;
  // With copy and move proposed (1 | 2 = 3), Ctrl gives copy (1); Ctrl with Shift gives link (4),
  // which is not in 3, so 3 comes back unchanged.
  return (nProposes & nEffet) ? nEffet : nProposes;
}

CCallbackOleSaisieRTF::~CCallbackOleSaisieRTF() {
  if (m_pclMenu) std::exchange(m_pclMenu, nullptr)->nLibereReference();
}

HRESULT CCallbackOleSaisieRTF::QueryInterface(REFIID iid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown)) {
    *ppv = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG CCallbackOleSaisieRTF::AddRef() { return ++m_nReferences; }

ULONG CCallbackOleSaisieRTF::Release() {
  if (--m_nReferences != 0) return m_nReferences;
  delete this;
  // The count went with the object, so the result cannot be read from the member here.
  return 0;
}

HRESULT CCallbackOleSaisieRTF::GetNewStorage(LPSTORAGE* ppStockage) noexcept {
  if (!ppStockage) return E_INVALIDARG;
  ILockBytes* pclOctets = nullptr;
  HRESULT hr = CreateILockBytesOnHGlobal(nullptr, TRUE, &pclOctets);
  if (FAILED(hr)) return hr;
  IStorage* pclStockage = nullptr;
  hr = StgCreateDocfileOnILockBytes(pclOctets, kModeStockage, 0, &pclStockage);
  // On success the storage holds its own reference to the bytes; on failure this release frees
  // them and their memory block.
  pclOctets->Release();
  if (FAILED(hr)) return hr;
  *ppStockage = pclStockage;
  return S_OK;
}

HRESULT CCallbackOleSaisieRTF::QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL bPourDeBon, HGLOBAL) noexcept {
  // A mere query, with bPourDeBon false, posts nothing.
  if (bPourDeBon && m_pclSaisie && m_pclSaisie->hGetHwnd())
    PostMessageW(m_pclSaisie->hGetHwnd(), kMessageDonneesAcceptees, 0, 0);
  return S_OK;
}

HRESULT CCallbackOleSaisieRTF::GetDragDropEffect(BOOL bGlisse, DWORD, LPDWORD pnEffet) noexcept {
  // During a drag the rich edit's own choice stands.
  if (!bGlisse && pnEffet)
    *pnEffet = ox::EffetDepotSelonTouches(GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0, *pnEffet);
  return S_OK;
}

HRESULT CCallbackOleSaisieRTF::GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*, HMENU* phMenu) noexcept {
  if (!phMenu || !m_pclSaisie || !m_pclSaisie->bAMenuXev()) return E_NOTIMPL;
  if (m_pclMenu) std::exchange(m_pclMenu, nullptr)->nLibereReference();
  CMenu* pclMenu = nullptr;
  const HMENU hMenu = m_pclSaisie->hGetMenuRichEdit(&pclMenu);
  // Kept before the handle is tested, so that a menu without a handle is still released by the
  // next call or the destructor.
  m_pclMenu = pclMenu;
  if (!hMenu) return E_NOTIMPL;
  *phMenu = hMenu;
  return S_OK;
}
