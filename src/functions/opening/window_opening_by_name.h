// Opening a window from its name: the description request to the virtual machine, the window object made from
// the bytes it answers, and the opening of that window (native creation, initialisation code, first display).
#ifndef FUNCTIONS_OPENING_WINDOW_OPENING_BY_NAME_H_
#define FUNCTIONS_OPENING_WINDOW_OPENING_BY_NAME_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFenetre;
class CObjetComposante;
class IMachineVirtuelle;

namespace ox {
// Options of `pclCreeObjetFenetre`.
inline constexpr uint32_t kCreateForImage = 0x1;           // an image capture: the fallbacks are tried too
inline constexpr uint32_t kCreateInternalWindow = 0x2;     // an internal window, and no error for the other kind
inline constexpr uint32_t kCreateFullAutomaticMenu = 0x4;  // the automatic context menu keeps all its entries
inline constexpr uint32_t kCreateRuntimeWindow = 0x8;      // looked for among the runtime's own windows
inline constexpr uint32_t kCreateAlternateName = 0x10;     // the name goes in the alternate-name field
inline constexpr uint32_t kCreateCheckIdentifier = 0x20;   // the identifier found must be the caller's
// Flags of `pclOuvreFenetre`.
inline constexpr uint32_t kOpenModal = 0x1;
inline constexpr uint32_t kOpenFlag2 = 0x2;
}  // namespace ox

// The calling object's next automatic alias: "ALIAS_" and its counter, raised first, on six digits.
CChaine sGenereAlias(CObjetComposante& appelant);
// A window object made without options; the calling object's pending title becomes its caption.
CFenetre* pclCreeFenetreTitree(CObjetComposante* pclAppelant, const wchar_t* pszNom, CFenetre* pclParent);
// Whether the name is one of the library's own box windows (case ignored).
bool bEstNomBoiteBibliotheque(const wchar_t* pszNom);
// A new window object made from the description that the source answers for the name (the caller holds its
// reference), or null without a source or when the identifier found is not the caller's. Every failure raises its
// error: 10143 for an internal window asked as a window, 10019 for a description not found or unreadable.
CFenetre* pclCreeObjetFenetre(IMachineVirtuelle* pclSource, const wchar_t* pszNom, CFenetre* pclParent,
                              void* pclContexteOuverture, uint32_t nOptions, int32_t nIdentifiant);
// Opens the window that the designation names and answers it (the caller holds its reference). The calling object
// may be null (a host's opening); when given, its virtual machine is the source.
CFenetre* pclOuvreFenetre(CObjetComposante* pclAppelant, int32_t nPremierParametre, IMachineVirtuelle* pclSource,
                          const wchar_t* pszDesignation, CFenetre* pclParent, uint32_t nDrapeaux,
                          void* pclContexteDefaut, uint32_t nOptionsCreation);
// Makes a created window object an open window: native creation, initialisation, first display.
void OuvreObjetFenetre(CObjetComposante* pclAppelant, CFenetre& fenetre, int32_t nPremierParametre,
                       IMachineVirtuelle* pclSource, bool bModale);
// Runs the initialisation of a window that has a code object, with the call's arguments from the first parameter
// on as the window's parameters; answers their number (0, and nothing run, without a code object).
int32_t ExecuteOuvertureFenetre(CObjetComposante& appelant, CFenetre& fenetre, int32_t nPremierParametre,
                                IMachineVirtuelle* pclSource);
// Whether an ordinary window of that name has a description; with bSignale, a failure reports error 10019 (the name and
// the VM's text) to the calling object's VM.
bool bDescriptionFenetreExiste(CObjetComposante* pclAppelant, const wchar_t* pszNom, bool bSignale,
                               IMachineVirtuelle* pclSource);
// Language function 74: when the designated window exists, every open window is told it closes and goes; the
// application then has no main window.
void RemplaceToutesFenetres(CObjetComposante* pclAppelant, const wchar_t* pszDesignation);
// The opening tried when opening the designated window failed: the window as given, made as an internal window,
// opens as the support of its internal window when its only control is an internal-window control. Null (nothing
// open, no error) otherwise; the caller then reports the first failure.
CFenetre* pclOuvreFenetreDansHote(CObjetComposante& appelant, const wchar_t* pszDesignation, CFenetre* pclParent,
                                  uint32_t nDrapeaux);
// Language function 148: the window object of that name made for an image capture (not opened), visible once it is
// created; the caller holds its reference. Null after an error, which goes into the calling object's error record.
CFenetre* pclCreeFenetreImage(CObjetComposante& appelant, const wchar_t* pszNom);
// Whether an ordinary window of that name has a description (request with the name, then the alternate name);
// never raises.
bool bDescriptionFenetreTrouvee(const wchar_t* pszNom, IMachineVirtuelle* pclSource);
// The same for an internal window's description; never raises.
bool bDescriptionFenetreInterneTrouvee(const wchar_t* pszNom, IMachineVirtuelle* pclSource);

#endif  // FUNCTIONS_OPENING_WINDOW_OPENING_BY_NAME_H_
