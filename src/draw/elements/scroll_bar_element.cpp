/*
 * Holds the frames of a scroll bar, its track, two arrows and cursor, and can dress them from one
 * skin image. AppliqueHabillage loads that image through the first arrow, shares it with the other
 * frames and gives each its own rectangle of the grid. It runs once, until SetChampProprietaire,
 * Copie or Lit clears m_habillageApplique, since each of them may change the owner or the image
 * names. Ecrit and Lit keep the frames and image names in a versioned record, not the result of
 * the skinning.
 */
#include "draw/elements/scroll_bar_element.h"

#include <ox220obj/painter_image.h>

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
constexpr int32_t kGenreBouton = 14;
// The skin's grid: a vertical skin is 4 cells across and 8 down, a horizontal one 24 across and 3 down.
constexpr int32_t kColonnesHabillageVertical = 4, kLignesHabillageVertical = 8;
constexpr int32_t kColonnesHabillageHorizontal = 24, kLignesHabillageHorizontal = 3;
constexpr int32_t kGenreImageHabillage = 2;
constexpr int32_t kMargeCourteHabillage = 4, kMargeLongueHabillage = 8;
}  // namespace

CElementStyleEtats::CElementStyleEtats(CSourceDPI* source)
    : CElementStyle(source), fleche1(kGenreBouton), fleche2(kGenreBouton), curseur(kGenreBouton) {
  cadre().SetLibelleVisible(false);
  piste.nCouleurFond = ox::kCouleurBarreDefilement;
  fleche1.nCouleurFond = fleche2.nCouleurFond = curseur.nCouleurFond = ox::kCouleur3DFace;
}

// Without a skin name for either direction, the frames also lose their images. Clearing the
// applied flag makes the next AppliqueHabillage work with the new owner.
void CElementStyleEtats::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  const bool habillage = bANomImage(true) || bANomImage(false);
  PourChaqueCadre([&](CCadre& frame) {
    frame.pclProprietaire = proprietaire;
    if (!habillage) frame.SetImageCadre(nullptr);
  });
  m_proprietaire = proprietaire;
  m_habillageApplique = 0;
}

void CElementStyleEtats::AppliqueHabillage(ox::FrameOwner* champ, bool habillable, bool vertical) {
  if (!champ || !habillable || m_habillageApplique) return;
  // Set before loading, so a missing image is not looked for again at each call.
  m_habillageApplique = 1;
  for (CCadre* frame : {&fleche1, &piste, &curseur, &fleche2}) frame->SetGenre(ox::kFrameImage);
  const wchar_t* nom = (vertical ? m_imageVerticale : m_imageHorizontale).pszOuVide();
  // The name and owner must be in place before bChargeImage, which loads for this frame alone.
  fleche1.SetNomImage(nom);
  fleche1.pclProprietaire = champ;
  fleche1.bChargeImage();
  IImagePeintre* image = fleche1.pclImageCadre ? fleche1.pclImageCadre->pclGetSource() : nullptr;
  if (!image) return;
  for (CCadre* frame : {&curseur, &piste, &fleche2}) {
    frame->SetNomImage(nom);
    frame->pclProprietaire = champ;
    // The other frames share the source already loaded, so the file is read once.
    frame->pclImageCadre->SetSource(image);
    frame->bImageAbsente = 0;
  }
  const int32_t w = image->nGetLargeur(), h = image->nGetHauteur();
  // Integer division drops any remainder. A vertical skin of 64 by 128 has cells of 16 by 16, and
  // then g is 10, a is 10 and b is 21.
  const int32_t cw = w / (vertical ? kColonnesHabillageVertical : kColonnesHabillageHorizontal);
  const int32_t ch = h / (vertical ? kLignesHabillageVertical : kLignesHabillageHorizontal);
  const int32_t g = 2 * cw / 3, a = 2 * ch / 3, b = 4 * ch / 3;
  if (vertical) {
    // The frames use the first column from top to bottom: arrow 1 cell, track 2, cursor 2, arrow
    // 1. With 16-pixel cells they start at 0, 16, 48 and 80.
    fleche1.pclImageCadre->rectSousImage = RECT{0, 0, cw, ch};
    piste.pclImageCadre->rectSousImage = RECT{0, ch, cw, 3 * ch};
    curseur.pclImageCadre->rectSousImage = RECT{0, 3 * ch, cw, 5 * ch};
    fleche2.pclImageCadre->rectSousImage = RECT{0, 5 * ch, cw, 6 * ch};
    // The grip pieces share the last two cells in height, two thirds of a cell wide. With 16-pixel
    // cells they span 96 to 106, 106 to 117 and 117 to 128; the last one ends on the grid, so
    // rounding leaves no gap.
    rectsPoignee[0] = RECT{0, 6 * ch, g, 6 * ch + a};
    rectsPoignee[1] = RECT{0, 6 * ch + a, g, 6 * ch + b};
    rectsPoignee[2] = RECT{0, 6 * ch + b, g, 8 * ch};
  } else {
    // The same sequence along the first row, with the grip pieces stacked in the two rows below. A
    // skin of 240 by 30 has 10-pixel cells, so the cursor spans 30 to 50 across.
    fleche1.pclImageCadre->rectSousImage = RECT{0, 0, cw, ch};
    piste.pclImageCadre->rectSousImage = RECT{cw, 0, 3 * cw, ch};
    curseur.pclImageCadre->rectSousImage = RECT{3 * cw, 0, 5 * cw, ch};
    fleche2.pclImageCadre->rectSousImage = RECT{5 * cw, 0, 6 * cw, ch};
    rectsPoignee[0] = RECT{0, ch, g, ch + a};
    rectsPoignee[1] = RECT{0, ch + a, g, ch + b};
    rectsPoignee[2] = RECT{0, ch + b, g, 3 * ch};
  }
  for (CCadre* frame : {&fleche1, &piste, &curseur, &fleche2}) {
    CImageCadre& zones = *frame->pclImageCadre;
    zones.paramImage.SetGenre(kGenreImageHabillage);
    zones.bRepeteHautBas = zones.bRepeteGaucheDroite = zones.bRepeteCentre = 0;
  }
  // Replaces the button colour, which the constructor or SetCouleurBoutons may have set.
  curseur.nCouleurFond = ox::kCouleurDefaut;
  const int32_t court = kMargeCourteHabillage, long_ = kMargeLongueHabillage;
  // The margins 4 and 8 trade places with the direction of the bar. The arrows get none here.
  for (CCadre* frame : {&curseur, &piste}) {
    if (vertical) {
      frame->pclImageCadre->SetMarges(court, long_, court, long_);
    } else {
      frame->pclImageCadre->SetMarges(long_, court, long_, court);
    }
  }
}

