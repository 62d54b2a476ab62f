// IFenetreFantome: the ghost of a dragged item that follows the mouse, as pQueryProxy(20) hands it out, and
// IDessinateurFantome, the caller's object that draws the ghost. Calling convention: thiscall.
#ifndef OX220OBJ_DRAG_FEEDBACK_H
#define OX220OBJ_DRAG_FEEDBACK_H

#include <windows.h>

#include <ox220obj/abi.h>

namespace ox {
// Options of a ghost (SetOptions).
inline constexpr int32_t kGhostNeverOutline = 1;        // never the dotted outline
inline constexpr int32_t kGhostLayeredTranslucent = 2;  // always a layered window, translucent
inline constexpr int32_t kGhostShapedByContent = 4;   // a layered window shaped by what is drawn (key colour 0xFF00FF)
inline constexpr int32_t kGhostMouseTransparent = 8;  // the layered window lets the mouse through
// Display modes (nGetMode).
enum GhostMode : int32_t {
  kGhostOutline = 0,
  kGhostScreenOpaque = 1,
  kGhostScreenTranslucent = 2,
  kGhostLayeredOpaque = 3,
  kGhostLayeredTranslucentMode = 4,
};
}  // namespace ox

// Draws the ghost into a device context; a ghost holds a reference on it.
class IDessinateurFantome {
 public:
  OX_SLOTS_BEGIN();
  // Draws the ghost in the rectangle; the argument is the one given to the move, the last value is 1.
  OX_SLOT(0) virtual void OXTHISCALL Dessine(HDC hdc, const RECT* pRect, void* pArgument, int32_t nUn) = 0;
  // Our choice: the two counting slots follow the drawing one.
  OX_SLOT(1) virtual int32_t OXTHISCALL AjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXTHISCALL nLibereReference() = 0;
  OX_SLOTS_END(3);

  OX_INTERFACE_BODY(IDessinateurFantome)
};

class IFenetreFantome {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL AjouteReference() = 0;
  // The ghost is deleted when the count reaches 0.
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibereReference() = 0;
  // A percentage; applied at once to a translucent layered window.
  OX_SLOT(2) virtual void OXTHISCALL SetOpacite(int32_t nOpacite) = 0;
  OX_SLOT(3) virtual void OXTHISCALL SetDessinateur(IDessinateurFantome* pclDessinateur) = 0;
  // Deplace without a region.
  OX_SLOT(4) virtual void OXTHISCALL Affiche(const RECT* pRect, void* pArgument) = 0;
  OX_SLOT(5) virtual void OXTHISCALL Efface() = 0;
  OX_SLOT(6) virtual void OXTHISCALL SetOptions(int32_t nOptions) = 0;
  OX_SLOT(7) virtual int32_t OXTHISCALL nGetMode() = 0;
  // Draws the ghost at the rectangle (screen coordinates); a region given is set on the layered window.
  OX_SLOT(8) virtual void OXTHISCALL Deplace(const RECT* pRect, HRGN hRegion, void* pArgument) = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IFenetreFantome)
};

#endif  // OX220OBJ_DRAG_FEEDBACK_H
