// The language function that gives a control the look of a model control of a style template.
#include <stdint.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;
using ox::fn::Syntaxe;

// The template window, released at the end of a scope.
struct GabaritTenu {
  CFenetre* p;
  ~GabaritTenu() {
    if (p) p->nLibereReference();
  }
};

bool bAppliqueGabaritChamp(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszGabarit,
                           const wchar_t* pszModele) {
  const wchar_t* pszNom = pszGabarit && *pszGabarit ? pszGabarit : nullptr;
  // TODO(functions): without a name, the current template of the application (`CContexteApplication::pszNom`).
  if (!pszNom && gpclContexteApplication && !gpclContexteApplication->sGabarit.bVide())
    pszNom = gpclContexteApplication->sGabarit.pszOuVide();
  if (!pszNom) {
    SignaleErreur(appelant, ox::kErrorNoTemplateName);
    return false;
  }
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  if (!pclChamp || dynamic_cast<CFenetre*>(pclObjet)) return false;
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (!pclFenetre) return false;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*pclFenetre);
  if (!pclVM) pclVM = appelant.pclGetVM();
  if (!pclVM) return false;
  CXError erreur;
  const GabaritTenu gabarit{pclGetGabarit(pclVM, pszNom, &erreur)};
  if (!gabarit.p) return false;
  CChamp* pclModele = pclChercheModeleGabarit(*gabarit.p, pszModele, pclChamp->nGetType());
  if (!pclModele) {
    SignaleErreur(appelant, ox::kErrorModelNotFound, pszModele ? pszModele : L"", pszNom);
    return false;
  }
  CopieStyleModele(*pclChamp, *pclModele);
  pclChamp->RafraichitCadre();
  pclChamp->Invalide(nullptr, 0);
  return true;
}

bool bAppliqueGabaritChampSeul(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszGabarit) {
  return bAppliqueGabaritChamp(appelant, pclObjet, pszGabarit, L"");
}

constexpr uint32_t kBooleen = 0x1, kChamp = 0x2D, kTexte = 0x7A;

constexpr DescSyntaxe k339[] = {
    Syntaxe<Fonction(339), bAppliqueGabaritChampSeul, kBooleen, kChamp, kTexte>(),
    Syntaxe<Fonction(339), bAppliqueGabaritChamp, kBooleen, kChamp, kTexte, kTexte>(),
};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction(339), k339)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleGabarits = {"style templates", kLignes};
}  // namespace ox::fn
