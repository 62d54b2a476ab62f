// The language functions that show the library's message, error and question boxes: their texts are the message
// followed by the call's further arguments, one a line, and a countdown may close them.
#include <stdint.h>

#include <algorithm>
#include <utility>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "dialogs/boxes/message_box.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_validation.h"

namespace {

using ox::fn::Fonction;
using namespace ox::fn::code;

constexpr uint32_t kStyleInformation = MB_ICONINFORMATION;
constexpr uint32_t kStyleErreur = MB_ICONERROR;
constexpr uint32_t kStyleOuiNon = MB_ICONWARNING | MB_YESNO;               // 0x34
constexpr uint32_t kStyleOuiNonAnnuler = MB_ICONWARNING | MB_YESNOCANCEL;  // 0x33
constexpr const wchar_t* kSeparateur = L"\r\n";
// Durations of the language are in hundredths of a second.
constexpr int32_t kMillisecondesParCentieme = 10;
// The VM's own function that gives the text of the current error.
constexpr int32_t kFamilleVm = ox::kFamilyVm;
constexpr int32_t kFonctionErreurCourante = 10;
constexpr int32_t kPremierParametreConstruit = 2;
// Default answers of the Yes/No/Cancel question.
constexpr int32_t kDefautNon = 0;
constexpr int32_t kDefautAnnuler = 2;

// A duration of the language in milliseconds, kept within 32 bits.
int32_t nMillisecondes(int32_t nCentiemes) {
  const int64_t n = static_cast<int64_t>(nCentiemes) * kMillisecondesParCentieme;
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// The message followed by the further arguments from nPremier; false after error 10009, when no box is shown.
bool bTexteDesParametres(CObjetComposante& appelant, const wchar_t* pszMessage, int32_t nPremier, CChaine& sTexte) {
  sTexte.Affecte(pszOuVide(pszMessage));
  return bConcateneParametres(appelant, sTexte, nPremier, kSeparateur);
}

int32_t nBoiteSimple(CObjetComposante& appelant, const wchar_t* pszTexte, uint32_t nStyle) {
  return nBoiteMessage(appelant, pszOuVide(pszTexte), nStyle, nullptr, nullptr, nullptr, nullptr);
}

// Runs a box with the message-box countdown set for it, then puts the previous countdown back.
template <typename Boite>
void AvecDelai(int32_t nCentiemes, Boite&& boite) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  const int32_t nAncien = pclContexte != nullptr ? pclContexte->nGetDelaiBoiteMessage() : 0;
  if (pclContexte != nullptr) pclContexte->SetDelaiBoiteMessage(nMillisecondes(nCentiemes));
  boite();
  if (pclContexte != nullptr) pclContexte->SetDelaiBoiteMessage(nAncien);
}

// The text of the VM's current error.
void TexteErreurCourante(CObjetComposante& appelant, CChaine& sTexte) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return;
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  pclVM->nAppelleFonction(kFamilleVm, kFonctionErreurCourante, 0, 0, appelant.pclGetErreur());
  const wchar_t* psz = nullptr;
  if (resultat.nCode() != 0 && resultat.pGetTampon(&psz, nullptr) == 0 && psz != nullptr) sTexte.Affecte(psz);
}

// ---- Bodies

void AfficheBoiteInformation(CObjetComposante& appelant, const wchar_t* pszMessage) {
  CChaine sTexte;
  if (bTexteDesParametres(appelant, pszMessage, 2, sTexte))
    nBoiteSimple(appelant, sTexte.pszOuVide(), kStyleInformation);
}

void AfficheBoiteErreur(CObjetComposante& appelant, const wchar_t* pszMessage) {
  CChaine sTexte;
  if (bTexteDesParametres(appelant, pszMessage, 2, sTexte)) nBoiteSimple(appelant, sTexte.pszOuVide(), kStyleErreur);
}

void BoiteErreurDerniere(CObjetComposante& appelant) {
  CChaine sTexte;
  TexteErreurCourante(appelant, sTexte);
  nBoiteSimple(appelant, sTexte.pszOuVide(), kStyleErreur);
}

bool bPoseQuestion(CObjetComposante& appelant, uint32_t nStyle, const wchar_t* pszMessage, int32_t nPremier) {
  CChaine sTexte;
  if (!bTexteDesParametres(appelant, pszMessage, nPremier, sTexte)) return false;
  return nBoiteSimple(appelant, sTexte.pszOuVide(), nStyle) == IDYES;
}

bool bPoseQuestionOuiNon(CObjetComposante& appelant, bool bOuiParDefaut, const wchar_t* pszMessage) {
  return bPoseQuestion(appelant, bOuiParDefaut ? kStyleOuiNon : kStyleOuiNon | MB_DEFBUTTON2, pszMessage, 3);
}

