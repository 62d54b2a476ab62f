// The filter of a table's memory rows: its conditions and their test, the store of every row while a condition
// holds, the rows shown again in stored order when the last condition goes, and the store kept with the rows shown.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <algorithm>
#include <string>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "core/strings/text_compare.h"

namespace {
// Row flags that a row loses when it enters the filtered rows: selected, and the list's second mark.
constexpr uint32_t kDrapeauxRetiresFiltre = 0x3;

// -1, 0 or 1: by the runtime, else as texts ignoring case.
int32_t nCompareFiltre(const CValeur& cellule, const CValeur& valeur) {
  int32_t bEgal = 0, bSuperieur = 0;
  if (nEgaliteValeurs(cellule, valeur, &bEgal) == 0 && (bEgal || nSuperieurValeurs(cellule, valeur, &bSuperieur) == 0))
    return bEgal ? 0 : (bSuperieur ? 1 : -1);
  CValeur porteurA, porteurB;
  const int32_t r = nCompareTexteVM(pszValeurTexte(cellule, porteurA, nullptr),
                                    pszValeurTexte(valeur, porteurB, nullptr), ox::kIgnoreCaseAndWidth);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The type codes of numbers: a number cell compares with a condition's text as a number.
constexpr uint8_t kCodeNombrePremier = 2, kCodeNombreDernier = 15;
bool bCodeNombre(uint8_t nCode) { return nCode >= kCodeNombrePremier && nCode <= kCodeNombreDernier; }

// The condition's value, or a bound of it, as the cell compares with it: a text becomes a number for a number cell
// (it stays a text when it does not convert).
CValeur ValeurComparee(const CValeur& cellule, const CValeur& valeur) {
  CValeur copie = valeur;
  if (bCodeNombre(cellule.nCode()) && copie.bEstChaine()) {
    CValeur nombre = copie;
    if (nombre.nConvertitType(cellule.nType()) == ox::kResultOk && nombre.nCode() == cellule.nCode()) copie = nombre;
  }
  return copie;
}

// A cell's value that is an empty text, which no order test lets pass.
bool bTexteVide(const CValeur& valeur) { return valeur.bEstChaine() && bValeurTexteVide(valeur); }

// "=" and "!=" compare the two values' texts, ignoring case and accents.
bool bTextesEgaux(const CValeur& cellule, const CValeur& valeur) {
  CValeur porteurA, porteurB;
  const wchar_t* pszCellule = pszValeurTexte(cellule, porteurA, nullptr);
  const wchar_t* pszValeur = pszValeurTexte(valeur, porteurB, nullptr);
  if (!pszCellule || !pszValeur) return false;
  return nCompareTexteVM(pszCellule, pszValeur, ox::kIgnoreCaseAndWidth) == 0;
}

// The text tests compare as the user reads: case and accents ignored, in the runtime's language.
constexpr uint32_t kComparaisonTexte = ox::kFlagCurrentLocale | NORM_IGNORECASE | NORM_IGNORENONSPACE;

// Whether the n first units of two texts compare equal; texts of printable ASCII are answered without the system.
bool bPrefixeEgal(const wchar_t* pszA, const wchar_t* pszB, int32_t n) {
  const int32_t r = nEgaliteTexteSimple(pszA, pszB, n, true);
  return r >= 0 ? r == 1 : nCompareTextes(pszA, pszB, n, kComparaisonTexte) == 0;
}

// The three positive text tests of a cell's text against the condition's; false when either text cannot be read.
enum class TestTexte { Commence, Contient, Finit };
bool bTestTexte(TestTexte test, const wchar_t* pszCellule, const wchar_t* pszValeur) {
  if (!pszCellule || !pszValeur) return false;
  const auto nCellule = static_cast<int32_t>(wcslen(pszCellule));
  const auto nValeur = static_cast<int32_t>(wcslen(pszValeur));
  if (nCellule < nValeur) return false;
  switch (test) {
    case TestTexte::Commence:
      return bPrefixeEgal(pszCellule, pszValeur, nValeur);
    case TestTexte::Contient:
      for (int32_t i = 0; i <= nCellule - nValeur; ++i)
        if (bPrefixeEgal(pszCellule + i, pszValeur, nValeur)) return true;
      return false;
    case TestTexte::Finit:
      return bPrefixeEgal(pszCellule + nCellule - nValeur, pszValeur, nValeur);
  }
  return false;
}

bool bCellulePasse(const CValeur& cellule, const ox::CConditionFiltre& condition) {
  // A condition without a value lets every cell pass; otherwise a cell without a value fails it.
  if (condition.valeur.nCode() == 0) return true;
  if (cellule.nCode() == 0) return false;
  CValeur porteurA, porteurB;
  const CValeur valeur = ValeurComparee(cellule, condition.valeur);
  const bool bOrdonnable = !bTexteVide(cellule);
  const auto bTexte = [&](TestTexte test) {
    return bTestTexte(test, pszValeurTexte(cellule, porteurA, nullptr),
                      pszValeurTexte(condition.valeur, porteurB, nullptr));
  };
  const auto bCommence = [&] { return bTexte(TestTexte::Commence); };
  const auto bContient = [&] { return bTexte(TestTexte::Contient); };
  const auto bFinit = [&] { return bTexte(TestTexte::Finit); };
  switch (condition.nOperateur) {
    case ox::kFilterEqual:
      return bTextesEgaux(cellule, valeur);
    case ox::kFilterDifferent:
      return !bTextesEgaux(cellule, valeur);
    case ox::kFilterStartsWith:
      return bCommence();
    case ox::kFilterNotStartsWith:
      return !bCommence();
    case ox::kFilterContains:
      return bContient();
    case ox::kFilterNotContains:
      return !bContient();
    case ox::kFilterEndsWith:
      return bFinit();
    case ox::kFilterNotEndsWith:
      return !bFinit();
    case ox::kFilterGreater:
      return bOrdonnable && nCompareFiltre(cellule, valeur) > 0;
    case ox::kFilterGreaterOrEqual:
      return bOrdonnable && nCompareFiltre(cellule, valeur) >= 0;
    case ox::kFilterLess:
      return bOrdonnable && nCompareFiltre(cellule, valeur) < 0;
    case ox::kFilterLessOrEqual:
      return bOrdonnable && nCompareFiltre(cellule, valeur) <= 0;
    case ox::kFilterBetween: {
      const std::wstring s(pszValeurTexte(condition.valeur, porteurB, nullptr)
                               ? pszValeurTexte(condition.valeur, porteurB, nullptr)
                               : L"");
      const size_t nTab = s.find(L'\t');
      CValeur bas, haut;
      bas.SetChaine(s.substr(0, nTab).c_str());
      haut.SetChaine(nTab == std::wstring::npos ? L"" : s.substr(nTab + 1).c_str());
      return nCompareFiltre(cellule, ValeurComparee(cellule, bas)) >= 0 &&
             nCompareFiltre(cellule, ValeurComparee(cellule, haut)) <= 0;
    }
    default:
      // An operator that the filter does not know lets no row pass.
      return false;
  }
}
}  // namespace

// ---- The filter's conditions

namespace ox {
// A condition belongs to its first column, also when it was typed over a group's header and covers the group: that
// column's menu and title show it, and remove it.
CConditionFiltre* CFiltreTable::pclCherche(int32_t nColonne) {
  for (CConditionFiltre& condition : tabConditions)
    if (condition.nPremiereColonne == nColonne) return &condition;
  return nullptr;
}

bool CFiltreTable::bSupprime(int32_t nColonne) {
  const auto it = std::find_if(tabConditions.begin(), tabConditions.end(),
                               [&](const CConditionFiltre& c) { return c.nPremiereColonne == nColonne; });
  if (it == tabConditions.end()) return false;
  tabConditions.erase(it);
  return true;
}

void CFiltreTable::AjouteCondition(const CConditionFiltre& condition) {
  std::erase_if(tabConditions,
                [&](const CConditionFiltre& c) { return c.nPremiereColonne == condition.nPremiereColonne; });
  tabConditions.push_back(condition);
}

void CFiltreTable::PrepareContextes(CChampTable& table) {
  tabContextes.clear();
  // A condition over a range of columns tests each column as that column shows its cells.
  for (const CConditionFiltre& condition : tabConditions)
    for (int32_t c = condition.nPremiereColonne; c <= std::max(condition.nPremiereColonne, condition.nDerniereColonne);
         ++c) {
      ContexteConditionFiltre contexte;
      contexte.nColonne = c;
      if (table.bIndiceColonneValide(c)) {
        CColonne* pclColonne = table.pclGetColonne(c);
        // A combo filled by the program compares the texts it shows; one filled from a source, its values.
        if (pclColonne->bComboAvecTextes() && !pclColonne->bComboListeLiee())
          contexte.pclCombo = pclColonne->pclGetChampCellule();
        if (pclColonne->bEstSaisieRTF()) contexte.pclTableRiche = &table;
        // A time compares in the form that its column stores: as many characters as the storage format has.
        CChampSaisie* pclSaisie = nullptr;
        if (pclColonne->bGetSaisieCellule(&pclSaisie) && pclSaisie->eGetTypeSaisie() == ox::kEditTime)
          if (const wchar_t* pszFormat = pclSaisie->pszGetFormatStockage())
            contexte.nLongueurFixe = static_cast<int32_t>(wcslen(pszFormat));
      }
      tabContextes.push_back(contexte);
    }
}

bool CFiltreTable::bLignePasse(const CCelluleTable* pclCellules, int32_t nColonnes) const {
  if (!pclCellules) return false;
  size_t nContexte = 0;  // the context of the condition's first column
  for (const CConditionFiltre& condition : tabConditions) {
    const size_t nPremierContexte = nContexte;
    nContexte += static_cast<size_t>(std::max(condition.nPremiereColonne, condition.nDerniereColonne) -
                                     condition.nPremiereColonne + 1);
    // A condition over a range of columns holds when one of its cells passes.
    bool bPasse = false, bTestee = false;
    for (int32_t c = std::max(0, condition.nPremiereColonne);
         c <= condition.nDerniereColonne && c < nColonnes && !bPasse; ++c) {
      bTestee = true;
      const size_t nIndice = nPremierContexte + static_cast<size_t>(c - condition.nPremiereColonne);
      const ContexteConditionFiltre* pclContexte =
          nIndice < tabContextes.size() && tabContextes[nIndice].nColonne == c ? &tabContextes[nIndice] : nullptr;
      const CValeur& cellule = pclCellules[c].valeur;
      if (pclContexte && pclContexte->nLongueurFixe > 0 && cellule.nCode() != 0) {
        // A shorter time is completed with zeros, a longer one cut.
        CValeur porteur;
        const wchar_t* pszTemps = pszValeurTexte(cellule, porteur, nullptr);
        std::wstring sTemps(pszTemps != nullptr ? pszTemps : L"");
        sTemps.resize(static_cast<size_t>(pclContexte->nLongueurFixe), L'0');
        CValeur temps;
        temps.SetChaine(sTemps.c_str());
        bPasse = bCellulePasse(temps, condition);
        continue;
      }
      if (!pclContexte || cellule.nCode() == 0 || (!pclContexte->pclCombo && !pclContexte->pclTableRiche)) {
        bPasse = bCellulePasse(cellule, condition);
        continue;
      }
      // The cell compares as the user reads it.
      CChaine sTexte;
      if (pclContexte->pclCombo) {
        static_cast<CChampCombo*>(pclContexte->pclCombo)->GetTexteAfficheValeur(cellule, sTexte);
      } else {
        CValeur porteur;
        sTexte.Affecte(pszValeurTexte(cellule, porteur, nullptr));
        pclContexte->pclTableRiche->bTexteBrutDeRTF(sTexte);
      }
      CValeur texte;
      texte.SetChaine(sTexte.pszOuVide());
      bPasse = bCellulePasse(texte, condition);
    }
    if (bTestee && !bPasse) return false;
  }
  return true;
}
}  // namespace ox

// ---- Applying the filter

bool CChampTable::bFiltreActif() { return m_filtre.nGetNbConditions() > 0; }

void CChampTable::MetLignesEnReserve() {
  if (m_bReserveActive) return;
  m_tabLignesEcartees.Libere();
  m_bReserveActive = 1;
  m_tabLignesEcartees.Reserve(m_tabLignes.nNombre());
  for (const ox::RowRecord& ligne : m_tabLignes) m_tabLignesEcartees.Ajoute(ligne);
  m_tabLignes.Libere();
  InvalideHauteurTotale();
  OublieIndexRecherche();
}

void CChampTable::RestaureToutesLignes() {
  if (!m_bReserveActive) return;
  OublieIndexRecherche();
  m_tabLignes.Libere();
  InvalideHauteurTotale();
  m_tabLignes.Reserve(m_tabLignesEcartees.nNombre());
  for (const ox::RowRecord& ligne : m_tabLignesEcartees) m_tabLignes.Ajoute(ligne);
  m_nNbLignes = m_tabLignes.nNombre();
  m_tabLignesEcartees.Libere();
  m_bReserveActive = 0;
  ReconstruitSelection();
  ApresChangementLignesFiltre();
}

void CChampTable::ReconstruitLignesFiltrees() {
  OublieIndexRecherche();
  m_filtre.PrepareContextes(*this);
  m_tabLignes.Libere();
  InvalideHauteurTotale();
  for (ox::RowRecord& ligne : m_tabLignesEcartees) {
    if (!ligne.pDonnees) continue;
    ligne.nDrapeaux &= ~kDrapeauxRetiresFiltre;
    if (m_filtre.bLignePasse(pclCellulesMot(ligne.pDonnees), m_nNbColonnes)) {
      AvantLigneGardeeFiltre(ligne);
      m_tabLignes.Ajoute(ligne);
    }
  }
  ReconstruitSelection();
  ApresChangementLignesFiltre();
}

void CChampTable::ReconstruitSelection() {
  m_lstSelection.Vide();
  VideSelectionTriee();
  for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i)
    if (m_tabLignes[i].nDrapeaux & ox::kRowSelected) AjouteEnFinSelection(i);
}

