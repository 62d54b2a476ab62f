// Refilling a bound list from its source: on the application's demand, when the source changed under it, or to
// show the source's current record; the refresh function's mode keywords; the caret after a deleted row.
#include <ox220obj/database_manager.h>
#include <wchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control_warnings.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/base/property_table.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_source.h"
#include "core/containers/hash_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/system/owned_handle.h"
#include "draw/elements/list_element.h"

namespace {
// The control's notifications: its reset hook, the selection change and the change of its rows.
constexpr int32_t kNotifyReset = 14;
constexpr int32_t kNotifySelection = 0x21;
constexpr int32_t kNotifyRowsChanged = 0x23;
// The refresh function's mode keywords, compared exactly.
constexpr wchar_t kModePosition[] = L"P";
constexpr wchar_t kModeCurrent[] = L"*";
constexpr wchar_t kModeInitial[] = L"I";
constexpr wchar_t kModeReexecute[] = L"Reexecute";
constexpr wchar_t kModeReset[] = L"Reset";
constexpr wchar_t kModeKeepPosition[] = L"psztaCourantEnreg";
// An unknown keyword of the refresh function.
constexpr uint32_t kErrorUnknownRefreshMode = 10049;
// The errors of a source that go to the application through its owner window.
constexpr uint32_t kErrorSourceShownByWindow1 = 10164;
constexpr uint32_t kErrorSourceShownByWindow2 = ox::kErrorRecordNotReached;
// Extra flags of the row-count update after a refresh.
constexpr uint32_t kCountAfterRefresh = 0x150;
// `SetLigneCurseur` flags: the caret is set even on its own row; the caret is cleared quietly.
constexpr uint32_t kCaretForced = 0x2;
constexpr uint32_t kCaretClearQuiet = 0x4;
// The binding's row of the source's current record, counted rather than estimated.
constexpr uint32_t kExactCurrentRow = 0x1000;
// The binding's re-read of a held row: fails when its record was deleted, and keeps the row record as it is.
constexpr uint32_t kRereadDeleted = 0x9;

constexpr int32_t kTypeTableHierarchique = ox::nIdType(ox::ControlType::HierarchicalTable);

bool bEstArbreOuTable(int32_t nType) {
  return nType == ox::nIdType(ox::ControlType::Table) || nType == kTypeTableHierarchique ||
         nType == ox::nIdType(ox::ControlType::TreeView);
}

// Redraws off on a window for the length of a scope, and back as they were. A hidden window draws nothing and
// is left alone: turning its redraws back on would show it, and leaving them off would keep it from ever drawing.
class VerrouDessin {
 public:
  explicit VerrouDessin(HWND hWnd) : m_hWnd(hWnd) {
    if (!m_hWnd) return;
    m_bEtaitVerrouille = !IsWindowVisible(m_hWnd);
    if (!m_bEtaitVerrouille) SendMessageW(m_hWnd, WM_SETREDRAW, FALSE, 0);
  }
  ~VerrouDessin() { Libere(); }
  void Libere() {
    if (HWND hWnd = std::exchange(m_hWnd, nullptr); hWnd && IsWindow(hWnd) && !m_bEtaitVerrouille)
      SendMessageW(hWnd, WM_SETREDRAW, TRUE, 0);
  }
  bool bEtaitVerrouille() const { return m_bEtaitVerrouille; }

 private:
  HWND m_hWnd;
  bool m_bEtaitVerrouille = false;
};
// The source's position status when a record is current (`ox::kQfInfoRecordState`).
constexpr int32_t kRecordCurrent = 0;
// A list whose rows the program fills and that has fewer rows than this loads them all to show a record.
constexpr int64_t kManualFillWholeLoad = 10000;
}  // namespace

// The selected rows in the order of choice and the caret, kept across a refresh that keeps the list's place: a
// single-selection list gets its row back as well as a multiple one.
struct CChampListe::SelectionGardee {
  std::vector<int64_t> lignes;
  int64_t nCurseur = -1;

