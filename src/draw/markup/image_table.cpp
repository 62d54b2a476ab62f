/*
 * Keeps a window's pictures in a vector whose positions serve as their indices, and draws or
 * measures one sub-picture of them at a time. A drawing by name first searches the table and, on a
 * miss, loads the picture and appends it; a drawing by index reads the entry directly and refuses
 * those loaded by name. Each filled entry owns one reference to its image and one to its display
 * parameters. Storing, removing and destroying all give these up through the same release
 * function, while callers of the search functions get borrowed pointers.
 */
#include "draw/markup/image_table.h"

#include <stdlib.h>
#include <wchar.h>

#include <algorithm>
#include <iterator>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>

#include "bridge/context/application_context.h"
#include "draw/context/drawing_context.h"
#include "draw/fonts/dpi_source.h"
#include "draw/images/image_parameters.h"
#include "draw/images/picture_scaling.h"

namespace {
// The layout kind of the display parameters of every entry.
constexpr int32_t kGenreTable = 2;
// The argument with which the window's current resolution is asked.
constexpr int32_t kDpiFenetreCourant = 2;
// The painter flags of the copy of the context that draws pictures without a renderer of their own.
constexpr uint32_t kDrapeauxPeintreImages = 10;

// The name must not be null; pclChargeImage tests that before it asks.
bool bNomRessource(const wchar_t* nom) {
  return wcsncmp(nom, ox::kPrefixeRessource, wcslen(ox::kPrefixeRessource)) == 0;
}

// The picture of a request: a resource of the library by number, or a picture by name through the context's
// loader. The caller takes the reference.
IImagePeintre* pclChargeImage(void* source, const ox::DemandeImage& demande) {
  if (!gpclContexteApplication || !demande.nom || !demande.nom[0]) return nullptr;
  IImagePeintre* image = nullptr;
  if (bNomRessource(demande.nom)) {
    const wchar_t* chiffres = demande.nom + wcslen(ox::kPrefixeRessource);
    wchar_t* fin = nullptr;
    // "RES:12" gives 12. Without a digit wcstol leaves `fin` on its start, so "RES:" alone is told
    // apart from a number, and zero and negative numbers are refused as well.
    const long numero = wcstol(chiffres, &fin, 10);
    if (fin == chiffres || numero <= 0) return nullptr;
    gpclContexteApplication->nChargeImageBin(OXMOT(numero), 0, &image);
  } else {
    // The two values are for the picture source, which resolves the name; they are no image flags, so the
    // picture is made with the loader's own (an icon file is loaded as an icon).
    gpclContexteApplication->nChargeImageFichier(source, demande.nom, 0, &image, nullptr, demande.valeur1, 0);
  }
  return image;
}
}  // namespace

int32_t ox::nClasseDpi(int32_t dpi) {
  // The upper bounds of the classes, in DPI: 1.0, 1.5, 2.0, 3.0 and 4.0 times 96.
  constexpr int32_t kBornes[] = {96, 144, 192, 288, 384};
  // The bounds are inclusive and tested in rising order: 120 DPI passes 96 and stops at 144, so
  // its class is 1.
  for (int32_t classe = 0; classe < int32_t(std::size(kBornes)); ++classe)
    if (dpi <= kBornes[classe]) return classe;
  return 0;
}

ox::DescriptionImageNommee ox::DescriptionNommee(void* source, const wchar_t* nom, const CSourceDPI* fenetre) {
  DescriptionImageNommee description;
  description.source = source;
  // Only the pointer is kept, so the name must outlive the description.
  description.nom = nom;
  bool adaptable = false;
  // The last point counts and case does not: "a.b.PNG" is a PNG name. The window can then add the
  // right to scale, but does not take it away.
  if (const wchar_t* point = nom ? wcsrchr(nom, L'.') : nullptr)
    adaptable = _wcsicmp(point, L".png") == 0 || _wcsicmp(point, L".ico") == 0;
  if (fenetre) {
    description.classeDpi = nClasseDpi(fenetre->nGetDPI(kDpiFenetreCourant));
    adaptable = adaptable || fenetre->bImagesALEchelle();
  }
  description.bAdaptable = adaptable ? 1 : 0;
  return description;
}

