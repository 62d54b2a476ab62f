// The built-in message box and the message functions, with a VM that records what the box hands to the
// application's own box window and answers for it, and a host hook that answers in the user's place.
#include <gtest/gtest.h>

#include <string.h>

#include <optional>
#include <string>
#include <vector>

#include <ox220obj/functions.h>
#include <ox220obj/vm_array.h>
#include <ox220obj/vm_resources.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "controls/base/box_entry.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "dialogs/boxes/box_countdown.h"
#include "dialogs/boxes/box_hook.h"
#include "dialogs/boxes/message_box.h"
#include "functions/frame/function_table.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_title.h"

namespace {

// A pushed value as text: integers by their digits, texts as they are (no VM conversion runs here).
std::wstring TextOf(const CValeur& value) {
  if (value.nCode() == static_cast<uint8_t>(ox::TypeCode::kInt32)) {
    int32_t n = 0;
    memcpy(&n, value.pZone(), sizeof n);
    return std::to_wstring(n);
  }
  const wchar_t* text = nullptr;
  if (value.Conv().nGetTexteW(&text) != 0 || text == nullptr) return L"?";
  return text;
}

// A VM whose window-opening function "shows" the box: it keeps the pushed parameters and answers the button.
class BoxVm : public ox::testing::FakeRuntime {
 public:
  std::vector<std::wstring> pushed;
  int32_t answer = 6;
  bool opens = true;
  int32_t family = -1, number = -1, count = -1;
  CFenetre* current = nullptr;   // the application's current window while the box shows
  std::vector<CValeur> further;  // the call's further arguments, from argument 2 on
  CValeur* result = nullptr;
  IRessourcesVM* resources = nullptr;  // the project's resource list
  int32_t stamp = 0;                   // the loaded project's stamp

  int32_t OXSTDCALL nGetMarqueProjet() override { return stamp; }
  void* OXSTDCALL pclGetRessources() override { return resources; }
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* value, CXError*) override {
    pushed.push_back(TextOf(*value));
    return 1;
  }
  void OXSTDCALL PrepareResultat(CValeur* value) override { result = value; }
  int32_t OXSTDCALL nAppelleFonction(int32_t f, int32_t n, int32_t, int32_t c, CXError*) override {
    family = f;
    number = n;
    count = c;
    current = gpclContexteApplication->pclGetFenetreEnCours();
    if (!opens) return 1;
    if (result != nullptr) result->SetEntier(answer);
    return 0;
  }
  OXBOOL OXSTDCALL bGetParametre(int32_t index, OXMOT, CValeur* value, CXError*) override {
    if (index < 2 || index - 2 >= static_cast<int32_t>(further.size())) return 0;
    const CValeur& argument = further[index - 2];
    if ((argument.nType() & 0x10FF) == 0x1022) {
      // An array of the VM: its value holds the array object, handed over as it is.
      value->FixeType(argument.nType());
      memcpy(value->pZone(), argument.pZone(), sizeof(void*));
      return 1;
    }
    *value = argument;
    return 1;
  }
};

class Hook : public CCrochetBoites {
 public:
  bool answers = false;
  int32_t answer = 0;
  std::vector<int32_t> codes;
  std::vector<std::pair<uint32_t, int32_t>> outcomes;
  OXBOOL bIntercepteBoite(int32_t code, IMachineVirtuelle*, int32_t* reply) override {
    codes.push_back(code);
    if (answers) *reply = answer;
    return answers ? 1 : 0;
  }
  void ResultatBoite(uint32_t style, int32_t result) override { outcomes.emplace_back(style, result); }
};

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    gpclContexteApplication->SetBoitesPropres(1);  // the application has its own box windows
    caller = static_cast<CObjetComposante*>(pclCreeObjetComposante());
    context.pclVM = &vm;
    caller->pclSetContexteAppel(&context);
  }
  void TearDown() override {
    caller->Detruit(1);
    gpclContexteApplication->nLibereReference();
  }
  int32_t Show(const wchar_t* text, uint32_t style, const wchar_t* caption = nullptr) {
    return nBoiteMessage(*caller, text, style, nullptr, nullptr, nullptr, caption);
  }
  // Calls syntax s of a function through its adapter, as the VM does.
  int32_t Call(int32_t function, int32_t syntax, std::vector<void*> arguments) {
    const DescFonctions* record = ox::fn::pclDescriptionFonction(function);
    return record->pSyntaxes[syntax - 1].pfnAdaptateur(&context, caller, arguments.data());
  }

  BoxVm vm;
  CContexteAppel context{};
  CObjetComposante* caller = nullptr;
};

