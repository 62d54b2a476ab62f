/*
 * Shares one counted stream in two ways. CEnveloppeObjet forwards each call to the stream it holds
 * and answers with a fixed failure value when it holds none; CFluxIStream offers the same kind of
 * stream as a COM IStream. The adapter also hands out, through QueryInterface, a helper that reads
 * whole blocks at given positions and keeps the adapter alive. Neither wrapper has a position of
 * its own: sequential reads, writes and seeks use the stream's, so everyone who holds that stream
 * sees it move.
 */
#include "core/files/stream_holder.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "core/files/block_copy.h"
#include "core/files/file.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"

namespace {
constexpr uint32_t kBlocCopie = 65'536;

// Raises the count stored in the stream itself, without a null test, so callers check first. Each
// reference taken here is later handed to ox::Reference by Adopt, which gives it back.
void AjouteReferenceFlux(IXStream* flux) { InterlockedIncrement(reinterpret_cast<volatile LONG*>(&flux->nRef)); }

// Holds a counted reference to the adapter, so the adapter and its stream live at least as long as
// this helper. The count starts at 0: whoever creates one must call AddRef before passing it on.
class CAccesTamponFlux final : public IAccesTamponFlux {
 public:
  explicit CAccesTamponFlux(CFluxIStream* adaptateur) : m_adaptateur(ox::ComPtr<CFluxIStream>::Share(adaptateur)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override {
    if (objet == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IAccesTamponFlux) {
      *objet = static_cast<IAccesTamponFlux*>(this);
      AddRef();
      return S_OK;
    }
    *objet = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_nRef)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is kept in a local because the member is gone once the object has deleted
    // itself.
    const LONG reste = InterlockedDecrement(&m_nRef);
    if (reste == 0) delete this;
    return ULONG(reste);
  }
  // The size is cut to its low 32 bits to fit a ULONG: 0x100000010 bytes are reported as 0x10.
  HRESULT STDMETHODCALLTYPE Taille(ULONG* taille) override {
    if (taille == nullptr) return E_POINTER;
    *taille = ULONG(uint64_t(m_adaptateur->pclFlux()->nTaille()) & 0xFFFFFFFFu);
    return S_OK;
  }
  // Reads through bLitA with an explicit position. On success the caller owns the block; on
  // failure it is freed here and the output pointer keeps its former value.
  HRESULT STDMETHODCALLTYPE LitBloc(ULONG n, ULONGLONG position, void** bloc) override {
    if (bloc == nullptr) return E_POINTER;
    if (n == 0) return E_INVALIDARG;
    void* tampon = std::malloc(n);
    if (tampon == nullptr) return E_OUTOFMEMORY;
    if (!m_adaptateur->pclFlux()->bLitA(position, tampon, n, nullptr)) {
      std::free(tampon);
      return E_INVALIDARG;
    }
    *bloc = tampon;
    return S_OK;
  }
  // The block must return to the C runtime that allocated it, which a caller built with another
  // runtime could not ensure by itself. Null is accepted, as free ignores it.
  HRESULT STDMETHODCALLTYPE LibereBloc(void* bloc) override {
    std::free(bloc);
    return S_OK;
  }

 private:
  volatile LONG m_nRef = 0;
  ox::ComPtr<CFluxIStream> m_adaptateur;
};
}  // namespace

CEnveloppeObjet::CEnveloppeObjet(IXStream* flux) : pclObjet(flux) {
  if (pclObjet) AjouteReferenceFlux(pclObjet);
}

CEnveloppeObjet::~CEnveloppeObjet() { LibereObjet(); }

// The member is emptied before the reference is given back, so a second call, or the destructor
// after an explicit call, finds null and releases nothing twice.
void CEnveloppeObjet::LibereObjet() {
  ox::Reference<IXStream>::Adopt(std::exchange(pclObjet, nullptr)).Reset();
  bCree = 0;
}