CTableImagesFenetre::~CTableImagesFenetre() {
  for (Entree& entry : m_entries) Libere(entry);
}

// Resetting the entry clears its pointers, so a second release finds nothing to do. The emptied
// slot is also unnamed and is passed over by the searches by name.
void CTableImagesFenetre::Libere(Entree& entry) {
  if (entry.parametres) entry.parametres->nLibere();
  if (entry.image) entry.image->nLibere();
  entry = Entree{};
}

// The result belongs to the caller, which hands it to Range or releases it itself.
CParamImagePartage* CTableImagesFenetre::pclNouveauxParametres(const ox::DemandeImage& demande) {
  auto* parametres = new CParamImagePartage;
  parametres->SetGenre(kGenreTable);
  parametres->SetNombreDessins(demande.colonnes, demande.lignes);
  if (demande.bOption) parametres->SetOptions(1);
  return parametres;
}

void CTableImagesFenetre::Range(IImagePeintre* image, CParamImagePartage* parametres, const ox::DemandeImage& demande) {
  const size_t index = size_t(demande.indice);
  // Index 5 in a table of two entries makes six, with 2 to 4 empty. The reference to the entry is
  // taken after this, because growing may move the entries.
  if (index >= m_entries.size()) m_entries.resize(index + 1);
  Entree& entry = m_entries[index];
  Libere(entry);
  entry.image = image;
  entry.parametres = parametres;
  entry.named = demande.nom != nullptr;
  entry.name = demande.nom ? demande.nom : L"";
  entry.kind = demande.genre;
}

bool CTableImagesFenetre::bCharge(void* source, const ox::DemandeImage& demande) {
  if (demande.indice < 0) return false;
  // Nothing is stored until the picture has been loaded, so on failure only these parameters have
  // to be given back.
  CParamImagePartage* parametres = pclNouveauxParametres(demande);
  IImagePeintre* image = pclChargeImage(source, demande);
  if (!image) {
    parametres->nLibere();
    return false;
  }
  Range(image, parametres, demande);
  return true;
}

bool CTableImagesFenetre::SetImage(IImagePeintre* image, const ox::DemandeImage& demande) {
  if (demande.indice < 0) return false;
  Range(image, pclNouveauxParametres(demande), demande);
  return true;
}

IImagePeintre* CTableImagesFenetre::pclCherche(const ox::DescriptionImageNommee& description,
                                               CParamImage** parametres) {
  if (parametres) *parametres = nullptr;
  if (!description.nom) return nullptr;
  // The search runs from the end, so the newest of several entries with one name wins. nDessineNom
  // and Supprime use the same order and therefore mean the same entry.
  for (size_t i = m_entries.size(); i-- > 0;) {
    Entree& entry = m_entries[i];
    if (entry.named && entry.name == description.nom) {
      if (parametres) *parametres = entry.parametres;
      return entry.image;
    }
  }
  ox::DemandeImage demande;
  demande.nom = description.nom;
  // The index just past the end makes Range append, which is why the new entry is the last one
  // below.
  demande.indice = nNombre();
  demande.genre = ox::kGenreParNom;
  demande.valeur1 = OXMOT(description.classeDpi);
  demande.valeur2 = OXMOT(description.bAdaptable);
  if (!bCharge(description.source, demande)) return nullptr;
  Entree& entry = m_entries.back();
  if (parametres) *parametres = entry.parametres;
  return entry.image;
}

bool CTableImagesFenetre::ChargeVectorielle(const ox::DescriptionImageNommee& description,
                                            CImageVectorielle& adaptateur, const CSourceDPI* fenetre, RECT* position) {
  // The test comes before the search, so no picture is loaded here for a window that does not
  // scale.
  if (!fenetre || !fenetre->bImagesALEchelle()) return false;
  CParamImage* parametres = nullptr;
  IImagePeintre* image = pclCherche(description, &parametres);
  if (!image) return false;
  adaptateur.nOptions |= ox::kScaleHandDestination;
  adaptateur.bCharge(image, fenetre->nGetDPI(kDpiFenetreCourant), parametres, position);
  return true;
}

