// Whether a control draws with the system's look (its themed parts).
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "draw/elements/style_element.h"

bool CChamp::bUtiliseThemeSysteme() {
  CElementStyle* pclStyle = pclGetStyle();
  if (!pclStyle || !pclStyle->bOption()) return false;
  // The control's host decides too: its container control, else its window; one without a style of its own
  // lets its controls choose.
  CChamp* pclHote = m_hierarchie.pclProprietaire ? m_hierarchie.pclProprietaire : m_hierarchie.pclFenetreMere;
  if (pclHote && pclHote != this && pclHote->pclGetStyle() && !pclHote->pclGetStyle()->bOption()) return false;
  return true;
}
