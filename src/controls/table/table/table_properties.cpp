// The properties that a table answers on top of the list box's: its row and selection colours, its state 5, its
// column links and options, the header's angle and height, the remembered filter and sort, the row details; and
// the table's colour and font operations, its row walk and its memory figure.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/data/column_totals.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property.h"
#include "controls/base/property_table.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/markup/markup_reading.h"
#include "draw/text/cell_attributes.h"

namespace {

// A text value that carries colours instead of a plain value: U+001F, the marker letter, then a marked-up text in
// which an escape and "F" introduces a text colour and an escape and "T" a background colour.
constexpr wchar_t kMarqueCouleurs = 0x1F;
constexpr wchar_t kMarqueCouleursLignes = L'C';
constexpr wchar_t kMarqueCouleursSelection = L'B';
// The text colour value that drops every cell's own attributes instead of colouring the rows.
constexpr int32_t kCouleurReinitialiseCellules = -3;
constexpr double kAngleTitreMax = 90.0;
// The header's width and the rows' height, at 96 dpi, of a table turned to show its rows as columns.
constexpr int32_t kTailleTransposee = 100;
// The memory figure: the table object itself, and what a cell with attributes adds (the attribute object, and
// each of its properties' entry besides its value).
constexpr int32_t kTailleObjetTable = 4668;
constexpr int32_t kTailleCellule = 32;
constexpr int32_t kTailleInfoCellule = 276;
constexpr int32_t kTailleEntreePropriete = 8;
constexpr uint32_t kTailleSansObjet = 0x1;
// The selection modes that the multiple-selection property switches between, by pairs: 1 and 2, and the table's
// own single and multiple modes.
constexpr int32_t kSelectionUniqueSimple = 1;
constexpr int32_t kSelectionMultipleSimple = 2;
// The option bit that the table keeps of the options property, beside the list box's.
constexpr uint32_t kOptionTable65 = 0x1000;

// The colours of a tagged text: the first and second after each letter, and the last.
struct CouleursBalise {
  uint32_t texte[2] = {ox::kCouleurNonFixee, ox::kCouleurNonFixee};
  uint32_t fond[2] = {ox::kCouleurNonFixee, ox::kCouleurNonFixee};
  uint32_t nDernierTexte = ox::kCouleurNonFixee;
  uint32_t nDernierFond = ox::kCouleurNonFixee;
};

// False when the value is no colour text of that marker; the text is read in the control's code page.
bool bLitCouleursBalise(CChampTable& table, const CValeur& valeur, wchar_t cMarque, CouleursBalise& couleurs) {
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(table.nGetPageCode()));
  if (!pszTexte || pszTexte[0] != kMarqueCouleurs || pszTexte[1] != cMarque) return false;
  int32_t nTextes = 0;
  int32_t nFonds = 0;
  for (const wchar_t* p = pszTexte + 2; (p = wcschr(p, ox::kEchappement)) != nullptr;) {
    ++p;
    const wchar_t cLettre = *p;
    if (cLettre != L'F' && cLettre != L'T') continue;
    ++p;
    const uint32_t nCouleur = ox::nLitCouleur(p, nullptr);
    if (cLettre == L'F') {
      if (nTextes < 2) couleurs.texte[nTextes++] = nCouleur;
      couleurs.nDernierTexte = nCouleur;
    } else {
      if (nFonds < 2) couleurs.fond[nFonds++] = nCouleur;
      couleurs.nDernierFond = nCouleur;
    }
  }
  return true;
}

void AppliqueTexte(CStyleTexte& style, uint32_t nCouleur) {
  if (nCouleur != ox::kCouleurNonFixee) style.SetCouleur(nCouleur);
}
void AppliqueFond(CStyleTexte& style, uint32_t nCouleur) {
  if (nCouleur != ox::kCouleurNonFixee) style.SetCouleurFond(nCouleur);
}

