// The list box's object, its description record and its initial content, without a window. The records are
// written by the authoring layer, version by version, and one is assembled by hand, so that the library's reader
// and writer are pinned against two independent writers.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/list.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"
#include "masks/date_mask.h"
#include "masks/numeric_mask.h"
#include "support/saved_description.h"

namespace ox::test {
namespace {

using ox::authoring::ListBars;
using ox::authoring::ListContent;
using ox::authoring::ListPart;

constexpr uint32_t kErrorTooOld = 10014;
constexpr uint32_t kErrorTooNew = 10084;
constexpr uint32_t kErrorCut = 10011;

CChampListe* NewList() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampListe*>(pclObjet->pclGetChamp()) : nullptr;
}

std::wstring Row(CChampListe& list, int64_t row) {
  const wchar_t* text = list.pszGetTexteLigne(row);
  return text ? text : L"(none)";
}

// An own part with a value other than the default in every field of the current version.
ListPart Full() {
  ListPart part;
  part.multiSelection = 1;
  part.manualFill = 1;
  part.rows = L"Bali\r\nBerne";
  part.source = L"TOWN";
  part.browseItem = L"NAME";
  part.ascending = 0;
  part.displayedItem = L"LABEL";
  part.storedItem = L"CODE";
  part.sorted = 1;
  part.rangeTip = 0;
  part.endless = 1;
  part.vertical = ListBars::kAlways;
  part.horizontal = ListBars::kNever;
  part.columns = 3;
  part.extraRow = 1;
  part.extraRowText = L"(all)";
  part.extraRowValue = L"*";
  part.bindingValue = L"key";
  part.hiddenValue = 0;
  part.proportionalThumb = 1;
  part.fitBoundRows = 1;
  part.storedValue = 1;
  part.ellipsis = DT_END_ELLIPSIS;
  part.toggleClicks = 1;
  part.content = ListContent::kFromSource;
  part.sourceRows = 500;
  part.sortOptions = 3;
  part.utf8Texts = 1;
  part.pixelScrolling = 0;
  part.forcedPixelScrolling = 1;
  part.rowTips = 0;
  part.hoverSelection = 1;
  part.mask = true;
  part.maskKind = 3;
  part.maskText = L"DD/MM/YYYY";
  part.maskOption = 2;
  part.dateMask = L"YYYYMMDD";
  part.externalSetting1 = 11;
  part.externalSetting2 = 12;
  return part;
}

class List : public ::testing::Test {
 protected:
  void SetUp() override { list = NewList(); }
  void Set(Property property, CValeur value) { list->SetProprieteParId(property, value); }
  void TearDown() override {
    if (list) list->nLibereReference();
  }
  CChampListe* list = nullptr;
};

TEST_F(List, AListMadeByItsTypeIsAnEmptyListOfMemoryRowsWithItsDefaults) {
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->nGetTypeChamp(), 7);
  EXPECT_EQ(list->nGetIdTexteType(), 746);
  EXPECT_EQ(list->pclGetChampListe(), list);
  EXPECT_EQ(list->nGetNbLignes(), 0);
  EXPECT_EQ(list->m_nModeContenu, kListRowsInMemory);
  EXPECT_EQ(list->m_nLigneCurseur, -1);
  EXPECT_EQ(list->m_nSelectionSurvol, -1);
  EXPECT_EQ(list->m_nModeAscenseurVertical, kListBarAsNeeded);
  EXPECT_EQ(list->m_nOptionsPressePapier, 2);
  EXPECT_EQ(list->m_bValeurCachee, 1);
  EXPECT_EQ(list->m_nZoom, 100);
  EXPECT_EQ(list->m_stLigneVide.nPosition, -1);
  EXPECT_EQ(list->m_stLigneVide.nObjet2, 0);
  ASSERT_NE(list->pclGetStyleListe(), nullptr);
  EXPECT_GE(list->pclGetStyleListe()->ligne.nHauteur, 1);
  EXPECT_STREQ(list->pszGetNomClasse(), L"LISTBOX");
}

