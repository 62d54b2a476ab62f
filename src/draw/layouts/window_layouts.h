// A window's alternative layouts: the positions, sizes and visibility of its controls for one kind of screen each,
// and their record in the window's description.
#ifndef DRAW_LAYOUTS_WINDOW_LAYOUTS_H_
#define DRAW_LAYOUTS_WINDOW_LAYOUTS_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CFluxMemoire;

namespace ox {
inline constexpr uint32_t kLayoutListRecordVersion = 2;
inline constexpr uint32_t kLayoutRecordVersion = 1;
// The list records from version 2 on carry the current layout.
inline constexpr uint32_t kLayoutListWithCurrent = 2;
}  // namespace ox

// One layout: the screen it is meant for and the settings it gives to each of its controls.
class CAgencement {
 public:
  // One property setting of a control.
  struct Reglage {
    int32_t nPropriete = 0;
    CValeur valeur;
  };
  // The settings of one control, found by its name.
  struct Entree {
    CChaine sControle;
    std::vector<Reglage> reglages;
  };

  int32_t nLargeur = 0;  // 96-dpi pixels; 0 for any size
  int32_t nHauteur = 0;
  uint32_t nMasqueGenres = 0;  // device kinds it suits; 0 for all
  std::vector<Entree> entrees;

  // Version word, size, kinds, then each entry: the control's name and its settings {property, value}.
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);
};

// The layouts of a window, in order, with the one in use (-1 until one is chosen).
class CListeAgencements {
 public:
  int32_t nNombre() const { return static_cast<int32_t>(m_agencements.size()); }
  CAgencement* pclAgencement(int32_t nIndice) const;
  CAgencement& NouvelAgencement();
  void SupprimeAgencement(int32_t nIndice);
  int32_t nGetCourant() const { return m_nCourant; }
  void SetCourant(int32_t nIndice) { m_nCourant = nIndice; }

  // Version 2, the count, each layout's record, then the current layout.
  void Ecrit(CFluxMemoire& flux) const;
  // Replaces the layouts with those read; a record cut anywhere is an error and leaves the list as it was.
  void Lit(CFluxMemoire& flux);

 private:
  std::vector<std::unique_ptr<CAgencement>> m_agencements;
  int32_t m_nCourant = -1;
};

#endif  // DRAW_LAYOUTS_WINDOW_LAYOUTS_H_
