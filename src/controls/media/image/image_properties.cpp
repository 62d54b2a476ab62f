// The image control's properties: its value and caption as its picture, the type of a clickable image, the
// animation, the display mode, the source rectangle, the pages, the zoom, the rendering option and two options.
#include <ox220obj/painter_image.h>

#include "bridge/component/component_description.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property_table.h"
#include "controls/media/image/image.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/style_element.h"
#include "draw/images/image_mode_codes.h"

namespace {
constexpr int32_t kOptionRenduMinimum = 1;
constexpr int32_t kOptionRenduMaximum = 3;
// The value codes that hold an integer: booleans, unsigned and signed 32-bit integers.
constexpr uint8_t kCodeBooleen = 1;
constexpr uint8_t kCodeNaturel = 4;
constexpr uint8_t kCodeEntier = 8;

bool bValeurEntiere(const CValeur& valeur) {
  const uint8_t nCode = valeur.nCode();
  return nCode == kCodeBooleen || nCode == kCodeNaturel || nCode == kCodeEntier;
}

// The number of pages (frames) of a picture, 0 without one.
int32_t nNombrePages(IImagePeintre* pclImage) {
  if (!pclImage) return 0;
  IAnimationImage* pclAnimation = pclImage->pclGetAnimation();
  return pclAnimation ? pclAnimation->nGetNombreImages() : 1;
}
}  // namespace

