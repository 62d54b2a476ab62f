// The drag-and-drop data functions, called through the library's function table from the code of a control's
// drag-and-drop events: a drop read by format number and by name, a drag that the code starts filled with its own
// formats and dropped through the system's drag loop on another control, and the functions outside any drag.
#include <windows.h>

#include <ole2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/standard_fixture.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "functions/frame/function_table.h"
#include "support/pump.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

constexpr int32_t kEffect = 187, kEffect2 = 188, kEffect3 = 189, kRead = 190, kOffers = 191, kAdd = 192;
constexpr int32_t kEventDrop = 102, kEventDragOver = 103, kEventDragEnter = 104, kEventBeginDrag = 101;
constexpr uint16_t kTypeUtf16 = 0x10, kType8Bit = 0x13, kTypeBuffer = 0x1C;
const wchar_t kOrderFormat[] = L"Ombrix test order";

// The window's runtime that also takes the results that the adapters hand back.
class Runtime : public ox::test::RuntimeTest {
 public:
  void OXSTDCALL SetResultat(OXMOT, const void* pValeur, uint32_t nTypeCode) override {
    code = nTypeCode;
    if (nTypeCode == ox::arg::kTypedValue) {
      value.Affecte(*static_cast<const CValeur*>(pValeur));
    } else {
      integer = *static_cast<const int32_t*>(pValeur);
    }
  }
  uint32_t code = 0;
  int32_t integer = 0;
  CValeur value;
};

// What a typed value holds: its type and its bytes.
struct Bytes {
  uint16_t type = 0;
  std::string bytes;
};

// A value given by address (0x804D): its data pointer, then its type code; the data follow their byte count.
struct ByAddress {
  explicit ByAddress(uint16_t type, const void* data, uint32_t size) : storage(sizeof(uint32_t) + size, '\0') {
    memcpy(storage.data(), &size, sizeof size);
    memcpy(storage.data() + sizeof size, data, size);
    record.data = storage.data() + sizeof size;
    record.type = type;
  }
  std::string storage;
  struct {
    const char* data;
    OXMOT type;
  } record{};
};

class DragDropFunctions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { OleInitialize(nullptr); }
  static void TearDownTestSuite() { OleUninitialize(); }
  DragDropFunctions() {
    ox::test::BindHostValues();
    CContexteApplication::pclCree();
    caller = static_cast<CObjetComposante*>(pclCreeObjetComposante());
    source->Place(*fenetre);
    target->Place(*fenetre);
    fenetre->m_pContexte = &runtime;
  }
  ~DragDropFunctions() override {
    for (ChampStandardTest* champ : {source, target}) {
      if (champ->hGetHwnd()) champ->Detache();
      champ->nLibereReference();
    }
    fenetre->nLibereReference();
    for (HWND window : windows) DestroyWindow(window);
    caller->Detruit(1);
    gpclContexteApplication->nLibereReference();
  }
  // A plain top-level window that the mouse finds (a static control lets the mouse through).
  HWND Window(int x) {
    static const ATOM kClass = [] {
      WNDCLASSW definition{};
      definition.lpfnWndProc = DefWindowProcW;
      definition.hInstance = GetModuleHandleW(nullptr);
      definition.lpszClassName = L"OxDragDropFunctionsTest";
      return RegisterClassW(&definition);
    }();
    const HWND window = CreateWindowExW(WS_EX_TOPMOST, MAKEINTATOM(kClass), L"", WS_POPUP | WS_VISIBLE | WS_BORDER, x,
                                        100, 200, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    windows.push_back(window);
    return window;
  }

  // A source control in the programmed drag mode and a target control that takes drops, side by side; the mouse
  // stands on the target. No button is down, so a drag loop drops at once where the mouse stands.
  void PlaceSourceAndTarget() {
    source->Attache(Window(100));
    target->Attache(Window(400));
    source->SetModeSource(ox::kDragDropProgrammed);
    target->SetAccepteDepot(true);
    SetCursorPos(500, 200);
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      POINT p{};
      GetCursorPos(&p);
      return WindowFromPoint(p) == target->hGetHwnd();
    }));
  }

  // One call of the function table, as the VM makes it: the syntax's adapter with the arguments' addresses.
  void Call(int32_t number, int32_t syntax, std::vector<void*> arguments) {
    const DescFonctions* record = ox::fn::pclDescriptionFonction(number);
    ASSERT_NE(record, nullptr);
    ASSERT_LE(syntax, static_cast<int32_t>(record->nSyntaxes >> 24));
    CContexteAppel context{};
    context.pclVM = &runtime;
    context.nFonction = number - 1;
    context.nAppel = 1;
    runtime.code = 0;
    runtime.value.Vide();
    EXPECT_EQ(record->pSyntaxes[syntax - 1].pfnAdaptateur(&context, caller, arguments.data()), 0);
  }
  Bytes Read(int32_t format, int32_t size = 0) {
    Call(kRead, size ? 2 : 1, {&format, &size});
    return Held();
  }
  Bytes ReadNamed(const wchar_t* name, int32_t size = 0) {
    Call(kRead, size ? 4 : 3, {&name, &size});
    return Held();
  }
  Bytes Held() {
    Bytes held;
    held.type = runtime.value.nCode();
    if (held.type == kTypeUtf16) {
      CChaineVM text;
      runtime.value.nLitType16(text);
      held.bytes.assign(reinterpret_cast<const char*>(text.pszTexte()), size_t(text.nLongueur()) * 2);
    } else if (held.type == kType8Bit) {
      CChaineVMA text;
      runtime.value.nLitType19(text);
      held.bytes.assign(text.pszTexte(), size_t(text.nLongueur()));
    } else if (held.type == kTypeBuffer) {
      CChaineVMA text;
      runtime.value.nGetTamponVM(text);
      held.bytes.assign(text.pszTexte(), size_t(text.nLongueur()));
    }
    return held;
  }
  bool Offers(int32_t format) {
    Call(kOffers, 1, {&format});
    return runtime.integer != 0;
  }
  bool OffersNamed(const wchar_t* name) {
    Call(kOffers, 2, {&name});
    return runtime.integer != 0;
  }

  Runtime runtime;
  CObjetComposante* caller = nullptr;
  FenetreTest* fenetre = new FenetreTest(L"Fenetre", nullptr);
  ChampStandardTest* source = new ChampStandardTest();
  ChampStandardTest* target = new ChampStandardTest();
  std::vector<HWND> windows;
};

