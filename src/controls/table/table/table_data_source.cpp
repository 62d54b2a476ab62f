// A table on a data source: its binding's rows made of cells, the start-up that binds its columns, the display from
// the source, and the writing of the current row back into the source (a modification, or the row being added).
#include "controls/table/table/table_data_source.h"

#include <ox220obj/database_manager.h>
#include <ox220obj/events.h>
#include <ox220obj/value.h>
#include <ox220obj/vm_elements.h>

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bridge/values/value_array.h"
#include "controls/base/control_warnings.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/container/group.h"
#include "controls/container/internal_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"

namespace {
// The state of a row record whose saved position the binding no longer keeps.
constexpr int32_t kAucunePosition = -1;
// The warnings of a row that cannot be begun: one is being added already; the table has no data source yet.
constexpr uint32_t kAvertissementAjoutEnCours = 10614;
constexpr uint32_t kAvertissementAjoutSansSource = 10613;
// The virtual machine's type of a UTF-16 text.
constexpr int32_t kTypeTexteUnicode = 110;

// The size reported for the cells of a row that has none when it is written.
constexpr int32_t kTailleCellulesManquantes = 0x60;

// The engine's last error, copied into the caller's record (the context keeps its own until the next call).
void CopieErreurMoteur(CContexteQF* pclContexte, CXError* pclErreur) {
  if (!pclErreur || !pclContexte) return;
  CXError* pclSource = pclContexte->pclGetErreur();
  if (pclSource && pclSource != pclErreur) ox::ErrorSlots(pclErreur)->pclAssigne(ox::ErrorSlots(pclSource));
}
}  // namespace

// ---- What the table answers its binding

CCibleParcoursTable::CCibleParcoursTable(CChampTable& table) : CCibleParcoursListe(table), m_table(table) {}

void CCibleParcoursTable::LitValeurs(CTableauValeurs& valeurs, CContexteQF* /*pclContexte*/) {
  m_table.LitEnregistrementValeurs(valeurs);
}

void* CCibleParcoursTable::pCreeDonnees(CTableauValeurs& valeurs) { return m_table.pclValeursEnCellules(valeurs); }

int32_t CCibleParcoursTable::nGetNbValeurs() { return std::max(m_table.m_nNbColonnes, 1); }

// A row of a variable's element: its cells from the element's values; the element is not kept with the row. The
// row's reference on the element goes once the row is made; without a row, the caller keeps it.
int64_t CCibleParcoursTable::nAjouteLigne(CTableauValeurs& valeurs, int32_t /*nValeurs*/, int32_t nPosition,
                                          intptr_t nElement) {
  if (m_table.m_nNbLignes >= nGetNbLignesMax()) {
    if (nPosition != -1) m_table.m_clLiaison.pclLitElement(nPosition);
    return -1;
  }
  m_table.AjouteDonneesSource(pCreeDonnees(valeurs), -1);
  const int64_t nLigne = m_table.m_nNbLignes - 1;
  if (nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  if (ox::RowRecord* pclLigne = m_table.pclGetLigne(nLigne))
    pclLigne->nPosition = nPosition;
  else if (nPosition != -1)
    m_table.m_clLiaison.pclLitElement(nPosition);
  return nLigne;
}

bool CCibleParcoursTable::bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t /*nValeurs*/, int32_t nPosition,
                                    intptr_t nElement) {
  if (nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  ox::RowRecord* pclLigne = m_table.m_nModeContenu == ox::kListRowsBound ? nullptr : m_table.pclGetLigne(nLigne);
  if (!pclLigne) {
    if (nPosition != -1) m_table.m_clLiaison.pclLitElement(nPosition);
    return false;
  }
  m_table.RemplaceCellulesLigne(nLigne, static_cast<CCelluleTable*>(pCreeDonnees(valeurs)));
  if (nPosition != -1) {
    m_table.m_clLiaison.pclLitElement(std::exchange(pclLigne->nPosition, nPosition));
  }
  return true;
}

void CCibleParcoursTable::RemplaceDonnees(int64_t nLigne, void* pDonnees) {
  m_table.RemplaceCellulesLigne(nLigne, static_cast<CCelluleTable*>(pDonnees));
}

bool CCibleParcoursTable::bEcritEnregistrement(CContexteQF* pclContexte, int64_t nLigne, CXError* pclErreur) {
  if (!pclContexte) return false;
  if (!pclContexte->bDebutEcriture(m_table.pszGetSourceNom(), 0)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    return false;
  }
  if (!m_table.CopieLigneVersEnregistrement(pclContexte, nLigne)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    pclContexte->AnnuleEcriture(m_table.pszGetSourceNom());
    return false;
  }
  return true;
}

// ---- The table's side

CCibleParcoursListe* CChampTable::pclCreeCibleParcours() { return new CCibleParcoursTable(*this); }

void CChampTable::LibereDonneesLigne(void* pDonnees) { LibereTableauCellules(static_cast<CCelluleTable*>(pDonnees)); }

void CChampTable::LitEnregistrementValeurs(CTableauValeurs& valeurs) {
  const int32_t n = std::min(valeurs.nNombre(), m_nNbColonnes);
  for (int32_t c = 0; c < n; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    const wchar_t* pszRubrique = pclColonne->pszGetRubriqueLiee(-1);
    // An image column is never written back, but it shows its record's picture like any bound column.
    if (pszRubrique[0]) {
      m_clLiaison.LitValeurRubrique(valeurs[c], pszRubrique, std::max(pclColonne->m_clLien.nIndice(), 0));
      continue;
    }
    // A column without an item shows what its cell control holds now; without a control, the kind's empty value.
    if (CChamp* pclChamp = pclColonne->pclGetChampCellule())
      GetValeurControleCellule(pclChamp, valeurs[c]);
    else
      pclColonne->GetValeurDefautCellule(valeurs[c], nullptr, pclColonne->nGetTypeCellule());
  }
}

CCelluleTable* CChampTable::pclValeursEnCellules(const CTableauValeurs& valeurs) {
  CCelluleTable* pclCellules = pclNouvellesCellules(m_nNbColonnes);
  if (!pclCellules) return nullptr;
  const int32_t n = std::min(valeurs.nNombre(), m_nNbColonnes);
  for (int32_t c = 0; c < n; ++c) pclCellules[c].valeur = valeurs[c];
  return pclCellules;
}

bool CChampTable::bCellulesLieesEgales(const CCelluleTable* pclCellules1, const CCelluleTable* pclCellules2) {
  if (!pclCellules1 || !pclCellules2) return pclCellules1 == pclCellules2;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!m_tabColonnes[c]->pszGetRubriqueLiee(-1)[0]) continue;
    if (nCompareValeursCellules(pclCellules1[c].valeur, pclCellules2[c].valeur) != 0) return false;
  }
  return true;
}

