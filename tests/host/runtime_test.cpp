// What the stand-in VM answers to the library's description requests and event calls, and the typed values that
// the host fills.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/error.h>
#include <ox220obj/value.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_string.h>
#include <ox220obj/vm_window_object.h>
#include <ox220obj/window_description_request.h>

#include "host.h"
#include "runtime/host_runtime.h"
#include "support/leak_check.h"

namespace ox::host::test {
namespace {

// Calls the host's runtime the way the library would and checks what it answers and what it
// records. A description test registers bytes under a name, sends a filled request, then compares
// the buffer, the output fields and the list of requests seen. Event, window object and lock
// window tests follow the same pattern: install something, call through the VM interface, read the
// record back. These registries belong to the host and outlive a single test, so the tests clear
// what they rely on. The comma expression gives the leak counter registration a value, so it runs
// during static initialisation.
const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

// A request as the library fills it for an ordinary window.
struct Request {
  // The request points into this same object (buffer, text, firstWord, codeContext), so it must
  // not be copied or moved: a copy would still send its answers to the original.
  explicit Request(const wchar_t* name, int32_t kind = kOrdinaryWindow) {
    fields.nTaille = sizeof fields;
    fields.pszNom = name;
    fields.nGenre = kind;
    fields.pclTampon = &buffer;
    fields.nDrapeaux = ox::kRequestOrdinary;
    fields.pnPremierMot = &firstWord;
    fields.pTexte = text;
    fields.pnContexteCode = &codeContext;
  }
  // Null means the description was delivered; otherwise the answer is an error object that
  // ReadError can take apart.
  CXError* Send() { return Runtime()->pclChercheDescription(&fields); }

  DemandeDescription fields{};
  HostBuffer buffer;
  // Starts at -1, and codeContext at 1, so that a 0 written by the runtime can be told from an
  // output it never touched.
  int32_t firstWord = -1;
  wchar_t text[ox::kDescriptionTextCapacity] = {};
  OXMOT codeContext = 1;
};

class Descriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared on entry as well as on exit, because the request list is not emptied by TearDown and
    // another test's entries would upset the counts.
    ClearDescriptions();
    ClearDescriptionRequests();
  }
  void TearDown() override { ClearDescriptions(); }
};

TEST_F(Descriptions, AKnownNameFillsTheBufferAndTheOutputsWhateverItsCase) {
  const std::vector<uint8_t> bytes = {2, 0, 0, 0, 7, 0, 6, 0};
  RegisterDescription(L"Order", bytes);
  Request request(L"ORDER");
  EXPECT_EQ(request.Send(), nullptr);
  EXPECT_EQ(request.buffer.Bytes(), bytes);
  EXPECT_EQ(request.firstWord, 0);
  EXPECT_EQ(request.codeContext, 0u);
  EXPECT_EQ(Runtime()->nGetIdentification(), kRequesterIdentification);
}

TEST_F(Descriptions, RefusalsCarryTheCodeTheLibraryTests) {
  RegisterDescription(L"Pane", {1, 2, 3}, kInternalWindow);
  struct Case {
    const wchar_t* name;
    int32_t kind;
    DescriptionAnswer code;
  };
  // The first two have no registration to find. The third name is registered, but as an internal
  // window, so asking for an ordinary one gives the separate code kFoundOtherKind.
  for (const Case& c : {Case{L"Missing", kOrdinaryWindow, DescriptionAnswer::kNotFound},
                        Case{L"", kOrdinaryWindow, DescriptionAnswer::kNotFound},
                        Case{L"Pane", kOrdinaryWindow, DescriptionAnswer::kFoundOtherKind}}) {
    Request request(c.name, c.kind);
    const CXError* answer = request.Send();
    ASSERT_NE(answer, nullptr) << "name \"" << std::string(c.name, c.name + wcslen(c.name)) << "\"";
    const ErrorReport report = ReadError(answer);
    EXPECT_EQ(report.number, static_cast<uint32_t>(c.code));
    EXPECT_NE(report.message.find(c.name), std::wstring::npos);
    EXPECT_EQ(request.buffer.nTaille, 0u) << "nothing is written for a refusal";
  }
  // The same entry asked for with its own kind is delivered, which shows that the kind alone
  // caused the refusal above.
  Request internal(L"pane", kInternalWindow);
  EXPECT_EQ(internal.Send(), nullptr);
  EXPECT_EQ(internal.buffer.nTaille, 3u);
}

TEST_F(Descriptions, TheAlternateNameServesWhenTheNameIsEmptyAndEveryRequestIsRecorded) {
  RegisterDescription(L"Order", {9});
  Request request(nullptr);
  // The name is null here, so the lookup depends on this field together with the
  // kRequestAlternateName flag.
  request.fields.pszNomAlternatif = L"Order";
  request.fields.nDrapeaux = ox::kRequestAlternateName;
  EXPECT_EQ(request.Send(), nullptr);
  Request missing(L"Other");
  EXPECT_NE(missing.Send(), nullptr);
  // A refused request is recorded too, in order of arrival, with found set to false.
  const std::vector<DescriptionRequest> seen = DescriptionRequests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].alternateName, L"Order");
  EXPECT_EQ(seen[0].flags, ox::kRequestAlternateName);
  EXPECT_TRUE(seen[0].found);
  EXPECT_EQ(seen[1].name, L"Other");
  EXPECT_FALSE(seen[1].found);
}