// The bytes of a value: its holder, and its text when it has one.
int64_t nTailleValeur(const CValeur& valeur) {
  int64_t n = sizeof(CValeur);
  if (valeur.bEstChaine()) {
    CValeur porteur;
    n += int64_t(wcslen(pszValeurEnChaine(valeur, porteur))) * int64_t(sizeof(wchar_t));
  }
  return n;
}

// A colour as a property reads it: -1 for the default colour and for none, else RGB.
int32_t nCouleurLue(uint32_t nCouleur) {
  return bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault : static_cast<int32_t>(nCouleurRGB(nCouleur));
}

}  // namespace

// ---- State

bool CChampTable::bEtatValide(int32_t nEtat) { return nEtat >= ox::kStateActive && nEtat <= ox::kTableStateExtra; }

int32_t CChampTable::nGetEtatTable() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return m_bEtatTable5 && nEtat == ox::kStateNoInput ? ox::kTableStateExtra : nEtat;
}

void CChampTable::SetEtat(int32_t nEtat) {
  m_bEtatTable5 = 0;
  const int32_t nAncien = EtatAffichage().nEtat;
  const int64_t nLignesAvant = nGetNbLignes();
  const bool bLigneSaisieAvant = bLigneSaisieVisible();
  const ox::KeepAlive alive(*this);
  CChampListe::SetEtat(nEtat);
  if (alive.ObjectGone()) return;
  if (hGetHwnd() && EtatAffichage().nEtat != nAncien) {
    // The rows are counted again; a state that gives or takes away the input row lays them out again with the bars.
    MetAJourNbLignes(0, nLignesAvant, bLigneSaisieVisible() != bLigneSaisieAvant ? 1 : 0, 0);
    if (alive.ObjectGone()) return;
    InvalideTout(0);
  }
  // A cell edited in a table that no longer takes input is left; a table that takes it again opens its editable
  // columns.
  if (m_bEnSaisie && !bSaisieAutorisee(1)) TermineSaisieCellule(0);
  if (alive.ObjectGone() || !bSaisieAutorisee(1)) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    if (pclColonne->bSaisissable(1) && pclColonne->bEstAffichee()) pclColonne->SetEtat(ox::kStateActive);
  }
}

// ---- Colours and fonts

void CChampTable::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  ox::styleLigne(*pclStyle).SetCouleurFond(nCouleur);
  ox::styleLigneImpaire(*pclStyle).SetCouleurFond(nCouleur);
}

uint32_t CChampTable::nGetCouleurFond() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return 0;
  const uint32_t nCouleur = ox::styleLigne(*pclStyle).nGetCouleurFond();
  return nCouleur == ox::styleLigneImpaire(*pclStyle).nGetCouleurFond() ? nCouleur : 0;
}

void CChampTable::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  for (CStyleTexte* pclTexte : {&pclStyle->ligne.styleNormal, &ox::styleLigneSelectionnee(*pclStyle),
                                &ox::styleLigne(*pclStyle), &ox::styleLigneImpaire(*pclStyle)})
    pclTexte->SetPolice(police);
  if (nCouleur != ox::kKeepColour)
    for (CStyleTexte* pclTexte :
         {&pclStyle->ligne.styleNormal, &ox::styleLigne(*pclStyle), &ox::styleLigneImpaire(*pclStyle)})
      pclTexte->SetCouleurFond(nCouleur);
  if (!hGetHwnd()) return;
  // The rows that fit their cells take the new font's lines; the rows shown and the bars follow.
  RecalculeHauteursLignes(0);
  InvalideHauteurTotale();
  RecalculeAffichage(0, nullptr);
  Invalide(nullptr, 0);
  DemandeRedessin();
}

void CChampTable::SupprimeAttributsCellules() {
  ParcourtLignes(
      [this](int64_t nLigne) {
        if (CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne))
          for (int32_t c = 0; c < m_nNbColonnes; ++c) {
            delete pclCellules[c].pclInfo;
            pclCellules[c].pclInfo = nullptr;
          }
        return true;
      },
      0);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) m_tabColonnes[c]->SupprimeStylePropre();
}