bool CChampTable::bSourceEst(const wchar_t* pszNom) {
  if (m_sSource.bVide()) return false;
  if (m_sSource.psz()[0] == L':') {
    // A table on a variable is that source while the variable exists.
    CXError erreur;
    IVariableVM* pclVariable = m_clLiaison.pclChercheVariable(m_sSource.psz() + 1, &erreur);
    if (!pclVariable) return false;
    pclVariable->nLibereReference();
    return true;
  }
  const wchar_t* pszLiaison = pszNom ? pszNom : m_clLiaison.pszGetSource();
  return pszLiaison && m_sSource.bEgalSansCasse(pszLiaison);
}

// The table's data context: its binding's once it is bound, else the one that the table finds through its window.
CContexteQF* CChampTable::pclContexteSource() {
  if (CContexteQF* pclContexte = m_clLiaison.pclGetContexte()) return pclContexte;
  return ox::ContexteQF(*this);
}

void CChampTable::sGetPremiereRubriqueCle(const wchar_t* pszFichier, CChaine& sRubrique) {
  sRubrique.Vide();
  CContexteQF* pclContexte = pclContexteSource();
  if (!pclContexte || !pszFichier || !pszFichier[0]) return;
  // The engine names the first key of a file as its default item; an item that is no key is none.
  const wchar_t* pszDefaut = pclContexte->pszRubriqueDefaut(pszFichier);
  if (!pszDefaut || !pszDefaut[0]) return;
  int32_t nType = 0;
  int32_t nCle = 0;
  if (!pclContexte->bDecritRubrique(pszFichier, pszDefaut, &nType, &nCle)) return;
  if (nCle != static_cast<int32_t>(ox::QfKey::kNone)) sRubrique.Affecte(pszDefaut);
}

// ---- Start-up

void CChampTable::InitApresCreation() {
  m_source.bInitialisee = 1;
  const ox::KeepAlive garde(*this);
  if (!garde.Continue() || !hGetHwnd()) return;
  m_nModeSelection = m_nModeSelectionDecrit;
  m_nModeSelectionCompagnon = 0;
  // The columns' own controls were made with the table's window: each takes its start-up now.
  for (int32_t c = 0; c < m_nNbColonnes && garde.Continue(); ++c)
    if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule(); pclChamp && pclChamp->hGetHwnd())
      pclChamp->OnFenetreCreee();
  if (!garde.Continue() || !hGetHwnd() || m_nModeContenu == ox::kListRowsInMemory) return;
  // No row can be selected until the source is known.
  if (!m_clLiaison.bEstLiee()) {
    m_nModeSelectionCompagnon = 1;
    return;
  }
  LieColonnesRubriques();
}

void CChampTable::LieColonnesRubriques() {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  CContexteQF* pclContexte = pclContexteSource();
  if (!pclContexte) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    if (pclColonne->nGetTypeCellule() == ox::kColumnKindNotWritten) continue;
    int32_t nChamp = 0;
    IRubriqueQF* pclRubrique = pclGetRubriqueCellule(-1, c, pclColonne, pclContexte, &nChamp);
    if (!pclRubrique) continue;
    // A column over a text item takes its new rows' linked values as texts. (No other word is reset: none is read.)
    if (CFormuleLiee::nTypeLangage(pclRubrique->nGetType()) == kTypeTexteUnicode) pclColonne->m_bValeurLieeEnTexte = 1;
    pclRubrique->nLibere();
  }
}

