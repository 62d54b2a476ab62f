// The common layer's properties: position, size, limits and anchoring, read and written in the application's
// length units. The common layer's table hands each value to a named accessor; every other number goes to the root.
#include <algorithm>
#include <cwchar>
#include <limits>
#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/control_warnings.h"
#include "controls/base/part_description.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_control.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"

namespace {
// The limits that read back as they are stored.
bool bLimiteBrute(int32_t nLimite) { return nLimite == ox::kNoMaximumLength; }

// Passed to `ExecuteCommande` when a written command word carries `kCommandOnceByState` and the
// control is in one of its two no-input states. In the state that is both no-input and greyed,
// this command runs first and `kCommandGreyedState` follows it.
constexpr int32_t kCommandSecondState = 2;
// Passed for the same bit when the control is in either of its two greyed states. An active
// control matches neither test, so the bit is then cleared without running a command.
constexpr int32_t kCommandGreyedState = 3;
// Passed for the separate `kCommandOnce` bit, whatever the control's state is.
constexpr int32_t kCommandPlain = 1;
// Bit of a written display state that shows the control first.
constexpr int32_t kStateShowBit = 0x4000;

// The new display state when property 211 (greyed) or 212 (enabled) changes, from the current one.
int32_t nEtatGrise(int32_t nEtat, bool bGrise) {
  // The four states combine two independent facts, whether the control takes input and whether it
  // is drawn greyed. Changing the greying has to keep the input half, so the current state picks
  // the pair to choose from. From `kStateNoInput`, greyed true gives `kStateNoInputGreyed`; from
  // `kStateActive` it gives `kStateGreyed`.
  if (nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateNoInput)
    return bGrise ? ox::kStateNoInputGreyed : ox::kStateNoInput;
  // Reached from the states that take input, and also from a number that is none of the four,
  // which is therefore treated as active.
  return bGrise ? ox::kStateGreyed : ox::kStateActive;
}
int32_t nEtatActif(int32_t nEtat, bool bActif) {
  // The mirror of `nEtatGrise`: here the greyed half is kept and the input half changes. Disabling
  // a control in `kStateGreyed` gives `kStateNoInputGreyed`, and enabling it again returns to
  // `kStateGreyed`, so the greying survives the round trip.
  if (nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed)
    return bActif ? ox::kStateGreyed : ox::kStateNoInputGreyed;
  // Covers the two states that are not greyed, plus any number outside the four.
  return bActif ? ox::kStateActive : ox::kStateNoInput;
}
}  // namespace

// The text colour is the frame's line colour. A control without a style answers with the default
// colour, so callers need no null check and cannot tell "no style" from "default colour".
void CChamp::GetCouleurTrait(uint32_t& nCouleur) {
  nCouleur = m_pclStyle ? m_pclStyle->cadre().nCouleurLigne : ox::kCouleurDefaut;
}

// Without a style the colour is dropped silently, and a later read still gives the default.
// Nothing is repainted here; the `TextColour` entry of the property table asks for that through
// its repaint effect.
void CChamp::SetCouleurTrait(uint32_t nCouleur) {
  if (m_pclStyle) m_pclStyle->cadre().nCouleurLigne = nCouleur;
}

// The background is held twice, in the frame and in the caption's own style, and both must change
// together or the caption would keep the old colour behind its text. Without a style the call does
// nothing.
void CChamp::SetCouleurFond(uint32_t nCouleur) {
  if (!m_pclStyle) return;
  m_pclStyle->cadre().nCouleurFond = nCouleur;
  m_pclStyle->cadre().styleLibelle.SetCouleurFond(nCouleur);
}

// The common layer runs nothing for a command. The `CommandWord` writer still calls it and then
// clears the one-shot bits, so a command that has no effect here is not kept for later either.
void CChamp::ExecuteCommande(int32_t /*nCommande*/) {}

// Tells whether a stored control name may be shown to the reader of `Text37`. Without a parent
// window, or with one that does not verify names, any name passes, even an empty one. Otherwise
// the name must be non-empty and be found among the container's children; a control without a
// container then fails.
bool CChamp::bNomControleValide(const wchar_t* pszNom) {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (!pclFenetre || !pclFenetre->bVerifieNomsPropre()) return true;
  // The parent's children are the control's own container's.
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  // The tests run from left to right: the container is checked before it is used, and the empty
  // name is rejected before the search, so the lookup never receives an empty name.
  return pclConteneur && pszNom[0] && pclConteneur->pclChercheObjet(pszNom, ox::kFindChildren) != nullptr;
}

// Turns the number written to a colour property into a stored colour. Two special arguments are
// resolved first, and any other number is taken bit for bit as a colour. `bFond` matters only for
// the description's colour, where it picks the background instead of the text colour.
uint32_t CChamp::nCouleurArgument(int32_t nArgument, bool bFond) {
  if (nArgument == ox::kColourArgumentLibraryDefault) return ox::kCouleurDefaut;
  if (nArgument != ox::kColourArgumentDescription) return static_cast<uint32_t>(nArgument);
  // The description's colours are kept in the ordinary control's part. A control that has none,
  // such as a window, falls back to the default colour instead of raising an error.
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return ox::kCouleurDefaut;
  return bFond ? pclStandard->Transparence().nCouleurFondDescription
               : pclStandard->Transparence().nCouleurTraitDescription;
}

// Gives the background exactly as the frame keeps it. The `BackgroundColour` reader goes through
// `GetCouleurFond` and an RGB conversion instead, so the two can return different numbers for the
// same control.
uint32_t CChamp::nGetCouleurFondStockee() { return m_pclStyle ? m_pclStyle->cadre().nCouleurFond : ox::kCouleurDefaut; }

// Copies the current text and background colours aside as the description's own.
// `ChargeDescriptionRetenue` calls it right after a load; `nCouleurArgument` later hands these
// copies back when the description's colour is asked for, even if the program has changed the live
// colours since.
void CChamp::RetientCouleursDescription() {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return;
  // The text colour goes through `GetCouleurTrait`, while the background is taken in its stored
  // form, so that writing it back through `SetCouleurFond` puts the same raw number into the
  // frame.
  uint32_t nTrait = ox::kCouleurDefaut;
  GetCouleurTrait(nTrait);
  pclStandard->Transparence().nCouleurTraitDescription = nTrait;
  pclStandard->Transparence().nCouleurFondDescription = nGetCouleurFondStockee();
}

// The common way for the writers here to read an integer. It hands the control itself to the
// conversion, which is the difference from the plain `nValeurEntier` used for values the layer has
// just read from its own properties.
int32_t CChamp::nEntierPropriete(const CValeur& valeur) { return nValeurEnEntier(this, true, valeur, 0); }

// The common answer is no: with it, a write to `Visible` on a control for which `bEstRepete(1)`
// holds returns without changing anything and without an error.
bool CChamp::bAccepteVisibiliteRepetee() { return false; }

// Called by the `ReadingOrder` writer after the window style has been applied, and then only if
// the number really changed. The common layer has nothing to add at that point.
void CChamp::StyleModifie() {}

// Takes the caption width as a 96-dpi length. It uses `m_pclStyle` without a test, so the caller
// must have checked it; the `FrameCaptionWidth` writer does so and refuses the property when there
// is no style.
void CChamp::SetLargeurLibelleCadre(int32_t nLargeur96) {
  CCadreLibelle& cadre = m_pclStyle->cadre();
  cadre.SetLargeurLibelle(nLargeur96);
  // The width also decides whether the caption shows: 0 or less hides it and 1 or more shows it.
  // While the window is being marked, or with a fixed caption mode, the visibility stays as it was
  // and only the width changes.
  if (!bFenetreMarquee() && cadre.nModeLibelle != ox::kCaptionModeFixed) cadre.SetLibelleVisible(nLargeur96 > 0);
  // The layout is computed last because it has to see both the new width and the new visibility.
  cadre.CalculeDisposition();
}

