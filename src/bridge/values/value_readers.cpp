#include "bridge/values/value_readers.h"

#include <windows.h>
#include <math.h>
#include <string.h>
#include <wchar.h>

#include <ox220obj/root_object.h>
#include <ox220obj/stream.h>
#include <ox220obj/vm_composite_object.h>
#include <ox220obj/vm_interface_object.h>
#include <ox220obj/vm_writable_object.h>
#include <ox220obj/vm_write_record.h>

#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/containers/growable_array.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {

// The type words that texts are converted to: a text of the library's heap, a VM string.
constexpr uint16_t kTypeTexte = static_cast<uint16_t>(ox::TypeCode::kHeapTextW);
constexpr uint16_t kTypeChaineVM = static_cast<uint16_t>(ox::TypeCode::kVmString);

constexpr wchar_t kTexteVide[] = L"<Empty>";
constexpr int32_t kMotObjetValide = 7;  // the eighth word of an object that a value may refer to
constexpr wchar_t kTexteNull[] = L"<NULL>";
constexpr wchar_t kTexteErreur[] = L"<ERROR>";

template <typename T>
T LitZone(const CValeur& valeur) {
  T t;
  memcpy(&t, valeur.pZone(), sizeof t);
  return t;
}

// A copy of the value converted to the code; true when the conversion answered below the limit.
bool bCopieConvertie(const CValeur& valeur, uint16_t nCode, CValeur& copie, int32_t* pnCode = nullptr) {
  copie.Affecte(valeur);
  const int32_t nCodeConversion = copie.nConvertitType(nCode, nullptr, 1);
  if (pnCode != nullptr) *pnCode = nCodeConversion;
  return !ox::bEchec(nCodeConversion);
}

}  // namespace

int32_t nValeurVersEntier(const CValeur& valeur, int32_t* pnEntier) {
  int32_t n = 0;
  int32_t nCode = ox::kResultOk;
  switch (static_cast<ox::TypeCode>(valeur.nCode())) {
    case ox::TypeCode::kBoolean:
    case ox::TypeCode::kInt32:
    case ox::TypeCode::kSystemInteger:
      n = LitZone<int32_t>(valeur);
      break;
    case ox::TypeCode::kUInt8:
      n = LitZone<uint8_t>(valeur);
      break;
    case ox::TypeCode::kUInt16:
      n = LitZone<uint16_t>(valeur);
      break;
    case ox::TypeCode::kInt8:
      n = LitZone<int8_t>(valeur);  // NOLINT(bugprone-signed-char-misuse): the type is a signed byte
      break;
    case ox::TypeCode::kInt16:
      n = LitZone<int16_t>(valeur);
      break;
    default:
      nCode = ox::kResultNoView;
      break;
  }
  if (pnEntier != nullptr) *pnEntier = n;
  return nCode;
}

int32_t nValeurVersReel(const CValeur& valeur, double* prReel) {
  if (valeur.nCode() == uint8_t(ox::TypeCode::kReal64)) {
    if (prReel != nullptr) *prReel = LitZone<double>(valeur);
    return ox::kResultOk;
  }
  if (valeur.nCode() == uint8_t(ox::TypeCode::kReal32)) {
    if (prReel != nullptr) *prReel = LitZone<float>(valeur);
    return ox::kResultOk;
  }
  return ox::kResultNoView;
}

int32_t nGetEntier64(const CValeur& valeur, int64_t* pnEntier) {
  if (valeur.bNull()) return ox::kResultNullValue;
  // An integer shown blank is an integer all the same.
  if (valeur.nCode() != uint8_t(ox::TypeCode::kInt64)) return ox::kResultNoView;
  return valeur.Conv().nLitStockage(pnEntier);
}

int32_t nGetReel(const CValeur& valeur, double* prReel) {
  if (valeur.bNull()) return ox::kResultNullValue;
  // A real shown blank is a real all the same.
  if (valeur.nCode() != uint8_t(ox::TypeCode::kReal64)) return ox::kResultNoView;
  return valeur.Conv().nLitStockage(prReel);
}

