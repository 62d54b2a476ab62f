// The list painter: the frame and background of a list box, its rows one column or several, the text of a row in
// its state's colours with its tab columns, the caret row's focus rectangle, the size grip of resizable drop-down
// lists, the off-screen copy of the rows and the row-change listener.
#include "controls/list/list/list_painter.h"
#include "controls/list/list/row_height_scale.h"

#include <wchar.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "masks/mask.h"

namespace {
// The drop-down of a combo box that sits in a column of a table, a tree table or a tree view.
bool bDeroulanteEnColonne(CChampListe& liste) {
  CChampCombo* pclCombo = liste.m_pclComboProprietaire;
  const CChamp* pclHote = pclCombo ? pclCombo->Hierarchie().pclProprietaire : nullptr;
  if (!pclHote) return false;
  const int32_t nType = pclHote->nGetTypeChamp();
  return nType == ox::nIdType(ox::ControlType::Table) || nType == ox::nIdType(ox::ControlType::HierarchicalTable) ||
         nType == ox::nIdType(ox::ControlType::TreeView);
}

// The escape character that starts the mark-up sequences of a row text, and the letters that follow it.
constexpr wchar_t kEchappement = L'\x1B';
constexpr wchar_t kSequenceValeurCachee = L'K';  // a hidden value between two of these
constexpr wchar_t kSequenceGras = L'B';

// Shades of the row drawing: the window background of a normal row becomes the 3D face in a greyed row, whose
// text takes the greyed text shade.
constexpr uint32_t kFondLigneGrisee = 0xF2000000;
constexpr uint32_t kTexteLigneGrisee = 0xF3000000;

// The text kind of a rich-text style.
constexpr int32_t kGenreTexteRiche = 2;

// The redraw mode of a row whose selection changed.
constexpr uint32_t kRedessineSelection = 0x80;

// The line between the recent-selection band and the rows: the 3D shadow.
constexpr uint32_t kSeparateurHistorique = ox::kCouleur3DOmbre;

// A combo's drop-down list is filled white when it has no background colour of its own.
constexpr uint32_t kFondDeroulante = ox::kBlanc;

bool bContientSequence(const wchar_t* pszTexte, wchar_t cLettre) {
  for (const wchar_t* p = wcschr(pszTexte, kEchappement); p; p = wcschr(p + 1, kEchappement))
    if (p[1] == cLettre) return true;
  return false;
}

// The fonts whose first pixel column is ink: a row in one of them gets a pixel of margin.
bool bPoliceSansApproche(CStyleTexte& style) {
  LOGFONTW police{};
  style.GetLogFont(police);
  for (const wchar_t* pszNom : {L"Tahoma", L"Verdana", L"Arial"})
    if (_wcsicmp(police.lfFaceName, pszNom) == 0) return true;
  return false;
}

// The colour of the bars' corner where the grip stands: the list's background colour, else its style element's
// corner colour, else white; the default colour and no colour fall to the next.
uint32_t nCouleurCoin(CChampListe& liste) {
  uint32_t nCouleur = ox::kCouleurDefaut;
  liste.CChamp::GetCouleurFond(nCouleur);
  if (!bCouleurParDefaut(nCouleur)) return nCouleur;
  const CElementStyleListe* pclStyle = liste.pclGetStyleListe();
  if (pclStyle && !bCouleurParDefaut(pclStyle->nCouleurCoin)) return pclStyle->nCouleurCoin;
  return ox::kBlanc;
}
}  // namespace

// ---- The row-change listener

void CRafraichissementListe::Signale(intptr_t, intptr_t, intptr_t) {}

void CRafraichissementListe::LignesEffacees() {
  CChampListe* pclListe = m_peintre.pclGetListe();
  if (!pclListe) return;
  pclListe->Invalide(nullptr, 0);
  pclListe->MetAJourFenetre();
}

void CRafraichissementListe::LigneSupprimee(int64_t nLigne) {
  CChampListe* pclListe = m_peintre.pclGetListe();
  if (!pclListe) return;
  pclListe->RedessineDepuisLigne(nLigne);
  // Free row places under the last shown row, a partial last row counting as taken.
  int32_t nLibres = pclListe->m_nNbLignesPage - pclListe->m_nNbLignesAffichees;
  if (pclListe->m_bDerniereLignePartielle && pclListe->m_nNbLignesAffichees > 0) --nLibres;
  if (nLibres >= 1 && !pclListe->bEstEnHaut()) pclListe->DefileHaut(0);
}

