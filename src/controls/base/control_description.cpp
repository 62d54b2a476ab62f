// The common part of a control's description record: written by `SauveDescription`, read by
// `ChargeDescription`, with its base part and the cursor nested in it.
#include "controls/base/control_description.h"

#include <algorithm>
#include <memory>

#include "bridge/context/feature_set.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/data/column_follow.h"
#include "controls/base/data_link.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/standard_control.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/styles/versioned_record.h"

namespace {

// Versions at which fields joined the common part.
enum DescriptionVersion : uint32_t {
  // The oldest accepted record, 602, lies below each of these numbers and so holds none of the
  // gated fields. The loader tests them with `>=`, so a field stays in the layout once it has
  // joined; the exception is 618, which is tested by equality because that one version only resets
  // property 302.
  kVersionTexte79 = 603,
  kVersionPlan = 604,
  kVersionSecondDrapeau = 605,
  kVersionEntiers13Et14 = 606,
  kVersionTaux = 607,
  kVersionLibelleAncien = 608,
  kVersionMemorisation = 609,
  kVersionReserve = 610,
  kVersionTexte28 = 611,
  kVersionLiaison = 612,
  kVersionMembresBas = 613,
  kVersionRegles = 614,
  kVersionCouches = 616,
  kVersionVolets = 617,
  kVersionEntier302Seul = 618,
  kVersionEntiers302A313 = 619,
  kVersionMembres = 620,
  kVersionTexteAttache = 621,
};
// Versions at which fields joined the base part.
enum BaseVersion : uint32_t {
  kBaseTextesSupplementaires = 603,
  kBaseCurseur = 604,
  kBaseExtension = 606,
};
// The label reads a legacy part of its own in records older than this.
constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
// The types that keep the formatting rules of their description.
constexpr int32_t kTypeEdit = ox::nIdType(ox::ControlType::Edit);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
constexpr int32_t kTypeComboVariante = ox::nIdType(ox::ControlType::ComboBoxVariant);
// Bytes of fields 13 to 17 from version 605, of fields 13, 15, 16 and 17 before, of B4 to B12, and of the rates.
constexpr uint32_t kOctetsOrdre = 20;
// Four rates of four bytes each. The loader also uses this size to tell whether a 606 record still
// has room for them before its block ends.
constexpr uint32_t kOctetsTaux = 16;
constexpr uint32_t kOctetsPositionCourante = 8;
constexpr uint32_t kOctetsReserve = 4;
constexpr uint32_t kOctetsMot = 4;
// The size of an empty extension block: its size word alone.
constexpr uint32_t kBlocVide = 4;

// Where a control that has no ordinary layer reads and writes the fields of that layer: the constructed values.
struct ChampsOrdinaires {
  ox::Anchoring ancrage;
  ox::FocusState focus;
  ox::Stacking empilement;
  ox::RememberedValue memorisation;
  CValeur valeur;
  CEnsemble128 ensemble;
  CFormuleLiee lien;
  ox::DescriptionFields description;
};

// The fields of the control, or of a scratch copy for a control without the ordinary layer.
class Champs {
 public:
  // The scratch copy is built only when the control has no ordinary layer. Loading must consume
  // the same bytes for each control, so fields with no home are read into the scratch copy and
  // vanish with this object, while saving writes their constructed values.
  explicit Champs(CChamp& champ) : m_pclStandard(champ.pclGetSupport()) {
    if (!m_pclStandard) m_pTemporaire = std::make_unique<ChampsOrdinaires>();
  }
  // Each accessor returns a reference into the layer or into the scratch copy. A scratch reference
  // is valid only while this `Champs` lives, so callers keep the object in scope as long as they
  // use its fields.
  ox::Anchoring& Ancrage() { return m_pclStandard ? m_pclStandard->Ancrage() : m_pTemporaire->ancrage; }
  ox::FocusState& Focus() { return m_pclStandard ? m_pclStandard->Focus() : m_pTemporaire->focus; }
  ox::Stacking& Empilement() { return m_pclStandard ? m_pclStandard->Empilement() : m_pTemporaire->empilement; }
  ox::RememberedValue& Memorisation() {
    return m_pclStandard ? m_pclStandard->Memorisation() : m_pTemporaire->memorisation;
  }
  CValeur& Valeur() { return m_pclStandard ? m_pclStandard->ValeurInitiale() : m_pTemporaire->valeur; }
  CEnsemble128& Ensemble() { return m_pclStandard ? m_pclStandard->EnsembleBloque() : m_pTemporaire->ensemble; }
  CFormuleLiee& Lien() { return m_pclStandard ? m_pclStandard->FormuleLiee() : m_pTemporaire->lien; }
  ox::DescriptionFields& Description() {
    return m_pclStandard ? m_pclStandard->Description() : m_pTemporaire->description;
  }

