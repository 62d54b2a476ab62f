// The images of the image view's rows, made lazily: one row at a time on a short one-shot timer, the selected,
// caret and visible rows first, each image turned into a thumbnail of the image box once; the images of rows far
// from the view are let go again when nothing is left to load. The failure image stands in for rows whose image
// could not be made.
#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/image_module.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_measure.h"
#include "controls/list/imageview/image_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/list_element.h"
#include "draw/timers/timer.h"
#include "windows/window/image_value.h"

namespace {
// The display mode that a thumbnail is made with: the picture fitted inside the image box with its proportions,
// centred. Pictures smaller than the box keep their size.
constexpr int32_t kModeVignetteAjustee = 6;
constexpr int32_t kModeVignetteCentree = 2;

// The VM type codes of an image source.
constexpr uint8_t kSourceVide = 0;
constexpr uint8_t kSourceTexte16 = 16;
constexpr uint8_t kSourceTexte18 = 18;
constexpr uint8_t kSourceTexte19 = 19;
constexpr uint8_t kSourceTexte110 = 110;
constexpr uint8_t kSourceOctets = 28;
constexpr uint8_t kSourceObjet = 30;

bool bSourceTexte(uint8_t nCode) {
  return nCode == kSourceTexte16 || nCode == kSourceTexte18 || nCode == kSourceTexte19 || nCode == kSourceTexte110;
}

void LacheImage(IImagePeintre*& pclImage) {
  if (IImagePeintre* p = std::exchange(pclImage, nullptr)) p->nLibere();
}
}  // namespace

bool bSourceImageTexte(uint8_t nCode) { return bSourceTexte(nCode); }

// ---- The timer

void CChampListeImage::DemarreChargement() {
  if (m_pfnDessinLigne && !(m_nOptionsDessin & ox::kImageDrawingLazy) && nGetNbLignes() > 0) {
    // Rows drawn by the caller's callback are all drawn at once.
    const int64_t nLignes = nGetNbLignes();
    for (int64_t i = 0; i < nLignes; ++i)
      if (const CLigneListeImage* pclLigne = pclGetLigneImage(i); pclLigne && pclLigne->nEtat() == ox::kImageToLoad)
        bChargeImageLigne(i);
  }
  const HWND hWnd = hGetHwnd();
  if (m_nIdMinuterie || !hWnd || !m_bModeImage) return;
  m_nIdMinuterie = SetTimer(hWnd, ox::kMinuterieChargementImages, m_nPeriodeMinuterie, nullptr);
}

void CChampListeImage::ArreteChargement() {
  if (m_nIdMinuterie && hGetHwnd()) KillTimer(hGetHwnd(), m_nIdMinuterie);
  m_nIdMinuterie = 0;
}

void CChampListeImage::ChargeImagesEnAttente() {
  ArreteChargement();
  ConstruitImageEchec(false);
  const int64_t F = m_nPremiereLigneVisible;
  const int64_t V = m_nNbLignesAffichees;
  const auto visible = [&](int64_t r) { return r >= F && r < F + V; };
  const auto enAttente = [&](int64_t r) {
    const CLigneListeImage* pclLigne = pclGetLigneImage(r);
    return pclLigne && pclLigne->nEtat() == ox::kImageToLoad;
  };
  bool bFait = false;     // an image was made in this tick
  bool bTravail = false;  // a row was loaded (even in vain) or let go
  // The selected rows first, in the order they were chosen; a failed one lets the walk go on. A row's load can run
  // the caller's drawing callback, which may change the selection: the walk goes over the rows selected when the
  // tick began.
  std::vector<int64_t> selection;
  selection.reserve(static_cast<size_t>(m_lstSelection.nNombre()));
  for (const int64_t r : m_lstSelection) selection.push_back(r);
  for (const int64_t r : selection) {
    if (!visible(r) || !enAttente(r)) continue;
    bTravail = true;
    if ((bFait = bChargeImageLigne(r))) break;
  }
  if (!bFait && m_nLigneCurseur != -1 && visible(m_nLigneCurseur) && enAttente(m_nLigneCurseur)) {
    bTravail = true;
    bFait = bChargeImageLigne(m_nLigneCurseur);
  }
  for (int64_t r = F; !bFait && r < F + V; ++r) {
    if (!enAttente(r)) continue;
    bTravail = true;
    bFait = bChargeImageLigne(r);
  }
  if (!bFait) {
    // Nothing left to load in view: the rows far from it let their images go.
    const int64_t nLignes = nGetNbLignes();
    const ox::FenetreCache fenetre = ox::CalculeFenetreCache(
        m_bCacheEtendu ? ox::kImageCacheWide : ox::kImageCacheNarrow, F, static_cast<int32_t>(V), nLignes);
    const auto libere = [&](int64_t r) {
      const CLigneListeImage* pclLigne = pclGetLigneImage(r);
      if (!pclLigne || pclLigne->nEtat() != ox::kImageLoaded || (pclLigne->nEtatImage & ox::kImageKept)) return;
      LibereImageLigne(r);
      bTravail = true;
    };
    for (int64_t r = 0; r < F - fenetre.nAvant; ++r) libere(r);
    for (int64_t r = nLignes - 1; r >= F + V + fenetre.nApres; --r) libere(r);
  }
  if (bTravail) DemarreChargement();
}