TEST_F(MessageBoxTest, TheOwnBoxWindowGetsItsNameCaptionTextKindAndDefaultButton) {
  struct Case {
    uint32_t style;
    const wchar_t* kind;
    const wchar_t* defaultButton;
  };
  for (const Case& c : {Case{0x40, L"0", L"1"}, Case{0x10, L"1", L"1"}, Case{0x34, L"2", L"1"}, Case{0x134, L"2", L"2"},
                        Case{0x123, L"3", L"2"}, Case{0x213, L"3", L"3"}, Case{0x30, L"4", L"1"},
                        Case{0x131, L"5", L"2"}, Case{0x24, L"0", L"1"}}) {
    vm.pushed.clear();
    EXPECT_EQ(Show(L"Text", c.style, L"Caption"), 6);
    ASSERT_EQ(vm.pushed.size(), 5u);
    EXPECT_EQ(vm.pushed[0], L"OmbrixMessageBox");
    EXPECT_EQ(vm.pushed[1], L"Caption");
    EXPECT_EQ(vm.pushed[2], L"Text");
    EXPECT_EQ(vm.pushed[3], c.kind) << std::hex << c.style;
    EXPECT_EQ(vm.pushed[4], c.defaultButton) << std::hex << c.style;
  }
  EXPECT_EQ(vm.family, 1);
  EXPECT_EQ(vm.number, 1);
  EXPECT_EQ(vm.count, 5);
  EXPECT_EQ(gpclContexteApplication->bEstOuvertureBoite(), 0);
}

TEST_F(MessageBoxTest, ExplicitCaptionWinsOverThePendingOneWhichIsUsedOnce) {
  caller->sTitreBoiteEnAttente.Affecte(L"Pending");
  Show(L"a", 0x40, L"Explicit");
  EXPECT_EQ(vm.pushed[1], L"Explicit");
  EXPECT_TRUE(caller->sTitreBoiteEnAttente.bVide());
  caller->sTitreBoiteEnAttente.Affecte(L"Pending");
  vm.pushed.clear();
  Show(L"a", 0x40);
  EXPECT_EQ(vm.pushed[1], L"Pending");
  vm.pushed.clear();
  Show(L"a", 0x40);
  EXPECT_NE(vm.pushed[1], L"Pending");
}

TEST_F(MessageBoxTest, AWindowsBoxHasTheWindowsTitleWithoutItsMarkup) {
  auto* window = new CFenetre(true);
  window->TitreIcones().sTitre.Affecte(L"Orders \x1BTRdue\x1BPG+ today");
  nBoiteMessage(*caller, L"a", 0x40, nullptr, window, nullptr, nullptr);
  ASSERT_EQ(vm.pushed.size(), 5u);
  EXPECT_EQ(vm.pushed[1], L"Orders due today");
  // The window's plain title, when it has one, stands for its marked-up title.
  window->TitreIcones().sTitreSecondaire.Affecte(L"Orders");
  vm.pushed.clear();
  nBoiteMessage(*caller, L"a", 0x40, nullptr, window, nullptr, nullptr);
  ASSERT_EQ(vm.pushed.size(), 5u);
  EXPECT_EQ(vm.pushed[1], L"Orders");
  window->TitreIcones().sTitre.Affecte(L"Plain title");
  vm.pushed.clear();
  nBoiteMessage(*caller, L"a", 0x40, nullptr, window, nullptr, nullptr);
  EXPECT_EQ(vm.pushed[1], L"Plain title");
  window->nLibereReference();
}

