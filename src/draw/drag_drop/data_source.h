// CSourceDonnees: the library's outgoing OLE data object, for drag and drop and the clipboard. It keeps a cache
// of offered formats, each with a ready medium or none (rendered on request by a derived class), answers OLE's
// queries from it and gives every consumer its own copy of a medium. CEnumFormats lists the cached formats.
#ifndef DRAW_DRAG_DROP_DATA_SOURCE_H_
#define DRAW_DRAG_DROP_DATA_SOURCE_H_

#include <windows.h>

#include <ole2.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

// One offered format: a medium of tymed 0 is rendered on request.
struct EntreeCacheDonnees {
  FORMATETC format;
  STGMEDIUM support;
  DWORD nDirection;  // DATADIR_GET
};

// Reference counts are plain: the object lives on the thread that owns the windows.
class CSourceDonnees : public IDataObject {
 public:
  explicit CSourceDonnees(void* pProprietaire = nullptr);
  CSourceDonnees(const CSourceDonnees&) = delete;
  CSourceDonnees& operator=(const CSourceDonnees&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormat, STGMEDIUM* pSupport) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* pFormat, STGMEDIUM* pSupport) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormat) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* pFormat, FORMATETC* pSortie) override;
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* pFormat, STGMEDIUM* pSupport, BOOL bLibere) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD nDirection, IEnumFORMATETC** ppEnum) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* pFormat, DWORD nOptions, IAdviseSink* pclPuits,
                                    DWORD* pnConnexion) override;
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD nConnexion) override;
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** ppEnum) override;
  // When the object is still the clipboard's, its data is put onto the clipboard first.
  virtual ~CSourceDonnees();

  // Produces a delayed format as global memory (the handle may come in holding a block to fill). None here.
  virtual bool bRendGlobal(const FORMATETC& format, HGLOBAL* phBloc);
  // Produces a delayed format into the medium: global memory through bRendGlobal when the format allows it.
  virtual bool bRendDonnees(const FORMATETC& format, STGMEDIUM* pSupport);
  // Data set by a consumer. Refused here.
  virtual bool bRecoitDonnees(const FORMATETC& format, STGMEDIUM* pSupport, BOOL bLibere);

  // The entry to fill for the format: the one already offered for it (its old medium released), else a new one.
  // The entry takes the format (and its target device) over; the caller stores the medium.
  EntreeCacheDonnees* pclEntreeCache(const FORMATETC& format);
  // Offers the format as global memory rendered on request.
  void DiffereFormat(CLIPFORMAT nFormat);
  // Removes the first entry of the format.
  void RetireFormat(CLIPFORMAT nFormat);

  // The first entry that answers a query for the format, its aspect, index, a common medium and the direction.
  EntreeCacheDonnees* pclCherche(const FORMATETC& format, DWORD nDirection);
  int32_t nGetNombre() const { return m_nNombre; }
  const EntreeCacheDonnees& Entree(int32_t nIndex) const { return m_pCache[nIndex]; }
  void* pGetProprietaire() const { return m_pProprietaire; }

 private:
  HRESULT nDonne(FORMATETC* pFormat, STGMEDIUM* pSupport);

  EntreeCacheDonnees* m_pCache = nullptr;
  int32_t m_nCapacite = 0;
  int32_t m_nNombre = 0;
  int32_t m_nPas = 8;
  LONG m_nReferences = 1;
  void* m_pProprietaire;
  bool m_bDetruit = false;  // the destructor is running: OLE's releases during the clipboard flush free nothing
};

// Walks the cached formats of a data object, which it keeps alive.
class CEnumFormats : public IEnumFORMATETC {
 public:
  CEnumFormats(CSourceDonnees* pclDonnees, ULONG nPosition);
  CEnumFormats(const CEnumFormats&) = delete;
  CEnumFormats& operator=(const CEnumFormats&) = delete;
  virtual ~CEnumFormats() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppObjet) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // Each record fetched holds its own copy of the target device, which the caller frees.
  HRESULT STDMETHODCALLTYPE Next(ULONG nDemandes, FORMATETC* pFormats, ULONG* pnLus) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG nSautes) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC** ppEnum) override;

 private:
  LONG m_nReferences = 0;
  ULONG m_nPosition;
  ox::ComPtr<CSourceDonnees> m_pclDonnees;
};

// A copy of the global memory block: into the destination when it is large enough (else null, nothing copied),
// or into a new moveable, shared block without destination. A null source gives null.
HGLOBAL CopieHGlobal(HGLOBAL hDestination, HGLOBAL hSource);
// Copies the medium into the destination: an empty one takes the source's kind; a filled one (a consumer's
// own medium) must be of the source's kind.
bool bCopieMedium(CLIPFORMAT nFormat, STGMEDIUM* pDestination, const STGMEDIUM* pSource);
// A copy of a target device in task memory, or null.
DVTARGETDEVICE* pCopieCiblePeripherique(const DVTARGETDEVICE* pSource);

#endif  // DRAW_DRAG_DROP_DATA_SOURCE_H_
