// A table's memory rows: records whose data word is the row's cell array, freed and copied with their cells, the
// rows added from texts, the values of their cells and the row handed out as an element.
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "controls/tree/tree_table/tree_table.h"
#include "controls/tree/tree_table/tree_table_row_element.h"
#include "core/errors/error.h"
#include "draw/elements/list_element.h"
#include "draw/text/cell_attributes.h"

namespace {
// The text that joins the cells of a row given as one value.
constexpr wchar_t kSeparateurCellules = L'\t';
// A row text with escapes: the escape character.
constexpr wchar_t kEchappement = L'\\';
// An append option: the first row is selected when the table was empty.
constexpr uint32_t kSelectionnePremiere = 0x4;
// The option with which a replacement cuts its text: a redraw, never escapes.
constexpr uint32_t kDecoupeRemplacement = ox::kAddRedraw;
// An append or insertion option: the new row does not become the current one.
constexpr uint32_t kSansLigneCourante = ox::kTableRowNotCurrent;
// An append option: the row is made from the input row, whose selection it takes while the user goes on typing.
constexpr uint32_t kDepuisLigneSaisie = 0x1000;
// The options of the row that a typed empty row gets after it: appended at the end, sorted or not.
constexpr uint32_t kOptionsLigneApresVide = ox::kTableRowAtEnd | kDepuisLigneSaisie;
// An insertion option: a list scrolled to its end before the row goes in is scrolled to its end again afterwards.
constexpr uint32_t kGardeFinListe = 0x8000;

// A piece of a row text with its escapes decoded: two backslashes give one, "\n" a line feed, "\t" a tab; any
// other backslash stays as it is, and the character after it is read normally.
void DecodeEchappements(std::wstring& sMorceau) {
  std::wstring sDecode;
  sDecode.reserve(sMorceau.size());
  for (size_t i = 0; i < sMorceau.size(); ++i) {
    const wchar_t c = sMorceau[i];
    const wchar_t cSuivant = i + 1 < sMorceau.size() ? sMorceau[i + 1] : 0;
    if (c == kEchappement && (cSuivant == kEchappement || cSuivant == L'n' || cSuivant == L't')) {
      sDecode += cSuivant == L'n' ? L'\n' : (cSuivant == L't' ? L'\t' : kEchappement);
      ++i;
    } else {
      sDecode += c;
    }
  }
  sMorceau = std::move(sDecode);
}

// The list's add flags of a row that the table adds for a caller: the row is laid out and redrawn at once, unless
// the caller only counts it and lays the rows out itself. The caller's other options are the table's own (sorted
// insertion, selection, escapes), never the list's.
uint32_t nOptionsAjoutListe(uint32_t nOptions) {
  return (nOptions & ox::kAddCountOnly) ? ox::kAddCountOnly : ox::kAddRedraw;
}

// An append, an insertion or a replacement asked on another thread, run on the table window's thread (private
// message 0x779): the sender waits, so its values stay valid until the row is in.
enum class GenreAppelLigne { kAjout, kInsertion, kRemplacement };
struct AppelLigne {
  GenreAppelLigne eGenre = GenreAppelLigne::kAjout;
  const CValeur* pValeurs = nullptr;
  int64_t nLigne = -1;
  uint32_t nOptions = 0;
  // Nothing was added until the window's thread says so.
  int64_t nResultat = -1;
};

LRESULT AppelLigneSurThread(CChamp& champ, LPARAM lParam) {
  auto& appel = *reinterpret_cast<AppelLigne*>(lParam);
  CChampTable* pclTable = champ.pclGetChampTable();
  if (!pclTable) return 0;
  switch (appel.eGenre) {
    case GenreAppelLigne::kAjout:
      appel.nResultat = pclTable->nAjouteLigne(appel.pValeurs, appel.nOptions);
      break;
    case GenreAppelLigne::kInsertion:
      appel.nResultat = pclTable->nInsereLigne(appel.pValeurs, appel.nLigne, appel.nOptions);
      break;
    case GenreAppelLigne::kRemplacement:
      appel.nResultat = pclTable->nModifieLigne(appel.pValeurs, appel.nLigne);
      break;
  }
  return 0;
}

// Sends the call to the window's thread and answers its result.
int64_t nAppelleSurThread(HWND hWnd, AppelLigne& appel) {
  static const bool bEnregistree = (ox::EnregistreFonctionThread(&AppelLigneSurThread), true);
  (void)bEnregistree;
  SendMessageW(hWnd, ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&AppelLigneSurThread),
               reinterpret_cast<LPARAM>(&appel));
  return appel.nResultat;
}
}  // namespace

// ---- Records

void CChampTable::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  // The rows after a freed one move up: the search index no longer holds.
  OublieIndexRecherche();
  // A shown row that the filter stores goes from the store too, which would otherwise keep its freed cells.
  SupprimeLigneReserve(ligne);
  // The cells go with their attributes; the list frees the rest of the record.
  LibereTableauCellules(static_cast<CCelluleTable*>(std::exchange(ligne.pDonnees, nullptr)));
  CChampListe::LibereLigne(ligne, nMode);
}

void CChampTable::RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules) {
  LibereTableauCellules(static_cast<CCelluleTable*>(std::exchange(ligne.pDonnees, pclCellules)));
}

void CChampTable::RemplaceCellulesLigne(int64_t nLigne, CCelluleTable* pclCellules) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) {
    LibereTableauCellules(pclCellules);
    return;
  }
  RemplaceCellulesMot(*pclLigne, pclCellules);
  RedessineLigne(nLigne, 0);
}

void CChampTable::CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) {
  // The list copies the record without its data word, then the cells are copied with their values and attributes.
  ox::RowRecord sansCellules = source;
  sansCellules.pDonnees = nullptr;
  CChampListe::CopieLigne(sansCellules, destination);
  const auto* pclSource = static_cast<const CCelluleTable*>(source.pDonnees);
  CCelluleTable* pclCellules = pclSource ? pclNouvellesCellules() : nullptr;
  if (pclCellules) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      pclCellules[c].valeur = pclSource[c].valeur;
      pclCellules[c].nEtat = pclSource[c].nEtat;
      if (pclSource[c].pclInfo) {
        pclCellules[c].pclInfo = new (std::nothrow) CInfoCellule(pclGetMesure());
        if (pclCellules[c].pclInfo) pclCellules[c].pclInfo->Copie(*pclSource[c].pclInfo);
      }
    }
  }
  destination.pDonnees = pclCellules;
}

