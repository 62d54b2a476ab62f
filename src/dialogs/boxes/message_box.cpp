#include "dialogs/boxes/message_box.h"

#include <ox220obj/functions.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/box_entry.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "dialogs/boxes/box_countdown.h"
#include "dialogs/boxes/box_hook.h"
#include "dialogs/boxes/dialog_box.h"
#include "draw/markup/markup_drawing.h"
#include "functions/frame/lookups.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_title.h"

namespace {

constexpr const wchar_t* kNomBoiteMessage = L"OmbrixMessageBox";
// The VM's window-opening function, which opens a window of the project modally with pushed parameters.
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr int32_t kParametresBoiteMessage = 5;

constexpr uint32_t kStyleErreur = 0x10;
constexpr uint32_t kStyleOuiNonAvertissement = 0x34;
constexpr uint32_t kStyleOuiNonAvertissementNon = 0x134;
constexpr uint32_t kStyleAvertissement = 0x30;
constexpr uint32_t kStyleOkAnnulerAvertissement = 0x31;
constexpr uint32_t kDefautDeuxieme = 0x100;
constexpr uint32_t kDefautTroisieme = 0x200;
constexpr uint32_t kJeuBoutons = 0x3;

constexpr wchar_t kDebutBalise = L'\x1B';  // a title with markup
// The markup text read as plain text, its tags left out.
constexpr uint32_t kModeTexteSimple = 0x1000;

// The top-level ancestor of a window, climbing through child windows only.
HWND hAncetreSommet(HWND hFenetre) {
  while (hFenetre != nullptr && (GetWindowLongW(hFenetre, GWL_STYLE) & WS_CHILD) != 0) hFenetre = GetParent(hFenetre);
  return hFenetre;
}

// Holds a counted reference on a window for the time of a box.
class FenetreTenue {
 public:
  explicit FenetreTenue(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {
    if (m_pclFenetre != nullptr) m_pclFenetre->AjouteReference();
  }
  ~FenetreTenue() {
    if (m_pclFenetre != nullptr) m_pclFenetre->nLibereReference();
  }
  FenetreTenue(const FenetreTenue&) = delete;
  FenetreTenue& operator=(const FenetreTenue&) = delete;
  CFenetre* get() const { return m_pclFenetre; }

 private:
  CFenetre* m_pclFenetre;
};

// The context's current window (holds one reference).
void SetFenetreCourante(CContexteApplication& contexte, CFenetre* pclFenetre) {
  if (contexte.pclGetFenetreEnCours() == pclFenetre) return;
  if (pclFenetre != nullptr) pclFenetre->AjouteReference();
  CFenetre* pclAncienne = contexte.pclRemplaceFenetreEnCours(pclFenetre);
  if (pclAncienne != nullptr) pclAncienne->nLibereReference();
}

}  // namespace

int32_t nEntierRetourneBoite(CValeur& resultat) {
  const uint8_t nCode = resultat.nCode();
  const bool bEntier =
      nCode >= static_cast<uint8_t>(ox::TypeCode::kUInt8) && nCode <= static_cast<uint8_t>(ox::TypeCode::kInt64);
  if (!bEntier || resultat.bNull()) return 0;
  if (resultat.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kInt32)) != 0) return 0;
  int32_t n = 0;
  memcpy(&n, resultat.pZone(), sizeof n);
  return n;
}

namespace ox {

void GenreBoiteDepuisStyle(uint32_t nStyle, BoxKind& genre, int32_t& nBoutonDefaut) {
  genre = nStyle == kStyleErreur                                                            ? BoxKind::kError
          : (nStyle == kStyleOuiNonAvertissement || nStyle == kStyleOuiNonAvertissementNon) ? BoxKind::kYesNoWarning
                                                                                            : BoxKind::kInformation;
  nBoutonDefaut = nStyle == kStyleOuiNonAvertissementNon ? 2 : 1;
  if ((nStyle & kJeuBoutons) != 0) {
    genre = BoxKind::kButtons;
    if ((nStyle & kDefautDeuxieme) != 0) nBoutonDefaut = 2;
    if ((nStyle & kDefautTroisieme) != 0) nBoutonDefaut = 3;
  }
  if (nStyle == kStyleAvertissement) genre = BoxKind::kWarning;
  if ((nStyle & ~kDefautDeuxieme) == kStyleOkAnnulerAvertissement) {
    genre = BoxKind::kOkCancelWarning;
    nBoutonDefaut = (nStyle & kDefautDeuxieme) != 0 ? 2 : 1;
  }
}

}  // namespace ox

