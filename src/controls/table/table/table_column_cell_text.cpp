// The texts that stand for a column's values, and how wide and how tall they need their cell.
#include <windows.h>

#include <wchar.h>

#include <algorithm>

#include "bridge/foundation/foundation_values.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_context.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kTypeCelluleLibelle = 3;
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kTypeCelluleConteneur31 = 31;
constexpr int32_t kTypeCelluleNotation = 85;
constexpr int32_t kLargeurCaseACocher = 20;  // the content width of a cell that shows no text
constexpr int32_t kMargeContenu = 9;
constexpr int32_t kMargeHauteur = 6;
constexpr int32_t kMargeLargeurRiche = 4;  // the edit's own margins, taken off the width that it lays its text out in
constexpr wchar_t kEchappement = L'\x1B';  // starts the marks of a styled text

bool bTexteAvecRetourComplet(const wchar_t* psz) { return wcsstr(psz, L"\r\n") != nullptr; }
}  // namespace

void CColonne::ValeurEnTexte(int64_t nLigne, const CValeur& valeur, CChaine& sTexte) {
  CValeur porteur;
  switch (m_nTypeCellule) {
    case ox::kColumnKindCombo: {
      // A row's cell lends the combo box its own properties (its list, for one) while its text is found.
      ox::ColumnSavedProperties sauvees;
      if (nLigne >= 0) AppliqueProprietesCellule(nLigne, sauvees);
      // The text that the combo box shows for the value: its edit part's, or its list's row for it.
      if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule))
        pclCombo->GetTexteAfficheValeur(valeur, sTexte);
      else
        sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
      RestaureProprietesCellule(sauvees);
      break;
    }
    case ox::kColumnKindEdit:
      if (valeur.nType() & VAL_BLANC) {
        sTexte.Affecte(pszTexteValeurBlanche());
      } else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) {
        pclSaisie->FormateValeurConvertie(valeur, sTexte, false);
      } else {
        sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
      }
      break;
    case kTypeCelluleLibelle:
      sTexte.Affecte((valeur.nType() & VAL_BLANC) ? L"" : pszValeurEnChaine(valeur, porteur));
      break;
    case ox::kColumnKindCheckBox:
      sTexte.Affecte(bValeurBooleen(valeur) ? L"X" : L" ");
      break;
    case kTypeCelluleImage:
    case ox::kColumnKindPlanning:
      sTexte.Affecte(L"");
      break;
    case ox::kColumnKindProgress:
    case ox::kColumnKindHtml:
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
      sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
      break;
    case kTypeCelluleNotation: {
      // One star more than the value: a rating of 0 still shows its first star.
      const int64_t n = nValeurEntier64(valeur);
      CChaine sEtoiles;
      for (int64_t i = 0; n >= 0 && i <= n && i < 1000; ++i) sEtoiles.Ajoute(L"*");
      sTexte = sEtoiles;
      break;
    }
    default:
      break;
  }
}

int32_t CColonne::nGetLargeurContenu(CContexteDessin& contexte, CStyleTexte* pclStyle, const CValeur& valeur,
                                     int32_t nMode) {
  switch (m_nTypeCellule) {
    case ox::kColumnKindEdit:
    case kTypeCelluleLibelle:
    case ox::kColumnKindCombo: {
      CChaine sTexte;
      ValeurEnTexte(-1, valeur, sTexte);
      int32_t nLargeur = nGetLargeurTexte(contexte, pclStyle, sTexte.pszOuVide());
      if (m_nTypeCellule == ox::kColumnKindCombo && m_nModeBoutonCombo != 0) nLargeur += nGetLargeurBoutonCombo();
      return nLargeur + kMargeContenu;
    }
    case ox::kColumnKindCheckBox: {
      if (nMode != 1) return kLargeurCaseACocher;
      CValeur porteur;
      return nGetLargeurTexte(contexte, pclStyle, pszValeurEnChaine(valeur, porteur)) + kLargeurCaseACocher;
    }
    case kTypeCelluleImage:
    case ox::kColumnKindProgress:
    case ox::kColumnKindHtml:
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
    case kTypeCelluleNotation:
    case ox::kColumnKindPlanning:
      return kLargeurCaseACocher;
    default:
      return 0;
  }
}

int32_t CColonne::nGetLargeurValeur(CStyleTexte* pclStyle, const CValeur& valeur) {
  CContexteDessinEcran contexte;
  const int32_t nLargeur = nGetLargeurContenu(contexte, pclStyle, valeur, 0);
  contexte.LiberePeintre();
  return nLargeur;
}

