// The language functions that change a control with an animation: show, hide, grey out or reactivate it through a
// transition of its look, capture the look of an area before any changes and play the transition after them, move
// an integer property from one value to another over a time, and switch the application's animations on or off.
#include <stdint.h>

#include <map>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/module/property_names.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_transparency.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

// The state that counts as greyed out or disabled.
constexpr int32_t kEtatGrise = 3;
// The state written to disable a control. When read, state 3 counts as inactive just as this one
// does.
constexpr int32_t kEtatInactif = 4;
constexpr int32_t kEtatActif = 0;
// The kind of the property animation.
constexpr int32_t kEffetPropriete = ox::kTransitionProperty;
// Marks a coordinate or size that the program left out. It is also passed as the index where a
// capture or a transition record asks for one.
constexpr int32_t kAbsent = -1;

bool bAnimationsPossibles() {
  // Without an application context, animations count as off.
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte != nullptr && !pclContexte->bAnimationsCoupees();
}

// The window that draws a control's transitions, when it has a native window.
CChamp* pclFenetreAnimee(CChamp* pclChamp) {
  // A window whose native window does not exist answers null like a missing one, so callers need a
  // single test.
  CChamp* pclFenetre = pclFenetreDeChamp(pclChamp);
  return pclFenetre != nullptr && pclFenetre->hGetHwnd() != nullptr ? pclFenetre : nullptr;
}

// ---- Fixed changes (378, 383, 384, 385)

// Sets one property, through a transition of the control's area when there is an effect and animations are on.
void ChampAnimePropriete(CObjetComposante& appelant, CChamp& champ, Property nPropriete, int32_t nValeur,
                         int32_t nEffet, int32_t nCentiemes) {
  // An internal-window control that holds the controls of its own description is busy: it changes nothing.
  if (const auto* pclInterne = dynamic_cast<const CChampFenInterne*>(&champ); pclInterne && pclInterne->bRetenue())
    return;
  CValeur valeur(nValeur);
  // Effect 0 or less, animations switched off and no native window all lead to the same plain
  // change of the property.
  CChamp* pclFenetre = nEffet > 0 && bAnimationsPossibles() ? pclFenetreAnimee(&champ) : nullptr;
  if (pclFenetre == nullptr) {
    champ.bSetProprieteParId(nPropriete, valeur, appelant.pclGetErreur());
    return;
  }
  RECT rect{};
  // The rectangle is in the window's coordinates because the window, not the control, captures and
  // plays.
  champ.GetRectangleDansFenetre(rect);
  // Setting the property can have effects beyond the control, so the window is guarded and checked
  // again before it is used after the change.
  const ox::KeepAlive garde(*pclFenetre);
  // The old look has to be captured before the property changes; afterwards it could no longer be
  // drawn.
  const bool bCapture = pclFenetre->bCaptureAvantTransition(kAbsent, rect);
  champ.bSetProprieteParId(nPropriete, valeur, appelant.pclGetErreur());
  // A failed capture costs only the animation: the property has already been set.
  if (!bCapture || !garde.Continue()) return;
  ox::EnregAnimation enregistrement;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = ox::nDureeAnimation(nCentiemes);
  pclFenetre->JoueTransition(enregistrement);
}

bool bEstVisible(CChamp& champ) {
  CValeur valeur;
  // A failed read counts as not visible. Showing then still sets the property, while hiding does
  // nothing.
  return champ.bGetProprieteParId(Property::Visible, valeur, nullptr) && nValeurEntier(valeur) != 0;
}

bool bEstInactif(CChamp& champ) {
  CValeur valeur;
  // A failed read counts as active, so disabling still tries to set the state and reactivating
  // does nothing.
  if (!champ.bGetProprieteParId(Property::State, valeur, nullptr)) return false;
  const int32_t nEtat = nValeurEntier(valeur);
  return nEtat == kEtatGrise || nEtat == kEtatInactif;
}

// Used as a template argument, so that each language function gets its own instantiation with the
// plain signature that the syntax table needs.
enum class Changement { kAffiche, kMasque, kInactive, kReactive };

