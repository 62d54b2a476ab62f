// The language functions that find windows and controls by name or by their state, answer names, and set what the
// application context holds for every window (tooltip colours).
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <cwchar>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"
#include "controls/container/toolbar_dock.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "draw/tooltips/tooltip.h"
#include "functions/controls/control_names.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_remembered.h"

namespace {

using ox::fn::Fonction;

// Control types that these functions accept.
constexpr int32_t kTypeBarreAncrable = static_cast<int32_t>(ox::ControlType::DockableBar);
constexpr int32_t kTypeHtml = static_cast<int32_t>(ox::ControlType::Html);
constexpr int32_t kTypeTable = static_cast<int32_t>(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = static_cast<int32_t>(ox::ControlType::HierarchicalTable);
// The docking positions of a dockable bar; 4 is refused with its own error.
constexpr int32_t kPositionAncrageMax = 3;
constexpr int32_t kPositionAncrageRefusee = 4;

// The control of a designation when it is of the type, else null after the error with its name and kind.
CChamp* pclChampDuType(CObjetComposante& appelant, CObjet* pclObjet, int32_t nType, uint32_t nErreur) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp != nullptr && pclChamp->nGetType() == nType) return pclChamp;
  CChaine sGenre;
  if (pclChamp != nullptr) pclChamp->sGetTexteHote(sGenre);
  SignaleErreur(appelant, nErreur, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"", sGenre.pszOuVide());
  return nullptr;
}

// The dockable bar of a designation, else null after error 10092.
CChampBarreOutils* pclBarreAncrable(CObjetComposante& appelant, CObjet* pclObjet) {
  return static_cast<CChampBarreOutils*>(
      pclChampDuType(appelant, pclObjet, kTypeBarreAncrable, ox::kErrorNotADockableBar));
}

// A coordinate of the language, in the bar's units, as pixels of its window's client area.
int32_t nCoordonneeBarre(CChampBarreOutils& barre, int32_t nValeur) {
  return barre.nLongueurVersEcran(std::clamp(nValeur, -ox::kLargestLength, ox::kLargestLength));
}

// ---- Bodies

// 120: the text and the control that the application context holds.
void* pclChampRetenu(CObjetComposante& appelant) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclCreeResultatNomReference(appelant,
                                     pclContexte != nullptr ? pclContexte->sGetNomChampCourant().pszOuVide() : L"",
                                     pclContexte != nullptr ? pclContexte->pclGetChampCourant() : nullptr);
}

// 126: the name of the control that the running code's window recorded as about to receive the focus (while the
// control that loses it runs its exit code); the empty text when it records none, a null string without window.
void sNomChampFocusCible(CObjetComposante& appelant, CChaineVM& sResultat) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return;
  sResultat.nAffecte(pszOuVide(pclFenetre->pszGetNomChampFocusDemande()));
}

// 130: whether the control or window of that name exists in the window of the running code.
bool bObjetExiste(CObjetComposante& appelant, const wchar_t* pszNom) {
  if (pszNom == nullptr || pszNom[0] == L'\0') return false;
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return false;
  if (_wcsicmp(pclFenetre->pszGetNom(), pszNom) == 0) return true;
  CConteneurChamps* pclConteneur = pclFenetre->pclGetConteneurEnfants();
  return pclConteneur != nullptr && pclConteneur->pclChercheObjet(pszNom, ox::kFindDescend) != nullptr;
}

// 183: gives a window a new alias, unless a window already answers to it.
bool bChangeAliasFenetre(CObjetComposante& appelant, const wchar_t* pszFenetre, const wchar_t* pszAlias) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszOuVide(pszFenetre));
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorWindowNotFound, pszOuVide(pszFenetre));
    return false;
  }
  if (pclChercheFenetre(appelant, pszOuVide(pszAlias)) != nullptr) return false;
  CChaine sAlias;
  sAlias.Affecte(pszOuVide(pszAlias));
  sAlias.RemplaceCaractere(L'.', L'_');
  pclFenetre->Memorisation().sAlias.AffecteChaine(sAlias);
  return true;
}

// 180 syntax 2: "WINDOW.CONTROL" for a control; a window answers its own name, and nothing answers the empty text.
// Without a reference, the object whose code runs is named.
void sNomCompletChamp(CObjetComposante& appelant, CChaineVM& sResultat, IReferenceChamp* pclReference) {
  CChamp* pclChamp = pclChampDeReference(pclReferenceOuCourante(appelant, pclReference));
  if (pclChamp == nullptr) {
    sResultat.nAffecte(L"");
    return;
  }
  CFenetre* pclFenetre = pclFenetreDeChamp(pclChamp);
  if (pclFenetre == nullptr || pclChamp == static_cast<CChamp*>(pclFenetre)) {
    sResultat.nAffecte(pszOuVide(pclChamp->pszGetNom()));
    return;
  }
  CChaine sNom;
  sNom.AjouteFormate(L"%s.%s", pszOuVide(pclFenetre->pszGetNom()), pszOuVide(pclChamp->pszGetNom()));
  sResultat.nAffecte(sNom.pszOuVide());
}

