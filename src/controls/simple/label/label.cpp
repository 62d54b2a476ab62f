/*
 * Implements the static text control: its caption and null state, its display mask, its scrolling
 * or blinking effect, and its stored description. `SetValeur` and `SetLibelle` write the caption
 * into the description, copy it to `m_sDernierTexte` when a window exists, and ask `Repeint` for
 * the redraw; what is shown comes from the view's formatted text when a mask is built, otherwise
 * from the caption or the null text. The property table leads to these same methods. Layout is
 * recomputed from the client rectangle, and an off-screen label also drops its cached picture. The
 * saved block and its reader go through the fields in the same order.
 */
#include "controls/simple/label/label.h"

#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/context/application_texts.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_warnings.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/native_window.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/base/window_options.h"
#include "controls/simple/label/label_controller.h"
#include "controls/simple/label/label_effects.h"
#include "controls/simple/label/label_interface.h"
#include "controls/simple/label/label_scrolling.h"
#include "controls/simple/label/label_view.h"
#include "core/colours/colour.h"
#include "core/containers/identifier_allocator.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_caption.h"
#include "draw/markup/markup_drawing.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/text_style.h"
#include "masks/date_mask.h"
#include "masks/empty_values.h"
#include "masks/mask.h"
#include "masks/mask_choice.h"
#include "masks/numeric_mask.h"

namespace {
// The animation setting of a change of the label's value.
constexpr int32_t kAnimationChangementValeur = 34;
// The lists are handed out as bare pointers without a length, so the end marker must stay last.
// The second list differs from this one by the initialise event.
constexpr int32_t kListeIdentifiants1[] = {ox::kEventReset, ox::kEventClick, ox::kEndOfIdentifierList};
constexpr int32_t kListeIdentifiants2[] = {ox::kEventInitialise, ox::kEventReset, ox::kEventClick,
                                           ox::kEndOfIdentifierList};

// The label's own block in its description.
constexpr uint32_t kVersionBloc = 9;
// The range of block versions that `LitBlocTexteStatique` accepts; it reaches beyond the version
// written here, so the reader must cope with a block longer than the fields it knows.
constexpr uint32_t kVersionBlocMin = 1;
constexpr uint32_t kVersionBlocMax = 101;
// From here on, the first block version that carries the field. The reader leaves a field as it
// was when the block is older: a version 5 block gives the ellipsis, the UTF-8 flag and
// `m_bDrapeau142`, but does not touch the mask.
constexpr uint32_t kVersionEllipse = 3;
constexpr uint32_t kVersionUtf8 = 4;
constexpr uint32_t kVersionDrapeau142 = 5;
constexpr uint32_t kVersionMasque = 6;
constexpr uint32_t kVersionTexteMasque = 7;
constexpr uint32_t kVersionAuxiliaire = 8;
constexpr uint32_t kVersionReserve = 9;
// The common part of the description holds the label's block only from this version on.
constexpr uint32_t kVersionCommuneAvecBloc = 606;
// A typed value of the mask: its kind word.
constexpr uint32_t kValeurMasqueTexte = 0;
constexpr uint32_t kValeurMasqueEntier = 1;
// The auxiliary record.
constexpr uint32_t kVersionAuxiliaireRecord = 1;

// The mask's own options when its text is set: 4, and 6 for currency.
constexpr uint32_t kOptionsMasque = 4;
constexpr uint32_t kOptionsMasqueMonetaire = 6;
// Type codes of the numbers that a numeric mask formats with its decimals, and of numeric mask values.
constexpr uint8_t kCodeNombrePremier = 10;
// These codes also lie inside the wider 2 to 15 range below. The narrow range decides whether a
// value is formatted with decimals, the wide one whether a mask is held as a number.
constexpr uint8_t kCodeNombreDernier = 13;
constexpr uint8_t kCodeNumeriquePremier = 2;
constexpr uint8_t kCodeNumeriqueDernier = 15;

// The default mask of each kind, and the text it starts with.
struct MasqueParDefaut {
  const wchar_t* pszTexte;
  const wchar_t* pszMasque;
};
// `SetGenreMasque` uses the kind itself as the index, so the rows must follow the numeric order of
// the kinds, with a row for each kind up to `kMasqueDuree`.
constexpr MasqueParDefaut kMasquesParDefaut[] = {
    {L"", L""},
    {L"0", L"9999999999"},
    {L"", L"JJ/MM/AAAA"},
    {L"", L"HH:MM"},
    {L"0", L"999 999 999 999 999.99 $"},
    {L"", L"+2J j HH h MM m SS s CC"},
};

const ox::FactoryRegistration kEnregistrement(ox::kTypeLibelle, &CChampLibelle::hrCree);
}  // namespace

// ---- The auxiliary record

bool CEnregistrementAuxiliaire::bEnUsage() const {
  // One member that differs from its default is enough. `SauveDescriptionType` asks this before
  // writing, so an untouched record costs a single zero word.
  return nValeur1 != 0 || nValeur2 != 0 || !sTexte.bVide() || valeur1.nType() != 0 || valeur2.nType() != 0;
}

void CEnregistrementAuxiliaire::Ecrit(CFluxMemoire& flux) const {
  // The block is opened before the first field so that the whole record lies inside it; `Lit`
  // opens its matching block before reading.
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(kVersionAuxiliaireRecord);
  flux.EcritEntier(uint32_t(nValeur1));
  flux.EcritEntier(uint32_t(nValeur2));
  flux.EcritChaineUTF8(sTexte.psz(), true);
}

void CEnregistrementAuxiliaire::Lit(CFluxMemoire& flux) {
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // The same constant is both bounds: version 1 is the one version accepted. The fields after it
  // must be read in the order `Ecrit` wrote them.
  nLitVersion(flux, kVersionAuxiliaireRecord, kVersionAuxiliaireRecord);
  nValeur1 = ox::nLitMotSigne(flux);
  nValeur2 = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, sTexte);
  if (bloc.nTaille() != 0) bloc.Ferme();
}

// ---- Creation and the object's life

HRESULT CChampLibelle::hrCree(CObjet** ppObjet) {
  // The style is made in `hrInitialiseCreation` and not in the constructor, so that a failure can
  // come back as an HRESULT.
  return ox::hrCreeObjet<CChampLibelle>(ppObjet, &CChampLibelle::hrInitialiseCreation);
}

HRESULT CChampLibelle::hrInitialiseCreation() {
  // The style has to exist before the next line, which uses it without a null test.
  if (FAILED(hrInitialiseStyle())) return E_FAIL;
  pclGetStyleLibelle()->cadre().SetModeLibelle(ox::kCaptionInside);
  return S_OK;
}

CChampLibelle::CChampLibelle() {
  // A static text never takes the focus.
  Focus().bDansOrdreTab = false;
}

CChampLibelle::~CChampLibelle() {
  // The window goes first, while the objects its messages may use are still alive. `ArreteEffet`
  // then has to run before the effect's reference is given up, because it calls the effect.
  DetruitFenetre();
  m_pclAuxiliaire.reset();
  ArreteEffet();
  // `m_pclEffet` is a raw pointer that owns one reference. `Adopt` takes that reference over
  // without adding another, `Reset` gives it up, and the exchange leaves the member null.
  ox::Reference<CEffetTexte>::Adopt(std::exchange(m_pclEffet, nullptr)).Reset();
  m_pclDefilement.reset();
  m_pclMasque.reset();
  m_cache.Libere();
}