  explicit SelectionGardee(CChampListe& liste) : nCurseur(liste.m_nLigneCurseur) {
    lignes.reserve(static_cast<size_t>(liste.m_lstSelection.nNombre()));
    for (int64_t nLigne : liste.m_lstSelection) lignes.push_back(nLigne);
  }
  // The rows from nLigne to nLigne + n - 1 went: those after them move up, theirs go.
  void RetireLignes(int64_t nLigne, int64_t n) {
    if (n <= 0) return;
    const auto decale = [&](int64_t r) { return r < nLigne ? r : (r < nLigne + n ? -1 : r - n); };
    std::erase_if(lignes, [&](int64_t& r) { return (r = decale(r)) == -1; });
    if (nCurseur != -1) nCurseur = decale(nCurseur);
  }
  void Restaure(CChampListe& liste) const {
    liste.DeselectionneTout();
    const int64_t N = liste.nGetNbLignes();
    bool bPremiere = true;
    for (int64_t nLigne : lignes) {
      if (nLigne < 0 || nLigne >= N) continue;
      if (bPremiere)
        liste.SelectionneLigne(nLigne);
      else
        liste.AjouteSelection(nLigne);
      bPremiere = false;
    }
    if (nCurseur >= 0 && nCurseur < N) liste.SetLigneCurseur(nCurseur, kCaretForced | kCaretClearQuiet);
  }
};

// ---- The refresh

bool CChampListe::RafraichitDepuisSource(uint32_t nDrapeaux, intptr_t nArgument, int32_t* pbModificationNotifiee,
                                         CXError* pclErreur) {
  if (pbModificationNotifiee) *pbModificationNotifiee = 0;
  if (m_nModeContenu == ox::kListRowsInMemory) return true;
  {
    const ox::KeepAlive alive(*this);
    if (!bAvantRelecture() || !alive.Continue()) return true;
  }
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  // The source works for the list's window while it refills the list, and for no window after.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  void* pclProjet = pclFenetre ? pclFenetre->pclGetContexteExecution() : nullptr;
  const bool bDonneFenetre = pclContexte && pclProjet;
  if (bDonneFenetre) pclContexte->DonneFenetre(hGetHwnd(), pclProjet);
  // The source's current record for the list's source name is put back after the refresh.
  int32_t nSauve = -1;
  const wchar_t* pszSource = pszGetSourceRecherche();
  if (pclContexte && !bEstArbreOuTable(nGetTypeChamp()) && pszSource[0] && pszSource[0] != L':')
    if (!pclContexte->bSauvePosition(&nSauve, pszSource, L"")) nSauve = -1;
  const ox::KeepAlive garde(*this);
  CXError erreur;
  int32_t bNotifiee = 0;
  const bool bRempli = bRemplitDepuisSource(nDrapeaux, pclContexte, erreur, bNotifiee);
  if (bDonneFenetre) pclContexte->DonneFenetre(nullptr, nullptr);
  if (pbModificationNotifiee) *pbModificationNotifiee = bNotifiee;
  const bool bSansErreur = erreur.nNiveau == ox::kErrorLevelNone;
  if (!bSansErreur && pclErreur) pclErreur->Affecte(erreur);
  if (garde.ObjectGone()) return bSansErreur;
  if (!garde.WindowGone() && hGetHwnd()) {
    if (!bRempli && !bSansErreur && !pclErreur) SignaleErreurSource(erreur, nArgument);
    if (nSauve != -1 && pclContexte) pclContexte->bRestaurePosition(nSauve, ox::kQfRestoreRelease);
  } else if (nSauve != -1 && pclContexte) {
    pclContexte->bLiberePosition(nSauve);
  }
  return bSansErreur;
}

