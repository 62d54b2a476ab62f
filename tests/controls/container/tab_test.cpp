// The tab control's pane list, its header positions, its description and its style's record, without a window.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../draw/frames/frame_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/context/display_services.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_images.h"
#include "controls/base/control_panes.h"
#include "controls/container/tab.h"
#include "controls/container/tab_header_positions.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_module_request.h"
#include "draw/effects/value_list.h"
#include "draw/elements/button_element.h"
#include "draw/images/theme_drawings.h"
#include "draw/images/theme_loader.h"
#include "draw/styles/versioned_record.h"
#include "pane_texts.h"
#include "support/bmp_file.h"
#include "support/description_copy.h"
#include "support/new_control.h"
#include "windows/window/image_value.h"

namespace ox::test {
namespace {

// Builds small tabs, panes, style records and header lists, then compares what they answer after
// being edited, saved, reloaded or shown. Tests on TabPanes each get a tab of their own and fill
// it through AddPane; TabConfiguration adds the dynamic mode and AddDynamic on top. Ownership runs
// on reference counts: a test hands a new control to its container, then lets its own reference
// go, and the release in TearDown takes the panes along. Tests that swap process-wide state, such
// as the drawing module source or the application's code page, have to put it back before they
// end.
class TabPanes : public ::testing::Test {
 protected:
  // The cast makes no run-time check, so kTabType must be the number for which the factory makes a
  // CChampOnglet. A null result stays null, which TearDown allows for.
  void SetUp() override { tab = static_cast<CChampOnglet*>(NewControl(kTabType)); }
  // A test may release the tab itself, but then it must set the pointer to null, or the same
  // reference would be released twice here.
  void TearDown() override {
    if (tab) tab->nLibereReference();
  }
  // A pane with that many buttons.
  CChampVolet* AddPane(int32_t buttons) { return AddPaneWithButtons(*tab, buttons); }
  static constexpr int32_t kButtonTypeNumber = ox::nIdType(ox::ControlType::Button);
  CChampOnglet* tab = nullptr;
};

TEST_F(TabPanes, TheControlsOfThePanesAreTheTabsDescendants) {
  AddPane(3);
  CChampVolet* second = AddPane(1);
  CChamp* inner = NewControl(ox::nIdType(ox::ControlType::ContainerBase));
  auto* container = dynamic_cast<CChampConteneur*>(inner);
  ASSERT_NE(container, nullptr);
  for (int32_t i = 0; i < 4; ++i) {
    CChamp* button = NewControl(kButtonTypeNumber);
    container->Conteneur().AjouteChamp(button, 0);
    // The container took a reference of its own when the button was added, so the test gives up
    // the one that creation gave it. The same add-then-release pair follows creation in the other
    // tests, and the pointer stays usable while the container holds the control.
    button->nLibereReference();
  }
  second->Conteneur().AjouteChamp(inner, 0);
  inner->nLibereReference();
  EXPECT_EQ(tab->nCompteDescendants(), 9) << "3, then 2 of which one holds 4; the panes themselves are not counted";
  // Descendants are numbered from 0, pane after pane: 0 to 2 are the first pane's buttons, so 3 is
  // the first control of the second pane. With nine in all the last number is 8, and 9 answers
  // null.
  EXPECT_EQ(tab->pclGetDescendant(3), second->Conteneur().pclGetDescendant(0));
  EXPECT_EQ(tab->pclGetDescendant(9), nullptr);
}

// Elements count from 1 while pclGetVoletListe counts from 0, so the first pane is element 1 here
// and entry 0 there.
TEST_F(TabPanes, ElementsAreThePanesFromOne) {
  CChampVolet* first = AddPane(0);
  EXPECT_EQ(tab->pclGetElement(1, nullptr), first);
  // The two neighbours of the only valid number. Each turn has a fresh error object, so the
  // identifier checked cannot be left over from the turn before.
  for (const int32_t n : {0, 2}) {
    CXError error;
    EXPECT_EQ(tab->pclGetElement(n, &error), nullptr);
    EXPECT_EQ(error.nIdentifiant, 10015u) << n;
  }
}

TEST_F(TabPanes, AStripWithoutPanesHasNoSlackToShare) {
  // With no header at all the layout still has to finish and count one row. The page rectangle may
  // then be empty, but its top must not pass its bottom.
  tab->CalculeBandeau();
  EXPECT_EQ(tab->nGetNombreRangees(), 1);
  RECT page{};
  tab->GetRectanglePage(page, 0);
  EXPECT_LE(page.top, page.bottom);
}

// The steps build on one another: three panes with 1 current, then two with 1 current, then one
// with 0 current. A change to one step shifts the indices that the later ones expect.
TEST_F(TabPanes, DeletingExchangingAndSelectingKeepTheCurrentPane) {
  AddPane(0);
  ASSERT_TRUE(tab->bSupprimeVolet(0, ox::kPaneDeleteRaisesChange));
  EXPECT_EQ(tab->nGetVoletCourant(), -1) << "deleting the only pane leaves none current";

  for (int32_t i = 0; i < 3; ++i) AddPane(0);
  tab->SetVoletCourant(1, ox::kPaneReasonProgram);
  ASSERT_TRUE(tab->bSupprimeVolet(1, 0));
  EXPECT_EQ(tab->nGetVoletCourant(), 1) << "the next pane, now at the deleted one's place";
  ASSERT_TRUE(tab->bSupprimeVolet(1, 0));
  EXPECT_EQ(tab->nGetVoletCourant(), 0) << "the last deleted: the previous one";

  // This brings the count back to two with pane 0 current. The exchange must carry the current
  // index to 1 and also renumber both panes, since each answers its own index.
  AddPane(0);
  ASSERT_TRUE(tab->bEchangeVolets(0, 1));
  EXPECT_EQ(tab->nGetVoletCourant(), 1) << "the current index moves with its pane";
  EXPECT_EQ(tab->pclGetVoletListe(0)->nGetIndice(), 0);
  EXPECT_EQ(tab->pclGetVoletListe(1)->nGetIndice(), 1);

  tab->SetVoletCourant(5, ox::kPaneReasonProgram);
  EXPECT_EQ(tab->nGetVoletCourant(), 1) << "an index beyond the count does nothing";
  // Unlike an index past the end, -1 is taken: it means that no pane is current.
  tab->SetVoletCourant(-1, ox::kPaneReasonProgram);
  EXPECT_EQ(tab->nGetVoletCourant(), -1);
}

TEST_F(TabPanes, NextAndPreviousWrapAndPassOverPanesThatCannotBeSelected) {
  for (int32_t i = 0; i < 4; ++i) AddPane(0);
  tab->pclGetVoletListe(1)->SetEtat(ox::kStateGreyed);
  // The field is written directly, not through Property::Visible, so the pane is merely marked
  // hidden and nothing else reacts to the change.
  tab->pclGetVoletListe(2)->EtatAffichage().bVisible = false;
  tab->SetVoletCourant(3, ox::kPaneReasonProgram);
  EXPECT_FALSE(tab->bSelectionneVoletSuivant(ox::kPaneNextNoWrap)) << "without wrapping there is none after";
  ASSERT_TRUE(tab->bSelectionneVoletSuivant(0));
  EXPECT_EQ(tab->nGetVoletCourant(), 0);
  ASSERT_TRUE(tab->bSelectionneVoletPrecedent());
  EXPECT_EQ(tab->nGetVoletCourant(), 3) << "back round, past the greyed and the hidden pane";
  // The search takes its starting index into account: 1 is greyed and 2 is hidden, so it goes on
  // to 3.
  EXPECT_EQ(tab->nPremierVoletSelectionnable(1), 3);
}

TEST_F(TabPanes, TheShortcutLetterFindsItsPaneUnlessTheHeaderIsGreyed) {
  AddPane(0)->SetLibelle(L"&General");
  AddPane(0)->SetLibelle(L"&Layout");
  // The letter is the one after the ampersand of a caption, and the answer is the pane's index
  // from 0, or -1 when no pane takes the letter.
  EXPECT_EQ(tab->nChercheVoletRaccourci('L'), 1);
  tab->pclGetVoletListe(1)->SetEtat(ox::kStateGreyed);
  EXPECT_EQ(tab->nChercheVoletRaccourci('L'), -1);
}

// ---- The panes' own layer

TEST(PaneState, TheRestrictionLevelMapsTheStateAPaneAsksFor) {
  struct Case {
    int32_t level, requested, effective;
  };
  // A level can only make a request stricter. Display-only turns active into no input but leaves
  // greyed alone; the greyed level raises active and no input to greyed but leaves hidden hidden.
  // A level with no rule of its own, 7 here, passes the request through unchanged.
  const Case cases[] = {
      {kPaneRestrictionNone, kStateActive, kStateActive},
      {kPaneRestrictionNone, kStateGreyed, kStateGreyed},
      {kPaneRestrictionDisplayOnly, kStateActive, kStateNoInput},
      {kPaneRestrictionDisplayOnly, kStateGreyed, kStateGreyed},
      {kPaneRestrictionGreyed, kStateActive, kStateGreyed},
      {kPaneRestrictionGreyed, kStateNoInput, kStateGreyed},
      {kPaneRestrictionGreyed, kStateHidden, kStateHidden},
      {kPaneRestrictionHidden, kStateActive, kStateHidden},
      {kPaneRestrictionHidden, kStateGreyed, kStateHidden},
      {7, kStateNoInput, kStateNoInput},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CChampVoletBase::nEtatRestreint(c.level, c.requested), c.effective) << c.level << " " << c.requested;
}

TEST_F(TabPanes, APaneIsNamedAfterItsTabAndItsNumberAndFoundByItsAlias) {
  // The tab needs a name first, because a pane's name is built from it: the tab's name, then the
  // pane's number from 1 in brackets. The alias is separate text and does not use the tab's name.
  tab->SetNom(L"Tabs");
  CChampVolet* first = AddPane(0);
  CChampVolet* second = AddPane(0);
  EXPECT_STREQ(first->sAlias().pszOuVide(), L"ALIAS_S_1");
  EXPECT_STREQ(second->sAlias().pszOuVide(), L"ALIAS_S_2") << "from the index + 1, whatever the captions";
  CValeur name;
  ASSERT_TRUE(first->bGetProprieteParId(Property::Name, name, nullptr));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(name, holder), L"Tabs[1]");
  CChaine full;
  second->GetNomComplet(full);
  // Only the end is compared, which leaves room for whatever precedes the tab's name in a full
  // name.
  EXPECT_TRUE(std::wstring(full.pszOuVide()).ends_with(L"Tabs[2]")) << full.pszOuVide();
  CChamp* button = NewControl(kButtonTypeNumber);
  button->SetNom(L"Send");
  second->Conteneur().AjouteChamp(button, 0);
  button->nLibereReference();
  button->GetNomComplet(full);
  EXPECT_TRUE(std::wstring(full.pszOuVide()).ends_with(L"Tabs[2].Send")) << full.pszOuVide();