const wchar_t* pszValeurEnChaine(const CValeur& valeur, CValeur& porteur, int32_t nCodePage, int32_t bOctetsEnTexte) {
  const wchar_t* pszTexte = nullptr;
  if (valeur.Conv().nGetTexteW(&pszTexte) == ox::kResultOk && pszTexte != nullptr) return pszTexte;
  if (bOctetsEnTexte && valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    CChaineVMA octets;
    CChaineVM texte;
    if (valeur.nGetTamponVM(octets) == ox::kResultOk && octets.nLongueur() > 0) {
      const uint32_t nPage = nCodePage == kCodePageCourante ? CP_ACP : static_cast<uint32_t>(nCodePage);
      nChaineVMAffecteDepuisCP(texte.ppVariable(), octets.pTexte(), octets.nLongueur(), 0, nPage);
    }
    porteur.SetType16(&texte);
    if (porteur.Conv().nGetTexteW(&pszTexte) != ox::kResultOk || pszTexte == nullptr) return L"";
    return pszTexte;
  }
  porteur.Affecte(valeur);
  uint32_t anOptions[4] = {static_cast<uint32_t>(nCodePage), 0, 0, 0};
  if (ox::bEchec(porteur.nConvertitType(kTypeTexte, nCodePage == kCodePageCourante ? nullptr : anOptions, 1)))
    return L"";
  if (porteur.Conv().nGetTexteW(&pszTexte) != ox::kResultOk || pszTexte == nullptr) return L"";
  return pszTexte;
}

int32_t nTexteValeurVM(CChaineVM& destination, const CValeur& valeur) {
  destination.Libere();
  if (valeur.nCode() == uint8_t(ox::TypeCode::kEmpty)) {
    destination.nAffecte(kTexteVide);
    return ox::kResultOk;
  }
  if (valeur.bNull()) {
    destination.nAffecte(kTexteNull);
    return ox::kResultOk;
  }
  CValeur copie(valeur);
  int32_t nCode = copie.nConvertitType(kTypeTexte, nullptr, 1);
  if (!ox::bEchec(nCode)) {
    if (copie.bNull()) {
      nCode = ox::kResultNullValue;
    } else if (copie.nType() != kTypeTexte) {
      nCode = ox::kResultNoView;
    }
  }
  if (nCode != ox::kResultOk) {
    destination.nAffecte(kTexteErreur);
    return nCode;
  }
  const wchar_t* pszTexte = nullptr;
  if (copie.Conv().nLitStockage(&pszTexte) != ox::kResultOk) {
    destination.nAffecte(kTexteErreur);
    return ox::kResultNoView;
  }
  destination.nAffecte(pszTexte, -1);
  return ox::kResultOk;
}

int32_t nTexteValeur(CChaine& destination, const CValeur* pValeur) {
  CChaineVM texte;
  int32_t nCode = ox::kResultOk;
  if (pValeur == nullptr) {
    texte.nAffecte(kTexteNull);
  } else {
    nCode = nTexteValeurVM(texte, *pValeur);
  }
  destination.Affecte(texte.pszTexte());
  return nCode;
}

bool bTypeValeurGroupe10(const CValeur& valeur) {
  switch (static_cast<ox::TypeCode>(valeur.nCode())) {
    case ox::TypeCode::kVmString:
    case ox::TypeCode::kTextW20:
    case ox::TypeCode::kCharW:
    case ox::TypeCode::kHeapTextW:
      return true;
    default:
      return false;
  }
}

bool bEstCodeChaine(uint16_t nCode) {
  // Compared as the whole word: a type code is one byte, so a word with flags above it matches none.
  const auto code = [](ox::TypeCode type) { return static_cast<uint16_t>(type); };
  using ox::TypeCode;
  return (nCode >= code(TypeCode::kVmString) && nCode <= code(TypeCode::kTextA23)) || nCode == code(TypeCode::kCharW) ||
         nCode == code(TypeCode::kHeapTextW) || nCode == code(TypeCode::kTextA134);
}

bool bTypeValeurGroupe11(const CValeur& valeur) {
  switch (static_cast<ox::TypeCode>(valeur.nCode())) {
    case ox::TypeCode::kChar8:
    case ox::TypeCode::kHeapText8:
    case ox::TypeCode::kVmString8:
    case ox::TypeCode::kTextA21:
    case ox::TypeCode::kTextA22:
    case ox::TypeCode::kTextA23:
    case ox::TypeCode::kTextA134:
      return true;
    default:
      return false;
  }
}

