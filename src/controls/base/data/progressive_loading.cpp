// The progressive loading of a browsing binding: the first fill, the rest in blocks on a timer of the control's
// window that adapt to take 25 to 50 ms a tick, and the moves of the source by a count of records.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_set>

#include "bridge/values/value_array.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/data/hierarchical_fill.h"
#include "core/errors/error_definitions.h"

namespace {

// The bindings whose loading timer runs, by the window that owns the timer: the timer procedure reaches a binding
// only while it is here, so that a binding that went is never read.
std::map<HWND, CLiaisonParcours*>& Chargements() {
  static std::map<HWND, CLiaisonParcours*> chargements;
  return chargements;
}

// The control types that browse bindings, in the order the timer procedure tests them.
constexpr int32_t kTypesParcourus[] = {7, 9, 35, 27, 19, 30};
constexpr int32_t kTypeArbre = 19;
constexpr int32_t kTypeTableHierarchique = 35;
// Source kinds whose display is redrawn whole when their loading stops, and the kind read with the second form.
constexpr int32_t kGenreSecondeForme = 51;
constexpr uint32_t kOptionCompte = 1;
constexpr uint32_t kOptionSaut = 0x80;
constexpr uint32_t kOptionProportion = 0x411;
constexpr int32_t kBlocMaximum = 0x3FFFFFFF;

bool bGenreRedessine(int32_t nGenre) { return (nGenre >= 60 && nGenre <= 66) || (nGenre >= 69 && nGenre <= 78); }

bool bEstArbre(ox::BoundList* pclListe) {
  if (!pclListe) return false;
  const int32_t nType = pclListe->Champ().nGetTypeChamp();
  return nType == kTypeArbre || nType == kTypeTableHierarchique;
}

}  // namespace

void CALLBACK CLiaisonParcours::ProcTimer(HWND hWnd, UINT, UINT_PTR, DWORD) {
  if (GetKeyState(VK_LBUTTON) & 0x8000) return;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hWnd);
  if (!pclChamp) return;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (std::find(std::begin(kTypesParcourus), std::end(kTypesParcourus), nType) == std::end(kTypesParcourus)) return;
  const auto trouve = Chargements().find(hWnd);
  if (trouve == Chargements().end() || !trouve->second->m_pclListe) return;
  ox::BoundList* pclListe = trouve->second->m_pclListe;
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
  if (!pclFenetre || pclListe->bFenetreOccupee()) return;
  if (const HWND hFenetre = pclFenetre->hGetHwnd(); hFenetre && !IsWindowEnabled(hFenetre)) return;
  bool& bEnCours = pclListe->bChargementEnCours();
  if (bEnCours) return;
  bEnCours = true;
  pclListe->ChargeBlocSuivant();
  // The control may have gone during the block (its code closed the window), its flag with it; a control is found
  // by its window only while it lives. A block that ended the loading stopped the timer and left the binding's
  // entry: the flag is cleared all the same, or a later loading of the control would never run a block.
  if (CChamp::pclGetChampParHwnd(hWnd) == pclChamp) bEnCours = false;
}

void CLiaisonParcours::ContinueRemplissage(int32_t nLus) {
  m_bChargementActif = 1;
  m_nLignesChargees = nLus;
  m_nLimiteRemplissage = std::max(nLus, 1);
  if (!m_bChargementPermis || !m_pclListe) return;
  SauvePositionChargement();
  const HWND hWnd = m_pclListe->Champ().hGetHwnd();
  if (!hWnd) return;
  m_nTimer = SetTimer(hWnd, ox::kLoadingTimer, ox::kLoadingPeriod, &CLiaisonParcours::ProcTimer);
  if (m_nTimer) {
    m_hFenetreTimer = hWnd;
    Chargements()[hWnd] = this;
  }
}

void CLiaisonParcours::ArreteTimer() {
  if (m_nTimer) {
    // A window that went may have given its handle to another control's window, whose timer is not ours.
    const auto trouve = Chargements().find(m_hFenetreTimer);
    if (trouve != Chargements().end() && trouve->second == this) {
      KillTimer(m_hFenetreTimer, ox::kLoadingTimer);
      Chargements().erase(trouve);
    }
    m_nTimer = 0;
    m_hFenetreTimer = nullptr;
  }
  if (m_pclListe && bGenreRedessine(nGetTypeSource()) && m_pclListe->Champ().hGetHwnd())
    m_pclListe->Champ().Invalide(nullptr, 0);
}