 private:
  // Not owned. Null means that `m_pTemporaire` is set, so exactly one of the two serves the
  // accessors.
  CChampStandard* m_pclStandard;
  std::unique_ptr<ChampsOrdinaires> m_pTemporaire;
};

// The layout is a count word followed by one signed word per entry, so an empty list still takes
// four bytes. `LitListe` must keep to the same layout.
void EcritListe(CFluxMemoire& flux, const std::vector<int32_t>& liste) {
  flux.EcritEntier(static_cast<uint32_t>(liste.size()));
  for (int32_t n : liste) ox::EcritSigne(flux, n);
}

// Replaces the former content rather than adding to it, so loading a second record into the same
// control does not pile up entries.
void LitListe(CFluxMemoire& flux, std::vector<int32_t>& liste) {
  liste.clear();
  const uint32_t nNombre = ox::nLitNombre(flux, kOctetsMot);
  liste.reserve(nNombre);
  for (uint32_t i = 0; i < nNombre; ++i) liste.push_back(ox::nLitMotSigne(flux));
}

// The panes that show the control are its pane membership's, when it has one; the record only carries them.
std::vector<int32_t> ListeVolets(CChamp& champ, const ox::Stacking& e) {
  // A control with a pane membership gets its list from there even when that list is missing,
  // which gives an empty result. The list kept in `tabVolets` is used only when there is no
  // membership at all.
  CVoletsChamp* pclVolets = champ.pclGetVolets();
  if (!pclVolets) return e.tabVolets;
  std::vector<int32_t> liste;
  if (const CTableau<int32_t>* pclListe = pclVolets->pclGetListe())
    for (int32_t n : *pclListe) liste.push_back(n);
  return liste;
}

void DonneVolets(CChamp& champ, const std::vector<int32_t>& liste) {
  CVoletsChamp* pclVolets = champ.pclGetVolets();
  if (!pclVolets) return;
  // The old indices are released before the new ones are added, otherwise a reload would merge two
  // records' panes.
  pclVolets->LibereListeVolets();
  for (int32_t n : liste) pclVolets->AjouteIndiceVolet(n);
}

// The style element of the control, or a constructed one for a control that has none yet.
class StyleDe {
 public:
  // The temporary element keeps the record layout the same for a control without a style: saving
  // writes a constructed style, and loading reads one that is dropped as soon as the `StyleDe`
  // object ends.
  explicit StyleDe(CChamp& champ) : m_pclStyle(champ.pclGetStyle()) {
    if (!m_pclStyle) {
      m_pTemporaire = std::make_unique<CElementStyle>(nullptr);
      m_pclStyle = m_pTemporaire.get();
    }
  }
  CElementStyle& operator*() const { return *m_pclStyle; }

 private:
  CElementStyle* m_pclStyle;
  std::unique_ptr<CElementStyle> m_pTemporaire;
};

// A block size read from the stream: 0 (no size) or at least its own word, never past the data.
uint32_t nLitTailleBloc(CFluxMemoire& flux, uint32_t nDebut) {
  // The size counts from `nDebut`, the position of the size word itself, so a size of 4 at
  // position 100 ends at 104 with nothing inside. The end is summed in 64 bits because a start of
  // 0x10 and a size of 0xFFFFFFF8 would wrap to 8 in 32 bits and pass the test.
  const uint32_t nTaille = ox::nLitMot(flux);
  if (nTaille == 0) return 0;
  const uint64_t nFin = uint64_t(nDebut) + nTaille;
  if (nTaille < kOctetsMot || nFin > flux.nTaille()) ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
  return nTaille;
}

}  // namespace

// This is the first word of a saved record, and the loader also tests it to pick the label's old
// layout. Here it is simply the live type.
int32_t CChamp::nGetTypeSauvegarde() { return nGetTypeChamp(); }