bool CChampTable::bPrepareAccesColonnes(CXError* pclErreur) {
  CContexteQF* pclContexte = pclContexteSource();
  if (!pclContexte) return true;
  CXError erreur;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (m_tabColonnes[c]->bPrepareAccesSource(pclContexte, pszGetSourceNom(), pclErreur ? pclErreur : &erreur))
      continue;
    if (!pclErreur) ::SignaleErreur(this, false, erreur);
    return false;
  }
  return true;
}

// ---- The item of a cell and the linked item

IRubriqueQF* CChampTable::pclGetRubriqueCellule(int64_t nLigne, int32_t /*nColonne*/, CColonne* pclColonne,
                                                CContexteQF* pclContexte, int32_t* pnChamp) {
  if (!pclContexte || !pclColonne || !pclColonne->bEstLiee()) return nullptr;
  if (pclColonne->nGetTypeCellule() == ox::kColumnKindNotWritten) return nullptr;
  const wchar_t* pszRubrique = pclColonne->pszGetRubriqueLiee(nLigne);
  if (!pszRubrique || !pszRubrique[0]) return nullptr;
  if (pnChamp) *pnChamp = pclColonne->m_clLien.nIndice();
  return pclContexte->pclGetRubrique(pszGetSourceLigne(nLigne), pszRubrique);
}

IRubriqueQF* CChampTable::pclGetDescriptionRubrique(const wchar_t* pszRubrique) {
  if (nGetModeContenu() == ox::kListRowsInMemory || !pszRubrique || !pszRubrique[0]) return nullptr;
  const wchar_t* pszSource = pszGetSourceNom();
  if (!pszSource || !pszSource[0]) return nullptr;
  // TODO(usermodif): in a window shown with its editing origin, the control bound to the table's source link
  // describes the item when the table has no data context.
  CContexteQF* pclContexte = pclContexteSource();
  return pclContexte ? pclContexte->pclGetRubrique(pszSource, pszRubrique) : nullptr;
}

int32_t CChampTable::nGetColonneLien(CContexteQF* /*pclContexte*/, CValeur* pValeur) {
  CChaine sRubrique;
  CValeur valeur;
  if (!m_clLiaison.bGetLien(sRubrique, valeur)) return -1;
  if (pValeur) pValeur->Affecte(valeur);
  return nChercheColonneLiee(sRubrique.psz());
}

void CChampTable::CopieLienVersLigne(CContexteQF* pclContexte, int64_t nLigne) {
  CValeur valeur;
  const int32_t nColonne = nGetColonneLien(pclContexte, &valeur);
  if (nColonne != -1) SetValeurCellule(nColonne, nLigne, valeur);
}

void CChampTable::EcritLienDansSource(CContexteQF* pclContexte) {
  // The source's record takes the parent's value in its linked item, so that a record added from a table that shows
  // none of the parent's records still belongs to the parent.
  CChaine sRubrique;
  CValeur valeur;
  if (!pclContexte || !m_clLiaison.bGetLien(sRubrique, valeur)) return;
  IRubriqueQF* pclRubrique = pclContexte->pclGetRubrique(pszGetSourceNom(), sRubrique.psz());
  if (!pclRubrique) return;
  CXError erreur;
  pclRubrique->bEcritValeur(&valeur, 0, &erreur);
  pclRubrique->nLibere();
}

// ---- Writing the current row back

bool CChampTable::CopieLigneVersEnregistrement(CContexteQF* pclContexte, int64_t nLigne) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CValeur* pValeur = pclGetValeurCellule(c, nLigne, 0);
    if (!pValeur) {
      // A row without its cells writes nothing: the engine's context reports it, as for a refused value.
      CXError erreur;
      CXError::SetErreur(&erreur, &gstDescripteurModule, ox::kErrorOutOfMemoryRow, kTailleCellulesManquantes);
      if (CXError* pclErreurMoteur = pclContexte ? pclContexte->pclGetErreur() : nullptr)
        ox::ErrorSlots(pclErreurMoteur)->pclAssigne(ox::ErrorSlots(&erreur));
      return false;
    }
    CColonne* pclColonne = m_tabColonnes[c];
    if (pclColonne->nGetTypeCellule() == ox::kColumnKindNotWritten) continue;
    int32_t nChamp = -1;
    IRubriqueQF* pclRubrique = pclGetRubriqueCellule(nLigne, c, pclColonne, pclContexte, &nChamp);
    if (!pclRubrique) continue;
    const CValeur copie(*pValeur);
    CXError erreur;
    // A value that the item cannot hold stops the write: saving the record without it would lose what was typed.
    if (!pclRubrique->bEcritValeur(&copie, nChamp, &erreur)) {
      pclRubrique->nLibere();
      return false;
    }
    // A value shown blank or null leaves the field null in the record.
    if ((copie.nType() & VAL_BLANC) || copie.bNull()) pclRubrique->bSetAttribut(ox::kQfAttributeNull, 1);
    pclRubrique->nLibere();
  }
  return true;
}

