// The remembered value of a control and the settings of every control type, stored as named values under the
// control's settings key through the application context's store.
#include "controls/base/control_remembered_value.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <wctype.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/standard_control.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"

namespace {

// Units of the buffer in which the identifier is formatted: 16 hexadecimal digits at most.
constexpr size_t kIdentifierUnits = 64;
// An alias that the window made itself: "ALIAS_" and anything, or the name, "_" and seven hexadecimal digits.
constexpr wchar_t kAutomaticAliasPrefix[] = L"ALIAS_";
constexpr size_t kAutomaticAliasDigits = 7;
// Containers nest a few levels deep; a walk through a damaged hierarchy stops here.
constexpr int32_t kNiveauxMax = 64;
// Checksum: the type number weighs this much.
constexpr uint32_t kChecksumTypeWeight = 456;

bool bEstHexadecimal(wchar_t c) { return iswxdigit(c) != 0 && c < 0x80; }

void Joins(CChaine& sCle, const CChaine& sPrefixe, const wchar_t* pszNom) {
  sCle.AffecteConcatenation(sPrefixe.pszOuVide(), L"\\", pszNom);
}

// Upper-case hexadecimal without prefix or leading zeros, at most 16 digits.
void FormateIdentifiant(uint64_t nIdentifiant, wchar_t (&texte)[kIdentifierUnits]) {
  constexpr wchar_t kChiffres[] = L"0123456789ABCDEF";
  wchar_t inverse[16];
  int n = 0;
  do {
    inverse[n++] = kChiffres[nIdentifiant & 0xF];
    nIdentifiant >>= 4;
  } while (nIdentifiant != 0);
  for (int i = 0; i < n; ++i) texte[i] = inverse[n - 1 - i];
  texte[n] = 0;
}

}  // namespace

namespace ox {

std::wstring NomSauvegardeFenetre(const wchar_t* pszAlias, const wchar_t* pszNom) {
  const std::wstring alias = pszAlias ? pszAlias : L"";
  const std::wstring nom = pszNom ? pszNom : L"";
  if (alias.empty() || alias.compare(0, wcslen(kAutomaticAliasPrefix), kAutomaticAliasPrefix) == 0) return nom;
  // The name followed by "_" and seven hexadecimal digits, the name compared without regard to case; what follows
  // the digits is not looked at.
  if (alias.size() >= nom.size() + 1 + kAutomaticAliasDigits && alias[nom.size()] == L'_' &&
      _wcsnicmp(alias.c_str(), nom.c_str(), nom.size()) == 0) {
    bool chiffres = true;
    for (size_t i = nom.size() + 1; i < nom.size() + 1 + kAutomaticAliasDigits; ++i)
      chiffres = chiffres && bEstHexadecimal(alias[i]);
    if (chiffres) return nom;
  }
  return alias;
}

const wchar_t* const kDevelopmentEnvironmentModules[kDevelopmentEnvironmentModuleCount] = {
    L"OmbrixStudio.exe", L"OmbrixStudio64.exe", L"OmbrixWebStudio.exe", L"OmbrixMobileStudio.exe"};

}  // namespace ox

// ---- Settings key

void CChamp::GetNomSauvegarde(CChaine& sNom) {
  // A window answers from its alias; an object that has none answers its name.
  sNom.Affecte(ox::NomSauvegardeFenetre(nullptr, pszGetNom()).c_str());
}

void* CChamp::pclGetContexteExecution() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || pclFenetre == this) return nullptr;
  // A host container could give an execution context of its own; none does, so the window's answers.
  return pclFenetre->pclGetContexteExecution();
}

CChamp* CChamp::pclGetChampConteneurBaseEnglobant() {
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  for (int32_t nNiveaux = 0; pclConteneur && nNiveaux < kNiveauxMax; ++nNiveaux) {
    ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
    // A pane adds no level: the walk goes on from the control that owns it.
    if (CChamp* pclProprietaireVolet = proprietaire.pclGetProprietaireVolet()) {
      if (pclProprietaireVolet == this) return nullptr;
      pclConteneur = pclProprietaireVolet->Hierarchie().pclConteneur;
      continue;
    }
    return proprietaire.pclGetChampConteneurBase();
  }
  return nullptr;
}

bool CChamp::bDansChampType98(CChamp*& pclConteneur98) {
  pclConteneur98 = nullptr;
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  for (int32_t nNiveaux = 0; pclConteneur && nNiveaux < kNiveauxMax; ++nNiveaux) {
    ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
    if (CChamp* pclType98 = proprietaire.pclGetChampType98()) {
      pclConteneur98 = pclType98;
      return true;
    }
    // A container that belongs to a container control: the question goes to that control's own container.
    CChamp* pclChamp = proprietaire.pclGetChampProprietaire();
    if (!pclChamp || pclChamp == pclFenetre || pclChamp == this) return false;
    pclConteneur = pclChamp->Hierarchie().pclConteneur;
  }
  return false;
}