// ---- One row

bool CChampListeImage::bChargeImageLigne(int64_t nLigne) {
  CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
  if (!pclLigne) return false;
  pclLigne->SetEtat(ox::kImageToLoad);
  IImagePeintre* pclChargee = nullptr;
  const bool bLigneVideLiee = m_nModeContenu == ox::kListRowsBound && m_bLigneVide && nLigne == 0;
  if (m_nModeContenu != ox::kListRowsInMemory && !bEstSourceVariable() && !bLigneVideLiee) {
    // The binding goes to the row's record for the time of the load: the image comes from the image item read
    // there, and the binding is put back where it stood.
    const int32_t nNote = m_clLiaison.nSauvePosition(true);
    if (m_clLiaison.bPositionneSurLigne(nLigne)) {
      if (!m_sRubriqueImage.bVide()) {
        CValeur source;
        m_clLiaison.LitValeurRubrique(source, m_sRubriqueImage.pszOuVide(), 0);
        if (source.nCode() != kSourceVide) PrepareSource(source, pclLigne->clSourceImage);
      }
      pclChargee = pclChargeImageValeur(pclLigne->clSourceImage);
    }
    if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
    pclLigne = pclGetLigneImage(nLigne);  // the binding's moves may have read its rows again
    if (!pclLigne) {
      LacheImage(pclChargee);
      return false;
    }
  } else if (m_pfnDessinLigne) {
    pclChargee = pclDessineImageLigne(nLigne);
    pclLigne = pclGetLigneImage(nLigne);  // the callback may have changed the rows
    if (!pclLigne) {
      LacheImage(pclChargee);
      return false;
    }
    if (!pclChargee && pclLigne->pclImage) {
      // The callback drew nothing: the current image stays.
      pclLigne->SetEtat(ox::kImageLoaded);
      return true;
    }
    if (!pclChargee && pclLigne->clSourceImage.nCode() != kSourceVide)
      pclChargee = pclChargeImageValeur(pclLigne->clSourceImage);
  } else {
    pclChargee = pclChargeImageValeur(pclLigne->clSourceImage);
  }
  bool bVignette = false;
  IImagePeintre* pclCellule = pclChargee ? pclCreeVignette(pclChargee, bVignette) : nullptr;
  LacheImage(pclChargee);
  LacheImage(pclLigne->pclImage);
  pclLigne->nEtatImage &= ~ox::kImageThumbnail;
  if (pclCellule) {
    pclLigne->pclImage = pclCellule;
    pclLigne->SetEtat(ox::kImageLoaded);
    if (bVignette) pclLigne->nEtatImage |= ox::kImageThumbnail;
  } else {
    pclLigne->SetEtat(ox::kImageFailed);
  }
  RedessineLigne(nLigne, 0);
  if (m_nModeContenu != ox::kListRowsInMemory) pclLigne->clSourceImage.Vide();
  return pclCellule != nullptr;
}