TEST_F(MessageBoxTest, AWindowShownInsideAnInternalWindowControlDoesNotBecomeCurrent) {
  auto* window = new CFenetre(true);
  for (const int32_t hosted : {0, 1}) {
    window->Ouverture().nMotHebergement = hosted;
    vm.current = nullptr;
    nBoiteMessage(*caller, L"a", 0x40, nullptr, window, nullptr, nullptr);
    EXPECT_EQ(vm.current == window, hosted == 0) << hosted;
    EXPECT_NE(gpclContexteApplication->pclGetFenetreEnCours(), window);
  }
  window->nLibereReference();
}

TEST_F(MessageBoxTest, ALongTextIsCutAndTheOneShotOwnerIsUsedOnce) {
  const std::wstring text(5000, L'x');
  HWND owner = GetDesktopWindow();
  gpclContexteApplication->SetProprietaireBoite(owner, 0);
  Show(text.c_str(), 0x40);
  EXPECT_EQ(vm.pushed[2].size(), 4096u);
  EXPECT_EQ(gpclContexteApplication->hGetProprietaireBoite(), nullptr);
}

TEST_F(MessageBoxTest, AWindowThatAnswersNothingUsableGivesZero) {
  vm.answer = 0;
  EXPECT_EQ(Show(L"a", 0x40), 0);
  vm.opens = false;
  gpclContexteApplication->SetBoitesPropres(1);
  EXPECT_EQ(pclCreeBoiteMessage(&vm, L"", L"", 0x40, nullptr), ox::kBoiteNonAffichee);
  gpclContexteApplication->SetBoitesPropres(0);
  EXPECT_EQ(pclCreeBoiteMessage(&vm, L"", L"", 0x40, nullptr), ox::kBoiteNonAffichee);
  EXPECT_EQ(pclCreeBoiteMessage(nullptr, L"", L"", 0x40, nullptr), ox::kBoiteNonAffichee);
}

TEST_F(MessageBoxTest, AHostHookAnswersBeforeAnythingElseAndLearnsEveryOutcome) {
  Hook hook;
  gpclContexteApplication->SetCrochetBoites(&hook);
  hook.answers = true;
  hook.answer = 7;
  caller->sTitreBoiteEnAttente.Affecte(L"Pending");
  EXPECT_EQ(Show(L"a", 0x34), 7);
  EXPECT_TRUE(vm.pushed.empty());
  EXPECT_EQ(hook.codes, std::vector<int32_t>{0x34});
  EXPECT_FALSE(caller->sTitreBoiteEnAttente.bVide());  // nothing else happened
  EXPECT_TRUE(hook.outcomes.empty());

  hook.answers = false;
  EXPECT_EQ(Show(L"a", 0x40), 6);
  ASSERT_EQ(hook.outcomes.size(), 1u);
  EXPECT_EQ(hook.outcomes[0], std::make_pair(0x40u, 6));
  gpclContexteApplication->SetCrochetBoites(nullptr);
}

TEST_F(MessageBoxTest, AControlsMessageTakesTheSameRoad) {
  ASSERT_NE(ox::gpfnBoiteMessageChamp, nullptr);
  EXPECT_EQ(ox::gpfnBoiteMessageChamp(L"From a control", 0x30, nullptr, nullptr, &vm, nullptr), 6);
  ASSERT_EQ(vm.pushed.size(), 5u);
  EXPECT_EQ(vm.pushed[2], L"From a control");
  EXPECT_EQ(vm.pushed[3], L"4");  // a warning
  // A control's help message carries its own title.
  vm.pushed.clear();
  EXPECT_EQ(ox::gpfnBoiteMessageChamp(L"Help", 0x40, nullptr, nullptr, &vm, L"Help title"), 6);
  ASSERT_EQ(vm.pushed.size(), 5u);
  EXPECT_EQ(vm.pushed[1], L"Help title");
}

