// The shape of a window and its frame image. A window with a custom shape takes the outline of its frame image's
// opaque pixels (the image's transparent colour, magenta, is cut away) as its window region, rescaled with the
// frame image's nine-zone stretching when the window is resized; the title strip, the status bar and the size
// grip's triangle are added back so that they stay usable, and buttons whose image is cut out may stick out of the
// client area: the window grows so that they fit and their shapes join the region.
//
// The system owns a region once SetWindowRgn has taken it, so the window never hands over the region it keeps:
// it gives the system a copy and keeps its own to compare the next rebuild with.
#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "core/colours/colour.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/picture_outline.h"
#include "draw/elements/window_elements.h"
#include "draw/images/image_parameters.h"
#include "windows/mdi/mdi_client.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// The colour that frame images and cut-out button images leave transparent.
constexpr COLORREF kCouleurTransparente = RGB(255, 0, 255);
// Frame-image data of this size or less is no picture.
constexpr uint32_t kTailleMinImageMemoire = 520;
// The memory picture kind of the image loader.
constexpr int32_t kFormatImageMemoire = 0;
// The factory type of buttons.
constexpr int32_t kTypeBouton = ox::nIdType(ox::ControlType::Button);
// Flags of the window's growth for its shaped buttons: no move, no z-order, no activation, no owner z-order, no
// changing message; and without no-move, for a mirrored window that also moves left.
constexpr UINT kPositionExtension = 0x616;
constexpr UINT kPositionExtensionMiroir = 0x614;
// The top-left corner of a maximised window's region clipped to its monitor.
constexpr int32_t kCoinRegionAgrandie = 2;

// The union of the two regions in a new one that replaces the first; no first region is the second alone.
void AjouteRegion(ox::GdiObject<HRGN>& region, HRGN hAjout) {
  if (!hAjout) return;
  ox::GdiObject<HRGN> resultat(CreateRectRgn(0, 0, 0, 0));
  if (region)
    CombineRgn(resultat.get(), region.get(), hAjout, RGN_OR);
  else
    CombineRgn(resultat.get(), hAjout, nullptr, RGN_COPY);
  region = std::move(resultat);
}

void AjouteRectangle(ox::GdiObject<HRGN>& region, const RECT& rc) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  AjouteRegion(region, ox::GdiObject<HRGN>(CreateRectRgnIndirect(&rc)).get());
}

// The polygon of the points moved by an offset; none without points.
ox::GdiObject<HRGN> Polygone(const std::vector<POINT>& points, POINT decalage) {
  if (points.size() < 3) return {};
  std::vector<POINT> deplaces(points);
  for (POINT& pt : deplaces) {
    pt.x += decalage.x;
    pt.y += decalage.y;
  }
  return ox::GdiObject<HRGN>(CreatePolygonRgn(deplaces.data(), int(deplaces.size()), WINDING));
}

// The outline of the opaque pixels of what the memory context holds.
bool bTraceContour(HDC hdc, int32_t nLargeurImage, int32_t nHauteurImage, std::vector<POINT>& points) {
  CTableau<POINT> contour;
  CContourImage traceur;
  traceur.Calcule(hdc, nLargeurImage, nHauteurImage, contour);
  points.assign(contour.begin(), contour.end());
  return !points.empty();
}

// Where the client area starts inside the outer rectangle.
POINT DecalageClient(HWND hWnd) {
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  POINT origine{0, 0};
  ClientToScreen(hWnd, &origine);
  if (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) {
    RECT client{};
    GetClientRect(hWnd, &client);
    return POINT{fenetre.right - origine.x, origine.y - fenetre.top};
  }
  return POINT{origine.x - fenetre.left, origine.y - fenetre.top};
}

// Sets the rebuild marker for the time of a rebuild, whichever way it ends.
class RebuildMark {
 public:
  explicit RebuildMark(int32_t& bMarque) : m_bMarque(bMarque) { m_bMarque = 1; }
  RebuildMark(const RebuildMark&) = delete;
  RebuildMark& operator=(const RebuildMark&) = delete;
  ~RebuildMark() { m_bMarque = 0; }

 private:
  int32_t& m_bMarque;
};

IImagePeintre* pclSource(const ox::WindowFrame& cadre) {
  return static_cast<IImagePeintre*>(cadre.pclSourceImageCadre);
}

}  // namespace

// ---- The custom shape.

