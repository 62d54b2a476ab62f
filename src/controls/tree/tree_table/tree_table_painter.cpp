// The tree part of the rows of a hierarchical table: the dotted lines that join a node to its parent and siblings,
// its expand mark and its image, in the room of its level.
#include "controls/tree/tree_table/tree_table_painter.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include <algorithm>
#include <wchar.h>

#include "controls/tree/tree_table/tree_table.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_probes.h"
#include "draw/context/drawing_context.h"
#include "draw/images/image_parameters.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {
// The side of the mark's box, at 96 dpi, which the lines go round.
constexpr int32_t kCoteMarque = 9;
// The states of the table's tree image that stand for a node without a picture: closed, and open.
constexpr int32_t kEtatNoeudFerme = 3;
constexpr int32_t kEtatNoeudOuvert = 4;
// The dots of a line drawn point by point on a display of 256 colours or fewer: one pixel in two.
constexpr int32_t kPasPointille = 2;
}  // namespace

CPeintreTableHierarchique::CPeintreTableHierarchique(CChampTableHierarchique* pclArbre) : CPeintreTable(pclArbre) {}

CChampTableHierarchique* CPeintreTableHierarchique::pclGetArbre() const {
  return static_cast<CChampTableHierarchique*>(pclGetTable());
}

bool CPeintreTableHierarchique::bDessinePartieArbre(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne,
                                                    RECT& rect, CStyleTexte* /*pclStyle*/,
                                                    CCelluleTable* /*pclCellules*/, int32_t& nLargeurUtilisee,
                                                    std::wstring& sLibelle, bool& bCase) {
  nLargeurUtilisee = 0;
  sLibelle.clear();
  bCase = true;
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre || nLigne < 0 || !pclArbre->bEstColonneArbre(nColonne)) return false;
  const CNoeudTableHierarchique* pclNoeud = pclArbre->pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return false;
  const ox::DispositionNoeud disposition = pclArbre->dispositionNoeud(pclNoeud);
  nLargeurUtilisee =
      std::min<int32_t>(disposition.nZoneArbre(pclArbre->nDpiDepuis96(ox::kTreeMargin)), rect.right - rect.left);
  DessineArbreCellule(contexte, rect, disposition, *pclNoeud, pclArbre->nMarquesRacines(), nLigne);
  // The node's caption, which a check box column shows beside its box, and whether the row shows the box.
  sLibelle = pclNoeud->sLibelle.pszOuVide();
  bCase = (pclNoeud->nDrapeaux & ox::kNodeCheckShown) != 0;
  return true;
}

void CPeintreTableHierarchique::DessineArbreCellule(CContexteDessin& contexte, const RECT& rect,
                                                    const ox::DispositionNoeud& disposition,
                                                    const CNoeudTableHierarchique& noeud, int32_t nMarques,
                                                    int64_t nLigne) {
  const int32_t nEtat = contexte.nRestreintRect(rect, 0);
  DessineLignesArbre(contexte, rect, disposition, noeud, nMarques, nLigne);
  // The open picture while the branch shows, the closed one otherwise.
  const bool bSeconde = noeud.bAEnfants() && noeud.bDeplie();
  bool bRepli = false;
  IImagePeintre* pclImage = pclChoisitImageNoeud(noeud, bSeconde, bRepli);
  // A node below the top level draws its picture in its own width; a top-level node only when the top-level nodes
  // show their marks and pictures. Otherwise its own width stays empty, before its caption.
  const bool bZoneImage = disposition.nNiveau > 0 || nMarques == ox::kTreeTopMarksAndImages;
  // A name holding style codes is a styled text, drawn in the picture's place.
  const CChaine& sNom = bSeconde ? noeud.sNomImage2 : noeud.sNomImage1;
  const bool bTexteStyle = !pclImage && !sNom.bVide() && wcschr(sNom.psz(), ox::kCaractereBalise);
  if ((pclImage || bRepli || bTexteStyle) && bZoneImage && disposition.nLargeurPropre > 0) {
    // Pictures are never mirrored: in a right-to-left context they keep the way they face, in their mirrored box.
    const DWORD nDisposition = contexte.hDC ? GetLayout(contexte.hDC) : 0;
    const bool bDroiteAGauche = nDisposition != GDI_ERROR && (nDisposition & LAYOUT_RTL) != 0;
    if (bDroiteAGauche) SetLayout(contexte.hDC, nDisposition | LAYOUT_BITMAPORIENTATIONPRESERVED);
    if (pclImage) {
      DessineImageNoeud(contexte, rect, disposition, pclImage);
    } else if (bTexteStyle) {
      DessineTexteStyleNoeud(contexte, rect, disposition, sNom.psz(), nLigne);
    } else {
      // The table's tree image in its closed or open node's state.
      RECT boite{rect.left + disposition.nDecalage + disposition.nLargeurMarque, rect.top,
                 rect.left + disposition.nDecalage + disposition.nLargeurMarque + disposition.nLargeurPropre,
                 rect.bottom};
      DessineImageVectorielle(contexte, 0, bSeconde ? kEtatNoeudOuvert : kEtatNoeudFerme, boite, false, nLigne);
    }
    if (bDroiteAGauche) SetLayout(contexte.hDC, nDisposition);
  }
  contexte.RestaureDC(nEtat, 0);
}