TEST_F(MessageBoxTest, YesNoCancelMapsTheButtons) {
  for (auto [button, expected] : {std::pair{6, 1}, {7, 0}, {2, 2}, {1, 2}}) {
    vm.answer = button;
    EXPECT_EQ(nBoiteMessageOuiNonAnnuler(*caller, L"?", 0x33), expected);
  }
}

TEST_F(MessageBoxTest, TheMessageFunctionsJoinTheFurtherArgumentsOneALine) {
  vm.further.emplace_back(L"42");
  vm.further.emplace_back(L"abc");
  const wchar_t* message = L"Saved";
  std::vector<void*> arguments = {&message};
  EXPECT_EQ(Call(1, 1, arguments), 0);
  ASSERT_EQ(vm.pushed.size(), 5u);
  EXPECT_EQ(vm.pushed[2], L"Saved\r\n42\r\nabc");
  EXPECT_EQ(vm.pushed[3], L"0");  // information

  // Function 7 syntax 1 with false: No is the default; Yes answers true, anything else false.
  vm.pushed.clear();
  vm.further.clear();
  int32_t no = 0;
  arguments = {&no, &message};
  vm.answer = 6;
  EXPECT_EQ(Call(7, 1, arguments), 0);
  EXPECT_EQ(vm.pushed[4], L"2");
}

TEST_F(MessageBoxTest, AnArgumentThatCannotBecomeTextShowsNoBox) {
  vm.further.emplace_back(L"first");
  vm.further.emplace_back(7);  // no conversion to text is bound here
  const wchar_t* message = L"Saved";
  EXPECT_EQ(Call(1, 1, {&message}), 0);
  EXPECT_TRUE(vm.pushed.empty());
  CXError* error = caller->pclGetErreur();
  EXPECT_EQ(error->nIdentifiant, 10009u);
}

TEST_F(MessageBoxTest, TheNextWindowTitleIsKeptForTheNextWindow) {
  const wchar_t* title = L"Orders";
  EXPECT_EQ(Call(97, 1, {&title}), 0);
  EXPECT_STREQ(caller->sTitreFenetreEnAttente.pszOuVide(), L"Orders");
}

TEST_F(MessageBoxTest, ADialogBoxFormatsItsTextsAndGoesToTheHook) {
  Hook hook;
  gpclContexteApplication->SetCrochetBoites(&hook);
  hook.answers = true;
  hook.answer = 2;
  const wchar_t* message = L"Replace %1?";
  OXMOT noValue = 0;
  // Function 284 syntax 2: a message and a value, the two host buttons.
  EXPECT_EQ(Call(284, 2, {&message, &noValue}), 0);
  EXPECT_EQ(hook.codes, std::vector<int32_t>{CCrochetBoites::kDialogue});
  // The message and each of the two buttons were formatted by the VM's function 0x51 of family 0.
  EXPECT_EQ(vm.family, 0);
  EXPECT_EQ(vm.number, 0x51);
  ASSERT_EQ(vm.pushed.size(), 3u);
  EXPECT_EQ(vm.pushed[0], L"Replace %1?");
  gpclContexteApplication->SetCrochetBoites(nullptr);
}

// An array or a list of values of the VM: a missing element is none, an empty one a value without content.
class FakeArray final : public IObjetTableauVM {
 public:
  std::vector<std::optional<std::wstring>> elements;
  int32_t OXSTDCALL nAjouteReference() override { return 2; }
  int32_t OXSTDCALL nLibereReference() override { return 1; }
  int32_t OXSTDCALL nNombreElements() override { return static_cast<int32_t>(elements.size()); }
  OXBOOL OXSTDCALL bGetElement(int32_t index, CValeur* value) override {
    if (index < 0 || index >= nNombreElements() || !elements[size_t(index)]) return 0;
    if (!elements[size_t(index)]->empty()) value->SetChaine(elements[size_t(index)]->c_str());
    return 1;
  }
};

