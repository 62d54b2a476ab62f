// The closed combo's drawing: the field, its value (the current row, in the drop-down's row drawing), the
// drop-down button and the focus rectangle, with visual styles when they are active and classic drawing otherwise.
#include "controls/list/combo/combo_view.h"

#include <wchar.h>
#include <wctype.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/theme_loader.h"

namespace {
// The frame kinds that a pressed or hot button takes for its drawing.
constexpr int32_t kGenreBoutonSurvol = 22;
constexpr int32_t kGenreBoutonEnfonceBordure = 21;
constexpr int32_t kGenreBoutonEnfonce = 2;
// The down arrow of the button, and its margin.
constexpr int32_t kFlecheBas = 2;
constexpr int32_t kMargeFleche = 4;

bool bCouleurDefinie(uint32_t nCouleur) { return nCouleur != ox::kCouleurDefaut && nCouleur != ox::kSansCouleur; }
}  // namespace

CVueChampCombo_Win32::CVueChampCombo_Win32(CChampCombo* pclCombo, int32_t) : CVueChamp_Win32(pclCombo) {}

CVueChampCombo_Win32::~CVueChampCombo_Win32() = default;

CChampCombo& CVueChampCombo_Win32::Combo() const { return *static_cast<CChampCombo*>(pclGetChamp()); }

bool CVueChampCombo_Win32::bBoutonPresse() {
  CChampCombo& combo = Combo();
  return combo.m_deroulement.bBoutonEnfonce && !combo.bEtatChargementLigne();
}

int32_t CVueChampCombo_Win32::nEtatThemeBouton() {
  CChampCombo& combo = Combo();
  if (bBoutonPresse()) return ox::kComboButtonPressed;
  if (!combo.bSaisieAutorisee() || combo.bEstInactif()) return ox::kComboButtonDisabled;
  const bool bSurvol = combo.bSourisDessus() || combo.m_deroulement.bSurvol ||
                       (combo.pclGetSaisie() && combo.pclGetSaisie()->bSourisDessus());
  return bSurvol && !combo.bEtatChargementLigne() ? ox::kComboButtonHot : ox::kComboButtonNormal;
}

bool CVueChampCombo_Win32::bDessineTheme(CContexteDessin& contexte) {
  CChampCombo& combo = Combo();
  CElementStyleCombo* pclStyle = combo.pclGetStyleCombo();
  const HWND hWnd = combo.hGetHwnd();
  if (!pclStyle || !pclStyle->bOption() || !hWnd || !bThemeActif()) return false;
  CTheme edit, bouton;
  if (!bOuvreTheme(edit, hWnd, L"EDIT") || !bOuvreTheme(bouton, hWnd, L"ComboBox")) return false;
  RECT client{};
  GetRectClient(client);
  nDessineFondTheme(edit, contexte.hDC, ox::kComboThemeEditPart, ox::kComboThemeEditState, client);
  RECT rectBouton{};
  combo.GetRectBouton(rectBouton);
  nDessineFondTheme(bouton, contexte.hDC, ox::kComboThemeButtonPart, nEtatThemeBouton(), rectBouton);
  return true;
}

void CVueChampCombo_Win32::PeintContenu(CContexteDessin& contexte) {
  CChampCombo& combo = Combo();
  combo.ExclutSaisieDuContexte(contexte.hDC, 0);
  if (bDessineTheme(contexte)) {
    DessineContenu(contexte, ox::kComboDrawNoBackground);
    return;
  }
  // The control's frame is the base's; the field's own frame lies inside it.
  CElementStyleCombo* pclStyle = combo.pclGetStyleCombo();
  RECT client{};
  GetRectClient(client);
  if (pclStyle) {
    CCadreLibelle& cadre = pclStyle->cadre();
    RECT champ = client;
    cadre.GetRectInterieur(client, &champ);
    CCadre& cadreChamp = pclStyle->cadreChamp;
    const uint32_t nFond = cadreChamp.nCouleurFond;
    // An image frame shows the picture of the combo's state; with a border and a picture of its own it draws that
    // picture over the default background.
    if (cadreChamp.nGenre == ox::kFrameImage) cadreChamp.SetEtatImageCourant(combo.nGetEtatImage());
    const CImageCadre* pclImage = cadreChamp.pclGetImageCadre();
    const bool bImage = cadreChamp.nGenre == ox::kFrameImage && cadreChamp.nLargeurBordure() > 0 && pclImage &&
                        pclImage->pclGetSource() && bCouleurDefinie(nFond);
    if (bImage) cadreChamp.nCouleurFond = ox::kCouleurDefaut;
    cadreChamp.SetRect(champ);
    cadreChamp.Dessine(contexte);
    if (bImage) cadreChamp.nCouleurFond = nFond;
  }
  DessineContenu(contexte, 0);
  RECT rectBouton{};
  combo.GetRectBouton(rectBouton);
  DessineBouton(contexte, rectBouton, combo.bEstInactif());
}

