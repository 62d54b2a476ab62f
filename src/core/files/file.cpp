/*
 * Wraps one Win32 handle and mirrors its file pointer in nPositionFichier, which reads, writes and
 * moves bring up to date, so asking for the position needs no system call. An operation typically
 * clears the previous error, calls the system and, on failure, returns through nEchec, which fills
 * the error object. Truncating, extending and copying are built from bPositionne, bLit and bEcrit,
 * and so move that same position. pszLitLigne adds a block buffer on top: between its calls the
 * position lies after the block read, not after the line returned, so other reads or moves must
 * not be mixed in carelessly.
 */
#include "core/files/file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <new>

#include "core/errors/error.h"
#include "core/files/block_copy.h"
#include "core/files/error_mode.h"
#include "core/files/file_system.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {
constexpr wchar_t kCR = L'\r';
constexpr wchar_t kLF = L'\n';
// The name information that NtQueryInformationFile fills: its length in bytes, then the name.
constexpr ULONG kTailleInfoNom = 524;
constexpr int kClasseNomFichier = 9;  // FileNameInformation
constexpr DWORD kTailleListeLecteurs = 519;

// Has the shape of the system's IO_STATUS_BLOCK. The union makes the first member as wide as a
// pointer, which puts information at the right offset in 64-bit builds too.
struct BlocEtatIo {
  union {
    LONG status;
    void* pointer;
  };
  ULONG_PTR information;
};
using PFN_NT_QUERY_INFORMATION_FILE = LONG(WINAPI*)(HANDLE, BlocEtatIo*, void*, ULONG, int);

// Win32 takes 64-bit offsets as two halves: 0x100000005 gives 5 from Bas and 1 from Haut.
DWORD Bas(uint64_t valeur) { return DWORD(valeur & 0xFFFFFFFFu); }
DWORD Haut(uint64_t valeur) { return DWORD(valeur >> 32); }
}  // namespace

CFichier::CFichier() = default;

// Ferme frees the shown name only when a file is open, so it is freed here as well for a file that
// was never opened. After Ferme has freed it the pointer is null, which free accepts.
CFichier::~CFichier() {
  Ferme();
  std::free(pLigne);
  std::free(m_pszNomAffiche);
}

// Bit 0 says whether the memory goes too. Without it only the destructor runs and the storage
// stays with the caller.
void CFichier::Detruit(uint32_t flags) {
  this->CFichier::~CFichier();
  if (flags & 1) ::operator delete(this);
}

void CFichier::EffaceErreur() {
  if (!Erreur().bVide()) Erreur().Reinitialise();
}

// Returns 0 so that a caller can report and fail in one statement. The last error is read before
// anything else, since the reporting calls may change it; code that sets its own error must do so
// before calling.
template <typename Lignes>
int32_t CFichier::nEchec(uint32_t message, bool erreurSysteme, Lignes lignes) {
  const DWORD code = GetLastError();
  CXError& erreur = Erreur();
  erreur.SetNiveau(ox::kErrorLevelFailure);
  erreur.FixeModule(&gstDescripteurModule, true);
  erreur.SetErreurSysteme(erreurSysteme ? int32_t(code) : 0);
  CXError::AjouteDebug(&erreur, L"##(IXStream)-Handle=<%p>##", hFichier.get());
  lignes();
  // Message 0 leaves the text out. bOuvre passes it for dispositions that have no message of their
  // own, such as CREATE_NEW.
  if (message != 0) CXError::SetMessage(&erreur, &gstDescripteurModule, message, pszNomAffiche());
  erreur.SetInfo(ox::kInfoFileName, pszNomAffiche());
  return 0;
}

