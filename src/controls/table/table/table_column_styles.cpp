// The table's style pushed into the controls of its columns: each check box and progress bar of a column looks
// like the table that holds it; and the colours of that style, for a window's palette.
#include <windows.h>

#include <utility>

#include "controls/base/control_measure.h"
#include "controls/list/combo/combo.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/elements/table_element.h"
#include "draw/palette/palette_colours.h"

namespace {

// The table's check box style, given to a check box column's control, which takes it at once.
void AppliqueStyleCase(CChamp& controle, const CElementStyleTable& style) {
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(&controle);
  CElementStyleInterrupteur* pclStyle = pclCase ? pclCase->pclGetStyleInterrupteur() : nullptr;
  if (!pclStyle) return;
  pclStyle->Copie(style.interrupteurs);
  pclCase->AppliqueStyleFenetre();
  // In a window whose controls keep their own origin, the check box lays its options out again at once.
  if (pclCase->bFenetreAvecOrigine()) pclCase->PositionneOptions(false, false);
  pclCase->Invalide(nullptr, 0);
}

// The table's progress bar style, given to a progress bar column's control; the bar keeps its bounds, its value
// and its mode, which are its own and not its look.
void AppliqueStyleJauge(CChamp& controle, const CElementStyleTable& style) {
  auto* pclJauge = dynamic_cast<CChampJauge*>(&controle);
  CElementStyleJauge* pclStyle = pclJauge ? pclJauge->pclGetStyleJauge() : nullptr;
  if (!pclStyle || pclStyle == &style.jauges) return;
  const double dMinimum = pclJauge->Plage().Minimum();
  const double dMaximum = pclJauge->Plage().Maximum();
  const double dValeur = pclJauge->Plage().Valeur();
  const int32_t nMode = pclJauge->nGetMode();
  pclStyle->Copie(style.jauges);
  if (dMinimum < dMaximum) pclJauge->bSetPlage(dMinimum, dMaximum);
  pclJauge->StockeValeur(dValeur);
  pclJauge->SetMode(nMode);
  pclJauge->Invalide(nullptr, 0);
}

// The table's list style given to a combo column's drop-down, four-state element included, so that the drop-down's
// rows look like the table's; a table that leaves its selection's colours unset gives it the system's.
void AppliqueStyleCombo(CChamp& controle, CElementStyleTable& style) {
  auto* pclCombo = dynamic_cast<CChampCombo*>(&controle);
  CElementStyleCombo* pclStyle = pclCombo ? pclCombo->pclGetStyleCombo() : nullptr;
  if (!pclStyle) return;
  CElementStyleListe& liste = pclStyle->liste();
  CFluxMemoire flux;
  style.CElementStyleListe::Ecrit(flux);
  flux.nRembobine();
  liste.CElementStyleListe::Lit(flux);
  if (bCouleurParDefaut(ox::styleLigneSelectionnee(style).nGetCouleurFond())) {
    liste.ligne.styleSecond.SetCouleurFond(ox::kCouleurFondSelection);
    liste.ligne.styleSecond.SetCouleur(ox::kCouleurTexteSelection);
  }
  pclCombo->Invalide(nullptr, 0);
}

}  // namespace

