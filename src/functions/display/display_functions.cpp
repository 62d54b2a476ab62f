// The language functions that set how the application displays its windows (transition effects, the greying of
// inaccessible windows and its rate), and the window utilities around them: a window's scale factor, disabling a
// window, fitting a window to its content, cancelling the running window, the work area of a monitor and the
// text that a window's description gave it, and the content of a ".uml" file.
#include <ox220obj/vm_runtime.h>

#include <stdint.h>

#include <cwchar>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/button/button.h"
#include "core/files/project_element_file.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/monitors.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_size.h"

namespace {

using ox::fn::Fonction;

// ---- Transition-effect settings

// An effect setting without its own duration lasts a second.
constexpr int32_t kDureeEffetDefaut = 1000;
constexpr int32_t kMillisecondesParCentieme = 10;

using SetEffet = void (CContexteApplication::*)(int32_t, int32_t, const wchar_t*);

// The effect code when not negative (else 0), the duration given in hundredths (a negative one lasts a second).
template <SetEffet Ecrit>
void SetEffetApplication(CObjetComposante&, int32_t nEffet, int32_t nCentiemes, const wchar_t* pszTexte) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return;
  // The longest durations stop at the largest count of milliseconds.
  const int32_t nDuree = nCentiemes < 0                                       ? kDureeEffetDefaut
                         : nCentiemes > INT32_MAX / kMillisecondesParCentieme ? INT32_MAX
                                                                              : nCentiemes * kMillisecondesParCentieme;
  (pclContexte->*Ecrit)(nEffet >= 0 ? nEffet : 0, nDuree, pszOuVide(pszTexte));
}
template <SetEffet Ecrit>
void SetEffetCode(CObjetComposante& appelant, int32_t nEffet) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return;
  (void)appelant;
  (pclContexte->*Ecrit)(nEffet >= 0 ? nEffet : 0, kDureeEffetDefaut, L"");
}
template <SetEffet Ecrit>
void SetEffetDuree(CObjetComposante& appelant, int32_t nEffet, int32_t nCentiemes) {
  SetEffetApplication<Ecrit>(appelant, nEffet, nCentiemes, L"");
}

// ---- Greying of inaccessible windows

constexpr int32_t kTauxMax = 100;

// The application's greying flag takes the new value; the previous one is answered.
bool bGrisageApplicationSeul(CObjetComposante&, bool bGrisage) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return false;
  const bool bPrecedent = pclContexte->bEstGrisageFenetres() != 0;
  pclContexte->SetGrisageFenetres(bGrisage ? 1 : 0);
  return bPrecedent;
}

void SetTaux(int32_t nTaux) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte != nullptr && nTaux >= 0) pclContexte->SetIntensiteGrisage(nTaux < kTauxMax ? nTaux : kTauxMax);
}

// 289 syntax 3: the flag, and the rate when it is not negative (at most 100).
bool bGrisageApplication(CObjetComposante& appelant, bool bGrisage, int32_t nTaux) {
  const bool bPrecedent = bGrisageApplicationSeul(appelant, bGrisage);
  SetTaux(nTaux);
  return bPrecedent;
}

// One window's greying flag; a window greyed now is painted again with its new flag.
bool bGrisageFenetre(CObjetComposante& appelant, CChaineVM sNom, bool bGrisage) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return false;
  int32_t& bDrapeau = pclFenetre->Description().bDZRActif;
  const bool bPrecedent = bDrapeau != 0;
  if (bPrecedent == bGrisage) return bPrecedent;
  const bool bGriseeAvant = pclFenetre->bDoitEtrePeinteGrisee();
  bDrapeau = bGrisage ? 1 : 0;
  if (bGriseeAvant || pclFenetre->bDoitEtrePeinteGrisee()) {
    if (HWND hFenetre = pclFenetre->hGetHwnd())
      RedrawWindow(hFenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
  }
  return bPrecedent;
}

// 293 and 299: the rate, and a new one when the argument is not negative.
int32_t nTauxGrisageCourant(CObjetComposante&) {
  return gpclContexteApplication != nullptr ? gpclContexteApplication->nGetTauxGrisage() : 0;
}
int32_t nTauxGrisage(CObjetComposante& appelant, int32_t nTaux) {
  const int32_t nPrecedent = nTauxGrisageCourant(appelant);
  SetTaux(nTaux);
  return nPrecedent;
}

// ---- Windows

// 488: disables the window (true) or enables it again.
void DesactiveFenetre(CObjetComposante& appelant, CChaineVM sNom, bool bDesactive) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return;
  pclFenetre->Modal().bDesactiveeParProgramme = bDesactive ? 1 : 0;
  if (HWND hFenetre = pclFenetre->hGetHwnd()) EnableWindow(hFenetre, bDesactive ? FALSE : TRUE);
}

