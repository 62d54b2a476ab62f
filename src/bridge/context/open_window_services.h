// What the application context asks of the application's open windows. The context cannot know the window class
// (the windows stand above it), so the window code hands it these answers when the library starts.
#ifndef BRIDGE_CONTEXT_OPEN_WINDOW_SERVICES_H_
#define BRIDGE_CONTEXT_OPEN_WINDOW_SERVICES_H_

#include <windows.h>

#include <ox220obj/context_interface.h>

class CChamp;

namespace ox {

// What a walk over some controls (of a window, or of every open window) hands each of them to.
class ControlVisitor {
 public:
  virtual void Visite(CChamp& champ) = 0;

 protected:
  ~ControlVisitor() = default;
};

struct OpenWindowServices {
  // The open window of that name: its interface object with one reference, or its root object; null when none.
  void* (*pfnInterfaceParNom)(const wchar_t* pszNom) = nullptr;
  void* (*pfnObjetParNom)(const wchar_t* pszNom) = nullptr;
  // Closes every open window.
  void (*pfnFermeToutes)() = nullptr;
  // Opens a window from its description bytes (an `ITampon`) and runs it modally; the callback, when given, is told
  // the window's interface object before and after its native window is made. 1, or 0 when nothing was opened.
  int32_t (*pfnOuvreModale)(void* pDescription, OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument) = nullptr;
  // The current window: its interface object with one reference, and its native window.
  void* (*pfnInterfaceCourante)() = nullptr;
  HWND (*pfnHwndCourante)() = nullptr;
  // The native window of the main thread's window (the current one when it is the main thread's); null when none.
  HWND (*pfnHwndThreadPrincipal)() = nullptr;
  // Every control of every open window, in list order, redisplays its value.
  void (*pfnRafraichitValeurs)() = nullptr;
  // Gives the title to every open window in list order, or only to those that take the application's common title;
  // false as soon as one window refuses it.
  bool (*pfnDonneTitre)(const wchar_t* pszTitre, bool bTitreCommunSeulement) = nullptr;
  // Paints at once what is pending in the open windows of the calling thread that are visible and may be updated.
  void (*pfnMetAJour)() = nullptr;
  // Every control of every open window, in list order, or only the camera controls, is handed to the visitor.
  void (*pfnPourChaqueChamp)(ControlVisitor& visiteur) = nullptr;
  void (*pfnPourChaqueCamera)(ControlVisitor& visiteur) = nullptr;
  // Waits until every open window has ended the processing calls that it is running.
  void (*pfnAttendTraitements)() = nullptr;
};

// The answers; each is null until the window code is there.
OpenWindowServices& ServicesFenetresOuvertes();

}  // namespace ox

#endif  // BRIDGE_CONTEXT_OPEN_WINDOW_SERVICES_H_