TEST_F(MessageBoxTest, ADialogBoxTakesItsButtonsFromAnArrayOrAListOfValues) {
  ox::test::Allocateur();  // the buttons' captions are strings of the VM
  Hook hook;
  gpclContexteApplication->SetCrochetBoites(&hook);
  hook.answers = true;
  hook.answer = 3;
  FakeArray buttons;
  buttons.elements = {L"Keep", std::nullopt, L""};
  const wchar_t* message = L"Which copy?";
  OXMOT array = reinterpret_cast<OXMOT>(static_cast<IObjetTableauVM*>(&buttons));
  uint64_t list = reinterpret_cast<uintptr_t>(static_cast<IObjetTableauVM*>(&buttons));
  int32_t first = 2, cancel = 1;
  const wchar_t* icon = L"@2";
  // Syntaxes 2 to 4 and 8 take an array, 5 to 7 and 9 a list: each shows one button an element, in order.
  const std::vector<std::pair<int32_t, std::vector<void*>>> calls = {
      {2, {&message, &array}},
      {3, {&message, &array, &first}},
      {4, {&message, &array, &first, &cancel}},
      {8, {&message, &array, &first, &cancel, &icon}},
      {5, {&message, &list}},
      {6, {&message, &list, &first}},
      {7, {&message, &list, &first, &cancel}},
      {9, {&message, &list, &first, &cancel, &icon}},
  };
  for (const auto& [syntax, arguments] : calls) {
    vm.pushed.clear();
    hook.codes.clear();
    EXPECT_EQ(Call(265, syntax, arguments), 0) << syntax;
    EXPECT_EQ(hook.codes, std::vector<int32_t>{CCrochetBoites::kDialogue}) << syntax;
    // The message, then each button's caption, went through the VM's formatting.
    EXPECT_EQ(vm.pushed, (std::vector<std::wstring>{L"Which copy?", L"Keep", L"<NULL>", L"<Empty>"})) << syntax;
  }
  // No array, or an empty one: the two host buttons.
  OXMOT none = 0;
  vm.pushed.clear();
  EXPECT_EQ(Call(265, 2, {&message, &none}), 0);
  EXPECT_EQ(vm.pushed.size(), 3u);
  gpclContexteApplication->SetCrochetBoites(nullptr);
}

// Function 284 syntax 2 with an array third (type 0x1022): one button an element, then the default, cancel and icon
// arguments; an empty array gives the two host buttons.
TEST_F(MessageBoxTest, AnInputBoxTakesItsButtonsFromAnArrayGivenThird) {
  ox::test::Allocateur();  // the buttons' captions are strings of the VM
  Hook hook;
  gpclContexteApplication->SetCrochetBoites(&hook);
  hook.answers = true;
  hook.answer = 2;
  FakeArray buttons;
  buttons.elements = {L"Keep", L"Drop", L"Merge"};
  // An array's value holds its object; no converter knows its type, so it is written in place.
  const auto setArray = [](CValeur& value, IObjetTableauVM* array) {
    value.FixeType(0x1022);
    memcpy(value.pZone(), &array, sizeof array);  // NOLINT(bugprone-sizeof-expression): the pointer itself
  };
  const wchar_t* message = L"Which copy?";
  OXMOT noValue = 0;
  vm.further.reserve(3);  // no move may copy the array through a converter
  vm.further.resize(2);   // argument 2, the value, which the adapter reads itself, then the array
  setArray(vm.further[1], &buttons);
  vm.further.emplace_back(2);
  EXPECT_EQ(Call(284, 2, {&message, &noValue}), 0);
  EXPECT_FALSE(caller->pclGetErreur()->bEchec());
  EXPECT_EQ(hook.codes, std::vector<int32_t>{CCrochetBoites::kDialogue});
  EXPECT_EQ(vm.pushed, (std::vector<std::wstring>{L"Which copy?", L"Keep", L"Drop", L"Merge"}));

  FakeArray empty;
  setArray(vm.further[1], &empty);
  vm.pushed.clear();
  EXPECT_EQ(Call(284, 2, {&message, &noValue}), 0);
  EXPECT_EQ(vm.pushed.size(), 3u);
  gpclContexteApplication->SetCrochetBoites(nullptr);
}

