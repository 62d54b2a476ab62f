// CPlageLignesSupport: the rows of a looper that have live windows of their own, and their hand-over when the view
// scrolls.
#ifndef CONTROLS_LOOPER_LOOPER_SUPPORT_RANGE_H_
#define CONTROLS_LOOPER_LOOPER_SUPPORT_RANGE_H_

#include <stdint.h>

namespace ox {
// The events that the looper and its table send to the range (`CPlageLignesSupport::Notifie`).
enum class SupportRangeEvent : int32_t {
  kVisibleCountChanged = 0,
  kRefreshed = 2,
  kAllDeleted = 3,
  kRowDeleted = 4,
  kRowChanged = 5,
  kRowAppended = 6,
  kBeforeSort = 7,
  kAfterSort = 8,
  kRowInserted = 9,
};
}  // namespace ox

// What the range asks of the looper, and the four things it has the looper do to a row. Only the looper answers it;
// a range without one does nothing.
class ISupportPlageLignes {
 public:
  virtual ~ISupportPlageLignes() = default;
  // The rows have windows of their own.
  virtual bool bAvecFenetresSupport() = 0;
  // The row count, the visible count, the first visible row and the first loaded row; false outside the mode.
  virtual bool bGetPlageVisible(int64_t& nNbLignes, int64_t& nNbVisibles, int64_t& nPremiere, int64_t& nBase) = 0;
  // The row has its body window.
  virtual bool bAFenetreSupport(int64_t nLigne) = 0;
  // The row keeps its windows wherever the view goes (the row being typed into, a pinned break row).
  virtual bool bLigneAGarder(int64_t nLigne) = 0;
  // The rows that fit in the view's height, the margin kept on each side; -1 when it does not apply.
  virtual int32_t nGetNbLignesPage() = 0;
  // The row is shown: it gets its windows.
  virtual void AfficheLigne(int64_t nLigne) = 0;
  // The row's windows are released.
  virtual void LibereLigne(int64_t nLigne) = 0;
  // The windows of one row are handed to another, which has none, and show its values.
  virtual void DeplaceLigne(int64_t nDe, int64_t nA) = 0;
  // The row's windows are put where the row now is.
  virtual void RepositionneLigne(int64_t nLigne) = 0;
};

// The rows whose windows are placed: those in view plus a margin (one row, or a page of rows when the looper has
// break levels). When the view moves, the windows of the rows that leave go to the rows that enter; only a range
// that grows or shrinks creates or releases windows.
class CPlageLignesSupport {
 public:
  // Rows from `nPremiere` to `nFin`, the end excluded.
  struct Plage {
    int64_t nPremiere = 0;
    int64_t nFin = 0;
    int64_t nLongueur() const { return nFin - nPremiere; }
    bool bVide() const { return nFin <= nPremiere; }
    bool bContient(int64_t nLigne) const { return nLigne >= nPremiere && nLigne < nFin; }
    bool operator==(const Plage&) const = default;
  };

  void SetInterface(ISupportPlageLignes* pclInterface) { pclInterfaceSupport = pclInterface; }
  bool bActif() { return pclInterfaceSupport && pclInterfaceSupport->bAvecFenetresSupport(); }
  // The one entry point of the looper and its table (`ox::SupportRangeEvent`); the row is -1 where none applies.
  void Notifie(ox::SupportRangeEvent nEvenement, int64_t nLigne = -1);
  // The range loses its ends that have no window (after the scroll state is computed, before a full refresh).
  void Resserre();
  // Rows outside the range: a kept row gets its windows, a row no longer kept loses them.
  void SynchroniseGardees();
  // The looper let go of every row's windows itself (out of the mode with windows per row): the range is empty, so
  // that the mode taken again gives the rows in view their windows.
  void Oublie() { clPlage = clPlageVisible = clPlageDonnees = Plage{}; }

  const Plage& GetPlage() const { return clPlage; }
  const Plage& GetPlageVisible() const { return clPlageVisible; }
  const Plage& GetPlageDonnees() const { return clPlageDonnees; }

 private:
  void MetAJour();
  Plage CalculePlage(int64_t nNbLignes, int64_t nNbVisibles, int64_t nPremiere, int64_t nBase);
  void Transition(Plage ancienne, Plage nouvelle);
  void TransitionSegment(Plage sortante, Plage entrante);
  void Recycle(int64_t nDe, int64_t nNombre, int64_t nA);
  void Libere(int64_t nPremiere, int64_t nNombre);
  void Affiche(int64_t nPremiere, int64_t nNombre);
  void LigneInseree(int64_t nLigne);
  void Resynchronise();

  ISupportPlageLignes* pclInterfaceSupport = nullptr;  // the looper's; not counted
  Plage clPlage;
  Plage clPlageVisible;
  Plage clPlageDonnees;
};

#endif  // CONTROLS_LOOPER_LOOPER_SUPPORT_RANGE_H_
