/*
 * Keeps the interval of looper rows that have live windows in step with the view. An event enters
 * through Notifie, which for most events recomputes the wanted interval and compares it with the
 * stored one. Rows leaving are paired with rows entering so that existing windows are handed over,
 * and the surplus on either side is released or shown. The window work itself is done by the
 * looper through its interface, and rows it wants kept are left out of the releases and
 * hand-overs.
 */
#include "controls/looper/looper_support_range.h"

#include <algorithm>

void CPlageLignesSupport::Notifie(ox::SupportRangeEvent nEvenement, int64_t nLigne) {
  if (!bActif()) return;
  switch (nEvenement) {
    case ox::SupportRangeEvent::kAllDeleted:
      // From the first row of the range, as many rows as lie from the first visible row to the range's end: the
      // rows of the leading margin go with them, those of the trailing margin go with the table's rows.
      Libere(clPlage.nPremiere, clPlage.nFin - clPlageVisible.nPremiere);
      // Emptied after the release, which still needs the old bounds.
      clPlage = clPlageVisible = clPlageDonnees = Plage{};
      return;
    case ox::SupportRangeEvent::kBeforeSort:
      // The range itself is kept, because the kAfterSort pass compares the rows with it.
      Libere(clPlage.nPremiere, clPlage.nFin - clPlageVisible.nPremiere);
      return;
    case ox::SupportRangeEvent::kAfterSort:
      Resynchronise();
      return;
    case ox::SupportRangeEvent::kRowDeleted:
      // Every later row of the range now shows what the row after it showed.
      if (!clPlage.bContient(nLigne)) return;
      // With a range of 2 to 8 and row 5 deleted, the end becomes 7 and rows 5 and 6 are
      // repositioned.
      --clPlage.nFin;
      for (int64_t r = nLigne; r < clPlage.nFin; ++r) pclInterfaceSupport->RepositionneLigne(r);
      return;
    case ox::SupportRangeEvent::kRowAppended: {
      int64_t nNbLignes = 0, nNbVisibles = 0, nPremiere = 0, nBase = 0;
      // A row that does not land exactly on the range's end, or is out of view, changes nothing
      // here.
      if (nLigne != clPlage.nFin) return;
      if (!pclInterfaceSupport->bGetPlageVisible(nNbLignes, nNbVisibles, nPremiere, nBase)) return;
      if (nLigne < nPremiere || nLigne >= nPremiere + nNbVisibles || nLigne >= nNbLignes) return;
      ++clPlage.nFin;
      clPlageVisible = Plage{nPremiere, nPremiere + nNbVisibles};
      clPlageDonnees = Plage{0, nNbLignes};
      Affiche(nLigne, 1);
      return;
    }
    case ox::SupportRangeEvent::kRowInserted:
      // The range first grows by the new row, then MetAJour trims it: 15 to 35 becomes 15 to 36,
      // and row 35 is released if the wanted range is still 15 to 35.
      LigneInseree(nLigne);
      MetAJour();
      return;
    default:
      MetAJour();
      return;
  }
}

void CPlageLignesSupport::MetAJour() {
  int64_t nNbLignes = 0, nNbVisibles = 0, nPremiere = 0, nBase = 0;
  if (!pclInterfaceSupport->bGetPlageVisible(nNbLignes, nNbVisibles, nPremiere, nBase)) return;
  const Plage voulue = CalculePlage(nNbLignes, nNbVisibles, nPremiere, nBase);
  const Plage ancienne = clPlage;
  // Stored before the transition, so that the looper already reads the new ranges while it is
  // being called.
  clPlage = voulue;
  clPlageVisible = Plage{nPremiere, nPremiere + nNbVisibles};
  clPlageDonnees = Plage{0, nNbLignes};
  Transition(ancienne, voulue);
}

CPlageLignesSupport::Plage CPlageLignesSupport::CalculePlage(int64_t nNbLignes, int64_t nNbVisibles, int64_t nPremiere,
                                                             int64_t nBase) {
  // With 100 rows, 10 visible from row 20, a page of 5 and base 0, the range is 15 to 35. A margin
  // of -1 or 0 counts as 1.
  int64_t nMarge = pclInterfaceSupport->nGetNbLignesPage();
  if (nMarge < 1) nMarge = 1;
  return Plage{std::max({nPremiere - nMarge, int64_t{0}, nBase}),
               std::min(nPremiere + nNbVisibles + nMarge, nNbLignes)};
}

void CPlageLignesSupport::Transition(Plage ancienne, Plage nouvelle) {
  if (ancienne == nouvelle) return;
  // From 10-20 to 13-23, the common part 13-20 is untouched and rows 10, 11, 12 hand their windows
  // to 20, 21, 22.
  const Plage commune{std::max(ancienne.nPremiere, nouvelle.nPremiere), std::min(ancienne.nFin, nouvelle.nFin)};
  if (commune.bVide()) {
    TransitionSegment(ancienne, nouvelle);
    return;
  }
  const Plage teteAncienne{ancienne.nPremiere, commune.nPremiere};
  const Plage queueAncienne{commune.nFin, ancienne.nFin};
  const Plage teteNouvelle{nouvelle.nPremiere, commune.nPremiere};
  const Plage queueNouvelle{commune.nFin, nouvelle.nFin};
  if (ancienne.nPremiere <= nouvelle.nPremiere) {
    // The view moved forward or grew: the rows that leave at the top go to those that enter at the bottom.
    TransitionSegment(teteAncienne, queueNouvelle);
    TransitionSegment(queueAncienne, teteNouvelle);
  } else {
    TransitionSegment(queueAncienne, teteNouvelle);
    TransitionSegment(teteAncienne, queueNouvelle);
  }
}

