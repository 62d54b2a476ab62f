// The links of a window to the virtual machine, its data context and its named objects.
#ifndef WINDOWS_WINDOW_WINDOW_LINKS_H_
#define WINDOWS_WINDOW_WINDOW_LINKS_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include <ox220obj/abi.h>

#include "bridge/values/value.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"

class CFenetre;
class CListeOccurrences;
class CObjet;
class CObjetReference;
class IFenetreActivite;
class IObjetVM;
class IObjetRacine;

namespace ox {

// The template window that a window keeps beside the one it applied, when the application named one; released with
// the window.
struct CompagnonGabarit {
  CFenetre* pclFenetre = nullptr;  // one reference
  CompagnonGabarit() = default;
  CompagnonGabarit(const CompagnonGabarit&) = delete;
  CompagnonGabarit& operator=(const CompagnonGabarit&) = delete;
  ~CompagnonGabarit();
  // Takes the new template's reference and releases the previous one.
  void Remplace(CFenetre* pclNouveau);
};

// The objects that the window's link texts designate by their index in this list, one reference each, released
// with the window.
struct ObjetsLiens {
  std::vector<IObjetVM*> objets;
  ObjetsLiens() = default;
  ObjetsLiens(const ObjetsLiens&) = delete;
  ObjetsLiens& operator=(const ObjetsLiens&) = delete;
  ~ObjetsLiens();
  // The object's index (searched from the end); an object not in the list yet is appended with a reference of
  // its own.
  int32_t nEnregistre(IObjetVM* pclObjet);
};

// The window's kind word for style templates.
enum WindowTemplateKind : int32_t {
  kTemplateKindOrdinary = 0,
  kTemplateKindInternal = 1,  // one of the runtime's internal windows
  kTemplateKindNone = 2,      // takes no template when it is created
};

// The controls that the host's activity module registered on the window: one entry {identifier low, identifier
// high, options, value} each, every word part of its key.
struct ActivityRegistration {
  uint32_t nIdentifiantBas;
  uint32_t nIdentifiantHaut;
  uint32_t nOptions;
  int32_t nValeur;
  bool operator==(const ActivityRegistration&) const = default;
};
using ActivityRegistrations = std::vector<ActivityRegistration>;

// The window's object in the virtual machine, its data context, its typed value, named sub-objects, groups and
// help file.
struct WindowLinks {
  // Despite its name: the window's object in the virtual machine, made when the window is bound; while null the
  // application's current project stands in for it.
  void* pclProjet = nullptr;
  OXMOT nMotProjet = 0;  // kept beside pclProjet and handed to the VM when the object is made
  // The data context through which the window's controls reach the database engine (null before creation), and
  // whether the window owns it: an owned context is handed back when it is replaced and at destruction.
  void* pclContexteDonnees = nullptr;
  int32_t bContexteDonneesPropre = 0;
  CValeur valeurFenetre;
  // The record of the library's dialog box that this window shows, for the time of its opening; null otherwise.
  void* pclBoiteDialogue = nullptr;
  CTableau<CObjet*> tabObjetsNommes;
  CChaine sGroupes;  // group names, each followed by CR LF
  CChaine sFichierAide;
  void* pclModifications = nullptr;  // end-user modification of the window
  // The window's object in the host's activity module ("MainQRV"), null when none, and the controls registered
  // with it (made on the first registration).
  IFenetreActivite* pclFenetreQRV = nullptr;
  std::unique_ptr<ActivityRegistrations> pclObjetAuxiliaire;
  int32_t bFenetreMarquee = 0;  // design mode
  // Set by the language's box opening: a window named "Reconnexion" then keeps its controls whatever the rights.
  int32_t bOptionReconnexion = 0;
  // The window's own export protection (a `CProtectionExport`), made on first request; released with the window.
  CObjetReference* pclProtectionExport = nullptr;
  // The end user's modification rights on the window (property 301), and the word of property 309 (1 when made).
  int32_t nDroitsModification = 0;
  int32_t bModificationPermise = 1;
  int32_t bActiveQRV = 1;  // the link to the host's activity module is on
  int32_t bBoutonQRV = 0;  // a button bound to the activity module was made visible
  // The occurrences found by the last text search over the window; null until a search runs.
  CListeOccurrences* pclResultatsRecherche = nullptr;  // owned
  int32_t nPageCode = -1;                              // -1: the application's
  IObjetRacine* pclObjetTransmis = nullptr;            // handed over by the application at creation; one reference
  int32_t nValeurTransmise = 0;                        // a value handed over by the application at creation
  OXMOT nContexteCode = 0;                             // the window's code context, from the description request
  CChaine sTexteDescription;                           // the text that the description request gave
  // Values that only the interface object sets and reads.
  int32_t nOptionA = 0;
  int32_t nOptionBarreTaches = 0;
  UINT nMessageBoutonBarreTaches = 0;   // "TaskbarButtonCreated", registered with the first taskbar option
  void* pclConfigTelemetrie = nullptr;  // the window's own usage-telemetry configuration; no reference
  // Style templates: the name last applied with the keep flag and its companion; the kind word
  // (`ox::WindowTemplateKind`); the window comes from the runtime's own windows; how many templates it took; it
  // is itself a template window.
  CChaine sNomGabarit;
  // The language the window shows; set when it changes language.
  int32_t nLangueCourante = 0;
  CompagnonGabarit pclCompagnonGabarit;
  int32_t nGenreGabarit = kTemplateKindOrdinary;
  int32_t bDeBibliotheque = 0;
  int32_t nGabaritsAppliques = 0;
  int32_t bGabarit = 0;
  ObjetsLiens objetsLiens;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_LINKS_H_
