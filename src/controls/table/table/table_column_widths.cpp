// Column widths: one column's width changed by the program or by a dragged border (a stretching column shown after
// it takes up the difference, else the columns on its right move over), the refresh after a column's visibility or
// line mode changed, the fit of every width to the titles and the values, and the columns that can be sorted.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <algorithm>
#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/data_link.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_column.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/frames/header_frame.h"

namespace {
// A title's measure gets this margin, its frame's border on each side, and the sort arrow when the table has no
// sort picture of its own.
constexpr int32_t kMargeTitre = 4;
constexpr int32_t kLargeurFlecheTri = 22;
// A pivot table recomputes its header height itself.
constexpr int32_t kTypePivot = 102;
// The widths from a source are measured on its first records, read with these options.
constexpr int32_t kEnregistrementsMesures = 10;
constexpr uint32_t kLectureMesure = 0x2080;
constexpr uint32_t kLectureSuivanteMesure = 0x80;
// A rich text starts with one of these six characters.
constexpr const wchar_t* kDebutsRTF[] = {L"{\\rtf1", L"{\\rtf{"};

bool bCommenceParRTF(const CValeur& valeur) {
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* psz = pszValeurTexte(valeur, porteur, nullptr);
  if (!psz) return false;
  for (const wchar_t* pszDebut : kDebutsRTF)
    if (wcsncmp(psz, pszDebut, 6) == 0) return true;
  return false;
}

int32_t nVersZoom100(int32_t nLargeur, int32_t nZoom) {
  return nZoom == 100 || nZoom <= 0 ? nLargeur : MulDiv(nLargeur, 100, nZoom);
}

}  // namespace

// ---- One column's width

void CChampTable::SetLargeurColonne(int32_t nColonne, int32_t nLargeur, bool bSansMinimum) {
  ChangeLargeurColonne(nColonne, nLargeur, 0, bSansMinimum);
}

void CChampTable::ChangeLargeurColonne(int32_t nColonne, int32_t nLargeur, int32_t nMode, bool bSansMinimum) {
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t d = nLargeur - colonne.nGetValeurZoom();
  if (d == 0) return;
  const bool bRetenu = bEstSuspendu();
  // What is on screen is painted before anything moves, so that the scrolled pixels are the right ones.
  if (!bRetenu) MetAJourFenetre();
  if (nMode == 1) nLargeur = std::max(nLargeur, ox::kTableStretchWidthMin);
  nLargeur = std::max(nLargeur, 0);
  if (!bSansMinimum) nLargeur = std::max(nLargeur, ox::nLargeurMinEffective(*this, colonne, nGetZoom()));
  if (!colonne.bEstAffichee()) {
    colonne.SetValeurZoom(nLargeur);
    return;
  }
  const int32_t nAvant = colonne.nGetValeurZoom();
  AppliqueLargeurColonne(nColonne, nLargeur);
  colonne.AdapteTailleCellule(nLargeur, 0);
  colonne.NotifieLargeur(nLargeur);
  NotifiePositionColonnesApres(nGetPositionAffichageColonne(nColonne));
  // TODO(schedule): in mode 1 a progress-planning column's planning takes the width too, with the planning.
  // The columns shown after it have moved: the editors over the edited row follow them.
  if (!bRetenu && m_bEnSaisie && m_tabEtatLargeurs[ox::kTableWidthSlotGuard] == 0) ReplaceControlesEdition(0);
  // The header's height follows the titles, which may now wrap differently; a pivot table keeps its own.
  if (nGetType() != kTypePivot) MajHauteurEntete(!bRetenu);
  // The controls of the break zones move sideways by what the columns moved, the width as clamped.
  // The rows' own windows were placed on their cells with the columns after it.
  DecaleControlesZones(colonne.nGetValeurZoom() - nAvant);
}

void CChampTable::NotifiePositionColonnesApres(int32_t nPosition) {
  for (int32_t p = std::max(nPosition + 1, 0); p < m_nNbColonnes; ++p)
    if (const int32_t c = nGetColonneAffichee(p); bIndiceColonneValide(c)) m_tabColonnes[c]->NotifiePosition();
  // The columns after it were shown, hidden, moved or widened: the rows' own windows follow their cells.
  PlaceFenetresInternesLignes();
}