bool CChampTable::EnregistreLigne(int32_t nMode, bool /*bDrapeau*/, CXError* pclErreur) {
  const bool bCurseurEnAjout = m_source.nLigneEnAjout != -1 && m_nLigneCurseur == m_source.nLigneEnAjout;
  const int64_t nLigne = bCurseurEnAjout ? m_source.nLigneEnAjout : nGetLigneEnCoursValide();
  if (nLigne == -1) return true;
  const bool bEnAjout = nLigne == m_source.nLigneEnAjout;
  if (!m_clLiaison.bEstLiee()) {
    if (bEnAjout) AnnuleAjout();
    return true;
  }
  if (m_sSource.psz()[0] == L':') return bEcritLigneVariable(nLigne, pclErreur);
  CContexteQF* pclContexte = pclContexteSource();
  if (m_nModeContenu == ox::kListRowsInMemory || !pclContexte) return true;
  // In a progressively loaded table, a row not read yet is read first; every row is read before one is added after
  // them.
  if (m_nModeContenu == ox::kListRowsFromSource && m_clLiaison.bChargementActif()) {
    if (bEnAjout || bLigneSansEnregistrement(nLigne)) {
      ChargeLignesJusqua(-1);
    } else if (nLigne >= nGetNbLignes()) {
      ChargeLignesJusqua(nLigne);
      if (nLigne >= nGetNbLignes()) return true;
    }
  }
  // A memory row that has no record yet (typed into the input row, or added by the program) becomes one.
  const bool bAjout = bEnAjout || bLigneSansEnregistrement(nLigne) || nMode == ox::kWriteRowAdd;
  // A modification starts from the row's record; an addition from a blank one. Putting the source on the record
  // may read it into the row again: the row keeps what was typed into it.
  if (!bAjout) {
    std::vector<CValeur> saisies;
    if (const CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne))
      for (int32_t c = 0; c < m_nNbColonnes; ++c) saisies.push_back(pclCellules[c].valeur);
    if (!m_clLiaison.bPositionneSurLigne(nLigne)) {
      CopieErreurMoteur(pclContexte, pclErreur);
      return false;
    }
    if (CCelluleTable* pclCellules = pclGetCellulesLigne(nLigne))
      for (size_t c = 0; c < saisies.size(); ++c) pclCellules[c].valeur = saisies[c];
  }
  // The record lies in the row's own source (a hierarchical table's row, in its level's file), whose name is kept:
  // the copy of the cells asks for it again.
  const CChaine sSource(L"%s", pszGetSourceLigne(nLigne));
  const wchar_t* pszSource = sSource.pszOuVide();
  pclContexte->DonneFenetre(hGetHwnd(), nullptr);
  bool bEcrit = pclContexte->bDebutEcriture(pszSource, bAjout ? 1 : 0) != 0;
  if (!bEcrit) {
    CopieErreurMoteur(pclContexte, pclErreur);
    if (bEnAjout) AnnuleAjout();
  } else if (!CopieLigneVersEnregistrement(pclContexte, nLigne)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    pclContexte->AnnuleEcriture(pszSource);
    if (bEnAjout) AnnuleAjout();
    bEcrit = false;
  } else {
    bEcrit = bAjout ? AjouteEnregistrement(pclContexte, nLigne, true, pclErreur)
                    : ModifieEnregistrement(pclContexte, nLigne, pclErreur);
  }
  pclContexte->DonneFenetre(nullptr, nullptr);
  if (!bEcrit) return false;
  ApresEcritureLigne(bEnAjout ? m_nLigneCurseur : nLigne);
  return true;
}

bool CChampTable::bEcritLigneVariable(int64_t nLigne, CXError* pclErreur) {
  if (!pclGetLigne(nLigne)) return true;
  // TODO(list): the row goes into its element of the bound variable (`bEcritLigneElement`, one member a column through
  // `IElementVM::bEcritMembre`). A memory row keeps no element yet: the table lets the element go as the row is made
  // (`CCibleParcoursTable::nAjouteLigne`) and the list answers none (`nGetElementLigne`). Until then the row is
  // refused, never reported as written.
  CXError erreur;
  CXError::SetMessage(&erreur, &gstDescripteurModule, ox::kMessageVariableRowNotWritten,
                      static_cast<int32_t>(std::min<int64_t>(nLigne + 1, INT32_MAX)), pszGetNom());
  erreur.nIdentifiant = ox::kMessageVariableRowNotWritten;
  erreur.SetNiveau(ox::kErrorLevelFailure);
  if (pclErreur)
    pclErreur->Affecte(erreur);
  else if (hGetHwnd())
    SignaleErreurSource(erreur, 0);
  return false;
}

void CChampTable::ApresEcritureLigne(int64_t nLigne) {
  // The totals hold over what the source has now; the row written shows itself again to the table's code, unless
  // that code is what wrote it.
  m_bTotauxPerimes = 1;
  if (m_bTotauxActifs && m_nModeContenu != ox::kListRowsInMemory) {
    RecalculeTotaux();
    if (hGetHwnd()) RedessineZoneTotaux();
  }
  if (nLigne >= 0 && hGetHwnd() && !m_ruptures.bGarde) bEntreCellule(nLigne, 0);
}