TEST_F(List, TheZoomIsClampedAndScalesTheListsLengths) {
  struct Case {
    int32_t written;
    int32_t read;
  };
  for (const Case& c : {Case{5, 10}, Case{500, 400}, Case{150, 150}, Case{150, 150}}) {
    Set(Property::SelectedText, CValeur(c.written));
    CValeur value;
    list->GetProprieteParId(Property::SelectedText, value);
    EXPECT_EQ(nValeurEntier(value), c.read) << c.written;
  }
  EXPECT_EQ(list->nAppliqueZoomListe(96), 144);
  // Out of range the zoom operation itself changes nothing.
  list->SetZoom(9);
  EXPECT_EQ(list->nGetZoom(), 150);
}

TEST_F(List, TheCaptionIsKeptWithoutTheRowCountAndProperty304IsABoolean) {
  Set(Property::Caption, CValeur(L"Towns"));
  EXPECT_EQ(std::wstring(list->m_sLibelleBase.pszOuVide()), L"Towns");
  CValeur caption;
  list->GetProprieteParId(Property::Caption, caption);
  EXPECT_EQ(Text(caption), L"Towns");
  Set(Property::ConnectorSource, CValeur(0));
  EXPECT_EQ(list->m_bPropriete304, 0);
  Set(Property::ConnectorSource, CValeur(7));
  CValeur read;
  list->GetProprieteParId(Property::ConnectorSource, read);
  EXPECT_EQ(nValeurEntier(read), 1);
}

TEST_F(List, EveryFieldOfTheCurrentRecordIsReadAndWrittenBackByteForByte) {
  const std::vector<uint8_t> own = OwnPart(Full());
  ASSERT_EQ(Load(*list, own), 0u);
  EXPECT_EQ(list->m_bMultiSelection, 1);
  EXPECT_EQ(list->m_bRemplissageManuel, 1);
  EXPECT_EQ(std::wstring(list->m_sContenuInitial.pszOuVide()), L"Bali\r\nBerne");
  EXPECT_EQ(std::wstring(list->m_sSource.pszOuVide()), L"TOWN");
  EXPECT_EQ(std::wstring(list->m_sRubriqueParcours.pszOuVide()), L"NAME");
  EXPECT_EQ(std::wstring(list->m_sRubriqueParcoursInitiale.pszOuVide()), L"NAME");
  EXPECT_EQ(list->m_bParcoursCroissant, 0);
  EXPECT_EQ(std::wstring(list->m_sRubriqueAffichee.pszOuVide()), L"LABEL");
  EXPECT_EQ(std::wstring(list->m_sRubriqueMemorisee.pszOuVide()), L"CODE");
  EXPECT_EQ(list->m_bTrie, 1);
  EXPECT_EQ(list->m_bBulleDefilement, 0);
  // A plain list box never browses without end.
  EXPECT_EQ(list->m_bParcoursSansFin, 0);
  EXPECT_EQ(list->m_nModeAscenseurVertical, kListBarAlways);
  EXPECT_EQ(list->m_nModeAscenseurHorizontal, kListBarNever);
  EXPECT_EQ(list->m_nNbColonnes, 3);
  EXPECT_EQ(list->m_bLigneVide, 1);
  EXPECT_EQ(std::wstring(list->m_sTexteLigneVide.pszOuVide()), L"(all)");
  EXPECT_EQ(std::wstring(list->m_sValeurLigneVide.pszOuVide()), L"*");
  EXPECT_EQ(Text(list->m_clLiaison.ValeurPropre()), L"key");
  EXPECT_EQ(list->m_bValeurCachee, 0);
  EXPECT_EQ(list->m_bAscenseurProportionnel, 1);
  EXPECT_EQ(list->m_bAjusteLignesLiees, 1);
  EXPECT_EQ(list->m_bValeurMemorisee, 1);
  EXPECT_EQ(list->pclGetStyleListe()->ligne.styleNormal.nGetFormatSupplementaire() & DT_END_ELLIPSIS,
            uint32_t(DT_END_ELLIPSIS));
  EXPECT_EQ(list->pclGetStyleListe()->ligne.styleSecond.nGetFormatSupplementaire() & DT_END_ELLIPSIS,
            uint32_t(DT_END_ELLIPSIS));
  EXPECT_EQ(list->m_bBasculeSelection, 1);
  EXPECT_EQ(list->m_nModeContenu, kListRowsFromSource);
  EXPECT_EQ(list->m_nMaxLignesSource, 500);
  EXPECT_EQ(list->m_nOptionsTri, 3);
  EXPECT_EQ(list->m_bTextesUtf8, 1);
  EXPECT_EQ(list->m_bDefilementPixel, 0);
  EXPECT_EQ(list->m_bDefilementPixelForce, 1);
  EXPECT_EQ(list->m_bBullesLignes, 0);
  EXPECT_EQ(list->m_nSelectionSurvol, 1);
  EXPECT_EQ(list->m_nTypeSaisie, 3);
  EXPECT_EQ(Text(list->m_valMasque), L"DD/MM/YYYY");
  EXPECT_EQ(list->m_nOptionSaisie, 2);
  EXPECT_EQ(std::wstring(list->m_sMasqueDateHeure.pszOuVide()), L"YYYYMMDD");
  EXPECT_EQ(list->m_nReglageExterne1, 11);
  EXPECT_EQ(list->m_nReglageExterne2, 12);
  // Written back, the record is the same but for endless browsing, read as 0. The binding's text value is left
  // out: without the virtual machine it reads back as a text of the library, not as one of the machine's strings.
  ListPart written = Full();
  written.bindingValue.clear();
  CChampListe* again = NewList();
  ASSERT_EQ(Load(*again, OwnPart(written)), 0u);
  written.endless = 0;
  EXPECT_EQ(Saved(*again), OwnPart(written));
  again->nLibereReference();

  // A new list writes exactly what the authoring layer writes by default.
  CChampListe* fresh = NewList();
  EXPECT_EQ(Saved(*fresh), OwnPart(ListPart()));
  fresh->nLibereReference();
}