void CChampListe::VideAvantRemplissage() {
  if (!std::exchange(m_bVidageEnAttente, false)) return;
  LibereHistoriqueSelection();
  DeselectionneTout();
  SetLigneCurseur(-1, (m_nDrapeauxVidage & ox::kRefreshForceCaret) ? kCaretClearQuiet : 0);
  if (m_nModeContenu == ox::kListRowsFromSource || bEstSourceVariable()) {
    SupprimeTout();
    if (m_bLigneVide) AjouteLigneSource(m_sTexteLigneVide.pszOuVide(), -1, -1);
  }
  SetPremiereLigneVisible(0, 0);
  if (m_clLiaison.bChargementActif()) MetAJourLibelleCompte(true, false);
}

bool CChampListe::bRemplitDepuisSource(uint32_t nDrapeaux, CContexteQF* pclContexte, CXError& erreur,
                                       int32_t& bNotifiee) {
  m_clLiaison.SetRemplissageManuel(m_nModeContenu == ox::kListRowsBound && m_bRemplissageManuel);
  // A loading under way stops; the records it read stay until the engine has started the new browse.
  if (m_clLiaison.bChargementActif()) m_clLiaison.ArreteChargement();
  const int64_t nAncien = nGetNbLignes();
  // The rows go once the engine has started the browse (the binding calls back): a refusal loses nothing shown.
  m_bVidageEnAttente = true;
  m_nDrapeauxVidage = nDrapeaux;
  bool bRempli = false;
  {
    const HWND hParent = GetParent(hGetHwnd());
    VerrouDessin verrouListe(hGetHwnd());
    VerrouDessin verrouParent(hParent);
    if (!m_bEnNotification) m_bModificationNotifiee = 0;
    // Memory rows read by the fill are only counted as they come: the count and the layout follow once, below.
    const bool bEnBloc = m_nModeContenu == ox::kListRowsFromSource && m_bChargementEnCours == 0;
    if (bEnBloc) m_bChargementEnCours = kChargementEnBloc;
    try {
      bRempli = m_clLiaison.bLieEtRemplit(pclGetCibleParcours(),
                                          nDrapeaux & (ox::kRefreshReexecute | ox::kRefreshFillOption10), 0,
                                          pclContexte, &erreur);
    } catch (...) {
      m_bVidageEnAttente = false;
      if (bEnBloc) m_bChargementEnCours = 0;
      throw;
    }
    m_bVidageEnAttente = false;
    if (bEnBloc) m_bChargementEnCours = 0;
    verrouParent.Libere();
    // A parent that was drawing is told once that its frame may have changed with the rows.
    if (hParent && !verrouParent.bEtaitVerrouille()) PosteMessageUnique();
    verrouListe.Libere();
  }
  if (!hGetHwnd()) return false;
  // A list that reads its rows through the binding shows them from the binding's window of records: the window
  // holds the first page from the start.
  if (bRempli && m_nModeContenu == ox::kListRowsBound && m_clLiaison.bEstLiee() && m_clLiaison.nGetHauteur() == 0)
    m_clLiaison.RepartDuDebut(std::max(m_nNbLignesPage, 1));
  Invalide(nullptr, 0);
  MetAJourNbLignes((nDrapeaux & ox::kRefreshCount) | kCountAfterRefresh, nAncien, 1, 0);
  if (erreur.nNiveau != ox::kErrorLevelNone) return bRempli;
  const ox::KeepAlive garde(*this);
  if (nGetNbLignes() > 0 && bEstActif() && !(nDrapeaux & ox::kRefreshNoFirstRow)) {
    SetLigneCurseur(0, kCaretForced);
    SelectionneLigne(0);
    if (!bSelectionParSuivi()) {
      bNotifieSelection();
      if (!garde.Continue()) return false;
    }
  }
  if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
  Invalide(nullptr, 0);
  ApresDefilement();
  if (!garde.Continue()) return false;
  if (m_nModeContenu == ox::kListRowsBound && !m_clLiaison.bChargementActif() && !m_bModificationNotifiee &&
      !m_bEnNotification) {
    NotifieModification();
    bNotifiee = 1;
  }
  return bRempli;
}