void CTableImagesFenetre::Supprime(const wchar_t* name) {
  if (!name) return;
  for (size_t i = m_entries.size(); i-- > 0;) {
    if (m_entries[i].named && m_entries[i].name == name) {
      // An entry has no destructor that releases, so this must precede the erasure. Erasing moves
      // the later entries down by one index.
      Libere(m_entries[i]);
      m_entries.erase(m_entries.begin() + ptrdiff_t(i));
      return;
    }
  }
}

CParamImage* CTableImagesFenetre::pclParametres(int32_t index) {
  if (index < 0 || size_t(index) >= m_entries.size()) return nullptr;
  return m_entries[size_t(index)].parametres;
}

IImagePeintre* CTableImagesFenetre::pclImage(int32_t index) const {
  if (index < 0 || size_t(index) >= m_entries.size()) return nullptr;
  return m_entries[size_t(index)].image;
}

int32_t CTableImagesFenetre::nDessineEntree(CContexteDessin* ctx, const RECT* rect, Entree& entry, int32_t picture,
                                            int32_t* height, bool rendu) {
  if (!entry.image) return 0;
  // At least one column and one row are assumed, which keeps the divisions below from dividing by
  // zero. They round down: 100 pixels in 3 columns give cells of 33.
  const int32_t columns = entry.parametres ? std::max(entry.parametres->nGetDessinsX(), 1) : 1;
  const int32_t rows = entry.parametres ? std::max(entry.parametres->nGetDessinsY(), 1) : 1;
  const int32_t width = entry.image->nGetLargeur() / columns;
  const int32_t cellHeight = entry.image->nGetHauteur() / rows;
  if (height) *height = cellHeight;
  if (!rect || IsRectEmpty(rect) || !ctx) return width;
  RECT place = *rect;
  ctx->DecaleRect(place);
  // Only the corner of the rectangle places the picture; the size is that of the cell.
  const RectPeintre destination{place.left, place.top, width, cellHeight};
  ICompagnonImage* compagnon = entry.image->pclGetCompagnon();
  if (rendu && compagnon && ctx->hDC) {
    // This path works on a copy, so the entry's current sub-picture stays as it was.
    CParamImage parametres;
    if (entry.parametres) parametres.Copie(*entry.parametres);
    parametres.SetNombreDessins(columns, rows);
    parametres.SetDessinCourant(picture);
    const int32_t n = std::max(picture, 1) - 1;
    // Sub-pictures count from 1, row by row. Picture 5 of a strip of 3 columns and 2 rows gives n
    // = 4, hence column 1, row 1.
    const RectPeintre source{(n % columns) * width, (n / columns % rows) * cellHeight, width, cellHeight};
    compagnon->DessineZone(ctx->hDC, &source, &destination, &parametres);
    return width;
  }
  if (entry.parametres) entry.parametres->SetDessinCourant(picture);
  if (compagnon) {
    if (IPeintre* painter = ctx->pclGetPeintre()) painter->DessineImage(entry.image, entry.parametres, &destination);
    return width;
  }
  // The painter flags are changed on a copy, so the caller's context keeps its own.
  CContexteDessin copie(*ctx);
  copie.nDrapeauxPeintre = kDrapeauxPeintreImages;
  if (IPeintre* painter = copie.pclGetPeintre()) painter->DessineImage(entry.image, entry.parametres, &destination);
  return width;
}

int32_t CTableImagesFenetre::nDessineNom(CContexteDessin* ctx, const RECT* rect,
                                         const ox::DescriptionImageNommee& description, int32_t* height, bool rendu) {
  // This call makes sure the picture is loaded; the loop then finds the entry itself, which the
  // drawing needs.
  if (!pclCherche(description, nullptr)) return 0;
  for (size_t i = m_entries.size(); i-- > 0;) {
    if (m_entries[i].named && m_entries[i].name == description.nom)
      return nDessineEntree(ctx, rect, m_entries[i], 1, height, rendu);
  }
  return 0;
}

int32_t CTableImagesFenetre::nDessineIndice(CContexteDessin* ctx, const RECT* rect, int32_t index, int32_t picture,
                                            int32_t* height, bool rendu) {
  if (index < 0 || size_t(index) >= m_entries.size()) return 0;
  Entree& entry = m_entries[size_t(index)];
  if (entry.kind == ox::kGenreParNom) return 0;
  return nDessineEntree(ctx, rect, entry, picture, height, rendu);
}
