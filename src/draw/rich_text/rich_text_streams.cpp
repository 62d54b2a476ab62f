/*
 * Feeds stored bytes to a rich-edit window and collects the bytes it writes, and converts text
 * between UTF-16 and a code page. Each stream's constructor puts its own address in the cookie,
 * which the static callback casts back to reach the buffer, so the object must stay in place while
 * the window streams.
 */
#include "draw/rich_text/rich_text_streams.h"

#include <string.h>

#include <algorithm>

namespace ox {

FluxEntrantRTF::FluxEntrantRTF(std::string_view octets) : m_octets(octets) {
  m_flux.dwCookie = reinterpret_cast<DWORD_PTR>(this);
  m_flux.pfnCallback = Lit;
}

DWORD CALLBACK FluxEntrantRTF::Lit(DWORD_PTR cookie, LPBYTE tampon, LONG demande, LONG* lu) {
  auto* flux = reinterpret_cast<FluxEntrantRTF*>(cookie);
  // A negative request counts as 0, and the last read is cut to what remains: with 10 bytes, 8 of
  // them read and 4096 asked, n is 2. The next call gives 0, which ends the stream.
  const size_t n = std::min(flux->m_octets.size() - flux->m_position, static_cast<size_t>(std::max<LONG>(demande, 0)));
  if (n) memcpy(tampon, flux->m_octets.data() + flux->m_position, n);
  flux->m_position += n;
  *lu = static_cast<LONG>(n);
  return 0;
}

FluxSortantRTF::FluxSortantRTF() {
  m_flux.dwCookie = reinterpret_cast<DWORD_PTR>(this);
  m_flux.pfnCallback = Ecrit;
}

DWORD CALLBACK FluxSortantRTF::Ecrit(DWORD_PTR cookie, LPBYTE tampon, LONG nombre, LONG* ecrit) {
  auto* flux = reinterpret_cast<FluxSortantRTF*>(cookie);
  if (nombre > 0) flux->m_octets.append(reinterpret_cast<const char*>(tampon), static_cast<size_t>(nombre));
  *ecrit = nombre;
  return 0;
}

std::string OctetsDepuisTexte(std::wstring_view texte, UINT nPageCode) {
  if (texte.empty()) return {};
  // The explicit length keeps a terminating zero out of the count.
  const int n =
      WideCharToMultiByte(nPageCode, 0, texte.data(), static_cast<int>(texte.size()), nullptr, 0, nullptr, nullptr);
  std::string octets(static_cast<size_t>(std::max(n, 0)), '\0');
  if (n > 0)
    WideCharToMultiByte(nPageCode, 0, texte.data(), static_cast<int>(texte.size()), octets.data(), n, nullptr, nullptr);
  return octets;
}

std::wstring TexteDepuisOctets(std::string_view octets, UINT nPageCode) {
  if (octets.empty()) return {};
  const int n = MultiByteToWideChar(nPageCode, 0, octets.data(), static_cast<int>(octets.size()), nullptr, 0);
  std::wstring texte(static_cast<size_t>(std::max(n, 0)), L'\0');
  if (n > 0) MultiByteToWideChar(nPageCode, 0, octets.data(), static_cast<int>(octets.size()), texte.data(), n);
  return texte;
}

}  // namespace ox