void CChampTable::AppliqueLargeurColonne(int32_t nColonne, int32_t nLargeur) {
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t o = colonne.nGetValeurZoom();
  const int32_t s = colonne.m_bFigee ? 0 : m_nPositionHorizontale;
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  const int32_t x = nGetLargeurPlage(0, std::max(nPosition, 0), ox::kTableWidthPlain) - s;
  const int32_t d = nLargeur - o;
  if (d == 0) return;
  const bool bAvant = bBesoinAscenseurHorizontal(ox::nLargeurTable(*this));
  if (bCompenseColonneEtiree(nColonne, nLargeur, o, false)) {
    ReplaceControlesEdition(0);
    PlaceFenetresInternesLignes();
    if (bZoneTotauxAffichee()) RedessineZoneTotaux();
    return;
  }
  colonne.SetValeurZoom(nLargeur);
  colonne.m_nLargeurRefAncrage += d;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  PlaceSaisieEntete();
  CalculeDefilementHorizontal();
  if (m_bTransposee) {
    Rafraichit();
    InvalidateRect(hWnd, nullptr, FALSE);
  } else {
    MetAJourAscenseurs();
  }
  // Break headers and footers span the row, and so does a picture behind the rows: their pixels do not slide with
  // the columns right of the border, and a zoomed table's do not line up with the scrolled pixels either.
  if (nGetZoom() != 100 || bRupturesActives() || bFondAvecTexte()) InvalidateRect(hWnd, nullptr, TRUE);
  DessineBandeEntete();
  RECT client{};
  GetRectClient(client);
  RECT r{x, 0, x + nLargeur, client.bottom};
  const int32_t L = std::max(x + nLargeur, ox::nLargeurSelecteur(*this));
  if (CChamp* pclChargement = pclGetFenetreChargement()) pclChargement->Invalide(nullptr, 0);
  // A cell given an object of its own keeps the pixels from sliding: the width from the column's left edge is drawn
  // again.
  if (!m_bTransposee && nGetZoom() == 100 && !m_bObjetCellule) {
    // The pixels right of the moved border slide over; only the strip at the border is drawn again.
    DefileFenetreHorizontal(d, L - std::max(d, 0), 0, client.bottom);
  } else {
    r = RECT{x, 0, client.right, client.bottom};
    if (m_tabEtatLargeurs[ox::kTableWidthSlotGuard] == 0) ReplaceControlesEdition(0);
  }
  InvalidateRect(hWnd, &r, FALSE);
  if (bZoneTotauxAffichee()) RedessineZoneTotaux();
  const bool bApres = bBesoinAscenseurHorizontal(ox::nLargeurTable(*this));
  if (bApres != bAvant && !bEstSuspendu()) InvalideTout(0);
  if (colonne.m_bFigee && d > 0 && bApres) InvalidateRect(hWnd, nullptr, FALSE);
}

bool CChampTable::bCompenseColonneEtiree(int32_t nColonne, int32_t nNouvelle, int32_t nAncienne, bool bSeule) {
  const int32_t e = nGetColonneEtiree(0);
  if (e == -1) return false;
  if (!bSeule) {
    if (bBesoinAscenseurHorizontal(ox::nLargeurTable(*this)) || e == nColonne) return false;
    if (nGetPositionAffichageColonne(e) < nGetPositionAffichageColonne(nColonne)) return false;
  }
  CColonne& etiree = *m_tabColonnes[e];
  const int32_t nEtiree = etiree.nGetValeurZoom() + nAncienne - nNouvelle;
  if (nEtiree < ox::nLargeurMinEffective(*this, etiree, nGetZoom())) return false;
  if (!bSeule) m_tabColonnes[nColonne]->SetValeurZoom(nNouvelle);
  etiree.SetValeurZoom(nEtiree);
  if (const HWND hWnd = hGetHwnd()) {
    DessineBandeEntete();
    RECT client{};
    GetRectClient(client);
    RECT r = client;
    r.left = nGetLargeurPlage(0, std::max(nGetPositionAffichageColonne(nColonne), 0), ox::kTableWidthPlain) -
             m_nPositionHorizontale;
    InvalidateRect(hWnd, &r, FALSE);
  }
  return true;
}

