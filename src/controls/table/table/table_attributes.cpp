// The attribute objects that a table's cells and rows carry when they display something of their own: looked up
// without creation, and made on first request.
#include <new>

#include "bridge/values/value_readers.h"
#include "controls/base/control_search.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/highlight/search_highlight.h"
#include "draw/text/cell_attributes.h"

CCelluleTable* CChampTable::pclGetCellule(int32_t nColonne, int64_t nLigne, int32_t /*bArbre*/) {
  if (nColonne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  // The row being added to a browsed source answers from its own cells (the memory lookup below gives them); a
  // memory table keeps no row pending, and its input row has no cells.
  // A tree table's columns all keep their cells in their rows: none computes a cell from its node, so the tree
  // flag changes nothing.
  CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
  return pclCellules ? pclGetCelluleTableau(pclCellules, nColonne) : nullptr;
}

CCelluleTable* CChampTable::pclGetCellulesLigne(int64_t nLigne) {
  // A special row's cells follow the columns once its records are attached again after a change of columns.
  if (ox::LigneSpecialeTable* pclSpeciale = pclGetLigneSpeciale(nLigne))
    return pclSpeciale->nNbCellules == m_nNbColonnes ? pclSpeciale->pclCellules : nullptr;
  return pclGetCellulesMemoire(nLigne);
}

CInfoCellule* CChampTable::pclGetInfoCellule(int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  if (!pclCellules) pclCellules = pclGetCellulesLigne(nLigne);
  return pclCellules ? pclCellules[nColonne].pclInfo : nullptr;
}

namespace {
// The highlight kind that a cell's search hands its listener.
constexpr intptr_t kSurlignageCellule = 1;

// A cell's attributes start as its column's (their colours left to the default, so that they follow the column),
// else as its row's style.
void InitialiseInfoCellule(CChampTable& table, CInfoCellule& info, int64_t nLigne, int32_t nColonne) {
  CColonne* pclColonne = table.pclGetColonne(nColonne);
  if (const auto* pclColonneInfo = pclColonne ? dynamic_cast<const CInfoCellule*>(pclColonne->m_pclStyle) : nullptr) {
    info.Copie(*pclColonneInfo);
  } else if (pclColonne && pclColonne->m_pclStyle) {
    info.CStyleTexte::Copie(*pclColonne->m_pclStyle);
  } else if (CStyleTexte* pclStyle = table.pclGetStyleLigne(nLigne)) {
    info.CStyleTexte::Copie(*pclStyle);
  }
  info.SetCouleur(ox::kCouleurDefaut);
  info.SetCouleurFond(ox::kCouleurDefaut);
}
}  // namespace

CInfoCellule* CChampTable::pclCreeInfoCellule(int64_t nLigne, int32_t nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne);
  if (!pclCellules) return nullptr;
  CCelluleTable& cellule = pclCellules[nColonne];
  if (cellule.pclInfo) return cellule.pclInfo;
  auto* pclInfo = new (std::nothrow) CInfoCellule(pclGetMesure());
  if (!pclInfo) return nullptr;
  cellule.pclInfo = pclInfo;
  InitialiseInfoCellule(*this, *pclInfo, nLigne, nColonne);
  return pclInfo;
}

void CChampTable::ReinitialiseInfoCellule(int64_t nLigne, int32_t nColonne) {
  // The merge word, the properties and the cell's own control stay.
  if (CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne))
    InitialiseInfoCellule(*this, *pclInfo, nLigne, nColonne);
}

CInfoCellule* CChampTable::pclGetInfoCelluleEffective(CCelluleTable* pclCellules, int32_t nColonne) {
  if (!pclCellules || !bIndiceColonneValide(nColonne)) return nullptr;
  if (CInfoCellule* pclInfo = pclCellules[nColonne].pclInfo) return pclInfo;
  return dynamic_cast<CInfoCellule*>(pclGetColonne(nColonne)->m_pclStyle);
}

void CChampTable::PrepareCellulesVides() {
  if (m_pclNouvelleLigne && m_pclNouvelleLigne->pDonnees) return;
  if (!m_pclNouvelleLigne) {
    m_pclNouvelleLigne = new (std::nothrow) ox::RowRecord{};
    if (!m_pclNouvelleLigne) return;
  }
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    pclCellules[c].valeur.SetChaine(L"");
    pclCellules[c].pclInfo = nullptr;
  }
  m_pclNouvelleLigne->pDonnees = pclCellules;
}

CCelluleTable* CChampTable::pclGetCelluleStockee(int32_t nColonne, int64_t nLigne) {
  if (nColonne < 0 || !bIndiceColonneValide(nColonne)) return nullptr;
  // The row being added to a browsed source answers its own cell: the memory lookup below gives its cells.
  if (ox::LigneSpecialeTable* pclSpeciale = pclGetLigneSpeciale(nLigne))
    return pclSpeciale->pclCellules && nColonne < pclSpeciale->nNbCellules ? pclSpeciale->pclCellules + nColonne
                                                                           : nullptr;
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  return pclCellules ? pclGetCelluleTableau(pclCellules, nColonne) : nullptr;
}

