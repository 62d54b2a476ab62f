// The table's columns: creation by kind, adding and deleting (from any thread), the change of columns, whose cells
// every row gains or loses, the numbered columns and the rows' cell arrays.
#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/sent_requests.h"
#include "draw/text/cell_attributes.h"

namespace {

bool bTypeTableAvecNonNumerotees(int32_t nType) {
  return nType == ox::kTableType || nType == ox::nIdType(ox::ControlType::HierarchicalTable);
}

// A column copy asked from another thread than the table window's: the source, the new name and the copy made.
struct CopieColonneDemandee {
  CColonne* pclSource;
  const wchar_t* pszNom;
  CColonne* pclCopie;
};

LRESULT CopieColonneSurThread(CChamp& champ, LPARAM lParam) {
  auto* pclDemande = reinterpret_cast<CopieColonneDemandee*>(lParam);
  if (CChampTable* pclTable = champ.pclGetChampTable())
    pclDemande->pclCopie = pclTable->pclCopieColonne(*pclDemande->pclSource, pclDemande->pszNom);
  return 0;
}

}  // namespace

// ---- Creation and adding

CColonne* CChampTable::pclCreeColonneParType(const wchar_t* pszNom, int32_t nGenre) {
  CColonne* pclColonne = nullptr;
  if (nGenre == ox::kColumnKindHtml)
    pclColonne = new (std::nothrow) CColonneTable(this, pszNom, nGenre);
  else if (nGenre == ox::kColumnKindContainer)
    pclColonne = new (std::nothrow) CColonneConteneur(this, pszNom);
  else
    pclColonne = new (std::nothrow) CColonne(this, pszNom, nGenre);
  if (pclColonne && !pclColonne->bValide()) {
    pclColonne->Release();
    return nullptr;
  }
  return pclColonne;
}

CColonne* CChampTable::AjouteNouvelleColonne(const wchar_t* pszNom, int32_t nGenre) {
  CColonne* pclColonne = pclCreeColonneParType(pszNom, nGenre);
  if (!pclColonne) return nullptr;
  pclColonne->SetTitre(pszNom);
  AjouteColonne(pclColonne);
  // The table holds its own reference now, unless memory ran out for the rows' cells.
  const bool bAjoutee = nGetIndiceColonne(pclColonne) >= 0;
  pclColonne->Release();
  return bAjoutee ? pclColonne : nullptr;
}

void CChampTable::AjouteColonne(CColonne* pclColonne) {
  if (!pclColonne) return;
  if (hGetHwnd() && bThreadDifferent()) {
    // The window's thread adds it; the caller waits, so the column is never added twice.
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageTableAddColumn, reinterpret_cast<WPARAM>(pclColonne), 0, pclColonne);
    return;
  }
  PrepareChangementColonnes();
  pclColonne->AjouteReference();
  if (!bAjouteColonneAuxTableaux(pclColonne)) pclColonne->Release();
  RelitLignesLieesApresColonnes();
}

void CChampTable::InsereColonne(CColonne* pclColonne, int32_t nPosition) {
  if (!pclColonne || nPosition < 0 || nPosition > m_nNbColonnes) return;
  if (hGetHwnd() && bThreadDifferent()) {
    // As an added column: the window's thread changes the column arrays, the caller waits.
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageTableAddColumn, reinterpret_cast<WPARAM>(pclColonne),
                       static_cast<LPARAM>(nPosition) + 1, pclColonne);
    return;
  }
  PrepareChangementColonnes();
  // The preparation may have taken unnumbered columns out: past the end the column goes last.
  nPosition = std::min(nPosition, m_nNbColonnes);
  if (!bRedimensionneToutesCellules(m_nNbColonnes, m_nNbColonnes + 1, nPosition)) {
    RelitLignesLieesApresColonnes();
    return;
  }
  pclColonne->AjouteReference();
  m_tabColonnes.Insere(pclColonne, nPosition);
  for (int32_t& nIndice : m_tabOrdreAffichage)
    if (nIndice >= nPosition) ++nIndice;
  m_tabOrdreAffichage.Insere(nPosition, nPosition);
  ++m_nNbColonnes;
  for (int32_t* pn : {&m_nColonneEtiree, &m_nColonneTri, &m_nDerniereColonneTriee})
    if (*pn >= nPosition) ++*pn;
  for (ox::CleTriTable& cle : m_tabTriMultiple)
    if (cle.nColonne >= nPosition) ++cle.nColonne;
  for (ox::CConditionFiltre& condition : m_filtre.tabConditions) {
    if (condition.nPremiereColonne >= nPosition) ++condition.nPremiereColonne;
    if (condition.nDerniereColonne >= nPosition) ++condition.nDerniereColonne;
  }
  MetAJourApresAjoutColonne(nPosition);
  RelitLignesLieesApresColonnes();
}

