// How the user left a table, from one opening of its window to the next: the layout of its columns (order, widths,
// frozen flags, visibility) and its zoom, the sort and the filter when the table remembers them, and the first row
// shown with the selection. Each value is a named setting under the table's key or a column's; a saved layout is
// applied only while it still fits the table's design.
#include <windows.h>

#include <stdint.h>

#include <cstdlib>
#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_position_selection.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "windows/window/window.h"
#include "windows/window/window_remembered.h"

namespace {
// The table's values.
constexpr wchar_t kNomPositionSelection[] = L"PositionEtSelection";
constexpr wchar_t kNomTri[] = L"ColonneTrieesXev";
constexpr wchar_t kNomFiltre[] = L"FiltreXev";
constexpr wchar_t kNomMemoriseFiltre[] = L"MemoriseFiltreXev";
constexpr wchar_t kNomMemoriseTri[] = L"MemoriseTriXev";
constexpr wchar_t kNomChecksum[] = L"Checksum";
constexpr wchar_t kNomLargeur[] = L"Largeur";
constexpr wchar_t kNomZoom[] = L"Zoom";
// Each column's values.
constexpr wchar_t kNomIndiceAffichage[] = L"IndiceAffichageOuverture";
constexpr wchar_t kNomLargeurOuverture[] = L"LargeurOuverture";
constexpr wchar_t kNomLargeurInitiale[] = L"LargeurInitiale";
constexpr wchar_t kNomIndiceCreation[] = L"IndiceCreation";
constexpr wchar_t kNomLargeurRefAncrage[] = L"LargeurRefAncrage";
constexpr wchar_t kNomFigee[] = L"FixeAGaucheEnOuverture";
constexpr wchar_t kNomVisible[] = L"VisibleOuverture";
constexpr wchar_t kNomVisibleInitial[] = L"VisibleInitial";
// A combo's drop-down list keeps its values under this key below the combo's.
constexpr wchar_t kCleListeDeroulante[] = L"\\DDTable";

// What a remembered switch reads when it was never written: the description's switch stays.
constexpr int32_t kSwitchAbsent = -1;
constexpr int32_t kZoomDefaut = 100;
constexpr int32_t kZoomMinimum = 10;
// The checksum's share of a transposed table.
constexpr uint32_t kChecksumTransposee = 236;
// Bit 8 of the window's exclusions: the tables' layouts are not saved.
constexpr int32_t kExclutDispositionTables = 0x100;
// The columns fill the table's width when they differ from it by less than this.
constexpr int32_t kToleranceRemplissage = 10;
// The column width setter's option that keeps a width below the column's minimum.
constexpr uint32_t kLargeurSansMinimum = 0x10;
// The save tests of a column (its display position is saved for every column): its input history, its width.
constexpr int32_t kSauveHistorique = 1;
constexpr int32_t kSauveLargeur = 2;

// A setting's leading digits (with a sign), as the integer reader takes them.
int32_t nEntierTexte(const CChaine& sTexte) { return static_cast<int32_t>(wcstol(sTexte.pszOuVide(), nullptr, 10)); }

void Joins(CChaine& sCle, const CChaine& sPrefixe, const wchar_t* pszNom) {
  sCle.AffecteConcatenation(sPrefixe.pszOuVide(), L"\\", pszNom ? pszNom : L"");
}

// The owner lookup that climbs through the containers to the internal-window control that shows a control.
constexpr int32_t kProprietaireDansConteneurs = 0;

// Whether the table is shown in an internal-window control that stands at another size than its design: the
// anchoring that resized that control has moved the columns' anchoring references already.
bool bDansFenInterneRedimensionnee(CChamp& table) {
  CChamp* pclInterne = nullptr;
  if (!table.pclGetProprietaireLecture(kProprietaireDansConteneurs, pclInterne) || !pclInterne) return false;
  const ox::ControlGeometry& g = pclInterne->Geometrie();
  return g.nLargeur != pclInterne->nDpiDepuis96(g.nLargeur96) || g.nHauteur != pclInterne->nDpiDepuis96(g.nHauteur96);
}
}  // namespace

// ---- Keys and checksum

void CChampTable::sGetCleSauvegarde(CChaine& sCle) {
  if (m_pclComboProprietaire) {
    m_pclComboProprietaire->sGetCleSauvegarde(sCle);
    sCle.Ajoute(kCleListeDeroulante);
    return;
  }
  CChampListe::sGetCleSauvegarde(sCle);
}

