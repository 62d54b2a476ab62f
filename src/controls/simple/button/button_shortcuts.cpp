// The two automatic features of every button: a keyboard shortcut that the end user chooses, and a count-down
// after which the window presses the button.
#include <windows.h>

#include <errno.h>
#include <limits.h>
#include <wchar.h>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/context/application_context.h"
#include "bridge/foundation/runtime_calls.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window.h"
#include "windows/window/window_text_format.h"
#include "windows/window/window_validation.h"

namespace {
// Commands of the button's automatic menu, and the message identifiers of their captions.
constexpr uint16_t kCommandeCompteARebours = 31968;
constexpr uint16_t kCommandeRaccourci = 31997;
constexpr uint16_t kCommandeArretCompteARebours = 32038;
constexpr int32_t kTexteCompteARebours = 5183;
constexpr int32_t kTexteRaccourci = 5825;
constexpr int32_t kTexteRaccourciChoisi = 5826;
constexpr int32_t kTexteArretCompteARebours = 7059;
// Blocked features: the count-down and the user shortcut.
constexpr int32_t kFonctionCompteARebours = 0x2000;
constexpr int32_t kFonctionRaccourci = 0x100000;
// The host modules whose licence the two entries need: the count-down's and the user shortcut's.
constexpr int32_t kModuleCompteARebours = 8;
constexpr int32_t kModuleRaccourci = 25;
// Settings.
constexpr const wchar_t* kParametreRaccourci = L"UserKey";
constexpr const wchar_t* kParametreFenetreRaccourcis = L"BoutonAvecRaccourciXev";
// The internal windows of the two features.
constexpr const wchar_t* kFenetreMinuterie = L"OmbrixXev_FenetreMinuterie";
constexpr const wchar_t* kFenetreRaccourci = L"OmbrixXev_RaccourciBtn";
constexpr const wchar_t* kFenetreRaccourciAutre = L"OmbrixVex_BtnShortcut";
// The automatic features' component and its procedure that names a key.
constexpr const wchar_t* kComposantXev = L"cdpOXOBJ";
constexpr const wchar_t* kProcedureNomTouche = L"sGetChaineFromToucheEtFlag";
constexpr int32_t kMillisecondes = 1000;
constexpr int32_t kAnnule = -1;
// The runtime's opening of a window by name, waiting for its returned value: the name and the button's caption.
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr int32_t kParametresMinuterie = 2;
// The shortcut window's: the name, the button's caption, its current key and the list of the window's buttons.
constexpr int32_t kParametresRaccourci = 4;

bool bFenetreInterne(CChamp* pclFenetre) {
  const wchar_t* pszNom = pclFenetre ? pclFenetre->CObjet::pszGetNom() : nullptr;
  if (!pszNom) return false;
  return _wcsicmp(pszNom, kFenetreMinuterie) == 0 || _wcsicmp(pszNom, kFenetreRaccourci) == 0 ||
         _wcsicmp(pszNom, kFenetreRaccourciAutre) == 0;
}
}  // namespace

bool CChampBouton::bCompteAReboursPossible() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return !bEstGrise() && CChamp::bEstActif() && !m_bGroupe && bFonctionnaliteAutorisee(kFonctionCompteARebours) &&
         !m_sLibelle.bVide() && bAfficheTexte() && pclFenetre && !bFenetreInterne(pclFenetre);
}

bool CChampBouton::bRaccourciPossible() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // A window shown inside another window offers no user shortcut.
  auto* pclObjetFenetre = dynamic_cast<CFenetre*>(pclFenetre);
  return !bEstGrise() && !m_bGroupe && bFonctionnaliteAutorisee(kFonctionRaccourci) && pclFenetre &&
         !bFenetreInterne(pclFenetre) && !(pclObjetFenetre && pclObjetFenetre->bEstFenetreIncluse());
}

bool CChampBouton::bAOptionsXev() { return CChamp::bEstActif() && (bCompteAReboursPossible() || bRaccourciPossible()); }