// The present state is read first, so a call that would change nothing, such as hiding a hidden
// control, plays no transition and sets no property.
template <Changement C>
void ChangeChamp(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nEffet, int32_t nCentiemes) {
  // Without a reference, the control whose code runs changes.
  CChamp* pclChamp = pclChampDeReference(pclReferenceOuCourante(appelant, pclReference));
  if (pclChamp == nullptr) return;
  switch (C) {
    case Changement::kAffiche:
      if (!bEstVisible(*pclChamp)) ChampAnimePropriete(appelant, *pclChamp, Property::Visible, 1, nEffet, nCentiemes);
      break;
    case Changement::kMasque:
      if (bEstVisible(*pclChamp)) ChampAnimePropriete(appelant, *pclChamp, Property::Visible, 0, nEffet, nCentiemes);
      break;
    case Changement::kInactive:
      // A control in state 3 already counts as inactive and keeps that state instead of moving to
      // 4.
      if (!bEstInactif(*pclChamp))
        ChampAnimePropriete(appelant, *pclChamp, Property::State, kEtatInactif, nEffet, nCentiemes);
      break;
    case Changement::kReactive:
      // Both inactive states, 3 and 4, go back to 0.
      if (bEstInactif(*pclChamp))
        ChampAnimePropriete(appelant, *pclChamp, Property::State, kEtatActif, nEffet, nCentiemes);
      break;
  }
}
template <Changement C>
void ChangeChampSeul(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  // Effect 0 makes the change immediate, and the duration is then not used.
  ChangeChamp<C>(appelant, pclReference, 0, 0);
}
template <Changement C>
void ChangeChampEffet(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nEffet) {
  // The duration 0 is handed to nDureeAnimation, which decides the length actually played.
  ChangeChamp<C>(appelant, pclReference, nEffet, 0);
}

// ---- Transitions around any changes (386, 387)

// A transition begun by a calling object: under way until it is played, with the object that captured the look.
struct TransitionEnCours {
  // Holds a counted reference from a successful capture until the transition is played or
  // cancelled. Null means that the transition is under way but has nothing to play.
  CChamp* pclObjet = nullptr;  // with a reference
};
// Keyed by the calling object, so each caller has at most one transition under way while different
// callers do not disturb each other. The map is allocated once and not destroyed at exit, which
// keeps it usable whatever the order in which static objects are destroyed.
std::map<CObjetComposante*, TransitionEnCours>& Transitions() {
  static auto* pTransitions = new std::map<CObjetComposante*, TransitionEnCours>;
  return *pTransitions;
}

void AnnuleTransition(CObjetComposante& appelant) {
  auto it = Transitions().find(&appelant);
  if (it == Transitions().end()) return;
  // The pointer is copied out because erasing the entry invalidates the iterator. The entry goes
  // before the object is called, so the map no longer names an object whose reference is being
  // given up.
  CChamp* pclObjet = it->second.pclObjet;
  Transitions().erase(it);
  if (pclObjet != nullptr) {
    pclObjet->AnnuleCaptureTransition();
    pclObjet->nLibereReference();
  }
}