TEST_F(List, OlderRecordsGiveTheDefaultsOfTheFieldsTheyLack) {
  struct Case {
    uint32_t version;
    ListContent content;  // written as the memory-rows word only before 616
    int32_t modeRead;
    int32_t valueFromStoredItemRead;
    int32_t pixelRead;
  };
  for (const Case& c :
       {Case{602, ListContent::kMemory, kListRowsInMemory, 1, 1}, Case{611, ListContent::kBound, kListRowsBound, 1, 1},
        Case{615, ListContent::kBound, kListRowsBound, 0, 1}, Case{615, ListContent::kMemory, kListRowsInMemory, 0, 1},
        Case{620, ListContent::kVariable, kListRowsOfVariable, 0, 0}}) {
    ListPart part = Full();
    part.version = c.version;
    part.content = c.content;
    part.storedValue = 0;
    part.pixelScrolling = 0;
    CChampListe* read = NewList();
    ASSERT_EQ(Load(*read, OwnPart(part)), 0u) << c.version;
    EXPECT_EQ(read->m_nModeContenu, c.modeRead) << c.version;
    // Before 613 the value comes from the stored item whenever the record names one.
    EXPECT_EQ(read->m_bValeurMemorisee, c.valueFromStoredItemRead) << c.version;
    EXPECT_EQ(read->m_bDefilementPixel, c.pixelRead) << c.version;
    EXPECT_EQ(read->m_bParcoursCroissant, c.version >= 606 ? 0 : 1) << c.version;
    EXPECT_EQ(read->m_nNbColonnes, c.version >= 605 ? 3 : 1) << c.version;
    EXPECT_EQ(read->m_nReglageExterne2, 0) << c.version;
    read->nLibereReference();
  }
}

TEST_F(List, TheExtraRowsTextsAreInTheRecordOnlyWhenTheRowIsShown) {
  for (int32_t shown : {0, 1}) {
    ListPart part;
    part.version = 607;
    part.extraRow = shown;
    part.extraRowText = L"";
    part.extraRowValue = L"";
    const std::vector<uint8_t> own = OwnPart(part);
    part.extraRow = 0;
    const size_t without = OwnPart(part).size();
    // Two empty texts are one zero byte each.
    EXPECT_EQ(own.size(), without + (shown ? 2u : 0u));
    CChampListe* read = NewList();
    EXPECT_EQ(Load(*read, own), 0u);
    EXPECT_EQ(read->m_bLigneVide, shown);
    read->nLibereReference();
  }
}

