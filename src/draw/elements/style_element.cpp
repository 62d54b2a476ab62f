/*
 * Gives style elements their common behaviour: reference counts, settings spread over frames and
 * fonts, animation values and the versioned record. Settings travel through visitor methods that a
 * derived kind overrides to add its own frames, text styles and fonts. Animation values live in a
 * separately counted object, made on request or when a record carries them. Reading the base
 * record also notes a caption size state, which the reader helpers hand to the fonts they read
 * afterwards, so the base part must be read before the fields that depend on it.
 */
#include "draw/elements/style_element.h"

#include <windows.h>

#include <utility>

#include "bridge/vm/vm_services.h"
#include "core/streams/memory_stream.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
// Holds the terminator alone, so RemplitAnimations stops at once for a kind that declares no
// events.
constexpr int32_t kAucunEvenement[] = {ox::kFinEvenements};
// Size of one stored entry: its three 32-bit words.
constexpr uint32_t kOctetsEntreeAnimation = 12;
}  // namespace

// ---- Animation settings

CParamAnimations::Entree* CParamAnimations::pclCherche(int32_t event) {
  // Returns the first match. The pointer goes into the vector, so it must not be kept across an
  // Ajoute, Vide or Lit.
  for (Entree& entry : m_entrees)
    if (entry.evenement == event) return &entry;
  return nullptr;
}

// Does not look for an existing entry: a second one for the same event would stay hidden behind
// the first in pclCherche. SetValeurs searches before it adds.
void CParamAnimations::Ajoute(int32_t event, int32_t first, int32_t second) {
  m_entrees.push_back(Entree{event, first, second});
}

int32_t CParamAnimations::nLibere() {
  // Copied to a local because the member no longer exists after the delete.
  const int32_t left = --m_references;
  if (left == 0) delete this;
  return left;
}

OXBOOL CParamAnimations::bGetEntree(int32_t index, int32_t* event, int32_t* first, int32_t* second) {
  // The sign is tested before the cast, which would turn -1 into a huge index. Output pointers may
  // be null, here and in bCherche.
  if (index < 0 || size_t(index) >= m_entrees.size()) return OXFALSE;
  const Entree& entry = m_entrees[size_t(index)];
  if (event) *event = entry.evenement;
  if (first) *first = entry.valeur1;
  if (second) *second = entry.valeur2;
  return OXTRUE;
}

OXBOOL CParamAnimations::bCherche(int32_t event, int32_t* first, int32_t* second) {
  const Entree* entry = pclCherche(event);
  if (!entry) return OXFALSE;
  if (first) *first = entry->valeur1;
  if (second) *second = entry->valeur2;
  return OXTRUE;
}

void CParamAnimations::SetValeurs(int32_t event, int32_t first, int32_t second) {
  if (Entree* entry = pclCherche(event)) {
    entry->valeur1 = first;
    entry->valeur2 = second;
  } else {
    Ajoute(event, first, second);
  }
}

void CParamAnimations::Ecrit(CFluxMemoire& stream) const {
  stream.EcritEntier(ox::kVersionAnimations);
  ox::BlocEcrit block(stream);
  stream.EcritEntier(uint32_t(m_entrees.size()));
  for (const Entree& entry : m_entrees) {
    stream.EcritEntier(uint32_t(entry.evenement));
    stream.EcritEntier(uint32_t(entry.valeur1));
    stream.EcritEntier(uint32_t(entry.valeur2));
  }
}

void CParamAnimations::Lit(CFluxMemoire& stream) {
  nLitVersion(stream, ox::kVersionAnimations, ox::kVersionAnimations);
  ox::BlocLu block(stream);
  block.Ouvre();
  const uint32_t count = ox::nLitNombre(stream, kOctetsEntreeAnimation);
  // The stored entries replace the current ones instead of joining them.
  m_entrees.clear();
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t event = ox::nLitMotSigne(stream);
    const int32_t first = ox::nLitMotSigne(stream);
    const int32_t second = ox::nLitMotSigne(stream);
    m_entrees.push_back(Entree{event, first, second});
  }
  block.Ferme();
}

// ---- Element

CElementStyle::CElementStyle(CSourceDPI* source) : m_cadre(source), m_source(source) {}

