// The combo's rows, which live in its drop-down, and its own current row: every row operation forwards to the
// list and keeps the combo's row right.
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "windows/window/window.h"

namespace {
// The list's texts and values as the combo shows them.
constexpr uint32_t kModeAffichage = 0x1000;
// The search options of the combo's own searches.
constexpr uint32_t kRechercheTexte = 6;
constexpr uint32_t kRechercheSaisie = 5;
// A row's value, else its text; and the type-ahead search of a combo without typing, from the row after the
// current one.
constexpr uint32_t kRechercheValeurLigne = 1;
constexpr uint32_t kRechercheCaractere = 0;
// The repaint of the combo's row, and of a table that holds it.
constexpr uint32_t kRedessinLigne = 0x20;
constexpr uint32_t kRedessinTable = 0x1;
// The stopwatch kinds of a typed change and of a row chosen in the drop-down.
constexpr int32_t kChronoSaisie = 6;
constexpr int32_t kChronoSelection = 5;

// Whether a row text holds a part between two ESC 'K' marks.
bool bTexteAvecValeurCachee(const wchar_t* pszTexte) {
  if (!pszTexte) return false;
  CChaine sValeur;
  return ox::bValeurCacheeTexte(pszTexte, sValeur);
}

// A stored row number after a move from nDe to nVers.
int64_t nLigneApresDeplacement(int64_t r, int64_t nDe, int64_t nVers) {
  if (r < 0) return r;
  if (r == nDe) return nVers;
  if (nDe < r && r <= nVers) return r - 1;
  if (nVers <= r && r < nDe) return r + 1;
  return r;
}
}  // namespace

bool CChampCombo::bValeurSaisie() {
  if (!m_bSaisissable || !m_pclListe) return m_bSaisissable != 0;
  return m_pclListe->nGetModeContenu() == ox::kListRowsInMemory || m_pclListe->m_sRubriqueMemorisee.bVide();
}

// ---- Rows

int64_t CChampCombo::nAjouteLigne(const wchar_t* pszTexte, uint32_t nOption) {
  if (bTexteAvecValeurCachee(pszTexte)) m_ligne.bTexteBalise = 1;
  if (!m_pclListe) return -1;
  // The list keeps a copy: the callers' texts are theirs (literals, buffers, the interface's arguments).
  const int64_t nLigne = m_pclListe->nAjouteTexte(pszTexte, nOption);
  if (hGetHwnd()) RedessineTableParente();
  return nLigne;
}

int64_t CChampCombo::AjouteLigneTexte(const wchar_t* pszTexte) { return nAjouteLigne(pszTexte ? pszTexte : L"", 1); }

void CChampCombo::InsereLigne(const wchar_t* pszTexte, int32_t nLigne) {
  if (bTexteAvecValeurCachee(pszTexte)) m_ligne.bTexteBalise = 1;
  if (!m_pclListe) return;
  m_pclListe->nInsereTexte(pszTexte, nLigne);
  if (!bValeurSaisie() && m_ligne.nLigneCourante >= 0 && int64_t(nLigne) <= m_ligne.nLigneCourante)
    ++m_ligne.nLigneCourante;
}

void CChampCombo::ModifieLigne(int32_t nLigne, const wchar_t* pszTexte) {
  if (bTexteAvecValeurCachee(pszTexte)) m_ligne.bTexteBalise = 1;
  if (!m_pclListe) return;
  m_pclListe->ModifieTexteLigne(nLigne, pszTexte);
  if (int64_t(nLigne) == m_ligne.nLigneCourante) MajLigneCourante();
  if (hGetHwnd()) RedessineTableParente();
}

void CChampCombo::SupprimeLigne(int32_t nLigne) {
  if (!m_pclListe) return;
  if (nLigne == -1) nLigne = nGetLigneCourante();
  if (nLigne < 0) return;
  m_pclListe->SupprimeLigne(nLigne, 0);
  const int32_t c = nGetLigneCourante();
  if (nLigne == c) {
    SelectionneLigne(-1);
  } else if (c != -1 && nLigne < c) {
    // The current row moves up with the rows after the one that went, typed text or not, as an insertion moves
    // it down.
    --m_ligne.nLigneCourante;
  }
  if (hGetHwnd()) RedessineTableParente();
}