bool bPoseQuestionOuiNonSimple(CObjetComposante& appelant, const wchar_t* pszMessage) {
  return bPoseQuestion(appelant, kStyleOuiNon, pszMessage, 2);
}

int32_t nPoseQuestion(CObjetComposante& appelant, uint32_t nStyle, const wchar_t* pszMessage, int32_t nPremier) {
  CChaine sTexte;
  if (!bTexteDesParametres(appelant, pszMessage, nPremier, sTexte)) return 0;
  return nBoiteMessageOuiNonAnnuler(appelant, sTexte.pszOuVide(), nStyle);
}

int32_t nPoseQuestionOuiNonAnnuler(CObjetComposante& appelant, const wchar_t* pszMessage) {
  return nPoseQuestion(appelant, kStyleOuiNonAnnuler, pszMessage, 2);
}

int32_t nPoseQuestionOuiNonAnnulerDefaut(CObjetComposante& appelant, int32_t nDefaut, const wchar_t* pszMessage) {
  const uint32_t nStyle = nDefaut == kDefautNon       ? kStyleOuiNonAnnuler | MB_DEFBUTTON2
                          : nDefaut == kDefautAnnuler ? kStyleOuiNonAnnuler | MB_DEFBUTTON3
                                                      : kStyleOuiNonAnnuler;
  return nPoseQuestion(appelant, nStyle, pszMessage, 3);
}

void SetTitreProchaineFenetre(CObjetComposante& appelant, const wchar_t* pszTitre) {
  appelant.sTitreFenetreEnAttente.Affecte(pszOuVide(pszTitre));
}

// A box whose text the VM builds from the text and the further arguments.
void BoiteConstruite(CObjetComposante& appelant, const wchar_t* pszMessage, uint32_t nStyle) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return;
  CChaineVM sTexte;
  pclVM->nConstruitMessage(pszOuVide(pszMessage), kPremierParametreConstruit, appelant.nGetAppel(),
                           reinterpret_cast<wchar_t**>(sTexte.ppVariable()), appelant.pclGetErreur());
  CXError* pclErreur = appelant.pclGetErreur();
  if (pclErreur != nullptr && pclErreur->bEchec()) return;
  nBoiteSimple(appelant, sTexte.pszTexte(), nStyle);
}

void BoiteErreurFormatee(CObjetComposante& appelant, const wchar_t* pszMessage) {
  BoiteConstruite(appelant, pszMessage, kStyleErreur);
}

void BoiteInformationFormatee(CObjetComposante& appelant, const wchar_t* pszMessage) {
  BoiteConstruite(appelant, pszMessage, kStyleInformation);
}

void BoiteErreurDelai(CObjetComposante& appelant, int32_t nCentiemes, const wchar_t* pszMessage) {
  CChaine sTexte;
  if (!bTexteDesParametres(appelant, pszMessage, 3, sTexte)) return;
  AvecDelai(nCentiemes, [&] { nBoiteSimple(appelant, sTexte.pszOuVide(), kStyleErreur); });
}

void BoiteErreurDerniereDelai(CObjetComposante& appelant, int32_t nCentiemes) {
  AvecDelai(nCentiemes, [&] { BoiteErreurDerniere(appelant); });
}

void BoiteInformationDelai(CObjetComposante& appelant, int32_t nCentiemes, const wchar_t* pszMessage) {
  CChaine sTexte;
  if (!bTexteDesParametres(appelant, pszMessage, 3, sTexte)) return;
  AvecDelai(nCentiemes, [&] { nBoiteSimple(appelant, sTexte.pszOuVide(), kStyleInformation); });
}

// The message-box countdown, answered in hundredths of a second: read and reset, or set.
int32_t nCompteAReboursBoites(CObjetComposante&) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return 0;
  return pclContexte->SetDelaiBoiteMessage(0) / kMillisecondesParCentieme;
}

int32_t nChangeCompteAReboursBoites(CObjetComposante&, int32_t nCentiemes) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return 0;
  return pclContexte->SetDelaiBoiteMessage(nMillisecondes(nCentiemes)) / kMillisecondesParCentieme;
}

// The countdown of a window on one of its controls: the previous one in hundredths of a second.
int32_t nCompteAReboursFenetre(CObjetComposante& appelant, const CChaineVM& sFenetre, CObjet* pclChamp,
                               int32_t nCentiemes) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, sFenetre.pszTexte());
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorWindowNotFound, sFenetre.pszTexte());
    return 0;
  }
  // The window keeps the control's name and the duration in milliseconds, and counts down again from it; a duration
  // of 0 stops the countdown. The previous duration is the answer.
  const int32_t nPrecedent = pclFenetre->Validation().nDelaiValidationAuto / kMillisecondesParCentieme;
  CChaine sNom;
  if (pclChamp != nullptr) sNom.Affecte(pclChamp->pszGetNom());
  // A count-down the program asks for is shown even where the user had turned the window's count-down off.
  pclFenetre->Validation().bValidationAutoActive = 1;
  pclFenetre->SetValidationAuto(sNom.pszOuVide(), nMillisecondes(nCentiemes));
  pclFenetre->DemarreDecompte();
  return nPrecedent;
}