// The cast to `CInterfaceChamp` comes before the conversion to `void*`, so that a caller who casts
// back to that base gets the right address whatever the layout of the derived class.
void* CChampLibelle::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampLibelle(*this)); }

const int32_t* CChampLibelle::pnGetListeNumeros1() const { return kListeIdentifiants1; }
const int32_t* CChampLibelle::pnGetListeNumeros2() const { return kListeIdentifiants2; }

HRESULT CChampLibelle::hrCreeStyle() {
  // With `std::nothrow` a failed allocation yields null, which is turned into E_FAIL here instead
  // of an exception.
  auto* pclStyle = new (std::nothrow) CElementStyleFenetre(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  SetStyle(pclStyle);
  return S_OK;
}

CElementStyleFenetre* CChampLibelle::pclGetStyleLibelle() const {
  // The cast is unchecked and relies on `hrCreeStyle` having set a `CElementStyleFenetre`. A null
  // style stays null through it, which is why most callers test the result.
  return static_cast<CElementStyleFenetre*>(pclGetStyle());
}

CVueChamp* CChampLibelle::pclCreeVue() {
  auto* pclVue = new CVueChampLibelle_Win32(this);
  return pclVue;
}

CVueChampLibelle_Win32* CChampLibelle::pclGetVueLibelle() const {
  return static_cast<CVueChampLibelle_Win32*>(pclGetVue());
}

CControleur* CChampLibelle::pclCreeControleur(int32_t nGenre) {
  // Other kinds of companion are declined with null; a label makes just its own controller.
  if (nGenre != ox::kCompanionKindOwn) return nullptr;
  return new CControleurLibelle(this);
}

const wchar_t* CChampLibelle::pszGetNomClasse() const { return m_bHorsEcran ? ox::kWindowClassName : L"STATIC"; }

void CChampLibelle::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampStandard::AjusteStyles(nStyle, nStyleEtendu);
  // The parent gets no WM_PARENTNOTIFY when the label is created, destroyed or clicked.
  nStyleEtendu |= WS_EX_NOPARENTNOTIFY;
  // The system then mirrors the window: the horizontal origin is at its right edge and x grows to
  // the left.
  if (bEstDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

void CChampLibelle::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  // `m_sDernierTexte` remembers the text the window was last given; `Rafraichit` compares it with
  // the caption to decide whether to repaint.
  m_sDernierTexte.Affecte(pszGetLibelle());
  // A mask can be defined without its object having been built yet. No error object is passed and
  // the result is not tested: after a failure `m_pclMasque` stays null and `pszGetTexteAffiche`
  // shows the unformatted text.
  if (bMasqueDefini() && !m_pclMasque) bConstruitMasque(nullptr);
  // TODO(draw): an auxiliary record in use is activated here, once the image layers can be.
  MetAJourDisposition();
  // The effect starts last because its timer is attached to the window and the scrolling state is
  // initialised from the label, whose layout must be ready.
  CChampStandard::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  DemarreEffet();
}

void CChampLibelle::LibereObjets() {
  m_sDernierTexte.Vide();
  // The effect is stopped before the base class releases its objects, so that its timer does not
  // outlive them.
  ArreteEffet();
  CChampStandard::LibereObjets();
}

// ---- Value and text

uint32_t CChampLibelle::nGetPageCodeLibelle() { return m_bUtf8 ? CP_UTF8 : nGetPageCode(); }

const wchar_t* CChampLibelle::pszGetTexte() {
  // The null text is fetched from the application at each call and kept in `m_sTexteNull`, so the
  // returned pointer belongs to the label and holds until the next call.
  if (m_bNull) {
    bTexteApplication(ox::kTexteNull, m_sTexteNull);
    return m_sTexteNull.pszOuVide();
  }
  return pszGetLibelle();
}

const wchar_t* CChampLibelle::pszGetTexteAffiche() {
  // Both tests are needed: a mask may be defined while its object is missing. Without the object
  // or without a view, the text falls back to `pszGetTexte`.
  if (bMasqueDefini() && m_pclMasque)
    if (CVueChampLibelle_Win32* pclVue = pclGetVueLibelle()) return pclVue->pszGetTexteFormate();
  return pszGetTexte();
}

void CChampLibelle::Repeint(bool bImmediat) {
  // Nothing is done without a window, so setters may call this at any time in the label's life.
  if (!bAFenetreSysteme()) return;
  // The cached picture is dropped before the invalidation; otherwise the next paint of an
  // off-screen label would copy the old picture.
  if (m_bHorsEcran) m_cache.Libere();
  // A null rectangle invalidates the whole client area, and FALSE leaves the background unerased,
  // which avoids a flash before the paint.
  InvalidateRect(hGetHwnd(), nullptr, FALSE);
  if (bImmediat) MetAJourFenetre();
}

void CChampLibelle::SetLibelle(const wchar_t* pszTexte, bool bForce) {
  // Leaving the null state counts as a change even when the text is the same: a null label holds
  // an empty text, and giving it an empty text must still replace the null display.
  const bool bChange = m_bNull || !Description().sTexteAffiche.bEgal(pszTexte);
  if (!bForce && !bChange) return;
  Description().sTexteAffiche.Affecte(pszTexte);
  m_bNull = false;
  if (bAFenetreSysteme()) {
    m_sDernierTexte.Affecte(pszTexte);
    // A row's text that a looper or a table pushes in to draw the row goes into the row's image: the window itself
    // repaints with the next paint, not at once for every row drawn.
    Repeint(!bChargeParLigne());
  }
}

bool CChampLibelle::bEstTitreRAD() {
  // A label that a group drives is never its window's title.
  if (bOptionGroupe()) return false;
  // Either name will do, but the name is not enough: the parent window must also have options that
  // ask for its title to come from a label.
  if (!bEstNomme(L"RADTITRE") && !bEstNomme(L"RADTITLE")) return false;
  ox::WindowOptions* pclFenetre = pclGetOptionsFenetreMere();
  return pclFenetre && pclFenetre->bTitreParLibelle();
}

void CChampLibelle::SetValeur(CValeur& valeur) {
  CValeur porteur;
  // The value is text to show, never a format: a caption "100 %%" shows as typed.
  CChaine sTexte;
  // The converted text is copied at once, so that nothing later depends on `porteur` or on the
  // caller's value.
  sTexte.Affecte(pszValeurEnChaine(valeur, porteur, int32_t(nGetPageCodeLibelle())));
  const uint8_t nCode = valeur.nCode();
  // A non-null number under a numeric or currency mask is converted again with the mask's decimal
  // count; `nGetTypeValeurMasque` reports currency as numeric. Without a mask object the count
  // stays 0.
  if (nCode >= kCodeNombrePremier && nCode <= kCodeNombreDernier && nGetTypeValeurMasque() == ox::kMasqueNumerique &&
      !(valeur.nType() & VAL_BLANC)) {
    int32_t nDecimales = 0;
    if (auto* pclNumerique = m_pclMasque ? m_pclMasque->pclGetMasqueNumerique() : nullptr)
      nDecimales = pclNumerique->nGetDecimalesValeur(false);
    sValeurNumeriqueEnTexte(valeur, sTexte, nDecimales);
  }
  const bool bNull = (valeur.nType() & VAL_BLANC) != 0;
  // The same text in a label that is not null ends here, without a repaint, an animation or a
  // restart of the effect. A null value goes on even if the label is already null.
  if (!bNull && Description().sTexteAffiche.bEgal(sTexte.pszOuVide()) && !m_bNull) return;

  // A text replaces the label's image. The test reads the converted text, before a null value
  // empties it further down.
  if (!sTexte.bVide()) LibereImage();
  // A change animation set for the value captures the label here, before the change, and plays once the new text
  // is shown.
  int32_t nDureeChangement = 0;
  const bool bAnimable = bAFenetreSysteme() && IsWindowVisible(hGetHwnd());
  // A hidden or absent window gives -1. Since the capture needs an effect above 0, neither -1 nor
  // 0 starts a transition.
  const int32_t nEffetChangement = bAnimable ? nGenreAnimation(kAnimationChangementValeur, &nDureeChangement) : -1;
  RECT rcChangement{};
  if (bAnimable) GetClientRect(hGetHwnd(), &rcChangement);
  const bool bCaptureChangement = nEffetChangement > 0 && bCaptureAvantTransition(-1, rcChangement);
  // A null is stored as an empty caption plus `m_bNull`; `pszGetTexte` puts the application's null
  // text in its place when the label is shown.
  if (bNull) sTexte.Vide();
  // A marked-up text is laid out once on a screen context, so that its pictures and links are known.
  DessineTexteBaliseEcran(&pclGetStyleLibelle()->cadre().styleLibelle, sTexte.pszOuVide());
  Description().sTexteAffiche.Affecte(sTexte.pszOuVide());
  m_bNull = bNull;
  // `DemarreEffet` stops the running effect and resets its phase, so the new text is played from
  // the beginning. A label driven by a group is left as it is.
  if (m_bEffetActif && !bOptionGroupe()) DemarreEffet();
  if (bAFenetreSysteme()) {
    m_sDernierTexte.Affecte(sTexte.pszOuVide());
    // Pushed in for a row's image, the value is drawn with the row (see `SetLibelle`).
    Repeint(!m_bHorsEcran && !bChargeParLigne());
    // The capture was taken before the caption changed, and the transition is played after the
    // repaint request, so it has both the old and the new picture. A duration of 0 or less falls
    // back to the default.
    if (bCaptureChangement) {
      ox::EnregAnimation enregistrement;
      enregistrement.nEffet = nEffetChangement;
      enregistrement.nDuree = nDureeChangement > 0 ? nDureeChangement : ox::kAnimationDefaultDuration;
      JoueTransition(enregistrement);
    }
    if (bEstTitreRAD())
      if (CChamp* pclFenetre = pclGetChampFenetreMere()) {
        // The window's title follows its title label; a null value passes on an empty title, since
        // the text was emptied above.
        CValeur titre(sTexte.pszOuVide());
        pclFenetre->bSetProprieteParId(Property::Title, titre, nullptr);
      }
  }
  // The check comes last because it measures the text as it is finally shown, mask included.
  VerifieTroncature();
}

void CChampLibelle::VerifieTroncature() {
  // The cheap reasons to stop come first, as measuring needs a device context. A label with an
  // ellipsis mode is skipped too: its text is meant to be cut.
  if (!bAFenetreSysteme() || bOptionGroupe() || !ox::bAvertissementsActifs(this)) return;
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle || pclStyle->cadre().styleLibelle.nGetFormatSupplementaire() != 0) return;
  const auto& g = Geometrie();
  if (!EtatAffichage().bVisible || g.nLargeur <= 0 || g.nHauteur <= 0) return;
  const wchar_t* pszTexte = pszGetTexteAffiche();
  if (!pszTexte || !*pszTexte) return;
  SIZE taille{};
  {
    // The inner scope gives the window's device context back before a warning can be raised.
    const ox::WindowDc hdc(hGetHwnd());
    CContexteDessin contexte(hdc.get(), POINT{}, 0);
    pclStyle->cadre().styleLibelle.MesureDC(&contexte, pszTexte, 1, g.nLargeur, &taille);
  }
  // The height has one pixel of tolerance and the width has none. In a label of 100 by 20, a text
  // of 100 by 21 passes, while 101 by 20 or 100 by 22 gives the warning.
  if (taille.cx > g.nLargeur || taille.cy > g.nHauteur + 1) ErreurAvertissement(this, true, ox::kWarningTextCut);
}

