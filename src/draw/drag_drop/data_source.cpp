/*
 * Serves data to the clipboard and to drop targets through a growing cache of formats, each with a
 * medium that is either filled or still empty. An empty medium is a promise: nDonne has it
 * rendered when a consumer asks, while a filled one is copied by bCopieMedium. The cache owns the
 * target devices and media it holds, and LibereEntree is where both are freed. Enumerators read
 * the cache live by index and hold a reference on the data object.
 */
#include "draw/drag_drop/data_source.h"

#include <string.h>

#include "core/system/owned_handle.h"
#include "draw/drag_drop/com_answers.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {

// Frees what the entry owns and blanks it, so that it can be reused or freed again without a
// double release. The format itself stays, apart from its target device.
void LibereEntree(EntreeCacheDonnees& entree) {
  if (entree.format.ptd) CoTaskMemFree(entree.format.ptd);
  entree.format.ptd = nullptr;
  if (entree.support.tymed != TYMED_NULL) ReleaseStgMedium(&entree.support);
  entree.support = STGMEDIUM{};
}

}  // namespace

DVTARGETDEVICE* pCopieCiblePeripherique(const DVTARGETDEVICE* pSource) {
  // tdSize is the size of the whole structure with its trailing names, so it also sets the length
  // of the copy. The caller frees the result with CoTaskMemFree.
  if (!pSource || pSource->tdSize < sizeof(DWORD)) return nullptr;
  auto* pCopie = static_cast<DVTARGETDEVICE*>(CoTaskMemAlloc(pSource->tdSize));
  if (pCopie) memcpy(pCopie, pSource, pSource->tdSize);
  return pCopie;
}

CSourceDonnees::CSourceDonnees(void* pProprietaire) : m_pProprietaire(pProprietaire) { InitGlisserDeposer(); }

CSourceDonnees::~CSourceDonnees() {
  // The clipboard calls below may take and drop references on this object; the flag stops Release
  // from deleting it a second time.
  m_bDetruit = true;
  // Flushing makes the clipboard fetch the data from this object, so it comes before the cache is
  // freed.
  if (OleIsCurrentClipboard(this) == S_OK) OleFlushClipboard();
  for (int32_t i = 0; i < m_nNombre; ++i) LibereEntree(m_pCache[i]);
  delete[] m_pCache;
  m_pCache = nullptr;
  m_nCapacite = 0;
  m_nNombre = 0;
}

HRESULT CSourceDonnees::QueryInterface(REFIID iid, void** ppObjet) {
  return ox::nRepondInterface(static_cast<IDataObject*>(this), iid, IID_IDataObject, ppObjet);
}

ULONG CSourceDonnees::AddRef() { return static_cast<ULONG>(++m_nReferences); }

ULONG CSourceDonnees::Release() {
  if (--m_nReferences > 0 || m_bDetruit) return static_cast<ULONG>(m_nReferences > 0 ? m_nReferences : 0);
  delete this;
  return 0;
}

// One shared medium bit is enough: a request for TYMED_HGLOBAL | TYMED_ISTREAM finds an entry that
// offers only TYMED_HGLOBAL. The target device is not compared.
EntreeCacheDonnees* CSourceDonnees::pclCherche(const FORMATETC& format, DWORD nDirection) {
  for (int32_t i = 0; i < m_nNombre; ++i) {
    EntreeCacheDonnees& entree = m_pCache[i];
    if (entree.format.cfFormat == format.cfFormat && (entree.format.tymed & format.tymed) &&
        entree.format.lindex == format.lindex && entree.format.dwAspect == format.dwAspect &&
        entree.nDirection == nDirection)
      return &entree;
  }
  return nullptr;
}

// Returns the entry for a format with an empty medium, reusing a matching one after freeing its
// data. The pointer holds only until the cache next grows or RetireFormat shifts the entries.
EntreeCacheDonnees* CSourceDonnees::pclEntreeCache(const FORMATETC& format) {
  EntreeCacheDonnees* pEntree = pclCherche(format, DATADIR_GET);
  if (pEntree) {
    LibereEntree(*pEntree);
  } else {
    if (!m_pCache || m_nNombre >= m_nCapacite) {
      auto* pNouveau = new EntreeCacheDonnees[size_t(m_nCapacite + m_nPas)]();
      // The bytes are moved as they are, so ownership of devices and media passes to the new array
      // and nothing is released here.
      if (m_pCache && m_nNombre) memcpy(pNouveau, m_pCache, sizeof(EntreeCacheDonnees) * size_t(m_nNombre));
      delete[] m_pCache;
      m_pCache = pNouveau;
      m_nCapacite += m_nPas;
    }
    pEntree = &m_pCache[m_nNombre++];
    pEntree->support = STGMEDIUM{};
  }
  pEntree->nDirection = DATADIR_GET;
  // The target device pointer is taken over, not duplicated: LibereEntree will give it to
  // CoTaskMemFree.
  pEntree->format = format;
  return pEntree;
}

