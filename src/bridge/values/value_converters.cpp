/*
 * Defines how a value of a given type code stores, reads, copies, writes and releases its content.
 * pfnInstallateur picks the class for a code, and nInstalleConvertisseur constructs it over the
 * converter already inside the value; InitialiseZone can then prepare the value area. The
 * installed classes add no field, so the type word and the value area carry the state of a value
 * across a change of class. A copy usually retypes the destination, then writes through the
 * destination's new converter. Types that own something release it in Detruit, which ends by
 * installing the empty converter over the object itself.
 */
#include <windows.h>

#include <float.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <atomic>
#include <new>
#include <type_traits>

#include <ox220obj/error.h>
#include <ox220obj/vm_number_service.h>
#include <ox220obj/vm_object.h>

#include "bridge/lifecycle/private_heap.h"
#include "bridge/values/value.h"
#include "bridge/values/value_converter.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_block.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/numbers/currency.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"
#include "draw/text/text_style.h"

using ox::kResultNoValue;
using ox::kResultNoView;
using ox::kResultOk;

namespace {

// Used by the character, short text and heap text writers that are given no code page. The UTF-16
// strings of the virtual machine ask the runtime for its page when they read 8-bit text.
constexpr uint32_t kCodePageDefaut = 1252;
constexpr uint32_t kTaillePointeur = sizeof(void*);

// The value area is an array of bytes, so reads go through memcpy: no alignment or aliasing rule
// is broken, whatever the stored type. T must be trivially copyable.
template <typename T>
T Lit(const uint8_t* p) {
  T valeur;
  memcpy(&valeur, p, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer the block holds
  return valeur;
}

template <typename T>
void Ecrit(uint8_t* p, T valeur) {
  memcpy(p, &valeur, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer the block holds
}

// The result code does not depend on the output pointer: a caller may pass null to learn only
// whether the view exists.
template <typename T>
int32_t nRepond(T* pSortie, T valeur, int32_t nCode) {
  if (pSortie != nullptr) *pSortie = valeur;
  return nCode;
}

// A null text counts as length 0, so the writers below can measure first and test the pointer
// afterwards.
int32_t nLongueurA(const char* psz) { return psz == nullptr ? 0 : static_cast<int32_t>(strlen(psz)); }
int32_t nLongueurW(const wchar_t* psz) { return psz == nullptr ? 0 : static_cast<int32_t>(wcslen(psz)); }

// The reader of the texts that library objects give of themselves (installed once, read from any thread).
std::atomic<ox::LecteurTexteObjet> gpfnLecteurTexteObjet{nullptr};

}  // namespace

// ---- The empty value's converter: the defaults.

CValeur& CConvertisseurValeur::Valeur() { return *CValeur::pDepuisConvertisseur(this); }

// The destination's own two flag bits are cleared before this value's are added, so a flag left
// from its former content does not survive the copy. Its type code and other bits stay as they
// are.
void CConvertisseurValeur::CopieDrapeaux(CValeur* pDestination) const {
  pDestination->FixeType(
      static_cast<uint16_t>((pDestination->nType() & ~(VAL_NULL | VAL_BLANC)) | (nType & (VAL_NULL | VAL_BLANC))));
}

// The class of this very object changes during the call, while the type word and the value area
// are kept. An override must therefore release what it owns and clear its pointer before it calls
// this one, and do nothing with the object after it.
void CConvertisseurValeur::Detruit(uint32_t) { ox::nInstalleConvertisseur(this, 0); }
// An empty value has no content to give: the destination receives the flags but keeps its type
// code and its data.
void CConvertisseurValeur::CopieVers(CValeur* pDestination) { CopieDrapeaux(pDestination); }
// The data views of an empty value answer kResultNoValue, and the text views below answer
// kResultNoView. They still set the output to 0 or null, so a caller that ignores the code does
// not read an unset variable.
int32_t CConvertisseurValeur::nGetTailleStockage(uint32_t* pn) { return nRepond<uint32_t>(pn, 0, kResultNoValue); }
int32_t CConvertisseurValeur::nGetAdresseStockage(void** pp) { return nRepond<void*>(pp, nullptr, kResultNoValue); }
int32_t CConvertisseurValeur::nLitStockage(void*) { return kResultNoValue; }
int32_t CConvertisseurValeur::nGetTailleDonnees(uint32_t* pn) { return nRepond<uint32_t>(pn, 0, kResultNoValue); }
int32_t CConvertisseurValeur::nGetAdresseDonnees(const void** pp) {
  return nRepond<const void*>(pp, nullptr, kResultNoValue);
}
int32_t CConvertisseurValeur::nLitDonnees(void*) { return kResultNoValue; }
void CConvertisseurValeur::EcritDonnees(const void* p, uint32_t) { EcritDonneesPtr(p); }
void CConvertisseurValeur::EcritDonneesPtr(const void*) {}
int32_t CConvertisseurValeur::nGetTexteA(const char** pp) { return nRepond<const char*>(pp, nullptr, kResultNoView); }
int32_t CConvertisseurValeur::nGetTexteW(const wchar_t** pp) {
  return nRepond<const wchar_t*>(pp, nullptr, kResultNoView);
}
int32_t CConvertisseurValeur::nGetLongueurTexte(uint32_t* pn) { return nRepond<uint32_t>(pn, 0, kResultNoView); }
OXBOOL CConvertisseurValeur::bEstPositif() { return OXTRUE; }
// The two views without terminator fall back on the plain ones, which suits the types whose data
// has no terminator; the text types replace both.
int32_t CConvertisseurValeur::nGetTailleDonneesSansFin(uint32_t* pn) { return nGetTailleDonnees(pn); }
int32_t CConvertisseurValeur::nLitDonneesSansFin(void* p) { return nLitDonnees(p); }
int32_t CConvertisseurValeur::nIncremente() { return kResultNoView; }
int32_t CConvertisseurValeur::nDecremente() { return kResultNoView; }
// The text is not parsed: its bytes go to the data writer as they are. A 4-byte integer given "12"
// with a count of 2 receives the bytes 31 32 00 00 (hexadecimal). A negative count is taken as 0
// bytes, not as "up to the terminator".
void CConvertisseurValeur::EcritTexteA(const char* psz, int32_t n) {
  EcritDonnees(psz, static_cast<uint32_t>(n < 0 ? 0 : n));
}
void CConvertisseurValeur::EcritTexteAsz(const char* psz) { EcritDonneesPtr(psz); }
void CConvertisseurValeur::EcritTexteW(const wchar_t* psz, int32_t n) {
  EcritDonnees(psz, static_cast<uint32_t>(n < 0 ? 0 : n));
}
void CConvertisseurValeur::EcritTexteWsz(const wchar_t* psz) { EcritDonneesPtr(psz); }
// The code page is dropped here and the call goes on to the form without one. A type that converts
// between 8-bit and UTF-16 text must replace the code page forms as well.
void CConvertisseurValeur::EcritTexteACodePage(uint32_t, const char* psz, int32_t n) { EcritTexteA(psz, n); }
void CConvertisseurValeur::EcritTexteAszCodePage(uint32_t, const char* psz) { EcritTexteAsz(psz); }
void CConvertisseurValeur::EcritTexteWCodePage(uint32_t, const wchar_t* psz, int32_t n) { EcritTexteW(psz, n); }
void CConvertisseurValeur::EcritTexteWszCodePage(uint32_t, const wchar_t* psz) { EcritTexteWsz(psz); }
void CConvertisseurValeur::EcritDonneesOption(const void* p, uint32_t n, uint32_t) { EcritDonnees(p, n); }

namespace {

// ---- Values held inline in the value area: nTaille bytes.

template <uint32_t nTaille>
class CConvertisseurInline : public CConvertisseurValeur {
 public:
  // The type is changed first, and the converter is asked for only afterwards, so that the write
  // runs in the class that belongs to the new code and not in the destination's former one.
  void OXTHISCALL CopieVers(CValeur* pDestination) override {
    pDestination->ChangeType(nCode(), 0);
    pDestination->Convertisseur().EcritDonneesPtr(abDonnee);
    CopieDrapeaux(pDestination);
  }
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* pn) override { return nRepond(pn, nTaille, kResultOk); }
  int32_t OXTHISCALL nGetAdresseStockage(void** pp) override { return nRepond<void*>(pp, abDonnee, kResultOk); }
  // A null destination is accepted and still answers success, as in the other readers of inline
  // content.
  int32_t OXTHISCALL nLitStockage(void* p) override {
    if (p != nullptr) memcpy(p, abDonnee, nTaille);
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override { return nRepond(pn, nTaille, kResultOk); }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, abDonnee, kResultOk);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override { return nLitStockage(p); }
  // At most nTaille bytes are read, so that a short source is never read past its end.
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    // The area is cleared before the copy so that a short source leaves zeros in the upper bytes:
    // 2 bytes 34 12 written to a 4-byte value give 34 12 00 00.
    memset(abDonnee, 0, nTaille);
    if (p != nullptr) memcpy(abDonnee, p, nOctets < nTaille ? nOctets : nTaille);
  }
  // No size comes with the pointer, so the source must hold nTaille readable bytes. Null writes
  // zeros; the value's own address is left alone, and memmove allows a source that partly overlaps
  // the area.
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    if (p == nullptr) {
      memset(abDonnee, 0, nTaille);
    } else if (p != abDonnee) {
      memmove(abDonnee, p, nTaille);
    }
  }
};