TEST_F(List, VersionsOutsideTheRangeAndCutRecordsAreRefusedAndChangeNothing) {
  list->m_nNbColonnes = 4;
  struct Case {
    uint32_t version;
    uint32_t error;
  };
  for (const Case& c : {Case{601, kErrorTooOld}, Case{712, kErrorTooNew}}) {
    ListPart part = Full();
    std::vector<uint8_t> own = OwnPart(part);
    memcpy(own.data(), &c.version, sizeof c.version);
    EXPECT_EQ(Load(*list, own), c.error) << c.version;
  }
  // A block whose size word promises more than the record holds.
  std::vector<uint8_t> cut = OwnPart(Full());
  cut.resize(cut.size() - 6);
  EXPECT_NE(Load(*list, cut), 0u);
  EXPECT_EQ(list->m_nNbColonnes, 4);
  EXPECT_EQ(list->m_bMultiSelection, 0);
}

// A record of version 700 assembled by hand: every field of 624 and twelve bytes of fields that 700 added, inside
// the block, which the reader skips.
TEST_F(List, AHandMadeRecordOfALaterVersionLoadsAndItsNewFieldsAreSkipped) {
  std::vector<uint8_t> b;
  auto word = [&](uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(w >> (8 * i)));
  };
  // A compact UTF-8 text of ASCII characters: a zero byte alone when empty.
  auto text = [&](const char* s) {
    if (!*s) {
      b.push_back(0);
      return;
    }
    CFluxMemoire flux;
    std::wstring wide(s, s + strlen(s));
    flux.EcritChaineUTF8(wide.c_str(), true);
    b.insert(b.end(), flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  };
  word(700);
  word(0);  // single selection
  word(1);  // memory rows
  word(0);
  text("A\r\nB");
  text("");
  text("");
  word(1);  // ascending
  text("");
  text("");
  word(0);  // not sorted
  word(1);  // range tip
  word(0);  // not endless
  word(2);  // no vertical bar
  word(1);
  word(2);  // two columns
  word(0);  // no extra row
  word(0);  // no binding value
  word(1);
  word(0);
  word(0);
  const size_t blockStart = b.size();
  word(0);  // the block size, patched below
  word(0);
  word(0);  // no ellipsis
  word(0);
  word(0);  // memory rows
  word(0);
  word(uint32_t(-1));
  word(0);
  word(1);
  word(0);
  word(1);
  word(uint32_t(-1));
  word(0);  // no mask
  word(5);
  word(6);
  for (uint32_t later : {0xA1u, 0xB2u, 0xC3u}) word(later);
  const uint32_t size = uint32_t(b.size() - blockStart);
  memcpy(b.data() + blockStart, &size, sizeof size);

  ASSERT_EQ(Load(*list, b), 0u);
  EXPECT_EQ(std::wstring(list->m_sContenuInitial.pszOuVide()), L"A\r\nB");
  EXPECT_EQ(list->m_nModeAscenseurVertical, kListBarNever);
  EXPECT_EQ(list->m_nNbColonnes, 2);
  EXPECT_EQ(list->m_nModeContenu, kListRowsInMemory);
  EXPECT_EQ(list->m_nReglageExterne1, 5);
  EXPECT_EQ(list->m_nReglageExterne2, 6);
  // The authoring layer's record of the same version with the same later bytes is the same record.
  ListPart part;
  part.version = 700;
  part.rows = L"A\r\nB";
  part.vertical = ListBars::kNever;
  part.columns = 2;
  part.externalSetting1 = 5;
  part.externalSetting2 = 6;
  part.laterFields.assign(b.end() - 12, b.end());
  EXPECT_EQ(OwnPart(part), b);
  // Read as 700, the block's size word still ends the part; one byte short is refused.
  std::vector<uint8_t> shorter = b;
  const uint32_t tooLong = size + 1;
  memcpy(shorter.data() + blockStart, &tooLong, sizeof tooLong);
  EXPECT_EQ(Load(*list, shorter), kErrorCut);
}

