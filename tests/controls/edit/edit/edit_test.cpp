// The edit field's object and its description record, without a window. The records are written by the authoring
// layer, field by field and version by version, so that the library's reader and writer are pinned against a
// second, independent writer.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/context/display_services.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/key_routing.h"
#include "controls/base/native_window.h"
#include "controls/edit.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_image_setting.h"
#include "controls/edit/preview/file_preview.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/clock.h"
#include "draw/elements/edit_element.h"
#include "draw/frames/frame_style.h"
#include "draw/styles/versioned_record.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "support/clipboard.h"
#include "support/saved_description.h"

namespace ox::test {
namespace {

using ox::authoring::EditBars;
using ox::authoring::EditPart;

constexpr uint32_t kErrorCut = 10011;
constexpr uint32_t kErrorTooOld = 10014;
constexpr uint32_t kErrorTooNew = 10084;
constexpr uint32_t kErrorKind = 10152;
constexpr uint32_t kErrorNotAvailable = 10016;

CChampSaisie* NewEdit() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampSaisie*>(pclObjet->pclGetChamp()) : nullptr;
}

// An own part with a value in every field of the current version.
EditPart Full() {
  EditPart part;
  part.maxLength = 40;
  part.multiline = 1;
  part.kind = 1;
  part.vmType = 8;
  part.alignment = 2;
  part.zeroIsEmpty = 0;
  part.flags = 0x1 | 0x4;
  part.autoVScroll = 1;
  part.autoHScroll = 0;
  part.mandatory = 1;
  part.nextWhenFull = 1;
  part.mask = L"999 999";
  part.nullWhenEmpty = 1;
  part.minimum = L"0";
  part.maximum = L"10";
  part.ellipsis = 0x8000;
  part.optionA = 3;
  part.optionB = 1;
  part.keepHistory = 1;
  part.links = 1;
  part.spelling = 1;
  part.vertical = EditBars::kAutomatic;
  part.horizontal = EditBars::kAlways;
  part.cue = L"Quantity";
  part.utf8 = 1;
  part.toolbar = 1;
  part.ink = 1;
  part.keepToolbar = 1;
  part.autoHint = 0;
  part.boundsHint = 1;
  part.htmlOption = 0;
  part.pathCompletion = 1;
  part.image = true;
  part.imageSetting1 = 4;
  part.imageSetting2 = -2;
  part.imageName = L"eye.png";
  part.displayMask = L"UseDateRelativeDurationMask";
  part.calculator = 1;
  part.optionC = 9;
  part.textOption = L"note";
  part.disabledFeatures = {3, 33, 100};
  part.clearButton = 3;
  return part;
}

class Edit : public ::testing::Test {
 protected:
  void SetUp() override { edit = NewEdit(); }
  void TearDown() override {
    if (edit) edit->nLibereReference();
  }
  CChampSaisie* edit = nullptr;
};

TEST_F(Edit, ANewEditIsAnEmptySingleLineTextWithoutBarsOrMask) {
  EXPECT_EQ(edit->nGetTypeChamp(), 2);
  EXPECT_EQ(edit->m_eTypeSaisie, kEditText);
  EXPECT_EQ(edit->m_wTypeVM, 110);
  EXPECT_EQ(edit->m_clValeur.nCode(), 110);
  EXPECT_EQ(Text(edit->m_clValeur), L"");
  EXPECT_EQ(edit->m_eAscenseurV, kScrollBarNone);
  EXPECT_EQ(edit->m_eAscenseurH, kScrollBarNone);
  EXPECT_TRUE(edit->m_bDefilementAutoH);
  EXPECT_EQ(edit->m_nPageCode, -1);
  EXPECT_EQ(edit->m_pclMasque, nullptr);
  EXPECT_FALSE(edit->bEstRTF());
  EXPECT_FALSE(edit->bEstHTML());
  // Rich text and HTML together: HTML wins.
  edit->m_bRTF = edit->m_bHTML = true;
  EXPECT_TRUE(edit->bEstHTML());
  EXPECT_FALSE(edit->bEstRTF());
}

TEST_F(Edit, TheScrollBarStylesFollowTheModesForTextOnly) {
  struct Case {
    int32_t kind;
    bool richText;
    int32_t modes;
    DWORD present;
    DWORD absent;
  };
  constexpr DWORD kDisableNoScroll = 0x2000;
  for (const Case& c : {Case{kEditText, false, kScrollBarAlways, WS_VSCROLL | WS_HSCROLL, kDisableNoScroll},
                        Case{kEditNumeric, false, kScrollBarAlways, 0, WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL},
                        Case{kEditText, false, kScrollBarNone, ES_AUTOHSCROLL, WS_VSCROLL | WS_HSCROLL},
                        Case{kEditText, true, kScrollBarNone, kDisableNoScroll | ES_NOHIDESEL, WS_VSCROLL},
                        Case{kEditText, true, kScrollBarAutomatic, WS_VSCROLL | WS_HSCROLL, kDisableNoScroll}}) {
    edit->m_eTypeSaisie = c.kind;
    edit->m_bRTF = c.richText;
    edit->m_eAscenseurV = edit->m_eAscenseurH = c.modes;
    DWORD style = WS_BORDER | ES_READONLY, extended = 0;
    edit->CalculeStyles(style, extended);
    EXPECT_EQ(style & c.present, c.present) << c.kind << " " << c.richText << " " << c.modes;
    EXPECT_EQ(style & c.absent, 0u) << c.kind << " " << c.richText << " " << c.modes;
    EXPECT_EQ(style & WS_BORDER, 0u);
    EXPECT_EQ((extended & WS_EX_NOPARENTNOTIFY) != 0, !c.richText);
  }
}

TEST_F(Edit, AReadOnlyEditTakesTheDisabledBackgroundOnlyOverTheDefaultOneAndWithItsOption) {
  constexpr uint32_t kDefault = 0xF4800000, kDisabled = 0xF2000000, kBlue = 0xFFE6C8;
  struct Case {
    int32_t state;
    uint32_t style;
    bool option;
    uint32_t expected;
  };
  for (const Case& c : {Case{kStateActive, 0xFF000000, true, kDefault},
                        Case{kStateNoInput, 0xFF000000, true, kDisabled}, Case{kStateGreyed, kDefault, true, kDisabled},
                        Case{kStateNoInput, kBlue, true, kBlue}, Case{kStateNoInput, 0xFF000000, false, kDefault}}) {
    edit->EtatAffichage().nEtat = c.state;
    edit->pclGetStyleSaisie()->cadreChamp.nCouleurFond = c.style;
    edit->m_bFondInactifStyle = c.option;
    uint32_t colour = 0;
    edit->nGetCouleurFond(colour);
    EXPECT_EQ(colour, c.expected) << c.state << " " << std::hex << c.style << " " << c.option;
  }
}

TEST_F(Edit, OnlyTheNamedContextMenuTakesTheAutomaticMenuAway) {
  EXPECT_TRUE(edit->bAMenuXev());
  CValeur none(L"<NO XEV MENU>");
  edit->SetMenuContextuel(none);
  EXPECT_FALSE(edit->bAMenuXev());
  CValeur other(L"MyMenu");
  edit->SetMenuContextuel(other);
  EXPECT_TRUE(edit->bAMenuXev());
}

TEST_F(Edit, ASingleLineTextIsPlacedInTheSpareHeightAsItsVerticalAlignmentSays) {
  constexpr uint32_t kNoPlacement = 0x4;
  const int32_t line = edit->nGetHauteurLigne();
  ASSERT_GT(line, 0);
  // The height that leaves six spare pixels around one line inside the frame.
  edit->Geometrie().nLargeur = 200;
  edit->Geometrie().nHauteur = 100;
  RECT inner{};
  edit->CalculeRectTexte(kNoPlacement, inner);
  edit->Geometrie().nHauteur = 100 - (inner.bottom - inner.top) + line + 6;
  edit->CalculeRectTexte(kNoPlacement, inner);
  ASSERT_EQ(inner.bottom - inner.top, line + 6);
  struct Case {
    int32_t alignment;
    int32_t top;
    int32_t bottom;
  };
  for (const Case& c : {Case{kEditCentredV, 3, 3}, Case{1, 3, 3}, Case{kEditTop, 0, 6}, Case{kEditBottom, 6, 0}}) {
    edit->m_eCadrageV = c.alignment;
    RECT placed{};
    edit->CalculeRectTexte(0, placed);
    EXPECT_EQ(placed.top - inner.top, c.top) << c.alignment;
    EXPECT_EQ(inner.bottom - placed.bottom, c.bottom) << c.alignment;
    EXPECT_EQ(edit->m_nDecalageV, 6);
  }
  // One spare pixel moves the text down by one; none leaves it in place.
  edit->Geometrie().nHauteur -= 5;
  RECT placed{};
  edit->CalculeRectTexte(0, placed);
  EXPECT_EQ(edit->m_nDecalageV, 1);
  edit->Geometrie().nHauteur -= 1;
  edit->CalculeRectTexte(0, placed);
  EXPECT_EQ(edit->m_nDecalageV, 0);
}

TEST_F(Edit, AValueMarkedBlankCountsAsNoInput) {
  EXPECT_FALSE(edit->bValeurNulle());
  edit->m_clValeur.AjouteDrapeaux(VAL_NULL);
  EXPECT_FALSE(edit->bValeurNulle());
  edit->m_clValeur.AjouteDrapeaux(VAL_BLANC);
  EXPECT_TRUE(edit->bValeurNulle());
  edit->m_clValeur.SetChaine(L"x");
  EXPECT_FALSE(edit->bValeurNulle());
}

TEST_F(Edit, TheBandsAroundACentredLineShareItsSpareHeight) {
  edit->Geometrie().nLargeur = 200;
  edit->Geometrie().nHauteur = 40;
  edit->Geometrie().nCadreX = 2;
  edit->Geometrie().nCadreY = 3;
  edit->m_nDecalageV = 7;
  RECT upper{}, lower{};
  // Only a line centred by its own setting has bands.
  for (int32_t alignment : {kEditCentredV, kEditTop, kEditBottom}) {
    edit->m_eCadrageV = alignment;
    edit->GetBandesHautBas(upper, lower);
    EXPECT_TRUE(IsRectEmpty(&upper) && IsRectEmpty(&lower)) << alignment;
  }
  edit->m_eCadrageV = 1;
  edit->GetBandesHautBas(upper, lower);
  EXPECT_EQ(upper.left, 2);
  EXPECT_EQ(upper.right, 202);
  EXPECT_EQ(upper.top, 3 - 3);
  EXPECT_EQ(upper.bottom, 3);
  EXPECT_EQ(lower.top, 43);
  EXPECT_EQ(lower.bottom, 43 + 3);
}

TEST_F(Edit, ATextIsCutAtItsNthLineFeed) {
  struct Case {
    const wchar_t* text;
    int32_t lines;
    bool cut;
    const wchar_t* left;
  };
  for (const Case& c : {Case{L"a\nb\nc", 1, true, L"a"}, Case{L"a\nb\nc", 2, true, L"a\nb"},
                        Case{L"a\nb\nc", 3, false, L"a\nb\nc"}, Case{L"", 1, false, L""}, Case{L"\n", 1, true, L""}}) {
    CChaine text(c.text);
    EXPECT_EQ(edit->bTronqueLignes(text, c.lines), c.cut) << c.text << " " << c.lines;
    EXPECT_STREQ(text.pszOuVide(), c.left) << c.text << " " << c.lines;
  }
}

TEST_F(Edit, ItIsSingleLineWhenItsWindowIsAndForATableColumn) {
  // A single-line, left-aligned edit runs as a multi-line window; right-aligned or a password, it does not.
  EXPECT_FALSE(edit->bEstMonoLigne());
  edit->m_eCadrage = kEditRight;
  EXPECT_TRUE(edit->bEstMonoLigne());
  edit->m_eCadrage = kEditLeft;
  edit->m_bMotDePasse = true;
  EXPECT_TRUE(edit->bEstMonoLigne());
  edit->m_bMultiligne = true;
  EXPECT_FALSE(edit->bEstMonoLigne());
}

// What the window's key routing reads of an edit: a multi-line one keeps Enter and Ctrl+Tab, a rich-text one (not
// an HTML one) leaves Ctrl+Tab to the window; on its own it is no table column's editor.
TEST_F(Edit, ItTellsTheWindowsKeyRoutingItsLinesAndItsRichText) {
  ox::KeyRouting* routing = ox::pclRoutageTouches(edit);
  ASSERT_NE(routing, nullptr);
  struct Case {
    bool multiline, rich, html;
    bool keepsLines, richText;
  };
  for (const Case& c : {Case{false, false, false, false, false}, Case{true, false, false, true, false},
                        Case{false, true, false, false, true}, Case{true, true, true, true, false}}) {
    edit->m_bMultiligne = c.multiline;
    edit->m_bRTF = c.rich;
    edit->m_bHTML = c.html;
    EXPECT_EQ(routing->bSaisieMultiligne(), c.keepsLines) << c.multiline << c.rich << c.html;
    EXPECT_EQ(routing->bTexteRiche(), c.richText) << c.multiline << c.rich << c.html;
    EXPECT_FALSE(routing->bEditeurColonne());
    EXPECT_FALSE(routing->bGardeEntree()) << "no pop-up list is shown";
  }
}

TEST_F(Edit, ScrollOptionsAreStoredAndAnUnchangedSetAnswersFalse) {
  EXPECT_FALSE(edit->bSetOptionsDefilement(false, true, kScrollBarNone, kScrollBarNone));
  EXPECT_TRUE(edit->bSetOptionsDefilement(true, false, kScrollBarAutomatic, kScrollBarAlways));
  EXPECT_TRUE(edit->m_bDefilementAutoV);
  EXPECT_FALSE(edit->m_bDefilementAutoH);
  EXPECT_EQ(edit->m_eAscenseurV, kScrollBarAutomatic);
  EXPECT_EQ(edit->m_eAscenseurH, kScrollBarAlways);
  edit->AfficheAscenseur(true, false);
  EXPECT_EQ(edit->m_eAscenseurV, kScrollBarNone);
  EXPECT_EQ(edit->m_eAscenseurH, kScrollBarAlways);
  edit->SetModeAscenseur(kScrollBarAutomatic, false);
  EXPECT_EQ(edit->m_eAscenseurH, kScrollBarAutomatic);
}

TEST_F(Edit, ASingleLineWithSpareHeightAndNoColourOfItsOwnShowsItsParentThrough) {
  edit->m_nDecalageV = 2;
  EXPECT_TRUE(edit->bFondTransparent());
  edit->m_bMultiligne = true;
  EXPECT_EQ(edit->bFondTransparent(), edit->CChampWin32::bFondTransparent());
}

TEST_F(Edit, ItsMinimumHeightHoldsALineAndTheDesignedMinimum) {
  const int32_t line = edit->nGetHauteurLigne();
  edit->Geometrie().nHauteur = 30;
  edit->Geometrie().nHauteurClient = 26;
  EXPECT_EQ(edit->nGetHauteurMinimale(), line + 4);
  edit->Geometrie().nHauteurMin96 = line + 50;
  EXPECT_GE(edit->nGetHauteurMinimale(), line + 50);
}

TEST_F(Edit, AnEmptyEditsContentNeedsNoRoomAndASingleLineOneIsNotMeasured) {
  SIZE size{5, 5};
  edit->m_eCadrage = kEditRight;
  EXPECT_FALSE(edit->bTailleContenu(size, 200, 100, 0));
  edit->m_bMultiligne = true;
  EXPECT_FALSE(edit->bTailleContenu(size, 200, 100, 1));
  ASSERT_TRUE(edit->bTailleContenu(size, 200, 100, 0));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
}

TEST_F(Edit, ItsEventListsAndAutomaticMenuAreTheEditsOwn) {
  auto contains = [](const int32_t* list, int32_t code) {
    for (; *list != kEndOfIdentifierList; ++list)
      if (*list == code) return true;
    return false;
  };
  EXPECT_TRUE(contains(edit->pnGetListeNumeros1(), 0x0E));
  EXPECT_TRUE(contains(edit->pnGetListeNumeros1(), 0x11));
  EXPECT_FALSE(contains(edit->pnGetListeNumeros1(), 0xA6));
  EXPECT_TRUE(contains(edit->pnGetListeNumeros2(), 0xA6));
  EXPECT_TRUE(contains(edit->pnGetListeNumeros2(), 0x99));
  EXPECT_FALSE(contains(edit->pnGetListeNumeros2(), 0x12));
  const AutomaticMenuEntry* table = edit->pGetTableMenuXev();
  int n = 0;
  while (table[n].nCommande != 0) ++n;
  EXPECT_EQ(n, 25);
  EXPECT_EQ(table[0].nCommande, 32115);
  EXPECT_EQ(table[24].nCommande, 32133);
  EXPECT_EQ(table[25].nIdTexte, 0);
}

TEST_F(Edit, TheCurrentRecordLoadsEveryFieldAndSavesBackByteForByte) {
  const std::vector<uint8_t> own = OwnPart(Full());
  ASSERT_EQ(Load(*edit, own), 0u);
  EXPECT_EQ(edit->m_nLongueurMax, 40);
  EXPECT_TRUE(edit->m_bMultiligne);
  EXPECT_EQ(edit->m_eTypeSaisie, kEditNumeric);
  EXPECT_EQ(edit->m_wTypeVM, 8);
  EXPECT_EQ(edit->m_eCadrage, kEditRight);
  EXPECT_FALSE(edit->m_bZeroEstVide);
  EXPECT_TRUE(edit->m_bSelectionneTout);
  EXPECT_FALSE(edit->m_bFondInactifStyle);
  EXPECT_TRUE(edit->m_bCompletionFichier);
  EXPECT_TRUE(edit->m_bCompletionFichierActive);
  EXPECT_TRUE(edit->m_bDefilementAutoV);
  EXPECT_FALSE(edit->m_bDefilementAutoH);
  EXPECT_TRUE(edit->m_bAscenseurVAncien);
  EXPECT_TRUE(edit->m_bObligatoire);
  EXPECT_TRUE(edit->m_bChampSuivantAuto);
  EXPECT_EQ(Text(edit->m_clMasqueSaisie), L"999 999");
  EXPECT_TRUE(edit->m_bVideSiNull);
  EXPECT_EQ(Text(edit->m_clValeurMin), L"0");
  EXPECT_EQ(Text(edit->m_clValeurMax), L"10");
  EXPECT_EQ(edit->m_eEllipse, 0x8000);
  EXPECT_EQ(edit->m_nOptionDescriptionA, 3);
  EXPECT_EQ(edit->m_nOptionDescriptionB, 1);
  EXPECT_TRUE(edit->m_bMemoriserHistorique);
  EXPECT_TRUE(edit->m_bLiens);
  EXPECT_TRUE(edit->m_bCorrectionAuto);
  EXPECT_EQ(edit->m_eAscenseurV, kScrollBarAutomatic);
  EXPECT_EQ(edit->m_eAscenseurH, kScrollBarAlways);
  EXPECT_STREQ(edit->m_pszTexteInvite, L"Quantity");
  EXPECT_TRUE(edit->m_bTextesUTF8);
  EXPECT_TRUE(edit->m_bBarreOutils);
  EXPECT_TRUE(edit->m_bEncre);
  EXPECT_TRUE(edit->m_bEncreActive);
  EXPECT_TRUE(edit->m_bGardeBarreOutils);
  EXPECT_FALSE(edit->m_bInviteAuto);
  EXPECT_TRUE(edit->m_bBulleBornes);
  EXPECT_FALSE(edit->m_bOptionHTML);
  EXPECT_TRUE(edit->m_bCompletionChemin);
  ASSERT_NE(edit->m_pclImage, nullptr);
  EXPECT_EQ(edit->m_pclImage->m_nReglage2, -2);
  EXPECT_STREQ(edit->m_pclImage->m_sImage.psz(), L"eye.png");
  EXPECT_STREQ(edit->m_pszOptionMasque, L"UseDateRelativeDurationMask");
  EXPECT_TRUE(edit->m_bCalculatrice);
  EXPECT_EQ(edit->m_nOptionDescriptionC, 9);
  EXPECT_STREQ(edit->m_pszOptionDescription, L"note");
  EXPECT_TRUE(edit->EnsembleBloque().bContient(33));
  EXPECT_EQ(edit->m_eBoutonEffacer, kClearAlways);
  EXPECT_EQ(Saved(*edit), own);
}

TEST_F(Edit, ADefaultEditSavesWhatTheAuthoringLayerWritesForIt) { EXPECT_EQ(Saved(*edit), OwnPart(EditPart())); }

TEST_F(Edit, OlderRecordsLoadWithTheirConversions) {
  struct Case {
    uint32_t version;
    int32_t kind;
    const wchar_t* mask;
    EditBars vertical;  // as written; before 620 only "present" is stored
    int32_t modeV;      // as loaded
    const wchar_t* maskLoaded;
    bool autoHint;
  };
  const Case cases[] = {
      {601, 0, L"", EditBars::kNone, kScrollBarNone, L"", false},
      {603, 0, L"", EditBars::kAutomatic, kScrollBarAlways, L"", false},
      {610, 1, L"$9.99%", EditBars::kNone, kScrollBarNone, L"$$9.99%%", false},
      {614, 1, L"-999", EditBars::kNone, kScrollBarNone, L"--999", false},
      {615, 1, L"$9", EditBars::kNone, kScrollBarNone, L"$9", false},
      {620, 0, L"", EditBars::kAutomatic, kScrollBarAutomatic, L"", false},
      {629, 0, L"", EditBars::kNone, kScrollBarNone, L"", true},
      {642, 0, L"", EditBars::kNone, kScrollBarNone, L"", true},
  };
  for (const Case& c : cases) {
    CChampSaisie* read = NewEdit();
    EditPart part;
    part.version = c.version;
    part.kind = c.kind;
    part.mask = c.mask;
    part.vertical = c.vertical;
    part.maxLength = 12;
    ASSERT_EQ(Load(*read, OwnPart(part)), 0u) << c.version;
    EXPECT_EQ(read->m_nLongueurMax, 12) << c.version;
    EXPECT_EQ(read->m_eAscenseurV, c.modeV) << c.version;
    EXPECT_EQ(Text(read->m_clMasqueSaisie), c.maskLoaded) << c.version;
    EXPECT_EQ(read->m_bInviteAuto, c.autoHint) << c.version;
    read->nLibereReference();
  }
}

// A mask given as a code builds its mask with the storage form of its own: a storage format beside it in the record
// changes nothing.
TEST_F(Edit, AMaskCodeLoadsWithoutTheStorageFormatBesideIt) {
  const auto formatLoaded = [](const wchar_t* storageFormat) {
    EditPart part;
    part.kind = kEditDate;
    part.maskIsCode = true;
    part.maskCode = 3;
    part.storageFormat = storageFormat;
    CChampSaisie* read = NewEdit();
    EXPECT_EQ(Load(*read, OwnPart(part)), 0u);
    std::wstring format = L"(no date mask)";
    if (read->m_pclMasque && read->m_pclMasque->pclGetMasqueDate())
      format = read->m_pclMasque->pclGetMasqueDate()->pszGetFormatStockage();
    read->nLibereReference();
    return format;
  };
  const std::wstring plain = formatLoaded(L"");
  EXPECT_NE(plain, L"(no date mask)");
  EXPECT_NE(plain, L"JJMMAAAA");
  EXPECT_EQ(formatLoaded(L"JJMMAAAA"), plain);
}

// A description loaded into a date edit takes its own storage format, not the one of the mask the edit had.
TEST_F(Edit, ALoadedDateEditTakesTheStorageFormatItHoldsAndSavesItBack) {
  CChampSaisie* read = NewEdit();
  read->SetTypeSaisie(kEditDate);
  CValeur mask;
  mask.SetChaine(L"JJ/MM/AAAA");
  read->AppliqueMasque(mask, nullptr, L"AAAAMMJJ", 0);
  EditPart part;
  part.kind = kEditDate;
  part.mask = L"JJ/MM/AAAA";
  part.storageFormat = L"JJMMAAAA";
  ASSERT_EQ(Load(*read, OwnPart(part)), 0u);
  ASSERT_NE(read->m_pclMasque, nullptr);
  ASSERT_NE(read->m_pclMasque->pclGetMasqueDate(), nullptr);
  EXPECT_STREQ(read->m_pclMasque->pclGetMasqueDate()->pszGetFormatStockage(), L"JJMMAAAA");
  // Saved again, the date's record holds its storage format where the authoring layer writes it.
  EXPECT_EQ(Saved(*read), OwnPart(part));
  read->nLibereReference();
}

// Before the path completion had a field of its own, a text edit completed paths under the path mask.
TEST_F(Edit, AnOlderTextEditUnderThePathMaskCompletesPaths) {
  struct Case {
    uint32_t version;
    int32_t kind;
    int32_t maskCode;
    int32_t pathCompletion;  // as written from 633
    bool loaded;
  };
  constexpr int32_t kPathMask = 10;
  const Case cases[] = {
      {632, kEditText, kPathMask, 0, true},  {632, kEditText, 0, 0, false}, {632, kEditNumeric, kPathMask, 0, false},
      {633, kEditText, kPathMask, 0, false}, {633, kEditText, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.version << " kind " << c.kind << " mask " << c.maskCode);
    CChampSaisie* read = NewEdit();
    EditPart part;
    part.version = c.version;
    part.kind = c.kind;
    part.maskIsCode = true;
    part.maskCode = c.maskCode;
    part.pathCompletion = c.pathCompletion;
    ASSERT_EQ(Load(*read, OwnPart(part)), 0u);
    EXPECT_EQ(read->m_bCompletionChemin, c.loaded);
    read->nLibereReference();
  }
}

TEST_F(Edit, EveryVersionLoadsTheFieldsItHoldsAndLeavesTheLaterOnesAtTheirDefaults) {
  // Each field by the first version that holds it: loaded from there on, the new edit's default before.
  struct Field {
    uint32_t since;
    bool (*loaded)(CChampSaisie&);
    bool (*unchanged)(CChampSaisie&);
  };
  const Field fields[] = {
      {604, [](CChampSaisie& e) { return e.m_bChampSuivantAuto && e.m_bObligatoire; },
       [](CChampSaisie& e) { return !e.m_bChampSuivantAuto && !e.m_bObligatoire; }},
      {608, [](CChampSaisie& e) { return e.m_bVideSiNull; }, [](CChampSaisie& e) { return !e.m_bVideSiNull; }},
      {609, [](CChampSaisie& e) { return Text(e.m_clValeurMax) == L"10"; },
       [](CChampSaisie& e) { return Text(e.m_clValeurMax).empty(); }},
      {610, [](CChampSaisie& e) { return e.m_bCompletionFichier && !e.m_bFondInactifStyle; },
       [](CChampSaisie& e) { return !e.m_bCompletionFichier && e.m_bFondInactifStyle; }},
      {612, [](CChampSaisie& e) { return e.m_eEllipse == 0x8000; }, [](CChampSaisie& e) { return e.m_eEllipse == 0; }},
      {613, [](CChampSaisie& e) { return e.m_nOptionDescriptionA == 3; },
       [](CChampSaisie& e) { return e.m_nOptionDescriptionA == 1; }},
      {614, [](CChampSaisie& e) { return e.m_nOptionDescriptionB == 1; },
       [](CChampSaisie& e) { return e.m_nOptionDescriptionB == 0; }},
      {616, [](CChampSaisie& e) { return e.m_bMemoriserHistorique; },
       [](CChampSaisie& e) { return !e.m_bMemoriserHistorique; }},
      {618, [](CChampSaisie& e) { return e.m_bLiens; }, [](CChampSaisie& e) { return !e.m_bLiens; }},
      {619, [](CChampSaisie& e) { return e.m_bCorrectionAuto; }, [](CChampSaisie& e) { return !e.m_bCorrectionAuto; }},
      // From 603 a bar is present, and before 620 a present bar is always shown.
      {603, [](CChampSaisie& e) { return e.m_eAscenseurV != kScrollBarNone; },
       [](CChampSaisie& e) { return e.m_eAscenseurV == kScrollBarNone; }},
      {620, [](CChampSaisie& e) { return e.m_eAscenseurV == kScrollBarAutomatic; },
       [](CChampSaisie& e) { return e.m_eAscenseurV != kScrollBarAutomatic; }},
      {621, [](CChampSaisie& e) { return e.m_pszTexteInvite && std::wstring(e.m_pszTexteInvite) == L"Quantity"; },
       [](CChampSaisie& e) { return e.m_pszTexteInvite == nullptr; }},
      {622, [](CChampSaisie& e) { return e.m_bTextesUTF8; }, [](CChampSaisie& e) { return !e.m_bTextesUTF8; }},
      {623, [](CChampSaisie& e) { return e.m_bBarreOutils; }, [](CChampSaisie& e) { return !e.m_bBarreOutils; }},
      {624, [](CChampSaisie& e) { return e.m_bEncre && e.m_bEncreActive; },
       [](CChampSaisie& e) { return !e.m_bEncre && !e.m_bEncreActive; }},
      {625, [](CChampSaisie& e) { return e.m_bGardeBarreOutils; },
       [](CChampSaisie& e) { return !e.m_bGardeBarreOutils; }},
      {630, [](CChampSaisie& e) { return e.m_bBulleBornes; }, [](CChampSaisie& e) { return !e.m_bBulleBornes; }},
      {634, [](CChampSaisie& e) { return e.m_pclImage && e.m_pclImage->m_nReglage2 == -2; },
       [](CChampSaisie& e) { return e.m_pclImage == nullptr; }},
      {637, [](CChampSaisie& e) { return e.m_pszOptionMasque != nullptr; },
       [](CChampSaisie& e) { return e.m_pszOptionMasque == nullptr; }},
      {638, [](CChampSaisie& e) { return e.m_bCalculatrice; }, [](CChampSaisie& e) { return !e.m_bCalculatrice; }},
      {639, [](CChampSaisie& e) { return e.m_nOptionDescriptionC == 9; },
       [](CChampSaisie& e) { return e.m_nOptionDescriptionC == 0; }},
      {640, [](CChampSaisie& e) { return e.m_pszOptionDescription != nullptr; },
       [](CChampSaisie& e) { return e.m_pszOptionDescription == nullptr; }},
      {641, [](CChampSaisie& e) { return e.EnsembleBloque().bContient(33); },
       [](CChampSaisie& e) { return !e.EnsembleBloque().bContient(33); }},
      {643, [](CChampSaisie& e) { return e.m_eBoutonEffacer == kClearAlways; },
       [](CChampSaisie& e) { return e.m_eBoutonEffacer == 0; }},
  };
  for (uint32_t version = 601; version <= 643; ++version) {
    CChampSaisie* read = NewEdit();
    EditPart part = Full();
    part.version = version;
    ASSERT_EQ(Load(*read, OwnPart(part)), 0u) << version;
    EXPECT_EQ(read->m_nLongueurMax, 40) << version;
    EXPECT_EQ(read->m_eTypeSaisie, kEditNumeric) << version;
    EXPECT_EQ(read->m_eCadrage, kEditRight) << version;
    EXPECT_EQ(Text(read->m_clMasqueSaisie), L"999 999") << version;
    for (const Field& f : fields)
      EXPECT_TRUE(version >= f.since ? f.loaded(*read) : f.unchanged(*read)) << version << " field of " << f.since;
    // Whatever version it came from, the edit saves the current record of what it loaded, and that loads again
    // to the same record.
    CChampSaisie* again = NewEdit();
    ASSERT_EQ(Load(*again, Saved(*read)), 0u) << version;
    EXPECT_EQ(Saved(*again), Saved(*read)) << version;
    again->nLibereReference();
    read->nLibereReference();
  }
}

TEST_F(Edit, OldVmTypesAreTranslated) {
  struct Case {
    uint32_t version;
    uint16_t written;
    uint16_t loaded;
  };
  for (const Case& c : {Case{605, 5, 1}, Case{605, 13, 10}, Case{605, 17, 0x6E}, Case{605, 52, 0}, Case{606, 0x12, 110},
                        Case{636, 0x12, 0x12}}) {
    CChampSaisie* read = NewEdit();
    EditPart part;
    part.version = c.version;
    part.vmType = c.written;
    ASSERT_EQ(Load(*read, OwnPart(part)), 0u);
    EXPECT_EQ(read->m_wTypeVM, c.loaded) << c.version << " " << c.written;
    read->nLibereReference();
  }
}

TEST_F(Edit, ANewerRecordInTheRangeLoadsAndItsExtraFieldsAreSkipped) {
  EditPart part = Full();
  part.version = 710;
  part.extra = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(Load(*edit, OwnPart(part)), 0u);
  EXPECT_EQ(edit->m_eBoutonEffacer, kClearAlways);
  EXPECT_EQ(edit->m_nLongueurMax, 40);
}

// Older writers stored the mask as 8-bit text in the program's code page, not as a marked UTF-8 text.
TEST_F(Edit, AnEightBitMaskTextReadsInTheControlsCodePage) {
  EditPart part;
  part.mask = L"QQ";
  std::vector<uint8_t> own = OwnPart(part);
  // The marked text {start tag, size, "QQ", 0, end tag} becomes the 8-bit text "\xC6\xC6", 0.
  const uint8_t marked[] = {0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 'Q', 'Q', 0, 0xFE, 0xED, 0x98, 0xE1};
  const auto at = std::search(own.begin(), own.end(), std::begin(marked), std::end(marked));
  ASSERT_NE(at, own.end());
  const auto after = own.erase(at, at + sizeof marked);
  own.insert(after, {0xC6, 0xC6, 0});

  const uint32_t before = nPageCodeApplication;
  for (const auto& [page, expected] :
       {std::pair<uint32_t, const wchar_t*>{1251, L"\x0416\x0416"}, {1252, L"\x00C6\x00C6"}}) {
    nPageCodeApplication = page;
    CChampSaisie* read = NewEdit();
    EXPECT_EQ(Load(*read, own), 0u) << page;
    EXPECT_EQ(Text(read->m_clMasqueSaisie), expected) << page;
    read->nLibereReference();
  }
  // An edit given a code page of its own reads the text in it, whatever the application's.
  nPageCodeApplication = 1252;
  CChampSaisie* own8 = NewEdit();
  own8->SetPageCodeSaisie(1251);
  EXPECT_EQ(own8->nGetPageCode(), 1251u);
  EXPECT_EQ(Load(*own8, own), 0u);
  EXPECT_EQ(Text(own8->m_clMasqueSaisie), L"\x0416\x0416");
  own8->nLibereReference();
  nPageCodeApplication = before;
}

TEST_F(Edit, RecordsOutsideTheRangeOrWithAnUnknownKindAreRefusedAndChangeNothing) {
  struct Case {
    uint32_t version;
    int32_t kind;
    uint32_t error;
  };
  for (const Case& c :
       {Case{600, 0, kErrorTooOld}, Case{711, 0, kErrorTooNew}, Case{643, 6, kErrorKind}, Case{643, -1, kErrorKind}}) {
    EditPart part = Full();
    part.version = c.version;
    part.kind = c.kind;
    EXPECT_EQ(Load(*edit, OwnPart(part)), c.error) << c.version << " " << c.kind;
    EXPECT_EQ(edit->m_nLongueurMax, 0);
    EXPECT_EQ(edit->m_eTypeSaisie, kEditText);
  }
}

TEST_F(Edit, ARecordCutAnywhereFailsWith10011AndLeavesTheEditAsItWas) {
  const std::vector<uint8_t> own = OwnPart(Full());
  for (size_t cut = 4; cut < own.size(); ++cut) {
    const std::vector<uint8_t> shorter(own.begin(), own.begin() + long(cut));
    ASSERT_EQ(Load(*edit, shorter), kErrorCut) << "cut at " << cut;
    ASSERT_EQ(edit->m_nLongueurMax, 0) << "cut at " << cut;
    ASSERT_EQ(edit->m_pszTexteInvite, nullptr) << "cut at " << cut;
    ASSERT_EQ(edit->m_pclImage, nullptr) << "cut at " << cut;
  }
}

TEST_F(Edit, ADropDownCalendarIsNotAvailableYet) {
  EditPart calendar;
  calendar.calendar = 1;
  EXPECT_EQ(Load(*edit, OwnPart(calendar)), kErrorNotAvailable);
  EXPECT_FALSE(edit->m_bCalendrier);
  // Before the calendar had its own description the flag alone loads.
  EditPart old = calendar;
  old.version = 627;
  EXPECT_EQ(Load(*edit, OwnPart(old)), 0u);
  EXPECT_TRUE(edit->m_bCalendrier);
}

// The clipboard's text in both forms: an empty text is a terminator alone in each, and a text with letters out of
// ASCII reads back whole.
TEST_F(Edit, TheClipboardTextGoesOnInBothFormsAndReadsBackWhole) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EcritTextePressePapier(L"");
  EXPECT_EQ(ox::test::ClipboardBlockSize(CF_TEXT), 1u);
  EXPECT_EQ(ox::test::ClipboardBlockSize(CF_UNICODETEXT), 2u);
  CChaine texte;
  edit->LitTextePressePapier(texte);
  EXPECT_TRUE(texte.bVide());

