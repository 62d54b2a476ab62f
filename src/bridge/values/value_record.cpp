// The record of a typed value in a memory stream: {marker 0x8001, length of what follows, header size 4, type
// word, payload by code}, and the older form {type word, byte count, bytes} that is only read.
#include <string.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_converter.h"
#include "bridge/vm/vm_string.h"
#include "core/streams/memory_stream.h"

namespace {

constexpr uint16_t kMarqueurEnregistrement = 0x8001;
constexpr uint16_t kTailleEnTete = 4;  // the header size field and the type word

using Octets = std::vector<uint8_t>;

// Appends the value's raw bytes in the machine's byte order. T fixes the width, which is why
// callers name it: Ajoute<uint16_t>(octets, 0) adds two bytes, where a deduced int would add four.
template <typename T>
void Ajoute(Octets& octets, T valeur) {
  const auto* p = reinterpret_cast<const uint8_t*>(&valeur);
  octets.insert(octets.end(), p, p + sizeof(T));
}

void AjouteOctets(Octets& octets, const void* p, size_t n) {
  const auto* pOctets = static_cast<const uint8_t*>(p);
  if (n > 0) octets.insert(octets.end(), pOctets, pOctets + n);
}

template <typename T>
T LitZone(const CValeur& valeur) {
  T t;
  memcpy(&t, valeur.pZone(), sizeof t);
  return t;
}

// Size of the payload of the codes whose payload has a fixed size; 0 for the others.
uint32_t nTailleFixe(uint8_t nCode) {
  // A 0 means no fixed size, not an empty payload: kCharW falls in the default, and its two bytes
  // are handled apart when writing and reading.
  switch (ox::TypeCode(nCode)) {
    case ox::TypeCode::kBoolean:
    case ox::TypeCode::kUInt32:
    case ox::TypeCode::kInt32:
    case ox::TypeCode::kReal32:
      return 4;
    case ox::TypeCode::kUInt8:
    case ox::TypeCode::kInt8:
    case ox::TypeCode::kChar8:
      return 1;
    case ox::TypeCode::kUInt16:
    case ox::TypeCode::kInt16:
      return 2;
    case ox::TypeCode::kUInt64:
    case ox::TypeCode::kInt64:
    case ox::TypeCode::kReal64:
    case ox::TypeCode::kSystemInteger:
    case ox::TypeCode::kEightBytes:
    case ox::TypeCode::kDuration:
      return 8;
    case ox::TypeCode::kCurrency:
      return 10;
    case ox::TypeCode::kNumberObject:
      return 18;
    case ox::TypeCode::kShortTextW8:
    case ox::TypeCode::kShortText8A:
      return 8;
    case ox::TypeCode::kShortTextW9:
    case ox::TypeCode::kShortText9A:
      return 9;
    default:
      return 0;
  }
}

// The smallest payload that a record of the code may have; a shorter one is malformed.
uint32_t nTailleMinimale(uint8_t nCode) {
  // Charge takes the terminator off an 8-bit text with an unsigned nContenu - 1, so a length of 0
  // must be refused beforehand.
  switch (ox::TypeCode(nCode)) {
    case ox::TypeCode::kHeapText8:
    case ox::TypeCode::kVmString8:
      return 1;  // the terminator
    default:
      return nTailleFixe(nCode);
  }
}

// Builds the payload alone; Sauve puts the header before it. A code with no case here gives an
// empty payload, so its record carries nothing beyond the header and type word.
Octets ContenuEnregistrement(const CValeur& valeur) {
  Octets octets;
  const IConvertisseurValeur& conv = valeur.Conv();
  switch (ox::TypeCode(valeur.nCode())) {
    case ox::TypeCode::kBoolean:
    case ox::TypeCode::kUInt32:
    case ox::TypeCode::kInt32:
    case ox::TypeCode::kReal32:
    case ox::TypeCode::kUInt8:
    case ox::TypeCode::kInt8:
    case ox::TypeCode::kChar8:
    case ox::TypeCode::kUInt16:
    case ox::TypeCode::kInt16:
    case ox::TypeCode::kUInt64:
    case ox::TypeCode::kInt64:
    case ox::TypeCode::kReal64:
    case ox::TypeCode::kEightBytes:
    case ox::TypeCode::kDuration:
    case ox::TypeCode::kCurrency:
      AjouteOctets(octets, valeur.pZone(), nTailleFixe(valeur.nCode()));
      break;
    case ox::TypeCode::kSystemInteger:
      // The zone is read as 32 bits but the record carries 64, sign-extended: -1 becomes eight
      // 0xFF bytes. Charge narrows them again.
      Ajoute<int64_t>(octets, LitZone<int32_t>(valeur));
      break;
    case ox::TypeCode::kNumberObject: {
      uint8_t ab[18] = {};
      valeur.Conv().nLitDonnees(ab);
      AjouteOctets(octets, ab, sizeof ab);
      break;
    }
    case ox::TypeCode::kVmString:
    case ox::TypeCode::kHeapTextW: {
      // The string's own length: a string of the virtual machine may hold zero units inside it.
      const wchar_t* pszTexte = nullptr;
      uint32_t nLongueur = 0;
      valeur.Conv().nGetTexteW(&pszTexte);
      valeur.Conv().nGetLongueurTexte(&nLongueur);
      // The length counts units, the payload bytes: "ab" gives 4 bytes plus a 2-byte terminator. A
      // null text gives the terminator alone, which Charge reads as an empty text.
      AjouteOctets(octets, pszTexte, pszTexte == nullptr ? 0 : size_t{nLongueur} * 2);
      Ajoute<uint16_t>(octets, 0);
      break;
    }
    case ox::TypeCode::kHeapText8:
    case ox::TypeCode::kVmString8: {
      const char* pszTexte = nullptr;
      uint32_t nLongueur = 0;
      valeur.Conv().nGetTexteA(&pszTexte);
      valeur.Conv().nGetLongueurTexte(&nLongueur);
      AjouteOctets(octets, pszTexte, pszTexte == nullptr ? 0 : nLongueur);
      Ajoute<uint8_t>(octets, 0);
      break;
    }
    case ox::TypeCode::kVmBytes: {
      uint32_t n = 0;
      const void* p = nullptr;
      valeur.Conv().nGetTailleDonnees(&n);
      valeur.Conv().nGetAdresseDonnees(&p);
      AjouteOctets(octets, p, n);
      break;
    }
    case ox::TypeCode::kShortTextW8:
    case ox::TypeCode::kShortTextW9: {
      const uint32_t nMax = valeur.nCode() == 24 ? 8 : 9;
      // Each unit is narrowed to one byte. From the first zero unit on, the zone's content is
      // ignored: "AB" gives A, B and six zero bytes under code 24, or A, B and seven "0"
      // characters under code 25.
      bool bFin = false;
      for (uint32_t i = 0; i < nMax; ++i) {
        uint16_t c;
        memcpy(&c, valeur.pZone() + 2 * i, 2);
        if (c == 0) bFin = true;
        // Code 25 pads its text with "0" to nine characters.
        Ajoute<uint8_t>(octets, bFin ? (nMax == 9 ? '0' : 0) : static_cast<uint8_t>(c & 0xFF));
      }
      break;
    }
    case ox::TypeCode::kCharW:
      AjouteOctets(octets, valeur.pZone(), 2);
      break;
    case ox::TypeCode::kShortText8A:
      AjouteOctets(octets, valeur.pZone(), 8);
      break;
    case ox::TypeCode::kShortText9A:
      AjouteOctets(octets, valeur.pZone(), 9);
      break;
    default:
      break;
  }
  (void)conv;
  return octets;
}

}  // namespace