IImagePeintre* CPeintreTableHierarchique::pclChoisitImageNoeud(const CNoeudTableHierarchique& noeud, bool bSeconde,
                                                               bool& bRepli) {
  // A node's own picture; a name that did not load ("NULL" among them) draws nothing; else the control's default;
  // else the table's tree image stands in (bRepli).
  bRepli = false;
  if (IImagePeintre* pclPropre = bSeconde ? noeud.pclImage2 : noeud.pclImage1) return pclPropre;
  if (!(bSeconde ? noeud.sNomImage2 : noeud.sNomImage1).bVide()) return nullptr;
  CChampTableHierarchique* pclArbre = pclGetArbre();
  // Out of window mode a node took the default when it was made: one without it keeps the tree image. In window
  // mode nodes take nothing when made, and the default is drawn in their place.
  IImagePeintre* pclDefaut = pclArbre && pclArbre->bModeFenetre() ? pclArbre->pclGetImageDefaut(bSeconde) : nullptr;
  bRepli = pclArbre && !pclDefaut;
  return pclDefaut;
}

void CPeintreTableHierarchique::DessineImageNoeud(CContexteDessin& contexte, const RECT& rect,
                                                  const ox::DispositionNoeud& disposition, IImagePeintre* pclImage) {
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  RECT boite{rect.left + disposition.nDecalage + disposition.nLargeurMarque, rect.top,
             rect.left + disposition.nDecalage + disposition.nLargeurMarque + disposition.nLargeurPropre, rect.bottom};
  contexte.DecaleRect(boite);
  // The node images' mode places the picture in its box.
  CChampTableHierarchique* pclArbre = pclGetArbre();
  const RectPeintre zone{boite.left, boite.top, boite.right - boite.left, boite.bottom - boite.top};
  pclPeintre->DessineImage(pclImage, pclArbre ? pclArbre->pclGetParamImagesNoeuds() : nullptr, &zone);
}

void CPeintreTableHierarchique::DessineTexteStyleNoeud(CContexteDessin& contexte, const RECT& rect,
                                                       const ox::DispositionNoeud& disposition, const wchar_t* pszTexte,
                                                       int64_t nLigne) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  CStyleTexte* pclLigne = pclArbre ? pclArbre->pclGetStyleLigne(nLigne) : nullptr;
  if (!pclLigne) return;
  RECT boite{rect.left + disposition.nDecalage + disposition.nLargeurMarque, rect.top,
             rect.left + disposition.nDecalage + disposition.nLargeurMarque + disposition.nLargeurPropre, rect.bottom};
  // The row's style, centred in the picture's box and cut to it.
  CStyleTexte style(pclArbre->pclGetMesure());
  style.Copie(*pclLigne);
  style.SetAlignement(ox::kMilieu, ox::kCentre);
  style.DessineBaliseDans(&contexte, pszTexte, ox::kBaliseAligne | ox::kBaliseDecoupe, boite, false);
}

uint32_t CPeintreTableHierarchique::nGetCouleurLignes() const {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  const uint32_t nCouleur = pclArbre ? pclArbre->nGetCouleurLignesArbre() : ox::kCouleurDefaut;
  return bCouleurParDefaut(nCouleur) ? nGetCouleurFond() : nCouleur;
}