void CRafraichissementListe::SelectionModifiee(int64_t nLigne, int32_t /*nDeselectionnee*/) {
  if (CChampListe* pclListe = m_peintre.pclGetListe()) pclListe->RedessineLigne(nLigne, kRedessineSelection);
}

// ---- Life

CPeintreListe::CPeintreListe(CChampListe* pclListe) : CVueChamp_Win32(pclListe) {}

CPeintreListe::~CPeintreListe() = default;

CChampListe* CPeintreListe::pclGetListe() const { return static_cast<CChampListe*>(m_pclChamp); }

void CPeintreListe::RectanglesDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide) {
  defile = coupe = invalide = RECT{};
  if (CChampListe* pclListe = pclGetListe()) pclListe->CalculeRectsDefilement(dy, defile, coupe, invalide);
}

void CPeintreListe::SetConvertisseur(CMasque* pclConvertisseur) { m_pclConvertisseur.reset(pclConvertisseur); }

void CPeintreListe::LacheConvertisseur() { m_pclConvertisseur.reset(); }

void CPeintreListe::CreeBrosseFond() {
  if (!m_pclChamp) return;
  m_hBrosseFond.reset();
  uint32_t nCouleur = ox::kCouleurDefaut;
  m_pclChamp->GetCouleurFond(nCouleur);
  m_hBrosseFond.reset(hCreeBrosse(nCouleur));
}

void CPeintreListe::LibereBrosseFond() { m_hBrosseFond.reset(); }

void CPeintreListe::GetRectClientContexte(const CContexteDessin& contexte, RECT& rect) const {
  GetRectClient(rect);
  contexte.DecaleRect(rect);
}

// ---- The control whole

void CPeintreListe::Dessine(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC) return;
  CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
  if (!pclStyle) return;
  const ox::ControlGeometry& geometrie = pclListe->Geometrie();
  // The border of the rows lies inside the frame with its caption.
  CCadreLibelle& cadre = pclStyle->cadre();
  cadre.SetRectExterieur(RECT{0, 0, geometrie.nLargeur, geometrie.nHauteur});
  RECT interieur{};
  cadre.GetRectInterieur(cadre.GetRectExterieur(), &interieur);
  pclStyle->cadreLigne.SetRect(interieur);
  {
    const ox::ScopedDcState barres(contexte.hDC, pclListe->ExclutBarres(contexte.hDC));
    pclListe->PeintCadreEtTexte(contexte);
    DessineCadreListe(contexte);
  }
  pclListe->PeintBarreVerticale(contexte);
  pclListe->PeintBarreHorizontale(contexte);
  if (pclListe->bEstEnPopup()) DessineCoin(contexte);
}

int32_t CPeintreListe::nEtatThemeCadre() {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return ox::kListThemeNormal;
  if (pclListe->bEstSansSaisie()) return ox::kListThemeReadOnly;
  // A column control that a table or a looper fills with a row's values keeps the normal state with the focus.
  return pclListe->bAFocus() && !pclListe->bChargeParLigne() ? ox::kListThemeFocused : ox::kListThemeNormal;
}

bool CPeintreListe::bCadreTheme() {
  CChampListe* pclListe = pclGetListe();
  return pclListe && pclListe->bUtiliseThemeSysteme() && pclListe->bAFenetreSysteme() && bThemeActif();
}

void CPeintreListe::DessineCadreListe(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC) return;
  CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
  if (!pclStyle) return;
  if (bCadreTheme()) {
    const HTHEME_OX hTheme =
        m_themeCadre.hGetTheme(pclListe->hGetHwnd(), L"EDIT", pclListe->nDpiDepuis96(ox::kDpiReference));
    if (hTheme && ox::gTheme.DrawThemeBackground) {
      RECT zone = pclStyle->cadreLigne.GetRect();
      contexte.DecaleRect(zone);
      ox::gTheme.DrawThemeBackground(hTheme, contexte.hDC, ox::kListThemePart, nEtatThemeCadre(), &zone, nullptr);
      return;
    }
  }
  pclStyle->cadreLigne.Dessine(contexte);
}

