// The currency conversion of an edit: conversions through a rate table, rounding, the tooltip's text and the
// conversion's record, pinned by hand-made bytes, alone and inside the edit's description.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/edit.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "record_writer.h"

namespace ox::test {
namespace {

using ox::authoring::EditPart;

// Euro (the reference), dollar, a currency at the dollar's rate, a currency without a rate.
const int32_t kRates[] = {1000000, 1100000, 1100000, 0};
const SymboleDevise kSymbols[] = {L"EUR", L"USD", L"XDL", L"NUL"};
const TableTauxDeChange kTable = {kRates, kSymbols, 4, 0, 1};

// A converter of the table, released at the end of the test.
struct Converter {
  explicit Converter(const TableTauxDeChange* table = &kTable) : object(new CConvertisseurMonetaire(table)) {}
  ~Converter() { object->nLibere(); }
  CConvertisseurMonetaire* operator->() const { return object; }
  CConvertisseurMonetaire* object;
};

CValeur Amount(const wchar_t* text) {
  CMonetaire amount{};
  EXPECT_NE(CMonetaire::DeTexte(&amount, text), nullptr);
  CValeur value;
  SetMontant(value, amount);
  return value;
}

std::wstring TextOf(const CValeur& value) {
  CMonetaire amount{};
  if (nGetMontant(value, amount) != 0) return L"<none>";
  const CMonetaire invalid = MontantInvalide();
  if (memcmp(amount.m_mots, invalid.m_mots, sizeof amount.m_mots) == 0) return L"<invalid>";
  wchar_t text[CMonetaire::kTextCapacity] = {};
  return CMonetaire::EnTexte(text, &amount);
}

TEST(Currency, ConversionsGoThroughTheRatesAndFailToTheInvalidAmount) {
  Converter converter;
  struct Case {
    const wchar_t* amount;
    uint16_t from, to;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"100", 0, 1, L"110"},       // euros to dollars
      {L"110", 1, 0, L"100"},       // and back
      {L"55", 1, 2, L"55"},         // equal rates copy
      {L"7.5", 0, 0, L"7.5"},       // the reference to itself
      {L"100", 0xFFFF, 1, L"110"},  // 0xFFFF: the first default, the euro
      {L"1", 0, 3, L"<invalid>"},   // a rate of 0
      {L"1", 0, 9, L"<invalid>"},   // an unknown currency
      {L"1", 0xFFFE, 1, L"<invalid>"},
  };
  for (const Case& c : cases) {
    CValeur result;
    converter->Convertit(Amount(c.amount), c.from, result, c.to, 1);
    EXPECT_EQ(result.nCode(), kVmTypeCurrency);
    EXPECT_EQ(TextOf(result), c.expected) << c.amount << " " << c.from << ">" << c.to;
  }
  CValeur text(L"12"), result;
  converter->Convertit(text, 0, result, 1, 1);
  EXPECT_EQ(TextOf(result), L"<invalid>");
  // Without a table, nothing converts and no symbol is known.
  Converter none(nullptr);
  none->Convertit(Amount(L"1"), 0, result, 0, 1);
  EXPECT_EQ(TextOf(result), L"<invalid>");
  EXPECT_EQ(none->pszSymbole(0, true), nullptr);
  EXPECT_STREQ(converter->pszSymbole(9, true), L"");
}

TEST(Currency, RoundingKeepsTheSignAndTheEntryIsRoundedToTheDecimals) {
  struct Case {
    const wchar_t* amount;
    int32_t decimals;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{L"10.005", 2, L"10.01"}, Case{L"-10.005", 2, L"-10.01"}, Case{L"10.005", 6, L"10.005"},
                        Case{L"2.5", 0, L"3"}, Case{L"-2.5", 0, L"-3"}, Case{L"1.23449", 4, L"1.2345"}}) {
    CValeur value = Amount(c.amount);
    CConvertisseurMonetaire::Arrondit(value, c.decimals);
    EXPECT_EQ(TextOf(value), c.expected) << c.amount << " to " << c.decimals;
  }
  Converter converter;
  converter->m_nDeviseSaisie = 1;
  converter->m_nDeviseValeur = 0;
  converter->m_nDecimales = 2;
  CValeur result;
  converter->ConvertitSaisie(Amount(L"1"), result);  // 1 dollar is 0.909090... euro
  EXPECT_EQ(TextOf(result), L"0.91");
  converter->ConvertitDepuis(Amount(L"11"), 1, result);
  EXPECT_EQ(TextOf(result), L"10");
}