int32_t nCompteAReboursFenetreArret(CObjetComposante& appelant, CChaineVM sFenetre, CObjet* pclChamp) {
  return nCompteAReboursFenetre(appelant, sFenetre, pclChamp, 0);
}

int32_t nCompteAReboursFenetreDuree(CObjetComposante& appelant, CChaineVM sFenetre, CObjet* pclChamp,
                                    int32_t nCentiemes) {
  return nCompteAReboursFenetre(appelant, sFenetre, pclChamp, nCentiemes);
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kRien = 0x0, kBooleen = 0x1, kEntier = 0x8, kTexteValeur = 0x83;
constexpr uint32_t kCentiemes = ox::arg::kDurationHundredths;

constexpr DescSyntaxe k1[] = {
    SyntaxeVariable<Fonction::kInformationBox, AfficheBoiteInformation, kRien, kOptionalTextValue>()};
constexpr DescSyntaxe k7[] = {
    SyntaxeVariable<Fonction::kYesNoQuestion, bPoseQuestionOuiNon, kBooleen, kBooleen, kTexteValeur>(),
    SyntaxeVariable<Fonction::kYesNoQuestion, bPoseQuestionOuiNonSimple, kBooleen, kTexteValeur>()};
constexpr DescSyntaxe k92[] = {SyntaxeVariable<Fonction::kErrorBox, AfficheBoiteErreur, kRien, kOptionalTextValue>(),
                               Syntaxe<Fonction::kErrorBox, BoiteErreurDerniere, kRien>()};
constexpr DescSyntaxe k93[] = {
    SyntaxeVariable<Fonction::kYesNoCancelQuestion, nPoseQuestionOuiNonAnnuler, kEntier, kTexteValeur>(),
    SyntaxeVariable<Fonction::kYesNoCancelQuestion, nPoseQuestionOuiNonAnnulerDefaut, kEntier, kDefaultButton,
                    kTexteValeur>()};
constexpr DescSyntaxe k97[] = {Syntaxe<Fonction::kNextWindowTitle, SetTitreProchaineFenetre, kRien, kTexteValeur>()};
constexpr DescSyntaxe k200[] = {Syntaxe<Fonction::kCountdown, nCompteAReboursBoites, kEntier>(),
                                Syntaxe<Fonction::kCountdown, nChangeCompteAReboursBoites, kEntier, kCentiemes>(),
                                Syntaxe<Fonction::kCountdown, nCompteAReboursFenetreArret, kEntier,
                                        ox::arg::kWindowName, ox::arg::kControlDesignation>(),
                                Syntaxe<Fonction::kCountdown, nCompteAReboursFenetreDuree, kEntier,
                                        ox::arg::kWindowName, ox::arg::kControlDesignation, kCentiemes>()};
constexpr DescSyntaxe k398[] = {
    SyntaxeVariable<Fonction::kFormattedErrorBox, BoiteErreurFormatee, kRien, kTexteValeur>()};
constexpr DescSyntaxe k399[] = {
    SyntaxeVariable<Fonction::kFormattedInformationBox, BoiteInformationFormatee, kRien, kTexteValeur>()};
constexpr DescSyntaxe k537[] = {
    SyntaxeVariable<Fonction::kTimedErrorBox, BoiteErreurDelai, kRien, kCentiemes, kOptionalTextValue>(),
    Syntaxe<Fonction::kTimedErrorBox, BoiteErreurDerniereDelai, kRien, kEntier>()};
constexpr DescSyntaxe k538[] = {
    SyntaxeVariable<Fonction::kTimedInformationBox, BoiteInformationDelai, kRien, kCentiemes, kOptionalTextValue>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kInformationBox, k1),
    ox::fn::Ligne(Fonction::kYesNoQuestion, k7, ox::fn::kDrapeauxCourants, 0xC3),
    ox::fn::Ligne(Fonction::kErrorBox, k92),
    ox::fn::Ligne(Fonction::kYesNoCancelQuestion, k93, ox::fn::kDrapeauxCourants, 0xC3),
    ox::fn::Ligne(Fonction::kNextWindowTitle, k97),
    ox::fn::Ligne(Fonction::kCountdown, k200),
    ox::fn::Ligne(Fonction::kFormattedErrorBox, k398),
    ox::fn::Ligne(Fonction::kFormattedInformationBox, k399),
    ox::fn::Ligne(Fonction::kTimedErrorBox, k537),
    ox::fn::Ligne(Fonction::kTimedInformationBox, k538),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleBoites = {"message boxes", kLignes};
}  // namespace ox::fn