// ---- Row texts

void CChampTable::DecoupeTexteLigne(const wchar_t* pszTexte, uint32_t nOptions, CValeur* pValeurs) {
  const wchar_t* pszReste = pszTexte && *pszTexte ? pszTexte : nullptr;
  std::wstring sMorceau;
  const bool bSupprimeEspaces = gpclContexteApplication && gpclContexteApplication->bEstSupprimeEspacesFin();
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!pszReste || !*pszReste) {
      pValeurs[c].SetChaine(L"");
      pszReste = nullptr;
      continue;
    }
    const wchar_t* pszFin = wcschr(pszReste, kSeparateurCellules);
    sMorceau.assign(pszReste, pszFin ? static_cast<size_t>(pszFin - pszReste) : wcslen(pszReste));
    pszReste = pszFin ? pszFin + 1 : nullptr;
    if (bSupprimeEspaces) sMorceau.erase(std::min(sMorceau.size(), sMorceau.find_last_not_of(L' ') + 1));
    if ((nOptions & ox::kTableRowEscapes) && sMorceau.find(kEchappement) != std::wstring::npos)
      DecodeEchappements(sMorceau);
    pValeurs[c].SetChaine(sMorceau.c_str());
  }
}

CChaine CChampTable::sValeursEnTexte(const CValeur* pValeurs, int32_t nValeurs) {
  std::wstring sTexte;
  for (int32_t i = 0; i < nValeurs; ++i) {
    if (i > 0) sTexte += kSeparateurCellules;
    CValeur porteur;
    if (const wchar_t* psz = pszValeurEnChaine(pValeurs[i], porteur)) sTexte += psz;
  }
  return CChaine(sTexte.c_str());
}

// ---- Cells from values

CCelluleTable* CChampTable::pclCreeCellules(const CValeur* pValeurs, int64_t /*nLigne*/) {
  CCelluleTable* pclCellules = pclNouvellesCellules();
  if (!pclCellules || !pValeurs) return pclCellules;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    if (pclColonne)
      pclColonne->ConvertitValeurCellule(pclCellules[c].valeur, pValeurs[c]);
    else
      pclCellules[c].valeur = pValeurs[c];
  }
  return pclCellules;
}

// ---- Adding rows

int64_t CChampTable::nAjoute(uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  // A table that reads its source makes the new row current, whose code may let the table go.
  const ox::KeepAlive alive(*this);
  // The row is where the table put it: at the end, before the input row, or at its place in a sorted table.
  const int64_t nLigne = nAjouteLigneTexte(L"", nOptions);
  if (!alive.Continue()) return -1;
  return nLigne;
}

int64_t CChampTable::nAjouteLigneTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  DecoupeTexteLigne(pszTexte, nOptions, valeurs.data());
  return nAjouteLigne(valeurs.data(), nOptions);
}

int64_t CChampTable::nAjouteLigneTexteW(const wchar_t* pszTexte, uint32_t nOptions) {
  return nAjouteLigneTexte(pszTexte, nOptions);
}

int64_t CChampTable::nAjouteLigneValeurs(const CValeur* pValeurs, uint32_t nOptions) {
  if (!pValeurs) return -1;
  return nAjouteLigne(pValeurs, nOptions);
}

int64_t CChampTable::nAjouteLigneValeur(const CValeur& valeur) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  valeurs[0] = valeur;
  return nAjouteLigne(valeurs.data(), ox::kAddRedraw);
}

bool CChampTable::bAjouteLigneDepuisSource(IElementVM* pclElement, bool bEnTexte) {
  if (bEnTexte) {
    CValeur texte;
    if (bLitMembreNomme(pclElement, pszGetSourceRecherche(), texte)) {
      CValeur porteur;
      nAjouteLigneTexteW(pszValeurEnChaine(texte, porteur), 0);
      return true;
    }
  }
  std::unique_ptr<CValeur[]> valeurs(new (std::nothrow) CValeur[static_cast<size_t>(std::max(m_nNbColonnes, 1))]);
  if (!valeurs) return false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    const wchar_t* pszRubrique = colonne.pszGetNomLiaison();
    if (colonne.m_bLiee && pszRubrique && *pszRubrique) {
      bLitMembreNomme(pclElement, pszRubrique, valeurs[c]);
    } else if (const CValeur* pclValeur = pclGetValeurCellule(c, m_nLigneCurseur, 0)) {
      valeurs[c] = *pclValeur;
    }
  }
  if (bEnTexte)
    nAjouteLigneTexte(sValeursEnTexte(valeurs.get(), m_nNbColonnes).pszOuVide(), 0);
  else
    nAjouteLigne(valeurs.get(), 0);
  return true;
}

bool CChampTable::bGetTriConserve(CTableau<ox::CleTriTable>& cles) {
  // A sort made with the remember option keeps the rows in its order: its keys place the new rows.
  if (!m_bTriMemorise) return false;
  for (const ox::CleTriTable& cle : m_triMemorise.tabCles)
    if (bIndiceColonneValide(cle.nColonne)) cles.Ajoute(cle);
  return cles.nNombre() > 0;
}

