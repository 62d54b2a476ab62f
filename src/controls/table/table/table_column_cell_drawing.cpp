// The drawing of a column's cells: the value lent to the cell control's drawing, through an off-screen buffer when
// the cell needs one, inside the column's margins.
#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "bridge/foundation/foundation_values.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/row_loading.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/combo/combo_view.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/check_box_view.h"
#include "controls/simple/options/option.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/simple/progress_bar/progress_bar_view.h"
#include "controls/simple/rating/rating.h"
#include "controls/simple/rating/rating_view.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_check_box_cell.h"
#include "controls/table/table/table_column.h"
#include "core/objects/counted_reference.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/style_element.h"
#include "draw/highlight/search_highlight.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kTypeCelluleLibelle = 3;
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kTypeCelluleNotation = 85;
constexpr int32_t kTypeCelluleFenetreInterne = ox::nIdType(ox::ControlType::InternalWindow);
constexpr int32_t kEcartLibelleCase = 6;  // between a check box's box and the caption drawn beside it
constexpr int32_t kEtatGrise = 4;         // the column's state that always draws through a buffer
constexpr int32_t kLongueurMargeDefaut = 3;
constexpr int32_t kRetraitMiroir = 2;       // what a cell drawn in the other layout gives up on each side
constexpr int32_t kHauteurLigneTolere = 2;  // a cell this much taller than a row still draws directly
constexpr uint32_t kContexteCellule = 0x20;
constexpr uint32_t kContexteTampon = 0x21;
constexpr uint32_t kCouleurDefaut = 0xFF000000;
constexpr uint32_t kSansCouleur = 0xFFFFFFFF;
constexpr wchar_t kEchappement = L'\x1B';
constexpr wchar_t kEtoileMotDePasse = L'*';
constexpr uint32_t kPdfNomMax = 260;

constexpr int32_t kBoutonComboToujours = 2;  // the column's combo button mode that always shows the button

// The combo's list is filled by the program, not from a source.
bool bListeParProgramme(CChampCombo& combo) {
  CChampListe* pclListe = combo.pclGetListe();
  return !pclListe || pclListe->nGetModeContenu() == ox::kListRowsInMemory;
}

bool bCouleurDefinie(uint32_t nCouleur) { return nCouleur != kCouleurDefaut && nCouleur != kSansCouleur; }

// The owning table's zoom percentage, 100 without one.
int32_t nZoomTable(CChamp* pclProprietaire) {
  CChampTable* pclTable = pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
  return pclTable ? pclTable->nGetZoom() : 100;
}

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
  const wchar_t* pszTexte = (valeur.nType() & VAL_BLANC) ? pszTexteValeurBlanche() : pszValeurEnChaine(valeur, porteur);
  PrepareStyle(style, rect, pszTexte, colonne.m_bMultiligne != 0, colonne.m_nEllipse);
  style.SetRTF(0, colonne.m_pclProprietaire);
  if (pnMesure) {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    style.Mesure(&contexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureAjuste);
    *pnMesure = nLargeur + style.nGetMarge();
    return;
  }
  if (CSurlignageRecherche* pclSurlignage = colonne.pclGetSurlignageDessin()) {
    DessineTexteSurligne(pclSurlignage, &contexte, style, pszTexte, false, &rect);
    return;
  }
  if (wcschr(pszTexte, kEchappement))
    style.DessineBalise(&contexte, pszTexte, 0, false);
  else
    style.Dessine(&contexte, pszTexte, false);
}

void DessineTexteSaisieMiseEnForme(CColonne& colonne, CContexteDessin& contexte, const wchar_t* pszTexte, bool bRiche,
                                   const RECT& rect, CStyleTexte& style, CSurlignageRecherche* pclSurlignage);

