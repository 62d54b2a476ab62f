// Image views on a window of the library, with the real mouse and keys: the lasso that selects a block of cells,
// or every row between its corners with Shift; and rows dragged within a view and between views, with their
// image sources, and the drops that bring forged or foreign data.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/registered_formats.h"
#include "bridge/images/image_designation.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/drag_data.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/combo/combo.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/imageview/image_view_painter.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_fixture.h"
#include "draw/images/direct3d_renderer.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/window/image_value.h"

namespace ox::test {
namespace {

// A 40-pixel image box with the default margins: cells of 60 by 70 at a pitch of 64 by 74, four a line in 280.
constexpr int kImage = 40;
constexpr int kWidth = 280;
constexpr int kHeight = 300;

class ImageViewMouse : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CContexteApplication::pclCree();
    InitGlisserDeposer();
    SetWindowPos(window->hGetHwnd(), nullptr, 0, 0, Screen::Scaled(2 * kWidth + 120), Screen::Scaled(kHeight + 80),
                 SWP_NOMOVE | SWP_NOZORDER);
    left = NewView(10);
    right = NewView(kWidth + 40);
    SetForegroundWindow(window->hGetHwnd());
    PumpPending();
  }
  void TearDown() override {
    keyboard.Up(VK_SHIFT);
    if (GetKeyState(VK_LBUTTON) < 0) mouse.Release(POINT{20, 20});
    for (CChampListeImage* view : {left, right}) {
      if (!view) continue;
      view->Detruit();
      view->nLibereReference();
    }
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    PaintTest::TearDown();
  }
  CChampListeImage* NewView(int x) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kImageViewType, &pclObjet), S_OK);
    auto* view = static_cast<CChampListeImage*>(static_cast<CChamp*>(pclObjet));
    view->Hierarchie().pclFenetreMere = window;
    auto& geometrie = view->Geometrie();
    geometrie.nX96 = x;
    geometrie.nX = Screen::Scaled(x);
    geometrie.nY96 = 10;
    geometrie.nY = Screen::Scaled(10);
    geometrie.nLargeur96 = kWidth;
    geometrie.nLargeur = Screen::Scaled(kWidth);
    geometrie.nHauteur96 = kHeight;
    geometrie.nHauteur = Screen::Scaled(kHeight);
    view->m_bMultiSelection = 1;
    CChaine reason;
    EXPECT_TRUE(view->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    view->SetTailleImage(kImage, kImage);
    return view;
  }
  static void Fill(CChampListeImage* view, int count, const wchar_t* prefix) {
    for (int i = 0; i < count; ++i) {
      const std::wstring name = std::wstring(prefix) + std::to_wstring(i);
      const CValeur source((name + L".png").c_str());
      view->nAjouteLigne(name.c_str(), &source, ox::kAddRedraw);
    }
    PumpPending();
  }
  // The left view as a combo's drop-down that its user sizes, holding that many cells, dragged by its grip far below
  // them: its outer height before and after, and the height of its cells' area after.
  struct GripDrag {
    int before = 0;
    int after = 0;
    int area = 0;
  };
  GripDrag DragDropDownGripFarBelow(int cells) {
    GripDrag result;
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
    auto* combo = pclObjet ? dynamic_cast<CChampCombo*>(pclObjet->pclGetChamp()) : nullptr;
    if (!combo) return result;
    left->m_pclComboProprietaire = combo;
    EXPECT_TRUE(left->bEstEnPopup());
    Fill(left, cells, L"p");
    const HWND view = left->hGetHwnd();
    RECT rect{};
    GetWindowRect(view, &rect);
    result.before = rect.bottom - rect.top;
    POINT grip{rect.right - 2, rect.bottom - 2};
    ScreenToClient(view, &grip);
    const LPARAM below = MAKELPARAM(grip.x, grip.y + Screen::Scaled(200));
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, below);
    SendMessageW(view, WM_LBUTTONUP, 0, below);
    PumpPending();
    GetWindowRect(view, &rect);
    result.after = rect.bottom - rect.top;
    left->GetRectClient(rect);
    result.area = rect.bottom - rect.top;
    if (GetCapture() == view) ReleaseCapture();
    left->m_pclComboProprietaire = nullptr;
    combo->nLibereReference();
    return result;
  }
  static std::vector<std::wstring> Captions(CChampListeImage* view) {
    std::vector<std::wstring> rows;
    for (int64_t i = 0; i < view->nGetNbLignes(); ++i) rows.emplace_back(view->pszGetTexteLigne(i));
    return rows;
  }
  static std::vector<std::wstring> Sources(CChampListeImage* view) {
    std::vector<std::wstring> rows;
    for (int64_t i = 0; i < view->nGetNbLignes(); ++i) {
      CValeur porteur;
      const CLigneListeImage* row = view->pclGetLigneImage(i);
      const wchar_t* text = row ? pszValeurEnChaine(row->clSourceImage, porteur) : nullptr;
      rows.emplace_back(text ? text : L"");
    }
    return rows;
  }
  static std::vector<int64_t> Selection(CChampListe* view) {
    std::vector<int64_t> rows;
    for (int64_t i = 0; i < view->m_lstSelection.nNombre(); ++i) rows.push_back(view->nGetNiemeSelectionOrdonnee(i));
    return rows;
  }
  static void Select(CChampListe* view, std::initializer_list<int64_t> rows) {
    view->DeselectionneTout();
    for (const int64_t row : rows) view->AjouteSelection(row);
  }
  // A point of a cell in the view's client area, beside its picture (under it, in the caption's band), or on it.
  static POINT Beside(CChampListeImage* view, int64_t row) {
    RECT cell{};
    view->RectangleCellule(row, cell);
    return POINT{cell.left + Screen::Scaled(6), cell.bottom - Screen::Scaled(6)};
  }
  static POINT OnScreen(CChampListeImage* view, POINT client) {
    ClientToScreen(view->hGetHwnd(), &client);
    return client;
  }
  // A press far enough in time from the last one not to make a double click.
  void Lasso(POINT from, POINT to, bool shiftDuring) {
    PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    mouse.Press(from);
    PumpPending();
    mouse.MoveTo(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    PumpPending();
    if (shiftDuring) {
      keyboard.Down(VK_SHIFT);
      PumpPending();
    }
    mouse.MoveTo(to);
    PumpPending();
    mouse.Release(to);
    PumpPending();
    if (shiftDuring) keyboard.Up(VK_SHIFT);
    PumpPending();
  }
  // A view switched to 3D mode and painted once, with the focus, so that a press goes to its scene.
  static void ShowInThreeDimensions(CChampListeImage* view) {
    view->Set3D(true);
    SetFocus(view->hGetHwnd());
    RedrawWindow(view->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpPending();
  }
  // A key pressed and let go on a view: the caret row it leaves.
  static int64_t Key(CChampListeImage* view, UINT code) {
    SendMessageW(view->hGetHwnd(), WM_KEYDOWN, code, 1);
    SendMessageW(view->hGetHwnd(), WM_KEYUP, code, 1 | (3u << 30));
    return view->m_nLigneCurseur;
  }
  // A key pressed on a view with Ctrl held.
  void WithCtrl(CChampListeImage* view, UINT code) {
    keyboard.Down(VK_CONTROL);
    PumpPending();
    Key(view, code);
    keyboard.Up(VK_CONTROL);
    PumpPending();
  }
  // The whole gesture is queued at once: the drag detection and the OLE drag loop take it as it comes.
  static void DragWithTheMouse(POINT from, POINT to) {
    InputBatch gesture;
    gesture.MoveTo(from).Press().MoveTo(POINT{from.x, from.y + 8}).MoveTo(POINT{to.x, to.y - 2}).MoveTo(to).Release();
    gesture.Send();
    PumpFor(std::chrono::milliseconds(300));
    PumpPending();
  }
  // The drag data of a view's selected rows as its drag start makes it, with the program's drag record.
  static ComPtr<CSourceDonnees> DragData(CChampListeImage* view) { return SelectionDragData(view); }
  // A drop as the drag loop of `source` makes it, on the target at a client point.
  static bool Drop(CChampListeImage* source, CChampListeImage* target, POINT at, DWORD effect = DROPEFFECT_MOVE) {
    auto data = DragData(source);
    CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(source);
    const bool dropped = target->bDepotAuto(data.get(), effect, at);
    gpclContexteApplication->SetSourceGlisser(previous);
    return dropped;
  }

  CChampListeImage* left = nullptr;
  CChampListeImage* right = nullptr;
  Mouse mouse;
  Keyboard keyboard;
};

// The first drag loop and the first lasso fill the system's caches of cursors and pictures for the process.
class WarmUp : public ImageViewMouse {};
TEST_F(WarmUp, ALassoAndADragRun) {
  Fill(left, 16, L"p");
  Fill(right, 2, L"x");
  Lasso(OnScreen(left, Beside(left, 5)), OnScreen(left, Beside(left, 6)), false);
  left->SetModeSource(kDragDropAutomatic);
  right->SetModeCible(kDragDropAutomatic);
  Select(left, {1});
  DragWithTheMouse(OnScreen(left, Beside(left, 1)), OnScreen(right, Beside(right, 1)));
  // The first scene fills the caches of the system's Direct3D, where the display offers it.
  ShowInThreeDimensions(right);
  right->Set3D(false);
}
// The first drop-down grip drawn makes the pens and regions that the process keeps.
TEST_F(WarmUp, ADropDownsGripDrawn) { DragDropDownGripFarBelow(6); }

// The first bar along the bottom of a view, and the first scrolled with Ctrl, fill the system's caches too.
TEST_F(WarmUp, ABarAlongTheBottomScrolledWithCtrl) {
  left->SetTailleImage(kWidth + 20, kImage);
  Fill(left, 16, L"p");
  WithCtrl(left, VK_RIGHT);
  left->SetRemplissageHorizontal(false);
  left->SetTailleImage(kImage, kHeight + 20);
  Fill(left, 1, L"q");
  WithCtrl(left, VK_DOWN);
}

// Pressed beside the picture of cell 5 and dragged to cell 14 of a grid four cells wide, the lasso selects the
// block 5, 6, 9, 10, 13, 14; with Shift pressed during the drag, every row from 5 to 14.
TEST_F(ImageViewMouse, ALassoFromCellFiveToFourteenSelectsABlockAndWithShiftTheRowsBetween) {
  Fill(left, 16, L"p");
  ASSERT_EQ(left->nGetParLigne(), 4);
  Lasso(OnScreen(left, Beside(left, 5)), OnScreen(left, Beside(left, 14)), false);
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{5, 6, 9, 10, 13, 14}));
  EXPECT_FALSE(left->m_bSuiviActif);
  Lasso(OnScreen(left, Beside(left, 5)), OnScreen(left, Beside(left, 14)), true);
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// A wheel notch at the top of the grid scrolls a line; further down, a page.
TEST_F(ImageViewMouse, AWheelNotchScrollsALineAtTheTopAndAPageFurtherDown) {
  Fill(left, 64, L"p");
  mouse.MoveTo(OnScreen(left, Beside(left, 1)));
  SetFocus(left->hGetHwnd());
  PumpPending();
  mouse.Wheel(-1);
  PumpPending();
  EXPECT_EQ(left->m_nPremiereLigneVisible, 4);
  mouse.Wheel(-1);
  PumpPending();
  EXPECT_EQ(left->m_nPremiereLigneVisible, 4 + 4 * (left->nEtendueDefilement() / left->nPasDefilement()));
}

