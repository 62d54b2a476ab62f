// The painter's title row: the title cells in display order (or laid out on several lines) with their frame,
// caption, sort arrow and states, the filling after the last title and the context-menu button.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_column.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_title_drag.h"
#include "controls/table/table/table_titles_layout.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_caption_extended.h"

namespace {
// A title background that lets what lies under the titles show.
bool bFondTransparent(uint32_t nCouleur) { return nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur; }

// The kinds that the pressed menu button takes.
int32_t nGenreEnfonce(int32_t nGenre) {
  switch (nGenre) {
    case ox::kFrameGradientShadow:
      return ox::kFrameHighlightShadow;
    case ox::kFrameGradient:
      return ox::kFrameHighlight;
    default:
      return ox::kFrameSunken3D;
  }
}

// Draws the cells that the title layout walks, keeping the greatest right and bottom edges seen.
class CDessinTitreDispose final : public VisiteurTitres {
 public:
  CDessinTitreDispose(CPeintreTable& peintre, CContexteDessin& contexte, int32_t nFiltre)
      : m_peintre(peintre), m_contexte(contexte), m_nFiltre(nFiltre) {
    m_nEtatDC = contexte.hDC ? SaveDC(contexte.hDC) : 0;
  }
  ~CDessinTitreDispose() {
    if (m_nEtatDC) RestoreDC(m_contexte.hDC, m_nEtatDC);
  }
  CDessinTitreDispose(const CDessinTitreDispose&) = delete;
  CDessinTitreDispose& operator=(const CDessinTitreDispose&) = delete;

  bool bVisite(CCelluleTitre& cellule, const RECT& rect) override {
    m_nDroiteMax = std::max<int32_t>(m_nDroiteMax, rect.right);
    m_nBasMax = std::max<int32_t>(m_nBasMax, rect.bottom);
    CChampTable& table = *m_peintre.pclGetTable();
    const int32_t c = cellule.pclColonne ? table.nGetIndiceColonne(cellule.pclColonne) : -1;
    if (m_nFiltre == -1 || m_nFiltre == c) {
      CDispositionTitres& disposition = *cellule.pclDisposition;
      // A cell on the last line, or that reaches it, is a column title; the others are group titles.
      const bool bColonne = disposition.bAtteintDerniereLigne(cellule);
      // A title cell keeps no value of its own for its column to draw with: the column draws as it is.
      ox::TitreColonne titre{cellule.pclColonne, c, cellule.pszGetLibelle(),
                             bColonne ? ox::kTitleKindColumn : ox::kTitleKindGroup, cellule.nLigne};
      RECT r = rect;
      m_peintre.DessineTitreColonne(m_contexte, r, titre, &cellule.cadre, cellule.nColonne);
    }
    if (m_nFiltre == -1 && cellule.pclColonne && cellule.pclColonne->m_bFigee && m_contexte.hDC) {
      RECT r = rect;
      m_contexte.DecaleRect(r);
      ExcludeClipRect(m_contexte.hDC, r.left, r.top, r.right, r.bottom);
    }
    return true;
  }

  int32_t nDroiteMax() const { return m_nDroiteMax; }
  int32_t nBasMax() const { return m_nBasMax; }

 private:
  CPeintreTable& m_peintre;
  CContexteDessin& m_contexte;
  int32_t m_nFiltre;
  int32_t m_nDroiteMax = INT32_MIN;
  int32_t m_nBasMax = INT32_MIN;
  int32_t m_nEtatDC = 0;
};
// Whether the titles may go through a buffer on their way to `hdc`. A mirrored context takes them directly: drawn
// there, they take its order with their letters upright, where a buffer copied back into it would turn them over.
bool bTamponPossible(HDC hdc) { return hdc && !(GetLayout(hdc) & LAYOUT_RTL); }
}  // namespace