// A cell's text on one run of its style, over the cell's background: marked-up text as runs, a searched text with
// its matches in their colours.
void DessineTexteCellule(CContexteDessin& contexte, const wchar_t* pszTexte, const RECT& rect, CStyleTexte& style,
                         CSurlignageRecherche* pclSurlignage) {
  if (pclSurlignage || wcschr(pszTexte, kEchappement)) {
    contexte.RemplitRect(RECT{rect.left - 1, rect.top, rect.right + kLongueurMargeDefaut, rect.bottom},
                         style.nGetCouleurFond());
    if (pclSurlignage)
      DessineTexteSurligne(pclSurlignage, &contexte, style, pszTexte, false, &rect);
    else
      style.DessineBalise(&contexte, pszTexte, 0, false);
  } else {
    style.DessineAvecFond(&contexte, pszTexte, false, 1, kLongueurMargeDefaut);
  }
}

// The display text of an edit cell, over its background.
void DessineTexteSaisie(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect,
                        CStyleTexte& style) {
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.m_pclChampCellule);
  CChaine sTexte;
  CValeur porteur;
  // A password shows as stars: where a search found its text among them is never drawn.
  const bool bMotDePasse = pclSaisie && pclSaisie->bEstMotDePasse();
  CSurlignageRecherche* pclSurlignage = bMotDePasse ? nullptr : colonne.pclGetSurlignageDessin();
  const bool bNumerique = pclSaisie && pclSaisie->m_eTypeSaisie == ox::kEditNumeric;
  // A value shown blank shows the application's text for blank values; a numeric column shows nothing for a null
  // or empty value.
  const bool bBlanc = (valeur.nType() & VAL_BLANC) != 0;
  const bool bVide =
      bBlanc ||
      (bNumerique && ((valeur.nType() & VAL_NULL) || (valeur.bEstChaine() && !*pszValeurEnChaine(valeur, porteur))));
  if (bVide) {
    sTexte.Affecte(bBlanc ? pszTexteValeurBlanche() : L"");
  } else if (pclSaisie) {
    pclSaisie->FormateValeurConvertie(valeur, sTexte, false);
    if (bMotDePasse) {
      const int32_t nLongueur = sTexte.nLongueur();
      sTexte.Tronque(0);
      sTexte.FixeLongueur(nLongueur, kEtoileMotDePasse);
    }
  } else {
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
  }
  // Rich text: an edit that holds it, or, on one line, a text that is rich text itself.
  const bool bRiche =
      (pclSaisie && pclSaisie->bEstRTF()) || (!colonne.m_bMultiligne && bEstTexteRTF(sTexte.pszOuVide()));
  if (!bRiche && colonne.m_nEllipse && !colonne.m_bMultiligne) sTexte.SupprimeEspacesFin();
  const wchar_t* pszTexte = sTexte.pszOuVide();
  // An edit laid out in the other direction than its table shows its text as it would itself: the device context
  // takes the other layout for the time of the cell, over the same pixels, 2 pixels narrower on each side.
  CChamp* pclTable = colonne.m_pclProprietaire;
  if (!bRiche && pclSaisie && pclTable && contexte.hDC &&
      pclSaisie->bEstDroiteAGauche() != pclTable->bEstDroiteAGauche()) {
    // The cell's edges go through the device's pixels into the other layout's coordinates, so that a window's
    // context and a memory one are mirrored alike.
    const DWORD nDisposition = GetLayout(contexte.hDC);
    POINT bords[2] = {{rect.left + contexte.nOrigineX, 0}, {rect.right + contexte.nOrigineX, 0}};
    LPtoDP(contexte.hDC, bords, 2);
    SetLayout(contexte.hDC, nDisposition ^ LAYOUT_RTL);
    DPtoLP(contexte.hDC, bords, 2);
    RECT miroir{std::min(bords[0].x, bords[1].x), rect.top, std::max(bords[0].x, bords[1].x), rect.bottom};
    InflateRect(&miroir, -kRetraitMiroir, 0);
    CContexteDessin contexteMiroir(contexte);
    contexteMiroir.nOrigineX = 0;
    DessineTexteSaisieMiseEnForme(colonne, contexteMiroir, pszTexte, false, miroir, style, pclSurlignage);
    SetLayout(contexte.hDC, nDisposition);
    contexteMiroir.LiberePeintre();
    return;
  }
  DessineTexteSaisieMiseEnForme(colonne, contexte, pszTexte, bRiche, rect, style, pclSurlignage);
}