// Running out of memory gives null here instead of an exception, and bOuvre tests for it. An
// override must return a stream whose count does not yet include the holder, because bOuvre adds
// that reference.
IXStream* CEnveloppeObjet::pclCreeFlux() { return new (std::nothrow) CFichier(); }

OXBOOL CEnveloppeObjet::bOuvre(const wchar_t* nom, DWORD acces, DWORD partage, DWORD disposition, DWORD attributs,
                               OXBOOL* cree) {
  if (pclObjet == nullptr) {
    IXStream* flux = pclCreeFlux();
    if (flux == nullptr) return 0;
    AjouteReferenceFlux(flux);
    pclObjet = flux;
    bCree = 1;
  }
  // A stream made above stays held even when this open fails, so the next bOuvre tries again on
  // the same object and does not make another.
  return pclObjet->bOuvre(nom, acces, partage, disposition, attributs, cree);
}

// Closes the stream but keeps the reference; only LibereObjet empties the holder.
void CEnveloppeObjet::Ferme() {
  if (pclObjet) pclObjet->Ferme();
}

// Expands to the whole return statement of a forwarding method. The second argument is the answer
// of an empty holder: -1 for sizes, so that it differs from an empty stream, and 0 or null
// elsewhere.
#define OX_FORWARD(appel, absent) return pclObjet ? pclObjet->appel : (absent)

OXBOOL CEnveloppeObjet::bRouvre(DWORD acces, DWORD partage, DWORD disposition, DWORD attributs) {
  OX_FORWARD(bRouvre(acces, partage, disposition, attributs), 0);
}
OXBOOL CEnveloppeObjet::bEcrit(const void* donnees, uint32_t n, uint32_t* ecrits) {
  OX_FORWARD(bEcrit(donnees, n, ecrits), 0);
}
OXBOOL CEnveloppeObjet::bEcritA(uint64_t position, const void* donnees, uint32_t n, uint32_t* ecrits) {
  OX_FORWARD(bEcritA(position, donnees, n, ecrits), 0);
}
OXBOOL CEnveloppeObjet::bLit(void* tampon, uint32_t n, uint32_t* lus) { OX_FORWARD(bLit(tampon, n, lus), 0); }
OXBOOL CEnveloppeObjet::bLitA(uint64_t position, void* tampon, uint32_t n, uint32_t* lus) {
  OX_FORWARD(bLitA(position, tampon, n, lus), 0);
}
OXBOOL CEnveloppeObjet::bPositionne(int64_t distance, int32_t origine) {
  OX_FORWARD(bPositionne(distance, origine), 0);
}
int64_t CEnveloppeObjet::nTaille() { OX_FORWARD(nTaille(), -1); }
int64_t CEnveloppeObjet::nAllerALaFin() { OX_FORWARD(nAllerALaFin(), -1); }
OXBOOL CEnveloppeObjet::bVideTampons() { OX_FORWARD(bVideTampons(), 0); }
OXBOOL CEnveloppeObjet::bTronque(int64_t position, int32_t origine) { OX_FORWARD(bTronque(position, origine), 0); }
OXBOOL CEnveloppeObjet::bAgrandit(int64_t n) { OX_FORWARD(bAgrandit(n), 0); }
OXBOOL CEnveloppeObjet::bEcritFormatListe(const wchar_t* format, va_list arguments) {
  OX_FORWARD(bEcritFormatListe(format, arguments), 0);
}
OXBOOL CEnveloppeObjet::bEcritFormatListeA(const char* format, va_list arguments) {
  OX_FORWARD(bEcritFormatListeA(format, arguments), 0);
}
OXBOOL CEnveloppeObjet::bLitLigne(wchar_t* tampon, int32_t capacite, OXBOOL* coupe, DWORD drapeaux) {
  OX_FORWARD(bLitLigneBase(tampon, capacite, coupe, drapeaux), 0);
}
OXBOOL CEnveloppeObjet::bLitLigneA(char* tampon, int32_t capacite, OXBOOL* coupe, DWORD drapeaux) {
  OX_FORWARD(bLitLigneBaseA(tampon, capacite, coupe, drapeaux), 0);
}
OXBOOL CEnveloppeObjet::bVerrouillePlage(uint64_t debut, uint64_t longueur) {
  OX_FORWARD(bVerrouillePlage(debut, longueur), 0);
}
OXBOOL CEnveloppeObjet::bDeverrouille(uint64_t debut, uint64_t longueur) {
  OX_FORWARD(bDeverrouille(debut, longueur), 0);
}
OXBOOL CEnveloppeObjet::bVerrouille(uint64_t debut, uint64_t longueur) { OX_FORWARD(bVerrouille(debut, longueur), 0); }
OXBOOL CEnveloppeObjet::bDeverrouillePlage(uint64_t debut, uint64_t longueur) {
  OX_FORWARD(bDeverrouillePlage(debut, longueur), 0);
}
const wchar_t* CEnveloppeObjet::pszChemin() { OX_FORWARD(pszChemin(), nullptr); }
uint64_t CEnveloppeObjet::nPosition() { OX_FORWARD(nPosition(), 0); }
OXBOOL CEnveloppeObjet::bEstOuvert() { OX_FORWARD(bEstOuvert(), 0); }
CXError* CEnveloppeObjet::pclErreur() { OX_FORWARD(pclErreur(), nullptr); }
DWORD CEnveloppeObjet::nAcces() { OX_FORWARD(nAcces(), 0); }

