// Doubles for the system's OLE drag loop in tests: a drag source that drops after a few steps of the loop (at once
// by default), a drop target that answers one effect all along, and the data of a drag from another program.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <string.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace ox::test {

class DropSourceAfter : public IDropSource {
 public:
  explicit DropSourceAfter(int steps = 0) : steps_(steps) {}
  virtual ~DropSourceAfter() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** p) override {
    *p = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override {
    return ++done_ > steps_ ? DRAGDROP_S_DROP : S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int steps_;
  int done_ = 0;
};

class EffectTarget : public IDropTarget {
 public:
  explicit EffectTarget(DWORD effect) : effect_(effect) {}
  virtual ~EffectTarget() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** p) override {
    *p = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    *effect = effect_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = effect_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    *effect = effect_;
    return S_OK;
  }

 private:
  DWORD effect_;
};

// The data of a drag from another program: the bytes of one format, in global memory, followed by two zero bytes as
// a text's writer leaves (a reader that trusts them stops there, one that trusts the block's size reads the bytes).
class DraggedBytes : public IDataObject {
 public:
  DraggedBytes(CLIPFORMAT format, std::vector<uint8_t> bytes) : format_(format), bytes_(std::move(bytes)) {}
  virtual ~DraggedBytes() = default;
  // The bytes in a block of global memory, or null.
  static HGLOBAL Global(const std::vector<uint8_t>& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 2);
    if (!memory) return nullptr;
    auto* at = static_cast<uint8_t*>(GlobalLock(memory));
    if (!bytes.empty()) memcpy(at, bytes.data(), bytes.size());
    at[bytes.size()] = at[bytes.size() + 1] = 0;
    GlobalUnlock(memory);
    return memory;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The references are counted, never acted on: the double lives where its owner made it, and the owner asks
  // whether anyone still holds it (`Held`) before it goes.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references_); }
  long Held() const { return references_ - 1; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    HGLOBAL memory = Global(bytes_);
    if (!memory) return E_OUTOFMEMORY;
    *medium = STGMEDIUM{};
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format && format->cfFormat == format_ && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out) out->ptd = nullptr;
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
  CLIPFORMAT format_;
  std::vector<uint8_t> bytes_;
  long references_ = 1;  // its owner's
};

}  // namespace ox::test
