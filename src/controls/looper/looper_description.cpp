// The looper's description: the table's, the block of its template controls, then its own block.
#include "controls/looper/looper.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table_breaks.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The fields of version 1002 that no reader keeps: two integers, a text and an integer.
constexpr int32_t kEntiersReserves = 2;
// The bytes of one caret-and-selection record as the looper writes a default one: its version, its block size and
// its four words (a caret and a selection of two positions each).
constexpr uint32_t kVersionPositionSelection = 1;
constexpr int32_t kMotsPositionSelection = 4;
constexpr int32_t kRecordsPositionSelection = 2;

// Whether the application asks that older descriptions keep the defaults of their time.
bool bDefautsAnciens() { return gpclContexteApplication && gpclContexteApplication->bDefautsAnciens(); }

void EcritPositionSelection(CFluxMemoire& flux) {
  flux.EcritEntier(kVersionPositionSelection);
  const ox::BlocEcrit bloc(flux);
  for (int32_t i = 0; i < kMotsPositionSelection; ++i) flux.EcritEntier(0);
}

void LitPositionSelection(CFluxMemoire& flux) {
  ox::nLitMot(flux);  // the version of the record, which the looper drops
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  bloc.Ferme();
}
}  // namespace

void CChampZoneRepetee::SauveDescriptionType(CFluxMemoire& flux) {
  // The list part's column count is the looper's number of repetitions per line.
  const int32_t nColonnes = std::exchange(CChampListe::m_nNbColonnes, m_nRepetitionsParLigne);
  try {
    CChampTable::EcritDescription(flux);
  } catch (...) {
    CChampListe::m_nNbColonnes = nColonnes;
    throw;
  }
  CChampListe::m_nNbColonnes = nColonnes;
  m_clConteneurModeles.SauveChamps(flux);
  EcritDescriptionZoneRepetee(flux);
}

void CChampZoneRepetee::ChargeDescriptionType(CFluxMemoire& flux) {
  // The list part's column count becomes the number of repetitions per line; the list's own count stays 1, so that
  // its layout of rows in columns stays off.
  const auto repetitions = [this] {
    const int32_t n = std::exchange(CChampListe::m_nNbColonnes, 1);
    if (n > 0) SetNbRepetitionsStocke(n);
  };
  try {
    CChampTable::bLitDescription(flux);
  } catch (...) {
    repetitions();
    throw;
  }
  repetitions();
  m_clConteneurModeles.ChargeChamps(flux, false);
  LitDescriptionZoneRepetee(flux);
}

void CChampZoneRepetee::EcritDescriptionZoneRepetee(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kLooperVersion);
  flux.EcritEntier(uint32_t(m_bLargeurColonneImposee));
  flux.EcritEntier(uint32_t(m_nLargeurColonne));
  flux.EcritEntier(uint32_t(m_nHauteurLigne));
  flux.EcritEntier(uint32_t(m_bColonnesSelonLargeur));
  const ox::BlocEcrit bloc(flux);
  for (int32_t i = 0; i < kEntiersReserves; ++i) flux.EcritEntier(0);
  ox::EcritTexteCompact(flux, CChaine());
  flux.EcritEntier(0);
  for (int32_t i = 0; i < kRecordsPositionSelection; ++i) EcritPositionSelection(flux);
  // The break levels, each in the table's format.
  const int32_t nRuptures = nGetNbRuptures();
  ox::EcritSigne(flux, nRuptures);
  {
    // The description places the zones' controls from the top of the zones' stack; they come back to their own
    // zones afterwards, however the writing ends.
    RecaleChampsZones(1);
    struct Retour {
      CChampZoneRepetee& zone;
      ~Retour() { zone.RecaleChampsZones(-1); }
    } retour{*this};
    for (int32_t i = 0; i < nRuptures; ++i) pclGetRupture(i)->SauveDescription(flux);
  }
  flux.EcritEntier(uint32_t(m_bRedimTransversal));
  // The scroll-bar reserve of a marked window is what the looper shows now.
  int32_t bAscenseur = m_bAscenseurVertical;
  if (bFenetreMarquee()) {
    if (hGetHwnd()) {
      bAscenseur = (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VSCROLL) != 0;
    } else {
      POINT cadre{};
      GetDecalageCadre(cadre);
      // Rows that fit beside the bar take it; otherwise the looper keeps what it had.
      if (nDpiDepuis96(m_nLargeurColonne) <= Geometrie().nLargeur - 2 * cadre.x - GetSystemMetrics(SM_CXVSCROLL))
        bAscenseur = 1;
    }
  }
  flux.EcritEntier(uint32_t(bAscenseur));
  flux.EcritEntier(uint32_t(m_bMemoriseRuptures));
  ox::EcritTexteCompact(flux, m_sTexteT);
  flux.EcritEntier(uint32_t(m_nOptionM));
  flux.EcritEntier(uint32_t(m_nOptionInterface));
  flux.EcritEntier(uint32_t(nDpiVers96(m_nTailleReference)));
  flux.EcritEntier(uint32_t(m_nOptionClic));
}

