// The picture that a loader of the application context is handed: bytes in memory with the two values that go
// with them to the loaders (their size and their format), else a file name, else a virtual-machine text of the
// picture's bytes.
#ifndef BRIDGE_IMAGES_IMAGE_RECORD_H_
#define BRIDGE_IMAGES_IMAGE_RECORD_H_

#include <stdint.h>

#include <ox220obj/painter_image.h>

class CChaineVM;

struct stEnregistrementImage {
  const void* pBloc = nullptr;
  uint32_t nValeur1 = 0;                      // the block's size in bytes
  int32_t nValeur2 = ox::kImageFormatMemory;  // the block's format
  const wchar_t* pszFichier = nullptr;
  const CChaineVM* pOctets = nullptr;  // the bytes as the units of a text
};

#endif  // BRIDGE_IMAGES_IMAGE_RECORD_H_