TEST_F(MessageBoxTest, ADialogBoxOfAnUnknownIdentifierIsError10200) {
  uint64_t identifier = 0x123456789ull;
  EXPECT_EQ(Call(265, 1, {&identifier}), 0);
  EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 10200u);
  EXPECT_TRUE(vm.pushed.empty());
}

// The project's resources: blocks of compiled dialog descriptions (kind 9), each element a byte block.
class Resources final : public IRessourcesVM {
 public:
  std::vector<std::vector<uint8_t>> blocks;
  int released = 0;
  void OXSTDCALL Libere() override { ++released; }
  int32_t OXSTDCALL nNombre(int32_t kind) override {
    return kind == ox::kResourceDialogDescriptions ? static_cast<int32_t>(blocks.size()) : 0;
  }
  OXBOOL OXSTDCALL bLit(int32_t kind, int32_t index, ITampon* buffer) override {
    if (kind != ox::kResourceDialogDescriptions || index < 0 || index >= nNombre(kind)) return 0;
    const std::vector<uint8_t>& block = blocks[size_t(index)];
    buffer->Alloue(static_cast<uint32_t>(block.size()));
    if (!block.empty()) memcpy(buffer->pDonnees, block.data(), block.size());
    return 1;
  }
};

// A versioned block: its size (written when it closes), header size 12, version, lowest reader version.
class Block {
 public:
  Block(CFluxMemoire& stream, uint32_t version, uint32_t reader) : stream_(stream), start_(stream.nPosition()) {
    for (uint32_t word : {0u, 12u, version, reader}) stream.EcritEntier(word);
  }
  ~Block() {
    const uint32_t end = stream_.nPosition();
    stream_.Positionne(int32_t(start_), ox::kSeekFromStart);
    stream_.EcritEntier(end - start_);
    stream_.Positionne(int32_t(end), ox::kSeekFromStart);
  }

 private:
  CFluxMemoire& stream_;
  uint32_t start_;
};

struct Description {
  uint64_t identifier;
  const wchar_t* message;
  const wchar_t* button;
};

// A resource block listing the descriptions, each with one button; `reader` is the list's lowest reader version.
std::vector<uint8_t> DescriptionBlock(std::vector<Description> descriptions, uint32_t reader = 0) {
  CFluxMemoire stream;
  {
    Block list(stream, 0, reader);
    stream.EcritEntier(static_cast<uint32_t>(descriptions.size()));
    for (const Description& description : descriptions) {
      Block info(stream, 0, 0);
      stream.EcritEntier64(description.identifier);
      stream.EcritChaineUTF8(description.message, false);
      stream.EcritEntier(1);  // icon kind
      stream.EcritChaineUTF8(L"", false);
      stream.EcritEntier(0);  // cancel button
      stream.EcritEntier(0);  // default button
      stream.EcritEntier(1);
      Block button(stream, 0, 0);
      stream.EcritChaineUTF8(description.button, false);
      stream.EcritChaineUTF8(L"", false);
      stream.EcritEntier(1);
    }
  }
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

TEST_F(MessageBoxTest, ADialogBoxFindsItsCompiledDescriptionInTheProjectsResources) {
  Hook hook;
  gpclContexteApplication->SetCrochetBoites(&hook);
  hook.answers = true;
  hook.answer = 1;
  Resources resources;
  // Identifiers whose two 32-bit halves differ; the second block repeats the first identifier, which keeps its
  // first description.
  const uint64_t first = 0x1122334455667788ull, second = 0x99ull;
  resources.blocks = {DescriptionBlock({{first, L"From the first block", L"Keep"}}),
                      {},
                      DescriptionBlock({{first, L"A later copy", L"Lost"}, {second, L"From the second", L"Go"}})};
  vm.resources = &resources;
  vm.stamp = 41;
  struct Case {
    uint64_t identifier;
    std::vector<std::wstring> pushed;
  };
  for (const Case& c : {Case{first, {L"From the first block", L"Keep"}}, Case{second, {L"From the second", L"Go"}}}) {
    vm.pushed.clear();
    uint64_t identifier = c.identifier;
    Call(265, 1, {&identifier});
    EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 0u);
    EXPECT_EQ(vm.pushed, c.pushed);
  }
  EXPECT_EQ(resources.released, 1);  // read once for the project, the list released
  uint64_t unknown = 0x77;
  Call(265, 1, {&unknown});
  EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 10200u);

  // Another project: its resources are read again, and a block that needs a newer reader is error 10202, not a
  // missing description.
  caller->pclGetErreur()->Reinitialise();
  resources.blocks = {DescriptionBlock({{first, L"Newer", L"Keep"}}, 5)};
  vm.stamp = 42;
  vm.pushed.clear();
  uint64_t identifier = first;
  Call(265, 1, {&identifier});
  EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 10202u);
  EXPECT_TRUE(vm.pushed.empty());
  EXPECT_EQ(resources.released, 2);
  // A block cut short inside its header is error 10201.
  caller->pclGetErreur()->Reinitialise();
  resources.blocks = {{12, 0, 0}};
  vm.stamp = 43;
  Call(265, 1, {&identifier});
  EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 10201u);
  EXPECT_TRUE(vm.pushed.empty());
  vm.resources = nullptr;
  gpclContexteApplication->SetCrochetBoites(nullptr);
}