void CPeintreListe::DessineCoin(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC) return;
  CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
  if (!pclStyle) return;
  const ox::ControlGeometry& geometrie = pclListe->Geometrie();
  const int32_t W = geometrie.nLargeur;
  const int32_t H = geometrie.nHauteur;
  const int32_t b = pclStyle->cadre().nLargeurBordure();
  const int32_t g = pclListe->nDpiDepuis96(ox::kListGripSize);
  RECT poignee{W - g - b, H - g - b, W - b, H - b};
  int32_t nVerticale = std::max(ox::kListGripSize, W - 2 * b - geometrie.nLargeurClient);
  int32_t nHorizontale = std::max(ox::kListGripSize, H - 2 * b - geometrie.nHauteurClient);
  if (pclListe->bAFenetreSysteme()) {
    const LONG_PTR nStyle = GetWindowLongPtrW(pclListe->hGetHwnd(), GWL_STYLE);
    if (nStyle & WS_VSCROLL) nVerticale = pclListe->nLargeurBarreVerticale();
    if (nStyle & WS_HSCROLL) nHorizontale = pclListe->nHauteurBarreHorizontale();
  }
  RECT coin{W - nVerticale - b, H - nHorizontale - b, W - b, H - b};
  const uint32_t nCouleur = nCouleurCoin(*pclListe);
  // The context's fill moves its rectangle by the origin itself; the system's grip does not.
  contexte.RemplitRect(coin, nCouleur);
  contexte.DecaleRect(poignee);
  // The grip is the one a status bar draws.
  DrawFrameControl(contexte.hDC, &poignee, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

// ---- The client area

void CPeintreListe::PeintContenu(CContexteDessin& contexte) {
  DessineContenu(contexte);
  DessinePoigneeClient(contexte);
}

void CPeintreListe::DessinePoigneeClient(CContexteDessin& contexte) {
  // A resizable drop-down, a combo's or an edit's, has its size grip in the client area's bottom-right corner: the
  // room its rows leave free (`CChampListe::AjusteRectClientBas`/`Droite`), under the upright bar's end, or the
  // bars' corner when both show.
  // Unlike the table's fixed 12-pixel grip, drawn only without bars, this one is scaled as its hit area is and is
  // drawn beside shown bars too, in every client paint of a resizable drop-down.
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC || !pclListe->bPoigneeRedimensionnement()) return;
  const RECT coin = pclListe->RectCoinPoignee();
  const int32_t g = pclListe->nDpiDepuis96(ox::kListGripSize);
  contexte.RemplitRect(coin, nCouleurCoin(*pclListe));
  RECT poignee{coin.right - g, coin.bottom - g, coin.right, coin.bottom};
  contexte.DecaleRect(poignee);
  DrawFrameControl(contexte.hDC, &poignee, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void CPeintreListe::DessineContenu(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC) return;
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  uint32_t nCouleur = ox::kCouleurDefaut;
  pclListe->CChamp::GetCouleurFond(nCouleur);
  if (bCouleurParDefaut(nCouleur) && pclListe->m_pclComboProprietaire) contexte.RemplitRect(client, kFondDeroulante);
  if (pclListe->bDessinComplet(contexte)) {
    if (pclListe->bMultiColonne())
      DessineLignesMultiColonne(contexte);
    else
      DessineLignes(contexte);
  } else if (pclListe->bAFenetreSysteme()) {
    // The native window prints the rows it mirrors, each drawn back through the owner-drawn item message.
    pclListe->ProcDefaut(pclListe->hGetHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(contexte.hDC),
                         ox::kListPrintClientFlags);
  }
  contexte.RestaureDC(nEtat, 0);
}

void CPeintreListe::DessineLignes(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return;
  const int32_t nLargeur = pclListe->Geometrie().nLargeurClient;
  int32_t y = -pclListe->m_nDecalagePixels;
  if (pclListe->bHistoriqueSelectionAffichee()) y = DessineHistorique(contexte, y);
  for (int32_t i = 0; i < pclListe->m_nNbLignesAffichees; ++i) {
    const int64_t nLigne = pclListe->m_nPremiereLigneVisible + i;
    const int32_t h = pclListe->nHauteurLigne(nLigne);
    RECT rect{0, y, nLargeur, y + h};
    if (contexte.bRectVisible(&rect)) DessineLigne(nLigne, contexte, 0, y, false);
    y += h;
  }
}

int32_t CPeintreListe::DessineHistorique(CContexteDessin& contexte, int32_t y) {
  CChampListe* pclListe = pclGetListe();
  const CBandeHistoriqueListe* pclBande = pclListe ? pclListe->m_pclHistoriqueSelection : nullptr;
  if (!pclBande) return y;
  const int32_t nLargeur = pclListe->Geometrie().nLargeurClient;
  // The shown entries, one under the other, each drawn as the row it stands for.
  for (int32_t i = std::max(pclBande->m_nPremiereAffichee, 0); i < pclBande->nGetNbEntrees(); ++i) {
    const int64_t nLigne = pclBande->nGetEntree(i);
    const int32_t h = pclListe->nHauteurLigne(nLigne);
    RECT rect{0, y, nLargeur, y + h};
    if (contexte.bRectVisible(&rect)) DessineLigne(nLigne, contexte, 0, y, false);
    y += h;
  }
  // The separator between the band and the rows: two lines on the list's background, short of each side by one.
  uint32_t nFond = 0;
  pclListe->GetCouleurFondListe(nFond);
  contexte.RemplitRect(RECT{0, y, nLargeur, y + ox::kRecentBandSeparator}, nFond);
  for (const int32_t yLigne : {y, y + ox::kRecentBandSeparator / 2})
    contexte.RemplitRect(RECT{1, yLigne, std::max(nLargeur - 1, 1), yLigne + 1}, kSeparateurHistorique);
  return y + ox::kRecentBandSeparator;
}

void CPeintreListe::DessineLignesMultiColonne(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return;
  const int32_t nHauteurClient = pclListe->Geometrie().nHauteurClient;
  int32_t x = 0;
  int32_t y = 0;
  for (int32_t i = 0; i < pclListe->m_nNbLignesAffichees; ++i) {
    const int64_t nLigne = pclListe->m_nPremiereLigneVisible + i;
    const int32_t h = pclListe->nHauteurLigne(nLigne);
    const int32_t w = pclListe->nGetLargeurColonne();
    RECT rect{x, y, x + w, y + h};
    if (contexte.bRectVisible(&rect)) DessineLigne(nLigne, contexte, x, y, false);
    y += h;
    // The next row starts a new column when one more of this height would pass the bottom.
    if (y + h > nHauteurClient) {
      y = 0;
      x += w;
    }
  }
}

void CPeintreListe::DessineFocus(CContexteDessin& contexte) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !contexte.hDC) return;
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  int64_t nLigne = pclListe->m_nLigneCurseur;
  // A list without a caret row shows where the focus is on its first row.
  if (nLigne == -1) nLigne = 0;
  if (pclListe->m_nLigneCurseur == -1 || pclListe->bLigneVisibleEntiere(nLigne, 0)) {
    RECT rect{};
    pclListe->RectangleLigne(nLigne, rect);
    contexte.DecaleRect(rect);
    DrawFocusRect(contexte.hDC, &rect);
  }
  contexte.RestaureDC(nEtat, 0);
}

