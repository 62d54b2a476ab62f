// The image control's answers to the ordinary control layer: refresh, source activity, drag-scroll, value copy,
// menu texts, frame redraws, the style's image part, the focus of a drawn control, the description's follow-up,
// drawing through the view, the child windows' test and the bars taken again from the window.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <shellapi.h>
#include <wchar.h>

#include <vector>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_style.h"

void CChampImage::Reajuste() {
  MetAJourBarres();
  // The view's cached drawing was made for the former layout.
  if (CRenduControle* pclVue = pclGetRendu()) pclVue->InvalideCache();
  DemandeRedessin();
}

void CChampImage::SetSourceActive(bool bActive) {
  m_bSourceActive = bActive ? 1 : 0;
  const HWND hWnd = hGetHwnd();
  if (m_clProprietaire.pclGetSource() && hWnd) EnableWindow(hWnd, bActive ? TRUE : FALSE);
}

bool CChampImage::bDefilementParGlisser() {
  if (m_clProprietaire.pclGetSource()) return true;
  return m_bDefilement != 0 && CChamp::bEstActif();
}

void CChampImage::CopieValeurDe(CChamp& autre, uint32_t nDrapeaux) {
  if (nDrapeaux != 0 || &autre == this) return;
  CValeur valeur;
  autre.GetProprieteParId(Property::Value, valeur);
  SetProprieteParId(Property::Value, valeur);
}

void CChampImage::ApresChargementNom(const CValeur& valeur, const CValeur& chargee) {
  CValeur porteurValeur, porteurChargee;
  const wchar_t* pszValeur = pszValeurEnChaine(valeur, porteurValeur);
  const wchar_t* pszChargee = pszValeurEnChaine(chargee, porteurChargee);
  if (!pszValeur || !pszChargee || wcscmp(pszValeur, pszChargee) != 0) return;
  SetNomImageValeur(valeur);
}

void CChampImage::SetNomImageValeur(const CValeur& valeur) {
  CValeur porteur;
  const wchar_t* pszNom = pszValeurEnChaine(valeur, porteur);
  SetNomImage(pszNom ? pszNom : L"");
}

void CChampImage::CompleteTexteCommande(UINT nCommande, CChaine& sTexte) {
  if (LOWORD(nCommande) == ox::kImageCommandCopy) sTexte.Ajoute(L"\r\n");
}

void CChampImage::InvalideCadre() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd)) return;
  EtatAffichage().nDemandeRepeint |= ox::kRepaintWhole;
  if (m_bCadreImage) Invalide(nullptr, ox::kRepaintWhole);
}

void CChampImage::GetTexteOption(UINT nCommande, CChaine& sValeur) {
  CChampWin32::GetTexteOption(nCommande, sValeur);
  CompleteTexteCommande(nCommande, sValeur);
}

void CChampImage::ExecuteRafraichissementCadre() {
  CChampWin32::ExecuteRafraichissementCadre();
  InvalideCadre();
}

void CChampImage::StyleModifie() {
  OublieBitmapStyle();
  CChampWin32::StyleModifie();
  Reajuste();
}

// ---- The style's image part

namespace {
// The state that the ordinary layer gives a focused control that the mouse is not over.
constexpr int32_t kEtatImageFocus = 3;
constexpr double kCentPourCent = 100.0;
}  // namespace

bool CChampImage::bEtatSurvol(bool bDemande) {
  if (bAnimationActive() || m_bChargementAsynchrone) return false;
  if (!bDemande && !bSourisDessus()) return false;
  CElementStyleImage* pclStyle = pclGetStyleImage();
  return pclStyle && pclStyle->bAEtatImage(ox::kFrameStateHover);
}

int32_t CChampImage::nGetEtatImage() {
  const int32_t nEtat = CChampWin32::nGetEtatImage();
  if (nEtat != ox::kFrameStateHover || bEtatSurvol(false)) return nEtat;
  return bAFocus() ? kEtatImageFocus : ox::kFrameStateNormal;
}

