// CChampListeImage: the image list view, control type 27. A list box whose rows are cells of a grid, each an image
// with a caption; the images are made lazily, a row at a time on a short timer, and released again far from the
// rows shown. In list mode (`m_bModeImage` 0) every operation falls back to the list box's own.
#ifndef CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_H_
#define CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/list/list/list.h"
#include "core/strings/wide_string.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/images/image_parameters.h"

class CChaine;
class CContexteDessin;
class CElementStyleVueImages;
class CFluxMemoire;
class CTableauChaines;
class IDataObject;
class IImagePeintre;
class CPeintreListeImage3D;

namespace ox {
inline constexpr int32_t kImageViewType = ox::nIdType(ox::ControlType::ImageListView);
inline constexpr int32_t kImageViewKindText = 3460;

// The three display modes, held as two flags (`m_bModeImage`, `m_b3D`).
enum ImageViewMode : int32_t { kImageViewList = 0, kImageViewImages = 1, kImageView3D = 2 };

// The image state of a row record (`CLigneListeImage::nEtatImage`, bits 0 to 11) and its two flags.
inline constexpr uint32_t kImageToLoad = 1;
inline constexpr uint32_t kImageLoaded = 3;
inline constexpr uint32_t kImageFailed = 4;
inline constexpr uint32_t kImageStateMask = 0xFFF;
inline constexpr uint32_t kImageThumbnail = 0x1000;  // `pclImage` was made at the image box's size
inline constexpr uint32_t kImageKept = 0x10000;      // the cache never releases it

// The loading timer's default period (its identifier is `ox::kMinuterieChargementImages`).
inline constexpr UINT kImageLoadingPeriod = 5;
// How many rows the image cache keeps around the rows shown, less twice those: on a system of the NT family, else.
inline constexpr int32_t kImageCacheWide = 400;
inline constexpr int32_t kImageCacheNarrow = 100;
// The notification sent to fill a marked row on demand.
inline constexpr int32_t kImageViewFillRowNotification = 21;
// How many rows the three-dimensional view shows, from the first.
inline constexpr int32_t kImageView3DRows = 20;

// The private messages of the control's window: the drawing options (wParam) and the thumbnail settings (wParam
// which, lParam the value). The row-image drawing callback's message is named to be refused: a window message
// carries no code address here, the interface object sets the callback.
inline constexpr UINT kMessageImageViewCallback = 0x741;
inline constexpr UINT kMessageImageViewOptions = 0x745;
inline constexpr UINT kMessageImageViewThumbnails = 0x746;
// The bits of `kMessageImageViewThumbnails`'s wParam; the first set bit wins.
inline constexpr WPARAM kThumbnailCentreLarge = 0x1;  // adds `kImagePositionCentred` to the large images' position
inline constexpr WPARAM kThumbnailQuality = 0x2;
inline constexpr WPARAM kThumbnailTransparentColour = 0x4;
inline constexpr WPARAM kThumbnailThroughDc = 0x8;
// Bit 0 of the drawing options: rows are not all drawn through the callback at once when they are added.
inline constexpr uint32_t kImageDrawingLazy = 0x1;
// The position codes of the two display parameters, and the flag that message 0x746 adds to the large one's.
inline constexpr uint32_t kImagePositionLarge = 0x50005;
inline constexpr uint32_t kImagePositionSmall = 0x50001;
inline constexpr uint32_t kImagePositionCentred = 0x200000;
inline constexpr int32_t kImageDisplayMode = 2;

// The image view's description block, after the list box's.
inline constexpr uint32_t kImageViewVersion = 803;
inline constexpr uint32_t kImageViewVersionLowest = 800;
inline constexpr uint32_t kImageViewVersionParameters = 801;  // the two display parameters
inline constexpr uint32_t kImageViewVersionImageItem = 802;   // the bound image item
inline constexpr uint32_t kImageViewVersion3D = 803;          // the 3D flag

// The version of an image object's record in the Source stream.
inline constexpr uint32_t kDragImageRecordVersion = 2;

// The row-image drawing callback that message 0x741 hands over through the interface object: it draws the image of
// a row into a memory device context holding a bitmap of the image box's size, and answers non-zero when it drew.
using DessinImageLigne = int32_t(__cdecl*)(HDC hdc, const SIZE* pTaille, int32_t nLigne, void* pContexte);

// The grid of an image view as arithmetic: where the rows shown lie, which row is at a point, what fits. Lengths
// are device pixels; the pitch is a cell and the spacing on both sides.
struct GrilleImages {
  int32_t nPasX = 1;         // pitch across
  int32_t nPasY = 1;         // pitch down
  int32_t bHorizontal = 1;   // rows fill a line left to right, lines follow downwards (the grid scrolls down)
  int32_t nParLigne = 1;     // rows on one line of the fill axis
  int64_t nPremiere = 0;     // first row shown, the start of a line
  int32_t nAffichees = 0;    // rows shown from it
  int32_t nDecalage = 0;     // pixels scrolled past the first line's start, along the scrolled axis
  int32_t nTransversal = 0;  // pixels scrolled along the fill axis
  int32_t nPasDefilement() const { return bHorizontal ? nPasY : nPasX; }
  int32_t nPasRemplissage() const { return bHorizontal ? nPasX : nPasY; }
  // The cell of a row shown, in client coordinates (empty for a row not shown).
  RECT RectangleCellule(int64_t nLigne) const;
  // The row at a point by the grid alone; outside the fill axis -1, or with clamping the last column.
  int64_t nLigneEnPoint(int32_t x, int32_t y, bool bBorne) const;
};

// The thumbnail settings that message 0x746 changes, one per message: the first set bit of `nQuoi` says which.
// Centring large images adds its flag to their position code, whatever the code already holds.
struct ReglagesVignette {
  uint32_t nPositionGrande = kImagePositionLarge;
  uint8_t nQualite = 254;
  uint32_t nCouleurTransparente = 0xFF00FF;
  int32_t bParDC = 0;
};
void AppliqueReglageVignette(ReglagesVignette& reglages, WPARAM nQuoi, LPARAM nValeur);

// The largest image side, margin, border or spacing of a cell, at 96 DPI.
inline constexpr int32_t kMostCellMeasure = 0x4000;

// A cell's size and where its image box lies in it, in device pixels at a DPI, from the 96-dpi image box, margins
// and the widest caption border; the border counts twice in the height unless every caption frame puts its caption
// beside the image (placement code 2).
struct CelluleImages {
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  int32_t nDecalageX = 0;
  int32_t nDecalageY = 0;
};
CelluleImages CalculeCelluleImages(int32_t nDpi, SIZE image, int32_t nMargeHorizontale, int32_t nMargeVerticale,
                                   int32_t nBordure, bool bBordureSimple);

// What fits an extent: the cells across and the lines down (`CChampListeImage::CalculeCapacite`).
struct CapaciteGrille {
  int32_t nColonnes = 0;
  int32_t nLignes = 0;
};
CapaciteGrille CalculeCapaciteGrille(int32_t nLargeur, int32_t nHauteur, int32_t nPasX, int32_t nPasY, bool bHorizontal,
                                     int32_t nMinimum, bool bAuMoinsUn);

// The image view's own settings in its description block, after the list box's block.
struct DescriptionImages {
  int32_t nNbLignesLegende = 1;
  int32_t nMinCellulesParLigne = 1;
  int32_t bRemplissageHorizontal = 1;
  int32_t nLargeurImage = 100;
  int32_t nHauteurImage = 100;
  int32_t nMargeHorizontale = 10;
  int32_t nMargeVerticale = 20;
  int32_t nEspacement = 2;
  int32_t bModeImage = 1;
  CChaine sImageDefaut;
  CChaine sRubriqueImage;
  int32_t b3D = 0;
};
// Writes version 803 with its size word; `grande` and `petite` are the large and small images' display parameters,
// whose kind word holds their position code.
void EcritDescriptionImages(CFluxMemoire& flux, const DescriptionImages& description, const CParamImage& grande,
                            const CParamImage& petite);
// Reads any version from 800 (10014 below), skipping what a later one adds; the fields that the version lacks
// keep their values. Afterwards the parameters' position codes are the fixed ones, keeping only the large one's
// centring flag, and the minimum of cells a line is 1.
void LitDescriptionImages(CFluxMemoire& flux, DescriptionImages& description, CParamImage& grande, CParamImage& petite);

// A row brought into the rows by its column: before row 0 to its column on the first line, past the last row to
// its column on the last line, then to the last row when still beyond (drag scrolling and the caret's pages).
int64_t nRameneDansGrille(int64_t nLigne, int32_t nParLigne, int64_t nLignes);
// The caret's target one page away: before row 0 its column on the first line (row 0 when the caret is on that
// line already); at or past the row count its column on the last line, or the last row.
int64_t nCiblePageCurseur(int64_t nCurseur, int64_t nPas, int32_t nParLigne, int64_t nLignes);
// The view at the end: the first row shown (a line start) and the pixel offset that makes the last line end at
// the client edge, for a row that must stand on the last whole line.
struct PositionGrille {
  int64_t nPremiere = 0;
  int32_t nDecalage = 0;
};
PositionGrille PositionFinGrille(int64_t nDerniere, int32_t nParLigne, int32_t nEtendue, int32_t nPas);

// The scroll bars of the grid: whether the bar along the scrolled axis is needed for an extent (what fits it, one
// partly shown line left out, holds fewer cells than rows) and the one along the fill axis (the extent is below the
// minimum of cells a line); their ranges (0 to the maximum) and the scrolled bar's position.
bool bBarreDefilementNecessaire(int64_t nLignes, int32_t nEtendue, int32_t nPas, CapaciteGrille capacite,
                                bool bHorizontal);
bool bBarreRemplissageNecessaire(int64_t nLignes, int32_t nEtendue, int32_t nPas, int32_t nMinimum);
int64_t nMaxBarreDefilement(int64_t nLignes, int32_t nParLigne, int32_t nPas);
int64_t nPositionBarreDefilement(int64_t nPremiere, int32_t nParLigne, int32_t nPas, int32_t nDecalage);
int32_t nMaxBarreRemplissage(int32_t nMinimum, int32_t nPas);
// The position across the fill axis, clamped to what the minimum of cells a line leaves beyond the extent.
int32_t nBornePositionRemplissage(int32_t nPosition, int32_t nMinimum, int32_t nPas, int32_t nEtendue);

// The wheel's steps over a grid of L whole lines: a turn of more notches than lines (and more than one) makes one
// step less.
int32_t nPasMoletteGrille(int32_t nPas, int32_t nLignesEntieres);
// The row that a drag's automatic scroll selects up to: the same column as the row under the mouse, on the first
// line shown after a step back, on the last after a step forward.
int64_t nCibleDefilementAuto(bool bArriere, int64_t nLigne, int64_t nPremiere, int32_t nAffichees, int32_t nParLigne);

// The rows before the first shown and after the last shown whose images the cache keeps, for a cache of W rows.
struct FenetreCache {
  int64_t nAvant = 0;
  int64_t nApres = 0;
};
FenetreCache CalculeFenetreCache(int32_t nCache, int64_t nPremiere, int32_t nAffichees, int64_t nLignes);
}  // namespace ox