// Integers: T is the stored type; the range is T's own. bSigne tests the sign for bEstPositif.
enum class Debordement { kPlage, kBitHaut, kJamais };

// eDebordement chooses what nIncremente and nDecremente report as an overflow, and
// bToujoursPositif makes a signed type answer positive whatever it holds.
template <typename T, Debordement eDebordement, bool bToujoursPositif = false>
class CConvertisseurEntier : public CConvertisseurInline<sizeof(T)> {
 public:
  OXBOOL OXTHISCALL bEstPositif() override {
    // Casting -1 to T gives a positive number only for an unsigned type (255 for uint8_t), so the
    // comparison with zero is compiled for signed types alone. Zero counts as positive.
    if constexpr (bToujoursPositif || static_cast<T>(-1) > 0) {
      return OXTRUE;
    } else {
      return Lit<T>(this->abDonnee) >= 0 ? OXTRUE : OXFALSE;
    }
  }
  int32_t OXTHISCALL nIncremente() override { return nAjoute(true); }
  int32_t OXTHISCALL nDecremente() override { return nAjoute(false); }

 private:
  // Adds or subtracts one, stores the result even when it wraps round, and answers 1 for an
  // overflow or 0 for none.
  int32_t nAjoute(bool bPlus) {
    using U = std::make_unsigned_t<T>;
    // The sum is made in the unsigned type because a signed overflow is undefined in C++. The old
    // value is kept to see afterwards whether the result moved the wrong way.
    const T nAvant = Lit<T>(this->abDonnee);
    const T nApres = static_cast<T>(bPlus ? static_cast<U>(static_cast<U>(nAvant) + 1U)
                                          : static_cast<U>(static_cast<U>(nAvant) - 1U));
    Ecrit<T>(this->abDonnee, nApres);
    switch (eDebordement) {
      case Debordement::kPlage:
        // After an increment the result must not be smaller, nor larger after a decrement. uint8_t
        // 255 + 1 gives 0, which is less than 255, so the answer is 1; int8_t -128 - 1 gives 127,
        // which is more than -128, so it is 1 too.
        return (bPlus ? nApres < nAvant : nApres > nAvant) ? 1 : 0;
      case Debordement::kBitHaut:
        // Here the answer depends on the top bit of the result alone, not on the old value: for 64
        // bits, 0 - 1 sets all the bits and answers 1, while 5 + 1 answers 0.
        return (static_cast<U>(nApres) >> (sizeof(T) * 8 - 1)) != 0 ? 1 : 0;
      case Debordement::kJamais:
        return 0;
    }
    return 0;
  }
};

class CConvertisseurMonetaire : public CConvertisseurInline<sizeof(CMonetaire)> {
 public:
  // The sign is the top bit of byte 9 of the amount, so it is tested without building a
  // CMonetaire. Zero has that bit clear and counts as positive.
  OXBOOL OXTHISCALL bEstPositif() override { return (abDonnee[9] & 0x80) == 0 ? OXTRUE : OXFALSE; }
  int32_t OXTHISCALL nIncremente() override { return nAjoute(true); }
  int32_t OXTHISCALL nDecremente() override { return nAjoute(false); }

 private:
  // One unit is a million millionths; an overflow leaves the value as it was.
  int32_t nAjoute(bool bPlus) {
    // The call works on a local copy and answers null when the result does not fit; only a good
    // result is written back. An amount of 2.5 is 2 500 000 millionths, and adding 1 000 000 gives
    // 3 500 000, which is 3.5.
    CMonetaire valeur;
    memcpy(&valeur, abDonnee, sizeof valeur);
    const CMonetaire* pResultat = bPlus ? CMonetaire::Additionne(&valeur, &CMonetaire::kUnMillion)
                                        : CMonetaire::Soustrait(&valeur, &CMonetaire::kUnMillion);
    if (pResultat == nullptr) return 1;
    memcpy(abDonnee, &valeur, sizeof valeur);
    return 0;
  }
};

class CConvertisseurReel32 : public CConvertisseurInline<4> {
 public:
  // By the rules of floating-point comparison, negative zero answers true here and a NaN answers
  // false.
  OXBOOL OXTHISCALL bEstPositif() override { return Lit<float>(abDonnee) >= 0.0f ? OXTRUE : OXFALSE; }
  int32_t OXTHISCALL nIncremente() override { return nAjoute(1.0); }
  int32_t OXTHISCALL nDecremente() override { return nAjoute(-1.0); }

 private:
  // The step is added in double precision, so that the range of float can be tested before the
  // result is narrowed. The narrowed result is stored in either case.
  int32_t nAjoute(double rPas) {
    const double rResultat = static_cast<double>(Lit<float>(abDonnee)) + rPas;
    // The test is written as the negation of "within range" because each comparison with a NaN is
    // false: a NaN is thus reported as out of range, as an infinity is.
    const bool bHorsPlage = !(rResultat >= -static_cast<double>(FLT_MAX) && rResultat <= static_cast<double>(FLT_MAX));
    Ecrit<float>(abDonnee, static_cast<float>(rResultat));
    return bHorsPlage ? 1 : 0;
  }
};

class CConvertisseurReel64 : public CConvertisseurInline<8> {
 public:
  OXBOOL OXTHISCALL bEstPositif() override { return Lit<double>(abDonnee) >= 0.0 ? OXTRUE : OXFALSE; }
  // No overflow is reported for a double: the sum is stored and the answer is 0. Past 2^53 a step
  // of one can be lost to rounding, which leaves the value unchanged.
  int32_t OXTHISCALL nIncremente() override {
    Ecrit<double>(abDonnee, Lit<double>(abDonnee) + 1.0);
    return 0;
  }
  int32_t OXTHISCALL nDecremente() override {
    Ecrit<double>(abDonnee, Lit<double>(abDonnee) - 1.0);
    return 0;
  }
};

// ---- One character and its terminator.