// ---- One row

void CPeintreListe::DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe) return;
  ox::RowRecord* pclLigne = pclListe->pclGetLigne(nLigne);
  if (!pclLigne) return;
  auto* pclAttributsLigne = static_cast<CAttributsLigne*>(pclLigne->pObjet);
  const wchar_t* pszTexte = pclListe->pszGetTexteLigne(nLigne);
  ox::InfoDessinLigne etat;
  etat.bMesure = bMesure;
  etat.bSelectionnee = pclListe->bEstLigneSelectionnee(nLigne);
  bool bTient = true;
  if (contexte.nDrapeaux & ox::kListDrawDetached) {
    // Off its window a row keeps its look but not the background of its normal style.
    CElementStyleListe* pclStyle = pclListe->pclGetStyleListe();
    const CAttributsLigne* pclSource = pclAttributsLigne ? pclAttributsLigne : (pclStyle ? &pclStyle->ligne : nullptr);
    if (!pclSource) return;
    CAttributsLigne copie(pclListe->pclGetMesure());
    copie.Copie(*pclSource);
    copie.styleNormal.SetCouleurFond(ox::kCouleurDefaut);
    bTient = DessineTexteLigne(nLigne, pszTexte, contexte, x, y, pclListe->nGetLargeurColonne(), etat, &copie);
  } else {
    etat.bGrisee = pclListe->bEstInactif() || (pclLigne->nDrapeaux & ox::kRowSkippedByRange);
    // A row's attributes hold no escape-sequence runs of their own in a list box.
    etat.pclSequences = nullptr;
    bTient =
        DessineTexteLigne(nLigne, pszTexte, contexte, x, y, pclListe->nGetLargeurColonne(), etat, pclAttributsLigne);
  }
  // The row may have gone during the drawing (a converter's code); its record is asked again.
  if (ox::RowRecord* pclApres = pclListe->pclGetLigne(nLigne))
    pclApres->nReserve = !bMesure ? ox::kRowTextDrawn : bTient ? ox::kRowTextFits : ox::kRowTextTooWide;
}