int32_t CColonne::nGetLargeurTexte(CContexteDessin& contexte, CStyleTexte* pclStyle, const wchar_t* pszTexte) {
  if (!pclStyle || !pszTexte) return 0;
  pclStyle->SetFormatSupplementaire(0);
  pclStyle->SetMultiligne(bTexteAvecRetourComplet(pszTexte));
  // A rich text of an edit cell is measured as rich text, by an editor under the table's window.
  if (m_nTypeCellule == ox::kColumnKindEdit && bEstTexteRTF(pszTexte)) {
    CChamp* pclFenetre = m_pclProprietaire ? m_pclProprietaire->pclGetChampFenetreMere() : nullptr;
    pclStyle->SetRTF(1, pclFenetre ? pclFenetre : m_pclProprietaire);
  } else if (!pclStyle->bMultiligne()) {
    pclStyle->SetRTF(0, nullptr);
  }
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  if (!wcschr(pszTexte, kEchappement)) {
    pclStyle->Mesure(&contexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureSansCoupure);
    return nLargeur;
  }
  CDessinTexteBalise balise(pclStyle, pszTexte);
  balise.style().SetRect(RECT{0, 0, nGetValeurZoom(), 100});
  balise.Mesure(contexte.hDC, &nLargeur, &nHauteur);
  return nLargeur;
}

int32_t CColonne::nGetHauteurTexte(CStyleTexte* pclStyle, const CValeur& valeur, int32_t nLargeur, bool bForce,
                                   int32_t nHauteurMax) {
  if (m_nTypeCellule != ox::kColumnKindEdit && !bForce) return 0;
  if (!pclStyle) return 0;
  CChaine sTexte;
  ValeurEnTexte(-1, valeur, sTexte);
  if (sTexte.bVide()) return 0;
  const wchar_t* pszTexte = sTexte.pszOuVide();
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  const bool bRiche = bEstTexteRTF(pszTexte);
  if (pclStyle->bMultiligne() && !pclStyle->bCoupureMots() && !bRiche && !wcschr(pszTexte, L'\n'))
    return pclTable ? pclTable->nHauteurLigneDefaut() : 0;
  // A rich text of a multi-line edit cell is measured by the edit itself, its rich view laying the text out for
  // the width; not while a cell is edited in place, when the edit holds what the user types.
  auto* pclSaisie = m_nTypeCellule == ox::kColumnKindEdit ? dynamic_cast<CChampSaisie*>(m_pclChampCellule) : nullptr;
  if (bRiche && pclSaisie && m_bMultiligne && (pclStyle->nGetRTF() != 0 || m_bMesureParChamp) && pclTable &&
      !pclTable->m_bEnSaisie) {
    if (m_bMesureParChamp) {
      CValeur riche;
      riche.SetType1(1);
      pclSaisie->SetProprieteParId(Property::RichText, riche);
    }
    // An edit without its window yet, or without a rich view (its rich text refused), leaves the text to the
    // style's own measure below rather than answering a row of no text.
    if (pclSaisie->hGetHwnd()) {
      pclSaisie->SetTexteFenetre(pszTexte, true);
      if (const int32_t nHauteurRiche = pclSaisie->nMesureHauteurRTF(nLargeur - kMargeLargeurRiche, nHauteurMax))
        return nHauteurRiche + kMargeHauteur;
    }
  }
  CContexteDessinEcran contexte;
  pclStyle->SetRect(RECT{1, 0, nLargeur - 3, nHauteurMax});
  int32_t nHauteur = 0;
  if (wcschr(pszTexte, kEchappement)) {
    int32_t nLargeurTexte = 0;
    CDessinTexteBalise balise(pclStyle, pszTexte);
    balise.style().SetRect(pclStyle->rect());
    balise.Mesure(contexte.hDC, &nLargeurTexte, &nHauteur);
    nHauteur += kMargeHauteur;
  } else {
    const bool bMultiligne = pclStyle->bMultiligne();
    pclStyle->SetMultiligne(true);
    int32_t nLargeurTexte = 0;
    pclStyle->Mesure(&contexte, pszTexte, &nLargeurTexte, &nHauteur, ox::kMesureCoupe, nHauteurMax);
    pclStyle->SetMultiligne(bMultiligne);
    if (!(bMultiligne && nLargeurTexte < nLargeur && !bTexteAvecRetourComplet(pszTexte))) nHauteur += kMargeHauteur;
  }
  contexte.LiberePeintre();
  return nHauteur;
}

int32_t CColonne::nGetLargeurBoutonCombo() {
  // The cells draw the themed button whatever the combo's own window shows: the themed combo's width, at the table's
  // resolution.
  return m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(ox::kComboThemedButtonWidth96)
                           : ox::kComboThemedButtonWidth96;
}

void CColonne::CalculeRectBoutonCombo(RECT& rect, RECT& rectBouton) {
  // Without the table's vertical grid line at its right, the button takes the cell's last two pixels too.
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  CElementStyleTable* pclStyleTable = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyleTable || !ox::bGrilleVerticale(*pclStyleTable)) rect.right += 2;
  const int32_t nLargeur = std::min<int32_t>(nGetLargeurBoutonCombo(), std::max<int32_t>(0, rect.right - rect.left));
  rectBouton = RECT{rect.right - nLargeur, rect.top + 2, rect.right, rect.bottom - 2};
  rect.right -= nLargeur;
}
