// The host's objects behind the settings store: the persistence service ("Persistance"), the virtual
// machine's module directory through which it is found, and the project object ("VMProjet") that answers the
// settings root. They follow the host's convention: stdcall, with the object first.
#ifndef BRIDGE_SETTINGS_SETTINGS_INTERFACES_H_
#define BRIDGE_SETTINGS_SETTINGS_INTERFACES_H_

#include <stdint.h>

#include <ox220obj/abi.h>

#include "bridge/context/interface_slot_call.h"

class CXError;
class IPersistance;

namespace ox {

enum PersistenceSlot : int {
  kPersistenceRelease = 7,
  kPersistenceWrite = 8,
  kPersistenceRead = 9,
  kPersistenceFree = 10,
  kPersistenceBeginGroup = 13,
  kPersistenceEndGroup = 14,
  kPersistenceWriteAnsi = 15,
  kPersistenceReadAnsi = 16,
  kPersistenceFreeAnsi = 17,
};

enum ProjectSettingsSlot : int {
  kProjectSettingsRelease = 6,
  kProjectSettingsName = 9,
  kProjectSettingsRoot = 10,
  kProjectSettingsGroupware = 11,
  kProjectSettingsHasCommonTitle = 13,
  kProjectSettingsOption = 14,
  kProjectSettingsTitle = 15,
};

// Slot of the module directory that answers a module's interface by key.
inline constexpr int kModuleDirectoryLookup = 7;

// The key and numbers of the persistence service in the module directory, and of the project object at the
// module manager.
inline constexpr const wchar_t* kClePersistance = L"Persistance";
inline constexpr int32_t kNombresPersistance[4] = {2, 1, 4, 1};
inline constexpr const wchar_t* kCleProjetVM = L"VMProjet";
inline constexpr int32_t kNombresProjetVM[4] = {3, 0, 14, 1};

inline void* pclCherchePersistance(void* repertoire, CXError* erreur) {
  return AppelleSlot<void*>(repertoire, kModuleDirectoryLookup, kNombresPersistance[0], kNombresPersistance[1],
                            kNombresPersistance[2], kNombresPersistance[3], kClePersistance, erreur);
}

inline void PersistanceEcrit(IPersistance* p, const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur,
                             void* proprietaire) {
  AppelleSlot<int32_t>(p, kPersistenceWrite, cle, nom, valeur, OXMOT{0}, proprietaire);
}
inline OXBOOL bPersistanceLit(IPersistance* p, const wchar_t* cle, const wchar_t* nom, wchar_t** valeur,
                              const wchar_t* defaut, void* proprietaire) {
  return AppelleSlot<OXBOOL>(p, kPersistenceRead, cle, nom, valeur, defaut, OXMOT{0}, proprietaire);
}
inline void PersistanceLibere(IPersistance* p, wchar_t* texte) { AppelleSlot<void>(p, kPersistenceFree, texte); }
inline void PersistanceEcritAnsi(IPersistance* p, const wchar_t* cle, const wchar_t* nom, const char* valeur,
                                 uint32_t pageCode, void* proprietaire) {
  AppelleSlot<int32_t>(p, kPersistenceWriteAnsi, cle, nom, valeur, pageCode, OXMOT{0}, proprietaire);
}
inline OXBOOL bPersistanceLitAnsi(IPersistance* p, const wchar_t* cle, const wchar_t* nom, char** valeur,
                                  uint32_t pageCode, const char* defaut, void* proprietaire) {
  return AppelleSlot<OXBOOL>(p, kPersistenceReadAnsi, cle, nom, valeur, pageCode, defaut, OXMOT{0}, proprietaire);
}
inline void PersistanceLibereAnsi(IPersistance* p, char* texte) { AppelleSlot<void>(p, kPersistenceFreeAnsi, texte); }
inline void PersistanceRelache(IPersistance* p) { AppelleSlot<int32_t>(p, kPersistenceRelease); }

inline const wchar_t* pszRacineParametres(void* projet) {
  return AppelleSlot<const wchar_t*>(projet, kProjectSettingsRoot);
}
inline OXBOOL bProjetGroupware(void* projet) { return AppelleSlot<OXBOOL>(projet, kProjectSettingsGroupware); }
inline const wchar_t* pszNomProjet(void* projet) { return AppelleSlot<const wchar_t*>(projet, kProjectSettingsName); }
inline OXBOOL bProjetTitreCommun(void* projet) { return AppelleSlot<OXBOOL>(projet, kProjectSettingsHasCommonTitle); }
inline int32_t nOptionProjet(void* projet) { return AppelleSlot<int32_t>(projet, kProjectSettingsOption); }
inline const wchar_t* pszTitreProjet(void* projet) { return AppelleSlot<const wchar_t*>(projet, kProjectSettingsTitle); }
inline void ProjetRelache(void* projet) { AppelleSlot<int32_t>(projet, kProjectSettingsRelease); }

}  // namespace ox

#endif  // BRIDGE_SETTINGS_SETTINGS_INTERFACES_H_