int64_t CChampTable::nAjouteLigne(const CValeur* pValeurs, uint32_t nOptions) {
  if (bThreadDifferent() && hGetHwnd()) {
    AppelLigne appel;
    appel.pValeurs = pValeurs;
    appel.nOptions = nOptions;
    return nAppelleSurThread(hGetHwnd(), appel);
  }
  // A table that browses its source starts adding a row at its end, which the source takes when it is written.
  // The view shows the new row, which becomes the current one, unless the caller keeps the current row.
  if (m_nModeContenu == ox::kListRowsBound && pValeurs) return nAjouteLigneLiee(pValeurs, nOptions);
  if (m_nModeContenu == ox::kListRowsBound || !pValeurs) return -1;
  // The application may have the texts of new rows lose their trailing spaces; the caller's values stay as they are.
  std::vector<CValeur> sansEspaces;
  if (gpclContexteApplication && gpclContexteApplication->bEstSupprimeEspacesFin()) {
    sansEspaces.assign(pValeurs, pValeurs + m_nNbColonnes);
    SupprimeEspacesFinValeurs(sansEspaces.data());
    pValeurs = sansEspaces.data();
  }
  CTableau<ox::CleTriTable> cles(4);
  if (!(nOptions & ox::kTableRowAtEnd) && !bEstVide() && bGetTriConserve(cles)) {
    // A table kept sorted puts the row at its place and keeps its sort indicator.
    std::vector<CValeur> valeurs(pValeurs, pValeurs + m_nNbColonnes);
    const int64_t nPosition = nGetPositionTriee(cles.begin(), cles.nNombre(), valeurs.data());
    const ox::KeepAlive alive(*this);
    const int64_t nLigne = nInsereLigneMemoire(pValeurs, nPosition, nOptions);
    if (!alive.Continue()) return nLigne;
    // The row is as new as an appended one: what follows an addition runs for it too.
    if (nLigne != -1) ApresAjoutLigne(pValeurs, nLigne);
    return nLigne;
  }
  // The rows are no longer in the order that the indicator shows.
  if (std::exchange(m_nColonneTri, -1) != -1 && hGetHwnd()) RedessineZoneTitres();
  // A selected input row gives its place to the new row and is selected again once it moved down.
  const int64_t nCurseur = m_nLigneCurseur;
  // (A table that reads its source makes the new row the current and selected one instead.)
  const bool bDevientCourante = m_nModeContenu == ox::kListRowsFromSource && !(nOptions & kSansLigneCourante);
  const bool bReselectionne =
      !bDevientCourante && nCurseur != -1 && bEstLigneSaisie(nCurseur) && bEstLigneSelectionnee(nCurseur);
  if (bReselectionne) DeselectionneLigne(nCurseur);
  // Totals drawn below the rows move down from under the last row.
  if (hGetHwnd() && bZoneTotauxAffichee() && nGetNbLignes() > 0) RedessineLigne(nGetNbLignes() - 1, 0);
  // The new row's code (a table that reads its source makes the row current) may let the table go.
  const ox::KeepAlive alive(*this);
  const int64_t nLigne = nAjouteLigneMemoire(pValeurs, nOptions);
  if (!alive.Continue()) return nLigne;
  if (nLigne != -1) ApresAjoutLigne(pValeurs, nLigne);
  if (!alive.Continue()) return nLigne;
  if (bReselectionne && nLigne != -1) {
    // The row made from the input row keeps its selection: the user types on in it.
    const int64_t nSelection = (nOptions & kDepuisLigneSaisie) ? nLigne : nLigne + 1;
    if (bMultiSelectionPossible())
      AjouteSelection(nSelection);
    else
      SelectionneLigne(nSelection);
  }
  // The input row moved down to the place after the new row.
  if (nLigne != -1 && bLigneSaisieVisible() && hGetHwnd()) RedessineLigne(nLigne + 1, 0);
  return nLigne;
}

int64_t CChampTable::nAjouteLigneLiee(const CValeur* pValeurs, uint32_t nOptions) {
  // A start that is refused (no source, a row being added already, a tree table) says why itself and moves nothing.
  if (hGetHwnd() && m_source.nLigneEnAjout == -1 && !bEstHierarchique() && m_clLiaison.bEstLiee()) {
    // The new row goes after the last row. A table that reads its rows straight from its source, whose full view
    // goes on below, adds it in the view instead: the view stays where the user is.
    const int64_t nCible = nGetNbLignes();
    const bool bEnPlace = bLectureDirecte();
    const int64_t nPremiere = m_nPremiereLigneVisible;
    const bool bPleine = m_nNbLignesAffichees > 0 && m_nNbLignesAffichees == m_nNbLignesPage;
    if (bEnPlace && bPleine && nPremiere + m_nNbLignesAffichees == nCible &&
        m_clLiaison.nGetHauteur() == m_nNbLignesAffichees + 1) {
      // The binding holds one record more than the view shows: one row down brings the place of the new row into
      // the view. (The rows keep their numbers as the view moves: the new row's is the same.)
      PlacePremiereLigne(nPremiere + 1, 0);
      InvalideTout(0, 0);
      ActualisePlacement();
    }
    const int64_t nFinVue = m_nPremiereLigneVisible + m_nNbLignesAffichees;
    if (bPleine && nCible > 0 && nCible >= nFinVue) {
      if (bEnPlace) {
        // The row goes in at the last row shown whole, the row before it when that one is cut, as an inserted row
        // does: it is the current row whatever the options.
        const int64_t nDerniere = nFinVue - 1 - (bDerniereLigneEntiereCourante() ? 0 : 1);
        return nDebuteAjoutA(std::max(nDerniere, m_nPremiereLigneVisible), pValeurs);
      }
      // A full view above the end goes down to the last row, where the new one follows, even when the new row is
      // not to be current: the current row stays, the view shows where the row went.
      AfficheLigne(nCible - 1);
    }
  }
  const int64_t nLigne = nDebuteAjoutA(-1, pValeurs, false);
  if (nLigne != -1 && !(nOptions & kSansLigneCourante)) {
    // Shown here because a table without selection only moves its caret in ActiveLigne, it does not scroll.
    if (hGetHwnd()) AfficheLigne(nLigne);
    ActiveLigne(nLigne);
  }
  return nLigne;
}

void CChampTable::ApresAjoutLigne(const CValeur* pValeurs, int64_t nLigne) {
  CompleteValeursLiees(pValeurs, nLigne);
  // The new row is measured again and the totals are counted again.
  if (ox::RowRecord* pclLigne = pclGetLigne(nLigne)) pclLigne->nReserve = 0;
  m_bTotauxPerimes = 1;
  ActualiseEtatChargement();
  bMetEnFormeLigne(nLigne);
}

// ---- Inserting rows