void CChampCombo::SupprimeTout() {
  if (!m_pclListe) return;
  m_pclListe->SupprimeTout();
  SelectionneLigne(-1);
  if (hGetHwnd()) {
    Invalide(nullptr, kRedessinTable);
    RedessineTableParente();
  }
  // The rows of the input history were rows of the list.
  m_historiques.sHistoriqueSaisie.Vide();
  m_historiques.bHistoriqueSaisieModifie = 1;
  m_ligne.bTexteBalise = 0;
}

int64_t CChampCombo::nGetNbLignes() {
  if (!m_pclListe) return 0;
  m_pclListe->ReporteSelectionDansCombo();
  return m_pclListe->nGetNbLignes();
}

void CChampCombo::DeplaceLigne(int64_t nDe, int64_t nVers, int32_t nMode) {
  if (bAPopup() || nDe == nVers || !m_pclListe) return;
  m_pclListe->DeplaceLigne(nDe, nVers, nMode != 0);
  m_ligne.nLigneCourante = nLigneApresDeplacement(m_ligne.nLigneCourante, nDe, nVers);
}

void CChampCombo::EchangeLignes(int64_t nLigne1, int64_t nLigne2, int32_t nMode) {
  if (bAPopup() || nLigne1 == nLigne2 || !m_pclListe) return;
  m_pclListe->EchangeLignes(nLigne1, nLigne2, nMode != 0);
  if (m_ligne.nLigneCourante == nLigne1) {
    m_ligne.nLigneCourante = nLigne2;
  } else if (m_ligne.nLigneCourante == nLigne2) {
    m_ligne.nLigneCourante = nLigne1;
  }
}

int64_t CChampCombo::nChercheValeur(const CValeur& valeur, uint32_t nMode, int64_t nDebut) {
  if (!m_pclListe) return -1;
  m_pclListe->ReporteSelectionDansCombo();
  return m_pclListe->nChercheLigne(valeur, nMode, nDebut);
}

int64_t CChampCombo::nChercheLigneValeur(const CValeur& valeur) {
  return m_pclListe ? m_pclListe->nChercheLigne(valeur, kRechercheValeurLigne, 0) : -1;
}

int64_t CChampCombo::nChercheDebut(const wchar_t* pszTexte) {
  return m_pclListe ? m_pclListe->nChercheDebutTexte(pszTexte, 0, kRechercheCaractere) : -1;
}

int64_t CChampCombo::nChercheTexte(const wchar_t* pszTexte) {
  return nChercheValeur(CValeur(pszTexte ? pszTexte : L""), kRechercheTexte, 0);
}

int64_t CChampCombo::nChercheTexteSaisie() {
  if (!m_pclSaisie) return -1;
  CChaine sTexte;
  m_pclSaisie->GetTexteFenetre(sTexte, 0);
  return nChercheValeur(CValeur(sTexte.pszOuVide()), kRechercheSaisie, 0);
}

void CChampCombo::SelectionneValeur(const CValeur& valeur) {
  if (m_pclListe) m_pclListe->SelectionneValeurCombo(valeur);
}

// ---- The current row

void CChampCombo::SelectionneLigne(int32_t nLigne) {
  if (!m_pclListe) return;
  if (nLigne == -1) {
    m_pclListe->DeselectionneTout();
    ViderLigneCourante();
    if (m_pclSaisie) m_pclSaisie->SetValeur(CValeur(L""));
  } else {
    m_pclListe->ReporteSelectionDansCombo();
    m_pclListe->SelectionneLigne(nLigne);
    MajLigneCourante();
  }
  m_ligne.nLigneCourante = nLigne;
  if (CChampTable* pclTable = pclGetTableParente()) pclTable->MajCelluleDepuisChamp(this);
  NotifieLiaisons(ox::kBindingValueChanged);
}

int32_t CChampCombo::nGetLigneCourante() {
  if (m_pclListe) m_pclListe->ReporteSelectionDansCombo();
  return static_cast<int32_t>(m_ligne.nLigneCourante);
}

void CChampCombo::ViderLigneCourante() { LibereEnregistrementCourant(); }