TEST_F(Descriptions, TheFallbackLookupServesByNameAndKind) {
  RegisterDescription(L"Order", {4, 5});
  HostBuffer buffer;
  // This entry takes name, kind and buffer as plain arguments instead of a request structure, but
  // keeps the same convention: null for success, and case ignored in the name.
  EXPECT_EQ(Runtime()->pclChercheDescriptionSecours(0, L"order", &buffer, kOrdinaryWindow, 0), nullptr);
  EXPECT_EQ(buffer.Bytes(), (std::vector<uint8_t>{4, 5}));
  EXPECT_NE(Runtime()->pclChercheDescriptionSecours(0, L"order", &buffer, kInternalWindow, 0), nullptr);
}

TEST_F(Descriptions, AShortRequestIsRefusedWithoutBeingRead) {
  DemandeDescription request{};
  // A size of 12 cannot cover the pointers a real request carries, so the runtime has to refuse on
  // the size alone. The other fields are all zero.
  request.nTaille = 12;
  EXPECT_NE(Runtime()->pclChercheDescription(&request), nullptr);
  EXPECT_NE(Runtime()->pclChercheDescription(nullptr), nullptr);
}

TEST(EventCode, RunsTheCodeOfTheObjectsEventAndRecordsEveryEvent) {
  ClearRaisedEvents();
  // The key packs two numbers: 5 in the upper 32 bits and 7 in the lower. The calls below pass the
  // lower half first, as (7, 5).
  constexpr uint64_t kButton = 0x0000000500000007ull;
  int clicks = 0;
  SetEventCode(kButton, 18, [&] { ++clicks; });
  IMachineVirtuelle* vm = Runtime();
  int marker = 0;
  vm->DebutAppel();
  // The current object is visible only between DebutAppel and FinAppel; after the latter
  // CurrentEventObject is null again.
  vm->SetObjetCourant(&marker);
  EXPECT_EQ(CurrentEventObject(), &marker);
  EXPECT_EQ(vm->nExecuteCodeChamp(7, 5, 18, 0, 0, 0, 0), 0);
  EXPECT_EQ(vm->nExecuteCodeChamp(7, 5, 161, 0, 0, 0, 0), 0);  // no code: recorded only
  vm->FinAppel();
  EXPECT_EQ(CurrentEventObject(), nullptr);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(RaisedEvents(), (std::vector<RaisedEvent>{{kButton, 18}, {kButton, 161}}));
  ClearEventCode(kButton);
  // With its code cleared the event still answers, but clicks stays at 1.
  vm->nExecuteCodeChamp(7, 5, 18, 0, 0, 0, 0);
  EXPECT_EQ(clicks, 1);
  ClearRaisedEvents();
}

TEST(EventCode, CodeMayForgetItselfWhileItRuns) {
  constexpr uint64_t kWindow = 42;
  std::string trace;
  SetEventCode(kWindow, 2, [&] {
    ClearEventCode(kWindow);
    trace += "ran";  // the callback is still alive: it runs from a copy
  });
  Runtime()->nExecuteCodeChamp(42, 0, 2, 0, 0, 0, 0);
  // The first run removed the code, so this call finds none and trace holds "ran" once, not twice.
  Runtime()->nExecuteCodeChamp(42, 0, 2, 0, 0, 0, 0);
  EXPECT_EQ(trace, "ran");
  ClearRaisedEvents();
}

TEST(WindowObjects, AWindowsObjectKeepsItsBindingAndEndUntilItsLastRelease) {
  ClearWindowObjects();
  const int32_t live = LiveWindowObjects();
  IObjetFenetreVM* object =
      Runtime()->pclCreeObjetFenetre(L"Order", static_cast<int32_t>(WindowObjectMode::kMain), 0, 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(LiveWindowObjects(), live + 1);
  int context = 0;
  EXPECT_NE(object->bLie(&context, 0), 0);
  object->Termine(kWindowObjectReleased);
  // Binding to null undoes the earlier binding, which is why the record ends with bound false.
  object->bLie(nullptr, 0);
  // nLibere answers the references that remain; at 0 the object is gone, while its record stays
  // readable below.
  EXPECT_EQ(object->nLibere(), 0);
  EXPECT_EQ(LiveWindowObjects(), live);
  const std::vector<WindowObjectRecord> records = WindowObjects();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].window, L"Order");
  EXPECT_EQ(records[0].mode, 1);
  EXPECT_FALSE(records[0].bound) << "the binding was undone";
  EXPECT_EQ(records[0].endCodes, std::vector<int32_t>{kWindowObjectReleased});
  EXPECT_TRUE(records[0].released);
  ClearWindowObjects();
}