bool CChampLibelle::bProposeTailleContenu(SIZE& taille, int32_t /*nLargeurMax*/, int32_t nHauteurMax,
                                          int32_t /*nReserve*/) {
  // Applies to a label anchored in height: the proposed width is kept and the height is fitted to
  // the text wrapped in it. `taille` is left untouched whenever the method returns false.
  if (!(nGetAncrage() & ox::kAnchorHeight) || !hGetHwnd() || taille.cx <= 0) return false;
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  const wchar_t* pszTexte = pszGetTexteAffiche();
  if (!pclStyle || !pszTexte || !*pszTexte) return false;
  SIZE mesure{};
  {
    const ox::WindowDc hdc(hGetHwnd());
    CContexteDessin contexte(hdc.get(), POINT{}, 0);
    pclStyle->cadre().styleLibelle.MesureDC(&contexte, pszTexte, 1, taille.cx, &mesure);
  }
  // The text's height is capped by the maximum. For a proposed height of 20 and a maximum of 40, a
  // text of 48 gives 40 and true; a text of 20 gives false, as nothing would change.
  const LONG nHauteur = std::min<LONG>(mesure.cy, nHauteurMax);
  if (nHauteur <= 0 || nHauteur == taille.cy) return false;
  taille.cy = nHauteur;
  return true;
}

void CChampLibelle::GetValeur(CValeur& resultat) {
  if (m_bNull) {
    // A null reads as an empty text marked `VAL_BLANC`, the same mark `SetValeur` looks for, so a
    // value read from one label and written to another stays null.
    resultat.SetChaine(L"");
    resultat.AjouteDrapeaux(VAL_BLANC);
    return;
  }
  resultat.SetChaine(pszGetLibelle());
}

// ---- Display mask

int32_t CChampLibelle::nGetTypeValeurMasque() const {
  // Currency is a way of displaying a number, so code that asks for the type of the value gets the
  // numeric kind.
  return m_nGenreMasque == ox::kMasqueMonetaire ? ox::kMasqueNumerique : m_nGenreMasque;
}

bool CChampLibelle::bValeurVide(const CValeur& valeur) {
  bool bHorodatage = false;
  // A date mask held as text may also show a time, and emptiness is then judged for a timestamp. A
  // mask held as a number leaves the flag false.
  if (m_nGenreMasque == ox::kMasqueDate && m_masque.bEstChaine()) {
    CValeur porteur;
    bHorodatage = ox::bEstMasqueHorodatage(ox::Vue(pszValeurEnChaine(m_masque, porteur)));
  }
  return bEstValeurVide(valeur, nGetTypeValeurMasque(), bHorodatage);
}

void CChampLibelle::GetTexteMasque(CChaine& sTexte) {
  sTexte.Vide();
  // The text is empty for a label without a mask object and for kinds other than date and time. It
  // is emptied again if the mask refuses, so nothing half-filled reaches the caller.
  if (!m_pclMasque || !bEstTypeDateHeure(nGetTypeValeurMasque())) return;
  if (!m_pclMasque->bGetMasque(sTexte)) sTexte.Vide();
}

bool CChampLibelle::bRetientTexteMasque(const wchar_t* pszTexte) {
  // False means that nothing was changed; the `DisplayFormat` property reports it as unchanged,
  // and `SetTexteMasque` then skips its repaint.
  if (!m_pclMasque || !bEstTypeDateHeure(nGetTypeValeurMasque())) return false;
  m_pclMasque->SetMasques(pszTexte, pszTexte);
  // The mask keeps its own context; the options and the label's code page are applied again after
  // the new texts.
  m_pclMasque->SetContexte(m_pclMasque->pclGetContexte(), bMasqueMonetaire() ? kOptionsMasqueMonetaire : kOptionsMasque,
                           nGetPageCodeLibelle());
  return true;
}

