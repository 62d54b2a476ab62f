/*
 * Builds, changes, converts and reads typed values by handing the work to the converter object
 * stored inside each value. A change of type destroys the old content, installs the converter of
 * the new code in the same bytes, and then sets the type word, whose low byte is the code and
 * whose flags mark null and blank. The typed setters share that path through Fixe. Conversions run
 * in the virtual machine through a function pointer that may be null, and write to a temporary
 * area whose content the value or a string then takes over.
 */
#include "bridge/values/value.h"

#include <string.h>

#include "bridge/values/value_converter.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"

static_assert(offsetof(CValeur, m_abConvertisseur) == offsetof(ox::DispositionValeur, pInterfaceConvertisseur),
              "the converter follows the leading word");
static_assert(sizeof(CValeur) == sizeof(ox::DispositionValeur), "CValeur has the boundary's layout");

namespace {

using ox::TypeCode;

// The type word of a code, without flags.
constexpr uint16_t Mot(TypeCode code) { return static_cast<uint16_t>(code); }

// Each constructor needs this first: the members are raw bytes until then, while ChangeType and
// Vide read the type word or call the converter found there.
void InitialiseVide(CValeur& valeur) {
  valeur.nEntete = 0;
  IConvertisseurValeur* pConvertisseur = &valeur.Convertisseur();
  pConvertisseur->nType = 0;
  memset(pConvertisseur->abDonnee, 0, ox::kValueAreaSize);
  ox::nInstalleConvertisseur(pConvertisseur, 0);
}

// The three steps of every typed setter.
void Fixe(CValeur& valeur, uint16_t nCode, const void* pDonnees) {
  // When the type word already equals the code, this returns at once and the converter writes over
  // its existing content.
  valeur.ChangeType(nCode, 0);
  valeur.Convertisseur().EcritDonneesPtr(pDonnees);
  // Cleared after the write, so a value that was null or blank before counts as filled.
  valeur.FixeType(valeur.nType() & ox::kClearNullAndBlank);
}

}  // namespace

CValeur::CValeur() { InitialiseVide(*this); }

CValeur::CValeur(const CValeur& source) {
  InitialiseVide(*this);
  Affecte(source);
}

CValeur::CValeur(int32_t nEntier) {
  InitialiseVide(*this);
  SetEntier(nEntier);
}

CValeur::CValeur(double rReel) {
  InitialiseVide(*this);
  SetType12(rReel);
}

CValeur::CValeur(const wchar_t* pszChaine) {
  InitialiseVide(*this);
  SetChaine(pszChaine);
}

CValeur::~CValeur() { Convertisseur().Detruit(ox::kDestroyContent); }

CValeur& CValeur::Affecte(const CValeur& source) {
  // Vide would free the very content that is to be copied.
  if (&source == this) return *this;
  Vide();
  // Only the bare code is passed, so the source's null and blank flags have to come with
  // CopieVers.
  ChangeType(source.nCode(), 0);
  source.Conv().CopieVers(this);
  return *this;
}

void CValeur::Vide() {
  Convertisseur().Detruit(ox::kDestroyContent);
  // A converter must stand in the bytes at all times, since the next change or the destructor
  // calls Detruit on it.
  ox::nInstalleConvertisseur(&Convertisseur(), 0);
  FixeType(0);
}

void CValeur::ChangeType(uint16_t nCode, int32_t bGarde) {
  // The whole word is compared: a null value of the same code does not match, so its content is
  // freed and its flag goes.
  if (nType() == nCode) return;
  Convertisseur().Detruit(ox::kDestroyContent);
  const uint8_t nInstalle = ox::nInstalleConvertisseur(&Convertisseur(), static_cast<uint8_t>(nCode & 0xFF));
  // The word takes the code that the installer answers, not the argument, and flags in the
  // argument are dropped.
  FixeType(nInstalle);
  if (!bGarde) ox::InitialiseZone(&Convertisseur(), nInstalle);
}

void CValeur::ForceType(uint16_t nCode) {
  // ChangeType would return early on an equal type word and keep the content, so the value is
  // emptied first.
  if (this->nCode() == (nCode & 0xFF)) Vide();
  ChangeType(nCode, 0);
}