void CChampTable::SetTransposee(bool bTransposee) {
  if (int32_t(bTransposee) == m_bTransposee) return;
  m_bTransposee = bTransposee ? 1 : 0;
  CElementStyleTable* pclStyle = pclGetStyleTable();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (bTransposee && pclStyle && pclFenetre && !pclFenetre->bFenetreAvecOrigine()) {
    // The rows become as wide as they were high, and the titles' band as wide as a default column.
    // The style keeps its row height at 96 dpi; the table scales it once, to its own DPI.
    const int32_t nLargeur = nDpiDepuis96(pclStyle->ligne.nHauteur);
    m_nHauteurEnteteForcee = kTailleTransposee;
    m_nHauteurEntete = nDpiDepuis96(kTailleTransposee);
    SetHauteurLigneDefaut96(kTailleTransposee);
    for (int32_t c = 0; c < m_nNbColonnes; ++c) m_tabColonnes[c]->SetLargeur(nLargeur, 0);
  }
  // The rows run along the other axis: each bar keeps its mode for the direction that the rows scroll in.
  std::swap(m_nModeAscenseurVertical, m_nModeAscenseurHorizontal);
  if (!hGetHwnd()) return;
  SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RecalculeAffichage(0, nullptr);
  Rafraichit();
  MajHauteurEntete(false);
  CalculeDefilementHorizontal();
  ActualiseBarresDefilement(false);
  ActualiseBarresDefilement(true);
  RafraichitAffichage();
  InvalideTout(0);
}

void CChampTable::SetSelectionMultiple(bool bMultiple) {
  if (!bMultiple && m_lstSelection.nNombre() > 1) {
    const int64_t nCourante = nGetLigneEnCours();
    DeselectionneTout();
    if (nCourante >= 0) SelectionneLigne(nCourante);
  }
  int32_t nMode = m_nModeSelection;
  if (nMode == kSelectionUniqueSimple || nMode == kSelectionMultipleSimple)
    nMode = bMultiple ? kSelectionMultipleSimple : kSelectionUniqueSimple;
  else if (nMode == ox::kTableSelectionSingle || nMode == ox::kTableSelectionMultiple)
    nMode = bMultiple ? ox::kTableSelectionMultiple : ox::kTableSelectionSingle;
  else
    return;
  m_nModeSelectionCompagnon = 0;
  m_nModeSelection = nMode;
  if (hGetHwnd()) InvalideTout(0);
}

bool CChampTable::bAngleTitreActif() { return !m_bTransposee && m_dAngleEntete != 0.0; }

void CChampTable::TransmetMessageVue(Property nPropriete) {
  CPeintreTable* pclPeintre = hGetHwnd() ? pclGetPeintreTable() : nullptr;
  if (pclPeintre && !pclPeintre->bOccupe()) pclPeintre->Redessine(nPropriete, 0, 0);
}

void CChampTable::RetrouveColonneTri() {
  if (m_nModeContenu == ox::kListRowsInMemory || m_sRubriqueParcours.bVide()) return;
  const int32_t nAvant = m_nColonneTri;
  m_nColonneTri = nChercheColonneLiee(m_sRubriqueParcours.pszOuVide());
  if (m_nColonneTri != nAvant && hGetHwnd()) RedessineZoneTitres();
}

// ---- The row walk