void CVueChampCombo_Win32::DessineContenu(CContexteDessin& contexte, uint32_t nDrapeaux) {
  CChampCombo& combo = Combo();
  // A combo with an edit part lets the edit draw the text.
  if (combo.pclGetSaisie() && combo.bEstSaisissable()) return;
  RECT client{};
  GetRectClient(client);
  RECT champ = client;
  if (CElementStyleCombo* pclStyle = combo.pclGetStyleCombo()) pclStyle->cadre().GetRectInterieur(client, &champ);
  champ.right -= combo.m_nLargeurBouton;
  if (IsRectEmpty(&champ)) return;
  if (combo.bEtatChargementLigne()) {
    DessineValeur(contexte, combo.m_ligne.clValeur2, champ, nullptr, combo.bEstInactif());
    return;
  }
  if (combo.m_ligne.nLigneCourante == -1) {
    if (!(nDrapeaux & ox::kComboDrawNoBackground))
      DessineFondLigne(contexte, champ, nullptr, combo.bAFocus(), combo.bEstInactif());
    return;
  }
  DessineLigneChamp(contexte, champ, combo.m_ligne.stLigneCourante, combo.bEstInactif(), nDrapeaux);
}

void CVueChampCombo_Win32::DessineFocus(CContexteDessin& contexte) {
  CChampCombo& combo = Combo();
  if (combo.pclGetSaisie() && combo.bEstSaisissable()) return;
  if (!combo.bAFocus()) return;
  CElementStyleCombo* pclStyle = combo.pclGetStyleCombo();
  if (pclStyle && (pclStyle->cadre().bImageCinqEtats() || pclStyle->cadre().bAPlusieursEtats())) return;
  // The rectangle goes round the field that shows the value, as the content is drawn: the drop-down button lies in
  // the client area, and a rectangle over the whole client area would run its dotted line across the button.
  RECT client{};
  GetRectClient(client);
  RECT champ = client;
  if (pclStyle) pclStyle->cadre().GetRectInterieur(client, &champ);
  champ.right -= combo.m_nLargeurBouton;
  InflateRect(&champ, -1, -1);
  contexte.DecaleRect(champ);
  DrawFocusRect(contexte.hDC, &champ);
}

void CVueChampCombo_Win32::DessineFondLigne(CContexteDessin& contexte, const RECT& rect, CStyleLigne*, bool bFocus,
                                            bool bDesactive) {
  CChampCombo& combo = Combo();
  CElementStyleCombo* pclStyle = combo.pclGetStyleCombo();
  if (!pclStyle || pclStyle->cadre().nGenre == ox::kFrameImage) return;
  uint32_t nCouleur = ox::kCouleurFondFenetre;
  if (combo.pclGetSaisie() && combo.bEstSaisissable()) {
    nCouleur = pclStyle->partieSaisie().cadre().nCouleurFond;
  } else if (bFocus) {
    nCouleur = pclStyle->liste().ligne.styleSecond.nGetCouleurFond();
  } else {
    nCouleur = pclStyle->liste().ligne.styleNormal.nGetCouleurFond();
  }
  if (!bCouleurDefinie(nCouleur)) nCouleur = ox::kCouleurFondFenetre;
  if (bDesactive && nCouleur == ox::kCouleurFondFenetre) nCouleur = ox::kCouleur3DFace;
  contexte.RemplitRect(rect, nCouleur);
}

