/*
 * Reads and writes the headers of element files and loads single elements on demand. Opening
 * checks the generic header, follows the chain of version blocks, picks the requested one and
 * loads its tables into pTailles and pValeurs; the element methods then compute sizes and
 * positions from those tables, so they need a successful bLitEntete first. Writing produces the
 * generic header, a count word and a single block, using the element count and tables already set
 * in the object. Most failures are described in the error object given by pclErreur() and returned
 * as false; a failed table allocation throws.
 */
#include "core/files/project_element_file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unordered_set>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

uint8_t ox::gnCodeProduit = 0;

namespace {
// One record of the size table: a byte, then the element's size as a 32-bit value, which
// nTailleElement reads at offset 1.
constexpr uint32_t kTailleRecordTaille = 5;
constexpr uint32_t kTailleRecordValeur = 8;
constexpr uint16_t kMajeureValeurs = 10;
constexpr uint32_t kTailleIdentifiant = 11;
constexpr uint16_t kVersionProgramme[5] = {22, 0, 475, 8, 0};
// The build identifier this library writes into element headers.
constexpr char kIdentifiantConstruction[] = "OX22-00475";
// Where the written table starts, counted from the block: link 8, size 4, version 4, table offset
// 8, word 8, minimum reader 4, program version 10 and identifier 11 make 57.
constexpr uint64_t kDecalageTableEcrit = 57;
// A major 1 block has its table right after the first five fields: 8 + 4 + 4 + 8 + 8 = 32.
constexpr uint64_t kDecalageTableMajeure1 = 32;
// The stored block size leaves out the 8-byte link but counts the 4 bytes of the element count: 57
// + 4 - 8 = 53. Each element adds a 5-byte and an 8-byte record, hence the step of 13.
constexpr uint32_t kBaseTailleBloc = 53;
constexpr uint32_t kPasTailleBloc = 13;
constexpr UINT kPageDeCode = 1252;

// Puts the value together byte by byte, lowest first, so the pointer needs no alignment.
uint32_t Lit32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Lit16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
void Ecrit32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Ecrit16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
std::wstring Nombre(uint32_t n) { return std::to_wstring(n); }
// Returns the caller's buffer so that the call can stand as an argument; the text lives no longer
// than that buffer.
wchar_t* Ligne(wchar_t* tampon, size_t taille, const wchar_t* format, uint32_t a, uint32_t b) {
  swprintf(tampon, taille, format, unsigned(a), unsigned(b));
  return tampon;
}
}  // namespace

const wchar_t* COXFile::pszNom() {
  const wchar_t* nom = pszChemin();
  return nom ? nom : L"";
}

void COXFile::Signale(int32_t niveau, const wchar_t* debug, uint32_t message, bool nom, const wchar_t* a1,
                      const wchar_t* a2, const wchar_t* a3) {
  CXError* erreur = pclErreur();
  // Without an error object the report is dropped; the callers still return false.
  if (erreur == nullptr) return;
  if (!erreur->bVide()) erreur->Reinitialise();
  erreur->FixeModule(&gstDescripteurModule, true);
  erreur->SetNiveau(niveau);
  erreur->SetErreurSysteme(0);
  if (debug) erreur->AjouteDebugTexte(debug);
  if (message) CXError::SetMessage(erreur, &gstDescripteurModule, message, a1, a2, a3);
  if (nom) erreur->SetInfo(ox::kInfoFileName, pszNom());
}

bool COXFile::bOuvreLecture(const wchar_t* nom) {
  if (!bOuvre(nom, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr))
    return false;
  uint64_t position = 0;
  if (bLitEntete(position)) return true;
  // Ferme is virtual: for an element file it also frees tables that were loaded before the
  // failure.
  Ferme();
  return false;
}

// Takes over the fields of a raw header except the signature and the type at offset 8, which
// bLitEnteteFichier judges itself.
void COXFile::CopieEntete(const uint8_t entete[20]) {
  nTailleEntete = Lit32(entete + 4);
  nSousVersionProduit = Lit16(entete + 12);
  nVersionProduit = entete[14];
  nCodeProduit = entete[15];
  nMotReserve = Lit16(entete + 16);
  nLangue = Lit16(entete + 18);
}