int64_t CChampTable::nInsereLigneTexte(const wchar_t* pszTexte, int64_t nLigne, uint32_t nOptions) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  DecoupeTexteLigne(pszTexte, nOptions, valeurs.data());
  return nInsereLigne(valeurs.data(), nLigne < 0 ? 0 : nLigne, nOptions);
}

int64_t CChampTable::nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) {
  return nInsereLigneTexte(pszTexte, nPosition, ox::kAddRedraw);
}

void CChampTable::ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) {
  // A row out of range is left alone, as the list leaves it (the input row is not one of the rows here).
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  nModifieLigneTexte(pszTexte, nLigne);
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

int64_t CChampTable::nInsereLigne(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions) {
  // Rows belong to the window's thread: an insertion from another thread waits for it there.
  if (bThreadDifferent() && hGetHwnd()) {
    AppelLigne appel;
    appel.eGenre = GenreAppelLigne::kInsertion;
    appel.pValeurs = pValeurs;
    appel.nLigne = nLigne;
    appel.nOptions = nOptions;
    return nAppelleSurThread(hGetHwnd(), appel);
  }
  // A row put between merged cells cuts their vertical merges: those of the row at the place and of the next one.
  if (m_bCellulesFusionnees) {
    DetacheFusionsLigne(nLigne, nGetNbLignes());
    DetacheFusionsLigne(nLigne + 1, nGetNbLignes());
  }
  // A table that browses its source starts adding a row at the place, which the source takes when it is written.
  // A place at or after its rows is the end: the row is added there as any added row is.
  if (m_nModeContenu == ox::kListRowsBound && pValeurs && nLigne >= nGetNbLignesTotal())
    return nAjouteLigneLiee(pValeurs, nOptions);
  if (m_nModeContenu == ox::kListRowsBound && pValeurs) return nDebuteAjoutA(std::max<int64_t>(nLigne, 0), pValeurs);
  if (m_nModeContenu == ox::kListRowsBound || !pValeurs) return -1;
  CTableau<ox::CleTriTable> cles(4);
  if (bGetTriConserve(cles)) {
    std::vector<CValeur> valeurs(pValeurs, pValeurs + m_nNbColonnes);
    nLigne = nGetPositionTriee(cles.begin(), cles.nNombre(), valeurs.data());
  }
  // A row counted only belongs to a batch, whose caller lays the rows out and animates them together.
  const bool bLot = (nOptions & ox::kAddCountOnly) != 0;
  if (bLot) ArreteAnimationInsertion();
  const bool bAnimee = !bLot && PrepareAnimationInsertion(nLigne);
  // The code of a new current row (a table that reads its source makes the row current) may let the table go.
  const ox::KeepAlive alive(*this);
  const int64_t nInseree = nInsereLigneMemoire(pValeurs, nLigne, nOptions);
  if (!alive.Continue()) return nInseree;
  if (nInseree != -1) ApresAjoutLigne(pValeurs, nInseree);
  if (!alive.Continue()) return nInseree;
  // The break positions are found again, whether or not the row went in, and the zones' controls follow them.
  LibereCacheRuptures();
  ReplaceControlesZones();
  if (bAnimee && nInseree != -1)
    AnimeInsertionLigne(nInseree);
  else if (bAnimee)
    AnnuleCaptureTransition();
  return nInseree;
}

// ---- Replacing rows

int64_t CChampTable::nModifieLigneTexte(const wchar_t* pszTexte, int64_t nLigne) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  // A replacement takes its text as it stands: escapes are never decoded.
  DecoupeTexteLigne(pszTexte, kDecoupeRemplacement, valeurs.data());
  return nModifieLigne(valeurs.data(), nLigne);
}

int64_t CChampTable::nModifieLigne(const CValeur* pValeurs, int64_t nLigne) {
  if (bThreadDifferent() && hGetHwnd()) {
    AppelLigne appel;
    appel.eGenre = GenreAppelLigne::kRemplacement;
    appel.pValeurs = pValeurs;
    appel.nLigne = nLigne;
    return nAppelleSurThread(hGetHwnd(), appel);
  }
  // Replacing the input row adds a row.
  if (bEstLigneSaisie(nLigne)) return nAjouteLigne(pValeurs, ox::kAddRedraw);
  ox::RowRecord* pclLigne = m_nModeContenu == ox::kListRowsBound ? nullptr : pclGetLigne(nLigne);
  if (!pclLigne || !pValeurs) return nLigne;
  CCelluleTable* pclCellules = pclCreeCellules(pValeurs, nLigne);
  if (!pclCellules) return nLigne;
  // A filtered table's store shares the row's cells: its copy takes the new ones, never keeping the freed ones.
  const int32_t nIndiceReserve = nGetIndiceReserveSiFiltre(nLigne);
  RemplaceCellulesMot(*pclLigne, pclCellules);
  pclLigne->nReserve = 0;  // measured again
  MajLigneReserve(nLigne, nIndiceReserve);
  // The new values meet their columns' formatting rules before the row is shown again.
  if (!bMetEnFormeLigne(nLigne)) return nLigne;
  LigneModifiee(nLigne, ox::kRowChangeText);
  return nLigne;
}

// ---- The sorted place of a row

int64_t CChampTable::nCompareLigneCriteres(const ox::CleTriTable* pclCles, int32_t nCles, const CValeur* pValeurs,
                                           int64_t nLigne) {
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  const CCelluleTable* pclCellules = pclLigne ? pclCellulesMot(pclLigne->pDonnees) : nullptr;
  for (int32_t k = 0; k < nCles; ++k) {
    if (!pclCellules) return -1;
    const int32_t c = pclCles[k].nColonne;
    // TODO(schedule): a planning column compares the objects that its control keeps for the row and the value.
    const int32_t r = nCompareValeursCellules(pclCellules[c].valeur, pValeurs[c]);
    if (r != 0) return pclCles[k].bCroissant ? r : -r;
  }
  return 0;
}

