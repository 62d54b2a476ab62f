// What an edit takes from the control layer without a window: the bound data that a window moves into it (an equal
// value left as it is when the transfer asks for it), the digits of its bound item, the UTF-16 texts that an 8-bit
// text edit may keep, and the password's mask-display state. Over the stand-in virtual machine and its data engine.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/data_link.h"
#include "controls/base/property.h"
#include "controls/base/standard_fixture.h"
#include "controls/edit/edit/edit.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "data/data_engine.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

std::wstring Text(const CValeur& value) {
  CValeur holder;
  return pszValeurEnChaine(value, holder);
}

// The window of the test's edits: it hands them the data context that it is given.
class DataWindow : public FenetreTest {
 public:
  DataWindow() : FenetreTest(L"WIN_Stock", nullptr) {}
  void* pclGetContexteDonnees() override { return context ? static_cast<IContexteDonnees*>(context) : nullptr; }
  CContexteQF* context = nullptr;
};

// A named link that puts one value into its control's value property.
class PutsValue : public ox::NamedLinkMover {
 public:
  explicit PutsValue(std::function<void(CValeur&)> make) : make_(std::move(make)) {}
  bool bFichierVersChamp(CChamp& champ, CXError*) override {
    CValeur value;
    make_(value);
    champ.SetProprieteParId(Property::Value, value);
    return true;
  }
  bool bChampVersFichier(CChamp&, CXError*) override { return true; }
  bool bFichierVersElement(CChamp&, void*, int32_t, CXError*) override { return true; }
  bool bElementVersFichier(CChamp&, void*, int32_t, CXError*) override { return true; }

 private:
  std::function<void(CValeur&)> make_;
};

class EditBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    edit = New();
  }
  void TearDown() override {
    for (CChampSaisie* made : made_) made->nLibereReference();
    if (window.context) window.context->nLibereReference();
    data::ResetDatabase();
  }
  // A text under a mask keeps its value without a window, where a free text lives in the window alone (and an
  // edit's text, as its value reads, is its window's).
  static void MaskText(CChampSaisie& edit) {
    CValeur mask;
    mask.SetChaine(L"regexp:.*");
    ASSERT_EQ(edit.AppliqueMasque(mask, nullptr, nullptr, 0), 1);
  }
  CChampSaisie* New() {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kEditType, &object), S_OK);
    auto* made = static_cast<CChampSaisie*>(object->pclGetChamp());
    made->Hierarchie().pclFenetreMere = &window;
    made_.push_back(made);
    return made;
  }
  DataWindow window;
  CChampSaisie* edit = nullptr;
  std::vector<CChampSaisie*> made_;
};

// The program's change of a value ends the user's: the modified flag shows whether the value was written.
TEST_F(EditBinding, ATransferThatAsksForItLeavesAValueEqualToTheEditsOwnAsItIs) {
  struct Case {
    int32_t kind;
    const wchar_t* held;
    const wchar_t* given;  // null: a null value
    uint32_t flags;
    bool written;
    const wchar_t* after;
  };
  const Case cases[] = {
      {kEditDate, L"20241231", L"20241231", kTransfertSansDoublon, false, L"20241231"},
      {kEditDate, L"20241231", L"20241231", 0, true, L"20241231"},
      {kEditDate, L"20241231", L"20250101", kTransfertSansDoublon, true, L"20250101"},
      {kEditDate, L"20241231", nullptr, kTransfertSansDoublon, true, L""},
      // The edit's value is compared in the type of the value given: the integer 12 and the text "12".
      {kEditNumeric, L"12", L"12", kTransfertSansDoublon, false, L"12"},
      {kEditNumeric, L"12", L"12.0", kTransfertSansDoublon, true, L"12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << " " << std::wstring(c.held) << " <- "
                                      << std::wstring(c.given ? c.given : L"(null)") << " flags " << c.flags);
    CChampSaisie* bound = New();
    bound->SetTypeSaisie(c.kind);
    bound->SetNom(L"EDT_Name");
    bound->Description().sLiaison.Affecte(L"CUSTOMER.NAME");
    const std::wstring given = c.given ? c.given : L"";
    const bool null = c.given == nullptr;
    bound->SetObjetLiaison(std::make_unique<PutsValue>([given, null](CValeur& value) {
      value.SetChaine(given.c_str());
      if (null) value.AjouteDrapeaux(VAL_NULL);
    }));
    CValeur held;
    held.SetChaine(c.held);
    bound->SetProprieteParId(Property::Value, held);
    bound->m_bModifie = true;  // as after the user's typing

    EXPECT_TRUE(bound->bLitDonnee(nullptr, static_cast<int32_t>(c.flags)));
    EXPECT_EQ(bound->m_bModifie, !c.written);
    EXPECT_FALSE(bound->m_bIgnoreSiEgal);  // only while the transfer runs
    EXPECT_EQ(Text(bound->m_clValeur), c.after);
  }
}

