// The tree part of the rows of a hierarchical table: the room of its levels and its expand marks.
#include "controls/tree/tree_table/tree_table_painter.h"

#include <algorithm>

#include "controls/tree/tree_table/tree_table.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/text/text_style.h"

namespace {
// The side of the mark's box and the length of its bars, at 96 dpi; the box's grey.
constexpr int32_t kCoteMarque = 9;
constexpr int32_t kMargeBarre = 2;
constexpr COLORREF kGrisBoite = RGB(128, 128, 128);
}  // namespace

CPeintreTableHierarchique::CPeintreTableHierarchique(CChampTableHierarchique* pclArbre) : CPeintreTable(pclArbre) {}

CChampTableHierarchique* CPeintreTableHierarchique::pclGetArbre() const {
  return static_cast<CChampTableHierarchique*>(pclGetTable());
}

bool CPeintreTableHierarchique::bDessinePartieArbre(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne,
                                                    RECT& rect, CStyleTexte* pclStyle, CCelluleTable* /*pclCellules*/,
                                                    int32_t& nLargeurUtilisee) {
  nLargeurUtilisee = 0;
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre || nLigne < 0 || !pclArbre->bEstColonneArbre(nColonne)) return false;
  const CNoeudTableHierarchique* pclNoeud = pclArbre->pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return false;
  nLargeurUtilisee = std::min<int32_t>(pclArbre->nZoneArbre(nLigne), rect.right - rect.left);
  // A node keeps its mark while it has children, collapsed or not, and while its branch waits to be filled.
  int32_t nDebut = 0, nLargeur = 0;
  if ((pclNoeud->bAEnfants() || pclNoeud->bExpansionEnAttente()) && pclArbre->bZoneMarque(nLigne, nDebut, nLargeur)) {
    const RECT boite{rect.left + nDebut, rect.top, rect.left + nDebut + nLargeur, rect.bottom};
    const uint32_t nCouleur = pclStyle ? pclStyle->nGetCouleur() : 0;
    DessineMarque(contexte, boite, pclNoeud->bDeplie() && pclNoeud->bAEnfants(), nCouleur);
  }
  return true;
}

void CPeintreTableHierarchique::DessineMarque(CContexteDessin& contexte, const RECT& boite, bool bDeplie,
                                              uint32_t nCouleur) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre || !contexte.hDC) return;
  const int32_t c = std::max(pclArbre->nDpiDepuis96(kCoteMarque) | 1, 5);
  const int32_t m = pclArbre->nDpiDepuis96(kMargeBarre);
  const int32_t x = (boite.left + boite.right - c) / 2;
  const int32_t y = (boite.top + boite.bottom - c) / 2;
  RECT cadre{x, y, x + c, y + c};
  contexte.DecaleRect(cadre);
  const COLORREF nTrait = bCouleurParDefaut(nCouleur) ? RGB(0, 0, 0) : nCouleurRGB(nCouleur);
  const ox::GdiObject<HBRUSH> gris(CreateSolidBrush(kGrisBoite));
  FrameRect(contexte.hDC, &cadre, gris.get());
  const ox::GdiObject<HBRUSH> trait(CreateSolidBrush(nTrait));
  const int32_t e = std::max(1, pclArbre->nDpiDepuis96(1));
  const int32_t milieuX = cadre.left + c / 2;
  const int32_t milieuY = cadre.top + c / 2;
  const RECT horizontale{cadre.left + m, milieuY - e / 2, cadre.right - m, milieuY - e / 2 + e};
  FillRect(contexte.hDC, &horizontale, trait.get());
  if (!bDeplie) {
    const RECT verticale{milieuX - e / 2, cadre.top + m, milieuX - e / 2 + e, cadre.bottom - m};
    FillRect(contexte.hDC, &verticale, trait.get());
  }
}