int32_t CValeur::nConvertitType(uint16_t nCodeCible, void* pOptions, int32_t nDrapeau) {
  // Same code, flags ignored: nothing is converted and a null value stays null.
  if (nCode() == (nCodeCible & 0xFF)) return ox::kResultOk;
  if (gpfnConversionDepassementExt == nullptr) return ox::kResultNoAllocator;
  alignas(8) uint8_t abTemporaire[ox::kVmTemporaryAreaSize] = {};
  // The result goes to a temporary area, so a failed conversion leaves the value untouched.
  const int32_t nResultat =
      gpfnConversionDepassementExt(pZone(), nCode(), abTemporaire, nCodeCible & 0xFF, nDrapeau, pOptions);
  if (ox::bEchec(nResultat)) return nResultat;
  // Read before the temporary is taken over, which replaces the type word; put back afterwards, so
  // a null integer converted to a string is still null.
  const uint16_t nDrapeaux = nType() & (VAL_NULL | VAL_BLANC);
  ox::PrendTemporaireVM(*this, nCodeCible & 0xFF, abTemporaire);
  FixeType(static_cast<uint16_t>((nType() & ox::kClearNullAndBlank) | nDrapeaux));
  return nResultat;
}

void CValeur::AdopteValeurVM(uint16_t nCode, const void* pZoneVM) {
  // Vide releases the old content once; the change of type that follows then finds nothing left to free.
  Vide();
  // The area needs no initialising here, as the next lines fill it whole.
  ChangeType(nCode, 1);
  memset(pZone(), 0, ox::kValueAreaSize);
  // The area is larger than the temporary, so its last bytes stay zero. Pointers are taken as they
  // are, without a new reference: the caller must not release the temporary afterwards.
  if (pZoneVM != nullptr) memcpy(pZone(), pZoneVM, ox::kVmTemporaryAreaSize);
}

// Numbers are passed by address, while objects and texts are passed as the pointer itself; the
// converter of each code expects its own form.
void CValeur::SetType1(int32_t nValeur) { Fixe(*this, Mot(TypeCode::kBoolean), &nValeur); }
void CValeur::SetType4(uint32_t nValeur) { Fixe(*this, Mot(TypeCode::kUInt32), &nValeur); }
void CValeur::SetEntier(int32_t nValeur) { Fixe(*this, Mot(TypeCode::kInt32), &nValeur); }
void CValeur::SetEntier64(int64_t nValeur) { Fixe(*this, Mot(TypeCode::kInt64), &nValeur); }
void CValeur::SetType30(COXUnknown* pObjet) { Fixe(*this, Mot(TypeCode::kLibraryObject), pObjet); }
void CValeur::SetType12(double rValeur) { Fixe(*this, Mot(TypeCode::kReal64), &rValeur); }
void CValeur::SetChaine(const wchar_t* pszTexte) { Fixe(*this, Mot(TypeCode::kHeapTextW), pszTexte); }
void CValeur::SetType28(const CChaineVMA& chaine) { Fixe(*this, Mot(TypeCode::kVmBytes), &chaine); }
void CValeur::SetType6F(void* pObjet) { Fixe(*this, Mot(TypeCode::kVmObject), pObjet); }
void CValeur::SetType16(const CChaineVM* pChaine) { Fixe(*this, Mot(TypeCode::kVmString), pChaine); }
void CValeur::SetType19(const CChaineVMA* pChaine) { Fixe(*this, Mot(TypeCode::kVmString8), pChaine); }

CValeur CValeur::CValeurCopie(const CChaineVMA& chaine) {
  CValeur valeur;
  valeur.SetType19(&chaine);
  return valeur;
}

int32_t CValeur::nGetCodeGenre(COXUnknown** ppObjet) const {
  *ppObjet = nullptr;
  // Null is tested before the code, so a null value of another type answers kResultNullValue and
  // not kResultNoView.
  if (bNull()) return ox::kResultNullValue;
  if (nCode() != Mot(TypeCode::kLibraryObject)) return ox::kResultNoView;
  return Conv().nLitStockage(ppObjet);
}

int32_t CValeur::nGetCodeGenreObjet(void** ppObjet) const {
  *ppObjet = nullptr;
  if (bNull()) return ox::kResultNullValue;
  if (nCode() != Mot(TypeCode::kVmObject)) return ox::kResultNoView;
  return Conv().nLitStockage(ppObjet);
}

int32_t CValeur::nGetObjet6C(void** ppObjet) const {
  *ppObjet = nullptr;
  if (bNull()) return ox::kResultNullValue;
  if (nCode() != Mot(TypeCode::kVmObject108)) return ox::kResultNoView;
  return Conv().nLitStockage(ppObjet);
}

int32_t CValeur::nGetTamponVM(CChaineVMA& destination) const {
  if (bNull()) return ox::kResultNullValue;
  // The whole type word is compared here, so a blank value is refused as well; the object readers
  // above compare the code alone and let it through.
  if (nType() != Mot(TypeCode::kVmBytes)) return ox::kResultNoView;
  return Conv().nLitStockage(destination.ppVariable());
}

int32_t CValeur::nLitType16(CChaineVM& destination) const {
  if (bNull()) return ox::kResultNullValue;
  if (nType() != Mot(TypeCode::kVmString)) return ox::kResultNoView;
  return Conv().nLitStockage(destination.ppVariable());
}