class CConvertisseurCaractereA : public CConvertisseurInline<1> {
 public:
  int32_t OXTHISCALL nGetTexteA(const char** pp) override {
    // The terminator is written again at each reading because the inherited EcritDonnees sets the
    // character alone and leaves the byte after it as it was.
    abDonnee[1] = 0;
    return nRepond<const char*>(pp, reinterpret_cast<const char*>(abDonnee), kResultOk);
  }
  // The length is 1 whatever the character is, even when it is zero.
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pn) override { return nRepond<uint32_t>(pn, 1, kResultOk); }
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    CConvertisseurInline<1>::EcritDonneesPtr(p);
    abDonnee[1] = 0;
  }
  // A UTF-16 text is converted, never cut to the low byte of its first unit.
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t n) override { EcritTexteWCodePage(kCodePageDefaut, psz, n); }
  // A count of 1 is enough for a terminated text, because the code page form looks only at the
  // first unit and treats a zero there as an empty text.
  void OXTHISCALL EcritTexteWsz(const wchar_t* psz) override { EcritTexteWCodePage(kCodePageDefaut, psz, 1); }
  void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t n) override {
    char ab[8] = {};
    // A character that the code page writes in more than one byte does not fit: it becomes "?".
    if (psz != nullptr && n != 0 && psz[0] != 0 &&
        WideCharToMultiByte(nCodePage, 0, psz, 1, ab, sizeof ab, nullptr, nullptr) > 1)
      ab[0] = '?';
    abDonnee[0] = static_cast<uint8_t>(ab[0]);
    abDonnee[1] = 0;
  }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) override {
    EcritTexteWCodePage(nCodePage, psz, 1);
  }
};

class CConvertisseurCaractereW : public CConvertisseurInline<2> {
 public:
  int32_t OXTHISCALL nGetTexteW(const wchar_t** pp) override {
    // The terminator is one UTF-16 unit, so two bytes are cleared; as for the 8-bit character, the
    // inherited EcritDonnees does not write them.
    abDonnee[2] = abDonnee[3] = 0;
    return nRepond<const wchar_t*>(pp, reinterpret_cast<const wchar_t*>(abDonnee), kResultOk);
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pn) override { return nRepond<uint32_t>(pn, 1, kResultOk); }
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    CConvertisseurInline<2>::EcritDonneesPtr(p);
    abDonnee[2] = abDonnee[3] = 0;
  }
  // The count is in characters: the first unit is taken whole.
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t n) override {
    // The inherited pointer writer reads a whole unit, so it is given a local one that is zero
    // when the text is null or empty.
    wchar_t c[2] = {};
    if (psz != nullptr && n != 0) c[0] = psz[0];
    EcritDonneesPtr(c);
  }
  void OXTHISCALL EcritTexteA(const char* psz, int32_t n) override { EcritTexteACodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteAsz(const char* psz) override { EcritTexteACodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t n) override {
    // The first character whole: it may take up to four bytes. One that needs two units does not fit: "?".
    wchar_t c[8] = {};
    // At most four bytes are gathered, and never past the count or the terminator. With UTF-8
    // "éab" the four bytes C3 A9 61 62 convert to three units, of which only the first, "é", is
    // kept.
    if (psz != nullptr && n != 0 && psz[0] != 0) {
      int32_t nOctets = 0;
      while (nOctets < 4 && (n < 0 || nOctets < n) && psz[nOctets] != 0) ++nOctets;
      MultiByteToWideChar(nCodePage, 0, psz, nOctets, c, 8);
      // A character outside the basic plane gives a surrogate pair, and half a pair is not a
      // character. U+1F600 converts to D83D DE00, and the D83D in front is replaced by "?".
      if (IS_HIGH_SURROGATE(c[0])) c[0] = L'?';
    }
    c[1] = 0;
    EcritDonneesPtr(c);
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) override {
    EcritTexteACodePage(nCodePage, psz, -1);
  }
};

// ---- Short texts held inline: at most nMax units and a terminator.

template <typename Unite, uint32_t nMax>
class CConvertisseurTexteCourt : public CConvertisseurValeur {
  // The storage size leaves the terminator out, while the data size adds it: 8 UTF-16 units are 16
  // bytes of storage and 18 of data.
  static constexpr uint32_t kTailleStockage = nMax * sizeof(Unite);
  // The choice rests on nMax alone, so a new instance of 9 units would take the variable length
  // too. The texts of 8 units answer their full fixed size even when the text is shorter.
  static constexpr bool kLongueurVariable = nMax == 9;  // 25 and 129 answer their length without terminator

 public:
  // The text goes over as a terminated one, so the destination receives the units before the first
  // zero and zeros after them.
  void OXTHISCALL CopieVers(CValeur* pDestination) override {
    pDestination->ChangeType(nCode(), 0);
    pDestination->Convertisseur().EcritDonneesPtr(pTexte());
    CopieDrapeaux(pDestination);
  }
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* pn) override { return nRepond(pn, kTailleStockage, kResultOk); }
  int32_t OXTHISCALL nGetAdresseStockage(void** pp) override { return nRepond<void*>(pp, abDonnee, kResultOk); }
  int32_t OXTHISCALL nLitStockage(void* p) override {
    if (p != nullptr) memcpy(p, abDonnee, kTailleStockage);
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override {
    return nRepond<uint32_t>(pn, kTailleStockage + sizeof(Unite), kResultOk);
  }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, abDonnee, kResultOk);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override {
    if (p != nullptr) memcpy(p, abDonnee, kTailleStockage + sizeof(Unite));
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* pn) override {
    // For 9 UTF-16 units holding "abc" the answer is 6 bytes; for 8 units holding the same text it
    // is 16.
    return nRepond<uint32_t>(pn, kLongueurVariable ? nLongueur() * sizeof(Unite) : kTailleStockage, kResultOk);
  }
  int32_t OXTHISCALL nLitDonneesSansFin(void* p) override {
    // The size is asked of the method above so that both answer alike: the caller's buffer, sized
    // by one, receives exactly that many bytes from the other.
    uint32_t n = 0;
    nGetTailleDonneesSansFin(&n);
    if (p != nullptr) memcpy(p, abDonnee, n);
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTexteA(const char** pp) override {
    // The text is given in place, with no conversion: a UTF-16 text has no 8-bit view and falls
    // back on the default answer, and the reverse holds in nGetTexteW.
    if constexpr (sizeof(Unite) == 1) return nRepond<const char*>(pp, pTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteA(pp);
  }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** pp) override {
    if constexpr (sizeof(Unite) == 2) return nRepond<const wchar_t*>(pp, pTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteW(pp);
  }
  // A byte count: size / unit characters.
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    Affecte(static_cast<const Unite*>(p), static_cast<int32_t>(nOctets / sizeof(Unite)));
  }
  void OXTHISCALL EcritDonneesPtr(const void* p) override { Affecte(static_cast<const Unite*>(p), -1); }
  void OXTHISCALL EcritTexteA(const char* psz, int32_t n) override { EcritTexteACodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteAsz(const char* psz) override { EcritTexteACodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t n) override { EcritTexteWCodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteWsz(const wchar_t* psz) override { EcritTexteWCodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t n) override {
    if constexpr (sizeof(Unite) == 1) {
      (void)nCodePage;
      // Units of the same width are copied without conversion, so the code page has no effect. The
      // cast only satisfies the compiler in the instance where the types differ.
      Affecte(reinterpret_cast<const Unite*>(psz), n);
    } else {
      // A character takes at most four bytes: this much input holds more than nMax whole characters, so the
      // cut below never falls inside one.
      constexpr int32_t kOctetsLus = 4 * (nMax + 1);
      // For 8 units, 36 bytes are read at most. A conversion gives no more units than it reads
      // bytes, so a buffer of that many units, plus the terminator, cannot be overrun.
      wchar_t ab[kOctetsLus + 1] = {};
      if (psz != nullptr && n != 0) {
        if (n < 0) n = nLongueurA(psz);
        int32_t nUnites = MultiByteToWideChar(nCodePage, 0, psz, n < kOctetsLus ? n : kOctetsLus, ab, kOctetsLus);
        // The cut comes after the conversion because it is counted in units, not in bytes: ten "é"
        // in UTF-8 are 20 bytes but 10 units, cut to 8.
        if (nUnites > static_cast<int32_t>(nMax)) nUnites = nMax;
        // The cut may fall between the halves of a surrogate pair. Seven letters and U+1F600 make
        // 9 units; the cut at 8 leaves a lone high surrogate, which is dropped, and 7 units
        // remain.
        if (nUnites > 0 && IS_HIGH_SURROGATE(ab[nUnites - 1])) --nUnites;
        ab[nUnites < 0 ? 0 : nUnites] = 0;
      }
      Affecte(reinterpret_cast<const Unite*>(ab), -1);
    }
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) override {
    EcritTexteACodePage(nCodePage, psz, -1);
  }
  void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t n) override {
    if constexpr (sizeof(Unite) == 2) {
      (void)nCodePage;
      Affecte(reinterpret_cast<const Unite*>(psz), n);
    } else {
      // Zeroed with one byte more than the text may take, so the result is terminated whatever is
      // converted. When no run fits, it stays the empty text.
      char ab[nMax + 1] = {};
      if (psz != nullptr && n != 0) {
        if (n < 0) n = nLongueurW(psz);
        // The longest run of whole characters whose bytes fit (a character gives one byte at least).
        for (int32_t nUnites = n < static_cast<int32_t>(nMax) ? n : nMax; nUnites > 0; --nUnites) {
          // Stopping just before a low surrogate would split a pair, so that length is passed
          // over. The index is tested against n first because the text need not have a terminator.
          if (nUnites < n && IS_LOW_SURROGATE(psz[nUnites])) continue;
          const int nOctets = WideCharToMultiByte(nCodePage, 0, psz, nUnites, nullptr, 0, nullptr, nullptr);
          // The bytes are counted before anything is written. With UTF-8 and 8 bytes of room,
          // "ééééé" needs 10 bytes and is refused, then "éééé" needs 8 and is taken.
          if (nOctets <= 0 || nOctets > static_cast<int>(nMax)) continue;
          WideCharToMultiByte(nCodePage, 0, psz, nUnites, ab, nMax, nullptr, nullptr);
          break;
        }
      }
      Affecte(reinterpret_cast<const Unite*>(ab), -1);
    }
  }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) override {
    EcritTexteWCodePage(nCodePage, psz, -1);
  }

 private:
  const Unite* pTexte() const { return reinterpret_cast<const Unite*>(abDonnee); }
  // Counts up to the first zero but never past nMax, so a text that fills its room ends the count
  // without the terminator.
  uint32_t nLongueur() const {
    uint32_t n = 0;
    while (n < nMax && Lit<Unite>(abDonnee + n * sizeof(Unite)) != 0) ++n;
    return n;
  }
  // Longer input is cut at nMax units.
  void Affecte(const Unite* p, int32_t n) {
    // The text is gathered in a zeroed local buffer and then copied whole. The source may thus lie
    // in the value area itself, nothing of an older and longer text is left behind, and the
    // terminator is present. The area must hold nMax + 1 units, 20 bytes for 9 UTF-16 units. A
    // negative n means "up to the terminator".
    Unite ab[nMax + 1] = {};
    if (p != nullptr) {
      for (int32_t i = 0; i < static_cast<int32_t>(nMax) && (n < 0 ? p[i] != 0 : i < n); ++i) ab[i] = p[i];
    }
    memcpy(abDonnee, ab, sizeof ab);
  }
};

