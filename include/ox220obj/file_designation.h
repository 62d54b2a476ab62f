// DesignationFichierVM: the VM's designation of a file, handed to a language function as an argument of code 0x1E
// (images and sounds). It names a file of the application by its path, a part of a container file of the
// application, or a block in memory. The VM owns it; the library reads the words below and nothing else. Words are
// pointer-sized; the offsets are those of the 32-bit product.
#ifndef OX220OBJ_FILE_DESIGNATION_H
#define OX220OBJ_FILE_DESIGNATION_H

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/abi.h>

// Bit 0 of the flags: the designation is a block in memory.
inline constexpr OXMOT kDesignationBlocMemoire = 0x1;

struct DesignationFichierVM {
  OXMOT nReserve00[2];
  const wchar_t* pszChemin;     // the file's path; null or empty: no file
  const wchar_t* pszPartie;     // the name of the part inside the container file
  const wchar_t* pszSecondNom;  // a second name handed to the container with the first
  OXMOT nReserve14[2];
  void* pclConteneur;  // the container: a file of the application that holds the part; null when none
  OXMOT nReserve20[4];
  OXMOT nDrapeaux;    // kDesignationBlocMemoire
  const void* pBloc;  // the block, with kDesignationBlocMemoire
};
#if defined(__i386__)
static_assert(offsetof(DesignationFichierVM, pszChemin) == 0x08, "path");
static_assert(offsetof(DesignationFichierVM, pclConteneur) == 0x1C, "container");
static_assert(offsetof(DesignationFichierVM, nDrapeaux) == 0x30, "flags");
static_assert(offsetof(DesignationFichierVM, pBloc) == 0x34, "block");
#endif

#endif  // OX220OBJ_FILE_DESIGNATION_H