int32_t nValeurEntier(const CValeur& valeur) {
  int32_t n = 0;
  if (nValeurVersEntier(valeur, &n) == ox::kResultOk) return n;
  CValeur copie;
  if (!bCopieConvertie(valeur, 8, copie)) return 0;
  n = 0;
  nValeurVersEntier(copie, &n);
  return n;
}

int32_t nValeurEntierEx(const CValeur& valeur, int32_t* pbSucces) {
  int32_t n = 0;
  if (pbSucces != nullptr) *pbSucces = 0;
  if (nValeurVersEntier(valeur, &n) == ox::kResultOk) {
    if (pbSucces != nullptr) *pbSucces = 1;
    return n;
  }
  CValeur copie;
  int32_t nCode = 0;
  bCopieConvertie(valeur, 8, copie, &nCode);
  if (nCode != ox::kResultOk) return 0;
  n = 0;
  if (nValeurVersEntier(copie, &n) != ox::kResultOk) return 0;
  if (pbSucces != nullptr) *pbSucces = 1;
  return n;
}

int32_t bValeurBooleen(const CValeur& valeur) {
  int32_t n = 0;
  if (valeur.nGetEntierType(&n) == ox::kResultOk) return n;
  CValeur copie;
  if (!bCopieConvertie(valeur, 1, copie)) return 0;
  n = 0;
  if (copie.nGetEntierType(&n) != ox::kResultOk) return 0;
  return n != 0 ? 1 : 0;
}

int32_t bValeurBooleenEx(const CValeur& valeur, int32_t* pbSucces) {
  int32_t n = 0;
  if (pbSucces != nullptr) *pbSucces = 0;
  if (valeur.nGetEntierType(&n) == ox::kResultOk) {
    if (pbSucces != nullptr) *pbSucces = 1;
    return n;
  }
  CValeur copie;
  if (!bCopieConvertie(valeur, 1, copie)) return 0;
  n = 0;
  if (copie.nGetEntierType(&n) != ox::kResultOk) return 0;
  if (pbSucces != nullptr) *pbSucces = 1;
  return n;
}

int64_t nValeurEntier64(const CValeur& valeur) {
  int64_t n = 0;
  if (nGetEntier64(valeur, &n) == ox::kResultOk) return n;
  CValeur copie;
  if (!bCopieConvertie(valeur, 9, copie)) return 0;
  n = 0;
  return nGetEntier64(copie, &n) == ox::kResultOk ? n : 0;
}

double rValeurReel(const CValeur& valeur) {
  double r = 0.0;
  if (nGetReel(valeur, &r) == ox::kResultOk) return r;
  CValeur copie;
  if (!bCopieConvertie(valeur, 12, copie)) return 0.0;
  r = 0.0;
  return nGetReel(copie, &r) == ox::kResultOk ? r : 0.0;
}

const wchar_t* pszValeurTexte(const CValeur& valeur, CValeur& porteur, int32_t* pbSucces) {
  if (pbSucces != nullptr) *pbSucces = 0;
  const wchar_t* pszTexte = nullptr;
  if (valeur.Conv().nGetTexteW(&pszTexte) == ox::kResultOk && pszTexte != nullptr) {
    if (pbSucces != nullptr) *pbSucces = 1;
    return pszTexte;
  }
  if (!bCopieConvertie(valeur, kTypeTexte, porteur) || porteur.Conv().nGetTexteW(&pszTexte) != ox::kResultOk ||
      pszTexte == nullptr) {
    return L"";
  }
  if (pbSucces != nullptr) *pbSucces = 1;
  return pszTexte;
}

const wchar_t* pValeurTampon(CValeur& valeur, int32_t nTaille) {
  uint32_t anOptions[4] = {static_cast<uint32_t>(nTaille), 0, 0, 0};
  const wchar_t* pszTexte = nullptr;
  if (valeur.pGetTampon(&pszTexte, nTaille == -1 ? nullptr : anOptions) != ox::kResultOk || pszTexte == nullptr)
    return L"";
  return pszTexte;
}