void CChampBouton::AjouteOptionsXev(CMenu* pclMenu) {
  if (!pclMenu) return;
  CChaine sTexte;
  if (bCompteAReboursPossible()) {
    // While the window counts down on this button, the entry is checked and the stop is offered.
    auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
    const bool bEnCours =
        pclFenetre && pclFenetre->Validation().nIdMinuterieValidation != 0 &&
        pclFenetre->Validation().sBoutonValidationAuto.bEgalSansCasse(pszGetNom() ? pszGetNom() : L"");
    ChargeTexteOption(kTexteCompteARebours, kCommandeCompteARebours, sTexte);
    if (!sTexte.bVide())
      pclAjouteOptionTexte(pclMenu, sTexte.psz(), kCommandeCompteARebours, bModuleAutorise(kModuleCompteARebours),
                           bEnCours);
    ChargeTexteOption(kTexteArretCompteARebours, kCommandeArretCompteARebours, sTexte);
    if (!sTexte.bVide()) pclAjouteOptionTexte(pclMenu, sTexte.psz(), kCommandeArretCompteARebours, bEnCours, false);
  }
  if (bRaccourciPossible()) {
    ChargeTexteOption(kTexteRaccourci, kCommandeRaccourci, sTexte);
    if (m_nRaccourciUtilisateur != 0) {
      CChaine sModele, sNom;
      ChargeTexteOption(kTexteRaccourciChoisi, kCommandeRaccourci, sModele);
      sGetNomTouche(m_nRaccourciUtilisateur, sNom);
      // The host's wording takes the key's name where it asks for a text; it is never read as a format.
      if (!sModele.bVide()) sTexte = ox::sFormateTexte(sModele.psz(), sNom.pszOuVide());
    }
    if (!sTexte.bVide())
      pclAjouteOptionTexte(pclMenu, sTexte.psz(), kCommandeRaccourci, bModuleAutorise(kModuleRaccourci),
                           m_nRaccourciUtilisateur != 0);
  }
}

bool CChampBouton::bExecuteCommandeXev(uint16_t nCommande) {
  if (!CChamp::bEstActif()) return false;
  switch (nCommande) {
    case kCommandeCompteARebours:
      LanceCompteARebours();
      return true;
    case kCommandeRaccourci:
      ChoisitRaccourci();
      return true;
    case kCommandeArretCompteARebours:
      ArreteCompteARebours();
      return true;
    default:
      return false;
  }
}

bool CChampBouton::bTraiteCommandeMenu(UINT nCommande) {
  if (nCommande <= 0xFFFF && bExecuteCommandeXev(uint16_t(nCommande))) return true;
  return CChampStandard::bTraiteCommandeMenu(nCommande);
}

bool CChampBouton::bDelaiCompteARebours(const wchar_t* pszReponse, int32_t& nDelai) {
  if (!pszReponse) return false;
  const wchar_t* p = pszReponse;
  while (*p == L' ' || *p == L'\t') ++p;
  wchar_t* pszFin = nullptr;
  errno = 0;
  const long long n = wcstoll(p, &pszFin, 10);
  // No digits at the start: nothing is pressed, rather than pressing at once.
  if (pszFin == p || errno == ERANGE) return false;
  if (n == kAnnule) {
    nDelai = kAnnule;
    return true;
  }
  if (n < 0 || n > INT32_MAX / kMillisecondes) return false;
  nDelai = int32_t(n) * kMillisecondes;
  return true;
}

void CChampBouton::LanceCompteARebours() {
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVM = pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr;
  if (!pclFenetre || !pclVM) return;
  const ox::KeepAlive garde(*this);
  pclFenetre->ArreteDecompte();
  // The timer window comes with the runtime's windows of the automatic features; without them nothing happens.
  if (!pclContexte->bChargeRessourceBibliotheque()) return;
  CXError erreur;
  CValeur nom(kFenetreMinuterie);
  CValeur libelle(m_sLibelle.pszOuVide());
  pclVM->bEmpileParametre(&nom, &erreur);
  pclVM->bEmpileParametre(&libelle, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  const int32_t nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(),
                                                 kParametresMinuterie, &erreur);
  if (!garde.Continue() || nEchec != 0 || erreur.bEchec()) return;
  const wchar_t* pszReponse = nullptr;
  if (resultat.pGetTampon(&pszReponse, nullptr) != 0 || !pszReponse || !*pszReponse) return;
  int32_t nDelai = 0;
  if (!bDelaiCompteARebours(pszReponse, nDelai)) return;
  pclFenetre->DefinitValidationAuto(this, nDelai);
}

void CChampBouton::ArreteCompteARebours() {
  auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere());
  if (!pclFenetre) return;
  pclFenetre->ArreteDecompte();
  pclFenetre->DefinitValidationAuto(this, kAnnule);
  pclFenetre->SetValidationAuto(L"", 0);
}