TEST_F(List, TheBindingsValueTakesAnEmptyTextOfTheFirstTextKindsAsNoValue) {
  // A version-611 record ends with the binding's value block and three words; the block is replaced by each case.
  ListPart part;
  part.version = 611;
  const std::vector<uint8_t> base = OwnPart(part);
  struct Case {
    const char* what;
    uint32_t code;
    std::vector<uint8_t> body;  // the size word and what follows it
    uint8_t codeRead;           // 0: the empty value
  };
  const std::vector<uint8_t> one{1, 0, 0, 0, 0};
  const std::vector<uint8_t> none{0, 0, 0, 0};
  const std::vector<uint8_t> emptyText{2, 0, 0, 0, 0};  // the size, then the text: a zero byte alone
  for (const Case& c :
       {Case{"empty VM string", 16, emptyText, 0}, Case{"empty heap text", 110, emptyText, 0},
        Case{"8-bit heap text of its terminator", 18, one, 0}, Case{"8-bit character, no bytes", 17, none, 0},
        Case{"UTF-16 character, no bytes", 81, none, 0}, Case{"empty 8-bit VM string", 19, one, 19},
        Case{"integer 0", 8, {4, 0, 0, 0, 0, 0, 0, 0}, 8}}) {
    std::vector<uint8_t> own(base.begin(), base.end() - 16);
    for (int i = 0; i < 4; ++i) own.push_back(uint8_t(c.code >> (8 * i)));
    own.insert(own.end(), c.body.begin(), c.body.end());
    own.insert(own.end(), base.end() - 12, base.end());
    CChampListe* read = NewList();
    ASSERT_EQ(Load(*read, own), 0u) << c.what;
    const CValeur& value = read->m_clLiaison.ValeurPropre();
    EXPECT_EQ(value.nCode(), c.codeRead) << c.what;
    if (c.codeRead == 19) EXPECT_TRUE(bValeurTexteVide(value)) << c.what;
    if (c.codeRead == 8) EXPECT_EQ(nValeurEntier(value), 0) << c.what;
    read->nLibereReference();
  }
  // A text that is not empty is kept whatever its kind.
  part.bindingValue = L"k";
  ASSERT_EQ(Load(*list, OwnPart(part)), 0u);
  EXPECT_EQ(Text(list->m_clLiaison.ValeurPropre()), L"k");
}

TEST_F(List, TheInitialContentGivesOneRowPerLineAndAFinalEmptyRow) {
  struct Case {
    const wchar_t* content;
    std::vector<std::wstring> rows;
  };
  for (const Case& c : {Case{L"A\r\nB\r\nC\r\n", {L"A", L"B", L"C", L""}}, Case{L"A\r\nB\r\nC", {L"A", L"B", L"C"}},
                        Case{L"", {}}, Case{L"\r\n", {L"", L""}}}) {
    CChaine content(c.content);
    list->RemplitDepuisTexte(content, 1);
    ASSERT_EQ(list->nGetNbLignes(), int64_t(c.rows.size())) << c.content;
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(Row(*list, int64_t(i)), c.rows[i]);
    // The caller's text has single line feeds now.
    EXPECT_EQ(wcsstr(content.pszOuVide(), L"\r\n"), nullptr);
  }
  // A second fill replaces the rows of the first.
  CChaine first(L"X\r\nY"), second(L"Z");
  list->RemplitDepuisTexte(first, 1);
  list->RemplitDepuisTexte(second, 1);
  ASSERT_EQ(list->nGetNbLignes(), 1);
  EXPECT_EQ(Row(*list, 0), L"Z");
  // A bound list keeps no memory rows: its rows are its binding's, none while nothing is bound.
  list->SetModeLie(true);
  CChaine bound(L"P\r\nQ");
  list->RemplitDepuisTexte(bound, 1);
  EXPECT_EQ(list->nGetNbLignes(), 0);
  EXPECT_TRUE(list->bEstLiee());
}