int32_t pclCreeBoiteMessage(IMachineVirtuelle* pclVM, const wchar_t* pszTitre, const wchar_t* pszTexte, uint32_t nStyle,
                            HWND hProprietaire) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr || !pclContexte->bBoitesPropres() || pclVM == nullptr) return ox::kBoiteNonAffichee;
  ox::BoxKind genre = ox::BoxKind::kInformation;
  int32_t nDefaut = 1;
  ox::GenreBoiteDepuisStyle(nStyle, genre, nDefaut);

  CXError erreur;
  CValeur nom(kNomBoiteMessage);
  CValeur titre(pszTitre != nullptr ? pszTitre : L"");
  CValeur texte(pszTexte != nullptr ? pszTexte : L"");
  CValeur valeurGenre(static_cast<int32_t>(genre));
  CValeur defaut(nDefaut);
  for (const CValeur* pValeur : {&nom, &titre, &texte, &valeurGenre, &defaut})
    pclVM->bEmpileParametre(pValeur, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  if (hProprietaire != nullptr) pclContexte->SetProprietaireBoite(hProprietaire, 0);
  pclContexte->SetOuvertureBoite(1);
  const int32_t nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(),
                                                 kParametresBoiteMessage, &erreur);
  pclContexte->SetProprietaireBoite(nullptr, 0);
  pclContexte->SetOuvertureBoite(0);
  if (nEchec != 0 || erreur.bEchec()) return ox::kBoiteNonAffichee;
  return nEntierRetourneBoite(resultat);
}

HWND hChercheFenetreDependante(HWND hFenetre) {
  if (gpclContexteApplication == nullptr) return nullptr;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  gpclContexteApplication->CopieListe(fenetres, nullptr);
  for (CFenetre* pclFenetre : fenetres) {
    HWND h = pclFenetre->hGetHwnd();
    if (h != nullptr && h != hFenetre && bEstPopupDe(h, hFenetre)) return h;
  }
  return nullptr;
}

