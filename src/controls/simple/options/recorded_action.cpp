/*
 * Builds the record of one user action and passes it to the recorder when the application has one,
 * reading the control's full name only on first demand.
 */
#include "controls/simple/options/recorded_action.h"

#include "bridge/context/action_recorder.h"
#include "controls/base/control.h"

CActionEnregistree::CActionEnregistree(int32_t nGenre, CChamp* pclChamp, int32_t nIndice)
    : m_nGenre(nGenre), m_pclChamp(pclChamp), m_valeur(nIndice) {}

CActionEnregistree::~CActionEnregistree() = default;

void* CActionEnregistree::pclGetInterfaceChamp() const { return m_pclChamp ? m_pclChamp->pclGetInterface() : nullptr; }

const wchar_t* CActionEnregistree::pszGetNomChamp() const {
  return m_pclChamp ? m_pclChamp->CObjet::pszGetNom() : nullptr;
}

const wchar_t* CActionEnregistree::pszGetNomComplet() {
  // The flag, not the text, says that the name was read, so a control whose full name is empty is
  // asked just once.
  if (!m_bNomLu && m_pclChamp) m_pclChamp->GetNomComplet(m_sNomComplet);
  m_bNomLu = true;
  return m_sNomComplet.pszOuVide();
}

void EnregistreActionUtilisateur(CActionEnregistree& action) {
  if (IEnregistreurActions* pclEnregistreur = pclGetEnregistreurActions()) pclEnregistreur->EnregistreAction(action);
}