void CChampZoneRepetee::LitDescriptionZoneRepetee(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kLooperVersionLowest, ox::kLooperVersionHighest);
  const int32_t bMode1 = ox::nLitMotSigne(flux);
  const int32_t nTaille = ox::nLitMotSigne(flux);
  const int32_t nHauteur = ox::nLitMotSigne(flux);
  const int32_t bMode2 = ox::nLitMotSigne(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (v >= ox::kLooperVersionReserved) {
    for (int32_t i = 0; i < kEntiersReserves; ++i) ox::nLitMot(flux);
    CChaine sIgnore;
    ox::LitTexte(flux, sIgnore);
    ox::nLitMot(flux);
  }
  if (v >= ox::kLooperVersionCarets) {
    for (int32_t i = 0; i < kRecordsPositionSelection; ++i) LitPositionSelection(flux);
  } else if (v == ox::kLooperVersionReserved) {
    uint8_t octets[ox::kLooperCaretBytes1002];
    ox::LitOctets(flux, octets, sizeof octets);
  }
  bool bRupturesLues = false;
  if (v >= ox::kLooperVersionCarets) {
    // Break levels kept in the looper's block take the place of the table's, each read in the table's format.
    const uint32_t nRuptures = bloc.nLitNombre(ox::kRecordWordSize);
    if (nRuptures != 0) {
      SupprimeToutesRuptures(ox::kBreakRemoveKeep);
      for (uint32_t i = 0; i < nRuptures; ++i) {
        CRuptureTable* pclRupture = pclGetRupture(nAjouteRupture());
        if (!pclRupture) throw _CXErrorModule1(ox::kErrorNotAvailable, L"CRuptureTable");
        pclRupture->ChargeDescription(flux);
      }
      bRupturesLues = true;
    }
  }
  int32_t bRedim = m_bRedimTransversal, bAscenseur = m_bAscenseurVertical;
  int32_t bOptionRuptures = bDefautsAnciens() ? 1 : 0;
  CChaine sTexte;
  sTexte.Affecte(m_sTexteT.pszOuVide());
  int32_t nOption = m_nOptionM, nOptionInterface = m_nOptionInterface, nReference = -1;
  int32_t nOptionClic = bDefautsAnciens() ? 0 : 1;
  if (v >= ox::kLooperVersionAcrossResize) bRedim = ox::nLitMotSigne(flux);
  if (v >= ox::kLooperVersionScrollBarReserve) bAscenseur = ox::nLitMotSigne(flux);
  if (v >= ox::kLooperVersionBreakOption) bOptionRuptures = ox::nLitMotSigne(flux);
  if (v >= ox::kLooperVersionTableText) ox::LitTexte(flux, sTexte);
  if (v >= ox::kLooperVersionOptionWords) {
    nOption = ox::nLitMotSigne(flux);
    nOptionInterface = ox::nLitMotSigne(flux);
  }
  if (v >= ox::kLooperVersionReferenceExtent) nReference = ox::nLitMotSigne(flux);
  if (v >= ox::kLooperVersionClickOption) nOptionClic = ox::nLitMotSigne(flux);
  // A newer writer's fields are skipped; reading past the block's size is an error.
  bloc.Ferme();
  m_bLargeurColonneImposee = bMode1;
  m_nLargeurColonne = nTaille;
  if (nHauteur > 0) m_nHauteurLigne = nHauteur;
  // Each control read with the levels comes from the top of the zones' stack, where the footers lie below every
  // header and one row, to the top of its own zone.
  if (bRupturesLues) RecaleChampsZones(-1);
  m_bColonnesSelonLargeur = bMode2;
  m_bRedimTransversal = bRedim != 0 ? 1 : 0;
  m_bAscenseurVertical = bAscenseur != 0 ? 1 : 0;
  m_bMemoriseRuptures = bOptionRuptures;
  m_sTexteT.Affecte(sTexte.pszOuVide());
  m_nOptionM = nOption;
  m_nOptionInterface = nOptionInterface;
  if (nReference >= 0) m_nTailleReference = nDpiDepuis96(nReference);
  m_nOptionClic = nOptionClic;
}
