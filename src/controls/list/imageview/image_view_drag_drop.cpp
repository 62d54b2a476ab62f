// The image view's drag and drop of rows: a drag carries the selected rows' count and, on request, their image
// sources and captions, so that another image view, or another place of the same one, rebuilds them; text dropped
// from elsewhere becomes rows by its lines, as in the list box.
#include <windows.h>

#include <ole2.h>

#include <stdint.h>

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/context/registered_formats.h"
#include "bridge/images/image_designation.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
// The image source codes that a Source stream carries as raw bytes: the texts that name a file or a resource, and
// image bytes. Any other code read from a drag (an object's pointer, a converter with its own state) is refused.
constexpr uint8_t kSourceVide = 0;
constexpr uint8_t kSourceObjet = 30;
bool bSourceOctets(uint8_t nCode) { return nCode == 16 || nCode == 18 || nCode == 19 || nCode == 110 || nCode == 28; }
// The flags that a value read back loses.
constexpr uint16_t kDrapeauxNonTransmis = 0x0100 | 0x0400;
// Where the pairs go: appended (the add option of the rows dropped at the end), else inserted.
constexpr uint32_t kAjoutDepot = ox::kAddCountOnly;
// The count refresh after the pairs went in.
constexpr uint32_t kNbLignesDepot = ox::kAddRedraw;
// Text codes of the stream's strings: tagged UTF-8, the older ones in code page 1252.
constexpr int32_t kModeTexteSource = ox::kTextTaggedOrLegacy;
constexpr uint32_t kPageTexteAncien = 1252;

// The outgoing data of an image view's drag: renders the Source stream when a target asks for it, from the rows
// selected at that moment.
class CDonneesGlisserListeImage : public CSourceDonnees {
 public:
  explicit CDonneesGlisserListeImage(CChampListeImage* pclListe) : CSourceDonnees(pclListe) {}
  bool bRendGlobal(const FORMATETC& format, HGLOBAL* phBloc) override {
    auto* pclListe = static_cast<CChampListeImage*>(pGetProprietaire());
    if (!pclListe || pclListe->nGetType() != ox::kImageViewType || format.cfFormat != gnFormatListeImageSource)
      return false;
    return pclListe->bRendSource(phBloc);
  }
};
}  // namespace

// ---- The drag source

CSourceDonnees* CChampListeImage::pclCreeDonneesGlisser() { return new CDonneesGlisserListeImage(this); }

void CChampListeImage::RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) {
  DWORD nEffetsListe = nEffets;
  CChampListe::RemplitDonneesGlisser(pclDonnees, point, nEffetsListe);
  if (!pclDonnees) return;
  const uint32_t nNombre = static_cast<uint32_t>(m_lstSelection.nNombre());
  HGLOBAL hNombre = nullptr;
  if (bCreeHGlobal(&hNombre, &nNombre, sizeof nNombre))
    pclAjouteFormatHGlobal(pclDonnees, gnFormatListeImageOccurence, hNombre);
  if (!bDeplacementGlisserPermis()) nEffets = DROPEFFECT_COPY;
  pclDonnees->DiffereFormat(gnFormatListeImageSource);
  pclDonnees->DiffereFormat(gnFormatListeImageImage);
}

bool CChampListeImage::bRendSource(HGLOBAL* phBloc) {
  CFluxMemoire flux;
  flux.Initialise(0, 0, 256);
  int64_t nEcrites = 0;
  const int64_t nSelection = m_lstSelection.nNombre();
  const uint32_t nPage = nGetPageCodeListe();
  for (int64_t i = 0; i < nSelection; ++i) {
    const int64_t nLigne = nGetNiemeSelectionOrdonnee(i);
    if (m_nModeContenu == ox::kListRowsBound) PlaceSourceSurLigne(nLigne);
    const CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
    if (!pclLigne) continue;
    bEcritSourceImage(flux, pclLigne->clSourceImage);
    CValeur porteur;
    const wchar_t* pszLegende = pszValeurEnChaine(pclLigne->clLegende, porteur, static_cast<int32_t>(nPage));
    flux.Ecrit("\1", 1);
    flux.EcritChaineUTF8(pszLegende ? pszLegende : L"", true);
    ++nEcrites;
  }
  if (nEcrites == 0) return false;
  const uint32_t nTaille = flux.nRembobine();
  HGLOBAL hBloc = nullptr;
  if (!bCreeHGlobal(&hBloc, flux.pDonnees(), nTaille)) return false;
  // A block that the caller handed in is replaced: the stream's size is known only now.
  if (*phBloc) GlobalFree(*phBloc);
  *phBloc = hBloc;
  return true;
}