  second->SetAlias(L"Second.Pane");
  EXPECT_STREQ(second->sAlias().pszOuVide(), L"Second_Pane") << "a dot would split the full name";
  EXPECT_EQ(second->pclChercheObjet(L"second_pane", kFindExact), second) << "the alias, whatever its case";
  // A pane's own alias counts in the exact mode alone. The children mode starts below the pane, so
  // it cannot return the pane on which it was called.
  EXPECT_EQ(second->pclChercheObjet(L"Second_Pane", kFindChildren), nullptr) << "mode 0 searches the children only";
  EXPECT_EQ(second->pclChercheObjet(L"Second_Pane", kFindIndexOnly), nullptr);

  // No tab holds this pane, so the release at the end of the test is what frees it. Reading its
  // name still succeeds and gives an empty text, so a caller cannot use the return value to tell
  // that the tab is absent.
  CChampVolet* alone = static_cast<CChampVolet*>(NewControl(kTabPaneType));
  ASSERT_TRUE(alone->bGetProprieteParId(Property::Name, name, nullptr));
  EXPECT_STREQ(pszValeurEnChaine(name, holder), L"") << "a pane without a tab has no name";
  alone->GetNomComplet(full);
  EXPECT_TRUE(full.bVide());
  EXPECT_FALSE(alone->bContientPoint(0, 0));
  EXPECT_FALSE(alone->bEstVoletCourant());
  alone->nLibereReference();
}

TEST_F(TabPanes, TheContainerOfATabFindsItsPanesByAlias) {
  AddPane(0);
  CChampVolet* second = AddPane(0);
  CChamp* outer = NewControl(ox::nIdType(ox::ControlType::ContainerBase));
  auto* container = dynamic_cast<CChampConteneur*>(outer);
  ASSERT_NE(container, nullptr);
  container->Conteneur().AjouteChamp(tab, 0);
  // The search passes from the container through the tab to its panes, and letter case makes no
  // difference. The third alias belongs to no pane, so it finds nothing.
  EXPECT_EQ(container->Conteneur().pclChercheObjet(L"alias_s_2", kFindExact), second);
  EXPECT_EQ(container->Conteneur().pclChercheObjet(L"ALIAS_S_3", kFindExact), nullptr);
  // The tab is taken out before its container goes, so that TearDown releases a tab that no longer
  // sits in any container.
  container->Conteneur().RetireChamp(tab, 0);
  outer->nLibereReference();
}

TEST_F(TabPanes, ACaptionOfTwoLinesTurnsTheTabsCaptionStylesToSeveralLinesAndAnEscapeNamesAnImage) {
  CChampVolet* pane = AddPane(0);
  // The caption styles belong to the tab, not to the pane, so a line break in one pane's caption
  // changes the styles that the other headers use as well.
  CElementStyleOngletBase* style = tab->pclGetStyleOnglet();
  ASSERT_NE(style, nullptr);
  pane->SetLibelle(L"One line");
  EXPECT_FALSE(style->styleNormal.bMultiligne());
  pane->SetLibelle(L"Two\nlines");
  EXPECT_TRUE(style->styleNormal.bMultiligne());
  EXPECT_TRUE(style->styleSelection.bMultiligne());
  // The literal is cut in two because a hexadecimal escape takes in every hexadecimal digit after
  // it: in one piece the B would join the escape and name a different character. The part between
  // BN and the brackets becomes the image name, and the caption set before remains.
  pane->SetLibelle(
      L"\x1B"
      L"BNpicture.png[]rest");
  EXPECT_STREQ(pane->sLibelle().pszOuVide(), L"Two\nlines") << "an escape leaves the caption";
  CValeur image;
  ASSERT_TRUE(pane->bGetProprieteParId(Property::Image, image, nullptr));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(image, holder), L"picture.png");
}

TEST_F(TabPanes, HidingTheCurrentPaneOpensAnotherAndTheHiddenLevelKeepsAPaneHidden) {
  for (int32_t i = 0; i < 3; ++i) AddPane(0);
  tab->SetVoletCourant(1, kPaneReasonProgram);
  CValeur value;
  value.SetEntier(0);
  // Visibility goes through the property here, since that path makes the tab choose another
  // current pane when the hidden one was current.
  ASSERT_TRUE(tab->pclGetVoletListe(1)->bSetProprieteParId(Property::Visible, value, nullptr));
  EXPECT_EQ(tab->nGetVoletCourant(), 0) << "the first visible pane";
  value.SetEntier(1);
  tab->pclGetVoletListe(1)->bSetProprieteParId(Property::Visible, value, nullptr);
  EXPECT_EQ(tab->nGetVoletCourant(), 0) << "the current pane is visible: showing another one leaves it";

  CChampVolet* third = tab->pclGetVoletListe(2);
  // The higher level comes first on purpose: the lower one that follows must not bring the pane
  // back down to greyed.
  third->RehausseRestriction(kPaneRestrictionHidden);
  third->RehausseRestriction(kPaneRestrictionGreyed);
  EXPECT_EQ(third->nGetNiveauRestriction(), kPaneRestrictionHidden) << "the level only rises";
  // The value still holds 1, so this asks for the pane to be shown; the hidden level wins over the
  // request. The greyed state asked for next is likewise turned into hidden.
  third->bSetProprieteParId(Property::Visible, value, nullptr);
  EXPECT_FALSE(third->bVisibleVolet());
  third->SetEtatVolet(kStateGreyed);
  EXPECT_EQ(third->nGetEtatVolet(), kStateHidden);

  // A window's creation starts the panes again from their designed state and visibility, under their level.
  CChampVolet* second = tab->pclGetVoletListe(1);
  second->RehausseRestriction(kPaneRestrictionGreyed);
  // The designed state is active, and the greyed level turns it into greyed while the pane stays
  // visible. For the third pane the same call ends in hidden, because its level also overrides the
  // visibility.
  second->ReprendEtatInitial();
  EXPECT_EQ(second->nGetEtatVolet(), kStateGreyed);
  EXPECT_TRUE(second->bVisibleVolet());
  third->ReprendEtatInitial();
  EXPECT_EQ(third->nGetEtatVolet(), kStateHidden);
  EXPECT_FALSE(third->bVisibleVolet());

  CChampVolet* first = tab->pclGetVoletListe(0);
  first->SetEtatVolet(kStateNoInputGreyed);
  EXPECT_EQ(first->nGetEtatVolet(), kStateActive) << "state 3 is refused";
  // The bit and the state travel in one number: the bit is taken off and shows the pane, and what
  // remains, greyed, is applied as its state.
  value.SetEntier(kPaneStateShowBit | kStateGreyed);
  first->bSetProprieteParId(Property::State, value, nullptr);
  EXPECT_EQ(first->nGetEtatVolet(), kStateGreyed);
  EXPECT_TRUE(first->bVisibleVolet());
}