void CLiaisonParcours::ArreteChargement() {
  pclLitElement(std::exchange(m_nPositionChargement, -1));
  ArreteTimer();
}

void CLiaisonParcours::FinChargement() {
  ArreteChargement();
  m_bChargementActif = 0;
  m_nLignesChargees = 0;
}

void CLiaisonParcours::SauvePositionChargement() {
  if (!m_sNomVariable.bVide()) return;
  pclLitElement(std::exchange(m_nPositionChargement, -1));
  m_nPositionChargement = nSauvePosition(bEstArbre(m_pclListe));
}

void CLiaisonParcours::RemplacePositionChargement(int32_t nPosition) {
  // The position given is freed here: a loading under way goes on from a copy of its own.
  if (m_nPositionChargement != -1) {
    pclLitElement(m_nPositionChargement);
    bDupliquePosition(m_nPositionChargement, nPosition);
  }
  pclLitElement(nPosition);
}

int32_t CLiaisonParcours::nAdapteBloc(int32_t nBloc, uint32_t nEcoule) {
  if (nEcoule < 25 && nBloc < kBlocMaximum) {
    const int64_t nFacteur = nEcoule == 0 ? 10 : std::max<int64_t>(50 / nEcoule, 2);
    nBloc = static_cast<int32_t>(std::min<int64_t>(int64_t(nBloc) * nFacteur, INT32_MAX));
  }
  if (nEcoule > 50) nBloc = std::max<int32_t>(nBloc / static_cast<int32_t>(std::max<uint32_t>(nEcoule / 50, 2)), 1);
  return nBloc;
}

// ---- Countability and moves

bool CLiaisonParcours::bBesoinChargementSource() {
  int64_t nNombre = 0;
  return !m_pclContexte->bNombreEnregistrements(&nNombre, pszGetSource(), ox::kQfCountDirect);
}

void CLiaisonParcours::CalculeBesoinChargement() {
  if (!m_sNomVariable.bVide() || !m_pclContexte) return;
  m_bBesoinChargement = bFiltreActif() || (m_valeurFiltre.nType() & ox::kTypeCodeMask) != 0 || bProgrammeEnCours() ||
                                bBesoinChargementSource()
                            ? 1
                            : 0;
}

bool CLiaisonParcours::bVerifieComptage() {
  if (!m_bLie) return true;
  if (!m_pclContexte) return false;
  CValeur genre;
  if (!m_pclContexte->bInformationSource(pszGetSource(), -1, ox::kQfSourceInfoKind, &genre)) return false;
  const int32_t bAvant = m_bBesoinChargement;
  CalculeBesoinChargement();
  if (bAvant == m_bBesoinChargement) return true;
  if (!bAvant) return false;  // now it needs it: the caller reloads
  const int32_t nGenre = nGetTypeSource();
  if (nGenre == 55 || nGenre == 57 || (nGenre >= 60 && nGenre <= 76)) {
    if (m_bChargementActif) {
      if (m_pclListe && m_pclListe->Champ().hGetHwnd())
        PostMessageW(m_pclListe->Champ().hGetHwnd(), ox::kMessageLoadingDone, 0, 0);
      FinChargement();
      if (m_pclListe) m_pclListe->ReinitialiseAffichage();
    }
    return true;
  }
  return false;
}

bool CLiaisonParcours::bPeutCompter() {
  if (!m_sNomVariable.bVide() || m_sNomSource.bVide() || m_bModeMemoire || bProgrammeEnCours() || bFiltreActif() ||
      bEstArbre(m_pclListe) || !m_pclContexte)
    return false;
  if (!m_pclContexte->bPeutCompter(pszGetSource(), pszGetRubrique())) return false;
  return (m_valeurFiltre.nType() & ox::kTypeCodeMask) == 0 || (m_pclListe && m_pclListe->bFiltreSurRubrique());
}

int64_t CLiaisonParcours::nAvance(int64_t nNombre) {
  int64_t nLus = 0;
  while (nLus < nNombre && bLitSuivant(0, nullptr, nullptr)) ++nLus;
  return nLus;
}

