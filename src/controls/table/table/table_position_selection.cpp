// A table's position and selection as a text: written from the table's state, parsed back and applied at the next
// opening of its window.
#include "controls/table/table/table_position_selection.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "controls/table/table/table.h"

namespace {
constexpr wchar_t kFinLigne[] = L"\r\n";
constexpr wchar_t kSeparateurElements = L',';
constexpr wchar_t kSeparateurCellule = L':';

// Element `n` of a text cut at a separator; false when the text has fewer elements.
bool bElement(std::wstring_view texte, std::wstring_view separateur, size_t n, std::wstring_view& element) {
  size_t debut = 0;
  for (size_t i = 0;; ++i) {
    const size_t fin = texte.find(separateur, debut);
    if (i == n) {
      element = texte.substr(debut, fin == std::wstring_view::npos ? std::wstring_view::npos : fin - debut);
      return true;
    }
    if (fin == std::wstring_view::npos) return false;
    debut = fin + separateur.size();
  }
}

// A number of the text: it must start with a digit, and is read in decimal up to the first other unit, on 64 bits
// (a value beyond them stops growing rather than wrapping).
bool bNombre(std::wstring_view element, int64_t& n) {
  if (element.empty() || element[0] < L'0' || element[0] > L'9') return false;
  uint64_t valeur = 0;
  for (wchar_t c : element) {
    if (c < L'0' || c > L'9') break;
    const uint64_t suivante = valeur * 10 + uint64_t(c - L'0');
    if (suivante > uint64_t(INT64_MAX)) break;
    valeur = suivante;
  }
  n = int64_t(valeur);
  return true;
}

// The count of rows that holds a row: one more than its number, short of the largest number, which the text may hold
// and no table has.
int64_t nLignesJusqua(int64_t nLigne) { return nLigne < INT64_MAX ? nLigne + 1 : nLigne; }

bool bNombre32(std::wstring_view element, int32_t& n) {
  int64_t n64 = 0;
  if (!bNombre(element, n64)) return false;
  n = n64 > INT32_MAX ? INT32_MAX : int32_t(n64);
  return true;
}
}  // namespace

void CPositionEtSelection::Capture(CChampTable& table) {
  const int64_t nSelection = table.m_lstSelection.nNombre();
  for (int64_t i = 0; i < nSelection; ++i) tabLignes.Ajoute(table.nGetLigneSelectionnee(i));
  for (const ox::CelluleSelectionnee& cellule : table.m_tabCellulesSelectionnees)
    tabCellules.Ajoute(Cellule{cellule.nLigne, cellule.nColonne, cellule.nMot});
}

void CPositionEtSelection::VersTexte(CChaine& sTexte) const {
  std::wstring s = ox::kPositionSelectionMarker;
  s += kFinLigne;
  s += std::to_wstring(nPremiereLigne) + kSeparateurElements + std::to_wstring(nPositionHorizontale);
  s += kFinLigne;
  for (int32_t i = 0; i < tabLignes.nNombre(); ++i) {
    if (i > 0) s += kSeparateurElements;
    s += std::to_wstring(tabLignes[i]);
  }
  s += kFinLigne;
  for (int32_t i = 0; i < tabCellules.nNombre(); ++i) {
    if (i > 0) s += kSeparateurElements;
    s += std::to_wstring(tabCellules[i].nLigne) + kSeparateurCellule + std::to_wstring(tabCellules[i].nColonne);
  }
  sTexte.Affecte(s.c_str());
}