bool COXFile::bLitEnteteFichier(uint64_t& position) {
  uint8_t entete[ox::kTailleEnteteFichier];
  if (!bPositionne(int64_t(position), 0) || !bLit(entete, sizeof entete, nullptr)) return false;
  wchar_t ligne[160];
  const uint32_t signature = Lit32(entete);
  if (signature != ox::kSignatureFichier) {
    Signale(
        ox::kErrorLevelFailure,
        Ligne(ligne, 160, L"##(COXFile)-Signature geree=<%u>, signature lue=<%u>##", ox::kSignatureFichier, signature),
        ox::kMessageSignature, true, L"22.0", pszNom());
    return false;
  }
  CopieEntete(entete);
  const uint32_t type = Lit32(entete + 8);
  bool accepte = false;
  // A request of 0 takes any type, and the family takes the eight listed ones. In both cases the
  // type found replaces the request, so a later reading with the same object expects exactly that
  // type unless the request is set again.
  if (nTypeDemande == 0) {
    accepte = true;
    nTypeDemande = type;
  } else if (nTypeDemande == ox::kFamilleEltProjet) {
    for (const uint32_t membre : {2u, 8u, 18u, 20u, 258u, 259u, 260u, 261u}) accepte = accepte || type == membre;
    if (accepte) nTypeDemande = type;
  } else {
    accepte = bEstType(type);
  }
  if (!accepte) {
    Signale(ox::kErrorLevelFailure,
            Ligne(ligne, 160, L"##(COXFile)-Type demande=<%u>, type lu=<%u>##", nTypeDemande, type),
            ox::kMessageTypeFichier, true, pszNom());
    return false;
  }
  // The header may declare more than 20 bytes, but not fewer, since the 20 fixed ones have just
  // been used.
  if (nTailleEntete < ox::kTailleEnteteFichier) {
    Signale(ox::kErrorLevelFailure,
            Ligne(ligne, 160, L"##(COXFile)-Taille entete attendue=<%u>, Taille entete lue=<%u>##",
                  ox::kTailleEnteteFichier, nTailleEntete),
            ox::kMessageTailleEntete, true, pszNom());
    return false;
  }
  position += nTailleEntete;
  return true;
}

bool COXFile::bEcritEnteteFichier(uint64_t& position, uint8_t entete[20]) {
  // The family is a request and not a type a file can carry, so a concrete member is written in
  // its place.
  if (nTypeDemande == ox::kFamilleEltProjet) nTypeDemande = 2;
  nTailleEntete = ox::kTailleEnteteFichier;
  nVersionProduit = ox::kVersionProduit;
  nSousVersionProduit = 0;
  nLangue = GetUserDefaultLangID();
  Ecrit32(entete, ox::kSignatureFichier);
  Ecrit32(entete + 4, nTailleEntete);
  Ecrit32(entete + 8, nTypeDemande);
  Ecrit16(entete + 12, nSousVersionProduit);
  entete[14] = uint8_t(nVersionProduit);
  entete[15] = ox::gnCodeProduit;
  Ecrit16(entete + 16, nMotReserve);
  Ecrit16(entete + 18, nLangue);
  uint32_t ecrits = 0;
  if (!bPositionne(int64_t(position), 0)) return false;
  // Success is judged by the byte count alone. It starts at 0, so a write that fails without
  // setting it is caught as well.
  bEcrit(entete, ox::kTailleEnteteFichier, &ecrits);
  if (ecrits < ox::kTailleEnteteFichier) {
    wchar_t ligne[96];
    Signale(ox::kErrorLevelFailure,
            Ligne(ligne, 96, L"##(IXStream)-A ecrire=<%u>, ecrit=<%u>##", ox::kTailleEnteteFichier, ecrits),
            ox::kMessageEcritureEntete, true, pszNom());
    return false;
  }
  position += ox::kTailleEnteteFichier;
  return true;
}

CEltProjetFile::~CEltProjetFile() { LibereTables(); }

// The pointers are cleared because Ferme, the destructor and a new reading may each call this in
// turn, and freeing null does nothing. A null pTailles also makes nTailleElement answer 0.
void CEltProjetFile::LibereTables() {
  std::free(pTailles);
  std::free(pValeurs);
  pTailles = pValeurs = nullptr;
}