// After a column was shown, hidden or made multi-line: the list counts its rows again, the controls of the row
// edited in place go to their cells' new places, the rows fit their cells again when asked, the rows' copies of the
// columns' controls follow their cells, and the table lays itself out and is drawn again.
void CChampTable::RafraichitApresChangementColonne(bool bHauteurs, int64_t nIndication) {
  InvalideHauteurTotale();
  MetAJourNbLignes(0, nIndication, 0, 0);
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  bool bAffichageFait = false;
  if (bHauteurs && (m_bHauteurLigneAuto || bHauteursVariables()) && !bEnCreation()) {
    if (m_nModeContenu == ox::kListRowsBound) {
      const int64_t nFin = m_nPremiereLigneVisible + m_nNbLignesAffichees;
      for (int64_t n = std::max<int64_t>(m_nPremiereLigneVisible, 0); n < std::min(nFin, nGetNbLignes()); ++n)
        AjusteHauteurLigne(n, 0, -1);
    } else {
      for (int64_t n = 0; n < nGetNbLignes(); ++n) AjusteHauteurLigne(n, 0, -1);
    }
    InvalideHauteurTotale();
    RecalculeAffichage(ox::kListRelayoutRefillOnFailure, &bAffichageFait);
    // The rows above the edited one may have grown or shrunk: its editors follow their cells again.
    if (m_bEnSaisie) ReplaceControlesEdition(0);
  }
  // The copies go to their cells once the columns have their widths, the stretching one's included.
  if (!bAffichageFait && hGetHwnd() && !bEstSuspendu()) {
    const int32_t nAvant = std::exchange(m_tabEtatLargeurs[ox::kTableWidthSlotResizing], 1);
    RedimensionneTable(0, 0, 1);
    PlaceFenetresInternesLignes();
    InvalideTout(0);
    InvalidateRect(hGetHwnd(), nullptr, FALSE);
    m_tabEtatLargeurs[ox::kTableWidthSlotResizing] = nAvant;
  } else {
    PlaceFenetresInternesLignes();
  }
}

// ---- The fit of every width

void CChampTable::RedessineZoneDonnees() {
  if (!hGetHwnd()) return;
  const RECT r = rcGetZoneDonnees();
  InvalidateRect(hGetHwnd(), &r, FALSE);
}

int32_t CChampTable::nGetNbColonnesVisibles() {
  int32_t n = 0;
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->bEstAffichee()) ++n;
  return n;
}

int32_t CChampTable::nGetNbColonnesAjustables() {
  int32_t n = 0;
  for (CColonne* pclColonne : m_tabColonnes)
    if (pclColonne->bEstAffichee() && pclColonne->m_bAjustementAuto) ++n;
  return n;
}

bool CChampTable::bColonneTriable(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (colonne.nGetTypeCellule() == ox::kColumnKindPlanning || !colonne.m_bTriable || bEstDeroulanteOuPopup())
    return false;
  if (m_nModeContenu != ox::kListRowsBound) return true;
  // A table that browses a data file sorts on a column by browsing the file on the column's item: the item must be a
  // key of the file.
  // The binding tells neither of a source being attached, a restricted browse nor a sort item of the source's own,
  // so the item being a key is what decides.
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  if (!pclContexte || !colonne.bEstLiee()) return false;
  const wchar_t* pszRubrique = colonne.pszGetRubriqueLiee(-1);
  if (!pszRubrique || !pszRubrique[0]) return false;
  int32_t nType = 0;
  int32_t nCle = 0;
  if (!pclContexte->bDecritRubrique(pszGetSourceNom(), pszRubrique, &nType, &nCle)) return false;
  return nCle != static_cast<int32_t>(ox::QfKey::kNone);
}