IImagePeintre* CChampListeImage::pclChargeImageValeur(const CValeur& source) {
  const uint8_t nCode = source.nCode();
  if (bSourceTexte(nCode)) {
    CValeur porteur;
    const wchar_t* pszNom = pszValeurEnChaine(source, porteur, static_cast<int32_t>(nGetPageCodeListe()));
    if (!pszNom || !*pszNom) return nullptr;
    return ox::pclProprietaireCadres(*this)->pclChargeImage(pszNom, *m_pclParamPetiteImage);
  }
  if (nCode == kSourceOctets) {
    CChaineVMA octets;
    if (source.nGetTamponVM(octets) != 0 || octets.nLongueur() <= 0) return nullptr;
    IImagePeintre* pclImage = pclCreeImagePeintre();
    if (pclImage && !pclImage->bChargeMemoire(octets.pTexte(), static_cast<uint32_t>(octets.nLongueur()),
                                              ox::kImageFormatMemory, 0))
      LacheImage(pclImage);
    return pclImage;
  }
  if (nCode == kSourceObjet) {
    // An image value gives the picture it holds; one that holds none is loaded by its name, except in rows kept in
    // memory, whose sources were reduced to that name when they were made.
    const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(source);
    if (!pclObjet) return nullptr;
    if (IImagePeintre* pclImage = pclObjet->pclGetImage()) {
      pclImage->nAjouteReference();
      return pclImage;
    }
    if (m_nModeContenu == ox::kListRowsInMemory || !pclObjet->pszGetNom()[0]) return nullptr;
    return ox::pclProprietaireCadres(*this)->pclChargeImage(pclObjet->pszGetNom(), *m_pclParamPetiteImage);
  }
  return nullptr;
}

IImagePeintre* CChampListeImage::pclDessineImageLigne(int64_t nLigne) {
  const SIZE taille{nLargeurImage(), nHauteurImage()};
  if (!m_pfnDessinLigne || taille.cx <= 0 || taille.cy <= 0) return nullptr;
  IImagePeintre* pclImage = pclCreeImagePeintre();
  if (!pclImage) return nullptr;
  const HDC hdc = pclImage->bCreeSurface(taille.cx, taille.cy) ? pclImage->hGetDC() : nullptr;
  if (!hdc || !m_pfnDessinLigne(hdc, &taille, static_cast<int32_t>(nLigne), m_pDessinContexte)) LacheImage(pclImage);
  return pclImage;
}

IImagePeintre* CChampListeImage::pclCreeVignette(IImagePeintre* pclImage, bool& bVignette) {
  bVignette = false;
  if (!pclImage) return nullptr;
  const int32_t nLargeur = nLargeurImage();
  const int32_t nHauteur = nHauteurImage();
  if (m_bSansVignette || nLargeur <= 0 || nHauteur <= 0) {
    pclImage->nAjouteReference();
    return pclImage;
  }
  if (m_bVignetteParDC)
    if (IImagePeintre* pclVignette = pclVignetteParDC(pclImage, nLargeur, nHauteur)) return pclVignette;
  // Cells draw a thumbnail that the picture makes of itself at the box's size, never the full picture. A picture
  // that cannot be resampled is drawn as it is.
  ICompagnonImage* pclImageBitmap = pclImage->pclGetCompagnon();
  if (!pclImageBitmap || pclImageBitmap->nGetGenre() != ox::kPictureKindResampled) {
    pclImage->nAjouteReference();
    return pclImage;
  }
  int32_t nLargeurPropre = 0;
  int32_t nHauteurPropre = 0;
  pclImageBitmap->GetTaille(&nLargeurPropre, &nHauteurPropre);
  CParamImage parametres;
  ParametresVignette(nLargeurPropre, nHauteurPropre, parametres);
  pclImageBitmap->SetParametres(&parametres);
  pclImageBitmap->EntreModeVignette(m_nQualiteVignette);
  IImagePeintre* pclVignette = pclImageBitmap->pclCreeVignette(nLargeur, nHauteur, m_clCouleurTransparente);
  pclImageBitmap->QuitteModeVignette();
  pclImageBitmap->SetParametres(nullptr);
  if (pclVignette) {
    bVignette = true;
    return pclVignette;
  }
  pclImage->nAjouteReference();
  return pclImage;
}

void CChampListeImage::ParametresVignette(int32_t nLargeur, int32_t nHauteur, CParamImage& parametres) const {
  // Pictures smaller than the box (at 96 dpi) keep their size, centred; larger ones are fitted inside it with
  // their proportions.
  const bool bPetite = nLargeur < m_nLargeurImage && nHauteur < m_nHauteurImage;
  parametres.Copie(bPetite ? *m_pclParamPetiteImage : *m_pclParamGrandeImage);
  parametres.SetModeAffichage(bPetite ? kModeVignetteCentree : kModeVignetteAjustee);
}

