// The options of a check box and a radio button on a window that the library opened by name, edited through the
// language's functions while the window's code runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/options.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kAdd = 539, kDelete = 540, kInsert = 541, kAdd2 = 544, kInsert2 = 545, kDelete2 = 546, kCount2 = 588;
constexpr uint32_t kNumberNotValid = 10015, kNotOptions = 10644, kNotOptions2 = 10645, kLastOption = 10646;

Argument Text(const std::wstring& text) { return Argument::Text(text, arg::kString82); }

class OptionFunctions : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    Control box = CheckBox(L"Extras").At(16, 16, 200, 120);
    box.Own<OptionsPart>().Options({L"Gift wrap"});
    Control radio = RadioButton(L"Size").At(230, 16, 200, 120);
    radio.Own<OptionsPart>().Options({L"Small", L"Large"});
    window = &Open(Window(L"Order")
                       .Size(460, 200)
                       .Add(std::move(box))
                       .Add(std::move(radio))
                       .Add(Button(L"Print").Caption(L"Print").At(16, 150, 100, 28)));
    RunIn(window->Hwnd());
  }

  Argument Designation(const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face((*window)[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  }
  int64_t Count(const wchar_t* name) { return functions->Call(kCount2, {Designation(name)}).integer; }
  // The captions of the control's options, read through the elements of its index access.
  std::vector<std::wstring> Captions(const wchar_t* name) {
    std::vector<std::wstring> captions;
    IReferenceChamp* control = ReferenceOf(Face((*window)[name].Hwnd()));
    for (int32_t n = 1; n <= Count(name); ++n) {
      CObjet* option = control->pclGetElementIndice(n);
      if (option == nullptr) break;
      host::HostValue value;
      TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(option), static_cast<int32_t>(Property::kCaption),
                                       static_cast<CValeur*>(value.Raw()));
      reinterpret_cast<IObjetRacine*>(option)->nLibereReference();
      captions.push_back(value.Read().text);
    }
    return captions;
  }

  OpenWindow* window = nullptr;
};

using Texts = std::vector<std::wstring>;

// Options are appended and answer the new count, inserted before a number (one below 1 at the front, one past the
// end appended) and answer their own number, under either set of functions.
TEST_F(OptionFunctions, OptionsAddedAndInsertedWhereTheNumberSays) {
  EXPECT_EQ(functions->Call(kAdd, {Designation(L"Extras"), Text(L"Card")}).integer, 2);
  EXPECT_EQ(functions->Call(kAdd2, {Designation(L"Extras"), Text(L"Ribbon"), Text(L"A red one")}).integer, 3);
  EXPECT_EQ(functions->Call(kInsert, {Designation(L"Extras"), Argument::Integer(0), Text(L"Box")}).integer, 1);
  EXPECT_EQ(functions->Call(kInsert2, {Designation(L"Extras"), Argument::Integer(3), Text(L"Bag")}).integer, 3);
  EXPECT_EQ(functions->Call(kInsert, {Designation(L"Extras"), Argument::Integer(40), Text(L"Note")}).integer, 6);
  EXPECT_EQ(Captions(L"Extras"), (Texts{L"Box", L"Gift wrap", L"Bag", L"Card", L"Ribbon", L"Note"}));

  EXPECT_EQ(functions->Call(kAdd, {Designation(L"Size"), Text(L"Medium")}).integer, 3);
  EXPECT_EQ(Captions(L"Size"), (Texts{L"Small", L"Large", L"Medium"}));
}

// Deleting takes the option of that number; a number outside the options is refused with it, and the only option
// left is never deleted.
TEST_F(OptionFunctions, OptionsDeletedButNeverTheLastOne) {
  EXPECT_FALSE(functions->Call(kDelete, {Designation(L"Size"), Argument::Integer(1)}).Failed());
  EXPECT_EQ(Captions(L"Size"), (Texts{L"Large"}));
  const CallResult last = functions->Call(kDelete2, {Designation(L"Size"), Argument::Integer(1)});
  EXPECT_EQ(last.error.number, kLastOption);
  EXPECT_EQ(Count(L"Size"), 1);
  for (const int32_t n : {0, 2, -1}) {
    const CallResult outside = functions->Call(kDelete, {Designation(L"Extras"), Argument::Integer(n)});
    EXPECT_EQ(outside.error.number, kNumberNotValid) << n;
  }
  EXPECT_EQ(Captions(L"Extras"), (Texts{L"Gift wrap"}));
}

// Another control is refused by each set with its own error, and changes nothing.
TEST_F(OptionFunctions, AnotherControlIsRefusedWithTheErrorOfItsSet) {
  const std::vector<std::pair<int32_t, std::vector<Argument>>> calls = {
      {kAdd, {Designation(L"Print"), Text(L"x")}},
      {kInsert, {Designation(L"Print"), Argument::Integer(1), Text(L"x")}},
      {kDelete, {Designation(L"Print"), Argument::Integer(1)}},
      {kAdd2, {Designation(L"Print"), Text(L"x")}},
      {kInsert2, {Designation(L"Print"), Argument::Integer(1), Text(L"x")}},
      {kDelete2, {Designation(L"Print"), Argument::Integer(1)}},
      {kCount2, {Designation(L"Print")}},
  };
  for (const auto& [number, arguments] : calls) {
    const CallResult refused = functions->Call(number, arguments);
    EXPECT_EQ(refused.error.number, number < kAdd2 ? kNotOptions : kNotOptions2) << number;
    if (number != kDelete && number != kDelete2) EXPECT_EQ(refused.integer, -1) << number;
  }
  EXPECT_EQ((*window)[L"Print"].Text(Property::kCaption), L"Print");
}

}  // namespace
}  // namespace ox::authoring