HPEN CPeintreTableHierarchique::hCreeCrayonPointille(uint32_t nCouleur) {
  if (bCouleurParDefaut(nCouleur)) return nullptr;
  const LOGBRUSH pinceau{BS_SOLID, nCouleurRGB(nCouleur), 0};
  if (HPEN hCrayon = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &pinceau, 0, nullptr)) return hCrayon;
  // A system without the alternate style draws the nearest dots it has.
  return CreatePen(PS_DOT, 1, nCouleurRGB(nCouleur));
}

void CPeintreTableHierarchique::Trait(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                      bool bVertical, HPEN hCrayon, uint32_t nCouleur) {
  if (!hCrayon || !contexte.hDC || nLongueur <= 0) return;
  x += contexte.nOrigineX;
  y += contexte.nOrigineY;
  // The pen's vertical segment lies one pixel left of x.
  if (bVertical) --x;
  const int32_t dx = bVertical ? 0 : 1, dy = bVertical ? 1 : 0;
  if (bAffichage8BitsOuMoins(contexte.hDC)) {
    for (int32_t i = 0; i <= nLongueur; i += kPasPointille)
      SetPixelV(contexte.hDC, x + dx * i, y + dy * i, nCouleurRGB(nCouleur));
    return;
  }
  const ox::ScopedSelect selection(contexte.hDC, hCrayon);
  MoveToEx(contexte.hDC, x, y, nullptr);
  LineTo(contexte.hDC, x + dx * nLongueur, y + dy * nLongueur);
}

void CPeintreTableHierarchique::TraitVertical(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                              HPEN hCrayon, uint32_t nCouleur) {
  Trait(contexte, x, y, nLongueur, true, hCrayon, nCouleur);
}

void CPeintreTableHierarchique::TraitHorizontal(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                                HPEN hCrayon, uint32_t nCouleur) {
  Trait(contexte, x, y, nLongueur, false, hCrayon, nCouleur);
}

void CPeintreTableHierarchique::DessineLignesArbre(CContexteDessin& contexte, const RECT& rect,
                                                   const ox::DispositionNoeud& disposition,
                                                   const CNoeudTableHierarchique& noeud, int32_t nMarques,
                                                   int64_t nLigne) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre) return;
  if ((disposition.nNiveau <= 0 && nMarques == ox::kTreeTopMarksNone) ||
      pclArbre->nGetOptionLignesArbre() == ox::kTreeLinesNone)
    return;
  const uint32_t nCouleur = nGetCouleurLignes();
  const ox::GdiObject<HPEN> crayon(hCreeCrayonPointille(nCouleur));
  // The lines pass under the mark's box, which stays clear of them.
  RECT cadre{};
  bool bDeplie = false;
  const bool bMarque = bCadreMarque(rect, disposition, noeud, nLigne, cadre, bDeplie);
  const int32_t nEtat = bMarque ? contexte.nExclutRect(cadre, 0) : 0;
  const bool bRelieRacines = nMarques == ox::kTreeTopMarksAndImages;
  const int32_t h = rect.bottom - rect.top;
  const int32_t nMilieu = rect.top + h / 2;
  // The centre of the row node's own mark box, where the line from its parent's image ends.
  const int32_t nCentreMarque = rect.left + disposition.nDecalage + disposition.nLargeurMarque / 2;
  int32_t i = 0;
  for (const CNoeudTableHierarchique* x = &noeud; x && i <= disposition.nNiveau; x = x->pclParent, ++i) {
    // An ancestor's column is laid out as its own row is, so that the line down from its picture is the one that
    // reaches its children's rows, even where its indentation differs from the level's or it is at the top level.
    const ox::DispositionNoeud g = i == 0 ? disposition : pclArbre->dispositionNoeud(x);
    // Top-level nodes are joined to one another only in the connected top-level mode.
    const bool bRacine = x->pclParent == nullptr;
    const bool bPrecedent = x->pclPrecedent && (!bRacine || bRelieRacines);
    const bool bSuivant = x->pclSuivant && (!bRacine || bRelieRacines);
    const int32_t x0 = rect.left + g.nDecalage;
    const int32_t nDemi = g.nLargeurMarque / 2;
    const int32_t xc = x0 + nDemi;
    const int32_t xi = g.nLargeurPropre != 0 ? x0 + g.nLargeurMarque + g.nLargeurPropre / 2 : xc;
    if (i == 0) {
      if (!bRacine || x->bAEnfants() || bRelieRacines)
        TraitHorizontal(contexte, xc + 1, nMilieu, nDemi, crayon.get(), nCouleur);
      if (bPrecedent) TraitVertical(contexte, xc, rect.top + 1, h / 2, crayon.get(), nCouleur);
      if (bSuivant) TraitVertical(contexte, xc, nMilieu, h / 2, crayon.get(), nCouleur);
      if (x->bAEnfants() && x->bDeplie()) TraitVertical(contexte, xi, nMilieu, h / 2, crayon.get(), nCouleur);
      continue;
    }
    if (i == 1) {
      if (g.nLargeurPropre == 0) {
        TraitHorizontal(contexte, xc, nMilieu, g.nLargeurMarque, crayon.get(), nCouleur);
        TraitVertical(contexte, xc, rect.top + 1, h / 2, crayon.get(), nCouleur);
      } else {
        TraitVertical(contexte, xi, rect.top + 1, h / 2, crayon.get(), nCouleur);
        if (xi < nCentreMarque) TraitHorizontal(contexte, xi, nMilieu, nCentreMarque - xi, crayon.get(), nCouleur);
      }
    }
    if (bSuivant) TraitVertical(contexte, xc, rect.top + 1, h, crayon.get(), nCouleur);
  }
  if (nEtat != 0) contexte.RestaureDC(nEtat, 0);
  if (bMarque) DessineMarque(contexte, cadre, bDeplie);
}