void CChampListe::RafraichitAvecSource(const wchar_t* pszSource) {
  if (!hGetHwnd()) return;
  {
    const ox::KeepAlive alive(*this);
    if (!bAvantRelecture() || !alive.Continue()) return;
  }
  if (pszSource) m_sSource.Affecte(pszSource);
  m_clLiaison.Reinitialise();
  if (m_bRemplissageManuel) return;
  CXError erreur;
  int32_t bNotifiee = 0;
  if (bRemplitDepuisSource(ox::kRefreshCount | ox::kRefreshNoFirstRow, ox::ContexteQF(*this), erreur, bNotifiee) &&
      m_clLiaison.bChargementActif()) {
    ChargeLignesJusqua(ox::kFirstRowsLoaded - 1);
    m_clLiaison.ArreteChargement();
  }
}

void CChampListe::SignaleErreurSource(CXError& erreur, intptr_t /*nArgument*/) {
  const uint32_t nNumero = erreur.nIdentifiant;
  // The errors that the application shows itself go through the owner window; the others are the list's.
  ::SignaleErreur(this, nNumero == kErrorSourceShownByWindow1 || nNumero == kErrorSourceShownByWindow2, erreur);
}

void CChampListe::SourceModifiee() {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  int32_t bNotifiee = 0;
  RafraichitDepuisSource(ox::kRefreshFillOption10, 0, &bNotifiee);
  if ((!m_clLiaison.bChargementActif() || m_nModeContenu == ox::kListRowsFromSource) && !bNotifiee)
    NotifieModification();
}

// ---- Repositioning refreshes

void CChampListe::AfficheEnregistrementCourant() {
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  if (!pclContexte) return;
  // Whether the source stands on a record (a hierarchical table always counts as one).
  int32_t nEtat = kRecordCurrent;
  if (nGetTypeChamp() != kTypeTableHierarchique && !pclContexte->bInformation(&nEtat, ox::kQfInfoRecordState))
    nEtat = kRecordCurrent;
  ReporteSelectionDansCombo();
  if (!m_clLiaison.bEstLiee() || nGetNbLignes() == 0) {
    RafraichitDepuisSource(ox::kRefreshCount);
    if (!m_clLiaison.bEstLiee()) return;
  }
  if (m_nModeContenu == ox::kListRowsBound) return AfficheEnregistrementCourantLie();
  const int32_t nCourant = m_clLiaison.nSauvePosition(true);
  m_nLigneAffichageLie = -1;
  ChargeLignesJusqua(-1);
  const auto restaure = [&] {
    if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
    if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
  };
  if (nEtat != kRecordCurrent) {
    // A source past its records: the list goes to its end, its last row selected.
    restaure();
    if (nGetNbLignes() == 0) return;
    SelectionneEtMontre(nGetNbLignes() - 1);
    DefileFin(true, true);
    return;
  }
  int64_t r = nLigneDeLaPosition(nCourant);
  if (r == -1) {
    RafraichitDepuisSource(ox::kRefreshNoFirstRow | ox::kRefreshOption4 | ox::kRefreshFillOption10);
    ChargeLignesJusqua(-1);
    r = nLigneDeLaPosition(nCourant);
  }
  // A record that the rows do not hold even read again: the list stays as the refresh left it.
  if (r == -1) return restaure();
  if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
  AffichePremiereLigne(r);
  SelectionneEtMontre(r);
  bRemonteSiEspaceLibre();
  if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
}

