// The content of a ".uml" file read through the function table: a project element file whose first element is a
// header that names the element holding the content.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "calls/function_calls.h"
#include "function_fixture.h"
#include "support/holders.h"

namespace ox::host::test {
namespace {

constexpr int32_t kUmlContent = 255;
constexpr uint8_t kBufferCode = 0x1C;

// Byte-by-byte builder of a project element file with one version block.
struct Bytes {
  std::vector<uint8_t> v;
  void u8(uint8_t x) { v.push_back(x); }
  void u16(uint16_t x) { u8(uint8_t(x)), u8(uint8_t(x >> 8)); }
  void u32(uint32_t x) { u16(uint16_t(x)), u16(uint16_t(x >> 16)); }
  void u64(uint64_t x) { u32(uint32_t(x)), u32(uint32_t(x >> 32)); }
  void text(const std::string& t) { v.insert(v.end(), t.begin(), t.end()); }
};

std::string Header(uint32_t version, uint32_t contentElement) {
  Bytes b;
  b.u32(version);
  b.text(std::string("Model\0Author\0", 13));
  b.u32(7);
  b.text(std::string("Note\0", 5));
  b.u32(contentElement);
  return std::string(b.v.begin(), b.v.end());
}

std::vector<uint8_t> ElementFile(const std::vector<std::string>& elements) {
  Bytes o;
  o.text(std::string("BRW\0", 4));
  o.u32(20);
  o.u32(0x20001);
  o.u16(0);
  o.u8(22);
  o.u8(0);
  o.u16(0);
  o.u16(0x409);
  o.u32(1);
  const uint32_t n = uint32_t(elements.size());
  o.u64(0);
  o.u32(53 + 13 * n);
  o.u32(0x00110000);
  o.u64(57);
  o.u64(0);
  o.u32(0x00108000);
  for (const uint16_t w : {22, 0, 475, 8, 0}) o.u16(w);
  o.text(std::string("BUILD-0001\0", 11));
  o.u32(n);
  for (const std::string& e : elements) o.u8(7), o.u32(uint32_t(e.size()));
  for (uint32_t i = 0; i < n; ++i) o.u64(0);
  for (const std::string& e : elements) o.text(e);
  return o.v;
}

class UmlContent : public LoadedFunctions {
 protected:
  void TearDown() override {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    LoadedFunctions::TearDown();
  }
  std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    {
      const ox::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      DWORD written = 0;
      WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
    }
    files_.push_back(path);
    return path;
  }
  CallResult Read(const std::wstring& path) { return functions->Call(kUmlContent, {Argument::Text(path, arg::kText)}); }
  std::vector<std::wstring> files_;
};

TEST_F(UmlContent, TheElementThatTheHeaderNamesIsTheContent) {
  const std::vector<uint8_t> file = ElementFile({Header(1, 2), "not this", "<model/>"});
  for (const wchar_t* name : {L"ox-model.uml", L"ox-model-capitals.UML"}) {
    const CallResult result = Read(Write(name, file));
    EXPECT_FALSE(result.Failed());
    EXPECT_EQ(result.value.code, kBufferCode) << name;
    EXPECT_EQ(result.value.text, L"<model/>") << name;
  }
}

TEST_F(UmlContent, AnotherExtensionAMissingFileOrABadHeaderGiveTheEmptyText) {
  const std::wstring cases[] = {
      Write(L"ox-model.xml", ElementFile({Header(1, 1), "<model/>"})),
      Write(L"ox-version0.uml", ElementFile({Header(0, 1), "<model/>"})),
      Write(L"ox-version-high.uml", ElementFile({Header(0x10000, 1), "<model/>"})),
      Write(L"ox-no-content.uml", ElementFile({Header(1, 0), "<model/>"})),
      Write(L"ox-past-the-end.uml", ElementFile({Header(1, 5), "<model/>"})),
      Write(L"ox-not-elements.uml", {'<', 'm', '/', '>'}),
      L"C:\\nowhere\\ox-missing.uml",
      L"",
  };
  for (const std::wstring& path : cases) {
    const CallResult result = Read(path);
    EXPECT_FALSE(result.Failed()) << path;
    EXPECT_NE(result.value.code, kBufferCode) << path;
    EXPECT_EQ(result.value.text, L"") << path;
  }
}

// A content element cut short by the end of the file is a read error of the file: it is reported, and the answer is
// the empty text.
TEST_F(UmlContent, AContentCutShortIsReportedAsTheFilesReadError) {
  std::vector<uint8_t> file = ElementFile({Header(1, 1), "<model>much more than what is left</model>"});
  file.resize(file.size() - 12);
  const CallResult result = Read(Write(L"ox-cut-short.uml", file));
  EXPECT_TRUE(result.Failed());
  EXPECT_NE(result.value.code, kBufferCode);
  EXPECT_EQ(result.value.text, L"");
  // The next good file reads without that error.
  const CallResult good = Read(Write(L"ox-whole.uml", ElementFile({Header(1, 1), "<model/>"})));
  EXPECT_FALSE(good.Failed());
  EXPECT_EQ(good.value.text, L"<model/>");
}

}  // namespace
}  // namespace ox::host::test