void CChampTable::MesureTitresColonnes(int32_t* pnLargeurs) {
  if (!pclGetStyleTable()) return;
  CContexteMesureEcran contexte;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) pnLargeurs[c] = std::max(pnLargeurs[c], nMesureTitre(contexte, c));
}

int32_t CChampTable::nMesureTitre(CContexteMesureEcran& contexte, int32_t nColonne) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle || !bIndiceColonneValide(nColonne)) return 0;
  CCadreImages& cadre = pclStyle->cadreEntete;
  const bool bIncline = m_dAngleEntete != 0.0;
  const wchar_t* pszTitre = m_tabColonnes[nColonne]->sGetTitre().pszOuVide();
  int32_t nLargeur = 0, nHauteur = 0;
  if (bIncline) {
    if (*pszTitre) {
      const ox::ColonneEnteteTable entete(*this, nColonne);
      SIZE taille{};
      cadre.MesureLibelleOblique(contexte, &taille, pszTitre, &entete);
      nLargeur = taille.cx;
    }
  } else {
    cadre.MesureLibelle(contexte, pszTitre, 0, &nLargeur, &nHauteur);
  }
  nLargeur += nDpiDepuis96(kMargeTitre) + 2 * cadre.nEpaisseurEtat();
  // The table has no sort picture of its own: the default arrow's room.
  if (!bIncline && bColonneTriable(nColonne)) nLargeur += nDpiDepuis96(kLargeurFlecheTri);
  // In a sort on several columns the title of each key shows its rank beside the arrow.
  if (!bIncline && m_tabColonnes[nColonne]->m_bTriable && m_tabTriMultiple.nNombre() > 1) {
    if (const int32_t nCle = nChercheTriMultiple(nColonne); nCle >= 0) {
      cadre.nRangTri = nCle + 1;
      nLargeur += cadre.TailleRangTri(contexte).cx;
      cadre.nRangTri = 0;
    }
  }
  return nLargeur;
}

bool CChampTable::bTitreTientEntete(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->sGetTitre().bVide()) return true;
  // A title that another one swallows, or of a column of zero width, shows nothing to cut.
  const int32_t nPlace = nGetLargeurTitre(nColonne);
  if (nPlace <= 0) return true;
  CContexteMesureEcran contexte;
  if (nMesureTitre(contexte, nColonne) <= nPlace) return true;
  // Titles that wrap in a header as high as they need are cut only past the most lines that it shows.
  if (bTitresMultilignes() && m_nHauteurEnteteForcee == ox::kTableHeaderHeightComputed && m_dAngleEntete == 0.0) {
    const int32_t nLignes = nGetNbLignesTitre(nColonne);
    return nLignes > 0 && nLignes < ox::kTableTitleLinesMax;
  }
  return false;
}

void CChampTable::MesureLigne(CContexteDessin& contexte, int64_t nLigne, int32_t* pnLargeurs) {
  CStyleTexte* pclStyle = pclGetStyleLigne(0);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstAffichee()) continue;
    CCelluleTable* pclCellule = pclGetCellule(c, nLigne, 0);
    if (!pclCellule) continue;
    DecideTexteRiche(colonne, pclCellule->valeur);
    pnLargeurs[c] = std::max(pnLargeurs[c], nMesureCellule(contexte, nLigne, c, c, pclStyle, pclCellule->valeur));
  }
}

void CChampTable::DecideTexteRiche(CColonne& colonne, const CValeur& valeur) {
  if (!colonne.m_bTexteRicheADecider || !bCommenceParRTF(valeur)) return;
  if (CChamp* pclCellule = colonne.pclGetChampCellule()) {
    CValeur oui(1);
    pclCellule->bSetProprieteParId(Property::RichText, oui, nullptr);
  }
  colonne.m_bTexteRicheADecider = 0;
}

int32_t CChampTable::nMesureCellule(CContexteDessin& contexte, int64_t /*nLigne*/, int32_t nColonne,
                                    int32_t /*nColonne2*/, CStyleTexte* pclStyle, const CValeur& valeur) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  return m_tabColonnes[nColonne]->nGetLargeurContenu(contexte, pclStyle, valeur, 0);
}

