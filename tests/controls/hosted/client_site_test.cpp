// The client site that the library puts in a web component, asked as the component asks it: its interfaces, the
// ambient download control, the services and the URL actions that it refuses.
#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>
#include <mshtmhst.h>
#include <urlmon.h>

#include <thread>
#include <vector>

#include "controls/hosted/activex/client_site.h"
#include "core/system/windows_version.h"

namespace {

constexpr DISPID kAmbientDownloadControl = -5512;
constexpr DWORD kActiveXRun = 0x1200, kScriptRun = 0x1400, kJavaPermissions = 0x1C00;
constexpr BYTE kDisallow = 3;
constexpr BYTE kUnset = 0xEE;
// Images and videos downloaded; no scripts, Java or ActiveX controls run.
constexpr LONG kPicturesAndVideosOnly = 0x10 | 0x20 | 0x80 | 0x100 | 0x200;

// A site as the browser host makes it, with no host behind it: scripts are never allowed.
class ClientSite : public ::testing::Test {
 protected:
  void TearDown() override {
    for (CSiteClientActiveX* site : sites_) site->Release();
  }
  CSiteClientActiveX* Make(bool restricted) {
    sites_.push_back(new CSiteClientActiveX(restricted, nullptr));
    return sites_.back();
  }
  std::vector<CSiteClientActiveX*> sites_;
};

TEST_F(ClientSite, AnswersItsFourInterfacesAndNoOther) {
  CSiteClientActiveX* site = Make(true);
  struct Case {
    const IID* iid;
    void* expected;
  };
  const Case cases[] = {
      {&IID_IUnknown, static_cast<IOleClientSite*>(site)},
      {&IID_IOleClientSite, static_cast<IOleClientSite*>(site)},
      {&IID_IDispatch, static_cast<IDispatch*>(site)},
      {&IID_IServiceProvider, static_cast<IServiceProvider*>(site)},
      {&IID_IInternetSecurityManager, static_cast<IInternetSecurityManager*>(site)},
      {&IID_IDocHostUIHandler, nullptr},
      {&IID_IOleObject, nullptr},
  };
  for (const Case& c : cases) {
    void* got = reinterpret_cast<void*>(1);
    const HRESULT hr = site->QueryInterface(*c.iid, &got);
    EXPECT_EQ(got, c.expected);
    if (!c.expected) {
      EXPECT_EQ(hr, E_NOINTERFACE);
      continue;
    }
    EXPECT_EQ(hr, S_OK);
    // Every interface counts on the one count.
    EXPECT_EQ(static_cast<IUnknown*>(got)->Release(), 1u);
  }
  EXPECT_EQ(site->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(ClientSite, CountsItsReferencesOnOneCountAndGoesWithTheLast) {
  CSiteClientActiveX* site = new CSiteClientActiveX(false, nullptr);
  EXPECT_EQ(site->AddRef(), 1u) << "an add answers 1 whatever the count";
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(site->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
  EXPECT_EQ(dispatch->Release(), 2u);
  EXPECT_EQ(site->Release(), 1u);
  EXPECT_EQ(site->Release(), 0u);
}

// A component may take and drop the site from several threads at once: no reference is lost.
TEST_F(ClientSite, ReferencesTakenOnSeveralThreadsAtOnceAreAllCounted) {
  CSiteClientActiveX* site = Make(true);
  constexpr int kThreads = 8, kTurns = 200000;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([site] {
      for (int n = 0; n < kTurns; ++n) site->AddRef();
    });
  for (std::thread& thread : threads) thread.join();
  threads.clear();
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([site] {
      for (int n = 0; n < kTurns - 1; ++n) site->Release();
    });
  for (std::thread& thread : threads) thread.join();
  // One reference of each thread is left, and the fixture's own.
  for (int i = 0; i < kThreads; ++i) EXPECT_EQ(site->Release(), ULONG(kThreads - i));
}

TEST_F(ClientSite, TheAmbientDownloadControlOfARestrictedSiteAllowsPicturesAndVideosOnly) {
  VARIANT result;
  VariantInit(&result);
  result.vt = VT_BOOL;
  // Unrestricted: every member answers, and the result is left alone.
  EXPECT_EQ(Make(false)->Invoke(kAmbientDownloadControl, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr,
                                nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  CSiteClientActiveX* site = Make(true);
  EXPECT_EQ(
      site->Invoke(kAmbientDownloadControl, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr),
      S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, kPicturesAndVideosOnly);
  EXPECT_EQ(site->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  UINT count = 7;
  EXPECT_EQ(site->GetTypeInfoCount(&count), E_NOTIMPL);
}

TEST_F(ClientSite, AnyServiceAskedForTheSecurityManagerGetsTheSite) {
  CSiteClientActiveX* site = Make(true);
  struct Case {
    const GUID* service;
    const IID* iid;
    void* expected;
  };
  const Case cases[] = {
      {&IID_IInternetSecurityManager, &IID_IInternetSecurityManager, static_cast<IInternetSecurityManager*>(site)},
      {&IID_IOleObject, &IID_IInternetSecurityManager, static_cast<IInternetSecurityManager*>(site)},
      {&GUID_NULL, &IID_IUnknown, static_cast<IInternetSecurityManager*>(site)},
      {&IID_IOleClientSite, &IID_IServiceProvider, static_cast<IServiceProvider*>(site)},
      {&IID_IInternetSecurityManager, &IID_IOleClientSite, nullptr},
  };
  for (const Case& c : cases) {
    void* got = reinterpret_cast<void*>(1);
    const HRESULT hr = site->QueryService(*c.service, *c.iid, &got);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(hr, c.expected ? S_OK : E_NOINTERFACE);
    if (got) static_cast<IUnknown*>(got)->Release();
  }
}

TEST_F(ClientSite, ARestrictedSiteRefusesControlsAndScriptsButTheEmptyPagesOnRecentSystems) {
  const HRESULT kDefault = INET_E_DEFAULT_ACTION;
  struct Case {
    bool restricted;
    const wchar_t* url;
    DWORD action;
    HRESULT result;
    BYTE policy;
  };
  const HRESULT blank = bEstWindows8() ? kDefault : S_FALSE;
  const BYTE blankPolicy = bEstWindows8() ? kUnset : kDisallow;
  const Case cases[] = {
      {false, L"http://example.org/", kActiveXRun, kDefault, kUnset},
      {false, L"http://example.org/", kScriptRun, kDefault, kUnset},
      {true, L"http://example.org/", kActiveXRun, S_FALSE, kDisallow},
      {true, L"about:blank", kActiveXRun, S_FALSE, kDisallow},
      {true, L"http://example.org/", kScriptRun, S_FALSE, kDisallow},
      {true, L"about:blank", kScriptRun, blank, blankPolicy},
      {true, L"ABOUT:BLANK", kScriptRun, S_FALSE, kDisallow},
      {true, L"http://example.org/", kJavaPermissions, kDefault, kUnset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.restricted ? "restricted " : "open ") << c.action);
    BYTE policy = kUnset;
    EXPECT_EQ(Make(c.restricted)->ProcessUrlAction(c.url, c.action, &policy, sizeof policy, nullptr, 0, 0, 0),
              c.result);
    EXPECT_EQ(policy, c.policy);
  }
  // A policy buffer too small to hold the answer is left as it is.
  EXPECT_EQ(Make(true)->ProcessUrlAction(L"about:blank", kActiveXRun, nullptr, 0, nullptr, 0, 0, 0), S_FALSE);
  // Everything else is the system's default.
  DWORD zone = 0;
  EXPECT_EQ(Make(true)->MapUrlToZone(L"http://example.org/", &zone, 0), kDefault);
}

}  // namespace