int64_t CChampTable::nGetPositionTriee(const ox::CleTriTable* pclCles, int32_t nCles, CValeur* pValeurs) {
  const int64_t n = nGetNbLignes();
  if (n == 0) return 0;
  // Each value is compared as its column stores it.
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CColonne* pclColonne = pclGetColonne(c)) {
      CValeur normalisee;
      pclColonne->ConvertitValeurCellule(normalisee, pValeurs[c]);
      pValeurs[c] = normalisee;
    }
  // A binary search on the rows: a positive answer puts the new row before the probe.
  int64_t nBas = 0, nHaut = n - 1;
  int64_t nSonde = nHaut / 2;
  int64_t c = nCompareLigneCriteres(pclCles, nCles, pValeurs, nSonde);
  while (c != 0) {
    if (c > 0)
      nHaut = nSonde;
    else
      nBas = nSonde;
    if (nBas == nHaut) break;
    if (nHaut == nBas + 1 && c < 0) {
      nSonde = nHaut;
      nBas = nBas + 1;
    } else {
      nSonde = (nBas + nHaut) / 2;
    }
    c = nCompareLigneCriteres(pclCles, nCles, pValeurs, nSonde);
  }
  return nSonde + (c < 0 ? 1 : 0);
}

// ---- Memory rows

// ---- The input row and the counts

bool CChampTable::bEstVide() {
  const int64_t n = nGetNbLignesTotal();
  return n == 0 || (n <= 1 && bLigneSaisieVisible());
}

int64_t CChampTable::nGetNbLignesTotal() {
  // A table that browses a source or shows a variable has no row, not even the input row, until it is given one.
  if ((m_nModeContenu == ox::kListRowsBound || m_nModeContenu == ox::kListRowsOfVariable) && m_sSource.bVide())
    return 0;
  // The row being added to the source follows the last row and takes the place of the input row until it is written.
  const int64_t nAjout = m_source.nLigneEnAjout != -1 ? 1 : 0;
  const int64_t nSaisie = nAjout == 0 && m_nLigneForcee == -1 && bLigneSaisieVisible() ? 1 : 0;
  return nGetNbLignes() + nAjout + nSaisie;
}

int64_t CChampTable::nGetNbLignesAffichage() { return nGetNbLignesTotal(); }

bool CChampTable::bLigneSaisieVisible() {
  // Only a table that the user may add rows to shows one: in edit mode, with a column to type into. A table that
  // browses its source shows it once it has one: the row typed there is added to the source when it is left.
  if (m_bLigneSaisie == 0 || !bSaisiePossible(0, 1)) return false;
  return m_nModeContenu != ox::kListRowsBound || m_clLiaison.bEstLiee();
}

bool CChampTable::bEstLigneSaisie(int64_t nLigne) {
  if (nLigne < 0 || m_source.nLigneEnAjout != -1 || m_nLigneForcee != -1 || bEstLigneSpeciale(nLigne) ||
      !bLigneSaisieVisible())
    return false;
  return nLigne == nGetNbLignesTotal() - 1;
}

void CChampTable::SetLigneSaisie(bool bLigne) {
  const int64_t nAncien = nGetNbLignesTotal();
  m_bLigneSaisie = bLigne ? 1 : 0;
  MetAJourNbLignes(0, nAncien, 1, 0);
}

int64_t CChampTable::nCreeLigneSiVide(int64_t nLigne) {
  if (!bLigneVide(nLigne)) return nLigne;
  // The rows no longer keep their sorted order: the new row goes to the end.
  OublieTri(0);
  // The row that the user types into keeps the selection it had: one that was not selected stays out of it (its
  // record marked selected would be deleted with a selection that does not hold it).
  const bool bSelectionnee = bEstLigneSelectionnee(nLigne);
  // The new row's code (it is made current in a table that reads its source) may let the table go.
  const ox::KeepAlive alive(*this);
  const int64_t nNouvelle = nAjouteLigneTexte(L"", kOptionsLigneApresVide);
  if (!alive.Continue()) return -1;
  ox::RowRecord* pclLigne = m_nModeContenu == ox::kListRowsInMemory ? pclGetLigne(nLigne) : nullptr;
  if (pclLigne && bSelectionnee) pclLigne->nDrapeaux |= ox::kRowSelected;
  // A table on a child file of a parent record gives the new row the parent's value in its linked item.
  if (nNouvelle != -1 && m_nModeContenu != ox::kListRowsInMemory)
    CopieLienVersLigne(m_clLiaison.pclGetContexte(), nNouvelle);
  return nNouvelle;
}

bool CChampTable::bSupprimeLigneSiVide(int64_t nLigne) {
  const bool bGardee = !bLigneVide(nLigne) || !bSupprimeLigne(nLigne, 0, nullptr);
  // The editing closes over the rows as they are now and opens again at no place.
  const bool bEdition = m_bEnSaisie != 0;
  if (bEdition) TermineSaisieCellule(1);
  if (hGetHwnd()) InvalideTout(0);
  if (bEdition) bOuvreSaisie(-1, ox::kTableEditByKeys);
  return bGardee;
}

int64_t CChampTable::nAjouteLigneMemoire(const CValeur* pValeurs, uint32_t nOptions) {
  // Rows given to an empty table before its window is there are a filling under way; the loading window's gauges
  // move on while one runs.
  NoteRemplissageAvantFenetre();
  AnimeEtatChargement();
  const bool bEtaitVide = bEstVide();
  CCelluleTable* pclCellules = pclCreeCellules(pValeurs, -1);
  if (!pclCellules) return -1;
  void* pMot = pclCreeMotLigne(pclCellules, nGetNbLignes());
  if (!pMot) return -1;
  // The list's add keeps the record's data word as it is given.
  const int64_t nLigne = CChampListe::nAjoute(static_cast<wchar_t*>(pMot), nOptionsAjoutListe(nOptions));
  if (nLigne >= 0) m_bLignesAjoutees = 1;
  // A filtered table keeps the row in its store too, and tests it against its filter.
  if (m_bReserveActive && nLigne >= 0) {
    AjouteLigneReserve(nLigne);
    VerifieLigneInsereeFiltre(pclCellules);
  }
  if (m_nModeContenu == ox::kListRowsFromSource) {
    // A row added to a table that reads its source becomes the current one, which the program saves next.
    if (nLigne >= 0 && !(nOptions & kSansLigneCourante)) ActiveLigne(nLigne);
  } else if ((nOptions & kSelectionnePremiere) && bEtaitVide && m_nModeSelection != ox::kTableSelectionNone &&
             nGetNbLignes() > 0) {
    // (Two refinements have nothing to stand on: a table flag with an answer of its control interface that would
    // keep the first row from being selected, and a list option that would select it and show it. Neither the flag,
    // the answer nor the option is described, so the first row is always selected, and plainly.)
    SelectionneLigne(0);
  }
  return nLigne;
}

