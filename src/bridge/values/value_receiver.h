// CRecepteurValeur: what a GetValeur operation hands its value to, so that the one answering picks the cheapest
// form (an integer, a text, a boolean, a ready value). It wraps one target value, which it does not own, and
// lives on the caller's stack for one call.
#ifndef BRIDGE_VALUES_VALUE_RECEIVER_H
#define BRIDGE_VALUES_VALUE_RECEIVER_H

#include <stdint.h>

class CChaineVM;
class CValeur;

class CRecepteurValeur {
 public:
  explicit CRecepteurValeur(CValeur& cible) : m_pCible(&cible) {}

  void SetEntier(int32_t nValeur);                           // code 8
  void SetTexte(const wchar_t* pszTexte);                    // code 110
  void SetBooleen(int32_t bValeur);                          // code 1
  int32_t Affecte(const CValeur& valeur, int32_t nDrapeau);  // a copy; answers 1
  int32_t nGetEntier() const;                                // 0 when the target is not integer-like
  void SetTexte8(const char* pszTexte);                      // code 19
  void SetChaineVM(const CChaineVM& chaine);                 // code 16, sharing the buffer

  CValeur& Cible() const { return *m_pCible; }

 private:
  CValeur* m_pCible;
};

#endif  // BRIDGE_VALUES_VALUE_RECEIVER_H