void CChamp::sGetCleSauvegarde(CChaine& sCle) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  CChaine sPrefixe;
  if (CChamp* pclEnglobant = pclGetChampConteneurBaseEnglobant(); pclEnglobant && pclEnglobant != this) {
    pclEnglobant->sGetCleSauvegarde(sPrefixe);
    Joins(sCle, sPrefixe, pszGetNom());
    return;
  }
  CChamp* pclType98 = nullptr;
  if (bDansChampType98(pclType98) && pclType98 && pclType98 != this) {
    pclType98->sGetCleSauvegarde(sPrefixe);
    Joins(sCle, sPrefixe, pszGetNom());
    return;
  }
  pclFenetre->GetNomSauvegarde(sPrefixe);
  Joins(sCle, sPrefixe, pszGetNom());
}

// ---- Identification

uint32_t CChamp::nGetChecksumBase() {
  uint32_t nSomme = static_cast<uint32_t>(nGetTypeChamp()) * kChecksumTypeWeight;
  if (!bCreeALExecution()) {
    const uint64_t nIdentifiant = nGetIdentifiant();
    nSomme += static_cast<uint32_t>(nIdentifiant) + static_cast<uint32_t>(nIdentifiant >> 32);
  }
  return nSomme;
}

void CChamp::sGetChecksum(CChaine& sTexte) { sTexte.AffecteEntier(static_cast<int32_t>(nGetChecksumBase())); }

void CChamp::EcritIdentification() {
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentificationSous(sCle.pszOuVide());
}

void CChamp::EcritIdentificationSous(const wchar_t* pszCle) {
  if (!bCreeALExecution()) {
    wchar_t szIdentifiant[kIdentifierUnits] = {};
    FormateIdentifiant(nGetIdentifiant(), szIdentifiant);
    SauveParametreTexte(pszCle, ox::kSettingIdentifier, szIdentifiant);
  }
  CChaine sChecksum;
  sGetChecksum(sChecksum);
  SauveParametreTexte(pszCle, ox::kSettingChecksum, sChecksum.pszOuVide());
}

bool CChamp::bIdentificationValide() {
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  return bIdentificationValideSous(sCle.pszOuVide());
}

bool CChamp::bIdentificationValideSous(const wchar_t* pszCle) {
  CChaine sLu;
  if (!bCreeALExecution()) {
    if (!nChargeParametreTexte(pszCle, ox::kSettingIdentifier, sLu)) return false;
    wchar_t szIdentifiant[kIdentifierUnits] = {};
    FormateIdentifiant(nGetIdentifiant(), szIdentifiant);
    if (wcscmp(sLu.pszOuVide(), szIdentifiant) != 0) return false;
  }
  if (!nChargeParametreTexte(pszCle, ox::kSettingChecksum, sLu)) return false;
  CChaine sChecksum;
  sGetChecksum(sChecksum);
  return wcscmp(sLu.pszOuVide(), sChecksum.pszOuVide()) == 0;
}

// ---- The value

void CChamp::GetValeurChamp(CValeur& valeur) { GetProprieteParId(Property::Value, valeur); }

void CChamp::SetValeurChamp(CValeur& valeur) { SetProprieteParId(Property::Value, valeur); }

void CChamp::SauveValeur() {
  if (nGetModeMemorisation() == ox::kRememberNever || !pclGetChampFenetreMere() || !nGetContexteSauvegarde()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentification();
  CValeur valeur;
  GetValeurChamp(valeur);
  // A value without a text form is remembered as the empty text.
  CValeur porteur;
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingValue, pszValeurEnChaine(valeur, porteur));
}

bool CChamp::bRestaureValeur() {
  if (nGetModeMemorisation() == ox::kRememberNever || !pclGetChampFenetreMere() || !nGetContexteSauvegarde())
    return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (!bIdentificationValide()) return false;
  CChaine sTexte;
  // An empty remembered value is a value: the store reports "Val" as found with its empty text.
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sTexte)) return false;
  CValeur valeur;
  valeur.SetChaine(sTexte.pszOuVide());  // code 110, the Unicode text
  SetValeurChamp(valeur);
  return true;
}

// ---- The remembered-value mode

void CChamp::LitMemoriserValeur() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  bool bTrouve = false;
  CValeur option;
  if (pclFenetre->bLitOptionChamp(this, ox::kRememberOption, bTrouve, option)) {
    if (!bTrouve) return;
    if (option.nCode() == static_cast<uint8_t>(ox::TypeCode::kBoolean)) {
      SetModeMemorisation(bValeurBooleen(option) ? ox::kRememberValue : ox::kRememberNever);
    } else {
      SetModeMemorisation(nValeurEntier(option));
    }
    return;
  }
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingRemember, sTexte)) return;
  int32_t nMode = static_cast<int32_t>(_wtol(sTexte.pszOuVide()));
  if (nMode < ox::kRememberNever || nMode > ox::kRememberForced) nMode = ox::kRememberValue;
  SetModeMemorisation(nMode);
}