void CChampLibelle::SetTexteMasque(const wchar_t* pszTexte) {
  if (bRetientTexteMasque(pszTexte)) Repeint(false);
}

void CChampLibelle::LibereMasque() { m_pclMasque.reset(); }

void CChampLibelle::RemplaceMasque(CMasque* pclMasque) {
  // The label owns the mask. Handing `reset` the pointer it already holds would delete the mask
  // and keep a dangling pointer, so the current mask is left alone.
  if (pclMasque == m_pclMasque.get()) return;
  m_pclMasque.reset(pclMasque);
}

bool CChampLibelle::bConstruitMasque(CXError* pclErreur) {
  CValeur porteur;
  // A mask value without a type reads as an empty text and is not converted. `porteur` is declared
  // at the top of the method so that the text stays usable until the mask is chosen.
  const wchar_t* pszMasque = m_masque.nType() == 0 ? L"" : pszValeurEnChaine(m_masque, porteur);
  ox::MaskValue valeur;
  valeur.text = pszMasque;
  const auto genre = static_cast<ox::InputKind>(m_nGenreMasque);
  if ((wcscmp(pszMasque, ox::kMasqueDureeRelativeLibelle) == 0 ||
       wcscmp(pszMasque, ox::kMasqueDureeRelativeMajuscule) == 0)) {
    // The relative display of dates: a date mask of the current text shown as relative durations.
    CChaine sActuel;
    // `sActuel` stays in scope until `ChoisitMasque` has run, because `valeur.text` is set from
    // its buffer. A label without a date or time mask text starts from the default date mask,
    // whatever its own kind.
    GetTexteMasque(sActuel);
    valeur.text = sActuel.bVide() ? ox::MasqueParDefaut(ox::InputKind::Date) : sActuel.psz();
    ox::MaskChoice choix =
        ox::ChoisitMasque(ox::InputKind::Date, valeur, nullptr, m_pclMasque.get(), pszMasque, true, pclErreur);
    RemplaceMasque(choix.mask);
    return true;
  }
  // A mask given as a number is passed on as a number beside its text form.
  if (m_masque.nCode() >= kCodeNumeriquePremier && m_masque.nCode() <= kCodeNumeriqueDernier) {
    valeur.isNumber = true;
    valeur.number = nValeurEntier(m_masque);
  }
  ox::MaskChoice choix = ox::ChoisitMasque(genre, valeur, nullptr, m_pclMasque.get(), nullptr, true, pclErreur);
  if (!choix.ok) {
    // A refused mask is not stored, so it is deleted here. `m_pclMasque` is not replaced on this
    // path.
    delete choix.mask;
    return false;
  }
  RemplaceMasque(choix.mask);
  // A successful choice may still carry no mask object, hence the test before the options and code
  // page are applied.
  if (m_pclMasque)
    m_pclMasque->SetContexte(m_pclMasque->pclGetContexte(),
                             bMasqueMonetaire() ? kOptionsMasqueMonetaire : kOptionsMasque, nGetPageCodeLibelle());
  return true;
}

void CChampLibelle::SetMasqueAffichage(const CValeur& valeur) {
  // An empty value removes the mask only when the kind is none. With another kind it goes on to
  // `bConstruitMasque` like any other value.
  const bool bVide = valeur.nType() == 0 || (valeur.bEstChaine() && bValeurTexteVide(valeur)) ||
                     (valeur.bEstNumerique() && bValeurNumeriqueNulle(valeur));
  if (m_nGenreMasque == ox::kMasqueAucun && bVide) {
    m_masque.Vide();
    LibereMasque();
    return;
  }
  CChaine sLibelle;
  sLibelle.Affecte(pszGetLibelle());
  // The new value must be stored before the build, which reads `m_masque`. The copy lets a failure
  // put the old value back before the error is thrown, so the label keeps the mask it had.
  CValeur ancien(m_masque);
  m_masque.Affecte(valeur);
  CXError erreur;
  if (!bConstruitMasque(&erreur)) {
    m_masque.Affecte(ancien);
    throw erreur;
  }
  if (bAFenetreSysteme()) SetLibelle(sLibelle.pszOuVide(), false);
}

void CChampLibelle::SetGenreMasque(int32_t nGenre) {
  // An unknown kind is ignored, as it would index outside `kMasquesParDefaut`. The present kind is
  // ignored too, which keeps the current text and mask from being reset to their defaults.
  if (nGenre >= ox::kMasqueAucun && nGenre <= ox::kMasqueDuree && nGenre != m_nGenreMasque) {
    if (nGenre != ox::kMasqueAucun) {
      // Rich text is turned off through the property, not directly in the style, so that the
      // window is remade when it has to be. This comes before the new kind's text is set.
      CValeur faux;
      faux.SetType1(0);
      SetProprieteParId(Property::RichText, faux);
    }
    // The kind is stored first because building the mask reads it, and the old mask object is
    // released so that it is not offered to the new kind. Kind 2, for instance, takes the third
    // row: an empty caption, then the mask JJ/MM/AAAA.
    m_nGenreMasque = nGenre;
    const MasqueParDefaut& defaut = kMasquesParDefaut[nGenre];
    SetLibelle(defaut.pszTexte);
    LibereMasque();
    SetMasqueAffichage(CValeur(defaut.pszMasque));
  }
}

// ---- Text effects

void CChampLibelle::CreeEffet() {
  // A kind other than scrolling or blinking creates nothing and leaves the present objects in
  // place.
  CEffetTexte* pclNouveau = nullptr;
  if (m_nGenreEffet == ox::kEffetDefilant) pclNouveau = new CEffetTexteDefilant;
  if (m_nGenreEffet == ox::kEffetClignotant) pclNouveau = new CEffetTexteClignotant;
  if (pclNouveau) {
    // The new effect is stored as the old one's reference is released; the scrolling state is
    // replaced with it, so no position is carried over from the previous effect.
    ox::Reference<CEffetTexte>::Adopt(std::exchange(m_pclEffet, pclNouveau)).Reset();
    m_pclDefilement = std::make_unique<CDefilementLibelle>();
  }
  // An effect numbers its kind one lower than the label does: an effect that answers 0 is kind 1
  // here. `SauveDescriptionType` relies on the same offset.
  if (m_pclEffet) m_nGenreEffet = m_pclEffet->nGetGenre() + 1;
  if (m_pclDefilement) m_pclDefilement->Initialise(this);
}

void CChampLibelle::SetGenreEffet(int32_t nGenre) {
  // The running effect must be stopped while `m_pclEffet` still points to it, because `CreeEffet`
  // may replace it.
  ArreteEffet();
  m_nGenreEffet = nGenre;
  CreeEffet();
  DemarreEffet();
  Repeint(false);
}

CEffetTexte* CChampLibelle::pclGetEffet() {
  // A label without an effect gets a blinking one on demand, so the result is not null.
  if (!m_pclEffet || m_nGenreEffet == ox::kEffetAucun) {
    m_nGenreEffet = ox::kEffetClignotant;
    CreeEffet();
  }
  // The caller receives a reference of its own and must release it; the label keeps its own.
  m_pclEffet->AjouteReference();
  return m_pclEffet;
}