bool CPeintreListe::DessineTexteLigne(int64_t nLigne, const wchar_t* pszTexte, CContexteDessin& contexte, int32_t x,
                                      int32_t y, int32_t nLargeur, ox::InfoDessinLigne& etat,
                                      CAttributsLigne* pclAttributs) {
  CChampListe* pclListe = pclGetListe();
  if (!pszTexte || !pclListe) return true;
  CChaine sConverti;
  if (m_pclConvertisseur) {
    CChaine sSource;
    const wchar_t* pszSource = pszTexte;
    const wchar_t* pszMarque = wcschr(pszTexte, kEchappement);
    if (pszMarque && pszMarque[1] == kSequenceValeurCachee) {
      // The text shown is what remains of the marked-up text.
      CDessinTexteBalise::ExtraitTexte(pszTexte, sSource, 0);
      pszSource = sSource.pszOuVide();
    }
    // TODO(bridge): the runtime's reserved text of its value table's first entry is shown unconverted.
    if (!m_pclConvertisseur->bFormateAffichage(pszSource, sConverti, nullptr)) sConverti.Affecte(pszSource);
    pszTexte = sConverti.pszOuVide();
  }
  const bool bTabulations =
      pclListe->m_bColonnesTabulation && !wcschr(pszTexte, kEchappement) && wcschr(pszTexte, ox::kListTabCharacter);
  if (!bTabulations) return DessineTexteCellule(nLigne, pszTexte, contexte, x, y, nLargeur, etat, pclAttributs, 0);

  // Piece i of the text lies at x + the widths of the tab columns before it; a zero width stops the row there.
  bool bTient = true;
  int32_t nDecalage = 0;
  int32_t i = 0;
  CChaine sMorceau;
  for (const wchar_t* pszMorceau = pszTexte; pszMorceau; ++i) {
    if (i > 0) {
      const int32_t nColonne = i - 1 < ox::kListTabColumns ? pclListe->m_tabLargeursTabulation[i - 1] : 0;
      if (nColonne == 0) break;
      nDecalage += nColonne;
    }
    const wchar_t* pszFin = wcschr(pszMorceau, ox::kListTabCharacter);
    if (pszFin)
      sMorceau.AffecteN(pszMorceau, static_cast<int32_t>(pszFin - pszMorceau));
    else
      sMorceau.Affecte(pszMorceau);
    int32_t nLargeurMorceau = nLargeur;
    if (*pszMorceau == ox::kListRichTextMark) {
      const int32_t nPropre = i < ox::kListTabColumns ? pclListe->m_tabLargeursTabulation[i] : 0;
      nLargeurMorceau = nPropre != 0 ? nPropre : nLargeur - nDecalage - x;
    }
    bTient = DessineTexteCellule(nLigne, sMorceau.pszOuVide(), contexte, x + nDecalage, y, nLargeurMorceau, etat,
                                 pclAttributs, 0);
    pszMorceau = pszFin ? pszFin + 1 : nullptr;
  }
  return bTient;
}