IImagePeintre* CChampListeImage::pclVignetteParDC(IImagePeintre* pclImage, int32_t nLargeur, int32_t nHauteur) {
  // The picture drawn over the transparent colour into a bitmap like the screen's, which becomes the thumbnail.
  IModuleImage* pclModule = gpclContexteApplication ? gpclContexteApplication->pclGetModuleImage() : nullptr;
  if (!pclModule) return nullptr;
  const ox::WindowDc ecran(nullptr);
  const ox::MemoryDc hdc(ecran ? CreateCompatibleDC(ecran.get()) : nullptr);
  const ox::GdiObject<HBITMAP> bitmap(ecran ? CreateCompatibleBitmap(ecran.get(), nLargeur, nHauteur) : nullptr);
  if (!hdc || !bitmap) return nullptr;
  const HGDIOBJ hAncien = SelectObject(hdc.get(), bitmap.get());
  {
    CContexteDessin contexte(hdc.get(), POINT{0, 0}, 0);
    const RECT rect{0, 0, nLargeur, nHauteur};
    contexte.RemplitRect(rect, m_clCouleurTransparente);
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      CParamImage parametres;
      ParametresVignette(pclImage->nGetLargeur(), pclImage->nGetHauteur(), parametres);
      const RectPeintre zone{0, 0, nLargeur, nHauteur};
      pclPeintre->DessineImage(pclImage, &parametres, &zone);
    }
    contexte.LiberePeintre();
  }
  SelectObject(hdc.get(), hAncien);
  return pclModule->pclCreeImageBitmap(bitmap.get());
}

void CChampListeImage::PrepareSource(const CValeur& valeur, CValeur& source) {
  // A row keeps the least from which its image can be made again: an image value's name, else a copy of its
  // picture on the view's background, which the caller's value no longer shares. Other values stay as they are.
  const CImageValeur* pclObjet = valeur.nCode() == kSourceObjet ? CImageValeur::pclDepuisValeur(valeur) : nullptr;
  if (!pclObjet) {
    source = valeur;
    return;
  }
  if (pclObjet->pszGetNom()[0]) {
    source.SetChaine(pclObjet->pszGetNom());
    return;
  }
  IImagePeintre* pclCopie = pclObjet->pclGetImage() ? pclCopieSurFond(pclObjet->pclGetImage()) : nullptr;
  if (!pclCopie) {
    source = valeur;
    return;
  }
  auto* pclNouvel = new CImageValeur(pclObjet->pclGetFenetre());
  pclNouvel->AdopteImage(pclCopie);
  pclNouvel->StockeDans(source);
  pclNouvel->Release();
}

IImagePeintre* CChampListeImage::pclCopieSurFond(IImagePeintre* pclImage) {
  const int32_t nLargeur = pclImage->nGetLargeur();
  const int32_t nHauteur = pclImage->nGetHauteur();
  if (nLargeur <= 0 || nHauteur <= 0) return nullptr;
  IImagePeintre* pclCopie = pclCreeImagePeintre();
  IPeintre* pclPeintre = pclCopie && pclCopie->bCreeSurface(nLargeur, nHauteur) ? pclCopie->pclGetPeintre() : nullptr;
  if (!pclPeintre) {
    LacheImage(pclCopie);
    return nullptr;
  }
  const RectPeintre zone{0, 0, nLargeur, nHauteur};
  const DescBrosse brosse = ox::BrossePrimitive(nCouleurRGB(nGetCouleurFondVue()));
  pclPeintre->Rectangle(&brosse, nullptr, &zone);
  CParamImage parametres;
  parametres.SetModeAffichage(ox::kImageModeStretched);
  pclPeintre->DessineImage(pclImage, &parametres, &zone);
  pclPeintre->nLibere();
  return pclCopie;
}

uint32_t CChampListeImage::nGetCouleurFondVue() {
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  return bCouleurParDefaut(nCouleur) ? ox::kCouleurFondFenetre : nCouleur;
}

// ---- The failure image and the release of images

