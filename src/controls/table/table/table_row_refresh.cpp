// Refreshing a row of a table that changed: the search index, the planning columns, the cells that embed
// controls, the in-place editor, the cells' display events, the row's height, its marked-up texts, the totals and
// the row's drawing, in that order; and the embedded controls of the row being edited.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <utility>

#include <ox220obj/events.h>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_services.h"
#include "controls/base/event_raising.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// The row-height fit's flags that the refresh passes on.
constexpr uint32_t kHauteurDrapeau4 = 0x4;
constexpr uint32_t kHauteurDrapeau20 = 0x20;

// The attribute column whose cells each embed a copy of a control, null for any other column.
CElementBase907* pclColonneControlesCellules(CColonne* pclColonne) {
  CElementBase907* pclAttribut = pclColonne ? pclColonne->pclEstAttribut() : nullptr;
  return pclAttribut && pclAttribut->m_nProprieteLiee == ox::kAttributeInternalWindow ? pclAttribut : nullptr;
}
}  // namespace

// The list tells of every changed row through its row refresh: the table keeps what depends on the row in step.
void CChampTable::NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) { RafraichitLigne(nLigne, -1, nDrapeaux); }

void CChampTable::RafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions) {
  if (bEstLigneSaisie(nLigne)) return;
  // A refresh that one of the refresh's own steps causes (an event's code that writes a cell) only redraws.
  if (m_rafraichissement.bEnCours) {
    if (nOptions & ox::kTableRefreshRedraw) RedessineLigne(nLigne, 0);
    return;
  }
  m_rafraichissement.bEnCours = 1;
  const ox::KeepAlive alive(*this);
  EtapesRafraichitLigne(nLigne, nColonne, nOptions);
  if (alive.ObjectGone()) return;
  m_rafraichissement.bEnCours = 0;
}

void CChampTable::EtapesRafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions) {
  MajIndexRechercheLigne(nLigne, nColonne, nOptions);
  if (m_bColonnePlanning) {
    // The planning's errors are collected apart and not reported.
    CXError erreurs;
    RafraichitPlanningsLigne(nLigne, nColonne, nOptions, &erreurs);
  }
  if (nOptions & ox::kTableRefreshInserted) RecalculeControlesCellules(nLigne);
  // A control in the mode of a link to a source control object would have its secondary view redraw its drawing
  // target here; no control reaches that mode (`CChamp::bTesteMode`), so there is nothing to redraw.
  // A cell of a column with a break level would move the row to the boundary row of its break group; the columns'
  // break level stays -1 (nothing gives a column one), so the row stays as it is.
  const int64_t r = nLigne;
  // While the caret row is being left, a row that the exit code writes into is not prepared (no fill of a marked
  // row runs the row's code in the middle of the exit), and a new height moves the container columns' children.
  const bool bSortieLigne = m_bSortieLigneEnCours != 0;
  uint32_t nHauteur = (nOptions & ox::kTableRefreshHeightFlag4) && !bSortieLigne ? kHauteurDrapeau4 : 0;
  if (!(nOptions & ox::kTableRefreshNoPrepare) && !bSortieLigne) {
    const bool bMaintenant = !bThreadDifferent() && (nGetModeContenu() == ox::kListRowsBound || bLigneVisible(r));
    // A row walk stands on its rows one after the other, whatever the thread or the view: a row refreshed during
    // one is prepared at once. (The list's walk is going on while its row is set; nothing pauses it.)
    if (bMaintenant || m_nLigneForcee != -1) {
      // (A row read through a source link attached to a control would be recorded and its cell synchronised here.)
      if (!bPrepareLigne(r, 0)) return;
    } else {
      // Another thread, or a row out of view, leaves the row to the list, which fills it when it is needed.
      MarqueLigne(r, true);
    }
  }
  if (m_bEnSaisie && (nOptions & ox::kTableRefreshRedraw) && r == m_nLigneCurseur) RafraichitEditionColonne(nColonne);
  const ox::KeepAlive alive(*this);
  if (nColonne == -1)
    NotifieAffichageLigne(r);
  else
    NotifieAffichageCellule(r, nColonne);
  if (alive.ObjectGone()) return;
  if (!(nOptions & ox::kTableRefreshNoHeight)) {
    if (nOptions & ox::kTableRefreshHeightForced) nHauteur |= kHauteurDrapeau20;
    AjusteHauteurLigne(r, nHauteur, nColonne);
  }
  PrepareTextesBalises(r, nColonne);
  DemandeRafraichissementLignesSpeciales();
  if (bLigneVisible(r) || nGetModeContenu() == ox::kListRowsBound) RafraichitColonnesLigne(r, nColonne);
  CChampListe::NotifieLigneModifiee(r, nOptions);
  if (r >= 0 && bIndiceColonneValide(nColonne) &&
      m_tabColonnes[nColonne]->nGetTypeCellule() == ox::kColumnKindProgress && hGetHwnd() &&
      !(EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked))
    UpdateWindow(hGetHwnd());
}