bool CChampTable::ParcourtLignes(const std::function<bool(int64_t)>& fonction, uint32_t nOptions) {
  bool bSuite = true;
  if (m_nModeContenu == ox::kListRowsBound) {
    const int64_t nPremiere = m_clLiaison.nGetPremiereLigne();
    const int64_t nFin = nPremiere + m_clLiaison.nGetNbLignesConnues();
    const int64_t nCourante = nGetLigneEnCoursValide();
    if (nCourante >= 0 && (nCourante < nPremiere || nCourante >= nFin)) bSuite = fonction(nCourante);
    for (int64_t n = nPremiere; bSuite && n < nFin; ++n) bSuite = fonction(n);
  } else {
    const int64_t nLignes = nGetNbLignes();
    for (int64_t n = 0; bSuite && n < nLignes; ++n) bSuite = fonction(n);
  }
  if (!bSuite || !(nOptions & kParcoursAvecSpeciales)) return bSuite;
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k) {
    if (!bLigneSpecialeUtilisee(k)) {
      // Kind 5 is the first of the application's kinds: unused, it ends the walk.
      if (k == ox::kTotalFirstCustom) break;
      continue;
    }
    if (!(bSuite = fonction(ox::nGetIdLigneSpeciale(k)))) break;
  }
  return bSuite;
}

// ---- The memory figure

int32_t CChampTable::nGetTailleMemoire(uint32_t nDrapeaux) {
  int64_t nTaille = CChampListe::nGetTailleMemoire(nDrapeaux | kTailleSansObjet);
  if (!(nDrapeaux & kTailleSansObjet)) nTaille += kTailleObjetTable;
  nTaille += m_sTexteEnteteCherche.nLongueur() + m_sPositionSelection.nLongueur();
  const int64_t nLignes = nGetNbLignes();
  for (int64_t n = 0; n < nLignes; ++n) {
    CCelluleTable* pclCellules = pclGetCellulesLigne(n);
    if (!pclCellules) continue;
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      const CCelluleTable& cellule = pclCellules[c];
      nTaille += nTailleValeur(cellule.valeur) + kTailleCellule;
      if (!cellule.pclInfo || !cellule.pclInfo->pclGetProprietes()) continue;
      nTaille += kTailleInfoCellule;
      for (const auto& [nPropriete, valeur] : *cellule.pclInfo->pclGetProprietes())
        nTaille += kTailleEntreePropriete + nTailleValeur(valeur);
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(nTaille, INT32_MAX));
}

// ---- Properties