uint64_t nValeurType150(const CValeur& valeur) {
  if (valeur.nCode() != uint8_t(ox::TypeCode::kEightBytes150)) return 0;
  void* pAdresse = nullptr;
  if (valeur.Conv().nGetAdresseStockage(&pAdresse) != ox::kResultOk || pAdresse == nullptr) return 0;
  uint64_t n;
  memcpy(&n, pAdresse, sizeof n);
  return n;
}

int32_t bValeurTexteVide(const CValeur& valeur) {
  if (bTypeValeurGroupe10(valeur)) {
    const wchar_t* psz = nullptr;
    valeur.Conv().nGetTexteW(&psz);
    return psz == nullptr || psz[0] == 0 ? 1 : 0;
  }
  if (bTypeValeurGroupe11(valeur)) {
    const char* psz = nullptr;
    valeur.Conv().nGetTexteA(&psz);
    return psz == nullptr || psz[0] == 0 ? 1 : 0;
  }
  return 0;
}

int32_t bValeurNumeriqueNulle(const CValeur& valeur) {
  // The numeric types, from the 8-bit integer to the alias of the 32-bit one; compared as 64-bit reals.
  if (valeur.nCode() < uint8_t(ox::TypeCode::kUInt8) || valeur.nCode() > uint8_t(ox::TypeCode::kInt32Alias)) return 0;
  CValeur copie;
  if (!bCopieConvertie(valeur, uint8_t(ox::TypeCode::kReal64), copie)) return 0;
  double r = 1.0;
  if (nGetReel(copie, &r) != ox::kResultOk) return 0;
  return r == 0.0 ? 1 : 0;
}

int32_t bValeurEstRTF(const CValeur& valeur) {
  CValeur porteur;
  return bEstTexteRTF(pszValeurEnChaine(valeur, porteur)) ? 1 : 0;
}

int32_t bValeurObjetValide(const CValeur& valeur) {
  COXUnknown* pObjet = nullptr;
  if (valeur.nGetCodeGenre(&pObjet) != ox::kResultOk || pObjet == nullptr) return 0;
  // The object's third word (its interface object) and its eighth, words being pointer-sized as the fields of
  // a root object are on every target.
  const auto* pnMots = reinterpret_cast<const uintptr_t*>(pObjet);
  return pnMots[ox::kRootInterfaceObjectWord] == 0 || pnMots[kMotObjetValide] != 0 ? 1 : 0;
}

int32_t nValeurVersChaineVM(const CValeur& valeur, void* pOption, CChaineVM& destination) {
  const uint8_t n = valeur.nCode();
  if (n == uint8_t(ox::TypeCode::kVmString)) return valeur.Conv().nLitStockage(destination.ppVariable());
  if (n == uint8_t(ox::TypeCode::kEmpty)) {
    destination.Libere();
    return ox::kResultOk;
  }
  CValeur copie(valeur);
  const int32_t nCode = copie.nConvertitType(kTypeChaineVM, pOption, 1);
  if (copie.nCode() == uint8_t(ox::TypeCode::kVmString)) copie.Conv().nLitStockage(destination.ppVariable());
  return nCode;
}

void ValeurEnChaineVM(const CValeur& valeur, CValeur& destination) {
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  CChaineVM chaine(pszTexte);
  destination.SetType16(&chaine);
}

int32_t nArrondiFloat(float rValeur) {
  const double r = rValeur;
  return static_cast<int32_t>(r >= 0 ? floor(r + 0.5) : -floor(0.5 - r));
}

void EcritValeurFlux(CFluxMemoire& flux, const CValeur& valeur) {
  flux.EcritEntier(valeur.nCode());
  CValeur porteur;
  const wchar_t* pszTexte =
      valeur.nCode() == uint8_t(ox::TypeCode::kEmpty) ? L"" : pszValeurTexte(valeur, porteur, nullptr);
  flux.EcritChaineUTF8(pszTexte, true);
}

void LitValeurFlux(CFluxMemoire& flux, CValeur& valeur) {
  if (flux.nReste() < 4) {
    valeur.Vide();
    return;
  }
  const uint32_t nCode = flux.LitEntier();
  CChaine texte;
  flux.LitChaine(texte);
  if (nCode == 0) {
    valeur.Vide();
    return;
  }
  valeur.SetChaine(texte.pszOuVide());
  valeur.nConvertitType(static_cast<uint16_t>(nCode), nullptr, 1);
}