void CChampTable::AppliqueFiltre() {
  if (nGetModeContenu() == ox::kListRowsBound) {
    // A bound table holds no rows of its own: it shows its records again, keeping its order, and its filter judges
    // each record as the binding reads it.
    m_filtre.PrepareContextes(*this);
    AfficheDepuisSource(ox::kDisplayFiltered, nullptr);
    return;
  }
  if (nGetModeContenu() == ox::kListRowsFromSource) ChargeLignesJusqua(-1);
  // A row that the user modified is validated first; a refusal leaves the rows as they are, under the filter set
  // that the caller changed already, until the filter applies again.
  {
    const ox::KeepAlive alive(*this);
    if (!bValideLigneModifiee(ox::RowCheckReason::Filter) || !alive.Continue()) return;
  }
  // The plannings' items find their rows again among those that the filter keeps. The selection names rows of the
  // row array as it is now.
  NotifiePlanningsFiltre(true);
  DeselectionneTout();
  const bool bFiltre = bFiltreActif();
  if (bFiltre && !m_bReserveActive) MetLignesEnReserve();
  if (!bFiltre && m_bReserveActive) RestaureToutesLignes();
  if (bFiltre) ReconstruitLignesFiltrees();
  // The rows put back bring the selected flags that they had in the store: no row stays selected.
  DeselectionneTout();
  SetDerniereModification(ox::kTableChangeFiltered);
  m_nNbLignes = m_tabLignes.nNombre();
  NotifiePlanningsFiltre(false);
  // The collapsed groups are found again among the rows that the filter keeps.
  if (bRupturesActives()) {
    LibereCacheRuptures();
    RecalculeGroupesReplies();
  }
  m_nPremiereLigneVisible = 0;
  m_nPositionHorizontale = 0;
  // No row is current any more: the row that was is redrawn, and the controls over it leave it.
  SetLigneCurseur(-1, ox::kCaretQuiet);
  // Every row is prepared again as it shows: its break zones belong to other groups now.
  if (bRupturesActives())
    for (int64_t r = 0; r < m_tabLignes.nNombre(); ++r) MarqueLigne(r, true);
  if (!bFiltre) {
    // The rows come back in stored order. Rows read from a source are in the order of the browse item, on which
    // the groups then break; other rows take the order of the sort shown, but a tree table keeps its branches as
    // stored.
    const wchar_t* pszRubrique = m_sRubriqueParcoursInitiale.pszOuVide();
    if (bRupturesActives() && nGetModeContenu() != ox::kListRowsInMemory && *pszRubrique &&
        !bColonneRupture(pszRubrique))
      AjouteRuptureRubrique(pszRubrique);
    else if (m_nColonneTri != -1 && nGetType() != ox::nIdType(ox::ControlType::HierarchicalTable))
      RetrieEtLibere(pclCreeTriMemorise());
  }
  // The totals count the rows that the filter keeps.
  if (m_bTotauxActifs) {
    m_bTotauxPerimes = 1;
    RecalculeTotaux();
  }
  // The break zones show the values of the groups that the rows now form.
  RecalculeMarquesRupture();
  if (m_nNbLignes > 0 && m_lstSelection.nNombre() == 0 && m_nModeSelection != ox::kTableSelectionNone) {
    const ox::KeepAlive alive(*this);
    SelectionneEtMontre(0);
    if (!alive.Continue()) return;
  }
  if (hGetHwnd()) {
    Rafraichit();
    InvalideTout(0);
  }
}

