// The language functions that open a window as the pop-up of the control whose code runs, glued to that control or to
// another one of its window, and wait for it to close.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "core/text/host_texts.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {

using ox::fn::Fonction;

// The option bit of 239 that makes the call's third argument designate the anchor.
constexpr uint32_t kOptionAncreDesignee = 0x8;
// The argument that designates the anchor, and the first parameter of the pop-up with and without it.
constexpr int32_t kArgumentAncre = 3;
constexpr int32_t kPremierParametre = 2;
constexpr int32_t kPremierParametreOption = 3;
constexpr int32_t kPremierParametreAncre = 4;
// Host messages of error 10019: no window runs the calling code; no control of that name is in its window.
constexpr uint32_t kMessageSansFenetre = 3557;
constexpr uint32_t kMessageAncreInconnue = 988;
// The VM's type code of a text.
constexpr uint16_t kCodeTexte = static_cast<uint16_t>(ox::TypeCode::kHeapTextW);

CChaine sTexteHote(uint32_t nMessage) {
  CChaine sTexte;
  bChargeTexteHote(&gstDescripteurModule, nMessage, sTexte);
  return sTexte;
}

// The window that holds a control, the window itself for a window.
CFenetre* pclFenetreDe(CChamp& champ) {
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(&champ)) return pclFenetre;
  return champ.pclGetFenetreMere();
}

// Opens the window of that name as a pop-up of the control whose code runs, glued to the anchor (the named control of
// that window, the given control, else the calling control), runs its modal loop and answers its return value.
void OuvreFenetrePopupSur(CObjetComposante& appelant, CValeur& resultat, const wchar_t* pszNom, uint32_t nOptions,
                          int32_t nPremierParametre, const wchar_t* pszAncre, CChamp* pclAncre) {
  CChamp* pclAppelant = pclGetChampCourant(appelant, ox::fn::kChampSeul);
  CFenetre* pclFenetre = nullptr;
  bool bAncreInconnue = false;
  if (pclAppelant != nullptr) {
    pclFenetre = pclFenetreDe(*pclAppelant);
    if (pclFenetre != nullptr && pclAncre == nullptr && pszAncre != nullptr && *pszAncre != 0) {
      pclAncre = pclFenetre->Conteneur().pclChercheParNom(pszAncre);
      if (pclAncre == nullptr) {
        pclFenetre = nullptr;
        bAncreInconnue = true;
      }
    }
  } else {
    // The code of a component: the window that runs it.
    pclFenetre = pclGetFenetreCourante(appelant);
  }
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclFenetre == nullptr && (pclContexte == nullptr || !pclContexte->bEstOuvertureSansFenetre())) {
    if (bAncreInconnue) {
      CChaine sTexte;
      if (!bFormateMessageHote(&gstDescripteurModule, kMessageAncreInconnue, &sTexte, pszAncre)) sTexte.Vide();
      SignaleErreur(appelant, ox::kErrorDescriptionNotFound, pszNom, sTexte.pszOuVide());
    } else {
      SignaleErreur(appelant, ox::kErrorDescriptionNotFound, pszNom, sTexteHote(kMessageSansFenetre).pszOuVide());
    }
    return;
  }

  CFenetre* pclPopup = pclCreeFenetreTitree(&appelant, pszNom, pclFenetre);
  if (pclPopup == nullptr) return;
  // The code of a table column opens the pop-up for the table that holds the column.
  CChamp* pclOuvreur =
      pclAppelant != nullptr ? pclAppelant : pclGetChampCourant(appelant, ox::fn::kChampOuTableDeColonne);
  pclPopup->DeclarePopup(pclOuvreur, nOptions, pclAncre);
  const ox::Reference<CChamp> ouvreur(pclOuvreur);
  if (pclContexte != nullptr) pclContexte->SetCreationPopup(1);
  try {
    OuvreObjetFenetre(&appelant, *pclPopup, nPremierParametre, appelant.pclGetVM(), false);
  } catch (...) {
    if (gpclContexteApplication != nullptr) gpclContexteApplication->SetCreationPopup(0);
    pclPopup->nLibereReference();
    throw;
  }
  if (gpclContexteApplication != nullptr) gpclContexteApplication->SetCreationPopup(0);
  if (pclPopup->hGetHwnd()) pclPopup->BoucleModale();
  resultat = pclPopup->Liens().valeurFenetre;
  pclPopup->nLibereReference();
}