CChaine CChampTable::sGetCleColonne(CColonne& colonne) {
  CChaine sTable;
  sGetCleSauvegarde(sTable);
  CChaine sCle;
  Joins(sCle, sTable, colonne.pszGetNom());
  return sCle;
}

void CChampTable::sGetChecksum(CChaine& sTexte) {
  // A sum that wraps, in unsigned arithmetic.
  uint32_t nSomme = nGetChecksumBase();
  const CChaine& sMenu = sGetNomMenuContextuel();
  const int32_t nLongueur = sMenu.nLongueur();
  // A menu that adds to the automatic one ("+" at either end) leaves the design's identity alone.
  if (nLongueur > 0 && sMenu.cCaractere(0) != L'+' && sMenu.cCaractere(nLongueur - 1) != L'+')
    for (int32_t i = 0; i < nLongueur; ++i) nSomme += static_cast<uint16_t>(sMenu.cCaractere(i));
  if (m_nColonneEtiree != -1) nSomme += static_cast<uint32_t>(m_nColonneEtiree);
  if (m_bTransposee) nSomme += kChecksumTransposee;
  sTexte.AffecteEntier(static_cast<int32_t>(nSomme));
}

// ---- Saving at closing

void CChampTable::SauveEtat(int32_t nOptionsFenetre) {
  if (bTesteMode(0)) return;
  SauvePositionEtSelection();
  SauveTriEtFiltre();
  SauveEtatRupture();
  if (!pclGetChampFenetreMere() || !nGetContexteSauvegarde() || !m_bMemoriseDisposition ||
      (nOptionsFenetre & kExclutDispositionTables))
    return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sChecksum;
  sGetChecksum(sChecksum);
  SauveParametreTexte(sCle.pszOuVide(), kNomChecksum, sChecksum.pszOuVide());
  SauveParametreEntier(sCle.pszOuVide(), kNomLargeur, Geometrie().nLargeur);
  SauveParametreEntier(sCle.pszOuVide(), kNomZoom, nGetZoom());
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    const CChaine sColonne = sGetCleColonne(colonne);
    const wchar_t* pszColonne = sColonne.pszOuVide();
    SauveParametreEntier(pszColonne, kNomIndiceAffichage, nGetPositionAffichageColonne(c));
    if (!colonne.bPeutSauver(kSauveLargeur)) continue;
    // The width as the table shows it, at 96 dpi for the column's own control.
    CChamp* pclChamp = colonne.pclGetChampCellule();
    const int32_t nLargeur = colonne.nGetValeurZoom();
    SauveParametreEntier(pszColonne, kNomLargeurOuverture,
                         pclChamp ? pclChamp->nDpiVers96(nLargeur) : nDpiVers96(nLargeur));
    SauveParametreEntier(pszColonne, kNomLargeurInitiale, colonne.nGetLargeurInitiale());
    SauveParametreEntier(pszColonne, kNomIndiceCreation, c);
    SauveParametreEntier(pszColonne, kNomLargeurRefAncrage, nDpiVers96(colonne.m_nLargeurRefAncrage));
    SauveParametreEntier(pszColonne, kNomFigee, colonne.m_bFigee ? 1 : 0);
    SauveParametreEntier(pszColonne, kNomVisible, colonne.m_bVisible ? 1 : 0);
    SauveParametreEntier(pszColonne, kNomVisibleInitial, colonne.m_bVisibleOuverture ? 1 : 0);
  }
}