// Reads a text whose bytes may depend on a code page: the legacy one when the stream's text mode
// is 1, otherwise the control's own. A failed read throws, so callers never go on with fields out
// of step.
void CChamp::LitTexte(CFluxMemoire& flux, CChaine& sTexte) {
  const uint32_t nPageCode = flux.nModeTexte() == 1 ? ox::kLegacyCodePage : nGetPageCode();
  flux.VerifieLecture(flux.nReste());
  if (!flux.bLitChaineCP(sTexte, ox::kTextTaggedOrLegacy, nPageCode)) ox::ThrowRecordCut(1, flux.nReste());
}

// Consumes nothing here. `ChargeDescription` calls it only for a label older than 608, at the
// exact place where the old part stands between the rates and the remembered value.
void CChamp::ChargeDescriptionAncienne(CFluxMemoire&) {}

// Called after the whole record has been read and its block closed; a record that throws does not
// reach it.
void CChamp::FinChargeDescription() {
  // The control's scroll-bar sub-controls, when it has them, are handed to it: vertical, then horizontal.
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical)) ChargeBarreDefilement(pclBarre);
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal)) ChargeBarreDefilement(pclBarre);
}

// ---- The base part

void CChamp::SauveDescriptionBase(CFluxMemoire& flux, CChamp*) {
  // The fields carry no tags and the base part has no overall size, so `ChargeDescriptionBase`
  // must read them in exactly this order. A field added or moved here needs a new version gate
  // there.
  Champs champs(*this);
  const ox::DescriptionFields& d = champs.Description();
  const ox::ControlGeometry& g = m_geometrie;
  // The version written, 607, passes the gates at 603, 604 and 606, so the loader expects every
  // field below, including the extension block.
  flux.EcritEntier(ox::kDescriptionBaseVersion);
  flux.EcritChaineUTF8(pszGetNom(), true);
  flux.EcritEntier64(nGetIdentifiant());
  for (int32_t n :
       {g.nX96, g.nY96, g.nLargeur96, g.nHauteur96, g.nLargeurMin96, g.nHauteurMin96, g.nLargeurMax96, g.nHauteurMax96})
    ox::EcritSigne(flux, n);
  // Ninth word of the run that starts with the eight geometry values; the loader takes all nine in
  // one 36-byte read.
  ox::EcritSigne(flux, m_etat.bVisibiliteInitiale ? 1 : 0);
  ox::EcritTexteCompact(flux, m_hierarchie.sGroupes);  // the window's groups the control belongs to
  ox::EcritTexteCompact(flux, d.sTexteB14);
  ox::EcritTexteCompact(flux, d.sTexte6);
  ox::EcritSigne(flux, d.nEntier29);
  flux.EcritChaineUTF8(pszGetBulle(), true);
  ox::EcritTexteCompact(flux, d.sTexte7);
  ox::EcritTexteCompact(flux, d.sTexte59);
  ox::EcritTexteCompact(flux, d.sTexteB20);
  ox::EcritTexteCompact(flux, d.sTexteB21);
  ox::EcritSigne(flux, d.nEntier134);
  ox::EcritTexteCompact(flux, d.sTexte3);
  SauveDescriptionCurseur(flux);
  // The extension is written empty, but its size word must be there because the loader reads one
  // from base version 606 on.
  flux.EcritEntier(kBlocVide);
}