void CPeintreTable::DessineTitres(CContexteDessin& contexte, int32_t nColonne) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || !pclTable->bEnteteAffichee()) return;
  RECT zone = pclTable->rcGetZoneTitres();
  if (IsRectEmpty(&zone) || !contexte.bRectVisible(&zone)) return;
  // A drawing for another shows the titles too: no control keeps a flag that hides them from such drawings.
  // While a column is moved, the titles are drawn in display order with the mover's marks.
  const CDeplaceurColonne* pclDeplaceur = pclTable->m_pclDeplaceurColonne;
  if (pclTable->bTitresDisposes() && !(pclDeplaceur && pclDeplaceur->bDeplacementEffectif())) {
    DessineTitresDisposes(contexte);
    return;
  }
  if (nColonne != -1) {
    DessineTitresColonnes(contexte, nColonne);
    return;
  }
  if (!bTamponPossible(contexte.hDC)) {
    DessineTitresColonnes(contexte, -1);
    return;
  }
  CDoubleTampon tampon(contexte, zone);
  if (!tampon.hDC) {
    DessineTitresColonnes(contexte, -1);
    return;
  }
  if (bFondTransparent(pclStyle->cadreEntete.nCouleurFond)) tampon.CopieDepuisCible();
  CContexteDessin contexteTampon(tampon.hDC, POINT{}, contexte.nDrapeaux);
  DessineTitresColonnes(contexteTampon, -1);
  tampon.Restitue();
}

void CPeintreTable::DessineTitresColonnes(CContexteDessin& contexte, int32_t nColonne) {
  CChampTable& table = *pclGetTable();
  const RECT zone = table.rcGetZoneTitres();
  const bool bTransposee = table.m_bTransposee != 0;
  const int32_t nFin = bTransposee ? zone.bottom : zone.right;
  // The row selector band's corner cell stands before the titles, which start past it as the columns do.
  const int32_t nBande = ox::nLargeurSelecteur(table);
  if (nBande > 0 && nColonne == -1) {
    RECT coin = bTransposee ? RECT{zone.left, zone.top, zone.right, std::min<LONG>(zone.bottom, zone.top + nBande)}
                            : RECT{zone.left, zone.top, std::min<LONG>(zone.right, zone.left + nBande), zone.bottom};
    DessineCaseBandeau(contexte, coin, false, false);
  }
  int32_t p = (bTransposee ? zone.top : zone.left) + nBande;
  int32_t nEtatClip = 0;
  bool bDefilee = false;
  // While the titles are animated (a column moving to its new place), the area is filled first: the titles slide
  // over it and leave no trace behind.
  double dRatio = 0.0;
  const bool bAnimes = table.bGetRatioDeplacement(dRatio);
  if (bAnimes && nColonne == -1) RemplitFinTitres(contexte, zone, bTransposee);
  CDeplaceurColonne* pclDeplaceur = table.m_pclDeplaceurColonne;
  const bool bDeplacement = pclDeplaceur && pclDeplaceur->bDeplacementEffectif();
  POINT cadre{};
  table.GetDecalageCadre(cadre);
  for (int32_t nPosition = 0; nPosition < table.nGetNbColonnes() && p < nFin; ++nPosition) {
    // Where the dragged column would land, the titles part as the rows do.
    if (table.bColonneDansDeplacement(nPosition)) {
      const int32_t p0 = p;
      table.AjustePositionDeplacement(nPosition, p);
      if (p > p0)
        RemplitFinTitres(contexte,
                         bTransposee ? RECT{zone.left, p0, zone.right, p} : RECT{p0, zone.top, p, zone.bottom},
                         bTransposee);
    }
    if (bDeplacement && pclDeplaceur->bMarqueVisible(nPosition)) {
      // The insertion mark where the column would land, from the table's client coordinates, in the gap that it
      // opens: this title and the ones after it stand that much further on, as the cells do.
      RECT marque{};
      pclDeplaceur->GetRectMarque(nPosition, 1, marque);
      OffsetRect(&marque, cadre.x, cadre.y);
      contexte.RemplitRect(marque, pclDeplaceur->nGetCouleurMarque());
      p += pclDeplaceur->nGetLargeurMarque();
    }
    const int32_t c = table.nGetColonneAffichee(nPosition);
    if (!table.bIndiceColonneValide(c)) continue;
    CColonne* pclColonne = table.pclGetColonne(c);
    if (!pclColonne->bEstAffichee()) continue;
    if (!bDefilee && !pclColonne->m_bFigee) {
      bDefilee = true;
      if (table.m_nPositionHorizontale > 0) {
        // The mover's picture of its title takes the part past the table's edge too, up to the title's width.
        const int32_t nBord = pclDeplaceur && pclDeplaceur->bPeintEnCours() && nColonne >= 0
                                  ? nFin + table.nGetLargeurTitre(nColonne)
                                  : nFin;
        const RECT reste = bTransposee ? RECT{zone.left, p, zone.right, nBord} : RECT{p, zone.top, nBord, zone.bottom};
        nEtatClip = contexte.nRestreintRect(reste, 0);
        p -= table.m_nPositionHorizontale;
      }
    }
    // The dragged title closes up with the animation, once the move would change the order.
    int32_t w = table.nGetLargeurTitre(c);
    table.AjusteLargeurDeplacement(c, w);
    if (w != 0 && (nColonne == -1 || nColonne == c)) {
      RECT rect = bTransposee ? RECT{zone.left, p, zone.right, p + w} : RECT{p, zone.top, p + w, zone.bottom};
      const ox::TitreColonne titre{pclColonne, c, pclColonne->sGetTitre().pszOuVide(), ox::kTitleKindColumn, 0};
      DessineTitreColonne(contexte, rect, titre, nullptr, nPosition);
    }
    p += w;
  }
  if (nColonne == -1 && !bAnimes) {
    if (bTransposee)
      DessineFinTitresTransposee(contexte, p);
    else
      DessineFinTitres(contexte, p);
  }
  // Dropped past the last title, the column goes to the end: the mark runs from where the titles end to the end of
  // the title row.
  if (nColonne == -1 && bDeplacement && pclDeplaceur->bMarqueVisible(table.nGetNbColonnes()) && p < nFin) {
    const RECT marque = bTransposee ? RECT{zone.left, p, zone.right, nFin} : RECT{p, zone.top, nFin, zone.bottom};
    contexte.RemplitRect(marque, pclDeplaceur->nGetCouleurMarque());
  }
  if (nEtatClip) contexte.RestaureDC(nEtatClip, 0);
  if (nColonne == -1) DessineBoutonMenu(contexte);
}