void CChampTable::SauvePositionEtSelection() {
  if (!m_bMemorisePositionSelection || !pclGetChampFenetreMere() || !nGetContexteSauvegarde()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  const CChaine sTexte = sGetPositionEtSelection();
  SauveParametreTexte(sCle.pszOuVide(), kNomPositionSelection, sTexte.pszOuVide());
}

void CChampTable::SauveTriEtFiltre() {
  if ((!m_bMemoriseFiltres && !m_bMemoriseTri) || !pclGetChampFenetreMere() || !nGetContexteSauvegarde()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (m_bMemoriseTri) {
    const CChaine sTri = sGetTriEnCours();
    SauveParametreTexte(sCle.pszOuVide(), kNomTri, sTri.pszOuVide());
  }
  if (m_bMemoriseFiltres) {
    const CChaine sFiltre = sGetTexteFiltre();
    SauveParametreTexte(sCle.pszOuVide(), kNomFiltre, sFiltre.pszOuVide());
  }
}

// ---- The saved layout

bool CChampTable::bEtatSauveValide() {
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  const wchar_t* pszCle = sCle.pszOuVide();
  CChaine sLu;
  CChaine sChecksum;
  sGetChecksum(sChecksum);
  if (!nChargeParametreTexte(pszCle, kNomChecksum, sLu) || !sLu.bEgalChaine(sChecksum)) return false;
  CFenetre* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
  // A window that puts back its own size gives the table back its width; any other must open it at the same width.
  if (pclFenetre && !pclFenetre->Memorisation().bMemoriseTaillePosition &&
      nChargeParametreEntier(pszCle, kNomLargeur, 0) != Geometrie().nLargeur)
    return false;
  const int32_t nZoom = nChargeParametreEntier(pszCle, kNomZoom, kZoomDefaut);
  if (nZoom < kZoomMinimum) return false;
  // The zoom holds even when the columns' layout is refused below.
  SetZoom(nZoom);
  // An internal window that changes its layout with its size (it has layouts of its own) places its table anew at
  // another width: the columns' layout holds only at the width that it was saved at.
  CChamp* pclInterne = nullptr;
  if (pclGetProprietaireLecture(kProprietaireDansConteneurs, pclInterne) && pclInterne &&
      pclInterne->bAAgencementsPropres() && nChargeParametreEntier(pszCle, kNomLargeur, 0) != Geometrie().nLargeur)
    return false;
  CTableau<int32_t> tabPositionsVues{8};
  tabPositionsVues.Remplit(0, m_nNbColonnes);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    const CChaine sColonne = sGetCleColonne(colonne);
    const wchar_t* pszColonne = sColonne.pszOuVide();
    if (!nChargeParametreTexte(pszColonne, kNomIndiceAffichage, sLu) || sLu.bVide()) return false;
    const int32_t nPosition = nEntierTexte(sLu);
    if (nPosition < 0 || nPosition >= m_nNbColonnes || tabPositionsVues[nPosition]) return false;
    tabPositionsVues[nPosition] = 1;
    if (!colonne.bPeutSauver(kSauveLargeur)) continue;
    if (!nChargeParametreTexte(pszColonne, kNomLargeurInitiale, sLu) ||
        nEntierTexte(sLu) != colonne.nGetLargeurInitiale())
      return false;
    if (!nChargeParametreTexte(pszColonne, kNomLargeurRefAncrage, sLu)) return false;
    // TODO(base): for the first column, a saved anchoring width (at 96 dpi, scaled to the table's) beyond the
    // table's reference width for anchoring refuses the layout when the table's width anchoring mode is 2, unless
    // the table is a combo's drop-down list. Waits on that mode: the control's anchoring keeps flags and rates,
    // and nothing says what a width anchoring mode is or what makes it 2.
    if (!nChargeParametreTexte(pszColonne, kNomIndiceCreation, sLu) || nEntierTexte(sLu) != c) return false;
  }
  return true;
}

bool CChampTable::bColonnesRemplissentLargeur() {
  return std::abs(nGetLargeurColonnes(false) - nGetLargeurVisible()) < kToleranceRemplissage;
}

void CChampTable::RestaureEtat() {
  if (!m_bMemoriseDisposition || !pclGetChampFenetreMere() || !nGetContexteSauvegarde() || bTesteMode(0)) return;
  if (!bEtatSauveValide()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (const int32_t nZoom = nChargeParametreEntier(sCle.pszOuVide(), kNomZoom, kZoomDefaut); nZoom != kZoomDefaut)
    SetZoom(nZoom);
  const bool bRemplissaient = bColonnesRemplissentLargeur();
  const bool bMasquables = bColonnesMasquables();
  const bool bGardeReferences = bDansFenInterneRedimensionnee(*this);
  int32_t nLargeurLiberee = 0;
  CChaine sLu;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bPeutSauver(kSauveLargeur)) continue;
    const CChaine sColonne = sGetCleColonne(colonne);
    const wchar_t* pszColonne = sColonne.pszOuVide();
    const int32_t nRefAncrage = nDpiDepuis96(nChargeParametreEntier(pszColonne, kNomLargeurRefAncrage, 0));
    if (nChargeParametreTexte(pszColonne, kNomLargeurOuverture, sLu) && !sLu.bVide()) {
      const int32_t nLargeur = nDpiDepuis96(nEntierTexte(sLu));
      m_bRestaurationLargeurs = 1;
      if (nLargeur > 0) {
        colonne.SetLargeur(nLargeur, kLargeurSansMinimum);
        if (!bGardeReferences) colonne.m_nLargeurRefAncrage = nRefAncrage;
      }
      m_bRestaurationLargeurs = 0;
    }
    if (nChargeParametreTexte(pszColonne, kNomFigee, sLu) && !sLu.bVide() &&
        (nEntierTexte(sLu) != 0) != (colonne.m_bFigee != 0))
      colonne.SetFigee(nEntierTexte(sLu) != 0);
    if (bMasquables && nChargeParametreTexte(pszColonne, kNomVisible, sLu) && !sLu.bVide() && sLu.bEgal(L"0")) {
      // Hidden again only while the design still shows it as it did: a column shown now by design stays shown.
      CChaine sInitial;
      const bool bSansInitial = !nChargeParametreTexte(pszColonne, kNomVisibleInitial, sInitial) || sInitial.bVide();
      if (bSansInitial || (nEntierTexte(sInitial) != 0) == (colonne.m_bVisibleOuverture != 0)) {
        if (colonne.m_bVisible) colonne.SetVisibilite(false);
        if (colonne.m_bVisibleOuverture) nLargeurLiberee += nDpiDepuis96(colonne.nGetLargeurInitiale());
      }
    }
  }
  if (bRemplissaient && m_nColonneEtiree == -1 && nLargeurLiberee != 0) m_nLargeurRendue += nLargeurLiberee;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CChaine sColonne = sGetCleColonne(*m_tabColonnes[c]);
    const int32_t nPosition = nChargeParametreEntier(sColonne.pszOuVide(), kNomIndiceAffichage, -1);
    if (nPosition >= 0 && nPosition < m_nNbColonnes && nPosition < m_tabOrdreAffichage.nNombre())
      m_tabOrdreAffichage[nPosition] = c;
  }
  if (hGetHwnd()) {
    CalculeDefilementHorizontal();
    MajHauteurEntete(true);
    InvalideTout(0);
    RedessineZoneTitres();
  }
  ActualisePlacement();
}