void CPlageLignesSupport::TransitionSegment(Plage sortante, Plage entrante) {
  if (sortante == entrante) return;
  // Lengths are clamped because an empty range may have its end before its start. With 5 rows
  // leaving and 3 entering, 3 are handed over and 2 released.
  const int64_t a = std::max(int64_t{0}, sortante.nLongueur());
  const int64_t b = std::max(int64_t{0}, entrante.nLongueur());
  const int64_t k = std::min(a, b);
  Recycle(sortante.nPremiere, k, entrante.nPremiere);
  Libere(sortante.nPremiere + k, a - k);
  Affiche(entrante.nPremiere + k, b - k);
}

void CPlageLignesSupport::Recycle(int64_t nDe, int64_t nNombre, int64_t nA) {
  for (int64_t i = 0; i < nNombre; ++i) {
    const int64_t f = nDe + i, t = nA + i;
    // The leaving row is tested first: when both rows are kept, neither loses its windows.
    if (pclInterfaceSupport->bLigneAGarder(f))
      pclInterfaceSupport->AfficheLigne(t);  // the kept row keeps its windows; the entering row gets new ones
    else if (pclInterfaceSupport->bLigneAGarder(t))
      pclInterfaceSupport->LibereLigne(f);  // the entering row kept its own
    else
      pclInterfaceSupport->DeplaceLigne(f, t);
  }
}

void CPlageLignesSupport::Libere(int64_t nPremiere, int64_t nNombre) {
  for (int64_t r = nPremiere; r < nPremiere + nNombre; ++r)
    if (!pclInterfaceSupport->bLigneAGarder(r)) pclInterfaceSupport->LibereLigne(r);
}

void CPlageLignesSupport::Affiche(int64_t nPremiere, int64_t nNombre) {
  for (int64_t r = nPremiere; r < nPremiere + nNombre; ++r)
    if (!pclInterfaceSupport->bLigneAGarder(r) || !pclInterfaceSupport->bAFenetreSupport(r))
      pclInterfaceSupport->AfficheLigne(r);
}

void CPlageLignesSupport::LigneInseree(int64_t nLigne) {
  // The end is accepted too, so a row inserted just after the last one extends the range.
  if (nLigne < clPlage.nPremiere || nLigne > clPlage.nFin) return;
  int64_t nNbLignes = 0, nNbVisibles = 0, nPremiere = 0, nBase = 0;
  if (!pclInterfaceSupport->bGetPlageVisible(nNbLignes, nNbVisibles, nPremiere, nBase)) return;
  pclInterfaceSupport->AfficheLigne(nLigne);
  ++clPlage.nFin;
}

void CPlageLignesSupport::Resynchronise() {
  int64_t nNbLignes = 0, nNbVisibles = 0, nPremiere = 0, nBase = 0;
  if (!pclInterfaceSupport->bGetPlageVisible(nNbLignes, nNbVisibles, nPremiere, nBase)) return;
  // The whole table is walked, since a sort can put a kept row at any index; rows already in the
  // wanted state are skipped.
  for (int64_t r = 0; r < nNbLignes; ++r) {
    const bool bVoulue = clPlage.bContient(r) || pclInterfaceSupport->bLigneAGarder(r);
    if (pclInterfaceSupport->bAFenetreSupport(r) == bVoulue) continue;
    if (bVoulue)
      pclInterfaceSupport->AfficheLigne(r);
    else
      pclInterfaceSupport->LibereLigne(r);
  }
}

void CPlageLignesSupport::SynchroniseGardees() {
  if (!bActif()) return;
  // Bounded by the row count stored at the last update; rows inside the range are left to the
  // transitions.
  for (int64_t r = clPlageDonnees.nPremiere; r < clPlageDonnees.nFin; ++r) {
    if (clPlage.bContient(r)) continue;
    const bool bGardee = pclInterfaceSupport->bLigneAGarder(r);
    const bool bFenetre = pclInterfaceSupport->bAFenetreSupport(r);
    if (bGardee && !bFenetre)
      pclInterfaceSupport->AfficheLigne(r);
    else if (bFenetre && !bGardee)
      pclInterfaceSupport->LibereLigne(r);
  }
}

// Rows dropped here count as entering at the next update: if 15 and 16 have no window, 15-35
// shrinks to 17-35, and asking for 15-35 again shows both. A gap in the middle is not detected.
void CPlageLignesSupport::Resserre() {
  if (!bActif()) return;
  while (!clPlage.bVide() && !pclInterfaceSupport->bAFenetreSupport(clPlage.nPremiere)) ++clPlage.nPremiere;
  while (!clPlage.bVide() && !pclInterfaceSupport->bAFenetreSupport(clPlage.nFin - 1)) --clPlage.nFin;
}