void CChampTable::DemandeRafraichissementLignesSpeciales() {
  // A bound table shows no totals band but computes its totals all the same.
  if (!m_bTotauxActifs || !hGetHwnd() || m_rafraichissement.bTotauxEnAttente) return;
  // One message at most stands in the queue until the controller takes it. (It would wait while the list updates
  // all its rows at once; the list has no such update to tell of, so it is posted.)
  m_rafraichissement.bTotauxEnAttente = 1;
  PostMessageW(hGetHwnd(), ox::kMessageTableTotalsDue, 0, 0);
  m_bTotauxPerimes = 1;
}

void CChampTable::RafraichitColonnesLigne(int64_t nLigne, int32_t nColonne) {
  // An image column shows the row's picture decoded again from its value; the other kinds keep nothing per row.
  if (nColonne >= 0) {
    if (bIndiceColonneValide(nColonne)) m_tabColonnes[nColonne]->RafraichitImageLigne(nLigne);
    return;
  }
  for (int32_t c = 0; c < m_nNbColonnes; ++c) m_tabColonnes[c]->RafraichitImageLigne(nLigne);
}

int32_t CChampTable::PrepareTextesBalises(int64_t nLigne, int32_t nColonne) {
  const int32_t nPremiere = nColonne == -1 ? 0 : nColonne;
  const int32_t nFin = nColonne == -1 ? m_nNbColonnes : nColonne + 1;
  int32_t nPreparees = 0;
  for (int32_t c = nPremiere; c < nFin; ++c) {
    if (!bIndiceColonneValide(c)) continue;
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 0);
    if (!pclValeur || !pclValeur->bEstChaine() || bValeurTexteVide(*pclValeur)) continue;
    // A marked-up text is laid out once on the cell's text style, so that its pictures are loaded before the cell
    // is drawn.
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(*pclValeur, porteur);
    if (!wcsstr(pszTexte,
                L"\x1B"
                L"H"))
      continue;
    CStyleTexte* pclStyle = pclGetStyleCellule(pclGetCellulesLigne(nLigne), nLigne, c, false);
    if (DessineTexteBaliseEcran(pclStyle, pszTexte)) ++nPreparees;
    if (pclStyle) ::nLibereReference(pclStyle);
  }
  return nPreparees;
}

// ---- The cells' display events

void CChampTable::NotifieAffichageLigne(int64_t nLigne) {
  // The row for typing a new one has no cells of its own to show.
  if (bEstLigneSaisie(nLigne)) return;
  // Most tables have no display code: a row sets up what follows only from the first column that has some.
  int32_t c = 0;
  while (c < m_nNbColonnes && !bCodeAffichageCellule(c)) ++c;
  if (c == m_nNbColonnes) return;
  const ox::KeepAlive alive(*this);
  // The column just found is known to have code: it is not asked again.
  LanceAffichageCellule(nLigne, c);
  for (++c; c < m_nNbColonnes && alive.Continue(); ++c) NotifieAffichageCellule(nLigne, c);
}

bool CChampTable::bCodeAffichageLignes() {
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (bCodeAffichageCellule(c)) return true;
  return false;
}

bool CChampTable::bCodeAffichageCellule(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  return pclChamp && pclChamp->bCodeEvenement(ox::kEventCellDisplay);
}

void CChampTable::NotifieAffichageCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bCodeAffichageCellule(nColonne)) return;
  LanceAffichageCellule(nLigne, nColonne);
}

void CChampTable::LanceAffichageCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0) return;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  // The code starts from the cell's own look: what an earlier display of the cell gave it goes first.
  ReinitialiseInfoCellule(nLigne, nColonne);
  // A window laid out for editing runs no code, and a control that never raises the event raises none here.
  if (pclChamp->bSansEvenement(ox::kEventCellDisplay) || pclChamp->bFenetreAvecOrigine()) return;
  CObjet* pclCellule = pclColonne->pclCreeElementCellule(nLigne, nColonne);
  if (!pclCellule) return;
  {
    const ox::KeepAlive alive(*this);
    NotifieChamp(ox::kEventCellDisplay, pclChamp, ox::ContexteExecution(*pclChamp), 0, 0, pclCellule);
  }
  pclCellule->nLibereReference();
}

// ---- The cells that embed controls