int32_t bFluxVersValeur(IXStream* pFlux, CValeur& valeur) {
  if (pFlux == nullptr) return 0;
  const int64_t nTaille = pFlux->nTaille();
  if (nTaille < 0 || nTaille >= int64_t{ox::kVmStringUnitLimit}) return 0;
  CChaineVMA octets;
  if (nTaille != 0 && nChaineVMAlloueOctets(octets.ppVariable(), nTaille, nullptr, nTaille) != ox::kResultOk) return 0;
  uint32_t nLus = 0;
  if (nTaille != 0 && (!pFlux->bLit(octets.pTexte(), static_cast<uint32_t>(nTaille), &nLus) || nLus != nTaille))
    return 0;
  valeur.SetType28(octets);
  return 1;
}

int32_t bValeurVersInterface(const CValeur& valeur, void** ppInterface) {
  *ppInterface = nullptr;
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmObject)) {
    void* p = nullptr;
    if (valeur.nGetCodeGenreObjet(&p) != ox::kResultOk || p == nullptr) return 0;
    auto* pObjet = static_cast<IObjetVMComposite*>(p);
    if (pObjet->nGetVersion() < kVersionObjetVMAvecInterface) return 0;
    IObjetVMInterface* pSousObjet = pObjet->pclGetSousObjet();
    if (pSousObjet == nullptr) return 0;
    *ppInterface = pSousObjet->pGetInterface();
    pSousObjet->nLibereReference();
    return *ppInterface != nullptr ? 1 : 0;
  }
  if (valeur.nCode() == uint8_t(ox::TypeCode::kLibraryObject)) {
    COXUnknown* pObjet = nullptr;
    if (valeur.nGetCodeGenre(&pObjet) != ox::kResultOk || pObjet == nullptr) return 0;
    auto* pInterface = reinterpret_cast<IObjetVM*>(reinterpret_cast<void**>(pObjet)[ox::kRootInterfaceObjectWord]);
    if (pInterface == nullptr) return 0;
    pInterface->nAjouteReference();
    *ppInterface = pInterface;
    return 1;
  }
  return 0;
}

void InitStruct92(EnregistrementEcritureVM& enregistrement) {
  memset(&enregistrement, 0, sizeof enregistrement);
  enregistrement.nTaille = kTailleEnregistrementEcritureVM;
}

namespace {
OXBOOL OXSTDCALL bAjouteOctets(EnregistrementEcritureVM* pEnregistrement, const void* pOctets, uint32_t nTaille) {
  if (pEnregistrement == nullptr || pEnregistrement->pTampon == nullptr) return OXFALSE;
  if (nTaille == 0) return OXTRUE;
  if (pOctets == nullptr) return OXFALSE;
  auto* pTampon = static_cast<CTampon*>(pEnregistrement->pTampon);
  const uint32_t nAvant = pTampon->nTaille();
  if (nTaille > UINT32_MAX - nAvant || int64_t{nAvant} + nTaille >= int64_t{ox::kVmStringUnitLimit}) return OXFALSE;
  CTampon ancien(pTampon->pOctets(), nAvant);
  pTampon->Alloue(nAvant + nTaille);
  if (nAvant != 0) memcpy(pTampon->pOctets(), ancien.pOctets(), nAvant);
  memcpy(pTampon->pOctets() + nAvant, pOctets, nTaille);
  return OXTRUE;
}
}  // namespace

int32_t bObjetVersOctets(const CValeur* pValeurAppelant, IObjetVMEnregistrable* pObjet, CChaineVMA& destination) {
  if (pObjet == nullptr) return 0;
  CTampon tampon;
  EnregistrementEcritureVM enregistrement;
  InitStruct92(enregistrement);
  enregistrement.pTampon = &tampon;
  enregistrement.pfnEcrit = bAjouteOctets;
  enregistrement.nVersionEcriture = pObjet->nGetVersionEcriture();
  enregistrement.pValeurAppelant = pValeurAppelant;
  if (pObjet->nEcrit(&enregistrement) != ox::kResultOk) return 0;
  return ChaineVMRedimensionne(destination.ppVariable(), tampon.pOctets(), tampon.nTaille()) == ox::kResultOk ? 1 : 0;
}
