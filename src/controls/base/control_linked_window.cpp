// The linked window of a control: the object that its click opens by name.
#include <windows.h>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"

namespace {
// The bit of GetAsyncKeyState's answer that says the key is down now.
constexpr int kKeyDownBit = 0x8000;
}  // namespace

void CChamp::OuvreFenetreLiee() {
  if (m_sNomFenetreLiee.bVide()) return;
  const ox::KeepAlive alive(*this);
  const bool bAvaitFenetre = bAFenetreSysteme();
  // The name is copied: the code that the notification runs may rename or destroy this control.
  const CChaine sNom(m_sNomFenetreLiee);
  CObjet* pclObjet = pclChercheObjet(sNom.pszOuVide(), ox::kFindOutward);
  if (!pclObjet) {
    ErreurAvertissement(this, false, ox::kWarningLinkedWindowMissing, sNom.pszOuVide());
    return;
  }
  if (CChamp* pclCible = pclObjet->pclGetChamp()) {
    const ox::Reference<CChamp> cible(pclCible);
    if (!pclCible->bEstInactif())
      pclCible->nEnvoieNotification(ox::kEventClick);  // the object of the linked window gets the click
  }
  if (!bAvaitFenetre || bAFenetreSysteme()) return;
  // This control's window closed with the opening: the press that opened it must not end on another window.
  while (GetAsyncKeyState(VK_LBUTTON) & kKeyDownBit) Sleep(0);
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) {
  }
}