void CEltProjetFile::Ferme() {
  LibereTables();
  CEnveloppeObjet::Ferme();
}

// Reads exactly n bytes or fails. A short read adds its debug line without clearing the error
// object, so that bErreurBloc can carry the line over into the full report.
bool CEltProjetFile::bLitExact(void* tampon, uint32_t n) {
  uint32_t lus = 0;
  if (!bLit(tampon, n, &lus)) return false;
  if (lus == n) return true;
  wchar_t ligne[96];
  if (CXError* erreur = pclErreur())
    erreur->AjouteDebugTexte(Ligne(ligne, 96, L"##(CEltProjetFile)-Octet attendu=<%u>, octet lu=<%u>##", n, lus));
  return false;
}

bool CEltProjetFile::bLitEntete(uint64_t& position) {
  if (!bLitEnteteFichier(position)) return false;
  // The size is taken once here, before the chain is followed; the later bounds checks on links,
  // tables and elements compare with it.
  m_nTailleFichier = nTaille();
  uint8_t mot[4];
  if (!bLit(mot, 4, nullptr)) {
    Signale(ox::kErrorLevelMinor, nullptr, ox::kMessageLectureMot, false);
    return false;
  }
  nMotElements = Lit32(mot);
  nPositionChaine = position + 4;
  std::vector<uint64_t> blocs;
  if (!bLitChaineVersions(nPositionChaine, blocs)) return false;
  const uint32_t versions = uint32_t(blocs.size());
  if (nVersionDemandee > versions) {
    wchar_t ligne[96];
    Signale(
        ox::kErrorLevelMinor,
        Ligne(ligne, 96, L"##(CEltProjetFile)-Version demandee=<%u>, version max=<%u>##", nVersionDemandee, versions),
        ox::kMessageVersionAbsente, true, Nombre(nVersionDemandee).c_str());
    return false;
  }
  // The number found replaces the 0 and stays in the object, so a later reading asks for that
  // version and no longer for the newest.
  if (nVersionDemandee == 0) nVersionDemandee = versions;
  // The chain runs from the newest block to the oldest, while versions count from 1 for the
  // oldest. With three blocks, version 3 is blocs[0] and version 1 is blocs[2].
  return bLitBlocEntete(blocs[versions - nVersionDemandee]);
}

// Collects the start of each block by following the links. A zero link is the one successful end;
// every other way out of the loop reaches the error report below, and the blocks gathered so far
// are then of no use to the caller.
bool CEltProjetFile::bLitChaineVersions(uint64_t position, std::vector<uint64_t>& blocs) {
  bool ok = bPositionne(int64_t(position), 0);
  uint64_t courant = position;
  // Links can be one byte long, so a large file holds many blocks: they are looked up, not walked.
  std::unordered_set<uint64_t> vus;
  while (ok) {
    // A link back to a block already read, or out of the file, would never end or read elsewhere.
    ok = vus.insert(courant).second;
    if (!ok || int64_t(courant) < 0 || int64_t(courant + 8) > m_nTailleFichier) break;
    blocs.push_back(courant);
    uint8_t lien[8];
    if (!bLitExact(lien, 8)) break;
    int64_t decalage = 0;
    std::memcpy(&decalage, lien, 8);
    if (decalage == 0) return true;
    // A link is signed and relative to the start of its own block. The sum must neither pass
    // INT64_MAX nor fall below 0; adding 1 before the negation keeps it defined for the smallest
    // 64-bit value. From 24, a link of -24 is accepted and leads to 0, while -25 is refused.
    if ((decalage > 0 && courant > uint64_t(INT64_MAX) - uint64_t(decalage)) ||
        (decalage < 0 && uint64_t(-(decalage + 1)) >= courant))
      break;
    courant = uint64_t(int64_t(courant) + decalage);
    // Reading the link has moved the stream 8 bytes past the block's start, so these are taken
    // off: from a block at 24 with a link of 100, the stream is at 32 and moves by 92 to 124.
    ok = bPositionne(decalage - 8, 1);
  }
  Signale(ox::kErrorLevelMinor, nullptr, ox::kMessageChaineVersions, true, pszNom());
  return false;
}

