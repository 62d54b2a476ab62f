// The language functions that copy the values of a window's controls to the clipboard and paste them back, for the
// window of the running code or a window by name.
#include <stdint.h>

#include "controls/base/control_services.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;
using ox::fn::Syntaxe;

// 421: the window's form goes to the clipboard, unless the window's export protection refuses.
void CopieFormulaireFenetre(CObjetComposante& appelant, CChaineVM sNom) {
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte())) pclFenetre->CopieFormulaire();
}
void CopieFormulaireFenetreCourante(CObjetComposante& appelant) { CopieFormulaireFenetre(appelant, CChaineVM()); }

// 422: a form copy on the clipboard goes back into the window's controls.
void ColleFormulaireFenetre(CObjetComposante& appelant, CChaineVM sNom) {
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte())) pclFenetre->CollerFormulaire();
}
void ColleFormulaireFenetreCourante(CObjetComposante& appelant) { ColleFormulaireFenetre(appelant, CChaineVM()); }

constexpr uint32_t kRien = ox::arg::kNone, kNom = ox::arg::kWindowName;

constexpr DescSyntaxe k421[] = {Syntaxe<Fonction::kCopyWindowForm, CopieFormulaireFenetreCourante, kRien>(),
                                Syntaxe<Fonction::kCopyWindowForm, CopieFormulaireFenetre, kRien, kNom>()};
constexpr DescSyntaxe k422[] = {Syntaxe<Fonction::kPasteWindowForm, ColleFormulaireFenetreCourante, kRien>(),
                                Syntaxe<Fonction::kPasteWindowForm, ColleFormulaireFenetre, kRien, kNom>()};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction::kCopyWindowForm, k421),
                                             ox::fn::Ligne(Fonction::kPasteWindowForm, k422)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleCopieFormulaire = {"form copy", kLignes};
}  // namespace ox::fn