void CChampImage::PeintCadre(CContexteDessin& contexte) {
  CElementStyleImage* pclStyle = pclGetStyleImage();
  if (!pclStyle || !pclStyle->bCacheUtilise() || !contexte.hDC) {
    CChampWin32::PeintCadre(contexte);
    return;
  }
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  if (nCouleur != ox::kCouleurDefaut)
    bPeintCouleurFond(contexte, RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient});
  // The frame lies around the client area, at the control's outer rectangle.
  POINT decalage{};
  GetDecalageCadre(decalage);
  const SIZE taille{Geometrie().nLargeur, Geometrie().nHauteur};
  const int32_t nEtat = nGetEtatImage();
  CCadreLibelle& cadre = pclStyle->cadre();
  cadre.AppliqueEtat(nEtat);
  const bool bDessine = pclStyle->bDessineDepuisCache(contexte, POINT{-decalage.x, -decalage.y}, nEtat, taille,
                                                      [&](CContexteDessin& cache) {
                                                        cadre.SetRect(0, 0, taille.cx, taille.cy);
                                                        cadre.DessineSansFond(cache);
                                                      });
  cadre.SetRect(-decalage.x, -decalage.y, taille.cx - decalage.x, taille.cy - decalage.y);
  if (!bDessine) cadre.DessineSansFond(contexte);
}

void CChampImage::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (!hGetHwnd()) return;
  CChampWin32::Invalide(pRect, nDrapeaux);
  OublieBitmapStyle();
}

bool CChampImage::bImageCouvre() {
  // The drawing picture shows over the whole client area (a bar code draws its symbol itself), and a rendering
  // draws the control alone.
  if ((bADessin() && nGetType() != ox::nIdType(ox::ControlType::BarCode)) || m_bRendu) return true;
  if (!m_pclImage || m_pclImage->bEstTransparent() || m_bCadreImage || m_bChargementEnCours || m_dZoom < kCentPourCent)
    return false;
  // A modelled or circular frame shapes the control: its own transparency rules.
  if (CElementStyle* pclStyle = pclGetStyle())
    if (pclStyle->cadre().nGenre == ox::kFrameModel || pclStyle->cadre().nGenre == ox::kFrameCircle) return false;
  SIZE client{};
  GetTailleVue(client);
  switch (m_clParamImage.nGetModeAffichage()) {
    case ox::kDisplayStretched:
    case ox::kDisplayTiled:
    case ox::kDisplayFill:
    case ox::kDisplayFillCentred:
      return true;
    case ox::kDisplayNatural:
    case ox::kDisplayCentred:
      // A zoom of 100 or more only enlarges the picture.
      return m_nLargeurImage >= client.cx && m_nHauteurImage >= client.cy;
    default:
      return false;  // a fitted picture leaves bands unless its proportions are the control's
  }
}

bool CChampImage::bFondParentRequis() { return !bImageCouvre() && CChampWin32::bFondParentRequis(); }

bool CChampImage::bFondTransparent() { return !bImageCouvre() && CChampWin32::bFondTransparent(); }

void CChampImage::OublieBitmapStyle() {
  if (CElementStyleImage* pclStyle = pclGetStyleImage()) pclStyle->OublieBitmap();
}

void CChampImage::ChargeBarreDefilement(CChamp* pclBarre) {
  CElementStyleEtats* pclEtats = pclGetStyleBarres();
  auto* pclAscenseur = dynamic_cast<CChampAscenseur*>(pclBarre);
  if (pclEtats && pclAscenseur) pclAscenseur->AttacheCopieEtats(*pclEtats);
}

void CChampImage::ChangeLangueChamp(CChamp* pclAncien, CChamp* pclNouveau, int32_t nAncienne, int32_t nNouvelle) {
  CChampWin32::ChangeLangueChamp(pclAncien, pclNouveau, nAncienne, nNouvelle);
  if (!pclAncien || !pclNouveau) return;
  CValeur courante, ancienne;
  GetProprieteParId(Property::Value, courante);
  pclAncien->GetProprieteParId(Property::Value, ancienne);
  CValeur porteurCourante, porteurAncienne;
  const wchar_t* pszCourante = pszValeurEnChaine(courante, porteurCourante);
  const wchar_t* pszAncienne = pszValeurEnChaine(ancienne, porteurAncienne);
  // A picture that the program changed stays.
  if (!pszCourante || !pszAncienne || wcscmp(pszCourante, pszAncienne) != 0) return;
  CopieValeurDe(*pclNouveau, 0);
  CValeur nouvelle, prise;
  pclNouveau->GetProprieteParId(Property::Value, nouvelle);
  GetProprieteParId(Property::Value, prise);
  ApresChargementNom(nouvelle, prise);
}

void CChampImage::ChangeEchelle(const stEchelle& changement) {
  CChampWin32::ChangeEchelle(changement);
  // The displayed size and the source rectangle follow the new resolution; the bars are laid out for them.
  PrendTailleImage();
  CalculeRectSource();
  BorneRectSource();
  MetAJourZoom();
  Invalide(nullptr, ox::kRepaintWhole);
}

