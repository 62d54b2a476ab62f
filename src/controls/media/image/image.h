// CChampImage: the image control, control types 8 and 93.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "bridge/values/value.h"
#include "controls/base/content_scrolling.h"
#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/state_images.h"
#include "controls/base/windowed_control.h"
#include "controls/media/image/image_source.h"
#include "controls/media/image/image_style.h"
#include "core/strings/wide_string.h"
#include "draw/canvas/drawing_canvas.h"
#include "draw/effects/timed_animation.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"

class CChampImage;
class CControleurImage;
class CRenduControle;
class IImagePeintre;
class IAnimationImage;
class IPeintre;

namespace ox {
inline constexpr int32_t kImageType = ox::nIdType(ox::ControlType::Image);
inline constexpr int32_t kImageVariantType = ox::nIdType(ox::ControlType::ImageVariant);
inline constexpr int32_t kImageTypeText = 1384;
// What the type property answers for a clickable image.
inline constexpr int32_t kImageClickableType = 30001;
// The description record's versions: the one written, the range read, and the versions that add fields.
inline constexpr int32_t kImageRecordVersion = 13;
inline constexpr int32_t kImageRecordLowest = 1;
inline constexpr int32_t kImageRecordHighest = 105;
inline constexpr int32_t kImageVersionAnimation = 2;
inline constexpr int32_t kImageVersionClickOption = 3;
inline constexpr int32_t kImageVersionBlock = 5;
inline constexpr int32_t kImageVersionFrame = 6;
inline constexpr int32_t kImageVersionNoEditor = 7;
inline constexpr int32_t kImageVersionScrolling = 8;
inline constexpr int32_t kImageVersionReserve9 = 9;
inline constexpr int32_t kImageVersionZoomReserve = 10;
inline constexpr int32_t kImageVersionReload = 11;
inline constexpr int32_t kImageVersionOption13 = 13;
inline constexpr int32_t kImageDescriptionValueDefault = 1000;
// The tags of the image family's block in a style record: the one written and the last one read.
inline constexpr int32_t kImageStyleTag = 7551;
inline constexpr int32_t kImageStyleTagLast = 7571;
// Animation modes: cells of a strip shown in turn, or an animation in steps with a direction.
inline constexpr int32_t kImageAnimationCells = 1;
inline constexpr int32_t kImageAnimationSteps = 2;
// Display flags of the mode word (`clParamImage`'s options) that the control reads.
inline constexpr uint32_t kImageFlagQuality = 0x200000;
inline constexpr uint32_t kImageFlagCircular = 0x1000000;
inline constexpr uint32_t kImageFlagNoDpi = 0x2000000;
inline constexpr uint32_t kImageModeMask = 0xFFFF;
// Display modes whose scale the control computes (the painter lays them out).
enum ImageDisplayMode : int32_t {
  kDisplayNatural = 1,
  kDisplayCentred = 2,
  kDisplayStretched = 3,
  kDisplayTiled = 4,
  kDisplayFit = 5,
  kDisplayFitCentred = 6,
  kDisplayFill = 7,
  kDisplayFillCentred = 8,
  kDisplayFitNoEnlarge = 9,
  kDisplayFitNoEnlargeCentred = 10,
};
// Fit codes of an asked zoom.
inline constexpr double kZoomFitAll = -1.0;
inline constexpr double kZoomFitHeight = -2.0;
inline constexpr double kZoomFitWidth = -3.0;
// The automatic menu's commands.
inline constexpr UINT kImageCommandCopy = 31901;
inline constexpr UINT kImageCommandSaveAs = 31921;
inline constexpr UINT kImageCommandQuality = 31971;
inline constexpr UINT kImageCommandOpen = 31972;
// The library's drag-scroll cursor resource.
inline constexpr int32_t kImageScrollCursor = 8199;
// A picture this many times the control's area is reported once (warning 10694).
inline constexpr int32_t kPictureTooLargeRatio = 50;
// The control's client area above which runtime option 11 loads large pictures in mode 2.
inline constexpr int32_t kLargeClientArea = 307200;

// Runtime option 11, shared by every image control of the process (clear at start): while it is set, a control whose
// client area exceeds kLargeClientArea loads the pictures it is given by name in mode 2.
bool bOptionExecution11();
void SetOptionExecution11(bool bActive);
}  // namespace ox

// The text begins with "http:" or "https:", in any case.
bool bEstURL(const wchar_t* pszTexte);

// A picture value handed to the background worker: its bytes, or the name of the file that holds them. Two are
// the same value when their contents are.
// The name is a file's or a web address.
struct CValeurAsynchrone {
  bool bOctets = false;
  std::vector<uint8_t> octets;
  CChaine sNom;
  // The loading kind of a file, asked of the control on its own thread; not part of the value.
  int32_t nModeChargement = 0;
  bool bEgale(const CValeurAsynchrone& autre) const;
};

