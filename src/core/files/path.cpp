#include "core/files/path.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>
#include <new>
#include <string>
#include <utility>

namespace {
constexpr const wchar_t* kPrefixeUnc = L"\\\\?\\UNC\\";
constexpr int32_t kLongueurPrefixeUnc = 8;

bool bCommencePar(const wchar_t* texte, const wchar_t* debut, int32_t n) {
  return wcsncmp(texte, debut, size_t(n)) == 0;
}
}  // namespace

CChemin::Long* CChemin::pAlloueLong(int32_t capacite) {
  auto* bloc = static_cast<Long*>(std::malloc(sizeof(Long) + sizeof(wchar_t) * size_t(capacite)));
  if (!bloc) throw std::bad_alloc();
  bloc->nRef = 1;
  bloc->nCapacite = capacite;
  bloc->nLongueur = 0;
  bloc->texte[0] = L'\0';
  return bloc;
}

void CChemin::LibereLong(Long* bloc) {
  if (bloc && InterlockedDecrement(&bloc->nRef) == 0) std::free(bloc);
}

CChemin::CChemin(const wchar_t* texte) { Affecte(texte, -1); }

CChemin::CChemin(const CChemin& autre) : m_pLong(autre.m_pLong) {
  wmemcpy(m_szCourt, autre.m_szCourt, kLongueurCourte + 2);
  if (m_pLong) InterlockedIncrement(&m_pLong->nRef);
}

CChemin& CChemin::operator=(const CChemin& autre) {
  if (this == &autre) return *this;
  if (autre.m_pLong) InterlockedIncrement(&autre.m_pLong->nRef);
  LibereLong(m_pLong);
  m_pLong = autre.m_pLong;
  wmemcpy(m_szCourt, autre.m_szCourt, kLongueurCourte + 2);
  return *this;
}

CChemin::~CChemin() { LibereLong(m_pLong); }

int32_t CChemin::nLongueur() const { return m_pLong ? m_pLong->nLongueur : int32_t(wcslen(m_szCourt)); }

void CChemin::RendPropre(int32_t capacite) {
  if (capacite < m_pLong->nLongueur) capacite = m_pLong->nLongueur;
  if (m_pLong->nRef == 1 && m_pLong->nCapacite >= capacite) return;
  Long* bloc = pAlloueLong(capacite);
  bloc->nLongueur = m_pLong->nLongueur;
  wmemcpy(bloc->texte, m_pLong->texte, size_t(m_pLong->nLongueur) + 1);
  LibereLong(m_pLong);
  m_pLong = bloc;
}

void CChemin::PasseEnLong(int32_t capacite) {
  const int32_t longueur = int32_t(wcslen(m_szCourt));
  Long* bloc = pAlloueLong(capacite < longueur ? longueur : capacite);
  bloc->nLongueur = longueur;
  wmemcpy(bloc->texte, m_szCourt, size_t(longueur) + 1);
  m_pLong = bloc;
  m_szCourt[0] = L'\0';
}

void CChemin::Affecte(const wchar_t* texte, int32_t n) {
  if (texte == nullptr) texte = L"";
  if (texte == psz()) {
    if (n != -1) Tronque(n);
    return;
  }
  if (n == -1) n = int32_t(wcslen(texte));
  if (n <= kLongueurCourte) {
    // Units past the text's terminator are written as 0. The text may lie in the long form: it is copied before
    // that is let go.
    int32_t i = 0;
    for (; i < n && texte[i]; ++i) m_szCourt[i] = texte[i];
    for (; i <= n; ++i) m_szCourt[i] = L'\0';
    LibereLong(m_pLong);
    m_pLong = nullptr;
    return;
  }
  Long* bloc = pAlloueLong(n);
  int32_t i = 0;
  for (; i < n && texte[i]; ++i) bloc->texte[i] = texte[i];
  bloc->nLongueur = i;
  bloc->texte[i] = L'\0';
  LibereLong(m_pLong);
  m_pLong = bloc;
  m_szCourt[0] = L'\0';
}

void CChemin::Vide() {
  m_szCourt[0] = L'\0';
  LibereLong(m_pLong);
  m_pLong = nullptr;
}

void CChemin::Ajoute(const wchar_t* texte) {
  if (texte == nullptr) return;
  const int32_t n = int32_t(wcslen(texte));
  if (n == 0) return;
  const wchar_t* debut = psz();
  if (texte >= debut && texte <= debut + nLongueur()) {
    const CChemin copie(texte);
    Ajoute(copie.psz());
    return;
  }
  const int32_t ancienne = nLongueur();
  SetLongueur(ancienne + n);
  wmemcpy(pszTampon() + ancienne, texte, size_t(n) + 1);
}