void DebutTransition(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t x, int32_t y, int32_t nLargeur,
                     int32_t nHauteur) {
  // A second start is an error and leaves the first transition, with its captured look, untouched.
  if (Transitions().count(&appelant) != 0) {
    SignaleErreur(appelant, ox::kErrorTransitionUnderWay);
    return;
  }
  // Under way from here, even when nothing is captured.
  TransitionEnCours& transition = Transitions()[&appelant];
  CChamp* pclChamp = pclChampDeReference(pclReferenceOuCourante(appelant, pclReference));
  // The early returns from here on leave an entry with a null object. The matching end then finds
  // it and finishes quietly instead of reporting that no transition is under way.
  if (pclChamp == nullptr || !bAnimationsPossibles()) return;
  CChamp* pclFenetre = pclFenetreAnimee(pclChamp);
  if (pclFenetre == nullptr) return;
  // Paints what is still pending in the parent, so that the capture does not start from an
  // outdated picture.
  if (HWND hParent = GetParent(pclFenetre->hGetHwnd())) UpdateWindow(hParent);
  CChamp* pclCapture = pclFenetre;
  RECT rect{};
  // Only four absent values together select the control's own area; a single given value selects
  // the rectangle branch below.
  if (x == kAbsent && y == kAbsent && nLargeur == kAbsent && nHauteur == kAbsent) {
    pclChamp->GetRectangleDansFenetre(rect);
    // Three cases follow. A shown control with its own native window captures itself, so {40, 30,
    // 140, 80} in the window becomes {0, 0, 100, 50}. The window itself uses its client area. Any
    // other control keeps its rectangle in window coordinates and is captured by the window.
    if (pclChamp != pclFenetre && pclChamp->bEstAffiche() && pclChamp->hGetHwnd() != nullptr) {
      // A control that shows captures itself, in its own coordinates.
      OffsetRect(&rect, -rect.left, -rect.top);
      pclCapture = pclChamp;
    } else if (pclChamp == pclFenetre) {
      GetClientRect(pclFenetre->hGetHwnd(), &rect);
    }
  } else {
    // The right and bottom edges are converted as sums, not as separate sizes: x 10 with width 100
    // converts 10 and 110.
    rect = RECT{pclFenetre->nDpiDepuis96(x), pclFenetre->nDpiDepuis96(y), pclFenetre->nDpiDepuis96(x + nLargeur),
                pclFenetre->nDpiDepuis96(y + nHauteur)};
  }
  if (!pclCapture->bCaptureAvantTransition(kAbsent, rect)) return;
  // The program's own code runs between start and end and may remove the control, so the captured
  // object is kept alive by this reference.
  pclCapture->AjouteReference();
  transition.pclObjet = pclCapture;
}
void DebutTransitionChamp(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  // Four absent values ask for the whole area of the control.
  DebutTransition(appelant, pclReference, kAbsent, kAbsent, kAbsent, kAbsent);
}
void DebutTransitionX(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t x) {
  DebutTransition(appelant, pclReference, x, kAbsent, kAbsent, kAbsent);
}
void DebutTransitionXY(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t x, int32_t y) {
  DebutTransition(appelant, pclReference, x, y, kAbsent, kAbsent);
}
void DebutTransitionXYL(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t x, int32_t y,
                        int32_t nLargeur) {
  DebutTransition(appelant, pclReference, x, y, nLargeur, kAbsent);
}