void CChampTable::FiltrePlageColonnes(int32_t nPremiere, int32_t nDerniere, int32_t nOperateur, const CValeur& valeur) {
  if (!bIndiceColonneValide(nPremiere) || nDerniere < nPremiere) return;
  ox::CConditionFiltre condition;
  condition.nPremiereColonne = nPremiere;
  condition.nDerniereColonne = std::min(nDerniere, m_nNbColonnes - 1);
  condition.nOperateur = nOperateur;
  condition.valeur = valeur;
  m_filtre.AjouteCondition(condition);
  AppliqueFiltre();
}

void CChampTable::FiltreColonne(int32_t nColonne, int32_t nOperateur, const CValeur& valeur) {
  if (!bIndiceColonneValide(nColonne)) return;
  // A cell edited in place ends its editing first: its row may be filtered out.
  if (m_bEnSaisie) TermineSaisieCellule(0);
  FiltrePlageColonnes(nColonne, nColonne, nOperateur, valeur);
  m_nColonneFiltre = nColonne;
  // The user sees what the rows now answer: the column's condition as the table's tooltip.
  AfficheResumeFiltre(nColonne);
}

void CChampTable::SupprimeFiltreColonne(int32_t nColonne) {
  if (m_filtre.bSupprime(nColonne)) AppliqueFiltre();
}

