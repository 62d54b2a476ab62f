#include "core/files/memory_file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "core/errors/error.h"

namespace {
constexpr uint32_t kPasCroissance = 4096;
}

CFichierMemoire::CFichierMemoire() { m_sNom.Affecte(L""); }

CFichierMemoire::~CFichierMemoire() { LibereTampon(); }

void CFichierMemoire::Detruit(uint32_t flags) {
  this->CFichierMemoire::~CFichierMemoire();
  if (flags & 1) ::operator delete(this);
}

int32_t CFichierMemoire::nEchec(const wchar_t* raison) {
  CXError& erreur = Erreur();
  erreur.SetNiveau(ox::kErrorLevelFailure);
  erreur.FixeModule(&gstDescripteurModule, true);
  CXError::AjouteDebug(&erreur, L"##(CFichierMemoire)-%s##", raison);
  if (!m_sNom.bVide()) erreur.SetInfo(ox::kInfoFileName, m_sNom.psz());
  return 0;
}

OXBOOL CFichierMemoire::bEstOuvert() {
  return m_nEtat == ox::kMemoryFileOpenOwn || m_nEtat == ox::kMemoryFileOpenAttached;
}

DWORD CFichierMemoire::nAcces() {
  const bool lecture = m_nAcces & ox::kMemoryFileRead, ecriture = m_nAcces & ox::kMemoryFileWrite;
  if (lecture && ecriture) return GENERIC_READ | GENERIC_WRITE;
  if (lecture) return GENERIC_READ;
  if (ecriture) return GENERIC_WRITE;
  return 0;
}

void CFichierMemoire::LibereTampon() {
  if (m_nAcces & ox::kMemoryFileOwnsBlock) std::free(m_pDebut);
  m_pDebut = m_pPosition = nullptr;
  m_nTaille = m_nCapacite = 0;
  m_nAcces = 0;
  m_nEtat = ox::kMemoryFileClosed;
}

OXBOOL CFichierMemoire::bAttacheTampon(const void* data, uint32_t size) {
  if (m_nEtat != ox::kMemoryFileClosed) return nEchec(L"Attach while open");
  LibereTampon();
  m_pDebut = m_pPosition = static_cast<uint8_t*>(const_cast<void*>(data));
  m_nTaille = size;
  m_nEtat = ox::kMemoryFileAttached;
  return 1;
}

OXBOOL CFichierMemoire::bOuvre(const wchar_t* name, DWORD access, DWORD, DWORD disposition, DWORD, OXBOOL* created) {
  if (!Erreur().bVide()) Erreur().Reinitialise();
  if (created) *created = 0;
  m_sNom.Affecte(name ? name : L"");
  uint8_t acces = 0;
  if (access & GENERIC_READ) acces |= ox::kMemoryFileRead;
  if (access & GENERIC_WRITE) acces |= ox::kMemoryFileWrite;
  if (disposition == OPEN_EXISTING) {
    if (m_nEtat != ox::kMemoryFileAttached) return nEchec(L"No block to open");
    m_nAcces = acces | ox::kMemoryFileOnAttached;
    m_pPosition = m_pDebut;
    m_nEtat = ox::kMemoryFileOpenAttached;
    return 1;
  }
  if (disposition == CREATE_ALWAYS || disposition == CREATE_NEW) {
    if (bEstOuvert()) Ferme();
    LibereTampon();
    m_nAcces = acces | ox::kMemoryFileOwnsBlock | ox::kMemoryFileSeekGrows;
    m_nEtat = ox::kMemoryFileOpenOwn;
    if (created) *created = 1;
    return 1;
  }
  return nEchec(L"Unsupported disposition");
}

void CFichierMemoire::Ferme() {
  if (m_nAcces & ox::kMemoryFileOwnsBlock) {
    LibereTampon();
    return;
  }
  m_nEtat = ox::kMemoryFileClosed;
  m_pDebut = m_pPosition = nullptr;
  m_nTaille = 0;
  m_nAcces = 0;
}

