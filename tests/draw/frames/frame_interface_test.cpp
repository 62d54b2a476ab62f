// The interface objects through which other modules set frames, frames with captions, nine-zone frames, button
// state frames, fills and shadows.
#include <gtest/gtest.h>

#include <ox220obj/button_frames_interface.h>
#include <ox220obj/fill_interface.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/nine_zone_interface.h>
#include <ox220obj/shadow_interface.h>
#include <ox220obj/text_style_interface.h>

#include "draw/effects/drop_shadow.h"
#include "draw/fills/fill.h"
#include "draw/frames/button_frames.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"

namespace {

// Values are set through the interface object and read back there or from the frame itself, which
// shows that both work on the same state. The steps build on each other: the sunken border's width
// decides the inner rectangle, and the later change of kind brings the nine-zone image into being.
TEST(FrameInterface, SlotsReachTheFrame) {
  CCadre frame;
  auto* face = static_cast<ICadre*>(frame.pclGetInterface());
  EXPECT_EQ(face->pclGetCadre(), &frame);
  face->SetGenre(ox::kFrameSunken3D);
  EXPECT_EQ(face->nGetGenre(), ox::kFrameSunken3D);
  EXPECT_EQ(face->nLargeurBordure(), 2);
  face->SetCouleur(RGB(200, 200, 200));
  uint32_t line = 0, second = 0, back = 0;
  face->GetCouleurs(&line, &second, &back);
  EXPECT_EQ(line, RGB(200, 200, 200));
  EXPECT_EQ(second, RGB(72, 72, 72)) << "darkened twice";
  face->SetCouleurs(1, 2);
  // A null pointer is allowed for a colour the caller does not want, here the background.
  face->GetCouleurs(&line, &second, nullptr);
  EXPECT_EQ(line, 1u);
  EXPECT_EQ(second, 2u) << "as given";
  EXPECT_STREQ(face->pszGetNomImage(), L"");
  EXPECT_EQ(face->pclGetImageCadre(), nullptr);
  // The border of 2 is taken off each side: left becomes 0 + 2 = 2 and bottom 30 - 2 = 28.
  const RECT outer{0, 0, 40, 30};
  RECT inner{};
  face->GetRectInterieur(&outer, &inner);
  EXPECT_EQ(inner.left, 2);
  EXPECT_EQ(inner.bottom, 28);

  face->SetGenre(ox::kFrameImage);
  // The same request gave null while the frame was a sunken one; it gives an object once the kind
  // is the image frame.
  IImageCadre* nineZone = face->pclGetImageCadre();
  ASSERT_NE(nineZone, nullptr);
  RECT margins{};
  nineZone->GetMarges(&margins);
  EXPECT_EQ(margins.left, 4);
  EXPECT_EQ(margins.bottom, 4);
  nineZone->Libere();  // the reference that the request added

  face->SetAvecFond(OXTRUE);
  // The interface object stands for the frame's own fill, not a copy, and the request's reference
  // has to be given back with Libere.
  IFond* fill = face->pclGetFond();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->pclGetFond(), frame.pclFond);
  fill->Libere();
  EXPECT_EQ(face->pclGetModele(), nullptr);

  EXPECT_EQ(frame.pclGetInterface(), face) << "one interface object per frame";
  face->Detruit();
  // Only checked against null: the allocator may reuse the destroyed object's address, so a
  // comparison with the old pointer would prove nothing. From here on `face` must not be used.
  ICadreCommun* again = frame.pclGetInterface();
  EXPECT_NE(again, nullptr) << "a new one after the first was destroyed";
  // The frame dies with its interface object still given out: the object goes with it.
}

TEST(FrameInterface, CaptionFramesAddTheirCaptionsSlots) {
  CCadreLibelle frame;
  // The request returns the common base type, so the cast is unchecked; it holds because the frame
  // is a CCadreLibelle.
  auto* face = static_cast<ICadreLibelle*>(frame.pclGetInterface());
  face->SetGenre(ox::kFrameLine);
  EXPECT_EQ(frame.nGenre, ox::kFrameLine) << "the frame's slots come first";
  face->SetLibelleVisible(OXFALSE);
  EXPECT_FALSE(face->bLibelleVisible());
  face->SetLibelleVisible(OXTRUE);
  face->SetCouleurTexte(RGB(1, 2, 3));
  uint32_t colour = 0;
  face->GetCouleurTexte(&colour);
  EXPECT_EQ(colour, RGB(1, 2, 3));
  face->SetModeLibelle(ox::kCaptionInside);
  EXPECT_EQ(face->nGetModeLibelle(), ox::kCaptionInside);
  face->SetMargesInterieures(1, 2, 3, 4);
  int32_t l = 0, t = 0, r = 0, b = 0;
  face->GetMargesInterieures(&l, &t, &r, &b);
  // 1 + 2 + 3 + 4 = 10, one check for the four margins together.
  EXPECT_EQ(l + t + r + b, 10);
  face->SetPrefixe(OXFALSE);
  EXPECT_FALSE(face->bPrefixe());
  const RECT outer{10, 10, 110, 60};
  // The rectangle is set before the caption's is asked for, which has to stay between its left
  // edge 10 and its right edge 110.
  face->SetRect(&outer);
  RECT caption{};
  face->GetRectLibelle(&caption);
  EXPECT_GE(caption.left, 10);
  EXPECT_LE(caption.right, 110);
  IStyleTexte* style = face->pclGetStyleLibelle();
  ASSERT_NE(style, nullptr);
  // The style object leads to the frame's own caption style, so changes made through it reach the
  // frame.
  EXPECT_EQ(style->pclGetStyle(), &frame.styleLibelle);
  style->nOteReference();
  face->Detruit();
}