TEST_F(ImageViewMouse, RowsMovedWithinAViewLandAfterTheRowsThatLeftAndKeepTheirSources) {
  Fill(left, 6, L"p");
  // Rows 1 and 2 dropped on row 5 land at 3.
  Select(left, {0, 1});
  EXPECT_TRUE(Drop(left, left, Beside(left, 4)));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p2", L"p3", L"p0", L"p1", L"p4", L"p5"}));
  EXPECT_EQ(Sources(left),
            (std::vector<std::wstring>{L"p2.png", L"p3.png", L"p0.png", L"p1.png", L"p4.png", L"p5.png"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{2, 3}));
  // A drop on the first selected row changes nothing.
  EXPECT_FALSE(Drop(left, left, Beside(left, 2)));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p2", L"p3", L"p0", L"p1", L"p4", L"p5"}));
  // Below the last row: to the end, in their order.
  Select(left, {1, 2});
  EXPECT_TRUE(Drop(left, left, POINT{Screen::Scaled(kWidth - 10), Screen::Scaled(kHeight - 10)}));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p2", L"p1", L"p4", L"p5", L"p3", L"p0"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{4, 5}));
}

TEST_F(ImageViewMouse, RowsMovedToAnotherViewKeepTheirOrderAndSourcesAndTheDefaultImageStandsForNone) {
  Fill(left, 5, L"p");
  Fill(right, 3, L"x");
  // The name as it stands (setting it loads it, and a name that does not load is forgotten).
  left->m_sImageDefaut.Affecte(L"none.png");
  left->nAjouteLigne(L"bare", nullptr, ox::kAddRedraw);
  Select(left, {0, 2, 5});
  EXPECT_TRUE(Drop(left, right, Beside(right, 1)));
  EXPECT_EQ(Captions(right), (std::vector<std::wstring>{L"x0", L"p0", L"p2", L"bare", L"x1", L"x2"}));
  EXPECT_EQ(Sources(right),
            (std::vector<std::wstring>{L"x0.png", L"p0.png", L"p2.png", L"none.png", L"x1.png", L"x2.png"}));
  EXPECT_EQ(Selection(right), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(right->nGetLigneEnCours(), 1);
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p1", L"p3", L"p4"}));
  // A copy leaves the source's rows.
  Select(left, {1});
  EXPECT_TRUE(Drop(left, right, POINT{Screen::Scaled(kWidth - 10), Screen::Scaled(kHeight - 10)}, DROPEFFECT_COPY));
  EXPECT_EQ(Captions(right).back(), L"p3");
  EXPECT_EQ(Captions(left).size(), 3u);
}

// Data that does not come from this program's drag: a count far beyond the records makes only the rows that the
// data holds, a source of an object type makes an empty source, a record naming a view that is not dragging moves
// nothing out of it, and a move whose data brings nothing takes nothing away.
TEST_F(ImageViewMouse, ForeignDataMakesOnlyTheRowsItHoldsAndMovesNothingOut) {
  Fill(left, 3, L"p");
  Fill(right, 2, L"x");
  const CLIPFORMAT count = static_cast<CLIPFORMAT>(gnFormatListeImageOccurence);
  const CLIPFORMAT sources = static_cast<CLIPFORMAT>(gnFormatListeImageSource);
  CFluxMemoire stream;
  stream.Initialise(0, 0, 64);
  const CValeur name(L"far.png");
  right->bEcritSourceImage(stream, name);
  stream.Ecrit("\1", 1);
  stream.EcritChaineUTF8(L"far", true);
  stream.EcritMot(0x6F);  // an object's pointer in eight bytes
  stream.EcritEntier(8);
  stream.EcritEntier64(0x4141414141414141ull);
  stream.Ecrit("\0", 1);
  stream.EcritMot(16);
  stream.EcritEntier(4000);  // more bytes than the data holds
  const uint32_t size = stream.nRembobine();
  ComPtr<CSourceDonnees> data(new CSourceDonnees());
  const uint32_t claimed = 1000000;
  HGLOBAL block = nullptr;
  ASSERT_TRUE(bCreeHGlobal(&block, &claimed, sizeof claimed));
  pclAjouteFormatHGlobal(data.get(), count, block);
  ASSERT_TRUE(bCreeHGlobal(&block, stream.pDonnees(), size));
  pclAjouteFormatHGlobal(data.get(), sources, block);
  DragRecord record;
  record.nProcessus = GetCurrentProcessId();
  record.pclSource = left;
  ASSERT_TRUE(bCreeHGlobal(&block, &record, sizeof record));
  pclAjouteFormatHGlobal(data.get(), ReglagesGlisserDeposer().nFormatChamp, block);
  Select(left, {0});
  EXPECT_TRUE(right->bDepotAuto(data.get(), DROPEFFECT_MOVE, Beside(right, 0)));
  EXPECT_EQ(Captions(right), (std::vector<std::wstring>{L"far", L"", L"x0", L"x1"}));
  EXPECT_EQ(Sources(right), (std::vector<std::wstring>{L"far.png", L"", L"x0.png", L"x1.png"}));
  EXPECT_EQ(Captions(left).size(), 3u);  // the record names a view, but no drag is under way

  // A move whose data brings neither rows nor text takes nothing away from its source.
  ComPtr<CSourceDonnees> empty(new CSourceDonnees());
  ASSERT_TRUE(bCreeHGlobal(&block, &record, sizeof record));
  pclAjouteFormatHGlobal(empty.get(), ReglagesGlisserDeposer().nFormatChamp, block);
  CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(left);
  EXPECT_FALSE(right->bDepotAuto(empty.get(), DROPEFFECT_MOVE, Beside(right, 0)));
  gpclContexteApplication->SetSourceGlisser(previous);
  EXPECT_EQ(Captions(left).size(), 3u);

  // Text from another program becomes rows by its lines.
  ComPtr<CSourceDonnees> text(new CSourceDonnees());
  AjouteTexteHGlobal(text.get(), L"one\r\ntwo", false, CP_ACP);
  EXPECT_TRUE(left->bDepotAuto(text.get(), DROPEFFECT_COPY, Beside(left, 1)));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p0", L"one", L"two", L"p1", L"p2"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{1, 2}));
}

// In 3D mode the scene says which row a press is on: a press on a panel selects its row and a press beside the
// panels selects nothing; the wheel does not scroll the view.
TEST_F(ImageViewMouse, InThreeDimensionsAPressOnAPanelSelectsItsRowAndTheWheelDoesNothing) {
  Fill(left, 30, L"p");
  ShowInThreeDimensions(left);
  RECT client{};
  GetClientRect(left->hGetHwnd(), &client);
  POINT on{};
  int64_t row = -1;
  for (int y = client.bottom / 4; y < client.bottom && row < 0; y += 4)
    for (int x = client.right / 2; x < client.right && row < 0; x += 4)
      if ((row = left->nGetLigneEnPoint(x, y)) >= 0) on = POINT{x, y};
  ASSERT_GE(row, 0);
  const POINT off{1, 1};
  ASSERT_LT(left->nGetLigneEnPoint(off.x, off.y), 0);
  Select(left, {});
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(OnScreen(left, on));
  PumpPending();
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{row}));
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(OnScreen(left, off));
  PumpPending();
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{row}));
  mouse.MoveTo(OnScreen(left, on));
  mouse.Wheel(-1);
  PumpPending();
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);
  left->Set3D(false);
  PumpPending();
}

