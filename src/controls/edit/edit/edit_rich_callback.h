// CCallbackOleSaisieRTF: what a rich-text edit's window asks of its container about embedded objects.
#ifndef CONTROLS_EDIT_EDIT_EDIT_RICH_CALLBACK_H_
#define CONTROLS_EDIT_EDIT_EDIT_RICH_CALLBACK_H_

#include <windows.h>

#include <ole2.h>
#include <richole.h>

#include <stdint.h>

class CChampSaisie;
class CMenu;

namespace ox {
// The drop effect that the keys held choose outside a drag: a link with Ctrl and Shift, a copy with Ctrl alone,
// else a move; it replaces the proposed effects only when it is among them.
DWORD EffetDepotSelonTouches(bool bControle, bool bMajuscule, DWORD nProposes);
}  // namespace ox

// The rich edit's callback object: embedded objects get their storage in memory, every object and every data may
// come in (the edit handles pasted content once the rich edit has taken it), the keys choose the drop effect, and
// the context menu is the edit's own. One per window, made with the window's edit; its count is not interlocked,
// since the rich edit calls it on the window's thread.
class CCallbackOleSaisieRTF : public IRichEditOleCallback {
 public:
  explicit CCallbackOleSaisieRTF(CChampSaisie* pclSaisie) : m_pclSaisie(pclSaisie) {}
  CCallbackOleSaisieRTF(const CCallbackOleSaisieRTF&) = delete;
  CCallbackOleSaisieRTF& operator=(const CCallbackOleSaisieRTF&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  STDMETHOD(GetNewStorage)(LPSTORAGE* ppStockage) override;
  STDMETHOD(GetInPlaceContext)(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*, LPOLEINPLACEFRAMEINFO) override {
    return E_NOTIMPL;
  }
  STDMETHOD(ShowContainerUI)(BOOL) override { return E_NOTIMPL; }
  STDMETHOD(QueryInsertObject)(LPCLSID, LPSTORAGE, LONG) override { return S_OK; }
  STDMETHOD(DeleteObject)(LPOLEOBJECT) override { return S_OK; }
  STDMETHOD(QueryAcceptData)(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL bPourDeBon, HGLOBAL) override;
  STDMETHOD(ContextSensitiveHelp)(BOOL) override { return E_NOTIMPL; }
  STDMETHOD(GetClipboardData)(CHARRANGE*, DWORD, LPDATAOBJECT*) override { return E_NOTIMPL; }
  STDMETHOD(GetDragDropEffect)(BOOL bGlisse, DWORD nTouches, LPDWORD pnEffet) override;
  STDMETHOD(GetContextMenu)(WORD nTypeSelection, LPOLEOBJECT, CHARRANGE*, HMENU* phMenu) override;

  // The edit goes before its window: the callback, which the rich edit may still hold, forgets it.
  void OublieSaisie() { m_pclSaisie = nullptr; }

 private:
  // Deleted by its last release alone.
  virtual ~CCallbackOleSaisieRTF();

  ULONG m_nReferences = 1;
  CChampSaisie* m_pclSaisie;   // not counted: the edit owns the callback
  CMenu* m_pclMenu = nullptr;  // the last context menu, one reference
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_RICH_CALLBACK_H_