void CChampCombo::MajLigneCourante() {
  ViderLigneCourante();
  if (!m_pclListe) return;
  m_ligne.nLigneCourante = m_pclListe->nGetLigneEnCoursValide();
  if (m_ligne.nLigneCourante != -1) {
    // A list box's memory row is its text; a table's row holds its cells and an image list view's its caption
    // and picture, copied whole.
    if (m_pclListe->nGetModeContenu() == ox::kListRowsInMemory && !m_pclListe->pclGetChampTable() &&
        m_nTypeListe == 0) {
      ox::RowRecord enregistrement = ox::EnregistrementLigneVide();
      enregistrement.pDonnees = const_cast<wchar_t*>(m_pclListe->pszGetTexteLigne(m_ligne.nLigneCourante));
      CopieEnregistrementCourant(enregistrement);
    } else {
      const ox::RowRecord* pclEnregistrement = m_pclListe->pclGetLigne(m_ligne.nLigneCourante);
      if (!pclEnregistrement) return;
      CopieEnregistrementCourant(*pclEnregistrement);
    }
  }
  if (bEtatChargementLigne()) return;
  if (m_pclSaisie && m_pclSaisie->hGetHwnd()) {
    AfficheLigneCouranteDansSaisie();
    if (bAFocus() || m_pclListe->bAFocus() || m_pclSaisie->bAFocus()) m_pclSaisie->SetSelection(0, -1, true);
  }
  if (hGetHwnd()) Invalide(nullptr, kRedessinLigne);
}

void CChampCombo::AfficheLigneCouranteDansSaisie() {
  CValeur valeur;
  GetTexteLigneCourante(valeur);
  if (valeur.nType() == 0 || !m_pclSaisie) return;
  const ox::KeepAlive alive(*this);
  const int32_t bAvant = std::exchange(m_completion.bTexteDeLaLigne, 1);
  m_pclSaisie->SetValeur(valeur);
  if (!alive.ObjectGone()) m_completion.bTexteDeLaLigne = bAvant;
}

void CChampCombo::GetValeurVide(CValeur& valeur) {
  if (bAValeurVidePropre()) {
    GetValeurVidePropre(valeur);
    return;
  }
  if (m_bSaisissable) {
    // The edit part's empty value is its empty text.
    valeur = CValeur(L"");
    return;
  }
  if (m_pclListe && m_pclListe->nGetModeContenu() != ox::kListRowsInMemory &&
      !m_pclListe->m_sRubriqueMemorisee.bVide()) {
    valeur = CValeur(int32_t{-1});
  } else {
    valeur = CValeur(L"");
  }
}

void CChampCombo::VideSelection() {
  if (m_pclListe) m_pclListe->DeselectionneTout();
  SetValeur(m_bSaisissable ? CValeur(L"") : CValeur(int32_t{-1}));
  if (CChampTable* pclTable = pclGetTableParente()) pclTable->MajCelluleDepuisChamp(this);
}

// ---- Texts

void CChampCombo::GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte) {
  sTexte.Vide();
  if (m_pclListe) m_pclListe->GetTexteAfficheLigne(nLigne, sTexte, kModeAffichage, nullptr);
}

void CChampCombo::GetTexteEnregistrement(const ox::RowRecord& enregistrement, CChaine& sTexte) {
  sTexte.Affecte(static_cast<const wchar_t*>(enregistrement.pDonnees));
}

void CChampCombo::GetTexteLigneCourante(CValeur& valeur) {
  valeur.Vide();
  if (!m_pclListe) return;
  if (m_pclListe->bLectureDiffereeEnAttente()) {
    CValeur porteur;
    valeur = CValeur(pszValeurEnChaine(m_pclListe->m_valAfficheEnAttente, porteur, nGetPageCode()));
    return;
  }
  const int64_t nLigne = m_pclListe->nGetLigneEnCoursValide();
  if (nLigne != -1) m_pclListe->GetValeurAffichee(nLigne, valeur, kModeAffichage);
}

void CChampCombo::GetTexteAffichePour(const wchar_t* pszTexte, CChaine& sResultat) {
  const wchar_t* const pszSource = pszTexte ? pszTexte : L"";
  if (m_pclListe && m_pclListe->bLectureDiffereeEnAttente()) {
    CChamp* pclParent = pclGetChampParent();
    const bool bTable = pclParent && (bEstDeType(pclParent, ox::ControlType::Table) ||
                                      bEstDeType(pclParent, ox::ControlType::HierarchicalTable));
    if (!(bTable && *pszSource)) {
      CValeur porteur;
      sResultat.Affecte(pszValeurEnChaine(m_pclListe->m_valAfficheEnAttente, porteur, nGetPageCode()));
      return;
    }
  }
  if (m_nTypeListe != 0) {
    CValeur porteur;
    sResultat.Affecte(pszValeurEnChaine(CValeur(pszSource), porteur, nGetPageCode()));
    return;
  }
  sResultat.Affecte(pszSource);
}