TEST(HostLockWindow, TheLockWindowAnswersForTheUserAndOtherCallsAreLeftAlone) {
  IMachineVirtuelle* vm = Runtime();
  // The order matters: the result area first, then the parameters in order, then the call, whose 2
  // matches the two values pushed. Zero means the call succeeded.
  const auto Call = [vm](const wchar_t* window, HostValue& result) {
    HostValue name(window);
    HostValue project(L"Shop");
    vm->PrepareResultat(static_cast<CValeur*>(result.Raw()));
    vm->bEmpileParametre(static_cast<const CValeur*>(name.Raw()), nullptr);
    vm->bEmpileParametre(static_cast<const CValeur*>(project.Raw()), nullptr);
    return vm->nAppelleFonction(1, 1, 0, 2, nullptr);
  };
  // Without an answer the host has no lock window: the opening fails.
  SetLockWindow({});
  HostValue none;
  EXPECT_NE(Call(L"OmbrixLockApp", none), 0);

  std::wstring seen;
  SetLockWindow([&](const std::wstring& project) {
    seen = project;
    return true;
  });
  HostValue unlocked;
  EXPECT_EQ(Call(L"ombrixlockapp", unlocked), 0);
  EXPECT_EQ(unlocked.Read().text, L"1");
  EXPECT_EQ(seen, L"Shop");
  EXPECT_EQ(LockWindowRuns(), 1);

  // Another window opened the same way is not the lock window's business.
  HostValue other;
  EXPECT_EQ(Call(L"Orders", other), 0);
  // The call itself succeeds, but the result keeps type code 0 and the lock window's run count
  // does not move.
  EXPECT_EQ(other.Read().code, 0);
  EXPECT_EQ(LockWindowRuns(), 1);
  // The installed answer captures the local seen by reference, so it must be removed before this
  // test returns.
  SetLockWindow({});
}

TEST(HostValues, TextsAndIntegersReadBackThroughTheVmsConversion) {
  HostValue text(L"Envoyé");
  EXPECT_EQ(text.Read().code, static_cast<uint8_t>(TypeCode::kHeapTextW));
  EXPECT_EQ(text.Read().text, L"Envoyé");
  HostValue number(-42);
  EXPECT_EQ(number.Read().code, static_cast<uint8_t>(TypeCode::kInt32));
  EXPECT_EQ(number.Read().text, L"-42");
  HostValue empty;
  EXPECT_EQ(empty.Read().code, 0);
  text.Clear();
  EXPECT_EQ(text.Read().code, 0);
}

TEST(HostValues, ReadingTheStorageOfAVmStringHandsOverAReferenceOfItsOwn) {
  // The library reads a byte string's storage into a string of its own and releases that one when it is done;
  // the value must still hold its string afterwards, however often it is read.
  const int32_t before = LiveVmBlocks();
  {
    HostValue bytes(static_cast<uint16_t>(TypeCode::kVmBytes), L"picture");
    // The converter is an interface embedded in the value area, so its address is the start of the
    // area plus the field's offset.
    auto* converter = reinterpret_cast<IConvertisseurValeur*>(static_cast<uint8_t*>(bytes.Raw()) +
                                                              offsetof(DispositionValeur, pInterfaceConvertisseur));
    for (int round = 0; round < 3; ++round) {
      void* text = nullptr;
      ASSERT_EQ(converter->nLitStockage(&text), 0);
      ASSERT_NE(text, nullptr);
      // The header sits just before the bytes, hence index -1. The count is 2: the value's own
      // reference and the one just handed over. Releasing brings it back to 1, so a forgotten
      // release would show as 3 in the next round.
      EXPECT_EQ(static_cast<const EnteteChaineVM*>(text)[-1].nRef, 2);
      ReleaseVmStringReference(text);
    }
    EXPECT_EQ(LiveVmBlocks(), before + 1);
    EXPECT_EQ(bytes.Read().code, static_cast<uint8_t>(TypeCode::kVmBytes));
  }
  EXPECT_EQ(LiveVmBlocks(), before);
}

TEST(HostValues, ACopyTakesItsOwnTextAndTheSourcesConverter) {
  HostValue source(L"Sent");
  // The target starts as an integer, so the copy has to replace the type as well as the content.
  HostValue target(7);
  auto* converter = reinterpret_cast<IConvertisseurValeur*>(static_cast<uint8_t*>(source.Raw()) +
                                                            offsetof(DispositionValeur, pInterfaceConvertisseur));
  converter->CopieVers(static_cast<CValeur*>(target.Raw()));
  // Emptying the source first proves that the target does not lean on the source's text.
  source.Clear();
  EXPECT_EQ(target.Read().text, L"Sent");
  const wchar_t* view = nullptr;
  auto* copied = reinterpret_cast<IConvertisseurValeur*>(static_cast<uint8_t*>(target.Raw()) +
                                                         offsetof(DispositionValeur, pInterfaceConvertisseur));
  EXPECT_EQ(copied->nGetTexteW(&view), 0);
  EXPECT_STREQ(view, L"Sent");
}

}  // namespace
}  // namespace ox::host::test
