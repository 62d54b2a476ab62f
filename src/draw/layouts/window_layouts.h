// CListeAgencements: the alternative layouts of a window (or of a control holding controls), the one in use, the
// choice of the layout that suits a size, and the animated change from one layout to another. The window's
// description holds it; the window gives it its host once it is read.
#ifndef DRAW_LAYOUTS_WINDOW_LAYOUTS_H_
#define DRAW_LAYOUTS_WINDOW_LAYOUTS_H_

#include <stdint.h>

#include <vector>

#include "core/containers/growable_array.h"

class CChamp;
class CDispositionChamps;
class CFluxMemoire;

namespace ox {
class IHoteAgencements;

inline constexpr uint32_t kLayoutListRecordVersion = 2;
// The list records from version 2 on carry the current layout.
inline constexpr uint32_t kLayoutListWithCurrent = 2;

// The kind of a window's request for a layout: a choice by its size. It names no device kind, so its mask is 0.
inline constexpr int32_t kCritereTaille = 16;
// The masks of the device kinds 1, 2, 4 and 5 in a layout's condition.
inline constexpr int32_t kMasqueGenre1 = 0x20;
inline constexpr int32_t kMasqueGenre2 = 0x40;
inline constexpr int32_t kMasqueGenre4 = 0x80;
inline constexpr int32_t kMasqueGenre5 = 0x200;
// The mask of device kind 6, for which neither the orientation nor the screen's size counts.
inline constexpr int32_t kMasqueGenreToutEcran = 0x10;
// Options of a choice.
enum OptionChoixAgencement : int32_t {
  kChoixPlusPetit = 1,        // the smallest area wins
  kChoixSansOrientation = 2,  // orientation does not count
  kChoixSansDpi = 4,          // the fit at the window's DPI does not count
  kChoixLargeurLibre = 8,     // any width fits
};

// What a layout is chosen for.
struct ContexteChoix {
  int32_t nMasqueGenre = 0;
  int32_t nValeur1 = 0;
  int32_t nValeur2 = 0;
  int32_t nLargeur = 0;  // 96 DPI
  int32_t nHauteur = 0;
  bool bPaysage = true;
  int32_t nOptions = 0;
};
// The mask of a device kind of a screen description; also the options of an older layout record, from its kind
// word.
int32_t nMasqueDeGenre(int32_t nGenre);

// Flags of a transition record.
enum DrapeauTransition : int32_t { kTransitionPosition = 1, kTransitionTaille = 2, kTransitionOpacite = 4 };
// How one control moves from its place in one layout to its place in the other.
struct TransitionChamp {
  CChamp* pclChamp = nullptr;  // one reference held
  int32_t nDrapeaux = 0;
  int32_t xDebut = 0, yDebut = 0, nLargeurDebut = 0, nHauteurDebut = 0, nOpaciteDebut = 100;
  int32_t xFin = 0, yFin = 0, nLargeurFin = 0, nHauteurFin = 0, nOpaciteFin = 100;
};
}  // namespace ox

class CListeAgencements {
 public:
  explicit CListeAgencements(ox::IHoteAgencements* pclHote = nullptr);
  CListeAgencements(const CListeAgencements&) = delete;
  CListeAgencements& operator=(const CListeAgencements&) = delete;
  ~CListeAgencements();

  int32_t nNombre() const { return m_tabAgencements.nNombre(); }
  // The layout, with one reference added for the caller; null out of range.
  CDispositionChamps* pclAgencement(int32_t nIndice) const;
  // A new empty layout owned by the list, appended; one reference added for the caller.
  CDispositionChamps* pclNouvelAgencement();
  void SupprimeAgencement(int32_t nIndice);
  // The list becomes the layout's owner and keeps a reference to it at the index.
  void InsereAgencement(CDispositionChamps* pclAgencement, int32_t nIndice);
  // The control records of the first layout.
  int32_t nNombreEntrees() const;
  CChamp* pclEntree(int32_t nIndice) const;
  bool bAPropriete(CChamp* pclChamp, int32_t nPropriete) const;
  void SupprimeControle(CChamp* pclChamp);
  void SupprimePropriete(CChamp* pclChamp, int32_t nPropriete);
  void SupprimeEntree(int32_t nIndice);
  // (device kind, two values passed through, landscape, width, height at 96 DPI) the best layout's index.
  int32_t nChoisit(int32_t nGenre, int32_t nValeur1, int32_t nValeur2, bool bPaysage, int32_t nLargeur,
                   int32_t nHauteur) const;
  int32_t nMeilleur(const ox::ContexteChoix& contexte) const;
  // A layout that concerns a control it did not know gives every other layout a record for it too.
  void AjouteChampPartout(CChamp* pclChamp);

  void Ecrit(CFluxMemoire& flux) const;
  // Replaces the layouts with those read; a record cut anywhere is an error and leaves the list as it was.
  void Lit(CFluxMemoire& flux);
  // Binds every layout's records to the host's controls.
  void Prepare();

  // The animated change.
  bool bPeutAnimer(int32_t nDe, int32_t nVers, int32_t nMode) const;
  void Transition(int32_t nDe, int32_t nVers);
  void AppliqueEtape(double rProgres);
  void FinTransition();

  int32_t nGetCourant() const { return m_nCourant; }
  void SetCourant(int32_t nIndice) { m_nCourant = nIndice; }
  int32_t nIndice(const CDispositionChamps* pclAgencement) const;
  bool bApplique() const { return m_bApplique; }
  void SetApplique(bool bApplique) { m_bApplique = bApplique; }
  // While locked, size changes do not switch layouts.
  bool bVerrouille() const { return m_nVerrou != 0; }
  void SetVerrou(int32_t nVerrou) { m_nVerrou = nVerrou; }
  ox::IHoteAgencements* pclGetHote() const { return m_pclHote; }
  void SetHote(ox::IHoteAgencements* pclHote);
  const std::vector<ox::TransitionChamp>* pGetTransitions() const { return m_pTransitions; }

 private:
  // Layout b suits the context better than layout a.
  bool bMeilleur(const CDispositionChamps& a, const CDispositionChamps& b, const ox::ContexteChoix& c) const;
  bool bConstruitTransitions(int32_t nDe, int32_t nVers);
  void LibereTransitions();

  CTableau<CDispositionChamps*> m_tabAgencements;  // one reference each
  ox::IHoteAgencements* m_pclHote;
  int32_t m_nCourant = -1;
  std::vector<ox::TransitionChamp>* m_pTransitions = nullptr;
  int32_t m_nVerrou = 0;
  bool m_bApplique = false;
};

#endif  // DRAW_LAYOUTS_WINDOW_LAYOUTS_H_