void CChemin::AjouteAntiSlash() {
  const int32_t n = nLongueur();
  if (n == 0) return;
  const wchar_t dernier = psz()[n - 1];
  if (dernier != L'\\' && dernier != L'/') Ajoute(L"\\");
}

void CChemin::SetLongueur(int32_t n) {
  if (m_pLong) {
    RendPropre(n);
  } else if (n > kLongueurCourte) {
    PasseEnLong(n);
  } else {
    m_szCourt[n] = L'\0';
    return;
  }
  // The units between the old end and n belong to the caller; keep the block terminated meanwhile.
  if (n > m_pLong->nLongueur) m_pLong->texte[m_pLong->nLongueur] = L'\0';
  m_pLong->nLongueur = n;
  m_pLong->texte[n] = L'\0';
}

void CChemin::Tronque(int32_t n) {
  if (!m_pLong) {
    if (n >= 0 && n <= kLongueurCourte) m_szCourt[n] = L'\0';
    return;
  }
  if (n <= 0) {
    Vide();
    return;
  }
  RendPropre(n);
  if (n < m_pLong->nLongueur) m_pLong->nLongueur = n;
  m_pLong->texte[m_pLong->nLongueur] = L'\0';
}

wchar_t* CChemin::pszTampon() {
  if (!m_pLong) return m_szCourt;
  RendPropre(m_pLong->nLongueur);
  return m_pLong->texte;
}

bool CChemin::SetCheminComplet(const wchar_t* source) {
  // The source may be the object's own text or a part of it, which the system's answer would overwrite.
  if (source != nullptr && source >= psz() && source <= psz() + nLongueur()) {
    const std::wstring copie(source);
    Vide();  // the copy holds the text; this object gets a block of its own
    return SetCheminComplet(copie.c_str());
  }
  if (source == nullptr || source[0] == L'\0') {
    Vide();
    return false;
  }
  int32_t taille = kLongueurCourte;
  DWORD resultat = 0;
  for (;;) {
    SetLongueur(taille);
    resultat = GetFullPathNameW(source, DWORD(taille) + 1, pszTampon(), nullptr);
    // Too small: the result is the size needed, terminator included.
    if (resultat <= DWORD(taille)) break;
    taille = int32_t(resultat);
  }
  if (resultat == 0) {
    Vide();
    return false;
  }
  // Back inline when it fits, so that short paths stay in the object.
  if (int32_t(resultat) <= kLongueurCourte && m_pLong) {
    Long* bloc = std::exchange(m_pLong, nullptr);
    wmemset(m_szCourt, L'\0', kLongueurCourte + 2);
    wmemcpy(m_szCourt, bloc->texte, resultat);
    LibereLong(bloc);
  } else {
    Tronque(int32_t(resultat));
  }
  if (nLongueur() <= kLongueurCourte || bCommencePar(psz(), kPrefixeLong, kLongueurPrefixeLong)) return true;
  const wchar_t* texte = psz();
  const bool reseau = texte[0] == L'\\' && texte[1] == L'\\';
  if (!reseau) {
    AjoutePrefixeLong(kLongueurPrefixeLong);
    return true;
  }
  // "\\server\share\..." becomes "\\?\UNC\server\share\...": a prefix put in front of the two backslashes
  // would name no file.
  const CChemin reste(texte + 2);
  Affecte(kPrefixeUnc, kLongueurPrefixeUnc);
  Ajoute(reste.psz());
  return true;
}

void CChemin::AjoutePrefixeLong(int32_t nombre) {
  if (nombre <= 0) return;
  if (nombre > kLongueurPrefixeLong) nombre = kLongueurPrefixeLong;
  if (!m_pLong) {
    // Without a long form, the path becomes the prefix's characters alone.
    PasseEnLong(nombre);
    wmemcpy(m_pLong->texte, kPrefixeLong, size_t(nombre));
    m_pLong->nLongueur = nombre;
    m_pLong->texte[nombre] = L'\0';
    return;
  }
  const int32_t longueur = m_pLong->nLongueur;
  RendPropre(longueur + nombre);
  wmemmove(m_pLong->texte + nombre, m_pLong->texte, size_t(longueur) + 1);
  wmemcpy(m_pLong->texte, kPrefixeLong, size_t(nombre));
  m_pLong->nLongueur = longueur + nombre;
}
