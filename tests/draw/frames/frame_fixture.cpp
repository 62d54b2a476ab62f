/*
 * Gets the drawing and model modules from a host DLL at run time and builds the painter and
 * pictures that the frame tests draw with. Both lookups go through one function exported by the
 * DLL and give null when the DLL or the export is not there, so callers test for null before going
 * on. A test object keeps its painter and pictures until its destructor releases them, while the
 * module itself is released as soon as it has made an object.
 */
#include "frame_fixture.h"

#include <objbase.h>

#include <gdiplus.h>

#include <ox220obj/module_manager.h>
#include <ox220obj/vm_module_service.h>

#include "core/errors/error.h"

namespace ox::test {

IFabriquePeintre* HostDrawingModule() {
  // Loaded on the first call only, and a failed load is remembered too. The handle is not freed
  // here, which keeps the function pointer below valid.
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  if (!host) return nullptr;
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  // The export is found by its mangled C++ name, which does not encode the return type, so the
  // cast has to state it correctly.
  static auto moduleService =
      reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv"));
  if (!moduleService) return nullptr;
  return static_cast<IFabriquePeintre*>(moduleService()->pclGetInterface(
      kModuleDrawing.nNombre1, kModuleDrawing.nNombre2, kModuleDrawing.pszCle, nullptr));
}

IModuleModele* HostModelModule() {
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  if (!host) return nullptr;
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  static auto moduleService =
      reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv"));
  if (!moduleService) return nullptr;
  return static_cast<IModuleModele*>(
      moduleService()->pclGetInterface(kModuleModel.nNombre1, kModuleModel.nNombre2, kModuleModel.pszCle, nullptr));
}

PainterTest::PainterTest() {
  IFabriquePeintre* module = HostDrawingModule();
  if (!module) return;
  painter = module->pclCreePeintre(bitmap.Dc(), 0);
  module->Libere();
}

PainterTest::~PainterTest() {
  // The members are destroyed after this body, so the painter is released while the bitmap it was
  // created on still exists.
  for (IImagePeintre* picture : pictures) picture->nLibere();
  if (painter) painter->nLibere();
}

IImagePeintre* PainterTest::Picture(int width, int height, const std::function<void(IPeintre*)>& paint) {
  IFabriquePeintre* module = HostDrawingModule();
  if (!module) return nullptr;
  IImagePeintre* picture = module->pclCreeImage(0);
  module->Libere();
  if (!picture) return nullptr;
  // Listed before the surface is made, so that the destructor also releases a picture whose later
  // steps fail.
  pictures.push_back(picture);
  if (!picture->bCreeSurface(width, height)) return nullptr;
  IPeintre* picturePainter = picture->pclGetPeintre();
  if (!picturePainter) return nullptr;
  paint(picturePainter);
  picturePainter->nLibere();
  return picture;
}

void Append(CFluxMemoire& stream, const Words& words) {
  for (uint32_t word : words) stream.EcritEntier(word);
}

std::vector<uint8_t> Bytes(const CFluxMemoire& stream) {
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

// Only CXError is turned into a number; an exception of another type passes through to the caller.
uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

NotedPictures NotedPictures::noted;

}  // namespace ox::test
