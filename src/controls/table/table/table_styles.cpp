// The styles of a table's rows and cells: the row style that alternates with the odd-row style, and the effective
// style of a cell, merged from its row's style or the selected-row style, its column's style and its own
// attribute style. Nothing is cached: a shared style is answered with one more reference, and a private copy is
// made only where the merge changes something.
#include <windows.h>

#include <utility>

#include "controls/base/control_measure.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// The third colour setting of a style counts as not set when 0.
constexpr uint32_t kTroisiemeCouleurAbsente = 0;

bool bStyleComplet(const CStyleTexte* pclStyle) {
  return pclStyle && !bCouleurParDefaut(pclStyle->nGetCouleur()) && !bCouleurParDefaut(pclStyle->nGetCouleurFond());
}

// The colours that the target lacks come from the source.
void CompleteStyle(CStyleTexte& cible, const CStyleTexte& source) {
  if (bCouleurParDefaut(cible.nGetCouleur())) cible.SetCouleur(source.nGetCouleur());
  if (bCouleurParDefaut(cible.nGetCouleurFond())) cible.SetCouleurFond(source.nGetCouleurFond());
  if (cible.nGetCouleurLumiere() == kTroisiemeCouleurAbsente) cible.SetCouleurLumiere(source.nGetCouleurLumiere());
}

// The merge of one call: the style it stands on, and the private copy it made, which it owns until it answers.
class FusionStyle {
 public:
  FusionStyle(CChampTable& table, CStyleTexte* pclCourant) : m_table(table), m_pclCourant(pclCourant) {}
  FusionStyle(const FusionStyle&) = delete;
  FusionStyle& operator=(const FusionStyle&) = delete;
  ~FusionStyle() {
    if (m_pclCopie) ::nLibereReference(m_pclCopie);
  }

  CStyleTexte* pclCourant() const { return m_pclCourant; }
  void SetCourant(CStyleTexte* pclStyle) { m_pclCourant = pclStyle; }
  // The current style, copied into the call's private copy the first time it must change.
  CStyleTexte& Modifiable() {
    if (!m_pclCopie) m_pclCopie = new CStyleTexte(m_table.pclGetMesure());
    if (m_pclCourant != m_pclCopie) {
      if (m_pclCourant) m_pclCopie->Copie(*m_pclCourant);
      m_pclCourant = m_pclCopie;
    }
    return *m_pclCopie;
  }
  // A private copy of another style that becomes the current one.
  CStyleTexte& CopieDe(const CStyleTexte& source) {
    if (!m_pclCopie) m_pclCopie = new CStyleTexte(m_table.pclGetMesure());
    m_pclCopie->Copie(source);
    m_pclCourant = m_pclCopie;
    return *m_pclCopie;
  }
  bool bACopie() const { return m_pclCopie != nullptr; }
  // The answer, counted for the caller.
  CStyleTexte* pclReponse() {
    if (m_pclCopie && m_pclCourant == m_pclCopie) return std::exchange(m_pclCopie, nullptr);
    if (m_pclCourant) m_pclCourant->AjouteReference();
    return m_pclCourant;
  }

 private:
  CChampTable& m_table;
  CStyleTexte* m_pclCourant = nullptr;
  CStyleTexte* m_pclCopie = nullptr;
};

// The colour that an edit column gives the value of a cell, or `ox::kCouleurNonFixee`.
uint32_t nCouleurValeur(CChampTable& table, CColonne& colonne, CCelluleTable* pclCellules, int64_t nLigne,
                        int32_t nColonne) {
  if (nLigne < 0 || colonne.nGetTypeCellule() != ox::kColumnKindEdit) return ox::kCouleurNonFixee;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule());
  if (!pclSaisie) return ox::kCouleurNonFixee;
  // The cell of the row, a pending row's included.
  const CCelluleTable* pclCellule =
      pclCellules ? CChampTable::pclGetCelluleTableau(pclCellules, nColonne) : table.pclGetCellule(nColonne, nLigne, 0);
  if (!pclCellule) return ox::kCouleurNonFixee;
  const CValeur& valeur = pclCellule->valeur;
  if (valeur.nCode() == 0) return ox::kCouleurNonFixee;  // a value of no type has no colour
  return pclSaisie->nGetCouleurValeur(valeur);
}
}  // namespace

CStyleTexte* CChampTable::pclGetStyleLigne(int64_t nLigne) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return nullptr;
  // A hierarchical table's stripes follow the rows it shows.
  const uint32_t nMotBas = static_cast<uint32_t>(static_cast<uint64_t>(nLigneAlternance(nLigne)));
  const bool bImpaire = ((static_cast<uint32_t>(m_nDecalageLignesImpaires) + nMotBas) & 1) != 0;
  return bImpaire ? &ox::styleLigneImpaire(*pclStyle) : &ox::styleLigne(*pclStyle);
}