  ASSERT_TRUE(OpenClipboard(nullptr));
  EcritTextePressePapier(L"caf\u00e9 cr\u00e8me");
  edit->LitTextePressePapier(texte);
  EXPECT_STREQ(texte.pszOuVide(), L"caf\u00e9 cr\u00e8me");
}

// The frame has several states when either of the style's two frames has: a gradient, or a picture of images.
TEST_F(Edit, EitherFrameOfTheStyleGivesTheFrameSeveralStates) {
  CElementStyleSaisie* style = edit->pclGetStyleSaisie();
  ASSERT_NE(style, nullptr);
  EXPECT_FALSE(edit->bCadreAPlusieursEtats());
  style->cadreImage.nGenre = kFrameImage;
  style->cadreImage.nNombreImages = 4;
  EXPECT_TRUE(edit->bCadreAPlusieursEtats());
  style->cadreImage.nNombreImages = 1;
  EXPECT_FALSE(edit->bCadreAPlusieursEtats());
  style->cadreChamp.nGenre = kFrameGradient;
  EXPECT_TRUE(edit->bCadreAPlusieursEtats());
}

// Read right to left, both frames of the style are mirrored before the window is made.
TEST_F(Edit, ARightToLeftEditMirrorsBothFramesBeforeItsWindowIsMade) {
  CElementStyleSaisie* style = edit->pclGetStyleSaisie();
  ASSERT_NE(style, nullptr);
  edit->bPrepareCreation();
  EXPECT_EQ(style->cadreChamp.bDroiteAGauche, 0);
  // The reading order 2: right to left.
  edit->Geometrie().nOrdreLecture = 2;
  edit->bPrepareCreation();
  EXPECT_NE(style->cadreChamp.bDroiteAGauche, 0);
  EXPECT_NE(style->cadreImage.bDroiteAGauche, 0);
}

