/*
 * Keeps the four text styles of a menu option and moves them to and from a versioned record.
 * States 3 and 4 can follow 1 and 2, or, with m_derives set, states 2 to 4 can all follow state 1.
 * EcritEtats asks bEtatsDerives whether a short record is enough, and LitEtats rebuilds what a
 * short record leaves out through DeriveEtats. LitTampon wraps LitEtats so that a failed read
 * undoes itself. The version last read is kept, because it decides both the format written and
 * whether derivation still applies.
 */
#include "draw/elements/menu_option_element.h"

#include <string.h>

#include "core/colours/colour.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// Copied unchecked into lfFaceName, so it must stay under 32 characters with its terminator.
constexpr wchar_t kFaceMenuSysteme[] = L"<WIN32_MENU>";
}  // namespace

CStyleTexteOptionMenu::CStyleTexteOptionMenu(CSourceDPI* source) : CStyleTexte(source) {
  LOGFONTW font = {};
  wcscpy(font.lfFaceName, kFaceMenuSysteme);
  SetPolice(font);
  SetCouleur(ox::kCouleurDefautMenu);
  SetCouleurFond(ox::kCouleurDefautMenu);
}

// Each colour may be the default marker or the system colour it stands for, in any mix; one other
// colour or another font makes the answer false.
bool CStyleTexteOptionMenu::bParDefaut() const {
  const uint32_t text = nGetCouleur(), background = nGetCouleurFond();
  return police().nTypeSysteme() == ox::kPoliceMenu &&
         (text == ox::kCouleurDefautMenu || text == ox::kCouleurTexteMenu) &&
         (background == ox::kCouleurDefautMenu || background == ox::kCouleur3DFace);
}

CElementStyleOptionMenu::CElementStyleOptionMenu(CSourceDPI* source)
    : CElementStyle(source), m_etat1(source), m_etat2(source), m_etat3(source), m_etat4(source) {}

void CElementStyleOptionMenu::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  for (CStyleTexteOptionMenu* state : m_etats) visit(*state);
}

// Compares fonts, text colours and backgrounds only. With m_derives set, the background of state 1
// is free but states 2 to 4 must have the default one.
bool CElementStyleOptionMenu::bEtatsDerives() {
  if (!m_etat3.police().bEgale(m_etat1.police()) || !m_etat4.police().bEgale(m_etat2.police())) return false;
  if (m_derives) {
    for (CStyleTexteOptionMenu* state : {&m_etat2, &m_etat3, &m_etat4}) {
      if (state->nGetCouleur() != m_etat1.nGetCouleur() || state->nGetCouleurFond() != ox::kCouleurDefautMenu)
        return false;
    }
    // Fonts 3 and 1, and 4 and 2, are already known to match, so this last test makes all four
    // equal.
    return m_etat1.police().bEgale(m_etat2.police());
  }
  return m_etat3.nGetCouleur() == m_etat1.nGetCouleur() && m_etat3.nGetCouleurFond() == m_etat1.nGetCouleurFond() &&
         m_etat4.nGetCouleur() == m_etat2.nGetCouleur() && m_etat4.nGetCouleurFond() == m_etat2.nGetCouleurFond();
}

// A record of version 7202 or later carries its own states 3 and 4, which must not be overwritten.
// A new element starts at 7201 and so does derive.
void CElementStyleOptionMenu::DeriveEtats() {
  if (m_versionLue >= ox::kVersionOptionMenu) return;
  if (m_derives) {
    m_etat3.police() = m_etat1.police();
    m_etat2.police() = m_etat1.police();
    // State 2 must have received its font by now, or state 4 would take the old one.
    m_etat4.police() = m_etat2.police();
    for (CStyleTexteOptionMenu* state : {&m_etat2, &m_etat3, &m_etat4}) {
      state->SetCouleur(m_etat1.nGetCouleur());
      state->SetCouleurFond(ox::kCouleurDefautMenu);
    }
    return;
  }
  m_etat3.Copie(m_etat1);
  m_etat4.Copie(m_etat2);
}