OXBOOL CFichier::bOuvre(const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags,
                        OXBOOL* created) {
  EffaceErreur();
  if (created) *created = 0;
  // A handle still open would leak: the object keeps one file at a time.
  if (bEstOuvert()) Ferme();
  HANDLE handle = INVALID_HANDLE_VALUE;
  {
    // The guard ends with this block, before the failure is handled. Its destructor puts the last
    // error back, so GetLastError below still gives the code of CreateFileW.
    const ox::QuietFileErrors quiet;
    // A null or empty name keeps the stored path, which is how bRouvre opens the same file again.
    // The object's own path pointer is left out so that the path is not rebuilt from its own text.
    if (name != nullptr && name[0] != L'\0' && name != clChemin.psz()) clChemin.SetCheminComplet(name);
    nAccesFichier = access;
    const wchar_t* chemin = clChemin.psz();
    // Tries the existing file first, so that created is set only when the second call had to be
    // made. ERROR_ALREADY_EXISTS is what CreateFileW itself leaves behind when OPEN_ALWAYS finds
    // the file.
    if (disposition == OPEN_ALWAYS) {
      handle = CreateFileW(chemin, access, share, nullptr, OPEN_EXISTING, flags, nullptr);
      if (handle != INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_ALREADY_EXISTS);
      } else {
        handle = CreateFileW(chemin, access, share, nullptr, OPEN_ALWAYS, flags, nullptr);
        if (handle != INVALID_HANDLE_VALUE && created) *created = 1;
      }
    } else {
      handle = CreateFileW(chemin, access, share, nullptr, disposition, flags, nullptr);
    }
  }
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    uint32_t message = 0;
    if (disposition == CREATE_ALWAYS) message = ox::kMessageCreateFailed;
    if (disposition == OPEN_EXISTING) message = ox::kMessageOpenExistingFailed;
    if (disposition == OPEN_ALWAYS) message = ox::kMessageOpenAlwaysFailed;
    nEchec(message, true, [] {});
    // Reporting may have changed the last error; callers get back the code of the failed open.
    SetLastError(code);
    return 0;
  }
  hFichier.reset(handle);
  if (disposition == CREATE_ALWAYS && created) *created = 1;
  nPositionFichier = 0;
  return 1;
}

// The path stays, because bRouvre needs it after closing. The shown name goes, so later messages
// use the path until SetNomAffiche is called again.
void CFichier::Ferme() {
  if (!hFichier) return;
  hFichier.reset();
  nPositionFichier = 0;
  nAccesFichier = 0;
  std::free(m_pszNomAffiche);
  m_pszNomAffiche = nullptr;
}

OXBOOL CFichier::bRouvre(DWORD access, DWORD share, DWORD disposition, DWORD flags) {
  Ferme();
  return bOuvre(nullptr, access, share, disposition, flags, nullptr);
}

OXBOOL CFichier::bEcrit(const void* data, uint32_t count, uint32_t* written) {
  EffaceErreur();
  if (count == 0) {
    if (written) *written = 0;
    return 1;
  }
  DWORD ecrits = 0;
  const BOOL ok = WriteFile(hFichier.get(), data, count, &ecrits, nullptr);
  // Advances by what was really written, also on failure, to stay in step with the handle's own
  // pointer.
  nPositionFichier += ecrits;
  if (written) *written = ecrits;
  if (ok && ecrits == count) return 1;
  if (ok) SetLastError(ERROR_DISK_FULL);  // the system took only part of it
  return nEchec(ox::kMessageWriteFailed, true,
                [&] { CXError::AjouteDebug(&Erreur(), L"##(IXStream)-Access=<%x>##", unsigned(nAccesFichier)); });
}