// The scroll manager of an image: the window's own scroll bars hold the range, page and position for the displayed
// picture's size at the zoom, and the control's two scroll-bar controls, drawn with its style, stand in for them
// where the user sees and uses them; scrolling moves the picture, which the control repaints.
class CDefilementImage : public CDefilementTexte {
 public:
  explicit CDefilementImage(CChampImage& image) : m_image(image) {}
  HWND hGetFenetreDefilee() override;
  void GetTailleClientDefilee(SIZE& taille) override;
  void GetTailleContenuDefile(SIZE& taille) override;
  CConteneurChamps* pclGetConteneurDefile() override { return nullptr; }
  CChamp* pclGetChampDefile() override;
  // The scroll-bar control of a bar: SB_VERT (1) gives the vertical one, any other value the horizontal one.
  CChamp* pclGetAscenseurLie(int32_t nBarre) override;
  // Shows (bAffiche) or hides a scroll-bar control's window, as the ordinary layer does.
  static void AfficheBarre(CChamp* pclBarre, bool bAffiche);
  bool bDefilementDroiteAGauche() override;
  void DefileContenu(int32_t dx, int32_t dy, bool bSansMiseAJour) override;
  bool bFondParDefaut() override { return true; }

 private:
  CChampImage& m_image;
};

// The picture of an image control as its own strip animation sees it: the animation's grid becomes the display
// parameters' strip counts and its step the strip's current drawing, which the view draws.
class CPlancheImage : public ox::AnimatedPicture {
 public:
  explicit CPlancheImage(CChampImage& image) : m_image(image) {}
  void SetGrille(int32_t nColonnes, int32_t nLignes) override;
  void SelectionneImage(int32_t nImage) override;
  RECT RectImage() override;

 private:
  CChampImage& m_image;
};

// What a picture of states asks of its image control: the state images' host.
class CHoteEtatsImage : public CHoteImagesEtats {
 public:
  explicit CHoteEtatsImage(CChampImage& image) : m_image(image) {}
  void GetTailleContenu(SIZE& taille) override;
  CAnimationsEtats* pclGetAnimations() override;
  int32_t nGetEtatVisuelHote(int32_t nRequete) override;
  void RecalculeDisposition() override {}
  IImagePeintre* pclChargeSource() override;
  bool bHotePasPret() override { return false; }
  void RedessineHote() override;
  bool bEtatInterrupteur(bool& bCoche) override {
    bCoche = false;
    return false;
  }
  int32_t nGetNombreEtatsImage() override;
  int32_t nGetNombreEtatsMax() override { return ox::kStateRecords; }
  HWND hGetFenetreMinuterie() override;
  const wchar_t* pszGetNomSource() override;

 private:
  CChampImage& m_image;
};

// What the language's drawing canvas asks of the image control it draws on: the painter of the control's drawing
// picture, and the repaints of what it drew. Its references are the control's.
class CCibleCanevasImage : public ox::CanvasTarget {
 public:
  explicit CCibleCanevasImage(CChampImage& image) : m_image(image) {}
  void AddRef() override;
  void Release() override;
  IPeintre* PicturePainter(bool scaled) override;
  bool RightToLeft() override;
  // The control shows its drawing picture through its own paint, so a rectangle drawn is invalidated through the
  // control's own operation.
  bool DrawsThroughOwnBuffer() override { return true; }
  void Invalidate(const RECT* rect, int32_t value) override;
  HWND Window() override;
  void SetRepaintFlags(uint32_t flags) override;
  void SetCanvas(CCanevasDessin* canvas) override { m_pclCanevas = canvas; }
  void DropPicturePainter(bool repaint) override;
  // The canvas that draws on the control now; null when none does.
  CCanevasDessin* pclGetCanevas() const { return m_pclCanevas; }

 private:
  CChampImage& m_image;
  CCanevasDessin* m_pclCanevas = nullptr;
};