void CChampCombo::GetTexteAfficheValeur(const CValeur& valeur, CChaine& sTexte) {
  sTexte.Vide();
  if (bValeurSaisie()) {
    if (CChampSaisie* pclSaisie = pclSaisieActive()) pclSaisie->FormateValeurConvertie(valeur, sTexte, false);
    return;
  }
  if (m_pclListe) m_pclListe->bGetTexteAfficheValeur(valeur, sTexte);
}

void CChampCombo::GetSelectionSaisie(int32_t& nDebut, int32_t& nFin) {
  nDebut = 0;
  nFin = 0;
  if (HWND hWnd = hGetHwnd())
    SendMessageW(hWnd, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&nDebut), reinterpret_cast<LPARAM>(&nFin));
}

void CChampCombo::SetSelectionSaisie(WPARAM wParam, LPARAM lParam) {
  if (HWND hWnd = hGetHwnd()) SendMessageW(hWnd, CB_SETEDITSEL, wParam, lParam);
}

CChampTable* CChampCombo::pclGetTableParente() {
  CChamp* pclParent = pclGetChampParent();
  return pclParent && pclParent->nGetType() == ox::kTableType ? pclParent->pclGetChampTable() : nullptr;
}

void CChampCombo::RedessineTableParente() {
  if (CChampTable* pclTable = pclGetTableParente()) pclTable->Invalide(nullptr, kRedessinTable);
}

// ---- The change handlers

void CChampCombo::SurModificationSaisie(CChamp* /*pclEnfant*/) {
  CChronoAction chrono;
  chrono.nCodeAction = ox::kEventModified;
  chrono.nCodeSecond = kChronoSaisie;
  chrono.Demarre(this);
  const ox::KeepAlive alive(*this);
  SynchroniseLigneSurTexte();
  // A character handed on to the edit part completes the text; so does any change (a paste, a cut) of an edit part
  // that asks for completion.
  if (m_completion.bCaractereTransmis || (m_pclSaisie && m_pclSaisie->m_bCompletionFichier)) CompleteSaisie();
  if (!alive.HasNativeWindow()) return chrono.Annule();
  SetModifie(true);
  NotifieObservateur();
  if (!alive.HasNativeWindow()) return chrono.Annule();
  m_ligne.bModifNotifiee = 1;
  nEnvoieNotification(ox::kEventModified);
  if (!alive.HasNativeWindow()) return chrono.Annule();
  m_ligne.bModifNotifiee = 0;
  SignaleModificationAuxProprietaires(ox::kEventModified);
  if (!alive.HasNativeWindow()) return chrono.Annule();
  NotifieLiaisons(ox::kBindingValueChanged);
  chrono.Arrete();
}

void CChampCombo::SignaleModificationAuxProprietaires(int32_t nEvenement) {
  const ox::KeepAlive alive(*this);
  // The control that holds the combo (a looper's row, a container) hears of the user's change first; without
  // one, the window does, which stops its countdown and raises its own modification event.
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
    pclProprietaire->SousChampModifie(this, nEvenement);
  } else if (CFenetre* pclFenetre = pclGetFenetreMere()) {
    pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
  }
}

void CChampCombo::SurChangementSelection(CChamp* pclEnfant, int32_t nRaison) {
  CChronoAction chrono;
  chrono.nCodeAction = ox::kEventListSelection;
  chrono.nCodeSecond = kChronoSelection;
  chrono.Demarre(this);
  const ox::KeepAlive alive(*this);
  if (nRaison == ox::kComboReasonMouse) m_deroulement.bTexteAvantOuverture = 0;
  MajLigneCourante();
  NotifieChangementSelection(pclEnfant, nRaison);
  if (!alive.HasNativeWindow()) return chrono.Annule();
  chrono.Arrete();
}

void CChampCombo::NotifieChangementSelection(CChamp* /*pclEnfant*/, int32_t nRaison) {
  const ox::KeepAlive alive(*this);
  SetModifie(true);
  NotifieObservateur();
  if (!alive.HasNativeWindow()) return;
  m_ligne.bModifNotifiee = 1;
  nEnvoieNotification(ox::kEventListSelection);
  if (!alive.HasNativeWindow()) return;
  m_ligne.bModifNotifiee = 0;
  SignaleModificationAuxProprietaires(ox::kEventListSelection);
  if (!alive.HasNativeWindow()) return;
  if (m_historiques.bMemoriserHistoriqueSelection && nRaison == ox::kComboReasonMouse) AjouteHistoriqueSelection();
  if (!alive.HasNativeWindow()) return;
  NotifieLiaisons(ox::kBindingValueChanged);
}