// A single line placed within spare height keeps no pixels when its height changes: its text moves within them.
TEST_F(Edit, APlacedSingleLineThatChangesHeightKeepsNoPixels) {
  struct Case {
    bool multiline;
    int32_t offset;
    RECT before, after;
    bool kept;
  };
  const Case cases[] = {
      {false, 6, {0, 0, 100, 30}, {0, 0, 100, 40}, false},
      {false, 6, {0, 0, 100, 30}, {0, 0, 120, 30}, true},
      {false, 0, {0, 0, 100, 30}, {0, 0, 100, 40}, true},
      {true, 6, {0, 0, 100, 30}, {0, 0, 100, 40}, true},
  };
  for (const Case& c : cases) {
    edit->m_bMultiligne = c.multiline;
    edit->m_nDecalageV = c.offset;
    RECT destination{}, source{};
    edit->CalculeRectsValides(c.before, c.after, destination, source);
    EXPECT_EQ(!IsRectEmpty(&source) && !IsRectEmpty(&destination), c.kept) << c.multiline << " " << c.offset;
  }
}

}  // namespace
// The text typed for the completion from the bound file is rebuilt from the window's text before and after a
// change: the characters up to the recorded caret stay as typed, and the user's letter case stays wherever the
// window shows the same character.
// The editor of a table's column keeps its history and list size under the table's key and the column's name; an
// edit of its own keeps them under its own key.
TEST(EditSettingsKey, AColumnsEditorUsesTheTablesKeyAndTheColumnsName) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  ASSERT_NE(table, nullptr);
  table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  CColonne* town = table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  ASSERT_NE(town, nullptr);
  auto* cell = dynamic_cast<CChampSaisie*>(town->pclGetChampCellule());
  ASSERT_NE(cell, nullptr);
  CChaine tableKey, cellKey;
  table->sGetCleSauvegarde(tableKey);
  cell->GetClePersistance(cellKey);
  EXPECT_EQ(std::wstring(cellKey.pszOuVide()), std::wstring(tableKey.pszOuVide()) + L"\\Town");

  CChampSaisie* alone = NewEdit();
  ASSERT_NE(alone, nullptr);
  CChaine ownKey, aloneKey;
  alone->sGetCleSauvegarde(ownKey);
  alone->GetClePersistance(aloneKey);
  EXPECT_STREQ(aloneKey.pszOuVide(), ownKey.pszOuVide());
  alone->nLibereReference();
  table->nLibereReference();
}