bool CPeintreTableHierarchique::bAucunFilsAffiche(int64_t nLigne, const CNoeudTableHierarchique& noeud) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre) return true;
  // Only the children's rows are asked: a child's branch is hidden whenever the child is.
  int64_t r = nLigne + 1;
  for (const CNoeudTableHierarchique* p = noeud.pclPremierFils(); p; p = p->pclSuivant) {
    if (r >= pclArbre->nGetNbLignes()) return true;
    if (pclArbre->nHauteurLigne(r) != 0) return false;
    r += 1 + int64_t{p->nDescendants};
  }
  return true;
}

bool CPeintreTableHierarchique::bCadreMarque(const RECT& rect, const ox::DispositionNoeud& disposition,
                                             const CNoeudTableHierarchique& noeud, int64_t nLigne, RECT& cadre,
                                             bool& bDeplie) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre || disposition.nNiveau < 0 || disposition.nLargeurMarque <= 0) return false;
  if (disposition.nNiveau == 0 && pclArbre->nMarquesRacines() == ox::kTreeTopMarksNone) return false;
  // A branch still to be filled always offers to open. Otherwise a leaf has no mark, and neither has an expanded
  // node whose children are all hidden; a collapsed node keeps its mark, its children having no height then.
  bDeplie = noeud.bDeplie();
  if (noeud.bExpansionEnAttente()) {
    bDeplie = false;
  } else if (!noeud.bAEnfants() || (bDeplie && bAucunFilsAffiche(nLigne, noeud))) {
    return false;
  }
  const int32_t c = std::max(pclArbre->nDpiDepuis96(kCoteMarque) | 1, 5);
  const int32_t x = rect.left + disposition.nDecalage + (disposition.nLargeurMarque - c) / 2;
  const int32_t y = (rect.top + rect.bottom - c) / 2;
  cadre = RECT{x, y, x + c, y + c};
  return true;
}

void CPeintreTableHierarchique::DessineMarque(CContexteDessin& contexte, const RECT& boite, bool bDeplie) {
  // The control's own mark image when its style names one, else the table's first tree image; centred on the box,
  // in its state 1 for a collapsed node, 2 for an expanded one.
  CChampTableHierarchique* pclArbre = pclGetArbre();
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (pclArbre && pclPeintre) {
    ox::ImageSigneTable& marque = pclArbre->ImageMarque();
    if (marque.pclImage && marque.pclParam) {
      marque.pclParam->SetDessinCourant(bDeplie ? 2 : 1);
      RECT cadre = boite;
      contexte.DecaleRect(cadre);
      const RectPeintre zone{cadre.left + (cadre.right - cadre.left - marque.nLargeur) / 2,
                             cadre.top + (cadre.bottom - cadre.top - marque.nHauteur) / 2, marque.nLargeur,
                             marque.nHauteur};
      pclPeintre->DessineImage(marque.pclImage, marque.pclParam, &zone);
      return;
    }
  }
  RECT cadre = boite;
  DessineImageVectorielle(contexte, 0, 0, cadre, !bDeplie, -1);
}
