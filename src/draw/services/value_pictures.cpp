/*
 * Replaces a value that designates an image resource by the bytes of its picture, trying the
 * possible sources in a fixed order until one gives bytes. Each attempt ends in `bDonneOctets` or
 * a direct `SetType28`, so the value becomes a byte string, empty when nothing was found. Drawing
 * a file at a requested size uses two images of the drawing module, one loaded and one drawn upon.
 * The operation of an object held by a value is answered separately.
 */
#include "draw/services/value_pictures.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>
#include <ox220obj/vm_composite_object.h>

#include "bridge/foundation/foundation_values.h"
#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/image_parameters.h"
#include "draw/services/module_buffer.h"

namespace {
constexpr uint32_t kGenreMasque = 0xFFFF;
constexpr uint32_t kImageProduite = 0xFF, kImageRefusee = 0x100;
constexpr uint32_t kAffichageEtire = 3;

// The kinds of picture that the archive can produce at a requested size.
bool bGenreAdaptable(uint32_t genre) {
  // The low 16 bits carry the kind; higher bits are ignored here, so 0x10005 counts as kind 5.
  const uint32_t g = genre & kGenreMasque;
  return g == 3 || (g >= 5 && g <= 10);
}

// The value becomes a byte string of those bytes; true when there were any.
bool bDonneOctets(CValeur& valeur, const uint8_t* octets, size_t taille) {
  CChaineVMA contenu;
  // A failed assignment is reported like an empty source, but the value is still overwritten
  // below; callers that go on to another source rely on a later call to fill it.
  if (taille != 0 && contenu.nAffecte(reinterpret_cast<const char*>(octets), int64_t(taille)) != ox::kResultOk)
    taille = 0;
  valeur.SetType28(contenu);
  return taille != 0;
}

bool bDonneOctets(CValeur& valeur, const std::vector<uint8_t>& octets) {
  return bDonneOctets(valeur, octets.data(), octets.size());
}

void LibereImage(IImagePeintre* image) {
  if (image) image->nLibere();
}

// The picture of a file drawn stretched to the size by the drawing module, saved in the format.
bool bChargeFichierALaTaille(CValeur& valeur, const wchar_t* fichier, const SIZE& taille, int32_t format) {
  IImagePeintre* source = pclCreeImagePeintre();
  if (!source) return false;
  IImagePeintre* cible = nullptr;
  bool charge = false;
  // The target image is created after the file has loaded; if a step fails before that, `cible`
  // stays null and `LibereImage` accepts it.
  if (source->bChargeFichier(fichier, ox::kImageFileKind, nullptr) && (cible = pclCreeImagePeintre()) != nullptr &&
      cible->bCreeSurface(taille.cx, taille.cy)) {
    if (IPeintre* peintre = cible->pclGetPeintre()) {
      CParamImage parametres;
      parametres.SetOptions(kAffichageEtire);
      const RectPeintre zone{0, 0, taille.cx, taille.cy};
      peintre->DessineImage(source, &parametres, &zone);
      // The painter has its own reference, dropped here before the surface is saved; the two
      // images are released at the end on success and failure alike.
      peintre->nLibere();
      ox::TamponModule octets;
      charge = cible->bSauveTampon(&octets, format) && bDonneOctets(valeur, octets.pOctets(), octets.nTaille);
    }
  }
  LibereImage(cible);
  LibereImage(source);
  return charge;
}
}  // namespace

OXMOT nOperationObjetValeur(const CValeur& valeur) {
  void* objet = nullptr;
  // The null test comes second because a successful answer may still carry no object.
  if (valeur.nGetCodeGenreObjet(&objet) >= ox::kResultFailureThreshold || !objet) return 0;
  return reinterpret_cast<OXMOT>(static_cast<IObjetVMComposite*>(objet)->pclGetSousObjet());
}

ox::RessourceImage* ox::pclRessourceImage(const CValeur& /*valeur*/) {
  // TODO(bridge): the virtual machine's image resource objects (a file, an archive entry, embedded or in-memory
  // bytes) answer this role once the bridge reads them; the host makes none, so no value refers to one.
  return nullptr;
}

bool ox::bChargeRessourceImageDe(RessourceImage* ressource, CValeur& valeur, int32_t format, const SIZE* taille,
                                 uint32_t options, uint32_t genre) {
  if (!ressource) return bDonneOctets(valeur, nullptr, 0);
  // The caller's option and the resource's own flag must both be set. If the in-memory bytes are
  // empty, the search goes on below.
  if ((options & kOptionImageMemoire) && (ressource->nDrapeaux() & kRessourceImageEnMemoire)) {
    if (bDonneOctets(valeur, ressource->OctetsMemoire())) return true;
  }
  ArchiveRessources* archive = ressource->pclArchive();
  std::vector<uint8_t> octets;
  if (archive && taille && bGenreAdaptable(genre)) {
    const uint32_t drapeaux =
        archive->nChargeImageModule(ressource->pszNomArchive(), ressource->nPositionArchive(), *taille, format, octets);
    // Both conditions count: 0x001 is accepted, while 0x101 is refused although its low byte is
    // not 0.
    if ((drapeaux & kImageProduite) && !(drapeaux & kImageRefusee) && bDonneOctets(valeur, octets)) return true;
    // Bytes left by a refused production must not mix with the entry read next into the same
    // vector.
    octets.clear();
  }
  // A resource with an archive ends here, even with an empty result: the file and the embedded
  // bytes serve resources without one.
  if (archive) {
    if (!archive->bLitEntree(ressource->pszNomArchive(), ressource->nPositionArchive(), octets)) octets.clear();
    return bDonneOctets(valeur, octets);
  }
  const wchar_t* fichier = ressource->pszFichier();
  if (fichier && fichier[0]) {
    CChaineVMA contenu;
    // The file's bytes are taken as they stand, so `format` and the size do not apply to them;
    // they matter to the drawn copy tried next.
    if (bChargeFichierChaineVMA(contenu, fichier) && !contenu.bEstVide()) {
      valeur.SetType28(contenu);
      return true;
    }
    if (taille && bChargeFichierALaTaille(valeur, fichier, *taille, format)) return true;
  }
  // The last source decides the answer: with no embedded bytes the value is left as an empty byte
  // string and the result is false.
  return bDonneOctets(valeur, ressource->OctetsIntegres());
}

bool bChargeRessourceImage(CValeur& valeur, int32_t format, const SIZE* taille, uint32_t options, uint32_t genre) {
  return ox::bChargeRessourceImageDe(ox::pclRessourceImage(valeur), valeur, format, taille, options, genre);
}