// Image objects from another view travel as the records of their designations: a row gets the image's name as its
// source, and a record without a name, or an empty one, gives an empty source; the records that follow are read
// where they start.
TEST_F(ImageViewMouse, ImageObjectsArriveByTheirNames) {
  Fill(right, 2, L"x");
  CFluxMemoire stream;
  stream.Initialise(0, 0, 64);
  const auto object = [&](const wchar_t* name, const wchar_t* caption) {
    stream.EcritMot(30);
    CDesignationImage* designation = new CDesignationImage;
    designation->AjouteReference();
    designation->SetTexte1(name);
    designation->SetTexte4(L"kept aside");
    designation->SetPaire(3, 4);
    EcritEnregistrementDesignation(stream, designation);
    designation->Release();
    stream.Ecrit("\1", 1);
    stream.EcritChaineUTF8(caption, true);
  };
  object(L"sea.png", L"sea");
  object(nullptr, L"unnamed");
  stream.EcritMot(30);
  EcritEnregistrementDesignation(stream, nullptr);
  stream.Ecrit("\1", 1);
  stream.Ecrit("caf\xe9", 5);  // an older writer's caption in code page 1252
  const uint32_t size = stream.nRembobine();
  ComPtr<CSourceDonnees> data(new CSourceDonnees());
  const uint32_t rows = 3;
  HGLOBAL block = nullptr;
  ASSERT_TRUE(bCreeHGlobal(&block, &rows, sizeof rows));
  pclAjouteFormatHGlobal(data.get(), static_cast<CLIPFORMAT>(gnFormatListeImageOccurence), block);
  ASSERT_TRUE(bCreeHGlobal(&block, stream.pDonnees(), size));
  pclAjouteFormatHGlobal(data.get(), static_cast<CLIPFORMAT>(gnFormatListeImageSource), block);
  EXPECT_TRUE(right->bDepotAuto(data.get(), DROPEFFECT_COPY, Beside(right, 1)));
  EXPECT_EQ(Captions(right), (std::vector<std::wstring>{L"x0", L"sea", L"unnamed", L"caf\u00e9", L"x1"}));
  EXPECT_EQ(Sources(right), (std::vector<std::wstring>{L"x0.png", L"sea.png", L"", L"", L"x1.png"}));
}