// The display text of an edit cell laid out in its rectangle and drawn: rich text through the hidden rich editor,
// marked-up text as runs, any other text over the cell's background, a searched text with its matches.
void DessineTexteSaisieMiseEnForme(CColonne& colonne, CContexteDessin& contexte, const wchar_t* pszTexte, bool bRiche,
                                   const RECT& rect, CStyleTexte& style, CSurlignageRecherche* pclSurlignage) {
  PrepareStyle(style, rect, pszTexte, colonne.m_bMultiligne != 0, colonne.m_nEllipse);
  style.SetCoupureMots(colonne.bRetourLigneAuto());
  if (bRiche) {
    // Rich text shows no search matches: they were found in the RTF source, whose places are not those of the
    // text shown.
    // The hidden rich editor lives under the table's window, at the table's zoom, in the style's colour.
    CChamp* pclTable = colonne.m_pclProprietaire;
    CChamp* pclFenetre = pclTable ? pclTable->pclGetChampFenetreMere() : nullptr;
    style.SetRTF(1, pclFenetre ? pclFenetre : pclTable);
    const int32_t nZoom = nZoomTable(pclTable);
    style.SetRTFZoom(nZoom > 100 ? nZoom : 0, 100);
    style.SetRTFCouleurPolice(true);
    contexte.RemplitRect(RECT{rect.left - 1, rect.top, rect.right + kLongueurMargeDefaut, rect.bottom},
                         style.nGetCouleurFond());
    style.DessineRTF(&contexte, pszTexte, rect, false);
    style.SetRTFCouleurPolice(false);
    style.SetRTFZoom(0, 0);
    style.SetRTF(0, nullptr);
    return;
  }
  style.SetRTF(0, nullptr);
  DessineTexteCellule(contexte, pszTexte, rect, style, pclSurlignage);
}
// A property written to a cell control that must not ask its table to repaint meanwhile.
void EcritProprieteVerrouillee(CChamp& champ, int32_t nPropriete, const CValeur& valeur) {
  champ.SetSuspendu(true);
  champ.SetRedessinBloque(true);
  CValeur copie(valeur);
  champ.bSetProprieteParId(static_cast<Property>(nPropriete), copie, nullptr);
  champ.SetRedessinBloque(false);
  champ.SetSuspendu(false);
}

// The view of a cell control, made when it has none yet.
template <typename Vue>
Vue* pclVueDe(CChamp& champ) {
  if (!champ.pclGetVue()) champ.CreeVue();
  return dynamic_cast<Vue*>(champ.pclGetVue());
}