TEST_F(TabPanes, ThePanesTextIsItsTooltipPropertyAndItsDescriptionKeepsIt) {
  CChampVolet* pane = AddPane(0);
  CValeur value;
  value.SetChaine(L"Opens the orders");
  ASSERT_TRUE(pane->bSetProprieteParId(Property::Tooltip, value, nullptr));
  EXPECT_STREQ(pane->sTexte().pszOuVide(), L"Opens the orders");
  CFluxMemoire stream;
  pane->SauveDescriptionVolet(stream, false);
  // Writing leaves the position at the end of the stream, and reading goes on from the current
  // position, so a reader needs the stream put back to its start.
  stream.Positionne(0, ox::kSeekFromStart);
  CChampVolet* copy = AddPane(0);
  copy->ChargeDescriptionVolet(stream);
  CValeur read;
  ASSERT_TRUE(copy->bGetProprieteParId(Property::Tooltip, read, nullptr));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(read, holder), L"Opens the orders");
}

// An older description's caption and text, in 8-bit characters, are read in the application's code page.
TEST_F(TabPanes, AnOlderPanesCaptionAndTextAreReadInTheApplicationsCodePage) {
  // The code page is a variable of the whole process. The exchange keeps its old value, which is
  // put back right after the load, before the texts are compared.
  const uint32_t before = std::exchange(nPageCodeApplication, kPaneTextsCodePage);
  // Version 601: caption, image name, initial state, text, then an empty block of children.
  CFluxMemoire stream;
  stream.EcritEntier(ox::kTabPaneVersionText);
  WritePaneTexts(stream);
  stream.EcritEntier(0u);
  stream.Positionne(0, ox::kSeekFromStart);
  CChampVolet* pane = AddPane(0);
  pane->ChargeDescriptionVolet(stream);
  nPageCodeApplication = before;
  EXPECT_STREQ(pane->sLibelle().pszOuVide(), kPaneCaptionRead);
  EXPECT_STREQ(pane->sTexte().pszOuVide(), kPaneTextRead);
}

// A pane reads its children as a window does: a child whose record is damaged is dropped and the others are kept.
TEST_F(TabPanes, APaneDropsAChildWhoseRecordIsDamagedAndKeepsTheOthers) {
  CChampVolet* pane = AddPane(3);
  const wchar_t* names[] = {L"First", L"Damaged", L"Third"};
  for (int32_t i = 0; i < 3; ++i) pane->Conteneur().pclGetChampI(i)->SetNom(names[i]);
  CFluxMemoire stream;
  pane->SauveDescriptionVolet(stream, true);
  // The saved bytes are copied so that one word can be altered; the altered copy then goes into a
  // second stream for the reader.
  std::vector<uint8_t> bytes(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
  // The block of children: its marker, version and count, then one sized record each: a size word, the type word
  // and the version of the common part.
  const uint8_t marker[] = {0xA7, 0xF2, 0xF4, 0xB3};
  const auto block = std::search(bytes.begin(), bytes.end(), std::begin(marker), std::end(marker));
  ASSERT_NE(block, bytes.end());
  // Twelve bytes lie between the marker and the first record: the marker itself, the version and
  // the count, four bytes each.
  const size_t first = size_t(block - bytes.begin()) + 12;
  uint32_t size = 0;
  // Copied byte by byte because nothing guarantees that the word is aligned for an integer within
  // the buffer.
  memcpy(&size, &bytes[first], sizeof size);
  // The size counts its own word, so adding it to the start of one record gives the start of the
  // next. It is also what allows a reader to give up one record and still find the following one.
  const size_t second = first + size;
  ASSERT_LT(second + 12, bytes.size());
  const uint32_t tooNew = 999;
  // The version stands 8 bytes into the record, after the size word and the type word. Size and
  // type stay correct, so only the version makes the second child unreadable.
  memcpy(&bytes[second + 8], &tooNew, sizeof tooNew);
  CFluxMemoire damaged;
  damaged.Ecrit(bytes.data(), uint32_t(bytes.size()));
  damaged.Positionne(0, ox::kSeekFromStart);
  CChampVolet* copy = AddPane(0);
  copy->ChargeDescriptionVolet(damaged);
  ASSERT_EQ(copy->Conteneur().nGetNbChamps(), 2);
  EXPECT_STREQ(copy->Conteneur().pclGetChampI(0)->pszGetNom(), L"First");
  EXPECT_STREQ(copy->Conteneur().pclGetChampI(1)->pszGetNom(), L"Third");
}

// Given a picture rather than a name, the pane's header shows that picture: an image object's own, shared; a name
// given afterwards replaces it.
TEST_F(TabPanes, AnImageObjectGivenAsThePanesImageIsItsHeadersPicture) {
  // The source of the drawing module is global, so it goes back to null on both ways out of this
  // test. Skipping returns at once, so the cleanup has to come before it.
  RemplaceSourceModuleDessin(&HostDrawingModule);
  const std::wstring file = WriteTemporaryFile(L"tab_pane_value.bmp", BmpFile(12, 10, RGB(255, 160, 0)));
  IImagePeintre* picture = pclCreeImageDepuisValeur(CValeur(file.c_str()));
  if (!picture) {
    RemplaceSourceModuleDessin(nullptr);
    DeleteFileW(file.c_str());
    GTEST_SKIP() << "no drawing module";
  }
  auto* object = new CImageValeur(nullptr);
  object->SetImage(picture);
  CValeur value;
  object->StockeDans(value);
  // The value holds the object from here on, so the test drops the reference that came with its
  // creation.
  object->Release();

  CChampVolet* pane = AddPane(0);
  ASSERT_TRUE(pane->bSetProprieteParId(Property::Image, value, nullptr));
  SIZE size{};
  // The pointers are compared rather than the pixels: a header that copied the picture would show
  // the same image and still fail here.
  EXPECT_EQ(pane->pclImageEntete(size), picture) << "the object's own picture";
  EXPECT_EQ(size.cx, 12);
  EXPECT_EQ(size.cy, 10);
  CValeur name;
  ASSERT_TRUE(pane->bGetProprieteParId(Property::Image, name, nullptr));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(name, holder), L"") << "a picture without a name";

  CValeur other(L"no_such_picture.bmp");
  pane->bSetProprieteParId(Property::Image, other, nullptr);
  EXPECT_EQ(pane->pclImageEntete(size), nullptr) << "a name given afterwards replaces it";
  // The test's own hold on the picture goes last, since its address serves in the comparison
  // above.
  picture->nLibere();
  RemplaceSourceModuleDessin(nullptr);
  DeleteFileW(file.c_str());
}

// ---- The description

TEST_F(TabPanes, TheDescriptionKeepsThePanesAndRefusesVersionsOutsideItsRange) {
  AddPane(2)->SetLibelle(L"First");
  AddPane(0)->SetLibelle(L"Second");
  CChampOnglet* copy = CopyThroughDescription(*tab);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->nGetNombreVoletsListe(), 2);
  EXPECT_STREQ(copy->pclGetVoletListe(1)->sLibelle().pszOuVide(), L"Second");
  EXPECT_EQ(copy->pclGetVoletListe(0)->Conteneur().nGetNbChamps(), 2);
  // A pane that was read back must point to the tab that read it, not to the one from which it was
  // saved.
  EXPECT_EQ(copy->pclGetVoletListe(1)->pclGetOngletBase(), copy);
  copy->nLibereReference();

  // The same common part with another version word.
  EXPECT_EQ(VersionAloneError(*tab, 600), 10014u);
  EXPECT_EQ(VersionAloneError(*tab, 702), 10084u);
}

