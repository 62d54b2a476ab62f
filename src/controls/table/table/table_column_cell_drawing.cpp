// The drawing of a column's cells: the value lent to the cell control's drawing, through an off-screen buffer when
// the cell needs one, inside the column's margins.
#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <optional>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kTypeCelluleLibelle = 3;
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kEtatGrise = 4;  // the column's state that always draws through a buffer
constexpr int32_t kLongueurMargeDefaut = 3;
constexpr int32_t kHauteurLigneTolere = 2;  // a cell this much taller than a row still draws directly
constexpr uint32_t kContexteCellule = 0x20;
constexpr uint32_t kContexteTampon = 0x21;
constexpr uint32_t kCouleurDefaut = 0xFF000000;
constexpr uint32_t kSansCouleur = 0xFFFFFFFF;
constexpr wchar_t kEchappement = L'\x1B';
constexpr wchar_t kEtoileMotDePasse = L'*';
constexpr uint32_t kPdfNomMax = 260;

bool bCouleurDefinie(uint32_t nCouleur) { return nCouleur != kCouleurDefaut && nCouleur != kSansCouleur; }

// The style's text and layout for a cell: its rectangle, its lines and its ellipsis.
void PrepareStyle(CStyleTexte& style, const RECT& rect, const wchar_t* pszTexte, bool bMultiligne, uint32_t nEllipse) {
  style.SetRect(rect);
  style.SetFormatSupplementaire(nEllipse);
  style.SetMultiligne(bMultiligne || (nEllipse == 0 && wcspbrk(pszTexte, L"\r\n") != nullptr));
}

// The text of a label cell, or its width (plus the style's left margin) through `pnMesure`.
void DessineTexteSimple(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect,
                        CStyleTexte& style, int32_t* pnMesure) {
  CValeur porteur;
  // TODO(bridge): a value shown blank shows the application context's text for blank values.
  const wchar_t* pszTexte = (valeur.nType() & VAL_BLANC) ? L"" : pszValeurEnChaine(valeur, porteur);
  PrepareStyle(style, rect, pszTexte, colonne.m_bMultiligne != 0, colonne.m_nEllipse);
  style.SetRTF(0, colonne.m_pclProprietaire);
  if (pnMesure) {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    style.Mesure(&contexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureAjuste);
    *pnMesure = nLargeur + style.nGetMarge();
    return;
  }
  if (wcschr(pszTexte, kEchappement))
    style.DessineBalise(&contexte, pszTexte, 0, false);
  else
    style.Dessine(&contexte, pszTexte, false);
}

// The display text of an edit cell, over its background.
void DessineTexteSaisie(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect,
                        CStyleTexte& style) {
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.m_pclChampCellule);
  CChaine sTexte;
  CValeur porteur;
  const bool bNumerique = pclSaisie && pclSaisie->m_eTypeSaisie == ox::kEditNumeric;
  // TODO(bridge): a value shown blank shows the application context's text for blank values.
  // A numeric column shows nothing for a null or empty value.
  const bool bVide =
      (valeur.nType() & VAL_BLANC) ||
      (bNumerique && ((valeur.nType() & VAL_NULL) || (valeur.bEstChaine() && !*pszValeurEnChaine(valeur, porteur))));
  if (bVide) {
    sTexte.Affecte(L"");
  } else if (pclSaisie) {
    pclSaisie->ValeurVersTexte(valeur, sTexte, false);
    if (pclSaisie->bEstMotDePasse()) {
      const int32_t nLongueur = sTexte.nLongueur();
      sTexte.Tronque(0);
      sTexte.FixeLongueur(nLongueur, kEtoileMotDePasse);
    }
  } else {
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
  }
  // TODO(edit): rich text is drawn by the style's rich-text renderer, a mirrored edit in a mirrored layout.
  if (colonne.m_nEllipse && !colonne.m_bMultiligne) sTexte.SupprimeEspacesFin();
  const wchar_t* pszTexte = sTexte.pszOuVide();
  PrepareStyle(style, rect, pszTexte, colonne.m_bMultiligne != 0, colonne.m_nEllipse);
  style.SetCoupureMots(colonne.bRetourLigneAuto());
  if (wcschr(pszTexte, kEchappement)) {
    RECT rectFond{rect.left - 1, rect.top, rect.right + kLongueurMargeDefaut, rect.bottom};
    contexte.RemplitRect(rectFond, style.nGetCouleurFond());
    style.DessineBalise(&contexte, pszTexte, 0, false);
  } else {
    style.DessineAvecFond(&contexte, pszTexte, false, 1, kLongueurMargeDefaut);
  }
}
}  // namespace