// A combo cell: the text that the combo shows for the value on one line, and its drop-down button when the column
// always shows it, drawn by the combo's view.
void DessineCombo(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT rect,
                  CStyleTexte& style) {
  auto* pclCombo = dynamic_cast<CChampCombo*>(colonne.m_pclChampCellule);
  auto* pclVue = pclCombo ? pclVueDe<CVueChampCombo_Win32>(*pclCombo) : nullptr;
  if (!pclVue) return;
  const bool bBouton = colonne.m_nModeBoutonCombo == kBoutonComboToujours;
  RECT rectBouton{};
  if (bBouton) {
    colonne.CalculeRectBoutonCombo(rect, rectBouton);
    contexte.RemplitRect(rectBouton, style.nGetCouleurFond());
  } else if (colonne.m_nModeBoutonCombo != 0 && colonne.m_nGenreTexte == ox::kDroite) {
    rect.right -= colonne.nGetLargeurBoutonCombo();
  }
  if (colonne.m_nGenreTexte == ox::kDroite) --rect.right;
  if (bListeParProgramme(*pclCombo)) {
    // A list filled by program: the row's text, drawn as an edit cell draws its text.
    CChaine sTexte;
    colonne.ValeurEnTexte(nLigne, valeur, sTexte);
    PrepareStyle(style, rect, sTexte.pszOuVide(), false, colonne.m_nEllipse);
    style.SetRTF(0, nullptr);
    DessineTexteCellule(contexte, sTexte.pszOuVide(), rect, style, colonne.pclGetSurlignageDessin());
  } else {
    PrepareStyle(style, rect, L"", false, colonne.m_nEllipse);
    pclVue->DessineValeur(contexte, valeur, rect, &style, pclCombo->bEstInactif());
  }
  if (bBouton) pclVue->DessineBouton(contexte, rectBouton, pclCombo->bEstInactif());
}

// A check box's box showing the cell's value, and the caption given beside it; the check box keeps its own value.
void DessineCaseACocher(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect,
                        CStyleTexte& style, const wchar_t* pszLibelle, bool bCase) {
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(colonne.m_pclChampCellule);
  COptionInterrupteur* pclOption = pclCase ? pclCase->pclGetOption(0) : nullptr;
  if (!pclOption) return;
  // The value is lent to the option without the repaint that its setter asks of the table.
  const int32_t nAvant = pclOption->nGetValeur();
  int32_t nEtat = bValeurBooleen(valeur) ? ox::kOptionChecked : ox::kOptionUnchecked;
  if (pclCase->bTroisEtats()) pclOption->bValeurVersEtat(valeur, nEtat);
  pclOption->SetValeur(nEtat);
  pclOption->MetAJourEtat({});
  RECT rectCase = rect;
  rectCase.right = rectCase.left;
  if (bCase) {
    // The box shows whether or not the table lets it be toggled now: a check box's options have no display mode
    // that would hide it then.
    // The glyph takes the column's horizontal alignment in the cell; it stands in the middle of the row's height
    // unless the column puts its contents at the bottom.
    if (auto* pclCellule = dynamic_cast<CChampInterrupteurColonne*>(pclCase)) {
      pclCellule->SetAlignementsCoche(style.nGetAlignementH(),
                                      style.nGetAlignementV() == ox::kBas ? ox::kCellGlyphEnd : ox::kCellGlyphCentre);
      // The cell's background is lent to the cell control's style for the glyph, and its own comes back after.
      CElementStyle* pclStyleCellule = pclCellule->pclGetStyle();
      const uint32_t nFondAvant = pclStyleCellule ? pclStyleCellule->cadre().nCouleurFond : ox::kCouleurDefaut;
      if (pclStyleCellule) pclStyleCellule->cadre().nCouleurFond = style.nGetCouleurFond();
      if (auto* pclVue = pclVueDe<CVueChampInterrupteurColonne_Win32>(*pclCellule))
        pclVue->DessineCoche(contexte, rect, pclCellule->bEstInactif());
      if (pclStyleCellule) pclStyleCellule->cadre().nCouleurFond = nFondAvant;
      rectCase = pclCellule->GetRectCoche(rect);
    }
  }
  if (pszLibelle && *pszLibelle) {
    const RECT rectLibelle{rectCase.right + pclCase->nDpiDepuis96(kEcartLibelleCase), rect.top, rect.right,
                           rect.bottom};
    style.SetRect(rectLibelle);
    style.Dessine(&contexte, pszLibelle, false);
  }
  pclOption->SetValeur(nAvant);
  pclOption->MetAJourEtat({});
}