bool CPositionEtSelection::bDepuisTexte(const wchar_t* pszTexte) {
  const std::wstring_view texte = pszTexte ? pszTexte : L"";
  std::wstring_view ligne;
  if (!bElement(texte, kFinLigne, 0, ligne) || ligne != ox::kPositionSelectionMarker) return false;

  if (!bElement(texte, kFinLigne, 1, ligne)) return false;
  std::wstring_view element;
  if (!bElement(ligne, std::wstring_view(&kSeparateurElements, 1), 0, element) || !bNombre(element, nPremiereLigne))
    return false;
  if (!bElement(ligne, std::wstring_view(&kSeparateurElements, 1), 1, element) ||
      !bNombre32(element, nPositionHorizontale))
    return false;

  tabLignes.Libere();
  if (!bElement(texte, kFinLigne, 2, ligne)) return false;
  for (size_t i = 0; bElement(ligne, std::wstring_view(&kSeparateurElements, 1), i, element); ++i) {
    int64_t nLigne = 0;
    if (!bNombre(element, nLigne)) break;
    tabLignes.Ajoute(nLigne);
  }

  tabCellules.Libere();
  if (bElement(texte, kFinLigne, 3, ligne)) {
    for (size_t i = 0; bElement(ligne, std::wstring_view(&kSeparateurElements, 1), i, element); ++i) {
      std::wstring_view partie;
      Cellule cellule;
      if (!bElement(element, std::wstring_view(&kSeparateurCellule, 1), 0, partie) || !bNombre(partie, cellule.nLigne))
        break;
      if (!bElement(element, std::wstring_view(&kSeparateurCellule, 1), 1, partie) ||
          !bNombre32(partie, cellule.nColonne))
        break;
      tabCellules.Ajoute(cellule);
    }
  }
  return true;
}

int64_t CPositionEtSelection::nLigneValide(CChampTable& table, int64_t nLigne) {
  if (nLigne < table.nGetNbLignes()) return nLigne;
  if (table.bChargementProgressif()) {
    table.ChargeLignesJusqua(nLignesJusqua(nLigne));
    if (nLigne < table.nGetNbLignes()) return nLigne;
  }
  return -1;
}

void CPositionEtSelection::Applique(CChampTable& table) const {
  const bool bSuspendu = table.bEstSuspendu();
  table.SetSuspendu(true);
  table.ChargeLignesJusqua(nLignesJusqua(nPremiereLigne));
  if (nPremiereLigne < table.nGetNbLignes()) table.SetPremiereLigneVisible(nPremiereLigne, 0);

  if (table.bMultiSelectionPossible()) {
    table.DeselectionneTout();
    bool bPremiere = true;
    for (int64_t nSauvee : tabLignes) {
      const int64_t nLigne = nLigneValide(table, nSauvee);
      if (nLigne < 0) continue;
      if (bPremiere) {
        table.SelectionneEtAffiche(nLigne);
        bPremiere = false;
      } else {
        table.AjouteSelection(nLigne);
      }
    }
  } else if (tabLignes.nNombre() > 0) {
    const int64_t nLigne = nLigneValide(table, tabLignes[0]);
    if (nLigne >= 0) table.SelectionneEtAffiche(nLigne);
  }
  if (tabCellules.nNombre() > 0 && table.bSelectionCellules()) {
    while (table.m_tabCellulesSelectionnees.nNombre() > 0) {
      const ox::CelluleSelectionnee cellule = table.m_tabCellulesSelectionnees[0];
      table.DeselectionneCellule(cellule.nLigne, cellule.nColonne);
    }
    // A saved cell whose row or column the table no longer has is skipped, as a saved row is.
    for (const Cellule& cellule : tabCellules)
      if (nLigneValide(table, cellule.nLigne) >= 0 && table.bIndiceColonneValide(cellule.nColonne))
        table.SelectionneCellule(cellule.nLigne, cellule.nColonne);
  }

  // The list's setter mirrors the position in a right-to-left table and keeps it within the scroll range.
  table.CalculeDefilementHorizontal();
  table.SetPositionHorizontale(nPositionHorizontale);
  table.SetSuspendu(bSuspendu);
  table.InvalideTout(0, 0);
  table.ActualiseBarresDefilement(false);
  table.ActualiseBarresDefilement(true);
}