TEST(FrameInterface, NineZoneFramesFillsAndShadows) {
  // Made on the heap because its life is ruled by references: the creator holds one and the
  // interface request adds another, hence two releases at the end.
  auto* nineZone = new CImageCadre;
  IImageCadre* face = nineZone->pclGetInterface();
  // The order is left, top, right, bottom, so -2 is the top margin and 3 the right one.
  face->SetMarges(1, -2, 3, 4);
  RECT margins{};
  face->GetMarges(&margins);
  EXPECT_EQ(margins.top, 0) << "a negative margin counts as 0";
  EXPECT_EQ(margins.right, 3);
  face->SetRepeteCentre(OXFALSE);
  EXPECT_FALSE(face->bRepeteCentre());
  // The repeat settings are separate: switching off the centre leaves the top and bottom
  // repeating.
  EXPECT_TRUE(face->bRepeteHautBas());
  const int32_t zones[9] = {1, 0, 1, 0, 0, 0, 1, 0, 1};
  face->SetZones(zones);
  int32_t read[9] = {};
  face->GetZones(read);
  EXPECT_EQ(read[4], 0);
  EXPECT_EQ(read[8], 1);
  face->Libere();  // the request's reference
  face->Libere();  // the creator's: the frame and its interface object go

  CFond fill;
  IFond* fillFace = fill.pclGetInterface();
  // The fill pulls values outside its range to the nearest limit: an angle of 400 becomes 360, 9
  // colours become 4, and a stop position of 150 becomes 100.
  fillFace->SetAngle(400);
  EXPECT_EQ(fillFace->nGetAngle(), 360);
  fillFace->SetNombreCouleurs(9);
  EXPECT_EQ(fillFace->nGetNombreCouleurs(), 4);
  fillFace->SetCouleurIntermediaire(1, RGB(9, 9, 9), 150);
  uint32_t stop = 0;
  int32_t position = 0;
  fillFace->GetCouleurIntermediaire(1, &stop, &position);
  EXPECT_EQ(stop, RGB(9, 9, 9));
  EXPECT_EQ(position, 100);
  fillFace->SetCouleur1(RGB(5, 5, 5));
  EXPECT_EQ(fill.nCouleurReference1, RGB(5, 5, 5)) << "also the reference colour";
  fillFace->Libere();

  COmbrePorteeRect shadow;
  IOmbre* shadowFace = shadow.pclGetInterface();
  // Unlike the fill, the shadow drops a value it does not accept and keeps the earlier one: 101
  // leaves the intensity at 50, and a blur size of 4 leaves 5, while the odd 7 is taken.
  shadowFace->SetIntensite(101);
  EXPECT_EQ(shadowFace->nGetIntensite(), 50) << "ignored above 100";
  shadowFace->SetTailleFlou(4);
  EXPECT_EQ(shadowFace->nGetTailleFlou(), 5) << "even sizes are ignored";
  shadowFace->SetTailleFlou(7);
  EXPECT_EQ(shadowFace->nGetTailleFlou(), 7);
  shadowFace->SetDecalageX(9);
  EXPECT_EQ(shadowFace->nGetDecalageX(), 9);
  EXPECT_EQ(shadowFace->nGetDecalageY(), 2) << "y is kept";
  shadowFace->Libere();
}

// One call on the shared interface reaches the frames of all four states, yet the kind is not
// simply copied: the states 1 and 2 get highlight variants of the gradient, while 0 and 3 get the
// gradient itself.
TEST(FrameInterface, ButtonFramesSetAllFourStates) {
  CCadresBouton frames;
  ICadresBouton* face = frames.pclGetInterface();
  face->SetGenre(ox::kFrameGradient);
  EXPECT_EQ(frames.cadre(0).nGenre, ox::kFrameGradient);
  EXPECT_EQ(frames.cadre(1).nGenre, ox::kFrameLightHighlight);
  EXPECT_EQ(frames.cadre(2).nGenre, ox::kFrameHighlight);
  EXPECT_EQ(frames.cadre(3).nGenre, ox::kFrameGradient);
  face->SetCouleurs(7, 8);
  face->SetCouleurTexte(RGB(4, 5, 6));
  // Colours, unlike the kind, are the same in each state, so the second colour 8 and the text
  // colour are expected four times.
  for (int32_t state = 0; state < ox::kButtonStates; ++state) {
    EXPECT_EQ(frames.cadre(state).nCouleur2, 8u) << state;
    EXPECT_EQ(frames.pclGetStyle(state)->nGetCouleur(), RGB(4, 5, 6)) << state;
  }
  face->SetMultiligne(OXTRUE);
  EXPECT_TRUE(face->bMultiligne());
  // States run from 0 to 3; an index just outside either end gives null instead of an object.
  EXPECT_EQ(face->pclGetInterfaceCadre(4), nullptr);
  EXPECT_EQ(face->pclGetInterfaceStyle(-1), nullptr);
  ICadre* hover = face->pclGetInterfaceCadre(1);
  ASSERT_NE(hover, nullptr);
  // The address is compared, which shows that the object works on the frame held in `frames` and
  // not on a copy.
  EXPECT_EQ(hover->pclGetCadre(), &frames.cadre(1));
  hover->Libere();
  IStyleTexte* pressed = face->pclGetInterfaceStyle(2);
  ASSERT_NE(pressed, nullptr);
  EXPECT_EQ(pressed->pclGetStyle(), frames.pclGetStyle(2));
  // Text styles give back their reference with nOteReference, whereas frames and fills use Libere.
  pressed->nOteReference();
  face->Libere();
}

}  // namespace