// ---- Texts in a block of the library's heap (codes 18 and 110). Three more slots follow the common ones.

// ---- Values held by a pointer in the value area: the storage views answer the pointer itself.

class CConvertisseurPointeur : public CConvertisseurValeur {
 public:
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* pn) override { return nRepond(pn, kTaillePointeur, kResultOk); }
  int32_t OXTHISCALL nGetAdresseStockage(void** pp) override { return nRepond<void*>(pp, abDonnee, kResultOk); }
  // The caller receives the bare pointer; no copy of the content is made and no reference is added
  // here.
  int32_t OXTHISCALL nLitStockage(void* p) override {
    if (p != nullptr) memcpy(p, abDonnee, kTaillePointeur);
    return kResultOk;
  }

 protected:
  // The destination takes this code and the data that the pointer designates, then this value's flags.
  void CopiePointeurVers(CValeur* pDestination, const void* pDonnees) {
    pDestination->ChangeType(nCode(), 0);
    pDestination->Convertisseur().EcritDonneesPtr(pDonnees);
    CopieDrapeaux(pDestination);
  }
};

// The value owns its block: the writers replace it and LibereTexte frees it. A null pointer stands
// for the empty text, and pszTexte turns it into a readable one. The length is not stored but
// counted up to the first zero, so units after an embedded zero are kept in the block but are
// neither read back nor copied to another value.
template <typename Unite>
class CConvertisseurTexteTas : public CConvertisseurPointeur {
 public:
  // Slot 27: a new block of n units and a terminator; a null or empty text leaves no block. The text may lie in
  // the old block, which goes only once the copy is made.
  virtual void OXTHISCALL EcritTexteN(const void* pTexte, int32_t n) {
    // An empty text needs no block, since the readers answer an empty text for a null pointer. A
    // negative count is treated as empty here; the callers that use it for "terminated" must
    // measure the text first.
    if (pTexte == nullptr || n <= 0) {
      LibereTexte();
      return;
    }
    auto* pBloc = static_cast<Unite*>(pAlloueTas((static_cast<size_t>(n) + 1) * sizeof(Unite)));
    if (pBloc != nullptr) {
      memcpy(pBloc, pTexte, static_cast<size_t>(n) * sizeof(Unite));
      pBloc[n] = 0;
    }
    LibereTexte();
    Ecrit<Unite*>(abDonnee, pBloc);  // a failed allocation leaves the value with no text
  }
  // Slot 28: a copy of the NUL-terminated text.
  virtual void OXTHISCALL EcritTexteSz(const void* pTexte) {
    // A null text measures 0 and so simply frees the block.
    EcritTexteN(pTexte, nLongueurDe(static_cast<const Unite*>(pTexte)));
  }
  // Slot 29: frees the block.
  virtual void OXTHISCALL LibereTexte() {
    // The pointer is cleared after the block is freed, so a second call or a later write does not
    // free it again.
    LibereTas(pBloc());
    Ecrit<Unite*>(abDonnee, nullptr);
  }