void CSourceDonnees::DiffereFormat(CLIPFORMAT nFormat) {
  const FORMATETC format = {nFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EntreeCacheDonnees* pEntree = pclEntreeCache(format);
  // The null medium marks the format as promised; nDonne recognises it by TYMED_NULL.
  pEntree->support = STGMEDIUM{};
}

void CSourceDonnees::RetireFormat(CLIPFORMAT nFormat) {
  for (int32_t i = 0; i < m_nNombre; ++i) {
    if (m_pCache[i].format.cfFormat != nFormat) continue;
    LibereEntree(m_pCache[i]);
    // Closes the gap and keeps the order: removing entry 1 of 4 moves two entries down. For the
    // last entry the length is 0.
    memmove(&m_pCache[i], &m_pCache[i + 1], sizeof(EntreeCacheDonnees) * size_t(m_nNombre - i - 1));
    --m_nNombre;
    return;
  }
}

HRESULT CSourceDonnees::nDonne(FORMATETC* pFormat, STGMEDIUM* pSupport) {
  EntreeCacheDonnees* pEntree = pclCherche(*pFormat, DATADIR_GET);
  if (!pEntree) return DV_E_FORMATETC;
  // Rendered data goes straight to the consumer and is not stored, so a promised format is
  // rendered again at each request.
  if (pEntree->support.tymed == TYMED_NULL) return bRendDonnees(*pFormat, pSupport) ? S_OK : DV_E_FORMATETC;
  return bCopieMedium(pFormat->cfFormat, pSupport, &pEntree->support) ? S_OK : DV_E_FORMATETC;
}

HRESULT CSourceDonnees::GetData(FORMATETC* pFormat, STGMEDIUM* pSupport) {
  if (!pFormat || !pSupport) return E_INVALIDARG;
  *pSupport = STGMEDIUM{};
  // The medium was blanked above, so the data arrive in newly allocated or shared storage, never
  // in something the caller had left there.
  return nDonne(pFormat, pSupport);
}

HRESULT CSourceDonnees::GetDataHere(FORMATETC* pFormat, STGMEDIUM* pSupport) {
  if (!pFormat || !pSupport) return E_INVALIDARG;
  FORMATETC format = *pFormat;
  // Here the caller supplies the storage, so its medium kind replaces the one in the format, and
  // the medium is passed on unblanked for the copy to fill.
  format.tymed = pSupport->tymed;
  return nDonne(&format, pSupport);
}

HRESULT CSourceDonnees::QueryGetData(FORMATETC* pFormat) {
  if (!pFormat) return E_INVALIDARG;
  // Only looks in the cache and renders nothing, so a promised format counts as available.
  return pclCherche(*pFormat, DATADIR_GET) ? S_OK : DV_E_FORMATETC;
}

HRESULT CSourceDonnees::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pSortie) {
  if (pSortie) pSortie->ptd = nullptr;
  return DATA_S_SAMEFORMATETC;
}

HRESULT CSourceDonnees::SetData(FORMATETC* pFormat, STGMEDIUM* pSupport, BOOL bLibere) {
  if (!pFormat || !pSupport) return E_INVALIDARG;
  // Only formats registered for the set direction are accepted. Ownership of the medium under
  // bLibere is left to bRecoitDonnees; nothing is released here.
  if (!pclCherche(*pFormat, DATADIR_SET)) return DV_E_FORMATETC;
  return bRecoitDonnees(*pFormat, pSupport, bLibere) ? S_OK : E_UNEXPECTED;
}

HRESULT CSourceDonnees::EnumFormatEtc(DWORD, IEnumFORMATETC** ppEnum) {
  if (!ppEnum) return E_POINTER;
  auto* pclEnum = new CEnumFormats(this, 0);
  // This reference belongs to the caller, who ends the enumerator's life with Release.
  pclEnum->AddRef();
  *ppEnum = pclEnum;
  return S_OK;
}