void CChampTable::AjouteColonneExistante(CColonne* pclColonne) {
  if (!pclColonne) return;
  // The caller keeps its own reference: the table's is taken by the addition.
  AjouteColonne(pclColonne);
  AttacheFenetreColonne(pclColonne);
}

void CChampTable::InsereColonneExistante(CColonne* pclColonne, int32_t nPosition) {
  if (!pclColonne) return;
  InsereColonne(pclColonne, nPosition);
  AttacheFenetreColonne(pclColonne);
}

CColonne* CChampTable::pclCopieColonne(CColonne& source, const wchar_t* pszNom) {
  if (nGetIndiceColonne(&source) < 0 || !pszNom || !*pszNom) return nullptr;
  if (hGetHwnd() && bThreadDifferent()) {
    // The window's thread makes the copy and its windows; the caller waits for it.
    ox::EnregistreFonctionThread(&CopieColonneSurThread);
    CopieColonneDemandee demande{&source, pszNom, nullptr};
    SendMessageW(hGetHwnd(), ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&CopieColonneSurThread),
                 reinterpret_cast<LPARAM>(&demande));
    return demande.pclCopie;
  }
  CFluxMemoire flux;
  source.EcritDescription(flux);
  flux.nRembobine();
  CColonne* pclCopie = pclCreeColonneParType(pszNom, source.nGetTypeCellule());
  if (!pclCopie) return nullptr;
  try {
    pclCopie->LitDescription(flux);
  } catch (const CXError&) {
    pclCopie->Release();
    return nullptr;
  }
  pclCopie->SetNom(pszNom);
  // The copy goes after the numbered columns, before those that the table made for itself.
  const int32_t nPosition = nGetNbColonnesDecrites();
  if (nPosition != m_nNbColonnes)
    InsereColonneExistante(pclCopie, nPosition);
  else
    AjouteColonneExistante(pclCopie);
  const bool bAjoutee = nGetIndiceColonne(pclCopie) >= 0;
  pclCopie->Release();
  if (!bAjoutee) return nullptr;
  TermineAjoutColonne(pclCopie);
  return pclCopie;
}

CColonne* CChampTable::InsereNouvelleColonne(const wchar_t* pszNom, int32_t nGenre, int32_t nPosition) {
  if (nPosition < 0 || nPosition > m_nNbColonnes) return nullptr;
  CColonne* pclColonne = pclCreeColonneParType(pszNom, nGenre);
  if (!pclColonne) return nullptr;
  pclColonne->SetTitre(pszNom);
  InsereColonne(pclColonne, nPosition);
  const bool bInseree = nGetIndiceColonne(pclColonne) >= 0;
  pclColonne->Release();
  return bInseree ? pclColonne : nullptr;
}

void CChampTable::AttacheFenetreColonne(CColonne* pclColonne) {
  if (!pclColonne || !hGetHwnd() || nGetIndiceColonne(pclColonne) < 0) return;
  // The column's cell control gets its place under the table's window.
  pclColonne->MetAJourCellule();
}

void CChampTable::TermineAjoutColonne(CColonne* pclColonne) {
  if (!pclColonne || nGetIndiceColonne(pclColonne) < 0) return;
  // A table that offers its cells as children puts the new column's cell control in its container's indexes, as
  // it did for the columns it was made with.
  if (m_bCellulesEnfants)
    if (CConteneurChamps* pclConteneur = pclGetConteneur())
      if (CChamp* pclCellule = pclColonne->pclGetChampCellule()) pclConteneur->IndexeChamp(pclCellule);
  pclColonne->MetAJourCellule();
  // The column is complete: its code hears it (a container column's container and children too).
  const ox::KeepAlive alive(*this);
  pclColonne->NotifieCode14();
  if (!alive.Continue() || nGetIndiceColonne(pclColonne) < 0 || !hGetHwnd()) return;
  if (CChamp* pclCellule = pclColonne->pclGetChampCellule())
    if (pclCellule->hGetHwnd()) ShowWindow(pclCellule->hGetHwnd(), SW_HIDE);
  Rafraichit();
  CalculeDefilementHorizontal();
  RedessineZoneDonnees();
}