bool CChampListeImage::bEcritSourceImage(CFluxMemoire& flux, const CValeur& source) {
  uint8_t nCode = source.nCode();
  CValeur nom;
  const CValeur* pclSource = &source;
  if (nCode == kSourceVide) {
    // A row without a source travels with the default image's name, as a text (code 110).
    nom.SetChaine(m_sImageDefaut.pszOuVide());
    pclSource = &nom;
    nCode = nom.nCode();
  }
  flux.EcritMot(nCode);
  if (nCode == kSourceObjet) {
    // The image object travels as the record of its designation; one that gives none travels as an object with
    // nothing set. The designation is made for the record alone.
    CDesignationImage* pclDesignation = pclDesignationDepuisValeur(*pclSource);
    if (pclDesignation) pclDesignation->AjouteReference();
    EcritEnregistrementDesignation(flux, pclDesignation);
    if (pclDesignation) pclDesignation->Release();
    return true;
  }
  IConvertisseurValeur& conv = pclSource->Conv();
  uint32_t nOctets = 0;
  conv.nGetTailleDonnees(&nOctets);
  std::vector<uint8_t> octets(nOctets);
  if (nOctets) conv.nLitDonnees(octets.data());
  flux.EcritEntier(nOctets);
  if (nOctets) flux.Ecrit(octets.data(), nOctets);
  return true;
}

// ---- The drop

void CChampListeImage::DessineMarqueDepot(int64_t nLigne) {
  if (!bModeImage()) {
    CChampListe::DessineMarqueDepot(nLigne);
    return;
  }
  if (nLigne >= 0) DessineMarqueDepotImage(nLigne);
}

CValeur* CChampListeImage::pclLitSourceImage(CFluxMemoire& flux) {
  if (flux.nReste() < sizeof(uint16_t)) return nullptr;
  const uint16_t nType = flux.LitMot();
  const uint8_t nCode = static_cast<uint8_t>(nType & ox::kTypeCodeMask);
  auto* pclValeur = new CValeur;
  if (nCode == kSourceObjet) {
    auto* pclDesignation = new CDesignationImage;
    pclDesignation->AjouteReference();
    const bool bLu = bLitEnregistrementDesignation(flux, *pclDesignation);
    // The record's first text is the name the image object's picture came from, and a row keeps an image object
    // that has a name as that name: the name is the source at once. A record without a name gives an empty source,
    // which shows the failure image.
    if (bLu && pclDesignation->pszTexte(1)) pclValeur->SetChaine(pclDesignation->pszTexte(1));
    pclDesignation->Release();
    if (!bLu) {
      delete pclValeur;
      return nullptr;
    }
    return pclValeur;
  }
  if (flux.nReste() < sizeof(uint32_t)) {
    delete pclValeur;
    return nullptr;
  }
  const uint32_t nOctets = flux.LitEntier();
  // Bytes never run past the data, and only the plain sources are rebuilt from them.
  if (nOctets > flux.nReste()) {
    delete pclValeur;
    return nullptr;
  }
  const uint8_t* pOctets = flux.pPosition();
  flux.Positionne(static_cast<int32_t>(nOctets), ox::kSeekFromCurrent);
  if (!bSourceOctets(nCode) ||
      !pclValeur->LitOctets(static_cast<uint16_t>(nType & ~kDrapeauxNonTransmis), pOctets, nOctets))
    pclValeur->Vide();
  return pclValeur;
}

bool CChampListeImage::bLitSource(IDataObject* pclDonnees, uint32_t nNombre, std::vector<PaireDepot>& paires) {
  const ox::GlobalMemory hBloc(hGetDonneesFormat(pclDonnees, gnFormatListeImageSource));
  if (!hBloc) return false;
  const SIZE_T nTaille = GlobalSize(hBloc.get());
  const ox::LockedGlobal<const uint8_t> pOctets(hBloc.get());
  if (!pOctets) return false;
  CFluxMemoire flux;
  flux.Initialise(0, 0, static_cast<uint32_t>(nTaille));
  flux.Ecrit(pOctets.get(), static_cast<uint32_t>(nTaille));
  flux.Positionne(0, ox::kSeekFromStart);
  // The records end with the data: a count that claims more makes no rows of nothing.
  for (uint32_t i = 0; i < nNombre && flux.nReste() > 0; ++i) {
    PaireDepot paire;
    paire.pclSource = pclLitSourceImage(flux);
    if (!paire.pclSource) break;
    uint8_t nPresente = 0;
    if (flux.nLit(&nPresente, 1) != 1) {
      paires.push_back(std::move(paire));
      break;
    }
    if (nPresente && !flux.bLitChaineCP(paire.sLegende, kModeTexteSource, kPageTexteAncien)) {
      paires.push_back(std::move(paire));
      break;
    }
    paires.push_back(std::move(paire));
  }
  return true;
}