// 285, 489 and 490: the window takes the size that its growing controls' contents ask for, on both sides, the width
// alone or the height alone. 491 and 492 answer the height or the width that fitting would give, else the current one.
constexpr int32_t kAjusteLesDeux = 0;
constexpr int32_t kAjusteLargeur = ox::kContenuGardeHauteur;
constexpr int32_t kAjusteHauteur = ox::kContenuGardeLargeur;

template <int32_t Genre>
void AjusteFenetre(CObjetComposante& appelant, CChaineVM sNom) {
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte())) pclFenetre->AjusteTailleContenu(0, Genre);
}
template <int32_t Genre>
void AjusteFenetreCourante(CObjetComposante& appelant) {
  AjusteFenetre<Genre>(appelant, CChaineVM());
}
template <int32_t Genre>
int32_t nTailleAjustee(CObjetComposante& appelant, CChaineVM sNom) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return 0;
  SIZE taille{};
  pclFenetre->GetTailleContenu(Genre, taille);
  return Genre == kAjusteHauteur ? taille.cy : taille.cx;
}
template <int32_t Genre>
int32_t nTailleAjusteeCourante(CObjetComposante& appelant) {
  return nTailleAjustee<Genre>(appelant, CChaineVM());
}

// 221: 1 for a window that does not follow the screen's DPI, else its DPI over 96.
double dFacteurEchelle(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom);
  if (pclFenetre == nullptr) return 0.0;
  if (!pclFenetre->bSuitDpiMoniteur()) return 1.0;
  return static_cast<double>(pclFenetre->nGetDpi(0)) / ox::kDesignDpi;
}
double dFacteurEchelleCourante(CObjetComposante& appelant) { return dFacteurEchelle(appelant, nullptr); }
double dFacteurEchelleNommee(CObjetComposante& appelant, CChaineVM sNom) {
  return dFacteurEchelle(appelant, sNom.pszTexte());
}

// 149: the window of the running code starts again: its controls' values are reset first when asked, nothing is
// modified any more, the focus goes to the first control and every control's initialisation code runs again.
constexpr int32_t kReinitialisationValeurs = 3;
constexpr int32_t kFocusPremierChamp = 5;
constexpr int32_t kNotificationReinitialisee = ox::kEventDisplayed;
// Warning 10621: a re-initialisation asked while the calling object opens a window.
constexpr uint32_t kAvertissementReinitialisationEnOuverture = 10621;

// Every control's initialisation code runs again, until the window is destroyed meanwhile.
void InitialiseChamps(CFenetre& fenetre) {
  const ox::ReferenceSnapshot<CChamp> champs(fenetre.FocusFenetre().lstChamps);
  const ox::KeepAlive vivante(fenetre);
  for (CChamp* pclChamp : champs) {
    if (!vivante.Continue() || !fenetre.hGetHwnd()) return;
    pclChamp->ExecuteInitialisation();
  }
}

void ReinitialiseFenetreCourante(CObjetComposante& appelant, bool bValeurs) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorNoRunningWindow);
    return;
  }
  if (appelant.bOuvertureEnCours) {
    ErreurAvertissement(pclFenetre, false, kAvertissementReinitialisationEnOuverture);
    return;
  }
  const ox::KeepAlive vivante(*pclFenetre);
  if (bValeurs) pclFenetre->ReinitialiseChamps(kReinitialisationValeurs);
  if (!vivante.Continue()) return;
  pclFenetre->SetModifie(false);
  {
    const ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->EffaceModification();
  }
  if (CConteneurChamps* pclConteneur = pclFenetre->pclGetConteneurEnfants())
    pclConteneur->DonneFocusPremier(kFocusPremierChamp);
  if (!vivante.Continue()) return;
  InitialiseChamps(*pclFenetre);
  if (vivante.Continue()) pclFenetre->nEnvoieNotification(kNotificationReinitialisee);
}
// Without the boolean the controls' values are reset too.
void ReinitialiseFenetreCouranteSeule(CObjetComposante& appelant) { ReinitialiseFenetreCourante(appelant, true); }

// 331: cancels the window of the running code: its cancel button is clicked, unless the running code is that
// button's or a cancel button's, which closes the window instead.
constexpr int32_t kTypeBouton = static_cast<int32_t>(ox::ControlType::Button);
constexpr int32_t kNotificationClic = ox::kEventClick;

