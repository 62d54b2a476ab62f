// IInterfaceChampListeImage: the type table of the interface object of an image list view. It is the list box's
// table (<ox220obj/list_interface.h>) up to slot 216, then the image view's own operations from slot 217, and the
// last slot deletes the interface object. The slot numbers from 217 on are our choice. Rows are 32-bit here, as in
// the list box's table; lengths are at 96 dpi. The library implements it (controls/list/imageview:
// CInterfaceChampListeImage). Calling convention: stdcall with the object first.
#ifndef OX220OBJ_IMAGE_VIEW_INTERFACE_H
#define OX220OBJ_IMAGE_VIEW_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/list_interface.h>

class CValeur;
class IImagePeintre;
class IParamImage;

namespace ox {
inline constexpr int32_t kImageViewInterfaceFirstSlot = 217;
inline constexpr int32_t kImageViewInterfaceSlotCount = 238;
}  // namespace ox

// The row-image drawing callback (C calling convention): draws the image of a row into a memory device context
// that holds a bitmap of the image box's size, and answers non-zero when it drew.
typedef int32_t(__cdecl* OXDessinImageLigne)(HDC hdc, const SIZE* pTaille, int32_t nLigne, void* pContexte);

#define OX220OBJ_IMAGE_VIEW_OPERATION_SLOTS(X)                                                                   \
  /* 217: Appends a row from a caption and an image source (null: none); the new row, -1 for a bound view. */    \
  X(217, int32_t, nAjouteLigneImage, (const wchar_t* pszLegende, const CValeur* pSource), (pszLegende, pSource)) \
  /* 218: Inserts a row at a position. */                                                                        \
  X(218, void, InsereLigneImage, (const wchar_t* pszLegende, int32_t nPosition, const CValeur* pSource),         \
    (pszLegende, nPosition, pSource))                                                                            \
  /* 219: Replaces a row's caption and image source; null leaves the caption, or keeps the source. */            \
  X(219, void, ModifieLigneImage, (int32_t nLigne, const wchar_t* pszLegende, const CValeur* pSource),           \
    (nLigne, pszLegende, pSource))                                                                               \
  /* 220: The name of the image drawn for rows whose image does not load; empty clears it. */                    \
  X(220, void, SetImageDefaut, (const wchar_t* pszNom), (pszNom))                                                \
  /* 221: That name, empty when none. */                                                                         \
  X(221, const wchar_t*, pszGetImageDefaut, (), ())                                                              \
  /* 222, 223: The display parameters of large and of small images, with a reference added. */                   \
  X(222, IParamImage*, pclGetParamGrandeImage, (), ())                                                           \
  X(223, IParamImage*, pclGetParamPetiteImage, (), ())                                                           \
  /* 224: The image box at 96 dpi; a negative length leaves that one as it is. */                                \
  X(224, void, SetTailleImage, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                       \
  X(225, void, GetTailleImage, (int32_t* pnLargeur, int32_t* pnHauteur), (pnLargeur, pnHauteur))                 \
  /* 226: The margins around the image box at 96 dpi; negative leaves one as it is. */                           \
  X(226, void, SetMarges, (int32_t nHorizontale, int32_t nVerticale), (nHorizontale, nVerticale))                \
  X(227, void, GetMarges, (int32_t* pnHorizontale, int32_t* pnVerticale), (pnHorizontale, pnVerticale))          \
  /* 228: A cell with its spacing, and the image box in it, in device pixels; either may be null. */             \
  X(228, void, GetGeometrieCellule, (RECT * prcCellule, RECT * prcImage), (prcCellule, prcImage))                \
  X(229, void, SetNbLignesLegende, (int32_t n), (n))                                                             \
  X(230, int32_t, nGetNbLignesLegende, (), ())                                                                   \
  /* 231: Draws a row's cell at (0, 0) of a device context, with the image box outlined. */                      \
  X(231, void, DessineLigne, (HDC hdc, int32_t nLigne), (hdc, nLigne))                                           \
  /* 232: Every image is made again. */                                                                          \
  X(232, void, RafraichitImages, (), ())                                                                         \
  /* 233: Every cell outlined with a dotted rectangle. */                                                        \
  X(233, void, SetContoursCellules, (OXBOOL bContours), (bContours))                                             \
  /* 234: The client rectangle, in the control's coordinates. */                                                 \
  X(234, void, GetRectAffichage, (RECT * prc), (prc))                                                            \
  /* 235: The default image given as an image object (null: none); every image is made again. */                 \
  X(235, void, SetObjetImageDefaut, (IImagePeintre * pImage), (pImage))                                          \
  /* 236: The row-image drawing callback and the value handed back to it; a null callback removes it. */         \
  X(236, void, SetDessinLigne, (OXDessinImageLigne pfnDessin, void* pContexte), (pfnDessin, pContexte))

#define OX220OBJ_IMAGE_VIEW_DESTRUCTOR_SLOT(X)                                                     \
  /* 237: Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(237, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_IMAGE_VIEW_TYPE_SLOTS(X) \
  OX220OBJ_LIST_OPERATION_SLOTS(X) OX220OBJ_IMAGE_VIEW_OPERATION_SLOTS(X) OX220OBJ_IMAGE_VIEW_DESTRUCTOR_SLOT(X)

class IInterfaceChampListeImage : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_IMAGE_VIEW_TYPE_SLOTS, 238);

  OX_INTERFACE_BODY(IInterfaceChampListeImage)
};

#endif  // OX220OBJ_IMAGE_VIEW_INTERFACE_H
