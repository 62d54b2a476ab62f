// Doubles for the system's OLE drag loop in tests: a drag source that drops after a few steps of the loop (at once
// by default), and a drop target that answers one effect all along.
#pragma once

#include <windows.h>

#include <ole2.h>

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

}  // namespace ox::test
