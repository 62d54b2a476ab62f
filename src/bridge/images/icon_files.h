// Cursors and icons read from files: the icon directory format, the choice of the entry that suits the
// screen, and the system handle made from it.
#ifndef BRIDGE_IMAGES_ICON_FILES_H_
#define BRIDGE_IMAGES_ICON_FILES_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// Kinds of picture asked of the loaders: a cursor, or an icon chosen by one of two modes.
enum IconKind : int32_t {
  kKindCursor = 0,
  kKindIconLargest = 1,  // the largest entry whose colour depth the screen shows
  kKindIconSmall = 2,    // a 16x16 entry of the screen's colour depth
};

// The 6-byte header and the 16-byte entries of an icon or cursor file.
inline constexpr uint32_t kIconHeaderSize = 6;
inline constexpr uint32_t kIconEntrySize = 16;
// A file shorter than one header and one entry holds no picture.
inline constexpr uint32_t kIconMinimumFileSize = kIconHeaderSize + kIconEntrySize;

struct IconEntry {
  uint8_t width;
  uint8_t height;
  uint8_t colours;
  uint8_t reserved;
  uint16_t planes;    // a cursor's hot spot x
  uint16_t bitCount;  // a cursor's hot spot y
  uint32_t size;
  uint32_t offset;
};

// Reads entry `index` of the directory; false when the directory does not hold it within `fileSize` bytes.
bool bLitEntreeIcone(const uint8_t* pOctets, uint32_t nTaille, int32_t index, IconEntry& entree);

}  // namespace ox

// The entry of an icon directory that suits the screen, for mode 1 or 2 (see ox::IconKind); 0 otherwise, and
// always 0 before Windows Vista, for a directory with one entry or a directory whose reserved word is not 0.
int32_t nChoisitImageIcone(const uint8_t* pRepertoire, uint32_t nTaille, int32_t nMode);

// Makes a cursor (kind 0) or an icon of the file's bytes, which it frees (they come from malloc). The shared
// flag is set when a handle was made. Null for a file that is not a cursor or icon directory, whose chosen
// entry lies outside the file, or that holds GIF or PNG data for an icon of another file type.
HANDLE hCreeCurseurOuIcone(uint8_t* pOctets, uint32_t nTaille, const wchar_t* pszFichier, int32_t nGenre,
                           int32_t* pbPartage);

// The executable's icon "ZEDIDEDE": kinds 1 and 4 shared (LoadIcon), kind 2 a 16x16 copy that the caller destroys.
HICON hChargeIconeApplication(int32_t nGenre, int32_t* pbPartage);

// Splits a path: drive and directory into the first buffer when given, name and extension into the second.
// A path of 261 characters or more gives empty parts. Both buffers hold MAX_PATH units.
void SepareNomFichier(const wchar_t* pszChemin, wchar_t* pszDossier, wchar_t* pszNom);

#endif  // BRIDGE_IMAGES_ICON_FILES_H_