// The editor of a column answers for that column in a table, a tree table or a tree view; a looper's controls stand
// for none of its columns.
TEST(EditColumn, AnEditorAnswersForItsColumnInATableOrATreeButNotInALooper) {
  struct Case {
    ControlType owner;
    bool column;
  };
  for (const Case c : {Case{ControlType::Table, true}, Case{ControlType::HierarchicalTable, true},
                       Case{ControlType::TreeView, true}, Case{ControlType::Looper, false}}) {
    SCOPED_TRACE(nIdType(c.owner));
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(nIdType(c.owner), &pclObjet), S_OK);
    CChampTable* owner = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(owner, nullptr);
    CColonne* town = owner->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
    ASSERT_NE(town, nullptr);
    auto* cell = dynamic_cast<CChampSaisie*>(town->pclGetChampCellule());
    ASSERT_NE(cell, nullptr);
    CColonne* answered = nullptr;
    EXPECT_EQ(cell->bGetColonne(&answered), c.column);
    EXPECT_EQ(answered, c.column ? town : nullptr);
    owner->nLibereReference();
  }
}

TEST(EditTypedText, TheUsersCaseStaysWhereTheWindowAgrees) {
  struct Case {
    const wchar_t* typed;
    int32_t caret;
    const wchar_t* before;
    const wchar_t* after;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"pa", 2, L"Paris", L"Paris", L"paris"},  // the typed part in the user's case, the rest as found
      {L"pa", 0, L"Paris", L"Paris", L"paris"},  // the same without a confirmed part
      {L"pa", 0, L"PAris", L"Lyon", L"PAri"},    // the window changed: the text before, as long as both
      {L"abc", 5, L"ab", L"ab", L"ab"},          // a caret past the typed text is lowered
      {L"", 0, L"x", L"x", L"x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.typed)) << " " << c.caret);
    CChampSaisie* edit = NewEdit();
    ASSERT_NE(edit, nullptr);
    edit->m_szTexteCompletion.Affecte(c.typed);
    edit->m_nCurseurCompletion = c.caret;
    edit->MajSaisieTapee(CChaine(c.before), CChaine(c.after));
    EXPECT_STREQ(edit->m_szTexteCompletion.pszOuVide(), c.expected);
    edit->nLibereReference();
  }
}