// A context whose origin is a cell's corner, for cell controls that draw over their own client area.
CContexteDessin ContexteDansCellule(const CContexteDessin& contexte, const RECT& rect) {
  CContexteDessin cellule(contexte);
  cellule.nOrigineX += rect.left;
  cellule.nOrigineY += rect.top;
  return cellule;
}

// A progress bar showing the value's integer over the cell inset by 1 pixel (2 at the bottom); the bar keeps its
// own value and size.
void DessineJauge(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect) {
  auto* pclJauge = dynamic_cast<CChampJauge*>(colonne.m_pclChampCellule);
  if (!pclJauge) return;
  const RECT interieur{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 2};
  if (interieur.right <= interieur.left || interieur.bottom <= interieur.top) return;
  auto* pclVue = pclVueDe<CVueChampJauge_Win32>(*pclJauge);
  if (!pclVue) return;
  const double dAvant = pclJauge->Plage().Valeur();
  ox::ControlGeometry& geometrie = pclJauge->Geometrie();
  const int32_t nLargeurAvant = std::exchange(geometrie.nLargeurClient, interieur.right - interieur.left);
  const int32_t nHauteurAvant = std::exchange(geometrie.nHauteurClient, interieur.bottom - interieur.top);
  // The cells keep reals; the bar shows their integer part.
  pclJauge->StockeValeur(std::trunc(rValeurReel(valeur)));
  pclJauge->nCalculePourcentage();
  CContexteDessin cellule = ContexteDansCellule(contexte, interieur);
  pclVue->PeintContenu(cellule);
  cellule.LiberePeintre();
  geometrie.nLargeurClient = nLargeurAvant;
  geometrie.nHauteurClient = nHauteurAvant;
  pclJauge->StockeValeur(dAvant);
  pclJauge->nCalculePourcentage();
}

// A rating's marks for the value's number over the cell.
void DessineNotation(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect) {
  auto* pclNotation = dynamic_cast<CChampNotation*>(colonne.m_pclChampCellule);
  if (!pclNotation) return;
  if (auto* pclVue = pclVueDe<CVueChampNotation_Win32>(*pclNotation))
    pclVue->Dessine(contexte, 0, rect, pclNotation->ArrondiValeur(rValeurReel(valeur)));
}
// A cell whose control holds controls of its own (an internal window): the children bring their windows up to date
// and keep their invalidations back while the cell control, given the row's value, paints itself and them into the
// cell. The children hear of no change meanwhile: the cell is drawn, not edited.
void DessineCelluleConteneur(CColonne& colonne, CContexteDessin& contexte, const CValeur& valeur, const RECT& rect) {
  CChamp* pclCellule = colonne.m_pclChampCellule;
  if (!pclCellule || !contexte.hDC) return;
  std::vector<std::pair<ox::Reference<CChamp>, bool>> enfants;
  if (CConteneurChamps* pclEnfants = pclCellule->pclGetConteneurEnfants()) {
    for (int32_t i = 0; i < pclEnfants->nGetNbChamps(); ++i)
      if (CChamp* pclEnfant = pclEnfants->pclGetChampI(i)) enfants.emplace_back(pclEnfant, pclEnfant->bEstSuspendu());
  }
  for (auto& [enfant, bAvant] : enfants) enfant->MetAJourFenetre();
  for (auto& [enfant, bAvant] : enfants) enfant->SetSuspendu(true);
  {
    const ox::KeepAlive garde(pclCellule);
    CValeur copie(valeur);
    pclCellule->bSetProprieteParId(Property::Value, copie, nullptr);
    pclCellule->PeintDans(contexte, rect.left, rect.top, 0, 0);
  }
  // A child that was already held back before the drawing stays so.
  for (auto& [enfant, bAvant] : enfants)
    if (!bAvant) enfant->SetSuspendu(false);
}
}  // namespace

void AppliqueCouleurSiDefinie(CContexteDessin& contexte, const RECT& rect, uint32_t nCouleur) {
  if (bCouleurDefinie(nCouleur)) contexte.RemplitRect(rect, nCouleur);
}