void CChampTable::CopieStyle(CChampTable& source, uint32_t nOptions) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  CElementStyleTable* pclAutre = source.pclGetStyleTable();
  if (!pclStyle || !pclAutre || pclStyle == pclAutre) return;
  constexpr uint32_t kOptionLignes = 0x1;
  const bool bLignes = (nOptions & kOptionLignes) != 0;
  // What the table keeps of its own without the rows' option: its three row styles and its line height.
  CStyleTexte ligne(pclStyle->pclSource()), impaire(pclStyle->pclSource()), selection(pclStyle->pclSource());
  ligne.Copie(ox::styleLigne(*pclStyle));
  impaire.Copie(ox::styleLigneImpaire(*pclStyle));
  selection.Copie(ox::styleLigneSelectionnee(*pclStyle));
  const int32_t nHauteurAvant = pclStyle->ligne.nHauteur;
  // The common copy: the other table's style element read into this one, through the table element's own record so
  // that a plain table and a hierarchical one copy into each other (what a hierarchical table adds is StyleCopie's).
  CFluxMemoire flux;
  pclAutre->CElementStyleTable::Ecrit(flux);
  flux.nRembobine();
  pclStyle->CElementStyleTable::Lit(flux);
  ox::DonneProprietaireStyle(*this);
  if (!bLignes) {
    // The row styles come back, each with the other table's text and background colours.
    const std::pair<CStyleTexte&, CStyleTexte*> gardes[] = {{ligne, &ox::styleLigne(*pclStyle)},
                                                            {impaire, &ox::styleLigneImpaire(*pclStyle)},
                                                            {selection, &ox::styleLigneSelectionnee(*pclStyle)}};
    for (const auto& [garde, pclCible] : gardes) {
      const uint32_t nCouleur = pclCible->nGetCouleur();
      const uint32_t nFond = pclCible->nGetCouleurFond();
      pclCible->Copie(garde);
      pclCible->SetCouleur(nCouleur);
      pclCible->SetCouleurFond(nFond);
    }
    pclStyle->ligne.nHauteur = nHauteurAvant;
  } else if (pclStyle->ligne.nHauteur != nHauteurAvant) {
    HauteurLigneStyleChangee(nHauteurAvant, pclStyle->ligne.nHauteur);
  }
  AppliqueStylesColonnes(1);
  StyleCopie(source);
  if (!hGetHwnd()) return;
  // The row frames that the copy made pictures load theirs.
  ChargeImagesCadresLignes();
  InvalideTout(0);
}

void CChampTable::AppliqueStylesColonnes(int32_t nCasesEtCombosSeuls) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    CChamp* pclControle = colonne.pclGetChampCellule();
    const int32_t nGenre = colonne.nGetTypeCellule();
    if (nCasesEtCombosSeuls == 1 && nGenre != ox::kColumnKindCheckBox && nGenre != ox::kColumnKindCombo) continue;
    if (!pclControle) continue;
    switch (nGenre) {
      case ox::kColumnKindCheckBox:
        AppliqueStyleCase(*pclControle, *pclStyle);
        break;
      case ox::kColumnKindProgress:
        AppliqueStyleJauge(*pclControle, *pclStyle);
        break;
      case ox::kColumnKindCombo:
        AppliqueStyleCombo(*pclControle, *pclStyle);
        // TODO(table): the combo's frame takes the table's combo frame, two words of its drop-down's style the
        // column's value for its combo and a third word a fourth: the table style's recorded layout holds no combo
        // frame, and no description of the list style names those words.
        break;
      case ox::kColumnKindPlanning:
        // TODO(schedule): the progress planning takes the table's planning element and header caption frame, once
        // the planning control has a description of its own.
      default:
        // An edit column and the other kinds draw with the table's own styles.
        break;
    }
  }
}

void CChampTable::AppliqueStyleJauges() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (colonne.nGetTypeCellule() != ox::kColumnKindProgress) continue;
    if (CChamp* pclControle = colonne.pclGetChampCellule()) AppliqueStyleJauge(*pclControle, *pclStyle);
    return;
  }
}

void CChampTable::AjouteCouleurs(CListeCouleursPalette& liste) {
  CChamp::AjouteCouleurs(liste);
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  const CStyleTexte& ligne = ox::styleLigne(*pclStyle);
  const CStyleTexte& impaire = ox::styleLigneImpaire(*pclStyle);
  const CStyleTexte& selection = ox::styleLigneSelectionnee(*pclStyle);
  const uint32_t couleurs[] = {ligne.nGetCouleurFond(), impaire.nGetCouleurFond(),   ligne.nGetCouleur(),
                               impaire.nGetCouleur(),   selection.nGetCouleurFond(), selection.nGetCouleur(),
                               pclStyle->nCouleur1,     pclStyle->nCouleur2,         pclStyle->nCouleur3,
                               pclStyle->nCouleur4};
  for (const uint32_t nCouleur : couleurs)
    if (nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur) liste.Ajoute(nCouleurRGB(nCouleur));
}
