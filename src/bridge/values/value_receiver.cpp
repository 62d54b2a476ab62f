/*
 * Stores an answer in a value owned by the caller. The typed setters give it a type code, write
 * the data through the converter that goes with it, then clear the null and blank flags, so a
 * reused null target becomes an ordinary value.
 */
#include "bridge/values/value_receiver.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"

namespace {

void Fixe(CValeur& cible, uint16_t nCode, const void* p) {
  cible.ChangeType(nCode, 0);
  // p is the address of the integer or string object, but for code 110 it is the text pointer
  // itself.
  cible.Convertisseur().EcritDonneesPtr(p);
  cible.FixeType(cible.nType() & ox::kClearNullAndBlank);
}

}  // namespace

void CRecepteurValeur::SetEntier(int32_t nValeur) { Fixe(*m_pCible, 8, &nValeur); }
void CRecepteurValeur::SetTexte(const wchar_t* pszTexte) { Fixe(*m_pCible, 110, pszTexte); }
void CRecepteurValeur::SetBooleen(int32_t bValeur) { Fixe(*m_pCible, 1, &bValeur); }

int32_t CRecepteurValeur::Affecte(const CValeur& valeur, int32_t) {
  m_pCible->Affecte(valeur);
  return 1;
}

int32_t CRecepteurValeur::nGetEntier() const {
  int32_t n = 0;
  nValeurVersEntier(*m_pCible, &n);
  return n;
}

void CRecepteurValeur::SetTexte8(const char* pszTexte) {
  m_pCible->ChangeType(uint16_t(ox::TypeCode::kVmString8), 0);
  m_pCible->Convertisseur().EcritTexteAsz(pszTexte);
  m_pCible->FixeType(m_pCible->nType() & ox::kClearNullAndBlank);
}

void CRecepteurValeur::SetChaineVM(const CChaineVM& chaine) { Fixe(*m_pCible, 16, &chaine); }