const ox::PropertyTable& CChampImage::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampImage>(
      CChampWin32::ProprietesClasse(), [](CChampImage&) {},
      [](CChampImage& image) {
        image.CalculeRectSource();
        image.BorneRectSource();
        image.Invalide(nullptr, 0);
      },
      {
          // The value is the picture: a name, or bytes. Read, it is an image value holding the shown picture and
          // its name, whose text is that name.
          {Property::Value,
           [](CChampImage& image, CValeur& resultat) {
             // A window that is only described gives back the value it was given.
             if (image.bModeInerte()) {
               resultat = image.m_vValeurInerte;
               return;
             }
             image.ValeurObjetImage(resultat);
           },
           [](CChampImage& image, CValeur& valeur) {
             // Given from another thread, the picture is set on the window's.
             if (image.bRedirigeEcriture(Property::Value, valeur)) return;
             if (image.bLanceChargementAsynchrone(valeur)) return;
             // A value assigned at once is newer than any still loading in the background.
             if (image.bChargementAsynchroneDemande()) image.AbandonneChargementAsynchrone();
             image.AffecteValeur(valeur);
           }},
          {Property::Type,
           [](CChampImage& image, CValeur& resultat) {
             resultat.SetEntier(image.m_bCliquable ? ox::kImageClickableType : image.nGetType());
           },
           nullptr},
          // The caption of an image is its picture, unless the value is no picture.
          {Property::Caption, nullptr,
           [](CChampImage& image, CValeur& valeur) {
             // A window that is only described, not run, keeps the caption as a text.
             if (image.bModeInerte() || !image.bConvertitValeur(false, valeur)) {
               CChampWin32::ProprietesClasse().Ecrit(image, Property::Caption, valeur);
               return;
             }
             // A picture taken at once is newer than any still loading in the background.
             if (image.bChargementAsynchroneDemande()) image.AbandonneChargementAsynchrone();
             image.AfficheImagePrise();
           }},
          // The alignments of a named picture's marked-up text in the control.
          {Property::HorizontalAlignment,
           [](CChampImage& image, CValeur& resultat) {
             CElementStyle* pclStyle = image.pclGetStyle();
             resultat.SetEntier(pclStyle ? pclStyle->cadre().styleLibelle.nGetAlignementH() : 0);
           },
           [](CChampImage& image, CValeur& valeur) {
             if (CElementStyle* pclStyle = image.pclGetStyle())
               pclStyle->cadre().SetAlignement(ox::kAlignementInchange, uint32_t(nValeurEntier(valeur)));
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::VerticalAlignment,
           [](CChampImage& image, CValeur& resultat) {
             CElementStyle* pclStyle = image.pclGetStyle();
             resultat.SetEntier(pclStyle ? pclStyle->cadre().styleLibelle.nGetAlignementV() : 0);
           },
           [](CChampImage& image, CValeur& valeur) {
             if (CElementStyle* pclStyle = image.pclGetStyle())
               pclStyle->cadre().SetAlignement(uint32_t(nValeurEntier(valeur)), ox::kAlignementInchange);
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::Animated,
           [](CChampImage& image, CValeur& resultat) { resultat.SetType1(image.m_bAnimationActive); },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t bActive = bValeurBooleen(valeur) ? 1 : 0;
             if (bActive == image.m_bAnimationActive) return PropertyChange::Unchanged;
             image.m_bAnimationActive = bActive;
             if (bActive) {
               if (image.bImageAEtats(nullptr)) image.RelieImagesEtats();
               image.DemarreAnimation(0);
               image.m_bPremiereImageAnimee = 1;
             } else {
               image.ArreteAnimation();
             }
             return PropertyChange::Changed;
           }},
          {Property::InitialAnimation,
           [](CChampImage& image, CValeur& resultat) { resultat.SetType1(image.m_bAnimeInitial); },
           [](CChampImage& image, CValeur& valeur) { image.m_bAnimeInitial = bValeurBooleen(valeur) ? 1 : 0; }},
          {Property::ImageMode,
           [](CChampImage& image, CValeur& resultat) {
             resultat.SetEntier(nModeImageVersLettre(image.m_clParamImage.nGetOptions()));
           },
           [](CChampImage& image, CValeur& valeur) {
             uint32_t nMode = 0;
             if (!bValeurEntiere(valeur) || !nLettreVersModeImage(nValeurEntier(valeur), nMode)) {
               // The property's name as the program's language writes it.
               const wchar_t* pszPropriete = pszNomPropriete(int32_t(Property::ImageMode));
               throw _CXErrorModule1(ox::kErrorImageModeRefused, pszPropriete ? pszPropriete : L"", image.pszGetNom());
             }
             const uint32_t nAncien = image.m_clParamImage.nGetOptions();
             if (nMode == nAncien) return PropertyChange::Unchanged;
             image.m_clParamImage.SetOptions(nMode);
             image.CalculeRectSource();
             image.BorneRectSource();
             if (((nMode ^ nAncien) & ox::kImageFlagQuality) && !image.m_sNomImage.bVide()) image.ChargeImage();
             // A picture taken from an image value is taken again under the new mode.
             if (image.m_bValeurConservee) image.SetImageDepuisObjet(image.m_vValeurConservee);
             image.MetAJourDefilement(false);
             image.Invalide(nullptr, 0);
             return PropertyChange::Changed;
           }},
          {Property::SourceX, [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(image.m_rcSource.left); },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t n = image.nEntierPropriete(valeur);
             if (n < 0) throw _CXErrorModule1(ox::kErrorImageSourceXNegative, image.pszGetNom());
             image.m_rcSource.left = n;
           },
           PropertyEffect::Repaint},
          {Property::SourceY, [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(image.m_rcSource.top); },
           [](CChampImage& image, CValeur& valeur) {
             // A picture of states takes the value as its 1-based state number; a number out of range is ignored.
             if (image.bImageAEtats(nullptr)) {
               image.bSelectionneEtat(nValeurEntier(valeur));
               return PropertyChange::Unchanged;
             }
             const int32_t n = image.nEntierPropriete(valeur);
             if (n < 0) throw _CXErrorModule1(ox::kErrorImageSourceYNegative, image.pszGetNom());
             image.m_rcSource.top = n;
             return PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          {Property::SourceWidth,
           [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(image.m_rcSource.right); },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t n = image.nEntierPropriete(valeur);
             if (n < -1) throw _CXErrorModule1(ox::kErrorImageSourceWidth, image.pszGetNom());
             image.m_rcSource.right = n;
           },
           PropertyEffect::Repaint},
          {Property::SourceHeight,
           [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(image.m_rcSource.bottom); },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t n = image.nEntierPropriete(valeur);
             if (n < -1) throw _CXErrorModule1(ox::kErrorImageSourceHeight, image.pszGetNom());
             image.m_rcSource.bottom = n;
           },
           PropertyEffect::Repaint},
          {Property::PageCount,
           [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(nNombrePages(image.m_pclImage)); },
           ox::kRefused},
          {Property::CurrentPage,
           [](CChampImage& image, CValeur& resultat) {
             ISourceImages* pclFrames = image.m_pclImage ? image.m_pclImage->pclGetSourceImages() : nullptr;
             if (!image.m_pclImage) {
               resultat.SetEntier(0);
               return;
             }
             int32_t nCourante = 0;
             if (pclFrames) {
               nCourante = pclFrames->nSelectionneImage(0);
               pclFrames->nSelectionneImage(nCourante);
             }
             resultat.SetEntier(nCourante + 1);
           },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             ISourceImages* pclFrames = image.m_pclImage ? image.m_pclImage->pclGetSourceImages() : nullptr;
             if (!image.m_pclImage || n <= 0 || n > nNombrePages(image.m_pclImage)) return PropertyChange::Unchanged;
             if (pclFrames) pclFrames->nSelectionneImage(n - 1);
             image.PrendTailleImage();
             image.CalculeRectSource();
             image.MetAJourDefilement(true);
             image.Invalide(nullptr, 0);
             return PropertyChange::Changed;
           }},
          {Property::Zoom, [](CChampImage& image, CValeur& resultat) { resultat.SetType12(image.m_dZoom); },
           [](CChampImage& image, CValeur& valeur) {
             const double dZoom = rValeurReel(valeur);
             image.AppliqueZoom(dZoom);
             image.m_dZoomDemande = dZoom;
             image.m_bZoomDemande = 1;
           }},
          {Property::Option199, [](CChampImage&, CValeur& resultat) { resultat.SetType1(0); },
           [](CChampImage& image, CValeur& valeur) { image.m_bOption199 = bValeurBooleen(valeur) ? 1 : 0; }},
          {Property::Option335, [](CChampImage&, CValeur& resultat) { resultat.SetType1(0); },
           [](CChampImage& image, CValeur& valeur) { image.m_bOption335 = bValeurBooleen(valeur) ? 1 : 0; }},
          // The rendering option is the display parameters' second word, which the image frame copies; it is not
          // one of their animation settings.
          {Property::RenderingOption,
           [](CChampImage& image, CValeur& resultat) { resultat.SetEntier(image.m_clParamImage.nGetGenre()); },
           [](CChampImage& image, CValeur& valeur) {
             const int32_t n = bValeurEntiere(valeur) ? nValeurEntier(valeur) : kOptionRenduMinimum;
             if (n < kOptionRenduMinimum || n > kOptionRenduMaximum)
               throw _CXErrorModule1(ox::kErrorImageRenderingOption, image.pszGetNom());
             if (n == image.m_clParamImage.nGetGenre()) return PropertyChange::Unchanged;
             image.m_clParamImage.SetGenre(n);
             image.ChargeImage();
             image.Invalide(nullptr, 0);
             return PropertyChange::Changed;
           }},
      });
  return table;
}