void CFenetre::SetFormePersonnalisee(bool bForme) {
  ox::WindowFrame& cadre = Cadre();
  if ((cadre.bFormePersonnalisee != 0) == bForme) return;
  cadre.bFormePersonnalisee = bForme ? 1 : 0;
  if (!bForme) {
    cadre.ptsForme.clear();
    if (const HWND hWnd = hGetHwnd()) SetWindowRgn(hWnd, nullptr, TRUE);
    cadre.regionFenetre.reset();
  } else if (hGetHwnd()) {
    MetAJourRegion(true);
  }
  // The status bar and the grip are laid out for the frame that the window now has.
  if (hGetHwnd()) PlacePoignee();
}

void CFenetre::MetAJourRegion(bool bRecalcule) {
  ox::WindowFrame& cadre = Cadre();
  const HWND hWnd = hGetHwnd();
  if (!cadre.bFormePersonnalisee || !hWnd || bModeCadreEtendu()) return;
  // 1. A window away from 96 DPI takes its first region from its image at its own DPI.
  if (bSuitDpiMoniteur() && Taille().nDpiX != ox::kDesignDpi && !cadre.regionFenetre) bRecalcule = true;
  // 2.
  const RebuildMark marque(cadre.bRegionEnCours);
  MetAJourTailleDessin();
  const POINT decalage = DecalageClient(hWnd);
  ox::GdiObject<HRGN> region;
  if (!pclSource(cadre)) {
    // 3.
    cadre.ptsForme.clear();
  } else if (!bRecalcule && !cadre.ptsForme.empty()) {
    // 4.
    std::vector<POINT> points;
    GetPointsForme(points);
    region = Polygone(points, decalage);
  } else {
    // 5.
    std::vector<POINT> points;
    if (bCalculeFormeDepuisImage(points)) {
      region = Polygone(points, decalage);
      cadre.ptsForme = std::move(points);
      RECT client{};
      GetClientRect(hWnd, &client);
      cadre.tailleReferenceForme = SIZE{nDpiVers96(client.right), nDpiVers96(client.bottom)};
    }
  }
  // 6.
  AjusteRegion(region);
  // 7. An unchanged region is not installed again.
  if (region && cadre.regionFenetre && EqualRgn(region.get(), cadre.regionFenetre.get())) return;
  if (!region && !cadre.regionFenetre) return;
  const bool bSuspenduAvant = bEstSuspendu();
  SuspendDessinEx(true, 0);
  const bool bRestauration = EtatMessages().bCommandeSystemeEnCours && EtatMessages().bCommandeRestauration;
  if (region && (IsZoomed(hWnd) || Ouverture().bCreationAgrandie) && !bRestauration) {
    RECT moniteur{};
    GetRectMoniteurRestaure(moniteur);
    OffsetRect(&moniteur, kCoinRegionAgrandie - moniteur.left, kCoinRegionAgrandie - moniteur.top);
    const ox::GdiObject<HRGN> zoneMoniteur(CreateRectRgnIndirect(&moniteur));
    CombineRgn(region.get(), region.get(), zoneMoniteur.get(), RGN_AND);
  }
  SetRegion(region.get(), !bSuspenduAvant);
  SuspendDessinEx(bSuspenduAvant, 0);
  // 8.
  cadre.regionFenetre = std::move(region);
}

void CFenetre::SetRegion(HRGN hRegion, bool bRedessine) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  ox::GdiObject<HRGN> copie;
  if (hRegion) {
    copie.reset(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(copie.get(), hRegion, nullptr, RGN_COPY);
  }
  // The system takes the copy; it is not ours to delete once it is taken.
  if (SetWindowRgn(hWnd, copie.get(), bRedessine ? TRUE : FALSE)) static_cast<void>(copie.release());
}

void CFenetre::ActualiseRegion() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !Cadre().bFormePersonnalisee || !Cadre().regionFenetre || IsZoomed(hWnd)) return;
  SetRegion(Cadre().regionFenetre.get(), true);
}

bool CFenetre::bCalculeFormeDepuisImage(std::vector<POINT>& points) {
  points.clear();
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  RECT client{};
  GetClientRect(hWnd, &client);
  const int32_t w = client.right;
  const int32_t h = client.bottom;
  if (w <= 0 || h <= 0) return false;
  // 1. A memory context of the client size, filled with the transparent colour.
  CDCMemoire memoire;
  if (!memoire.bCree(ox::WindowDc(hWnd).get(), w, h, 32, 0)) return false;
  const HPALETTE hPalette = SelectionnePalette(memoire.hDC);
  const RECT tout{0, 0, w, h};
  FillRect(memoire.hDC, &tout, ox::GdiObject<HBRUSH>(CreateSolidBrush(kCouleurTransparente)).get());
  // 2. The frame image over it, as the window's background draws it.
  {
    ox::WindowFrame& cadre = Cadre();
    cadre.imageCadre.SetDpi(Taille().nDpiX, Taille().nDpiY);
    CContexteDessin contexte(memoire.hDC, POINT{}, 0);
    cadre.imageCadre.Dessine(contexte, w, h, ox::kSansCouleur, 0, 0);
    contexte.LiberePeintre();
  }
  RestaurePalette(memoire.hDC, hPalette);
  // 3.
  return bTraceContour(memoire.hDC, w, h, points);
}