int32_t nBoiteMessage(CObjetComposante& appelant, const wchar_t* pszTexte, uint32_t nStyle, HWND hProprietaire,
                      CFenetre* pclFenetre, CDescriptionDialogue* pclDescription, const wchar_t* pszTitre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVMAppelant = appelant.pclGetVM();

  // 1. A host hook may answer in the user's place.
  if (pclContexte != nullptr && pclContexte->pclGetCrochetBoites() != nullptr) {
    const int32_t nCode = pclDescription == nullptr          ? static_cast<int32_t>(nStyle)
                          : bDialogueSaisie(*pclDescription) ? CCrochetBoites::kDialogueSaisie
                                                             : CCrochetBoites::kDialogue;
    int32_t nReponse = 0;
    try {
      if (pclContexte->pclGetCrochetBoites()->bIntercepteBoite(nCode, pclVMAppelant, &nReponse) != 0) return nReponse;
    } catch (const CXError& e) {
      if (CXError* pclErreur = appelant.pclGetErreur()) pclErreur->Affecte(e);
      return nReponse;
    }
  }

  // 2, 3. The focused window, and the window that the box belongs to.
  HWND hFocus = GetFocus();
  HWND hProvisoire = nullptr;
  if (pclFenetre == nullptr) {
    pclFenetre = pclGetFenetreCourante(appelant);
    // Code that runs in an internal window shown for a host control: the host's window owns the box.
    CChamp* pclHote = nullptr;
    if (CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul);
        pclChamp && pclChamp->bChercheHote(pclHote))
      if (CChamp* pclFenetreHote = pclHote->pclGetChampFenetreMere()) hProvisoire = pclFenetreHote->hGetHwnd();
  }

  // 4. The caption: the window's title, else the application's (or the one-shot owner's text).
  CChaine sTitre;
  if (pclFenetre != nullptr) {
    // A window whose opening effect still plays is on screen first.
    if (pclFenetre->nGetNbTraitementsEnCours()) pclFenetre->AttendFinTraitements();
    if (hProvisoire == nullptr) hProvisoire = pclFenetre->hGetHwnd();
    sTitre.Affecte(pclFenetre->pszGetTitre());
    // A title with markup shows the window's plain title, else its text with the markup left out.
    if (wcschr(sTitre.pszOuVide(), kDebutBalise) != nullptr) {
      const CChaine& sTitreSimple = pclFenetre->TitreIcones().sTitreSecondaire;
      CChaine sTexteSimple;
      if (!sTitreSimple.bVide())
        sTexteSimple.AffecteChaine(sTitreSimple);
      else
        CDessinTexteBalise::ExtraitTexte(sTitre.pszOuVide(), sTexteSimple, kModeTexteSimple);
      sTitre.AffecteChaine(sTexteSimple);
    }
  } else if (pclContexte != nullptr) {
    sTitre.Affecte(pclContexte->pszNom());
    if (pclContexte->hGetProprietaireBoite() != nullptr) {
      wchar_t szTexte[512] = {};
      GetWindowTextW(pclContexte->hGetProprietaireBoite(), szTexte, 512);
      sTitre.Affecte(szTexte);
    }
  }

  // 5. The owner.
  const bool bProprietaireUnique = pclContexte != nullptr && pclContexte->hGetProprietaireBoite() != nullptr;
  HWND hProprietaireBoite = hProprietaire != nullptr ? hProprietaire
                            : bProprietaireUnique    ? pclContexte->hGetProprietaireBoite()
                                                     : hProvisoire;

  // 6. Caption overrides: the calling object's pending caption, then the explicit one.
  if (!appelant.sTitreBoiteEnAttente.bVide()) sTitre.AffecteChaine(appelant.sTitreBoiteEnAttente);
  if (pszTitre != nullptr) sTitre.Affecte(pszTitre);

  // 7. The text, cut.
  CChaine sTexte;
  sTexte.Affecte(pszTexte);
  if (sTexte.nLongueur() > ox::kTexteBoiteMax) sTexte.Tronque(ox::kTexteBoiteMax);

  // 8. The countdown.
  CCompteRebours compteRebours;
  const bool bCompteRebours = pclContexte != nullptr && pclContexte->nGetDelaiBoiteMessage() != 0;
  if (bCompteRebours) compteRebours.Demarre(pclContexte->nGetDelaiBoiteMessage());

  // 9. The box's window becomes the current window, unless an internal-window control shows it.
  CFenetre* pclCouranteAvant = nullptr;
  bool bCouranteChangee = false;
  if (pclContexte != nullptr && pclFenetre != nullptr && pclFenetre->Ouverture().nMotHebergement == 0) {
    pclCouranteAvant = pclContexte->pclGetFenetreEnCours();
    if (pclCouranteAvant != nullptr) pclCouranteAvant->AjouteReference();
    SetFenetreCourante(*pclContexte, pclFenetre);
    bCouranteChangee = true;
  }
  if (pclFenetre != nullptr) pclFenetre->SetMasque(false);

  // 10. The box's countdown, the pending control put aside, the current window held.
  CChamp* pclChampEnAttente = nullptr;
  if (pclContexte != nullptr) {
    pclContexte->SetCompteReboursCourant(&compteRebours);
    pclChampEnAttente = pclContexte->SetChampFocusEnAttente(nullptr);
  }
  FenetreTenue courante(pclContexte != nullptr ? pclContexte->pclGetFenetreEnCours() : nullptr);

  // 11. The VM that runs the box: the window's own, unless the box runs on another thread than the window's.
  IMachineVirtuelle* pclVM = pclVMAppelant;
  if (pclFenetre != nullptr) {
    const bool bAutreThread = (pclContexte != nullptr && pclContexte->nGetThreadPrincipal() != 0 &&
                               GetCurrentThreadId() != pclContexte->nGetThreadPrincipal()) ||
                              (pclFenetre->hGetHwnd() != nullptr &&
                               GetWindowThreadProcessId(pclFenetre->hGetHwnd(), nullptr) != GetCurrentThreadId());
    if (!bAutreThread) {
      if (auto* pclVMFenetre = static_cast<IMachineVirtuelle*>(pclFenetre->pclGetContexteExecution()))
        pclVM = pclVMFenetre;
    }
  }

  // 12, 13. The box.
  ReprendChronoCourant();
  // A window masked while it changes would hide the box's owner: every window shows again.
  DemasqueFenetres();
  int32_t nResultat =
      pclDescription != nullptr
          ? pclCreeBoiteDialogue(appelant, pclVM, sTitre.pszOuVide(), sTexte.pszOuVide(), hProprietaireBoite,
                                 *pclDescription, nStyle)
          : pclCreeBoiteMessage(pclVM, sTitre.pszOuVide(), sTexte.pszOuVide(), nStyle, hProprietaireBoite);

  // 14. The context as it was.
  SuspendChronoCourant();
  if (pclContexte != nullptr) {
    pclContexte->SetChampFocusEnAttente(pclChampEnAttente);
    pclContexte->SetCompteReboursCourant(nullptr);
    if (bProprietaireUnique) {
      pclContexte->SetProprietaireBoite(nullptr, 0);
    }
    if (courante.get() != nullptr && IsWindow(courante.get()->hGetHwnd()))
      SetFenetreCourante(*pclContexte, courante.get());
  }

  // 15. No window keeps the mouse.
  if (GetCapture() != nullptr) ReleaseCapture();

  // 16. The system box when the application has no box window of its own.
  if (nResultat == ox::kBoiteNonAffichee && pclDescription == nullptr) {
    if (pclFenetre == nullptr && pclVMAppelant != nullptr) pclVMAppelant->SignaleDebutAttente();
    nResultat = MessageBoxW(hProprietaireBoite, sTexte.pszOuVide(), sTitre.pszOuVide(), nStyle);
    if (pclFenetre == nullptr && pclVMAppelant != nullptr) pclVMAppelant->SignaleFinAttente();
  }

  // 17. The pending caption is used; the countdown ends.
  appelant.sTitreBoiteEnAttente.Vide();
  if (bCompteRebours) compteRebours.Arrete();

  // 18. The focus.
  if (bCouranteChangee) {
    SetFenetreCourante(*pclContexte, pclCouranteAvant);
  } else if (hFocus != nullptr && IsWindow(hFocus)) {
    HWND hSommet = hAncetreSommet(hFocus);
    if (hSommet == nullptr || IsWindowEnabled(hSommet)) {
      SetFocus(hFocus);
    } else if (HWND hDependante = hChercheFenetreDependante(hSommet)) {
      SetFocus(hDependante);
    }
  }
  if (pclCouranteAvant != nullptr) pclCouranteAvant->nLibereReference();

  // 19. The hook learns the outcome.
  if (pclContexte != nullptr && pclContexte->pclGetCrochetBoites() != nullptr)
    pclContexte->pclGetCrochetBoites()->ResultatBoite(nStyle, nResultat);
  return nResultat;
}