void CChampTable::RepartitLargeurRestante(int32_t* pnLargeurs, bool bColonnesAjusteesSeules) {
  if (nGetColonneEtiree(0) != -1) return;
  RECT client{};
  GetRectClient(client);
  int32_t nTotal = ox::nLargeurSelecteur(*this);
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee()) nTotal += pnLargeurs[c];
  const int32_t nReste = (m_bTransposee ? client.bottom - client.top : client.right - client.left) - nTotal;
  if (nReste <= 0) return;
  const int32_t n = bColonnesAjusteesSeules ? nGetNbColonnesAjustables() : nGetNbColonnesVisibles();
  if (n == 0) return;
  int32_t nPlus = nReste % n;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0) continue;
    const CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstAffichee() || (bColonnesAjusteesSeules && !colonne.m_bAjustementAuto)) continue;
    pnLargeurs[c] += nReste / n + (nPlus > 0 ? 1 : 0);
    if (nPlus > 0) --nPlus;
  }
}

void CChampTable::AjusteLargeursColonnes(bool bDepuisSource, bool bColonnesAjusteesSeules) {
  if (m_nNbColonnes == 0) return;
  CContexteMesureEcran contexte;
  const bool bAscenseurAvant = bBesoinAscenseurHorizontal(ox::nLargeurTable(*this));
  std::vector<int32_t> largeurs(static_cast<size_t>(m_nNbColonnes));
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    largeurs[c] = ox::nLargeurMinEffective(*this, *m_tabColonnes[c], nGetZoom());
  MesureTitresColonnes(largeurs.data());
  if (bDepuisSource) {
    bMesureSurSource(largeurs.data(), pclContexteSource());
  } else if (m_nModeContenu == ox::kListRowsBound) {
    const int64_t nFin = std::min(m_nPremiereLigneVisible + m_nNbLignesAffichees, nGetNbLignes());
    for (int64_t n = std::max<int64_t>(m_nPremiereLigneVisible, 0); n < nFin; ++n)
      MesureLigne(contexte, n, largeurs.data());
  } else {
    for (int64_t n = 0; n < nGetNbLignes(); ++n) MesureLigne(contexte, n, largeurs.data());
  }
  if (bColonnesAjusteesSeules)
    for (int32_t c = 0; c < m_nNbColonnes; ++c)
      if (!m_tabColonnes[c]->m_bAjustementAuto) largeurs[c] = m_tabColonnes[c]->nGetValeurZoom();
  RepartitLargeurRestante(largeurs.data(), bColonnesAjusteesSeules);
  const int32_t nLimite = hGetHwnd() ? ox::nLargeurTable(*this) : nDpiDepuis96(Geometrie().nLargeur);
  const int32_t nZoom = nGetZoom() > 0 ? nGetZoom() : 100;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (bColonnesAjusteesSeules && !colonne.m_bAjustementAuto) continue;
    const int32_t nLargeur =
        std::min(std::max(largeurs[c], ox::nLargeurMinEffective(*this, colonne, nGetZoom())), nLimite);
    colonne.m_nLargeur = nVersZoom100(nLargeur, nZoom);
    colonne.m_nLargeurRefAncrage = MulDiv(nLargeur, 100, nZoom);
  }
  if (!hGetHwnd()) return;
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  Rafraichit();
  CalculeDefilementHorizontal();
  if (bBesoinAscenseurHorizontal(ox::nLargeurTable(*this)) != bAscenseurAvant) MetAJourAscenseurs();
  RedimensionneTable(0, 0, 0);
  RedessineZoneDonnees();
  DessineBandeEntete();
  InvalideTout(0);
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c >= 0) m_tabColonnes[c]->AdapteTailleCellule(m_tabColonnes[c]->nGetValeurZoom(), 0);
  }
  PlaceFenetresInternesLignes();
}