bool CColonne::bEstPDF(const CValeur& valeur) {
  if (!valeur.bEstChaine()) {
    CChaineVMA octets;
    if (valeur.nGetTamponVM(octets) != ox::kResultOk || octets.nLongueur() <= 4) return false;
    return memcmp(octets.pszTexte(), "%PDF", 4) == 0;
  }
  CValeur porteur;
  const wchar_t* pszChemin = pszValeurEnChaine(valeur, porteur);
  const size_t nLongueur = wcslen(pszChemin);
  return nLongueur >= 4 && nLongueur <= kPdfNomMax && _wcsicmp(pszChemin + nLongueur - 4, L".PDF") == 0;
}

void CColonne::DessineCellule(CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT& rect,
                              CStyleTexte* pclStyle, const wchar_t* pszLibelle, bool bTamponForce, bool bStyleCellule,
                              bool bCaseACocher, int32_t* pnMesure, bool bOptionCase) {
  (void)pszLibelle;
  (void)bStyleCellule;
  (void)bCaseACocher;
  (void)bOptionCase;
  (void)nLigne;
  if (!pclStyle || !m_pclChampCellule) return;
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule);
  if (pnMesure) {
    if (m_nTypeCellule == kTypeCelluleLibelle || m_nTypeCellule == ox::kColumnKindEdit)
      DessineTexteSimple(*this, contexte, valeur, rect, *pclStyle, pnMesure);
    return;
  }

  bool bTampon = m_nEllipse != 0;
  if (!bTampon) {
    switch (m_nTypeCellule) {
      case ox::kColumnKindEdit:
        bTampon = pclSaisie && pclSaisie->bEstRTF();
        break;
      case ox::kColumnKindCombo:
        // TODO(list): a combo box whose list is not filled by program draws through a buffer.
        break;
      default:
        bTampon = true;
        break;
    }
  }
  if (pclTable && rect.bottom - rect.top > pclTable->nHauteurLigneDefaut() + kHauteurLigneTolere) bTampon = true;
  const bool bGrise = m_nEtat == kEtatGrise;
  if (bTamponForce || bGrise) bTampon = true;
  // TODO(table): a table that draws without buffers (printing) fills the cell's background directly instead.

  CContexteDessin copie(contexte);
  copie.nDrapeaux |= kContexteCellule;
  CContexteDessin* pclCible = &copie;
  RECT rectCellule = rect;
  std::optional<CDoubleTampon> tampon;
  std::optional<CContexteDessin> contexteTampon;
  if (bTampon && rect.right > rect.left && rect.bottom > rect.top) {
    RECT rectCible = rect;
    copie.DecaleRect(rectCible);
    tampon.emplace(copie.hDC, rect.right - rect.left, rect.bottom - rect.top);
    if (tampon->hDC) {
      tampon->rect = rectCible;
      contexteTampon.emplace(tampon->hDC, POINT{0, 0}, copie.nDrapeaux | kContexteTampon);
      rectCellule = RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top};
      // TODO(table): with the per-cell-style flag, the background of the cell's own style.
      const uint32_t nFond = pclStyle->nGetCouleurFond();
      if (bCouleurDefinie(nFond))
        contexteTampon->RemplitRect(rectCellule, nFond);
      else
        tampon->CopieDepuisCible();
      pclCible = &*contexteTampon;
    } else {
      tampon.reset();
    }
  }

  if (m_nLongueurProp268 == kLongueurMargeDefaut) {
    rectCellule.left += 1;
    rectCellule.right -= kLongueurMargeDefaut;
  } else {
    if (m_pclStyle && m_nTypeCellule != kTypeCelluleImage) rectCellule.left += m_pclStyle->nGetMarge();
    rectCellule.right -= m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLongueurProp268) : m_nLongueurProp268;
  }
  // TODO(table): the cell's own properties are lent to the cell control for the time of the drawing.

  switch (m_nTypeCellule) {
    case kTypeCelluleLibelle:
      DessineTexteSimple(*this, *pclCible, valeur, rectCellule, *pclStyle, nullptr);
      break;
    case ox::kColumnKindEdit:
      DessineTexteSaisie(*this, *pclCible, valeur, rectCellule, *pclStyle);
      break;
    default:
      // TODO(table): check boxes, images, progress bars, combo boxes, ratings and containers lend their own drawing.
      break;
  }

  if (tampon) tampon->Restitue();
  if (contexteTampon) contexteTampon->LiberePeintre();
  copie.LiberePeintre();
}