// Whether an image source of that value code is a name (a file or a resource).
bool bSourceImageTexte(uint8_t nCode);

// A row of the image view, which the list's row record points to in place of its text: a caption, where the image
// comes from, and the image once made.
struct CLigneListeImage {
  CValeur clLegende;
  CObjet* pclObjet = nullptr;  // the row's own counted object, shared by copies
  CValeur clSourceImage;       // empty, a file or resource name, image bytes, or an object value holding an image
  IImagePeintre* pclImage = nullptr;
  uint32_t nEtatImage = ox::kImageToLoad;
  uint32_t nEtat() const { return nEtatImage & ox::kImageStateMask; }
  void SetEtat(uint32_t nEtat) { nEtatImage = (nEtatImage & ~ox::kImageStateMask) | nEtat; }
};

// A row that a drop brings: its image source (owned, null for none) and its caption.
struct PaireDepot {
  CValeur* pclSource = nullptr;
  CChaine sLegende;
};

class CChampListeImage : public CChampListe {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampListeImage();
  ~CChampListeImage() override;

  // ---- The object: identity, companions, style, interface (image_view.cpp)
  int32_t nGetType() const override { return ox::kImageViewType; }
  int32_t nGetIdTexteType() const override { return ox::kImageViewKindText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrCreeStyle() override;
  CElementStyleVueImages* pclGetStyleImages() const;
  // The list's background and text colours, which the even and odd cells and their captions take too.
  void SetCouleurFond(uint32_t nCouleur) override;
  void SetCouleurTexte(uint32_t nCouleur) override;
  void* OXTHISCALL pclCreeInterface() override;
  CVueChamp* pclCreeVue() override;
  // The 3D painter while the view is in 3D mode, else null.
  CPeintreListeImage3D* pclGetPeintre3D() const;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  bool bModeImage() const { return m_bModeImage != 0; }
  bool bMode3D() const { return m_bModeImage && m_b3D; }
  int32_t nGetModeAffichage() const;
  void SetModeAffichage(int32_t nMode);
  void SetRemplissageHorizontal(bool bHorizontal);
  void Set3D(bool b3D);
  void SetRubriqueImage(const wchar_t* pszRubrique);
  void ChangeEchelle(const stEchelle& changement) override;
  // A 1-based index gives the row's list-view element.
  void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur) override;
  // The row-image drawing callback, through the interface object only; the options and thumbnail settings of the
  // private messages (answered 0).
  void SetDessinLigne(ox::DessinImageLigne pfnDessin, void* pContexte);
  void SetOptionsDessin(uint32_t nOptions) { m_nOptionsDessin = nOptions; }
  void SetReglageVignette(WPARAM nQuoi, LPARAM nValeur);

