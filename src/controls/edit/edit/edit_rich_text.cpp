// The text of a rich-text edit's window.
#include <wchar.h>

#include <utility>

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_callback.h"
#include "controls/edit/edit/edit_view.h"

namespace {
// A rich-text window takes no text this long or longer.
constexpr size_t kLongueurMaxRTF = 0x2000000;
}  // namespace

void CChampSaisie::SetTexteRTF(const wchar_t* pszTexte) {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclVue) return;
  if (!pszTexte || wcsnlen(pszTexte, kLongueurMaxRTF) >= kLongueurMaxRTF) pszTexte = L"";
  pclVue->SetTexte(pszTexte, -1);
}

void CChampSaisie::LibereRappelOle() {
  // The rich edit may hold the callback a while longer: it no longer reaches the edit.
  if (!m_pIOle) return;
  auto* pclRappel = static_cast<CCallbackOleSaisieRTF*>(std::exchange(m_pIOle, nullptr));
  pclRappel->OublieSaisie();
  pclRappel->Release();
}