bool CChampTable::bLigneVide(int64_t nLigne) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CCelluleTable* pclCellule = pclGetCellule(c, nLigne, 1);
    if (!pclCellule) return true;
    if (!pclCellule->valeur.bEstChaine() || !bValeurTexteVide(pclCellule->valeur)) return false;
  }
  return true;
}

CAttributsLigne* CChampTable::pclCreeAttributsLigne(int64_t nLigne) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return nullptr;
  if (!pclLigne->pObjet) {
    auto* pclAttributs = new (std::nothrow) CAttributsLigne(pclGetMesure());
    if (!pclAttributs) return nullptr;
    if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclAttributs->Copie(pclStyle->ligne);
    if (CStyleTexte* pclStyle = pclGetStyleLigne(nLigne)) pclAttributs->styleNormal.Copie(*pclStyle);
    // The row record alone holds the attributes: the table tracks its rows in no second array of entries.
    // The attributes keep the row's height at 96 dpi.
    pclAttributs->nHauteur = nHauteurAttributsNeufs96();
    pclLigne->pObjet = pclAttributs;
  }
  return static_cast<CAttributsLigne*>(pclLigne->pObjet);
}

void CChampTable::SupprimeAttributsLignes() {
  int64_t nDebut = 0;
  int64_t nFin = m_tabLignes.nNombre();
  if (m_nModeContenu == ox::kListRowsBound) {
    nDebut = m_nPremiereLigneVisible;
    nFin = nDebut + m_nNbLignesAffichees;
  }
  for (int64_t r = nDebut; r < nFin; ++r) {
    ox::RowRecord* pclLigne = pclGetLigne(r);
    if (!pclLigne || !pclLigne->pObjet) continue;
    delete static_cast<CAttributsLigne*>(pclLigne->pObjet);
    pclLigne->pObjet = nullptr;
  }
  // The heights start again: the first row shown starts at the top of the rows.
  m_nDecalagePixels = 0;
}

int32_t CChampTable::nSurligneCellule(int64_t nLigne, int32_t nColonne, const DescRechercheTexte& recherche) {
  if (CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne)) pclInfo->SetSurlignage(nullptr);
  if (recherche.sTexte.bVide() || nLigne < 0 || !bIndiceColonneValide(nColonne)) return 0;
  CValeur affichee;
  AfficheValeurCellule(nLigne, nColonne, affichee);
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(affichee, porteur);
  // The cell's element is handed to whoever listens to the search, with the highlight kind of a cell: it stands
  // for the cell among the window's occurrences.
  auto* pclElement = new CElementCellule(this, nLigne, nColonne);
  CSurlignageRecherche* pclSurlignage = nullptr;
  const int32_t nNombre = nCreeSurlignageRecherche(
      pszTexte ? pszTexte : L"", recherche, &Recherche(),
      reinterpret_cast<intptr_t>(static_cast<IObjetOccurrences*>(pclElement)), kSurlignageCellule, pclSurlignage);
  pclElement->nLibereReference();
  if (pclSurlignage) {
    if (CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, nColonne))
      pclInfo->SetSurlignage(pclSurlignage);
    else
      pclSurlignage->Release();
  }
  return nNombre;
}

int32_t CChampTable::nChargeImageLigne(int64_t nLigne, const RequeteRecherche& requete) {
  // A row holds cells, not a text: each shown cell is searched, and reports its matches to the request's collector.
  // TODO(table): a looper answers with this step too, and finds nothing, since its attributes are columns that are
  // never shown; it waits on a search of a looper's row values of its own.
  DescRechercheTexte description;
  description.sTexte.Affecte(requete.sTexte.pszOuVide());
  description.nDrapeaux = requete.nOptions;
  description.nCouleur = requete.nCouleur;
  description.pclEcouteur = requete.pclReceveur;
  return nSurligneLigne(nLigne, description);
}

void CChampTable::DonneSurlignageCellule(int64_t nLigne, int32_t nColonne, CColonne& dessin, ox::CellDrawing mode) {
  if (mode != ox::CellDrawing::Screen && mode != ox::CellDrawing::Print) return;
  dessin.SetSurlignageDessin(nullptr);
  const CInfoCellule* pclInfo = nLigne >= 0 ? pclGetInfoCellule(nLigne, nColonne) : nullptr;
  if (pclInfo && pclInfo->pclGetSurlignage()) dessin.SetSurlignageDessin(pclInfo->pclGetSurlignage());
}

int32_t CChampTable::nSurligneLigne(int64_t nLigne, const DescRechercheTexte& recherche) {
  int32_t nNombre = 0;
  // Only shown columns' cells are searched, and never a password's: a match would tell where the searched text sits
  // in it. A cell left out loses the highlight of an earlier search, so that it shows no stale mark when its column
  // comes back.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    if (pclColonne->bEstAffichee() && !pclColonne->bMotDePasse())
      nNombre += nSurligneCellule(nLigne, c, recherche);
    else if (CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, c))
      pclInfo->SetSurlignage(nullptr);
  }
  return nNombre;
}