// Answers of 180 syntax 1: the image is set; another error stands in the error record; no element or no control.
constexpr int32_t kImageChangee = 0;
constexpr int32_t kImageErreur = 19;
constexpr int32_t kImageSansElement = 16;

// 180 syntax 1: the referenced control's image (its property 52) becomes the named image. A control that takes no
// image records 10075 with the name, as does any failure of the image's setting.
int32_t nSetNomImage(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszImage) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) return kImageSansElement;
  if (pclElement->pclCommeColonne() != nullptr) {
    // A column's image is its column image, drawn in its title.
    CValeur image(pszOuVide(pszImage));
    return pclElement->bSetProprieteParId(Property::ImageReference, image, appelant.pclGetErreur()) ? kImageChangee
                                                                                                    : kImageErreur;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  if (pclChamp == nullptr) return kImageSansElement;
  CValeur image(pszOuVide(pszImage));
  if (pclChamp->bSetProprieteParId(Property::Image, image, appelant.pclGetErreur())) return kImageChangee;
  SignaleErreur(appelant, ox::kErrorLinkInvalid, pszOuVide(pszImage));
  return kImageErreur;
}

// 180 syntax 3: the image of the referenced table column, given by its index; anything else is left as it is.
int32_t nSetImageColonne(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nImage) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr || pclElement->pclCommeColonne() == nullptr) return 0;
  CChaine sImage;
  sImage.AjouteFormate(L"%d", nImage);
  CValeur image(sImage.pszOuVide());
  pclElement->bSetProprieteParId(Property::ImageReference, image, appelant.pclGetErreur());
  return 0;
}

// The table column of the running code's window that a name designates; null for any other object.
CObjet* pclColonneFenetreCourante(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr || pszNom == nullptr) return nullptr;
  CObjet* pclObjet = pclFenetre->pclChercheObjet(pszNom, ox::kFindIndexOnly);
  return pclObjet != nullptr && pclObjet->pclCommeColonne() != nullptr ? pclObjet : nullptr;
}

// The index that a column's full name carries: the decimal number after its first '[', else after its first '_';
// 1 when it has neither.
int32_t nIndiceDansNom(const wchar_t* pszNom) {
  const wchar_t* pszIndice = wcschr(pszNom, L'[');
  if (pszIndice == nullptr) pszIndice = wcschr(pszNom, L'_');
  if (pszIndice == nullptr) return 1;
  return static_cast<int32_t>(wcstol(pszIndice + 1, nullptr, 10));
}

// 184 syntax 1: the index of the focused control when its full name designates a table column of the running code's
// window; -1 for any other control, or without one.
int32_t nIndiceChampFocus(CObjetComposante& appelant) {
  CChaine sNom;
  CChamp* pclChamp = nullptr;
  NomChampFocus(appelant, sNom, pclChamp);
  if (sNom.bVide() || pclColonneFenetreCourante(appelant, sNom.pszOuVide()) == nullptr) return -1;
  return nIndiceDansNom(sNom.pszOuVide());
}

// 184 syntax 2: the current column + 1 of a table or tree table; -1 for any other control.
int32_t nIndiceColonneCourante(CObjetComposante&, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp == nullptr) return -1;
  const int32_t nType = pclChamp->nGetType();
  if (nType != kTypeTable && nType != kTypeTableHierarchique) return -1;
  CChampTable* pclTable = pclChamp->pclGetChampTable();
  CColonne* pclColonne = pclTable != nullptr ? pclTable->pclGetColonneEnCours() : nullptr;
  return pclColonne != nullptr ? pclTable->nGetIndiceColonne(pclColonne) + 1 : 0;
}