void AnnuleFenetreCourante(CObjetComposante& appelant) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return;
  CChamp* pclAppelant = pclGetChampCourant(appelant, ox::fn::kChampSeul);
  if (pclAppelant != nullptr && pclAppelant->nGetType() == kTypeBouton &&
      pclAppelant->nGetGenreBouton() == ox::kButtonCancel) {
    FermeFenetreEtReveille(appelant, *pclFenetre);
    return;
  }
  CChamp* pclBouton = pclFenetre->pclGetBoutonFermeture();
  if (pclBouton == nullptr || pclBouton == pclAppelant) {
    FermeFenetreEtReveille(appelant, *pclFenetre);
    return;
  }
  if (IMachineVirtuelle* pclVM = appelant.pclGetVM())
    if (CContexteAppel* pContexte = appelant.pclContexteAppel()) pclVM->DebutTraitementImbrique(pContexte);
  pclBouton->nEnvoieNotification(kNotificationClic);
}

// 344: the work area of the monitor of a window as "left\ttop\tright\tbottom"; option 1 leaves the task bar out.
void sFormateZoneTravail(CChaineVM& sResultat, HWND hFenetre, int32_t nOption) {
  RECT rc{};
  GetRectTravailMoniteur(hFenetre, rc, nOption == 1);
  sResultat.nAffecte(CChaine(L"%d\t%d\t%d\t%d", rc.left, rc.top, rc.right, rc.bottom).pszOuVide());
}
void sZoneTravailEcran(CObjetComposante& appelant, CChaineVM& sResultat, CChaineVM sNom, int32_t nOption) {
  const wchar_t* pszNom = pszOuVide(sNom.pszTexte());
  if (CFenetre* pclFenetre = pclChercheFenetre(appelant, pszNom)) {
    sFormateZoneTravail(sResultat, pclFenetre->hGetHwnd(), nOption);
    return;
  }
  if (pszNom[0] == L'\0') {
    sFormateZoneTravail(sResultat, nullptr, nOption);
    return;
  }
  // A decimal number names a system window, of this application or of another.
  wchar_t* pszFin = nullptr;
  const unsigned long long nPoignee = std::wcstoull(pszNom, &pszFin, 10);
  const HWND hFenetre = reinterpret_cast<HWND>(static_cast<uintptr_t>(nPoignee));
  if (pszFin != pszNom && *pszFin == L'\0' && nPoignee != 0 && IsWindow(hFenetre)) {
    sFormateZoneTravail(sResultat, hFenetre, nOption);
    return;
  }
  SignaleErreur(appelant, ox::kErrorWindowNotFound, pszNom);
}
void sZoneTravailEcranCourant(CObjetComposante& appelant, CChaineVM& sResultat) {
  sZoneTravailEcran(appelant, sResultat, CChaineVM(), 0);
}
void sZoneTravailEcranNomme(CObjetComposante& appelant, CChaineVM& sResultat, CChaineVM sNom) {
  sZoneTravailEcran(appelant, sResultat, std::move(sNom), 0);
}

// ---- 205: a window's text

// The text that the window's description gave it, before the call; syntax 2 replaces it.
void sTexteFenetre(CObjetComposante& appelant, CChaineVM& sResultat, CChaineVM sNom, const wchar_t* pszTexte,
                   bool bChange) {
  sResultat.nAffecte(L"");
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return;
  CChaine& sTexte = pclFenetre->Liens().sTexteDescription;
  sResultat.nAffecte(sTexte.pszOuVide());
  if (bChange) sTexte.Affecte(pszOuVide(pszTexte));
}
void sGetTexteFenetre(CObjetComposante& a, CChaineVM& r, CChaineVM n) { sTexteFenetre(a, r, std::move(n), L"", false); }
void sSetTexteFenetre(CObjetComposante& a, CChaineVM& r, CChaineVM n, const wchar_t* t) {
  sTexteFenetre(a, r, std::move(n), t, true);
}

// ---- 255: the content of a ".uml" file

// The header of a ".uml" file, its element 0: a version between 1 and 65535, two texts, an integer, a text and
// the number of the element that holds the content.
struct EnteteUml {
  uint32_t nVersion = 0;
  CChaine sTexte1;
  CChaine sTexte2;
  uint32_t nEntier = 0;
  CChaine sTexte3;
  uint32_t nElementContenu = 0;
};

void LitEnteteUml(CFluxMemoire& flux, EnteteUml& entete) {
  entete.nVersion = flux.LitEntier();
  flux.LitChaine(entete.sTexte1);
  flux.LitChaine(entete.sTexte2);
  entete.nEntier = flux.LitEntier();
  flux.LitChaine(entete.sTexte3);
  entete.nElementContenu = flux.LitEntier();
}