namespace {
using ox::PropertyChange;

// The row colours of a colour text (captions), or the inherited caption.
void EcritLibelle(CChampTable& t, Property nPropriete, CValeur& valeur) {
  CouleursBalise couleurs;
  if (!bLitCouleursBalise(t, valeur, kMarqueCouleursLignes, couleurs)) {
    CChampListe::ProprietesClasse().Ecrit(t, nPropriete, valeur);
    return;
  }
  CElementStyleTable* pclStyle = t.pclGetStyleTable();
  if (!pclStyle) return;
  AppliqueTexte(ox::styleLigne(*pclStyle), couleurs.texte[0]);
  AppliqueTexte(ox::styleLigneImpaire(*pclStyle), couleurs.texte[1]);
  AppliqueFond(ox::styleLigne(*pclStyle), couleurs.fond[0]);
  AppliqueFond(ox::styleLigneImpaire(*pclStyle), couleurs.fond[1]);
  if (t.hGetHwnd()) t.InvalideTout(0);
}

// The header's menu button comes and goes with the popup menu: the band is laid out again.
void EcritMenuContextuel(CChampTable& t, CValeur& valeur) {
  const bool bAvant = t.bBoutonMenuTitres();
  CChampListe::ProprietesClasse().Ecrit(t, Property::PopupMenu, valeur);
  if (t.bBoutonMenuTitres() == bAvant || !t.hGetHwnd()) return;
  t.MajHauteurEntete(true);
  t.InvalideTout(0);
}

// The text colour of the row and alternate-row styles, 0 when they differ.
void LitCouleurTexte(CChampTable& t, CValeur& resultat) {
  CElementStyleTable* pclStyle = t.pclGetStyleTable();
  const uint32_t nCouleur = pclStyle ? ox::styleLigne(*pclStyle).nGetCouleur() : ox::kCouleurDefaut;
  const bool bPareilles = !pclStyle || nCouleur == ox::styleLigneImpaire(*pclStyle).nGetCouleur();
  resultat.SetEntier(bPareilles ? nCouleurLue(nCouleur) : 0);
}

// A colour text sets the selection's colours; -3 drops every cell's own attributes; any other colour goes to both
// row styles.
void EcritCouleurTexte(CChampTable& t, CValeur& valeur) {
  CElementStyleTable* pclStyle = t.pclGetStyleTable();
  CouleursBalise couleurs;
  if (bLitCouleursBalise(t, valeur, kMarqueCouleursSelection, couleurs)) {
    if (pclStyle) {
      AppliqueTexte(ox::styleLigneSelectionnee(*pclStyle), couleurs.nDernierTexte);
      AppliqueFond(ox::styleLigneSelectionnee(*pclStyle), couleurs.nDernierFond);
    }
  } else if (const int32_t nCouleur = nValeurEntier(valeur); nCouleur == kCouleurReinitialiseCellules) {
    t.SupprimeAttributsCellules();
  } else if (pclStyle) {
    ox::styleLigne(*pclStyle).SetCouleur(static_cast<uint32_t>(nCouleur));
    ox::styleLigneImpaire(*pclStyle).SetCouleur(static_cast<uint32_t>(nCouleur));
  }
  if (t.hGetHwnd()) t.InvalideTout(0);
}

// The state 5, which the control core refuses: the control takes 1 and the table answers 5.
void EcritEtat(CChampTable& t, CValeur& valeur) {
  const int32_t nEtat = nValeurEntier(valeur);
  const bool bSaisieAvant = t.bSaisieAutorisee(1);
  // The blank input row comes and goes with the input: the rows are counted again from what they were.
  const int64_t nLignesAvant = t.nGetNbLignesTotal();
  const ox::KeepAlive alive(t);
  if (nEtat == ox::kTableStateExtra) {
    CValeur un(static_cast<int32_t>(ox::kStateNoInput));
    CChampListe::ProprietesClasse().Ecrit(t, Property::State, un);
    if (alive.ObjectGone()) return;
    t.m_bEtatTable5 = 1;
  } else {
    CChampListe::ProprietesClasse().Ecrit(t, Property::State, valeur);
    if (alive.ObjectGone()) return;
  }
  if (t.m_bEnSaisie && !t.bSaisieAutorisee(3)) t.TermineSaisieCellule(0);
  if (alive.ObjectGone()) return;
  if (t.bSaisieAutorisee(1) != bSaisieAvant) t.MetAJourNbLignes(0, nLignesAvant, 1, 0);
  if (alive.ObjectGone() || !t.hGetHwnd()) return;
  t.RafraichitAffichage();
  t.InvalideTout(0);
}

// The data links of the columns in creation order, joined with "|".
void LitLiens(CChampTable& t, CValeur& resultat) {
  CChaine sTexte;
  for (int32_t c = 0; c < t.m_nNbColonnes; ++c) {
    if (c > 0) sTexte.Ajoute(L"|");
    sTexte.Ajoute(t.m_tabColonnes[c]->sGetLiaison().pszOuVide());
  }
  resultat.SetChaine(sTexte.pszOuVide());
}

// One link per column: fewer parts clear the links of the columns after them, more are ignored.
void EcritLiens(CChampTable& t, CValeur& valeur) {
  CValeur porteur;
  const wchar_t* p = pszValeurEnChaine(valeur, porteur);
  // A bound table's rows hold the items of the links they were read with: they are read again, in their place.
  if (t.hGetHwnd()) t.VideLignesColonnes();
  for (int32_t c = 0; c < t.m_nNbColonnes; ++c) {
    const wchar_t* pszFin = p ? wcschr(p, L'|') : nullptr;
    CChaine sLien;
    if (p) sLien.AffecteN(p, pszFin ? int32_t(pszFin - p) : int32_t(wcslen(p)));
    t.m_tabColonnes[c]->SetLiaison(sLien.pszOuVide());
    p = pszFin ? pszFin + 1 : nullptr;
  }
  t.RetrouveColonneTri();
  if (!t.hGetHwnd()) return;
  const ox::KeepAlive alive(t);
  t.RelitLignesLieesApresColonnes();
  if (alive.ObjectGone()) return;
  t.RafraichitAffichage();
}

// The list box's options, and the table's own option bit beside them.
void LitOptions(CChampTable& t, CValeur& resultat) {
  CChampListe::ProprietesClasse().Lit(t, Property::Options, resultat);
  if (t.m_bOptionTable65)
    resultat.SetEntier(static_cast<int32_t>(static_cast<uint32_t>(nValeurEntier(resultat)) | kOptionTable65));
}
void EcritOptions(CChampTable& t, CValeur& valeur) {
  const uint32_t nOptions = static_cast<uint32_t>(nValeurEntier(valeur));
  CChampListe::ProprietesClasse().Ecrit(t, Property::Options, valeur);
  t.m_bOptionTable65 = (nOptions & kOptionTable65) ? 1 : 0;
}

// The character set goes to every column's cell control too.
void EcritJeuCaracteres(CChampTable& t, CValeur& valeur) {
  const ox::KeepAlive alive(t);
  CChampListe::ProprietesClasse().Ecrit(t, Property::CharacterSet, valeur);
  for (int32_t c = 0; !alive.ObjectGone() && c < t.m_nNbColonnes; ++c)
    if (CChamp* pclChamp = t.m_tabColonnes[c]->pclGetChampCellule()) {
      CValeur copie(valeur);
      pclChamp->bSetProprieteParId(Property::CharacterSet, copie, nullptr);
    }
}

// True while the special rows are computed one by one; turned on, they are all computed again.
void EcritTotauxAutomatiques(CChampTable& t, CValeur& valeur) {
  const bool b = bValeurBooleen(valeur) != 0;
  t.SetTotauxAutomatiques(b);
  if (b && t.hGetHwnd()) t.InvalideTout(0);
}

// The text margin of the table's styles, and of its rich-text columns' edits.
void EcritMarge(CChampTable& t, CValeur& valeur) {
  const int32_t nLongueur = std::max(0, t.nValeurEnLongueur(valeur, 0));
  if (CElementStyleTable* pclStyle = t.pclGetStyleTable()) pclStyle->SetMargeTexte(nLongueur);
  for (int32_t c = 0; c < t.m_nNbColonnes; ++c) {
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(t.m_tabColonnes[c]->pclGetChampCellule());
    if (!pclSaisie || !pclSaisie->bEstRTF()) continue;
    CValeur copie(valeur);
    pclSaisie->bSetProprieteParId(Property::StyleLength, copie, nullptr);
  }
  if (t.hGetHwnd()) t.InvalideTout(0);
}

// The picture of the table's frame, which becomes an image frame.
void LitImageCadre(CChampTable& t, CValeur& resultat) {
  CElementStyleTable* pclStyle = t.pclGetStyleTable();
  const bool bImage = pclStyle && pclStyle->cadre().nGenre == ox::kFrameImage;
  resultat.SetChaine(bImage ? pclStyle->cadre().sNomImage.pszOuVide() : L"");
}
void EcritImageCadre(CChampTable& t, CValeur& valeur) {
  CElementStyleTable* pclStyle = t.pclGetStyleTable();
  if (!pclStyle) return;
  CValeur porteur;
  if (pclStyle->cadre().nGenre != ox::kFrameImage) pclStyle->cadre().SetGenre(ox::kFrameImage);
  pclStyle->cadre().SetNomImage(pszValeurEnChaine(valeur, porteur));
  if (t.hGetHwnd()) t.InvalideTout(0);
}

// The slant of the titles, 0 to 90 degrees; a value that is no number leaves the titles upright.
PropertyChange EcritAngle(CChampTable& t, CValeur& valeur) {
  const double dLu = rValeurReel(valeur);
  const double dAngle = std::isfinite(dLu) ? std::clamp(dLu, 0.0, kAngleTitreMax) : 0.0;
  if (dAngle == t.m_dAngleEntete) return PropertyChange::Unchanged;
  t.m_dAngleEntete = dAngle;
  // The painter lays the band out again for its new height and draws it.
  t.TransmetMessageVue(Property::TitleAngle);
  return PropertyChange::Changed;
}

// The remembered filter (221) and sort (224) switches, saved as the table's settings at once.
void LitMemorise(CChampTable& t, Property nPropriete, CValeur& resultat) {
  resultat.SetType1(nPropriete == Property::RememberFilter ? t.m_bMemoriseFiltres : t.m_bMemoriseTri);
}
void EcritMemorise(CChampTable& t, Property nPropriete, CValeur& valeur) {
  const bool bFiltre = nPropriete == Property::RememberFilter;
  int32_t& nSwitch = bFiltre ? t.m_bMemoriseFiltres : t.m_bMemoriseTri;
  nSwitch = bValeurBooleen(valeur) != 0 ? 1 : 0;
  t.SauveOptionMemorisee(bFiltre, nSwitch);
}

// The window that a row's detail opens.
void EcritFenetreDetail(CChampTable& t, CValeur& valeur) {
  CValeur porteur;
  t.m_sFenetreDetailLigne.Affecte(pszValeurEnChaine(valeur, porteur));
  // The button of the row details is drawn from the tree images: they are loaded again from the style's names.
  if (t.bDetailLigneActif()) t.RechargeImagesArbre();
  t.TransmetMessageVue(Property::RowDetailWindow);
}

bool bSelectionMultiple(const CChampTable& t) {
  return t.m_nModeSelection == kSelectionMultipleSimple || t.m_nModeSelection == ox::kTableSelectionMultiple;
}
}  // namespace