CElementStyle::~CElementStyle() {
  // The pointer is cleared before Detruit runs, so a call that comes back to this element
  // meanwhile finds no interface.
  if (IElementStyleCommun* face = std::exchange(m_interface, nullptr)) face->Detruit();
  // Gives up the element's own reference only; another holder keeps the settings alive.
  if (m_animations) m_animations->nLibere();
}

void CElementStyle::AjouteReference() {
  if (bCompteursVerrouilles()) {
    InterlockedIncrement(&m_references);
  } else {
    m_references = m_references + 1;
  }
}

// Returns the references left. At 0 the element is already deleted and the caller must not touch
// it again, which is why the result is held in a local.
int32_t CElementStyle::nLibereReference() {
  LONG left;
  if (bCompteursVerrouilles()) {
    left = InterlockedDecrement(&m_references);
  } else {
    left = m_references - 1;
    m_references = left;
  }
  if (left == 0) delete this;
  return left;
}

uint32_t CElementStyle::nTailleMemoire(uint32_t flags) const {
  const uint32_t name = uint32_t(m_nom.nLongueur());
  // Bit 0 asks for the name alone. Here sizeof measures the base class, whatever the real kind is,
  // so the fields of a derived kind are not counted.
  return (flags & 1) ? name : name + uint32_t(sizeof(*this));
}

// Owner, picture reloads and DPI zoom reach a frame through this visit, so a kind that adds frames
// must override it and visit them too.
void CElementStyle::PourChaqueCadre(const std::function<void(CCadre&)>& visit) { visit(m_cadre); }

void CElementStyle::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  PourChaqueCadre([&](CCadre& frame) { frame.SetProprietaire(proprietaire, nullptr); });
}

void CElementStyle::RechargeImages() {
  PourChaqueCadre([](CCadre& frame) {
    if (frame.nGenre == ox::kFrameImage && frame.pclProprietaire && !frame.sNomImage.bVide()) frame.bChargeImage();
  });
}

void CElementStyle::DeclareImages(ox::CollecteurImages* collecteur) {
  const CImageCadre* image = m_cadre.pclGetImageCadre();
  if (!collecteur || !image || !image->pclGetSource()) return;
  collecteur->Declare(image->pclGetSource(), m_cadre.sNomImage.pszOuVide());
}

const int32_t* CElementStyle::pnGetEvenementsAnimation() const { return kAucunEvenement; }

void CElementStyle::RemplitAnimations() {
  // Fills only a table that exists and is empty, so values already set or read are never
  // overwritten with zeros.
  if (!m_animations || !m_animations->bVide()) return;
  for (const int32_t* event = pnGetEvenementsAnimation(); *event != ox::kFinEvenements; ++event)
    m_animations->Ajoute(*event, 0, 0);
}

CParamAnimations* CElementStyle::pclGetAnimations() {
  if (!m_animations) m_animations = new CParamAnimations;
  // An emptied table is filled again at the next request, with a zero entry for each event of the
  // kind.
  if (m_animations->bVide()) RemplitAnimations();
  return m_animations;
}

void CElementStyle::PourChaqueStyle(const std::function<void(CStyleTexte&)>& visit) {
  PourChaqueCadre([&](CCadre& frame) {
    // Only frames that turn out to be captioned have a text style; plain frames are passed over.
    if (auto* captioned = dynamic_cast<CCadreLibelle*>(&frame)) visit(captioned->styleLibelle);
  });
  PourChaqueStyleTexte(visit);
}

void CElementStyle::SetSourceDPI(CSourceDPI* source) {
  m_source = source;
  PourChaqueStyle([&](CStyleTexte& style) { style.police().SetSourceDPI(source); });
  // Fonts held outside a text style are reached by this second visitor alone.
  PourChaquePolice([&](CPolice& font) { font.SetSourceDPI(source); });
}

void CElementStyle::SetJeuCaracteresDerive(uint8_t charset) {
  PourChaqueStyle([&](CStyleTexte& style) { style.police().SetJeuCaracteresDerive(charset); });
  PourChaquePolice([&](CPolice& font) { font.SetJeuCaracteresDerive(charset); });
}