int32_t CValeur::nLitType19(CChaineVMA& destination) const {
  if (bNull()) return ox::kResultNullValue;
  if (nType() != Mot(TypeCode::kVmString8)) return ox::kResultNoView;
  return Conv().nLitStockage(destination.ppVariable());
}

int32_t CValeur::nGetEntierType(void* pDestination) const {
  // There is no separate null test: a flag makes the type word differ, so null and blank integers
  // answer kResultNoView.
  if (nType() != Mot(TypeCode::kInt32) && nType() != Mot(TypeCode::kUInt32) && nType() != Mot(TypeCode::kBoolean))
    return ox::kResultNoView;
  return Conv().nLitStockage(pDestination);
}

bool CValeur::bEstNumerique() const {
  // A range test, which relies on the numbering of the type codes: a code placed between these two
  // counts as numeric.
  return (nCode() >= Mot(TypeCode::kUInt8) && nCode() <= Mot(TypeCode::kInt64)) ||
         nCode() == Mot(TypeCode::kSystemInteger);
}

bool CValeur::bEstChaine() const { return bEstCodeChaine(nCode()); }

int32_t CValeur::pGetTampon(const wchar_t** ppszTexte, void* pOptions) {
  const wchar_t* pszTexte = nullptr;
  if (Conv().nGetTexteW(&pszTexte) == ox::kResultOk) {
    if (ppszTexte != nullptr) *ppszTexte = pszTexte;
    return ox::kResultOk;
  }
  // The value itself changes type here and stays a string, so that the text handed out lies in the
  // value and not in a temporary.
  const int32_t nCode = nConvertitType(Mot(TypeCode::kVmString), pOptions, 1);
  if (nCode != ox::kResultOk) return nCode;
  Conv().nGetTexteW(ppszTexte);
  return ox::kResultOk;
}

// Unlike pGetTampon, this never changes the value. A virtual machine string is read from storage,
// another text is assigned to the destination, and the rest is converted in a temporary.
int32_t CValeur::nGetChaineVM(CChaineVM& destination) const {
  const uint8_t n = nCode();
  if (n == Mot(TypeCode::kVmString) || n == Mot(TypeCode::kVmString148) || n == Mot(TypeCode::kVmString149))
    return Conv().nLitStockage(destination.ppVariable());
  const wchar_t* pszTexte = nullptr;
  if (Conv().nGetTexteW(&pszTexte) == ox::kResultOk) return destination.nAffecte(pszTexte, -1);
  if (gpfnConversionDepassementExt == nullptr) return ox::kResultNoAllocator;
  alignas(8) uint8_t abTemporaire[ox::kVmTemporaryAreaSize] = {};
  const int32_t nCode = gpfnConversionDepassementExt(pZone(), n, abTemporaire, Mot(TypeCode::kVmString), 1, nullptr);
  if (!ox::bEchec(nCode)) {
    wchar_t* pTexte = nullptr;
    // For a string, the temporary area begins with the pointer to its text.
    memcpy(&pTexte, abTemporaire, sizeof pTexte);
    // The destination must take its share before the temporary is released on the next line, or
    // the text could be freed in between.
    destination.PartageTexte(pTexte);
    if (gpfnFinConversion != nullptr) gpfnFinConversion(abTemporaire, Mot(TypeCode::kVmString));
  }
  return nCode;
}

int32_t CValeur::bConvertitType13(uint32_t nOption) {
  const char* pszTexte = nullptr;
  // Nothing is converted when the value already offers an 8-bit text. The answer is a result code,
  // so 0 means success despite the name.
  if (Convertisseur().nGetTexteA(&pszTexte) == ox::kResultOk) return ox::kResultOk;
  uint32_t anOptions[4] = {nOption, 0, 0, 0};
  return nConvertitType(Mot(TypeCode::kVmString8), anOptions, 1);
}

int32_t CValeur::bConvertit(uint16_t nCode, uint32_t nOption) {
  uint32_t options[4] = {nOption, 0, 0, 0};
  return nConvertitType(nCode, options, 1);
}

void CValeur::SetType6C(void* pObjet) {
  ChangeType(Mot(TypeCode::kVmObject108), 0);
  Convertisseur().EcritDonneesPtr(pObjet);
  FixeType(static_cast<uint16_t>(nType() & ~(VAL_NULL | VAL_BLANC)));
}

void CValeur::SetBufferChaine(const wchar_t* pszTexte) {
  CChaineVM texte;
  // A null text leaves the string empty, and the value still becomes a string that is not null.
  if (pszTexte != nullptr) texte.nAffecte(pszTexte, -1);
  // The local string ends with this method; the value keeps the buffer alive through its own
  // share.
  SetType16(&texte);
  FixeType(static_cast<uint16_t>(nType() & ox::kClearNullAndBlank));
}