  void OXTHISCALL Detruit(uint32_t nFlags) override {
    // This must come first: the call that follows installs another class over this object, and
    // that class knows nothing of the block.
    LibereTexte();
    CConvertisseurValeur::Detruit(nFlags);
  }
  // The destination makes a block of its own from the text, so the two values can be changed or
  // destroyed independently.
  void OXTHISCALL CopieVers(CValeur* pDestination) override { CopiePointeurVers(pDestination, pBloc()); }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override {
    // The terminator is counted: a UTF-16 "abc" answers 8 bytes here and 6 without the terminator.
    // A value with no block answers one unit, which is the terminator of the empty text.
    return nRepond<uint32_t>(pn, (nLongueur() + 1) * sizeof(Unite), kResultOk);
  }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, pszTexte(), kResultOk);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override {
    if (p != nullptr) memcpy(p, pszTexte(), (nLongueur() + 1) * sizeof(Unite));
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* pn) override {
    return nRepond<uint32_t>(pn, nLongueur() * sizeof(Unite), kResultOk);
  }
  int32_t OXTHISCALL nLitDonneesSansFin(void* p) override {
    if (p != nullptr) memcpy(p, pszTexte(), nLongueur() * sizeof(Unite));
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTexteA(const char** pp) override {
    if constexpr (sizeof(Unite) == 1) return nRepond<const char*>(pp, pszTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteA(pp);
  }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** pp) override {
    if constexpr (sizeof(Unite) == 2) return nRepond<const wchar_t*>(pp, pszTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteW(pp);
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pn) override { return nRepond(pn, nLongueur(), kResultOk); }
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    // An incomplete last unit is dropped: 7 bytes written to a UTF-16 text are 3 units.
    EcritTexteN(p, static_cast<int32_t>(nOctets / sizeof(Unite)));
  }
  void OXTHISCALL EcritDonneesPtr(const void* p) override { EcritTexteSz(p); }
  void OXTHISCALL EcritTexteA(const char* psz, int32_t n) override { EcritTexteACodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteAsz(const char* psz) override { EcritTexteACodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t n) override { EcritTexteWCodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteWsz(const wchar_t* psz) override { EcritTexteWCodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t n) override {
    if (n < 0) n = nLongueurA(psz);
    if constexpr (sizeof(Unite) == 1) {
      (void)nCodePage;
      // The same width needs no conversion, so the bytes are stored as they are, whatever the code
      // page.
      EcritTexteN(psz, n);
    } else {
      LibereTexte();
      if (psz == nullptr || n <= 0) return;
      // The first call, without a buffer, only measures; the second fills a block of the size
      // found. For UTF-8 "é" n is 2 and nBesoin is 1. Text that cannot be converted, or a block
      // that cannot be had, leaves the value empty, since the old text is already gone.
      const int nBesoin = MultiByteToWideChar(nCodePage, 0, psz, n, nullptr, 0);
      if (nBesoin <= 0) return;
      auto* pBloc = static_cast<wchar_t*>(pAlloueTas((static_cast<size_t>(nBesoin) + 1) * sizeof(wchar_t)));
      if (pBloc == nullptr) return;
      MultiByteToWideChar(nCodePage, 0, psz, n, pBloc, nBesoin);
      Ecrit<wchar_t*>(abDonnee, pBloc);
    }
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) override {
    EcritTexteACodePage(nCodePage, psz, -1);
  }
  void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t n) override {
    if (n < 0) n = nLongueurW(psz);
    if constexpr (sizeof(Unite) == 2) {
      (void)nCodePage;
      EcritTexteN(psz, n);
    } else {
      LibereTexte();
      if (psz == nullptr || n <= 0) return;
      // Measured as in the reverse direction, but in bytes: one "é" is 1 unit and needs 2 bytes in
      // UTF-8 or 1 in code page 1252.
      const int nBesoin = WideCharToMultiByte(nCodePage, 0, psz, n, nullptr, 0, nullptr, nullptr);
      if (nBesoin <= 0) return;
      auto* pBloc = static_cast<char*>(pAlloueTas(static_cast<size_t>(nBesoin) + 1));
      if (pBloc == nullptr) return;
      WideCharToMultiByte(nCodePage, 0, psz, n, pBloc, nBesoin, nullptr, nullptr);
      Ecrit<char*>(abDonnee, pBloc);
    }
  }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) override {
    EcritTexteWCodePage(nCodePage, psz, -1);
  }
  void OXTHISCALL EcritDonneesOption(const void* p, uint32_t nNombre, uint32_t nOptions) override {
    // Without the reserve option the count is the exact length of the text, in units. With it the
    // count is the room to allocate, and the text copied into that room may be shorter.
    if ((nOptions & ox::kWriteOptionReserve) == 0) {
      EcritTexteN(p, static_cast<int32_t>(nNombre));
      return;
    }
    // A count whose block the address space cannot hold fails as an allocation does, rather than wrap round to a
    // small block that the copy then overruns (a 32-bit size_t).
    if (nNombre >= SIZE_MAX / sizeof(Unite)) {
      LibereTexte();
      return;
    }
    auto* pBloc = static_cast<Unite*>(pAlloueTas((static_cast<size_t>(nNombre) + 1) * sizeof(Unite)));
    if (pBloc != nullptr && p != nullptr) {
      const auto* pSource = static_cast<const Unite*>(p);
      // The copy ends at the terminator or at the room asked, whichever comes first: room for 10
      // and the text "abc" copies 3 units into a block of 11.
      for (uint32_t i = 0; i < nNombre && pSource[i] != 0; ++i) pBloc[i] = pSource[i];
    }
    // The old block goes only after the copy, because the source text may lie in it.
    LibereTexte();
    Ecrit<Unite*>(abDonnee, pBloc);
  }

 private:
  static int32_t nLongueurDe(const Unite* p) {
    int32_t n = 0;
    if (p != nullptr)
      while (p[n] != 0) ++n;
    return n;
  }
  Unite* pBloc() const { return Lit<Unite*>(abDonnee); }
  // The readers give this static empty text in place of null, so a caller can read up to the
  // terminator without a test. It is shared by the values of the class and must not be written to.
  const Unite* pszTexte() const {
    static const Unite kVide[1] = {0};
    return pBloc() == nullptr ? kVide : pBloc();
  }
  uint32_t nLongueur() const { return static_cast<uint32_t>(nLongueurDe(pBloc())); }
};

// ---- Strings of the virtual machine (16, 148, 149: UTF-16; 19: 8-bit text; 28: bytes). The value area holds
// the string's text pointer and counts one reference. EcritDonneesPtr is given the address of a string
// variable, whose buffer the value then shares.

enum class GenreChaine { kTexteW, kTexteA, kOctets };

// The kind sets the unit and the terminator counted in the data size. Sharing a buffer adds a
// reference; a text written from outside is first built in a new string, whose reference Prend
// then takes over.
template <GenreChaine eGenre>
class CConvertisseurChaineVM : public CConvertisseurPointeur {
  using Unite = std::conditional_t<eGenre == GenreChaine::kTexteW, wchar_t, char>;
  static constexpr uint32_t kTerminateur =
      eGenre == GenreChaine::kTexteW ? 2 : (eGenre == GenreChaine::kTexteA ? 1 : 0);