void CChampListe::AfficheEnregistrementCourantLie() {
  m_nLigneAffichageLie = -1;
  // The source's current record is what the list shows; it stays current whatever the list reads meanwhile.
  const int32_t nCourant = m_clLiaison.nSauvePosition(true);
  const auto restaure = [&] {
    if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
    if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
  };
  if (bParcoursSansFinActif()) {
    AfficheEnregistrementCourantSansFin();
    return restaure();
  }
  const int64_t nSupplementaire = m_bLigneVide ? 1 : 0;
  const auto ligneDuCourant = [&]() -> int64_t {
    if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreKeep, 0);
    const int64_t n = m_clLiaison.nGetLigneCourante(m_clLiaison.pszGetRubrique(), kExactCurrentRow, nullptr);
    return n == -1 ? -1 : n + nSupplementaire;
  };
  int64_t r = ligneDuCourant();
  if (r == -1) {
    // No row holds the record: the list is read again from its start.
    RafraichitDepuisSource(ox::kRefreshCount);
    return restaure();
  }
  if (nGetNbLignes() < kManualFillWholeLoad && m_clLiaison.bRemplissageManuel()) {
    // A list that its program fills, read again whole so that the record's row is there.
    RafraichitDepuisSource(ox::kRefreshCount);
    ChargeLignesJusqua(-1);
    r = ligneDuCourant();
    if (r == -1) return restaure();
  }
  const int64_t nAncien = nGetNbLignes();
  if (m_clLiaison.bChargementActif()) ChargeLignesJusqua(r + std::max(m_nNbLignesPage, 1));
  MetAJourNbLignes(ox::kRefreshCount | kCountAfterRefresh, nAncien, 0, 0);
  if (nGetNbLignes() > nAncien + 1) Invalide(nullptr, 0);
  r = std::min(r, nGetNbLignes() - 1);
  if (r < 0) return restaure();
  SetLigneCurseur(-1, kCaretClearQuiet);
  SetPremiereLigne(r, 0);
  PlaceCacheSurPremiereLigne();
  SelectionneEtMontre(r);
  // Empty places under the last row: a list still loading shows the rows above instead; any other list puts its
  // last row at the bottom.
  const int64_t k = m_nNbLignesPage - m_nNbLignesAffichees - (m_bDerniereLignePartielle ? 1 : 0);
  if (k > 0 && m_clLiaison.bChargementActif()) {
    SetPremiereLigne(std::max<int64_t>(r - k, 0), 0);
    PlaceCacheSurPremiereLigne();
  }
  if (bRemonteSiEspaceLibre() && m_nPremiereLigneVisible == 0) {
    // At its top the list shows the recent-selection band above its first row again.
    bool bDefile = false;
    {
      VerrouDessin verrou(hGetHwnd());
      bDefile = bDefileLignePrecedente();
    }
    if (bDefile && m_nLigneCurseur > 1) SelectionneEtMontre(r);
  }
  restaure();
}

void CChampListe::AfficheEnregistrementCourantSansFin() {
  DeselectionneTout();
  SetLigneCurseur(-1, kCaretClearQuiet);
  if (nGetNbLignes() == 0) return;
  // The current record becomes row 0 with a page of the records after it.
  const int32_t nPage = std::max(m_nNbLignesPage, 1);
  const int64_t nAncien = nGetNbLignes();
  m_clLiaison.PlaceFenetreSurCourant(nPage + 1);
  MetAJourNbLignes(ox::kRefreshCount | kCountAfterRefresh, nAncien, 1, 0);
  if (m_clLiaison.nGetHauteur() == 0) {
    RafraichitDepuisSource(ox::kRefreshCount);
    return;
  }
  int64_t nSelection = 0;
  SelectionneEtAffiche(nSelection);
  if (m_clLiaison.nGetHauteur() <= nPage) {
    // A page that the records after it do not fill takes the records before it, as many as fit the empty height;
    // the same record stays selected.
    RECT client{};
    GetRectClient(client);
    const int64_t nLibre = (client.bottom - client.top) - nHauteurContenuBornee(client.bottom - client.top + 1);
    int64_t nPris = 0;
    while (nPris + nHauteurLigneDefaut() <= nLibre && m_clLiaison.bAjoutePrecedentEnTete()) {
      nPris += nHauteurLigneDefaut();
      ++nSelection;
      MetAJourNbLignes(ox::kCountNoPlacing, nGetNbLignes(), 0, 0);
    }
    if (nSelection > 0) {
      DeselectionneTout();
      SelectionneEtAffiche(nSelection);
    }
  }
  m_clLiaison.PlaceDebut(0);
  RecalculeAffichage(3, nullptr);
  Invalide(nullptr, 0);
}

