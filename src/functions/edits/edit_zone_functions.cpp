// The language functions that mark a range of an edit's text as a zone that runs a procedure of the application
// when it is clicked, with a value of the program's.
#include <stdint.h>

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_object.h"
#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

#include <ox220obj/control_reference.h>

namespace {

using ox::fn::Fonction;

// The first character of the text is 1 for the language.
constexpr int32_t kPremierCaractere = 1;

// 425 and 576: the zone from the start over end - start characters, made by the edit's links.
void AjouteZone(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nDebut, int32_t nFin,
                OXMOT nProcedure, CValeur* pValeur) {
  CObjet* pclObjet = pclReference ? pclReference->pclGetThis() : nullptr;
  CChamp* pclChamp = pclObjet ? pclObjet->pclCommeChamp() : nullptr;
  CChampSaisie* pclSaisie = pclChamp ? pclChamp->pclGetPartieSaisie() : nullptr;
  if (!pclSaisie) {
    SignaleErreur(appelant, ox::kErrorNoEditPart, pclReference ? pclReference->pszGetNom() : L"");
    return;
  }
  if (nDebut < kPremierCaractere) {
    CChaine sNom;
    pclChamp->GetNomComplet(sNom);
    SignaleErreur(appelant, ox::kErrorNumberNotValid, nDebut, sNom.pszOuVide());
    return;
  }
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  ISourceProcedureVM* pclProcedure =
      pclVM ? pclVM->pclResoutDesignation(nProcedure, nullptr, appelant.pclGetErreur()) : nullptr;
  if (!pclProcedure) return;
  // The zone takes the procedure's reference, or lets it go when it adds none.
  pclSaisie->AjouteZoneLien(nDebut - kPremierCaractere, nFin - nDebut, pclProcedure, pValeur);
}

void AjouteZoneSansValeur(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nDebut, int32_t nFin,
                          OXMOT nProcedure) {
  AjouteZone(appelant, pclReference, nDebut, nFin, nProcedure, nullptr);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger,
                   kReference = ox::fn::code::kControlReference1000, kProcedure = ox::arg::kProcedure,
                   kValeur = ox::arg::kTypedValue;

constexpr DescSyntaxe k425[] = {
    Syntaxe<Fonction::kEditAddZone, AjouteZoneSansValeur, kRien, kReference, kEntier, kEntier, kProcedure>(),
    Syntaxe<Fonction::kEditAddZone, AjouteZone, kRien, kReference, kEntier, kEntier, kProcedure, kValeur>()};
constexpr DescSyntaxe k576[] = {
    Syntaxe<Fonction::kEditAddZoneToo, AjouteZoneSansValeur, kRien, kReference, kEntier, kEntier, kProcedure>(),
    Syntaxe<Fonction::kEditAddZoneToo, AjouteZone, kRien, kReference, kEntier, kEntier, kProcedure, kValeur>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kEditAddZone, k425),
    ox::fn::Ligne(Fonction::kEditAddZoneToo, k576),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleZonesSaisie = {"edit text zones", kLignes};
}  // namespace ox::fn