// 193 and 208: a window's pending paint messages are processed and it is updated.
void MetAJourFenetre(CObjetComposante& appelant, const wchar_t* pszFenetre) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszFenetre);
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorWindowNotFound, pszFenetre);
    return;
  }
  if (HWND hFenetre = pclFenetre->hGetHwnd()) {
    MSG msg;
    while (PeekMessageW(&msg, hFenetre, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
    UpdateWindow(hFenetre);
  }
}
void MetAJourFenetreCourante(CObjetComposante& appelant) { MetAJourFenetre(appelant, L""); }
void MetAJourFenetreNommee(CObjetComposante& appelant, CChaineVM sFenetre) {
  MetAJourFenetre(appelant, sFenetre.pszTexte());
}

// 203: the tooltip colours of every window.
void SetCouleursInfoBulles(CObjetComposante&, int32_t nTexte, int32_t nFond) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return;
  pclContexte->SetCouleursInfoBulle(static_cast<uint32_t>(nTexte), static_cast<uint32_t>(nFond));
  ox::ReferenceSnapshot<CFenetre> fenetres;
  pclContexte->CopieListe(fenetres, nullptr);
  for (CFenetre* pclFenetre : fenetres)
    if (CInfoBulle* pclInfoBulle = pclFenetre->pclGetInfoBulle())
      pclInfoBulle->SetCouleurs(static_cast<uint32_t>(nFond), static_cast<uint32_t>(nTexte));
}

// 204: the name of a window's first control in the tab order (the running code's window for the empty name); a null
// string when it has none.
void sPremierChampFenetre(CObjetComposante& appelant, CChaineVM& sResultat, const wchar_t* pszFenetre) {
  pszFenetre = pszOuVide(pszFenetre);
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszFenetre);
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorWindowNotFound, pszFenetre);
    return;
  }
  CConteneurChamps* pclConteneur = pclFenetre->pclGetConteneurEnfants();
  CChamp* pclPremier = pclConteneur != nullptr ? pclConteneur->pclGetPremierOrdre() : nullptr;
  if (pclPremier != nullptr) sResultat.nAffecte(pszOuVide(pclPremier->pszGetNom()));
}
void sPremierChampFenetreCourante(CObjetComposante& appelant, CChaineVM& sResultat) {
  sPremierChampFenetre(appelant, sResultat, L"");
}
void sPremierChampFenetreNommee(CObjetComposante& appelant, CChaineVM& sResultat, CChaineVM sFenetre) {
  sPremierChampFenetre(appelant, sResultat, sFenetre.pszTexte());
}

// 210 to 212: dockable bars; 213: HTML controls.
// 210: where the bar is (0 to 3 an edge, 4 floating).
int32_t nEtatBarreAncrable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampBarreOutils* pclBarre = pclBarreAncrable(appelant, pclObjet);
  return pclBarre != nullptr ? pclBarre->nGetPosition() : 0;
}
// 211: docks the bar at an edge, placed along it at (x, y) of its window's client area.
void AncreBarre(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPosition, int32_t x, int32_t y) {
  CChampBarreOutils* pclBarre = pclBarreAncrable(appelant, pclObjet);
  if (pclBarre == nullptr) return;
  if (nPosition == kPositionAncrageRefusee) {
    SignaleErreur(appelant, ox::kErrorDockingNotAllowed, nPosition);
    return;
  }
  if (nPosition < 0 || nPosition > kPositionAncrageMax) {
    SignaleErreur(appelant, ox::kErrorInvalidValue, nPosition);
    return;
  }
  pclBarre->AncreEnPoint(nPosition, nCoordonneeBarre(*pclBarre, x), nCoordonneeBarre(*pclBarre, y));
}
void AncreBarre0(CObjetComposante& a, CObjet* o) { AncreBarre(a, o, 0, 0, 0); }
void AncreBarre1(CObjetComposante& a, CObjet* o, int32_t p) { AncreBarre(a, o, p, 0, 0); }
void AncreBarre2(CObjetComposante& a, CObjet* o, int32_t p, int32_t x) { AncreBarre(a, o, p, x, 0); }
// 212: floats the bar with its frame at (x, y) of its window's client area; a floating bar's frame moves there.
void PlaceBarre(CObjetComposante& appelant, CObjet* pclObjet, int32_t x, int32_t y) {
  CChampBarreOutils* pclBarre = pclBarreAncrable(appelant, pclObjet);
  if (pclBarre == nullptr) return;
  x = nCoordonneeBarre(*pclBarre, x);
  y = nCoordonneeBarre(*pclBarre, y);
  if (pclBarre->bFlottante())
    pclBarre->PlaceFenetre(x, y);
  else
    pclBarre->FlotteEn(x, y);
}
void PlaceBarre0(CObjetComposante& a, CObjet* o) { PlaceBarre(a, o, 0, 0); }
void PlaceBarre1(CObjetComposante& a, CObjet* o, int32_t x) { PlaceBarre(a, o, x, 0); }
void CommandeHtml(CObjetComposante& appelant, CObjet* pclObjet, int32_t) {
  if (pclChampDuType(appelant, pclObjet, kTypeHtml, ox::kErrorNotAnHtmlControl) == nullptr) return;
  // TODO(hosted): the HTML control's command (error 10042 outside its range).
  SignaleErreur(appelant, ox::kErrorNotAvailable, L"");
}

