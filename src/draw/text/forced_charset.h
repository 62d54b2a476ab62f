// A scoped guard that draws plain ASCII texts with character set 0 under code page 936.
#ifndef DRAW_TEXT_FORCED_CHARSET_H_
#define DRAW_TEXT_FORCED_CHARSET_H_

class CStyleTexte;

namespace ox {
// Raised by the marked-up text drawer while it draws: nested guards then do nothing.
extern bool gbDessinTexteBalise;
}  // namespace ox

// While active, every font is made with character set 0 and the style's font is rebuilt for it; the
// application's flag makes nested guards do nothing.
class CJeuCaracteresForce {
 public:
  CJeuCaracteresForce(CStyleTexte* style, const wchar_t* text);
  ~CJeuCaracteresForce();
  CJeuCaracteresForce(const CJeuCaracteresForce&) = delete;
  CJeuCaracteresForce& operator=(const CJeuCaracteresForce&) = delete;
  bool bActif() const { return m_active; }

 private:
  bool m_active = false;
  CStyleTexte* m_style;
};

#endif  // DRAW_TEXT_FORCED_CHARSET_H_
