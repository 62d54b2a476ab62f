// Style templates: a window file of its own whose controls are models that other controls take their look from.
// The library loads a template by name into a window that is never shown (`CFenetreGabarit`) and keeps the last
// one loaded, so that asking again for the same name costs nothing.
#ifndef WINDOWS_TEMPLATES_STYLE_TEMPLATES_H_
#define WINDOWS_TEMPLATES_STYLE_TEMPLATES_H_

#include <string>

#include "windows/window/window.h"
#include "windows/window/window_links.h"

class CXError;
class IMachineVirtuelle;
namespace ox {
class TamponModule;
}

namespace ox {
// The kind of element that a template is in the application's elements.
inline constexpr int32_t kGenreGabarit = 0xB0002;
// The request mode of a template.
inline constexpr uint32_t kDemandeGabarit = 4;
// A template file's extension.
inline constexpr wchar_t kExtensionGabarit[] = L".OXY";

// Whether the VM's answer to a request for an element is a success (none, or its accepted fallback).
bool bDemandeReussie(const CXError* pclReponse);
// Asks the VM for the file of that path as one of the application's elements; the bytes land in the buffer.
CXError* pclDemandeFichier(IMachineVirtuelle& vm, const wchar_t* pszChemin, TamponModule& tampon);
// Whether the runtime's own windows hold one of that name and kind (an `ox::DescriptionKind`).
bool bFenetreRuntimeExiste(IMachineVirtuelle& vm, const wchar_t* pszNom, int32_t nGenre);
// The name without a final ".OXY" (any case).
std::wstring sNomSansExtension(const std::wstring& sNom);
// The file name that a template of that name is searched under when the application has no element of it: a
// leading number and its blank dropped ("100 Blue" and "200 Blue" lose four characters, "99 Blue" three), then
// ".OXY".
std::wstring sFichierGabarit(const std::wstring& sNom);
// The file of the template in the installation's templates folder: "<folder>\<name>\" (or, when that folder does
// not exist and "OX" one does, with "OX\" after "Gabarits\" or "Templates\"), then the file name above; empty
// when the folder is not set.
std::wstring sCheminGabaritInstalle(const std::wstring& sNom);
}  // namespace ox

// A template window: loaded, never shown, with no native window.
class CFenetreGabarit : public CFenetre {
 public:
  CFenetreGabarit() : CFenetre(false) {}
  bool bChargeGabaritStyle() override { return !Liens().sTexteDescription.bVide(); }
};

// The template of that name with one reference for the caller, or null (the VM's error then in `pclErreur` when
// one is given). The VM is that of the window asking.
CFenetre* pclGetGabarit(IMachineVirtuelle* pclVM, const wchar_t* pszNom, CXError* pclErreur);
namespace ox {
// A template window held for one scope: its reference is released at the end.
struct GabaritTenu {
  CFenetre* p;
  explicit GabaritTenu(CFenetre* pclGabarit) : p(pclGabarit) {}
  GabaritTenu(const GabaritTenu&) = delete;
  GabaritTenu& operator=(const GabaritTenu&) = delete;
  ~GabaritTenu() {
    if (p) p->nLibereReference();
  }
};
// The application template (or, with the flag, the template of the windows that already use one) becomes the name,
// and every such open window is restyled with it; false at the first window that refuses. An empty name restyles
// nothing.
bool bAppliqueGabaritTout(const wchar_t* pszGabarit, bool bFenetresGabarit);
}  // namespace ox
// Forgets the template kept; the application context calls it when it ends.
void LibereGabaritGarde();
// The first control of the template of the control's type (a table and a hierarchical table count as the same)
// whose name is the model name, case ignored.
CChamp* pclChercheModeleGabarit(CFenetre& gabarit, const wchar_t* pszModele, int32_t nType);
// The control takes the look of the model: its style element and its class's own style. In mode 1 (a model that the
// application names) a check box takes the model's caption font and any glyph, and a button the model's content
// image; in mode 0 (the model that a template finds for the control) a check box keeps its font and takes only a
// glyph of about its own size.
void CopieStyleModele(CChamp& champ, CChamp& modele, int32_t nMode);

#endif  // WINDOWS_TEMPLATES_STYLE_TEMPLATES_H_