// The payload is built first because its size is written ahead of it. A kInt32 value has 4 bytes
// of payload, so the length field holds 4 + 4 = 8 and the whole record takes 2 + 4 + 8 = 14 bytes.
void CValeur::Sauve(CFluxMemoire& flux) const {
  const Octets contenu = ContenuEnregistrement(*this);
  Octets enregistrement;
  Ajoute<uint16_t>(enregistrement, kMarqueurEnregistrement);
  Ajoute<uint32_t>(enregistrement, static_cast<uint32_t>(kTailleEnTete + contenu.size()));
  Ajoute<uint16_t>(enregistrement, kTailleEnTete);
  Ajoute<uint16_t>(enregistrement, nType());
  AjouteOctets(enregistrement, contenu.data(), contenu.size());
  flux.Ecrit(enregistrement.data(), static_cast<uint32_t>(enregistrement.size()));
}

bool CValeur::Charge(CFluxMemoire& flux) {
  if (flux.bPlie() && !flux.bDeplie()) return false;
  const uint32_t nDebut = flux.nPosition();
  if (flux.nReste() < 2) return false;
  uint16_t nMarqueur = 0;
  memcpy(&nMarqueur, flux.pPosition(), 2);
  if ((nMarqueur & kMarqueurEnregistrement) != kMarqueurEnregistrement) return ChargeAncien(flux);

  // The whole record is checked before the value changes: a header or a length that does not fit, or a
  // payload too short for its code, refuses the record and leaves the stream where it was.
  if (flux.nReste() < 2 + 4 + 4) return false;
  const uint8_t* p = flux.pPosition() + 2;
  uint32_t nLongueur;
  uint16_t nEnTete, nTypeLu;
  memcpy(&nLongueur, p, 4);
  memcpy(&nEnTete, p + 4, 2);
  memcpy(&nTypeLu, p + 6, 2);
  // Cannot wrap, since at least ten bytes remain. The length counts from the header size field, so
  // the marker and the length itself, 6 bytes, come off. Keeping nEnTete within nLongueur then
  // protects the next subtraction in the same way.
  const uint32_t nResteApresLongueur = flux.nReste() - 6;
  if (nLongueur > nResteApresLongueur || nEnTete < kTailleEnTete || nEnTete > nLongueur) return false;
  const uint32_t nContenu = nLongueur - nEnTete;
  const uint8_t nCodeLu = static_cast<uint8_t>(nTypeLu & ox::kTypeCodeMask);
  if (nContenu < nTailleMinimale(nCodeLu)) return false;
  // The header size counts from its own field, so a header longer than 4 bytes is skipped whole
  // rather than read as payload.
  const uint8_t* pContenu = p + 4 + nEnTete;

  ChangeType(nTypeLu, 0);
  IConvertisseurValeur& conv = Convertisseur();
  switch (ox::TypeCode(nCode())) {
    case ox::TypeCode::kSystemInteger: {
      int64_t n;
      memcpy(&n, pContenu, 8);
      const int32_t n32 = static_cast<int32_t>(n);
      conv.EcritDonnees(&n32, 4);
      break;
    }
    case ox::TypeCode::kVmString:
    case ox::TypeCode::kHeapTextW: {
      const int32_t nUnites = static_cast<int32_t>(nContenu / 2) - 1;
      // A payload of 6 bytes is two units and a terminator. An empty text, or a payload too short
      // for a terminator, writes nothing and keeps what ChangeType set up.
      if (nUnites <= 0) break;
      std::vector<wchar_t> texte(static_cast<size_t>(nUnites) + 1, 0);
      memcpy(texte.data(), pContenu, static_cast<size_t>(nUnites) * 2);
      conv.EcritTexteW(texte.data(), nUnites);
      break;
    }
    case ox::TypeCode::kHeapText8:
    case ox::TypeCode::kVmString8:
      conv.EcritTexteA(reinterpret_cast<const char*>(pContenu), static_cast<int32_t>(nContenu - 1));
      break;
    case ox::TypeCode::kVmBytes:
      conv.EcritDonnees(pContenu, nContenu);
      break;
    case ox::TypeCode::kShortTextW8:
    case ox::TypeCode::kShortTextW9: {
      const uint32_t nMax = nCode() == 24 ? 8 : 9;
      wchar_t texte[10] = {};
      for (uint32_t i = 0; i < nMax; ++i) texte[i] = pContenu[i];
      conv.EcritTexteW(texte, static_cast<int32_t>(nMax));
      break;
    }
    case ox::TypeCode::kCharW:
      // nTailleMinimale asks nothing of this code, so the length is tested here; a shorter payload
      // leaves the value as ChangeType made it.
      if (nContenu >= 2) conv.EcritDonnees(pContenu, 2);
      break;
    case ox::TypeCode::kShortText8A:
    case ox::TypeCode::kShortText9A:
      conv.EcritTexteA(reinterpret_cast<const char*>(pContenu), static_cast<int32_t>(nTailleFixe(nCode())));
      break;
    default:
      if (nTailleFixe(nCode()) != 0) conv.EcritDonnees(pContenu, nTailleFixe(nCode()));
      break;
  }
  // The stored flags are put back after the payload, so that writing the data cannot undo them.
  AjouteDrapeaux(nTypeLu);
  // The end comes from the recorded length, not from the bytes used, so unread payload is skipped:
  // a length of 8 at position 0 moves the stream to 14.
  flux.Positionne(static_cast<int32_t>(nDebut + 6 + nLongueur), ox::kSeekFromStart);
  return true;
}