bool CChampTable::bAjouteColonneAuxTableaux(CColonne* pclColonne) {
  if (!bRedimensionneToutesCellules(m_nNbColonnes, m_nNbColonnes + 1)) return false;
  m_tabColonnes.Ajoute(pclColonne);
  m_tabOrdreAffichage.Ajoute(m_nNbColonnes);
  ++m_nNbColonnes;
  MetAJourApresAjoutColonne(m_nNbColonnes - 1);
  return true;
}

void CChampTable::MetAJourApresAjoutColonne(int32_t nColonne) {
  CColonne* pclColonne = m_tabColonnes[nColonne];
  // The special rows of active totals get one empty cell per column again.
  if (m_bTotauxActifs) AttacheLignesSpeciales();
  if (auto* pclPeintre = dynamic_cast<CPeintreTable*>(pclGetVue())) pclPeintre->OublieColonnes();
  if (pclColonne->nGetTypeCellule() == ox::kColumnKindPlanning) m_bColonnePlanning = 1;
  if (m_pclDispositionTitres) m_pclDispositionTitres->SynchroniseColonnes(m_nNbColonnes, 0, -1);
  if (m_pclGrilleEntete) m_pclGrilleEntete->SetNbColonnes(nGetNbColonnesDecrites());
  if (hGetHwnd()) MajHauteurEntete(true);
  // The columns are wider by the new one: the bar across follows.
  CalculeDefilementHorizontal();
}

bool CChampTable::bSupprimeColonne(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  if (hGetHwnd() && bThreadDifferent()) {
    // The request names its table in lParam, which is what the window checks against this process's requests.
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageTableDeleteColumn, static_cast<WPARAM>(nColonne),
                       reinterpret_cast<LPARAM>(this), this);
    return true;
  }
  // The preparation may take unnumbered columns out before this one: the column is found again by itself.
  CColonne* pclColonne = m_tabColonnes[nColonne];
  pclColonne->AjouteReference();
  PrepareChangementColonnes();
  nColonne = nGetIndiceColonne(pclColonne);
  pclColonne->Release();
  if (nColonne < 0 || !bRetireColonne(nColonne)) {
    RelitLignesLieesApresColonnes();
    return false;
  }
  // A break on the column no longer has one; the breaks on later columns follow them down one index.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    if (CRuptureTable* pclRupture = pclGetRupture(n)) {
      if (pclRupture->nColonne == nColonne)
        pclRupture->nColonne = -1;
      else if (pclRupture->nColonne > nColonne)
        --pclRupture->nColonne;
      if (pclRupture->nColonneResolue == nColonne)
        pclRupture->nColonneResolue = -1;
      else if (pclRupture->nColonneResolue > nColonne)
        --pclRupture->nColonneResolue;
    }
  // The rows are no longer kept sorted on keys that may have named the column; the sort indicator stays.
  m_bTrie = 0;
  RelitLignesLieesApresColonnes();
  return true;
}

void CChampTable::SupprimeColonnesAuto(bool bGenereesSeules) {
  m_nColonneSouris1 = -1;
  if (ox::RowRecord* pclNouvelle = std::exchange(m_pclNouvelleLigne, nullptr)) {
    LibereTableauCellules(static_cast<CCelluleTable*>(pclNouvelle->pDonnees));
    delete pclNouvelle;
  }
  // The columns built from a data source are named "_COL1", "_COL2"...: the prefix alone decides, in that case.
  for (int32_t c = m_nNbColonnes - 1; c >= 0; --c)
    if (c < m_nNbColonnes && (!bGenereesSeules || wcsncmp(m_tabColonnes[c]->pszGetNom(), L"_COL", 4) == 0))
      bSupprimeColonne(c);
  // TODO(windows): the window that holds the table updates its layout once a column went, with the window's layout.
}