// 225: the control that had the focus before the current one in the running code's window, {its name, reference}.
// While a window forces the focus, the current control stands for it, by its full name, when the application has a
// main window.
void* pclChampPrecedent(CObjetComposante& appelant) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return pclCreeResultatNomReference(appelant, L"", nullptr);
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr || pclContexte->hGetFocusForce() == nullptr) {
    CChamp* pclPrecedent = pclFenetre->FocusFenetre().pclChampPrecedent;
    return pclCreeResultatNomReference(appelant, pclPrecedent != nullptr ? pszOuVide(pclPrecedent->pszGetNom()) : L"",
                                       pclPrecedent);
  }
  CChamp* pclCourant = pclGetFenetrePrincipale() != nullptr ? pclFenetre->pclGetChampEnCours() : nullptr;
  if (pclCourant == nullptr) return pclCreeResultatNomReference(appelant, L"", nullptr);
  CChaine sNom;
  NomCompletChamp(appelant, *pclCourant, sNom);
  return pclCreeResultatNomReference(appelant, sNom.pszOuVide(), pclCourant);
}

// 31: the system window handle of the window of the running code (0 without one), or of a reference's element.
OXMOT hFenetreDuCode(CObjetComposante& appelant) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  return pclFenetre != nullptr ? reinterpret_cast<OXMOT>(pclFenetre->hGetHwnd()) : 0;
}
OXMOT hFenetreDeReference(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclReference == nullptr) return hFenetreDuCode(appelant);
  CObjet* pclElement = pclReference->pclGetElement();
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszOuVide(pclReference->pszGetNom()), L"?");
    return 0;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  return pclChamp != nullptr ? reinterpret_cast<OXMOT>(pclChamp->hGetHwnd()) : 0;
}

// 31, syntax 3: the system window handle of a part of the referenced control.
enum PartieChamp : int32_t {
  kPartieSaisieCombo = 1,
  kPartieListeCombo = 2,
  kPartiePremiereBarre = 3,
  kPartieSecondeBarre = 4,
  kPartieBarreMiseEnForme = 5,
};
OXMOT nGetHandlePartieChamp(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nPartie) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) {
    const wchar_t* pszNom = pclReference != nullptr ? pclReference->pszGetNom() : nullptr;
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszNom != nullptr ? pszNom : L"?", L"?");
    return 0;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  const auto handle = [](CChamp* pclPartie) {
    return pclPartie != nullptr ? reinterpret_cast<OXMOT>(pclPartie->hGetHwnd()) : OXMOT{0};
  };
  switch (nPartie) {
    case kPartieSaisieCombo:
    case kPartieListeCombo: {
      // The combo box with a table as its drop-down answers its table as its list part.
      auto* pclCombo = dynamic_cast<CChampCombo*>(pclChamp);
      if (pclCombo == nullptr) return 0;
      return nPartie == kPartieSaisieCombo ? handle(pclCombo->pclGetSaisie()) : handle(pclCombo->pclGetListe());
    }
    case kPartiePremiereBarre:
      return pclChamp != nullptr ? handle(pclChamp->pclGetBarreDefilement(ox::kScrollBarHorizontal)) : 0;
    case kPartieSecondeBarre:
      return pclChamp != nullptr ? handle(pclChamp->pclGetBarreDefilement(ox::kScrollBarVertical)) : 0;
    case kPartieBarreMiseEnForme:
      // The window's formatting bar, while it is up for this rich-text or HTML edit.
      return reinterpret_cast<OXMOT>(ox::hFenetreBarreRTFDe(pclChamp));
    default:
      return handle(pclChamp);
  }
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kTexte = ox::arg::kText, kChaine = ox::arg::kString79;
constexpr uint32_t kNom = ox::arg::kWindowName, kDesignation = ox::arg::kControlDesignation;
constexpr uint32_t kListe = ox::arg::kValueList;

constexpr uint32_t kPoignee = ox::arg::kSystemInteger;
constexpr DescSyntaxe k31[] = {
    Syntaxe<Fonction::kWindowHandle, hFenetreDuCode, kPoignee>(),
    Syntaxe<Fonction::kWindowHandle, hFenetreDeReference, kPoignee, kControlReference1000>(),
    Syntaxe<Fonction::kWindowHandle, nGetHandlePartieChamp, kPoignee, kControlReference1000, kEntier>()};
