// A table's memory rows: records whose data word is the row's cell array, freed and copied with their cells, the
// rows added from texts, the values of their cells and the row handed out as an element.
#include <string.h>
#include <wchar.h>

#include <new>
#include <string>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "core/errors/error.h"
#include "draw/elements/list_element.h"
#include "draw/text/cell_attributes.h"

namespace {
// The text that joins the cells of a row given as one value.
constexpr wchar_t kSeparateurCellules = L'\t';

// The cells' values from a text cut at its tabs: one value per column, in creation order; the missing ones stay
// empty texts and the extra ones are dropped.
void RemplitCellules(CCelluleTable* pclCellules, int32_t nColonnes, const wchar_t* pszTexte) {
  // One scratch copy per call: each piece is ended in place.
  thread_local std::wstring sMorceaux;
  sMorceaux.assign(pszTexte ? pszTexte : L"");
  wchar_t* pDebut = sMorceaux.data();
  for (int32_t c = 0; c < nColonnes; ++c) {
    wchar_t* pFin = pDebut ? wcschr(pDebut, kSeparateurCellules) : nullptr;
    if (pFin) *pFin = 0;
    pclCellules[c].valeur.SetChaine(pDebut ? pDebut : L"");
    pDebut = pFin ? pFin + 1 : nullptr;
  }
}

// The list's add flags of a row that the table adds for a caller: the row is laid out and redrawn at once, unless
// the caller only counts it and lays the rows out itself. The caller's other options are the table's own (sorted
// insertion, selection, escapes), never the list's.
uint32_t nOptionsAjoutListe(uint32_t nOptions) {
  return (nOptions & ox::kAddCountOnly) ? ox::kAddCountOnly : ox::kAddRedraw;
}
}  // namespace

// ---- Records

void CChampTable::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  // The cells go with their attributes; the list frees the rest of the record.
  LibereTableauCellules(static_cast<CCelluleTable*>(std::exchange(ligne.pDonnees, nullptr)));
  CChampListe::LibereLigne(ligne, nMode);
}

void CChampTable::CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) {
  // The list copies the record without its data word, then the cells are copied with their values and attributes.
  ox::RowRecord sansCellules = source;
  sansCellules.pDonnees = nullptr;
  CChampListe::CopieLigne(sansCellules, destination);
  const auto* pclSource = static_cast<const CCelluleTable*>(source.pDonnees);
  CCelluleTable* pclCellules = pclSource ? pclNouvellesCellules() : nullptr;
  if (pclCellules) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      pclCellules[c].valeur = pclSource[c].valeur;
      pclCellules[c].nEtat = pclSource[c].nEtat;
      if (pclSource[c].pclInfo) {
        pclCellules[c].pclInfo = new (std::nothrow) CInfoCellule(pclGetMesure());
        if (pclCellules[c].pclInfo) pclCellules[c].pclInfo->Copie(*pclSource[c].pclInfo);
      }
    }
  }
  destination.pDonnees = pclCellules;
}

// ---- Adding rows

int64_t CChampTable::nAjoute(uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules) return -1;
  // The list's add keeps the record's data word as it is given.
  return CChampListe::nAjoute(reinterpret_cast<wchar_t*>(pclCellules), nOptions);
}

int64_t CChampTable::nAjouteLigneTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules) return -1;
  RemplitCellules(pclCellules, m_nNbColonnes, pszTexte);
  // TODO(table): each value is converted to its column's type by the column's cell setter, once it comes.
  return CChampListe::nAjoute(reinterpret_cast<wchar_t*>(pclCellules), nOptionsAjoutListe(nOptions));
}

int64_t CChampTable::nAjouteLigneTexteW(const wchar_t* pszTexte, uint32_t nOptions) {
  return nAjouteLigneTexte(pszTexte, nOptions);
}