  // ---- Rows: records, texts, adds, the bound rows, the filling of marked rows (image_view_rows.cpp)
  CLigneListeImage* pclGetLigneImage(int64_t nLigne);
  const wchar_t* pszGetTexteLigne(int64_t nLigne) override;
  bool bLignesTexte() const override { return false; }
  ox::RowRecord* pclGetLigne(int64_t nLigne) override;
  void CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) override;
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode) override;
  static CLigneListeImage* pclNouvelleLigne(const wchar_t* pszLegende, const CValeur* pclSource);
  static void LibereLigneImage(CLigneListeImage* pclLigne);
  // The target takes the source's image when it has none.
  static void PartageImage(const CLigneListeImage& source, CLigneListeImage& cible);
  // A record made from a caption value and an image source (none for an empty one); a null caption shows the
  // application's text for null.
  CLigneListeImage* pclLigneDepuisValeur(const CValeur& legende, const CValeur* pclSource);
  // Rows that the list makes from a source's values hold an image record too.
  void* pDonneesLigneValeur(const CValeur& valeur) override { return pclLigneDepuisValeur(valeur, nullptr); }
  void LibereDonneesLigne(void* pDonnees) override { LibereLigneImage(static_cast<CLigneListeImage*>(pDonnees)); }
  int64_t nAjouteLigne(const wchar_t* pszLegende, const CValeur* pclSource, uint32_t nOptions);
  int64_t InsereLigne(const wchar_t* pszLegende, int64_t nPosition, const CValeur* pclSource);
  void ModifieLigne(int64_t nLigne, const wchar_t* pszLegende, const CValeur* pclSource);
  int64_t nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) override;
  int64_t nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) override;
  void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) override;
  void NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) override;
  // Fills a marked row: notification 21, the mark cleared; false when the window went.
  bool bRemplitLigne(int64_t nLigne);
  bool bCompleteLignesMarquees(uint32_t nOptions) override;
  void GetImageLigneValeur(int64_t nLigne, CValeur& resultat);
  // The image value of a row's item (empty text for none), and its write: the row's record is made again with that
  // image source, its caption kept, and the row redrawn and loaded again. The column is unused (0).
  void GetImageElement(int64_t nLigne, CValeur& resultat);
  void SetValeurElement(int64_t nLigne, int32_t nColonne, const CValeur& valeur);
  int32_t nEstimeTailleLigne(int64_t nLigne) override;
  void AjouteNomsImages(CTableauChaines& noms);
  bool bAOptionsMenuAuto() override;
  // In 3D mode a bound view reports its rows as loaded from its source.
  int32_t nGetModeContenu() const override;
  void AjouteOptionsMenuAuto(CMenu* pclMenu) override;
  bool bEcritMembreDescription(IElementVM* pclObjet, CValeur& valeur, int32_t nDrapeau) override;
  // Frees every memory row and empties the binding's row cache.
  void LibereToutesLignes();

  // ---- Description record (image_view_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescriptionImages(CFluxMemoire& flux);
  void ChargeDescriptionImages(CFluxMemoire& flux);

  // ---- Grid layout and scrolling (image_view_grid.cpp, image_view_scrolling.cpp)
  void CalculeCellule();
  ox::CapaciteGrille CalculeCapacite(int32_t nLargeur, int32_t nHauteur, bool bAuMoinsUn) const;
  ox::GrilleImages Grille() const;
  int32_t nGetParLigne() const;
  int32_t nPasDefilement() const;
  int32_t nPasRemplissage() const;
  int32_t nEspacement() const;
  int32_t nLargeurImage() const;
  int32_t nHauteurImage() const;
  // The client extent along the scrolled axis, and along the fill axis.
  int32_t nEtendueDefilement();
  int32_t nEtendueRemplissage();
  // The rows shown for the client size; with the size handler's minimum of one cell.
  void RecalculeGrille(bool bAuMoinsUn);
  void SurChangementTaille();
  int64_t nGetLigneEnPoint(int32_t x, int32_t y) override;
  int64_t nLigneEnPointLasso(int32_t x, int32_t y, bool bExact) override;
  int32_t nGetElementsParLigneGrille() override;
  bool bEnGrille() override { return bModeImage(); }
  bool bPointSurImage(int64_t nLigne, int32_t x, int32_t y);
  int64_t nBorneLigneGrille(int64_t nLigne);
  void RectangleCellule(int64_t nLigne, RECT& rect);
  bool bCelluleEntiere(int64_t nLigne);
  bool bGetTailleIdealeImages(SIZE& taille, int32_t nLimite);
  // The cells' lines at the client width; cells filled down the columns go across and stop at no height.
  bool bHauteurLignesSiToutesTiennent(int32_t nHauteur, int64_t& nHauteurLignes) override;
  // In image mode the grid's whole size: a combo box sizes its drop-down of images with it.
  bool bGetTailleIdeale(SIZE& taille, int32_t nLimite) override;
  // In image mode the last row of the last line shown whole, the rows laid out past the client edge left out: the
  // view is at its end once the last row's line shows.
  int64_t nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) override;
  // In image mode the line start that many whole lines before the row's own (one fewer when the client holds a whole
  // number of lines); the grid's offset that puts the row on the last line is the end position's, not the list's.
  int64_t nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage) override;
  // Fills with the control's background what the cells do not cover.
  void EffaceFond(CContexteDessin& contexte);
  bool bAscenseurDefilementNecessaire(int32_t nEtendue);
  bool bAscenseurRemplissageNecessaire(int32_t nEtendue);
  void MetAJourAscenseurDefilement();
  // In image mode a view that its window's layer change leaves shown brings the bar of its scrolled axis up to date.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;
  // In image mode the view goes to the row's line, or to its top, with its bar and its pictures following.
  void AffichePremiereLigne(int64_t nLigne) override;
  void DefileDebut() override;
  void AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre) override;
  void MetAJourAscenseursGrille() override;
  void MetAJourAscenseurVerticalGrille() override;
  // Enables or disables each bar shown always by whether it has something to scroll.
  void ActiveBarresGrille();
  void RecalculeAffichageGrille(bool bLiaison) override;
  // A bound view's binding holds the records of the cells shown, from the first row shown.
  void DonneLignesALiaison();
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override;
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override;
  // Where the view stands at the end: the last line ends at the client's edge.
  ox::PositionGrille PositionFin();
  // Places the view at a line start and a pixel offset, held between the first row and the end position.
  void PlaceVue(int64_t nPremiere, int32_t nDecalage);
  void DefilePremiereLigne(int64_t nLigne);  // the row becomes the first shown
  bool bLigneEntiereVisible(int64_t nLigne);
  void Defile(int32_t nCode, int32_t nPosition);
  void DefileTransversal(int32_t nCode, int32_t nPosition);
  void SetDefilementTransversal(int32_t nPosition);
  void AmeneCelluleEnVue(int64_t nLigne, uint32_t nOptions) override;
  bool bDefileGrille(int32_t nCode) override;
  // ---- Image loading and cache (image_view_loading.cpp)
  void DemarreChargement();
  void ArreteChargement();
  void ChargeImagesEnAttente();
  bool bChargeImageLigne(int64_t nLigne);
  IImagePeintre* pclChargeImageValeur(const CValeur& source);
  IImagePeintre* pclDessineImageLigne(int64_t nLigne);
  IImagePeintre* pclCreeVignette(IImagePeintre* pclImage, bool& bVignette);
  // The display parameters of a thumbnail of a picture of a size (in pixels).
  void ParametresVignette(int32_t nLargeur, int32_t nHauteur, CParamImage& parametres) const;
  // A thumbnail drawn through a memory bitmap on the transparent colour, or null.
  IImagePeintre* pclVignetteParDC(IImagePeintre* pclImage, int32_t nLargeur, int32_t nHauteur);
  void PrepareSource(const CValeur& valeur, CValeur& source);
  // A picture of the same size drawn over the view's background colour, or null.
  IImagePeintre* pclCopieSurFond(IImagePeintre* pclImage);
  // The background colour of the view's cells, the window's when the view has none of its own.
  uint32_t nGetCouleurFondVue();
  void ConstruitImageEchec(bool bForce);
  void LibereImageLigne(int64_t nLigne);
  void RafraichitImages();
  void SetImageDefaut(const wchar_t* pszNom);
  void SetObjetImageDefaut(IImagePeintre* pclImage);
  void SetTailleImage(int32_t nLargeur, int32_t nHauteur);
  void SetMarges(int32_t nHorizontale, int32_t nVerticale);
  void SetNbLignesLegende(int32_t n);
  void SetContoursCellules(bool bContours);
  // The number of rows whose image is held now.
  int64_t nImagesChargees();

  // ---- Mouse, wheel, keys (image_view_mouse.cpp)
  // The press on the grid: the focus, the capture, the lasso's start, the selection, a drag from a selected row
  // or from the image of the row just selected.
  bool bClicLigne(const ox::MouseEvent& evenement, bool bSansMulti) override;
  // A press in a multiple-selection grid: Ctrl toggles, Shift extends, a plain press selects alone; both start a
  // lasso, as a press outside the rows does.
  void SelectionEtendueImage(const ox::MouseEvent& evenement, int64_t nLigne);
  // The mouse moves: the hot row without the button, the lasso while it is held (in list form with Shift).
  void DeplacementSourisImage(bool bGlisse, const ox::MouseEvent& evenement, bool bNonClient);
  // The release ends the lasso.
  void FinLasso();
  void PasDefilementAuto(int32_t nSens, bool bCtrl) override;
  // The wheel's steps: by a line at the top of the grid, by a page further down. False when nothing scrolled.
  void MoletteImage(int32_t nPas);
  // The Shift key up while a lasso in list form is held: the lasso goes back to the grid form.
  void ToucheRelacheeImage();
  // The Shift key down while a lasso in grid form is held: the lasso takes the list form.
  void ToucheEnfonceeLasso();
  // The keys of the grid: the caret by cells, lines and pages, the view scrolled without input or with Ctrl.
  bool bGereToucheGrille(const ox::KeyEvent& evenement);
  // Moves the caret by a step of rows (a page's step, kept to the caret's column, while `m_nPasPageCurseur` is set),
  // to the nearest row without attributes that way; the row is shown and the selection follows the caret.
  void ActionCurseurGrille(int64_t nPas);
  int32_t m_bLassoFormeListe = 0;  // the lasso is applied in list form: Shift was held
  int32_t m_nPasPageCurseur = 0;   // the caret's move in progress is a page

  // ---- Drag and drop (image_view_drag_drop.cpp)
  CSourceDonnees* pclCreeDonneesGlisser() override;
  void RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) override;
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) override;
  // The Source stream of the selected rows into a new block (replacing the one handed in); false with no row.
  bool bRendSource(HGLOBAL* phBloc);
  bool bEcritSourceImage(CFluxMemoire& flux, const CValeur& source);
  // One image source of the stream, owned by the caller; null when the record is cut.
  CValeur* pclLitSourceImage(CFluxMemoire& flux);
  // The dropped rows, at most the count and no more than the data holds; false without a Source stream.
  bool bLitSource(IDataObject* pclDonnees, uint32_t nNombre, std::vector<PaireDepot>& paires);

  // ---- Drawing (image_view_painter.cpp)
  void DessineCellule(int64_t nLigne, HDC hdc, const RECT& cellule, bool bCadre, uint32_t nDrapeaux);
  void DessineLigne(HDC hdc, int64_t nLigne);
  void RedessineLigne(int64_t nLigne, uint32_t nMode) override;
  void RedessineDepuisCellule(int64_t nLigne) override;
  void DessineMarqueDepotImage(int64_t nLigne);
  // The drag's insertion mark: the image version in image mode, which the list's drag-over and leave then draw.
  void DessineMarqueDepot(int64_t nLigne) override;

  // ---- Fields
  int32_t m_nNbLignesLegende = 1;
  int32_t m_nMinCellulesParLigne = 1;
  int32_t m_bRemplissageHorizontal = 1;
  int32_t m_nLargeurImage = 100;  // the image box, at 96 dpi
  int32_t m_nHauteurImage = 100;
  int32_t m_nMargeHorizontale = 10;  // at 96 dpi
  int32_t m_nMargeVerticale = 20;
  int32_t m_bModeImage = 1;
  CChaine m_sImageDefaut;                    // the image of rows whose image does not load
  int32_t m_nEspacement = 2;                 // around every cell, at 96 dpi
  CChaine m_sRubriqueImage;                  // the bound item that gives each row's image
  IImagePeintre* m_pclImageEchec = nullptr;  // owned: drawn for failed rows
  int32_t m_nLargeurCellule = 0;             // device pixels
  int32_t m_nHauteurCellule = 0;
  int32_t m_nDecalageImageY = 0;
  int32_t m_nDecalageImageX = 0;
  int32_t m_nNbCellulesParLigne = 1;
  int32_t m_nNbLignesGrille = 1;
  int32_t m_nDefilementTransversal = 0;
  int32_t m_nDecalagePremiereLigne = 0;
  CParamImagePartage* m_pclParamGrandeImage = nullptr;  // owned
  CParamImagePartage* m_pclParamPetiteImage = nullptr;  // owned
  UINT_PTR m_nIdMinuterie = 0;
  UINT m_nPeriodeMinuterie = ox::kImageLoadingPeriod;
  CDCMemoire m_clTamponCellule;  // one cell and its spacing
  int32_t m_bContoursCellules = 0;
  IImagePeintre* m_pclImageDefaut = nullptr;  // owned: the default image given as an object
  ox::RowRecord m_stLigneVideRecord;          // the list record of the extra first row, pointing to the next
  CLigneListeImage m_stLigneVideImage;
  int32_t m_bCacheEtendu = 1;
  ox::DessinImageLigne m_pfnDessinLigne = nullptr;
  void* m_pDessinContexte = nullptr;
  uint32_t m_nOptionsDessin = 0;
  uint8_t m_nQualiteVignette = 254;
  uint32_t m_clCouleurTransparente = 0xFF00FF;
  int32_t m_bVignetteParDC = 0;
  int32_t m_bSansVignette = 0;
  ox::SourceItemAccessor* m_clAccesseurImage = nullptr;  // owned while bound
  int32_t m_b3D = 0;
  int32_t m_bRemplissageLigneEnCours = 0;  // a marked row is being filled
  int64_t m_nCapacite = 0;                 // cells of the last visible-rows computation
};

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_H_