void CElementStyleOptionMenu::SetEtatsDerives(bool on) {
  // Tested before m_derives changes, since bEtatsDerives reads it: states that no longer follow
  // the old rule are left alone.
  const bool derived = bEtatsDerives() && m_versionLue < ox::kVersionOptionMenu;
  m_derives = on;
  if (derived) DeriveEtats();
}

bool CElementStyleOptionMenu::bParDefaut() const {
  for (const CStyleTexteOptionMenu* state : m_etats)
    if (!state->bParDefaut()) return false;
  return true;
}

// The version read is not copied. The states are copied one by one, because m_etats must keep
// pointing at this object's own members.
void CElementStyleOptionMenu::Copie(const CElementStyleOptionMenu& source) {
  for (int32_t i = 0; i < ox::kEtatsOptionMenu; ++i) m_etats[i]->Copie(*source.m_etats[i]);
  m_derives = source.m_derives;
}

void CElementStyleOptionMenu::EcritEtats(CFluxMemoire& stream) {
  // A derived element read as 7201 is written as 7201 and one read as 7250 stays 7250, but one
  // read as 7200, or with a customised state 3, becomes 7202.
  const uint32_t version =
      bEtatsDerives() && m_versionLue >= ox::kVersionOptionMenuMin && m_versionLue < ox::kVersionOptionMenuFin
          ? m_versionLue
          : ox::kVersionOptionMenu;
  stream.EcritEntier(version);
  m_etat1.Ecrit(stream);
  m_etat2.Ecrit(stream);
  stream.EcritEntier(uint32_t(m_derives));
  if (version == ox::kVersionOptionMenuMin) return;
  ox::BlocEcrit block(stream);
  m_etat3.Ecrit(stream);
  m_etat4.Ecrit(stream);
}

void CElementStyleOptionMenu::LitEtats(CFluxMemoire& stream) {
  uint32_t version = ox::nLitMot(stream);
  // A word outside 7201 to 7300 is already the start of state 1, so the stream steps back over it
  // and the record counts as 7200.
  if (version < ox::kVersionOptionMenuMin || version >= ox::kVersionOptionMenuFin) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = ox::kVersionOptionMenuAncienne;
  }
  // Must be set before DeriveEtats, which tests it.
  m_versionLue = version;
  LitStyleTexte(stream, m_etat1);
  int32_t mark = -1;
  m_etat2.Lit(stream, ox::kModeSansConversion, &mark);
  m_etat2.police().SetEtatDoubleTaille(nEtatTailleLibelle());
  // A 7200 record has no such word, so m_derives keeps its present value.
  if (version >= ox::kVersionOptionMenuMin) m_derives = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionOptionMenu) {
    ox::BlocLu block(stream);
    block.Ouvre();
    for (CStyleTexteOptionMenu* state : {&m_etat3, &m_etat4}) {
      state->Lit(stream, 0, &mark);
      state->police().SetEtatDoubleTaille(nEtatTailleLibelle());
    }
    block.Ferme();
    return;
  }
  DeriveEtats();
}

void CElementStyleOptionMenu::EcritTampon(CTampon& buffer) {
  CFluxMemoire stream;
  EcritEtats(stream);
  const uint32_t size = stream.nRembobine();
  buffer.AffecteOctets(stream.pDonnees(), size);
}

void CElementStyleOptionMenu::LitTampon(const CTampon& buffer) {
  CFluxMemoire stream;
  stream.Ecrit(buffer.pOctets(), buffer.nTaille());
  stream.Positionne(0, ox::kSeekFromStart);
  // A refused record leaves the states as they were: the states read before the fault are put back.
  CElementStyleOptionMenu saved(pclSource());
  saved.Copie(*this);
  // Kept apart because Copie leaves it out; otherwise a failed 7202 record would stop DeriveEtats
  // from working on the restored states.
  const uint32_t versionRead = m_versionLue;
  try {
    LitEtats(stream);
  } catch (const CXError&) {
    Copie(saved);
    m_versionLue = versionRead;
    throw;
  }
}
