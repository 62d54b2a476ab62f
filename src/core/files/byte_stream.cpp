/*
 * Builds the shared stream operations on the virtual calls that a concrete stream supplies, such
 * as bEcrit, bLit, bPositionne and nPosition. Formatted output is laid out in a string, cut to its
 * limit and handed to bEcrit in one call. Line reading fetches blocks through bLit, looks for the
 * line's end and moves the stream back over what it read too far, so the next read starts right
 * after the line. No buffer survives between calls: the stream's position carries the progress,
 * and the stream must therefore be able to move backwards.
 */
#include "core/files/byte_stream.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/strings/text_format.h"

// The count starts at 0, so an owner must call AjouteReference before a Release can destroy the
// stream: a Release straight from 0 gives -1 and destroys nothing.
CFluxCommun::CFluxCommun() {
  nRef = 0;
  pclErreurFlux = new CXError();
  pclErreurFlux->AjouteReference();
}

CFluxCommun::~CFluxCommun() { ox::Reference<CXError>::Adopt(pclErreurFlux).Reset(); }

// Tests the value that the decrement returned, not nRef read again: of several threads releasing
// at once only one sees 0, and after Detruit(1) the object's memory may be gone.
int32_t CFluxCommun::Release() {
  const int32_t reste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (reste == 0) Detruit(1);
  return reste;
}

void CFluxCommun::AjouteReference() { InterlockedIncrement(reinterpret_cast<volatile LONG*>(&nRef)); }

// Moves only when the position differs, and does not go back afterwards: the stream stays where
// the write ended.
OXBOOL CFluxCommun::bEcritA(uint64_t position, const void* data, uint32_t count, uint32_t* written) {
  if (nPosition() != position && !bPositionne(int64_t(position), ox::kStreamFromStart)) return 0;
  return bEcrit(data, count, written);
}

OXBOOL CFluxCommun::bLitA(uint64_t position, void* buffer, uint32_t count, uint32_t* read) {
  if (nPosition() != position && !bPositionne(int64_t(position), ox::kStreamFromStart)) return 0;
  return bLit(buffer, count, read);
}

OXBOOL CFluxCommun::bEcritFormat(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int32_t resultat = bEcritFormatListe(format, arguments);
  va_end(arguments);
  return resultat;
}

OXBOOL CFluxCommun::bEcritFormatA(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int32_t resultat = bEcritFormatListeA(format, arguments);
  va_end(arguments);
  return resultat;
}

OXBOOL CFluxCommun::bEcritFormatListe(const wchar_t* format, va_list arguments) {
  std::wstring texte;
  ox::AppendFormatted(texte, format ? format : L"", arguments);
  // At most 1023 characters are kept, so a text of 1500 loses its last 477. The count goes out in
  // bytes, without a terminator.
  if (texte.size() > size_t(kTailleFormat - 1)) texte.resize(kTailleFormat - 1);
  return bEcrit(texte.data(), uint32_t(texte.size() * sizeof(wchar_t)), nullptr);
}

OXBOOL CFluxCommun::bEcritFormatListeA(const char* format, va_list arguments) {
  std::string texte;
  ox::AppendFormatted(texte, format ? format : "", arguments);
  if (texte.size() > size_t(kTailleFormat - 1)) texte.resize(kTailleFormat - 1);
  return bEcrit(texte.data(), uint32_t(texte.size()), nullptr);
}

