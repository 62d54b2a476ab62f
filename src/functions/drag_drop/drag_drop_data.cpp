#include "functions/drag_drop/drag_drop_data.h"

#include <string.h>
#include <wchar.h>

#include <vector>

#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"

namespace {
ox::DragDropSettings gReglages;

FORMATETC FormatContenu(CLIPFORMAT nFormat, DWORD nSupports) {
  return FORMATETC{nFormat, nullptr, DVASPECT_CONTENT, -1, nSupports};
}
}  // namespace

void InitGlisserDeposer() {
  if (gReglages.bPret) return;
  gReglages.nDistance = static_cast<int32_t>(GetProfileIntW(L"windows", L"DragMinDist", 2));
  gReglages.nDelai = static_cast<int32_t>(GetProfileIntW(L"windows", L"DragDelay", 200));
  gReglages.nBande = static_cast<int32_t>(GetProfileIntW(L"windows", L"DragScrollInset", 11));
  // A thread already in another apartment keeps it: the failure changes nothing for the drags.
  OleInitialize(nullptr);
  gReglages.nFormatChamp = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"DnD Ombrix 7"));
  gReglages.nFormatTables = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"DnD OmbrixEx Tables"));
  gReglages.nFormatWidget = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"DnD Ombrix Widget"));
  gReglages.nFormatTCD = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"DnD OmbrixEdit TCD"));
  gReglages.bPret = true;
}

const ox::DragDropSettings& ox::ReglagesGlisserDeposer() {
  InitGlisserDeposer();
  return gReglages;
}

bool bFormatDisponible(IDataObject* pclDonnees, CLIPFORMAT nFormat) {
  if (!pclDonnees) return false;
  FORMATETC format = FormatContenu(nFormat, 0x7F);
  return pclDonnees->QueryGetData(&format) == S_OK;
}

HGLOBAL hGetDonneesFormat(IDataObject* pclDonnees, CLIPFORMAT nFormat) {
  if (!pclDonnees) return nullptr;
  FORMATETC format = FormatContenu(nFormat, 0x7F);
  STGMEDIUM support = {};
  if (pclDonnees->GetData(&format, &support) != S_OK) return nullptr;
  if (support.tymed == TYMED_HGLOBAL) {
    HGLOBAL hBloc = support.hGlobal;
    // The caller takes the block over; a release object given with it still gets its release.
    if (support.pUnkForRelease) {
      HGLOBAL hCopie = CopieHGlobal(nullptr, hBloc);
      ReleaseStgMedium(&support);
      return hCopie;
    }
    return hBloc;
  }
  ReleaseStgMedium(&support);
  return nullptr;
}

bool bCreeHGlobal(HGLOBAL* phBloc, const void* pOctets, size_t nTaille) {
  *phBloc = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nTaille);
  if (!*phBloc) return false;
  if (const ox::LockedGlobal<void> pCible(*phBloc); pCible && nTaille) memcpy(pCible.get(), pOctets, nTaille);
  return true;
}

EntreeCacheDonnees* pclAjouteFormatHGlobal(CSourceDonnees* pclDonnees, CLIPFORMAT nFormat, HGLOBAL hBloc) {
  FORMATETC format = FormatContenu(nFormat, TYMED_HGLOBAL);
  EntreeCacheDonnees* pEntree = pclDonnees->pclEntreeCache(format);
  pEntree->format = format;
  pEntree->support = STGMEDIUM{};
  pEntree->support.tymed = TYMED_HGLOBAL;
  pEntree->support.hGlobal = hBloc;
  pEntree->support.pUnkForRelease = nullptr;
  return pEntree;
}

void AjouteTexteHGlobal(CSourceDonnees* pclDonnees, const wchar_t* pszTexte, bool bAnsi, UINT nPageCode) {
  if (!pszTexte) pszTexte = L"";
  const int nLongueur = static_cast<int>(wcslen(pszTexte));
  HGLOBAL hBloc = nullptr;
  if (!bAnsi) {
    if (!bCreeHGlobal(&hBloc, pszTexte, (size_t(nLongueur) + 1) * sizeof(wchar_t))) return;
    pclAjouteFormatHGlobal(pclDonnees, CF_UNICODETEXT, hBloc);
    return;
  }
  const int nOctets =
      nLongueur ? WideCharToMultiByte(nPageCode, 0, pszTexte, nLongueur, nullptr, 0, nullptr, nullptr) : 0;
  std::vector<char> octets(size_t(nOctets > 0 ? nOctets : 0) + 1, '\0');
  if (nOctets > 0) WideCharToMultiByte(nPageCode, 0, pszTexte, nLongueur, octets.data(), nOctets, nullptr, nullptr);
  if (!bCreeHGlobal(&hBloc, octets.data(), octets.size())) return;
  pclAjouteFormatHGlobal(pclDonnees, CF_TEXT, hBloc);
}