bool CLiaisonParcours::bDeplaceRelatif(int64_t nNombre, int64_t nDepuis) {
  if (nNombre == 0) return true;
  OubliePlaces(false);
  const bool bSensDirect = m_pclListe && m_pclListe->nGetSens() == 0;
  const int64_t nDistance = nNombre < 0 ? -nNombre : nNombre;
  if (double(nDistance) <= double(ox::kLargestWalk) || m_nTimer) {
    if (!bFiltreValeur() && !bProgrammeEnCours() && !bFiltreActif()) {
      const bool bAvant = (nNombre > 0) == bSensDirect;
      const bool bFait = bAvant ? m_pclContexte->bAvance(pszGetSource(), pszGetRubrique(), nDistance, kOptionSaut)
                                : m_pclContexte->bRecule(pszGetSource(), pszGetRubrique(), nDistance, kOptionSaut);
      if (!bFait) nErreurContexte();
      return bFait && bEtatEnregistrement();
    }
    for (int64_t i = 0; i < nDistance; ++i)
      if (!bLitSuivantFiltre(nNombre < 0, nullptr)) return false;
    return true;
  }
  const int64_t nCible = std::max<int64_t>(nNombre + nDepuis, 0);
  const int64_t nTotal = std::max<int64_t>(nGetNbEnregistrements(), 1);
  const int32_t nPourMille =
      static_cast<int32_t>(std::min(std::trunc(double(nCible) * 1000.0 / double(nTotal)), 999.0));
  const int32_t nValeur = bSensDirect ? 1000 - nPourMille : nPourMille + 1;
  const bool bFait = m_pclContexte->bPositionneProportion(pszGetSource(), pszGetRubrique(), nValeur, kOptionProportion);
  m_bPositionApprochee = 1;
  return bFait && bEtatEnregistrement();
}

// ---- Filling

bool CLiaisonParcours::bLieEtRemplit(ox::BoundList* pclListe, uint32_t nOptions, uint32_t nMode, CContexteQF* pclSource,
                                     CXError* pclErreur) {
  // A refused binding leaves the list as it was: the binding keeps the records it held, the list its rows.
  if (!bLie(pclListe, &pclListe->Proprietaire(), nOptions, pclSource, pclErreur)) return false;
  m_bLie = 1;
  pclListe->VideAvantRemplissage();
  // A variable's walk, which the binding made, is the whole fill: a tree's levels would be walked a second time.
  const wchar_t* pszSource = pclListe->pszGetSourceListe(0);
  if (pszSource && pszSource[pszSource[0] == L'@' ? 1 : 0] == L':') return true;
  if (m_bModeMemoire) return bEstArbre(pclListe) ? bRemplitHierarchie(0, pclErreur) : bRemplitMemoire(nMode, pclErreur);
  CalculeBesoinChargement();
  if (!m_bBesoinChargement || pclListe->bChargeADemande()) {
    if (const HWND hWnd = pclListe->Champ().hGetHwnd()) PostMessageW(hWnd, ox::kMessageLoadingDone, 0, 0);
    return true;
  }
  return bRemplitFichier(nMode, pclErreur);
}

bool CLiaisonParcours::bRemplitFichier(uint32_t, CXError* pclErreur) {
  const HWND hWnd = m_pclListe->Champ().hGetHwnd();
  m_bChargementActif = 1;
  m_nLignesChargees = 1;
  VideCache();
  m_nPremiereLigne = 0;
  if (!bLitLigne(0, 0)) {
    VideCache();
    m_nLignesChargees = 0;
    m_bFinAtteinte = 1;
    if (hWnd) PostMessageW(hWnd, ox::kMessageLoadingDone, 0, 0);
    return !pclErreur || pclErreur->nNiveau == ox::kErrorLevelNone;
  }
  m_nLignesChargees = 1;
  if (m_pclListe->bChargeADemande()) return true;
  // A control that asks for every record reads them all now; one that keeps at most n records reads no more.
  const int64_t nLimite = m_pclListe->nGetLimiteEnregistrements();
  int32_t nBloc = m_pclListe->bChargeToutMaintenant() ? INT32_MAX - 1 : std::max(m_pclListe->nGetTailleBloc(), 1);
  if (nLimite >= 0) nBloc = static_cast<int32_t>(std::min<int64_t>(nBloc, std::max<int64_t>(nLimite - 1, 0)));
  int32_t i = 1;
  bool bTous = true;
  for (; i <= nBloc; ++i) {
    m_nLignesChargees = i + 1;
    if (!bLitLigne(i, 0)) {
      bTous = false;
      break;
    }
  }
  m_nLignesChargees = i;
  // The empty tail entry of a read that met the end goes.
  while (m_nEntrees > 0 && !m_tabCache.back()->ligne.pDonnees) {
    m_tabCache.back()->Libere();
    m_tabCache.pop_back();
    --m_nEntrees;
  }
  if (nLimite >= 0 && m_nLignesChargees >= nLimite) bTous = false;
  if (bTous && bPeutCompter()) {
    const bool bInverse = m_pclListe->nGetSens() != 0;
    int64_t nDeplaces = 0;
    if (m_pclContexte->bDeplace(pszGetSource(), pszGetRubrique(), bInverse ? 1 : -1, kOptionCompte, &nDeplaces) &&
        nDeplaces == 1) {
      ContinueRemplissage(static_cast<int32_t>(std::min<int64_t>(m_nLignesChargees + 1, INT32_MAX)));
      return true;
    }
  } else if (bTous) {
    ContinueRemplissage(static_cast<int32_t>(std::min<int64_t>(m_nLignesChargees, INT32_MAX)));
    return true;
  }
  m_bFinAtteinte = 1;
  if (hWnd) PostMessageW(hWnd, ox::kMessageLoadingDone, 0, 0);
  return true;
}