#undef OX_FORWARD

OXBOOL CEnveloppeObjet::bEcritFormat(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The result waits in a local because va_end has to run before the function returns.
  const OXBOOL resultat = bEcritFormatListe(format, arguments);
  va_end(arguments);
  return resultat;
}

OXBOOL CEnveloppeObjet::bEcritFormatA(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const OXBOOL resultat = bEcritFormatListeA(format, arguments);
  va_end(arguments);
  return resultat;
}

// Copies from the current position of this stream. A negative n is replaced by what remains: size
// 100 at position 30 gives 70. A size of -1, which an empty holder also answers, ends the call
// before anything is copied.
OXBOOL CEnveloppeObjet::bCopieVers(CEnveloppeObjet& destination, int64_t n) {
  if (n < 0) {
    const int64_t taille = nTaille();
    if (taille < 0) return 0;
    n = taille - int64_t(nPosition());
  }
  return ox::bCopieParBlocs(*this, destination, n, kBlocCopie) ? 1 : 0;
}

// The stream must not be null: the reference is added unchecked and the methods below use the
// pointer without a test.
CFluxIStream::CFluxIStream(IXStream* flux) : m_pclFlux(flux) { AjouteReferenceFlux(m_pclFlux); }

CFluxIStream::~CFluxIStream() { ox::Reference<IXStream>::Adopt(m_pclFlux).Reset(); }

HRESULT CFluxIStream::QueryInterface(REFIID iid, void** objet) {
  if (objet == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IStream || iid == IID_ISequentialStream) {
    *objet = static_cast<IStream*>(this);
    AddRef();
    return S_OK;
  }
  if (iid == IID_IAccesTamponFlux) {
    // Each request makes a new helper, which takes its own share of this adapter.
    auto* acces = new (std::nothrow) CAccesTamponFlux(this);
    if (acces == nullptr) return E_OUTOFMEMORY;
    // Raises the helper's count from 0 to 1; that one reference belongs to the caller.
    acces->AddRef();
    *objet = acces;
    return S_OK;
  }
  *objet = nullptr;
  return E_NOINTERFACE;
}

ULONG CFluxIStream::AddRef() { return ULONG(InterlockedIncrement(&m_nRef)); }

ULONG CFluxIStream::Release() {
  const LONG reste = InterlockedDecrement(&m_nRef);
  if (reste == 0) delete this;
  return ULONG(reste);
}

