#include "bridge/component/component_description.h"

#include <array>

#include <ox220obj/exports.h>
#include <ox220obj/functions.h>
#include <ox220obj/module_object.h>
#include <ox220obj/vm_name_service.h>

#include "bridge/component/component_object.h"
#include "bridge/component/message_table.h"
#include "bridge/vm/vm_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

const DescComposante* gpDescComposanteTete = nullptr;

namespace {

using ox::ComponentField;

constexpr int32_t kNbFonctions = ox::kFunctionCount;
constexpr int32_t kNbProprietes = ox::kPropertyCount;
constexpr int32_t kNbTypesChamps = ox::kControlTypeCount;

const wchar_t* const kTextesVides[ox::kComponentTextCount] = {L"", L"", L""};

// Named constants: integers, then texts, then booleans, with the access words in the same counts as the
// virtual machine expects (its names and values come from its side).
constexpr int32_t kConstantesEntieres = 879;
constexpr int32_t kConstantesTextes = 68;
constexpr int32_t kAccesRestreint = 9;  // constants with access word 1
constexpr uint16_t kTypeConstanteEntiere = 0x0801;
constexpr uint16_t kTypeConstanteTexte = 0x7A01;
constexpr uint16_t kTypeConstanteBooleenne = 0x0101;
constexpr uint32_t kFlagsConstante = 0x01200418;

std::array<DescConstante, ox::kConstantCount> ConstruitConstantes() {
  std::array<DescConstante, ox::kConstantCount> constantes{};
  for (int32_t i = 0; i < ox::kConstantCount; ++i) {
    DescConstante& c = constantes[i];
    c.nIdentifiant = static_cast<uint32_t>(ox::kFirstConstantIdentifier + i);
    c.nFlags = kFlagsConstante;
    c.nAcces = i == ox::kConstantCount - 1 ? 0x80u : (i >= ox::kConstantCount - 1 - kAccesRestreint ? 1u : 0x81u);
    if (i < kConstantesEntieres) {
      c.nType = kTypeConstanteEntiere;
    } else if (i < kConstantesEntieres + kConstantesTextes) {
      c.nType = kTypeConstanteTexte;
      c.nValeur = reinterpret_cast<OXMOT>(L"");
    } else {
      c.nType = kTypeConstanteBooleenne;
    }
  }
  return constantes;
}

constexpr uint32_t kFlagsTroisiemeTable[] = {0x13200218, 0x13200018, 0x11200218, 0x11200018};

std::array<DescIdentifiant, ox::kThirdTableCount> ConstruitTroisiemeTable() {
  std::array<DescIdentifiant, ox::kThirdTableCount> table{};
  for (int32_t i = 0; i < ox::kThirdTableCount; ++i) {
    table[i].nIdentifiant = static_cast<uint32_t>(ox::kFirstThirdTableIdentifier + i);
    table[i].nFlags = kFlagsTroisiemeTable[i % 4];
    table[i].nMot = 0x01u << 16 | static_cast<uint32_t>(i);
  }
  return table;
}

// Position of a property's record in the ordinal numbering: two pairs are swapped.
int32_t nPositionOrdinale(int32_t nPropriete) {
  switch (nPropriete) {
    case 110:
      return 169;
    case 169:
      return 110;
    case 216:
      return 217;
    case 217:
      return 216;
    default:
      return nPropriete;
  }
}

std::array<DescProprietes, kNbProprietes> ConstruitProprietes() {
  std::array<DescProprietes, kNbProprietes> proprietes{};
  for (int32_t i = 0; i < kNbProprietes; ++i) {
    proprietes[i].nIdentifiant = static_cast<uint32_t>(ox::kFirstPropertyIdentifier + i);
    proprietes[i].nOrdinal = ox::kPropertyOrdinalBase + static_cast<uint32_t>(nPositionOrdinale(i));
  }
  return proprietes;
}

// The availability of every property for every control type comes from this one table: a row gives the
// availability byte of a range of properties for every type. With no row, a property is available in every
// case, and the control that lacks it answers that it is not available.
struct DisponibiliteProprietes {
  int32_t nPremiere;
  int32_t nDerniere;
  uint8_t nDisponibilite;
};
constexpr uint8_t kDisponibleToujours = ox::kAvailableAB | ox::kAvailableB | ox::kAvailableA | ox::kAvailableNeither;
constexpr DisponibiliteProprietes kDisponibilites[] = {
    {0, kNbProprietes - 1, kDisponibleToujours},
};

std::array<uint8_t, kNbProprietes * kNbTypesChamps> ConstruitDisponibilite() {
  std::array<uint8_t, kNbProprietes * kNbTypesChamps> matrice{};
  for (const DisponibiliteProprietes& ligne : kDisponibilites)
    for (int32_t p = ligne.nPremiere; p <= ligne.nDerniere; ++p)
      for (int32_t t = 0; t < kNbTypesChamps; ++t) matrice[p * kNbTypesChamps + t] = ligne.nDisponibilite;
  return matrice;
}

std::array<DescTypeChamp, ox::kPerTypeRecordCount> ConstruitTypes() {
  std::array<DescTypeChamp, ox::kPerTypeRecordCount> types{};
  for (int32_t i = 0; i < ox::kPerTypeRecordCount; ++i) types[i].nMotType = static_cast<uint32_t>(i);
  return types;
}

const std::array<DescConstante, ox::kConstantCount> gConstantes = ConstruitConstantes();
const std::array<DescIdentifiant, ox::kThirdTableCount> gTroisiemeTable = ConstruitTroisiemeTable();
const std::array<DescProprietes, kNbProprietes> gProprietes = ConstruitProprietes();
const std::array<uint8_t, kNbProprietes * kNbTypesChamps> gDisponibilite = ConstruitDisponibilite();
const std::array<DescTypeChamp, ox::kPerTypeRecordCount> gTypes = ConstruitTypes();
const std::array<const DescTypeChamp*, ox::kPerTypeRecordCount> gpTypes = [] {
  std::array<const DescTypeChamp*, ox::kPerTypeRecordCount> pointeurs{};
  for (int32_t i = 0; i < ox::kPerTypeRecordCount; ++i) pointeurs[i] = &gTypes[i];
  return pointeurs;
}();

// The 13 descriptors of the classes of objects that the language functions take and answer (type code 0x6F with
// the descriptor's position from 1 in bits 16 to 23), in UTF-8.
const char* const kDescripteurs[ox::kLanguageTypeDescriptorCount] = {
    "+:070:0:MODEL:RendezVous",
    "+:001:2:OBJ:Orga\xC3\xA9l\xC3\xA9ment",
    "+:010:13:COM:g\xC3\xA9oPosition",
    "+:010:13:COM:g\xC3\xA9oPosition",
    "+:070:11:MODEL:Marqueur",
    "+:000:0:VM:Cadre",
    "+:061:0:PNT:Image",
    "+:070:2:MODEL:PlanningRessources",
    "+:061:1:PNT:Couleur",
    "+:001:3:OBJ:DocS\xC3\xA9lection",
    "+:070:14:MODEL:DocFragment",
    "+:070:20:MODEL:DocSection",
    "+:001:0:OBJ:agRendezVous",
};

const DescTypeDeclare gTypesDeclares[ox::kDeclaredTypeCount] = {
    {0x80A, 0, 0, "", {}}, {0x80B, 0, 0, "", {}}, {0x80C, 0, 0, "", {}}, {0x81C, 0, 0, "", {}}};
const void* const gpTypesDeclares[ox::kDeclaredTypeCount] = {&gTypesDeclares[0], &gTypesDeclares[1], &gTypesDeclares[2],
                                                             &gTypesDeclares[3]};

// Read by the virtual machine only.
const uint8_t gabBlocDonnees[ox::kDataBlockSize] = {};

DescComposante gDescComposante = {
    sizeof(DescComposante),
    nullptr,
    kTextesVides,
    kTextesVides,
    nullptr,  // the language functions' table, set when the description joins the chain
    gConstantes.data(),
    gTroisiemeTable.data(),
    gProprietes.data(),
    gDisponibilite.data(),
    gpTypes.data(),
    kDescripteurs,
    gpTypesDeclares,
    gabBlocDonnees,
    0,
    pclCreeObjetComposante,
    1,
    2,
    3911,
    1,
    kNbFonctions,
    ox::kConstantCount,
    ox::kThirdTableCount,
    kNbProprietes,
    kNbTypesChamps,
    ox::kPerTypeRecordCount,
    ox::kLanguageTypeDescriptorCount,
    ox::kDeclaredTypeCount,
    ox::kDataBlockSize,
    0,
};

// The description joins the chain when the library is loaded.
const bool gbDescriptionChainee = [] {
  gDescComposante.pFonctions = pclTableFonctionsComposante();
  gDescComposante.pSuivant = gpDescComposanteTete;
  gpDescComposanteTete = &gDescComposante;
  return true;
}();

OXMOT nTexte(const wchar_t* const* ppTextes, int32_t nIndice) {
  // The index comes from the caller: outside the table there is no text.
  if (ppTextes == nullptr || nIndice < 0 || nIndice >= ox::kComponentTextCount) return 0;
  return reinterpret_cast<OXMOT>(ppTextes[nIndice]);
}

template <typename T>
OXMOT nPointeur(const T* p) {
  return reinterpret_cast<OXMOT>(p);
}

}  // namespace