void CChampBouton::ChoisitRaccourci() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVM = pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr;
  if (!pclVM) return;
  const ox::KeepAlive garde(*this);
  // The shortcut window comes with the runtime's windows of the automatic features; without them nothing happens.
  if (!pclContexte->bChargeRessourceBibliotheque() || !garde.Continue()) return;
  // The window shows the keys that the window's buttons already use: one line per button, in the window's order.
  CChaine sBoutons;
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclGetChampFenetreMere())) {
    const CConteneurChamps& conteneur = pclFenetre->Conteneur();
    for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
      CChamp* pclChamp = conteneur.pclGetChamp(i);
      if (!pclChamp || pclChamp->nGetType() != ox::kButtonType) continue;
      auto* pclBouton = static_cast<CChampBouton*>(pclChamp);
      if (!sBoutons.bVide()) sBoutons.Ajoute(L"\r\n");
      sBoutons.AjouteFormate(L"%s\t%d\t%d", pclBouton->m_sLibelle.pszOuVide(), pclBouton->Description().nRaccourci,
                             pclBouton->m_nRaccourciUtilisateur);
    }
  }
  CXError erreur;
  CValeur nom(
      ox::bFenetreRuntimeExiste(*pclVM, kFenetreRaccourciAutre, static_cast<int32_t>(ox::DescriptionKind::kWindow))
          ? kFenetreRaccourciAutre
          : kFenetreRaccourci);
  CValeur libelle(m_sLibelle.pszOuVide());
  CValeur touche(m_nRaccourciUtilisateur);
  CValeur boutons(sBoutons.pszOuVide());
  for (const CValeur* pclParametre : {&nom, &libelle, &touche, &boutons})
    pclVM->bEmpileParametre(pclParametre, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  const int32_t nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(),
                                                 kParametresRaccourci, &erreur);
  if (!garde.Continue() || nEchec != 0 || erreur.bEchec()) return;
  int32_t bLu = 0;
  const int32_t nTouche = nValeurEntierEx(resultat, &bLu);
  if (!bLu || nTouche == kAnnule) return;
  SetRaccourci(nTouche);
  SauveRaccourci();
}

void CChampBouton::SetRaccourci(int32_t nTouche) {
  if (nTouche == m_nRaccourciUtilisateur) return;
  if (m_nRaccourciUtilisateur == 0) m_sBulleSansTouche.Affecte(pszGetBulle());
  m_nRaccourciUtilisateur = nTouche;
  CChaine sNom;
  if (nTouche != 0) sGetNomTouche(nTouche, sNom);
  CChaine sBulle;
  if (!m_sBulleSansTouche.bVide() && !sNom.bVide())
    sBulle = CChaine(L"%s    %s", m_sBulleSansTouche.psz(), sNom.psz());
  else if (m_sBulleSansTouche.bVide())
    sBulle = sNom;
  else
    sBulle = m_sBulleSansTouche;
  SetBulle(sBulle.pszOuVide(), 0);
  Redessine(ox::kRedrawWhole);
}

void CChampBouton::SauveRaccourci() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || !pclGetContexteExecution() || !bFonctionnaliteAutorisee(kFonctionRaccourci)) return;
  CChaine sCle, sCleFenetre;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), kParametreRaccourci, m_nRaccourciUtilisateur);
  pclFenetre->sGetCleSauvegarde(sCleFenetre);
  SauveParametreEntier(sCleFenetre.pszOuVide(), kParametreFenetreRaccourcis, 1);
}

void CChampBouton::ChargeRaccourci() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || !pclGetContexteExecution() || !bFonctionnaliteAutorisee(kFonctionRaccourci)) return;
  CChaine sCleFenetre, sCle;
  pclFenetre->sGetCleSauvegarde(sCleFenetre);
  if (nChargeParametreEntier(sCleFenetre.pszOuVide(), kParametreFenetreRaccourcis, 0) == 0) return;
  sGetCleSauvegarde(sCle);
  SetRaccourci(nChargeParametreEntier(sCle.pszOuVide(), kParametreRaccourci, 0));
}

void CChampBouton::sGetNomTouche(int32_t nTouche, CChaine& sNom) {
  sNom.Vide();
  // The key's name comes from the automatic features' component, which names keys in the user's language.
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVM = pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr;
  if (!pclVM || !pclContexte->bChargeRessourceBibliotheque()) return;
  CXError erreur;
  CAppelProcedureVM appel;
  if (!appel.bInitialise(pclVM->pclResoutDesignation(OXMOT(kProcedureNomTouche), kComposantXev, &erreur)) ||
      !appel.bAjouteEntier(nTouche))
    return;
  CValeur resultat;
  appel.nExecute(&erreur, &resultat);
  if (erreur.bEchec()) return;
  CValeur porteur;
  sNom.Affecte(pszValeurEnChaine(resultat, porteur));
}