// Reports an unreadable block by naming the product and version from the generic header, which
// must therefore have been read before. It returns false in every case, so callers can return its
// result directly.
bool CEltProjetFile::bErreurBloc(const wchar_t* debug) {
  const wchar_t* produit = L"OMBRIX";
  switch (nCodeProduit) {
    case 6:
      produit = L"OMBRIX Mobile";
      break;
    case 15:
      produit = L"OZ Cloud";
      break;
    case 20:
      produit = L"OXEtat Utilisateur";
      break;
    case 30:
      produit = L"TALNOR";
      break;
    default:
      break;
  }
  CXError* erreur = pclErreur();
  if (erreur == nullptr) return false;
  // Debug lines of the failed reads stay; the rest of the object starts again.
  const std::wstring lignes = erreur->pszDebug.psz ? std::wstring(erreur->pszDebug.psz) : std::wstring();
  if (!erreur->bVide()) erreur->Reinitialise();
  erreur->FixeModule(&gstDescripteurModule, true);
  erreur->SetNiveau(ox::kErrorLevelMinor);
  if (!lignes.empty()) erreur->AjouteDebugTexte(lignes.c_str());
  if (debug) erreur->AjouteDebugTexte(debug);
  const std::wstring version = Nombre(nVersionProduit), sousVersion = Nombre(nSousVersionProduit);
  if (nSousVersionProduit == 0)
    CXError::SetMessage(erreur, &gstDescripteurModule, ox::kMessageProduit, produit, version.c_str());
  else
    CXError::SetMessage(erreur, &gstDescripteurModule, ox::kMessageProduitSousVersion, produit, version.c_str(),
                        sousVersion.c_str());
  CXError::AjouteMessage(erreur, &gstDescripteurModule, ox::kMessageEnteteIllisible);
  erreur->SetInfo(ox::kInfoFileName, pszNom());
  return false;
}

