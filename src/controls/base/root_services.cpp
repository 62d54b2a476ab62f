// Small services of the root object: the error of an unsupported operation, the data context, the names within a
// window, the window's handle and the code page of texts.
#include <windows.h>

#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/root_object.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/fonts/font_settings.h"

void CObjet::ErreurNonDisponible() const { throw _CXErrorModule1(ox::kErrorNotAvailable, pszGetNom()); }

void* CObjet::pclGetContexteDonnees() {
  CObjet* pclParent = pclGetParent();
  if (pclParent && pclParent != this) return pclParent->pclGetContexteDonnees();
  return gpclContexteApplication ? gpclContexteApplication->pclObjetHoteDefaut : nullptr;
}

void CObjet::GetNomDansFenetre(CChaineVM& sDestination) {
  CChaine sNom;
  GetNomComplet(sNom);
  const wchar_t* pszNom = sNom.pszOuVide();
  const wchar_t* pszPoint = wcschr(pszNom, L'.');
  sDestination.nAffecte(pszPoint ? pszPoint + 1 : pszNom);
}

CChamp* CObjet::pclGetInterfaceFenetre() { return pclGetFenetre(); }

HWND CObjet::hGetHwndFenetre() {
  CChamp* pclFenetre = pclGetFenetre();
  return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
}

uint32_t CObjet::nGetPageCode() { return gnPageCodeApplication; }