// Serialises the control into a memory stream and returns the bytes as a type 28 value.
// `ChargeDescriptionBuffer` takes the same bytes back, so what `SauveDescriptionType` writes and
// what `ChargeDescriptionType` reads must stay in step.
void CChamp::GetDescriptionBuffer(CValeur& resultat) {
  // The description record starts with the control's type number, which the reading side checks, and holds the
  // type's own parts after the common one.
  CFluxMemoire flux;
  SauveDescriptionType(flux);
  // Rewinding also yields the number of bytes written, which is used below as the length to copy.
  const uint32_t nOctets = flux.nRembobine();
  CChaineVMA sOctets;
  // An empty record and a failed allocation end the same way, in an empty type 28 value and not in
  // an error. The length is tested first, so nothing is allocated for an empty record. The bytes
  // are copied into the VM string, as the stream disappears on return.
  if (nOctets == 0 || sOctets.nAlloue(nOctets, reinterpret_cast<const char*>(flux.pDonnees()), nOctets) != 0) {
    resultat.SetType28(CChaineVMA());
    return;
  }
  resultat.SetType28(sOctets);
}

// Replaces the control's description with the one held in a buffer, then refreshes what is on
// screen. A value that gives no buffer, a record too short for a type number and a record of
// another type all raise the same error, before any field of the control has changed. Option bit 1
// asks for a quiet load with a reduced refresh.
void CChamp::ChargeDescriptionBuffer(const CValeur& valeur, uint32_t nOptions) {
  CChaineVMA sOctets;
  if (valeur.nGetTamponVM(sOctets) != ox::kResultOk) throw _CXErrorModule1(ox::kErrorDescriptionBuffer);
  // The bytes are copied into a stream because the loading methods read from one. After the write
  // the stream stands at its end, so it must be rewound before anything can be read.
  CFluxMemoire flux;
  flux.Alloue(static_cast<uint32_t>(sOctets.nLongueur()));
  flux.Ecrit(sOctets.pszTexte(), static_cast<uint32_t>(sOctets.nLongueur()));
  flux.nRembobine();
  // A description of another type of control is refused.
  if (flux.nReste() < sizeof(uint32_t) || static_cast<int32_t>(flux.LitEntier()) != nGetTypeSauvegarde())
    throw _CXErrorModule1(ox::kErrorDescriptionBuffer);
  // The frame's caption width stays what it is across the read.
  const int32_t nLargeurLibelle = m_pclStyle ? m_pclStyle->cadre().nLargeurLibelleStockee : 0;
  // The type number has already been consumed by the check above, so loading starts at the first
  // byte after it. Rewinding again here would make the loader read the type number as the first
  // part of the description.
  ox::ChargeDescriptionRetenue(*this, flux);
  // Puts the earlier width back over whatever the record contained. This has to follow the load,
  // which may have written the field.
  if (m_pclStyle) m_pclStyle->cadre().nLargeurLibelleStockee = nLargeurLibelle;
  // Before the window exists there is nothing to refresh, and the loaded fields are enough.
  if (!hGetHwnd()) return;
  constexpr uint32_t kOptionQuiet = 0x1;
  // A quiet load skips this branch even when a delegate paints the control, and goes on to the
  // view's redraw below.
  if (!(nOptions & kOptionQuiet) && bPeintParDelegue()) {
    // The object that paints the control takes the new description through the window's update.
    MetAJourFenetre();
    Invalide(nullptr, 0);
    // Here the client size is computed after the invalidation, and `ApresChargementDescription`
    // runs last, when the window, its painting and its size have been dealt with. The ordinary
    // path below does not call that last step.
    CalculeTailleClient();
    ApresChargementDescription();
    return;
  }
  // Without a delegate, or in a quiet load, the view is forced to redraw; a control that has no
  // view simply goes on.
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Redessine(Property(-1), ox::kViewForce, 0);
  // A quiet load ends here: it neither recomputes the client size nor invalidates the window.
  if (nOptions & kOptionQuiet) return;
  CalculeTailleClient();
  Invalide(nullptr, 0);
}

// Keeps the two steps of a load together and in this order. The colours set aside must be those
// just read; taken before the load they would be the previous description's, and asking for the
// description's colour would then bring back the wrong ones.
void ox::ChargeDescriptionRetenue(CChamp& champ, CFluxMemoire& flux) {
  champ.ChargeDescriptionType(flux);
  champ.RetientCouleursDescription();
}

// A link has two forms and only one is kept at a time. A text starting with a colon is a named
// link, stored without the colon; anything else is a formula. Each branch empties the other form,
// because the `Link` reader looks at the name first and would otherwise return a stale one.
// `pszTexte` must not be null.
void CChamp::SetLien(CChampStandard& standard, const wchar_t* pszTexte) {
  constexpr wchar_t kNamedLinkMark = L':';
  if (pszTexte[0] == kNamedLinkMark) {
    // Writing ":Total" stores "Total" here, and the reader puts the colon back and returns
    // ":Total". The formula text is emptied on the next line. A lone ":" leaves both forms empty
    // and reads back as an empty text.
    standard.Description().sLiaison.Affecte(pszTexte + 1);
    standard.FormuleLiee().SetTexteLien(L"", nullptr);
    // TODO(bridge): on a window that is not being marked the named link's object is loaded (its failure raised),
    // once the runtime interface hands out the object that moves a named link's values.
    return;
  }
  // Clears the name so that the reader falls through to the formula's text. An empty `pszTexte`
  // takes this path too and so removes both kinds of link.
  standard.Description().sLiaison.Affecte(L"");
  // A text that does not analyse stays as it was written; the link then binds nothing.
  standard.FormuleLiee().SetTexteLien(pszTexte, nullptr);
  // The link is tied to its new item of the window's data source at once, not at the next transfer.
  standard.FormuleLiee().bRelie(pclGetSourceLiaison());
}

// Writes the display state from a number that may also carry the show bit. The thread check comes
// before anything else, so a write that was redirected does nothing more here; the value is passed
// on untouched, show bit included.
void CChamp::SetEtatPropriete(CValeur& valeur) {
  // Another thread's write runs on the window's thread.
  if (bRedirigeEcriture(Property::State, valeur)) return;
  // With 0x4001 the control is made visible, the bit is removed and 1 is then tested as a state.
  // Showing comes first and is not undone, so a valid show bit combined with an invalid state
  // leaves the control visible in its old state.
  int32_t nEtat = nEntierPropriete(valeur);
  if (nEtat & kStateShowBit) {
    ErreurAvertissement(this, false, ox::kWarningStateShowBit);
    SetVisible(true, {}, nullptr);
    nEtat &= ~kStateShowBit;
  }
  // The test is made on the number without the show bit; with the bit still in it, a number such
  // as 0x4001 would be judged as a whole and not as the state 1.
  if (ox::bEtatValide(nEtat)) {
    SetEtat(nEtat);
    return;
  }
  // The state is unchanged.
  ErreurAvertissement(this, false, ox::kWarningInvalidState, nEtat);
}

// Puts the control into its container's tab order or takes it out. A label is forced out whatever
// is asked. If the membership does not change, the method returns before touching the container,
// so the control is not entered twice or removed when it is not there.
void CChampStandard::SetDansOrdreTab(bool bDans) {
  if (nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Label)) bDans = false;
  ox::FocusState& focus = Focus();
  if (bDans == focus.bDansOrdreTab) return;
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  // Without a container there is no order to update, so only the flag is recorded.
  if (!pclConteneur) {
    focus.bDansOrdreTab = bDans;
    return;
  }
  // The flag is true during both container calls: it is set before the control enters and cleared
  // after it has left. Keep that order when changing this, since the container receives the
  // control itself and can look at the flag.
  if (bDans) {
    focus.bDansOrdreTab = true;
    pclConteneur->EntreOrdre(this);
  } else {
    pclConteneur->QuitteOrdre(this);
    focus.bDansOrdreTab = false;
  }
}