bool CChampImage::bDeposeFichiers(HDROP hDepot) {
  if (!hDepot) return false;
  const UINT nFichiers = DragQueryFileW(hDepot, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < nFichiers; ++i) {
    const UINT nLongueur = DragQueryFileW(hDepot, i, nullptr, 0);
    std::vector<wchar_t> nom(nLongueur + 1);
    if (!DragQueryFileW(hDepot, i, nom.data(), nLongueur + 1)) continue;
    // A file that holds no picture leaves the shown one and its name as they were.
    const CChaine sAvant(m_sNomImage);
    if (SetImage(nom.data(), false)) {
      // The dropped picture is newer than any still loading in the background, and than an image value kept to be
      // taken again under a new display mode.
      if (m_bChargementAsynchrone) AbandonneChargementAsynchrone();
      OublieValeurConservee();
      Invalide(nullptr, ox::kRepaintWhole);
      return true;
    }
    m_sNomImage.Affecte(sAvant.pszOuVide());
  }
  return false;
}

// ---- Focus, description, drawing and scrolling

namespace {
// The bit of a focus reason that lets a drawn control take the focus: set for a click, a holder's entry and a
// forced entry.
constexpr int32_t kRaisonActivation = 0x1;
}  // namespace

bool CChampImage::bPeutRecevoirFocus(int32_t nRaison) {
  // A bar code draws into a picture of its own too, but is entered as any control.
  if (!(nRaison & kRaisonActivation) && nGetType() != ox::nIdType(ox::ControlType::BarCode) && bADessin()) return false;
  return CChampWin32::bPeutRecevoirFocus(nRaison);
}

void CChampImage::AfficheImagePrise() {
  if (!hGetHwnd()) return;
  MetAJourDefilement(false);
  Invalide(nullptr, 0);
  MetAJourFenetre();
}

void CChampImage::ApresChargementDescription() {
  CChampWin32::ApresChargementDescription();
  CValeur porteur;
  const wchar_t* pszValeur = pszValeurEnChaine(m_vValeurInerte, porteur);
  if (!pszValeur) pszValeur = L"";
  if (wcscmp(m_sNomImage.pszOuVide(), pszValeur) != 0) return;
  // An empty value beside a shown picture names nothing: the picture came otherwise.
  if (m_pclImage && *pszValeur == L'\0') return;
  AfficheImagePrise();
}

void CChampImage::DessineParVue(HDC hdc) {
  if (!hdc) return;
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  if (CVueChamp* pclVue = pclGetVue()) pclVue->PeintContenu(contexte);
  contexte.LiberePeintre();
}

void CChampImage::DessineAvecContexte(HDC hdc, const RECT& rect) {
  const HDC hdcPrecedent = std::exchange(m_hdcTemporaire, hdc);
  const POINT ptPrecedent = std::exchange(m_ptOrigineTemporaire, POINT{rect.left, rect.top});
  DessineParVue(hdc);
  m_hdcTemporaire = hdcPrecedent;
  m_ptOrigineTemporaire = ptPrecedent;
}

bool CChampImage::bFenetresEnfantsConnues() {
  const HWND hWnd = hGetHwnd();
  for (HWND hEnfant = hWnd ? GetWindow(hWnd, GW_CHILD) : nullptr; hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT))
    if (!pclGetChampParHwnd(hEnfant)) return false;
  return true;
}

void CChampImage::ResynchroniseDefilement() {
  if (!m_bDefilement) return;
  m_clDefilement.MemorisePositionV();
  m_clDefilement.MemorisePositionH();
  MetAJourBarres();
}

int32_t CChampImage::nGetTailleMemoire(uint32_t nDrapeaux) {
  constexpr uint32_t kSansObjet = 0x1;
  int32_t nTaille = CChampWin32::nGetTailleMemoire(nDrapeaux | kSansObjet);
  if (!(nDrapeaux & kSansObjet)) nTaille += static_cast<int32_t>(sizeof(CChampImage));
  const auto nPixels = [](int64_t nLargeur, int64_t nHauteur, int64_t nBits) {
    return int32_t(std::min<int64_t>(nLargeur * nHauteur * nBits / 8, INT32_MAX));
  };
  BITMAP rendu{};
  if (bInfoBitmapRendu(rendu))
    nTaille += nPixels(rendu.bmWidth, std::abs(rendu.bmHeight), rendu.bmBitsPixel);
  else if (bImageADecodeur())
    nTaille += nPixels(m_pclImage->nGetLargeur(), m_pclImage->nGetHauteur(), m_pclImage->nGetBitsParPixel());
  return nTaille;
}