void CVueChampCombo_Win32::DessineLigneChamp(CContexteDessin& contexte, const RECT& rect,
                                             const ox::RowRecord& enregistrement, bool bEtat, uint32_t nDrapeaux) {
  CChampCombo& combo = Combo();
  const bool bFocus = combo.bAFocus();
  if (!(nDrapeaux & ox::kComboDrawNoBackground)) DessineFondLigne(contexte, rect, nullptr, bFocus, bEtat);
  CChampListe* pclListe = combo.pclGetListe();
  CPeintreListe* pclPeintre = pclListe ? pclListe->pclGetPeintre() : nullptr;
  // The current row's record is the drop-down's: the combo says what text it stands for.
  CChaine sTexteLigne;
  const wchar_t* pszTexte = static_cast<const wchar_t*>(enregistrement.pDonnees);
  if (&enregistrement == &combo.m_ligne.stLigneCourante) {
    combo.GetTexteEnregistrement(enregistrement, sTexteLigne);
    pszTexte = sTexteLigne.psz();
  }
  if (!pclPeintre || !pszTexte) return;
  const int nEtat = SaveDC(contexte.hDC);
  RECT clip = rect;
  contexte.DecaleRect(clip);
  IntersectClipRect(contexte.hDC, clip.left, clip.top, clip.right, clip.bottom);
  ox::InfoDessinLigne etat;
  etat.bSelectionnee = bFocus ? 1 : 0;
  etat.bGrisee = bEtat ? 1 : 0;
  // The row's text is drawn at the field's top, the row height of the list centred in the field.
  const int32_t nHauteur =
      pclListe->nHauteurLigneDefaut96() > 0 ? combo.nDpiDepuis96(pclListe->nHauteurLigneDefaut96()) : 0;
  const int32_t y = rect.top + (rect.bottom - rect.top - nHauteur) / 2;
  pclPeintre->DessineTexteLigne(combo.m_ligne.nLigneCourante, pszTexte, contexte, rect.left, y, rect.right - rect.left,
                                etat, nullptr);
  RestoreDC(contexte.hDC, nEtat);
}

namespace {

// Whether a text is a whole number: digits, after an optional sign and blanks.
bool bTexteEntier(const wchar_t* pszTexte) {
  if (!pszTexte) return false;
  while (*pszTexte == L' ') ++pszTexte;
  if (*pszTexte == L'+' || *pszTexte == L'-') ++pszTexte;
  if (!iswdigit(*pszTexte)) return false;
  while (iswdigit(*pszTexte)) ++pszTexte;
  while (*pszTexte == L' ') ++pszTexte;
  return *pszTexte == 0;
}

}  // namespace

ox::RowRecord CVueChampCombo_Win32::EnregistrementPourTexte(const wchar_t* pszTexte, bool& bConstruit) {
  bConstruit = false;
  CChampCombo& combo = Combo();
  CChampListe* pclListe = combo.pclGetListe();
  ox::RowRecord enregistrement = ox::EnregistrementLigneVide();
  // A list box's row is its text: the text itself stands for the row.
  if (!pclListe || pclListe->nGetType() == ox::kListType) {
    enregistrement.pDonnees = const_cast<wchar_t*>(pszTexte);
    return enregistrement;
  }
  // A combo that holds the rows it shows by number: a number is the 1-based row whose text is drawn.
  if (combo.m_ligne.bTexteBalise && bTexteEntier(pszTexte)) {
    const int64_t nLigne = _wtoi64(pszTexte);
    if (nLigne >= 1 && nLigne <= pclListe->nGetNbLignes()) {
      enregistrement.pDonnees = const_cast<wchar_t*>(pclListe->pszGetTexteLigne(nLigne - 1));
      return enregistrement;
    }
  }
  // Otherwise the drop-down builds the row of the value as it builds its own rows; the caller frees it.
  enregistrement.pDonnees = pclListe->pDonneesLigneValeur(CValeur(pszTexte));
  bConstruit = true;
  return enregistrement;
}