void CChampLibelle::DemarreEffet() {
  // Stopping first makes a repeated start harmless: the previous timer is ended before a new
  // identifier is taken.
  ArreteEffet();
  // An effect needs a live window for its timer, and an off-screen label does not run one. When a
  // condition fails, the effect simply stays stopped.
  if (!m_bEffetActif || !m_pclEffet || m_bHorsEcran || !bAFenetreSysteme() || !IsWindow(hGetHwnd()) || !m_pclDefilement)
    return;
  if (CVueChampLibelle_Win32* pclVue = pclGetVueLibelle()) pclVue->nPhase = 0;
  m_pclDefilement->Initialise(this);
  // Adding one keeps the identifier above zero, as zero means no timer to `ArreteEffet`: an
  // allocated 0 becomes 1.
  m_nIdMinuterieEffet = gclIdentifiantsLibelles.nAlloue() + 1;
  m_pclEffet->Demarre(hGetHwnd(), uint32_t(m_nIdMinuterieEffet), 0);
}

void CChampLibelle::ArreteEffet() {
  // The exchange clears the identifier while it is released, so a second stop does not release it
  // again.
  if (m_nIdMinuterieEffet) gclIdentifiantsLibelles.Libere(std::exchange(m_nIdMinuterieEffet, 0));
  if (m_pclEffet) m_pclEffet->Arrete();
}

void CChampLibelle::ActiveEffet(bool bActive) {
  // Without an effect kind the request is dropped and `m_bEffetActif` keeps its value.
  if (m_nGenreEffet == ox::kEffetAucun) return;
  m_bEffetActif = bActive;
  if (!bActive) {
    ArreteEffet();
    // The phase goes back to 0 before the repaint, so the text is shown at rest and not as the
    // effect last left it.
    if (CVueChampLibelle_Win32* pclVue = pclGetVueLibelle()) pclVue->nPhase = 0;
    Repeint(false);
    return;
  }
  if (CVueChampLibelle_Win32* pclVue = pclGetVueLibelle()) pclVue->nPhase = 0;
  if (m_pclDefilement) m_pclDefilement->Initialise(this);
  DemarreEffet();
}

void CChampLibelle::SetParametreEffet(const wchar_t* pszNom, const CValeur& valeur) {
  if (!m_pclEffet) return;
  const int32_t nParametre = m_pclEffet->nChercheParametre(pszNom);
  if (nParametre < 0) return;
  // The effect is stopped around the change and started again, so that its timer is set up with
  // the new parameter. An unknown name has already returned, without disturbing a running effect.
  ArreteEffet();
  m_pclEffet->SetParametre(nParametre, valeur);
  DemarreEffet();
  Repeint(false);
}

void CChampLibelle::GetParametreEffet(const wchar_t* pszNom, CValeur& resultat) {
  // Emptied first, so that a label without an effect, or an unknown name, reads as an empty value.
  resultat.Vide();
  if (!m_pclEffet) return;
  const int32_t nParametre = m_pclEffet->nChercheParametre(pszNom);
  if (nParametre >= 0) m_pclEffet->GetParametre(nParametre, resultat);
}

CEnregistrementAuxiliaire* CChampLibelle::pclGetAuxiliaire() {
  // Made at the first request and owned by the label. Code that only wants to know whether a
  // record exists must test `m_pclAuxiliaire`, since calling this creates one.
  if (!m_pclAuxiliaire) m_pclAuxiliaire = std::make_unique<CEnregistrementAuxiliaire>();
  return m_pclAuxiliaire.get();
}

void CChampLibelle::Rafraichit() {
  // Catches a caption that was written straight into the description, without `SetLibelle`: the
  // text last given to the window then differs from it.
  if (bAFenetreSysteme() && !m_sDernierTexte.bEgal(pszGetLibelle())) {
    m_sDernierTexte.Affecte(pszGetLibelle());
    Repeint(false);
  }
  // `m_bEffetDecrit` is the state asked for by the description, `m_bEffetActif` the one in force;
  // the first is applied to the second here.
  if (m_bEffetDecrit != m_bEffetActif) ActiveEffet(m_bEffetDecrit);
}

// ---- Display

bool CChampLibelle::bTexteRiche() const {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  return pclStyle && pclStyle->cadre().styleLibelle.nGetRTF() != 0;
}

bool CChampLibelle::bFondTransparent() {
  // An off-screen label draws its own complete picture, so it counts as opaque whatever its style.
  if (m_bHorsEcran) return false;
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle) return false;
  if (pclStyle->cadre().bEstTransparent()) return true;
  // A frame that is not transparent itself still counts as such when the background colour is the
  // default one.
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  return bCouleurParDefaut(nCouleur);
}

void CChampLibelle::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  cadre.nCouleurFond = nCouleur;
  // The colour is held in several places that must agree: the frame, its fill when it has one, and
  // the text style when there is no border. With a border the text style keeps its own background.
  if (cadre.pclFond) cadre.pclFond->SetCouleur(nCouleur);
  if (cadre.nLargeurBordure() == 0) cadre.styleLibelle.SetCouleurFond(nCouleur);
  Repeint(false);
}

void CChampLibelle::GetCouleurTrait(uint32_t& nCouleur) {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  nCouleur = pclStyle ? pclStyle->cadre().styleLibelle.nGetCouleur() : ox::kCouleurDefaut;
}

void CChampLibelle::SetCouleurTrait(uint32_t nCouleur) {
  if (CElementStyleFenetre* pclStyle = pclGetStyleLibelle()) pclStyle->cadre().styleLibelle.SetCouleur(nCouleur);
}

CPolice* CChampLibelle::pclGetPolice() {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  return pclStyle ? &pclStyle->cadre().styleLibelle.police() : nullptr;
}

void CChampLibelle::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle) return;
  CStyleTexte& style = pclStyle->cadre().styleLibelle;
  style.SetPolice(police);
  // `kCouleurNonFixee` changes the font and keeps the text colour.
  if (nCouleur != ox::kCouleurNonFixee) style.SetCouleur(nCouleur);
  // The line height belongs to the old font. It is marked unknown before the layout, which would
  // otherwise use the stale height.
  pclStyle->cadre().nHauteurLigne = ox::kUnknownLineHeight;
  MetAJourDisposition();
  Repeint(false);
}

bool CChampLibelle::bTransparentSourisLibelle() {
  // A label with a tooltip, or one drawn off-screen, keeps the mouse for itself; so does one with
  // a cursor of its own, by the test below.
  if (bABulle() || m_bHorsEcran) return false;
  // A label whose hover events or click have code receives the mouse, so that they arrive.
  return !Curseur().bEstDefini() && !bNotificationEntreeSortie() && !bCodeEvenement(WM_LBUTTONDOWN);
}

void CChampLibelle::MetAJourDisposition() {
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle) return;
  RECT client{};
  GetRectangleClient(client, false);
  // The frame is laid out from the origin of the client area: a client rectangle from (10, 10) to
  // (110, 40) gives (0, 0, 100, 30).
  pclStyle->cadre().SetRectExterieur(RECT{0, 0, client.right - client.left, client.bottom - client.top});
  pclStyle->cadre().CalculeDisposition();
  // The cached picture was drawn with the old layout.
  if (m_bHorsEcran) m_cache.Libere();
}

void CChampLibelle::CadreModifie(int32_t dx, int32_t dy) {
  CChampStandard::CadreModifie(dx, dy);
  // Runs after the base class has handled the change, so that the new client rectangle is the one
  // measured.
  MetAJourDisposition();
}