CStyleTexte* CChampTable::pclGetStyleCellule(CCelluleTable* pclCellules, int64_t nLigne, int32_t nColonne,
                                             bool bSelectionnee) {
  CElementStyleTable* pclElement = pclGetStyleTable();
  if (!pclElement || !bIndiceColonneValide(nColonne)) return nullptr;
  // Without a cell being edited, a table that selects nothing, or one in edit mode, shows no selection.
  if ((m_nModeSelection == ox::kTableSelectionNone || nGetModeSelectionEffectif() == ox::kTableEffectiveEdit) &&
      !m_bEnSaisie)
    bSelectionnee = false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  CInfoCellule* pclAttribut = pclCellules ? pclGetCelluleTableau(pclCellules, nColonne)->pclInfo : nullptr;
  CStyleTexte* pclColonne = colonne.m_pclStyle;
  CStyleTexte* pclLigne = pclGetStyleLigne(nLigne);

  FusionStyle fusion(*this, pclLigne);
  if (bSelectionnee) {
    // The selected-row style, with what it lacks taken from the cell's unselected style.
    CStyleTexte* pclBase = pclGetStyleCellule(pclCellules, nLigne, nColonne, false);
    CStyleTexte& selection = ox::styleLigneSelectionnee(*pclElement);
    fusion.SetCourant(&selection);
    if (pclBase) {
      if (!bStyleComplet(&selection) || pclBase->nGetCouleurLumiere() != kTroisiemeCouleurAbsente)
        CompleteStyle(fusion.Modifiable(), *pclBase);
      const CStyleTexte& courant = *fusion.pclCourant();
      if (courant.nGetAlignementH() != pclBase->nGetAlignementH() ||
          courant.nGetAlignementV() != pclBase->nGetAlignementV())
        fusion.Modifiable().SetAlignement(pclBase->nGetAlignementV(), pclBase->nGetAlignementH());
      if (pclLigne && !pclLigne->police().bEgale(pclBase->police())) {
        LOGFONTW police{};
        pclBase->GetLogFont(police);
        fusion.Modifiable().SetPolice(police);
      }
      ::nLibereReference(pclBase);
    }
  } else if (pclAttribut) {
    if (bStyleComplet(pclAttribut)) {
      fusion.SetCourant(pclAttribut);
    } else {
      // The attribute style completed from the column style, then from what the cell stood on.
      CStyleTexte* pclSous = fusion.pclCourant();
      CStyleTexte* pclSousCopie = nullptr;
      if (fusion.bACopie() && pclSous) {
        pclSousCopie = new CStyleTexte(pclGetMesure());
        pclSousCopie->Copie(*pclSous);
        pclSous = pclSousCopie;
      }
      CStyleTexte& copie = fusion.CopieDe(*pclAttribut);
      if (pclColonne) CompleteStyle(copie, *pclColonne);
      if (pclSous) CompleteStyle(copie, *pclSous);
      if (pclSousCopie) ::nLibereReference(pclSousCopie);
    }
  } else if (pclColonne) {
    if (bStyleComplet(pclColonne)) {
      fusion.SetCourant(pclColonne);
    } else {
      CStyleTexte* pclSous = fusion.pclCourant();
      CStyleTexte& copie = fusion.CopieDe(*pclColonne);
      if (pclSous) CompleteStyle(copie, *pclSous);
    }
  }

  const uint32_t nCouleur = nCouleurValeur(*this, colonne, pclCellules, nLigne, nColonne);
  if (nCouleur != ox::kCouleurNonFixee) fusion.Modifiable().SetCouleurFond(nCouleur);
  return fusion.pclReponse();
}

// ---- The pictures of the row frames

namespace {
// The frames that draw over a row: the selection, the hover and the row's own picture.
template <typename Visite>
void PourChaqueCadreLigne(CElementStyleTable& style, Visite visite) {
  for (CCadre* pclCadre : {&ox::cadreSelection(style), &ox::cadreSurvol(style), &ox::cadreImageLigne(style)})
    visite(*pclCadre);
}
}  // namespace

void CChampTable::ChargeImagesCadresLignes() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle || !hGetHwnd()) return;
  ox::FrameOwner* pclProprietaire = ox::pclProprietaireCadres(*this);
  // The row's own frame draws nothing unless it is a picture: it takes its owner in any case, so that a picture
  // named for it later (the element's row-picture setter) loads.
  CCadre& image = ox::cadreImageLigne(*pclStyle);
  if (image.nGenre != ox::kFrameImage && !image.pclProprietaire) image.pclProprietaire = pclProprietaire;
  PourChaqueCadreLigne(*pclStyle, [&](CCadre& cadre) {
    if (cadre.nGenre != ox::kFrameImage) return;
    if (cadre.pclProprietaire != pclProprietaire)
      cadre.SetProprietaire(pclProprietaire, nullptr);  // which loads the picture
    else
      cadre.bChargeImage();
  });
  // The header frame's theme sheet and pictures load through their owner too: its glyphs, loaded without one from
  // the library's bitmaps, load again from the theme.
  CCadreImages& entete = pclStyle->cadreEntete;
  if (entete.pclProprietaire != pclProprietaire) {
    entete.SetProprietaire(pclProprietaire, nullptr);
    entete.LibereImages();
    entete.bThemeCharge = 0;
  }
}

void CChampTable::LibereImagesCadresLignes() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  ox::FrameOwner* pclProprietaire = ox::pclProprietaireCadres(*this);
  PourChaqueCadreLigne(*pclStyle, [&](CCadre& cadre) {
    if (cadre.pclProprietaire == pclProprietaire) cadre.pclProprietaire = nullptr;
  });
  if (pclStyle->cadreEntete.pclProprietaire == pclProprietaire) pclStyle->cadreEntete.pclProprietaire = nullptr;
}