// The edit's checksum adds its password, rich-text, kind and multi-line settings to the control layer's, so that a
// value remembered before any of them changed is not taken back.
TEST(EditChecksum, EachSettingThatChangesTheValueChangesTheChecksum) {
  CChampSaisie* edit = NewEdit();
  ASSERT_NE(edit, nullptr);
  CChaine base;
  edit->GetTexteChecksum(base);
  const int32_t start = _wtoi(base.pszOuVide());
  const auto Sum = [&] {
    CChaine text;
    edit->GetTexteChecksum(text);
    return static_cast<int32_t>(static_cast<uint32_t>(_wtoi(text.pszOuVide())) - static_cast<uint32_t>(start));
  };
  edit->m_bMotDePasse = true;
  EXPECT_EQ(Sum(), 87);
  edit->m_bMultiligne = true;
  EXPECT_EQ(Sum(), 87 + 7858);
  edit->m_eTypeSaisie = ox::kEditDate;
  EXPECT_EQ(Sum(), 87 + 7858 + 2 * 46461);
  edit->nLibereReference();
}

// A password is remembered scrambled and encoded, never in clear: three characters are six bytes, eight base64
// characters, and they give the password back; an empty remembered text leaves the password alone.
TEST(EditRememberedPassword, ThePasswordIsScrambledAndComesBack) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  const auto PasswordEdit = [parent] {
    CChampSaisie* edit = NewEdit();
    edit->m_bMotDePasse = true;
    edit->Geometrie().nLargeur96 = 200;
    edit->Geometrie().nHauteur96 = 24;
    EXPECT_TRUE(edit->bCreeFenetreSimple(parent, 1));
    return edit;
  };
  CChampSaisie* edit = PasswordEdit();
  SetWindowTextW(edit->hGetHwnd(), L"abc");
  CValeur remembered;
  edit->GetValeurMemorisee(remembered);
  CValeur holder;
  const std::wstring text = pszValeurEnChaine(remembered, holder);
  EXPECT_EQ(text.size(), 8u);
  EXPECT_EQ(text.find(L"abc"), std::wstring::npos);

  CChampSaisie* other = PasswordEdit();
  other->SetValeurMemorisee(remembered);
  wchar_t shown[16] = {};
  GetWindowTextW(other->hGetHwnd(), shown, 16);
  EXPECT_STREQ(shown, L"abc");
  CValeur empty;
  empty.SetChaine(L"");
  other->SetValeurMemorisee(empty);
  GetWindowTextW(other->hGetHwnd(), shown, 16);
  EXPECT_STREQ(shown, L"abc");

  // A remembered text with a character outside the base64 alphabet was not written here: it leaves the password as
  // it is, where the letter that its low bits would give changes it.
  const auto Restored = [&](wchar_t last) {
    std::wstring damaged = text;
    damaged.back() = last;
    CValeur value;
    value.SetChaine(damaged.c_str());
    other->SetValeurMemorisee(value);
    GetWindowTextW(other->hGetHwnd(), shown, 16);
    return std::wstring(shown);
  };
  for (const wchar_t last : {L'\u00E9', L'\u0101', L'=', L'\u0169'}) EXPECT_EQ(Restored(last), L"abc") << int(last);
  const wchar_t letter = text.back() == L'i' ? L'j' : L'i';
  EXPECT_NE(Restored(letter), L"abc");
  SetWindowTextW(other->hGetHwnd(), L"");

  // The key text is a setting: another one scrambles differently, and reads back only what it wrote.
  ox::FixeCleMotsDePasseMemorises(L"Another key text, longer");
  CValeur underOther;
  edit->GetValeurMemorisee(underOther);
  CValeur otherHolder;
  EXPECT_STRNE(pszValeurEnChaine(underOther, otherHolder), text.c_str());
  other->SetValeurMemorisee(underOther);
  GetWindowTextW(other->hGetHwnd(), shown, 16);
  EXPECT_STREQ(shown, L"abc");
  ox::FixeCleMotsDePasseMemorises(ox::kCleMotsDePasseParDefaut);
  for (CChampSaisie* e : {edit, other}) {
    e->DetruitFenetre();
    e->nLibereReference();
  }
  DestroyWindow(parent);
  DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
}