extern "C" OXFN_bExternalInitLibrary bExternalInitLibrary;
extern "C" OXFN_ExternalTermLibrary ExternalTermLibrary;
extern "C" OXFN_pQueryProxy pQueryProxy;
extern "C" OXFN_InfoComposante InfoComposante;
extern "C" OXFN_Execution Execution;

const stDescripteurModule gstDescripteurModule = {
    &gstErrorDef[0],
    ox::kErrorDefinitionCount,
    ox::kThisModuleNumber,
    L"ox220obj.dll",
    L"22.0.475.8",
    bTrouveTexteModule,
    reinterpret_cast<void*>(&bExternalInitLibrary),
    reinterpret_cast<void*>(&ExternalTermLibrary),
    1,
    reinterpret_cast<void*>(&pQueryProxy),
    0,
    reinterpret_cast<void*>(&InfoComposante),
    reinterpret_cast<void*>(&Execution),
    {0, 0, 0},
};

OXMOT nInfoComposante(int32_t nChamp, int32_t nIndice) {
  const DescComposante* d = gpDescComposanteTete;
  if (d == nullptr) return 0;
  switch (static_cast<ComponentField>(nChamp)) {
    case ComponentField::kVersionWord:
      return ox::kFieldZeroAnswer;
    case ComponentField::kValue60:
      return d->nValeur60;
    case ComponentField::kValue68:
      return d->nValeur68;
    case ComponentField::kValue72:
      return d->nValeur72;
    case ComponentField::kTexts12:
      return nTexte(d->ppTextes12, nIndice);
    case ComponentField::kAvailability:
      return nPointeur(d->pDisponibilite);
    case ComponentField::kControlTypeCount:
      return d->nNbTypesChamps;
    case ComponentField::kConstants:
      return nPointeur(d->pConstantes);
    case ComponentField::kConstantCount:
      return d->nNbConstantes;
    case ComponentField::kThirdTable:
      return nPointeur(d->pTroisiemeTable);
    case ComponentField::kThirdTableCount:
      return d->nNbTroisiemeTable;
    case ComponentField::kDeclaredTypes:
      return nPointeur(d->ppTypesDeclares);
    case ComponentField::kDeclaredTypeCount:
      return d->nNbTypesDeclares;
    case ComponentField::kDescriptors:
      return nPointeur(d->ppDescripteurs);
    case ComponentField::kDescriptorCount:
      return d->nNbDescripteurs;
    case ComponentField::kFunctions:
      return nPointeur(d->pFonctions);
    case ComponentField::kFunctionCount:
      return d->nNbFonctions;
    case ComponentField::kProperties:
      return nPointeur(d->pProprietes);
    case ComponentField::kPropertyCount:
      return d->nNbProprietes;
    case ComponentField::kPerTypeRecords:
      return nPointeur(d->ppTypes);
    case ComponentField::kPerTypeRecordCount:
      return d->nNbTypes;
    case ComponentField::kTexts8:
      return nTexte(d->ppTextes8, nIndice);
    case ComponentField::kDataBlock:
      return nPointeur(d->pBlocDonnees);
    case ComponentField::kDataBlockSize:
      return d->nTailleBlocDonnees;
    case ComponentField::kValue64:
      return d->nValeur64;
    case ComponentField::kRecord:
      return nPointeur(d);
  }
  return 0;
}

