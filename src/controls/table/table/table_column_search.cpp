// The search of a column from the text typed into the header entry: the event before it that the column's code may
// refuse, the short wait for further keys of a table on a data source, the search itself with the row found made
// current, and the completion that the entry and the in-place editor ask for with the text of the matching cell.
#include <windows.h>

#include <wchar.h>

#include <chrono>
#include <string>
#include <utility>

#include <ox220obj/database_manager.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_event_answer.h"

namespace {

// The binding's element noted before a search, put back once (at the latest when the search ends) while the table
// lives.
struct NoteLiaison {
  CLiaisonParcours& liaison;
  const ox::KeepAlive& vivante;
  int32_t nPosition = -1;
  void Remet() {
    if (nPosition != -1 && vivante.Continue())
      liaison.bEcritElement(std::exchange(nPosition, -1), ox::kQfRestoreRelease, 0);
  }
  ~NoteLiaison() { Remet(); }
};

// One search at a time in the process: the event's code and the wait for keys may cause further notifications.
bool gbRechercheEnCours = false;
// The keys after which a table on a data source searches at once, and the quiet time that it waits for otherwise.
constexpr auto kAttenteFrappe = std::chrono::milliseconds(400);
bool bToucheTerminale(WPARAM nTouche) {
  return nTouche == VK_RETURN || nTouche == VK_UP || nTouche == VK_DOWN || nTouche == VK_ESCAPE;
}
// The entry's empty places of a time mask.
constexpr wchar_t kPlaceVideMasque = L'_';

bool bToucheEnfoncee(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }
}  // namespace

// ---- The options of the searches

uint32_t CChampTable::nOptionsRechercheColonne(int32_t nColonne, uint32_t nOptions) {
  if (!bIndiceColonneValide(nColonne)) return nOptions;
  // A column of combo boxes searches the texts that they show, one whose edit holds rich text its plain text.
  if (bColonneComboRecherche(nColonne)) nOptions |= ox::kTableSearchComboText;
  if (m_tabColonnes[nColonne]->bEstSaisieRTF()) nOptions |= ox::kTableSearchRichText;
  return nOptions;
}

// ---- The event before a search

bool CChampTable::bEvenementAvantRecherche(int32_t nColonne) {
  const HWND hTable = hGetHwnd();
  if (!hTable || !bIndiceColonneValide(nColonne)) return false;
  // Without a runtime the search is not asked for: nothing searches.
  if (!ox::ContexteExecution(*this)) return false;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  if (!pclChamp) return true;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> champ(pclChamp);
  m_bEvenementRecherche = 1;
  ox::ReponseEvenement reponse(*pclChamp);
  pclChamp->bNotifie(ox::kEventBeforeSearch, 0, 0, nullptr);
  reponse.Rend();
  if (!alive.Continue() || !IsWindow(hTable)) return false;
  m_bEvenementRecherche = 0;
  // Code that scrolled the table chose its rows itself.
  return m_nPremiereLigneVisible == nPremiere && reponse.bAccepte();
}

// ---- The wait for further keys

void CChampTable::AttendFrappeSuivante() {
  auto derniere = std::chrono::steady_clock::now();
  for (;;) {
    MSG msg{};
    if (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) {
      // These keys end the wait; the entry handles them afterwards.
      if (msg.message == WM_KEYDOWN && bToucheTerminale(msg.wParam)) return;
      if (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        derniere = std::chrono::steady_clock::now();
        continue;
      }
    }
    Sleep(1);
    if (std::chrono::steady_clock::now() - derniere >= kAttenteFrappe) return;
  }
}

// ---- The entry's value

void CChampTable::GetValeurSaisieEntete(CValeur& valeur) {
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!pclEntete || !pclEntete->hGetHwnd()) {
    valeur.SetChaine(L"");
    return;
  }
  if (pclEntete->eGetTypeSaisie() == ox::kEditText) {
    const int n = GetWindowTextLengthW(pclEntete->hGetHwnd());
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    GetWindowTextW(pclEntete->hGetHwnd(), s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    valeur.SetChaine(s.c_str());
    return;
  }
  pclEntete->GetValeurChamp(valeur);
}

// ---- The incremental search