void CChampListeImage::ConstruitImageEchec(bool bForce) {
  if (m_pclImageEchec && !bForce) return;
  const bool bAvait = m_pclImageEchec != nullptr;
  LacheImage(m_pclImageEchec);
  bool bVignette = false;
  if (m_bContoursCellules && m_sImageDefaut.bVide() && m_pclImageDefaut) {
    m_pclImageEchec = pclCreeVignette(m_pclImageDefaut, bVignette);
    return;
  }
  if (!bAvait && m_sImageDefaut.bVide() && !bForce) return;
  CValeur nom(m_sImageDefaut.pszOuVide());
  IImagePeintre* pclChargee = m_sImageDefaut.bVide() ? nullptr : pclChargeImageValeur(nom);
  if (!pclChargee) {
    // A name that does not load is forgotten, outside the outline mode.
    if (!m_bContoursCellules) m_sImageDefaut.Vide();
    return;
  }
  m_pclImageEchec = pclCreeVignette(pclChargee, bVignette);
  LacheImage(pclChargee);
}

void CChampListeImage::LibereImageLigne(int64_t nLigne) {
  CLigneListeImage* pclLigne = pclGetLigneImage(nLigne);
  if (!pclLigne || pclLigne->nEtat() != ox::kImageLoaded || (pclLigne->nEtatImage & ox::kImageKept)) return;
  LacheImage(pclLigne->pclImage);
  pclLigne->nEtatImage &= ~ox::kImageThumbnail;
  pclLigne->SetEtat(ox::kImageToLoad);
}

void CChampListeImage::RafraichitImages() {
  ConstruitImageEchec(true);
  const int64_t nLignes = nGetNbLignes();
  for (int64_t i = 0; i < nLignes; ++i) LibereImageLigne(i);
  // Failed rows are tried again too.
  for (int64_t i = 0; i < nLignes; ++i)
    if (CLigneListeImage* pclLigne = pclGetLigneImage(i); pclLigne && pclLigne->nEtat() == ox::kImageFailed)
      pclLigne->SetEtat(ox::kImageToLoad);
  const int64_t nFin = std::min<int64_t>(m_nPremiereLigneVisible + m_nNbLignesAffichees, nLignes);
  for (int64_t i = m_nPremiereLigneVisible; i < nFin; ++i)
    if (const CLigneListeImage* pclLigne = pclGetLigneImage(i); pclLigne && pclLigne->nEtat() == ox::kImageToLoad)
      bChargeImageLigne(i);
  DemarreChargement();
}

int64_t CChampListeImage::nImagesChargees() {
  int64_t n = 0;
  const int64_t nLignes = nGetNbLignes();
  for (int64_t i = 0; i < nLignes; ++i)
    if (const CLigneListeImage* pclLigne = pclGetLigneImage(i); pclLigne && pclLigne->pclImage) ++n;
  return n;
}

// ---- The settings that change the images

void CChampListeImage::SetImageDefaut(const wchar_t* pszNom) {
  m_sImageDefaut.Affecte(pszNom ? pszNom : L"");
  ConstruitImageEchec(true);
  Invalide(nullptr, 0);
}

void CChampListeImage::SetObjetImageDefaut(IImagePeintre* pclImage) {
  // The new reference is taken first: the image given may be the one held, whose last reference the view has.
  if (pclImage) pclImage->nAjouteReference();
  LacheImage(m_pclImageDefaut);
  m_pclImageDefaut = pclImage;
  RafraichitImages();
}

void CChampListeImage::SetTailleImage(int32_t nLargeur, int32_t nHauteur) {
  if (nLargeur >= 0) m_nLargeurImage = nLargeur;
  if (nHauteur >= 0) m_nHauteurImage = nHauteur;
  CalculeCellule();
  SurChangementTaille();
  RafraichitImages();
  Invalide(nullptr, 0);
}

void CChampListeImage::SetMarges(int32_t nHorizontale, int32_t nVerticale) {
  if (nHorizontale >= 0) m_nMargeHorizontale = nHorizontale;
  if (nVerticale >= 0) m_nMargeVerticale = nVerticale;
  CalculeCellule();
  SurChangementTaille();
  Invalide(nullptr, 0);
}

void CChampListeImage::SetNbLignesLegende(int32_t n) {
  m_nNbLignesLegende = n;
  if (CElementStyleVueImages* pclStyle = pclGetStyleImages()) pclStyle->SetChampTuiles(n);
  CalculeCellule();
  SurChangementTaille();
  Invalide(nullptr, 0);
}

void CChampListeImage::SetContoursCellules(bool bContours) {
  m_bContoursCellules = bContours ? 1 : 0;
  Invalide(nullptr, 0);
}
