// The picture loaders of the application context that belong to no control: a picture file, bytes in memory,
// a host stream, a resource description or a bitmap of this library's own resources into a new image object of
// the host's drawing module; and pictures by name or records through the host's image module "MainIMG".
#include <windows.h>

#include <wchar.h>

#include <vector>

#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/picture_loading_source.h>

#include "bridge/context/application_context.h"
#include "bridge/images/image_record.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/memory_file.h"
#include "core/text/host_texts.h"
#include "draw/context/drawing_module_request.h"

namespace {

// The image flag of an icon file: without flags of its own, a ".ico" file is loaded as an icon.
constexpr uint32_t kDrapeauImageIcone = 1;
constexpr wchar_t kExtensionIcone[] = L".ico";

bool bExtensionIco(const wchar_t* pszFichier) {
  const wchar_t* point = wcsrchr(pszFichier, L'.');
  return point && !wcschr(point, L'\\') && !wcschr(point, L'/') && _wcsicmp(point, kExtensionIcone) == 0;
}

void LibereImage(IImagePeintre** ppImage) {
  if (!ppImage) return;
  if (*ppImage) (*ppImage)->nLibere();
  *ppImage = nullptr;
}

// The size of a loaded picture: its frame's, as its bitmap part answers it, else its own.
SIZE TailleImage(IImagePeintre& image) {
  if (ICompagnonImage* trame = image.pclGetCompagnon()) {
    int32_t largeur = 0, hauteur = 0;
    trame->GetTaille(&largeur, &hauteur);
    return SIZE{largeur, hauteur};
  }
  return SIZE{image.nGetLargeur(), image.nGetHauteur()};
}

// The host message that describes a picture loaded without the image module, with its width and height.
constexpr uint32_t kMessageImageChargee = 1092;
// A host stream longer than this is no picture.
constexpr uint64_t kTailleMaximaleFlux = 256ull * 1024 * 1024;
constexpr uint32_t kBlocLecture = 64 * 1024;

bool bGenreFluxImage(int32_t genre) {
  return genre == ox::kFluxHoteImage3 || (genre >= ox::kFluxHoteImagePremier && genre <= ox::kFluxHoteImageDernier);
}

// The bytes of a virtual-machine text that holds a picture: its buffer, whose length counts bytes (an odd
// count too), as a byte string reads it.
void OctetsDeTexte(const CChaineVM& texte, const void*& octets, uint32_t& taille) {
  CChaineVMA vue;
  ChaineVMCopieRef(vue.ppVariable(), texte.pTexte());
  octets = texte.pszTexte();
  const int64_t longueur = vue.nLongueur();
  taille = longueur > 0 && uint64_t(longueur) <= UINT32_MAX ? uint32_t(longueur) : 0;
}

// The mode in which a picture source loads: the application's own loads in mode 0; the library's internal ones
// in mode 1, or 2 when the caller's flags ask for it.
int32_t nModeSource(bool bAppelInterne, uint32_t nDrapeaux) {
  if (!bAppelInterne) return ox::kPictureSourceModeApplication;
  return (nDrapeaux & ox::kPictureLoadInternalFlag) ? ox::kPictureSourceModeInternalFlagged
                                                    : ox::kPictureSourceModeInternal;
}

// Loads a name into the image through the source: a source of a version that takes a value gets the caller's
// value first.
bool bChargeParSource(IImagePeintre& image, ISourceChargementImage& source, const wchar_t* pszNom, OXMOT nValeur,
                      int32_t nMode) {
  if (source.nGetVersion() >= ox::kPictureSourceVersionWithValue) source.SetValeur(nValeur);
  return image.bChargeSource(&source, pszNom, nMode, 0) != 0;
}

// Loads a new image object from the record's block, its bytes or its file name, as the record holds them; null
// when nothing loads.
IImagePeintre* pclImageDepuisEnregistrement(const stEnregistrementImage& enregistrement, void* pclSource,
                                            int32_t nMode) {
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return nullptr;
  bool charge = false;
  if (enregistrement.pBloc) {
    charge = image->bChargeMemoire(enregistrement.pBloc, enregistrement.nValeur1, enregistrement.nValeur2, 0);
  } else if (enregistrement.pszFichier && enregistrement.pszFichier[0]) {
    charge = pclSource ? image->bChargeSource(static_cast<ISourceChargementImage*>(pclSource),
                                              enregistrement.pszFichier, nMode, 0) != 0
                       : image->bChargeFichier(enregistrement.pszFichier, ox::kImageFileKind, nullptr) != 0;
  } else if (enregistrement.pOctets) {
    const void* octets = nullptr;
    uint32_t taille = 0;
    OctetsDeTexte(*enregistrement.pOctets, octets, taille);
    charge = taille > 0 && image->bChargeMemoire(octets, taille, ox::kImageFormatMemory, 0);
  }
  if (charge) return image;
  image->nLibere();
  return nullptr;
}

}  // namespace