// A control that leaves a pane keeps its place: one on the page takes the tab's coordinates (the page's corner in
// the tab's container added), one beside the page has them already and only loses its mark, and one moved to
// another pane of the tab keeps its page's position.
TEST_F(TabPanes, AControlTakenOffAPaneKeepsItsPlaceInTheTabsCoordinates) {
  tab->SetPositionDpi(10, 20, 0);
  tab->SetTaille96(340, 200);
  CChampVolet* pane = AddPane(3);
  CConteneurChamps& controls = pane->Conteneur();
  std::vector<CChamp*> buttons;
  for (int32_t i = 0; i < 3; ++i) {
    buttons.push_back(controls.pclGetChamp(i));
    // Taking a control off its pane drops the pane's reference, and the positions are read
    // afterwards, so each button needs a reference of the test's own until then.
    buttons.back()->AjouteReference();
  }
  buttons[0]->SetPositionDpi(12, 14, 0);
  buttons[1]->SetPositionDpi(350, 40, 0);
  // The mark says that this button's position is already in the coordinates of the tab's
  // container, so the page's corner must not be added to it.
  buttons[1]->Hierarchie().bHorsVolet = true;
  buttons[2]->SetPositionDpi(30, 32, 0);
  RECT page{};
  tab->GetRectanglePage(page, 0);

  controls.RetireChamp(buttons[0], 0);
  controls.RetireChamp(buttons[1], 0);
  controls.RetireChamp(buttons[2], ox::kPaneMoveOptions);
  EXPECT_EQ(controls.nGetNbChamps(), 0);
  struct Case {
    POINT expected;
    const char* what;
  };
  // The tab stands at 10, 20 and the first button at 12, 14 on its page, so it ends at 22, 34 plus
  // the page's corner within the tab. The other two keep their numbers exactly.
  const Case cases[] = {{{10 + page.left + 12, 20 + page.top + 14}, "on the page"},
                        {{350, 40}, "beside the page"},
                        {{30, 32}, "moved to another pane"}};
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->Geometrie().nX96, cases[i].expected.x) << cases[i].what;
    EXPECT_EQ(buttons[i]->Geometrie().nY96, cases[i].expected.y) << cases[i].what;
    EXPECT_FALSE(buttons[i]->Hierarchie().bHorsVolet) << cases[i].what;
    buttons[i]->nLibereReference();
  }
}

// A control that leaves the page but stays in the window takes its own window out of the page's, to the tab's
// parent window, where it stays on the screen; on a page that does not show, it shows there.
TEST_F(TabPanes, AControlThatLeavesAPageButKeepsTheWindowTakesItsWindowOutOfThePage) {
  // Plain STATIC windows are enough, since only parents, positions and visibility are looked at.
  // They have no borders, so each one's client area starts at its own corner and the offsets
  // simply add up.
  const auto make = [](HWND parent, int x, int y, int width, int height, DWORD style) {
    return CreateWindowExW(0, L"STATIC", L"", style, x, y, width, height, parent, nullptr, nullptr, nullptr);
  };
  const HWND top = make(nullptr, 100, 100, 500, 400, WS_POPUP | WS_VISIBLE);
  const HWND tabWindow = make(top, 10, 20, 340, 200, WS_CHILD | WS_VISIBLE);
  CChampVolet* pane = AddPane(2);
  struct Case {
    bool pageShows;
    const char* what;
  };
  for (const Case& c : {Case{true, "on the page that shows"}, Case{false, "on a page that does not show"}}) {
    const HWND page = make(tabWindow, 4, 24, 332, 172, WS_CHILD | (c.pageShows ? WS_VISIBLE : 0));
    // The first turn takes its button off the pane, so index 0 is the other button on the second
    // turn. The pane therefore needs one button for each case.
    CChamp* button = pane->Conteneur().pclGetChamp(0);
    const HWND own = make(page, 12, 14, 80, 24, WS_CHILD | WS_VISIBLE);
    tab->AttacheFenetre(tabWindow);
    pane->AttacheFenetre(page);
    button->AttacheFenetre(own);
    button->AjouteReference();
    RECT before{};
    GetWindowRect(own, &before);

    pane->Conteneur().RetireChamp(button, ox::kOptionKeepWindow);
    EXPECT_EQ(GetParent(own), top) << c.what;
    RECT after{};
    // On the screen the window starts at 100 + 10 + 4 + 12 = 126 across and 100 + 20 + 24 + 14 =
    // 158 down, and must remain there. Under its new parent at 100, 100 its own position becomes
    // 26, 58, which the control's fields have to match.
    GetWindowRect(own, &after);
    EXPECT_EQ(after.left, before.left) << c.what;
    EXPECT_EQ(after.top, before.top) << c.what;
    EXPECT_TRUE(IsWindowVisible(own)) << c.what;
    POINT fields{button->Geometrie().nX, button->Geometrie().nY};
    MapWindowPoints(top, nullptr, &fields, 1);
    EXPECT_EQ(fields.x, after.left) << c.what << ": its fields say where its window is";
    EXPECT_EQ(fields.y, after.top) << c.what;

    // The controls let go of their handles before the windows are destroyed, so none is left
    // holding a dead one for the next turn or for TearDown.
    button->DetacheFenetre();
    button->nLibereReference();
    pane->DetacheFenetre();
    tab->DetacheFenetre();
    // This window is now a child of the top window, so destroying the page no longer destroys it
    // and it needs a call of its own.
    DestroyWindow(own);
    DestroyWindow(page);
  }
  DestroyWindow(top);
}

// The controls of a page take the tab's state as well as their pane's: a greyed tab greys them, a display-only one
// stops their input.
TEST_F(TabPanes, TheControlsOfAPageTakeTheTabsStateAsWellAsTheirPanes) {
  CChampVolet* pane = AddPane(1);
  CChamp* button = pane->Conteneur().pclGetChamp(0);
  struct Case {
    int32_t tabState;
    int32_t paneState;
    bool active, greyed, noInput;
  };
  // Exactly one of the three answers is true in each row. The first row shows that both levels
  // must be active, and the others that one restricted level is enough.
  const Case cases[] = {{ox::kStateActive, ox::kStateActive, true, false, false},
                        {ox::kStateGreyed, ox::kStateActive, false, true, false},
                        {ox::kStateNoInput, ox::kStateActive, false, false, true},
                        {ox::kStateActive, ox::kStateGreyed, false, true, false}};
  for (const Case& c : cases) {
    // The states are set straight into the fields, and the button follows at once: its answers are
    // worked out from the tab and the pane at each call.
    tab->EtatAffichage().nEtat = c.tabState;
    pane->EtatAffichage().nEtat = c.paneState;
    EXPECT_EQ(button->bEstActif(), c.active) << "tab " << c.tabState << ", pane " << c.paneState;
    EXPECT_EQ(button->bEstInactif(), c.greyed) << "tab " << c.tabState << ", pane " << c.paneState;
    EXPECT_EQ(button->bEstSansSaisie(), c.noInput) << "tab " << c.tabState << ", pane " << c.paneState;
  }
}

// Told of each showing and hiding of a pane; counts the references that the pane holds on it.
class PaneListener : public IEcouteurVolet {
 public:
  // The count is only recorded. The listener is a local variable of a test, so reaching zero must
  // not delete it.
  void AjouteReference() override { ++references; }
  void Libere() override { --references; }
  void AffichageVolet(CChampVoletBase& pane) override { told.push_back(&pane); }
  int32_t references = 0;
  std::vector<CChampVoletBase*> told;
};

TEST_F(TabPanes, APanesListenersHearItShowAndHideExceptWhileTheTabsRedrawIsBlocked) {
  CChampVolet* pane = AddPane(1);
  PaneListener listener;
  pane->AjouteEcouteur(&listener);
  // A null listener is passed over: the count stays at 1 and the later showing and hiding do not
  // stumble on it.
  pane->AjouteEcouteur(nullptr);
  EXPECT_EQ(listener.references, 1);
  pane->Affiche();
  EXPECT_TRUE(pane->bProprietaireVisible());
  pane->Masque();
  EXPECT_FALSE(pane->bProprietaireVisible());
  ASSERT_EQ(listener.told.size(), 2u);
  EXPECT_EQ(listener.told[0], pane);
  tab->SetRedessinBloque(true);
  pane->Affiche();
  EXPECT_TRUE(pane->bProprietaireVisible()) << "the page shows all the same";
  EXPECT_EQ(listener.told.size(), 2u) << "no listener hears of it";
  tab->SetRedessinBloque(false);
  // The tab goes now rather than in TearDown because the listener is local to this test body. A
  // pane that outlived it would release its listener through a dead pointer.
  tab->nLibereReference();
  tab = nullptr;
  EXPECT_EQ(listener.references, 0) << "the pane lets its listeners go with it";
}