bool CLiaisonParcours::bRemplitMemoire(uint32_t nMode, CXError* pclErreur) {
  const HWND hWnd = m_pclListe->Champ().hGetHwnd();
  CChaine sRubrique(L"%s", m_pclListe->pszGetRubriqueParcours() ? m_pclListe->pszGetRubriqueParcours() : L"");
  // How the rows are put in order: the control's own ordering, the binding's sort on the browsing item (when the
  // source is sorted on another item), or the control's sort.
  bool bOrdrePropre = false, bTriLiaison = false, bTriControle = false;
  if (m_pclListe->bOrdrePropre() && !sRubrique.bVide() && !m_pclListe->bOrdreTransmissible(sRubrique.psz())) {
    bOrdrePropre = true;
    m_pclListe->PrepareOrdre(sRubrique.psz());
  } else {
    CChaine sParcours(L"%s", sRubrique.bVide() && m_pclContexte ? m_pclContexte->pszRubriqueDefaut(pszGetSource())
                                                                : sRubrique.pszOuVide());
    const wchar_t* pszTri = pszGetRubrique();
    if (pszTri && pszTri[0] && !sParcours.bEgalSansCasse(pszTri)) {
      bTriLiaison = true;
      sRubrique = sParcours;
    } else if (m_pclListe->nGetColonneTri(sRubrique.pszOuVide()) != -1) {
      bTriControle = true;
    }
  }
  std::vector<CValeur> valeursTri;
  // The rows already in the list stay where they are: only the rows this fill adds are sorted.
  const int64_t nDebut = m_pclListe->nGetNbLignes();
  // A record whose position the engine refuses ends the fill with its error: a row without its position would be
  // taken for one that has no record yet, and its first write would add the record a second time.
  bool bRefuse = false;
  auto lit = [&](bool bPremier) {
    const bool bLu = bPremier ? (bLitPremier(nMode | 2, pclErreur) && bAccepteCourant(false, pclErreur))
                              : bLitSuivantFiltre(false, pclErreur);
    if (!bLu) return false;
    const int32_t nPosition = nSauvePosition(false);
    if (nPosition == -1) {
      nErreurContexte();
      CopieErreurContexte(pclErreur);
      bRefuse = true;
      return false;
    }
    const bool bAjoute = m_pclListe->nInsereDonnees(-1, pLitDonnees(), nPosition) != -1;
    if (bAjoute && bTriLiaison) {
      valeursTri.emplace_back();
      LitValeurRubrique(valeursTri.back(), sRubrique.psz(), 0);
    }
    return bAjoute;
  };
  if (!lit(true)) {
    if (hWnd) PostMessageW(hWnd, ox::kMessageLoadingDone, 0, 0);
    return !pclErreur || pclErreur->nNiveau == ox::kErrorLevelNone;
  }
  const int64_t nMaximum = m_pclProprietaire ? m_pclProprietaire->nGetNbLignesMax() : 0;
  int64_t n = nMaximum;
  if (!bOrdrePropre && !bTriLiaison && !bTriControle)
    n = std::min<int64_t>(n, std::max(m_pclListe->nGetTailleBloc(), 1));
  int64_t i = 1;
  bool bEchec = false;
  for (; i <= n; ++i)
    if (!lit(false)) {
      bEchec = true;
      break;
    }
  const int64_t nLues = bEchec ? i : n + 1;
  m_sRubrique.Vide();
  if (bTriLiaison) {
    // An insertion sort of the rows on the values read, swapping the control's rows with them.
    for (int64_t a = 1; a < static_cast<int64_t>(valeursTri.size()); ++a)
      for (int64_t b = a; b > 0 && nCompare(valeursTri[size_t(b)], valeursTri[size_t(b - 1)], sRubrique.psz()) < 0;
           --b) {
        std::swap(valeursTri[size_t(b)], valeursTri[size_t(b - 1)]);
        m_pclListe->EchangeLignes(nDebut + b, nDebut + b - 1);
      }
  } else if (bTriControle) {
    m_pclListe->Trie(sRubrique.psz(), m_pclListe->nGetSens());
  } else if (bOrdrePropre) {
    m_pclListe->AppliqueOrdre(sRubrique.psz(), m_pclListe->nGetSens());
  }
  if (bEchec) {
    if (!bRefuse) m_bFinAtteinte = 1;
    if (hWnd) PostMessageW(hWnd, ox::kMessageLoadingDone, 0, 0);
    return !bRefuse;
  }
  if (n == nMaximum) {
    m_pclListe->SupprimeLigneMemoire(m_pclListe->nGetNbLignes() - 1);
    m_nLignesChargees = n;
    SignaleTropDElements(pclErreur, nMaximum);
    return false;
  }
  ContinueRemplissage(static_cast<int32_t>(std::min<int64_t>(nLues, INT32_MAX)));
  return true;
}