 public:
  void OXTHISCALL Detruit(uint32_t nFlags) override {
    // The reference ends and the pointer is cleared before the base call puts the empty converter
    // in place, because the value area is kept through that change.
    LibereChaineVM(pTexte());
    Ecrit<void*>(abDonnee, nullptr);
    CConvertisseurValeur::Detruit(nFlags);
  }
  void OXTHISCALL CopieVers(CValeur* pDestination) override {
    // The destination's writer expects the address of a string variable, not the text pointer, so
    // a local variable stands for one. The destination adds its own reference to the buffer, and
    // no text is copied.
    void* pVariable = pTexte();
    CopiePointeurVers(pDestination, &pVariable);
  }
  // The destination is a string variable of the same kind: it releases its buffer and shares this one.
  int32_t OXTHISCALL nLitStockage(void* p) override {
    if (p == nullptr) return kResultOk;
    void** ppVariable = static_cast<void**>(p);
    // The new reference is added before the old one is released. If the variable already shares
    // this buffer, the count then never falls to zero between the two steps.
    void* pNouveau = pTexte();
    ox::AjouteReferenceChaineVM(pNouveau);
    LibereChaineVM(*ppVariable);
    *ppVariable = pNouveau;
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override {
    // The length comes from the string's header, in bytes, so embedded zeros are counted. A UTF-16
    // "abc" has 6 bytes: 8 are answered here, 6 by the view without terminator, and 3 as the
    // length of the text.
    return nRepond<uint32_t>(pn, nOctets() + kTerminateur, kResultOk);
  }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, pszTexte(), kResultOk);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override {
    if (p != nullptr) memcpy(p, pszTexte(), nOctets() + kTerminateur);
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* pn) override { return nRepond(pn, nOctets(), kResultOk); }
  int32_t OXTHISCALL nLitDonneesSansFin(void* p) override {
    if (p != nullptr) memcpy(p, pszTexte(), nOctets());
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTexteA(const char** pp) override {
    if constexpr (eGenre == GenreChaine::kTexteA) return nRepond<const char*>(pp, pszTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteA(pp);
  }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** pp) override {
    if constexpr (eGenre == GenreChaine::kTexteW) return nRepond<const wchar_t*>(pp, pszTexte(), kResultOk);
    return CConvertisseurValeur::nGetTexteW(pp);
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pn) override {
    // A byte string has no length as a text; its size is read through the data views.
    if constexpr (eGenre == GenreChaine::kOctets) return CConvertisseurValeur::nGetLongueurTexte(pn);
    return nRepond<uint32_t>(pn, nOctets() / sizeof(Unite), kResultOk);
  }
  // Bytes: size / unit units of text.
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    Affecte(static_cast<const Unite*>(p), static_cast<int64_t>(nOctets / sizeof(Unite)));
  }
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    // A null address and a variable that holds null both leave the value with the empty string.
    // The reference is added before the old one ends, so writing the buffer already held does not
    // free it.
    void* pNouveau = p == nullptr ? nullptr : *static_cast<void* const*>(p);
    ox::AjouteReferenceChaineVM(pNouveau);
    LibereChaineVM(pTexte());
    Ecrit<void*>(abDonnee, pNouveau);
  }
  // A UTF-16 string reads an 8-bit text in the runtime's code page, as the application's own code does.
  void OXTHISCALL EcritTexteA(const char* psz, int32_t n) override { EcritTexteACodePage(nPageCodeTexteA(), psz, n); }
  void OXTHISCALL EcritTexteAsz(const char* psz) override { EcritTexteACodePage(nPageCodeTexteA(), psz, -1); }
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t n) override { EcritTexteWCodePage(kCodePageDefaut, psz, n); }
  void OXTHISCALL EcritTexteWsz(const wchar_t* psz) override { EcritTexteWCodePage(kCodePageDefaut, psz, -1); }
  void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t n) override {
    // Only the UTF-16 kind converts here. The 8-bit text and byte kinds store the bytes unchanged
    // and ignore the code page.
    if constexpr (eGenre == GenreChaine::kTexteW) {
      CChaineVM chaine;
      nChaineVMAffecteDepuisCP(chaine.ppVariable(), psz, n, 0, nCodePage);
      Prend(chaine.pDetache());
    } else {
      (void)nCodePage;
      Affecte(psz, n);
    }
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) override {
    EcritTexteACodePage(nCodePage, psz, -1);
  }
  void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t n) override {
    if constexpr (eGenre == GenreChaine::kTexteW) {
      (void)nCodePage;
      Affecte(psz, n);
    } else {
      // Both 8-bit kinds come here, so UTF-16 text written to a byte string is stored as its
      // characters in the given code page, not as its raw units.
      CChaineVMA chaine;
      ChaineVMAffecteN(chaine.ppVariable(), psz, n, 0, nCodePage);
      Prend(chaine.pDetache());
    }
  }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) override {
    EcritTexteWCodePage(nCodePage, psz, -1);
  }
  void OXTHISCALL EcritDonneesOption(const void* p, uint32_t nNombre, uint32_t nOptions) override {
    if ((nOptions & ox::kWriteOptionReserve) == 0) {
      Affecte(static_cast<const Unite*>(p), nNombre);
      return;
    }
    ox::ChaineVMBase<Unite> chaine;
    if (nNombre == 0) {
      Prend(nullptr);  // room for no character: the empty string, which has no buffer
      return;
    }
    // When the room cannot be had the value keeps its former string, because nothing has been
    // released yet.
    if (chaine.nAlloue(nNombre, nullptr, 0) != kResultOk) return;
    // Clears the whole room and its terminator, so that the units after a shorter text read as
    // zeros.
    memset(chaine.pTexte(), 0, (static_cast<size_t>(nNombre) + 1) * sizeof(Unite));
    uint32_t n = 0;
    if (p != nullptr)
      for (const auto* pSource = static_cast<const Unite*>(p); n < nNombre && pSource[n] != 0; ++n)
        chaine.pTexte()[n] = pSource[n];
    // n is the number of units really copied, not the room asked: room for 10 with the text "abc"
    // passes 3.
    chaine.CopieTexte(chaine.pTexte(), n, 0);
    Prend(chaine.pDetache());
  }

 private:
  static uint32_t nPageCodeTexteA() {
    return eGenre == GenreChaine::kTexteW ? ox::nPageCodeExecution() : kCodePageDefaut;
  }
  void* pTexte() const { return Lit<void*>(abDonnee); }
  // An empty string has no buffer. This static one stands in for it and has two units, enough for
  // the terminator that nLitDonnees copies.
  const Unite* pszTexte() const {
    static const Unite kVide[2] = {0, 0};
    return pTexte() == nullptr ? kVide : static_cast<const Unite*>(pTexte());
  }
  uint32_t nOctets() const { return pTexte() == nullptr ? 0 : ox::EnteteDe(pTexte())->nLongueur; }
  // Takes over a reference.
  void Prend(void* pNouveau) {
    LibereChaineVM(pTexte());
    Ecrit<void*>(abDonnee, pNouveau);
  }
  void Affecte(const Unite* p, int64_t n) {
    // The new string is complete before Prend releases the old buffer, so the source may be the
    // text that the value holds now.
    ox::ChaineVMBase<Unite> chaine;
    chaine.nAffecte(p, n);
    Prend(chaine.pDetache());
  }
};

// ---- A memory block {address, length} that the value neither copies nor frees.

class CConvertisseurBlocMemoire : public CConvertisseurValeur {
 public:
  // The copy names the same memory as this value. Whoever owns that memory must keep it alive for
  // as long as either value is read.
  void OXTHISCALL CopieVers(CValeur* pDestination) override {
    pDestination->ChangeType(nCode(), 0);
    pDestination->Convertisseur().EcritDonnees(pAdresse(), nLongueur());
    CopieDrapeaux(pDestination);
  }
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* pn) override {
    // The area holds the address followed directly by a 4-byte length: 8 bytes with 32-bit
    // pointers and 12 with 64-bit ones, with no padding after them.
    return nRepond<uint32_t>(pn, kTaillePointeur + 4, kResultOk);
  }
  int32_t OXTHISCALL nGetAdresseStockage(void** pp) override { return nRepond<void*>(pp, abDonnee, kResultOk); }
  int32_t OXTHISCALL nLitStockage(void* p) override {
    if (p != nullptr) memcpy(p, abDonnee, kTaillePointeur + 4);
    return kResultOk;
  }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override { return nRepond(pn, nLongueur(), kResultOk); }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, pAdresse(), kResultOk);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override {
    // A null address is skipped, yet the answer is still success; the caller can tell the case
    // from nGetAdresseDonnees.
    if (p != nullptr && pAdresse() != nullptr) memcpy(p, pAdresse(), nLongueur());
    return kResultOk;
  }
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    Ecrit<const void*>(abDonnee, p);
    Ecrit<uint32_t>(abDonnee + kTaillePointeur, nOctets);
  }
  // A bare pointer brings no length, so the block is recorded as having 0 bytes; only EcritDonnees
  // can give it a size.
  void OXTHISCALL EcritDonneesPtr(const void* p) override { EcritDonnees(p, 0); }

 private:
  const void* pAdresse() const { return Lit<const void*>(abDonnee); }
  uint32_t nLongueur() const { return Lit<uint32_t>(abDonnee + kTaillePointeur); }
};

// ---- The virtual machine's number objects (code 13).

class CConvertisseurNombre : public CConvertisseurPointeur {
 public:
  void OXTHISCALL Detruit(uint32_t nFlags) override {
    // The number object belongs to this value alone and goes back to the service that makes such
    // objects. Both tests are needed, since InitialiseZone leaves the pointer null when there is
    // no service.
    if (pNombre() != nullptr && gpclServiceNombresVM != nullptr) gpclServiceNombresVM->LibereNombre(pNombre());
    Ecrit<INombreVM*>(abDonnee, nullptr);
    CConvertisseurValeur::Detruit(nFlags);
  }
  // The destination copies the digits into a number object of its own; the object itself is not
  // shared, unlike the strings and the reference-counted objects.
  void OXTHISCALL CopieVers(CValeur* pDestination) override { CopiePointeurVers(pDestination, pNombre()); }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override {
    return nRepond<uint32_t>(pn, ox::kVmNumberDataSize, kResultOk);
  }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    // The data lies inside the number object, which gives no address for it. It must be read with
    // nLitDonnees into a buffer of the size answered above.
    return nRepond<const void*>(pp, nullptr, kResultNoView);
  }
  int32_t OXTHISCALL nLitDonnees(void* p) override {
    if (pNombre() == nullptr) return kResultNoView;
    if (p != nullptr) pNombre()->LitDonnees(p);
    return kResultOk;
  }
  OXBOOL OXTHISCALL bEstPositif() override { return pNombre() == nullptr ? OXTRUE : pNombre()->bEstPositif(); }
  // The 18 data bytes (a shorter source is padded with zeros).
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override {
    if (pNombre() == nullptr || p == nullptr) return;
    // The object reads a full set of data bytes, so a shorter source is first widened in a zeroed
    // buffer and a longer one is cut: 4 bytes given are followed by 14 zeros.
    uint8_t ab[ox::kVmNumberDataSize] = {};
    memcpy(ab, p, nOctets < sizeof ab ? nOctets : sizeof ab);
    pNombre()->EcritDonnees(ab);
  }
  // Another number object, whose data is copied.
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    if (pNombre() == nullptr || p == nullptr) return;
    uint8_t ab[ox::kVmNumberDataSize] = {};
    // p must be a number object, not the address of raw data: it is cast without a check and asked
    // for its bytes.
    static_cast<INombreVM*>(const_cast<void*>(p))->LitDonnees(ab);
    pNombre()->EcritDonnees(ab);
  }

 private:
  INombreVM* pNombre() const { return Lit<INombreVM*>(abDonnee); }
};

