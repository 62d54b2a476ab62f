// CChemin: a file path. Paths of up to 260 characters (the classic limit) live inside the object; a longer
// one moves to a shared, copy-on-write block, so that copying a long path costs one reference.
#ifndef CORE_FILES_PATH_H_
#define CORE_FILES_PATH_H_

#include <stdint.h>

class CChemin {
 public:
  // The longest path kept inside the object.
  static constexpr int32_t kLongueurCourte = 260;
  static constexpr const wchar_t* kPrefixeLong = L"\\\\?\\";
  static constexpr int32_t kLongueurPrefixeLong = 4;

  CChemin() = default;
  explicit CChemin(const wchar_t* texte);
  CChemin(const CChemin& autre);
  CChemin& operator=(const CChemin& autre);
  ~CChemin();

  const wchar_t* psz() const { return m_pLong ? m_pLong->texte : m_szCourt; }
  int32_t nLongueur() const;
  bool bVide() const { return nLongueur() == 0; }
  bool bLong() const { return m_pLong != nullptr; }

  // Replaces the path by the first n units of the text (-1: all of it).
  void Affecte(const wchar_t* texte, int32_t n = -1);
  void Vide();
  void Ajoute(const wchar_t* texte);
  // Appends '\' unless the path is empty or already ends with '\' or '/'.
  void AjouteAntiSlash();
  // Makes room for n characters and sets the length; the caller fills the new units (`pszTampon`).
  void SetLongueur(int32_t n);
  void Tronque(int32_t n);
  wchar_t* pszTampon();
  // The absolute form of the source; above 260 characters it gets the extended-length prefix, "\\?\" for
  // a drive path and "\\?\UNC\" in place of the two backslashes of a network path. False (and an empty
  // path) when the system cannot make it absolute.
  bool SetCheminComplet(const wchar_t* source);
  // Puts the first `nombre` characters of "\\?\" in front of the path.
  void AjoutePrefixeLong(int32_t nombre = kLongueurPrefixeLong);

 private:
  // The long form: a counted block, copied before it is changed when shared.
  struct Long {
    volatile long nRef;
    int32_t nCapacite;
    int32_t nLongueur;
    wchar_t texte[1];
  };
  static Long* pAlloueLong(int32_t capacite);
  static void LibereLong(Long* bloc);
  // Makes the long form this object's own, with room for `capacite` characters.
  void RendPropre(int32_t capacite);
  void PasseEnLong(int32_t capacite);

  wchar_t m_szCourt[kLongueurCourte + 2] = {};
  Long* m_pLong = nullptr;
};

#endif  // CORE_FILES_PATH_H_