void CElementStyle::SetDPI(int32_t dpi) {
  // MulDiv turns the DPI into a zoom, rounded to the nearest unit: a DPI equal to kDpiReference
  // gives exactly kZoomReference.
  PourChaqueCadre([&](CCadre& frame) { frame.ZoomeRect(MulDiv(dpi, ox::kZoomReference, ox::kDpiReference)); });
  PourChaqueStyle([&](CStyleTexte& style) { style.SetSourceDPI(m_source); });
}

void CElementStyle::SetZoom(int32_t zoom) {
  PourChaqueStyle([&](CStyleTexte& style) { style.police().SetZoom(zoom); });
  PourChaquePolice([&](CPolice& police) { police.SetZoom(zoom); });
}

// ---- Record

void CElementStyle::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(ox::kVersionElementAnimations);
  stream.EcritChaineUTF8(m_nom.psz(), true);
  CCadreLibelle::Ecrit(stream, m_cadre);
  stream.EcritEntier(uint32_t(m_option));
  ox::BlocEcrit block(stream);
  // Stored as transparency: opacity 100 becomes 0 and opacity 30 becomes 70. The subtraction is
  // unsigned, so an opacity above 100 wraps and Lit wraps it back.
  stream.EcritEntier(uint32_t(ox::kOpaciteTotale) - uint32_t(m_opacite));
  // An empty table is written as flag 0 with no record after it, the same as no table.
  const bool animations = m_animations && !m_animations->bVide();
  stream.EcritEntier(animations ? 1 : 0);
  if (animations) m_animations->Ecrit(stream);
}

// Uses the caption size state noted by an earlier LitCadreEtat or LitStyleTexte, so the order of
// the reads matters.
void CElementStyle::LitCadre(CFluxMemoire& stream, CCadreLibelle& frame) {
  frame.Lit(stream, 0, nullptr);
  frame.styleLibelle.police().SetEtatDoubleTaille(m_etatTailleLibelle);
}

// Reads a frame and keeps its size mark as the element's state, for the fonts read later. The
// state becomes -1 if the read sets no mark.
void CElementStyle::LitCadreEtat(CFluxMemoire& stream, CCadreLibelle& frame) {
  int32_t mark = -1;
  frame.Lit(stream, 0, &mark);
  m_etatTailleLibelle = mark;
  frame.styleLibelle.police().SetEtatDoubleTaille(mark);
}

void CElementStyle::LitStyleTexte(CFluxMemoire& stream, CStyleTexte& style) {
  int32_t mark = -1;
  style.Lit(stream, 0, &mark);
  m_etatTailleLibelle = mark;
  style.police().SetEtatDoubleTaille(mark);
}

void CElementStyle::Lit(CFluxMemoire& stream) {
  m_etatTailleLibelle = -2;
  uint32_t version = ox::nLitMot(stream);
  const int32_t signedVersion = int32_t(version);
  // A word outside 7000 to 8000 is already part of the name: the stream steps back one word and
  // the record is treated as version 7000, with no option, block, opacity or animations. A word
  // from 7102 to 8000 is a version too recent to read and throws.
  if (signedVersion < ox::kFenetreVersionElementMin || signedVersion > ox::kFenetreVersionElementMax) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = ox::kVersionElementAncienne;
  } else if (version > ox::kVersionElementMax) {
    ox::ThrowVersionOutOfRange(false);
  }
  m_versionLue = version;
  ox::LitTexteComplet(stream, m_nom);
  LitCadreEtat(stream, m_cadre);
  // Fields that an older record lacks keep the value the element already has.
  if (version >= ox::kVersionElementOption) m_option = ox::nLitMotSigne(stream);
  ox::BlocLu block(stream);
  if (version >= ox::kVersionElementBloc) block.Ouvre();
  // The stored word is the transparency; any word reads back (modulo 2^32) to the opacity that wrote it.
  if (version >= ox::kVersionElementOpacite) m_opacite = int32_t(uint32_t(ox::kOpaciteTotale) - ox::nLitMot(stream));
  if (version >= ox::kVersionElementAnimations) {
    if (ox::nLitMot(stream) == 1) {
      if (!m_animations) m_animations = new CParamAnimations;
      m_animations->Lit(stream);
    } else if (m_animations) {
      // Emptied, not released, so whoever holds the settings interface keeps the same table as the
      // element.
      m_animations->Vide();
    }
  }
  if (block.nTaille() != 0) block.Ferme();
}