int64_t CChampListe::nLigneDeLaPosition(int32_t nPosition) {
  if (nPosition == -1) return -1;
  CContexteQF* pclContexte = m_clLiaison.pclGetContexte();
  if (!pclContexte) return -1;
  // Memory rows keep the saved position of their record; a linear walk, once per call.
  for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i) {
    const int32_t nLigne = m_tabLignes[i].nPosition;
    if (nLigne != -1 && (nLigne == nPosition || pclContexte->bMemeEnregistrement(nLigne, nPosition))) return i;
  }
  return -1;
}

void CChampListe::RafraichitGardePosition() {
  if (!ox::ContexteQF(*this)) return;
  const ox::KeepAlive gardeReset(*this);
  nEnvoieNotification(kNotifyReset);
  if (gardeReset.ObjectGone() || !hGetHwnd() || !IsWindow(hGetHwnd())) return;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const int64_t nSelection = nGetLigneSelectionnee(0);
  const int32_t nCourant = m_clLiaison.nSauvePosition(true);
  bool bChange = nCourant == -1;
  CValeur valeurParcours;
  if (!bChange && nSelection >= 0) {
    const ox::RowRecord* pclLigne = pclGetLigne(nSelection);
    CContexteQF* pclContexte = m_clLiaison.pclGetContexte();
    bChange = !pclLigne || !pclContexte || pclLigne->nPosition == -1 ||
              !pclContexte->bMemeEnregistrement(pclLigne->nPosition, nCourant);
  }
  if (!bChange && !m_sRubriqueParcours.bVide())
    m_clLiaison.LitValeurRubrique(valeurParcours, m_sRubriqueParcours.pszOuVide(), 0);
  if (!bChange && valeurParcours.nCode() == 0) bChange = true;
  RafraichitDepuisSource(ox::kRefreshNoFirstRow | ox::kRefreshReexecute);
  ChargeLignesJusqua(nPremiere + 1);
  if (nGetNbLignes() > 0) {
    int64_t r = 0;
    if (!bChange) {
      ChargeLignesJusqua(-1);
      r = nChercheLigneLiee(m_sRubriqueParcours.pszOuVide(), valeurParcours, ox::kBoundSearchKeep);
      if (r < 0) r = 0;
    } else {
      r = std::max<int64_t>(nSelection, 0);
    }
    if (m_clLiaison.bChargementActif()) ChargeLignesJusqua(r + std::max(m_nNbLignesPage, 1));
    r = std::min(r, nGetNbLignes() - 1);
    AffichePremiereLigne(nPremiere);
    SelectionneEtMontre(r);
    // Showing the rows reads their records: the source goes back where the application left it afterwards, before
    // the application hears of the selection.
    if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
    const ox::KeepAlive garde(*this);
    nEnvoieNotification(kNotifySelection);
    if (garde.Continue() && (m_clLiaison.bChargementActif() || m_nModeContenu == ox::kListRowsFromSource))
      NotifieModification();
  } else if (nCourant != -1) {
    m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
  }
}

void CChampListe::RafraichitPosition() {
  if (m_nModeContenu == ox::kListRowsInMemory) {
    Invalide(nullptr, 0);
    return;
  }
  m_nLigneAffichageLie = -1;
  const int32_t nCourant = nGetType() == ox::kListType ? m_clLiaison.nSauvePosition(true) : -1;
  if (m_nModeContenu == ox::kListRowsFromSource) {
    RafraichitPositionMemoire();
  } else {
    m_bRafraichissementEnCours = 1;
    RafraichitPositionLiee();
    m_bRafraichissementEnCours = 0;
  }
  if (nCourant != -1) m_clLiaison.bEcritElement(nCourant, ox::kQfRestoreRelease, 0);
}