// With 100 bytes asked and 40 left in the file, a caller that passes read gets success and 40.
// Without read the same call fails, and the position has still moved by 40. That failure carries
// no system error, because ReadFile itself succeeded.
OXBOOL CFichier::bLit(void* buffer, uint32_t count, uint32_t* read) {
  EffaceErreur();
  const bool exact = read == nullptr;
  auto* cible = static_cast<uint8_t*>(buffer);
  uint32_t total = 0, reste = count;
  BOOL ok = FALSE;
  for (;;) {
    DWORD lus = 0;
    ok = ReadFile(hFichier.get(), cible, reste, &lus, nullptr);
    total += lus;
    if (ok) break;
    const DWORD code = GetLastError();
    // These two codes lead to another attempt, for the remaining bytes and behind those already
    // received.
    if (code != ERROR_IO_PENDING && code != ERROR_SIGNAL_PENDING) break;
    cible += lus;
    reste -= lus;
    if (reste == 0) break;
  }
  if (read) *read = total;
  nPositionFichier += total;
  if (ok && (!exact || total == count)) return 1;
  return nEchec(ox::kMessageReadFailed, !ok, [&] {
    CXError::AjouteDebug(&Erreur(), L"##(IXStream)-bExact=<%d>##", exact ? 1 : 0);
    CXError::AjouteDebug(&Erreur(), L"##(IXStream)-A lire=<%u>, lu=<%u>##", unsigned(count), unsigned(total));
  });
}

