// The check box's block of the window description, after the common part of the control: its settings and one
// record per option. The radio button writes and reads the same block.
#include <algorithm>

#include "controls/simple/options/check_box.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/check_box_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The versions from which each field is in the block.
constexpr uint32_t kVersionLigne = 3, kVersionBloc = 4, kVersionContenu = 5, kVersionCadres = 6, kVersionLignes = 8,
                   kVersionEntiere = 9, kVersionTexte = 10, kVersionRepartition = 11, kVersionOptionImage = 12,
                   kVersionPlacees = 13, kVersionBloques = 14, kVersionCellule = 15;
}  // namespace

// The control's own tooltip text is put back into the common part first, because SauveDescription
// writes that part. Saving first would record whatever text the common part held at that moment.
void CChampInterrupteur::SauveDescriptionType(CFluxMemoire& flux) {
  SetTexteBulle(m_sBulleControle.pszOuVide());
  SauveDescription(flux, this);
  EcritBlocInterrupteur(flux);
}

// Mirrors the save: the tooltip can be copied into m_sBulleControle only once ChargeDescription
// has read the common part, and the option block follows it in the stream.
void CChampInterrupteur::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  m_sBulleControle.Affecte(pszGetBulle());
  LitBlocInterrupteur(flux);
}

// Fields carry no tags, so this order is the format and LitBlocInterrupteur must read in the same
// one. A new field goes last, under a higher version, so that blocks written before it still read
// correctly.
void CChampInterrupteur::EcritBlocInterrupteur(CFluxMemoire& flux) {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  flux.EcritEntier(ox::kCheckBoxVersion);
  flux.EcritEntier(uint32_t(std::max(1, m_nColonnes)));
  flux.EcritEntier(uint32_t(nGetNbOptions()));
  for (COptionInterrupteur* pclOption : m_options) pclOption->Ecrit(flux);
  // Without a style a null text is still written, which keeps the following fields in place; the
  // reader likewise consumes a text it has nowhere to put.
  flux.EcritChaineUTF8(pclStyle ? pclStyle->sImage.psz() : nullptr, true);
  // Stored inverted: 1 stands for two states, 0 for three.
  flux.EcritEntier(m_bTroisEtats ? 0 : 1);
  flux.EcritEntier(m_bLigneEtalee ? 1 : 0);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(m_bColonnesAuContenu ? 1 : 0);
  flux.EcritEntier(uint32_t(m_nStyleCadre1));
  flux.EcritEntier(uint32_t(m_nStyleCadre2));
  flux.EcritEntier(uint32_t(m_nLignesImage));
  flux.EcritEntier(m_bCocheOptionEntiere ? 1 : 0);
  flux.EcritEntier(m_bModeValeurRenvoyee ? 1 : 0);
  flux.EcritEntier(uint32_t(m_nDispositionTexte));
  flux.EcritEntier(m_bRepartit ? 1 : 0);
  flux.EcritEntier(uint32_t(m_nModeHauteur));
  flux.EcritEntier(uint32_t(m_nOptionImage));
  flux.EcritEntier(m_bPlaceesSeules ? 1 : 0);
  EnsembleBloque().bEcrit(flux);
  flux.EcritEntier(m_bCelluleDecochee ? 1 : 0);
}

void CChampInterrupteur::LitBlocInterrupteur(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kCheckBoxVersionLowest, ox::kCheckBoxVersionHighest);
  m_nVersionDescription = v;
  m_nColonnes = std::max(1, ox::nLitMotSigne(flux));
  // Each option record takes at least a text byte and two words: a count that cannot fit is refused.
  const int32_t nOptions = int32_t(ox::nLitNombre(flux, 9));
  // Surplus options leave from the back, so the first ones are kept and refilled by Lit. The owner
  // link is cut before the reference is given up, since another holder may keep the option alive.
  while (nGetNbOptions() > nOptions) {
    COptionInterrupteur* pclOption = m_options.back();
    m_options.pop_back();
    pclOption->DetacheProprietaire();
    pclOption->nLibereReference();
  }
  while (nGetNbOptions() < nOptions) m_options.push_back(pclCreeOption(nGetNbOptions()));
  ApresModificationOptions();
  for (COptionInterrupteur* pclOption : m_options) pclOption->Lit(flux);
  if (CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur())
    ox::LitTexte(flux, pclStyle->sImage);
  else {
    CChaine sIgnore;
    ox::LitTexte(flux, sIgnore);
  }
  const bool bDeuxEtats = ox::nLitMotSigne(flux) != 0;
  m_bTroisEtats = !bDeuxEtats;
  SetTroisEtats(!bDeuxEtats);
  // A field too recent for the block keeps the control's current value, except the few below that
  // are given an explicit default.
  if (v >= kVersionLigne) m_bLigneEtalee = ox::nLitMotSigne(flux) != 0;
  uint32_t nDebut = 0, nTaille = 0;
  if (v >= kVersionBloc) {
    nDebut = flux.nPosition();
    nTaille = ox::nLitMot(flux);
    // The size counts from its own word: a start of 100 and a size of 60 end at 160, refused in a
    // stream of 150 bytes. The sum is made in 64 bits so that a huge size cannot wrap round and
    // pass. Zero is accepted and means no recorded end.
    if (nTaille != 0 && (nTaille < ox::kRecordWordSize || uint64_t(nDebut) + nTaille > flux.nTaille()))
      ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
    if (v >= kVersionContenu) m_bColonnesAuContenu = ox::nLitMotSigne(flux) != 0;
    if (v >= kVersionCadres) {
      m_nStyleCadre1 = ox::nLitMotSigne(flux);
      m_nStyleCadre2 = ox::nLitMotSigne(flux);
    }
    if (v >= kVersionLignes) m_nLignesImage = std::max(1, ox::nLitMotSigne(flux));
  }
  // Blocks below version 5 lack this setting: 6 options over 3 columns turn it off, while 3
  // options over 3 columns leave it as it was.
  if (v < kVersionContenu && nGetNbOptions() > nGetNbColonnes()) m_bColonnesAuContenu = false;
  if (v >= kVersionEntiere) {
    m_bCocheOptionEntiere = ox::nLitMotSigne(flux) != 0;
    m_bModeValeurRenvoyee = ox::nLitMotSigne(flux) != 0;
  }
  if (v >= kVersionTexte) m_nDispositionTexte = ox::nLitMotSigne(flux);
  if (v >= kVersionRepartition) {
    m_bRepartit = ox::nLitMotSigne(flux) != 0;
    m_nModeHauteur = ox::nLitMotSigne(flux);
  }
  m_nOptionImage = v >= kVersionOptionImage ? ox::nLitMotSigne(flux) : 0;
  // Older blocks take the application-wide setting, which this library does not set: off.
  m_bPlaceesSeules = v >= kVersionPlacees ? ox::nLitMotSigne(flux) != 0 : false;
  if (v >= kVersionBloques) EnsembleBloque().Lit(flux);
  if (v >= kVersionCellule)
    m_bCelluleDecochee = ox::nLitMotSigne(flux) != 0;
  else
    m_bCelluleDecochee = false;
  // nTaille is still 0 for versions without a sized block, and the stream then stays just after
  // the last field read.
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
}