void CChampListe::RafraichitPositionMemoire() {
  // The rows are read again with the first visible row and the selection kept.
  int64_t nPremiere = m_nPremiereLigneVisible;
  const SelectionGardee selection(*this);
  RafraichitDepuisSource(ox::kRefreshNoFirstRow);
  // A list that loads its rows progressively reads them on as far as the rows that it showed: with fewer, the first
  // row shown could not stay where it was.
  const int64_t nFinVue = nPremiere + m_nNbLignesAffichees;
  if (m_clLiaison.bChargementActif()) {
    if (nGetNbLignes() <= nFinVue) ChargeLignesJusqua(nFinVue);
  } else if (nGetNbLignes() <= nPremiere) {
    nPremiere = 0;
  }
  if (nPremiere > 0) AffichePremiereLigne(nPremiere);
  bRemonteSiEspaceLibre();
  selection.Restaure(*this);
  if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
  Invalide(nullptr, 0);
}

void CChampListe::RafraichitPositionLiee() {
  SelectionGardee selection(*this);
  SetLigneCurseur(-1, kCaretClearQuiet);
  const int64_t nSupplementaire = m_bLigneVide ? 1 : 0;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const int64_t nPremiereLiee = std::max<int64_t>(nPremiere - nSupplementaire, 0);
  PlaceCacheSurPremiereLigne();
  // The first of the rows held from the first visible one whose record can still be read; those before it went.
  const int32_t nTenues = m_clLiaison.nGetHauteur();
  int32_t i = 0;
  while (i < nTenues && !m_clLiaison.bRelitLigne(nPremiereLiee + i, kRereadDeleted)) ++i;
  const int64_t nAncien = nGetNbLignes();
  if (i == nTenues) {
    // None is left: the list is read again from its start, its first row and selection put back where they fit.
    RafraichitDepuisSource(ox::kRefreshNoFirstRow);
    if (nPremiere > 0) AffichePremiereLigne(nPremiere);
    selection.Restaure(*this);
    if (!bSelectionParSuivi()) bNotifieSelection();
    return;
  }
  if (i > 0) {
    for (int32_t k = 0; k < i; ++k) AjusteLigneCurseurSupprimee(nPremiere);
    selection.RetireLignes(nPremiere, i);
  }
  // The held rows are read again from that record on, the first visible row staying where it is.
  m_clLiaison.RelitFenetreDepuisCourant(nPremiereLiee, i);
  const ox::KeepAlive garde(*this);
  MetAJourNbLignes(ox::kRefreshCount | kCountAfterRefresh | ox::kCountNoPlacing, nAncien, 1, 0);
  if (!garde.Continue()) return;
  if (!bParcoursSansFinActif()) {
    const int64_t nEnregistrements = m_clLiaison.nGetNbEnregistrements();
    if (nEnregistrements <= nPremiereLiee && m_clLiaison.bRemplissageManuel()) {
      // The records of the rows shown are past the end of a list that its program fills: it is read again whole.
      RafraichitDepuisSource(ox::kRefreshNoFirstRow);
      selection.Restaure(*this);
      return;
    }
    bRemonteSiEspaceLibre();
  }
  selection.Restaure(*this);
  if (m_pclCacheAffichage) m_pclCacheAffichage->clear();
  Invalide(nullptr, 0);
  ApresDefilement();
}

// ---- The refresh function on a list