int64_t CChampTable::nRechercheSaisieEntete(int32_t nColonne) {
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!pclEntete || !pclEntete->hGetHwnd() || !bIndiceColonneValide(nColonne)) return -1;
  // The user is deleting: the rows stay where they are.
  if (bToucheEnfoncee(VK_BACK) || bToucheEnfoncee(VK_DELETE) || gbRechercheEnCours) return -1;
  const ox::KeepAlive alive(*this);
  // A bound table's search reads records: the binding's current element is noted first and put back after it,
  // before the row found becomes the current one, so that the source stays where the program left it.
  NoteLiaison note{m_clLiaison, alive};
  if (nGetModeContenu() == ox::kListRowsBound) {
    gbRechercheEnCours = true;
    note.nPosition = m_clLiaison.nSauvePositionCourante();
    AttendFrappeSuivante();
    gbRechercheEnCours = false;
    if (!alive.Continue() || !hGetHwnd() || !m_saisieEntete.bAffichee) return -1;
  }
  if (!bEvenementAvantRecherche(nColonne) || !alive.Continue()) return -1;
  CValeur valeur;
  GetValeurSaisieEntete(valeur);
  int64_t nLigne = -1;
  if (pclEntete->eGetTypeSaisie() == ox::kEditText) {
    // A text is found at the first row whose cell, as shown, begins with it.
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurTexte(valeur, porteur, nullptr);
    if (pszTexte && *pszTexte)
      nLigne = nCherche(valeur, nColonne, nOptionsRechercheColonne(nColonne, ox::kTableSearchPlainMarkup), 0, nullptr);
  } else {
    // A time typed through a mask is searched as the text typed so far.
    if (pclEntete->eGetTypeSaisie() == ox::kEditTime && pclEntete->m_pclMasque) {
      const int n = GetWindowTextLengthW(pclEntete->hGetHwnd());
      std::wstring s(static_cast<size_t>(n) + 1, L'\0');
      GetWindowTextW(pclEntete->hGetHwnd(), s.data(), n + 1);
      s.resize(static_cast<size_t>(n));
      while (!s.empty() && s.back() == kPlaceVideMasque) s.pop_back();
      valeur.SetChaine(s.c_str());
    }
    nLigne = nCherche(valeur, nColonne, ox::kTableSearchNearest, 0, nullptr);
    if (nLigne == -1 && nGetType() == ox::nIdType(ox::ControlType::HierarchicalTable))
      nLigne = nCherche(valeur, nColonne, ox::kTableSearchEquals, 0, nullptr);
  }
  if (!alive.Continue() || !hGetHwnd()) return -1;
  if (nLigne < 0) return -1;
  // The row found goes to the top of the list, selected alone, and becomes the current one with its row events.
  SetPremiereLigneVisible(nLigne, 0);
  SelectionneSeule(nLigne);
  note.Remet();
  if (bEstActif() && nLigne != m_nLigneCurseur) bChangeLigneEnSaisie(nLigne, 0);
  if (!alive.Continue()) return -1;
  return nLigne;
}

// ---- The completion that the entry and the in-place editor ask for

int64_t CChampTable::nCompleteSaisieEntete(CValeur& valeur) {
  return nCompleteSaisieColonne(m_saisieEntete.nColonne, -1, valeur);
}

int64_t CChampTable::nCompleteSaisieEditeur(CChamp& editeur, CValeur& valeur) {
  if (&editeur != pclEditeurEnPlace()) return -1;
  if (nGetModeContenu() == ox::kListRowsBound) return nCompleteSaisieSource(m_nColonneSaisie, valeur);
  return nCompleteSaisieColonne(m_nColonneSaisie, m_nLigneSaisie, valeur);
}

int64_t CChampTable::nCompleteSaisieSource(int32_t nColonne, CValeur& valeur) {
  CContexteQF* pclSource = m_clLiaison.pclGetContexte();
  const wchar_t* pszFichier = m_clLiaison.pszGetSource();
  const wchar_t* pszRubrique = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pszGetNomLiaison() : nullptr;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurTexte(valeur, porteur, nullptr);
  if (!pclSource || !pszFichier || !*pszFichier || !pszRubrique || !*pszRubrique || !pszTexte || !*pszTexte) return -1;
  // The records are read from the file itself: a search of the rows would place them around the record found and
  // take the edited row out of its place. A text in the wrong case is tried again in upper case.
  std::wstring sTexte(pszTexte);
  CValeur trouvee;
  bool bTrouve =
      CChampSaisie::nChercheDebutDansSource(*pclSource, pszFichier, pszRubrique, -1, sTexte.c_str(), trouvee) == 0;
  if (!bTrouve) {
    std::wstring sMajuscules(sTexte);
    CharUpperBuffW(sMajuscules.data(), static_cast<DWORD>(sMajuscules.size()));
    bTrouve = sMajuscules != sTexte && CChampSaisie::nChercheDebutDansSource(*pclSource, pszFichier, pszRubrique, -1,
                                                                             sMajuscules.c_str(), trouvee) == 0;
  }
  if (!bTrouve) return -1;
  CValeur porteurTrouve;
  const wchar_t* pszTrouve = pszValeurTexte(trouvee, porteurTrouve, nullptr);
  valeur.SetChaine(pszTrouve ? pszTrouve : L"");
  SupprimeEspacesDebutValeur(valeur);
  SupprimeEspacesFinValeur(valeur);
  return 0;
}