void CFenetre::GetPointsForme(std::vector<POINT>& points) {
  const ox::WindowFrame& cadre = Cadre();
  points = cadre.ptsForme;
  const HWND hWnd = hGetHwnd();
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hWnd) GetClientRect(hWnd, &client);
  SIZE reference{nDpiDepuis96(cadre.tailleReferenceForme.cx), nDpiDepuis96(cadre.tailleReferenceForme.cy)};
  SIZE courant{client.right, client.bottom};
  if (bBarreEtatAvecMarges()) {
    const int32_t nBarre = nGetHauteurBarreEtat();
    reference.cy -= nBarre;
    courant.cy -= nBarre;
  }
  if (courant.cx == 0) courant.cx = reference.cx;
  if (courant.cy == 0) courant.cy = reference.cy;
  for (POINT& pt : points) {
    if (cadre.bImageCadre) {
      POINT transforme{};
      cadre.imageCadre.TransformePoint(pt.x, pt.y, &transforme, reference.cx, reference.cy, courant.cx, courant.cy);
      pt = transforme;
      continue;
    }
    if (reference.cx != 0) pt.x = pt.x * courant.cx / reference.cx;
    if (reference.cy != 0) pt.y = pt.y * courant.cy / reference.cy;
  }
}

void CFenetre::AjusteRegion(ox::GdiObject<HRGN>& region) {
  const HWND hWnd = hGetHwnd();
  const ox::WindowFrame& cadre = Cadre();
  const POINT decalage = hWnd ? DecalageClient(hWnd) : POINT{};
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hWnd) GetClientRect(hWnd, &client);
  const int32_t nLargeurDessin = cadre.tailleDessin.cx;
  const int32_t nHauteurDessin = cadre.tailleDessin.cy;
  // The strips complete a shape: a window without any keeps no region at all rather than the strips alone.
  if (!region) return;
  // 1. The title strip.
  if (hWnd && ((cadre.bBarreTitre && !cadre.bSansBordure()) || Mdi().bFilleMdi()))
    AjouteRectangle(region, RECT{0, 0, nLargeurDessin, decalage.y});
  // 2. The status bar.
  const bool bBarreInseree = bBarreEtatAvecMarges();
  const HWND hBarre = Menus().hBarreEtat;
  if (hBarre && IsWindowVisible(hBarre) && !bBarreInseree) {
    const int32_t nBarre = nGetHauteurBarreEtat();
    AjouteRectangle(region, RECT{0, decalage.y + client.bottom - nBarre, nLargeurDessin, nHauteurDessin});
  }
  // 3. The grip's triangle, when the grip paints itself.
  CChamp* pclPoignee = Menus().pclPoignee;
  const bool bPoigneePeinte = !pclPoignee || (Description().sImageGrippe.bVide() && !Menus().bPoigneeSansDessin);
  if (Menus().bPoigneeTaille && bPoigneePeinte && !bBarreInseree) {
    RECT poignee{};
    GetRectPoignee(poignee);
    OffsetRect(&poignee, decalage.x, decalage.y);
    const POINT triangle[] = {
        {poignee.left, poignee.bottom}, {poignee.right, poignee.bottom}, {poignee.right, poignee.top}};
    AjouteRegion(region, ox::GdiObject<HRGN>(CreatePolygonRgn(triangle, 3, WINDING)).get());
  }
  // 4.
  EtendPourBoutonsDecoupes(region);
}

void CFenetre::ListeBoutonsDecoupes(std::vector<CChamp*>& boutons) {
  boutons.clear();
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp && pclChamp->nGetType() == kTypeBouton && pclChamp->bEstVisible() && pclChamp->bImageDecoupee())
      boutons.push_back(pclChamp);
}

