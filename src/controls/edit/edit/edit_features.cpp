// The windows of the edit's automatic features that the runtime runs for it (the calculator, the search and the
// go-to-line windows), which date edits offer the calendar, and the selection kept in sight for the search window.
#include <windows.h>

#include <wchar.h>

#include <initializer_list>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/errors/error.h"
#include "windows/templates/style_templates.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"

namespace {
// The runtime's windows of the automatic features, by the names its component library gives them, each with its
// English twin.
constexpr wchar_t kFenetreCalculatrice[] = L"OmbrixXev_Calculatrice";
constexpr wchar_t kFenetreCalculatriceVex[] = L"OmbrixVex_Calculator";
constexpr wchar_t kFenetreRecherche[] = L"OmbrixXev_FenetreRecherche";
constexpr wchar_t kFenetreRechercheVex[] = L"OmbrixVex_SearchWindow";
constexpr wchar_t kFenetreAtteindreLigne[] = L"OmbrixXev_FenetreAtteindreLigne";
constexpr wchar_t kFenetreAtteindreLigneVex[] = L"OmbrixVex_GotoLineWindow";
constexpr wchar_t kFenetreLienHTML[] = L"OmbrixXev_LienHtlm";
// The runtime's built-in functions that run them: (family, number).
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionOuvre = 1;               // opens a window and waits for its answer
constexpr int32_t kFonctionOuvreSansAttendre = 11;  // opens a window and goes on
constexpr int32_t kFonctionCalculatrice = 238;
// What the calculator is told: the kind of value it computes for.
constexpr int32_t kModeCalculatrice = 9;
// What the go-to-line window is told first: it asks for a line.
constexpr int32_t kModeAtteindreLigne = 1;

// Runs a built-in of the runtime with the values given, for the edit as the caller; true when it ran. The
// caller's interface holds a reference to the edit while the built-in runs, dropped after it.
bool bAppelleFonction(IMachineVirtuelle& vm, CChampSaisie& appelant, int32_t nFonction, CValeur* pResultat,
                      std::initializer_list<const CValeur*> parametres) {
  CXError erreur;
  void* pclInterface = appelant.pclGetInterface();
  vm.SetObjetAppelant(pclInterface);
  if (pResultat) vm.PrepareResultat(pResultat);
  for (const CValeur* pclValeur : parametres) vm.bEmpileParametre(pclValeur, &erreur);
  const int32_t nEchec = vm.nAppelleFonction(kFamilleFenetres, nFonction, vm.nGetModeChaine(),
                                             static_cast<int32_t>(parametres.size()), &erreur);
  vm.SetObjetAppelant(nullptr);
  if (pclInterface) appelant.nLibereReference();
  return nEchec == 0 && !erreur.bEchec();
}
}  // namespace

// ---- Which date edits offer the calendar

bool CChampSaisie::bOffreCalendrier() {
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (pclFenetre && pclFenetre->bEstFenetreInterne()) return false;
  return m_eTypeSaisie == ox::kEditDate && !bEstDateHeure();
}

// ---- The runtime's windows

namespace {
// The English twin when the runtime of the edit's window finds a window of that name in its loaded component
// libraries, else the French name.
const wchar_t* pszNomFenetreRuntime(CChampSaisie& saisie, const wchar_t* pszFrancais, const wchar_t* pszAnglais) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(saisie);
  const auto nInterne = static_cast<int32_t>(ox::DescriptionKind::kInternalWindow);
  return pclVM && ox::bFenetreRuntimeExiste(*pclVM, pszAnglais, nInterne) ? pszAnglais : pszFrancais;
}
}  // namespace

const wchar_t* CChampSaisie::pszNomFenetreRecherche() {
  return pszNomFenetreRuntime(*this, kFenetreRecherche, kFenetreRechercheVex);
}

const wchar_t* CChampSaisie::pszNomFenetreAtteindreLigne() {
  return pszNomFenetreRuntime(*this, kFenetreAtteindreLigne, kFenetreAtteindreLigneVex);
}

CFenetre* CChampSaisie::pclGetFenetreRecherche() { return pclTrouveFenetre(pszNomFenetreRecherche()); }

