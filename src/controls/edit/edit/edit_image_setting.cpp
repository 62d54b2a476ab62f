/*
 * Saves an image setting to a memory stream and loads it back, as a version followed by a block of
 * two signed numbers and the image's text.
 */
#include "controls/edit/edit/edit_image_setting.h"

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

void CReglageImage::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kImageSettingVersion);
  ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_nReglage1);
  ox::EcritSigne(flux, m_nReglage2);
  flux.EcritChaineUTF8(m_sImage.psz(), true);
}

// Reads in the order Ecrit writes, version before block: the fields carry no tags here, so a
// change to one method's order needs the same in the other.
void CReglageImage::Lit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kImageSettingVersion, ox::kImageSettingVersion);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_nReglage1 = ox::nLitMotSigne(flux);
  m_nReglage2 = ox::nLitMotSigne(flux);
  ox::LitTexte(flux, m_sImage);
  bloc.Ferme();
}