// The switch of the day's date goes to that mode from none and from the remembered value, and back to none; a date
// edit in that mode takes the day of use, whatever it remembered.
TEST(EditRememberedDate, TheDayOfUseReplacesTheRememberedDate) {
  struct FixedDay : ox::Clock {
    SYSTEMTIME LocalTime() const override {
      SYSTEMTIME day{};
      day.wYear = 2026;
      day.wMonth = 3;
      day.wDay = 7;
      return day;
    }
  } day;
  const ox::ScopedClock scoped(day);
  CChampSaisie* edit = NewEdit();
  ASSERT_NE(edit, nullptr);
  edit->m_eTypeSaisie = ox::kEditDate;
  for (const int32_t from : {ox::kRememberNever, ox::kRememberValue}) {
    edit->SetModeMemorisation(from);
    edit->BasculeMemoriseDateDuJour();
    EXPECT_EQ(edit->nGetModeMemorisation(), ox::kRememberForced) << from;
  }
  edit->BasculeMemoriseDateDuJour();
  EXPECT_EQ(edit->nGetModeMemorisation(), ox::kRememberNever);
  // The value's switch turns a date edit's day of use off, and a plain one's value off.
  edit->SetModeMemorisation(ox::kRememberForced);
  edit->BasculeMemoriseValeur();
  EXPECT_EQ(edit->nGetModeMemorisation(), ox::kRememberValue);
  edit->BasculeMemoriseValeur();
  EXPECT_EQ(edit->nGetModeMemorisation(), ox::kRememberNever);
  edit->BasculeMemoriseValeur();
  EXPECT_EQ(edit->nGetModeMemorisation(), ox::kRememberValue);

  edit->SetModeMemorisation(ox::kRememberForced);
  CValeur remembered;
  remembered.SetChaine(L"19991231");
  edit->SetValeurMemorisee(remembered);
  CValeur value, holder;
  edit->GetValeur(value);
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"20260307");
  edit->nLibereReference();
}