bool CChampTable::bFiltreSurColonneNonLiee() {
  for (const ox::CConditionFiltre& condition : m_filtre.tabConditions)
    for (int32_t c = std::max(0, condition.nPremiereColonne); c <= condition.nDerniereColonne && c < m_nNbColonnes; ++c)
      if (!m_tabColonnes[c]->bEstLiee()) return true;
  return false;
}

bool CChampTable::bValeursPassentFiltre(const CValeur* pValeurs, int32_t nValeurs) {
  if (!bFiltreActif()) return true;
  if (!pValeurs) return false;
  // The values are tested as the cells of a row would be: each as its column stores it.
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules) return false;
  for (int32_t c = 0; c < std::min(nValeurs, m_nNbColonnes); ++c)
    m_tabColonnes[c]->ConvertitValeurCellule(pclCellules[c].valeur, pValeurs[c]);
  m_filtre.PrepareContextes(*this);
  const bool bPasse = m_filtre.bLignePasse(pclCellules, std::min(nValeurs, m_nNbColonnes));
  LibereTableauCellules(pclCellules);
  return bPasse;
}

// ---- The store kept with the rows shown

int32_t CChampTable::nGetIndiceReserve(int64_t nLigne) {
  const ox::RowRecord* pclLigne =
      nLigne >= 0 && nLigne < m_tabLignes.nNombre() ? &m_tabLignes[static_cast<int32_t>(nLigne)] : nullptr;
  if (!pclLigne || !pclLigne->pDonnees) return -1;
  for (int32_t i = 0; i < m_tabLignesEcartees.nNombre(); ++i)
    if (m_tabLignesEcartees[i].pDonnees == pclLigne->pDonnees) return i;
  return -1;
}