void CPeintreTable::DessineTitresDisposes(CContexteDessin& contexte) {
  CChampTable& table = *pclGetTable();
  CDispositionTitres* pclDisposition = table.pclGetDispositionTitres(false);
  if (!pclDisposition) return;
  const RECT zone = table.rcGetZoneTitres();
  std::optional<CDoubleTampon> tampon;
  // The mover's picture of its title takes it whole, the part past the table's edge too: no buffer of the area.
  const CDeplaceurColonne* pclDeplaceur = table.m_pclDeplaceurColonne;
  if (bTamponPossible(contexte.hDC) && !(pclDeplaceur && pclDeplaceur->bPeintEnCours())) tampon.emplace(contexte, zone);
  const HDC hTampon = tampon ? tampon->hDC : nullptr;
  CContexteDessin contexteTampon(hTampon ? hTampon : contexte.hDC, POINT{}, contexte.nDrapeaux);
  CContexteDessin& cible = hTampon ? contexteTampon : contexte;
  if (hTampon) tampon->CopieDepuisCible();
  int32_t nFinTitres = 0;
  {
    CDessinTitreDispose visiteur(*this, cible, -1);
    pclDisposition->Visite(visiteur, nullptr);
    nFinTitres = table.m_bTransposee ? visiteur.nBasMax() : visiteur.nDroiteMax();
  }
  if (table.m_bTransposee)
    DessineFinTitresTransposee(cible, std::max<int32_t>(nFinTitres, zone.top));
  else
    DessineFinTitres(cible, std::max<int32_t>(nFinTitres, zone.left));
  if (hTampon) tampon->Restitue();
  DessineBoutonMenu(contexte);
}

