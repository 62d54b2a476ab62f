// The text and background colours written on each kind of control through their property numbers, read back as the
// virtual machine reads them.
#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/streams/memory_stream.h"

namespace ox::test {
namespace {

// A COLORREF keeps red in the low byte and blue in the third, so this is 200 and kBlue is 180 *
// 65536 = 11796480. Both are positive and cannot be taken for a negative colour code such as -3.
constexpr int32_t kRed = int32_t(RGB(200, 0, 0));
constexpr int32_t kBlue = int32_t(RGB(0, 0, 180));

// Each kind is made by its type number and must return the exact number written, for both
// properties.
TEST(ColourRoundTrip, EveryKindReadsBackTheColoursWrittenOnIt) {
  const ControlType kinds[] = {ControlType::Label,    ControlType::Button,        ControlType::Edit,
                               ControlType::CheckBox, ControlType::RadioButton,   ControlType::ListBox,
                               ControlType::ComboBox, ControlType::ImageListView, ControlType::ProgressBar,
                               ControlType::Slider,   ControlType::BarCode,       ControlType::TreeMap,
                               ControlType::Tab,      ControlType::Looper,        ControlType::Table,
                               ControlType::TreeView, ControlType::ScrollBar,     ControlType::SpinButton,
                               ControlType::Image,    ControlType::Shape,         ControlType::Rating};
  for (const ControlType kind : kinds) {
    CObjet* object = nullptr;
    if (pclCreeChampParType(nIdType(kind), &object) != S_OK || !object) {
      // A kind that cannot be made is reported without ending the test, so the kinds after it are
      // still checked.
      ADD_FAILURE() << "kind " << int(kind) << " is not made";
      continue;
    }
    CChamp* control = object->pclGetChamp();
    for (const Property property : {Property::TextColour, Property::BackgroundColour}) {
      // Two colours are written in turn: a control that ignored writes could match one by its
      // default, but not both.
      for (const int32_t colour : {kRed, kBlue}) {
        CValeur value(colour);
        control->SetProprieteParId(property, value);
        CValeur answer;
        control->GetProprieteParId(property, answer);
        EXPECT_EQ(nValeurEntier(answer), colour)
            << "kind " << int(kind) << ", property " << int(property) << ", colour " << colour;
      }
    }
    control->nLibereReference();
  }
}

// Goes through the same numbered property access as Write, so a colour is compared as the integer
// that the value converts to.
int32_t Read(CChamp& control, Property property) {
  CValeur answer;
  control.GetProprieteParId(property, answer);
  return nValeurEntier(answer);
}

void Write(CChamp& control, Property property, int32_t colour) {
  CValeur value(colour);
  control.SetProprieteParId(property, value);
}

// Returns null when the factory fails or gives no object. Otherwise the caller holds a reference
// and gives it up with nLibereReference.
CChamp* NewControl(ControlType kind) {
  CObjet* object = nullptr;
  if (pclCreeChampParType(nIdType(kind), &object) != S_OK || !object) return nullptr;
  return object->pclGetChamp();
}

// A control that another owns takes its record from its owner's: a table column's cell control, a combo's edit part
// and drop-down. Each keeps the colours that record gave it, and a colour written -3 on it gives them back.
TEST(ColourRoundTrip, AControlReadWithItsOwnersRecordTakesBackTheRecordsColours) {
  struct Case {
    const char* what;
    ControlType owner;
    // Finds the part inside an owner. It is called on the owner that is saved and on the one that
    // is loaded, so it must work on both.
    CChamp* (*part)(CChamp& owner);
  };
  const Case cases[] = {
      {"a table column's cell control", ControlType::Table,
       [](CChamp& table) -> CChamp* {
         CChampTable* t = table.pclGetChampTable();
         // A column is added only when the table has none, so one that came from the record is
         // kept with its colours.
         if (t->nGetNbColonnes() == 0) t->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
         return t->pclGetColonne(0)->pclGetChampCellule();
       }},
      {"a combo's edit part", ControlType::ComboBox,
       [](CChamp& combo) -> CChamp* {
         auto& c = static_cast<CChampCombo&>(combo);
         c.CreeChampSaisie();
         return c.pclGetSaisie();
       }},
      {"a combo's drop-down", ControlType::ComboBox,
       [](CChamp& combo) -> CChamp* { return static_cast<CChampCombo&>(combo).pclGetListe(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CChamp* described = NewControl(c.owner);
    CChamp* read = NewControl(c.owner);
    ASSERT_TRUE(described && read);
    CChamp* part = c.part(*described);
    ASSERT_NE(part, nullptr);
    // The colours go on the part before its owner is saved, so that the record carries them.
    Write(*part, Property::TextColour, kRed);
    Write(*part, Property::BackgroundColour, kBlue);
    CFluxMemoire record;
    described->SauveDescriptionType(record);
    // Writing leaves the stream at its end; reading has to start from the beginning.
    record.nRembobine();
    record.LitEntier();  // the type word, which the container that makes the owner reads
    read->ChargeDescriptionType(record);
    CChamp* readPart = c.part(*read);
    ASSERT_NE(readPart, nullptr);
    // Shows that the record's colour reached the part. Without this, the check of -3 below would
    // have no known colour to return to.
    ASSERT_EQ(Read(*readPart, Property::BackgroundColour), kBlue);
    for (const Property property : {Property::TextColour, Property::BackgroundColour}) {
      const int32_t expected = property == Property::TextColour ? kRed : kBlue;
      // The sum is 11796680, which is RGB(200, 0, 180): it differs from both recorded colours, so
      // -3 has to change it for the check to pass.
      Write(*readPart, property, kBlue + kRed);
      Write(*readPart, property, -3);
      EXPECT_EQ(Read(*readPart, property), expected) << "property " << int(property);
    }
    // Only the two owners are released here; the parts were borrowed from them.
    described->nLibereReference();
    read->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