void CChampTable::ActiveLigne(int64_t nLigne) {
  const bool bSelection = m_nModeSelection != ox::kTableSelectionNone;
  if (m_nLigneCurseur != nLigne) {
    if (bSelection)
      SelectionneEtAffiche(nLigne);
    else
      SetLigneCurseur(nLigne, 0);
  }
  if (bSelection && nGetLigneSelectionnee(0) != nLigne) SelectionneLigne(nLigne);
  // The source stands on the record of the new current row (a row without one leaves it where it is), and the
  // application's code for a new current row runs, as it does when the user moves to a row.
  const ox::KeepAlive alive(*this);
  bSynchroniseEnregistrement();
  if (alive.Continue()) bNotifieSelection();
}

int64_t CChampTable::nInsereLigneMemoire(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  CCelluleTable* pclCellules = pclCreeCellules(pValeurs, nLigne);
  if (!pclCellules) return -1;
  // A list that shows its last row, as one that a log or a chat fills, goes on showing it with the row in.
  // (Wherever the row goes, the rows below it move down and the last one leaves the view.)
  const bool bResteEnFin = (nOptions & kGardeFinListe) && bDoitResterEnFin();
  void* pMot = pclCreeMotLigne(pclCellules, nLigne);
  if (!pMot) return -1;
  const int64_t nInseree = CChampListe::nInsere(static_cast<wchar_t*>(pMot), nLigne, nOptions & ox::kAddRedraw);
  // A filtered table stores the row before the stored record of the row shown after it, and tests it against its
  // filter as an appended row.
  if (m_bReserveActive && nInseree >= 0) {
    const int32_t nSuivante = nGetIndiceReserve(nInseree + 1);
    if (nSuivante >= 0)
      m_tabLignesEcartees.Insere(m_tabLignes[static_cast<int32_t>(nInseree)], nSuivante);
    else
      AjouteLigneReserve(nInseree);
    VerifieLigneInsereeFiltre(pclCellules);
  }
  // The controls of the cell being edited stand over a row that moved down.
  if (m_bEnSaisie && nInseree >= 0) ReplaceControlesEdition(0);
  // A row inserted into a table that reads its source becomes the current one, as an appended row does (its code
  // may let the table go: the caller holds it).
  const ox::KeepAlive alive(*this);
  if (m_nModeContenu == ox::kListRowsFromSource && nInseree >= 0 && !(nOptions & kSansLigneCourante))
    ActiveLigne(nInseree);
  if (!alive.Continue()) return nInseree;
  if (bResteEnFin && nInseree >= 0 && hGetHwnd()) DefileFin(true, true);
  if (nInseree >= 0) m_bLignesAjoutees = 1;
  return nInseree;
}

bool CChampTable::bDoitResterEnFin() {
  // The list is at its end when its last row is shown whole.
  return hGetHwnd() && nGetNbLignes() > 0 && bEstEnBas();
}

// ---- Trailing spaces of a new row

namespace {
// Whether the bytes begin as a picture file does: PNG, JPEG (JFIF, Exif or bare), GIF, BMP, TIFF in either byte
// order, icons and WebP. Such data in a text column stays as it is.
bool bOctetsImage(std::string_view o) {
  if (o.size() <= 4) return false;
  const auto bDebut = [&](std::string_view s) { return o.substr(0, s.size()) == s; };
  using namespace std::string_view_literals;
  if (bDebut("\x89PNG"sv) || bDebut("\xFF\xD8\xFF"sv) || bDebut("GIF87a"sv) || bDebut("GIF89a"sv) ||
      bDebut("II*\0"sv) || bDebut("MM\0*"sv) || bDebut("\0\0\1\0"sv))
    return true;
  // A bitmap file: its two letters, its size, then two reserved words of zeros.
  if (bDebut("BM"sv) && o.size() >= 10 && o.substr(6, 4) == "\0\0\0\0"sv) return true;
  return o.size() >= 12 && bDebut("RIFF"sv) && o.substr(8, 4) == "WEBP"sv;
}

// The bytes of a value that holds 8-bit text or bytes; empty for any other value.
std::string_view OctetsValeur(const CValeur& valeur, CChaineVMA& octets) {
  constexpr auto kOctets8 = static_cast<uint8_t>(ox::TypeCode::kVmString8);
  constexpr auto kOctets = static_cast<uint8_t>(ox::TypeCode::kVmBytes);
  const uint8_t nCode = valeur.nCode();
  if (nCode != kOctets8 && nCode != kOctets) return {};
  CValeur copie(valeur);
  if (nCode == kOctets && copie.nConvertitType(kOctets8, nullptr, 1) != 0) return {};
  if (copie.nLitType19(octets) != 0 || !octets.pszTexte()) return {};
  return std::string_view(octets.pszTexte(), static_cast<size_t>(octets.nLongueur()));
}
}  // namespace

void CChampTable::SupprimeEspacesFinValeurs(CValeur* pValeurs) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    CValeur& valeur = pValeurs[c];
    if (!pclColonne || pclColonne->nGetTypeCellule() == ox::kColumnKindPlanning ||
        !bEstCodeChaine(pclColonne->nGetTypeValeurCellule()))
      continue;
    // Numbers, dates and the other typed values keep their own form.
    if (valeur.nCode() >= 2 && valeur.nCode() <= 15) continue;
    CChaineVMA octets;
    if (bOctetsImage(OctetsValeur(valeur, octets))) continue;
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
    std::wstring sTexte = psz ? psz : L"";
    if (sTexte.starts_with(L"<?xml")) continue;
    const size_t nFin = sTexte.find_last_not_of(L' ');
    sTexte.erase(nFin == std::wstring::npos ? 0 : nFin + 1);
    valeur.SetChaine(sTexte.c_str());
    // An application that runs with 8-bit strings gets its text back as one, in the column control's code page.
    CChamp* pclControle = pclColonne->pclGetChampCellule();
    ConvertitValeurSelonMode(pclControle && pclControle->nGetPageCode() != 0 ? pclControle : this, valeur);
  }
}