void CPeintreTable::DessineTitreColonne(CContexteDessin& contexte, RECT& rect, const ox::TitreColonne& titre,
                                        CCadreLibelleEtendu* pclCadrePropre, int32_t nPosition) {
  CChampTable& table = *pclGetTable();
  CElementStyleTable& style = *table.pclGetStyleTable();
  const RECT zone = table.rcGetZoneTitres();
  const int32_t c = titre.nColonne;
  CDeplaceurColonne* pclDeplaceur = table.m_pclDeplaceurColonne;
  if (pclDeplaceur && pclDeplaceur->bGlisseEnCours() && !pclDeplaceur->bPeintEnCours() &&
      c == pclDeplaceur->nGetColonne() && titre.nGenre == ox::kTitleKindColumn) {
    RemplitColonneDeplacee(contexte, rect, true);
    return;
  }
  CColonne* pclColonne = titre.pclColonne;
  const bool bGroupe = titre.nGenre == ox::kTitleKindGroup;
  const bool bInactif = table.bEstInactif() || table.bEstSansSaisie() || (pclColonne && pclColonne->m_nEtat == 4);
  CCadreImages* pclCadre = &style.cadreEntete;
  std::unique_ptr<CCadreImages> copie;
  if (pclCadrePropre && pclCadrePropre->nMasqueEffectif() != 0) {
    copie = std::make_unique<CCadreImages>(table.pclGetMesure());
    copie->Copie(style.cadreEntete);
    CCadreLibelleEtendu::AppliqueSurcharges(*copie, *pclCadrePropre);
    if (ox::bCouleurExplicite(pclCadrePropre->nCouleurFond)) copie->nCouleurFondEntete = pclCadrePropre->nCouleurFond;
    pclCadre = copie.get();
  }
  CCadreImages& cadre = *pclCadre;
  if (pclColonne && pclColonne->m_nTypeCellule == ox::kColumnKindPlanning) {
    cadre.SetRectExterieur(rect);
    cadre.DessineLibelleBord(contexte, L"", true);
    // TODO(schedule): the progress planning draws its time scale into the title, with the planning.
    return;
  }
  bool bTri = false;
  bool bCroissant = true;
  int32_t nRang = 0;
  // Only a column whose rows may be sorted on it shows a sort mark.
  if (!bGroupe && c >= 0 && pclColonne && pclColonne->m_bTriable) {
    if (c == table.m_nColonneTri) {
      bTri = true;
      bCroissant = table.m_bParcoursCroissant != 0;
    } else {
      for (const ox::CleTriTable& cle : table.m_tabTriMultiple)
        if (cle.nColonne == c) {
          bTri = true;
          bCroissant = cle.bCroissant != 0;
        }
    }
    // In a sort on several columns, each key's title shows its rank beside its arrow.
    const int32_t nCle = table.m_tabTriMultiple.nNombre() > 1 ? table.nChercheTriMultiple(c) : -1;
    if (bTri && nCle >= 0) nRang = nCle + 1;
  }
  // A column title shows its search button, or the filter mark of a filtered column, in the button's state; a group
  // title shows neither.
  int32_t nBouton = ox::kRechercheAucune;
  if (!bGroupe && c >= 0 && pclColonne) {
    int32_t bParDefaut = 0;
    nBouton = table.nGetEtatBoutonTitre(ox::ZoneTitreTable{c, 0, titre.nLigne}, bParDefaut);
  }
  // A column keeps no title colour of its own: every title takes the style's.
  const uint32_t nFondSauve = cadre.nCouleurFond;
  if (rect.right >= zone.left) {
    const int32_t nGenreSauve = cadre.nGenre;
    table.AppliqueEtatCadreTitre(cadre, bGroupe ? -2 : c, bInactif);
    cadre.SetRectExterieur(rect);
    const ox::ColonneEnteteTable entete(table, c);
    const bool bPremier = (table.m_bTransposee ? rect.top <= zone.top : rect.left <= zone.left);
    // A column keeps no title options, so no title asks for its caption in styled runs: the caption is plain.
    cadre.nRangTri = nRang;
    cadre.DessineEntete(contexte, titre.pszLibelle, nullptr, bTri, !bCroissant, bInactif, false, nBouton, bPremier,
                        &entete);
    cadre.nRangTri = 0;
    cadre.nGenre = nGenreSauve;
  }
  (void)nPosition;
  cadre.nCouleurFond = nFondSauve;
}

