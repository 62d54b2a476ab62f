#include "controls/base/element.h"

#include "controls/base/object_reference.h"

CObjetElement::CObjetElement(const wchar_t* pszNom) {
  if (pszNom) SetNom(pszNom);
}

CObjetElement::~CObjetElement() {
  // The interface object dies with its element, before the name is freed.
  if (auto* pclInterface = static_cast<IReferenceChamp*>(pclGetInterfaceExistante())) {
    OublieInterface();
    pclInterface->Detruit();
  }
}

void* CObjetElement::pclCreeInterface() { return static_cast<IReferenceChamp*>(new CInterfaceElementCellule(*this)); }