TEST_F(List, AnotherListsLookGivesTheRowColoursAndWithOptionOneTheirFonts) {
  CChampListe* source = NewList();
  CElementStyleListe& from = *source->pclGetStyleListe();
  from.ligne.styleNormal.SetCouleurFond(0x00FFEEDD);
  from.ligne.styleSecond.SetCouleur(0x00112233);
  from.ligne.styleNormal.police().SetHauteur(-27);
  list->CopieApparenceListe(*source, 0);
  CElementStyleListe& to = *list->pclGetStyleListe();
  EXPECT_EQ(to.ligne.styleNormal.nGetCouleurFond(), 0x00FFEEDDu);
  EXPECT_EQ(to.ligne.styleSecond.nGetCouleur(), 0x00112233u);
  EXPECT_NE(to.ligne.styleNormal.police().nGetHauteurSansZoom(), -27);
  list->CopieApparenceListe(*source, 1);
  EXPECT_EQ(to.ligne.styleNormal.police().nGetHauteurSansZoom(), -27);
  source->nLibereReference();
}

TEST_F(List, TheValueKindOfTheRowMaskTakesSevenAsNumericAndRefusesOthers) {
  struct Case {
    int32_t written;
    int32_t kind;
  };
  // 7 is numeric; a negative kind and a kind past 5 change nothing.
  for (const Case& c : {Case{7, 1}, Case{-1, 1}, Case{6, 1}, Case{3, 3}, Case{0, 0}}) {
    Set(Property::InputType, CValeur(c.written));
    CValeur value;
    list->GetProprieteParId(Property::InputType, value);
    EXPECT_EQ(nValeurEntier(value), c.kind) << c.written;
  }
  // The date-and-time text is kept only for those kinds.
  Set(Property::InputType, CValeur(1));
  Set(Property::DisplayFormat, CValeur(L"HH:MM"));
  CValeur text;
  list->GetProprieteParId(Property::DisplayFormat, text);
  EXPECT_EQ(Text(text), L"");
  Set(Property::InputType, CValeur(3));
  Set(Property::DisplayFormat, CValeur(L"DD/MM/YYYY"));
  list->GetProprieteParId(Property::DisplayFormat, text);
  EXPECT_EQ(Text(text), L"DD/MM/YYYY");
  EXPECT_TRUE(list->bAMasque());
}

// The mask that shows the rows works with the list's settings, as an edit's mask with the edit's: the list's code
// page, the plain currency text of a number, and a date read right to left with a right-to-left list unless the
// mask begins with the day.
TEST_F(List, TheRowMaskTakesTheListsCodePageCurrencyTextAndReadingOrder) {
  list->Geometrie().nOrdreLecture = 2;  // right to left
  Set(Property::InputType, CValeur(4));
  Set(Property::DisplayMask, CValeur(L"999 999.99 $"));
  CMasque* mask = list->pclGetPeintre() ? list->pclGetPeintre()->pclGetConvertisseur() : nullptr;
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(mask->pclGetMasqueNumerique(), nullptr);
  EXPECT_EQ(mask->nGetPageCode(), list->nGetPageCodeListe());
  EXPECT_EQ(mask->pclGetMasqueNumerique()->sGetSymboleMonetaire(), L"$");
  struct Case {
    const wchar_t* text;
    bool rightToLeft;
  };
  Set(Property::InputType, CValeur(3));
  for (const Case& c : {Case{L"YYYY/MM/DD", true}, Case{L"DD/MM/YYYY", false}}) {
    Set(Property::DisplayMask, CValeur(c.text));
    mask = list->pclGetPeintre()->pclGetConvertisseur();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->pclGetMasqueDate(), nullptr) << c.text;
    EXPECT_EQ(mask->pclGetMasqueDate()->bDroiteAGauche(), c.rightToLeft) << c.text;
  }
  list->Geometrie().nOrdreLecture = 1;
  Set(Property::DisplayMask, CValeur(L"YYYY/MM/DD"));
  EXPECT_FALSE(list->pclGetPeintre()->pclGetConvertisseur()->pclGetMasqueDate()->bDroiteAGauche());
}