bool CLiaisonParcours::bChargeLignesMemoire(int32_t nBloc, CXError* pclErreur, bool bCourantLu) {
  const int64_t nMaximum = m_pclProprietaire ? m_pclProprietaire->nGetNbLignesMax() : 0;
  for (int32_t i = 1; i <= nBloc; ++i) {
    if (!(i == 1 && bCourantLu) && !bLitSuivantFiltre(false, pclErreur)) {
      ArreteTimer();
      m_bFinAtteinte = 1;
      return false;
    }
    // As in the first fill, a record without its position is no row: the loading stops with the engine's error.
    const int32_t nPosition = nSauvePosition(false);
    if (nPosition == -1) {
      ArreteTimer();
      nErreurContexte();
      SignaleErreurLecture(pclErreur);
      return false;
    }
    if (m_pclListe->nInsereDonnees(-1, pLitDonnees(), nPosition) == -1) {
      ArreteTimer();
      m_bFinAtteinte = 1;
      return false;
    }
    ++m_nLignesChargees;
    if (m_nLignesChargees > nMaximum) {
      m_pclListe->SupprimeLigneMemoire(m_pclListe->nGetNbLignes() - 1);
      --m_nLignesChargees;
      ArreteTimer();
      CXError erreur;
      SignaleTropDElements(&erreur, nMaximum);
      if (!m_pclListe->Champ().pclGetParent())
        MessageBoxW(m_pclListe->Champ().hGetHwnd(), erreur.pszMessage.psz ? erreur.pszMessage.psz : L"", L"",
                    MB_ICONINFORMATION);
      return false;
    }
  }
  return true;
}

bool CLiaisonParcours::bRetrouveChargement(const std::function<bool()>& litSuivant) {
  // The record under the loading's position went since the last block (another program deleted it): the records
  // counted are walked again from the first one, and the count goes on after the last of them. Fewer records than
  // that left end the loading, counted.
  const int64_t nComptees = m_nLignesChargees;
  if (!bLitPremier(4, nullptr) || !bAccepteCourant(false, nullptr)) {
    m_nLignesChargees = 0;
    return false;
  }
  int64_t nLues = 1;
  while (nLues < nComptees && litSuivant()) ++nLues;
  m_nLignesChargees = nLues;
  return nLues >= nComptees;
}