// ---- The remembered sort and filter

void CChampTable::SauveOptionMemorisee(bool bFiltre, int32_t nValeur) {
  // A window that keeps its controls' own origin has no settings of its own.
  if (!hGetHwnd() || bFenetreAvecOrigine()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), bFiltre ? kNomMemoriseFiltre : kNomMemoriseTri, nValeur);
}

void CChampTable::RestaureOptionsMemorisees() {
  if (!pclGetChampFenetreMere() || !nGetContexteSauvegarde() || bFenetreAvecOrigine() || bTesteMode(0)) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  const wchar_t* pszCle = sCle.pszOuVide();
  if (const int32_t n = nChargeParametreEntier(pszCle, kNomMemoriseFiltre, kSwitchAbsent); n != kSwitchAbsent)
    m_bMemoriseFiltres = n;
  if (const int32_t n = nChargeParametreEntier(pszCle, kNomMemoriseTri, kSwitchAbsent); n != kSwitchAbsent)
    m_bMemoriseTri = n;
  if (const int32_t n = nChargeParametreEntier(pszCle, ox::kSettingBreakMemory, kSwitchAbsent); n != kSwitchAbsent)
    m_bMemoriseRuptures = n != 0 ? 1 : 0;
  CChaine sTexte;
  if (m_bMemoriseFiltres && nChargeParametreTexte(pszCle, kNomFiltre, sTexte)) {
    // A saved filter that does not read is left aside: the table opens unfiltered.
    if (bRestaureFiltre(sTexte.pszOuVide()) && bFiltreActif()) {
      AppliqueFiltre();
      m_bFiltreRestaure = 1;
      // The user is told that rows are filtered: at once when the table shows, else when it first shows.
      if (hGetHwnd() && bEstAffiche())
        AfficheToastResumeFiltre(kDureeToastResumeFiltre);
      else
        m_bResumeFiltreEnAttente = 1;
    }
  }
  if (m_bMemoriseTri && nChargeParametreTexte(pszCle, kNomTri, sTexte) && !sTexte.bVide())
    bAppliqueTriSauve(sTexte.pszOuVide());
}