// A window's picture: a file, a resource, a named image or bytes given as the value, shown in one of the display
// modes (natural size, centred, stretched, tiled, fitted, filled), zoomed and scrolled when it is larger than the
// control, animated when it holds frames, with an automatic menu (copy, save as, open, quality) and, when
// clickable, acting as a button (its native window is then a "BUTTON"). Its view `CRenduControle` draws it; its
// controller `CControleurImage` takes the mouse, the wheel and the keys. Controls built on it (the bar code, the
// charts) keep its record and its drawing.
class CChampImage : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampImage();
  ~CChampImage() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kImageType; }
  int32_t nGetIdTexteType() const override { return ox::kImageTypeText; }
  const wchar_t* pszGetNomClasse() const override { return m_bCliquable ? L"BUTTON" : L"STATIC"; }
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CRenduControle* pclGetRendu() const;
  CControleurImage* pclGetControleurImage() const;
  CElementStyleImage* pclGetStyleImage() const;
  // The style of the scroll bars, which the style element holds.
  virtual CElementStyleEtats* pclGetStyleBarres() const;
  void OnFenetreCreee() override;
  const Carte& CarteMessages() const override;
  // The loading window leaves the window that the picture leaves, and joins the one it enters: its controls are
  // listed by the picture's window.
  void SetFenetreMere(CChamp* pclFenetre) override;
  // The loading window is no child for painting: the control's own painting draws it.
  void AjusteListeEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants) override;

  // Properties.
  OX_PROPERTY_TABLE

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescriptionImage(CFluxMemoire& flux);
  void LitDescriptionImage(CFluxMemoire& flux);
  // A style copy carries the frames of the scroll bars' states along.
  void EcritStyleType(CFluxMemoire& flux) override;
  void LitStyleType(CFluxMemoire& flux) override;

  // ---- Picture sources and loading
  // Sets the picture by name: a named image (with ESC), a web address, a file or resource; true when taken.
  bool SetImage(const wchar_t* pszNom, bool bLibereSiEchec);
  void SetNomImage(const wchar_t* pszNom);
  // Fetches a web address through the virtual machine into the result (picture bytes, or nothing).
  void ChargeURL(const wchar_t* pszAdresse, CValeur& resultat, bool bContexteSepare);
  // Loads the picture named by the name again, on the window's thread.
  void ChargeImage();
  void LibereImage();
  // Takes a picture object (a reference is added).
  void SetImageObjet(IImagePeintre* pclImage);
  // A picture from bytes; true when one was made.
  bool SetImageMemoire(const void* pOctets, uint32_t nTaille);
  // The value to picture conversion of the value and the caption; true when the value was taken as the picture.
  bool bConvertitValeur(bool bLibereSiEchec, CValeur valeur);
  // The picture of the value itself (bytes, a long text's bytes, or a name); true when one was taken.
  bool bConvertitEnImage(bool bLibereSiEchec, const CValeur& valeur);
  void AffecteValeur(CValeur& valeur);
  // ---- Background loading
  // With background loading on, a picture value (bytes, an existing file, a web address) is decoded on the
  // application's background worker while the control shows that it loads; true when the load was started (the
  // caller does nothing more), false when the value is to be assigned at once.
  bool bLanceChargementAsynchrone(const CValeur& valeur);
  // Whether the value is the latest one sent to the background: older loads' pictures are dropped. Any thread.
  bool bChargementCourant(const CValeurAsynchrone& valeur);
  // Loads sent to the background before now are stale.
  void AbandonneChargementAsynchrone();
  void SetChargementEnCours(bool bEnCours);
  // The loading window drawn into the target, centred in the rectangle (client coordinates) at its designed size or
  // less; the painter draws it so while a picture loads.
  void AfficheChargement(CContexteDessin& contexte, const RECT& rect);
  // The loading window, made when none is held and the application has one; null otherwise.
  CChamp* pclGetFenetreChargement();
  // Takes a decoded picture (its reference) with the name it came from (null for bytes), on the window's thread.
  void AdopteImage(IImagePeintre* pclImage, const wchar_t* pszNom);
  // ---- Image values (a picture in a value of code 30, `CImageValeur`)
  // The value's picture in an image value: its bytes or the web address it names decoded into the empty picture
  // given (which the image value then holds), or the file it names loaded; true with the value in the result. Runs
  // on the background worker: a web address is fetched through a separate context of the virtual machine.
  bool bValeurVersObjetImage(const CValeurAsynchrone& valeur, IImagePeintre* pclImage, CValeur& resultat);
  // The picture that a name designates in an image value. Mode 0 (a preload on the control's thread) refuses
  // named images, empty names, icons, web addresses and remote sessions; mode 1 (the background worker) decodes a
  // web address's bytes into the picture given. A file is loaded through the application's picture loader, with
  // the loading kind given (-1: the control's for the name, asked on its own thread).
  bool bNomVersObjetImage(const wchar_t* pszNom, IImagePeintre* pclImage, CValeur& resultat, int32_t nMode,
                          int32_t nModeChargement = -1);
  // Takes the picture of an image value given as the control's value (a reference added), and keeps the value to
  // take it again when the display mode changes.
  void SetImageDepuisObjet(const CValeur& valeur);
  // The image value kept to be taken again goes: a picture given otherwise replaces it.
  void OublieValeurConservee();
  // An adoptable image value's picture becomes the control's as it is, with its name; true when taken.
  bool bAdopteObjetImage(const CValeur& valeur);
  // Decodes bytes into a picture: the one given (an empty picture), or a new one for null; null on failure (the
  // picture given is kept by its caller).
  IImagePeintre* pclDecodeOctets(const void* pOctets, uint32_t nTaille, IImagePeintre* pclImage);
  // A new image value (adoptable, made by this control) holding the picture (a reference added) and its name, in
  // the result; false without a picture.
  bool bImageVersObjet(IImagePeintre* pclImage, const wchar_t* pszNom, CValeur& resultat);
  // The control's value as read: a new image value made by the control, holding the shown picture (a reference
  // added) and the picture's name, unless the name is empty or marked up (a picture from bytes or a marked-up text).
  void ValeurObjetImage(CValeur& resultat);
  // A GIF animates as soon as it is set.
  void DemarreAnimationGif();
  // Turns the picture upright as its EXIF orientation says (mirrored, turned, or both).
  void RedresseImageExif();
  int32_t nGetModeChargement(const wchar_t* pszNom);
  // The style frames the control with an image part of its own.
  bool bStyleAPartieImage() const;
  // The loading mode of picture bytes: smoothed for a PNG shown in quality and not animated, or in a circular frame.
  int32_t nGetModeChargementOctets(const void* pOctets, uint32_t nTaille);
  void SetTailleImage(int32_t nLargeur, int32_t nHauteur);
  void PrendTailleImage();
  void ChoisitImageIcone();
  void CalculeRectSource();
  void BorneRectSource();
  void VerifieTailleImage(int32_t nLargeur, int32_t nHauteur);
  void SetModeAffichage(uint32_t nMode);
  void SetRectSourcePixels(const RECT& rect);
  // The layout kind of the display parameters; a new one loads the picture again and repaints.
  void SetParametreAffichage(int32_t nGenre);
  void SetCliquable(bool bCliquable);
  // The animation mode (cells or steps): the running animation stops, the animation object is made again for the
  // mode and the animation starts again.
  void SetModeAnimation(int32_t nMode);
  // ---- The control's own animation object
  // Made for the animation mode: none for 0, the cells of a strip for 1, the steps of a reveal for 2 (the strip
  // counts then become 1 x 1); any other mode keeps the object. The mode then follows the object's kind.
  void CreeAnimation();
  void LibereAnimation();
  // The animation object with a reference for the caller; null for none.
  CEffetAnimation* pclGetAnimation();
  CEffetAnimation* pclAnimation() const { return m_pclAnimation; }
  // The display parameters' animation settings (frames per second, loop, reverse, two-way) and strip counts
  // become the animation's, with as many frames as the strip has cells.
  void ConfigureAnimation();
  // A parameter of the animation by its French or English name: setting it stops the animation, stores the value
  // and starts the animation again; false when the animation has no such parameter.
  bool SetParametreAnimation(const wchar_t* pszNom, const CValeur& valeur);
  // Empty when the animation has no such parameter.
  void GetParametreAnimation(CValeur& resultat, const wchar_t* pszNom);
  // The animation is on, or the picture plays frames of its own.
  bool bAnimationEnCours();
  // The control's own animation object holds the animation timer now.
  bool bAnimationControleEnMarche() const;
  // An animation's timer runs: the picture's own frames or the control's animation object play.
  bool bAnimationEnMarche() const { return m_nIdMinuterie != 0; }
  // Drawn while no animation runs, a picture's own animation rests on its last frame (a group that drives the
  // control chooses the frame itself); the control is drawn again when that changed the frame shown.
  void PoseDerniereImage();
  // The picture is a raster one, decoded into pixels that can be cut into cells; a picture drawn from its
  // description is not.
  bool bImageADecodeur() const;
  // The part of the picture that shows now: the source rectangle, moved to the strip's current cell when the
  // source is one whole cell.
  RECT GetRectSourceCourant();
  void SetCadreImage(bool bCadre);
  // The drawing picture, on which the language's drawing functions draw: made on first use at the control's size
  // in pixels and holding what the control showed then; kept until drawing ends. While it exists the control shows
  // it in place of its picture. Null without the drawing module.
  virtual IImagePeintre* pclGetImageDessin();
  // The bitmap of the drawing picture (made when missing); none without one.
  HBITMAP hGetBitmapDessin();
  // A drawing picture exists (a control built on the image may keep its own).
  virtual bool bADessin() const { return m_pclImageDessin != nullptr; }
  bool bRenduEnCours() const { return m_bRendu != 0; }
  // Drawing ends: the drawing picture goes and the control shows its picture again.
  void FinDessin();
  // The painter that draws into the drawing picture (the picture made when missing), kept while the picture lasts;
  // no reference for the caller; null without a drawing picture. The scaled form is the picture's own painter's
  // answer: the drawing picture has one size, the control's pixels.
  IPeintre* pclPeintreImage(bool bEchelle);
  // The painter goes, the drawing picture stays; the control repaints when asked and shown.
  void LiberePeintreImage(bool bRepeint);
  // The control in its role of the drawing canvas's target.
  CCibleCanevasImage& CibleCanevas() { return m_clCibleCanevas; }
  // A drawing under way on the control ends with its window: the canvas lets the control go.
  void FermetureFenetre() override;
  // The picture that the view shows now (no reference added): the drawing picture while there is one (a bar
  // code's symbol), else the loaded picture; null without either. It makes no drawing picture.
  IImagePeintre* pclGetImageVue() {
    IImagePeintre* pclDessin = bADessin() ? pclGetImageDessin() : nullptr;
    return pclDessin ? pclDessin : m_pclImage;
  }
  // A new drawing picture at the control's size in pixels (`TailleImageDessin`), with the control's scale as its
  // resolution (made in the smoothed mode when asked), for the caller to release; null without the drawing module
  // or an area.
  IImagePeintre* pclCreeImageDessin(bool bLisse);
  // The client size, else (a control not laid out yet) the described size in pixels; never negative.
  SIZE TailleImageDessin();
  // A bitmap of the whole control as it paints, for the caller to delete; none without a window.
  HBITMAP hCaptureControle();

  // ---- Picture source
  // Hands the picture to the runtime's picture editor through the image source; without the editor nothing changes.
  void EditeImage();
  // Number 1: the image-source interface, with a reference for the caller; other numbers none.
  ISourceImage* pclGetSousInterface(int32_t nNumero);
  // Picture sizes taken without converting them to the screen's resolution.
  bool bTailleSansDpi() { return (m_clParamImage.nGetOptions() & ox::kImageFlagNoDpi) != 0; }
  // A source's redraw request: a burst of them within a few milliseconds is folded into one paint, after which
  // requests are taken again.
  void DemandeInvalidation(uint32_t nDrapeaux, bool bForce);
  bool bInvalidationsSuspendues() const { return m_limiteur.bDeclenche; }
  // The control, or its window, is drawn with an opacity other than full.
  bool bRenduAjuste();
  // The paint that a burst asked for came, through the window's paint or a container's drawing of the control: the
  // requests are taken again.
  void ReprendInvalidations();

  // ---- Automatic menu
  bool bAMenuAutomatique() override;
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  bool bExecuteCommande(UINT nCommande);
  void CopieDansPressePapier();
  void EnregistreImageSous();
  // Saves the picture under the path in the format its extension names; false for any other extension.
  bool bEnregistreImage(const wchar_t* pszChemin);
  void OuvreImage();
  void BasculeOption200000();

  // ---- Zoom, scroll bars, animation and rendering
  double nEchelleMode(int32_t nMode);
  void MetAJourZoom();
  void MetAJourDefilement(bool bGardeZoom);
  void MetAJourBarres();
  void AppliqueZoom(double dZoom);
  void SetDefilement(bool bDefilement);
  void ReinitialiseDefilement();
  void GetTailleContenu(SIZE& taille);
  // The area that the content has once the bars it needs are shown: the whole client area less their room.
  void GetTailleDisponible(SIZE& taille);
  // The bars are being shown or hidden: the scroll manager's page is the available area.
  bool bCalculBarres() const { return m_bCalculBarres != 0; }
  bool bBarreVerticaleNecessaire(int32_t nHauteur);
  bool bBarreHorizontaleNecessaire(int32_t nLargeur);
  // The ordinary layer's question whether a bar shows: the scroll manager's answer for the window's bar.
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override;
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override;
  // A bar across that shows is in use: the ordinary layer leaves it active.
  bool bBarreHorizontaleActive(int32_t nLargeurClient) override;
  // A picture is never mirrored: the upright bar stays at the right of the client area whatever the reading order,
  // and the bar across stops where it begins.
  void GetRectBarreVerticale(RECT& rc) override;
  void GetRectBarreHorizontale(RECT& rc) override;
  // The scroll-bar control exists, has its window and is visible.
  static bool bBarreAffichee(CChamp* pclBarre);
  // The area in which the picture shows: the client area less the room of each scroll-bar control shown in it.
  void GetTailleVue(SIZE& taille);
  // That area with the room of the bars that the scroll manager shows given back: the area without any bar.
  void GetTailleSansBarres(SIZE& taille);
  // With scrolling allowed: the two scroll-bar controls with their windows, styled, and the bars laid out for the
  // picture.
  void CreeBarresDefilement();
  // Each scroll-bar control shows, placed and holding the window's bar's range, page and position, while the
  // window's bar shows, and is hidden otherwise.
  void ActualiseBarresControles();
  void ClientVersImage(POINT& point);
  bool bSetCurseurImage(int32_t nCodeZone);
  bool bAnimationPossible(int32_t nMode);
  // The control is shown in the rows of a table, a tree view or a tree table.
  bool bDansTableau();
  void DemarreAnimation(int32_t nMode);
  void ArreteAnimation();
  // True when the picture is a strip of states played cell by cell; pclImages (may be null) then receives the
  // state images.
  bool bImageAEtats(CImagesEtats** ppImages);
  CImagesEtats& ImagesEtats() { return m_clImagesEtats; }
  int32_t nGetEtatCourant() const { return m_nEtatImage; }
  // Takes a 1-based state number of a picture of states; false, and nothing changes, when it is out of range.
  bool bSelectionneEtat(int32_t nEtat);
  // Cuts the picture again into its states from the animation's settings and attaches the state images.
  void RelieImagesEtats();

  // Asked before painting: when a tick of a picture's animation is waiting already, the picture's animation
  // slows down by one more frame length (ten at most); true then. Never while the parent window is minimised or
  // busy.
  bool bAccelereAnimation();
  // One tick of the picture's own animation; true when the tick was the animation's.
  bool bOnMinuterieAnimation(UINT_PTR nIdentifiant);
  // How long frame n of the picture's own animation shows: its own length from the file, slowed down.
  int32_t nDureeImage(IAnimationImage* pclAnimation, int32_t nImage) const;
  // Sets the animation's timer for frame n's length.
  void ArmeImageSuivante(HWND hWnd, IAnimationImage* pclAnimation, int32_t nImage);
  bool bRendHorsEcran(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux);
  // Whether the control's window reaches outside its parent's client area.
  bool bDepasseFenetreParente();
  IImagePeintre* pclGetImageRendue(int32_t nMode);
  IImagePeintre* pclGetRenduVerifie(bool bErreur);
  void LibereRenduImage();
  // The rendering goes and the control is drawn again from its picture.
  void LibereRenduEtRedessine();
  // The picture at the control's zoom: the picture itself when its pixels are at that size already, else a copy
  // kept until the picture or the zoom changes; null without a picture.
  IImagePeintre* pclGetImageZoomee();
  void LibereImageZoomee();
  // The rendering made again at the client size, its former pixels kept at their place.
  void AgranditRendu();
  // The rendering made again at the client size, with the picture (or, without one, the former rendering)
  // stretched over the client size less the change.
  void RedimensionneRendu(int32_t nDeltaLargeur, int32_t nDeltaHauteur, IImagePeintre* pclImage);
  // A bitmap compatible with the screen holding the pixels of the section, which is deleted; null when it cannot.
  static HBITMAP hConvertitDIB(HBITMAP hDib);
  // The control's rendering copied to the device context at its origin; a size larger than the control of a control
  // that draws into a picture of its own draws the picture itself at that size.
  bool bCopieVersDC(HDC hdc, int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux);
  // The pixel bytes of the rendering (32 bits a pixel, rows padded to 4 bytes) and their size; null without one.
  uint8_t* pOctetsRendu(uint32_t& nTaille);
  void LibereOctetsRendu();
  bool bInfoBitmapRendu(BITMAP& bitmap);
  // The alpha byte of every pixel, or of the pixels inside the rectangle, made 0xFF; the rectangle and the size are
  // held within the rendering.
  void RendOpaque(int32_t nLargeur, int32_t nHauteur);
  void RendOpaqueRect(const RECT& rect, int32_t nLargeur, int32_t nHauteur);
  bool bImagePlusPetite();
  // A size change; a bar code makes its symbol again.
  virtual void OnTailleImage();

  // ---- Ordinary-layer operations
  // The bars laid out again and the view's cached drawing dropped, then the frame refreshed (posted once when called
  // from another thread).
  void Reajuste();
  // Whether the source given to the control is active; with a source attached the control is enabled with it.
  void SetSourceActive(bool bActive);
  bool bGetSourceActive() const { return m_bSourceActive != 0; }
  // Dragging scrolls the picture: a source is attached, or scrolling is on and the control takes the mouse.
  bool bDefilementParGlisser();
  // With flag 0, takes the value of the other control.
  void CopieValeurDe(CChamp& autre, uint32_t nDrapeaux);
  // After a load by name: when the two values read as the same text, the value names the picture.
  void ApresChargementNom(const CValeur& valeur, const CValeur& chargee);
  // The text copied for a command of the automatic menu: the copy command ends it with a line break.
  void CompleteTexteCommande(UINT nCommande, CChaine& sTexte);
  // The whole control to be repainted, at once when an image frame is drawn around the picture.
  void InvalideCadre();
  // The layer's hooks that reach the operations above: the option's value text (the copy command's is always
  // more than one line, so data protection restricts it), the frame refresh, a style change, a language change
  // (a picture that the program left as the former version had it follows the new one) and a DPI or zoom step.
  void GetTexteOption(UINT nCommande, CChaine& sValeur) override;
  void ExecuteRafraichissementCadre() override;
  void StyleModifie() override;
  void ChangeLangueChamp(CChamp* pclAncien, CChamp* pclNouveau, int32_t nAncienne, int32_t nNouvelle) override;
  void ChangeEchelle(const stEchelle& changement) override;
  // A picture file dropped on the control is shown; false when no dropped file holds a picture.
  bool bDeposeFichiers(HDROP hDepot);
  // The style's image part: its hover cell is shown while the mouse is over the control (or when `bDemande` asks
  // for it), unless the picture animates or pictures load in the background.
  bool bEtatSurvol(bool bDemande);
  int32_t nGetEtatImage() override;
  // The style's frame, drawn through the style's cached bitmap while it can be.
  void PeintCadre(CContexteDessin& contexte) override;
  // An opaque picture that covers the whole client area hides what lies behind the control: the parent's
  // background is then neither painted under it nor seen through it.
  bool bImageCouvre();
  bool bFondParentRequis() override;
  bool bFondTransparent() override;
  // A redraw also makes the style's cached bitmap again.
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  void OublieBitmapStyle();
  // A scroll-bar object takes a copy of the frames of the bars' states (a skin picture they name is cut up by the
  // bar for itself).
  void ChargeBarreDefilement(CChamp* pclBarre) override;
  // The scroll-bar controls that exist take again the frames of the bars' states, after a description or a style
  // was read.
  void AppliqueStyleBarres();
  // A control that draws into a drawing picture of its own (a chart) takes the focus only for a reason whose bit 0
  // is set (a click, a holder's entry, a forced entry); an image and a bar code take it as any control does.
  bool bPeutRecevoirFocus(int32_t nRaison) override;
  // After a description was read: when the picture's name is the text of the value that the control holds (and
  // that text is not empty, or no picture is shown), the picture is shown again as when its value is given.
  void ApresChargementDescription() override;
  // The control's view draws its content into the device context, at its origin.
  void DessineParVue(HDC hdc);
  // Draws as DessineParVue does into a caller's device context, which the control holds meanwhile with the top
  // left of the caller's rectangle as its origin; the former ones come back afterwards.
  void DessineAvecContexte(HDC hdc, const RECT& rect);
  // The device context and origin that a caller's drawing lends the control; null outside such a drawing.
  HDC hGetContexteTemporaire() const { return m_hdcTemporaire; }
  POINT ptGetOrigineTemporaire() const { return m_ptOrigineTemporaire; }
  // Whether every child window of the control's window belongs to the library (true without a window): a foreign
  // window (a native control, another program's) cannot be drawn by the library into a picture of the control.
  bool bFenetresEnfantsConnues();
  // With scrolling on, the scroll manager takes again the positions that the window's bars hold (set by someone
  // else), and the bars are shown or hidden for them.
  void ResynchroniseDefilement();
  // What follows a value taken as the picture while the control has a window: the bars laid out for it, and the
  // control repainted at once, before the caller's code goes on.
  void AfficheImagePrise();

  // The control's memory: the ordinary estimate (with the object itself unless flag bit 0), and the pixels of its
  // off-screen rendering, else those of its decoded picture.
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;

  // ---- Mouse and state
  bool bEstInteractif() const { return m_bCliquable != 0 || m_bDefilement != 0; }
  bool bEstCliquable() const { return m_bCliquable != 0; }
  int32_t nGetOptionCliquable() const { return m_bCliquable ? m_nOptionCliquable : 0; }
  int32_t nGetValeurDescription() const { return m_nValeurDescription; }
  int32_t nGetOptionVersion13() const { return m_nOptionVersion13; }
  bool bChargementAsynchroneDemande() const { return m_bChargementAsynchrone != 0; }
  // The margin left around the picture on each side when the control draws the cells of a table's column, at
  // 96 dpi; never below 0.
  int32_t nGetMargeCellule96() const { return m_nMargeCellule96; }
  void SetMargeCellule96(int32_t nMarge) { m_nMargeCellule96 = nMarge > 0 ? nMarge : 0; }
  void EnvoieNotification18();
  // The click event, timed as a user action of the control.
  void EnvoieNotification18Chronometree();
  // The control's label in diagnostics: its name, with the picture's name after it when a decoded picture is shown.
  void GetLibelleTrace(CChaine& sLibelle);
  // The picture name from the value's text.
  void SetNomImageValeur(const CValeur& valeur);
  bool bLaissePasserSouris();
  bool bPrendMolette();

  // Read by the view and the controller.
  IImagePeintre* pclGetImage() const { return m_pclImage; }
  CParamImage& ParamImage() { return m_clParamImage; }
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  const RECT& GetRectSourcePixels() const { return m_rcSourcePixels; }
  int32_t nGetLargeurImage() const { return m_nLargeurImage; }
  int32_t nGetHauteurImage() const { return m_nHauteurImage; }
  double dGetZoom() const { return m_dZoom; }
  double dGetZoomMinimum() const { return m_dZoomMinimum; }
  uint32_t nGetZoomMaximum() const { return m_nZoomMaximum; }
  void SetZoomLibre(double dZoom);
  bool bDefilementActif() const { return m_bDefilement != 0; }
  bool bChargementEnCours() const { return m_bChargementEnCours != 0; }
  bool bDessinSuspendu() const { return m_bDessinSuspendu != 0; }
  bool bAnimationActive() const { return m_bAnimationActive != 0; }
  int32_t nGetModeAnimation() const { return m_nModeAnimation; }
  bool bCadreImage() const { return m_bCadreImage != 0; }
  CImageCadre& CadreImage() { return m_clCadreImage; }
  CDefilementImage& Defilement() { return m_clDefilement; }
  // Whether the current zoom came from a percentage rather than a fit.
  bool bZoomExplicite() const { return m_bZoomExplicite != 0; }

 protected:
  // The drawing picture kept now (none made), and another taking its place (the old one released, no redraw): a
  // control that draws its own content into the picture makes it without the control's paint.
  IImagePeintre* pclImageDessinCourante() const { return m_pclImageDessin; }
  void PrendImageDessin(IImagePeintre* pclDessin);

 private:
  friend class CInterfaceChampImage;
  friend class CSourceImage;
  friend class CProprietaireSourceImage;
  void AppliqueImageChargee(IImagePeintre* pclNouvelle, SIZE taille);
  // The picture of a file or resource name, loaded with the mode (a reference for the caller), its size in
  // `taille`; null, with warning 10600, when nothing loads.
  IImagePeintre* pclChargeImageNom(const wchar_t* pszNom, int32_t nMode, SIZE& taille);
  void AttacheCadre();
  LRESULT OnSuspendPeinture(WPARAM wParam, LPARAM lParam);
  LRESULT OnRechargeImage(WPARAM wParam, LPARAM lParam);
  LRESULT OnPeinture(WPARAM wParam, LPARAM lParam);

  // Description fields.
  int32_t m_bCliquable = 1;
  int32_t m_nMargeCellule96 = 0;
  RECT m_rcSource{0, 0, -1, -1};  // {x, y, width, height} at 96 dpi; -1 the whole picture or one cell
  CChaine m_sNomImage;
  CParamImage m_clParamImage;
  int32_t m_bAnimeInitial = 0;
  int32_t m_nModeAnimation = ox::kImageAnimationCells;
  int32_t m_nOptionCliquable = 0;
  CImageCadre m_clCadreImage;
  int32_t m_bCadreImage = 0;
  int32_t m_nOptionSansEditeur = 0;
  int32_t m_bDefilement = 0;
  int32_t m_nValeurDescription = ox::kImageDescriptionValueDefault;
  int32_t m_bSuiviRechargement = 0;
  int32_t m_bChargementAsynchrone = 0;
  int32_t m_nOptionVersion13 = 0;
  int32_t m_bSourceActive = 0;

  // State.
  RECT m_rcSourcePixels{};  // {left, top, right, bottom} in picture pixels
  int32_t m_nLargeurImage = 0;
  int32_t m_nHauteurImage = 0;
  IImagePeintre* m_pclImage = nullptr;        // one reference
  IImagePeintre* m_pclImageRendue = nullptr;  // one reference
  IImagePeintre* m_pclImageDessin = nullptr;  // one reference
  IPeintre* m_pclPeintreImage = nullptr;      // one reference; draws into m_pclImageDessin
  // The picture at the control's zoom that the rendering's mode 1 gives, and the picture and zoom it was made from.
  IImagePeintre* m_pclImageZoomee = nullptr;   // one reference
  IImagePeintre* m_pclSourceZoomee = nullptr;  // one reference
  double m_dZoomZoomee = 0;
  CEffetAnimation* m_pclAnimation = nullptr;  // one reference
  // A picture of states: its cells, the settings they are played with, how many states and the current one.
  friend class CHoteEtatsImage;
  CHoteEtatsImage m_clHoteEtats{*this};
  CAnimationsEtats m_animationsEtats;
  CImagesEtats m_clImagesEtats;
  int32_t m_nEtatsImage = 0;
  int32_t m_nEtatImage = 0;
  CPlancheImage m_clPlanche{*this};
  int32_t m_bAnimationActive = 0;
  int32_t m_bDessinSuspendu = 0;
  int32_t m_nIdMinuterie = 0;
  int32_t m_nRalentiAnimation = 1;  // the frame length's multiple, 1 to 10
  HDC m_hdcTemporaire = nullptr;
  POINT m_ptOrigineTemporaire{};
  double m_dZoom = 100.0;
  double m_dZoomAjuste = 0.0;
  double m_dZoomMinimum = 1.0;
  uint32_t m_nZoomMaximum = 1000;
  int32_t m_bZoomExplicite = 0;
  int32_t m_bZoomDemande = 0;
  double m_dZoomDemande = 0.0;
  int32_t m_bCalculBarres = 0;
  HCURSOR m_hCurseurDefilement = nullptr;
  CChaine m_sNomAverti;
  int32_t m_bPremiereImageAnimee = 0;
  int32_t m_bChargementEnCours = 0;
  CChamp* m_pclFenetreChargement = nullptr;  // the loading window, made on first use
  bool m_bSansFenetreChargement = false;     // the application has none: not asked for again
  bool m_bDessinChargement = false;          // the loading window is being drawn into the control's painting
  int32_t m_bAffectationEnCours = 0;
  int32_t m_bRendu = 0;
  int32_t m_bOption199 = 1;
  int32_t m_bOption335 = 1;
  CDefilementImage m_clDefilement;
  CSourceImage m_clSource{*this};
  CProprietaireSourceImage m_clProprietaire{*this};
  CCibleCanevasImage m_clCibleCanevas{*this};
  LimiteurInvalidation m_limiteur;
  // The latest value sent to the background, shared with the worker's thread under its lock.
  CRITICAL_SECTION m_csValeurAsynchrone;
  CValeurAsynchrone m_vValeurAsynchrone;
  // The value last given while the window is only described (`bModeInerte`), which the value then reads back.
  CValeur m_vValeurInerte;
  // The image value that the picture was last taken from, kept to take it again; emptied by each new value.
  CValeur m_vValeurConservee;
  bool m_bValeurConservee = false;
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_H_
