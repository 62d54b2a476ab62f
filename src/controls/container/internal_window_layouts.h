// The size-dependent layouts of an internal window: the layouts it takes from its window's description, chosen by
// its own size as a window chooses by its size, and applied to its children.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_LAYOUTS_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_LAYOUTS_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "draw/layouts/layout_host.h"

class CChampFenInterne;
class CFluxMemoire;
class CListeAgencements;

namespace ox {
// When an internal window chooses among its layouts.
enum GenreAgencementPropre : int32_t {
  kAgencementPropreCreation = 0,    // its native window is made (then the layout event)
  kAgencementPropreTaille = 1,      // it was resized
  kAgencementPropreDemande = 2,     // on request
  kAgencementPropreLargeur = 4,     // for a width given at 96 dpi
  kAgencementPropreChargement = 5,  // a window was loaded into it
};

// The host that an internal window's layouts ask: the control's children, its DPI and its size.
struct InternalWindowLayouts final : IHoteAgencements {
  explicit InternalWindowLayouts(CChampFenInterne& champ);
  ~InternalWindowLayouts();
  InternalWindowLayouts(const InternalWindowLayouts&) = delete;
  InternalWindowLayouts& operator=(const InternalWindowLayouts&) = delete;

  CChampFenInterne& champ;
  std::unique_ptr<CListeAgencements> pclListe;
  bool bChangement = false;  // a layout is being chosen or applied

  CFenetre* pclGetFenetreHote() override;
  CChamp* pclChampIdentifiant(uint64_t nIdentifiant) override;
  void ListeChamps(std::vector<CChamp*>& champs) override;
  int32_t nGetDpiHote() override;
  void GetLongueursCadre(int32_t& nLargeur, int32_t& nHauteur) override;
  bool bModeApercu() override { return false; }
  void AppliqueTailleAgencement(int32_t, int32_t) override {}
  void ReplaceChamps() override;
  void GetTailleCourante(int32_t& nLargeur, int32_t& nHauteur) override;
  // The control's children take their new places at once: the change is not animated.
  bool bAnimationsPermises() override { return false; }
  int32_t nRequeteAnimation(int32_t, int32_t& nValeur) override;
  void LanceTransition(int32_t, int32_t, int32_t) override { ReplaceChamps(); }
  void Redessine() override;
  CChamp* pclGetChampPlace() override;
};
}  // namespace ox

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_LAYOUTS_H_