// A row given an image value keeps its name when it has one; a picture made in memory is copied, so that the row
// shows it whatever becomes of the caller's value, and a copy of it can be dragged away like any row.
TEST_F(ImageViewMouse, ImageValuesGiveTheirNameOrACopyOfTheirPicture) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  constexpr int kSide = 32;  // smaller than the image box: shown at its size
  IImagePeintre* picture = pclCreeImagePeintre();
  ASSERT_NE(picture, nullptr);
  ASSERT_TRUE(picture->bCreeSurface(kSide, kSide));
  // Opaque pixels, as a decoded picture's.
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(GetCurrentObject(picture->hGetDC(), OBJ_BITMAP), sizeof section, &section), int(sizeof section));
  ASSERT_EQ(section.dsBm.bmBitsPixel, 32);
  GdiFlush();
  for (int y = 0; y < kSide; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes);
    std::fill(row, row + kSide, 0xFFFF0000u);
  }
  const auto imageValue = [&](const wchar_t* name) {
    auto* object = new CImageValeur(nullptr);
    object->SetNom(name);
    object->SetImage(picture);
    CValeur value;
    object->StockeDans(value);
    object->Release();
    return value;
  };
  {
    const CValeur made = imageValue(L"");
    const CValeur named = imageValue(L"sea.png");
    left->nAjouteLigne(L"made", &made, ox::kAddRedraw);
    left->nAjouteLigne(L"named", &named, ox::kAddRedraw);
  }
  picture->nLibere();
  const CImageValeur* kept = CImageValeur::pclDepuisValeur(left->pclGetLigneImage(0)->clSourceImage);
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept->pclGetImage(), picture);
  EXPECT_EQ(Sources(left)[1], L"sea.png");

  const auto loaded = [&](int64_t row) {
    const CLigneListeImage* line = left->pclGetLigneImage(row);
    return line && line->nEtat() != kImageToLoad;
  };
  EXPECT_TRUE(PumpUntil([&] { return loaded(0) && loaded(1); }));
  EXPECT_EQ(left->pclGetLigneImage(0)->nEtat(), kImageLoaded);
  EXPECT_EQ(left->pclGetLigneImage(1)->nEtat(), kImageFailed);  // no such file
  RedrawWindow(left->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT cell{};
  left->RectangleCellule(0, cell);
  EXPECT_GE(Capture::Window(left->hGetHwnd()).Count(cell, kRed, 24), kSide * kSide * 9 / 10);

  // Dragged to the other view, the named row arrives by its name; the picture made in memory has none to travel by.
  Select(left, {0, 1});
  EXPECT_TRUE(Drop(left, right, Beside(right, 0), DROPEFFECT_COPY));
  EXPECT_EQ(Sources(right), (std::vector<std::wstring>{L"", L"sea.png"}));
  RemplaceSourceModuleDessin(nullptr);
}

// With the real mouse: the selected rows pressed on and dragged onto a cell of the other view.
TEST_F(ImageViewMouse, RowsDraggedWithTheMouseIntoAnotherViewKeepTheirOrder) {
  Fill(left, 5, L"p");
  Fill(right, 3, L"x");
  left->SetModeSource(kDragDropAutomatic);
  right->SetModeCible(kDragDropAutomatic);
  Select(left, {1, 3});
  DragWithTheMouse(OnScreen(left, Beside(left, 1)), OnScreen(right, Beside(right, 2)));
  EXPECT_EQ(Captions(right), (std::vector<std::wstring>{L"x0", L"x1", L"p1", L"p3", L"x2"}));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p0", L"p2", L"p4"}));
}

// The other way, onto the view nearest the window's left edge.
TEST_F(ImageViewMouse, RowsDraggedWithTheMouseIntoTheViewOnTheLeftKeepTheirOrder) {
  Fill(left, 3, L"p");
  Fill(right, 4, L"x");
  right->SetModeSource(kDragDropAutomatic);
  left->SetModeCible(kDragDropAutomatic);
  Select(right, {0, 2});
  DragWithTheMouse(OnScreen(right, Beside(right, 0)), OnScreen(left, Beside(left, 1)));
  EXPECT_EQ(Captions(left), (std::vector<std::wstring>{L"p0", L"x0", L"x2", L"p1", L"p2"}));
  EXPECT_EQ(Captions(right), (std::vector<std::wstring>{L"x1", L"x3"}));
}