void CFenetre::EtendPourBoutonsDecoupes(ox::GdiObject<HRGN>& region) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEnCreation()) return;
  // 1.
  std::vector<CChamp*> liste;
  ListeBoutonsDecoupes(liste);
  if (liste.empty()) return;
  const ox::ReferenceSnapshot<CChamp> boutons(liste);
  // 2. The client area without the growth that an earlier rebuild gave it: the overshoots are measured from it
  // again, so that a rebuild keeps the growth that its buttons still need.
  ox::WindowRemembered& memorisation = Memorisation();
  RECT client{};
  GetClientRect(hWnd, &client);
  client.right = std::max<LONG>(client.right - memorisation.nExtensionLargeur, 0);
  client.bottom = std::max<LONG>(client.bottom - memorisation.nExtensionHauteur, 0);
  // The width the window has grown by already: a mirrored window moves left only by what it grows beyond it.
  int32_t nLargeurAppliquee = memorisation.nExtensionLargeur;
  memorisation.nExtensionLargeur = 0;
  memorisation.nExtensionHauteur = 0;
  const POINT decalage = DecalageClient(hWnd);
  for (CChamp* pclBouton : boutons) {
    const HWND hBouton = pclBouton->hGetHwnd();
    if (!hBouton) continue;
    // 3. The button's rectangle in the window's client area.
    RECT rc{};
    GetWindowRect(hBouton, &rc);
    MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&rc), 2);
    if (rc.left > rc.right) std::swap(rc.left, rc.right);
    // The drawing size as the rebuild found it, before this rebuild's growth.
    const SIZE dessin = Cadre().tailleDessin;
    const auto agrandit = [&](UINT nDrapeaux, int32_t dxGauche) {
      RECT fenetre{};
      GetWindowRect(hWnd, &fenetre);
      const bool bSuspenduAvant = bEstSuspendu();
      SuspendDessinEx(true, 0);
      SIZE taille{};
      GetTailleFenetrePourClient(taille, client.right + memorisation.nExtensionLargeur,
                                 client.bottom + memorisation.nExtensionHauteur);
      POINT coin{fenetre.left - dxGauche, fenetre.top};
      if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) MapWindowPoints(nullptr, GetParent(hWnd), &coin, 1);
      SetWindowPos(hWnd, nullptr, coin.x, coin.y, taille.cx, taille.cy, nDrapeaux);
      SuspendDessinEx(bSuspenduAvant, 0);
    };
    if (rc.bottom > dessin.cy && rc.bottom - client.bottom > memorisation.nExtensionHauteur) {
      memorisation.nExtensionHauteur = rc.bottom - client.bottom;
      agrandit(kPositionExtension, 0);
    }
    if (rc.right > dessin.cx && rc.right - client.right > memorisation.nExtensionLargeur) {
      memorisation.nExtensionLargeur = rc.right - client.right;
      if (bDroiteAGauche()) {
        agrandit(kPositionExtensionMiroir, std::max(memorisation.nExtensionLargeur - nLargeurAppliquee, 0));
        nLargeurAppliquee = std::max(nLargeurAppliquee, memorisation.nExtensionLargeur);
      } else {
        agrandit(kPositionExtension, 0);
      }
    }
    // The button's own shape: the outline of its opaque pixels, else its rectangle.
    const int32_t w = nLargeur(rc);
    const int32_t h = nHauteur(rc);
    ox::GdiObject<HRGN> formeBouton;
    if (w > 0 && h > 0) {
      CDCMemoire memoire;
      if (memoire.bCree(ox::WindowDc(hWnd).get(), w, h, 32, 0)) {
        const RECT tout{0, 0, w, h};
        FillRect(memoire.hDC, &tout, ox::GdiObject<HBRUSH>(CreateSolidBrush(kCouleurTransparente)).get());
        CContexteDessin contexte(memoire.hDC, POINT{}, 0);
        pclBouton->Peint(contexte, false, nullptr);
        contexte.LiberePeintre();
        std::vector<POINT> points;
        if (bTraceContour(memoire.hDC, w, h, points))
          formeBouton = Polygone(points, POINT{rc.left + decalage.x, rc.top + decalage.y});
      }
    }
    if (!formeBouton) {
      RECT place = rc;
      OffsetRect(&place, decalage.x, decalage.y);
      formeBouton.reset(CreateRectRgnIndirect(&place));
    }
    AjouteRegion(region, formeBouton.get());
  }
  MetAJourTailleDessin();
}

void CFenetre::MetAJourTailleDessin() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  Cadre().tailleDessin =
      SIZE{nLargeur(rc) - Memorisation().nExtensionLargeur, nHauteur(rc) - Memorisation().nExtensionHauteur};
}

// ---- The frame image.

