#include "core/files/memory_file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/files/block_copy.h"
namespace {
constexpr uint32_t kBlocCopie = 512;
}

CFichierMemoire::CFichierMemoire() { m_sNom.Affecte(L""); }

CFichierMemoire::~CFichierMemoire() { LibereTampon(); }

void CFichierMemoire::Detruit(uint32_t flags) {
  this->CFichierMemoire::~CFichierMemoire();
  if (flags & 1) ::operator delete(this);
}

void CFichierMemoire::SetNom(const wchar_t* nom) { m_sNom.Affecte(nom ? nom : L""); }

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
  if (!(m_nAcces & ox::kMemoryFileOwnsBlock) || m_pDebut == nullptr) return;
  std::free(m_pDebut);
  m_pDebut = m_pPosition = nullptr;
  m_nTaille = m_nCapacite = 0;
}

OXBOOL CFichierMemoire::bAttacheTampon(const void* data, uint32_t size) {
  if (m_nEtat != ox::kMemoryFileClosed) return 0;
  LibereTampon();
  m_nAcces = 0;
  m_pDebut = m_pPosition = static_cast<uint8_t*>(const_cast<void*>(data));
  m_nTaille = size;
  m_nCapacite = 0;
  m_nEtat = ox::kMemoryFileAttached;
  return 1;
}

OXBOOL CFichierMemoire::bOuvre(const wchar_t* name, DWORD access, DWORD, DWORD disposition, DWORD, OXBOOL* created) {
  SetNom(name);
  if (disposition == CREATE_ALWAYS) {
    LibereTampon();
    m_pDebut = m_pPosition = nullptr;
    m_nTaille = m_nCapacite = 0;
  }
  uint8_t acces = 0;
  if (access == GENERIC_READ)
    acces = ox::kMemoryFileRead;
  else if (access == (GENERIC_READ | GENERIC_WRITE))
    acces = ox::kMemoryFileRead | ox::kMemoryFileWrite;
  else if (access == GENERIC_WRITE)
    acces = ox::kMemoryFileWrite;
  else
    return 0;
  if (disposition == CREATE_ALWAYS) {
    m_nAcces = acces | ox::kMemoryFileOwnsBlock;
    m_nEtat = ox::kMemoryFileOpenOwn;
    if (created) *created = 1;
    return 1;
  }
  if (disposition != OPEN_EXISTING || m_nEtat != ox::kMemoryFileAttached) return 0;
  m_nAcces = acces | ox::kMemoryFileOnAttached;
  m_pPosition = m_pDebut;
  m_nEtat = ox::kMemoryFileOpenAttached;
  if (created) *created = 0;
  return 1;
}

void CFichierMemoire::Ferme() { m_nEtat = ox::kMemoryFileClosed; }

bool CFichierMemoire::bAgranditBloc(uint32_t taille) {
  const uint32_t position = uint32_t(m_pPosition - m_pDebut);
  if (taille > m_nCapacite) {
    // Room to spare, so that a run of small writes does not reallocate each time.
    uint64_t capacite = uint64_t(taille) + taille / 2 + 64;
    if (capacite > UINT32_MAX) capacite = taille;
    auto* bloc = static_cast<uint8_t*>(std::realloc(m_pDebut, size_t(capacite)));
    if (bloc == nullptr) return false;
    m_pDebut = bloc;
    m_nCapacite = uint32_t(capacite);
  }
  if (taille > m_nTaille) std::memset(m_pDebut + m_nTaille, 0, taille - m_nTaille);
  m_nTaille = taille;
  m_pPosition = m_pDebut + position;
  return true;
}

OXBOOL CFichierMemoire::bEcrit(const void* data, uint32_t count, uint32_t* written) {
  if (!bEstOuvert() || !(m_nAcces & ox::kMemoryFileWrite)) return 0;
  const uint64_t position = nPosition();
  uint32_t n = count;
  if (position + count > m_nTaille) {
    if (m_nAcces & ox::kMemoryFileOwnsBlock) {
      if (position + count > UINT32_MAX || !bAgranditBloc(uint32_t(position + count))) return 0;
    } else if (written != nullptr) {
      n = uint32_t(m_nTaille - position);
    } else {
      return 0;
    }
  }
  if (n > 0) std::memcpy(m_pPosition, data, n);
  m_pPosition += n;
  if (written) *written = n;
  return 1;
}

OXBOOL CFichierMemoire::bLit(void* buffer, uint32_t count, uint32_t* read) {
  if (!bEstOuvert() || !(m_nAcces & ox::kMemoryFileRead)) return 0;
  const uint32_t reste = m_nTaille - uint32_t(nPosition());
  uint32_t n = count;
  if (count > reste) {
    if (read == nullptr) return 0;
    n = reste;
  }
  if (n > 0) std::memcpy(buffer, m_pPosition, n);
  m_pPosition += n;
  if (read) *read = n;
  return 1;
}