// The arrows move the caret by a cell and a line of the grid, the pages keep its column at both ends (a page back
// on the first line goes to row 0), and the row under the caret alone is selected.
TEST_F(ImageViewMouse, TheKeysMoveTheCaretByCellsLinesAndPagesOfTheGrid) {
  Fill(left, 16, L"p");
  ASSERT_EQ(left->nGetParLigne(), 4);
  const auto key = [&](UINT code) { return Key(left, code); };
  EXPECT_EQ(key(VK_RIGHT), 0);  // no caret yet: the first row
  EXPECT_EQ(key(VK_RIGHT), 1);
  EXPECT_EQ(key(VK_DOWN), 5);
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{5}));
  // A page beyond the rows goes to the caret's column on the last line; back before row 0, to it on the first.
  int64_t lines = left->nEtendueDefilement() / left->nPasDefilement();
  if (lines > 1 && left->m_bDerniereLignePartielle) --lines;
  EXPECT_EQ(key(VK_NEXT), std::min<int64_t>(5 + 4 * lines, 13));
  EXPECT_EQ(key(VK_NEXT), 13);
  int pages = 0;
  while (left->m_nLigneCurseur >= 4 && pages++ < 8) key(VK_PRIOR);
  EXPECT_EQ(left->m_nLigneCurseur, 1);
  EXPECT_EQ(key(VK_PRIOR), 0);  // on the first line already: to row 0
  EXPECT_EQ(key(VK_LEFT), 0);   // nothing before the first row
  EXPECT_EQ(key(VK_RIGHT), 1);
  EXPECT_EQ(key(VK_END), 15);
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{15}));
}

// The view as a combo's drop-down that its user sizes: dragged by its grip far below its cells, it stops at its last
// line of cells, counted as the view lays its cells out, four a line, not one a row.
TEST_F(ImageViewMouse, AsADropDownDraggedFarBelowItsCellsItStopsAtItsLastLine) {
  const GripDrag drag = DragDropDownGripFarBelow(6);
  ASSERT_EQ(left->nGetParLigne(), 4);
  EXPECT_LT(drag.after, drag.before) << "the band under the cells is gone";
  EXPECT_EQ(drag.area, 2 * left->nPasDefilement()) << "two lines of cells";
}

// Near the end of the rows a line forward first moves the pixel offset so that the last line ends at the client's
// edge; further requests leave the view at that end.
TEST_F(ImageViewMouse, NearTheEndALineForwardBringsTheLastLineToTheEdgeAndStops) {
  Fill(left, 64, L"p");
  const int64_t n = left->nGetParLigne();
  const int32_t pitch = left->nPasDefilement();
  const int32_t extent = left->nEtendueDefilement();
  ASSERT_NE(extent % pitch, 0);
  // The first row of the end position: the last line ends at the edge, the first line shown cut.
  const int64_t end = ((64 + n - 1) / n - extent / pitch - 1) * n;
  const auto lineDown = [&] { SendMessageW(left->hGetHwnd(), WM_VSCROLL, SB_LINEDOWN, 0); };
  for (int i = 0; i < 64 && left->m_nPremiereLigneVisible < end; ++i) lineDown();
  EXPECT_EQ(left->m_nPremiereLigneVisible, end);
  EXPECT_EQ(left->m_nDecalagePremiereLigne, 0);
  EXPECT_FALSE(left->bLigneEntiereVisible(63));
  lineDown();
  EXPECT_EQ(left->m_nPremiereLigneVisible, end);
  EXPECT_EQ(left->m_nDecalagePremiereLigne, pitch - extent % pitch);
  RECT cell{};
  left->RectangleCellule(63, cell);
  EXPECT_EQ(cell.bottom, extent);
  EXPECT_TRUE(left->bEstEnBas());
  lineDown();
  EXPECT_EQ(left->m_nPremiereLigneVisible, end);
  EXPECT_EQ(left->m_nDecalagePremiereLigne, pitch - extent % pitch);
}