void CChampLibelle::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                        RECT& source) {
  // Decides which pixels of the old client area may be reused after a resize. Both rectangles
  // start empty, and each early return leaves them so: nothing is kept and the label is drawn
  // again.
  destination = source = RECT{};
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle || bTexteRiche() || m_bHorsEcran) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  CStyleTexte& style = cadre.styleLibelle;
  const wchar_t* pszTexte = pszGetTexteAffiche();
  // The literal is in two pieces because a hexadecimal escape takes in the hexadecimal digits that
  // follow it: written together, \x1B and C would form one character instead of two.
  if (wcsstr(pszTexte,
             L"\x1B"
             L"C") ||
      style.nGetFormatSupplementaire() != 0)
    return;
  const bool bLargeur = ancienClient.right - ancienClient.left != nouveauClient.right - nouveauClient.left;
  const bool bHauteur = ancienClient.bottom - ancienClient.top != nouveauClient.bottom - nouveauClient.top;
  // Centred, right-aligned or bottom-aligned text moves when the size changes along its axis, so
  // its old pixels would be in the wrong place. Left and top alignment stay where they were.
  if ((style.nGetAlignementH() != ox::kGauche && bLargeur) || (style.nGetAlignementV() != ox::kHaut && bHauteur))
    return;
  if (style.bMultiligne() && bAFenetreSysteme()) {
    int32_t nAvant = 0, nApres = 0;
    {
      const ox::WindowDc hdc(hGetHwnd());
      CContexteDessin contexte(hdc.get(), POINT{}, 0);
      nAvant = style.nNombreLignes(&contexte, pszTexte, ancienClient.right - ancienClient.left);
      nApres = style.nNombreLignes(&contexte, pszTexte, nouveauClient.right - nouveauClient.left);
    }
    // Pixels are kept only for a text that has at most one line before and after. Two lines that
    // remain two lines may still break at another word.
    if (nAvant != nApres || nAvant > 1) return;
  }
  CChampStandard::CalculeRectsValides(ancienClient, nouveauClient, destination, source);
  if (cadre.bGenreForme()) {
    // The right-hand corner of a shaped frame moves with the edge, so it is left out of the kept
    // part. With right edges at 200 and 150 and a corner of 10, the kept part stops at 150 - 10 +
    // 1 = 141.
    const LONG nDroite = std::min(ancienClient.right, nouveauClient.right) - cadre.nLargeurCoin + 1;
    destination.right = std::min(destination.right, nDroite);
    source.right = std::min(source.right, nDroite);
  }
}

LONG* CChampLibelle::pnMarge(Property nPropriete) const {
  // Returns a pointer into the style's own margins, so a write through it changes the style
  // directly; the caller sees to the layout and the repaint. Null means there is no style.
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (!pclStyle) return nullptr;
  RECT& marges = pclStyle->cadre().margesInterieures;
  switch (nPropriete) {
    case Property::StyleLength:
      return &marges.left;
    case Property::TextMarginTop:
      return &marges.top;
    case Property::Spacing:
      return &marges.right;
    default:
      // Whatever property is not named above lands on the bottom margin, so callers must pass one
      // of the four margin properties.
      return &marges.bottom;
  }
}

// ---- Properties