bool CChampTable::bEcritLigneSource(int64_t nLigne, CXError* pclErreur) {
  // The binding stands on the row's record already.
  CContexteQF* pclContexte = pclContexteSource();
  if (!pclContexte || m_nModeContenu == ox::kListRowsInMemory || !m_clLiaison.bEstLiee()) return true;
  const CChaine sSource(L"%s", pszGetSourceLigne(nLigne));
  const wchar_t* pszSource = sSource.pszOuVide();
  pclContexte->DonneFenetre(hGetHwnd(), nullptr);
  bool bEcrit = pclContexte->bDebutEcriture(pszSource, 0) != 0;
  if (!bEcrit) {
    CopieErreurMoteur(pclContexte, pclErreur);
  } else if (!CopieLigneVersEnregistrement(pclContexte, nLigne)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    pclContexte->AnnuleEcriture(pszSource);
    bEcrit = false;
  } else {
    bEcrit = ModifieEnregistrement(pclContexte, nLigne, pclErreur);
  }
  pclContexte->DonneFenetre(nullptr, nullptr);
  if (bEcrit) ApresEcritureLigne(nLigne);
  return bEcrit;
}

bool CChampTable::AjouteEnregistrement(CContexteQF* pclContexte, int64_t nLigne, bool bRapport, CXError* pclErreur) {
  const CChaine sSource(L"%s", pszGetSourceLigne(nLigne));
  const wchar_t* pszSource = sSource.pszOuVide();
  if (bEstHierarchique()) {
    pclContexte->AnnuleEcriture(pszSource);
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorAddToHierarchicalTable);
    return false;
  }
  const int64_t nAvant = nGetNbLignesTotal();
  // The row being added has its cells aside; a memory row without a record has them in its row already.
  const bool bEnAttente = bEstLigneEnAjout(nLigne);
  if (!pclContexte->bAjoute(pszSource)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    pclContexte->AnnuleEcriture(pszSource);
    // The row being added that the source refused goes, and no row is current any more. A memory row keeps what
    // was typed into it, for the user to mend or delete.
    if (!bEnAttente) return false;
    AnnuleAjout();
    if (bRapport) {
      SetLigneCurseur(-1, 0);
      MetAJourNbLignes(0, nAvant, 1, 0);
      if (hGetHwnd()) InvalideTout(0, 0);
    }
    return false;
  }
  // The record written is the source's current one: its row takes its position.
  int32_t nPosition = kAucunePosition;
  m_clLiaison.bSauvePosition(nPosition, pszSource, L"");
  CCelluleTable* pclCellules = std::exchange(m_source.pclCellulesAjout, nullptr);
  m_source.nLigneEnAjout = -1;
  m_clLiaison.SetLigneAjout(-1);
  if (m_nModeContenu == ox::kListRowsBound) {
    // The binding reads the new record into its window, between the rows around it, until the next reload.
    LibereTableauCellules(pclCellules);
    // A row begun between two records has its place kept already; one begun at the end is placed after the last.
    const int64_t nLiee = nLigne - (m_bLigneVide ? 1 : 0);
    if (m_clLiaison.nGetLigneEnAttente() != nLiee)
      m_clLiaison.SetLigneEnAttente(nLiee, kAucunePosition, kAucunePosition);
    m_clLiaison.PlaceEnregistrement(nLiee, true);
    m_clLiaison.pclLitElement(nPosition);
  } else {
    if (bEnAttente) AjouteDonneesSource(pclCellules, -1);
    if (ox::RowRecord* pclLigne = pclGetLigne(nLigne)) {
      pclLigne->nPosition = nPosition;
      // A record whose position the engine could not give is written all the same: the row is not new any more.
      if (nPosition == kAucunePosition)
        pclLigne->nDrapeaux |= ox::kTableRowWrittenUnplaced;
      else
        pclLigne->nDrapeaux &= ~ox::kTableRowWrittenUnplaced;
    } else {
      m_clLiaison.pclLitElement(nPosition);
    }
  }
  if (m_source.nLignesAjoutees != -1) ++m_source.nLignesAjoutees;
  MetAJourNbLignes(0, nAvant, 1, 0);
  if (nLigne < nGetNbLignes()) {
    SetLigneCurseur(nLigne, 0);
    RedessineLigne(nLigne, 0);
  } else {
    SetLigneCurseur(-1, 0);
  }
  return true;
}

bool CChampTable::ModifieEnregistrement(CContexteQF* pclContexte, int64_t nLigne, CXError* pclErreur) {
  const CChaine sSource(L"%s", pszGetSourceLigne(nLigne));
  const wchar_t* pszSource = sSource.pszOuVide();
  if (!pclContexte->bModifie(pszSource)) {
    CopieErreurMoteur(pclContexte, pclErreur);
    pclContexte->AnnuleEcriture(pszSource);
    return false;
  }
  if (m_nModeContenu == ox::kListRowsBound) {
    // The binding keeps the written record in its window and reads the row again from it.
    m_clLiaison.PlaceEnregistrement(nLigne, false);
    return true;
  }
  // A memory row keeps the position of its record as the source has it now.
  if (ox::RowRecord* pclLigne = pclGetLigne(nLigne)) {
    int32_t nPosition = kAucunePosition;
    if (m_clLiaison.bSauvePosition(nPosition, pszSource, L""))
      m_clLiaison.pclLitElement(std::exchange(pclLigne->nPosition, nPosition));
  }
  return true;
}

