// CEnveloppeObjet holds one counted reference to a stream for the time of an operation, and makes a file
// itself when asked to open while it holds none. CFluxIStream shows a stream to system components (GDI+
// reading an image) as a COM IStream.
#ifndef CORE_FILES_STREAM_HOLDER_H_
#define CORE_FILES_STREAM_HOLDER_H_

#include <windows.h>

#include <objidl.h>

#include <stdarg.h>
#include <stdint.h>

#include <ox220obj/stream.h>

class CXError;

class CEnveloppeObjet {
 public:
  CEnveloppeObjet() = default;
  // Holds the stream with one more reference.
  explicit CEnveloppeObjet(IXStream* flux);
  virtual ~CEnveloppeObjet();
  CEnveloppeObjet(const CEnveloppeObjet&) = delete;
  CEnveloppeObjet& operator=(const CEnveloppeObjet&) = delete;

  // Without a stream, first makes one (`pclCreeFlux`) and holds it.
  virtual OXBOOL bOuvre(const wchar_t* nom, DWORD acces, DWORD partage, DWORD disposition, DWORD attributs,
                        OXBOOL* cree);
  virtual void Ferme();
  OXBOOL bRouvre(DWORD acces, DWORD partage, DWORD disposition, DWORD attributs);
  OXBOOL bEcrit(const void* donnees, uint32_t n, uint32_t* ecrits);
  OXBOOL bEcritA(uint64_t position, const void* donnees, uint32_t n, uint32_t* ecrits);
  OXBOOL bLit(void* tampon, uint32_t n, uint32_t* lus);
  OXBOOL bLitA(uint64_t position, void* tampon, uint32_t n, uint32_t* lus);
  OXBOOL bPositionne(int64_t distance, int32_t origine);
  int64_t nTaille();
  int64_t nAllerALaFin();
  OXBOOL bVideTampons();
  OXBOOL bTronque(int64_t position, int32_t origine);
  OXBOOL bAgrandit(int64_t n);
  OXBOOL bEcritFormat(const wchar_t* format, ...);
  OXBOOL bEcritFormatA(const char* format, ...);
  OXBOOL bEcritFormatListe(const wchar_t* format, va_list arguments);
  OXBOOL bEcritFormatListeA(const char* format, va_list arguments);
  OXBOOL bLitLigne(wchar_t* tampon, int32_t capacite, OXBOOL* coupe, DWORD drapeaux = 0);
  OXBOOL bLitLigneA(char* tampon, int32_t capacite, OXBOOL* coupe, DWORD drapeaux = 0);
  // Copies n bytes (negative: up to the end) into the other holder's stream.
  OXBOOL bCopieVers(CEnveloppeObjet& destination, int64_t n);
  OXBOOL bVerrouillePlage(uint64_t debut, uint64_t longueur);
  OXBOOL bDeverrouille(uint64_t debut, uint64_t longueur);
  OXBOOL bVerrouille(uint64_t debut, uint64_t longueur);
  OXBOOL bDeverrouillePlage(uint64_t debut, uint64_t longueur);
  // Null, 0 or false while no stream is held.
  const wchar_t* pszChemin();
  uint64_t nPosition();
  OXBOOL bEstOuvert();
  CXError* pclErreur();
  DWORD nAcces();
  void LibereObjet();
  // The stream made on opening; a disk file here.
  virtual IXStream* pclCreeFlux();

  IXStream* pclObjet = nullptr;
  OXBOOL bCree = 0;
};

// The second interface that an outside component asks of the stream adapter, for reading blocks.
// {025D1823-6C7D-447B-BBDB-A3CBC3DFA2FC}
inline constexpr GUID IID_IAccesTamponFlux = {
    0x025D1823, 0x6C7D, 0x447B, {0xBB, 0xDB, 0xA3, 0xCB, 0xC3, 0xDF, 0xA2, 0xFC}};

struct IAccesTamponFlux : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Taille(ULONG* taille) = 0;
  // A new C-runtime block of n bytes read at the position; freed with `LibereBloc`.
  virtual HRESULT STDMETHODCALLTYPE LitBloc(ULONG n, ULONGLONG position, void** bloc) = 0;
  virtual HRESULT STDMETHODCALLTYPE LibereBloc(void* bloc) = 0;
};

class CFluxIStream : public IStream {
 public:
  // Holds the stream with one reference; the adapter's own count starts at 0.
  explicit CFluxIStream(IXStream* flux);
  virtual ~CFluxIStream();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE Read(void* tampon, ULONG n, ULONG* lus) override;
  HRESULT STDMETHODCALLTYPE Write(const void* donnees, ULONG n, ULONG* ecrits) override;
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER deplacement, DWORD origine, ULARGE_INTEGER* position) override;
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER taille) override;
  // Copies up to n bytes; a failed or short write of the destination is the answer.
  HRESULT STDMETHODCALLTYPE CopyTo(IStream* destination, ULARGE_INTEGER n, ULARGE_INTEGER* lus,
                                   ULARGE_INTEGER* ecrits) override;
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* etat, DWORD) override;
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

  IXStream* pclFlux() const { return m_pclFlux; }

 private:
  volatile LONG m_nRef = 0;
  IXStream* m_pclFlux;
};

#endif  // CORE_FILES_STREAM_HOLDER_H_