const ox::PropertyTable& CChampLibelle::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // The value and the caption write the label's value, which shows at once (and plays its change animation).
  const auto setValeur = [](CChampLibelle& libelle, CValeur& valeur) { libelle.SetValeur(valeur); };
  // The text margins of the frame, in the application's length unit; without a style they read 0 and a write
  // changes nothing.
  const auto getMarge = [](CChampLibelle& libelle, Property nPropriete, CValeur& resultat) {
    const LONG* pnValeur = libelle.pnMarge(nPropriete);
    libelle.SetLongueurDansValeur(resultat, pnValeur ? *pnValeur : 0);
  };
  const auto setMarge = [](CChampLibelle& libelle, Property nPropriete, CValeur& valeur) {
    LONG* pnValeur = libelle.pnMarge(nPropriete);
    if (!pnValeur) return PropertyChange::Unchanged;
    *pnValeur = libelle.nValeurEnLongueur(valeur, 0);
    return PropertyChange::Changed;
  };

  // Built once, at the first call, on top of the standard control's table, then shared by the
  // labels. The functions in it must therefore work on the label they are given and capture
  // nothing from a call.
  static const ox::PropertyTable table = [&] {
    // The text's layout in its frame, then the view's redraw for the property written. An off-screen label draws
    // from its cache, which would show the picture from before the change: it is drawn again.
    ox::PropertyTable proprietes = ox::PropertyTable::De<CChampLibelle>(
        CChampStandard::ProprietesClasse(), [](CChampLibelle& libelle) { libelle.MetAJourDisposition(); },
        [](CChampLibelle& libelle, Property nPropriete) {
          if (libelle.m_bHorsEcran) libelle.m_cache.Libere();
          if (CVueChamp* pclVue = libelle.pclGetVue()) pclVue->Redessine(nPropriete, 0, 0);
        },
        {
            {Property::Value, [](CChampLibelle& libelle, CValeur& resultat) { libelle.GetValeur(resultat); },
             setValeur},
            {Property::Caption,
             [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetChaine(libelle.pszGetLibelle()); }, setValeur},
            {Property::DisplayedValue,
             [](CChampLibelle& libelle, CValeur& resultat) {
               libelle.SetTexteDansValeur(resultat, libelle.pszGetTexteAffiche());
             },
             nullptr},
            // The display mask: 0 reads for none. A mask that cannot be built is refused, the old one kept.
            {Property::InputMask,
             [](CChampLibelle& libelle, CValeur& resultat) {
               if (libelle.bMasqueDefini())
                 resultat.Affecte(libelle.m_masque);
               else
                 resultat.SetEntier(0);
             },
             [](CChampLibelle& libelle, CValeur& valeur) { libelle.SetMasqueAffichage(valeur); },
             PropertyEffect::Repaint},
            // The kind of mask; a new kind starts from its default mask and text, and turns rich text off.
            {Property::InputType,
             [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetEntier(libelle.m_nGenreMasque); },
             [](CChampLibelle& libelle, CValeur& valeur) { libelle.SetGenreMasque(nValeurEntier(valeur)); },
             PropertyEffect::Repaint},
            // The alignments lay the text out in its frame as they are set.
            {Property::HorizontalAlignment,
             [](CChampLibelle& libelle, CValeur& resultat) {
               CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
               resultat.SetEntier(pclStyle ? pclStyle->cadre().styleLibelle.nGetAlignementH() : 0);
             },
             [](CChampLibelle& libelle, CValeur& valeur) {
               // `SetAlignement` takes the vertical alignment first and the horizontal one second;
               // `kAlignementInchange` leaves the other axis alone. The vertical property below
               // passes them the other way round.
               if (CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle())
                 pclStyle->cadre().SetAlignement(ox::kAlignementInchange, uint32_t(nValeurEntier(valeur)));
             },
             PropertyEffect::Repaint},
            {Property::VerticalAlignment,
             [](CChampLibelle& libelle, CValeur& resultat) {
               CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
               resultat.SetEntier(pclStyle ? pclStyle->cadre().styleLibelle.nGetAlignementV() : 0);
             },
             [](CChampLibelle& libelle, CValeur& valeur) {
               if (CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle())
                 pclStyle->cadre().SetAlignement(uint32_t(nValeurEntier(valeur)), ox::kAlignementInchange);
             },
             PropertyEffect::Repaint},
            // The caption's ellipsis: a mode that is not among the accepted ones changes nothing.
            {Property::Ellipsis,
             [](CChampLibelle& libelle, CValeur& resultat) {
               CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
               resultat.SetEntier(pclStyle ? int32_t(pclStyle->cadre().styleLibelle.nGetFormatSupplementaire()) : 0);
             },
             [](CChampLibelle& libelle, CValeur& valeur) {
               const int32_t nMode = nValeurEntier(valeur);
               if (nMode != ox::kEllipseAucune && nMode != ox::kEllipseFin && nMode != ox::kEllipseChemin &&
                   nMode != ox::kEllipseMot)
                 return PropertyChange::Unchanged;
               if (CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle())
                 pclStyle->cadre().styleLibelle.SetFormatSupplementaire(uint32_t(nMode));
               return PropertyChange::Changed;
             },
             PropertyEffect::Repaint},
            {Property::StyleLength, getMarge, setMarge, PropertyEffect::LayoutAndRepaint},
            {Property::TextMarginTop, getMarge, setMarge, PropertyEffect::LayoutAndRepaint},
            {Property::Spacing, getMarge, setMarge, PropertyEffect::LayoutAndRepaint},
            {Property::TextMarginBottom, getMarge, setMarge, PropertyEffect::LayoutAndRepaint},

            // Rich text: the window is made again for it, and the caption written again into the new one.
            {Property::RichText,
             [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetType1(libelle.bTexteRiche() ? 1 : 0); },
             [](CChampLibelle& libelle, CValeur& valeur) {
               CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
               if (!pclStyle) return;
               const bool bRiche = bValeurBooleen(valeur) != 0;
               // Writing the present state again must not remake the window.
               if (bRiche == libelle.bTexteRiche()) return;
               pclStyle->cadre().styleLibelle.SetRTF(bRiche ? 1 : 0, &libelle);
               // A window whose updates are held back (or no window) keeps the label's native window.
               if (!libelle.bAFenetreSysteme() || libelle.bMiseAJourRetenue()) return;
               // The caption is copied before the window is remade, because the stored one is
               // emptied below.
               CValeur libelleCourant(libelle.pszGetLibelle());
               libelle.RecreeFenetre(nullptr);
               // Emptied on purpose: `SetValeur` returns early when the text equals the stored
               // caption, and the new window would then not receive it.
               libelle.Description().sTexteAffiche.Vide();
               libelle.SetValeur(libelleCourant);
             }},
            // The text effect runs while the property is on; starting and stopping it repaint as they need.
            {Property::Animated,
             [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetType1(libelle.m_bEffetActif ? 1 : 0); },
             [](CChampLibelle& libelle, CValeur& valeur) {
               const bool bActive = bValeurBooleen(valeur) != 0;
               // Asking for the state already in force is ignored, as a second start would send a
               // running effect back to its beginning.
               if (bActive != libelle.m_bEffetActif) libelle.ActiveEffet(bActive);
             }},
            {Property::InitialAnimation,
             [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetType1(libelle.m_bEffetDecrit ? 1 : 0); },
             [](CChampLibelle& libelle, CValeur& valeur) { libelle.m_bEffetDecrit = bValeurBooleen(valeur) != 0; }},
            // A label has no popup menu, user value or tab number.
            {Property::PopupMenu, ox::kRefused, ox::kRefused},
            {Property::UserValue, ox::kRefused, ox::kRefused},
            {Property::TabNumber, ox::kRefused, ox::kRefused},
        });

    // The label repainted whole, its off-screen picture drawn again.
    proprietes.DeclareEffets<CChampLibelle>([](CChampLibelle&) {},
                                            [](CChampLibelle& libelle) { libelle.Repeint(false); });
    // These entries come after `DeclareEffets`, whose layout step is empty and whose repaint is
    // `Repeint`; the entries above were given the layout and the view's redraw instead.
    proprietes.Declare<CChampLibelle>({
        // The common options, with the off-screen rendering bit that the label keeps itself; the effect stops
        // while it renders off-screen.
        {Property::Options,
         [](CChampLibelle& libelle, Property nPropriete, CValeur& resultat) {
           // The standard options are read first and the label's bit is added to them, since the
           // common part does not hold it.
           CChampStandard::ProprietesClasse().Lit(libelle, nPropriete, resultat);
           if (libelle.m_bHorsEcran) resultat.SetEntier(nValeurEntier(resultat) | ox::kOptionHorsEcran);
         },
         [](CChampLibelle& libelle, Property nPropriete, CValeur& valeur) {
           // The standard options are written in every case; the result returned below speaks of
           // the off-screen bit alone.
           CChampStandard::ProprietesClasse().Ecrit(libelle, nPropriete, valeur);
           const bool bHorsEcran = (nValeurEntier(valeur) & ox::kOptionHorsEcran) != 0;
           if (bHorsEcran == libelle.m_bHorsEcran) return PropertyChange::Unchanged;
           libelle.m_bHorsEcran = bHorsEcran;
           // The cache is dropped in both directions: a picture made before the switch has no use
           // after it.
           libelle.m_cache.Libere();
           if (libelle.m_bHorsEcran) libelle.ArreteEffet();
           return PropertyChange::Changed;
         },
         PropertyEffect::Repaint},
        // The text of the mask of a date or time; another mask changes nothing.
        {Property::DisplayFormat,
         [](CChampLibelle& libelle, CValeur& resultat) {
           CChaine sTexte;
           libelle.GetTexteMasque(sTexte);
           resultat.SetChaine(sTexte.pszOuVide());
         },
         [](CChampLibelle& libelle, CValeur& valeur) {
           CValeur porteur;
           return libelle.bRetientTexteMasque(pszValeurEnChaine(valeur, porteur)) ? PropertyChange::Changed
                                                                                  : PropertyChange::Unchanged;
         },
         PropertyEffect::Repaint},
        // Two flags of the display description.
        {Property::RichTextSwitch,
         [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetType1(libelle.m_bDrapeau142); },
         [](CChampLibelle& libelle, CValeur& valeur) { libelle.m_bDrapeau142 = bValeurBooleen(valeur) ? 1 : 0; },
         PropertyEffect::Repaint},
        {Property::CellProperty303,
         [](CChampLibelle& libelle, CValeur& resultat) { resultat.SetType1(libelle.m_bDrapeau303); },
         [](CChampLibelle& libelle, CValeur& valeur) { libelle.m_bDrapeau303 = bValeurBooleen(valeur) ? 1 : 0; },
         PropertyEffect::Repaint},
    });
    return proprietes;
  }();
  return table;
}

// ---- Description record

void CChampLibelle::EcritValeurMasque(CFluxMemoire& flux) const {
  // A word for the kind precedes the value, so that `LitValeurMasque` knows how to read what
  // follows. A mask with a code from 2 to 15 goes out as an integer, another as UTF-8 text.
  const uint8_t nCode = m_masque.nCode();
  if (nCode >= kCodeNumeriquePremier && nCode <= kCodeNumeriqueDernier) {
    flux.EcritEntier(kValeurMasqueEntier);
    flux.EcritEntier(uint32_t(nValeurEntier(m_masque)));
    return;
  }
  flux.EcritEntier(kValeurMasqueTexte);
  CValeur porteur;
  flux.EcritChaineUTF8(m_masque.nType() == 0 ? nullptr : pszValeurEnChaine(m_masque, porteur), true);
}