// ---- Objects held by pointer with a reference: the library's own (30, 50, 65), COM interfaces (83) and the
// virtual machine's (108, 111, 135, 136, 141-143). EcritDonneesPtr is given the object itself.

enum class GenreObjet { kOX, kOXOuNul, kCOM, kVM, kVM6F };

// The kind decides how references are counted and whether null may be written. The value owns one
// reference to the object it holds, taken by Retient and ended by Relache.
template <GenreObjet eGenre>
class CConvertisseurObjet : public CConvertisseurPointeur {
 public:
  void OXTHISCALL Detruit(uint32_t nFlags) override {
    // Done before the base call, which replaces this class by one that would not release the
    // object.
    Relache(pObjet());
    Ecrit<void*>(abDonnee, nullptr);
    CConvertisseurValeur::Detruit(nFlags);
  }
  void OXTHISCALL CopieVers(CValeur* pDestination) override {
    if constexpr (eGenre == GenreObjet::kVM6F) {
      // This kind is installed through the value's own setter for the type instead of the usual
      // pair of type change and write.
      pDestination->SetType6F(pObjet());
    } else {
      pDestination->ChangeType(nCode(), 0);
      pDestination->Convertisseur().EcritDonneesPtr(pObjet());
    }
    // The virtual machine's objects and COM interfaces carry no flags.
    if constexpr (eGenre == GenreObjet::kOX || eGenre == GenreObjet::kOXOuNul) CopieDrapeaux(pDestination);
  }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pn) override { return nRepond(pn, kTaillePointeur, kResultOk); }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** pp) override {
    return nRepond<const void*>(pp, abDonnee, kResultOk);
  }
  // The caller gets the pointer without a reference of its own, and must add one to keep the
  // object longer than this value does.
  int32_t OXTHISCALL nLitDonnees(void* p) override { return nLitStockage(p); }
  // A library object that has a text of its own gives it; any other object has none.
  int32_t OXTHISCALL nGetTexteW(const wchar_t** pp) override {
    if constexpr (eGenre == GenreObjet::kOX || eGenre == GenreObjet::kOXOuNul) {
      // The acquire load pairs with the release store of InstalleLecteurTexteObjet: a thread that
      // sees the reader also sees what was written before it was installed. Without a reader, an
      // object or a text, the default answer is given.
      const ox::LecteurTexteObjet pfnLecteur = gpfnLecteurTexteObjet.load(std::memory_order_acquire);
      if (pfnLecteur && pObjet())
        if (const wchar_t* pszTexte = pfnLecteur(static_cast<const COXUnknown*>(pObjet())))
          return nRepond(pp, pszTexte, kResultOk);
    }
    return CConvertisseurValeur::nGetTexteW(pp);
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pn) override {
    const wchar_t* pszTexte = nullptr;
    // The length is that of the text just read, counted in UTF-16 units; an object without a text
    // keeps the default "no view" answer.
    if (nGetTexteW(&pszTexte) != kResultOk || !pszTexte) return CConvertisseurValeur::nGetLongueurTexte(pn);
    return nRepond(pn, static_cast<uint32_t>(wcslen(pszTexte)), kResultOk);
  }
  // The size is ignored because p is the object itself, not bytes to copy.
  void OXTHISCALL EcritDonnees(const void* p, uint32_t) override { EcritDonneesPtr(p); }
  void OXTHISCALL EcritDonneesPtr(const void* p) override {
    void* pNouveau = const_cast<void*>(p);
    // Null is ignored and the present object kept, except for the kind that accepts null, where it
    // releases the object and empties the value.
    if (pNouveau == nullptr && eGenre != GenreObjet::kOXOuNul) return;
    if (pNouveau == pObjet()) return;
    // The new object is retained first: releasing the old one may destroy it, and with it the last
    // other reference to the new one.
    Retient(pNouveau);
    Relache(pObjet());
    Ecrit<void*>(abDonnee, pNouveau);
  }

 private:
  void* pObjet() const { return Lit<void*>(abDonnee); }
  // The casts start from void* and so adjust nothing. The pointer stored must be exactly a
  // COXUnknown, IUnknown or IObjetVM pointer, according to the kind; the address of a derived
  // object with another base in front would call the wrong function.
  static void Retient(void* p) {
    if (p == nullptr) return;
    if constexpr (eGenre == GenreObjet::kOX || eGenre == GenreObjet::kOXOuNul) {
      InterlockedIncrement(reinterpret_cast<volatile LONG*>(&static_cast<COXUnknown*>(p)->nRef));
    } else if constexpr (eGenre == GenreObjet::kCOM) {
      static_cast<IUnknown*>(p)->AddRef();
    } else {
      static_cast<IObjetVM*>(p)->nAjouteReference();
    }
  }
  static void Relache(void* p) {
    if (p == nullptr) return;
    if constexpr (eGenre == GenreObjet::kOX || eGenre == GenreObjet::kOXOuNul) {
      // Adopt takes the reference as it stands, without adding one, so the Reset that follows ends
      // exactly the reference that the value held.
      ox::Reference<COXUnknown>::Adopt(static_cast<COXUnknown*>(p)).Reset();  // the value's reference ends here
    } else if constexpr (eGenre == GenreObjet::kCOM) {
      ox::ComPtr<IUnknown>(static_cast<IUnknown*>(p)).reset();  // the value's reference ends here
    } else {
      static_cast<IObjetVM*>(p)->nLibereReference();
    }
  }
};

template <typename Convertisseur>
void Installe(void* p) {
  // The object is constructed over the converter that lives inside a value, so a class with a
  // field of its own would overwrite what follows it. State has to go into the value area.
  static_assert(sizeof(Convertisseur) == sizeof(IConvertisseurValeur), "a converter adds no field");
  new (p) Convertisseur();
}

using InstallateurConvertisseur = void (*)(void*);