// The date-and-time text is the form in which the row texts hold their dates: the rows are read in it and shown
// through the mask, which a later mask keeps.
TEST_F(List, TheDateAndTimeTextIsTheFormThatTheRowsHoldTheirDatesIn) {
  Set(Property::InputType, CValeur(3));
  Set(Property::DisplayMask, CValeur(L"JJ/MM/AAAA"));
  auto shown = [&](const wchar_t* row) {
    CMasque* mask = list->pclGetPeintre() ? list->pclGetPeintre()->pclGetConvertisseur() : nullptr;
    if (!mask) return std::wstring(L"(no mask)");
    CChaine text;
    if (!mask->bFormateAffichage(row, text, nullptr)) return std::wstring(L"(refused)");
    return std::wstring(text.pszOuVide());
  };
  EXPECT_EQ(shown(L"20270104"), L"04/01/2027");
  Set(Property::DisplayFormat, CValeur(L"JJMMAAAA"));
  EXPECT_EQ(shown(L"04012027"), L"04/01/2027");
  Set(Property::DisplayMask, CValeur(L"AAAA-MM-JJ"));
  EXPECT_EQ(shown(L"04012027"), L"2027-01-04");
  CValeur text;
  list->GetProprieteParId(Property::DisplayFormat, text);
  EXPECT_EQ(Text(text), L"JJMMAAAA");
  // A list read from its description shows its rows the same way.
  ListPart part;
  part.mask = true;
  part.maskKind = 3;
  part.maskText = L"DD/MM/YYYY";
  part.dateMask = L"DDMMYYYY";
  ASSERT_EQ(Load(*list, OwnPart(part)), 0u);
  EXPECT_EQ(shown(L"04012027"), L"04/01/2027");
}

// A mask that cannot be built is refused with its error and changes nothing: the list keeps the mask it had and
// still shows its rows through it.
TEST_F(List, ARefusedMaskLeavesTheMaskThatTheListHad) {
  Set(Property::DisplayMask, CValeur(L"regexp:[0-9]+"));
  CMasque* before = list->pclGetPeintre() ? list->pclGetPeintre()->pclGetConvertisseur() : nullptr;
  ASSERT_NE(before, nullptr);
  bool refused = false;
  try {
    Set(Property::DisplayMask, CValeur(L"regexp:[0-9"));
  } catch (CXError&) {
    refused = true;
  }
  EXPECT_TRUE(refused);
  CValeur mask;
  list->GetProprieteParId(Property::DisplayMask, mask);
  EXPECT_EQ(Text(mask), L"regexp:[0-9]+");
  EXPECT_EQ(list->pclGetPeintre()->pclGetConvertisseur(), before);
}

TEST_F(List, AMaskOfNoKindCountsOnlyWhenItIsAFilledTextOrANonZeroNumber) {
  EXPECT_FALSE(list->bAMasque());
  list->m_valMasque.SetChaine(L"");
  EXPECT_FALSE(list->bAMasque());
  list->m_valMasque.SetEntier(0);
  EXPECT_FALSE(list->bAMasque());
  list->m_valMasque.SetEntier(4);
  EXPECT_TRUE(list->bAMasque());
  list->m_valMasque.SetChaine(L"999");
  EXPECT_TRUE(list->bAMasque());
}

TEST_F(List, TheMemoryEstimateCountsEachRowAndItsText) {
  const int32_t empty = list->nGetTailleMemoire(0);
  CChaine rows(L"abc\r\nde");
  list->RemplitDepuisTexte(rows, 1);
  // Per row 24 for the record and 24 plus the text and its terminator; the initial content is not the list's.
  EXPECT_EQ(list->nGetTailleMemoire(0) - empty, (24 + 24 + 4) + (24 + 24 + 3));
  EXPECT_EQ(list->nEstimeTailleLigne(0), 28);
  EXPECT_EQ(list->nEstimeTailleLigne(5), 0);
}

}  // namespace
}  // namespace ox::test