// ---- The row being added

int64_t CChampTable::nDebuteAjout() { return nDebuteAjoutA(-1, nullptr); }

int64_t CChampTable::nDebuteAjoutA(int64_t nPlace, const CValeur* pValeurs, bool bPlaceCurseur) {
  if (m_nModeContenu == ox::kListRowsInMemory) return -1;
  // One row is added at a time: a second start is refused, and the row being added keeps what it holds. A row
  // begun at a place says nothing of it.
  if (m_source.nLigneEnAjout != -1) {
    if (nPlace == -1) ErreurAvertissement(this, true, kAvertissementAjoutEnCours);
    return -1;
  }
  // A tree table begins no row at a place. At the end, a table with no source says so first, a tree table among
  // them.
  if (nPlace != -1 && bEstHierarchique()) return -1;
  if (!m_clLiaison.bEstLiee()) {
    ErreurAvertissement(this, true, kAvertissementAjoutSansSource);
    return -1;
  }
  if (bEstHierarchique()) return -1;
  // Memory rows read a block at a time would come in at the new row's place: every record is read first, as the
  // write of the row would read them, so that the row follows the last one.
  if (m_nModeContenu == ox::kListRowsFromSource && m_clLiaison.bChargementActif()) {
    const ox::KeepAlive alive(*this);
    ChargeLignesJusqua(-1);
    if (!alive.Continue()) return -1;
  }
  // A place at or after the rows shown is the end.
  if (nPlace != -1 && nPlace >= nGetNbLignesTotal()) nPlace = -1;
  // The extra first row stays first.
  if (nPlace != -1) nPlace = std::max<int64_t>(nPlace, m_bLigneVide ? 1 : 0);
  CCelluleTable* pclCellules = pclNouvellesCellules(m_nNbColonnes);
  if (!pclCellules) return -1;
  // Each column gives its cell of the new row: a linked column its linked value, the others their empty value (an
  // attribute column's bound control gives its own). A linked value that cannot be read leaves the empty value.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    CValeur& valeur = pclCellules[c].valeur;
    if (!pclColonne->bEstLiee() || !pclColonne->bPrepareValeurCellule(valeur, 0)) pclColonne->GetValeurVide(valeur);
  }
  const int64_t nAvant = nGetNbLignesTotal();
  if (nPlace != -1) {
    // A selected input row is not the current one any more.
    if (m_nLigneCurseur != -1 && bEstLigneSaisie(m_nLigneCurseur) && bEstLigneSelectionnee(m_nLigneCurseur))
      DeselectionneLigne(m_nLigneCurseur);
    // The binding keeps the row's place between the record now there and the one before it: the records from the
    // place on stand one row lower while the row has no record.
    const int64_t nLiee = nPlace - (m_bLigneVide ? 1 : 0);
    const int32_t nApres = m_clLiaison.nGetPositionLigne(nLiee);
    const int32_t nAvantPlace = nLiee > 0 ? m_clLiaison.nGetPositionLigne(nLiee - 1) : kAucunePosition;
    m_clLiaison.SetLigneEnAttente(nLiee, nApres, nAvantPlace);
  }
  m_source.pclCellulesAjout = pclCellules;
  m_source.nLigneEnAjout = nPlace == -1 ? nGetNbLignes() : nPlace;
  // The binding knows the row too, though it has no record: its cells are read and written there.
  m_clLiaison.SetLigneAjout(m_source.nLigneEnAjout - (m_bLigneVide ? 1 : 0));
  CopieLienVersLigne(pclContexteSource(), m_source.nLigneEnAjout);
  // The values given go in before the row is made current, so that an editor opened on it shows them.
  for (int32_t c = 0; pValeurs && c < m_nNbColonnes; ++c) SetValeurCellule(c, m_source.nLigneEnAjout, pValeurs[c]);
  // The list does not count the row being added: its count is the same, and a caret on the input row, where the
  // new row now stands, stays there with the editor the user types into.
  AppliqueNbLignes(ox::kCountRowAdded, nAvant, nGetNbLignesTotal());
  if (nPlace == -1) {
    if (bPlaceCurseur) SetLigneCurseur(m_source.nLigneEnAjout, 0);
    if (hGetHwnd()) RedessineLigne(m_source.nLigneEnAjout, 0);
  } else {
    // The row begun between the records is the current one, and every row from it on is drawn again. The code run
    // for the new current row may let the table go: the row is answered while the table is still held.
    const ox::KeepAlive alive(*this);
    ActiveLigne(m_source.nLigneEnAjout);
    if (alive.Continue() && hGetHwnd()) InvalideTout(0, 0);
    return m_source.nLigneEnAjout;
  }
  return m_source.nLigneEnAjout;
}