TEST_F(MessageBoxTest, ADialogBoxTakesOnlyASimpleValue) {
  CValeur object;
  object.SetType6F(nullptr);
  OXMOT value = reinterpret_cast<OXMOT>(&object);
  const wchar_t* message = L"Name?";
  EXPECT_EQ(Call(284, 2, {&message, &value}), 0);
  EXPECT_EQ(caller->pclGetErreur()->nIdentifiant, 10204u);
}

}  // namespace

namespace {

// Countdowns nest; finishing one puts its button's caption back only when it had read one.
TEST(BoxCountdown, FinishingRestoresTheCaptionItReadAndTheOuterCountdownGoesOn) {
  HWND button = CreateWindowW(L"BUTTON", L"OK (4 s)", WS_POPUP, 0, 0, 80, 24, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  CCompteRebours outer, inner;
  outer.Demarre(5000);
  inner.Demarre(5000);
  EXPECT_EQ(CCompteRebours::pclSommet(), &inner);
  inner.hBouton = button;  // found, but its caption not read yet
  inner.Termine();
  wchar_t caption[32] = {};
  GetWindowTextW(button, caption, 32);
  EXPECT_STREQ(caption, L"OK (4 s)");
  EXPECT_FALSE(inner.bEnCours());
  EXPECT_EQ(CCompteRebours::pclSommet(), &outer);
  outer.hBouton = button;
  outer.sTexteSauve.Affecte(L"OK");
  outer.Termine();
  GetWindowTextW(button, caption, 32);
  EXPECT_STREQ(caption, L"OK");
  EXPECT_EQ(CCompteRebours::pclSommet(), nullptr);
  DestroyWindow(button);
}

TEST(BoxCountdown, StoppingWithoutATimerStillPopsTheCountdownAndFinishingOnceNoneRunsChangesNothing) {
  CCompteRebours outer;
  outer.Demarre(5000);
  {
    CCompteRebours inner;
    inner.Demarre(5000);
    KillTimer(nullptr, inner.m_nMinuterie);
    inner.m_nMinuterie = 0;  // as when the system gave no timer
    inner.Arrete();
    EXPECT_EQ(CCompteRebours::pclSommet(), &outer);
  }
  EXPECT_EQ(CCompteRebours::pclSommet(), &outer);
  outer.Arrete();
  EXPECT_EQ(CCompteRebours::pclSommet(), nullptr);
  // Once no countdown runs, finishing one again leaves the button's caption as it now stands.
  HWND button = CreateWindowW(L"BUTTON", L"Close", WS_POPUP, 0, 0, 80, 24, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  outer.hBouton = button;
  outer.sTexteSauve.Affecte(L"OK");
  outer.Termine();
  wchar_t caption[32] = {};
  GetWindowTextW(button, caption, 32);
  EXPECT_STREQ(caption, L"Close");
  DestroyWindow(button);
}

}  // namespace