bool CPeintreListe::DessineTexteCellule(int64_t /*nLigne*/, const wchar_t* pszTexte, CContexteDessin& contexte,
                                        int32_t x, int32_t y, int32_t nLargeur, ox::InfoDessinLigne& etat,
                                        CAttributsLigne* pclAttributs, int32_t nHauteur) {
  CChampListe* pclListe = pclGetListe();
  if (!pszTexte || !pclListe) return true;
  CElementStyleListe* pclStyleListe = pclListe->pclGetStyleListe();
  if (!pclStyleListe) return true;
  CAttributsLigne& defaut = pclStyleListe->ligne;
  x -= pclListe->m_nPositionHorizontale;
  if (defaut.styleNormal.nGetRTF() != 0 && !pclListe->bMultiColonne())
    nLargeur = std::max(nLargeur, pclListe->m_nLargeurDefilable);
  else
    nLargeur += pclListe->m_nPositionHorizontale;  // the right edge stays where the unscrolled row ends

  CAttributsLigne& attributs = pclAttributs ? *pclAttributs : defaut;
  int32_t h =
      pclAttributs ? ox::nHauteurLigneAEchelle(*pclListe, pclAttributs->nHauteur) : pclListe->nHauteurLigneDefaut();
  if (nHauteur != 0) h = nHauteur;
  RECT rect{x, y, x + nLargeur, y + h};
  if (!contexte.bRectVisible(&rect)) return true;

  CStyleTexte& style = etat.bSelectionnee ? attributs.styleSecond : attributs.styleNormal;
  style.SetRect(rect);
  if (pclAttributs) style.SetRTF(defaut.styleNormal.nGetRTF(), style.pclGetProprietaireRTF());

  uint32_t nFond = style.nGetCouleurFond();
  if (etat.bGrisee && nFond == ox::kCouleurFondFenetre) nFond = kFondLigneGrisee;
  if (pclListe->bCadreStyleOpaque() && !etat.bSelectionnee && !pclAttributs) nFond = ox::kCouleurDefaut;

  if (etat.bMesure) {
    if (bContientSequence(pszTexte, kSequenceGras)) return true;
    int32_t nMesure = 0;
    int32_t nHauteurTexte = 0;
    style.Mesure(&contexte, pszTexte, &nMesure, &nHauteurTexte, 0);
    return nMesure <= nLargeur;
  }

  contexte.RemplitRect(rect, nFond);

  if (style.nGetRTF() == 0) {
    int32_t m = pclListe->nDpiDepuis96(pclStyleListe->nGetMargeTexte());
    if (m == 0 && bPoliceSansApproche(style)) m = 1;
    // The drop-down of a combo box in a column lines its texts up with the column's cells.
    if (bDeroulanteEnColonne(*pclListe)) m = 0;
    rect.left += m;
    style.SetRect(rect);
  }
  // The row's background is filled already: the text draws on it.
  const uint32_t nFondStyle = style.nGetCouleurFond();
  style.SetCouleurFond(ox::kCouleurDefaut);
  const uint32_t nTexteStyle = style.nGetCouleur();
  if (etat.bGrisee) style.SetCouleur(kTexteLigneGrisee);

  if (wcschr(pszTexte, kEchappement)) {
    CDessinTexteBalise balise(&style, pszTexte);
    balise.Dessine(&contexte, 0, 0, &rect);
  } else if (*pszTexte == ox::kListRichTextMark) {
    const int32_t nGenre = style.nGetRTF();
    CChamp* pclProprietaire = style.pclGetProprietaireRTF();
    style.SetRTF(kGenreTexteRiche, pclProprietaire ? pclProprietaire : pclListe);
    style.Dessine(&contexte, pszTexte + 1, etat.bGrisee != 0);
    style.SetRTF(nGenre, pclProprietaire);
  } else {
    style.Dessine(&contexte, pszTexte, etat.bGrisee != 0);
  }

  if (etat.bGrisee) style.SetCouleur(nTexteStyle);
  style.SetCouleurFond(nFondStyle);
  return true;
}

// ---- Off screen

void CPeintreListe::DessineHorsEcran() {
  CChampListe* pclListe = pclGetListe();
  if (!pclListe || !pclListe->bAFenetreSysteme()) return;
  const ox::WindowDc dc(pclListe->hGetHwnd());
  const ox::ControlGeometry& geometrie = pclListe->Geometrie();
  m_clTampon.Libere();
  if (!m_clTampon.bCree(dc.get(), geometrie.nLargeurClient, geometrie.nHauteurClient, 0, 0)) return;
  CContexteDessin contexte(m_clTampon.hDC, POINT{}, 0);
  DessineContenu(contexte);
  contexte.LiberePeintre();
}

void CPeintreListe::CopieHorsEcran(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC || !m_clTampon.hDC) return;
  RECT client{};
  GetRectClientContexte(contexte, client);
  BitBlt(contexte.hDC, client.left, client.top, client.right - client.left, client.bottom - client.top, m_clTampon.hDC,
         0, 0, SRCCOPY);
}

// ---- The list's focus

void CChampListe::DessineRectFocus(CContexteDessin& contexte, int32_t /*nRetrait*/) {
  if (CPeintreListe* pclPeintre = pclGetPeintre()) pclPeintre->DessineFocus(contexte);
}