void FinTransition(CObjetComposante& appelant, int32_t nEffet, int32_t nCentiemes) {
  auto it = Transitions().find(&appelant);
  if (it == Transitions().end()) {
    SignaleErreur(appelant, ox::kErrorNoTransitionUnderWay);
    return;
  }
  CChamp* pclObjet = it->second.pclObjet;
  // Nothing was captured at the start, so there is no picture to play and no reference to release.
  if (pclObjet == nullptr) {
    Transitions().erase(it);
    return;
  }
  // The native window may have gone, or animations may have been switched off, since the start.
  // The cancel looks the entry up by caller, so it has to run before the erase below.
  if (pclObjet->hGetHwnd() == nullptr || !bAnimationsPossibles()) {
    AnnuleTransition(appelant);
    return;
  }
  // From here the local pointer carries the reference that the entry held, and each way out of the
  // function has to release it once.
  Transitions().erase(it);
  if (CChamp* pclFenetre = pclFenetreAnimee(pclObjet);
      pclObjet != pclFenetre && pclFenetre && !pclObjet->bEstAffiche()) {
    // The control hid meanwhile: its window plays the transition over the place it has, from the look that the
    // control captured (the window, painted now, would show the control gone already).
    RECT rect{};
    pclObjet->GetRectangleDansFenetre(rect);
    // Any capture that the window already has is dropped first, because its picture pointer is
    // about to be replaced.
    pclFenetre->AnnuleCaptureTransition();
    ox::PaintState& capture = pclObjet->Peinture();
    // The exchange moves the picture out of the control, so that two paint states never name the
    // same one.
    CDCMemoire* pclAvant = std::exchange(capture.pclImageTransition, nullptr);
    // Copied by value because the paint state belongs to the control, which the release below may
    // delete.
    const RECT rectAvant = capture.rcTransition;
    pclObjet->nLibereReference();
    pclObjet = pclFenetre;
    // The window's reference replaces the control's, so the single release at the end fits both
    // cases.
    pclObjet->AjouteReference();
    if (pclAvant != nullptr) {
      ox::PaintState& fenetre = pclObjet->Peinture();
      fenetre.pclImageTransition = pclAvant;
      // The position comes from the control's place in the window, the size from the captured
      // picture. A capture of {0, 0, 100, 50} for a control at 40, 30 gives {40, 30, 140, 80}, and
      // the picture keeps its size even if the control was resized meanwhile.
      fenetre.rcTransition = RECT{rect.left, rect.top, rect.left + (rectAvant.right - rectAvant.left),
                                  rect.top + (rectAvant.bottom - rectAvant.top)};
    } else if (!pclObjet->bCaptureAvantTransition(kAbsent, rect)) {
      // The control had no picture to hand over and the window could not capture one either, so
      // only the reference just taken is left to return.
      pclObjet->nLibereReference();
      return;
    }
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = kAbsent;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = ox::nDureeAnimation(nCentiemes);
  pclObjet->JoueTransition(enregistrement);
  // Balances the reference taken at the start, or the window's when it took over from the control.
  pclObjet->nLibereReference();
}
void FinTransitionEffet(CObjetComposante& appelant, int32_t nEffet) { FinTransition(appelant, nEffet, 0); }

// ---- A property over a time (388)

void AnimePropriete(CObjetComposante& appelant, void* pDesignation, const wchar_t* pszNom, int32_t nDebut, int32_t nFin,
                    int32_t nCentiemes) {
  // The designation is the address of an object pointer; either level may be null, and the call
  // then ends without an error.
  CObjet* pclObjet = pDesignation != nullptr ? *static_cast<CObjet**>(pDesignation) : nullptr;
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclGetChamp() : nullptr;
  if (pclChamp == nullptr) return;
  const int32_t nPropriete = nChercheProprieteParNom(pszNom);
  // A negative number means that the name is unknown. A null name is reported as empty text.
  if (nPropriete < 0) {
    SignaleErreur(appelant, ox::kErrorPropertyNameUnknown, pszNom != nullptr ? pszNom : L"");
    return;
  }
  CChamp* pclFenetre = pclFenetreAnimee(pclChamp);
  if (pclFenetre == nullptr) return;
  RECT rect{};
  pclChamp->GetRectangleDansFenetre(rect);
  ox::EnregAnimation enregistrement;
  enregistrement.nEffet = kEffetPropriete;
  enregistrement.nDuree = ox::nDureeAnimation(nCentiemes);
  // The target of this kind of animation is the property's number, with its start and end values
  // carried beside it.
  enregistrement.nCible = nPropriete;
  enregistrement.debut.SetEntier(nDebut);
  enregistrement.fin.SetEntier(nFin);
  enregistrement.pclChamp = pclChamp;
  // Width and height change the control's size, so their animations carry an extra flag.
  if (nPropriete == int32_t(Property::Height) || nPropriete == int32_t(Property::Width))
    enregistrement.nDrapeaux |= ox::kAnimationSizeProperty;
  // The test for animations comes first, so nothing is started while they are off. When no
  // animation starts, the property goes straight to its end value and the start value is not
  // applied.
  const bool bAnime = bAnimationsPossibles() && pclFenetre->bAnimeZone(rect, enregistrement);
  if (!bAnime) pclChamp->bSetProprieteParId(Property(nPropriete), enregistrement.fin, appelant.pclGetErreur());
}
void AnimeProprieteDefaut(CObjetComposante& appelant, void* pDesignation, const wchar_t* pszNom, int32_t nDebut,
                          int32_t nFin) {
  AnimePropriete(appelant, pDesignation, pszNom, nDebut, nFin, 0);
}

// ---- The application's switch (389)

int32_t nAnimationsActives(CObjetComposante&) { return bAnimationsPossibles() ? 1 : 0; }
int32_t nChangeAnimations(CObjetComposante& appelant, bool bSwitch) {
  // Read before any change, because the function answers the previous state.
  const int32_t nAvant = nAnimationsActives(appelant);
  // Only 1 and 0 switch: the argument as the program gave it, not as a boolean.
  CValeur argument;
  // An argument of 2 would be true as a boolean, but read as an integer it is neither 0 nor 1, so
  // the call switches nothing and just answers the state. The converted boolean serves only when
  // the argument cannot be read.
  const int32_t nSwitch = bLitParametreAppel(appelant, 1, argument) ? nValeurEntier(argument) : (bSwitch ? 1 : 0);
  CContexteApplication* pclContexte = gpclContexteApplication;
  // The context stores the opposite sense: switching to 0 passes true, which cuts the animations.
  if (pclContexte != nullptr && (nSwitch == 0 || nSwitch == 1)) pclContexte->CoupeAnimations(nSwitch == 0);
  return nAvant;
}

// ---- The table

using ox::fn::Syntaxe;
// In each syntax below, the first code is the type of the result and the following ones are the
// parameters, in the order of the C++ function's own after the calling object.
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kTexte = ox::arg::kText;
constexpr uint32_t kReference = ox::fn::code::kControlReference1000;
constexpr uint32_t kElement = ox::arg::kElementDesignation;
constexpr uint32_t kCentiemes = ox::arg::kDurationHundredths;

// Builds the three forms of one function: the reference alone, with an effect, and with an effect
// and a duration. The number selects the function and also names the array, so 378 gives k378,
// which the table of functions refers to.
#define OX_CHANGEMENT(NUMERO, CHANGEMENT)                                                    \
  constexpr DescSyntaxe k##NUMERO[] = {                                                      \
      Syntaxe<Fonction(NUMERO), ChangeChampSeul<CHANGEMENT>, kRien, kReference>(),           \
      Syntaxe<Fonction(NUMERO), ChangeChampEffet<CHANGEMENT>, kRien, kReference, kEntier>(), \
      Syntaxe<Fonction(NUMERO), ChangeChamp<CHANGEMENT>, kRien, kReference, kEntier, kCentiemes>()}