void CChampListe::RafraichitSelonMode(const wchar_t* pszMode) {
  if (m_bRafraichissementEnCours) return;
  if (!pszMode) pszMode = L"";
  if (m_nModeContenu == ox::kListRowsInMemory && !bEstSourceVariable()) {
    // Rows filled on demand are filled again when they are drawn.
    if (wcscmp(pszMode, kModeReset) == 0) nEnvoieNotification(kNotifyReset);
    MarqueToutes();
    return;
  }
  if (wcscmp(pszMode, kModePosition) == 0) return RafraichitPosition();
  if (wcscmp(pszMode, kModeCurrent) == 0) return AfficheEnregistrementCourant();
  if (wcscmp(pszMode, kModeInitial) == 0) {
    RafraichitDepuisSource(ox::kRefreshCount);
    return;
  }
  if (wcscmp(pszMode, kModeReexecute) == 0) {
    RafraichitDepuisSource(ox::kRefreshCount | ox::kRefreshReexecute);
    return;
  }
  if (wcscmp(pszMode, kModeKeepPosition) == 0) return RafraichitGardePosition();
  if (wcscmp(pszMode, kModeReset) != 0) throw _CXErrorModule1(kErrorUnknownRefreshMode, pszMode);
  const ox::KeepAlive garde(*this);
  nEnvoieNotification(kNotifyReset);
  if (!garde.Continue()) return;
  int32_t bNotifiee = 0;
  // A source that failed has been reported: the rows are not announced as changed.
  const bool bSansErreur = RafraichitDepuisSource(ox::kRefreshCount, 0, &bNotifiee);
  if (!garde.Continue() || !bSansErreur || bNotifiee) return;
  if (m_clLiaison.bChargementActif() && m_nModeContenu != ox::kListRowsFromSource) return;
  if (bEstDeroulanteOuPopup())
    nEnvoieNotification(kNotifyRowsChanged);
  else
    NotifieModification();
}

void CChampListe::AjusteLigneCurseurSupprimee(int64_t nLigne) {
  if (m_nLigneCurseur == -1) return;
  if (m_nLigneCurseur > nLigne)
    --m_nLigneCurseur;
  else if (m_nLigneCurseur == nLigne)
    m_nLigneCurseur = -1;
  else
    return;
  if (m_nModeContenu == ox::kListRowsBound && !m_bParcoursSansFin) m_clLiaison.bSetLigneCourante(m_nLigneCurseur, 0);
}

// ---- The row-count caption

void CChampListe::MetAJourLibelleCompte(bool bAvecCompte, bool bPeintMaintenant) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle || !pclStyle->cadre().bLibelleVisible || bEtatFenetre()) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  const HWND hWnd = hGetHwnd();
  const ox::WindowDc dc(hWnd);
  // The caption's place before and after: both are repainted, the old text may be the longer one.
  const auto rectLibelle = [&](const wchar_t* pszTexte) {
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    cadre.MesureLibelleLimite(dc.get(), pszTexte, &nLargeur, &nHauteur);
    const RECT& place = cadre.styleLibelle.rect();
    RECT rect{place.left, place.top, place.left + nLargeur, place.top + nHauteur};
    AjouteOrigineDessin(rect);
    return rect;
  };
  const RECT avant = rectLibelle(Description().sTexteAffiche.pszOuVide());
  CChaine sLibelle;
  if (bAvecCompte)
    sLibelle.Formate(L"%s (%d)", m_sLibelleBase.pszOuVide(), static_cast<int32_t>(nGetNbLignes()));
  else
    sLibelle = m_sLibelleBase;
  // The base's caption: the list's own caption property would take the count into its base text.
  CValeur valeur;
  valeur.SetChaine(sLibelle.pszOuVide());
  CChampWin32::ProprietesClasse().Ecrit(*this, Property::Caption, valeur);
  const RECT apres = rectLibelle(sLibelle.pszOuVide());
  if (!hWnd) return;
  RECT zone{};
  UnionRect(&zone, &avant, &apres);
  InvalidateRect(hWnd, &zone, TRUE);
  if (bPeintMaintenant) UpdateWindow(hWnd);
}