// ---- Entry and leave checks

bool CChampCombo::bPeutRecevoirFocus(int32_t nRaison) { return bPeutEntrer(nRaison); }

bool CChampCombo::bPeutEntrer(int32_t nRaison) {
  if (!CChampWin32::bPeutRecevoirFocus(nRaison)) return false;
  if (m_ligne.bValidationEnCours || nRaison == ox::kComboReasonFrame) return true;
  const ox::KeepAlive alive(*this);
  m_ligne.bValidationEnCours = 1;
  // An editable combo is entered through its edit part, which must accept the entry too. The entry event itself
  // is the focus change's, raised once the focus moved.
  if (m_bSaisissable && m_pclSaisie && !m_pclSaisie->bPeutRecevoirFocus(nRaison)) {
    m_ligne.bValidationEnCours = 0;
    return false;
  }
  if (!alive.HasNativeWindow()) return false;
  m_ligne.bValidationEnCours = 0;
  return true;
}

bool CChampCombo::bPeutEntrerSaisie(int32_t nRaison) {
  if (m_ligne.bValidationEnCours) return true;
  if (!CChampWin32::bPeutRecevoirFocus(nRaison)) return false;
  return nRaison == ox::kComboReasonFrame || hGetHwnd() != nullptr;
}

bool CChampCombo::bEvenementSortie() {
  // The focus leaves the combo's own window (a combo without typing): its leave check. An editable combo's edit
  // part runs the same check from its own leave.
  return bValideSortie(false);
}

bool CChampCombo::bValideSortie(bool bDepuisSaisie) {
  const ox::KeepAlive alive(*this);
  if (!bDepuisSaisie) {
    if (!CChampWin32::bEvenementSortie() || !alive.HasNativeWindow()) return false;
    if (!bPeutPerdreFocus()) return false;
  }
  if (m_bSaisissable && !bDepuisSaisie) {
    if (m_pclSaisie && !m_pclSaisie->bPeutPerdreFocus()) return false;
    if (!alive.HasNativeWindow()) return false;
    if (bValeurHorsListeAVerifier()) {
      // The event's code may ask for the focus: the request that was pending before it comes back only when the
      // event made none.
      CContexteApplication* pclContexte = gpclContexteApplication;
      CChamp* pclDemande = pclContexte ? pclContexte->SetChampFocusEnAttente(nullptr) : nullptr;
      const int32_t nGenre = pclContexte ? pclContexte->nGetGenreDemandeFocus() : 0;
      nEnvoieNotification(ox::kEventValueNotInList);
      if (!alive.HasNativeWindow()) return false;
      if (pclContexte && !pclContexte->pclGetChampFocusEnAttente()) {
        pclContexte->SetChampFocusEnAttente(pclDemande);
        pclContexte->SetGenreDemandeFocus(nGenre);
      }
    }
  }
  if (!alive.HasNativeWindow()) return false;
  MemoriseHistoriquesEnSortie();
  return true;
}

bool CChampCombo::bValeurHorsListeAVerifier() {
  if (!m_bSaisissable || !m_pclSaisie) return false;
  // No setting of the edit part asks that its value be one of the rows: a typed value is kept as typed.
  constexpr bool bValeurDansListeExigee = false;
  return bValeurDansListeExigee && nChercheTexteSaisie() == -1;
}

void CChampCombo::MemoriseHistoriquesEnSortie() {
  if (m_bSaisissable && bHistoriqueSaisieActive() && m_historiques.bMemoriserHistoriqueSaisie) {
    if (bAjouteHistoriqueSaisie(m_historiques.sHistoriqueSaisie)) m_historiques.bHistoriqueSaisieModifie = 1;
  }
  if (m_historiques.bMemoriserHistoriqueSelection && m_ligne.nLigneCourante != -1 && m_pclListe &&
      !m_pclListe->bEstDansHistoriqueSelection(m_ligne.nLigneCourante))
    AjouteHistoriqueSelection();
}

bool CChampCombo::bAccepteSortieEnfant(CChamp& enfant) {
  if (m_pclSaisie && &enfant == m_pclSaisie) return bValideSortie(true);
  return true;
}

bool CChampCombo::bAccepteEntreeEnfant(CChamp& enfant) {
  if (m_pclSaisie && &enfant == m_pclSaisie) return bPeutEntrerSaisie(ox::kComboReasonCode);
  return true;
}