namespace {

// Reads one line in blocks of 80 characters and puts the stream back just after the line's end.
template <typename Car>
OXBOOL LitLigne(IXStream& flux, Car* buffer, int32_t capacite, OXBOOL* coupe, DWORD drapeaux) {
  constexpr Car kCR = Car('\r'), kLF = Car('\n');
  constexpr int32_t kBloc = CFluxCommun::kBlocLigne;
  constexpr int64_t kTaille = sizeof(Car);
  if (coupe) *coupe = 0;
  if (buffer == nullptr || capacite <= 0) return 0;
  buffer[0] = Car(0);
  int32_t longueur = 0;
  const auto recule = [&](int32_t caracteres) {
    return caracteres <= 0 || flux.bPositionne(-caracteres * kTaille, ox::kStreamFromCurrent);
  };
  for (;;) {
    // The extra slot takes the one character read ahead when a full block ends with a CR and only
    // CR LF ends a line.
    Car bloc[kBloc + 1];
    uint32_t lus = 0;
    if (!flux.bLit(bloc, uint32_t(kBloc * kTaille), &lus)) return 0;
    int32_t n = int32_t(lus / kTaille);
    // The data ended. A line that filled the previous block exactly still comes back.
    if (n == 0) return longueur > 0 ? 1 : 0;
    const bool plein = n == kBloc;
    int32_t consommes = n;  // characters taken from the stream in this round
    int32_t fin = -1, longueurFin = 0;
    if (!(drapeaux & ox::kLineEndsOnlyWithCrLf)) {
      bool cr = false;
      for (int32_t i = 0; i < n; ++i) {
        if (bloc[i] != kCR) continue;
        cr = true;
        // With the CR at index 79 of a full block, 79 characters are kept and the next block
        // starts with that CR. plein was computed before n shrinks, so the loop still goes on.
        if (i == n - 1 && plein) {
          // Its LF may start the next block: read it again with the next block.
          if (!recule(1)) return 0;
          n = consommes = n - 1;
        } else {
          fin = i;
          longueurFin = (i + 1 < n && bloc[i + 1] == kLF) ? 2 : 1;
        }
        break;
      }
      if (!cr) {
        for (int32_t i = 0; i < n; ++i)
          if (bloc[i] == kLF) {
            fin = i;
            longueurFin = 1;
            break;
          }
      }
    } else {
      for (int32_t i = 0; i < n; ++i) {
        if (bloc[i] != kCR) continue;
        if (i + 1 < n) {
          if (bloc[i + 1] == kLF) {
            fin = i;
            longueurFin = 2;
            break;
          }
          continue;
        }
        // A short block means the data has ended: no LF can follow, and the CR stays in the line
        // as text.
        if (!plein) break;
        Car suivant = Car(0);
        uint32_t lu = 0;
        if (!flux.bLit(&suivant, uint32_t(kTaille), &lu)) return 0;
        if (lu == uint32_t(kTaille)) {
          bloc[n] = suivant;
          ++consommes;
          if (suivant == kLF) {
            fin = i;
            longueurFin = 2;
          } else {
            if (!recule(1)) return 0;
            --consommes;
          }
        }
        break;
      }
    }
    const int32_t morceau = fin >= 0 ? fin : n;
    // The >= keeps one place for the terminator. With a capacity of 10 and a block of 80
    // characters without a line end, 9 are kept and the stream moves back 71, so the next call
    // goes on with the tenth.
    if (longueur + morceau >= capacite) {
      const int32_t garde = capacite - 1 - longueur;
      std::memcpy(buffer + longueur, bloc, size_t(garde) * sizeof(Car));
      longueur = capacite - 1;
      buffer[longueur] = Car(0);
      if (coupe) *coupe = 1;
      return recule(consommes - garde) ? 1 : 0;
    }
    std::memcpy(buffer + longueur, bloc, size_t(morceau) * sizeof(Car));
    longueur += morceau;
    buffer[longueur] = Car(0);
    // For "ab", CR, LF, "cd" all 6 characters were taken, fin is 2 and longueurFin is 2, so the
    // stream moves back 2, to the "c".
    if (fin >= 0) return recule(consommes - (fin + longueurFin)) ? 1 : 0;
    if (!plein) return 1;
  }
}

}  // namespace

OXBOOL CFluxCommun::bLitLigneBase(wchar_t* buffer, int32_t capacity, OXBOOL* cut, DWORD flags) {
  return LitLigne(*this, buffer, capacity, cut, flags);
}

OXBOOL CFluxCommun::bLitLigneBaseA(char* buffer, int32_t capacity, OXBOOL* cut, DWORD flags) {
  return LitLigne(*this, buffer, capacity, cut, flags);
}

int32_t nLongueurChaine(const wchar_t* texte) { return texte ? int32_t(wcslen(texte)) : 0; }
int32_t nLongueurChaineA(const char* texte) { return texte ? int32_t(strlen(texte)) : 0; }