HRESULT CSourceDonnees::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD* pnConnexion) {
  if (pnConnexion) *pnConnexion = 0;
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT CSourceDonnees::DUnadvise(DWORD) { return OLE_E_ADVISENOTSUPPORTED; }

HRESULT CSourceDonnees::EnumDAdvise(IEnumSTATDATA** ppEnum) {
  if (ppEnum) *ppEnum = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

// Default answer: nothing rendered, which nDonne turns into DV_E_FORMATETC.
bool CSourceDonnees::bRendGlobal(const FORMATETC&, HGLOBAL*) { return false; }

bool CSourceDonnees::bRendDonnees(const FORMATETC& format, STGMEDIUM* pSupport) {
  if (!(format.tymed & TYMED_HGLOBAL)) return false;
  // For GetDataHere the consumer's own block is offered for filling; for GetData the handle is
  // null and bRendGlobal has to provide one. The medium is written only after success.
  HGLOBAL hBloc = pSupport->tymed == TYMED_HGLOBAL ? pSupport->hGlobal : nullptr;
  if (!bRendGlobal(format, &hBloc)) return false;
  pSupport->tymed = TYMED_HGLOBAL;
  pSupport->hGlobal = hBloc;
  return true;
}

bool CSourceDonnees::bRecoitDonnees(const FORMATETC&, STGMEDIUM*, BOOL) { return false; }

CEnumFormats::CEnumFormats(CSourceDonnees* pclDonnees, ULONG nPosition)
    // The enumerator may outlive its creator's reference: it keeps the data object alive.
    : m_nPosition(nPosition), m_pclDonnees(ox::ComPtr<CSourceDonnees>::Share(pclDonnees)) {}

HRESULT CEnumFormats::QueryInterface(REFIID iid, void** ppObjet) {
  return ox::nRepondInterface(static_cast<IEnumFORMATETC*>(this), iid, IID_IEnumFORMATETC, ppObjet);
}

ULONG CEnumFormats::AddRef() { return static_cast<ULONG>(++m_nReferences); }

ULONG CEnumFormats::Release() {
  if (--m_nReferences > 0) return static_cast<ULONG>(m_nReferences);
  delete this;
  return 0;
}

HRESULT CEnumFormats::Next(ULONG nDemandes, FORMATETC* pFormats, ULONG* pnLus) {
  // Read at each call, because formats may be added or removed between calls.
  const ULONG nNombre = static_cast<ULONG>(m_pclDonnees->nGetNombre());
  ULONG nLus = 0;
  if (pFormats) {
    while (nLus < nDemandes && m_nPosition < nNombre) {
      pFormats[nLus] = m_pclDonnees->Entree(int32_t(m_nPosition)).format;
      // Each returned format gets its own target device, which the caller frees; the cached one
      // stays with the cache.
      pFormats[nLus].ptd = pCopieCiblePeripherique(pFormats[nLus].ptd);
      ++nLus;
      ++m_nPosition;
    }
  }
  if (pnLus) *pnLus = nLus;
  // With 3 formats, position 2 and 2 requested, one is returned, the count is 1 and the answer is
  // S_FALSE.
  return nLus == nDemandes ? S_OK : S_FALSE;
}

HRESULT CEnumFormats::Skip(ULONG nSautes) {
  // A skip past the end leaves the position unchanged: from 2 of 3, skipping 2 is refused while
  // skipping 1 reaches the end.
  if (m_nPosition + nSautes > static_cast<ULONG>(m_pclDonnees->nGetNombre())) return S_FALSE;
  m_nPosition += nSautes;
  return S_OK;
}

HRESULT CEnumFormats::Reset() {
  m_nPosition = 0;
  return S_OK;
}

HRESULT CEnumFormats::Clone(IEnumFORMATETC** ppEnum) {
  if (!ppEnum) return E_POINTER;
  // The clone starts at the current position and then advances independently over the same data
  // object.
  auto* pclEnum = new CEnumFormats(m_pclDonnees.get(), m_nPosition);
  pclEnum->AddRef();
  *ppEnum = pclEnum;
  return S_OK;
}

// Copies into the given block, or into a new one when it is null, and returns the block used. A
// given block that is too small is refused with null; a larger one keeps its remaining bytes.
HGLOBAL CopieHGlobal(HGLOBAL hDestination, HGLOBAL hSource) {
  if (!hSource) return nullptr;
  const SIZE_T nTaille = GlobalSize(hSource);
  HGLOBAL hCible = hDestination;
  if (!hCible) {
    hCible = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, nTaille);
    if (!hCible) return nullptr;
  } else if (GlobalSize(hCible) < nTaille) {
    return nullptr;
  }
  {
    const ox::LockedGlobal<const void> pSource(hSource);
    const ox::LockedGlobal<void> pCible(hCible);
    if (pSource && pCible && nTaille) memcpy(pCible.get(), pSource.get(), nTaille);
  }
  return hCible;
}

// Works in two modes. An empty destination takes the source's kind and receives new handles or a
// shared stream or storage; a destination that already has a kind must match the source and is
// filled in place.
bool bCopieMedium(CLIPFORMAT nFormat, STGMEDIUM* pDestination, const STGMEDIUM* pSource) {
  if (pDestination->tymed == TYMED_NULL) {
    switch (pSource->tymed) {
      case TYMED_HGLOBAL:
      case TYMED_GDI:
      case TYMED_ENHMF:
        pDestination->tymed = pSource->tymed;
        // The null handle makes the second switch allocate or duplicate.
        pDestination->hGlobal = nullptr;
        break;
      case TYMED_ISTREAM:
      case TYMED_ISTORAGE:
        pDestination->tymed = pSource->tymed;
        pDestination->pstm = pSource->pstm;
        // The stream or storage is shared, not copied, so the destination needs its own reference.
        // Both are interface pointers in the same union, hence one path for the two.
        if (pDestination->pstm) pDestination->pstm->AddRef();
        pDestination->pUnkForRelease = nullptr;
        return true;
      case TYMED_MFPICT: {
        // The copied block still names the source's metafile, so that handle is replaced by a
        // duplicate; otherwise both media would delete the same metafile.
        ox::GlobalMemory hBloc(CopieHGlobal(nullptr, pSource->hMetaFilePict));
        if (!hBloc) return false;
        HMETAFILE hCopie = nullptr;
        if (const ox::LockedGlobal<METAFILEPICT> pImage(hBloc.get()); pImage) {
          hCopie = CopyMetaFileW(pImage.get()->hMF, nullptr);
          pImage.get()->hMF = hCopie;
        }
        if (!hCopie) return false;
        pDestination->tymed = TYMED_MFPICT;
        pDestination->hMetaFilePict = hBloc.release();  // the destination's
        pDestination->pUnkForRelease = nullptr;
        return true;
      }
      default:
        return false;
    }
  } else if (pDestination->tymed != pSource->tymed) {
    // A consumer's medium of another kind cannot take these data.
    return false;
  }
  switch (pSource->tymed) {
    case TYMED_HGLOBAL: {
      HGLOBAL hCopie = CopieHGlobal(pDestination->hGlobal, pSource->hGlobal);
      if (!hCopie) return false;
      pDestination->hGlobal = hCopie;
      return true;
    }
    case TYMED_ISTREAM: {
      if (!pDestination->pstm || !pSource->pstm) return false;
      STATSTG etat = {};
      const LARGE_INTEGER zero = {};
      if (pSource->pstm->Stat(&etat, STATFLAG_NONAME) != S_OK) return false;
      // Both streams are rewound first, so that the cbSize bytes are copied from the start of one
      // to the start of the other.
      if (FAILED(pSource->pstm->Seek(zero, STREAM_SEEK_SET, nullptr)) ||
          FAILED(pDestination->pstm->Seek(zero, STREAM_SEEK_SET, nullptr)))
        return false;
      const bool bCopie = SUCCEEDED(pSource->pstm->CopyTo(pDestination->pstm, etat.cbSize, nullptr, nullptr));
      // Rewinds even after a failed copy, so that the cached stream is ready for the next request
      // and the consumer reads from the beginning.
      const bool bRembobine = SUCCEEDED(pSource->pstm->Seek(zero, STREAM_SEEK_SET, nullptr)) &&
                              SUCCEEDED(pDestination->pstm->Seek(zero, STREAM_SEEK_SET, nullptr));
      return bCopie && bRembobine;
    }
    case TYMED_ISTORAGE:
      if (!pDestination->pstg || !pSource->pstg) return false;
      return SUCCEEDED(pSource->pstg->CopyTo(0, nullptr, nullptr, pDestination->pstg));
    case TYMED_GDI:
    case TYMED_ENHMF:
      // A handle of the consumer's own cannot be filled in place.
      if (pDestination->hGlobal) return false;
      // nFormat tells OleDuplicateData what kind of handle it has, since bitmaps, palettes and
      // metafiles are duplicated differently.
      pDestination->hGlobal = OleDuplicateData(pSource->hGlobal, nFormat, 0);
      return pDestination->hGlobal != nullptr;
    default:
      return false;
  }
}
