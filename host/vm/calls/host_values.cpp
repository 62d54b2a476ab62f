#include "calls/host_values.h"

#include <stddef.h>
#include <string.h>
#include <wchar.h>

#include <atomic>
#include <new>

#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>

namespace ox::host::calls {
namespace {

constexpr uint16_t kText = 110, kInteger = 8, kBoolean = 1, kReal = 12;
constexpr int32_t kNoSuchView = 105;
// The area holds the value in its first 8 bytes and the library's empty converter (its table) after them.
constexpr size_t kSavedTableOffset = 8;

std::atomic<int32_t> gLive{0};

IConvertisseurValeur* ConverterOf(CValeur* value) {
  return reinterpret_cast<IConvertisseurValeur*>(reinterpret_cast<char*>(value) +
                                                 offsetof(DispositionValeur, pInterfaceConvertisseur));
}

// The converter of a value that the host filled.
class HostConverter final : public IConvertisseurValeur {
 public:
  static void Install(IConvertisseurValeur* place, uint16_t code, const void* data, size_t size) {
    void* emptyTable = nullptr;
    memcpy(&emptyTable, static_cast<const void*>(place), sizeof emptyTable);  // the empty converter's table
    auto* converter = new (place) HostConverter();
    converter->nType = code;
    memset(converter->abDonnee, 0, sizeof converter->abDonnee);
    memcpy(converter->abDonnee, data, size);
    memcpy(converter->abDonnee + kSavedTableOffset, &emptyTable, sizeof emptyTable);
    ++gLive;
  }

  void OXTHISCALL Detruit(uint32_t) override {
    if ((nType & 0xFF) == kText) free(Text());
    void* emptyTable = nullptr;
    memcpy(&emptyTable, abDonnee + kSavedTableOffset, sizeof emptyTable);
    nType = 0;
    memset(abDonnee, 0, sizeof abDonnee);
    --gLive;
    // The value goes back to the library's empty converter.
    memcpy(static_cast<void*>(this), &emptyTable, sizeof emptyTable);
  }
  void OXTHISCALL CopieVers(CValeur* destination) override {
    IConvertisseurValeur* place = ConverterOf(destination);
    place->Detruit(kDestroyContent);
    if ((nType & 0xFF) == kText) {
      wchar_t* copy = _wcsdup(Text());
      Install(place, nType, &copy, sizeof copy);
    } else {
      Install(place, nType, abDonnee, kSavedTableOffset);
    }
  }
  int32_t OXTHISCALL nGetTailleStockage(uint32_t*) override { return kNoSuchView; }
  int32_t OXTHISCALL nGetAdresseStockage(void**) override { return kNoSuchView; }
  int32_t OXTHISCALL nLitStockage(void*) override { return kNoSuchView; }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t*) override { return kNoSuchView; }
  int32_t OXTHISCALL nGetAdresseDonnees(const void**) override { return kNoSuchView; }
  int32_t OXTHISCALL nLitDonnees(void*) override { return kNoSuchView; }
  void OXTHISCALL EcritDonnees(const void*, uint32_t) override {}
  void OXTHISCALL EcritDonneesPtr(const void*) override {}
  int32_t OXTHISCALL nGetTexteA(const char**) override { return kNoSuchView; }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** text) override {
    if ((nType & 0xFF) != kText) return kNoSuchView;
    *text = Text();
    return 0;
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* length) override {
    if ((nType & 0xFF) != kText) return kNoSuchView;
    *length = static_cast<uint32_t>(wcslen(Text()));
    return 0;
  }
  OXBOOL OXTHISCALL bEstPositif() override { return 0; }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t*) override { return kNoSuchView; }
  int32_t OXTHISCALL nLitDonneesSansFin(void*) override { return kNoSuchView; }
  int32_t OXTHISCALL nIncremente() override { return 0; }
  int32_t OXTHISCALL nDecremente() override { return 0; }
  void OXTHISCALL EcritTexteA(const char*, int32_t) override {}
  void OXTHISCALL EcritTexteAsz(const char*) override {}
  void OXTHISCALL EcritTexteW(const wchar_t*, int32_t) override {}
  void OXTHISCALL EcritTexteWsz(const wchar_t*) override {}
  void OXTHISCALL EcritTexteACodePage(uint32_t, const char*, int32_t) override {}
  void OXTHISCALL EcritTexteAszCodePage(uint32_t, const char*) override {}
  void OXTHISCALL EcritTexteWCodePage(uint32_t, const wchar_t*, int32_t) override {}
  void OXTHISCALL EcritTexteWszCodePage(uint32_t, const wchar_t*) override {}
  void OXTHISCALL EcritDonneesOption(const void*, uint32_t, uint32_t) override {}

 private:
  wchar_t* Text() const {
    wchar_t* text = nullptr;
    memcpy(&text, abDonnee, sizeof text);
    return text;
  }
};

}  // namespace

bool FillValue(CValeur* value, const Argument& argument) {
  if (value == nullptr) return false;
  IConvertisseurValeur* place = ConverterOf(value);
  const uint32_t kind = argument.code & 0xFFFFu & ~(0x8000u | 0x1000u | 0x0200u);
  switch (kind) {
    case 0x74:
    case 0x7A:
    case 0x83:
    case 0x79:
    case 0x7E:
    case 0x82:
    case 0x27: {
      wchar_t* copy = _wcsdup(argument.text.c_str());
      HostConverter::Install(place, kText, &copy, sizeof copy);
      return true;
    }
    case 0x1: {
      const int32_t b = argument.word != 0 ? 1 : 0;
      HostConverter::Install(place, kBoolean, &b, sizeof b);
      return true;
    }
    case 0xC:
      HostConverter::Install(place, kReal, &argument.real, sizeof argument.real);
      return true;
    case 0x8: {
      const int32_t n = static_cast<int32_t>(argument.word);
      HostConverter::Install(place, kInteger, &n, sizeof n);
      return true;
    }
    default:
      return false;
  }
}

int32_t LiveHostValues() { return gLive; }

}  // namespace ox::host::calls