void CColonne::RemplitFondCellule(CContexteDessin& contexte, const RECT& rect, CStyleTexte* pclStyle,
                                  int64_t /*nLigne*/, bool /*bStyleCellule*/) {
  if (pclStyle) AppliqueCouleurSiDefinie(contexte, rect, pclStyle->nGetCouleurFond());
}

void CColonne::AppliqueProprietesCellule(int64_t nLigne, ox::ColumnSavedProperties& sauvees) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable || !pclTable->m_bCellulesAvecAttributs || !m_pclChampCellule) return;
  const CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(nLigne, pclTable->nGetIndiceColonne(this));
  const auto* pclProprietes = pclInfo ? pclInfo->pclGetProprietes() : nullptr;
  if (!pclProprietes) return;
  for (const auto& [nPropriete, valeur] : *pclProprietes) {
    // The row's internal window is no property of a control, and a cell's tooltip never reaches its control.
    if (nPropriete < 0 || nPropriete == static_cast<int32_t>(Property::Tooltip)) continue;
    CValeur ancienne;
    bGetProprieteCellule(nPropriete, ancienne);
    sauvees.emplace_back(nPropriete, ancienne);
    EcritProprieteVerrouillee(*m_pclChampCellule, nPropriete, valeur);
  }
}

void CColonne::RestaureProprietesCellule(ox::ColumnSavedProperties& sauvees) {
  if (m_pclChampCellule)
    for (const auto& [nPropriete, valeur] : sauvees) EcritProprieteVerrouillee(*m_pclChampCellule, nPropriete, valeur);
  LibereProprietesSauvees(sauvees);
}

void CColonne::LibereProprietesSauvees(ox::ColumnSavedProperties& sauvees) {
  ox::ColumnSavedProperties().swap(sauvees);
}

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

void CColonne::RetireMargesCellule(RECT& rect) const {
  if (m_nLongueurProp268 == kLongueurMargeDefaut) {
    rect.left += 1;
    rect.right -= kLongueurMargeDefaut;
  } else {
    if (m_pclStyle && m_nTypeCellule != kTypeCelluleImage) rect.left += m_pclStyle->nGetMarge();
    rect.right -= m_pclProprietaire ? m_pclProprietaire->nDpiDepuis96(m_nLongueurProp268) : m_nLongueurProp268;
  }
}

void CColonne::SetSurlignageDessin(CSurlignageRecherche* pclSurlignage) {
  if (pclSurlignage) pclSurlignage->AjouteReference();
  if (CSurlignageRecherche* pclAvant = std::exchange(m_pclSurlignageDessin, pclSurlignage)) pclAvant->Release();
}