// The eye of a password shows once its user typed into it, and never on a static display, which shows the text as
// it is: held down there, it reveals nothing.
TEST(EditRevealButton, AStaticDisplayHasNoEyeAndRevealsNothing) {
  // A window that runs: not one being edited, which shows every password's eye.
  class RunningWindow : public CChamp {
   public:
    int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Window); }
    int32_t nGetIdTexteType() const override { return 737; }
    bool bEtatFenetre() override { return false; }
  } window;
  CChampSaisie* edit = NewEdit();
  ASSERT_NE(edit, nullptr);
  edit->Hierarchie().pclFenetreMere = &window;
  edit->m_bMotDePasse = true;
  EXPECT_FALSE(edit->bBoutonRevelation(L"secret")) << "the program's text";
  edit->m_bRevelationPermise = true;
  EXPECT_TRUE(edit->bBoutonRevelation(L"secret"));
  EXPECT_FALSE(edit->bBoutonRevelation(L""));
  edit->m_bRevele = true;
  EXPECT_TRUE(edit->bRevelationEnfoncee());
  edit->EtatAffichage().nDrapeauxChamp |= ox::kControlFlagStaticDisplay;
  EXPECT_FALSE(edit->bBoutonRevelation(L"secret"));
  EXPECT_FALSE(edit->bRevelationEnfoncee());
  edit->Hierarchie().pclFenetreMere = nullptr;
  edit->nLibereReference();
}