int32_t nBoiteMessageOuiNonAnnuler(CObjetComposante& appelant, const wchar_t* pszTexte, uint32_t nStyle) {
  switch (nBoiteMessage(appelant, pszTexte, nStyle, nullptr, nullptr, nullptr, nullptr)) {
    case IDYES:
      return 1;
    case IDNO:
      return 0;
    default:
      return 2;
  }
}

namespace {

// A control's message: the box of its window, run with a calling object of the control's VM.
int32_t nBoiteMessageDeChamp(const wchar_t* pszTexte, uint32_t nStyle, HWND hProprietaire, CChamp* pclFenetre,
                             IMachineVirtuelle* pclVM, const wchar_t* pszTitre) {
  auto* pclAppelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CContexteAppel contexte{};
  contexte.pclVM = pclVM;
  pclAppelant->pclSetContexteAppel(&contexte);
  CFenetre* pclFenetreBoite =
      pclFenetre != nullptr && pclFenetre->nGetType() == static_cast<int32_t>(ox::ControlType::Window)
          ? static_cast<CFenetre*>(pclFenetre)
          : nullptr;
  const int32_t nResultat =
      nBoiteMessage(*pclAppelant, pszTexte, nStyle, hProprietaire, pclFenetreBoite, nullptr, pszTitre);
  pclAppelant->pclSetContexteAppel(nullptr);
  pclAppelant->Detruit(1);
  return nResultat;
}

const bool gbEntreeChamps = (ox::gpfnBoiteMessageChamp = nBoiteMessageDeChamp, true);

}  // namespace

void BoiteInformationChamp(const wchar_t* pszTexte, CChamp* pclChamp) {
  HWND hProprietaire = pclChamp != nullptr ? pclChamp->hGetHwnd() : nullptr;
  CChamp* pclFenetre = pclChamp != nullptr ? pclChamp->pclGetChampFenetreMere() : nullptr;
  if (pclChamp != nullptr && pclChamp->nGetType() == static_cast<int32_t>(ox::ControlType::Window))
    pclFenetre = pclChamp;
  IMachineVirtuelle* pclVM =
      pclChamp != nullptr ? static_cast<IMachineVirtuelle*>(pclChamp->pclGetContexteExecution()) : nullptr;
  nBoiteMessageDeChamp(pszTexte, MB_ICONINFORMATION, hProprietaire, pclFenetre, pclVM, nullptr);
}