void CElementStyleEtats::SetRect(const RECT& rect) {
  // The base goes first, because the inner rectangle is then taken from the outer frame.
  CElementStyle::SetRect(rect);
  RECT inner;
  cadre().GetRectInterieurPropre(&inner);
  // Negative amounts shrink the rectangle on both sides: margins of 3 and 2 turn 0, 0, 20, 100
  // into 3, 2, 17, 98.
  InflateRect(&inner, -nMargeH, -nMargeV);
  piste.SetRect(inner);
}

// SetChampProprietaire goes through this list, so a frame left out would not receive its owner.
void CElementStyleEtats::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(piste);
  visit(fleche1);
  visit(fleche2);
  visit(curseur);
}

// The outline is derived from the same colour, so the two stay matched; the track keeps its own
// colours.
void CElementStyleEtats::SetCouleurBoutons(uint32_t colour) {
  for (CCadre* frame : {&fleche1, &fleche2, &curseur}) {
    frame->nCouleurFond = colour;
    frame->nCouleurLigne = nCouleurNuance2(colour);
  }
}

void CElementStyleEtats::Copie(const CElementStyleEtats& other) {
  piste.Copie(other.piste);
  nMargeH = other.nMargeH;
  nMargeV = other.nMargeV;
  fleche1.Copie(other.fleche1);
  fleche2.Copie(other.fleche2);
  curseur.Copie(other.curseur);
  nCouleurFleches = other.nCouleurFleches;
  // Any non-zero value becomes 1.
  m_habillage = other.m_habillage ? 1 : 0;
  m_imageVerticale = other.m_imageVerticale;
  m_imageHorizontale = other.m_imageHorizontale;
  // Names copied from a control's element are resolved in that control's window image folder, when it has one.
  if (other.m_proprietaire && !m_imageVerticale.bVide()) {
    other.m_proprietaire->bResoutNomImage(m_imageVerticale);
    other.m_proprietaire->bResoutNomImage(m_imageHorizontale);
  }
  // The new names take effect only when AppliqueHabillage runs again.
  m_habillageApplique = 0;
}

void CElementStyleEtats::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(uint32_t(ox::kVersionEtats));
  // A reserved word: Lit skips it in versions that have it, so it must stay in place.
  stream.EcritEntier(0);
  CCadre::Ecrit(stream, piste);
  stream.EcritEntier(uint32_t(nMargeH));
  stream.EcritEntier(uint32_t(nMargeV));
  CCadre::Ecrit(stream, fleche1);
  CCadre::Ecrit(stream, fleche2);
  CCadre::Ecrit(stream, curseur);
  stream.EcritEntier(nCouleurFleches);
  ox::BlocEcrit block(stream);
  // The names and the skin flag are inside the block, in the order in which Lit reads them.
  stream.EcritChaineUTF8(m_imageVerticale.psz(), true);
  stream.EcritChaineUTF8(m_imageHorizontale.psz(), true);
  stream.EcritEntier(uint32_t(m_habillage));
}

void CElementStyleEtats::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  const int32_t version = nLitVersionSignee(stream, ox::kVersionEtatsMin, ox::kVersionEtatsMax);
  if (version >= ox::kVersionEtatsReserve) ox::nLitMot(stream);
  CCadre::Lit(stream, piste);
  nMargeH = ox::nLitLongueur(stream);
  nMargeV = ox::nLitLongueur(stream);
  CCadre::Lit(stream, fleche1);
  CCadre::Lit(stream, fleche2);
  CCadre::Lit(stream, curseur);
  nCouleurFleches = ox::nLitMot(stream);
  ox::BlocLu block(stream);
  // Older records end sooner: the block, the names and the flag each have their own starting
  // version, and whatever is absent keeps its present value.
  if (version >= ox::kVersionEtatsBloc) block.Ouvre();
  if (version >= ox::kVersionEtatsImages) {
    ox::LitTexteComplet(stream, m_imageVerticale);
    ox::LitTexteComplet(stream, m_imageHorizontale);
  }
  if (version >= ox::kVersionEtatsHabillage) m_habillage = ox::nLitMotSigne(stream);
  if (block.nTaille() != 0) block.Ferme();
  // The skin images belong to the element, not to its frames.
  for (CCadre* frame : {&piste, &fleche1, &fleche2, &curseur}) frame->sNomImage.Vide();
  // The frames have just lost their image names; AppliqueHabillage must run again to give them
  // back.
  m_habillageApplique = 0;
}