bool CValeur::ChargeAncien(CFluxMemoire& flux) {
  if (flux.bPlie() && !flux.bDeplie()) return false;
  const uint32_t nDebut = flux.nPosition();
  if (flux.nReste() < 2) return false;
  uint16_t nTypeLu = 0;
  memcpy(&nTypeLu, flux.pPosition(), 2);
  const uint8_t nCodeLu = static_cast<uint8_t>(nTypeLu & ox::kTypeCodeMask);
  // An empty value has no byte count after its type word, so its record is two bytes long.
  if (nCodeLu == 0) {
    Vide();
    flux.Positionne(static_cast<int32_t>(nDebut + 2), ox::kSeekFromStart);
    return true;
  }
  if (flux.nReste() < 6) return false;
  uint32_t nOctets = 0;
  memcpy(&nOctets, flux.pPosition() + 2, 4);
  const uint32_t nReste = flux.nReste() - 6;
  // A count beyond the end is cut to what is left: 20 announced with 4 remaining loads 4 bytes and
  // moves the stream to nDebut + 10.
  if (nOctets > nReste) nOctets = nReste;
  // The stream has not moved yet, so a refusal leaves it at the start of the record.
  if (!LitOctets(nTypeLu, flux.pPosition() + 6, nOctets)) return false;
  flux.Positionne(static_cast<int32_t>(nDebut + 6 + nOctets), ox::kSeekFromStart);
  return true;
}