void CChampTable::SetNomSource(const wchar_t* pszNom) {
  CChaine sAncien;
  sAncien.AffecteChaine(m_sSource);
  const std::vector<CChaine> anciennes = SourcesNiveaux(sAncien.pszOuVide());
  CChampListe::ChangeSource(pszNom);
  const std::vector<CChaine> nouvelles = SourcesNiveaux(m_sSource.pszOuVide());
  // Each column follows the level whose former source it names, once: a level may take the name that another
  // level had.
  const size_t nNiveaux = std::min(anciennes.size(), nouvelles.size());
  // (The source of level 0 is the whole name of a plain table.)
  const CChaine& sAncienne0 = anciennes.empty() ? sAncien : anciennes[0];
  const wchar_t* pszNouvelle0 = nouvelles.empty() ? m_sSource.pszOuVide() : nouvelles[0].pszOuVide();
  for (CColonne* pclColonne : m_tabColonnes) {
    bool bRenommee = false;
    for (size_t i = 0; i < nNiveaux && !bRenommee; ++i) {
      if (!pclColonne->bNommeSourceLiaison(anciennes[i].pszOuVide())) continue;
      pclColonne->RebaseLiaison(anciennes[i].pszOuVide(), nouvelles[i].pszOuVide());
      bRenommee = true;
    }
    // A link given while the table had no source names no file yet: it is read again on the first source's level 0.
    if (!bRenommee && sAncienne0.bVide()) pclColonne->RebaseLiaison(L"", pszNouvelle0);
  }
  // The browse item of a table of a variable names the variable: it follows, unless the editor shows the window.
  if (bEstSourceVariable() && !m_sRubriqueParcours.bVide() && !bFenetreAvecOrigine() && !sAncienne0.bVide()) {
    if (m_sRubriqueParcours.bEgal(sAncienne0.psz()))
      m_sRubriqueParcours.Affecte(pszNouvelle0);
    else
      m_sRubriqueParcours.Remplace(sAncienne0.psz(), pszNouvelle0);
  }
  // With its system window, the table keeps as its displayed value what it shows for no particular row.
  if (hGetHwnd()) GetValeurAffichee(-1, m_valAfficheEnAttente, 0);
}

std::vector<CChaine> CChampTable::SourcesNiveaux(const wchar_t* pszSource) const {
  return {CChaine(L"%s", pszSource ? pszSource : L"")};
}

bool CChampTable::bRetireColonne(int32_t nColonne) {
  // A cell edited in the column ends its editing, what was typed there dropped, before the cells lose the column.
  if (m_bEnSaisie && m_nColonneSaisie == nColonne) TermineSaisieCellule(0);
  if (!bRedimensionneToutesCellules(m_nNbColonnes, m_nNbColonnes - 1, nColonne)) return false;
  // The filter names columns by index; a condition on the column goes, and the rows are filtered again below.
  const bool bConditionRetiree = m_filtre.bSupprime(nColonne);
  for (ox::CConditionFiltre& condition : m_filtre.tabConditions) {
    if (condition.nPremiereColonne > nColonne) --condition.nPremiereColonne;
    if (condition.nDerniereColonne > nColonne) --condition.nDerniereColonne;
  }
  CColonne* pclColonne = m_tabColonnes[nColonne];
  int32_t nPosition = 0;
  while (nPosition < m_nNbColonnes && nGetColonneAffichee(nPosition) != nColonne) ++nPosition;
  m_tabColonnes.Supprime(nColonne);
  --m_nNbColonnes;
  // The display order loses the column, and the columns after it move down one index.
  for (int32_t p = m_tabOrdreAffichage.nNombre() - 1; p >= 0; --p) {
    if (m_tabOrdreAffichage[p] == nColonne)
      m_tabOrdreAffichage.Supprime(p);
    else if (m_tabOrdreAffichage[p] > nColonne)
      --m_tabOrdreAffichage[p];
  }
  // The edited column is kept here alone, whether a cell is edited or not: a later one moves down with the others,
  // and the column itself, when its editing did not end above, leaves none current.
  if (m_nColonneSaisie == nColonne)
    m_nColonneSaisie = -1;
  else if (m_nColonneSaisie > nColonne)
    --m_nColonneSaisie;
  // So is the cell whose value Escape gives back, whoever noted it: a cell of the column itself has none left.
  if (m_celluleEntree.nColonne == nColonne)
    m_celluleEntree.nColonne = -1;
  else if (m_celluleEntree.nColonne > nColonne)
    --m_celluleEntree.nColonne;
  if (m_nColonneEtiree == nColonne)
    m_nColonneEtiree = -1;
  else if (m_nColonneEtiree > nColonne)
    --m_nColonneEtiree;
  for (int32_t* pn : {&m_nColonneTri, &m_nDerniereColonneTriee})
    if (*pn == nColonne)
      *pn = -1;
    else if (*pn > nColonne)
      --*pn;
  if (m_pclDispositionTitres) m_pclDispositionTitres->SynchroniseColonnes(m_nNbColonnes, 1, nPosition);
  // The header grid loses the cells at the column's place, as the title layout does.
  if (m_pclGrilleEntete && m_pclGrilleEntete->nGetNbColonnes() == m_nNbColonnes + 1)
    m_pclGrilleEntete->SupprimePosition(nPosition);
  if (m_pclGrilleEntete) m_pclGrilleEntete->SetNbColonnes(nGetNbColonnesDecrites());
  // The controls that follow the column lose it; those that follow the columns after it move with them. The column
  // leaves the window even when a copy's maker or a program still holds it: no name finds it there any more.
  pclColonne->DetacheLiens();
  pclColonne->QuitteFenetre();
  pclColonne->Release();
  NotifiePositionColonnesApres(nPosition - 1);
  if (m_bTotauxActifs) AttacheLignesSpeciales();
  if (auto* pclPeintre = dynamic_cast<CPeintreTable*>(pclGetVue())) pclPeintre->OublieColonnes();
  if (hGetHwnd()) MajHauteurEntete(true);
  CalculeDefilementHorizontal();
  if (bConditionRetiree) AppliqueFiltre();
  // A cell edited in a later column stays edited under the column's new index, its editor over it where it now
  // stands, with what was typed in it.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  return true;
}