constexpr DescSyntaxe k120[] = {Syntaxe<Fonction::kPendingControl, pclChampRetenu, kListe>()};
constexpr DescSyntaxe k126[] = {Syntaxe<Fonction::kFocusTargetName, sNomChampFocusCible, kChaine>()};
constexpr DescSyntaxe k130[] = {Syntaxe<Fonction::kControlExists, bObjetExiste, kBooleen, kTexte>()};
constexpr DescSyntaxe k180[] = {
    Syntaxe<Fonction::kControlFullName, nSetNomImage, kEntier, kControlReference, kTexte>(),
    Syntaxe<Fonction::kControlFullName, sNomCompletChamp, kChaine, kControlReference>(),
    Syntaxe<Fonction::kControlFullName, nSetImageColonne, kEntier, kControlReference, kEntier>()};
constexpr DescSyntaxe k183[] = {Syntaxe<Fonction::kWindowAlias, bChangeAliasFenetre, kBooleen, kTexte, kTexte>()};
constexpr DescSyntaxe k184[] = {Syntaxe<Fonction::kControlIndex, nIndiceChampFocus, kEntier>(),
                                Syntaxe<Fonction::kControlIndex, nIndiceColonneCourante, kEntier, kDesignation>()};
constexpr DescSyntaxe k193[] = {Syntaxe<Fonction::kUpdateWindow, MetAJourFenetreCourante, kRien>(),
                                Syntaxe<Fonction::kUpdateWindow, MetAJourFenetreNommee, kRien, kNom>()};
constexpr DescSyntaxe k203[] = {Syntaxe<Fonction::kTooltipColours, SetCouleursInfoBulles, kRien, kEntier, kEntier>()};
constexpr DescSyntaxe k204[] = {Syntaxe<Fonction::kFirstControl, sPremierChampFenetreCourante, kChaine>(),
                                Syntaxe<Fonction::kFirstControl, sPremierChampFenetreNommee, kChaine, kNom>()};
constexpr DescSyntaxe k210[] = {Syntaxe<Fonction::kDockableBarState, nEtatBarreAncrable, kEntier, kDesignation>()};
constexpr DescSyntaxe k211[] = {
    Syntaxe<Fonction::kDockableBarDock, AncreBarre0, kRien, kDesignation>(),
    Syntaxe<Fonction::kDockableBarDock, AncreBarre1, kRien, kDesignation, kEntier>(),
    Syntaxe<Fonction::kDockableBarDock, AncreBarre2, kRien, kDesignation, kEntier, kEntier>(),
    Syntaxe<Fonction::kDockableBarDock, AncreBarre, kRien, kDesignation, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k212[] = {
    Syntaxe<Fonction::kDockableBarPlace, PlaceBarre0, kRien, kDesignation>(),
    Syntaxe<Fonction::kDockableBarPlace, PlaceBarre1, kRien, kDesignation, kEntier>(),
    Syntaxe<Fonction::kDockableBarPlace, PlaceBarre, kRien, kDesignation, kEntier, kEntier>()};
constexpr DescSyntaxe k213[] = {Syntaxe<Fonction::kHtmlCommand, CommandeHtml, kRien, kDesignation, kEntier>()};
constexpr DescSyntaxe k225[] = {Syntaxe<Fonction::kPreviousControl, pclChampPrecedent, kListe>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kWindowHandle, k31),      ox::fn::Ligne(Fonction::kPendingControl, k120),
    ox::fn::Ligne(Fonction::kFocusTargetName, k126),  ox::fn::Ligne(Fonction::kControlExists, k130),
    ox::fn::Ligne(Fonction::kControlFullName, k180),  ox::fn::Ligne(Fonction::kWindowAlias, k183),
    ox::fn::Ligne(Fonction::kControlIndex, k184),     ox::fn::Ligne(Fonction::kUpdateWindow, k193),
    ox::fn::Ligne(Fonction::kUpdateWindowTwin, k193), ox::fn::Ligne(Fonction::kTooltipColours, k203),
    ox::fn::Ligne(Fonction::kFirstControl, k204),     ox::fn::Ligne(Fonction::kDockableBarState, k210),
    ox::fn::Ligne(Fonction::kDockableBarDock, k211),  ox::fn::Ligne(Fonction::kDockableBarPlace, k212),
    ox::fn::Ligne(Fonction::kHtmlCommand, k213),      ox::fn::Ligne(Fonction::kPreviousControl, k225),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleRecherche = {"window and control lookups", kLignes};
}  // namespace ox::fn