const ox::PropertyTable& CChampTable::ProprietesClasse() {
  static const ox::PropertyTable table = [] {
    ox::PropertyTable proprietes = ox::PropertyTable::De<CChampTable>(
        CChampListe::ProprietesClasse(),
        {
            {Property::Caption, nullptr, [](CChampTable& t, Property n, CValeur& v) { EcritLibelle(t, n, v); }},
            {Property::Captions, nullptr, [](CChampTable& t, Property n, CValeur& v) { EcritLibelle(t, n, v); }},
            {Property::PopupMenu, nullptr, [](CChampTable& t, CValeur& v) { EcritMenuContextuel(t, v); }},
            {Property::TextColour, [](CChampTable& t, CValeur& r) { LitCouleurTexte(t, r); },
             [](CChampTable& t, CValeur& v) { EcritCouleurTexte(t, v); }},
            // The background of both row styles, read when both are alike (else 0).
            {Property::BackgroundColour,
             [](CChampTable& t, CValeur& r) {
               const uint32_t nCouleur = t.nGetCouleurFond();
               r.SetEntier(nCouleur == 0 ? 0 : nCouleurLue(nCouleur));
             },
             nullptr},
            {Property::State, [](CChampTable& t, CValeur& r) { r.SetEntier(t.nGetEtatTable()); },
             [](CChampTable& t, CValeur& v) { EcritEtat(t, v); }},
            {Property::DisplayedItem, [](CChampTable& t, CValeur& r) { LitLiens(t, r); },
             [](CChampTable& t, CValeur& v) { EcritLiens(t, v); }},
            // True while the rows are shown as rows.
            {Property::Vertical, [](CChampTable& t, CValeur& r) { r.SetType1(t.m_bTransposee == 0); },
             [](CChampTable& t, CValeur& v) { t.SetTransposee(bValeurBooleen(v) == 0); }},
            {Property::Options, [](CChampTable& t, CValeur& r) { LitOptions(t, r); },
             [](CChampTable& t, CValeur& v) { EcritOptions(t, v); }},
            // The columns that the language numbers. A write goes to the list box, which lays out only a list of
            // several columns of rows again: a table's rows stay in one.
            {Property::ColumnCount, [](CChampTable& t, CValeur& r) { r.SetEntier(t.nGetNbColonnesNumerotees()); },
             nullptr},
            {Property::DescriptionInteger111, [](CChampTable& t, CValeur& r) { r.SetEntier(t.m_nOptionEntiere111); },
             [](CChampTable& t, CValeur& v) { t.m_nOptionEntiere111 = nValeurEntier(v); }},
            {Property::CharacterSet, nullptr, [](CChampTable& t, CValeur& v) { EcritJeuCaracteres(t, v); }},
            {Property::AutomaticTotals, [](CChampTable& t, CValeur& r) { r.SetType1(t.bTotauxAutomatiques()); },
             [](CChampTable& t, CValeur& v) { EcritTotauxAutomatiques(t, v); }},
            {Property::StyleLength, nullptr, [](CChampTable& t, CValeur& v) { EcritMarge(t, v); }},
            {Property::MultipleSelection, [](CChampTable& t, CValeur& r) { r.SetType1(bSelectionMultiple(t)); },
             [](CChampTable& t, CValeur& v) { t.SetSelectionMultiple(bValeurBooleen(v) != 0); }},
            {Property::Unknown171, [](CChampTable& t, CValeur& r) { LitImageCadre(t, r); },
             [](CChampTable& t, CValeur& v) { EcritImageCadre(t, v); }},
            {Property::TitleAngle, [](CChampTable& t, CValeur& r) { r.SetType12(t.m_dAngleEntete); },
             [](CChampTable& t, CValeur& v) { return EcritAngle(t, v); }},
            {Property::RememberFilter, [](CChampTable& t, Property n, CValeur& r) { LitMemorise(t, n, r); },
             [](CChampTable& t, Property n, CValeur& v) { EcritMemorise(t, n, v); }},
            {Property::RememberSort, [](CChampTable& t, Property n, CValeur& r) { LitMemorise(t, n, r); },
             [](CChampTable& t, Property n, CValeur& v) { EcritMemorise(t, n, v); }},
            // The header height: the computed one is read; the one written is kept at 96 dpi
            // (negative as 0) and the band follows it.
            {Property::HeaderHeight, [](CChampTable& t, CValeur& r) { r.SetEntier(t.m_nHauteurEntete); },
             [](CChampTable& t, CValeur& v) {
               t.m_nHauteurEnteteForcee = std::max(0, nValeurEntier(v));
               t.MajHauteurEntete(true);
             }},
            {Property::ColourCode329, [](CChampTable& t, CValeur& r) { r.SetEntier(nCouleurLue(t.m_nCouleur329)); },
             [](CChampTable& t, CValeur& v) {
               t.m_nCouleur329 = static_cast<uint32_t>(nValeurEntier(v));
               t.TransmetMessageVue(Property::ColourCode329);
             }},
            // The window that a row's detail opens, and how far it stands in from the row's left.
            {Property::RowDetailWindow,
             [](CChampTable& t, CValeur& r) { r.SetChaine(t.m_sFenetreDetailLigne.pszOuVide()); },
             [](CChampTable& t, CValeur& v) { EcritFenetreDetail(t, v); }},
            {Property::RowDetailIndent,
             [](CChampTable& t, CValeur& r) { t.SetLongueurDansValeur(r, t.m_nRetraitDetailLigne); },
             [](CChampTable& t, CValeur& v) {
               t.m_nRetraitDetailLigne = std::max(0, t.nValeurEnLongueur(v, 0));
               t.TransmetMessageVue(Property::RowDetailIndent);
             }},
        });
    return proprietes;
  }();
  return table;
}