// A pane that shows or hides takes its page's window, its controls' own windows and those beside the page with it;
// while the tab's redraw is blocked only the page's window changes, and the controls' windows stay as they were.
TEST_F(TabPanes, WhileTheTabsRedrawIsBlockedAPaneShowsAndHidesItsPagesWindowAlone) {
  const auto make = [](HWND parent, int x, int y, int width, int height, DWORD style) {
    return CreateWindowExW(0, L"STATIC", L"", style, x, y, width, height, parent, nullptr, nullptr, nullptr);
  };
  const HWND top = make(nullptr, 100, 100, 500, 400, WS_POPUP | WS_VISIBLE);
  const HWND tabWindow = make(top, 10, 20, 340, 200, WS_CHILD | WS_VISIBLE);
  const HWND page = make(tabWindow, 4, 24, 332, 172, WS_CHILD | WS_VISIBLE);
  CChampVolet* pane = AddPane(2);
  CChamp* onPage = pane->Conteneur().pclGetChamp(0);
  CChamp* beside = pane->Conteneur().pclGetChamp(1);
  const HWND onPageWindow = make(page, 12, 14, 80, 24, WS_CHILD | WS_VISIBLE);
  const HWND besideWindow = make(top, 400, 40, 80, 24, WS_CHILD | WS_VISIBLE);
  tab->AttacheFenetre(tabWindow);
  pane->AttacheFenetre(page);
  onPage->AttacheFenetre(onPageWindow);
  beside->AttacheFenetre(besideWindow);
  beside->Hierarchie().bHorsVolet = true;
  // The window's own style bit is read instead of calling IsWindowVisible, which also answers no
  // when a parent is hidden. With that call the control on a hidden page would seem hidden even
  // when its own window was left alone.
  const auto styled = [](HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; };

  tab->SetRedessinBloque(true);
  pane->Masque();
  EXPECT_FALSE(styled(page)) << "blocked: the page hides";
  EXPECT_TRUE(styled(onPageWindow)) << "blocked: the control on the page keeps its window as it is";
  EXPECT_TRUE(styled(besideWindow)) << "blocked: so does the control beside the page";
  pane->Affiche();
  EXPECT_TRUE(styled(page)) << "blocked: the page shows";
  tab->SetRedessinBloque(false);

  pane->Masque();
  EXPECT_FALSE(styled(page));
  EXPECT_FALSE(styled(onPageWindow)) << "the control on the page hides its own window";
  EXPECT_FALSE(styled(besideWindow)) << "the control beside the page hides with it";
  pane->Affiche();
  EXPECT_TRUE(styled(page));
  EXPECT_TRUE(styled(onPageWindow)) << "and both show again";
  EXPECT_TRUE(styled(besideWindow));

  beside->Hierarchie().bHorsVolet = false;
  for (CChamp* control : {onPage, beside}) control->DetacheFenetre();
  pane->DetacheFenetre();
  tab->DetacheFenetre();
  // Children go before their parents, because destroying a parent destroys the windows inside it
  // and the handles left in the list would be invalid.
  for (HWND window : {besideWindow, onPageWindow, page, tabWindow, top}) DestroyWindow(window);
}

TEST(TabPane, AFactoryPaneHasNoTabAndShowsNothing) {
  auto* pane = static_cast<CChampVolet*>(NewControl(kTabPaneType));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->pclGetOnglet(), nullptr);
  EXPECT_EQ(pane->pclGetProprietaireVolet(), nullptr);
  EXPECT_FALSE(pane->bProprietaireVisible());
  pane->SetLibelle(L"Alone");
  // The alias is made from the index plus 1, so a pane without a tab counts as index 0.
  EXPECT_STREQ(pane->sAlias().pszOuVide(), L"ALIAS_S_1");
  pane->nLibereReference();
}

// ---- The style's record

TEST(TabStyle, ARecordOfVersion607TakesTheTopImageForEverySideAndNoSecondButton) {
  CElementStyleOngletBase written(nullptr);
  CFluxMemoire stream;
  // The qualified call writes the base style's part alone. Without it the override would write a
  // whole record in the current layout, and the older one could not be laid out by hand after it.
  written.CElementStyle::Ecrit(stream);
  stream.EcritEntier(607);
  stream.EcritEntier(3);  // margins
  stream.EcritEntier(5);
  written.styleNormal.Ecrit(stream);
  written.styleSelection.Ecrit(stream);
  CCadre::Ecrit(stream, written.cadreVolet);
  CCadre::Ecrit(stream, written.cadreEntete);
  stream.EcritEntier(0x00A0B0C0);
  ox::EcritTexteCompact(stream, CChaine(L"TopImage"));
  stream.EcritEntier(1);
  stream.EcritEntier(2);
  stream.EcritEntier(3);
  stream.EcritEntier(4);  // the image mode
  const uint32_t block = stream.nPosition();
  // The block's length is not known yet, so a zero holds its place. Once the fields are written
  // the position returns here and the real length, counted from this word, goes over it.
  stream.EcritEntier(0);
  written.styleNormal.paramImage.Ecrit(stream);
  written.styleSelection.paramImage.Ecrit(stream);
  stream.EcritEntier(9);           // the last option word
  stream.EcritEntier(0xDEADBEEF);  // a field that this reader does not know
  const uint32_t end = stream.nPosition();
  stream.Positionne(int32_t(block), ox::kSeekFromStart);
  stream.EcritEntier(end - block);
  stream.Positionne(0, ox::kSeekFromStart);

  CElementStyleOngletBase read(nullptr);
  // A text is set beforehand so that finding it empty after the read proves that the reader
  // cleared it, not merely that it was empty from the start.
  read.sImageBouton2.Affecte(L"Before");
  read.Lit(stream);
  EXPECT_EQ(stream.nPosition(), end) << "the unknown field is skipped with the block";
  EXPECT_EQ(read.nMargeHorizontale, 3);
  EXPECT_EQ(read.nCouleurFondSelection, 0x00A0B0C0u);
  EXPECT_EQ(read.nOptionEntete3, 3u);
  EXPECT_EQ(read.nGetModeImage(), 4);
  EXPECT_EQ(read.nGetOptionTexte(), 9u);
  for (int32_t n = ox::kTabImageTop; n < ox::kTabHeaderImageCount; ++n)
    EXPECT_STREQ(read.sImageEntete(ox::TabHeaderImage(n)).pszOuVide(), L"TopImage") << n;
  EXPECT_TRUE(read.sImageBouton2.bVide());
  EXPECT_EQ(read.nEtatsBouton2, 4);
}

TEST(TabStyle, TheCurrentRecordReadsBackWhole) {
  CElementStyleOngletBase written(nullptr);
  written.SetImageEntete(ox::kTabImageLeft, L"Left");
  written.sTexteBoutonNouveau.Affecte(L"+");
  written.nEtatsBoutonNouveau = 3;
  written.nCouleurFondHeritee = 0x123456;
  written.nEspacementEntetes = 7;
  CFluxMemoire stream;
  written.Ecrit(stream);
  stream.Positionne(0, ox::kSeekFromStart);
  CElementStyleOngletBase read(nullptr);
  // A record that cannot be read throws. Catching it here adds to the failure the error number and
  // how far into the stream the reader had come.
  try {
    read.Lit(stream);
  } catch (CXError& error) {
    FAIL() << error.nIdentifiant << " at " << stream.nPosition() << " of " << stream.nTaille();
  }
  // Nothing may be left over: a field that is written but not read would show up here even if all
  // the values compared below were right.
  EXPECT_EQ(stream.nReste(), 0u);
  EXPECT_STREQ(read.sImageEntete(ox::kTabImageLeft).pszOuVide(), L"Left");
  // One side's image stays on its own side in the current record, whereas the older record of the
  // test before spreads its single image over every side.
  EXPECT_TRUE(read.sImageEntete(ox::kTabImageTop).bVide());
  EXPECT_STREQ(read.sTexteBoutonNouveau.pszOuVide(), L"+");
  EXPECT_EQ(read.nEtatsBoutonNouveau, 3);
  EXPECT_EQ(read.nCouleurFondHeritee, 0x123456u);
  EXPECT_EQ(read.nEspacementEntetes, 7);
}