void CChamp::ChargeDescriptionBase(CFluxMemoire& flux, CChamp*) {
  Champs champs(*this);
  ox::DescriptionFields& d = champs.Description();
  // Versions newer than the one written are accepted up to 704, and the same fields are read from
  // them. Anything they add belongs in the sized extension block, which can be stepped over.
  const uint32_t nVersion = nLitVersion(flux, ox::kDescriptionOldest, ox::kDescriptionBaseNewest);
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  SetNom(sNom.psz());
  if (flux.nReste() < 8) ox::ThrowRecordCut(8, flux.nReste());
  SetIdentifiant(flux.LitEntier64());
  // Indices 0 to 3 are position and size, 4 to 7 the minimum and maximum sizes, and 8 the initial
  // visibility.
  int32_t anGeometrie[9];
  ox::LitOctets(flux, anGeometrie, sizeof anGeometrie);
  for (int i = 0; i < 4; ++i)  // x, y, width, height
    if (anGeometrie[i] > ox::kLargestLength || anGeometrie[i] < -ox::kLargestLength)
      ox::ThrowInvalidRecord(uint32_t(anGeometrie[i]));
  ox::ControlGeometry& g = m_geometrie;
  g.nX96 = anGeometrie[0];
  g.nY96 = anGeometrie[1];
  g.nLargeur96 = anGeometrie[2];
  g.nHauteur96 = anGeometrie[3];
  g.nLargeurMin96 = anGeometrie[4];
  g.nHauteurMin96 = anGeometrie[5];
  g.nLargeurMax96 = anGeometrie[6];
  g.nHauteurMax96 = anGeometrie[7];
  m_etat.bVisibiliteInitiale = anGeometrie[8] != 0;
  // The current position and the anchoring reference, at the control's DPI.
  g.nX = nDpiDepuis96(g.nX96);
  g.nY = nDpiDepuis96(g.nY96);
  g.ptReferenceHautGauche = POINT{g.nX, g.nY};
  g.nLargeurReference = nDpiDepuis96(g.nLargeur96);
  g.nHauteurReference = nDpiDepuis96(g.nHauteur96);
  // The corner is the sum of values already scaled, so its distance from the top left is exactly
  // the reference size. At 144 DPI, x 100 and width 200 become 150 and 300, giving a right edge of
  // 450; scaling the sum instead could round differently.
  g.ptReferenceBasDroite = POINT{g.nX + g.nLargeurReference, g.nY + g.nHauteurReference};
  ox::LitTexte(flux, m_hierarchie.sGroupes);
  ox::LitTexte(flux, d.sTexteB14);
  ox::LitTexte(flux, d.sTexte6);
  d.nEntier29 = ox::nLitMotSigne(flux);
  CChaine sBulle;
  LitTexte(flux, sBulle);
  SetBulle(sBulle.pszOuVide(), 0);
  LitTexte(flux, d.sTexte7);
  LitTexte(flux, d.sTexte59);
  // An older base part leaves these four fields as they were before the load.
  if (nVersion >= kBaseTextesSupplementaires) {
    LitTexte(flux, d.sTexteB20);
    LitTexte(flux, d.sTexteB21);
    d.nEntier134 = ox::nLitMotSigne(flux);
    LitTexte(flux, d.sTexte3);
  }
  if (nVersion >= kBaseCurseur) ChargeDescriptionCurseur(flux, nVersion);
  if (nVersion >= kBaseExtension) {
    const uint32_t nDebut = flux.nPosition();
    const uint32_t nTaille = nLitTailleBloc(flux, nDebut);
    if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
  }
}

void CChamp::SauveDescriptionCurseur(CFluxMemoire& flux) {
  // The cursor as it is now: the cursor property may have changed it since the description was read.
  const CCurseurSouris* pclCurseur = m_pclCurseur.get();
  // A control without a cursor writes the "none" number and an empty file name, the pair for which
  // the loader creates no cursor object.
  const uint16_t nCurseur = pclCurseur ? pclCurseur->nGetIdentifiant() : ox::kCursorNone;
  flux.Ecrit(&nCurseur, sizeof nCurseur);
  ox::EcritTexteCompact(flux, pclCurseur ? pclCurseur->sGetFichier() : CChaine());
}

// A control that already holds a cursor is updated even when the record says there is none;
// otherwise the earlier cursor would survive the load.
void CChamp::ChargeDescriptionCurseur(CFluxMemoire& flux, uint32_t nVersionBase) {
  uint16_t nCurseur = 0;
  ox::LitOctets(flux, &nCurseur, sizeof nCurseur);
  CChaine sFichier;
  ox::LitTexte(flux, sFichier);
  // The mark counts only in base version 606 exactly. In other versions, or with a file name
  // beside it, 0xF00D is kept as an ordinary cursor number.
  if (nVersionBase == kBaseExtension && nCurseur == ox::kCursorResetMark && sFichier.bVide()) nCurseur = 0;
  // Most controls have no cursor: the record is made only for one that has.
  if (nCurseur != ox::kCursorNone || !sFichier.bVide() || m_pclCurseur)
    Curseur().SetDescription(nCurseur, sFichier.pszOuVide());
}

// ---- The common part