bool bExtensionUml(const wchar_t* pszFichier) {
  const wchar_t* pszNom = pszFichier;
  for (const wchar_t* p = pszFichier; *p != L'\0'; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L':') pszNom = p + 1;
  const wchar_t* pszPoint = wcsrchr(pszNom, L'.');
  return pszPoint != nullptr && _wcsicmp(pszPoint, L".uml") == 0;
}

// The file's error about an element that it could not read goes to the caller.
bool bEchecLectureUml(CEltProjetFile& fichier, CXError& erreurLecture) {
  if (const CXError* pclErreur = fichier.pclErreur(); pclErreur != nullptr && !pclErreur->bVide())
    erreurLecture.Affecte(*pclErreur);
  return false;
}

// The bytes of the content element of a ".uml" file; false for another extension, a file that cannot be opened, a
// header that is not valid or names no content, and an element that cannot be read (its error then fills the error
// record).
bool bLitFichierUml(const wchar_t* pszFichier, CChaineVMA& sOctets, CXError& erreurLecture) {
  if (!bExtensionUml(pszFichier)) return false;
  CEltProjetFile fichier;
  if (!fichier.bOuvreLecture(pszFichier)) return false;
  CFluxMemoire entete;
  EnteteUml lu;
  if (!fichier.bLitElement(0, entete)) return bEchecLectureUml(fichier, erreurLecture);
  LitEnteteUml(entete, lu);
  constexpr uint32_t kVersionMax = 0xFFFF;
  if (lu.nVersion < 1 || lu.nVersion > kVersionMax || lu.nElementContenu == 0 ||
      lu.nElementContenu >= fichier.nElements)
    return false;
  CFluxMemoire contenu;
  if (!fichier.bLitElement(static_cast<int32_t>(lu.nElementContenu), contenu))
    return bEchecLectureUml(fichier, erreurLecture);
  fichier.Ferme();
  contenu.nRembobine();
  sOctets.nAffecte(reinterpret_cast<const char*>(contenu.pDonnees()), contenu.nTaille());
  return true;
}

// 255: the content as a buffer value; the empty text when the file is refused, with the file's error when one of
// its elements could not be read.
void LitContenuUml(CObjetComposante& appelant, CValeur& resultat, const wchar_t* pszFichier) {
  CChaineVMA sOctets;
  CXError erreurLecture;
  if (bLitFichierUml(pszOuVide(pszFichier), sOctets, erreurLecture)) {
    resultat.SetType28(sOctets);
    return;
  }
  resultat.SetChaine(L"");
  if (!erreurLecture.bVide()) ox::fn::RecueilleErreur(appelant, erreurLecture);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kReel = ox::arg::kReal, kTexte = ox::arg::kText, kChaine = ox::arg::kString79;
constexpr uint32_t kNom = ox::arg::kWindowName;
constexpr uint32_t kCentiemes = ox::arg::kDurationHundredths;

#define OX_EFFET(NUMERO, ECRIT)                                                                                \
  constexpr DescSyntaxe k##NUMERO[] = {                                                                        \
      Syntaxe<Fonction(NUMERO), SetEffetCode<&CContexteApplication::ECRIT>, kRien, kEntier>(),                 \
      Syntaxe<Fonction(NUMERO), SetEffetDuree<&CContexteApplication::ECRIT>, kRien, kEntier, kCentiemes>(),    \
      Syntaxe<Fonction(NUMERO), SetEffetApplication<&CContexteApplication::ECRIT>, kRien, kEntier, kCentiemes, \
              kTexte>()}
OX_EFFET(263, SetEffet1);
OX_EFFET(286, SetEffet2);
OX_EFFET(287, SetEffet3);
#undef OX_EFFET

constexpr DescSyntaxe k149[] = {Syntaxe<Fonction::kWindowRefresh149, ReinitialiseFenetreCouranteSeule, kRien>(),
                                Syntaxe<Fonction::kWindowRefresh149, ReinitialiseFenetreCourante, kRien, kBooleen>()};
constexpr DescSyntaxe k221[] = {Syntaxe<Fonction::kWindowReal, dFacteurEchelleCourante, kReel>(),
                                Syntaxe<Fonction::kWindowReal, dFacteurEchelleNommee, kReel, kNom>()};
constexpr DescSyntaxe k289[] = {Syntaxe<Fonction::kGreying, bGrisageFenetre, kBooleen, kNom, kBooleen>(),
                                Syntaxe<Fonction::kGreying, bGrisageApplicationSeul, kBooleen, kBooleen>(),
                                Syntaxe<Fonction::kGreying, bGrisageApplication, kBooleen, kBooleen, kEntier>()};