// ---- Deleting rows

void CChampTable::SupprimeLigne32(int32_t nLigne) { bSupprimeLigne(static_cast<int64_t>(nLigne), 0, nullptr); }

bool CChampTable::bSupprimeLigne(int64_t nLigne, int32_t nGenre, CXError* pclErreur) {
  // The input row is never deleted.
  if (bEstLigneSaisie(nLigne)) return false;
  if (bEstLigneEnAjout(nLigne)) {
    AnnuleAjout();
    return true;
  }
  // A table on a data file deletes the row's record first: a refusal of the engine keeps the row.
  const bool bSurFichier =
      m_nModeContenu != ox::kListRowsInMemory && m_clLiaison.bLieeFichier() && m_clLiaison.bEstLiee();
  if (m_nModeContenu == ox::kListRowsBound) {
    // Bound to no file, the table has no record to delete.
    if (!bSurFichier) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoSource);
      return false;
    }
    const int64_t nAvant = nGetNbLignesTotal();
    // An edit in one of its cells ends without being written. Unless it goes with a selection, the row leaves the
    // selection and the caret for the deletion, and they come back afterwards: to the row that takes its place, or
    // to the row itself when the engine refuses.
    TermineSaisieCellule(0);
    ox::RowDeletionState etat;
    const bool bEtat = nGenre != ox::kTableDeleteInSelection;
    if (bEtat) PrepareSuppressionLigne(nLigne, etat);
    int32_t bRecule = 0;
    if (!m_clLiaison.bSupprimeLigne(nLigne, &bRecule, pclErreur)) {
      if (bEtat) {
        if (etat.bSelectionnee && !etat.bCurseur) SelectionneLigne(nLigne);
        etat.nCurseur = nLigne;
        TermineSuppressionLigne(etat);
      }
      return false;
    }
    // The rows below the deleted one move up a row with their records: so do the selected rows and the caret (the
    // binding's marks of them included), or they would name the records that now stand at their old rows.
    DecaleSelectionApresSuppression(nLigne);
    if (m_nLigneCurseur > nLigne) --m_nLigneCurseur;
    // The binding layer has no way to say it dealt with the whole view itself: the rows are always counted again
    // and the caret and selection put back here.
    MetAJourNbLignes(0, nAvant, 1, 0);
    // With no record below to take the gap, the binding's window of records starts one record earlier: the view
    // goes up one row with it, and stays full. A table that reads its records straight from the file keeps its view.
    if (bRecule && !bLectureDirecte() && m_nPremiereLigneVisible > 0)
      SetPremiereLigneVisible(m_nPremiereLigneVisible - 1, 0);
    if (bEtat) TermineSuppressionLigne(etat);
    m_bTotauxPerimes = 1;
    if (hGetHwnd()) InvalideTout(0, 0);
    // The engine may have moved the source's current record: the caret row shows its own again.
    RelitLigneEnCours();
    return true;
  }
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return false;
  // A row read from the source that was never written has no record: it goes as a memory row.
  const bool bEnregistrement = bSurFichier && !bLigneSansEnregistrement(nLigne);
  if (bEnregistrement && !m_clLiaison.bSupprimeLigne(nLigne, nullptr, pclErreur)) return false;
  // The merges that the row takes part in end with it.
  if (m_bCellulesFusionnees) DetacheFusionsLigne(nLigne, nGetNbLignes());
  if (!bSupprimeLigneMemoire(nLigne)) return false;
  if (bEnregistrement) RelitLigneEnCours();
  return true;
}