// Takes the tab number as the program writes it, counted from 1, and turns it into a place counted
// from 0. A control outside the order returns at once. Writing 3 asks for place 2, and the
// `TabNumber` reader adds the 1 back.
void CChampStandard::SetNumeroTab(int32_t n) {
  ox::FocusState& focus = Focus();
  // Outside the order the number waits until the control enters it.
  if (!focus.bDansOrdreTab) return;
  // Numbers count from 1, places from 0; the lowest number stays the lowest place.
  const int32_t nPlace = n == std::numeric_limits<int32_t>::min() ? n : n - 1;
  // Without a parent window, or while the window is being marked, the place is stored as given: it
  // is not limited to the container's range and the other controls do not move. Otherwise
  // `SetNumeroOrdre` does both.
  if (!pclGetChampFenetreMere() || bFenetreMarquee()) {
    focus.nNumeroOrdre = nPlace;
    return;
  }
  SetNumeroOrdre(nPlace);
}

// Moves the control to a place counted from 0 in its container's order. Without a parent window or
// a container the number is only stored. Unlike `SetNumeroTab`, it also accepts a control that is
// outside the order, whose number then changes without any call that shifts the others.
void CChampStandard::SetNumeroOrdre(int32_t nNumero) {
  ox::FocusState& focus = Focus();
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (!pclGetChampFenetreMere() || !pclConteneur) {
    focus.nNumeroOrdre = nNumero;
    return;
  }
  // Brings the place into the range from 0 to the container's highest one. With a highest place of
  // 4, 9 becomes 4 and -2 becomes 0. The inner `max` covers a container that reports a negative
  // highest place, since `std::clamp` requires the upper bound not to be below the lower one.
  nNumero = std::clamp(nNumero, 0, std::max(pclConteneur->nGetOrdreMax(), 0));
  // Compared after the clamp, so asking for a place beyond the end does nothing when the control
  // is already last.
  if (nNumero == focus.nNumeroOrdre) return;
  // The container shifts the others as the control leaves and enters again.
  const bool bDans = focus.bDansOrdreTab;
  // The control must leave under its old number and enter under the new one, so the assignment
  // stands between the two calls. Changing the number while the control is still in the order
  // would let the container remove it at a place it does not occupy.
  if (bDans) pclConteneur->QuitteOrdre(this);
  focus.nNumeroOrdre = nNumero;
  if (bDans) pclConteneur->EntreOrdre(this);
}

// Writes the planes on which the control appears, as one number or as a comma-separated text. When
// a window exists, the control is shown or hidden if the change alters the answer of
// `bCreationDiffereePossible`.
void CChamp::SetPlans(ox::Stacking& empilement, const CValeur& valeur) {
  // The old number, the old list and the old answer are taken before anything changes, because the
  // fields are overwritten in place and the comparisons at the end need both sides.
  const int32_t nAncien = empilement.nPlan;
  const std::vector<int32_t> tabAnciens = empilement.tabPlans;
  const bool bPossibleAvant = bCreationDiffereePossible();
  CValeur porteur;
  // A numeric value skips the conversion to text and goes straight to the single-number branch.
  // `porteur` is declared outside so that a text it may hold for the conversion lives as long as
  // `pszTexte` is used.
  const wchar_t* pszTexte = valeur.bEstNumerique() ? nullptr : pszValeurEnChaine(valeur, porteur);
  empilement.tabPlans.clear();
  // Only a comma makes a list. The text "3" is read as one number and leaves the list empty, which
  // is how `GetPlans` later knows to return a number and not a text.
  if (pszTexte && wcschr(pszTexte, L',')) {
    // After the first pass, `p` stands on a comma, which the loop steps over before reading.
    // "2,5,7" gives 2, 5 and 7: `wcstol` stops at the next comma and `wcschr` finds it again. An
    // entry without digits counts as 0, so "4," gives 4 and 0. Order and duplicates are kept as
    // written.
    for (const wchar_t* p = pszTexte; p; p = wcschr(p, L',')) {
      if (*p == L',') ++p;
      empilement.tabPlans.push_back(static_cast<int32_t>(wcstol(p, nullptr, 10)));
    }
    // The first entry also serves as the single plane number. The list has at least one entry
    // here, because the loop body runs at least once for a non-null text.
    empilement.nPlan = empilement.tabPlans.front();
  } else {
    empilement.nPlan = nEntierPropriete(valeur);
  }
  // Both the number and the list must match to count as unchanged. Going from the text "3,5" to
  // the number 3 keeps the plane number but empties the list, and so goes on.
  if (empilement.nPlan == nAncien && empilement.tabPlans == tabAnciens) return;
  if (!hGetHwnd()) return;
  const bool bPossible = bCreationDiffereePossible();
  // The window is touched only when the answer has changed. Moving between planes that give the
  // same answer leaves it alone.
  if (bPossible == bPossibleAvant) return;
  // The control shows or hides as its plane now allows; its font and its content did not change.
  if (bPossible && m_etat.bVisible) {
    MontreFenetre(SW_SHOW);
  } else if (bPossibleAvant) {
    // Reached when the new planes no longer allow the control. If they now allow it but its
    // visibility is off, neither branch runs and it stays hidden.
    MontreFenetre(SW_HIDE);
  }
}

// The inverse of `SetPlans`: an empty list gives the plane as a number, and a list gives a text
// without spaces, such as "2,5,7". The result's type therefore depends on how the planes were
// written.
void CChamp::GetPlans(const ox::Stacking& empilement, CValeur& resultat) {
  if (empilement.tabPlans.empty()) {
    resultat.SetEntier(empilement.nPlan);
    return;
  }
  std::wstring sTexte;
  for (size_t i = 0; i < empilement.tabPlans.size(); ++i) {
    if (i) sTexte += L',';
    sTexte += std::to_wstring(empilement.tabPlans[i]);
  }
  resultat.SetChaine(sTexte.c_str());
}

// Changes the control's rank in its container's stacking, which is a different number from the
// planes of `SetPlans`. It uses the stacking record without a test, so the caller must know that
// it exists; the `Plane` writer checks it first.
void CChamp::SetPlan(int32_t nPlan) {
  ox::Stacking& empilement = *pclGetEmpilement();
  // Without a container there is nothing to rank against, and the request is dropped, not stored.
  // The new number is not written here either: the container is handed both the control and the
  // rank.
  if (nPlan == empilement.nNumeroPlan || !m_hierarchie.pclConteneur) return;
  m_hierarchie.pclConteneur->ChangeOrdreEmpilement(this, nPlan);
  // The window order is applied after the container has changed its own, and only when there is a
  // parent window to carry it.
  if (m_hierarchie.pclFenetreMere) AppliqueOrdreEmpilement();
}

// The common layer filters nothing: the write goes to `bSetProprieteParId` with the same value and
// error record, and its answer comes back unchanged.
bool CChamp::bSetProprieteParIdFiltre(Property nPropriete, CValeur& valeur, CXError* pclErreur) {
  return bSetProprieteParId(nPropriete, valeur, pclErreur);
}

namespace {

// The ordinary control's part of the common layer; a property kept there is not implemented for other controls
// (a window).
CChampStandard& Support(CChamp& champ, Property nPropriete) {
  // Returns a reference so that the accessors can read and write in place without testing for
  // null. When the control lacks this part, the exception carries the property number and leaves
  // the accessor before it has stored anything.
  if (CChampStandard* pclStandard = champ.pclGetSupport()) return *pclStandard;
  throw CXPropNomImplemente(nPropriete);
}

// The description's text that property 3, 7 or 59 names.
CChaine& TexteDescription(CChamp& champ, Property nPropriete) {
  // The reference points at the field inside the description, so one function serves both the
  // reader and the writer. Any property other than `SecondText` and `ExtraText` ends at
  // `sTexte59`; a further text property sent here would need a branch of its own or it would share
  // that field.
  ox::DescriptionFields& champs = Support(champ, nPropriete).Description();
  return nPropriete == Property::SecondText  ? champs.sTexte3
         : nPropriete == Property::ExtraText ? champs.sTexte7
                                             : champs.sTexte59;
}

// The stored numbers of properties 13, 14 and 134, which the description keeps as they are written; the initial
// state's and the limit's numbers read the same way.
template <int32_t ox::DescriptionFields::* Champ>
constexpr auto kGetEntierDescription = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
  // The field is chosen by the template argument, a pointer to member, so each property gets its
  // own accessor without a test at run time. `Support` refuses the property when the control has
  // no description of this kind.
  resultat.SetEntier(Support(champ, nPropriete).Description().*Champ);
};
template <int32_t ox::DescriptionFields::* Champ>
constexpr auto kSetEntierDescription = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
  // The description is obtained before the value is read, so for a control without one the refusal
  // comes first and the value is not converted at all. The number is stored without any range
  // check.
  ox::DescriptionFields& champs = Support(champ, nPropriete).Description();
  champs.*Champ = champ.nEntierPropriete(valeur);
};

}  // namespace

