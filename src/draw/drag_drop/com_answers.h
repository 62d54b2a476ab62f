// The interface lookup that the small COM objects of drag and drop share: IUnknown and their own interface.
#ifndef DRAW_DRAG_DROP_COM_ANSWERS_H_
#define DRAW_DRAG_DROP_COM_ANSWERS_H_

#include <windows.h>

#include <unknwn.h>

namespace ox {

template <typename Interface>
HRESULT nRepondInterface(Interface* pclObjet, REFIID iid, REFIID iidPropre, void** ppObjet) {
  if (!ppObjet) return E_POINTER;
  if (iid == IID_IUnknown || iid == iidPropre) {
    *ppObjet = pclObjet;
    pclObjet->AddRef();
    return S_OK;
  }
  *ppObjet = nullptr;
  return E_NOINTERFACE;
}

}  // namespace ox

#endif  // DRAW_DRAG_DROP_COM_ANSWERS_H_
