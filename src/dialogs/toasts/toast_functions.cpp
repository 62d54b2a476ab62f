// The language functions that show a toast over the current window and close every toast.
#include <stdint.h>

#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "dialogs/toasts/toast_window.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"

namespace {

using ox::fn::Fonction;

// Display times of the language: 0 and 1 name the short and the long delay; above 100, hundredths of a second.
constexpr int32_t kDureeCourte = 0, kDureeLongue = 1;
constexpr int32_t kDureeCourteMs = 3000, kDureeLongueMs = 5000;
constexpr int32_t kCentiemesMin = 100;
constexpr int32_t kMillisecondesParCentieme = 10;
constexpr int32_t kPlacementDefaut = 2;
constexpr int32_t kAbsent = -1;

// The toast's owner: the current window (for an MDI child, the application's first active window), climbed to its
// top-level window.
HWND hProprietaireToast(CFenetre* pclFenetre) {
  if (pclFenetre != nullptr && pclFenetre->Mdi().bFilleMdi() && pclFenetre->Mdi().pclPremierActif != nullptr)
    pclFenetre = pclFenetre->Mdi().pclPremierActif;
  HWND h = pclFenetre != nullptr ? pclFenetre->hGetHwnd() : nullptr;
  while (h != nullptr && (GetWindowLongW(h, GWL_STYLE) & WS_CHILD) != 0 && GetParent(h) != nullptr) h = GetParent(h);
  return h;
}

void AfficheToast(CObjetComposante& appelant, const wchar_t* pszTexte, int32_t nDuree, int32_t nPosition,
                  int32_t nQuatrieme, int32_t nCouleur) {
  int32_t nMillisecondes = 0;
  if (nDuree == kDureeCourte) {
    nMillisecondes = kDureeCourteMs;
  } else if (nDuree == kDureeLongue) {
    nMillisecondes = kDureeLongueMs;
  } else if (nDuree > kCentiemesMin) {
    nMillisecondes = static_cast<int32_t>(std::min<int64_t>(int64_t{nDuree} * kMillisecondesParCentieme, INT32_MAX));
  } else {
    SignaleErreur(appelant, ox::kErrorInvalidValue, nDuree);
    return;
  }
  auto* pclToast = new CFenetreToast();
  pclToast->sMessage.Affecte(pszTexte != nullptr ? pszTexte : L"");
  pclToast->nDuree = nMillisecondes;
  pclToast->nPlacement1 = nPosition == kAbsent ? kPlacementDefaut : nPosition;
  pclToast->nPlacement2 = nQuatrieme;
  CFenetre* pclCourante = pclGetFenetreCouranteOuProjet(appelant);
  pclToast->hProprietaire = hProprietaireToast(pclCourante);
  // Code of a control shown in an internal window for a host control: the host's window owns the toast, and the
  // application keeps it as the owner of every later one.
  CChamp* pclHote = nullptr;
  if (CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampOuTableDeColonne);
      pclChamp && pclChamp->bChercheHote(pclHote)) {
    if (CFenetre* pclFenetreHote = pclHote->pclGetFenetreMere(); pclFenetreHote && pclFenetreHote->hGetHwnd()) {
      pclToast->hProprietaire = pclFenetreHote->hGetHwnd();
      if (gpclContexteApplication != nullptr && gpclContexteApplication->hGetProprietaireToasts() == nullptr)
        gpclContexteApplication->SetProprietaireToasts(pclFenetreHote->hGetHwnd());
    }
  }
  // The owner that hosted code gave the toasts once wins.
  if (gpclContexteApplication != nullptr && gpclContexteApplication->hGetProprietaireToasts() != nullptr)
    pclToast->hProprietaire = gpclContexteApplication->hGetProprietaireToasts();
  // Without a colour, a toast over a window of the windows' default background, with no colour of its own, takes
  // that background as a plain colour; otherwise the toast keeps its own.
  if (nCouleur == kAbsent && pclCourante != nullptr && !pclCourante->bCouleurFondPropre()) {
    uint32_t nFond = 0;
    pclCourante->GetCouleurFondFenetre(nFond);
    if (nFond == ox::kCouleur3DFace) nCouleur = static_cast<int32_t>(nCouleurRGB(nFond));
  }
  pclToast->nCouleur = nCouleur;
  pclToast->Affiche(appelant.pclGetVM());
  pclToast->nLibereReference();
}

void Toast(CObjetComposante& a, const wchar_t* t, int32_t d) { AfficheToast(a, t, d, kAbsent, kAbsent, kAbsent); }
void ToastPlace(CObjetComposante& a, const wchar_t* t, int32_t d, int32_t p) {
  AfficheToast(a, t, d, p, kAbsent, kAbsent);
}
void ToastPlaceQuatrieme(CObjetComposante& a, const wchar_t* t, int32_t d, int32_t p, int32_t q) {
  AfficheToast(a, t, d, p, q, kAbsent);
}
void ToastCouleur(CObjetComposante& a, const wchar_t* t, int32_t d, int32_t p, int32_t q, int32_t c) {
  AfficheToast(a, t, d, p, q, c);
}
void ToastTexte(CObjetComposante& a, const wchar_t* t) { AfficheToast(a, t, kDureeCourte, kAbsent, kAbsent, kAbsent); }

// Closes every toast of the application; a popup window that opened them stays open.
void FermeToutesToasts(CObjetComposante&) {
  std::vector<CFenetreToast*> toasts;
  ListeToasts(toasts);
  for (CFenetreToast* pclToast : toasts) {
    pclToast->Ferme();
    pclToast->nLibereReference();
  }
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = 0x0, kEntier = 0x8;

constexpr DescSyntaxe k453[] = {
    Syntaxe<Fonction::kToast, Toast, kRien, kOptionalTextValue, kDefaultButton>(),
    Syntaxe<Fonction::kToast, ToastPlace, kRien, kOptionalTextValue, kDefaultButton, kEntier>(),
    Syntaxe<Fonction::kToast, ToastPlaceQuatrieme, kRien, kOptionalTextValue, kDefaultButton, kEntier, kEntier>(),
    Syntaxe<Fonction::kToast, ToastCouleur, kRien, kOptionalTextValue, kDefaultButton, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kToast, ToastTexte, kRien, kOptionalTextValue>()};
constexpr DescSyntaxe k503[] = {Syntaxe<Fonction::kCloseToasts, FermeToutesToasts, kRien>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kToast, k453),
    ox::fn::Ligne(Fonction::kCloseToasts, k503),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleToasts = {"toasts", kLignes};
}  // namespace ox::fn