void CChampTable::AnnuleAjout() {
  if (m_source.nLigneEnAjout == -1) return;
  const int64_t nAvant = nGetNbLignesTotal();
  const int64_t nLigne = std::exchange(m_source.nLigneEnAjout, -1);
  m_clLiaison.SetLigneAjout(-1);
  LibereTableauCellules(std::exchange(m_source.pclCellulesAjout, nullptr));
  // The place that the binding kept for a row begun between its records goes: the records move back up.
  if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.nGetLigneEnAttente() != -1)
    m_clLiaison.SetLigneEnAttente(-1, kAucunePosition, kAucunePosition);
  if (m_nLigneCurseur == nLigne) SetLigneCurseur(-1, 0);
  MetAJourNbLignes(0, nAvant, 1, 0);
  if (hGetHwnd()) InvalideTout(0, 0);
}

bool CChampTable::bEstLigneEnAjout(int64_t nLigne) {
  return m_source.nLigneEnAjout != -1 && nLigne == m_source.nLigneEnAjout;
}

bool CChampTable::bLigneSansEnregistrement(int64_t nLigne) {
  if (bEstLigneEnAjout(nLigne)) return true;
  if (m_nModeContenu != ox::kListRowsFromSource || !m_clLiaison.bEstLiee() || m_sSource.pszOuVide()[0] == L':')
    return false;
  const ox::RowRecord* pclLigne = nLigne >= 0 && nLigne < nGetNbLignes() ? pclGetLigne(nLigne) : nullptr;
  return pclLigne && pclLigne->nPosition == kAucunePosition && !(pclLigne->nDrapeaux & ox::kTableRowWrittenUnplaced);
}

// ---- Display from the source, and its release

void CChampTable::AfficheDepuisSource(uint32_t nOptions, CXError* pclErreur) {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  if (!hGetHwnd()) {
    // A table without its window cannot show its source yet.
    CXError erreur;
    CXError::SetErreur(pclErreur ? pclErreur : &erreur, &gstDescripteurModule, ox::kErrorDisplayFromSourceRefused,
                       pszGetNom());
    if (!pclErreur) ::SignaleErreur(this, false, erreur);
    return;
  }
  // Each linked column reaches its item first: a link to an item that the source lacks is said, with the column's
  // name, before anything is read, and the rows shown stay as they are.
  if (m_clLiaison.bEstLiee() && !bPrepareAccesColonnes(pclErreur)) return;
  if (m_bReserveActive) RestaureToutesLignes();
  m_nModeSelectionCompagnon = 0;
  AnnuleAjout();
  // The rows read owe nothing to an earlier title click.
  m_nDerniereColonneTriee = -1;
  m_tabTriMultiple.Libere();
  if (!(nOptions & ox::kDisplayKeepsSort)) OublieTri(0);
  const ox::KeepAlive garde(*this);
  RechargeDepuisLiaison(nOptions | ox::kReloadRows, pclErreur, 0);
  if (!garde.Continue() || !hGetHwnd()) return;
  const bool bLiee = m_clLiaison.bEstLiee();
  if (!bLiee) m_nModeSelectionCompagnon = 1;
  RelitLigneEnCours();
  if (!garde.Continue() || !hGetHwnd()) return;
  // The totals follow the rows read, unless the caller keeps them; a table that browses its file computes them only
  // while it has no row (its source's totals stay those of the records it read before).
  if (m_bTotauxActifs && !(nOptions & ox::kDisplayKeepsSpecialRows) &&
      (m_nModeContenu != ox::kListRowsBound || bEstVide())) {
    m_bTotauxPerimes = 1;
    RecalculeTotaux();
    RedessineZoneTotaux();
  }
  // An empty table on a child file of a parent record: the source's record takes the parent's value, so that the
  // record that the user adds next belongs to it.
  if (bLiee && bEstVide()) {
    CContexteQF* pclContexte = pclContexteSource();
    if (nGetColonneLien(pclContexte, nullptr) == -1) EcritLienDansSource(pclContexte);
  }
  if (!bFiltreActif()) return;
  // A table that browses its file had its records judged by the binding as it read them when every condition lies
  // on a column bound to an item; otherwise the conditions hold again over the rows read.
  if (m_nModeContenu == ox::kListRowsBound && bFiltreSurColonnesLiees()) return;
  if (!(nOptions & ox::kDisplayKeepsSort)) AppliqueFiltre();
}

bool CChampTable::bFiltreSurColonnesLiees() {
  for (const auto& condition : m_filtre.tabConditions)
    if (!bIndiceColonneValide(condition.nPremiereColonne) ||
        !m_tabColonnes[condition.nPremiereColonne]->pszGetRubriqueLiee(-1)[0])
      return false;
  return true;
}

void CChampTable::RelitLigneEnCours() {
  // The caret row's record may have changed in the source: the row shows it again. The row being added and the
  // input row have no record yet; a variable's element is read with the variable.
  if (m_nModeContenu == ox::kListRowsInMemory || !m_clLiaison.bEstLiee() || m_sSource.psz()[0] == L':') return;
  const int64_t nLigne = m_nLigneCurseur;
  if (nLigne < 0 || bEstLigneEnAjout(nLigne) || bEstLigneSaisie(nLigne)) return;
  const ox::KeepAlive garde(*this);
  if (m_clLiaison.bRelitLigne(nLigne, 0) && garde.Continue() && hGetHwnd()) RedessineLigne(nLigne, 0);
}