// The link that the program gives at run time ties the edit to its new item of the window's data source, and a
// named link takes the data link's place without touching the value.
TEST_F(EditBinding, ALinkGivenAtRunTimeMovesTheEditToItsNewItemOrToANamedLink) {
  ASSERT_TRUE(data::CreateDataFile(L"CUSTOMER", {{.name = L"NAME"}, {.name = L"CITY"}}));
  ASSERT_TRUE(data::AddRecord(L"CUSTOMER", {L"Ada", L"Paris"}));
  window.context = data::NewContext();
  ASSERT_TRUE(window.context->bLitPremier(L"CUSTOMER", L"NAME", 0x80));
  edit->SetNom(L"EDT_Customer");
  MaskText(*edit);
  auto link = [&](const wchar_t* text) {
    CValeur value;
    value.SetChaine(text);
    edit->SetProprieteParId(Property::Link, value);
    CValeur read;
    edit->GetProprieteParId(Property::Link, read);
    return Text(read);
  };
  struct Case {
    const wchar_t* text;
    const wchar_t* reads;  // property 44 read back
    bool bound;            // to a data file's item
    const wchar_t* shown;  // after a file-to-screen
  };
  const Case cases[] = {
      {L"CUSTOMER.NAME", L"CUSTOMER.NAME", true, L"Ada"},
      {L"CUSTOMER.CITY", L"CUSTOMER.CITY", true, L"Paris"},
      // A named link empties the data link: the value stays what the last transfer gave.
      {L":CLIENT.NOM", L":CLIENT.NOM", false, L"Paris"},
      {L"CUSTOMER.NAME", L"CUSTOMER.NAME", true, L"Ada"},
      // A text that does not analyse is kept as written and binds nothing.
      {L"CUSTOMER.NAME[2", L"CUSTOMER.NAME[2", false, L"Ada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::wstring(c.text));
    EXPECT_EQ(link(c.text), c.reads);
    EXPECT_EQ(edit->bAUneLiaison(), c.bound);
    EXPECT_EQ(edit->bALiaison(), c.text[0] == L':');
    EXPECT_TRUE(edit->bLitDonnee(nullptr, 0));
    EXPECT_EQ(Text(edit->m_clValeur), c.shown);
  }
  EXPECT_EQ(link(L":CLIENT.NOM"), L":CLIENT.NOM");
  EXPECT_TRUE(edit->bEstLieA(L"client"));
}

// The completion from the bound file finds the first value of the item, in its order, that begins with the typed
// text, whatever its case, and leaves the file's current record where the window had it; a binding that the data
// source does not know switches the completion off.
TEST_F(EditBinding, TheCompletionFindsTheFirstValueThatBeginsWithTheTextAndKeepsTheCurrentRecord) {
  ASSERT_TRUE(data::CreateDataFile(L"CITY", {{.name = L"NAME"}}));
  for (const wchar_t* name : {L"Pau", L"Lyon", L"Paris"}) ASSERT_TRUE(data::AddRecord(L"CITY", {name}));
  window.context = data::NewContext();
  ASSERT_TRUE(window.context->bLitPremier(L"CITY", L"NAME", 0x80));
  const auto bind = [](CChampSaisie& bound, const wchar_t* link) {
    bound.m_bCompletionFichier = bound.m_bCompletionFichierActive = true;
    CValeur value;
    value.SetChaine(link);
    bound.SetProprieteParId(Property::Link, value);
  };
  bind(*edit, L"CITY.NAME");
  ASSERT_TRUE(edit->bPrepareCompletionFichier());
  struct Case {
    const wchar_t* typed;
    int32_t answer;
    const wchar_t* found;
  };
  for (const Case& c :
       {Case{L"pa", 0, L"Paris"}, Case{L"PAU", 0, L"Pau"}, Case{L"l", 0, L"Lyon"}, Case{L"x", -1, L""}}) {
    CValeur found;
    EXPECT_EQ(edit->nChercheCompletion(c.typed, found), c.answer) << c.typed;
    if (c.answer == 0) EXPECT_EQ(Text(found), c.found);
    // The window's record stays the first one read, "Lyon".
    IRubriqueQF* item = window.context->pclGetRubrique(L"CITY", L"NAME");
    ASSERT_NE(item, nullptr);
    CValeur current;
    EXPECT_TRUE(item->bLitValeur(&current, -1, nullptr));
    EXPECT_EQ(Text(current), L"Lyon") << c.typed;
    item->nLibere();
  }
  CValeur none;
  EXPECT_EQ(edit->nChercheCompletion(L"", none), -1);

  CChampSaisie* unknown = New();
  bind(*unknown, L"TOWN.NAME");
  EXPECT_FALSE(unknown->bPrepareCompletionFichier());
  EXPECT_FALSE(unknown->m_bCompletionFichierActive);
}

// The integer digits that a system number mask shows, counted in its display mask.
int32_t IntegerDigits(CChampSaisie& edit) {
  CMasqueNumerique* numeric = edit.m_pclMasque ? edit.m_pclMasque->pclGetMasqueNumerique() : nullptr;
  if (!numeric) return -1;
  const std::wstring mask = numeric->pszGetMasque();
  const std::wstring integer = mask.substr(0, mask.find_first_of(L",."));
  return static_cast<int32_t>(std::count_if(integer.begin(), integer.end(), [](wchar_t c) { return c == L'9'; }));
}

TEST_F(EditBinding, ASystemNumberMaskShowsAsManyDigitsAsItsBoundIntegerItemHolds) {
  ASSERT_TRUE(data::CreateDataFile(L"STOCK", {{.name = L"Q8", .type = QfType::kInt8},
                                              {.name = L"U8", .type = QfType::kUInt8},
                                              {.name = L"Q16", .type = QfType::kInt16},
                                              {.name = L"U16", .type = QfType::kUInt16},
                                              {.name = L"Q32", .type = QfType::kInt32},
                                              {.name = L"U32", .type = QfType::kUInt32},
                                              {.name = L"Q64", .type = QfType::kInt64},
                                              {.name = L"PRICE", .type = QfType::kReal64}}));
  window.context = data::NewContext();
  // Unbound, and bound to an item that is not a small integer, the mask keeps its own digits.
  auto masked = [&](const wchar_t* file, const wchar_t* item, const wchar_t* mask, int32_t conversion) {
    CChampSaisie* numeric = New();
    numeric->SetTypeSaisie(kEditNumeric);
    numeric->m_nConversion = conversion;
    if (file) numeric->pclGetSupport()->FormuleLiee().SetLien(file, item, -1);
    CValeur value;
    value.SetChaine(mask);
    EXPECT_EQ(numeric->AppliqueMasque(value, nullptr, nullptr, 0), 1);
    numeric->AppliqueMasqueSaisie();
    return IntegerDigits(*numeric);
  };
  const int32_t own = masked(nullptr, nullptr, L"NumSystemMask", 0);
  ASSERT_GT(own, 10);
  struct Case {
    const wchar_t* item;
    int32_t digits;
  };
  const Case cases[] = {{L"Q8", 3},   {L"U8", 3},    {L"Q16", 5},     {L"U16", 5},      {L"Q32", 10},
                        {L"U32", 10}, {L"Q64", own}, {L"PRICE", own}, {L"MISSING", own}};
  for (const Case& c : cases) EXPECT_EQ(masked(L"STOCK", c.item, L"NumSystemMask", 0), c.digits) << c.item;
  // A currency conversion keeps the mask as it is, and so does a mask that is not a system mask.
  EXPECT_EQ(masked(L"STOCK", L"Q16", L"NumSystemMask", 1), own);
  EXPECT_EQ(masked(L"STOCK", L"Q16", L"9 999 999", 0), 7);
  // Without a data context there is no source to ask.
  window.context->nLibereReference();
  window.context = nullptr;
  EXPECT_EQ(masked(L"STOCK", L"Q16", L"NumSystemMask", 0), own);
}

// An edit of an 8-bit text type keeps a UTF-16 text whole while the application runs with UTF-16 strings.
TEST_F(EditBinding, AnEightBitTextEditNarrowsAUtf16TextOnlyForAnEightBitApplication) {
  constexpr uint16_t kText8 = 18;
  const std::wstring cyrillic = L"\u0416\u0443\u043A";
  for (const int32_t mode : {3, 1}) {
    SCOPED_TRACE(mode);
    window.runtime.modeChaine = mode;
    CChampSaisie* narrow = New();
    MaskText(*narrow);
    narrow->m_wTypeVM = kText8;
    CValeur value;
    value.SetChaine(cyrillic.c_str());
    narrow->SetValeur(value);
    const CValeur& stored = narrow->m_clValeur;
    if (mode == 3) {
      EXPECT_EQ(stored.nCode(), value.nCode());
      EXPECT_EQ(Text(stored), cyrillic);
    } else {
      EXPECT_EQ(stored.nCode(), kText8);
      EXPECT_NE(Text(stored), cyrillic);  // the Western code page has no Cyrillic letters
    }
  }
}

// The user typing into an empty password field may show its reveal button; not in the mask-display state.
TEST_F(EditBinding, APasswordInItsMaskDisplayStateOffersNoRevealButton) {
  for (const bool maskDisplay : {false, true}) {
    CChampSaisie* password = New();
    password->m_bMotDePasse = true;
    password->EtatAffichage().bAffichageMasque = maskDisplay;
    password->ActualiseBoutonMotDePasse(true, L"");
    EXPECT_EQ(password->m_bRevelationPermise, !maskDisplay) << maskDisplay;
  }
}

// A marked-up value is laid out once on the screen as it goes in: it is stored as it was given, and the layout
// keeps no device context or font (the test's leak check counts them).
TEST_F(EditBinding, AMarkedUpValueIsLaidOutOnceAndStoredAsGiven) {
  MaskText(*edit);
  const std::wstring marked =
      L"\x1BH\x1B"
      L"B<b>bold</b> and plain";
  CValeur value;
  value.SetChaine(marked.c_str());
  edit->SetProprieteParId(Property::Value, value);
  EXPECT_EQ(Text(edit->m_clValeur), marked);
}

// The edit's scroll bars take the look of its style's states element as a copy of their own, which outlives the
// edit when the program still holds a bar.
TEST_F(EditBinding, TheScrollBarsTakeACopyOfTheStylesStatesElement) {
  CElementStyleSaisie* style = edit->pclGetStyleSaisie();
  ASSERT_NE(style, nullptr);
  style->etats.piste.nCouleurFond = 0x123456;
  edit->m_eAscenseurV = kScrollBarAlways;
  edit->bPrepareCreation();
  auto* bar = dynamic_cast<CChampAscenseur*>(edit->pclGetBarreDefilement(kScrollBarVertical));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->pclGetStyleEtats(), &style->etats);
  EXPECT_EQ(bar->pclGetStyleEtats()->piste.nCouleurFond, 0x123456u);
  EXPECT_EQ(edit->pclGetBarreDefilement(kScrollBarHorizontal), nullptr);  // mode "none" makes no bar

  bar->AjouteReference();
  std::erase(made_, edit);
  edit->nLibereReference();
  EXPECT_EQ(bar->pclGetStyleEtats()->piste.nCouleurFond, 0x123456u);
  bar->nLibereReference();
}

}  // namespace
}  // namespace ox::test