int64_t CChampTable::nAjouteLigneValeurs(const CValeur* pValeurs, uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound || !pValeurs) return -1;
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules) return -1;
  // TODO(table): each value is converted to its column's type, and the bound columns complete theirs.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) pclCellules[c].valeur = pValeurs[c];
  return CChampListe::nAjoute(reinterpret_cast<wchar_t*>(pclCellules), nOptionsAjoutListe(nOptions));
}

int64_t CChampTable::nAjouteLigneValeur(const CValeur& valeur) {
  CCelluleTable* pclCellules = m_nModeContenu == ox::kListRowsBound ? nullptr : pclNouvellesCellules();
  if (!pclCellules) return -1;
  if (m_nNbColonnes > 0) pclCellules[0].valeur = valeur;
  return CChampListe::nAjoute(reinterpret_cast<wchar_t*>(pclCellules), ox::kAddRedraw);
}

void CChampTable::SupprimeLigne32(int32_t nLigne) {
  // TODO(table): through the table's own row deletion, with its error list discarded, once it comes.
  SupprimeLigne(static_cast<int64_t>(nLigne), 0);
}

int64_t CChampTable::nInsereLigneTexte(const wchar_t* pszTexte, int64_t nLigne) {
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  if (!pclCellules) return -1;
  RemplitCellules(pclCellules, m_nNbColonnes, pszTexte);
  RedessineLigne(nLigne, 0);
  return nLigne;
}

bool CChampTable::bEstLigneAjout(int64_t /*nLigne*/) {
  // TODO(table): the blank input row below the last row, once rows may be added by input.
  return false;
}

// ---- Cell values

const CValeur* CChampTable::pclGetValeurCellule(int32_t nColonne, int64_t nLigne, int32_t nMode) {
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, nMode);
  return pclCellule ? &pclCellule->valeur : nullptr;
}

void CChampTable::SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) {
  CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return;
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? pclGetColonne(nColonne) : nullptr;
  if (pclColonne)
    pclColonne->ConvertitValeurCellule(pclCellule->valeur, valeur);
  else
    pclCellule->valeur = valeur;
}

void CChampTable::GetValeurLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions) {
  std::wstring sLigne;
  bool bPremiere = true;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    if (nOptions != 0 && (!pclColonne || !pclColonne->bEstAffichee() || !pclColonne->pclGetChampCellule())) continue;
    const CCelluleTable* pclCellule = pclGetCellule(c, nLigne, 1);
    // A column beyond the row's cells: the row has no value.
    if (!pclCellule) return;
    if (!std::exchange(bPremiere, false)) sLigne += kSeparateurCellules;
    CValeur porteur;
    if (nOptions == 0) {
      if (pclCellule->valeur.nCode() != 0) sLigne += pszValeurEnChaine(pclCellule->valeur, porteur);
    } else {
      CChaine sTexte;
      pclColonne->ValeurEnTexte(nLigne, pclCellule->valeur, sTexte);
      sLigne += sTexte.pszOuVide();
    }
  }
  resultat.SetChaine(sLigne.c_str());
}

// ---- Rows as elements

void* CChampTable::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  // A special row of the totals keeps its own number.
  const int64_t nLigne = bEstLigneSpeciale(nIndice) ? nIndice : nIndice - 1;
  if (!bEstLigneSpeciale(nLigne) && !bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  auto* pclElement = new CElementColonne(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  pclElement->nLibereReference();
  return pclInterface;
}

bool CChampTable::bLigneAvecAttache(int64_t /*nLigne*/) {
  // TODO(table): a row of a table with a row-attachment template shows its attached control.
  return false;
}

CChamp* CChampTable::pclGetControleAttacheLigne(int64_t /*nLigne*/) {
  // TODO(table): the control that the row-attachment template attached to the row.
  return nullptr;
}

void CChampTable::SetCouleurFondLigne(int64_t nLigne, uint32_t nCouleur) {
  bool bChange = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, c)) {
      pclInfo->SetCouleurFond(nCouleur);
      bChange = true;
    }
  if (bChange) RedessineLigne(nLigne, 0);
}
