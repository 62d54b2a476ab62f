// A host program that runs the application without windows gets the status-bar messages through its callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "core/errors/error.h"
#include "functions/frame/function_table.h"

namespace {

struct Received {
  void* data;
  int32_t option;
  // A copy of the text, so that it can be compared after the callback has returned, whatever
  // becomes of the pointer it was given.
  std::wstring text;
};
std::vector<Received> gReceived;
void OXSTDCALL Receive(void* data, int32_t option, const wchar_t* text) {
  // A null text is recorded as "(null)", which keeps it distinct from the empty text that a
  // cleared message must deliver.
  gReceived.push_back({data, option, text != nullptr ? text : L"(null)"});
}

class HostStatusCallback : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    caller = static_cast<CObjetComposante*>(pclCreeObjetComposante());
    // The caller works in a context whose runtime is the fake one, and both are fixture members,
    // so they outlive the caller that TearDown destroys.
    context.pclVM = &vm;
    caller->pclSetContexteAppel(&context);
    gReceived.clear();
  }
  void TearDown() override {
    // The reverse of SetUp: the caller goes first, then the reference to the application context
    // that pclCree gave.
    caller->Detruit(1);
    gpclContexteApplication->nLibereReference();
  }
  int32_t Call(int32_t function, int32_t syntax, std::vector<void*> arguments) {
    const DescFonctions* record = ox::fn::pclDescriptionFonction(function);
    // Syntaxes are numbered from 1 but stored from 0, so Call(14, 2, ...) runs pSyntaxes[1]. Each
    // argument is the address of its value, which is why a text is passed as &text.
    return record->pSyntaxes[syntax - 1].pfnAdaptateur(&context, caller, arguments.data());
  }
  ox::testing::FakeRuntime vm;
  CContexteAppel context{};
  CObjetComposante* caller = nullptr;
};

TEST_F(HostStatusCallback, AMessageWithoutAWindowGoesToTheHostsCallbackWhileItIsSet) {
  int data = 0;
  gpclContexteApplication->SetRappelStatutHote(&Receive, &data);
  const wchar_t* text = L"Saving";
  // The callback is registered but not switched on: nothing goes.
  EXPECT_EQ(Call(14, 2, {&text}), 0);
  EXPECT_TRUE(gReceived.empty());

  gpclContexteApplication->SetRappelStatutHoteActif(1);
  EXPECT_EQ(Call(14, 2, {&text}), 0);
  EXPECT_EQ(Call(14, 1, {}), 0);
  ASSERT_EQ(gReceived.size(), 2u);
  EXPECT_EQ(gReceived[0].data, &data);
  EXPECT_EQ(gReceived[0].option, 1);
  EXPECT_EQ(gReceived[0].text, L"Saving");
  EXPECT_EQ(gReceived[1].text, L"");  // syntax 1 clears the message
  EXPECT_FALSE(caller->pclGetErreur()->bEchec());
}

}  // namespace