void CChampSaisie::OuvreCalculatrice() {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur nom(pszNomFenetreRuntime(*this, kFenetreCalculatrice, kFenetreCalculatriceVex));
  CValeur mode;
  mode.SetEntier(kModeCalculatrice);
  CValeur champ(sNomComplet.pszOuVide());
  CValeur resultat;
  const ox::KeepAlive alive(*this);
  if (!bAppelleFonction(*pclVM, *this, kFonctionCalculatrice, &resultat, {&nom, &mode, &champ, &champ}) ||
      alive.ObjectGone())
    return;
  if (resultat.nType() == 0 || resultat.bNull()) return;
  SetValeur(resultat);
  AfficheValeur(true, false);
  OnModification(true, 0, nullptr, nullptr, -1);
}

void CChampSaisie::OuvreFenetreRecherche() {
  if (!m_bMultiligne) return;
  if (CFenetre* pclOuverte = pclGetFenetreRecherche()) pclOuverte->Ferme(0);
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur nom(pszNomFenetreRecherche());
  CValeur champ(sNomComplet.pszOuVide());
  const ox::KeepAlive alive(*this);
  if (!bAppelleFonction(*pclVM, *this, kFonctionOuvreSansAttendre, nullptr, {&nom, &champ}) || alive.ObjectGone())
    return;
  CFenetre* pclRecherche = pclGetFenetreRecherche();
  if (!pclRecherche) return;
  // The search window shows, whatever its description said, and works on the edit's selection: the selection stays
  // in sight while the focus is in the search window.
  CValeur visible;
  visible.SetEntier(1);
  CXError erreur;
  pclRecherche->bSetProprieteParId(Property::Visible, visible, &erreur);
  if (alive.ObjectGone()) return;
  GardeSelectionVisible();
}

void CChampSaisie::OuvreFenetreAtteindreLigne() {
  if (!m_bMultiligne) return;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  const int32_t nLignes = pclVue ? pclVue->nGetNombreLignes() : 0;
  if (nLignes == -1 || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  const int32_t nLigneCurseur = pclVue ? pclVue->nGetLigneDepuisCaractere(nGetPositionCurseur()) : 0;
  CValeur nom(pszNomFenetreAtteindreLigne());
  CValeur mode, total, courante;
  mode.SetEntier(kModeAtteindreLigne);
  total.SetEntier(nLignes);
  courante.SetEntier(nLigneCurseur + 1);
  CValeur resultat;
  const ox::KeepAlive alive(*this);
  if (!bAppelleFonction(*pclVM, *this, kFonctionOuvre, &resultat, {&nom, &mode, &total, &courante}) ||
      alive.ObjectGone())
    return;
  const int32_t nLigne = nValeurEntier(resultat);
  pclVue = pclGetFenetreVue();
  if (pclVue && nLigne > 0 && nLigne != nLigneCurseur + 1) pclVue->AllerALigne(nLigne);
}

bool CChampSaisie::bDemandeAdresseLien(const wchar_t* pszActuelle, std::wstring& sNouvelle) {
  sNouvelle.clear();
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return false;
  CValeur nom(kFenetreLienHTML);
  CValeur actuelle(pszActuelle ? pszActuelle : L"");
  CValeur resultat;
  const ox::KeepAlive alive(*this);
  if (!bAppelleFonction(*pclVM, *this, kFonctionOuvre, &resultat, {&nom, &actuelle}) || alive.ObjectGone())
    return false;
  // A cancelled window returns nothing, or an empty address.
  CChaine sAdresse;
  if (resultat.nType() == 0 || resultat.bNull() || nTexteValeur(sAdresse, &resultat) != 0 || sAdresse.bVide())
    return false;
  sNouvelle.assign(sAdresse.pszOuVide());
  return true;
}

// ---- The selection kept in sight for the search window

void CChampSaisie::GardeSelectionVisible() {
  m_bGardeSelection = true;
  const HWND hWnd = hGetHwnd();
  // A window that hides its selection without the focus shows it again: the view draws it as kept.
  if (hWnd && !(GetWindowLongW(hWnd, GWL_STYLE) & ES_NOHIDESEL)) InvalidateRect(hWnd, nullptr, FALSE);
}

void CChampSaisie::LibereSelectionVisible() {
  m_bGardeSelection = false;
  // The style takes the state that the search window's end leaves.
  MetAJourStyle();
  const HWND hWnd = hGetHwnd();
  if (hWnd && !(GetWindowLongW(hWnd, GWL_STYLE) & ES_NOHIDESEL)) InvalidateRect(hWnd, nullptr, FALSE);
}
