// A buffer of characters that grows by steps while text is appended one character at a time.
#ifndef CORE_STRINGS_CHARACTER_BUFFER_H_
#define CORE_STRINGS_CHARACTER_BUFFER_H_

#include <stdint.h>

namespace ox {
inline constexpr int32_t kCharacterBufferStep = 1024;
}  // namespace ox

// Start, write position, capacity and limit: when the position reaches the limit, the buffer grows by 1,024
// characters, keeping one in reserve after the limit for the terminator. The text is always terminated.
class CTamponCaracteres {
 public:
  CTamponCaracteres() = default;
  CTamponCaracteres(const CTamponCaracteres&) = delete;
  CTamponCaracteres& operator=(const CTamponCaracteres&) = delete;
  ~CTamponCaracteres();

  void Ajoute(wchar_t c);
  const wchar_t* psz() const { return m_pszDebut ? m_pszDebut : L""; }
  int32_t nLongueur() const { return int32_t(m_pszPosition - m_pszDebut); }
  int32_t nCapacite() const { return m_nCapacite; }

 private:
  wchar_t* m_pszDebut = nullptr;
  wchar_t* m_pszPosition = nullptr;
  int32_t m_nCapacite = 0;
  wchar_t* m_pszLimite = nullptr;
};

#endif  // CORE_STRINGS_CHARACTER_BUFFER_H_