bool CValeur::LitOctets(uint16_t nTypeLu, const void* pDonnees, uint32_t nOctets) {
  const uint8_t nCodeLu = static_cast<uint8_t>(nTypeLu & ox::kTypeCodeMask);
  // Refused before the value changes: bytes never become object pointers, and a text needs its terminator.
  if (ox::bCodeObjet(nCodeLu)) return false;
  const auto code = ox::TypeCode(nCodeLu);
  if ((code == ox::TypeCode::kVmString || code == ox::TypeCode::kHeapTextW) && nOctets < 2) return false;
  ChangeType(nTypeLu, 0);
  IConvertisseurValeur& conv = Convertisseur();
  if (code == ox::TypeCode::kNumberObject) {
    conv.EcritDonnees(pDonnees, nOctets);
  } else if (code == ox::TypeCode::kVmString) {
    // The byte count handed over is even in both cases: 6 bytes give 4, and 7 give 6.
    conv.EcritDonnees(pDonnees, nOctets % 2 == 0 ? nOctets - 2 : nOctets - 1);
  } else if (code == ox::TypeCode::kHeapTextW) {
    conv.EcritDonnees(pDonnees, nOctets - 2);
  } else if (nOctets != 0) {
    // The remaining codes, integers included, are handed over as 8-bit text rather than as raw
    // data. Only kVmString8 has its terminator taken off the count.
    conv.EcritTexteA(static_cast<const char*>(pDonnees),
                     static_cast<int32_t>(code == ox::TypeCode::kVmString8 ? nOctets - 1 : nOctets));
  }
  // The null and blank flags are cleared before the stored ones are added, so the loaded value has
  // them only if the record says so.
  FixeType(nType() & ox::kClearNullAndBlank);
  AjouteDrapeaux(nTypeLu);
  return true;
}