bool CLiaisonParcours::bRetrouveChargementMemoire() {
  // The record under the loading's position went since the last block (its row was deleted, or another program
  // deleted it). The records are walked again from the first one up to the first that no loaded row holds: the rows
  // may have been sorted meanwhile, so they are known by their records' numbers, not by their order.
  if (!m_pclContexte || !m_pclListe) return false;
  std::unordered_set<int64_t> chargees;
  const int64_t nLignes = m_pclListe->nGetNbLignes();
  for (int64_t i = 0; i < nLignes; ++i) {
    const ox::RowRecord* pclLigne = m_pclListe->pclGetLigne(i);
    int64_t nNumero = 0;
    if (pclLigne && pclLigne->nPosition != -1 && m_pclContexte->bNumeroPosition(pclLigne->nPosition, &nNumero))
      chargees.insert(nNumero);
  }
  // The filter reads on past the records it skips, and may end the walk itself.
  bool bLu = bLitPremier(4, nullptr) && bAccepteCourant(false, nullptr);
  while (bLu) {
    const int32_t nIci = nSauvePosition(false);
    int64_t nNumero = 0;
    const bool bNumero = nIci != -1 && m_pclContexte->bNumeroPosition(nIci, &nNumero);
    pclLitElement(nIci);
    // Without the record's number there is no telling whether a row holds it: the loading ends there.
    if (!bNumero) return false;
    if (!chargees.contains(nNumero)) return true;
    bLu = bLitSuivantFiltre(false, nullptr);
  }
  return false;
}

int32_t CLiaisonParcours::nChargeBloc() {
  const DWORD nDebut = GetTickCount();
  if (!m_nTimer) return 0;
  const int32_t b = std::max(m_nLimiteRemplissage, 1);
  int64_t nLigneGardee = -1;
  int32_t nPositionGardee = -1;
  if (m_sNomVariable.bVide() && !bPeutCompter()) {
    const int64_t nCourante = m_pclListe->nGetLigneCourante();
    int32_t bIndecis = 0;
    if (nCourante != -1 && bEstCourant(nCourante, &bIndecis))
      nLigneGardee = nCourante;
    else
      nPositionGardee = nSauvePosition(true);
  }
  int32_t nResultat = 0;
  if (m_bModeMemoire) {
    const bool bRestauree = bEcritElement(std::exchange(m_nPositionChargement, -1), ox::kQfRestoreRelease, 0);
    if (!bRestauree && (bEstArbre(m_pclListe) || !bRetrouveChargementMemoire())) {
      ArreteTimer();
    } else if (bEstArbre(m_pclListe)) {
      // A tree goes on with the walk that its fill limit stopped, for b more elements.
      if (m_pEtatSauve) {
        CEtatParcoursHierarchie etat = *m_pEtatSauve;
        etat.nLimite = etat.nTotal + b;
        bool bTronque = false;
        int32_t nPosition = -1;
        const bool bFait = bParcourtNiveaux(etat, bTronque, nPosition, nullptr);
        if (nPosition != -1) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
        m_pEtatSauve->niveaux = etat.niveaux;
        *m_pEtatSauve = etat;
        if (bFait && bTronque) {
          SauvePositionChargement();
          m_nLimiteRemplissage = nAdapteBloc(b, GetTickCount() - nDebut);
          nResultat = 1;
        } else {
          LibereNiveaux(*m_pEtatSauve);
          m_pEtatSauve.reset();
          ArreteTimer();
        }
      } else {
        ArreteTimer();
      }
    } else if (bChargeLignesMemoire(b, nullptr, !bRestauree)) {
      SauvePositionChargement();
      m_nLimiteRemplissage = nAdapteBloc(b, GetTickCount() - nDebut);
      nResultat = 1;
    }
  } else if (bPeutCompter()) {
    pclLitElement(std::exchange(m_nPositionChargement, -1));
    const bool bInverse = m_pclListe->nGetSens() != 0;
    int64_t nDeplaces = 0;
    if (m_pclContexte->bDeplace(pszGetSource(), pszGetRubrique(), bInverse ? b : -b, kOptionCompte, &nDeplaces)) {
      m_nLignesChargees += nDeplaces;
      if (nDeplaces >= b) {
        m_nLimiteRemplissage = nAdapteBloc(b, GetTickCount() - nDebut);
        nResultat = 1;
      }
    }
    if (!nResultat) {
      m_bFinAtteinte = 1;
      ArreteTimer();
    }
  } else if (m_nPositionChargement == -1) {
    pclLitElement(nPositionGardee);
    return 0;
  } else {
    int64_t nCompte = 0;
    OXBOOL bEncore = 0;
    if (!bFiltreActif() && m_pclContexte->bProgression(pszGetSource(), &nCompte, &bEncore)) {
      m_nLignesChargees = nCompte;
      if (bEncore)
        nResultat = 1;
      else
        ArreteChargement();
    } else {
      const bool bSeconde = nGetTypeSource() == kGenreSecondeForme && !bFiltreActif();
      const auto litSuivant = [&] {
        return bSeconde ? bLitSuivant(1, nullptr, nullptr) : bLitSuivantFiltre(false, nullptr);
      };
      if (!bEcritElement(std::exchange(m_nPositionChargement, -1), ox::kQfRestoreRelease, 0) &&
          !bRetrouveChargement(litSuivant)) {
        m_bFinAtteinte = 1;
        ArreteTimer();
      } else {
        for (int32_t nComptees = 0;;) {
          if (!litSuivant()) {
            m_bFinAtteinte = 1;
            ArreteTimer();
            break;
          }
          ++m_nLignesChargees;
          if (++nComptees >= b) {
            SauvePositionChargement();
            m_nLimiteRemplissage = nAdapteBloc(b, GetTickCount() - nDebut);
            nResultat = 1;
            break;
          }
        }
      }
    }
  }
  // A control that keeps at most n records loaded stops at the n-th.
  if (const int64_t nLimite = m_bModeMemoire ? -1 : m_pclListe->nGetLimiteEnregistrements();
      nLimite >= 0 && m_nLignesChargees >= nLimite) {
    m_nLignesChargees = nLimite;
    m_bFinAtteinte = 1;
    ArreteTimer();
    nResultat = 0;
  }
  // The source goes back where the control left it. The remembered row keeps its own position.
  if (nLigneGardee != -1)
    bRestaureLigne(nLigneGardee);
  else if (nPositionGardee != -1)
    bEcritElement(nPositionGardee, ox::kQfRestoreRelease, 0);
  return nResultat;
}