// Reads one block's fields in file order, then its tables. The reads follow one another without
// seeking up to the table, so adding, dropping or moving one shifts all those after it.
bool CEltProjetFile::bLitBlocEntete(uint64_t position) {
  nPositionBloc = position;
  wchar_t ligne[160];
  uint8_t mots[8];
  // The first 8 bytes are the link, already followed by bLitChaineVersions.
  if (!bPositionne(int64_t(position + 8), 0) || !bLitExact(mots, 8)) return bErreurBloc(nullptr);
  nTailleBloc = Lit32(mots);
  const uint32_t version = Lit32(mots + 4);
  // The low half is the minor version and the high half the major: 0x00110000 gives major 17,
  // minor 0.
  nVersionMineure = uint16_t(version);
  nVersionMajeure = uint16_t(version >> 16);
  if (nVersionMajeure == 0)
    return bErreurBloc(
        Ligne(ligne, 160, L"##(CEltProjetFile)-Version entete majeure attendu=<%u>, Version entete majeure lu=<%u>##",
              ox::kVersionEnteteMax >> 16, nVersionMajeure));
  uint8_t huit[8];
  if (!bLitExact(huit, 8)) return bErreurBloc(nullptr);
  uint64_t decalage = 0;
  std::memcpy(&decalage, huit, 8);
  // For major 1 the stored offset is ignored and the fixed one used.
  if (nVersionMajeure == 1) decalage = kDecalageTableMajeure1;
  if (!bLitExact(huit, 8)) return bErreurBloc(nullptr);
  std::memcpy(&nMotBloc, huit, 8);
  // Cleared first, because versions 1.0 and 2.0 do not carry these fields and values from an
  // earlier block would otherwise remain.
  std::memset(nVersionProgramme, 0, sizeof nVersionProgramme);
  std::memset(szIdentifiant, 0, sizeof szIdentifiant);
  if (nVersionMajeure > 2 || nVersionMineure >= 1) {
    uint8_t lecteur[4];
    if (!bLitExact(lecteur, 4)) return bErreurBloc(nullptr);
    const uint32_t minimum = Lit32(lecteur);
    // Both are compared as whole 32-bit values, which orders them by major and then minor version.
    // With the default values, a block written here asks for 0x00108000 and is accepted by a
    // reader at 0x00110000.
    if (minimum > nVersionMax)
      return bErreurBloc(
          Ligne(ligne, 160, L"##(CEltProjetFile)-Version entete majeure attendu=<%u>, Version entete majeure lu=<%u>##",
                minimum, nVersionMax));
    uint8_t programme[10];
    if (!bLitExact(programme, 10)) return bErreurBloc(nullptr);
    for (int i = 0; i < 5; ++i) nVersionProgramme[i] = Lit16(programme + 2 * i);
    char identifiant[kTailleIdentifiant];
    if (!bLitExact(identifiant, kTailleIdentifiant)) return bErreurBloc(nullptr);
    // The identifier is converted only when its last byte is the ending zero; otherwise
    // szIdentifiant stays empty, as it also does if the converted text does not end in its last
    // place.
    if (identifiant[kTailleIdentifiant - 1] == 0) {
      MultiByteToWideChar(kPageDeCode, 0, identifiant, int(kTailleIdentifiant), szIdentifiant, int(kTailleIdentifiant));
      if (szIdentifiant[kTailleIdentifiant - 1] != 0) std::memset(szIdentifiant, 0, sizeof szIdentifiant);
    }
  }
  // The table and the elements must lie inside the file.
  if (decalage > uint64_t(m_nTailleFichier) || position + decalage + 4 > uint64_t(m_nTailleFichier))
    return bErreurBloc(nullptr);
  nPositionTable = position + decalage;
  uint8_t compte[4];
  if (!bPositionne(int64_t(nPositionTable), 0) || !bLitExact(compte, 4)) return bErreurBloc(nullptr);
  const uint32_t n = Lit32(compte);
  const uint64_t parElement = kTailleRecordTaille + (nVersionMajeure >= kMajeureValeurs ? kTailleRecordValeur : 0);
  const uint64_t reste = uint64_t(m_nTailleFichier) - (nPositionTable + 4);
  // The count is checked before anything is allocated, so a damaged one cannot ask for more memory
  // than the rest of the file could fill. With major 17, 100 elements need 1300 bytes after the
  // count. A block without elements is refused.
  if (n == 0 || uint64_t(n) * parElement > reste) return bErreurBloc(nullptr);
  LibereTables();
  pTailles = static_cast<uint8_t*>(std::malloc(size_t(n) * kTailleRecordTaille));
  if (pTailles == nullptr) throw std::bad_alloc();
  if (!bLitExact(pTailles, n * kTailleRecordTaille)) return bErreurBloc(nullptr);
  if (nVersionMajeure >= kMajeureValeurs) {
    pValeurs = static_cast<uint8_t*>(std::malloc(size_t(n) * kTailleRecordValeur));
    if (pValeurs == nullptr) throw std::bad_alloc();
    if (!bLitExact(pValeurs, n * kTailleRecordValeur)) return bErreurBloc(nullptr);
  }
  nElements = n;
  nMotBloc = 0;
  return true;
}

// Gives 0 for an index out of range or when no table is loaded, so 0 does not tell an empty
// element from a missing one. For index 2 the size is at bytes 11 to 14 of the table.
uint32_t CEltProjetFile::nTailleElement(int32_t index) const {
  if (pTailles == nullptr || index < 0 || index >= int32_t(nElements)) return 0;
  return Lit32(pTailles + size_t(index) * kTailleRecordTaille + 1);
}

// Elements lie one after another behind the block, in index order, so the position is the sum of
// the sizes before it and takes longer to find as the index grows. With a block at 24 and two
// elements, nTailleBloc is 79 and the first element is at 24 + 8 + 79 = 111; if it has 10 bytes,
// the second is at 121.
uint64_t CEltProjetFile::nPositionElement(int32_t index) const {
  uint64_t position = nPositionBloc + 8 + nTailleBloc;
  for (int32_t i = 0; i < index; ++i) position += nTailleElement(i);
  return position;
}

