// The host's drawing module "VuvuZed", asked of the application context's module manager for each request
// and released at once by the caller: it is never kept between calls.
#ifndef DRAW_CONTEXT_DRAWING_MODULE_REQUEST_H_
#define DRAW_CONTEXT_DRAWING_MODULE_REQUEST_H_

#include <stdint.h>

#include <ox220obj/drawing_module.h>

class CValeur;
class CXError;
class IImagePeintre;

// The drawing module with its own reference (release it with `Libere`), or null when there is no application
// context, no module manager or no such module. `pErreur` may be null.
IFabriquePeintre* pclGetFabriquePeintre(CXError* pErreur = nullptr);
bool bModulePeintreDisponible();
// A new image object of the drawing module, made with the module's image flags, or null.
IImagePeintre* pclCreeImagePeintre(uint32_t nDrapeaux = 0);
// A new image object holding the picture that a value gives: the bytes of a byte-string value, a copy of an
// image value's picture, or the file that any other value names by its text. Null when the value is null or
// empty, when it holds another object, or when nothing could be loaded. The caller takes the reference.
IImagePeintre* pclCreeImageDepuisValeur(const CValeur& valeur);

namespace ox {
// Replaces the module lookup, so that a test can hand over a drawing module of its own; null restores it.
using DrawingModuleSource = IFabriquePeintre* (*)();
void RemplaceSourceModuleDessin(DrawingModuleSource source);
}  // namespace ox

#endif  // DRAW_CONTEXT_DRAWING_MODULE_REQUEST_H_