bool CChampTable::bGetLargeursOptimales(void* /*pclContexteExecution*/, CValeur& valeur, int32_t nNombre) {
  // `valeur` is the first of `nNombre` entries: all 0 unless the source could be read. The records are read through
  // the table's data context, whatever execution context asks.
  CValeur* pclResultats = &valeur;
  for (int32_t i = 0; i < nNombre; ++i) pclResultats[i].SetEntier(0);
  std::vector<int32_t> largeurs(static_cast<size_t>(m_nNbColonnes), 0);
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    largeurs[c] = ox::nLargeurMinEffective(*this, *m_tabColonnes[c], nGetZoom());
  MesureTitresColonnes(largeurs.data());
  if (!bMesureSurSource(largeurs.data(), pclContexteSource())) return false;
  for (int32_t i = 0; i < std::min(nNombre, m_nNbColonnes); ++i) pclResultats[i].SetEntier(largeurs[i]);
  return true;
}

// ---- Widths from the records of a data source

bool CChampTable::bMesureSurSource(int32_t* pnLargeurs, CContexteQF* pclContexte) {
  bool bLu = false;
  bool bLiee = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstLiee() || colonne.bEstLieeFormule()) continue;
    bLiee = true;
    bLu = bMesureEnregistrementsSource(m_sSource.pszOuVide(), colonne.pszGetNomLiaison(), pnLargeurs, pclContexte);
  }
  if (!bLiee) bLu = bMesureEnregistrementsSource(m_sSource.pszOuVide(), L"", pnLargeurs, pclContexte);
  return bLu;
}

bool CChampTable::bMesureEnregistrementsSource(const wchar_t* pszSourceName, const wchar_t* pszItemName,
                                               int32_t* pnLargeurs, CContexteQF* pclContexte) {
  if (!pclContexte) return false;
  // The measure leaves the source on the record it was on: the program reads on from there.
  int32_t nPosition = -1;
  const wchar_t* pszOrdre = pclContexte->pszOrdreCourant(pszSourceName);
  const bool bPosition = pclContexte->bSauvePosition(&nPosition, pszSourceName, pszOrdre ? pszOrdre : L"") != 0;
  bool bLu = pclContexte->bLitPremier(pszSourceName, pszItemName, kLectureMesure) != 0;
  if (bLu) {
    CContexteMesureEcran contexte;
    for (int32_t n = 0; n < kEnregistrementsMesures; ++n) {
      // A read past the last record lands on none: the source has ended.
      int64_t nNumero = 0;
      if (!pclContexte->bNumeroCourant(pszSourceName, &nNumero)) break;
      for (int32_t c = 0; c < m_nNbColonnes; ++c)
        pnLargeurs[c] = std::max(pnLargeurs[c], nMesureValeurSource(contexte, c, pclContexte, pszSourceName));
      if (!pclContexte->bLitSuivant(pszSourceName, pszItemName, kLectureSuivanteMesure)) break;
    }
  }
  if (bPosition) pclContexte->bRestaurePosition(nPosition, ox::kQfRestoreRelease);
  return bLu;
}

int32_t CChampTable::nMesureValeurSource(CContexteDessin& contexte, int32_t nColonne, CContexteQF* pclContexte,
                                         const wchar_t* pszSourceName) {
  if (!pclContexte || !bIndiceColonneValide(nColonne)) return 0;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (!colonne.bEstLiee() || colonne.bEstLieeFormule()) return 0;
  IRubriqueQF* pclRubrique = pclContexte->pclGetRubrique(pszSourceName, colonne.pszGetNomLiaison());
  if (!pclRubrique) return 0;
  // An element column reads its own element of the array item.
  const int32_t nIndice = colonne.m_clLien.nIndice();
  CValeur valeur;
  CXError erreur;
  const bool bLue = pclRubrique->bLitValeur(&valeur, nIndice > 0 ? nIndice : -1, &erreur) != 0;
  pclRubrique->nLibere();
  if (!bLue) return 0;
  DecideTexteRiche(colonne, valeur);
  return nMesureCellule(contexte, 0, nColonne, nColonne, pclGetStyleLigne(0), valeur);
}