// In a right-to-left window the arrows run the other way: Left moves the caret to the next row, Right back.
TEST_F(ImageViewMouse, InARightToLeftWindowTheLeftArrowMovesTheCaretToTheNextRow) {
  Fill(left, 16, L"p");
  const HWND view = left->hGetHwnd();
  SetWindowLongW(view, GWL_EXSTYLE, GetWindowLongW(view, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  const auto key = [&](UINT code) { return Key(left, code); };
  EXPECT_EQ(key(VK_LEFT), 0);  // no caret yet: the first row
  EXPECT_EQ(key(VK_LEFT), 1);
  EXPECT_EQ(key(VK_LEFT), 2);
  EXPECT_EQ(key(VK_RIGHT), 1);
  SetWindowLongW(view, GWL_EXSTYLE, GetWindowLongW(view, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
}

// In 3D mode a line of the caret is a band of the scene: five panels a band for fourteen rows, where the grid behind
// it holds four cells a line.
TEST_F(ImageViewMouse, InThreeDimensionsTheArrowsMoveTheCaretByTheScenesBands) {
  Fill(left, 14, L"p");
  ASSERT_EQ(left->nGetParLigne(), 4);
  ShowInThreeDimensions(left);
  const auto key = [&](UINT code) { return Key(left, code); };
  EXPECT_EQ(key(VK_RIGHT), 0);
  EXPECT_EQ(key(VK_DOWN), 5);
  EXPECT_EQ(key(VK_DOWN), 10);
  EXPECT_EQ(key(VK_UP), 5);
  left->Set3D(false);
  PumpPending();
}

// The 3D view of fifty rows holds rows 0 to 19 as its panels; a row appended leaves them as they are, and a row
// removed or inserted before them makes them again from the first row.
TEST_F(ImageViewMouse, TheThreeDimensionalViewHoldsTheFirstTwentyRows) {
  Fill(left, 50, L"p");
  ShowInThreeDimensions(left);
  CPeintreListeImage3D* painter = left->pclGetPeintre3D();
  ASSERT_NE(painter, nullptr);
  const auto panels = [&] {
    std::vector<std::wstring> captions;
    for (CGraphiqueGdiPlus* panel : painter->m_pclScene->m_elements)
      captions.push_back(static_cast<CElementImageD3D*>(panel)->sLegende);
    return captions;
  };
  std::vector<std::wstring> first;
  for (int i = 0; i < 20; ++i) first.push_back(L"p" + std::to_wstring(i));
  EXPECT_EQ(panels(), first);
  const CValeur source(L"x.png");
  left->nAjouteLigne(L"appended", &source, ox::kAddRedraw);
  EXPECT_EQ(panels(), first);
  left->InsereLigne(L"inserted", 0, &source);
  std::vector<std::wstring> shifted{L"inserted"};
  shifted.insert(shifted.end(), first.begin(), first.end() - 1);
  EXPECT_EQ(panels(), shifted);
  left->SupprimeLigne(0, 0);
  RedrawWindow(left->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(panels(), first);
  left->Set3D(false);
  PumpPending();
}

// With Ctrl the keys scroll the view by its bars. A cell wider than the client gives the view the window's bar
// along the bottom across the fill axis, which Ctrl+Right moves when the cells fill the lines across; a cell taller
// than the client, once they fill the columns downwards, gives the library's upright bar that role, with the grid's
// figures, and Ctrl+Down moves it, the columns staying where they were.
TEST_F(ImageViewMouse, WithCtrlTheKeysScrollByTheBarsAndTheBarAcrossTheFillAxisHasTheGridsFigures) {
  left->SetTailleImage(kWidth + 20, kImage);
  Fill(left, 16, L"p");
  const HWND view = left->hGetHwnd();
  SetFocus(view);
  PumpPending();
  RECT client{};
  left->GetRectClient(client);
  ASSERT_LT(client.right - client.left, left->nPasRemplissage());
  SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(view, SB_HORZ, &across));
  EXPECT_EQ(across.nMax, left->nPasRemplissage() - 1);
  EXPECT_EQ(static_cast<int>(across.nPage), client.right - client.left);
  WithCtrl(left, VK_RIGHT);
  EXPECT_EQ(left->m_nDefilementTransversal, 10);
  EXPECT_EQ(GetScrollPos(view, SB_HORZ), 10);
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);

  left->SetRemplissageHorizontal(false);
  left->SetTailleImage(kImage, kHeight + 20);
  Fill(left, 1, L"q");
  left->GetRectClient(client);
  ASSERT_LT(client.bottom - client.top, left->nPasRemplissage());
  auto* down = static_cast<CChampAscenseur*>(left->pclGetBarreDefilement(ox::kScrollBarVertical));
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->Plage().Maximum(), left->nPasRemplissage() - 1);
  EXPECT_EQ(down->Plage().Page(), client.bottom - client.top);
  WithCtrl(left, VK_DOWN);
  EXPECT_EQ(left->m_nDefilementTransversal, 10);
  EXPECT_EQ(down->Plage().Valeur(), 10);
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(left->m_nDecalagePremiereLigne, 0);
}

// The view is at its end only once its last row's line shows whole, not while that line is among those laid out
// past the client's edge: a lasso held below the grid scrolls on to the last line.
TEST_F(ImageViewMouse, ALassoHeldBelowTheGridScrollsOnToItsLastLine) {
  Fill(left, 24, L"p");  // six lines of four, four of them whole in the client
  ASSERT_EQ(left->nGetParLigne(), 4);
  const int64_t whole = left->nEtendueDefilement() / left->nPasDefilement();
  ASSERT_LT(whole, 6);
  EXPECT_EQ(left->nGetDerniereLigneVisible(), whole * 4 - 1);
  EXPECT_FALSE(left->bEstEnBas());
  RECT client{};
  GetClientRect(left->hGetHwnd(), &client);
  PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Press(OnScreen(left, Beside(left, 1)));
  PumpPending();
  mouse.MoveTo(OnScreen(left, POINT{Beside(left, 1).x, client.bottom - Screen::Scaled(20)}));
  mouse.MoveTo(OnScreen(left, POINT{Beside(left, 1).x, client.bottom + Screen::Scaled(40)}));
  EXPECT_TRUE(PumpUntil([&] { return left->bLigneEntiereVisible(23); }, std::chrono::seconds(5)));
  mouse.Release(OnScreen(left, POINT{Beside(left, 1).x, client.bottom + Screen::Scaled(40)}));
  PumpPending();
  EXPECT_TRUE(left->bEstEnBas());
  EXPECT_EQ(left->nGetDerniereLigneVisible(), 23);
}

// A marked-up caption shows its runs: the green word of "\x1BTVgreen\x1BTN" is drawn green under the picture, and
// none of its escape sequences shows as text beside it.
TEST_F(ImageViewMouse, AMarkedUpCaptionShowsItsRunsInItsColours) {
  left->nAjouteLigne(L"\x1BTVgreen\x1BTN", nullptr, ox::kAddRedraw);
  left->nAjouteLigne(L"green", nullptr, ox::kAddRedraw);
  PumpPending();
  RedrawWindow(left->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RECT marked{};
  RECT plain{};
  left->RectangleCellule(0, marked);
  left->RectangleCellule(1, plain);
  const Capture capture = Capture::Window(left->hGetHwnd());
  EXPECT_GT(capture.Count(marked, RGB(0, 255, 0), 40), 4);
  EXPECT_EQ(capture.Count(plain, RGB(0, 255, 0), 40), 0);
}

// The list's own ways of scrolling take the grid's lines: a row made visible stands whole on a line of cells, the
// end shows the last row's line at the bottom, and a line down or up moves a line of cells.
TEST_F(ImageViewMouse, TheListsScrollingMovesTheGridByItsLines) {
  Fill(left, 64, L"p");
  const auto lineStart = [&] { return left->m_nPremiereLigneVisible % left->nGetParLigne() == 0; };
  left->AfficheLigne(40);
  EXPECT_TRUE(left->bLigneEntiereVisible(40));
  EXPECT_TRUE(lineStart());
  left->DefileFin(false, false);
  EXPECT_TRUE(left->bLigneEntiereVisible(63));
  EXPECT_TRUE(lineStart());
  EXPECT_TRUE(left->bEstEnBas());
  left->DefileDebut();
  left->DefileBas(0);
  EXPECT_EQ(left->m_nPremiereLigneVisible, 4);
  left->DefileHaut(0);
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);
  EXPECT_TRUE(left->bDefileLigneSuivante(0));
  EXPECT_EQ(left->m_nPremiereLigneVisible, 4);
  EXPECT_TRUE(left->bDefileLignePrecedente());
  EXPECT_FALSE(left->bDefileLignePrecedente());
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);
  // The first row that leaves a row on the last line is a line start.
  int32_t offset = -1;
  const int64_t whole = left->nEtendueDefilement() / left->nPasDefilement();
  EXPECT_EQ(left->nPremiereLignePourDerniere(63, offset), 60 - whole * 4);
  EXPECT_EQ(offset, 0);
}

// A press counts as on a row's picture where the cell draws it: at the foot of the cell when its frame puts the
// caption above the picture, at the head otherwise.
TEST_F(ImageViewMouse, ThePictureAPressFindsIsWhereTheCellDrawsIt) {
  Fill(left, 4, L"p");
  CElementStyleVueImages* style = left->pclGetStyleImages();
  ASSERT_NE(style, nullptr);
  RECT cell{};
  left->RectangleCellule(1, cell);
  const int32_t sp = left->nEspacement();
  const int32_t x = cell.left + sp + left->m_nDecalageImageX + left->nLargeurImage() / 2;
  const int32_t head = cell.top + sp + left->m_nDecalageImageY + 1;
  const int32_t foot = cell.bottom - sp - left->m_nDecalageImageY - 1;
  for (const int32_t mode : {ox::kCaptionAboveBelow, ox::kCaptionBeside}) {
    for (CCadreLibelleVueImages* frame : {&style->tuile1, &style->tuile2, &style->tuile3}) frame->nModeLibelle = mode;
    const bool above = mode == ox::kCaptionAboveBelow;
    EXPECT_EQ(left->bPointSurImage(1, x, foot), above) << mode;
    EXPECT_EQ(left->bPointSurImage(1, x, head), !above) << mode;
  }
}

// A combo box sizes its drop-down of images by the grid: the cells a line of its width holds, and as many lines as
// the rows fill.
TEST_F(ImageViewMouse, TheWholeSizeOfTheGridIsItsLinesOfCells) {
  Fill(left, 10, L"p");
  SIZE size{};
  ASSERT_TRUE(left->bGetTailleIdeale(size, 10000));
  EXPECT_EQ(size.cx, 4 * left->nPasRemplissage());
  EXPECT_EQ(size.cy, 3 * left->nPasDefilement());
  EXPECT_FALSE(right->bGetTailleIdeale(size, 10000));  // no rows
  // Filled by columns downwards, the grid is as wide as its least cells a line and as tall as it may be.
  left->SetRemplissageHorizontal(false);
  size = SIZE{};
  ASSERT_TRUE(left->bGetTailleIdeale(size, 500));
  EXPECT_EQ(size.cx, left->m_nMinCellulesParLigne * left->nPasDefilement());
  EXPECT_EQ(size.cy, 500);
}

// A combo's drop-down of images allows one selected row, whatever the view's own setting: a press between its cells
// starts no lasso, a move there goes on to the lasso's corner rather than stopping, and a drag scroll's step selects
// one row, not the block the lasso covers.
TEST_F(ImageViewMouse, ADropDownOfImagesSelectsOneRowByPressMoveAndDragScroll) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
  auto* combo = dynamic_cast<CChampCombo*>(pclObjet->pclGetChamp());
  ASSERT_NE(combo, nullptr);
  left->m_pclComboProprietaire = combo;
  ASSERT_TRUE(left->m_bMultiSelection);
  Fill(left, 6, L"p");
  const POINT between{Screen::Scaled(10), Screen::Scaled(kHeight - 20)};
  ASSERT_EQ(left->nGetLigneEnPoint(between.x, between.y), -1);
  MouseEvent event;
  event.nMessage = WM_LBUTTONDOWN;
  event.wParam = MK_LBUTTON;
  event.x = between.x;
  event.y = between.y;

  EXPECT_TRUE(left->bClicLigne(event, false));
  EXPECT_FALSE(left->m_bSuiviActif) << "no lasso starts between the cells";

  left->SetLigneSuivie(-1);
  left->m_ptLassoCourant = POINT{};
  event.nMessage = WM_MOUSEMOVE;
  left->DeplacementSourisImage(true, event, false);
  EXPECT_EQ(left->m_ptLassoCourant.x, between.x) << "the move goes on to the lasso's corner";
  EXPECT_EQ(left->m_ptLassoCourant.y, between.y);

  left->m_ptLassoDebut = Beside(left, 0);
  SetCursorPos(OnScreen(left, Beside(left, 5)).x, OnScreen(left, Beside(left, 5)).y);
  left->PasDefilementAuto(0, false);
  EXPECT_EQ(Selection(left).size(), 1u) << "one row, not the lasso's block";
  left->FinLasso();
  if (GetCapture() == left->hGetHwnd()) ReleaseCapture();
  left->m_pclComboProprietaire = nullptr;
  combo->nLibereReference();
}