TEST(Currency, TheTooltipShowsTheAmountInAnotherCurrencyThanTheEntrysOne) {
  Converter converter;
  CChaine text;
  // Entry, value and tooltip currency all the euro: the tooltip takes default A, the euro again, so the dollar.
  converter->sTexteBulle(Amount(L"100"), text);
  const std::wstring shown = text.pszOuVide();
  EXPECT_EQ(shown.rfind(L"= ", 0), 0u) << shown;
  EXPECT_NE(shown.find(L"110"), std::wstring::npos) << shown;
  EXPECT_EQ(shown.substr(shown.size() - 4), L" USD") << shown;
  converter->m_bBulle = 0;
  converter->sTexteBulle(Amount(L"100"), text);
  EXPECT_TRUE(text.bVide());
}

// The record of version 701, by hand.
std::vector<uint8_t> Record701(uint16_t tooltip, uint32_t decimals, bool withVersion = true) {
  ox::authoring::RecordWriter out;
  if (withVersion) out.Word(701);
  out.Half(1);    // entry currency
  out.Half(2);    // value currency
  out.Signed(7);  // option 1
  out.Signed(0);  // tooltip option
  out.Signed(1);  // difference option
  out.Text(L"PRICE");
  out.Signed(1);  // approximation
  out.Word(decimals);
  if (withVersion) out.Half(tooltip);
  return out.Take();
}

TEST(Currency, TheRecordLoadsEveryFieldAndSavesBackByteForByte) {
  struct Case {
    std::vector<uint8_t> record;
    uint16_t tooltip;
    int32_t decimals;
    bool savesBack;
  };
  const Case cases[] = {
      {Record701(3, 2), 3, 2, true},
      {Record701(0xFFFF, 6), 0xFFFF, 6, true},
      {Record701(25, 2), 0xFFFF, 2, false},        // a tooltip currency above 20
      {Record701(3, 9), 3, 6, false},              // more than six decimals
      {Record701(3, 2, false), 0xFFFF, 2, false},  // version 700: no version word, no tooltip currency
  };
  for (const Case& c : cases) {
    Converter converter;
    CFluxMemoire in;
    in.Ecrit(c.record.data(), uint32_t(c.record.size()));
    in.nRembobine();
    converter->Charge(in, 0);
    EXPECT_EQ(in.nReste(), 0u);
    EXPECT_EQ(converter->m_nDeviseSaisie, 1);
    EXPECT_EQ(converter->m_nDeviseValeur, 2);
    EXPECT_EQ(converter->m_nOption1, 7);
    EXPECT_EQ(converter->m_bBulle, 0);
    EXPECT_EQ(converter->m_bEcart, 1);
    EXPECT_STREQ(converter->m_sChampLie.pszOuVide(), L"PRICE");
    EXPECT_EQ(converter->m_bApproximation, 1);
    EXPECT_EQ(converter->m_nDecimales, c.decimals);
    EXPECT_EQ(converter->m_nDeviseBulle, c.tooltip);
    CFluxMemoire out;
    converter->Sauve(out);
    const std::vector<uint8_t> saved(out.pDonnees(), out.pDonnees() + out.nTaille());
    if (c.savesBack) EXPECT_EQ(saved, c.record);
  }
  // A record cut short fails as every record does.
  std::vector<uint8_t> cut = Record701(3, 2);
  cut.resize(cut.size() - 3);
  Converter converter;
  CFluxMemoire in;
  in.Ecrit(cut.data(), uint32_t(cut.size()));
  in.nRembobine();
  EXPECT_THROW(converter->Charge(in, 0), CXError);
}

TEST(Currency, AnEditDescriptionWithAConversionLoadsItsRecordAndSavesItBack) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kEditType, &object), S_OK);
  auto* edit = static_cast<CChampSaisie*>(object->pclGetChamp());
  EditPart part;
  part.kind = 1;
  part.vmType = kVmTypeCurrency;
  part.mask = L"999 999,99";
  part.conversion = 1;
  part.conversionRecord = Record701(3, 2);
  ox::authoring::RecordWriter own;
  part.WriteOwn(own);
  const std::vector<uint8_t> bytes = own.Take();

  CFluxMemoire in;
  edit->SauveDescription(in, edit);
  in.Ecrit(bytes.data(), uint32_t(bytes.size()));
  in.nRembobine();
  nLitMot(in);
  edit->ChargeDescriptionType(in);
  EXPECT_EQ(in.nReste(), 0u);
  EXPECT_EQ(edit->m_nConversion, 1);
  ASSERT_NE(edit->m_pclConversion, nullptr);
  EXPECT_STREQ(edit->m_pclConversion->m_sChampLie.pszOuVide(), L"PRICE");

  CFluxMemoire whole, common;
  edit->SauveDescriptionType(whole);
  edit->SauveDescription(common, edit);
  const std::vector<uint8_t> saved(whole.pDonnees() + common.nTaille(), whole.pDonnees() + whole.nTaille());
  EXPECT_EQ(saved, bytes);
  edit->nLibereReference();
}

}  // namespace
}  // namespace ox::test