void CChamp::SauveDescription(CFluxMemoire& flux, CChamp*) {
  Champs champs(*this);
  ox::DescriptionFields& d = champs.Description();
  ox::Anchoring& a = champs.Ancrage();
  ox::FocusState& f = champs.Focus();
  ox::Stacking& e = champs.Empilement();
  // `ChargeDescription` begins at the version, so its caller must have consumed this type word
  // already.
  flux.EcritEntier(static_cast<uint32_t>(nGetTypeSauvegarde()));
  flux.EcritEntier(ox::kDescriptionVersion);
  // The position of the size word is kept, with 0 as a placeholder, until `nEcritTailleBloc` fills
  // it in at the end.
  const uint32_t nDebut = flux.nPosition();
  flux.EcritEntier(0);
  (*StyleDe(*this)).Ecrit(flux);
  SauveDescriptionBase(flux, this);
  // The loader skips this current position and derives its own from the 96-DPI geometry, but the
  // eight bytes must stay in place.
  ox::EcritSigne(flux, m_geometrie.nX);
  ox::EcritSigne(flux, m_geometrie.nY);
  ox::EcritTexteCompact(flux, d.sTexteAffiche);
  ox::EcritSigne(flux, e.nCouche);
  CValeur porteur;
  CValeur& valeur = champs.Valeur();
  // A value of type 0 is written as a null text. On loading, an empty text leaves the control's
  // value untouched.
  flux.EcritChaineUTF8(valeur.nType() == 0 ? nullptr : pszValeurEnChaine(valeur, porteur, int32_t(nGetPageCode())),
                       true);
  flux.Ecrit(&a.nDrapeaux, sizeof a.nDrapeaux);
  champs.Lien().Sauve(flux);
  // These five words are read back as one 20-byte block, so their order and width are fixed.
  ox::EcritSigne(flux, f.bDansOrdreTab ? 1 : 0);
  ox::EcritSigne(flux, f.bSecondDrapeauOrdre ? 1 : 0);
  ox::EcritSigne(flux, d.nRaccourci);
  ox::EcritSigne(flux, e.bAttacheVolet ? 1 : 0);
  ox::EcritSigne(flux, f.nNumeroOrdre);
  ox::EcritTexteCompact(flux, d.sTexte79);
  ox::EcritSigne(flux, e.nNumeroPlan);
  ox::EcritSigne(flux, d.nEntier13);
  ox::EcritSigne(flux, d.nEntier14);
  ox::EcritSigne(flux, a.nTauxDeplacementX);
  ox::EcritSigne(flux, a.nTauxLargeur);
  ox::EcritSigne(flux, a.nTauxDeplacementY);
  ox::EcritSigne(flux, a.nTauxHauteur);
  ox::EcritSigne(flux, champs.Memorisation().nMode);
  // Reserved word, which the loader reads and drops from version 610 on.
  flux.EcritEntier(0);
  ox::EcritTexteCompact(flux, d.sTexte28);
  ox::EcritTexteCompact(flux, d.sLiaison);
  const CEnsemble128& ensemble = champs.Ensemble();
  // The first two words of the set go out as one 64-bit number, word 0 in the low half: words 1
  // and 2 give 0x0000000200000001. The complete set follows further down, for version 620 and
  // later.
  flux.EcritEntier64(uint64_t(ensemble.nMot(0)) | (uint64_t(ensemble.nMot(1)) << 32));
  CChampStandard* pclStandard = pclGetSupport();
  CListeDecorations* pclRegles = pclStandard ? pclStandard->pclGetDecorations() : nullptr;
  // A list without rules is saved like no list at all: a 0 flag and nothing after it.
  const bool bRegles = pclRegles && pclRegles->nGetNbRegles() > 0;
  flux.EcritEntier(bRegles ? 1 : 0);
  if (bRegles) pclRegles->Sauve(flux);
  // For a control on every layer the list is left out altogether, without even a zero count. The
  // loader makes the same test on the layer it has read, so both conditions must change together.
  if (e.nCouche != ox::kEveryLayer) EcritListe(flux, e.tabCouches);
  EcritListe(flux, ListeVolets(*this, e));
  ox::EcritSigne(flux, d.nEntier302);
  ox::EcritSigne(flux, a.nTauxDeplacementVertical);
  ox::EcritSigne(flux, a.nTauxHauteurVertical);
  ensemble.bEcrit(flux);
  const bool bAttache = !d.sTexteAttache.bVide();
  flux.EcritEntier(bAttache ? 1 : 0);
  if (bAttache) ox::EcritTexteCompact(flux, d.sTexteAttache);
  // Must stay the last write, since the size covers everything from `nDebut` up to here.
  flux.nEcritTailleBloc(nDebut);
}

