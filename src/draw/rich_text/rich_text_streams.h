// The bytes that a rich-edit window reads in (EM_STREAMIN) or writes out (EM_STREAMOUT). Each stream carries its
// own record to the window's callback, so that streams of several windows and threads never share one.
#ifndef DRAW_RICH_TEXT_RICH_TEXT_STREAMS_H_
#define DRAW_RICH_TEXT_RICH_TEXT_STREAMS_H_

#include <windows.h>

#include <richedit.h>

#include <string>
#include <string_view>

namespace ox {
// The bytes handed to the window, at most what it asks for at each call; they must outlive the stream.
class FluxEntrantRTF {
 public:
  explicit FluxEntrantRTF(std::string_view octets);
  FluxEntrantRTF(const FluxEntrantRTF&) = delete;
  FluxEntrantRTF& operator=(const FluxEntrantRTF&) = delete;
  // The EM_STREAMIN lParam.
  LPARAM lParam() { return reinterpret_cast<LPARAM>(&m_flux); }
  size_t nLus() const { return m_position; }

 private:
  static DWORD CALLBACK Lit(DWORD_PTR cookie, LPBYTE tampon, LONG demande, LONG* lu);
  std::string_view m_octets;
  size_t m_position = 0;
  EDITSTREAM m_flux{};
};

// The bytes that the window writes, appended in order.
class FluxSortantRTF {
 public:
  FluxSortantRTF();
  FluxSortantRTF(const FluxSortantRTF&) = delete;
  FluxSortantRTF& operator=(const FluxSortantRTF&) = delete;
  // The EM_STREAMOUT lParam.
  LPARAM lParam() { return reinterpret_cast<LPARAM>(&m_flux); }
  const std::string& octets() const { return m_octets; }

 private:
  static DWORD CALLBACK Ecrit(DWORD_PTR cookie, LPBYTE tampon, LONG nombre, LONG* ecrit);
  std::string m_octets;
  EDITSTREAM m_flux{};
};

// A text as the bytes of a code page, and back.
std::string OctetsDepuisTexte(std::wstring_view texte, UINT nPageCode);
std::wstring TexteDepuisOctets(std::string_view octets, UINT nPageCode);
}  // namespace ox

#endif  // DRAW_RICH_TEXT_RICH_TEXT_STREAMS_H_