// The converter of a code, or null for the codes without one.
InstallateurConvertisseur pfnInstallateur(uint8_t nCode) {
  // Several codes may share one class. The code itself stays in the type word, from which nCode()
  // reads it again, so a copy keeps its exact code and not merely its family.
  switch (ox::TypeCode(nCode)) {
    case ox::TypeCode::kBoolean:
      return Installe<CConvertisseurInline<4>>;
    case ox::TypeCode::kUInt8:
      return Installe<CConvertisseurEntier<uint8_t, Debordement::kPlage>>;
    case ox::TypeCode::kUInt16:
      return Installe<CConvertisseurEntier<uint16_t, Debordement::kPlage>>;
    case ox::TypeCode::kUInt32:
      return Installe<CConvertisseurEntier<uint32_t, Debordement::kPlage>>;
    case ox::TypeCode::kUInt64:
      return Installe<CConvertisseurEntier<uint64_t, Debordement::kBitHaut>>;
    case ox::TypeCode::kInt8:
      return Installe<CConvertisseurEntier<int8_t, Debordement::kPlage>>;
    case ox::TypeCode::kInt16:
      return Installe<CConvertisseurEntier<int16_t, Debordement::kPlage>>;
    case ox::TypeCode::kInt32:
    // Both codes get the same class; nInstalleConvertisseur then answers the plain 32-bit code for
    // the alias.
    case ox::TypeCode::kInt32Alias:
      return Installe<CConvertisseurEntier<int32_t, Debordement::kPlage>>;
    case ox::TypeCode::kInt64:
      return Installe<CConvertisseurEntier<int64_t, Debordement::kJamais>>;
    case ox::TypeCode::kCurrency:
      return Installe<CConvertisseurMonetaire>;
    case ox::TypeCode::kReal32:
      return Installe<CConvertisseurReel32>;
    case ox::TypeCode::kReal64:
      return Installe<CConvertisseurReel64>;
    case ox::TypeCode::kNumberObject:
      return Installe<CConvertisseurNombre>;
    case ox::TypeCode::kSystemInteger:
      // Stored and stepped as a signed 32-bit integer, but the last argument makes it answer
      // positive even when its top bit is set.
      return Installe<CConvertisseurEntier<int32_t, Debordement::kPlage, true>>;
    case ox::TypeCode::kVmString:
    case ox::TypeCode::kVmString148:
    case ox::TypeCode::kVmString149:
      return Installe<CConvertisseurChaineVM<GenreChaine::kTexteW>>;
    case ox::TypeCode::kChar8:
      return Installe<CConvertisseurCaractereA>;
    case ox::TypeCode::kHeapText8:
      return Installe<CConvertisseurTexteTas<char>>;
    case ox::TypeCode::kVmString8:
      return Installe<CConvertisseurChaineVM<GenreChaine::kTexteA>>;
    case ox::TypeCode::kShortTextW8:
      return Installe<CConvertisseurTexteCourt<wchar_t, 8>>;
    case ox::TypeCode::kShortTextW9:
      return Installe<CConvertisseurTexteCourt<wchar_t, 9>>;
    case ox::TypeCode::kEightBytes:
    case ox::TypeCode::kDuration:
    case ox::TypeCode::kEightBytes150:
      return Installe<CConvertisseurInline<8>>;
    case ox::TypeCode::kVmBytes:
      return Installe<CConvertisseurChaineVM<GenreChaine::kOctets>>;
    case ox::TypeCode::kMemoryBlock:
      return Installe<CConvertisseurBlocMemoire>;
    case ox::TypeCode::kLibraryObject:
    case ox::TypeCode::kLibraryObject65:
      return Installe<CConvertisseurObjet<GenreObjet::kOX>>;
    case ox::TypeCode::kLibraryObjectOrNull:
      return Installe<CConvertisseurObjet<GenreObjet::kOXOuNul>>;
    case ox::TypeCode::kCharW:
      return Installe<CConvertisseurCaractereW>;
    case ox::TypeCode::kComInterface:
      return Installe<CConvertisseurObjet<GenreObjet::kCOM>>;
    case ox::TypeCode::kVmObject108:
    case ox::TypeCode::kVmObject135:
    case ox::TypeCode::kVmObject136:
    case ox::TypeCode::kVmObject141:
    case ox::TypeCode::kVmObject142:
    case ox::TypeCode::kVmObject143:
      return Installe<CConvertisseurObjet<GenreObjet::kVM>>;
    case ox::TypeCode::kHeapTextW:
      return Installe<CConvertisseurTexteTas<wchar_t>>;
    case ox::TypeCode::kVmObject:
      return Installe<CConvertisseurObjet<GenreObjet::kVM6F>>;
    case ox::TypeCode::kShortText8A:
      return Installe<CConvertisseurTexteCourt<char, 8>>;
    case ox::TypeCode::kShortText9A:
      return Installe<CConvertisseurTexteCourt<char, 9>>;
    case ox::TypeCode::kSixteenBytes:
      return Installe<CConvertisseurInline<16>>;
    default:
      return nullptr;
  }
}

}  // namespace

namespace ox {

void InstalleLecteurTexteObjet(LecteurTexteObjet pfnLecteur) {
  // The store replaces any reader installed before, and null removes it. It pairs with the acquire
  // load in nGetTexteW.
  gpfnLecteurTexteObjet.store(pfnLecteur, std::memory_order_release);
}

uint8_t nInstalleConvertisseur(IConvertisseurValeur* pEmplacement, uint8_t nCode) {
  // Nothing is released here, so what the former converter owned must already have been freed by
  // Detruit. The type word is not changed to the new code either: until it is, nCode() still gives
  // the former one.
  InstallateurConvertisseur pfn = pfnInstallateur(nCode);
  if (pfn == nullptr) nCode = 0;
  if (ox::TypeCode(nCode) == ox::TypeCode::kInt32Alias) nCode = uint8_t(ox::TypeCode::kInt32);
  // The class changes in place; the type word and the value area are kept across it.
  const uint16_t nType = pEmplacement->nType;
  // Constructing the new class may reset the fields of the interface, so both are saved on the
  // stack and put back afterwards.
  uint8_t abZone[kValueAreaSize];
  memcpy(abZone, pEmplacement->abDonnee, sizeof abZone);
  if (pfn == nullptr) {
    Installe<CConvertisseurValeur>(pEmplacement);
  } else {
    pfn(pEmplacement);
  }
  pEmplacement->nType = nType;
  memcpy(pEmplacement->abDonnee, abZone, sizeof abZone);
  // The answer can differ from the code asked, so this is the one to record in the type word.
  return nCode;
}

void InitialiseZone(IConvertisseurValeur* pConvertisseur, uint8_t nCode) {
  // Overwrites the area without looking at it: a pointer still owned there would be lost, so the
  // former content must have been released.
  memset(pConvertisseur->abDonnee, 0, kValueAreaSize);
  if (ox::TypeCode(nCode) == ox::TypeCode::kShortTextW9) {
    // Nine units take 18 bytes; the two bytes after them are still zero from the clearing above
    // and end the text.
    for (int i = 0; i < 9; ++i) Ecrit<wchar_t>(pConvertisseur->abDonnee + 2 * i, L'0');
  } else if (ox::TypeCode(nCode) == ox::TypeCode::kShortText9A) {
    memset(pConvertisseur->abDonnee, '0', 9);
  } else if (ox::TypeCode(nCode) == ox::TypeCode::kNumberObject && gpclServiceNombresVM != nullptr) {
    // Each value receives its own object, since the number converter writes into it and frees it.
    // Without the service the pointer stays null, which that converter accepts.
    Ecrit<INombreVM*>(pConvertisseur->abDonnee, gpclServiceNombresVM->pclCreeNombre(0));
  }
}

// The memory block is included although it holds no reference. Number objects and heap texts are
// left out even though they also hold a pointer; bCodePrendPointeur adds them.
bool bCodeObjet(uint8_t nCode) {
  switch (ox::TypeCode(nCode)) {
    case ox::TypeCode::kMemoryBlock:
    case ox::TypeCode::kLibraryObject:
    case ox::TypeCode::kLibraryObjectOrNull:
    case ox::TypeCode::kLibraryObject65:
    case ox::TypeCode::kComInterface:
    case ox::TypeCode::kVmObject108:
    case ox::TypeCode::kVmObject:
    case ox::TypeCode::kVmObject135:
    case ox::TypeCode::kVmObject136:
    case ox::TypeCode::kVmObject141:
    case ox::TypeCode::kVmObject142:
    case ox::TypeCode::kVmObject143:
      return true;
    default:
      return false;
  }
}

// The difference lies in what EcritDonneesPtr expects. For these codes it is the object, block or
// text itself; a string of the virtual machine needs the address of its variable, and an inline
// value the address of its bytes. The wrong choice would make the converter read a pointer as
// data, or data as a pointer.
bool bCodePrendPointeur(uint8_t nCode) {
  const auto code = ox::TypeCode(nCode);
  return code == ox::TypeCode::kNumberObject || code == ox::TypeCode::kHeapText8 || code == ox::TypeCode::kHeapTextW ||
         bCodeObjet(nCode);
}

}  // namespace ox
