// The fixture of end-to-end tests that call the library's language functions while a window's code runs: the
// function table, the interface objects of the controls and windows that a test looked at, and the references that
// calls handed back, all released after the test.
#ifndef TESTS_HOST_AUTHORING_RUNNING_CODE_FIXTURE_H_
#define TESTS_HOST_AUTHORING_RUNNING_CODE_FIXTURE_H_

#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "calls/function_calls.h"
#include "host/authoring/authored_window_fixture.h"

namespace ox::authoring {

// The VM holds a control by the second table of its interface object.
inline IReferenceChamp* ReferenceOf(void* face) {
  return reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
}

// The lines of a text that separates them with CR LF, as a list's text property gives its rows; none for the empty
// text.
inline std::vector<std::wstring> LinesOf(const std::wstring& all) {
  std::vector<std::wstring> lines;
  if (all.empty()) return lines;
  size_t start = 0;
  for (size_t end; (end = all.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
    lines.push_back(all.substr(start, end - start));
  lines.push_back(all.substr(start));
  return lines;
}

class RunningCodeTest : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    functions = std::make_unique<host::Functions>(TheHost().Library());
    ASSERT_TRUE(functions->Ready());
  }
  void TearDown() override {
    host::SetRunningObject(nullptr);
    for (IReferenceChamp* reference : held) reference->nLibere();
    for (void* face : faces) TheHost().Module()->LibereObjet(face);
    functions.reset();
    AuthoredWindowTest::TearDown();
  }
  // The interface object of the control or window of a native window; the test releases it.
  void* Face(HWND hwnd) {
    void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(hwnd));
    if (face != nullptr) faces.push_back(face);
    return face;
  }
  // Makes the code of the control or window of that native window the running code.
  void RunIn(HWND hwnd) { host::SetRunningObject(Face(hwnd)); }
  // The reference that a call handed back; the test releases it.
  IReferenceChamp* Keep(const host::CallResult& result) {
    auto* reference = static_cast<IReferenceChamp*>(const_cast<void*>(result.pointer));
    if (reference != nullptr) held.push_back(reference);
    return reference;
  }

  std::unique_ptr<host::Functions> functions;
  std::vector<IReferenceChamp*> held;
  std::vector<void*> faces;
};

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_RUNNING_CODE_FIXTURE_H_