// The new-pane button takes its caption colour from the element (the normal caption's when the element defers), its
// own default look without a picture, and with one the picture in every state's frame and the element's text.
TEST(TabStyle, TheNewPaneButtonTakesTheElementsColourPictureAndText) {
  struct Case {
    uint32_t colour;
    const wchar_t* image;
    uint32_t expectedColour;
    bool defaultLook;
  };
  // The first row defers its colour, so the 0x00204060 of the normal caption must come through;
  // the other two have their own. Only the row with a picture gives up the default look.
  const Case cases[] = {
      {ox::kTabColourFromNextLevel, L"", 0x00204060u, true},
      {0x00112233u, L"", 0x00112233u, true},
      {0x00112233u, L"new_pane.bmp", 0x00112233u, false},
  };
  for (const Case& c : cases) {
    CElementStyleOngletBase element(nullptr);
    element.styleNormal.SetCouleur(0x00204060u);
    element.nCouleurBoutonNouveau = c.colour;
    element.sImageBoutonNouveau.Affecte(c.image);
    element.nEtatsBoutonNouveau = 3;
    element.sTexteBoutonNouveau.Affecte(L"New");
    CChamp* control = NewControl(ox::nIdType(ox::ControlType::Button));
    auto* button = dynamic_cast<CChampBouton*>(control);
    ASSERT_NE(button, nullptr);
    button->SetLibelle(L"Before");
    CElementStyleBouton* style = button->pclGetStyleBouton();
    ASSERT_NE(style, nullptr);
    // The option starts as the opposite of what is expected, so the check further down passes only
    // if the call really changed it.
    style->SetOption(!c.defaultLook);
    element.AppliqueBoutonNouveau(*style, *button);
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) EXPECT_EQ(style->etat(n).style.nGetCouleur(), c.expectedColour) << n;
    EXPECT_EQ(style->bOption(), c.defaultLook) << c.image;
    if (c.defaultLook) {
      EXPECT_STREQ(button->sGetLibelle().pszOuVide(), L"Before") << "the caption stays without a picture";
    } else {
      for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
        const CCadre& frame = style->etat(n).cadre;
        EXPECT_EQ(frame.nGenre, ox::kFrameImage) << n;
        EXPECT_NE(frame.pclGetImageCadre(), nullptr) << n;
        EXPECT_STREQ(frame.sNomImage.pszOuVide(), L"new_pane.bmp") << n;
        EXPECT_EQ(frame.nNombreImages, 3) << n;
      }
      EXPECT_STREQ(button->sGetLibelle().pszOuVide(), L"New");
    }
    control->nLibereReference();
  }
}

// ---- Header positions

PositionOnglet At(int32_t index, int32_t left, int32_t right, bool selected = false) {
  return PositionOnglet{nullptr, index, left, 0, right, 20, selected ? 1 : 0};
}

TEST(TabHeaderPositions, InterpolationRunsFromTheFirstListToTheSecondButTheSelectedHeaderStays) {
  CPositionsOnglets a, b, between;
  a.Ajoute(At(0, 0, 50));
  a.Ajoute(At(1, 50, 100));
  b.Ajoute(At(0, 100, 150));
  b.Ajoute(At(1, 0, 50, true));
  // The last argument is the percentage of the way from the first list to the second. At 0 the
  // first header stands where A has it, but the second is selected in B and so takes B's 0 at once
  // rather than A's 50.
  between.Interpole(a, b, 0);
  EXPECT_EQ(between[0].nGauche, 0);
  EXPECT_EQ(between[1].nGauche, 0) << "the selected record keeps B's rectangle";
  between.Interpole(a, b, 100);
  EXPECT_EQ(between[0].nGauche, 100);
  between.Interpole(a, b, 33);
  // At 33 the right edge is 67 parts of 50 and 33 parts of 150: 8300 / 100 = 83, in whole numbers.
  EXPECT_EQ(between[0].nDroite, (67 * 50 + 33 * 150) / 100);
}

TEST(TabHeaderPositions, MovingAHeaderBackSlidesTheOnesBetweenTowardTheEnd) {
  CPositionsOnglets list;
  for (int32_t i = 0; i < 5; ++i) list.Ajoute(At(i, i * 40, i * 40 + 40));
  list.Deplace(4, 1, true);
  EXPECT_EQ(list[1].nIndice, 4);
  EXPECT_EQ(list[1].nGauche, 160) << "the moved record keeps its rectangle";
  // Positions 2 to 4 now hold the former headers 1 to 3, each pushed one width of 40 to the right:
  // the one that started at 40 is at 80. The dragged header sits second in the list but still has
  // its left edge at 160.
  for (int32_t k = 2; k <= 4; ++k) EXPECT_EQ(list[k].nGauche, (k - 1) * 40 + 40) << k;
  EXPECT_EQ(list[0].nGauche, 0);
}

TEST(TabHeaderPositions, TheDropLandsOnTheFirstHeaderUnderTheDraggedEdges) {
  CPositionsOnglets list;
  for (int32_t i = 0; i < 3; ++i) list.Ajoute(At(i, i * 40, i * 40 + 40));
  CPositionsOnglets::Depot drop{RECT{45, 0, 85, 20}, 0, true};
  // The result comes back inside the drop record, which the test function fills in, so the lambda
  // has to capture it by reference.
  list.Parcourt([&](const PositionOnglet& position) { return CPositionsOnglets::bTestDepot(drop, position); });
  EXPECT_EQ(drop.nIndiceTrouve, 1) << "the leading edge lies in the first half of header 1";
  // The last header ends at 120 and this rectangle starts at 125, so no header lies under it and
  // the index found stays -1.
  CPositionsOnglets::Depot none{RECT{125, 0, 135, 20}, 0, true};
  list.Parcourt([&](const PositionOnglet& position) { return CPositionsOnglets::bTestDepot(none, position); });
  EXPECT_EQ(none.nIndiceTrouve, -1);
}

TEST_F(TabPanes, ApplyingTheListsOrderReordersThePanes) {
  CChampVolet* first = AddPane(0);
  CChampVolet* second = AddPane(0);
  CPositionsOnglets list;
  // One record for two panes: the counts differ, so the whole list is ignored. The second record
  // added below makes it complete, and the same call then takes effect.
  list.Ajoute(PositionOnglet{second, 1, 0, 0, 10, 10, 0});
  tab->SetVoletCourant(0, ox::kPaneReasonProgram);
  list.Applique(*tab);
  EXPECT_EQ(tab->pclGetVoletListe(0), first) << "a list of another count changes nothing";
  list.Ajoute(PositionOnglet{first, 0, 10, 0, 20, 10, 0});
  list.Applique(*tab);
  EXPECT_EQ(tab->pclGetVoletListe(0), second);
  EXPECT_EQ(first->nGetIndice(), 1);
  // The current pane follows the selected record of the list, not the index set before. With
  // neither record selected, the tab ends up without a current pane.
  EXPECT_EQ(tab->nGetVoletCourant(), -1) << "no record is selected";
}

// ---- The configuration text

class TabConfiguration : public TabPanes {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since it makes the tab on which the dynamic mode is then
    // switched on.
    TabPanes::SetUp();
    CValeur on;
    on.SetType1(1);
    tab->SetProprieteParId(Property::DynamicMode, on);
  }
  CVoletOnglet* AddDynamic(const wchar_t* caption, const wchar_t* alias) {
    CObjet* object = nullptr;
    EXPECT_EQ(CVoletOnglet::hrCreeDynamique(&object), S_OK);
    auto* pane = static_cast<CVoletOnglet*>(object);
    pane->SetLibelle(caption);
    pane->SetAlias(alias);
    tab->AjouteVolet(pane, 0);
    // The tab keeps the pane from here on, so the pointer returned is borrowed: callers must not
    // release it, and it is good only while the tab holds the pane.
    pane->nLibereReference();
    return pane;
  }
};

