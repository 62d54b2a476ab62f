// A control's record and its style copied into bytes, with the control's type id in front, and loaded back.
#include "controls/base/control.h"
#include "controls/base/control_measure.h"
#include "core/containers/growable_array.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"

namespace {
// Bytes of the type id in front of a record or a style copied into bytes.
constexpr uint32_t kOctetsType = 4;

void VersTampon(CFluxMemoire& flux, CTampon& tampon) {
  flux.nRembobine();
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}

// A stream over the bytes of a buffer, after its type id; false for a buffer too short to be a record.
bool bDepuisTampon(const CTampon& tampon, CFluxMemoire& flux) {
  if (tampon.nTaille() < kOctetsType) return false;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  flux.Positionne(int32_t(kOctetsType), ox::kSeekFromStart);
  return true;
}
}  // namespace

void CChamp::CopieEnregistrementVersTampon(CTampon& tampon) {
  CFluxMemoire flux;
  SauveEnregistrement(flux);
  VersTampon(flux, tampon);
}

void CChamp::ChargeEnregistrementDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  if (!bDepuisTampon(tampon, flux)) return;
  // In design mode a control keeps the name it has; the record's is dropped.
  CChaine sNom;
  const bool bGardeNom = bFenetreMarquee() && !CChaine(L"%s", pszGetNom()).bVide();
  if (bGardeNom) sNom.Affecte(pszGetNom());
  ChargeEnregistrement(flux);
  RetientCouleursDescription();
  if (bGardeNom) SetNom(sNom.psz());
}

void CChamp::EcritStyle(CFluxMemoire& flux) {
  if (m_pclStyle) m_pclStyle->Ecrit(flux);
  // TODO(draw): a control's second style object writes its record after the first.
}

bool CChamp::LitStyle(CFluxMemoire& flux) {
  if (m_pclStyle) m_pclStyle->Lit(flux);
  // The frames read back are the control's: image frames resolve and load their pictures through it.
  ox::DonneProprietaireStyle(*this);
  return true;
}

void CChamp::CopieStyleVersTampon(CTampon& tampon) {
  CFluxMemoire flux;
  flux.EcritEntier(static_cast<uint32_t>(nGetTypeChamp()));
  if (m_pclStyle) m_pclStyle->Ecrit(flux);
  EcritStyleType(flux);
  VersTampon(flux, tampon);
}

void CChamp::ChargeStyleDepuisTampon(const CTampon& tampon) {
  CFluxMemoire flux;
  if (!bDepuisTampon(tampon, flux)) return;
  if (m_pclStyle) m_pclStyle->Lit(flux);
  LitStyleType(flux);
  // The fonts that the record made measure and scale for the control again, as after its creation.
  if (m_pclStyle) m_pclStyle->SetSourceDPI(pclGetMesure());
  ox::DonneProprietaireStyle(*this);
}