// What a row-drawing callback saw and does: while `recording`, the rows it is asked for, in order; on the row
// `reselectOn` it fails and moves the selection from that row to row 2, on any other row it draws.
struct SelectionChangingDrawing {
  CChampListeImage* view = nullptr;
  bool recording = false;
  int32_t reselectOn = -1;
  std::vector<int32_t> rows;
};
int32_t __cdecl DrawChangingTheSelection(HDC, const SIZE*, int32_t row, void* context) {
  auto* drawing = static_cast<SelectionChangingDrawing*>(context);
  if (!drawing->recording) return 0;
  drawing->rows.push_back(row);
  if (row != drawing->reselectOn) return 1;
  drawing->view->DeselectionneLigne(row);
  drawing->view->AjouteSelection(2);
  return 0;
}

// A drawing callback that changes the selection while the loading tick walks the selected rows: the tick goes on
// over the rows selected when it began, the next one drawn.
TEST_F(ImageViewMouse, ADrawingCallbackThatChangesTheSelectionLeavesTheTickOnTheRowsSelectedBefore) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  SelectionChangingDrawing drawing;
  drawing.view = left;
  left->m_pfnDessinLigne = &DrawChangingTheSelection;
  left->m_pDessinContexte = &drawing;
  left->SetOptionsDessin(kImageDrawingLazy);
  Fill(left, 12, L"p");
  left->ArreteChargement();
  for (int64_t i = 0; i < 12; ++i) left->pclGetLigneImage(i)->SetEtat(kImageToLoad);
  Select(left, {5, 7, 9});
  left->ArreteChargement();
  drawing.recording = true;
  drawing.reselectOn = 5;
  left->ChargeImagesEnAttente();
  left->ArreteChargement();
  drawing.recording = false;
  EXPECT_EQ(drawing.rows, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{2, 7, 9}));
  EXPECT_EQ(left->pclGetLigneImage(7)->nEtat(), kImageLoaded);
  left->m_pfnDessinLigne = nullptr;
  RemplaceSourceModuleDessin(nullptr);
}