void CFenetre::ChargeImageCadre(int32_t nMode) {
  ox::WindowFrame& cadre = Cadre();
  if (cadre.sImageCadre.bVide()) {
    if (IImagePeintre* pclAncienne = pclSource(cadre)) pclAncienne->nLibere();
    cadre.pclSourceImageCadre = nullptr;
    if (cadre.bImageCadre) cadre.imageCadre.SetSource(nullptr);
    return;
  }
  // The file is loaded by name, not through a control's picture source.
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  if (gpclContexteApplication)
    gpclContexteApplication->nChargeImageFichier(nullptr, cadre.sImageCadre.pszOuVide(), 0, &pclImage, &taille, 0, 0);
  SetSourceImageCadre(pclImage, nMode);
}

void CFenetre::SetSourceImageCadre(IImagePeintre* pclImage, int32_t nMode) {
  ox::WindowFrame& cadre = Cadre();
  if (IImagePeintre* pclAncienne = pclSource(cadre)) pclAncienne->nLibere();
  cadre.pclSourceImageCadre = pclImage;
  if (!pclImage) {
    if (cadre.bImageCadre) cadre.imageCadre.SetSource(nullptr);
    return;
  }
  if (pclImage->nGetLargeur() <= 0 || pclImage->nGetHauteur() <= 0) return;
  if (cadre.bImageCadre) cadre.imageCadre.SetSource(pclImage);
  MetAJourRegion(nMode != 0);
  // A picture that cannot frame the window as it stands gets a warning, which stops nothing: an animated picture
  // frames (and shapes) it by its first image only, and the frame's nine zones stretch a picture drawn from its
  // description as pixels, so that it loses its sharpness.
  if (pclImage->pclGetAnimation())
    ErreurAvertissement(this, true, ox::kWarningFrameImageAnimated, cadre.sImageCadre.pszOuVide());
  else if (pclImage->bEstVectorielle())
    ErreurAvertissement(this, true, ox::kWarningFrameImageVector, cadre.sImageCadre.pszOuVide());
}

bool CFenetre::bChargeImageCadreMemoire(const void* pDonnees, uint32_t nTaille) {
  if (!pDonnees || nTaille <= kTailleMinImageMemoire) return false;
  ox::WindowFrame& cadre = Cadre();
  if (IImagePeintre* pclAncienne = pclSource(cadre)) pclAncienne->nLibere();
  cadre.pclSourceImageCadre = nullptr;
  IImagePeintre* pclImage = pclCreeImagePeintre();
  if (!pclImage) return false;
  if (!pclImage->bChargeMemoire(pDonnees, nTaille, kFormatImageMemoire, 0)) {
    pclImage->nLibere();
    return false;
  }
  cadre.pclSourceImageCadre = pclImage;
  if (cadre.bImageCadre) cadre.imageCadre.SetSource(pclImage);
  MetAJourRegion(true);
  return true;
}

void CFenetre::SetImageCadreActive(bool bActive) {
  ox::WindowFrame& cadre = Cadre();
  cadre.bImageCadre = bActive ? 1 : 0;
  if (bActive) {
    cadre.imageCadre.SetSource(pclSource(cadre));
    return;
  }
  cadre.imageCadre.SetSource(nullptr);
  ChargeImageCadre(1);
}

CParamImage* CFenetre::pclGetHoteImageCadre() {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(pclGetStyle());
  if (!pclStyle) return nullptr;
  return Mdi().bParentMdi() ? &pclStyle->image2 : &pclStyle->image1;
}

bool CFenetre::bChangeImageFond(const wchar_t* pszNom, int32_t nMode) {
  // The display mode goes first: the MDI client takes the parent's settings when it loads the picture.
  if (CParamImage* pclParam = pclGetHoteImageCadre()) pclParam->SetModeAffichage(nMode);
  if (Mdi().bParentMdi()) {
    Mdi().sImageMDI.Affecte(pszNom ? pszNom : L"");
    // The MDI client shows the picture as its background.
    if (CFenetreMDI* pclClient = Mdi().pclClientMDI) {
      pclClient->ChargeImageFond(Mdi().sImageMDI.pszOuVide());
      if (const HWND hClient = pclClient->hGetHwnd()) InvalidateRect(hClient, nullptr, TRUE);
    }
  } else {
    Cadre().sImageCadre.Affecte(pszNom ? pszNom : L"");
    ChargeImageCadre(1);
    if (!Cadre().pclSourceImageCadre) return false;
  }
  Redessine(nullptr);
  // Every control drops what it kept of the old background and paints again over the new one.
  {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) {
      pclChamp->LibereImage();
      pclChamp->Invalide(nullptr, 0);
    }
  }
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && bPoigneeVisible()) pclPoignee->Invalide(nullptr, 0);
  return true;
}