bool CChampListeImage::bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  if (!bModeImage()) return CChampListe::bDepotAuto(pclDonnees, nEffet, point);
  int64_t nCible = nGetLigneEnPoint(point.x, point.y);
  QuitteDepot();
  if (m_nModeContenu != ox::kListRowsInMemory) return false;
  uint32_t nNombre = 0;
  if (const ox::GlobalMemory hNombre(hGetDonneesFormat(pclDonnees, gnFormatListeImageOccurence)); hNombre) {
    if (GlobalSize(hNombre.get()) >= sizeof nNombre)
      if (const ox::LockedGlobal<const uint32_t> p(hNombre.get()); p) nNombre = *p.get();
  }
  std::vector<PaireDepot> paires;
  if (nNombre > 0 && static_cast<int32_t>(nNombre) > 0) bLitSource(pclDonnees, nNombre, paires);
  // Only the drag under way in this program names its source: a record from elsewhere is never followed.
  CChampStandard* pclSource = nEffet == DROPEFFECT_MOVE ? pclSourceDepot(pclDonnees) : nullptr;
  const bool bDansLaVue = pclSource == this;
  // The rows would land where they are.
  if (bDansLaVue && nCible >= 0 && m_lstSelection.nNombre() > 0 && nCible == nGetNiemeSelectionOrdonnee(0))
    return false;
  const int64_t nAncien = nGetNbLignes();
  int64_t nInsertion = nCible < 0 ? nAncien : std::min(nCible, nAncien);
  // Within the view, the moved rows that stand before the insertion leave from above it.
  const int64_t nAvant = bDansLaVue ? nNbSelectionneesAvant(nInsertion) : 0;
  const ox::KeepAlive alive(*this);
  if (paires.empty()) {
    CChaine sTexte;
    // Without text nothing comes in, and a move takes nothing away either.
    if (!bLitTexteDepose(pclDonnees, sTexte)) return false;
    // Each line becomes a row with that caption and no image source.
    std::wstring s = sTexte.pszOuVide();
    for (size_t i = s.find(L"\r\n"); i != std::wstring::npos; i = s.find(L"\r\n", i)) s.erase(i, 1);
    for (size_t nDebut = 0;;) {
      const size_t nFin = s.find(L'\n', nDebut);
      const std::wstring sLigne = s.substr(nDebut, nFin == std::wstring::npos ? std::wstring::npos : nFin - nDebut);
      paires.push_back(PaireDepot{nullptr, CChaine(sLigne.c_str())});
      if (nFin == std::wstring::npos) break;
      nDebut = nFin + 1;
    }
  }
  if (nCible < 0) {
    for (const PaireDepot& paire : paires) nAjouteLigne(paire.sLegende.pszOuVide(), paire.pclSource, kAjoutDepot);
  } else {
    for (auto it = paires.rbegin(); it != paires.rend(); ++it)
      InsereLigne(it->sLegende.pszOuVide(), nInsertion, it->pclSource);
  }
  const int64_t nInserees = static_cast<int64_t>(paires.size());
  MetAJourNbLignes(kNbLignesDepot, nAncien, 0, 0);
  InvalideTout(0, 0);
  for (PaireDepot& paire : paires) delete std::exchange(paire.pclSource, nullptr);
  if (!alive.Continue()) return false;
  // The moved rows leave once their copies are in: the selection still names them, shifted by the insertion.
  if (pclSource) {
    const ox::KeepAlive source(*pclSource);
    pclSource->FinDeplacementSource();
    if (!alive.Continue()) return false;
  }
  if (nInserees <= 0) return false;
  if (bDansLaVue) nInsertion -= nAvant;
  SelectionneEtAffiche(nInsertion);
  if (m_bMultiSelection)
    for (int64_t i = 1; i < nInserees; ++i) AjouteSelection(nInsertion + i);
  return true;
}