void CVueChampCombo_Win32::DessineValeur(CContexteDessin& contexte, const CValeur& valeur, const RECT& rect,
                                         CStyleTexte*, bool bEtat) {
  CChampCombo& combo = Combo();
  CChampListe* pclListe = combo.pclGetListe();
  CValeur porteur;
  const wchar_t* pszValeur = valeur.nCode() != 0 ? pszValeurEnChaine(valeur, porteur, combo.nGetPageCode()) : nullptr;
  if (!pszValeur || !*pszValeur) {
    DessineFondLigne(contexte, rect, nullptr, false, bEtat);
    return;
  }
  bool bConstruit = false;
  ox::RowRecord enregistrement = EnregistrementPourTexte(pszValeur, bConstruit);
  // A variant combo that holds its rows by number, its list not filled by program: the value is the 1-based row of
  // the drop-down whose text is drawn.
  if (combo.nGetType() == ox::kComboVariantType && combo.m_ligne.bTexteBalise && !combo.bListeMemoire() && pclListe) {
    const int64_t nLigne = nValeurEntier64(valeur);
    if (nLigne >= 1 && nLigne <= pclListe->nGetNbLignes()) {
      if (bConstruit) pclListe->LibereLigne(enregistrement, 0);
      bConstruit = false;
      enregistrement = ox::EnregistrementLigneVide();
      enregistrement.pDonnees = const_cast<wchar_t*>(pclListe->pszGetTexteLigne(nLigne - 1));
    }
  }
  if (bConstruit && pclListe && pclListe->nGetType() == ox::kComboImageDropDownType) {
    // An image view's row holds its caption, which the field shows.
    ox::RowRecord texte = ox::EnregistrementLigneVide();
    CValeur porteurLegende;
    const auto* pclLigne = static_cast<const CLigneListeImage*>(enregistrement.pDonnees);
    texte.pDonnees = const_cast<wchar_t*>(pclLigne ? pszValeurEnChaine(pclLigne->clLegende, porteurLegende) : L"");
    DessineLigneChamp(contexte, rect, texte, bEtat, 0);
  } else {
    DessineLigneChamp(contexte, rect, enregistrement, bEtat, 0);
  }
  if (bConstruit && pclListe) pclListe->LibereLigne(enregistrement, 0);
}

void CVueChampCombo_Win32::DessineBouton(CContexteDessin& contexte, const RECT& rect, bool bEtat) {
  CChampCombo& combo = Combo();
  CElementStyleCombo* pclStyle = combo.pclGetStyleCombo();
  if (!pclStyle || IsRectEmpty(&rect)) return;
  if (pclStyle->bOption()) {
    // The system's look without visual styles: the system's own drop-down button.
    RECT systeme = rect;
    contexte.DecaleRect(systeme);
    UINT nEtat = DFCS_SCROLLCOMBOBOX;
    if (bEtat) nEtat |= DFCS_INACTIVE;
    if (bBoutonPresse()) nEtat |= DFCS_FLAT;
    DrawFrameControl(contexte.hDC, &systeme, DFC_SCROLL, nEtat);
    return;
  }
  CCadre& cadre = pclStyle->cadreBouton;
  const int32_t nGenre = cadre.nGenre;
  const uint32_t nCouleur = cadre.nCouleurLigne;
  const bool bBordure = cadre.nLargeurBordure() > 0;
  const bool bPresse = bBoutonPresse() || (bBordure && combo.m_deroulement.bListeOuverte);
  if (!combo.bEtatChargementLigne() && combo.m_deroulement.bSurvol) {
    cadre.nGenre = bBordure ? kGenreBoutonSurvol : nGenre;
  } else if (bPresse) {
    cadre.nCouleurLigne = cadre.nCouleur2;
    cadre.nGenre = bBordure ? kGenreBoutonEnfonceBordure : kGenreBoutonEnfonce;
  }
  cadre.SetRect(rect);
  cadre.Dessine(contexte);
  cadre.nGenre = nGenre;
  cadre.nCouleurLigne = nCouleur;

  const uint32_t nFleche = pclStyle->nCouleurFleche;
  if (!bCouleurDefinie(nFleche)) return;
  if (bEtat) {
    RECT decale = rect;
    OffsetRect(&decale, 1, 0);
    cadre.SetRect(decale);
    cadre.DessineFleche(contexte, kFlecheBas, kMargeFleche, ox::kCouleur3DClair, true);
    cadre.SetRect(rect);
    cadre.DessineFleche(contexte, kFlecheBas, kMargeFleche, ox::kCouleur3DOmbre, true);
    return;
  }
  const uint32_t nCouleurFleche =
      bBordure ? nMelangeCouleurs(nFleche, ox::kCouleurFondSelection, ox::kComboArrowColourPercent) : nFleche;
  cadre.DessineFleche(contexte, kFlecheBas, kMargeFleche, nCouleurFleche, !bBordure && bPresse);
}
