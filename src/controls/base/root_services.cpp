// Small services of the root object: the error of an unsupported operation, the data context, the names within a
// window, the window's handle and the code page of texts.
#include <windows.h>

#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/root_object.h"
#include "controls/base/root_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/text_compare.h"

void CObjet::ErreurNonDisponible() const { throw _CXErrorModule1(ox::kErrorNotAvailable, pszGetNom()); }

void* CObjet::pclGetContexteDonnees() {
  CObjet* pclParent = pclGetParent();
  if (pclParent && pclParent != this) return pclParent->pclGetContexteDonnees();
  return gpclContexteApplication ? gpclContexteApplication->pclGetObjetHoteDefaut() : nullptr;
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

// The runtime's own code page, as its string service reports it: the objects that are no control have none of
// their own.
uint32_t CObjet::nGetPageCode() { return nPageCodeAnsiVM(); }

namespace {
// The one buffer of the system's error texts: a second call overwrites the first's text.
constexpr int kSystemErrorTextLength = 700;
constexpr DWORD kSystemMessageLength = 512;
wchar_t gszTexteErreurSysteme[kSystemErrorTextLength];
}  // namespace

const wchar_t* pszTexteErreurSysteme(uint32_t nCode) {
  wchar_t szMessage[kSystemMessageLength + 1] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, nCode, 0, szMessage,
                 kSystemMessageLength, nullptr);
  szMessage[kSystemMessageLength] = 0;
  _snwprintf(gszTexteErreurSysteme, kSystemErrorTextLength - 1, L"%s (%d)", szMessage, static_cast<int>(nCode));
  gszTexteErreurSysteme[kSystemErrorTextLength - 1] = 0;
  return gszTexteErreurSysteme;
}

bool CObjet::bFenetreAccepte() {
  CChamp* pclFenetre = pclGetFenetre();
  return !pclFenetre || pclFenetre->bDrapeauAcceptation();
}