// The first drag loop of the process loads the system's cursors and drag images for good.
class WarmUp : public DragDropFunctions {};
TEST_F(WarmUp, AFirstDragLoadsTheSystemsLastingObjects) {
  ASSERT_NO_FATAL_FAILURE(PlaceSourceAndTarget());
  runtime.codeEvenement = [&](int32_t event) {
    int32_t copy = DROPEFFECT_COPY;
    if (event != kEventBeginDrag) Call(kEffect, 1, {&copy});
    return true;
  };
  DWORD effect = DROPEFFECT_NONE;
  source->bLanceGlisser(POINT{}, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
}

TEST_F(DragDropFunctions, ADropIsReadByFormatNumberAndByName) {
  auto* data = new CSourceDonnees();
  AjouteTexteHGlobal(data, L"Bali", false, CP_ACP);
  const CLIPFORMAT order = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(kOrderFormat));
  HGLOBAL block = nullptr;
  ASSERT_TRUE(bCreeHGlobal(&block, "\x01\x02\x03\x04", 4));
  pclAjouteFormatHGlobal(data, order, block);

  std::vector<Bytes> seen;
  std::vector<bool> offered;
  runtime.codeEvenement = [&](int32_t event) {
    if (event != kEventDrop) return true;
    offered = {Offers(CF_UNICODETEXT), Offers(CF_TEXT), OffersNamed(kOrderFormat), OffersNamed(L"Ombrix unknown")};
    seen = {Read(CF_UNICODETEXT),    Read(CF_UNICODETEXT, 4),    Read(CF_UNICODETEXT, 400),
            ReadNamed(kOrderFormat), ReadNamed(kOrderFormat, 2), Read(CF_TEXT)};
    runtime.modeChaine = 1;
    seen.push_back(Read(CF_UNICODETEXT));
    runtime.modeChaine = 0;
    return true;
  };
  EXPECT_TRUE(target->bDepot(data, 0, POINT{}, DROPEFFECT_COPY | DROPEFFECT_MOVE));
  data->Release();

  EXPECT_EQ(offered, (std::vector<bool>{true, false, true, false}));
  ASSERT_EQ(seen.size(), 7u);
  // Unicode text keeps the block's terminating zero; a size cuts it, a size beyond the block is the block.
  EXPECT_EQ(seen[0].type, kTypeUtf16);
  EXPECT_EQ(seen[0].bytes, std::string("B\0a\0l\0i\0\0\0", 10));
  EXPECT_EQ(seen[1].bytes, std::string("B\0a\0", 4));
  EXPECT_EQ(seen[2].bytes, seen[0].bytes);
  // A registered format is a buffer of its bytes.
  EXPECT_EQ(seen[3].type, kTypeBuffer);
  EXPECT_EQ(seen[3].bytes, std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(seen[4].bytes, std::string("\x01\x02", 2));
  // A format that the drop does not offer is an empty text.
  EXPECT_EQ(seen[5].bytes, "");
  // With 8-bit language strings every format is read as an 8-bit string.
  EXPECT_EQ(seen[6].type, kType8Bit);
  EXPECT_EQ(seen[6].bytes, seen[0].bytes);
}

TEST_F(DragDropFunctions, ADragThatTheCodeStartsOffersTheFormatsItFilled) {
  ASSERT_NO_FATAL_FAILURE(PlaceSourceAndTarget());

  const std::wstring town = L"Cork";
  const ByAddress unicode(kTypeUtf16, town.c_str(), 8);
  const ByAddress buffer(kTypeBuffer, "\x07\x08\x09", 3);
  const char raw[] = "raw bytes";
  std::vector<Bytes> seen;
  std::vector<bool> offered;
  runtime.codeEvenement = [&](int32_t event) {
    if (event == kEventBeginDrag) {
      int32_t format = CF_UNICODETEXT, size = 0, number = 42;
      const wchar_t* name = kOrderFormat;
      const wchar_t* count = L"Ombrix test count";
      const wchar_t* memory = L"Ombrix test memory";
      OXMOT address = reinterpret_cast<OXMOT>(raw);
      int32_t rawSize = 3;
      Call(kAdd, 1, {&format, const_cast<void*>(static_cast<const void*>(&unicode.record))});
      Call(kAdd, 7, {&name, const_cast<void*>(static_cast<const void*>(&buffer.record))});
      Call(kAdd, 6, {&count, &number});
      Call(kAdd, 5, {&memory, &address, &rawSize});
      // A format added and then taken off by address 0.
      int32_t removed = CF_TEXT;
      OXMOT none = 0;
      Call(kAdd, 2, {&removed, const_cast<void*>(static_cast<const void*>(&unicode.record)), &size});
      Call(kAdd, 4, {&removed, &none, &size});
      // A negative size adds nothing.
      const wchar_t* negative = L"Ombrix test negative";
      int32_t minusOne = -1;
      Call(kAdd, 3, {&negative, const_cast<void*>(static_cast<const void*>(&unicode.record)), &minusOne});
    } else if (event == kEventDragEnter || event == kEventDragOver) {
      int32_t copy = DROPEFFECT_COPY;
      Call(kEffect, 1, {&copy});
    } else if (event == kEventDrop) {
      int32_t copy = DROPEFFECT_COPY;
      Call(kEffect3, 1, {&copy});
      offered = {Offers(CF_UNICODETEXT), Offers(CF_TEXT), OffersNamed(kOrderFormat),
                 OffersNamed(L"Ombrix test negative")};
      seen = {Read(CF_UNICODETEXT), ReadNamed(kOrderFormat), ReadNamed(L"Ombrix test count"),
              ReadNamed(L"Ombrix test memory")};
    }
    return true;
  };
  DWORD effect = DROPEFFECT_NONE;
  source->bLanceGlisser(POINT{}, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(offered, (std::vector<bool>{true, false, true, false}));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].bytes, std::string("C\0o\0r\0k\0", 8));
  EXPECT_EQ(seen[1].bytes, std::string("\x07\x08\x09", 3));
  // The integer as UTF-16 text without a terminator: two characters, four bytes. Its format's name was unknown
  // until the drag's code used it: the drop found it again by the same name.
  EXPECT_EQ(seen[2].bytes, std::string("4\0"
                                       "2\0",
                                       4));
  EXPECT_EQ(seen[3].bytes, "raw");
}

TEST_F(DragDropFunctions, OutsideAnyDragTheFunctionsAnswerNothingAndChangeNothing) {
  EXPECT_EQ(Read(CF_UNICODETEXT).bytes, "");
  EXPECT_FALSE(Offers(CF_UNICODETEXT));
  EXPECT_FALSE(OffersNamed(kOrderFormat));
  const ByAddress value(kTypeBuffer, "\x01", 1);
  int32_t format = CF_TEXT, copy = DROPEFFECT_COPY;
  Call(kAdd, 1, {&format, const_cast<void*>(static_cast<const void*>(&value.record))});
  Call(kEffect, 1, {&copy});
  EXPECT_EQ(gpclContexteApplication->pclGetDonneesGlisser(), nullptr);
  // The three effect functions are one: they reach the same adapter.
  for (int32_t number : {kEffect2, kEffect3})
    EXPECT_EQ(ox::fn::pclDescriptionFonction(number)->pSyntaxes[0].pfnAdaptateur,
              ox::fn::pclDescriptionFonction(kEffect)->pSyntaxes[0].pfnAdaptateur);
}

}  // namespace