int32_t CContexteApplication::nChargeImageFichier(void* pclSource, const wchar_t* pszFichier, OXMOT /*nInutilise*/,
                                                  IImagePeintre** ppImage, SIZE* pTaille, OXMOT nValeurSource,
                                                  uint32_t nDrapeaux) {
  LibereImage(ppImage);
  if (!ppImage || !pszFichier || !pszFichier[0]) return 0;
  if (nDrapeaux == 0 && bExtensionIco(pszFichier)) nDrapeaux = kDrapeauImageIcone;
  IImagePeintre* image = pclCreeImagePeintre(nDrapeaux);
  if (!image) return 0;
  auto* source = static_cast<ISourceChargementImage*>(pclSource);
  const bool charge =
      source ? bChargeParSource(*image, *source, pszFichier, nValeurSource, nModeSource(bAppelInterne != 0, nDrapeaux))
             : image->bChargeFichier(pszFichier, ox::kImageFileKind, nullptr) != 0;
  if (!charge) {
    image->nLibere();
    return 0;
  }
  if (pTaille) *pTaille = TailleImage(*image);
  *ppImage = image;
  return 1;
}

int32_t CContexteApplication::nChargeImageBin(OXMOT nRessource, OXMOT nValeur, IImagePeintre** ppImage) {
  LibereImage(ppImage);
  if (!ppImage) return 0;
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return 0;
  // The image describes a failure with the library's error definitions; the caller only learns that nothing
  // was loaded.
  if (!image->bChargeRessource(&gstErrorDef[0], ghModuleBibliotheque, nRessource, ox::kImageResourceBitmap, nValeur)) {
    image->nLibere();
    return 0;
  }
  *ppImage = image;
  return 1;
}

int32_t CContexteApplication::nChargeImage(void* pclSource, const wchar_t* pszNom, IImageChargee** ppImage,
                                           SIZE* pTaille, uint32_t nDrapeaux) {
  if (!ppImage) return 0;
  if (*ppImage) (*ppImage)->nLibere();
  *ppImage = nullptr;
  if (!pszNom || !pszNom[0]) return 0;
  IModuleImage* module = pclGetModuleImage();
  if (!module) return 0;
  IImageChargee* image = nullptr;
  if (nDrapeaux == 0 || !bAppelInterne) {
    CXError erreur;  // what the source could not give stays here: the caller only learns that nothing loaded
    image = pclSource ? module->pclChargeImageSource(pclSource, pszNom, 0, &erreur) : module->pclChargeImage(pszNom, 0);
  } else {
    image = pclSource ? module->pclChargeImageSource(pclSource, pszNom, nDrapeaux, nullptr)
                      : module->pclChargeImageDrapeaux(pszNom, nDrapeaux, 0);
  }
  if (!image) return 0;
  if (nDrapeaux) image->AppliqueDrapeaux(nDrapeaux);
  int32_t largeur = 0, hauteur = 0;
  image->GetTaille(&largeur, &hauteur);
  if (pTaille) *pTaille = SIZE{largeur, hauteur};
  const RectPeintre affichage{0, 0, largeur, hauteur};
  image->SetRectangle(&affichage);
  *ppImage = image;
  return 1;
}