LRESULT CChampTable::TraiteDemandeColonne(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == ox::kMessageTableAddColumn) {
    auto* pclColonne = reinterpret_cast<CColonne*>(wParam);
    if (!pclColonne || !ox::bRequeteEnregistree(nMessage, pclColonne)) return 0;
    // lParam 0 appends; a position + 1 inserts there.
    if (lParam == 0)
      AjouteColonne(pclColonne);
    else
      InsereColonne(pclColonne, static_cast<int32_t>(lParam) - 1);
  } else if (nMessage == ox::kMessageTableDeleteColumn) {
    if (reinterpret_cast<CChampTable*>(lParam) == this && ox::bRequeteEnregistree(nMessage, this))
      bSupprimeColonne(static_cast<int32_t>(wParam));
  }
  return 0;
}

// ---- The change of columns

void CChampTable::PrepareChangementColonnes() {
  // No anchor row to cancel: the list takes a range selection's anchor from the selection, which goes with the rows.
  if (ox::RowRecord* pclNouvelle = std::exchange(m_pclNouvelleLigne, nullptr)) {
    LibereTableauCellules(static_cast<CCelluleTable*>(pclNouvelle->pDonnees));
    delete pclNouvelle;
  }
  m_nColonneSouris1 = -1;
  // Only a window with an origin of its own, as the editor shows it, loses its unnumbered columns here.
  if (pclGetChampFenetreMere() && bFenetreAvecOrigine() && bTypeTableAvecNonNumerotees(nGetType()))
    SupprimeColonnesNonNumerotees();
  VideLignesColonnes();
}

void CChampTable::VideLignesColonnes() {
  // A bound table's rows are the binding's: its cache and count go, and the table shows them again. Memory rows
  // keep their values: their cells follow the column arrays.
  if (m_nModeContenu == ox::kListRowsBound && m_nNbLignes != 0) {
    // The edited row goes with the others: its editing ends first, what was typed dropped.
    TermineSaisieCellule(0);
    // The place of the rows is kept for the read that follows the change; a second change before it keeps the first.
    if (!m_placeLignesLiees.bEnAttente) {
      m_placeLignesLiees.bEnAttente = true;
      m_placeLignesLiees.nPremiere = m_nPremiereLigneVisible;
      m_placeLignesLiees.nCurseur = m_nLigneCurseur;
      m_placeLignesLiees.selection.clear();
      for (int64_t nLigne : m_lstSelection) m_placeLignesLiees.selection.push_back(nLigne);
    }
    m_clLiaison.OublieLignes();
    m_nNbLignes = 0;
    Invalide(nullptr, 0);
  }
}

namespace {
// `SetLigneCurseur`: the caret is set even on its own row.
constexpr uint32_t kCurseurForce = 0x2;
}  // namespace