OXBOOL CFichier::bPositionne(int64_t distance, int32_t origin) {
  EffaceErreur();
  LONG haut = LONG(Haut(uint64_t(distance)));
  // The low half 0xFFFFFFFF is both the failure mark and a valid result, as for position
  // 0x1FFFFFFFF. Only the last error tells them apart, so it must be cleared before the call.
  SetLastError(NO_ERROR);
  const DWORD bas = SetFilePointer(hFichier.get(), LONG(Bas(uint64_t(distance))), &haut, DWORD(origin));
  if (bas == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return nEchec(ox::kMessageSeekFailed);
  nPositionFichier = (uint64_t(uint32_t(haut)) << 32) | bas;
  return 1;
}

// Measures by moving to the end and back, so the handle's pointer really moves meanwhile. If the
// way back fails, the answer is -1 and the position stays at the end.
int64_t CFichier::nTaille() {
  const uint64_t position = nPositionFichier;
  if (!bPositionne(0, ox::kStreamFromEnd)) return -1;
  const uint64_t taille = nPositionFichier;
  if (!bPositionne(int64_t(position), ox::kStreamFromStart)) return -1;
  return int64_t(taille);
}

int64_t CFichier::nAllerALaFin() { return bPositionne(0, ox::kStreamFromEnd) ? int64_t(nPositionFichier) : -1; }

OXBOOL CFichier::bVideTampons() {
  EffaceErreur();
  return FlushFileBuffers(hFichier.get()) ? 1 : nEchec(ox::kMessageFlushFailed);
}

// From the end, a negative position cuts the tail: -10 on a file of 100 bytes leaves 90. The
// position ends at the new end of the file.
OXBOOL CFichier::bTronque(int64_t position, int32_t fromEnd) {
  EffaceErreur();
  if (fromEnd != 0 && fromEnd != 1) return 0;
  if (!bPositionne(position, fromEnd == 0 ? ox::kStreamFromStart : ox::kStreamFromEnd)) return 0;
  return SetEndOfFile(hFichier.get()) ? 1 : nEchec(ox::kMessageTruncateFailed);
}

OXBOOL CFichier::bAgrandit(int64_t count) {
  if (count <= 0) return count == 0 ? 1 : 0;  // nothing to add; a negative count is no extension
  // Writing one byte at the far end is enough to extend the file: with 100 bytes and a count of
  // 10, the zero goes to offset 109 and the size becomes 110.
  if (!bPositionne(count - 1, ox::kStreamFromEnd)) return 0;
  const uint8_t zero = 0;
  return bEcrit(&zero, 1, nullptr);
}

OXBOOL CFichier::bPreAlloue(uint64_t countNonSigne) {
  const int64_t count = int64_t(countNonSigne);
  if (!bTronque(count, 0)) return 0;
  // The file is already empty at this point and has no last byte to write; count - 1 below needs a
  // count of at least 1.
  if (count == 0) return 0;
  // Needs a privilege that callers seldom hold; the write below extends the file in any case.
  SetFileValidData(hFichier.get(), count);
  const uint8_t zero = 0;
  return bEcritA(uint64_t(count - 1), &zero, 1, nullptr);
}

OXBOOL CFichier::bCopieVers(IXStream* destination, int64_t count) {
  // A negative count means the rest of the file: size 100 at position 30 gives 70. nTaille puts
  // the position back, so the copy starts where the caller left it.
  if (count < 0) {
    const int64_t taille = nTaille();
    if (taille < 0) return 0;
    count = taille - int64_t(nPositionFichier);
  }
  return ox::bCopieParBlocs(*this, *destination, count, kTailleBloc) ? 1 : 0;
}

OXBOOL CFichier::bExtraitVersFichier(const wchar_t* name, uint64_t offset, int64_t count) {
  if (!bPositionne(int64_t(offset), ox::kStreamFromStart)) return 0;
  CFichier nouveau;
  if (!nouveau.bOuvre(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS, FILE_FLAG_RANDOM_ACCESS,
                      nullptr)) {
    Erreur().Affecte(nouveau.Erreur());
    return 0;
  }
  if (bCopieVers(&nouveau, count)) return 1;
  // A failed write is recorded in the new file's error object, a failed read in this one. The new
  // file's error is taken over only when this stream has none of its own.
  if (Erreur().bVide()) Erreur().Affecte(nouveau.Erreur());
  // The file must be closed first: it was opened without FILE_SHARE_DELETE, so Windows would
  // refuse to delete it. Its path remains available after closing.
  nouveau.Ferme();
  bSupprimeFichier(nouveau.pszChemin());
  return 0;
}

OXBOOL CFichier::bAjouteDepuisFichier(const wchar_t* name, uint64_t offset, int64_t count) {
  if (!bPositionne(0, ox::kStreamFromEnd)) return 0;
  CFichier source;
  if (!source.bOuvre(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS,
                     nullptr) ||
      !source.bPositionne(int64_t(offset), ox::kStreamFromStart)) {
    Erreur().Affecte(source.Erreur());
    return 0;
  }
  // A negative count appends everything from the offset to the source's end. Bytes appended before
  // a failure stay in this file.
  if (source.bCopieVers(this, count)) return 1;
  if (Erreur().bVide()) Erreur().Affecte(source.Erreur());
  return 0;
}

// LockFile does not wait: it fails at once when another handle holds the range. This form leaves
// the error object alone, while bVerrouille clears it and reports the failure.
OXBOOL CFichier::bVerrouillePlage(uint64_t offset, uint64_t length) {
  return LockFile(hFichier.get(), Bas(offset), Haut(offset), Bas(length), Haut(length));
}

OXBOOL CFichier::bDeverrouillePlage(uint64_t offset, uint64_t length) {
  return UnlockFile(hFichier.get(), Bas(offset), Haut(offset), Bas(length), Haut(length));
}

OXBOOL CFichier::bVerrouille(uint64_t offset, uint64_t length) {
  EffaceErreur();
  const int32_t resultat = bVerrouillePlage(offset, length);
  return resultat ? resultat : nEchec(ox::kMessageLockFailed);
}

OXBOOL CFichier::bDeverrouille(uint64_t offset, uint64_t length) {
  EffaceErreur();
  const int32_t resultat = bDeverrouillePlage(offset, length);
  return resultat ? resultat : nEchec(ox::kMessageUnlockFailed);
}

OXBOOL CFichier::bVerrouilleTout(OXBOOL lock, OXBOOL exclusive) {
  OVERLAPPED debut{};
  // Unlocking must name the same range as the lock, so the caller passes the same exclusive value
  // both times. The zeroed OVERLAPPED places the range at offset 0.
  const DWORD longueur = exclusive ? 2 : 1;
  if (!lock) {
    UnlockFileEx(hFichier.get(), 0, longueur, 0, &debut);
    return 1;
  }
  if (LockFileEx(hFichier.get(), exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, longueur, 0, &debut)) return 1;
  return nEchec(ox::kMessageLockFailed);
}

void CFichier::SetNomAffiche(const wchar_t* name) {
  std::free(m_pszNomAffiche);
  m_pszNomAffiche = name ? pszDupliqueTexte(name) : nullptr;
}

// The system gives the name of an open file without its drive, so the drive is found by comparing
// the volume serial number of the handle with that of the fixed drives. The output needs room for
// 260 characters and is written only on success.
OXBOOL CFichier::bCheminReel(wchar_t* output) {
  const wchar_t* chemin = clChemin.psz();
  if (bCheminUNC(chemin) || _wcsnicmp(chemin, L"\\\\?\\UNC\\", 8) == 0) return 0;
  const ox::LoadedModule ntdll(LoadLibraryW(L"NTDLL.dll"));
  if (!ntdll) return 0;
  const auto query = reinterpret_cast<PFN_NT_QUERY_INFORMATION_FILE>(
      reinterpret_cast<void*>(GetProcAddress(ntdll.get(), "NtQueryInformationFile")));
  if (!query) return 0;
  alignas(ULONG) uint8_t info[kTailleInfoNom + sizeof(wchar_t)] = {};
  BlocEtatIo etat{};
  if (query(hFichier.get(), &etat, info, kTailleInfoNom, kClasseNomFichier) < 0) return 0;
  ULONG octets = 0;
  std::memcpy(&octets, info, sizeof octets);
  const wchar_t* nom = reinterpret_cast<const wchar_t*>(info + sizeof(ULONG));
  // The length is in bytes and the name has no terminator. The limit is (524 - 4) / 2 = 260
  // characters, the room behind the length field.
  size_t unites = octets / sizeof(wchar_t);
  const size_t unitesMax = (kTailleInfoNom - sizeof(ULONG)) / sizeof(wchar_t);
  if (unites > unitesMax) unites = unitesMax;

  BY_HANDLE_FILE_INFORMATION fichier{};
  if (!GetFileInformationByHandle(hFichier.get(), &fichier)) return 0;
  wchar_t lecteurs[kTailleListeLecteurs + 1] = {};
  if (GetLogicalDriveStringsW(kTailleListeLecteurs, lecteurs) == 0) return 0;
  // The list is a run of terminated strings closed by an empty one: from "C:\" the step is 3 + 1
  // characters.
  for (const wchar_t* racine = lecteurs; *racine; racine += wcslen(racine) + 1) {
    const wchar_t lettre = wchar_t(towupper(racine[0]));
    if (lettre == L'A' || lettre == L'B' || nTypeLecteur(racine) != DRIVE_FIXED) continue;
    DWORD numero = 0;
    if (!GetVolumeInformationW(racine, nullptr, 0, &numero, nullptr, nullptr, nullptr, 0)) continue;
    if (numero != fichier.dwVolumeSerialNumber) continue;
    output[0] = racine[0];
    output[1] = L':';
    // Drive, colon and name within the 260 units of the output, terminator included.
    const size_t place = size_t(kTailleCheminReel) - 3;
    if (unites > place) unites = place;
    // The name starts with a backslash, so it follows the colon directly.
    wmemcpy(output + 2, nom, unites);
    output[2 + unites] = L'\0';
    return 1;
  }
  return 0;
}

bool CFichier::bLitBloc() {
  uint32_t lus = 0;
  if (!bLit(pLigne, kTailleBloc, &lus)) return false;
  const uint32_t unites = lus / sizeof(wchar_t);
  // Fits even after a full block, since the buffer is allocated one character larger than
  // kTailleBloc. The line search relies on this terminator to stop.
  pLigne[unites] = L'\0';
  pLigneCourante = pLigne;
  // A CR that ended the last block and this LF are one line end.
  if (m_bCRFinBloc && unites > 0 && pLigne[0] == kLF) ++pLigneCourante;
  m_bCRFinBloc = false;
  return unites > 0;
}

const wchar_t* CFichier::pszLitLigne(wchar_t* buffer, int32_t capacity, CChaine* longLine, const wchar_t* separator) {
  if (buffer == nullptr || capacity <= 0) return nullptr;
  buffer[0] = L'\0';
  if (pLigne == nullptr) {
    pLigne = static_cast<wchar_t*>(std::malloc(kTailleBloc + sizeof(wchar_t)));
    if (pLigne == nullptr) return nullptr;
    pLigne[0] = L'\0';
    pLigneCourante = pLigne;
    if (!bLitBloc()) return nullptr;
  }
  // The terminator marks the block as used up. The size is compared first, so the end of the file
  // gives null without another read.
  if (*pLigneCourante == L'\0') {
    const int64_t taille = nTaille();
    if (taille < 0 || int64_t(nPositionFichier) >= taille || !bLitBloc()) return nullptr;
  }
  const bool avecSeparateur = separator != nullptr && separator[0] != L'\0';
  int32_t longueur = 0;
  bool enLongue = false;
  for (;;) {
    wchar_t* debut = pLigneCourante;
    wchar_t* fin = nullptr;
    int32_t longueurFin = 0;
    if (avecSeparateur) {
      fin = wcsstr(debut, separator);
      longueurFin = int32_t(wcslen(separator));
    } else if ((fin = wcschr(debut, kCR)) != nullptr) {
      longueurFin = fin[1] == kLF ? 2 : 1;
    } else if ((fin = wcschr(debut, kLF)) != nullptr) {
      longueurFin = 1;
    }
    wchar_t* finMorceau = fin ? fin : debut + wcslen(debut);
    const int32_t n = int32_t(finMorceau - debut);
    // The strict comparison leaves room for the terminator: a capacity of 10 takes lines of up to
    // 9 characters.
    if (!enLongue && longueur + n < capacity) {
      wmemcpy(buffer + longueur, debut, size_t(n));
      longueur += n;
      buffer[longueur] = L'\0';
    } else if (!enLongue && longLine == nullptr) {
      // No room and no string for long lines: the buffer gets what fits, the next call the rest.
      const int32_t garde = capacity - 1 - longueur;
      wmemcpy(buffer + longueur, debut, size_t(garde));
      buffer[capacity - 1] = L'\0';
      pLigneCourante = debut + garde;
      return buffer;
    } else {
      // The string first takes what the buffer already holds, then this piece and the later ones.
      // With 6 characters in a buffer of 10 and a piece of 7, it gets 13, and the pointer returned
      // is the string's own.
      if (!enLongue) longLine->Affecte(buffer);
      enLongue = true;
      longLine->AjouteN(debut, n);
    }
    if (fin != nullptr) {
      // The CR was the block's last character, so whether an LF follows is known only after the
      // next block is read; bLitBloc then skips it.
      if (!avecSeparateur && longueurFin == 1 && fin[0] == kCR && fin[1] == L'\0') m_bCRFinBloc = true;
      pLigneCourante = fin + longueurFin;
      return enLongue ? longLine->psz() : buffer;
    }
    // The line goes on in the next block. No skipping of an LF is needed here, because a CR at the
    // end of a block would have ended the line above. A failed read gives null, and the part
    // collected so far is not returned.
    pLigneCourante = finMorceau;
    uint32_t lus = 0;
    if (!bLit(pLigne, kTailleBloc, &lus)) return nullptr;
    const uint32_t unites = lus / sizeof(wchar_t);
    pLigne[unites] = L'\0';
    pLigneCourante = pLigne;
    if (unites == 0) return enLongue ? longLine->psz() : buffer;  // a last line without an end
  }
}