// ---- Starting again and reloading

bool CLiaisonParcours::RepartDuDebut(int32_t nHauteur) {
  m_bFinAtteinte = 0;
  m_nLignesALaFin = -1;
  m_nPlusHauteLigne = 0;
  VideCache();
  m_nPremiereLigne = 0;
  if (!bLitLigne(0, 0)) {
    VideCache();
    m_bFinAtteinte = 1;
    m_nLignesALaFin = 0;
    return false;
  }
  m_nPlusHauteLigne = 1;
  if (nHauteur > 1) {
    int32_t nAjoutees = 0;
    nDefile(m_pclListe && m_pclListe->bChargeADemande() ? nHauteur - 1 : nHauteur, &nAjoutees, true);
  }
  return true;
}

bool CLiaisonParcours::RechargeDuDebut() {
  const int32_t nHauteur = m_nEntrees;
  VideCache();
  m_nPremiereLigne = 0;
  for (int32_t i = 0; i < nHauteur; ++i)
    if (!bLitLigne(i, 0)) return i > 0;
  return true;
}

void CLiaisonParcours::RechargeDeLaFin(int32_t nHauteur) {
  if (nHauteur == -1) nHauteur = m_nEntrees;
  if (nHauteur <= 0) return;
  if (m_nTimer) {
    PlaceDebut(std::max<int64_t>(nGetNbEnregistrements() - nHauteur, 0));
    return;
  }
  VideCache();
  for (int32_t i = 0; i < nHauteur; ++i) AjouteEntreeVide();
  if (!bLitDernier(nullptr) || !bAccepteCourant(true, nullptr)) {
    VideCache();
    return;
  }
  int64_t nTotal;
  if (m_pclListe && m_pclListe->bChargeADemande())
    nTotal = m_bFinAtteinte ? m_pclListe->nGetNbLignes() : nHauteur;
  else
    nTotal = nGetNbEnregistrements();
  m_nPremiereLigne = std::max<int64_t>(nTotal - nHauteur, 0);
  bStockeLigne(nHauteur - 1, pLitDonnees(), 4);
  for (int32_t i = nHauteur - 2; i >= 0; --i)
    if (!bLitLignePrecedente(i)) {
      // Fewer records than rows: the window starts at the first record it read.
      while (i-- >= 0) {
        m_tabCache.front()->Libere();
        m_tabCache.erase(m_tabCache.begin());
        --m_nEntrees;
      }
      m_nPremiereLigne = 0;
      break;
    }
}