void CChampLibelle::LitValeurMasque(CFluxMemoire& flux) {
  // Whatever kind word is not the integer one is read as text.
  if (ox::nLitMot(flux) == kValeurMasqueEntier) {
    m_masque.SetEntier(ox::nLitMotSigne(flux));
    return;
  }
  CChaine sTexte;
  ox::LitTexte(flux, sTexte);
  m_masque.SetChaine(sTexte.pszOuVide());
}

void CChampLibelle::SauveDescriptionType(CFluxMemoire& flux) {
  // The common part goes first and the label's own block after it. The block is written at the
  // current version with its fields in order; a field added here needs its place and its version
  // test in `LitBlocTexteStatique`.
  SauveDescription(flux, this);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(kVersionBloc);
  flux.EcritEntier(m_bEffetDecrit ? 1 : 0);
  // The kind is written only if the effect object really is of that kind; otherwise 0 is written
  // without parameters. The reader expects parameters right after a scrolling or blinking kind.
  const bool bEffet = m_pclEffet && m_pclEffet->nGetGenre() + 1 == m_nGenreEffet;
  flux.EcritEntier(bEffet ? uint32_t(m_nGenreEffet) : 0);
  if (bEffet) m_pclEffet->EcritParametres(flux);
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  flux.EcritEntier(pclStyle ? pclStyle->cadre().styleLibelle.nGetFormatSupplementaire() : 0);
  flux.EcritEntier(m_bUtf8 ? 1 : 0);
  flux.EcritEntier(uint32_t(m_bDrapeau142));
  const bool bMasque = bMasqueDefini();
  flux.EcritEntier(bMasque ? 1 : 0);
  if (bMasque) {
    flux.EcritEntier(uint32_t(m_nGenreMasque));
    EcritValeurMasque(flux);
    flux.EcritEntier(m_bVideSiVide ? 1 : 0);
    if (!pclGetVue()) CreeVue();
    CChaine sTexte;
    GetTexteMasque(sTexte);
    flux.EcritChaineUTF8(sTexte.psz(), true);
  }
  // A word that the reader takes and drops. Without it, the auxiliary flag that follows would be
  // read in its place.
  flux.EcritEntier(0);
  const bool bAuxiliaire = m_pclAuxiliaire && m_pclAuxiliaire->bEnUsage();
  flux.EcritEntier(bAuxiliaire ? 1 : 0);
  if (bAuxiliaire) m_pclAuxiliaire->Ecrit(flux);
}

void CChampLibelle::ChargeDescriptionType(CFluxMemoire& flux) {
  uint32_t nVersionCommune = 0;
  // Looks at the version without moving the stream, because `ChargeDescription` reads it again.
  // `memcpy` works at any alignment. With fewer than four bytes left the version stays 0, and no
  // separate block is read.
  if (flux.nReste() >= sizeof nVersionCommune) memcpy(&nVersionCommune, flux.pPosition(), sizeof nVersionCommune);
  ChargeDescription(flux, this);
  // Set again after the common part is loaded, which may carry another tab-order state.
  Focus().bDansOrdreTab = false;
  // The rich text flag just loaded is set again through `SetRTF`, this time with the label passed
  // along.
  if (CElementStyleFenetre* pclStyle = pclGetStyleLibelle())
    pclStyle->cadre().styleLibelle.SetRTF(pclStyle->cadre().styleLibelle.nGetRTF(), this);
  // Brings the remembered text in line with the loaded caption, so that `Rafraichit` sees no
  // difference.
  m_sDernierTexte.Affecte(pszGetLibelle());
  // A record that held its block inside the common part has no block after it.
  if (nVersionCommune <= kVersionCommuneAvecBloc || std::exchange(m_bBlocDansPartieCommune, false)) return;
  LitBlocTexteStatique(flux);
}

void CChampLibelle::ChargeDescriptionAncienne(CFluxMemoire& flux) {
  // The block is read here from inside the common part; the flag then tells
  // `ChargeDescriptionType` not to look for another one after it.
  LitBlocTexteStatique(flux);
  m_bBlocDansPartieCommune = true;
}

void CChampLibelle::LitBlocTexteStatique(CFluxMemoire& flux) {
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // The version decides which fields follow. Each word must be read even where its value is not
  // used, as the next field starts right after it.
  const uint32_t nVersion = nLitVersion(flux, kVersionBlocMin, kVersionBlocMax);
  m_bEffetDecrit = ox::nLitMot(flux) != 0;
  const int32_t nGenreEffet = ox::nLitMotSigne(flux);
  if (nGenreEffet == ox::kEffetDefilant || nGenreEffet == ox::kEffetClignotant) {
    m_nGenreEffet = nGenreEffet;
    // The effect is created before its parameters, because it reads them itself. It is only marked
    // as active here; `TraiteCreationFenetre` starts it.
    CreeEffet();
    m_pclEffet->LitParametres(flux);
    m_bEffetActif = m_bEffetDecrit;
  } else if (nGenreEffet != ox::kEffetAucun) {
    // An effect of a kind this library does not know: its block is stepped over by its size.
    ox::nLitMot(flux);
    ox::BlocLu inconnu(flux);
    inconnu.Ouvre();
    inconnu.Ferme();
  }
  CElementStyleFenetre* pclStyle = pclGetStyleLibelle();
  if (nVersion >= kVersionEllipse) {
    const uint32_t nEllipse = ox::nLitMot(flux);
    // The word has been read by now, so a label without a style drops the value but keeps its
    // place in the stream.
    if (pclStyle) pclStyle->cadre().styleLibelle.SetFormatSupplementaire(nEllipse);
  }
  if (nVersion >= kVersionUtf8) m_bUtf8 = ox::nLitMot(flux) != 0;
  if (nVersion >= kVersionDrapeau142) m_bDrapeau142 = ox::nLitMot(flux) != 0 ? 1 : 0;
  if (nVersion >= kVersionMasque) {
    const bool bMasque = ox::nLitMot(flux) != 0;
    if (!bMasque) {
      m_nGenreMasque = ox::kMasqueAucun;
      m_masque.Vide();
    } else {
      const int32_t nGenre = ox::nLitMotSigne(flux);
      // A kind outside the known range becomes none, yet its value and flag are still read, so
      // that the fields after them stay aligned.
      m_nGenreMasque = (nGenre >= ox::kMasqueAucun && nGenre <= ox::kMasqueDuree) ? nGenre : ox::kMasqueAucun;
      LitValeurMasque(flux);
      m_bVideSiVide = ox::nLitMot(flux) != 0;
      // A mask that cannot be built leaves the label without one; the record goes on.
      CXError erreur;
      if (!bConstruitMasque(&erreur)) LibereMasque();
      if (nVersion >= kVersionTexteMasque) {
        CChaine sTexte;
        ox::LitTexte(flux, sTexte);
        // An empty stored text leaves the mask as it was built; a text is applied only if a date
        // or time mask object exists.
        if (!sTexte.bVide()) SetTexteMasque(sTexte.psz());
      }
    }
  }
  // This word sits before the auxiliary flag although it came one version later: a version 8 block
  // goes straight from the mask to the auxiliary flag, a version 9 block has this word between
  // them.
  if (nVersion >= kVersionReserve) ox::nLitMot(flux);
  // The record object is created only when the block holds one.
  if (nVersion >= kVersionAuxiliaire && ox::nLitMot(flux) != 0) pclGetAuxiliaire()->Lit(flux);
  // Closing the block by its size steps over what a later version may have added after the fields
  // read here.
  if (bloc.nTaille() != 0) bloc.Ferme();
}