// Builds the table that maps each property of the common layer to its reader and writer, and
// chains it to the root's table. Accessors shared by several properties receive the property
// number and choose the axis or field from it, so an entry and the test inside its accessor must
// agree. Accessors for a single property are written directly in the table.
const ox::PropertyTable& CChamp::ProprietesClasse() {
  // A layout is the client size and frame computed again; both effects need the control's window.
  const auto disposition = [](CChamp& champ) {
    // Without a window the new values are simply kept in the fields; neither a client size nor a
    // frame is computed for a control that is not created yet.
    if (!champ.hGetHwnd()) return;
    champ.CalculeTailleClient();
    champ.CadreModifie(0, 0);
  };
  const auto redessin = [](CChamp& champ) {
    // Repaints without the erase flag. The `CommandWord` writer needs the background erased as
    // well, which is why it invalidates by itself and does not rely on this effect.
    if (champ.hGetHwnd()) champ.Invalide(nullptr, 0);
  };
  // The maximum width and height: the raw "no maximum" reads and writes as it is, any other length in the
  // application's unit.
  const auto getMaximum = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // The lengths are held at 96 dpi. "No maximum" is a marker and not a length, so it must skip
    // the unit conversion; converted, it would come back as some other number and a program
    // comparing it with the marker would not recognise it.
    const ox::ControlGeometry& g = champ.m_geometrie;
    const int32_t nLimite = nPropriete == Property::MaximumWidth ? g.nLargeurMax96 : g.nHauteurMax96;
    if (bLimiteBrute(nLimite)) {
      resultat.SetEntier(nLimite);
    } else {
      champ.SetLongueurDansValeur(resultat, nLimite);
    }
  };
  const auto setMaximum = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    // The value is read twice on purpose. First it is taken as a plain integer to recognise the
    // marker; if it is not the marker, it is read again as a length in the application's unit.
    const int32_t nEntier = champ.nEntierPropriete(valeur);
    const int32_t nLimite = bLimiteBrute(nEntier) ? nEntier : champ.nValeurEnLongueur(valeur, 0);
    if (nPropriete == Property::MaximumWidth) {
      champ.SetLargeurMax(nLimite);
    } else {
      champ.SetHauteurMax(nLimite);
    }
  };
  // X and Y: the outer position (the control's plus its border) on one axis.
  const auto getPosition = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // The geometry holds the position without the border, so reading adds the border and writing
    // subtracts it. With a stored x of 10 and a border of 2, the outer position is 12 before
    // conversion to the application's unit.
    const ox::ControlGeometry& g = champ.m_geometrie;
    champ.SetEcranDansValeur(resultat,
                             nPropriete == Property::X ? g.nX + champ.nGetBordureX() : g.nY + champ.nGetBordureY());
  };
  const auto setPosition = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    ox::ControlGeometry& g = champ.m_geometrie;
    const bool bX = nPropriete == Property::X;
    // Takes the border off to get back to the stored position. For a stored x of 10 and a border
    // of 2, writing an outer position of 20 gives 18.
    const int32_t n = champ.nValeurEnLongueurEchelle(valeur) - (bX ? champ.nGetBordureX() : champ.nGetBordureY());
    // The shift is computed before `SetPosition`, because `g` refers to the live geometry and
    // would no longer give the old place afterwards. In the same example it is 18 - 10 = 8, and
    // the anchoring reference moves by 8 on that axis only. Without it, the next anchoring would
    // start from the place the control had before the move.
    const int32_t nDecalage = n - (bX ? g.nX : g.nY);
    champ.SetPosition(bX ? n : g.nX, bX ? g.nY : n);
    (bX ? g.ptReferenceHautGauche.x : g.ptReferenceHautGauche.y) += nDecalage;
  };
  // Width and height: the control's size on one axis; a write keeps the other axis and shifts the anchoring
  // reference on its own axis by as much.
  const auto getTaille = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // Reads the current size in screen lengths, not the 96-dpi size that `InitialWidth` and
    // `InitialHeight` give.
    const ox::ControlGeometry& g = champ.m_geometrie;
    champ.SetEcranDansValeur(resultat, nPropriete == Property::Width ? g.nLargeur : g.nHauteur);
  };
  const auto setTaille = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    ox::ControlGeometry& g = champ.m_geometrie;
    // `nValeurEnLongueurEchelle` is the counterpart of `SetEcranDansValeur` in the reader. The
    // 96-dpi properties below use the other pair, `nValeurEnLongueur` and `SetLongueurDansValeur`;
    // mixing the pairs would make a property read back a different length from the one written.
    const int32_t n = champ.nValeurEnLongueurEchelle(valeur);
    if (nPropriete == Property::Width) {
      // The difference is taken before `SetTaille` changes the width. Going from 100 to 130 gives
      // 30, and a reference width of 200 becomes 230: the reference grows by the change and is not
      // replaced by the new width, so the distance between the two is kept.
      const int32_t dw = n - g.nLargeur;
      champ.SetTaille(n, g.nHauteur);
      // The flag passed last names the second axis, the height, as the one to keep; the height
      // branch below passes `kKeepFirst` for the same reason.
      champ.SetReferenceTaille(g.nLargeurReference + dw, g.nHauteurReference, ox::kKeepSecond);
    } else {
      const int32_t dh = n - g.nHauteur;
      champ.SetTaille(g.nLargeur, n);
      champ.SetReferenceTaille(g.nLargeurReference, g.nHauteurReference + dh, ox::kKeepFirst);
    }
  };
  // The initial size and the minimum size on one axis, in 96-dpi lengths; a write keeps the other axis.
  const auto getTailleInitiale = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // These are the stored 96-dpi numbers, so what is read does not depend on the screen's
    // density.
    const ox::ControlGeometry& g = champ.m_geometrie;
    champ.SetLongueurDansValeur(resultat, nPropriete == Property::InitialWidth ? g.nLargeur96 : g.nHauteur96);
  };
  const auto setTailleInitiale = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    const ox::ControlGeometry& g = champ.m_geometrie;
    // The length is converted once for both axes, and the axis that was not named is passed back
    // with its stored 96-dpi value, because `SetTaille96` takes both together.
    const int32_t n = champ.nValeurEnLongueur(valeur, 0);
    if (nPropriete == Property::InitialWidth)
      champ.SetTaille96(n, g.nHauteur96);
    else
      champ.SetTaille96(g.nLargeur96, n);
  };
  const auto getMinimum = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // Unlike the maximum, the minimum has no marker value here: each number is converted as a
    // length, in both directions.
    const ox::ControlGeometry& g = champ.m_geometrie;
    champ.SetLongueurDansValeur(resultat, nPropriete == Property::MinimumWidth ? g.nLargeurMin96 : g.nHauteurMin96);
  };
  const auto setMinimum = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    // The two setters each take one axis, so the other minimum does not have to be read and passed
    // again.
    const int32_t n = champ.nValeurEnLongueur(valeur, 0);
    if (nPropriete == Property::MinimumWidth)
      champ.SetLargeurMin(n);
    else
      champ.SetHauteurMin(n);
  };
  // The layout position on one axis: the 96-dpi place at the screen's density, plus the border on that axis; a write
  // keeps the other axis.
  const auto getPositionDpi = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // A 96-dpi place of 100 on a 144-dpi screen becomes 150, and a border of 2 makes the outer
    // position 152. The border is added after the scaling because it is not a 96-dpi length;
    // adding it before would scale it too.
    const ox::ControlGeometry& g = champ.m_geometrie;
    const bool bX = nPropriete == Property::LayoutX;
    champ.SetEcranDansValeur(
        resultat, champ.nDpiDepuis96(bX ? g.nX96 : g.nY96) + (bX ? champ.nGetBordureX() : champ.nGetBordureY()));
  };
  const auto setPositionDpi = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    const ox::ControlGeometry& g = champ.m_geometrie;
    const bool bX = nPropriete == Property::LayoutX;
    // Reverses the reader: the border is taken off and the place stays at the screen's density,
    // which is what `SetPositionDpi` expects. The other axis is stored at 96 dpi and so has to be
    // scaled before it is passed along. This writer does not shift the anchoring reference itself,
    // unlike the one for `X` and `Y`.
    const int32_t n = champ.nValeurEnLongueurEchelle(valeur) - (bX ? champ.nGetBordureX() : champ.nGetBordureY());
    if (bX)
      champ.SetPositionDpi(n, champ.nDpiDepuis96(g.nY96), ox::kKeepSecond);
    else
      champ.SetPositionDpi(champ.nDpiDepuis96(g.nX96), n, ox::kKeepFirst);
  };
  const auto getTaux = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // The property number itself tells the anchoring code which rate is meant, so one pair of
    // accessors covers the rate entries of the table.
    resultat.SetEntier(champ.nGetTauxAncrage(nPropriete));
  };
  const auto setTaux = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    // The number is passed on as read; no range is checked at this level.
    champ.SetTauxAncrage(nPropriete, champ.nEntierPropriete(valeur));
  };
  const auto getTexteDescription = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // A text that was never set reads as an empty text, not as a null.
    resultat.SetChaine(TexteDescription(champ, nPropriete).pszOuVide());
  };
  const auto setTexteDescription = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    // The target field is resolved before the value is converted, so a control without a
    // description refuses the property first. `porteur` must stay alive until `Affecte` has
    // finished, since the converted text may lie in it.
    CChaine& sTexte = TexteDescription(champ, nPropriete);
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(champ.nGetPageCode())));
  };
  // Greyed and enabled on the state, read and written through the class's own state property. Another thread's
  // write runs on the window's thread.
  const auto getGriseActif = [](CChamp& champ, Property nPropriete, CValeur& resultat) {
    // The state is asked for as a property and not taken from `m_etat`, so a class that answers
    // `State` in its own way gets consistent values for `Greyed` and `Enabled` too.
    CValeur etat;
    champ.GetProprieteParId(Property::State, etat);
    const int32_t nEtat = nValeurEntier(etat);
    // The two properties are not opposites. In `kStateGreyed` both read true, in `kStateNoInput`
    // both read false; `kStateActive` is enabled only, and `kStateNoInputGreyed` is greyed only.
    resultat.SetType1(nPropriete == Property::Greyed ? nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateGreyed
                                                     : nEtat == ox::kStateActive || nEtat == ox::kStateGreyed);
  };
  const auto setGriseActif = [](CChamp& champ, Property nPropriete, CValeur& valeur) {
    // The redirection comes before the current state is read, so that reading, combining and
    // writing all happen on the window's thread. Redirecting only the final write would combine
    // the change with a state that might be out of date by then.
    if (champ.bRedirigeEcriture(nPropriete, valeur)) return;
    const bool b = bValeurBooleen(valeur) != 0;
    CValeur etat;
    champ.GetProprieteParId(Property::State, etat);
    const int32_t nEtat = nValeurEntier(etat);
    // From `kStateActive`, writing `Greyed` true gives `kStateGreyed`, then `Enabled` false gives
    // `kStateNoInputGreyed`, then `Greyed` false gives `kStateNoInput`. Each write changes its own
    // half of the state and keeps the other.
    CValeur nouveau(nPropriete == Property::Greyed ? nEtatGrise(nEtat, b) : nEtatActif(nEtat, b));
    champ.SetProprieteParId(Property::State, nouveau);
  };

  using ox::PropertyEffect;
  // The table is built on the first call and shared by all later ones. The two lambdas passed
  // after the root's table are the layout and repaint actions, for entries that name a
  // `PropertyEffect`; entries that name none do their own refresh, if they need one. A `nullptr`
  // marks the side for which this layer supplies no accessor.
  static const ox::
      PropertyTable table = ox::PropertyTable::De<CChamp>(CObjet::ProprietesClasse(), disposition, redessin,
                                                          {
                                                              {Property::Type,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // The type can be read but has no writer: it is a
                                                                 // fact of the class and not a setting.
                                                                 resultat.SetEntier(champ.nGetTypeChamp());
                                                               },
                                                               nullptr},

                                                              // Position and size, in the application's length units; a
                                                              // move or resize shifts the anchoring reference by as
                                                              // much.
                                                              {Property::X, getPosition, setPosition},
                                                              {Property::Y, getPosition, setPosition},
                                                              {Property::Height, getTaille, setTaille},
                                                              {Property::Width, getTaille, setTaille},
                                                              {Property::LayoutX, getPositionDpi, setPositionDpi},
                                                              {Property::LayoutY, getPositionDpi, setPositionDpi},
                                                              {Property::InitialWidth, getTailleInitiale,
                                                               setTailleInitiale},
                                                              {Property::InitialHeight, getTailleInitiale,
                                                               setTailleInitiale},
                                                              {Property::MinimumWidth, getMinimum, setMinimum},
                                                              {Property::MinimumHeight, getMinimum, setMinimum},
                                                              {Property::MaximumWidth, getMaximum, setMaximum},
                                                              {Property::MaximumHeight, getMaximum, setMaximum},
                                                              {Property::InitialVisible,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetType1(champ.m_etat.bVisibiliteInitiale);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // Only the exact number 1 counts as visible; 2 or -1
                                                                 // stores false. `Visible` converts its value with
                                                                 // `bValeurBooleen` instead. This entry changes the
                                                                 // recorded initial visibility and does not show or
                                                                 // hide the control.
                                                                 champ.m_etat.bVisibiliteInitiale =
                                                                     champ.nEntierPropriete(valeur) == 1;
                                                               }},

                                                              // Anchoring. The horizontal move rate is written only.
                                                              {Property::Anchoring,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // The flags as kept, not as followed now.
                                                                 const ox::Anchoring* pclAncrage =
                                                                     champ.pclGetAncrage();
                                                                 // A control without an anchoring record reads as 0.
                                                                 // The mask leaves only the edge flags, so other bits
                                                                 // kept in the same number do not reach the program.
                                                                 resultat.SetEntier(
                                                                     (pclAncrage ? pclAncrage->nDrapeaux : 0) &
                                                                     ox::kAnchorEdgeMask);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 champ.SetDrapeauxAncrage(
                                                                     champ.nEntierPropriete(valeur));
                                                               }},
                                                              {Property::HorizontalMoveRate, nullptr, setTaux},
                                                              {Property::WidthRate, getTaux, setTaux},
                                                              {Property::VerticalMoveRate, getTaux, setTaux},
                                                              {Property::HeightRate, getTaux, setTaux},
                                                              {Property::VerticalHeightRate, getTaux, setTaux},
                                                              {Property::VerticalRowMoveRate, getTaux, setTaux},

                                                              // What the description keeps.
                                                              // The initial state keeps only a valid state; the limit's
                                                              // 1 and 0 stand for the largest and smallest.
                                                              {Property::InitialState,
                                                               kGetEntierDescription<&ox::DescriptionFields::nEntier29>,
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 ox::DescriptionFields& champs =
                                                                     Support(champ, nPropriete).Description();
                                                                 const int32_t n = champ.nEntierPropriete(valeur);
                                                                 // An invalid number is dropped silently and the
                                                                 // earlier initial state stays. Writing `State` with
                                                                 // an invalid number also changes nothing but does
                                                                 // give a warning.
                                                                 if (ox::bEtatValide(n)) champs.nEntier29 = n;
                                                               }},
                                                              {Property::StoredInteger13,
                                                               kGetEntierDescription<&ox::DescriptionFields::nEntier13>,
                                                               kSetEntierDescription<
                                                                   &ox::DescriptionFields::nEntier13>},
                                                              {Property::StoredInteger14,
                                                               kGetEntierDescription<&ox::DescriptionFields::nEntier14>,
                                                               kSetEntierDescription<
                                                                   &ox::DescriptionFields::nEntier14>},
                                                              {Property::StoredInteger134,
                                                               kGetEntierDescription<
                                                                   &ox::DescriptionFields::nEntier134>,
                                                               kSetEntierDescription<
                                                                   &ox::DescriptionFields::nEntier134>},
                                                              {Property::Alias,
                                                               [](CChamp& champ,
                                                                  Property nPropriete, CValeur& resultat) {
                                                                 // The alias is kept in the ordinary control's
                                                                 // description, so it is refused for a control that
                                                                 // has none, on reading as on writing.
                                                                 resultat.SetChaine(Support(champ, nPropriete)
                                                                                        .Description()
                                                                                        .sTexte79.pszOuVide());
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 ox::DescriptionFields& champs =
                                                                     Support(champ, nPropriete).Description();
                                                                 // The value is read as a number first, as for the
                                                                 // stored numbers: a text that is none warns.
                                                                 champ.nEntierPropriete(valeur);
                                                                 // The text conversion is separate from the numeric
                                                                 // reading above, whose result is discarded, so the
                                                                 // alias keeps the full text of the value.
                                                                 CValeur porteur;
                                                                 champs.sTexte79.Affecte(
                                                                     pszValeurEnChaine(valeur, porteur));
                                                               }},
                                                              {Property::Limit,
                                                               kGetEntierDescription<&ox::DescriptionFields::nEntier302>,
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 ox::DescriptionFields& champs =
                                                                     Support(champ, nPropriete).Description();
                                                                 const int32_t n = champ.nEntierPropriete(valeur);
                                                                 // Writing 1 stores `kLimitLargest` and 0 stores
                                                                 // `kLimitSmallest`; any other number, such as 25 or
                                                                 // -3, is stored unchanged. The reader returns what
                                                                 // is stored, so a program that wrote 1 reads the
                                                                 // constant back.
                                                                 champs.nEntier302 = n == 1   ? ox::kLimitLargest
                                                                                     : n == 0 ? ox::kLimitSmallest
                                                                                              : n;
                                                               }},
                                                              // The name of the control's context menu.
                                                              {Property::PopupMenu,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // The menu goes through the control's own pair of
                                                                 // methods and does not need the ordinary control's
                                                                 // part, so this entry raises no "not implemented"
                                                                 // error itself.
                                                                 champ.GetMenuContextuel(resultat);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 champ.SetMenuContextuel(valeur);
                                                               }},
                                                              {Property::SecondText, getTexteDescription,
                                                               setTexteDescription},
                                                              {Property::ExtraText, getTexteDescription,
                                                               setTexteDescription},
                                                              {Property::CellText59, getTexteDescription,
                                                               setTexteDescription},
                                                              {Property::Shortcut,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // Kept among the control's general properties and
                                                                 // not in the description, so controls without an
                                                                 // ordinary part accept it as well. Writing stores
                                                                 // the number and does nothing else at this level.
                                                                 resultat.SetEntier(champ.m_proprietes.nEntier264);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 champ.m_proprietes.nEntier264 =
                                                                     champ.nEntierPropriete(valeur);
                                                               }},
                                                              {Property::StoredBoolean265,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetType1(champ.m_proprietes.bBooleen265);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // The value is reduced to true or false, so the
                                                                 // original number or text cannot be read back.
                                                                 champ.m_proprietes.bBooleen265 =
                                                                     bValeurBooleen(valeur) != 0;
                                                               }},

                                                              // Colours: -3 the description's, -2 the default one; a
                                                              // background of -1 changes nothing.
                                                              {Property::TextColour,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 uint32_t nCouleur = ox::kCouleurDefaut;
                                                                 champ.GetCouleurTrait(nCouleur);
                                                                 // The colour is returned as stored, including the
                                                                 // default one, which comes out as its raw number.
                                                                 // `BackgroundColour` replaces the default with a
                                                                 // dedicated reading value and converts the others to
                                                                 // RGB.
                                                                 resultat.SetEntier(static_cast<int32_t>(nCouleur));
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // The special arguments are resolved first, so the
                                                                 // frame receives a real colour or the default one.
                                                                 // Unlike the background, the text colour has no
                                                                 // argument that means "leave it as it is".
                                                                 champ.SetCouleurTrait(champ.nCouleurArgument(
                                                                     champ.nEntierPropriete(valeur), false));
                                                               },
                                                               PropertyEffect::Repaint},
                                                              {Property::BackgroundColour,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 uint32_t nCouleur = ox::kCouleurDefaut;
                                                                 champ.GetCouleurFond(nCouleur);
                                                                 // The default colour is tested before the
                                                                 // conversion, because it is a marker and has no RGB
                                                                 // value of its own to return.
                                                                 resultat.SetEntier(
                                                                     bCouleurParDefaut(nCouleur)
                                                                         ? ox::kColourReadDefault
                                                                         : static_cast<int32_t>(nCouleurRGB(nCouleur)));
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 const int32_t nCouleur =
                                                                     champ.nEntierPropriete(valeur);
                                                                 // The comparison is made on the number as written,
                                                                 // before `nCouleurArgument`, which would otherwise
                                                                 // take it for an ordinary colour. Answering
                                                                 // `Unchanged` tells the table that nothing was
                                                                 // modified, so this entry's repaint is not called
                                                                 // for.
                                                                 if (static_cast<uint32_t>(nCouleur) ==
                                                                     ox::kCouleurDefaut2)
                                                                   return ox::PropertyChange::Unchanged;
                                                                 champ.SetCouleurFond(
                                                                     champ.nCouleurArgument(nCouleur, true));
                                                                 // This writer has to report its outcome because it
                                                                 // has two possible ones; the `TextColour` writer
                                                                 // returns nothing and leaves its effect
                                                                 // unconditional.
                                                                 return ox::PropertyChange::Changed;
                                                               },
                                                               PropertyEffect::Repaint},
                                                              // The command word's one-shot bits run their command and
                                                              // are not kept; a change repaints the control, background
                                                              // included.
                                                              {
                                                                  Property::CommandWord,
                                                                  [](CChamp& champ, CValeur& resultat) {
                                                                    // The one-shot bits are taken off before the word is
                                                                    // stored, so a program does not read them back after
                                                                    // writing them.
                                                                    resultat.SetEntier(champ.m_proprietes.nMotCommande);
                                                                  },
                                                                  [](CChamp& champ, CValeur& valeur) {
                                                                    int32_t nMot = champ.nEntierPropriete(valeur);
                                                                    // The comparison uses the word as written, one-shot
                                                                    // bits included. Writing the same lasting bits with
                                                                    // a one-shot bit therefore still differs from the
                                                                    // kept word, and the command runs each time it is
                                                                    // written.
                                                                    if (nMot == champ.m_proprietes.nMotCommande) return;
                                                                    if (nMot & ox::kCommandOnceByState) {
                                                                      // The two state tests are separate and not
                                                                      // exclusive: in `kStateNoInputGreyed` both commands
                                                                      // run, the second-state one first. The state is
                                                                      // copied once, so a command that changes it does not
                                                                      // affect which of the two run.
                                                                      const int32_t nEtat = champ.m_etat.nEtat;
                                                                      if (nEtat == ox::kStateNoInput ||
                                                                          nEtat == ox::kStateNoInputGreyed)
                                                                        champ.ExecuteCommande(kCommandSecondState);
                                                                      if (nEtat == ox::kStateGreyed ||
                                                                          nEtat == ox::kStateNoInputGreyed)
                                                                        champ.ExecuteCommande(kCommandGreyedState);
                                                                      nMot &= ~ox::kCommandOnceByState;
                                                                    }
                                                                    // Tested independently of the bit above, so a word
                                                                    // carrying both bits runs the commands chosen by
                                                                    // state and then the plain one.
                                                                    if (nMot & ox::kCommandOnce) {
                                                                      champ.ExecuteCommande(kCommandPlain);
                                                                      nMot &= ~ox::kCommandOnce;
                                                                    }
                                                                    // Stored after the commands have run, so
                                                                    // `ExecuteCommande` still sees the previous word in
                                                                    // the field. When a one-shot bit was the only
                                                                    // difference, the kept word ends up as it was.
                                                                    champ.m_proprietes.nMotCommande = nMot;
                                                                    if (champ.hGetHwnd())
                                                                      champ.Invalide(nullptr, ox::kInvalidateErase);
                                                                  }},
                                                              {Property::SavedWhenHidden, nullptr,
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 if (bValeurBooleen(valeur)) {
                                                                   champ.m_etat.nDrapeauxChamp |=
                                                                       ox::kControlFlagUnsavedWhenHidden;
                                                                 } else {
                                                                   champ.m_etat.nDrapeauxChamp &= static_cast<uint8_t>(
                                                                       ~ox::kControlFlagUnsavedWhenHidden);
                                                                 }
                                                               }},

                                                              // State, visibility and marking. Checked and visible read
                                                              // through the root's native readers.
                                                              {Property::Greyed, getGriseActif, setGriseActif},
                                                              {Property::Enabled, getGriseActif, setGriseActif},
                                                              {Property::State,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // Reads the field directly. `Greyed` and `Enabled`
                                                                 // are computed from this answer, so a class that
                                                                 // changes how `State` reads changes those two as
                                                                 // well.
                                                                 resultat.SetEntier(champ.m_etat.nEtat);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 champ.SetEtatPropriete(valeur);
                                                               }},
                                                              {Property::Opacity,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetEntier(champ.nGetOpacite());
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // Numbers outside the range are brought to its
                                                                 // nearest end and not refused: -5 becomes 0, and
                                                                 // anything above `kOpaquePercent` becomes fully
                                                                 // opaque.
                                                                 champ.SetOpacite(
                                                                     std::clamp(champ.nEntierPropriete(valeur), 0,
                                                                                ox::kOpaquePercent));
                                                               }},
                                                              {Property::Checked, nullptr,
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 champ.SetMarque(bValeurBooleen(valeur) != 0);
                                                               }},
                                                              // A repeated control changes its visibility only when its
                                                              // type takes the change.
                                                              {Property::Visible, nullptr,
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // The refusal is silent: no error and no warning.
                                                                 // The two tests run in order, so a control that is
                                                                 // not repeated is not asked whether its type takes
                                                                 // the change.
                                                                 if (champ.bEstRepete(1) &&
                                                                     !champ.bAccepteVisibiliteRepetee())
                                                                   return;
                                                                 champ.SetVisible(bValeurBooleen(valeur) != 0, {},
                                                                                  nullptr);
                                                               }},
                                                              {Property::DisplayActive,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetType1(champ.GetAffichageActif());
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // Any non-zero number turns the display on. The
                                                                 // value is read without the control as context,
                                                                 // unlike the numbers that go through
                                                                 // `nEntierPropriete`.
                                                                 champ.SetAffichageActif(nValeurEntier(valeur) != 0);
                                                               }},

                                                              // Texts. The caption is the text drawn in the
                                                              // frame, laid out again at each painting.
                                                              {Property::Caption,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 // Returns the displayed caption, a different field
                                                                 // from the three description texts served by
                                                                 // `TexteDescription`.
                                                                 resultat.SetChaine(Support(champ, nPropriete)
                                                                                        .Description()
                                                                                        .sTexteAffiche.pszOuVide());
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 CValeur porteur;
                                                                 // Only the text is replaced here; the repaint effect
                                                                 // of this entry makes the window draw it. The
                                                                 // conversion does not pass the control's page code,
                                                                 // whereas the writer of the description texts does.
                                                                 Support(champ, nPropriete)
                                                                     .Description()
                                                                     .sTexteAffiche.Affecte(
                                                                         pszValeurEnChaine(valeur, porteur));
                                                               },
                                                               PropertyEffect::Repaint},
                                                              {Property::Link,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 CChampStandard& standard = Support(champ, nPropriete);
                                                                 const CChaine& sNom = standard.Description().sLiaison;
                                                                 // A non-empty name means a named link and wins over
                                                                 // the formula. Since `SetLien` strips the colon, it
                                                                 // is added again here, so the text read can be
                                                                 // written back and gives the same link. `sTexte`
                                                                 // keeps the joined text alive until the result has
                                                                 // taken it.
                                                                 if (!sNom.bVide()) {
                                                                   const std::wstring sTexte =
                                                                       std::wstring(L":") + sNom.pszOuVide();
                                                                   resultat.SetChaine(sTexte.c_str());
                                                                 } else {
                                                                   resultat.SetChaine(
                                                                       standard.FormuleLiee().sTexteLien().pszOuVide());
                                                                 }
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 // The ordinary part is obtained before the text is
                                                                 // converted, so a window refuses the property
                                                                 // without touching the value. `SetLien` then decides
                                                                 // between a name and a formula.
                                                                 CChampStandard& standard = Support(champ, nPropriete);
                                                                 CValeur porteur;
                                                                 champ.SetLien(standard,
                                                                               pszValeurEnChaine(valeur, porteur));
                                                               }},
                                                              {Property::Text37,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 // The check is made at reading time and not at
                                                                 // writing time. The stored name is not erased when
                                                                 // no control answers to it, so it shows again once a
                                                                 // child with that name exists, and the order in
                                                                 // which names and controls are set does not matter.
                                                                 const wchar_t* pszNom =
                                                                     champ.m_proprietes.sNomControle37.pszOuVide();
                                                                 resultat.SetChaine(
                                                                     champ.bNomControleValide(pszNom) ? pszNom : L"");
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 CValeur porteur;
                                                                 // Stored without being checked, with the control's
                                                                 // page code used for the conversion; the reader
                                                                 // above decides whether the name is shown.
                                                                 champ.m_proprietes.sNomControle37.Affecte(
                                                                     pszValeurEnChaine(
                                                                         valeur, porteur,
                                                                         static_cast<int32_t>(champ.nGetPageCode())));
                                                               }},
                                                              {Property::Tooltip,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetChaine(champ.pszGetBulle());
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 CValeur porteur;
                                                                 // The converted text must last through either branch
                                                                 // below, which is why `porteur` is declared at this
                                                                 // level.
                                                                 const wchar_t* pszTexte =
                                                                     pszValeurEnChaine(valeur, porteur);
                                                                 // While the window is being marked the text is only
                                                                 // kept; no column's owner refuses the change.
                                                                 if (champ.bFenetreMarquee()) {
                                                                   champ.SetBulle(pszTexte, 0);
                                                                 } else {
                                                                   champ.SetTexteBulle(pszTexte);
                                                                 }
                                                               }},
                                                              {Property::FrameCaptionWidth,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 // The width belongs to the frame's style, so a
                                                                 // control without one refuses the property. This is
                                                                 // a different condition from `Support`: what counts
                                                                 // is the style and not the ordinary control's part.
                                                                 if (!champ.m_pclStyle)
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 // Two conversions in a row: from 96 dpi to the
                                                                 // screen's density, then to the application's unit.
                                                                 // At 144 dpi a stored 100 is 150 on screen, and that
                                                                 // is what gets converted for the program.
                                                                 resultat.SetEntier(champ.nLongueurDepuisEcran(
                                                                     champ.nDpiDepuis96(champ.m_pclStyle->cadre()
                                                                                            .nLargeurLibelleStockee)));
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 // This test must come before the call, because
                                                                 // `SetLargeurLibelleCadre` uses the style without
                                                                 // checking it.
                                                                 if (!champ.m_pclStyle)
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 // The same two steps in reverse order: to screen
                                                                 // lengths first, then down to 96 dpi, so 150 on a
                                                                 // 144-dpi screen is stored as 100. The entry's
                                                                 // effect then computes the layout again and
                                                                 // repaints, since a new caption width moves the rest
                                                                 // of the frame.
                                                                 champ.SetLargeurLibelleCadre(
                                                                     champ.nDpiVers96(champ.nLongueurVersEcran(
                                                                         champ.nEntierPropriete(valeur))));
                                                               },
                                                               PropertyEffect::LayoutAndRepaint},
                                                              {Property::UserValue,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 // The program's value is carried over as a whole
                                                                 // value, with no conversion to a number or a text,
                                                                 // so it keeps its type.
                                                                 resultat.Affecte(
                                                                     Support(champ, nPropriete).ValeurUtilisateur());
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 Support(champ, nPropriete)
                                                                     .ValeurUtilisateur()
                                                                     .Affecte(valeur);
                                                               }},
                                                              // TODO(functions): the frame style
                                                              // (`Property::FrameStyle`) reads and writes the control's
                                                              // frame as the language's frame object ("Cadre", a type
                                                              // of the VM), once the interfaces through which the VM
                                                              // reads and changes that object are described.
                                                              {Property::Description,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 champ.GetDescriptionBuffer(resultat);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 // Option 0 asks for the full refresh: the delegate's
                                                                 // update if one paints the control, otherwise the
                                                                 // view's redraw, the client size and the repaint.
                                                                 champ.ChargeDescriptionBuffer(valeur, 0);
                                                               }},

                                                              // Navigation order, planes and panes.
                                                              {Property::Options,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 const ox::FocusState& focus =
                                                                     Support(champ, nPropriete).Focus();
                                                                 // Builds the number from two independent flags. The
                                                                 // writer takes the same two bits apart, so a number
                                                                 // read here can be written back without change.
                                                                 resultat.SetEntier(
                                                                     (focus.bDansOrdreTab ? ox::kTabOrderInOrder : 0) |
                                                                     (focus.bSecondDrapeauOrdre ? ox::kTabOrderSecond
                                                                                                : 0));
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 CChampStandard* pclStandard = champ.pclGetSupport();
                                                                 // Two refusals share one error: a control without
                                                                 // the ordinary part, and a value that is not
                                                                 // numeric. Both are tested before anything is
                                                                 // changed, so a refused write leaves the flags as
                                                                 // they were.
                                                                 if (!pclStandard || !valeur.bEstNumerique())
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 const int32_t nOptions =
                                                                     champ.nEntierPropriete(valeur);
                                                                 // The first bit goes through the method and not
                                                                 // straight to the field, because the container's
                                                                 // order has to follow. On a label the method ignores
                                                                 // the bit, which then reads back as 0.
                                                                 pclStandard->SetDansOrdreTab(
                                                                     (nOptions & ox::kTabOrderInOrder) != 0);
                                                                 // The second flag has no container to inform and is
                                                                 // stored directly. Both flags follow the written
                                                                 // number, so a bit left out of it is turned off.
                                                                 pclStandard->Focus().bSecondDrapeauOrdre =
                                                                     (nOptions & ox::kTabOrderSecond) != 0;
                                                               }},
                                                              {Property::TabNumber,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 const ox::FocusState& focus =
                                                                     Support(champ, nPropriete).Focus();
                                                                 // Places count from 0 and the program's numbers from
                                                                 // 1, so place 2 reads as 3. Outside the order the
                                                                 // stored place is not shown; `kTabNumberNone` stands
                                                                 // in for it.
                                                                 resultat.SetEntier(focus.bDansOrdreTab
                                                                                        ? focus.nNumeroOrdre + 1
                                                                                        : ox::kTabNumberNone);
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 Support(champ, nPropriete)
                                                                     .SetNumeroTab(champ.nEntierPropriete(valeur));
                                                               }},
                                                              {Property::Planes,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 const ox::Stacking* pclEmpilement =
                                                                     champ.pclGetEmpilement();
                                                                 // The stacking record is optional, and a control
                                                                 // without one refuses the property for reading and
                                                                 // for writing alike.
                                                                 if (!pclEmpilement)
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 GetPlans(*pclEmpilement, resultat);
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 ox::Stacking* pclEmpilement = champ.pclGetEmpilement();
                                                                 // Checked here because `SetPlans` takes the record
                                                                 // by reference and cannot test for its absence.
                                                                 if (!pclEmpilement)
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 champ.SetPlans(*pclEmpilement, valeur);
                                                               }},
                                                              {Property::Plane,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 const ox::Stacking* pclEmpilement =
                                                                     champ.pclGetEmpilement();
                                                                 if (!pclEmpilement)
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 // Reads the rank in the stacking, while `Planes`
                                                                 // above reads `nPlan` and the list. The two entries
                                                                 // share the record but not the fields.
                                                                 resultat.SetEntier(pclEmpilement->nNumeroPlan);
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 // Needed before `SetPlan`, which dereferences the
                                                                 // record straight away.
                                                                 if (!champ.pclGetEmpilement())
                                                                   throw CXPropNomImplemente(nPropriete);
                                                                 champ.SetPlan(champ.nEntierPropriete(valeur));
                                                               }},
                                                              {Property::ReadingOrder,
                                                               [](CChamp& champ, CValeur& resultat) {
                                                                 resultat.SetEntier(champ.m_geometrie.nOrdreLecture);
                                                               },
                                                               [](CChamp& champ, CValeur& valeur) {
                                                                 const int32_t nOrdre = champ.nEntierPropriete(valeur);
                                                                 // Compared before the field is overwritten; one line
                                                                 // later the two would always be equal.
                                                                 const bool bChange =
                                                                     nOrdre != champ.m_geometrie.nOrdreLecture;
                                                                 champ.m_geometrie.nOrdreLecture = nOrdre;
                                                                 if (champ.hGetHwnd()) {
                                                                   // The window style is applied even when the number
                                                                   // is the same, but `StyleModifie` follows only a
                                                                   // real change. Without a window the number is kept
                                                                   // and neither call is made.
                                                                   champ.AppliqueStyleFenetre();
                                                                   if (bChange) champ.StyleModifie();
                                                                 }
                                                               }},
                                                              // Panes that do not read are refused with their error,
                                                              // unless the window is being marked.
                                                              {Property::Panes,
                                                               [](CChamp& champ, Property nPropriete,
                                                                  CValeur& resultat) {
                                                                 const CVoletsChamp* pclVolets = champ.pclGetVolets();
                                                                 // The panes object is optional, and both sides of
                                                                 // this entry refuse the property when the control
                                                                 // has none.
                                                                 if (!pclVolets) throw CXPropNomImplemente(nPropriete);
                                                                 pclVolets->GetVolets(resultat);
                                                               },
                                                               [](CChamp& champ, Property nPropriete, CValeur& valeur) {
                                                                 CVoletsChamp* pclVolets = champ.pclGetVolets();
                                                                 if (!pclVolets) throw CXPropNomImplemente(nPropriete);
                                                                 CXError erreur;
                                                                 // The panes are set first and the marking is tested
                                                                 // only after a failure, so a window being marked
                                                                 // still receives panes that read correctly and
                                                                 // merely goes without the error. `erreur` is filled
                                                                 // by the call and thrown as it is, so the program
                                                                 // sees the precise reason.
                                                                 if (!pclVolets->bFixeVolets(champ, valeur, &erreur) &&
                                                                     !champ.bFenetreMarquee())
                                                                   throw erreur;
                                                               }},
                                                          });
  // The reference stays valid for the life of the program because the table is static; a derived
  // class can build its own table on top of it, as this one does on the root's.
  return table;
}