// 238: the pop-up glued to the calling control.
void OuvreFenetrePopup(CObjetComposante& appelant, CValeur& resultat, CChaineVM sNom) {
  OuvreFenetrePopupSur(appelant, resultat, sNom.pszTexte(), 0, kPremierParametre, nullptr, nullptr);
}

// The number of the call's arguments, counted up to `nJusqua`.
int32_t nArgumentsJusqua(CObjetComposante& appelant, int32_t nJusqua) {
  int32_t n = 0;
  for (CValeur valeur; n < nJusqua && bLitParametreAppel(appelant, n + 1, valeur); valeur = CValeur()) ++n;
  return n;
}

// 239: with an option word; with bit 8 the third argument designates the anchor, a control or its name.
void OuvreFenetrePopupOption(CObjetComposante& appelant, CValeur& resultat, CChaineVM sNom, int32_t nOptionsAppel) {
  const uint32_t nOptions = static_cast<uint32_t>(nOptionsAppel);
  if (!(nOptions & kOptionAncreDesignee)) {
    OuvreFenetrePopupSur(appelant, resultat, sNom.pszTexte(), nOptions, kPremierParametreOption, nullptr, nullptr);
    return;
  }
  const int32_t nArguments = nArgumentsJusqua(appelant, kArgumentAncre);
  if (nArguments < kArgumentAncre) {
    SignaleErreur(appelant, ox::kErrorArgumentMissing, nArguments, kArgumentAncre);
    resultat = CValeur(L"");
    return;
  }
  CChamp* pclAncre = nullptr;
  CChaine sAncre;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (IReferenceChamp* pclReference =
          pclVM != nullptr ? pclVM->pclGetParametreReference(kArgumentAncre, nArguments, ox::arg::kControlReference,
                                                             appelant.pclGetErreur())
                           : nullptr) {
    pclAncre = pclChampDeReference(pclReference);
    if (pclAncre != nullptr) sAncre.Affecte(pclAncre->pszGetNom());
    pclReference->nLibere();
  } else {
    CValeur valeur;
    if (bLitParametreAppel(appelant, kArgumentAncre, valeur) && valeur.nConvertitType(kCodeTexte) == 0) {
      const wchar_t* psz = nullptr;
      if (valeur.Conv().nGetTexteW(&psz) == 0) sAncre.Affecte(pszOuVide(psz));
    }
  }
  if (sAncre.bVide() && pclAncre == nullptr) {
    SignaleErreur(appelant, ox::kErrorTextArgument, kArgumentAncre);
    resultat = CValeur(L"");
    return;
  }
  OuvreFenetrePopupSur(appelant, resultat, sNom.pszTexte(), nOptions, kPremierParametreAncre, sAncre.pszOuVide(),
                       pclAncre);
}

using ox::fn::SyntaxeVariable;
constexpr uint32_t kValeur = ox::arg::kTypedValue, kEntier = ox::arg::kInteger;
constexpr uint32_t kNom = ox::arg::kWindowName;

constexpr DescSyntaxe k238[] = {SyntaxeVariable<Fonction::kOpenPopupWindow, OuvreFenetrePopup, kValeur, kNom>()};
constexpr DescSyntaxe k239[] = {
    SyntaxeVariable<Fonction::kOpenPopupWindowWithOption, OuvreFenetrePopupOption, kValeur, kNom, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kOpenPopupWindow, k238),
    ox::fn::Ligne(Fonction::kOpenPopupWindowWithOption, k239),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamillePopups = {"popups", kLignes};
}  // namespace ox::fn