OXBOOL CFichierMemoire::bPositionne(int64_t distance, int32_t origin) {
  int64_t cible = 0;
  if (origin == ox::kStreamFromStart)
    cible = int64_t(uint32_t(distance));
  else if (origin == ox::kStreamFromCurrent)
    cible = int64_t(nPosition()) + distance;
  else if (origin == ox::kStreamFromEnd)
    cible = int64_t(m_nTaille) - (distance > 0 ? distance : -distance);  // back from the end either way
  if (cible < 0) return 0;
  if (cible > int64_t(m_nTaille)) {
    if (!(m_nAcces & ox::kMemoryFileSeekGrows) || cible > int64_t(UINT32_MAX) || !bAgranditBloc(uint32_t(cible)))
      return 0;
  }
  m_pPosition = m_pDebut + cible;
  return 1;
}

OXBOOL CFichierMemoire::bCopieVers(IXStream* destination, int64_t count) {
  if (count < 0) count = int64_t(m_nTaille) - int64_t(nPosition());
  return ox::bCopieParBlocs(*this, *destination, count, kBlocCopie) ? 1 : 0;
}

CFichierMemoireTampon::~CFichierMemoireTampon() {
  // The file points into the buffer: it lets go of it first.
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

CFluxFournisseur::CFluxFournisseur(IFournisseurBlocs* fournisseur, const wchar_t* nom1, const wchar_t* nom2)
    : m_fournisseur(fournisseur) {
  m_sNom1.Affecte(nom1 ? nom1 : L"");
  m_sNom2.Affecte(nom2 ? nom2 : L"");
}

void CFluxFournisseur::Detruit(uint32_t flags) {
  this->CFluxFournisseur::~CFluxFournisseur();
  if (flags & 1) ::operator delete(this);
}

OXBOOL CFluxFournisseur::bOuvre(const wchar_t* name, DWORD access, DWORD, DWORD disposition, DWORD, OXBOOL* created) {
  if (created) *created = 0;
  if (m_nEtat != ox::kMemoryFileClosed) return 0;
  SetNom(name);
  if (disposition != OPEN_EXISTING) return 0;
  m_nEtat = ox::kMemoryFileAttached;
  // Nothing of an earlier opening is kept: a block the provider handed over then may be gone, and a fetch that
  // fails must leave the stream unreadable.
  m_nAcces = 0;
  m_pDebut = m_pPosition = nullptr;
  m_nTaille = 0;
  if (access == GENERIC_READ) {
    const void* data = nullptr;
    uint32_t taille = 0;
    if (m_fournisseur == nullptr || !m_fournisseur->bFournit(m_sNom1.pszOuVide(), m_sNom2.pszOuVide(), &data, &taille))
      return 0;
    m_nAcces = ox::kMemoryFileRead;
    m_pDebut = m_pPosition = static_cast<uint8_t*>(const_cast<void*>(data));
    m_nTaille = taille;
    return 1;
  }
  if (access == GENERIC_WRITE) {
    m_nAcces = ox::kMemoryFileWrite;
    return 1;
  }
  return 0;
}

OXBOOL CFluxFournisseur::bEcrit(const void* data, uint32_t count, uint32_t* written) {
  if (m_nEtat != ox::kMemoryFileAttached || !(m_nAcces & ox::kMemoryFileWrite)) return 0;
  const bool ok = m_fournisseur && m_fournisseur->bStocke(m_sNom1.pszOuVide(), m_sNom2.pszOuVide(), data, count);
  if (written) *written = ok ? count : 0;
  return ok ? 1 : 0;
}

OXBOOL CFluxFournisseur::bLitA(uint64_t position, void* buffer, uint32_t count, uint32_t* read) {
  if (position != nPosition() && !bPositionne(int64_t(position), ox::kStreamFromStart)) return 0;
  return bLit(buffer, count, read);
}

OXBOOL CFluxFournisseur::bEcritA(uint64_t position, const void* data, uint32_t count, uint32_t* written) {
  if (position != 0 || nPosition() != 0) return 0;
  return bEcrit(data, count, written);
}

OXBOOL CFluxFournisseur::bPositionne(int64_t distance, int32_t origin) {
  if (m_nEtat != ox::kMemoryFileAttached || m_nAcces != ox::kMemoryFileRead) return 0;
  int64_t cible = distance;
  if (origin == ox::kStreamFromCurrent) cible = int64_t(nPosition()) + distance;
  if (origin == ox::kStreamFromEnd) cible = int64_t(m_nTaille) - distance;
  if (cible < 0 || cible >= int64_t(m_nTaille)) return 0;
  m_pPosition = m_pDebut + cible;
  return 1;
}

OXBOOL CFluxFournisseur::bCopieVers(IXStream* destination, int64_t count) {
  return CFichierMemoire::bCopieVers(destination, count);
}