// The preview keeps the picture's proportions at the larger of its two candidates, within the room on the screen
// below and left of the edit, at least 48 a side, and a border of 2.
TEST(FilePreviewRectangle, TheLargerCandidateWithinTheRoom) {
  const RECT work{0, 0, 1024, 768};
  struct Case {
    SIZE picture;
    RECT edit;
    SIZE expected;
  };
  const Case cases[] = {
      {{1000, 500}, {0, 100, 600, 128}, {514, 258}},  // the larger side at 256, the other twice as long
      {{20, 20}, {0, 100, 600, 128}, {50, 50}},       // the smallest size
      {{100, 1000}, {0, 100, 600, 128}, {65, 640}},   // shrunk to the room below the edit, 640 = 768 - 128
      {{1000, 100}, {0, 100, 300, 128}, {300, 50}},   // shrunk to the room left of the edit's right edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.cx << " by " << c.picture.cy);
    const RECT rect = ox::RectangleApercu(c.picture, c.edit, work);
    EXPECT_EQ(rect.right - rect.left, c.expected.cx);
    EXPECT_EQ(rect.bottom - rect.top, c.expected.cy);
    EXPECT_EQ(rect.right, c.edit.right);
    EXPECT_EQ(rect.top, c.edit.bottom);
  }
  const RECT none = ox::RectangleApercu(SIZE{0, 10}, RECT{0, 0, 100, 20}, work);
  EXPECT_TRUE(IsRectEmpty(&none));
}

TEST(FilePreviewRectangle, OnlyPicturesAndDocumentsOfAShortPathArePreviewed) {
  EXPECT_TRUE(bFichierApercuPossible(L"C:\\photos\\plage.JPG"));
  EXPECT_TRUE(bFichierApercuPossible(L"C:\\docs\\note.pdf"));
  EXPECT_FALSE(bFichierApercuPossible(L"C:\\docs\\note.txt"));
  EXPECT_FALSE(bFichierApercuPossible(L"C:\\docs.png\\note"));
  EXPECT_FALSE(bFichierApercuPossible(L"C:\\docs\\note.png.bak"));
  EXPECT_FALSE(bFichierApercuPossible(L""));
  EXPECT_FALSE(bFichierApercuPossible(nullptr));
  std::wstring path = L"C:\\" + std::wstring(257 - 4, L'a') + L".png";
  EXPECT_TRUE(bFichierApercuPossible(path.c_str()));  // 260 characters
  path.insert(3, L"a");
  EXPECT_FALSE(bFichierApercuPossible(path.c_str()));
}

}  // namespace ox::test