bool CChampTable::bSupprimeLigneMemoire(int64_t nLigne) {
  if (bEstLigneSaisie(nLigne) || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return false;
  // An insertion still sliding would show the deleted row again.
  ArreteAnimationInsertion();
  const bool bSelection = m_nModeSelection != ox::kTableSelectionNone;
  // An edit in a cell of the caret row ends without being written: the row that takes its place is selected, and a
  // table that edits its cells in place opens its editor there again.
  const bool bEditee = m_bEnSaisie && nLigne == m_nLigneCurseur;
  const int32_t nColonneEditee = m_nColonneSaisie;
  const bool bRouvre = bEditee && nGetModeSelectionEffectif() == ox::kTableEffectiveEdit;
  if (bEditee) TermineSaisieCellule(0);
  // A single selection stays on the row that takes the deleted one's place.
  const bool bReselectionne = bSelection && (bEditee || (!bMultiSelectionPossible() && bEstLigneSelectionnee(nLigne)));
  // The first row of a collapsed group hands that place to the row after it, in the same group. (The filter's store
  // loses the row with its record.)
  const bool bPremiereRepliee = bRupturesActives() && (nGetDrapeauxLigne(nLigne) & ox::kRowCollapsedFirst) != 0;
  CChampListe::SupprimeLigne(nLigne, 0);
  SupprimeLignePlannings(nLigne);
  SetDerniereModification(ox::kTableChangeRowDeleted);
  const int64_t n = nGetNbLignes();
  if (bPremiereRepliee && nLigne < n)
    if (ox::RowRecord* pclSuivante = pclGetLigne(nLigne); pclSuivante->nDrapeaux & ox::kRowInCollapsedGroup)
      pclSuivante->nDrapeaux |= ox::kRowCollapsedFirst;
  // With breaks, the row that took the deleted one's place is displayed anew and the break positions are found
  // again.
  if (bRupturesActives() && nLigne < n) {
    const ox::KeepAlive alive(*this);
    bEntreCellule(nLigne, 0);
    if (!alive.Continue()) return true;
    LibereCacheRuptures();
  }
  if (bReselectionne && n > 0) SelectionneEtAffiche(std::min(nLigne, n - 1));
  if (bRouvre && n > 0) {
    if (!bReselectionne) SetLigneCurseur(std::min(nLigne, n - 1), 0);
    // (Opening the editor runs the row's entry code, which may let the table go.)
    const ox::KeepAlive alive(*this);
    bOuvreSaisie(nColonneEditee, ox::kTableEditByKeys);
    if (!alive.Continue()) return true;
  }
  ReplaceControlesZones();
  m_bTotauxPerimes = 1;
  ActualiseEtatChargement();
  return true;
}

void CChampTable::SupprimeSelection(CXError* pclErreur) {
  // A selected input row stays: only rows are deleted.
  if (const int64_t nSaisie = nGetNbLignes(); bEstLigneSaisie(nSaisie) && bEstLigneSelectionnee(nSaisie))
    DeselectionneLigne(nSaisie);
  if (m_lstSelection.nNombre() == 0) return;
  // Memory rows of a plain table without per-row followers (planning items, break groups, merged cells): one pass
  // frees the selected records and closes up the others, and the rows are laid out and redrawn once. The listeners
  // still hear of each row, the last first. Derived tables delete their rows their own way (a tree table takes each
  // row's branch with it), so they go row by row. So do rows read from a data file (each record goes first), a table
  // with a cell being edited (the edit ends, and may open again, with its row) and one whose insertion still slides.
  // (A row being added exists only in a browsing table, which deletes through its binding.)
  const bool bSurFichier =
      m_nModeContenu != ox::kListRowsInMemory && m_clLiaison.bLieeFichier() && m_clLiaison.bEstLiee();
  if (m_nModeContenu != ox::kListRowsBound && !bSurFichier && !m_bEnSaisie && !m_bAnimationInsertion &&
      !m_bColonnePlanning && !bRupturesActives() && !m_bCellulesFusionnees &&
      nGetType() == ox::nIdType(ox::ControlType::Table)) {
    {
      // The rows' redraws are made once, and the window and its parent hold still while the rows go.
      const InvalidationsRetenues invalidations(*this);
      const RetenueRemplitMere retenue(*this);
      CChampListe::SupprimeSelection(false);
    }
    SetDerniereModification(ox::kTableChangeRowDeleted);
    m_bTotauxPerimes = 1;
    ActualiseEtatChargement();
    return;
  }
  // Sorted once: the rows go from the last up, so that the lower numbers stay valid.
  std::vector<int64_t> lignes(m_lstSelection.begin(), m_lstSelection.end());
  std::sort(lignes.begin(), lignes.end());
  lignes.erase(std::unique(lignes.begin(), lignes.end()), lignes.end());
  // A record that the engine keeps keeps its row, and the others go on: the first refusal goes to the caller, or is
  // reported about the table.
  const ox::KeepAlive alive(*this);
  CXError refus;
  for (auto it = lignes.rbegin(); it != lignes.rend(); ++it) {
    CXError erreur;
    if (!bSupprimeLigne(*it, ox::kTableDeleteInSelection, &erreur) && !erreur.bVide() && refus.bVide())
      refus.Affecte(erreur);
    if (!alive.Continue()) return;
  }
  if (refus.bVide()) return;
  if (pclErreur)
    pclErreur->Affecte(refus);
  else if (hGetHwnd())
    ::SignaleErreur(this, false, refus);
}

// ---- Cell values

const CValeur* CChampTable::pclGetValeurCellule(int32_t nColonne, int64_t nLigne, int32_t nMode) {
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, nMode);
  return pclCellule ? &pclCellule->valeur : nullptr;
}

void CChampTable::SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) {
  CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return;
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? pclGetColonne(nColonne) : nullptr;
  if (pclColonne)
    pclColonne->ConvertitValeurCellule(pclCellule->valeur, valeur);
  else
    pclCellule->valeur = valeur;
  pclCellule->nMesureTexte = ox::kCellTextUnmeasured;
  // A new value may move a group's boundary: the rule's kept answers go.
  if (m_ruptures.pclCache) LibereCacheRuptures();
  SurValeurCelluleModifiee(nColonne, nLigne);
}

void CChampTable::GetValeurLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions) {
  std::wstring sLigne;
  bool bPremiere = true;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = pclGetColonne(c);
    if (nOptions != 0 && (!pclColonne || !pclColonne->bEstAffichee() || !pclColonne->pclGetChampCellule())) continue;
    const CCelluleTable* pclCellule = pclGetCelluleTexte(c, nLigne);
    // A column beyond the row's cells: the row has no value.
    if (!pclCellule) return;
    if (!std::exchange(bPremiere, false)) sLigne += kSeparateurCellules;
    CValeur porteur;
    if (nOptions == 0) {
      if (pclCellule->valeur.nCode() != 0) sLigne += pszValeurEnChaine(pclCellule->valeur, porteur);
    } else {
      CChaine sTexte;
      pclColonne->ValeurEnTexte(nLigne, pclCellule->valeur, sTexte);
      sLigne += sTexte.pszOuVide();
    }
  }
  resultat.SetChaine(sLigne.c_str());
}

// ---- Rows as elements

void* CChampTable::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  // A special row of the totals keeps its own number.
  const int64_t nLigne = bEstLigneSpeciale(nIndice) ? nIndice : nIndice - 1;
  if (!bEstLigneSpeciale(nLigne) && !bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return nullptr;
  // A hierarchical table's row answers its node's properties too.
  CElementColonne* pclElement = nullptr;
  if (CChampTableHierarchique* pclArbre = pclCommeTableHierarchique())
    pclElement = new CElementColonneArbre(pclArbre, nLigne);
  else
    pclElement = new CElementColonne(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  pclElement->nLibereReference();
  return pclInterface;
}

void CChampTable::SetCouleurFondLigne(int64_t nLigne, uint32_t nCouleur) {
  bool bChange = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CInfoCellule* pclInfo = pclCreeInfoCellule(nLigne, c)) {
      pclInfo->SetCouleurFond(nCouleur);
      bChange = true;
    }
  if (bChange) RedessineLigne(nLigne, 0);
}