bool CFichierMemoire::bAgranditBloc(uint32_t taille) {
  if (taille <= m_nCapacite) {
    if (taille > m_nTaille) {
      std::memset(m_pDebut + m_nTaille, 0, taille - m_nTaille);
      m_nTaille = taille;
    }
    return true;
  }
  const uint32_t capacite = taille + kPasCroissance < taille ? taille : taille + kPasCroissance;
  const uint32_t position = uint32_t(m_pPosition - m_pDebut);
  auto* bloc = static_cast<uint8_t*>(std::realloc(m_pDebut, capacite));
  if (bloc == nullptr) return false;
  std::memset(bloc + m_nTaille, 0, capacite - m_nTaille);
  m_pDebut = bloc;
  m_pPosition = bloc + position;
  m_nCapacite = capacite;
  m_nTaille = taille;
  return true;
}

OXBOOL CFichierMemoire::bEcrit(const void* data, uint32_t count, uint32_t* written) {
  if (written) *written = 0;
  if (!bEstOuvert() || !(m_nAcces & ox::kMemoryFileWrite)) return nEchec(L"Not open for writing");
  if (count == 0) return 1;
  const uint64_t position = nPosition();
  const uint64_t fin = position + count;
  uint32_t place = count;
  if (fin > m_nTaille) {
    if ((m_nAcces & ox::kMemoryFileOwnsBlock) && fin <= UINT32_MAX) {
      if (!bAgranditBloc(uint32_t(fin))) return nEchec(L"Out of memory");
    } else {
      place = uint32_t(m_nTaille - position);
    }
  }
  std::memcpy(m_pPosition, data, place);
  m_pPosition += place;
  if (written) *written = place;
  return place == count ? 1 : nEchec(L"Write past the end of the block");
}

OXBOOL CFichierMemoire::bLit(void* buffer, uint32_t count, uint32_t* read) {
  if (read) *read = 0;
  if (!bEstOuvert() || !(m_nAcces & ox::kMemoryFileRead)) return nEchec(L"Not open for reading");
  const uint32_t reste = m_nTaille - uint32_t(nPosition());
  uint32_t n = count;
  if (count > reste) {
    if (read == nullptr) return nEchec(L"Read past the end");
    n = reste;
  }
  if (n > 0) std::memcpy(buffer, m_pPosition, n);
  m_pPosition += n;
  if (read) *read = n;
  return 1;
}

OXBOOL CFichierMemoire::bPositionne(int64_t distance, int32_t origin) {
  if (!bEstOuvert()) return nEchec(L"Not open");
  int64_t base = 0;
  if (origin == ox::kStreamFromCurrent) base = int64_t(nPosition());
  if (origin == ox::kStreamFromEnd) base = m_nTaille;
  if (origin < ox::kStreamFromStart || origin > ox::kStreamFromEnd) return nEchec(L"Invalid origin");
  const int64_t cible = base + distance;
  if (cible < 0) return nEchec(L"Seek before the start");
  if (cible > int64_t(m_nTaille)) {
    if (!(m_nAcces & ox::kMemoryFileSeekGrows) || cible > int64_t(UINT32_MAX) || !bAgranditBloc(uint32_t(cible)))
      return nEchec(L"Seek past the end");
  }
  m_pPosition = m_pDebut + cible;
  return 1;
}

OXBOOL CFichierMemoire::bCopieVers(IXStream* destination, int64_t count) {
  const int64_t reste = int64_t(m_nTaille) - int64_t(nPosition());
  if (count < 0 || count > reste) count = reste;
  if (count <= 0) return 1;
  if (!destination->bEcrit(m_pPosition, uint32_t(count), nullptr)) return 0;
  m_pPosition += count;
  return 1;
}

CFichierMemoireTampon::~CFichierMemoireTampon() {
  // The buffer goes before the file that points into it.
  Ferme();
  LibereTampon();
}

void CFichierMemoireTampon::Detruit(uint32_t flags) {
  this->CFichierMemoireTampon::~CFichierMemoireTampon();
  if (flags & 1) ::operator delete(this);
}

bool CFichierMemoireTampon::bOuvreCopie(const void* data, uint32_t size) {
  Ferme();
  LibereTampon();
  m_tampon.AffecteOctets(data, size);
  return bAttacheTampon(m_tampon.pOctets(), m_tampon.nTaille()) &&
         bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr);
}