void CChamp::SauveMemoriserValeur() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  const int32_t nMode = nGetModeMemorisation();
  CValeur option(nMode);
  pclFenetre->bEcritOptionChamp(this, ox::kRememberOption, option);
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), ox::kSettingRemember, nMode);
  pclFenetre->MemoriseValeurListe(this);
}

bool CChamp::bValForce() {
  if (nGetModeMemorisation() == ox::kRememberNever) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  return nChargeParametreEntier(sCle.pszOuVide(), ox::kSettingForcedValue, 0) != 0;
}

void CChamp::BasculeValForce() {
  if (!pclGetChampFenetreMere()) return;
  const bool bForce = !bValForce();
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), ox::kSettingForcedValue, bForce ? 1 : 0);
  SetModeMemorisation(bForce ? ox::kRememberValue : ox::kRememberNever);
  if (bForce) SauveValeur();
  SauveMemoriserValeur();
}

void CChamp::ForceValForce() {
  if (!pclGetChampFenetreMere()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), ox::kSettingForcedValue, 1);
  SetModeMemorisation(ox::kRememberValue);
  SauveValeur();
  SauveMemoriserValeur();
}

void CChamp::BasculeMemoriserValeur() {
  const bool bActive = nGetModeMemorisation() == ox::kRememberNever;
  SetModeMemorisation(bActive ? ox::kRememberValue : ox::kRememberNever);
  if (bActive) SauveValeur();
  SauveMemoriserValeur();
}

bool CChamp::bMemoriserValeurDisponible() {
  if (!bEstAutorise(ox::kRememberValueCommand)) return false;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bMemorisationDesactivee()) return false;
  if (!bMembreAutoriseGlobal(ox::kRememberValueCommand)) return false;
  // Not inside the maker's development environments, which remember values their own way.
  for (const wchar_t* pszModule : ox::kDevelopmentEnvironmentModules)
    if (GetModuleHandleW(pszModule)) return false;
  return true;
}

// ---- Settings of every control type

void CChamp::SauveParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, const wchar_t* pszTexte) {
  if (!gpclContexteApplication) return;
  void* pclContexte = nGetContexteSauvegarde();
  if (!pclContexte) pclContexte = gpclContexteApplication->pclGetObjetHoteDefaut();
  const wchar_t* pszValeur = pszTexte ? pszTexte : L"";
  // A context that runs with 8-bit strings stores the text in the control's ANSI code page.
  if (bFenetreActive(this)) {
    const uint32_t nPageCode = nGetPageCode();
    const std::string sOctets = ox::sVersMultiOctet(pszValeur, nPageCode);
    gpclContexteApplication->EcritParametreAnsi(pclContexte, nPageCode, pszCle, pszNom, sOctets.c_str());
    return;
  }
  gpclContexteApplication->EcritParametre(pclContexte, pszCle, pszNom, pszValeur);
}

int32_t CChamp::nChargeParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, CChaine& sTexte) {
  if (!gpclContexteApplication) return 0;
  CChaine sLu;
  void* pclContexte = nGetContexteSauvegarde();
  const bool bLu = bFenetreActive(this)
                       ? gpclContexteApplication->bLitParametreAnsi(pclContexte, nGetPageCode(), pszCle, pszNom, sLu)
                       : gpclContexteApplication->bLitParametre(pclContexte, pszCle, pszNom, sLu);
  if (!bLu) return 0;
  sTexte = sLu;
  return 1;
}

void CChamp::SauveParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nValeur) {
  if (!gpclContexteApplication) return;
  gpclContexteApplication->EcritParametreEntier(nGetContexteSauvegarde(), pszCle, pszNom, nValeur);
}

int32_t CChamp::nChargeParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nDefaut) {
  if (!gpclContexteApplication) return 0;
  return gpclContexteApplication->nLitParametreEntier(nGetContexteSauvegarde(), pszCle, pszNom, nDefaut);
}

void CChamp::SauveModifUser(const wchar_t* pszCle, const CTampon& tampon) {
  if (!gpclContexteApplication) return;
  gpclContexteApplication->EcritModifUtilisateur(nGetContexteSauvegarde(), pszCle, nullptr, tampon);
}

int32_t CChamp::nChargeModifUser(const wchar_t* pszCle, CTampon& tampon) {
  if (!gpclContexteApplication) return 0;
  return gpclContexteApplication->bLitModifUtilisateur(nGetContexteSauvegarde(), pszCle, nullptr, tampon) ? 1 : 0;
}