void CColonne::DessineCellule(CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT& rect,
                              CStyleTexte* pclStyle, const wchar_t* pszLibelle, bool bTamponForce, bool bStyleCellule,
                              bool bCaseACocher, int32_t* pnMesure, bool bOptionCase) {
  (void)bOptionCase;
  if (!pclStyle || !m_pclChampCellule) return;
  const ox::KeepAlive vivant(*m_pclChampCellule);
  const ChargementParLigne chargement(*m_pclChampCellule);
  if (!pnMesure && bDessineCelluleConteneur(contexte, nLigne, &valeur, rect, pclStyle)) return;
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
        // A combo box whose list is not filled by program draws its value through its own view.
        if (auto* pclCombo = dynamic_cast<CChampCombo*>(m_pclChampCellule)) bTampon = !bListeParProgramme(*pclCombo);
        break;
      default:
        bTampon = true;
        break;
    }
  }
  if (pclTable && rect.bottom - rect.top > pclTable->nHauteurLigneDefaut() + kHauteurLigneTolere) bTampon = true;
  const bool bGrise = m_nEtat == kEtatGrise;
  if (bTamponForce || bGrise) bTampon = true;
  // A table that draws without buffers (while it prints) has the background that a buffer would have taken filled
  // straight into the target.
  if (pclTable && pclTable->bImpressionEnCours()) {
    if (bTampon) RemplitFondCellule(contexte, rect, pclStyle, nLigne, bStyleCellule);
    bTampon = false;
  }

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
      // With the per-cell-style flag, a table whose cells have attributes gives the background of the cell's own
      // style; else it is the given style's. Without a colour, what lies under the cell shows through.
      CStyleTexte* pclStyleFond = pclStyle;
      CStyleTexte* pclStylePropre = nullptr;
      if (bStyleCellule && pclTable && pclTable->m_bCellulesAvecAttributs) {
        if (const int32_t nColonne = pclTable->nGetIndiceColonne(this); nColonne >= 0)
          pclStylePropre = pclTable->pclGetStyleCellule(pclTable->pclGetCellulesLigne(nLigne), nLigne, nColonne, false);
        if (pclStylePropre) pclStyleFond = pclStylePropre;
      }
      if (bCouleurDefinie(pclStyleFond->nGetCouleurFond()))
        RemplitFondCellule(*contexteTampon, rectCellule, pclStyleFond, nLigne, bStyleCellule);
      else
        tampon->CopieDepuisCible();
      if (pclStylePropre) ::nLibereReference(pclStylePropre);
      pclCible = &*contexteTampon;
    } else {
      tampon.reset();
    }
  }

  // The cell's own properties are lent to the cell control for the time of the drawing.
  ox::ColumnSavedProperties sauvees;
  AppliqueProprietesCellule(nLigne, sauvees);
  RetireMargesCellule(rectCellule);
  // The column's alignments place its text, or its check box's box, in the cell; the style is the table's, and gets
  // its own back once the cell is drawn.
  const int32_t nVerticalAvant = pclStyle->nGetAlignementV();
  const int32_t nHorizontalAvant = pclStyle->nGetAlignementH();
  pclStyle->SetAlignement(static_cast<uint32_t>(m_nGenreTexteSecondaire), static_cast<uint32_t>(m_nGenreTexte));

  switch (m_nTypeCellule) {
    case kTypeCelluleLibelle:
      DessineTexteSimple(*this, *pclCible, valeur, rectCellule, *pclStyle, nullptr);
      break;
    case ox::kColumnKindEdit:
      DessineTexteSaisie(*this, *pclCible, valeur, rectCellule, *pclStyle);
      break;
    case ox::kColumnKindCheckBox:
      DessineCaseACocher(*this, *pclCible, valeur, rectCellule, *pclStyle, pszLibelle, bCaseACocher);
      break;
    case ox::kColumnKindProgress:
      DessineJauge(*this, *pclCible, valeur, rectCellule);
      break;
    case kTypeCelluleNotation:
      DessineNotation(*this, *pclCible, valeur, rectCellule);
      break;
    case ox::kColumnKindCombo:
      DessineCombo(*this, *pclCible, valeur, nLigne, rectCellule, *pclStyle);
      break;
    case kTypeCelluleImage:
      DessineCelluleImage(*pclCible, valeur, nLigne, rectCellule);
      break;
    case ox::kColumnKindHtml:
      DessineCelluleType23(*pclCible, valeur, rectCellule, nLigne, pclStyle);
      break;
    case kTypeCelluleFenetreInterne:
    case ox::kColumnKindContainer:
      DessineCelluleConteneur(*this, *pclCible, valeur, rectCellule);
      break;
    default:
      break;
  }

  pclStyle->SetAlignement(static_cast<uint32_t>(nVerticalAvant), static_cast<uint32_t>(nHorizontalAvant));
  RestaureProprietesCellule(sauvees);
  if (tampon) tampon->Restitue();
  if (contexteTampon) contexteTampon->LiberePeintre();
  copie.LiberePeintre();
}