void CChamp::ChargeDescription(CFluxMemoire& flux, CChamp*) {
  const uint32_t nVersionLue = nLitVersion(flux, ox::kDescriptionOldest, ox::kDescriptionNewest);
  const uint32_t nDebut = flux.nPosition();
  const uint32_t nTaille = nLitTailleBloc(flux, nDebut);
  // The version and the size are read before the `try`, because the handler needs the size to find
  // the end of the record.
  try {
    // A working copy, since a 606 record may be promoted to 607 further down.
    uint32_t v = nVersionLue;
    Champs champs(*this);
    ox::DescriptionFields& d = champs.Description();
    ox::Anchoring& a = champs.Ancrage();
    ox::FocusState& f = champs.Focus();
    ox::Stacking& e = champs.Empilement();
    (*StyleDe(*this)).Lit(flux);
    ox::DonneProprietaireStyle(*this);
    ChargeDescriptionBase(flux, this);
    uint8_t anIgnore[kOctetsPositionCourante];
    ox::LitOctets(flux, anIgnore, sizeof anIgnore);
    LitTexte(flux, d.sTexteAffiche);
    // Held in a local until its list is about to be read, so a record that fails before then
    // leaves the control's layer unchanged.
    const int32_t nCouche = ox::nLitMotSigne(flux);
    CChaine sValeur;
    LitTexte(flux, sValeur);
    if (!sValeur.bVide()) champs.Valeur().SetChaine(sValeur.psz());
    uint16_t nAncrage = 0;
    ox::LitOctets(flux, &nAncrage, sizeof nAncrage);
    // Drops the top four bits: stored flags of 0xF123 become 0x0123.
    a.nDrapeaux = nAncrage & ox::kStoredAnchoringMask;
    champs.Lien().Charge(flux, this);
    d.sLienCharge = champs.Lien().sTexteLien();
    if (v >= kVersionSecondDrapeau) {
      int32_t anOrdre[kOctetsOrdre / kOctetsMot];
      ox::LitOctets(flux, anOrdre, sizeof anOrdre);
      f.bDansOrdreTab = anOrdre[0] != 0;
      f.bSecondDrapeauOrdre = anOrdre[1] != 0;
      d.nRaccourci = anOrdre[2];
      e.bAttacheVolet = anOrdre[3] != 0;
      f.nNumeroOrdre = anOrdre[4];
    } else {
      // Before 605 the second order flag is absent and the later words move up by one. The words
      // 1, 65535, 0, 3 mean in the tab order, no shortcut, not attached to a pane, order number 3.
      int32_t anOrdre[4];
      ox::LitOctets(flux, anOrdre, sizeof anOrdre);
      f.bDansOrdreTab = anOrdre[0] != 0;
      d.nRaccourci = anOrdre[1];
      e.bAttacheVolet = anOrdre[2] != 0;
      f.nNumeroOrdre = anOrdre[3];
    }
    // Any number below -1 is brought up to -1, so -5 becomes -1 while 0 and above pass unchanged.
    f.nNumeroOrdre = std::max(f.nNumeroOrdre, -1);
    if (v >= kVersionTexte79) ox::LitTexte(flux, d.sTexte79);
    // Resets the plane first, so a record older than 604 ends with 0 and not with the plane of an
    // earlier load.
    SetOrdreEmpilement(0, false);
    if (v >= kVersionPlan) SetOrdreEmpilement(ox::nLitMotSigne(flux), false);
    if (v >= kVersionEntiers13Et14) {
      d.nEntier13 = ox::nLitMotSigne(flux);
      d.nEntier14 = ox::nLitMotSigne(flux);
    }
    // A 606 record whose block still holds the rates was written by a 607 writer.
    if (v == kVersionEntiers13Et14 && nTaille != 0 && flux.nPosition() - nDebut + kOctetsTaux <= nTaille)
      v = kVersionTaux;
    // With a 606 block of 200 bytes, reading stopped at offset 184 leaves exactly 16 bytes and the
    // rates are read; at offset 188 they would end at 204, so they are skipped. Promotion to 607
    // opens no later gate.
    if (v >= kVersionTaux) {
      a.nTauxDeplacementX = ox::nLitMotSigne(flux);
      a.nTauxLargeur = ox::nLitMotSigne(flux);
      a.nTauxDeplacementY = ox::nLitMotSigne(flux);
      a.nTauxHauteur = ox::nLitMotSigne(flux);
    }
    // The old label part is tried only if the block has bytes left; a record without a size cannot
    // tell, so it is always tried there.
    if (v < kVersionLibelleAncien && nGetTypeSauvegarde() == kTypeLibelle &&
        (nTaille == 0 || flux.nPosition() < nDebut + nTaille))
      ChargeDescriptionAncienne(flux);
    if (v >= kVersionMemorisation) champs.Memorisation().nMode = ox::nLitMotSigne(flux);
    if (v >= kVersionReserve) {
      uint8_t anReserve[kOctetsReserve];
      ox::LitOctets(flux, anReserve, sizeof anReserve);
    }
    if (v >= kVersionTexte28) ox::LitTexte(flux, d.sTexte28);
    if (v >= kVersionLiaison) ox::LitTexte(flux, d.sLiaison);
    if (v >= kVersionMembresBas) {
      if (flux.nReste() < 8) ox::ThrowRecordCut(8, flux.nReste());
      const uint64_t nBas = flux.LitEntier64();
      const CEnsemble128& ancien = champs.Ensemble();
      // Only the low two words are replaced. The high two keep what the set already held, because
      // records from 613 to 619 do not carry them.
      champs.Ensemble() = CEnsemble128(uint32_t(nBas), uint32_t(nBas >> 32), ancien.nMot(2), ancien.nMot(3));
    }
    // The flag word is consumed only from version 614 on, as the version test comes first and
    // stops the evaluation in older records.
    if (v >= kVersionRegles && ox::nLitMot(flux) != 0) {
      CChampStandard* pclStandard = pclGetSupport();
      const int32_t nType = nGetTypeChamp();
      if (pclStandard && (nType == kTypeEdit || nType == kTypeCombo || nType == kTypeComboVariante)) {
        pclStandard->pclCreeDecorations()->Charge(flux);
      } else {
        // Every other type steps over the list.
        ox::nLitMot(flux);
        // Taken after the list's leading word, because the block size counts from its own
        // position. The skip also serves a control of a listed type that has no ordinary layer.
        const uint32_t nDebutRegles = flux.nPosition();
        const uint32_t nTailleRegles = nLitTailleBloc(flux, nDebutRegles);
        if (nTailleRegles != 0) flux.FinBloc(nDebutRegles, nTailleRegles);
      }
    }
    e.nCouche = nCouche;
    // A control on every layer has no further layers: its record holds no set, and none is kept from before.
    if (v >= kVersionCouches && nCouche != ox::kEveryLayer)
      LitListe(flux, e.tabCouches);
    else
      e.tabCouches.clear();
    // Older records leave both the stored list and the pane membership as they were.
    if (v >= kVersionVolets) {
      LitListe(flux, e.tabVolets);
      DonneVolets(*this, e.tabVolets);
    }
    if (v == kVersionEntier302Seul) d.nEntier302 = ox::kProperty302Unset;
    if (v >= kVersionEntiers302A313) {
      d.nEntier302 = ox::nLitMotSigne(flux);
      a.nTauxDeplacementVertical = ox::nLitMotSigne(flux);
      a.nTauxHauteurVertical = ox::nLitMotSigne(flux);
    }
    // Reads the full 128-bit set over the half restored above, so from 620 on this reading
    // decides.
    if (v >= kVersionMembres) champs.Ensemble().Lit(flux);
    // The attached text names the table column that the control follows.
    ox::follow::CLienColonne::bLitNom(flux, v, d.sTexteAttache);
    if (CChampStandard* pclStandard = pclGetSupport()) pclStandard->RefaitLienSuiviColonne();
    if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
  } catch (...) {
    // The container goes on with the next record: the stream is left at the end of this one.
    if (nTaille != 0) flux.Positionne(int32_t(std::min<uint64_t>(uint64_t(nDebut) + nTaille, flux.nTaille())), 0);
    // The error still reaches the caller, and fields read before it keep their new values: nothing
    // is rolled back.
    throw;
  }
  FinChargeDescription();
}

// ---- The record of a control in a saved list

void CChamp::SauveDescriptionType(CFluxMemoire& flux) { SauveDescription(flux, this); }

void CChamp::ChargeDescriptionType(CFluxMemoire& flux) { ChargeDescription(flux, this); }

// Saving and loading in a list pass through the `...Type` pair, so both directions must stay
// matched at each of these steps.
void CChamp::SauveEnregistrement(CFluxMemoire& flux) { SauveDescriptionType(flux); }

void CChamp::ChargeEnregistrement(CFluxMemoire& flux) { ChargeDescriptionType(flux); }