void CChampTable::RelitLignesLieesApresColonnes() {
  if (m_nRelectureLieeRetenue > 0 || !std::exchange(m_placeLignesLiees.bEnAttente, false)) return;
  if (m_nModeContenu != ox::kListRowsBound || !hGetHwnd()) return;
  const PlaceLignesLiees place = std::move(m_placeLignesLiees);
  m_placeLignesLiees.selection.clear();
  const ox::KeepAlive garde(*this);
  CXError erreur;
  RafraichitDepuisSource(ox::kRefreshNoFirstRow, 0, nullptr, &erreur);
  if (!garde.Continue()) return;
  if (erreur.nNiveau != ox::kErrorLevelNone) {
    SignaleErreurSource(erreur, 0);
    return;
  }
  // The records are those of before in the same order: the rows take back their numbers.
  int64_t nDerniere = std::max(place.nPremiere, place.nCurseur);
  for (int64_t nLigne : place.selection) nDerniere = std::max(nDerniere, nLigne);
  if (m_clLiaison.bChargementActif() && nDerniere >= nGetNbLignes())
    ChargeLignesJusqua(nDerniere + std::max(m_nNbLignesPage, 1));
  const int64_t N = nGetNbLignes();
  if (N == 0) return;
  if (place.nPremiere > 0) AffichePremiereLigne(std::min(place.nPremiere, N - 1));
  bool bPremiere = true;
  for (int64_t nLigne : place.selection) {
    if (nLigne < 0 || nLigne >= N) continue;
    if (bPremiere)
      SelectionneLigne(nLigne);
    else
      AjouteSelection(nLigne);
    bPremiere = false;
  }
  if (place.nCurseur >= 0 && place.nCurseur < N) SetLigneCurseur(place.nCurseur, kCurseurForce);
  bRemonteSiEspaceLibre();
  Invalide(nullptr, 0);
}

void CChampTable::SupprimeColonnesNonNumerotees() {
  if (nGetNbColonnesDecrites() == m_nNbColonnes) return;
  VideLignesColonnes();
  for (int32_t i = m_nNbColonnes - 1; i >= 0; --i)
    if (m_tabColonnes[i]->bNonNumerotee()) bRetireColonne(i);
}

int32_t CChampTable::nGetNbColonnesNumerotees() {
  int32_t n = 0;
  for (int32_t i = 0; i < m_nNbColonnes; ++i)
    if (!m_tabColonnes[i]->bNonNumerotee()) ++n;
  return n;
}

bool CChampTable::bColonneVisible(int32_t nColonne) {
  // No column forces its visibility over its own yet: its own answers.
  return bIndiceColonneValide(nColonne) && m_tabColonnes[nColonne]->bEstAffichee();
}

CColonne* CChampTable::pclGetColonneNumerotee(int32_t nN) {
  for (int32_t i = 0; i < m_nNbColonnes; ++i)
    if (!m_tabColonnes[i]->bNonNumerotee() && nN-- == 0) return m_tabColonnes[i];
  return nullptr;
}

namespace {

// The cell records of two columns of a cell array change places, value and the three words after it.
void EchangeCellules(CCelluleTable* pclCellules, int32_t a, int32_t b) {
  if (!pclCellules) return;
  CCelluleTable& x = pclCellules[a];
  CCelluleTable& y = pclCellules[b];
  const CValeur valeur(x.valeur);
  x.valeur = y.valeur;
  y.valeur = valeur;
  std::swap(x.pclInfo, y.pclInfo);
  std::swap(x.nEtat, y.nEtat);
  std::swap(x.bSelectionnee, y.bSelectionnee);
}

int32_t nApresEchange(int32_t nColonne, int32_t a, int32_t b) {
  return nColonne == a ? b : nColonne == b ? a : nColonne;
}

}  // namespace