namespace {
// Primary language identifiers of property names (12, French, and any other give the French name), and the name
// service's index of each.
constexpr int32_t kLanguageIdEnglish = 9;
constexpr int32_t kLanguageIdChinese = 4;

ox::NameLanguage NameIndex(int32_t nLangueId) {
  switch (nLangueId) {
    case kLanguageIdEnglish:
      return ox::NameLanguage::kEnglish;
    case kLanguageIdChinese:
      return ox::NameLanguage::kChinese;
    default:
      return ox::NameLanguage::kFrench;
  }
}
}  // namespace

const DescProprietes* pclDescriptionPropriete(int32_t nPropriete) {
  if (nPropriete < 0 || nPropriete >= ox::kPropertyCount) return nullptr;
  return &gpDescComposanteTete->pProprietes[nPropriete];
}

const wchar_t* pszNomProprieteLangue(int32_t nPropriete, int32_t nLangueId) {
  const DescProprietes* pDescription = pclDescriptionPropriete(nPropriete);
  if (!pDescription || !pclServiceNomsVM) return L"";
  const wchar_t* pszNom = pclServiceNomsVM->pszNomPropriete(pDescription, static_cast<int32_t>(NameIndex(nLangueId)));
  return pszNom ? pszNom : L"";
}

const wchar_t* pszNomPropriete(int32_t nPropriete) { return pszNomProprieteLangue(nPropriete, nLangueApplicationVM); }