OX_CHANGEMENT(378, Changement::kAffiche);
OX_CHANGEMENT(383, Changement::kMasque);
OX_CHANGEMENT(384, Changement::kInactive);
OX_CHANGEMENT(385, Changement::kReactive);
#undef OX_CHANGEMENT

// Five forms, from the reference alone up to all four coordinates and sizes. The shorter ones go
// through wrappers that fill in the absent values.
constexpr DescSyntaxe k386[] = {
    Syntaxe<Fonction::kTransitionStart, DebutTransitionChamp, kRien, kReference>(),
    Syntaxe<Fonction::kTransitionStart, DebutTransitionX, kRien, kReference, kEntier>(),
    Syntaxe<Fonction::kTransitionStart, DebutTransitionXY, kRien, kReference, kEntier, kEntier>(),
    Syntaxe<Fonction::kTransitionStart, DebutTransitionXYL, kRien, kReference, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kTransitionStart, DebutTransition, kRien, kReference, kEntier, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k387[] = {Syntaxe<Fonction::kTransitionEnd, FinTransitionEffet, kRien, kEntier>(),
                                Syntaxe<Fonction::kTransitionEnd, FinTransition, kRien, kEntier, kCentiemes>()};
constexpr DescSyntaxe k388[] = {
    Syntaxe<Fonction::kAnimateProperty, AnimeProprieteDefaut, kRien, kElement, kTexte, kEntier, kEntier>(),
    Syntaxe<Fonction::kAnimateProperty, AnimePropriete, kRien, kElement, kTexte, kEntier, kEntier, kCentiemes>()};
// Without an argument the function only reads the switch; with one it may change it. Both forms
// answer an integer.
constexpr DescSyntaxe k389[] = {Syntaxe<Fonction::kAnimationsSwitch, nAnimationsActives, kEntier>(),
                                Syntaxe<Fonction::kAnimationsSwitch, nChangeAnimations, kEntier, kBooleen>()};

// Ties each function to its array of forms. An array that is not listed here does not belong to
// the family.
constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kShowControlAnimated, k378),    ox::fn::Ligne(Fonction::kHideControlAnimated, k383),
    ox::fn::Ligne(Fonction::kDisableControlAnimated, k384), ox::fn::Ligne(Fonction::kEnableControlAnimated, k385),
    ox::fn::Ligne(Fonction::kTransitionStart, k386),        ox::fn::Ligne(Fonction::kTransitionEnd, k387),
    ox::fn::Ligne(Fonction::kAnimateProperty, k388),        ox::fn::Ligne(Fonction::kAnimationsSwitch, k389),
};

}  // namespace

namespace ox::fn {
// A const object at namespace scope is private to its source file by default; extern lets other
// files link to the family, while the tables behind it stay private.
extern const Famille kFamilleAnimations = {"animated changes", kLignes};
}  // namespace ox::fn