// 292 (and 300) offer the application's syntax of 289, then its window's: the very same adapters.
constexpr DescSyntaxe k292[] = {k289[1], k289[0]};
constexpr DescSyntaxe k293[] = {Syntaxe<Fonction::kGreyingRate, nTauxGrisageCourant, kEntier>(),
                                Syntaxe<Fonction::kGreyingRate, nTauxGrisage, kEntier, kEntier>()};
constexpr DescSyntaxe k331[] = {Syntaxe<Fonction::kCloseRunningWindow, AnnuleFenetreCourante, kRien>()};
constexpr DescSyntaxe k344[] = {Syntaxe<Fonction::kMonitorWorkArea, sZoneTravailEcranCourant, kChaine>(),
                                Syntaxe<Fonction::kMonitorWorkArea, sZoneTravailEcranNomme, kChaine, kNom>(),
                                Syntaxe<Fonction::kMonitorWorkArea, sZoneTravailEcran, kChaine, kNom, kEntier>()};
constexpr DescSyntaxe k285[] = {Syntaxe<Fonction::kFitWindow, AjusteFenetreCourante<kAjusteLesDeux>, kRien>(),
                                Syntaxe<Fonction::kFitWindow, AjusteFenetre<kAjusteLesDeux>, kRien, kNom>()};
constexpr DescSyntaxe k489[] = {Syntaxe<Fonction::kFitWindowWidth, AjusteFenetreCourante<kAjusteLargeur>, kRien>(),
                                Syntaxe<Fonction::kFitWindowWidth, AjusteFenetre<kAjusteLargeur>, kRien, kNom>()};
constexpr DescSyntaxe k490[] = {Syntaxe<Fonction::kFitWindowHeight, AjusteFenetre<kAjusteHauteur>, kRien, kNom>(),
                                Syntaxe<Fonction::kFitWindowHeight, AjusteFenetreCourante<kAjusteHauteur>, kRien>()};
constexpr DescSyntaxe k491[] = {
    Syntaxe<Fonction::kFittedWindowHeight, nTailleAjusteeCourante<kAjusteHauteur>, kEntier>(),
    Syntaxe<Fonction::kFittedWindowHeight, nTailleAjustee<kAjusteHauteur>, kEntier, kNom>()};
constexpr DescSyntaxe k492[] = {
    Syntaxe<Fonction::kFittedWindowWidth, nTailleAjustee<kAjusteLargeur>, kEntier, kNom>(),
    Syntaxe<Fonction::kFittedWindowWidth, nTailleAjusteeCourante<kAjusteLargeur>, kEntier>()};
constexpr DescSyntaxe k205[] = {Syntaxe<Fonction::kWindowText, sGetTexteFenetre, kChaine, kNom>(),
                                Syntaxe<Fonction::kWindowText, sSetTexteFenetre, kChaine, kNom, kTexte>()};
constexpr DescSyntaxe k255[] = {Syntaxe<Fonction::kUmlContent, LitContenuUml, ox::arg::kTypedValue, kTexte>()};
constexpr DescSyntaxe k488[] = {Syntaxe<Fonction::kDisableWindow, DesactiveFenetre, kRien, kNom, kBooleen>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kWindowRefresh149, k149),   ox::fn::Ligne(Fonction::kWindowReal, k221),
    ox::fn::Ligne(Fonction::kNextWindowEffect, k263),   ox::fn::Ligne(Fonction::kOpeningEffect, k286),
    ox::fn::Ligne(Fonction::kClosingEffect, k287),      ox::fn::Ligne(Fonction::kGreying, k289),
    ox::fn::Ligne(Fonction::kGreyingSwitch, k292),      ox::fn::Ligne(Fonction::kGreyingRate, k293),
    ox::fn::Ligne(Fonction::kCloseRunningWindow, k331), ox::fn::Ligne(Fonction::kFitWindow, k285),
    ox::fn::Ligne(Fonction::kMonitorWorkArea, k344),    ox::fn::Ligne(Fonction::kDisableWindow, k488),
    ox::fn::Ligne(Fonction::kFitWindowWidth, k489),     ox::fn::Ligne(Fonction::kFitWindowHeight, k490),
    ox::fn::Ligne(Fonction::kFittedWindowHeight, k491), ox::fn::Ligne(Fonction::kFittedWindowWidth, k492),
    ox::fn::Ligne(Fonction::kWindowText, k205),         ox::fn::Ligne(Fonction::kUmlContent, k255),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAffichage = {"window display settings", kLignes};
}  // namespace ox::fn
