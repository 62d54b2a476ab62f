#include "bridge/images/icon_files.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "bridge/context/application_context.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {

constexpr uint16_t kTypeIcone = 1;
constexpr DWORD kVersionIcone = 0x30000;
// The hot spot, two 16-bit words, goes in front of a cursor's image bytes.
constexpr uint32_t kTailleHotSpot = 4;
// The creation flags of cursors: LR_DEFAULTSIZE and 0x10.
constexpr UINT kDrapeauxCurseur = 0x50;
constexpr int kTailleStandard = 32;
constexpr int kTaillePetite = 16;
constexpr wchar_t kIconeApplication[] = L"ZEDIDEDE";

uint16_t nMot(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t nDoubleMot(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// The colour depth that the screen shows: 16 or 8 bits when it has that many, 32 otherwise.
int32_t nProfondeurCible() {
  const ox::WindowDc ecran(nullptr);
  const int bits = GetDeviceCaps(ecran.get(), BITSPIXEL);
  return bits == 16 ? 16 : bits == 8 ? 8 : 32;
}

}  // namespace

namespace ox {

bool bLitEntreeIcone(const uint8_t* pOctets, uint32_t nTaille, int32_t index, IconEntry& entree) {
  if (!pOctets || nTaille < kIconHeaderSize || index < 0 || index >= nMot(pOctets + 4)) return false;
  const uint64_t debut = kIconHeaderSize + static_cast<uint64_t>(index) * kIconEntrySize;
  if (debut + kIconEntrySize > nTaille) return false;
  const uint8_t* p = pOctets + debut;
  entree = {p[0], p[1], p[2], p[3], nMot(p + 4), nMot(p + 6), nDoubleMot(p + 8), nDoubleMot(p + 12)};
  return true;
}

}  // namespace ox

int32_t nChoisitImageIcone(const uint8_t* pRepertoire, uint32_t nTaille, int32_t nMode) {
  if (!pRepertoire || nTaille < ox::kIconHeaderSize || !bEstWindowsVista()) return 0;
  const int32_t nombre = nMot(pRepertoire + 4);
  if (nMot(pRepertoire) != 0 || nombre < 2) return 0;
  const int32_t cible = nProfondeurCible();
  int32_t choisie = 0;
  if (nMode == ox::kKindIconLargest) {
    int32_t largeur = -1;
    int32_t bits = -1;
    for (int32_t i = 0; i < nombre; ++i) {
      ox::IconEntry entree;
      if (!ox::bLitEntreeIcone(pRepertoire, nTaille, i, entree)) break;
      const int32_t l = entree.width ? entree.width : 256;  // a width of 0 stands for 256
      if (entree.bitCount > cible) continue;
      if (l >= largeur && entree.bitCount >= bits) {
        choisie = i;
        largeur = l;
        bits = entree.bitCount;
      }
    }
    return choisie;
  }
  if (nMode == ox::kKindIconSmall) {
    int32_t bits = -1;
    for (int32_t i = 0; i < nombre; ++i) {
      ox::IconEntry entree;
      if (!ox::bLitEntreeIcone(pRepertoire, nTaille, i, entree)) break;
      if (entree.width != kTaillePetite || entree.height != kTaillePetite) continue;
      if (entree.bitCount == cible) return i;
      if (entree.bitCount > bits) {
        choisie = i;
        bits = entree.bitCount;
      }
    }
    return choisie;
  }
  return 0;
}

HANDLE hCreeCurseurOuIcone(uint8_t* pOctets, uint32_t nTaille, const wchar_t* pszFichier, int32_t nGenre,
                           int32_t* pbPartage) {
  struct Liberation {
    uint8_t* octets;
    ~Liberation() { free(octets); }
  } liberation{pOctets};
  if (!pOctets || nTaille < ox::kIconMinimumFileSize) return nullptr;

  const bool icone = nGenre != ox::kKindCursor;
  if (icone && nMot(pOctets + 2) != kTypeIcone) {
    if (memcmp(pOctets, "GIF", 3) == 0 || memcmp(pOctets, "\x89PNG", 4) == 0) return nullptr;
  }
  // An animated cursor is the system's to read, from the file itself.
  if (!icone && pszFichier && memcmp(pOctets, "RIFF", 4) == 0) {
    HCURSOR curseur = LoadCursorFromFileW(pszFichier);
    if (!curseur) {
      wchar_t nom[MAX_PATH + 1];  // a path of 260 units may be a name alone
      SepareNomFichier(pszFichier, nullptr, nom);
      curseur = LoadCursorFromFileW(nom);
    }
    if (pbPartage) *pbPartage = 1;
    return curseur;
  }

  // Every entry that the directory announces must lie within the file.
  if (ox::kIconHeaderSize + static_cast<uint64_t>(nMot(pOctets + 4)) * ox::kIconEntrySize > nTaille) return nullptr;
  const int32_t indice = icone ? nChoisitImageIcone(pOctets, nTaille, nGenre) : 0;
  ox::IconEntry entree;
  if (!ox::bLitEntreeIcone(pOctets, nTaille, indice, entree)) return nullptr;
  // The image must lie within the file: its offset and size are the file's word, not ours.
  if (entree.size == 0 || entree.offset > nTaille || entree.size > nTaille - entree.offset) return nullptr;
  const int largeur = indice == 0 ? kTailleStandard : (entree.width ? entree.width : 256);
  const int hauteur = indice == 0 ? kTailleStandard : (entree.height ? entree.height : 256);

  uint8_t* image = pOctets + entree.offset;
  DWORD taille = entree.size;
  UINT drapeaux = 0;
  if (!icone) {
    // The hot spot goes in the four bytes before the image, which the directory always leaves.
    if (entree.offset < ox::kIconHeaderSize + ox::kIconEntrySize) return nullptr;
    image -= kTailleHotSpot;
    taille += kTailleHotSpot;
    image[0] = static_cast<uint8_t>(entree.planes & 0xFF);
    image[1] = static_cast<uint8_t>(entree.planes >> 8);
    image[2] = static_cast<uint8_t>(entree.bitCount & 0xFF);
    image[3] = static_cast<uint8_t>(entree.bitCount >> 8);
    drapeaux = kDrapeauxCurseur;
  }
  HICON handle =
      CreateIconFromResourceEx(image, taille, icone ? TRUE : FALSE, kVersionIcone, largeur, hauteur, drapeaux);
  if (handle && pbPartage) *pbPartage = 1;
  return handle;
}

HANDLE CContexteApplication::nChargeCurseur(const wchar_t* pszFichier, int32_t nGenre, void* /*pclAccesFichier*/,
                                            int32_t* pbPartage) {
  if (!pszFichier || !pszFichier[0]) return nullptr;
  // The file is read from the file system: nothing says how the host's file access object would open it.
  const UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  ox::FileHandle fichier(
      CreateFileW(pszFichier, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  SetErrorMode(mode);
  if (!fichier) return nullptr;
  LARGE_INTEGER taille = {};
  uint8_t* octets = nullptr;
  DWORD lus = 0;
  const bool lu = GetFileSizeEx(fichier.get(), &taille) && taille.QuadPart >= ox::kIconMinimumFileSize &&
                  taille.QuadPart <= 0x7FFFFFFF && (octets = static_cast<uint8_t*>(malloc(taille.QuadPart))) &&
                  ReadFile(fichier.get(), octets, static_cast<DWORD>(taille.QuadPart), &lus, nullptr) &&
                  lus == taille.QuadPart;
  fichier.reset();
  if (!lu) {
    free(octets);
    return nullptr;
  }
  return hCreeCurseurOuIcone(octets, lus, pszFichier, nGenre, pbPartage);
}

HICON hChargeIconeApplication(int32_t nGenre, int32_t* pbPartage) {
  const HMODULE executable = GetModuleHandleW(nullptr);
  if (nGenre == 1 || nGenre == 4) {
    if (pbPartage) *pbPartage = 0;
    return LoadIconW(executable, kIconeApplication);
  }
  if (nGenre == 2) {
    if (pbPartage) *pbPartage = 1;
    return static_cast<HICON>(LoadImageW(executable, kIconeApplication, IMAGE_ICON, kTaillePetite, kTaillePetite, 0));
  }
  return nullptr;
}

void SepareNomFichier(const wchar_t* pszChemin, wchar_t* pszDossier, wchar_t* pszNom) {
  if (pszDossier) pszDossier[0] = 0;
  pszNom[0] = 0;
  if (!pszChemin || wcslen(pszChemin) >= MAX_PATH + 1) return;
  const wchar_t* nom = pszChemin;
  for (const wchar_t* p = pszChemin; *p; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L':') nom = p + 1;
  if (pszDossier) wcsncpy(pszDossier, pszChemin, static_cast<size_t>(nom - pszChemin))[nom - pszChemin] = 0;
  wcscpy(pszNom, nom);
}
