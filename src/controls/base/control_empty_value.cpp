// The empty value that a control may have of its own.
#include <memory>

#include "bridge/values/value.h"
#include "controls/base/control.h"

bool CChamp::bAValeurVidePropre() const { return m_pclValeurVidePropre != nullptr; }

void CChamp::GetValeurVidePropre(CValeur& valeur) const {
  if (m_pclValeurVidePropre) {
    valeur = *m_pclValeurVidePropre;
  } else {
    valeur.Vide();
  }
}

void CChamp::SetValeurVidePropre(const CValeur& valeur) {
  if (valeur.nType() == 0) {
    m_pclValeurVidePropre.reset();
    return;
  }
  if (!m_pclValeurVidePropre) m_pclValeurVidePropre = std::make_unique<CValeur>();
  *m_pclValeurVidePropre = valeur;
}