int32_t CContexteApplication::nChargeImageRessource(HINSTANCE hModule, OXMOT nIdentifiant, OXMOT nType,
                                                    uint32_t nDrapeaux, IImagePeintre** ppImage) {
  LibereImage(ppImage);
  if (!ppImage) return 0;
  IImagePeintre* image = pclCreeImagePeintre(nDrapeaux);
  if (!image) return 0;
  const DescRessourceImage description{sizeof(DescRessourceImage), hModule, nIdentifiant, nType};
  if (!image->bChargeDescriptionRessource(nullptr, &description)) {
    image->nLibere();
    return 0;
  }
  *ppImage = image;
  return 1;
}

int32_t CContexteApplication::nChargeImageMemoire(const stEnregistrementImage& enregistrement, IFluxHote* pclFlux,
                                                  IImagePeintre** ppImage, SIZE* pTaille, int32_t* pbTraite) {
  LibereImage(ppImage);
  if (pbTraite) *pbTraite = 0;
  if (!ppImage || !enregistrement.pBloc) return 0;
  if (pclFlux && bChargeImageFlux(enregistrement, ppImage, pTaille, pclFlux)) {
    if (pbTraite) *pbTraite = 1;
    return 1;
  }
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return 0;
  if (!image->bChargeMemoire(enregistrement.pBloc, enregistrement.nValeur1, enregistrement.nValeur2, 0)) {
    image->nLibere();
    return 0;
  }
  if (pTaille) *pTaille = TailleImage(*image);
  *ppImage = image;
  return 1;
}

bool CContexteApplication::bChargeImageFlux(const stEnregistrementImage& /*enregistrement*/, IImagePeintre** ppImage,
                                            SIZE* pTaille, IFluxHote* pclFlux) {
  LibereImage(ppImage);
  if (!ppImage || !pclFlux || !bGenreFluxImage(pclFlux->nGenre())) return false;
  std::vector<uint8_t> octets;
  for (;;) {
    const size_t lus = octets.size();
    if (lus + kBlocLecture > kTailleMaximaleFlux) return false;
    octets.resize(lus + kBlocLecture);
    const uint32_t n = pclFlux->nLit(octets.data() + lus, kBlocLecture);
    octets.resize(lus + (n < kBlocLecture ? n : kBlocLecture));
    if (n < kBlocLecture) break;
  }
  // The image reads the wrapper from start to end while it loads; it keeps nothing of it.
  CFichierMemoireTampon enveloppe;
  if (!enveloppe.bOuvreCopie(octets.data(), uint32_t(octets.size()))) return false;
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return false;
  if (!image->bChargeFlux(&enveloppe, ox::kImageFormatStream, 0)) {
    image->nLibere();
    return false;
  }
  if (pTaille) *pTaille = TailleImage(*image);
  *ppImage = image;
  return true;
}

int32_t CContexteApplication::nChargeImageModule(const stEnregistrementImage& enregistrement, void* pclSource,
                                                 CChaine& sTexte) {
  const wchar_t* texte = nullptr;
  if (IModuleImage* module = pclGetModuleImage()) {
    if (enregistrement.pBloc) {
      texte = module->pszChargeBloc(enregistrement.pBloc, enregistrement.nValeur1, enregistrement.nValeur2);
    } else if (enregistrement.pszFichier && enregistrement.pszFichier[0]) {
      texte = pclSource ? module->pszChargeSource(pclSource, enregistrement.pszFichier)
                        : module->pszChargeFichier(enregistrement.pszFichier);
    } else if (enregistrement.pOctets) {
      const void* octets = nullptr;
      uint32_t taille = 0;
      OctetsDeTexte(*enregistrement.pOctets, octets, taille);
      texte = module->pszChargeOctets(octets, taille);
    }
  }
  if (texte) {
    sTexte.Affecte(texte);
    return 1;
  }
  IImagePeintre* image = pclImageDepuisEnregistrement(enregistrement, pclSource, nModeSource(bAppelInterne != 0, 0));
  if (!image) return 0;
  const SIZE taille = TailleImage(*image);
  bFormateMessageHote(&gstDescripteurModule, kMessageImageChargee, &sTexte, int32_t(taille.cx), int32_t(taille.cy));
  image->nLibere();
  return 1;
}