void CChampTable::TrieSurRubrique(const wchar_t* pszRubrique, int32_t nSens, uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  const wchar_t* pszItem = pszRubrique ? pszRubrique : L"";
  const bool bCroissant = nSens != 0;
  // A fill under way keeps its order: the item and direction are those of the next browse. The records that the
  // binding goes on counting on its timer, or has counted, are browsed again in the new order now: the binding reads
  // its item and direction from the table as it goes, and would read on in an order that its rows were not read in.
  if (m_bRemplissageEnCours) {
    m_sRubriqueParcours.Affecte(pszItem);
    m_bParcoursCroissant = bCroissant ? 1 : 0;
    if (nOptions & ox::kSortItemDefault) m_sRubriqueParcoursInitiale.Affecte(pszItem);
    return;
  }
  const bool bMemeOrdre = m_sRubriqueParcours.bEgalSansCasse(pszItem) && (m_bParcoursCroissant != 0) == bCroissant;
  if (bMemeOrdre && m_nColonneTri != -1 && !(nOptions & ox::kBrowseAgain)) return;
  m_tabTriMultiple.Libere();
  OublieTri(0);
  if (!ParcourtSource(pszItem, bCroissant, nOptions | ox::kBrowseAgain, nullptr)) return;
  if (nOptions & ox::kSortItemDefault) m_sRubriqueParcoursInitiale.Affecte(pszItem);
  // The column bound to the item shows the sort.
  m_nColonneTri = nChercheColonneLiee(pszItem);
  if (hGetHwnd()) InvalideTout(0);
}

void CChampTable::SetParcours(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CInfoErreur* pclInfo) {
  // Without its window, or with memory rows, the item is only recorded for the first browse.
  if (!hGetHwnd() || m_nModeContenu == ox::kListRowsInMemory) {
    CChampListe::SetParcours(pszRubrique, bCroissant, nOptions, pclInfo);
    return;
  }
  TrieSurRubrique(pszRubrique, bCroissant ? 1 : 0, nOptions & (ox::kSortItemDefault | ox::kBrowseAgain));
}

void CChampTable::ExecuteInitialisation() { LanceInitialisation(); }

void CChampTable::LanceInitialisation() {
  const ox::KeepAlive garde(*this);
  // The controls of the break zones first, then the table's own code, its columns' and its pull zone's. The window
  // leaves every control of a zone to the table, those inside a zone's container controls too: they are
  // initialised as the window initialises its own (a group and an internal window bring their children).
  std::unordered_set<CChamp*> inities;
  for (int32_t n = 0; n < nGetNbRuptures() && garde.Continue(); ++n) {
    CRuptureTable* pclRupture = pclGetRupture(n);
    if (!pclRupture) continue;
    for (CZoneRupture* pclZone : {&pclRupture->Entete(), &pclRupture->Pied()}) {
      CConteneurChamps& conteneur = pclZone->Conteneur();
      ox::ReferenceSnapshot<CChamp> champs;
      conteneur.CopieDescendants(champs);
      for (CChamp* pclChamp : champs) {
        if (!garde.Continue()) return;
        // One that an earlier one's code took away is not asked.
        if (inities.count(pclChamp) || !conteneur.bContientDescendant(pclChamp)) continue;
        if (CChamp* pclGroupe = pclChamp->pclGetParentType42(true, nullptr);
            pclGroupe && conteneur.bContientDescendant(pclGroupe))
          continue;
        if (auto* pclGroupe = dynamic_cast<CChampType42*>(pclChamp)) {
          inities.insert(pclChamp);
          pclGroupe->bInitialise();
        } else if (auto* pclFenetre = dynamic_cast<CChampFenInterne*>(pclChamp)) {
          pclFenetre->bInitialiseAvecEnfants(inities);
        } else {
          inities.insert(pclChamp);
          pclChamp->ExecuteInitialisation();
        }
      }
    }
  }
  if (!garde.Continue() || !hGetHwnd()) return;
  nEnvoieNotification(ox::kEventInitialise);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!garde.Continue() || !hGetHwnd()) return;
    if (CChamp* pclChamp = m_tabColonnes[c]->pclGetChampCellule()) {
      const ox::Reference<CChamp> champ(pclChamp);
      pclChamp->nEnvoieNotification(ox::kEventInitialise);
    }
  }
  if (!garde.Continue() || !hGetHwnd()) return;
  if (CChamp* pclTirer = m_pclFenetreTirer) {
    const ox::Reference<CChamp> tirer(pclTirer);
    pclTirer->ExecuteInitialisation();
  }
}

void CChampTable::VideEtDetacheSource() {
  AnnuleAjout();
  if (m_bReserveActive) RestaureToutesLignes();
  LibereLignes(true, true);
  ReinitialiseApresVidage();
  // The engine ends the browse of the source (a source that the window names with its own part is closed for it).
  m_clLiaison.FermeSource();
}

void CChampTable::LibereContenu() {
  AnnuleConversionsCellules();
  VideTotaux();
  if (m_clLiaison.bChargementActif()) m_clLiaison.ArreteChargement();
  m_nEtatChargement = ox::kTableLoadingNone;
  if (m_bReserveActive) RestaureToutesLignes();
  VideEtDetacheSource();
}