bool CEltProjetFile::bLitElement(int32_t index, CFluxMemoire& flux) {
  const uint32_t taille = nTailleElement(index);
  const uint64_t position = nPositionElement(index);
  uint32_t lus = 0;
  // Two flags tell the failures apart: both false means the element passes the end of the file,
  // lectureEchouee means the read itself failed, and ok with a smaller count means it came short.
  bool ok = false, lectureEchouee = false;
  // An element that would pass the end of the file is refused before anything is allocated for it, as a read
  // that comes short.
  if (position + taille <= uint64_t(m_nTailleFichier)) {
    flux.Alloue(taille);
    ok = taille == 0 || bLitA(position, flux.pDonnees(), taille, &lus);
    lectureEchouee = !ok;
    if (ok && taille == 0) return true;
  }
  if (ok && lus == taille) {
    // Rewound so that the element's own reader starts at its first byte.
    flux.Positionne(0, ox::kSeekFromStart);
    return true;
  }
  // Only a read that came short says how many bytes it got.
  wchar_t ligne[96];
  const wchar_t* debug = lectureEchouee
                             ? nullptr
                             : Ligne(ligne, 96, L"##(CEltProjetFile)-Octet attendu=<%u>, octet lu=<%u>##", taille, lus);
  Signale(ox::kErrorLevelMinor, debug, ox::kMessageElementIllisible, true, Nombre(uint32_t(index)).c_str());
  return false;
}

// Writes a file with a single version. nElements must be set before the call, and a table that is
// already allocated must hold that many records, since it is written as it stands.
bool CEltProjetFile::bEcritEntete(uint64_t& position) {
  uint8_t entete[ox::kTailleEnteteFichier];
  if (!bEcritEnteteFichier(position, entete)) return false;
  uint8_t un[4];
  Ecrit32(un, 1);
  // Written without seeking: the generic header has just left the stream at the place of this
  // word.
  if (!bEcrit(un, 4, nullptr)) {
    Signale(ox::kErrorLevelMinor, nullptr, ox::kMessageEcritureEntete, false);
    return false;
  }
  nMotElements = 1;
  nPositionChaine = position + 4;
  nMotBloc = 0;
  return bEcritBlocEntete(nPositionChaine);
}

bool CEltProjetFile::bEcritBlocEntete(uint64_t position) {
  nPositionBloc = position;
  const uint32_t n = nElements;
  // The zeros are meaningful: bytes 0 to 7 are the link, and a zero link ends the chain when the
  // file is read.
  std::vector<uint8_t> bloc(57, 0);
  nTailleBloc = kBaseTailleBloc + kPasTailleBloc * n;
  Ecrit32(bloc.data() + 8, nTailleBloc);
  Ecrit32(bloc.data() + 12, nVersionMax);
  // The offset field has 8 bytes, lowest first; 57 fits in the first and the others are already
  // zero.
  bloc[16] = uint8_t(kDecalageTableEcrit);
  Ecrit32(bloc.data() + 32, nVersionLecteur);
  for (int i = 0; i < 5; ++i) Ecrit16(bloc.data() + 36 + 2 * i, kVersionProgramme[i]);
  // The copy includes the ending zero, 11 bytes in all, so it fills the block up to byte 56, and
  // bLitBlocEntete finds the zero it tests for.
  std::memcpy(bloc.data() + 46, kIdentifiantConstruction, sizeof kIdentifiantConstruction);
  nPositionTable = position + kDecalageTableEcrit;
  // A missing table is written as zeros. One record more than needed is allocated because a
  // request for 0 bytes may return null, which would be taken for a lack of memory.
  if (pTailles == nullptr) pTailles = static_cast<uint8_t*>(std::calloc(size_t(n) + 1, kTailleRecordTaille));
  if (pValeurs == nullptr) pValeurs = static_cast<uint8_t*>(std::calloc(size_t(n) + 1, kTailleRecordValeur));
  if (pTailles == nullptr || pValeurs == nullptr) throw std::bad_alloc();
  uint8_t compte[4];
  Ecrit32(compte, n);
  if (!bPositionne(int64_t(position), 0) || !bEcrit(bloc.data(), uint32_t(bloc.size()), nullptr) ||
      !bEcrit(compte, 4, nullptr) || !bEcrit(pTailles, n * kTailleRecordTaille, nullptr) ||
      !bEcrit(pValeurs, n * kTailleRecordValeur, nullptr))
    return false;
  // Once written, the copies in memory are filled with 0xFF and no longer match the file:
  // nTailleElement then gives 0xFFFFFFFF for a valid index until the table is filled again.
  std::memset(pTailles, 0xFF, size_t(n) * kTailleRecordTaille);
  std::memset(pValeurs, 0xFF, size_t(n) * kTailleRecordValeur);
  return true;
}
