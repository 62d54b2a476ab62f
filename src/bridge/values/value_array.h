// Small helpers around typed values: an array that keeps up to 128 values without allocating, the request
// descriptor handed to element enumerators, and the holder of one reference-counted library object.
#ifndef BRIDGE_VALUES_VALUE_ARRAY_H
#define BRIDGE_VALUES_VALUE_ARRAY_H

#include <stdint.h>

#include "bridge/values/value.h"

class COXUnknown;
class CContexteQF;
class IRubriqueQF;

// Typed values for a count known at construction (argument lists, rows read from a data source). Up to 128
// values live inline; more live in one heap block that records its own count. Only the values in use are built:
// the inline room holds as many as the count when they fit there, and none when they live in the block, so that
// an array of a few values (a row of a table read from its source) costs those few.
class CTableauValeurs {
 public:
  static constexpr int32_t kValeursInternes = 128;

  explicit CTableauValeurs(int32_t nValeurs);
  ~CTableauValeurs();
  CTableauValeurs(const CTableauValeurs&) = delete;
  CTableauValeurs& operator=(const CTableauValeurs&) = delete;

  CValeur& operator[](int32_t i) { return m_pValeurs[i]; }
  const CValeur& operator[](int32_t i) const { return m_pValeurs[i]; }
  CValeur* pValeurs() { return m_pValeurs; }
  int32_t nNombre() const { return m_nNombre; }
  bool bInterne() const { return m_pValeurs == pInternes(); }
  CValeur* begin() { return m_pValeurs; }
  CValeur* end() { return m_pValeurs + m_nNombre; }

 private:
  const CValeur* pInternes() const { return reinterpret_cast<const CValeur*>(m_aInternes); }
  CValeur* pInternes() { return reinterpret_cast<CValeur*>(m_aInternes); }

  // The room of the 128 inline values, of their size and alignment.
  alignas(CValeur) unsigned char m_aInternes[kValeursInternes * sizeof(CValeur)];
  CValeur* m_pValeurs;
  int32_t m_nNombre;
};

// The request of an element enumerator's first-element and next-element operations.
class CDescTableau {
 public:
  static constexpr uint32_t kTaille = 32;  // the descriptor's size, read by the receiver

  // A walk of a variable's elements gives the VM's runtime interface as its first argument.
  CDescTableau(uintptr_t nArgument1, uint32_t nArgument2)
      : m_nTaille(kTaille), m_nArgument1(nArgument1), m_nArgument2(nArgument2) {}
  virtual ~CDescTableau() = default;

  uint32_t m_nTaille;
  uintptr_t m_nArgument1;
  uint32_t m_nZero1 = 0;
  uint32_t m_nArgument2;
  uint32_t m_anZero[3] = {};
};

// Holds one reference of a reference-counted library object; Affecte takes over the caller's reference.
class CPtrObjet {
 public:
  CPtrObjet() = default;
  explicit CPtrObjet(COXUnknown* pObjet) : m_pObjet(pObjet) {}
  ~CPtrObjet();
  CPtrObjet(const CPtrObjet&) = delete;
  CPtrObjet& operator=(const CPtrObjet&) = delete;

  CPtrObjet& Affecte(COXUnknown* pObjet);
  COXUnknown* pObjet() const { return m_pObjet; }

 private:
  COXUnknown* m_pObjet = nullptr;
};

// Holds one object that a data source of the database engine handed over (an item's description), and
// releases it through that object's own release operation.
class CPtrObjetVM {
 public:
  CPtrObjetVM() = default;
  explicit CPtrObjetVM(IRubriqueQF* pObjet) : m_pObjet(pObjet) {}
  ~CPtrObjetVM();
  CPtrObjetVM(const CPtrObjetVM&) = delete;
  CPtrObjetVM& operator=(const CPtrObjetVM&) = delete;

  IRubriqueQF* pObjet() const { return m_pObjet; }
  IRubriqueQF* operator->() const { return m_pObjet; }

 private:
  IRubriqueQF* m_pObjet = nullptr;
};

// The message of a data source's last error; the empty text without a source, an error or a message.
const wchar_t* pszGetMessageErreurSource(CContexteQF* pclSource);

#endif  // BRIDGE_VALUES_VALUE_ARRAY_H