void CChampTable::RecalculeControlesCellules(int64_t nLigne) {
  m_rafraichissement.bRecalculAttributs = 1;
  bool bFait = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CElementBase907* pclAttribut = pclColonneControlesCellules(m_tabColonnes[c]))
      bFait = pclAttribut->bCreeFenetreInterneLigne(nLigne, c) || bFait;
  m_rafraichissement.bRecalculAttributs = 0;
  if (!bFait) return;
  // The control that stands for a template control in the row: the row's copy of the internal window that the
  // template is, or, for a control that an internal window holds, the child of that window's row copy in the same
  // place.
  const auto controleDeLaLigne = [this, nLigne](CChamp* pclModele) -> CChamp* {
    int32_t nIndice = -1;
    if (CElementBase907* pclHote = pclChercheAttribut(pclModele, ox::kAttributeInternalWindow, &nIndice))
      return pclHote->pclGetFenetreInterneLigne(nLigne);
    CChamp* pclInterne = nullptr;
    if (!pclModele->pclGetProprietaireLecture(0, pclInterne) || !pclInterne) return nullptr;
    CElementBase907* pclHote = pclChercheAttribut(pclInterne, ox::kAttributeInternalWindow, &nIndice);
    CChamp* pclCopie = pclHote ? pclHote->pclGetFenetreInterneLigne(nLigne) : nullptr;
    CConteneurChamps* pclModeles = pclInterne->pclGetConteneurEnfants();
    CConteneurChamps* pclCopies = pclCopie ? pclCopie->pclGetConteneurEnfants() : nullptr;
    if (!pclModeles || !pclCopies) return nullptr;
    for (int32_t i = 0; i < pclModeles->nGetNbChamps() && i < pclCopies->nGetNbChamps(); ++i)
      if (pclModeles->pclGetChampI(i) == pclModele) return pclCopies->pclGetChampI(i);
    return nullptr;
  };
  // The new copies show the row's values: each control in row mode that a value column is bound to gives the
  // control that stands for it in the row the value of the row's cell.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    CChamp* pclModele =
        pclAttribut && pclAttribut->m_nProprieteLiee == ox::kAttributeValue ? pclAttribut->pclGetChampLie() : nullptr;
    if (!pclModele || !pclModele->bEstEnModeRangee(0)) continue;
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 0);
    CChamp* pclLigne = pclValeur ? controleDeLaLigne(pclModele) : nullptr;
    if (!pclLigne) continue;
    CValeur copie(*pclValeur);
    pclLigne->bSetProprieteParId(Property(ox::kAttributeValue), copie, nullptr);
  }
}

void CChampTable::TransfereControlesCellules(ox::RowRecord* pclSource, ox::RowRecord* pclCible) {
  if (!pclSource || !pclCible || !pclSource->pDonnees || !pclCible->pDonnees) return;
  auto* pclCellulesSource = static_cast<CCelluleTable*>(pclSource->pDonnees);
  auto* pclCellulesCible = static_cast<CCelluleTable*>(pclCible->pDonnees);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!pclColonneControlesCellules(m_tabColonnes[c])) continue;
    delete std::exchange(pclCellulesCible[c].pclInfo, std::exchange(pclCellulesSource[c].pclInfo, nullptr));
  }
}

void CChampTable::ActiveControlesLigne(int64_t nLigne, int32_t nEtat, int32_t* pnPrecedent,
                                       CChamp* pclFiltreProprietaire) {
  if (pnPrecedent) *pnPrecedent = 0;
  if (nLigne < 0 || bEstLigneSaisie(nLigne)) return;
  // A browsed row that its source holds no record of (the row being added) has no controls of its own yet.
  if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.nGetPositionLigne(nLigne - (m_bLigneVide ? 1 : 0)) == -1)
    return;
  CValeur etat;
  etat.SetEntier(nEtat);
  CValeur ancien;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CElementBase907* pclAttribut = pclColonneControlesCellules(m_tabColonnes[c]);
    CChamp* pclCopie = pclAttribut ? pclAttribut->pclGetFenetreInterneLigne(nLigne) : nullptr;
    if (!pclCopie) continue;
    // With a filter, only the copies of that owner change; every copy's former state is read.
    if (pclFiltreProprietaire && pclCopie->pclGetChampParent() != pclFiltreProprietaire) {
      pclCopie->bGetProprieteParId(Property(ox::kAttributeValue), ancien, nullptr);
      continue;
    }
    pclAttribut->bSetValeurFenetreInterneLigne(nLigne, c, etat, &ancien, nullptr);
  }
  if (pnPrecedent) {
    int32_t n = 0;
    if (ancien.nCode() != 0 && ancien.nGetEntierType(&n) == ox::kResultOk) *pnPrecedent = n;
  }
}

void CChampTable::SetLigneControlesActifs(int64_t nLigne) {
  if (nLigne == m_rafraichissement.nLigneControlesActifs) return;
  if (m_rafraichissement.nLigneControlesActifs != -1) {
    ActiveControlesLigne(m_rafraichissement.nLigneControlesActifs, 0, nullptr, nullptr);
    m_rafraichissement.nLigneControlesActifs = -1;
  }
  if (nLigne == -1) return;
  ActiveControlesLigne(nLigne, 1, nullptr, nullptr);
  m_rafraichissement.nLigneControlesActifs = nLigne;
}