// ---- Position and selection

CChaine CChampTable::sGetPositionEtSelection() {
  CChaine sTexte;
  m_sPositionSelection.Vide();
  // A table that reads its rows straight from its source has no row numbers to keep.
  if (bLectureDirecte() || nGetNbLignes() <= (bLigneSupplementaireAffichee() ? 1 : 0)) return sTexte;
  CPositionEtSelection record;
  record.nPremiereLigne = m_nPremiereLigneVisible;
  record.nPositionHorizontale = m_nPositionHorizontale;
  record.Capture(*this);
  record.VersTexte(sTexte);
  m_sPositionSelection = sTexte;
  return sTexte;
}

bool CChampTable::bAppliquePositionEtSelection(const wchar_t* pszTexte, CXError* pclErreur) {
  if (!pszTexte || !*pszTexte || nGetNbLignes() == 0) return true;
  if (bLectureDirecte()) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPositionOfDirectTable);
    return false;
  }
  CPositionEtSelection record;
  if (!record.bDepuisTexte(pszTexte)) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPositionTextUnreadable);
    return false;
  }
  record.Applique(*this);
  return true;
}

bool CChampTable::bRestaurePositionEtSelectionMemorisee(CXError* pclErreur) {
  if (!m_sPositionSelection.bVide()) {
    const CChaine sTexte = m_sPositionSelection;
    return bAppliquePositionEtSelection(sTexte.pszOuVide(), pclErreur);
  }
  if (m_bMemorisePositionSelection) return true;
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoRememberedPosition, pszGetNom());
  return false;
}

void CChampTable::RestaurePositionEtSelection() {
  if (!m_bMemorisePositionSelection || !pclGetChampFenetreMere() || !nGetContexteSauvegarde() ||
      bFenetreAvecOrigine() || !gpclContexteApplication)
    return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (nChargeParametreTexte(sCle.pszOuVide(), kNomPositionSelection, sTexte))
    bAppliquePositionEtSelection(sTexte.pszOuVide(), nullptr);
}

void CChampTable::PrepareAffichage() {
  CChampListe::PrepareAffichage();
  const ox::KeepAlive alive(*this);
  MetEnRouteReglesCellules();
  if (!alive.Continue()) return;
  // The rows that the window's code added since the saved filter was restored are filtered too: a new row shows
  // whatever the filter, and the user left the table filtered.
  if (std::exchange(m_bFiltreRestaure, 0) && bFiltreActif() && nGetNbLignes() > 0) AppliqueFiltre();
  if (m_bPositionRestauree) return;
  m_bPositionRestauree = 1;
  RestaurePositionEtSelection();
}

// ---- The edit columns' input histories

void CChampTable::SauveValeur() {
  CChampListe::SauveValeur();
  for (CColonne* pclColonne : m_tabColonnes) {
    if (!pclColonne->bPeutSauver(kSauveHistorique)) continue;
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule());
        pclSaisie && pclSaisie->bMemoriseHistorique())
      pclSaisie->SauveHistoriqueSaisie();
  }
}

bool CChampTable::bRestaureValeur() {
  for (CColonne* pclColonne : m_tabColonnes) {
    if (!pclColonne->bPeutSauver(kSauveHistorique)) continue;
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule()))
      pclSaisie->ChargeHistoriqueSaisie();
  }
  return CChampListe::bRestaureValeur();
}

void CChampTable::SetMemoriseHistoriqueColonne(int32_t nColonne, bool bMemorise) {
  if (!bIndiceColonneValide(nColonne)) return;
  if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_tabColonnes[nColonne]->pclGetChampCellule()))
    pclSaisie->m_bMemoriserHistorique = bMemorise;
}

bool CChampTable::bGetMemoriseHistoriqueColonne(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_tabColonnes[nColonne]->pclGetChampCellule());
  return pclSaisie && pclSaisie->m_bMemoriserHistorique;
}

// ---- The columns that the user may hide

bool CColonne::bMasquableParUtilisateur() { return !m_sTitre.bVide() && m_bDejaVisible; }