void CPeintreTable::DessineFinTitres(CContexteDessin& contexte, int32_t x) {
  const RECT zone = pclGetTable()->rcGetZoneTitres();
  if (x < zone.right) RemplitFinTitres(contexte, RECT{x, zone.top, zone.right, zone.bottom}, false);
}

void CPeintreTable::DessineFinTitresTransposee(CContexteDessin& contexte, int32_t y) {
  const RECT zone = pclGetTable()->rcGetZoneTitres();
  if (y < zone.bottom) RemplitFinTitres(contexte, RECT{zone.left, y, zone.right, zone.bottom}, true);
}

void CPeintreTable::RemplitFinTitres(CContexteDessin& contexte, const RECT& reste, bool bTransposee) {
  CElementStyleTable& style = *pclGetTable()->pclGetStyleTable();
  // A bordered title frame goes on as a plain gradient frame (an image frame only when transposed); without a
  // border the space takes the title background.
  if (style.cadreEntete.nLargeurBordure() > 0 && (bTransposee || style.cadreEntete.nGenre != ox::kFrameImage)) {
    CCadre fin(ox::kFrameGradient);
    fin.nCouleurFond = style.cadreEntete.nCouleurFond;
    fin.SetRect(reste);
    fin.Dessine(contexte);
    return;
  }
  contexte.RemplitRect(reste, style.cadreEntete.nCouleurFond);
}

void CPeintreTable::DessineBoutonMenu(CContexteDessin& contexte) {
  CChampTable& table = *pclGetTable();
  if (!table.bBoutonMenuTitres()) return;
  CElementStyleTable& style = *table.pclGetStyleTable();
  CCadreImages& cadre = style.cadreEntete;
  const RECT bouton = table.rcGetBoutonMenu();
  if (IsRectEmpty(&bouton)) return;
  const int32_t nGenreSauve = cadre.nGenre;
  if (cadre.nGenre == ox::kFrameImage && !cadre.bPlaceSuffisante(bouton)) cadre.nGenre = ox::kFrameBackground;
  if (table.m_nEtatSouris == ox::kTableMouseSelectionZone) cadre.nGenre = nGenreEnfonce(cadre.nGenre);
  const int32_t nEtat = contexte.nRestreintRect(bouton, 0);
  cadre.SetRectExterieur(bouton);
  const ox::ColonneEnteteTable entete(table, -1);
  cadre.DessineBoutonColonnes(contexte, table.bEstInactif() || table.bEstSansSaisie(), &entete);
  cadre.nGenre = nGenreSauve;
  contexte.RestaureDC(nEtat, 0);
}

// ---- Column-move feedback

void CPeintreTable::RemplitColonneDeplacee(CContexteDessin& contexte, RECT& rect, bool bTitre) {
  CChampTable& table = *pclGetTable();
  CDeplaceurColonne* pclDeplaceur = table.m_pclDeplaceurColonne;
  // A title of the dragged column shows nothing while the titles are animated: the area is filled already.
  double dRatio = 0.0;
  if (bTitre && table.bGetRatioDeplacement(dRatio)) return;
  contexte.RemplitRect(rect, pclDeplaceur ? pclDeplaceur->nGetCouleurMarque() : ox::kTitleMarkColourLast);
}

void CPeintreTable::DessineColonneDeplacee(CContexteDessin& contexte) {
  CDeplaceurColonne* pclDeplaceur = pclGetTable()->m_pclDeplaceurColonne;
  if (pclDeplaceur && pclDeplaceur->bDeplacementEffectif()) pclDeplaceur->DessineMarques(contexte, 0);
}