// The mark (the "checked" property) given to a dynamic pane reaches every control inside it, at any depth, and the
// pane answers whether one of them carries it; a plain pane looks at its own controls only.
TEST_F(TabConfiguration, ADynamicPaneMarksEveryControlInsideItWhateverItsDepth) {
  CVoletOnglet* pane = AddDynamic(L"P", L"A");
  CChamp* inner = NewControl(ox::nIdType(ox::ControlType::ContainerBase));
  auto* container = dynamic_cast<CChampConteneur*>(inner);
  ASSERT_NE(container, nullptr);
  CChamp* button = NewControl(kButtonTypeNumber);
  container->Conteneur().AjouteChamp(button, 0);
  button->nLibereReference();
  pane->Conteneur().AjouteChamp(inner, 0);
  inner->nLibereReference();
  const auto marked = [](CChamp* control) {
    return (control->EtatAffichage().nDrapeauxFenetre & kWindowFlagMark) != 0;
  };
  EXPECT_FALSE(pane->bUnChampMarque());
  for (const bool on : {true, false}) {
    CValeur value;
    value.SetType1(on ? 1 : 0);
    ASSERT_TRUE(pane->bSetProprieteParId(Property::Checked, value, nullptr));
    EXPECT_EQ(marked(inner), on);
    EXPECT_EQ(marked(button), on) << "the control inside the container";
    EXPECT_EQ(pane->bUnChampMarque(), on);
  }
  // The loop ended by clearing every mark, so this one, set on the inner button alone, is what
  // makes the pane answer yes.
  button->SetMarque(true);
  EXPECT_TRUE(pane->bUnChampMarque()) << "a control two levels down";
  CChampVolet* plain = AddPane(0);
  CChamp* group = NewControl(ox::nIdType(ox::ControlType::ContainerBase));
  CChamp* deep = NewControl(kButtonTypeNumber);
  dynamic_cast<CChampConteneur*>(group)->Conteneur().AjouteChamp(deep, 0);
  deep->nLibereReference();
  plain->Conteneur().AjouteChamp(group, 0);
  group->nLibereReference();
  deep->SetMarque(true);
  // The marked button is inside a group and the group itself is unmarked, so a plain pane, which
  // does not look inside it, answers no.
  EXPECT_FALSE(plain->bUnChampMarque());
}

// A header's close button is a cross of 16 pixels; with a close-button picture it is one state of that picture
// wide, centred in the header by the picture's height, and the hit test finds it there.
TEST_F(TabConfiguration, TheCloseButtonTakesTheSizeOfOneStateOfTheStylesPicture) {
  CVoletOnglet* pane = AddDynamic(L"P", L"A");
  CElementStyleOngletBase* style = tab->pclGetStyleOnglet();
  ASSERT_NE(style, nullptr);
  style->nMargeHorizontale = 2;
  const RECT header{0, 0, 100, 30};
  RECT button{};
  ASSERT_TRUE(pane->bRectBoutonFermeture(header, button));
  // With the margin of 2 the cross runs from 80 to 96 in a header 100 wide, and stands 7 from the
  // top of its 30 pixels.
  EXPECT_EQ(button.left, 100 - 16 - 4);
  EXPECT_EQ(button.right - button.left, 16);
  EXPECT_EQ(button.top, (30 - 16) / 2);
  EXPECT_EQ(button.bottom - button.top, 16);

  // The style's pictures load through the application's services.
  gpclContexteApplication = new CContexteApplication();
  RemplaceSourceModuleDessin(&HostDrawingModule);
  const std::wstring file = WriteTemporaryFile(L"tab_close_button.bmp", BmpFile(66, 22, RGB(200, 0, 0)));
  SIZE size{};
  // The picture is loaded once just to learn whether drawing works here. The answer is only acted
  // on after the cleanup, so that skipping does not leave the globals changed.
  IImagePeintre* probe = ChargeImagePeintre(file.c_str(), 0, size);
  if (probe) probe->nLibere();
  style->sImageFermeture.Affecte(file.c_str());
  style->nEtatsFermeture = 3;
  // The style holds only the picture's name, and this call needs its size, so the file, the module
  // source and the context must all last until it returns. The result is kept and checked after
  // they are gone.
  const bool found = pane->bRectBoutonFermeture(header, button);
  RemplaceSourceModuleDessin(nullptr);
  DeleteFileW(file.c_str());
  // The global is emptied before the context is released, so it never points to an object that is
  // already gone.
  std::exchange(gpclContexteApplication, nullptr)->nLibereReference();
  if (!probe) GTEST_SKIP() << "no drawing module";
  ASSERT_TRUE(found);
  // The picture is 66 wide and has three states, so one state is 22. The button then starts at 74,
  // and at 4 from the top of the header.
  EXPECT_EQ(button.right - button.left, 22) << "one of the picture's three states";
  EXPECT_EQ(button.left, 100 - 22 - 4);
  EXPECT_EQ(button.top, (30 - 22) / 2) << "centred by the picture's height";
  EXPECT_EQ(button.bottom - button.top, 22);
}

TEST_F(TabConfiguration, EachDynamicPaneIsARecordOfSixFieldsEachEndedByATab) {
  AddPane(1)->SetLibelle(L"Static");
  AddDynamic(L"First", L"ALIAS_7");
  AddDynamic(L"", L"Second");
  CChaine text;
  CXError error;
  ASSERT_TRUE(tab->bEcritConfiguration(text, &error));
  // In order the fields are the internal window, the caption, the parameters, the floating switch,
  // the rectangle and the alias. An empty field still writes its tab, so the positions never
  // shift, and a line break with an empty line after it separates two records.
  EXPECT_STREQ(text.pszOuVide(), L"\tFirst\t\t0\t\tALIAS_7\t\r\n\r\n\t\t\t0\t\tSecond\t")
      << "the pane of the description is left out; a pane without an internal window names none";
}

TEST_F(TabConfiguration, ParametersAreSavedInBase64LinesAndOnlyOfSimpleTypes) {
  CVoletOnglet* pane = AddDynamic(L"P", L"A");
  CListeValeurs parameters;
  CValeur text;
  text.SetChaine(L"abc");
  parameters.Ajoute(text);
  pane->SetParametres(&parameters);
  CChaine record;
  CXError error;
  ASSERT_TRUE(tab->bEcritEnregistrementVolet(pane, record, &error));
  // A count, a type and a marked text of three bytes: 24 bytes, 32 characters and a line break.
  const std::wstring written(record.pszOuVide());
  // The second tab ends the caption, so the parameters start just after it and run to the next
  // tab.
  const size_t start = written.find(L'\t', written.find(L'\t') + 1) + 1;
  const std::wstring encoded = written.substr(start, written.find(L'\t', start) - start);
  EXPECT_EQ(encoded.size(), 34u);
  EXPECT_EQ(encoded.substr(32), L"\r\n");

  CValeur other;
  other.FixeType(0x40);
  // The list still holds the text that was accepted before. One value of a type that cannot be
  // saved is enough to refuse the whole record.
  parameters.Ajoute(other);
  pane->SetParametres(&parameters);
  CChaine refused;
  CXError second;
  EXPECT_FALSE(tab->bEcritEnregistrementVolet(pane, refused, &second));
  EXPECT_EQ(second.nIdentifiant, 10485u);
}

TEST_F(TabConfiguration, ARecordWithoutItsFirstFiveFieldsIsRefusedWithTheFieldsNumber) {
  CXError error;
  // This record ends after its second field. An empty text is a different matter: it holds no
  // record at all, so it succeeds without making a pane.
  EXPECT_FALSE(tab->bAppliqueConfiguration(L"IW_Pane\tCaption\t", &error));
  EXPECT_EQ(error.nIdentifiant, 10480u);
  EXPECT_TRUE(tab->bAppliqueConfiguration(L"", &error)) << "an empty text makes nothing";
  EXPECT_EQ(tab->nGetNombreVoletsListe(), 0);
}

// The parameters of a record: the third field, decoded.
std::string SavedParameters(const CChaine& record) {
  const std::wstring written(record.pszOuVide());
  const size_t start = written.find(L'\t', written.find(L'\t') + 1) + 1;
  const std::wstring encoded = written.substr(start, written.find(L'\t', start) - start);
  std::string bytes;
  // Base64 uses plain ASCII characters only, so narrowing them loses nothing. Any line breaks in
  // the field go to the decoder as they are.
  EXPECT_TRUE(ox::bDecodeBase64(std::string(encoded.begin(), encoded.end()), bytes));
  return bytes;
}

TEST_F(TabConfiguration, TypesFrom128AreKeptAndTheirCodeIsWrittenSignExtended) {
  CVoletOnglet* pane = AddDynamic(L"P", L"A");
  // Read as a signed byte, 128 becomes -128 and 129 becomes -127, while 25 stays 25 and shows that
  // small codes are not altered.
  for (const uint16_t type : {uint16_t(128), uint16_t(129), uint16_t(25)}) {
    SCOPED_TRACE(type);
    CListeValeurs parameters;
    CValeur value;
    value.FixeType(type);
    parameters.Ajoute(value);
    pane->SetParametres(&parameters);
    CChaine record;
    CXError error;
    ASSERT_TRUE(tab->bEcritEnregistrementVolet(pane, record, &error)) << error.nIdentifiant;
    const std::string bytes = SavedParameters(record);
    ASSERT_GE(bytes.size(), 8u);
    int32_t code = 0;
    // The code follows the count of values, which fills the first four bytes. The size check
    // before it keeps this copy inside the buffer.
    memcpy(&code, bytes.data() + 4, sizeof code);
    EXPECT_EQ(code, int32_t(int8_t(type)));
  }
}

