// The memory of a control's coordinates before their first rescaling: a later rescaling that lands within 2
// pixels of the rescaled remembered value snaps to it, so that moves between monitors and zooms do not pile
// up rounding errors. Fields are keyed by their offset inside their owner.
#ifndef DRAW_SERVICES_SCALING_MEMORY_H_
#define DRAW_SERVICES_SCALING_MEMORY_H_

#include <windows.h>

#include <stdint.h>

#include <unordered_map>

// How to rescale: take a new reference value (when `bMemorise`), then v x m1 x m2 / (d1 x d2).
struct stEchelle {
  int32_t bMemorise;
  int32_t nDiviseur1;
  int32_t nMultiplicateur1;
  int32_t nDiviseur2;
  int32_t nMultiplicateur2;
};

// The remembered values of one owner's fields.
class CTableCle {
 public:
  explicit CTableCle(int32_t /*seaux*/) {}
  void Ajoute(const void* base, int32_t* champ, const stEchelle& echelle);
  void AjouteRect(const void* base, RECT* rect, const stEchelle& echelle);

 private:
  std::unordered_map<intptr_t, int32_t> m_valeurs;
};

// The reference-counted holder of a control's table, made on first use.
class CCompteurRef {
 public:
  CCompteurRef() : table(kBuckets) {}
  virtual ~CCompteurRef() = default;
  void AjouteReference() { InterlockedIncrement(&m_references); }
  void Libere() {
    if (InterlockedDecrement(&m_references) == 0) delete this;
  }

  static constexpr int32_t kBuckets = 7;
  CTableCle table;

 private:
  volatile long m_references = 1;
};

#endif  // DRAW_SERVICES_SCALING_MEMORY_H_