int32_t CChampTable::nGetIndiceReserveSiFiltre(int64_t nLigne) {
  return m_bReserveActive ? nGetIndiceReserve(nLigne) : -1;
}

void CChampTable::MajLigneReserve(int64_t nLigne, int32_t nIndiceReserve) {
  if (!m_bReserveActive || nIndiceReserve < 0 || nIndiceReserve >= m_tabLignesEcartees.nNombre()) return;
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return;
  m_tabLignesEcartees[nIndiceReserve] = m_tabLignes[static_cast<int32_t>(nLigne)];
}

void CChampTable::AjouteLigneReserve(int64_t nLigne) {
  if (!m_bReserveActive || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return;
  m_tabLignesEcartees.Ajoute(m_tabLignes[static_cast<int32_t>(nLigne)]);
}

void CChampTable::SupprimeLigneReserve(const ox::RowRecord& ligne) {
  if (!m_bReserveActive || !ligne.pDonnees) return;
  for (int32_t i = 0; i < m_tabLignesEcartees.nNombre(); ++i)
    if (m_tabLignesEcartees[i].pDonnees == ligne.pDonnees) {
      m_tabLignesEcartees.Supprime(i);
      return;
    }
}

void CChampTable::VerifieLigneInsereeFiltre(const CCelluleTable* pclCellules) {
  if (!m_bReserveActive) return;
  m_filtre.PrepareContextes(*this);
  if (m_filtre.bLignePasse(pclCellules, m_nNbColonnes)) return;
  const bool bReserveVide = m_tabLignesEcartees.nNombre() == 0;
  // The column of the last context menu opened on the titles.
  const int32_t nColonneMenu = m_tabEtatMenuXev[0];
  if (nColonneMenu >= 0 && m_filtre.bSupprime(nColonneMenu)) AppliqueFiltre();
  // The title's entry goes back to that column's default filter kind.
  if (bIndiceColonneValide(nColonneMenu)) m_saisieEntete.nGenre = nGetOperateurFiltreDefaut(nColonneMenu);
  // With no row set aside to show again, the rows come from the source again.
  if (bReserveVide) RechargeDepuisLiaison(ox::kReloadRows, nullptr, 0);
}
