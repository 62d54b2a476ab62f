// The requests that carry an address to an edit field's window, in a window of the test: the library's own are
// served, any other sender's are not.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/paint_fixture.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "core/system/sent_requests.h"
#include "masks/mask.h"
#include "regional_settings_object.h"

namespace ox::test {
namespace {

// Two currencies: the reference and one at 1.1 of it.
const int32_t kRates[] = {1000000, 1100000};
const SymboleDevise kSymbols[] = {L"EUR", L"USD"};
const TableTauxDeChange kTable = {kRates, kSymbols, 2, 0, 1};
constexpr UINT kDifference = 0x6D7;
constexpr UINT kMaskFormat = 0x748;

class EditRequests : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
    edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    edit->Hierarchie().pclFenetreMere = window;
    auto& geometrie = edit->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 120;
    geometrie.nHauteur96 = geometrie.nHauteur = 24;
    CChaine reason;
    ASSERT_TRUE(edit->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  }
  void TearDown() override {
    if (edit) {
      edit->Detruit();
      edit->nLibereReference();
    }
    PaintTest::TearDown();
  }

  CChampSaisie* edit = nullptr;
};

// Data binding's request for the currency difference: the amount and the currency that the field is typed in are
// written into the library's own record; the same record sent as a plain message gets nothing, and a field without
// a conversion answers no request.
TEST_F(EditRequests, TheCurrencyDifferenceGoesOnlyIntoTheLibrarysOwnRequest) {
  ox::CurrencyDifference record{};
  const auto ask = [&](bool registered) {
    memset(&record, 0xA5, sizeof record);
    const LPARAM address = reinterpret_cast<LPARAM>(&record);
    return registered ? ox::nEnvoieRequete(edit->hGetHwnd(), kDifference, sizeof record, address, &record)
                      : SendMessageW(edit->hGetHwnd(), kDifference, sizeof record, address);
  };
  EXPECT_EQ(ask(true), 0);

  edit->m_nConversion = 1;
  edit->m_pclConversion = new CConvertisseurMonetaire(&kTable);
  edit->m_pclConversion->m_nDeviseSaisie = 1;
  EXPECT_EQ(ask(false), 0);
  EXPECT_EQ(record.nDevise, 0xA5A5);

  ASSERT_EQ(ask(true), 1);
  // Without a linked field the difference is nothing, in the field's own currency.
  EXPECT_EQ(record.nDevise, 1);
  EXPECT_TRUE(record.montant.bZero());
}

// The view hands a text to the window's thread by its address; the same message from any other sender, with an
// address that may point anywhere, is no text.
TEST_F(EditRequests, ATextForTheWindowComesOnlyFromTheView) {
  constexpr UINT kViewText = 0x76C;
  SetWindowTextW(edit->hGetHwnd(), L"kept");
  EXPECT_EQ(SendMessageW(edit->hGetHwnd(), kViewText, reinterpret_cast<WPARAM>(L"intruder"), 0), 0);
  wchar_t text[32] = {};
  GetWindowTextW(edit->hGetHwnd(), text, 32);
  EXPECT_STREQ(text, L"kept");
}

// The input box hands its field the regional settings that it built for the input: the field's mask takes them, and
// keeps a reference of its own until it goes. The same address from any other sender changes nothing.
TEST_F(EditRequests, TheMaskTakesTheFormatObjectOfTheLibrarysOwnRequest) {
  auto* format = ox::host::RegionalSettings::Create(ox::host::Language::French);
  const WPARAM address = reinterpret_cast<WPARAM>(format);
  // Without a mask there is nothing to give it to.
  EXPECT_EQ(ox::nEnvoieRequete(edit->hGetHwnd(), kMaskFormat, address, 0, format), 0);
  EXPECT_EQ(format->nAjouteRef(), 2);
  EXPECT_EQ(format->nLibere(), 1);

  edit->SetTypeSaisie(kEditNumeric);
  CValeur mask;
  mask.SetChaine(L"-999 999,99");
  ASSERT_EQ(edit->AppliqueMasque(mask, nullptr, nullptr, 0), 1);
  ASSERT_NE(edit->m_pclMasque, nullptr);
  CParametresRegionaux* before = edit->m_pclMasque->pclGetContexte();
  ASSERT_NE(before, format);

  EXPECT_EQ(SendMessageW(edit->hGetHwnd(), kMaskFormat, address, 0), 0);
  EXPECT_EQ(edit->m_pclMasque->pclGetContexte(), before);

  EXPECT_EQ(ox::nEnvoieRequete(edit->hGetHwnd(), kMaskFormat, address, 0, format), 0);
  EXPECT_EQ(edit->m_pclMasque->pclGetContexte(), format);
  // The mask's reference and ours.
  EXPECT_EQ(format->nAjouteRef(), 3);
  format->nLibere();

  edit->Detruit();
  edit->nLibereReference();
  edit = nullptr;
  EXPECT_EQ(format->nLibere(), 0);
}

}  // namespace
}  // namespace ox::test