// The count starts at 0, so a failed read that sets nothing still reports a defined value. Failure
// is S_FALSE, which passes SUCCEEDED: callers have to compare with S_OK or look at the count.
HRESULT CFluxIStream::Read(void* tampon, ULONG n, ULONG* lus) {
  uint32_t compte = 0;
  const OXBOOL ok = m_pclFlux->bLit(tampon, n, &compte);
  if (lus) *lus = compte;
  return ok ? S_OK : S_FALSE;
}

HRESULT CFluxIStream::Write(const void* donnees, ULONG n, ULONG* ecrits) {
  uint32_t compte = 0;
  const OXBOOL ok = m_pclFlux->bEcrit(donnees, n, &compte);
  if (ecrits) *ecrits = compte;
  return ok ? S_OK : S_FALSE;
}

// The origin is passed on unchanged, so the stream must number its origins as IStream does. The
// position is reported after a failed seek too.
HRESULT CFluxIStream::Seek(LARGE_INTEGER deplacement, DWORD origine, ULARGE_INTEGER* position) {
  const OXBOOL ok = m_pclFlux->bPositionne(deplacement.QuadPart, int32_t(origine));
  if (position) position->QuadPart = m_pclFlux->nPosition();
  return ok ? S_OK : S_FALSE;
}

HRESULT CFluxIStream::SetSize(ULARGE_INTEGER taille) {
  // Setting the end moves the stream there; the seek pointer of an IStream stays where it was.
  const uint64_t position = m_pclFlux->nPosition();
  const OXBOOL ok = m_pclFlux->bTronque(int64_t(taille.QuadPart), 0);
  // Done whether or not the truncation succeeded. The old position is asked for even when it now
  // lies past the end, as with position 50 and a new size of 10.
  m_pclFlux->bPositionne(int64_t(position), ox::kStreamFromStart);
  return ok ? S_OK : STG_E_MEDIUMFULL;
}

// Moves blocks of at most 65,536 bytes: n = 150,000 goes as 65,536, 65,536 and 18,928. A read of 0
// bytes means the source has ended and still gives S_OK, so a very large n copies up to the end
// and lus tells how much that was.
HRESULT CFluxIStream::CopyTo(IStream* destination, ULARGE_INTEGER n, ULARGE_INTEGER* lus, ULARGE_INTEGER* ecrits) {
  if (destination == nullptr) return E_POINTER;
  if (lus) lus->QuadPart = 0;
  if (ecrits) ecrits->QuadPart = 0;
  std::unique_ptr<uint8_t[]> bloc(new (std::nothrow) uint8_t[kBlocCopie]);
  if (!bloc) return E_OUTOFMEMORY;
  uint64_t reste = n.QuadPart;
  while (reste > 0) {
    // The comparison comes before the cast, because the remainder can exceed 32 bits.
    const uint32_t morceau = reste < kBlocCopie ? uint32_t(reste) : kBlocCopie;
    uint32_t compte = 0;
    if (!m_pclFlux->bLit(bloc.get(), morceau, &compte)) return STG_E_READFAULT;
    if (compte == 0) break;
    ULONG ecrit = 0;
    const HRESULT resultat = destination->Write(bloc.get(), compte, &ecrit);
    // Both totals are updated before the test below, so after a refused write they still show what
    // was read and what was accepted.
    if (lus) lus->QuadPart += compte;
    if (ecrits) ecrits->QuadPart += ecrit;
    // What the destination refused is no success.
    if (FAILED(resultat) || resultat == S_FALSE || ecrit != compte)
      return FAILED(resultat) ? resultat : STG_E_MEDIUMFULL;
    reste -= compte;
  }
  return S_OK;
}

// The flag is ignored because no name is returned whatever the caller asks for.
HRESULT CFluxIStream::Stat(STATSTG* etat, DWORD) {
  if (etat == nullptr) return E_POINTER;
  // Callers free a name they find in the record: it must hold none.
  *etat = STATSTG{};
  etat->type = STGTY_STREAM;
  etat->cbSize.QuadPart = uint64_t(m_pclFlux->nTaille());
  return S_OK;
}