TEST_F(TabConfiguration, ARecordThatDoesNotFloatNeedsNoRectangleAndKeepsAnEmptyCaption) {
  CValeur caption;
  caption.SetChaine(L"Default");
  // A default caption is set so that an empty one in the record can be told from a missing one: if
  // the default were used, the pane would read "Default".
  tab->SetProprieteParId(Property::NewPaneCaption, caption);
  CXError error;
  // No window here: the pane is made, then its internal window cannot load.
  EXPECT_FALSE(tab->bAppliqueConfiguration(L"\t\t\t0\t", &error));
  EXPECT_NE(error.nIdentifiant, 10480u) << "the four fields of a docked pane are enough";
  // The call fails only after the pane has joined the list, so the pane is there even though the
  // answer was false.
  ASSERT_EQ(tab->nGetNombreVoletsListe(), 1);
  EXPECT_STREQ(tab->pclGetVoletDynamique(0)->sLibelle().pszOuVide(), L"") << "an empty caption stays empty";

  CXError floating;
  EXPECT_FALSE(tab->bAppliqueConfiguration(L"\t\t\t1\t", &floating));
  EXPECT_EQ(floating.nIdentifiant, 10480u) << "a floating pane needs its rectangle";
}

TEST_F(TabConfiguration, ACutParameterListRefusesItsRecordWithAnError) {
  CFluxMemoire stream;
  stream.EcritEntier(5);  // five values announced, none there
  const std::string encoded = ox::EncodeBase64Lignes(stream.pDonnees(), stream.nTaille(), 8);
  // The other fields are in order, a docked pane with an alias, so the cut list alone causes the
  // refusal. The parameters are decoded before any pane is made, which is why the count stays at
  // 0.
  const std::wstring record = L"\tCaption\t" + std::wstring(encoded.begin(), encoded.end()) + L"\t0\t\tA\t";
  CXError error;
  EXPECT_FALSE(tab->bAppliqueConfiguration(record.c_str(), &error));
  EXPECT_EQ(error.nIdentifiant, 10480u);
  EXPECT_EQ(tab->nGetNombreVoletsListe(), 0) << "no pane is made for it";
}

TEST_F(TabConfiguration, ParametersWithCharactersOutsideBase64AreRefusedWithoutAnErrorAndWithoutAPane) {
  CFluxMemoire stream;
  CListeValeurs parameters;
  CValeur text;
  text.SetChaine(L"abc");
  parameters.Ajoute(text);
  parameters.Ecrit(stream);
  const std::string encoded = ox::EncodeBase64Lignes(stream.pDonnees(), stream.nTaille(), 8);
  std::wstring field(encoded.begin(), encoded.end());
  // A wide character whose low byte is a Base64 letter must not read as that letter.
  field[4] = wchar_t(0x0141);
  const std::wstring record = L"\tCaption\t" + field + L"\t0\t\tA\t";
  CXError error;
  EXPECT_FALSE(tab->bAppliqueConfiguration(record.c_str(), &error));
  // The call returns false but leaves the error empty, unlike the cut list, which sets one. A
  // caller has to look at the return value, not only at the error.
  EXPECT_EQ(error.nIdentifiant, 0u);
  EXPECT_EQ(tab->nGetNombreVoletsListe(), 0);
}

}  // namespace
}  // namespace ox::test

// The theme library keeps a picture and a region of its own after its first drawing, once for the process: the leak
// check leaves this suite out.
TEST(WarmUp, TheThemeDrawsAHeaderOnce) {
  CTheme theme;
  if (!bUxThemeDisponible() || !ox::gTheme.DrawThemeBackground || !bOuvreTheme(theme, nullptr, L"TAB"))
    GTEST_SKIP() << "no theme is active";
  // A new memory context holds a bitmap of a single pixel, so nothing useful is drawn; only the
  // call into the theme library matters.
  const HDC hdc = CreateCompatibleDC(nullptr);
  const RECT rect{0, 0, 8, 8};
  ox::gTheme.DrawThemeBackground(theme.hTheme, hdc, 1, 3, &rect, nullptr);
  DeleteDC(hdc);
}

// The theme's drawing of a header kept as a picture with its coverage gives the pixels that the theme draws itself,
// over any background, whole or by pieces.
TEST(TabThemeDrawings, AKeptDrawingShowsWhatTheThemeDrawsOverTheSameBackground) {
  if (!bUxThemeDisponible() || !ox::gTheme.OpenThemeData || !ox::gTheme.DrawThemeBackground)
    GTEST_SKIP() << "no theme library";
  CTheme theme;
  if (!bOuvreTheme(theme, nullptr, L"TAB")) GTEST_SKIP() << "no theme is active";
  constexpr int32_t kLargeur = 120, kHauteur = 30;
  const HDC hEcran = GetDC(nullptr);
  const auto image = [&](COLORREF fond, const std::function<void(HDC)>& dessine) {
    BITMAPINFO info{};
    // The negative height stores the rows from the top down, so pixel x, y is entry y * 120 + x of
    // the copied vector. At 32 bits a pixel the rows need no padding.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kLargeur, -kHauteur, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pBits = nullptr;
    const HBITMAP hImage = CreateDIBSection(hEcran, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    const HDC hdc = CreateCompatibleDC(hEcran);
    const HGDIOBJ hAvant = SelectObject(hdc, hImage);
    const HBRUSH hBrosse = CreateSolidBrush(fond);
    const RECT tout{0, 0, kLargeur, kHauteur};
    FillRect(hdc, &tout, hBrosse);
    DeleteObject(hBrosse);
    dessine(hdc);
    // GDI may hold drawing calls back in a batch. They have to be finished before the bitmap's
    // memory is read directly.
    GdiFlush();
    const auto* pPixels = static_cast<const uint32_t*>(pBits);
    std::vector<uint32_t> pixels(pPixels, pPixels + kLargeur * kHauteur);
    // The pixels were copied because their memory goes with the bitmap. The former bitmap is
    // selected again first, since one that is still selected in a context cannot be deleted.
    SelectObject(hdc, hAvant);
    DeleteDC(hdc);
    DeleteObject(hImage);
    return pixels;
  };
  const RECT rect{0, 0, kLargeur, kHauteur};
  // Gives the largest difference in any one colour channel over the whole picture. The shifts 0, 8
  // and 16 leave out the top byte, which is not a colour.
  const auto ecart = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int32_t nMax = 0;
    for (size_t i = 0; i < a.size(); ++i)
      for (int32_t c = 0; c < 24; c += 8)
        nMax = std::max(nMax, std::abs(int32_t((a[i] >> c) & 0xFF) - int32_t((b[i] >> c) & 0xFF)));
    return nMax;
  };
  // One object serves both backgrounds, so a drawing kept from the white one must also come out
  // right over the blue one.
  CDessinsTheme dessins;
  for (const COLORREF fond : {RGB(255, 255, 255), RGB(40, 90, 200)}) {
    const auto direct =
        image(fond, [&](HDC hdc) { ox::gTheme.DrawThemeBackground(theme.hTheme, hdc, 1, 3, &rect, nullptr); });
    const auto garde = image(fond, [&](HDC hdc) { EXPECT_TRUE(dessins.bDessine(hdc, theme.hTheme, 1, 3, rect)); });
    // A difference of up to 2 levels out of 255 in a channel is accepted, as drawing through a
    // coverage rounds its values.
    EXPECT_LE(ecart(direct, garde), 2) << std::hex << fond;
  }
  // By pieces: only the pieces change.
  const RECT morceaux[2] = {{0, 0, kLargeur, 4}, {0, kHauteur - 4, kLargeur, kHauteur}};
  const auto fond = image(RGB(0, 200, 0), [](HDC) {});
  const auto bord =
      image(RGB(0, 200, 0), [&](HDC hdc) { dessins.bDessine(hdc, theme.hTheme, 1, 3, rect, morceaux, 2); });
  const auto tout = image(RGB(0, 200, 0), [&](HDC hdc) { dessins.bDessine(hdc, theme.hTheme, 1, 3, rect); });
  // One pixel in the middle of each row is enough, as the pieces span the full width. Rows 0 to 3
  // and 26 to 29 must match the whole drawing, and rows 4 to 25 the bare background.
  for (int32_t y = 0; y < kHauteur; ++y) {
    const size_t i = size_t(y) * kLargeur + kLargeur / 2;
    EXPECT_EQ(bord[i], (y < 4 || y >= kHauteur - 4) ? tout[i] : fond[i]) << y;
  }
  ReleaseDC(nullptr, hEcran);
}