void CChampTable::EchangeColonnes(int32_t nColonne1, int32_t nColonne2) {
  if (!bIndiceColonneValide(nColonne1) || !bIndiceColonneValide(nColonne2) || nColonne1 == nColonne2) return;
  std::swap(m_tabColonnes[nColonne1], m_tabColonnes[nColonne2]);
  // Cells follow the column array: in the memory rows, the rows that the filter set aside and the pending new
  // row. A bound table's rows have no cells of their own.
  // While a filter holds the rows, the shown rows share the store's cells: the store alone is swapped.
  if (m_bReserveActive)
    for (ox::RowRecord& ligne : m_tabLignesEcartees)
      EchangeCellules(pclCellulesMot(ligne.pDonnees), nColonne1, nColonne2);
  else if (m_nModeContenu != ox::kListRowsBound)
    for (ox::RowRecord& ligne : m_tabLignes) EchangeCellules(pclCellulesMot(ligne.pDonnees), nColonne1, nColonne2);
  if (m_pclNouvelleLigne)
    EchangeCellules(static_cast<CCelluleTable*>(m_pclNouvelleLigne->pDonnees), nColonne1, nColonne2);
  for (ox::LigneSpecialeTable& speciale : m_tabLignesSpeciales)
    if (speciale.pclCellules && nColonne1 < speciale.nNbCellules && nColonne2 < speciale.nNbCellules)
      EchangeCellules(speciale.pclCellules, nColonne1, nColonne2);
  // The rows stay sorted on the same columns.
  for (int32_t* pn : {&m_nColonneTri, &m_nDerniereColonneTriee}) *pn = nApresEchange(*pn, nColonne1, nColonne2);
  for (ox::CleTriTable& cle : m_tabTriMultiple) cle.nColonne = nApresEchange(cle.nColonne, nColonne1, nColonne2);
  // So does the filter.
  for (ox::CConditionFiltre& condition : m_filtre.tabConditions)
    if (condition.nPremiereColonne == condition.nDerniereColonne)
      condition.nPremiereColonne = condition.nDerniereColonne =
          nApresEchange(condition.nPremiereColonne, nColonne1, nColonne2);
  CalculeDefilementHorizontal();
  InvalideTout(0);
  RedessineZoneTitres();
}

void CChampTable::SetColonneEtiree(int32_t nColonne) {
  if (nColonne != -1 && !bIndiceColonneValide(nColonne)) return;
  m_nColonneEtiree = nColonne;
  if (hGetHwnd()) InvalideTout(0);
}

int32_t CChampTable::nGetNbColonnesDecrites() const {
  int32_t n = 0;
  for (const CColonne* pclColonne : m_tabColonnes)
    if (!pclColonne->bNonNumerotee()) ++n;
  return n;
}

int32_t CChampTable::nGetColonneAffichee(int32_t nPosition) const {
  if (nPosition < 0 || nPosition >= m_tabOrdreAffichage.nNombre()) return -1;
  return m_tabOrdreAffichage[nPosition];
}

// ---- Cell arrays

CCelluleTable* CChampTable::pclGetCellulesMemoire(int64_t nLigne) {
  if (nLigne < 0) return nullptr;
  if (nLigne == m_source.nLigneEnAjout) return m_source.pclCellulesAjout;
  if (m_nModeContenu == ox::kListRowsBound) {
    // A bound row's cells are those of its record in the binding's window (the blank first row has none).
    if (m_bLigneVide && nLigne == 0) return nullptr;
    // The input row below the last one has no record. A row being added between the records counts among them.
    if (nLigne >= nGetNbLignes() + (m_source.nLigneEnAjout != -1 ? 1 : 0)) return nullptr;
    const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
    return pclLigne ? pclCellulesMot(pclLigne->pDonnees) : nullptr;
  }
  if (nLigne >= m_tabLignes.nNombre()) return nullptr;
  return pclCellulesMot(m_tabLignes[static_cast<int32_t>(nLigne)].pDonnees);
}

CCelluleTable* CChampTable::pclNouvellesCellules(int32_t nNombre) const {
  if (nNombre < 0) nNombre = m_nNbColonnes;
  // The count stands in the word before the first cell, so that the array is freed without its table.
  const size_t nTaille = sizeof(CCelluleTable) * size_t(nNombre);
  void* pBloc = ::operator new(sizeof(CCelluleTable) + nTaille, std::nothrow);
  if (!pBloc) return nullptr;
  *static_cast<size_t*>(pBloc) = size_t(nNombre);
  auto* pclCellules = reinterpret_cast<CCelluleTable*>(static_cast<uint8_t*>(pBloc) + sizeof(CCelluleTable));
  for (int32_t c = 0; c < nNombre; ++c) new (pclCellules + c) CCelluleTable();
  return pclCellules;
}

void CChampTable::LibereTableauCellules(CCelluleTable* pclCellules) {
  if (!pclCellules) return;
  void* pBloc = reinterpret_cast<uint8_t*>(pclCellules) - sizeof(CCelluleTable);
  const size_t n = *static_cast<size_t*>(pBloc);
  for (size_t c = 0; c < n; ++c) {
    delete pclCellules[c].pclInfo;
    pclCellules[c].~CCelluleTable();
  }
  ::operator delete(pBloc);
}