int64_t CChampTable::nCompleteSaisieColonne(int32_t nColonne, int64_t nLigneSautee, CValeur& valeur) {
  if (!bIndiceColonneValide(nColonne)) return -1;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurTexte(valeur, porteur, nullptr);
  if (!pszTexte || !*pszTexte) return -1;
  const std::wstring sTexte(pszTexte);
  CValeur cherchee;
  cherchee.SetChaine(sTexte.c_str());
  // The first row that matches, past the one passed over.
  auto cherche = [&](uint32_t nOptions) {
    int64_t nLigne = nCherche(cherchee, nColonne, nOptions, 0, nullptr);
    if (nLigne >= 0 && nLigne == nLigneSautee) {
      nLigne = nCherche(cherchee, nColonne, nOptions, nLigneSautee + 1, nullptr);
      if (nLigne == nLigneSautee) nLigne = -1;
    }
    return nLigne;
  };
  auto trouve = [&](int64_t nLigne) {
    GetTexteCelluleRecherche(nColonne, nLigne, valeur);
    return nLigne;
  };
  // In memory the text is searched as typed, in its case; a table on a data source searches its index, then the
  // text in upper case.
  if (nGetModeContenu() != ox::kListRowsBound) {
    const int64_t nLigne =
        cherche(nOptionsRechercheColonne(nColonne, ox::kTableSearchStartsWithCase | ox::kTableSearchPlainMarkup));
    if (nLigne >= 0) return trouve(nLigne);
  }
  const int64_t nLigne =
      cherche(nOptionsRechercheColonne(nColonne, ox::kTableSearchEntryCompletion | ox::kTableSearchPlainMarkup));
  if (nLigne >= 0) return trouve(nLigne);
  if (nGetModeContenu() == ox::kListRowsBound) {
    std::wstring sMajuscules(sTexte);
    CharUpperBuffW(sMajuscules.data(), static_cast<DWORD>(sMajuscules.size()));
    if (sMajuscules != sTexte) {
      cherchee.SetChaine(sMajuscules.c_str());
      const int64_t nMajuscules = cherche(ox::kTableSearchStartsWith);
      if (nMajuscules >= 0) return trouve(nMajuscules);
    }
  }
  return -1;
}

// ---- The text of a found cell

void CChampTable::GetTexteCelluleRecherche(int32_t nColonne, int64_t nLigne, CValeur& valeur) {
  if (!bIndiceColonneValide(nColonne)) return;
  // The text as the cell shows it: a combo box's displayed text, a marked-up text's plain one, without its blanks.
  CChaine sTexte;
  const uint32_t nOptions =
      ox::kTableSearchPlainMarkup | (bColonneComboRecherche(nColonne) ? ox::kTableSearchComboText : 0);
  GetTexteCelluleCherchee(nColonne, nLigne, nOptions, sTexte);
  valeur.SetChaine(sTexte.pszOuVide());
  SupprimeEspacesDebutValeur(valeur);
  SupprimeEspacesFinValeur(valeur);
}

void CChampTable::SupprimeEspacesDebutValeur(CValeur& valeur) {
  if (!valeur.bEstChaine()) return;
  CValeur porteur;
  const wchar_t* psz = pszValeurTexte(valeur, porteur, nullptr);
  if (!psz || !*psz) return;
  while (*psz == L' ') ++psz;
  const std::wstring s(psz);
  valeur.SetChaine(s.c_str());
}

void CChampTable::SupprimeEspacesFinValeur(CValeur& valeur) {
  if (!valeur.bEstChaine()) return;
  CValeur porteur;
  const wchar_t* psz = pszValeurTexte(valeur, porteur, nullptr);
  if (!psz || !*psz) return;
  std::wstring s(psz);
  while (!s.empty() && s.back() == L' ') s.pop_back();
  valeur.SetChaine(s.c_str());
}