// A client extent of whole lines needs no offset at the end: lines forward stop with the last line on the edge and
// the first one whole.
TEST_F(ImageViewMouse, LinesForwardOverAnExtentOfWholeLinesEndWithNoOffset) {
  Fill(left, 60, L"p");
  const int32_t pitch = left->nPasDefilement();
  RECT frame{};
  GetWindowRect(left->hGetHwnd(), &frame);
  left->SetTaille(frame.right - frame.left, frame.bottom - frame.top + 3 * pitch - left->nEtendueDefilement());
  PumpPending();
  ASSERT_EQ(left->nEtendueDefilement(), 3 * pitch);
  const int64_t n = left->nGetParLigne();
  const int64_t end = ((60 + n - 1) / n - 3) * n;
  for (int i = 0; i < 20; ++i) {
    SendMessageW(left->hGetHwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(left->m_nDecalagePremiereLigne, 0) << i;
  }
  EXPECT_EQ(left->m_nPremiereLigneVisible, end);
  EXPECT_TRUE(left->bEstEnBas());
  EXPECT_TRUE(left->bLigneEntiereVisible(59));
}

// The first row that shows a row on the last whole line is the line start of the row less the lines above it; a
// bound view's row cache is placed there, one record earlier when the extra first row is shown.
TEST_F(ImageViewMouse, TheFirstRowForALastOneStartsItsPageAndABoundViewsCacheIsPlacedOnIt) {
  Fill(left, 60, L"p");
  const int64_t n = left->nGetParLigne();
  const int32_t pitch = left->nPasDefilement();
  const int32_t extent = left->nEtendueDefilement();
  ASSERT_GT(extent, pitch);
  int64_t k = (extent / pitch) * n;
  if (extent % pitch == 0) k -= n;
  const int64_t expected = (58 / n) * n - k;
  ASSERT_GT(expected, 0);
  int32_t offset = -1;
  EXPECT_EQ(left->nPremiereLignePourDerniere(58, offset), expected);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(left->m_clLiaison.nGetPremiereLigne(), 0) << "rows in memory leave the binding alone";
  left->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(left->nPremiereLignePourDerniere(58, offset), expected);
  EXPECT_EQ(left->m_clLiaison.nGetPremiereLigne(), expected);
  left->m_bLigneVide = 1;
  EXPECT_EQ(left->nPremiereLignePourDerniere(58, offset), expected);
  EXPECT_EQ(left->m_clLiaison.nGetPremiereLigne(), expected - 1);
  left->m_bLigneVide = 0;
  left->m_clLiaison.PlaceDebut(0);
  left->m_nModeContenu = kListRowsInMemory;
}

// A view of 64 pictures whose cells fill its lines across, the first row and the bar's position that two lines down
// give it noted, back at its top.
class ImageViewBar : public ImageViewMouse {
 protected:
  void SetUp() override {
    ImageViewMouse::SetUp();
    Fill(left, 64, L"p");
    ASSERT_TRUE(left->m_bRemplissageHorizontal);
    for (int i = 0; i < 2; ++i) SendMessageW(left->hGetHwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
    PumpPending();
    first = left->m_nPremiereLigneVisible;
    scrolled = position();
    ASSERT_GT(first, 0);
    ASSERT_GT(scrolled, 0);
    SendMessageW(left->hGetHwnd(), WM_VSCROLL, SB_TOP, 0);
    PumpPending();
    ASSERT_EQ(position(), 0);
  }
  // The position of the bar of the scrolled axis: the library's bar, and the window's own.
  int32_t position() {
    const auto* bar = static_cast<CChampAscenseur*>(left->pclGetBarreDefilement(ox::kScrollBarVertical));
    return bar ? bar->Plage().Valeur() : -1;
  }
  int32_t windowPosition() { return GetScrollPos(left->hGetHwnd(), SB_VERT); }
  int64_t first = 0;
  int32_t scrolled = 0;
};

// A view shown again by its window's layer change gives the bar of its scrolled axis the position of the rows it
// shows, even where they moved while it was away; a change that leaves it hidden leaves the bar alone.
TEST_F(ImageViewBar, AViewShownAgainOnItsLayerBringsItsBarToTheRowsItShows) {
  left->Empilement().nCouche = 2;
  left->ChangeCouche(2, 1, nullptr, 0);
  ASSERT_FALSE(IsWindowVisible(left->hGetHwnd()));
  left->m_nPremiereLigneVisible = first;
  left->ChangeCouche(3, 1, nullptr, 0);
  EXPECT_EQ(position(), 0);
  left->ChangeCouche(1, 2, nullptr, 0);
  PumpPending();
  EXPECT_TRUE(IsWindowVisible(left->hGetHwnd()));
  EXPECT_EQ(position(), scrolled);
}

// A first row given to the view, and its way back to the top, take the bar of its scrolled axis with them, as the
// bar's own requests do: the position the bar reads is that of the rows shown.
TEST_F(ImageViewBar, AFirstRowGivenAndTheWayToTheTopMoveTheBarWithTheRows) {
  // A row inside the first shown line counts as the line's start, however the first row is set.
  left->SetPremiereLigneVisible(first + 1, 0);
  EXPECT_EQ(left->m_nPremiereLigneVisible, first);
  left->PlacePremiereLigne(first + 3, 0);
  EXPECT_EQ(left->m_nPremiereLigneVisible, first);
  left->SetPremiereLigneVisible(0, 0);
  left->AffichePremiereLigne(first + 1);
  PumpPending();
  EXPECT_EQ(left->m_nPremiereLigneVisible, first);
  EXPECT_EQ(position(), scrolled);
  EXPECT_EQ(windowPosition(), scrolled);
  // A row past the end shows the last line at the bottom, the bar at its end.
  left->AffichePremiereLigne(1000);
  PumpPending();
  EXPECT_GT(position(), scrolled);
  EXPECT_TRUE(left->bLigneEntiereVisible(63));

  // Back to the top, a pixel offset included.
  SendMessageW(left->hGetHwnd(), WM_VSCROLL, SB_TOP, 0);
  SendMessageW(left->hGetHwnd(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, scrolled + 3), 0);
  PumpPending();
  ASSERT_GT(left->m_nDecalagePremiereLigne, 0);
  left->DefileDebut();
  PumpPending();
  EXPECT_EQ(left->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(left->m_nDecalagePremiereLigne, 0);
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(windowPosition(), 0);
}

}  // namespace
}  // namespace ox::test
