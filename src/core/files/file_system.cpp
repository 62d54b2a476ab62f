#include "core/files/file_system.h"

#include <cwchar>
#include <cwctype>

#include "core/files/error_mode.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

bool bLitAttributs(const wchar_t* chemin, DWORD* attributs, DWORD* erreurSysteme) {
  const ox::QuietFileErrors quiet;
  const DWORD lus = GetFileAttributesW(chemin ? chemin : L"");
  const DWORD erreur = GetLastError();
  if (attributs) *attributs = lus;
  if (erreurSysteme) *erreurSysteme = erreur;
  return lus != INVALID_FILE_ATTRIBUTES;
}

bool bCheminExiste(const wchar_t* chemin) { return bLitAttributs(chemin, nullptr, nullptr); }

bool bFichierExiste(const wchar_t* chemin) {
  DWORD attributs = 0;
  return chemin != nullptr && bLitAttributs(chemin, &attributs, nullptr) && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

bool bLitFichierEntier(const wchar_t* chemin, std::vector<uint8_t>& octets, int64_t nTailleMax) {
  if (!chemin) return false;
  const ox::QuietFileErrors quiet;
  const ox::FileHandle fichier(
      CreateFileW(chemin, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!fichier) return false;
  LARGE_INTEGER taille{};
  if (!GetFileSizeEx(fichier.get(), &taille) || taille.QuadPart <= 0 || taille.QuadPart >= nTailleMax) return false;
  octets.resize(size_t(taille.QuadPart));
  DWORD nLus = 0;
  return ReadFile(fichier.get(), octets.data(), DWORD(octets.size()), &nLus, nullptr) && nLus == octets.size();
}

bool bRepertoireExiste(const wchar_t* chemin) {
  DWORD attributs = 0;
  return bLitAttributs(chemin, &attributs, nullptr) && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

bool bSupprimeFichier(const wchar_t* chemin) {
  const ox::QuietFileErrors quiet;
  return DeleteFileW(chemin) != FALSE;
}

bool bCreeRepertoire(const wchar_t* chemin) {
  if (chemin == nullptr || chemin[0] == L'\0') return false;
  SECURITY_ATTRIBUTES securite{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
  const ox::QuietFileErrors quiet;
  wchar_t travail[ox::kTailleCheminTravail];
  CopieTexteN(travail, ox::kTailleCheminTravail, chemin, ox::kTailleCheminTravail - 1);
  SupprimeSeparateursFinaux(travail);

  wchar_t* niveau = wcschr(travail + 1, L'\\');
  if (niveau != nullptr) {
    if (niveau[-1] == L':') {
      niveau = wcschr(niveau + 1, L'\\');  // the drive root is no folder to make
    } else if (niveau == travail + 1 && travail[0] == L'\\') {
      // A network path: the server is no folder, so the first level examined is the share with its server.
      wchar_t* apresServeur = wcschr(niveau + 1, L'\\');
      if (apresServeur == nullptr) return false;
      niveau = wcschr(apresServeur + 1, L'\\');
    }
    for (; niveau != nullptr; niveau = wcschr(niveau + 1, L'\\')) {
      *niveau = L'\0';
      if (!bCheminExiste(travail) && !CreateDirectoryW(travail, &securite) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return false;
      }
      *niveau = L'\\';
    }
  }
  if (CreateDirectoryW(chemin, &securite)) return true;
  return GetLastError() == ERROR_ALREADY_EXISTS && bRepertoireExiste(chemin);
}

bool bRepertoireTemporaire(wchar_t* buffer) {
  const DWORD longueur = GetTempPathW(MAX_PATH, buffer);
  return longueur >= 1 && longueur <= MAX_PATH;
}

bool bNomFichierTemporaire(wchar_t* sortie, const wchar_t* prefixe) {
  wchar_t dossier[MAX_PATH + 1];
  if (!bRepertoireTemporaire(dossier)) return false;
  if (!bCheminExiste(dossier) && !bCreeRepertoire(dossier)) return false;
  const ox::QuietFileErrors quiet;
  return GetTempFileNameW(dossier, prefixe ? prefixe : L"", 0, sortie) != 0;
}

UINT nTypeLecteur(const wchar_t* racine) {
  wchar_t travail[ox::kTailleCheminTravail + 1];
  CopieTexteN(travail, ox::kTailleCheminTravail, racine ? racine : L"", ox::kTailleCheminTravail - 1);
  SupprimeBlancsFinTexte(travail);
  AjouteAntiSlash(travail);
  const ox::QuietFileErrors quiet;
  return GetDriveTypeW(travail);
}

bool bCheminUNC(const wchar_t* chemin) {
  return chemin != nullptr && chemin[0] == L'\\' && chemin[1] == L'\\' && chemin[2] != L'\0' &&
         wcschr(chemin + 2, L'\\') != nullptr;
}

bool bCheminRelatif(const wchar_t* chemin) {
  if (chemin == nullptr || chemin[0] == L'\0') return true;
  if (chemin[0] == L'/' || chemin[0] == L'\\') return false;
  if (iswalpha(chemin[0]) && chemin[1] == L':') return false;
  return chemin[wcslen(chemin) - 1] != L':';
}

namespace {
// The drive part of a path ("C:"), empty when there is none.
void LecteurDuChemin(const wchar_t* chemin, wchar_t* lecteur, size_t taille) {
  lecteur[0] = L'\0';
  if (chemin && _wsplitpath_s(chemin, lecteur, taille, nullptr, 0, nullptr, 0, nullptr, 0) != 0) lecteur[0] = L'\0';
}
}  // namespace

bool bCheminDistant(const wchar_t* chemin) {
  if (bCheminUNC(chemin)) return true;
  wchar_t lecteur[ox::kTailleCheminTravail];
  LecteurDuChemin(chemin, lecteur, ox::kTailleCheminTravail);
  if (lecteur[0] == L'\0') return false;
  switch (nTypeLecteur(lecteur)) {
    case DRIVE_UNKNOWN:
    case DRIVE_REMOTE:
      return true;
    case DRIVE_NO_ROOT_DIR:
      return !bCheminRelatif(chemin);
    default:
      return false;
  }
}

bool bDossierDistantAbsent(const wchar_t* chemin) {
  if (chemin == nullptr || chemin[0] == L'\0') return false;
  wchar_t lecteur[_MAX_DRIVE], dossier[ox::kTailleCheminTravail];
  if (_wsplitpath_s(chemin, lecteur, _MAX_DRIVE, dossier, ox::kTailleCheminTravail, nullptr, 0, nullptr, 0) != 0)
    return bCheminDistant(chemin);
  wchar_t parent[_MAX_DRIVE + ox::kTailleCheminTravail];
  swprintf(parent, _MAX_DRIVE + ox::kTailleCheminTravail, L"%ls%ls", lecteur, dossier);
  if (bRepertoireExiste(parent)) return false;
  return bCheminDistant(chemin);
}

void AjouteAntiSlash(wchar_t* texte) {
  const size_t n = wcslen(texte);
  if (n == 0 || texte[n - 1] == L'\\') return;
  texte[n] = L'\\';
  texte[n + 1] = L'\0';
}

void SupprimeSeparateursFinaux(wchar_t* texte) {
  size_t n = wcslen(texte);
  while (n > 0 && (texte[n - 1] == L'\\' || texte[n - 1] == L'/')) texte[--n] = L'\0';
}

const wchar_t* pszNomFichier(const wchar_t* chemin) {
  if (chemin == nullptr) return nullptr;
  const wchar_t* debut = (chemin[0] != L'\0' && chemin[1] == L':') ? chemin + 2 : chemin;
  const wchar_t* nom = debut;
  for (const wchar_t* p = debut; *p; ++p)
    if (*p == L'\\' || *p == L'/') nom = p + 1;
  return nom;
}

namespace {
void CopieMajuscules(wchar_t* destination, const wchar_t* source) {
  CopieTexteN(destination, ox::kTailleCheminCompare, source ? source : L"", ox::kTailleCheminCompare - 1);
  CharUpperW(destination);
  SupprimeBlancsFinTexte(destination);
}
}  // namespace

bool bMemeChemin(const wchar_t* chemin1, const wchar_t* chemin2) {
  wchar_t a[ox::kTailleCheminCompare], b[ox::kTailleCheminCompare];
  CopieMajuscules(a, chemin1);
  CopieMajuscules(b, chemin2);
  return wcscmp(a, b) == 0;
}

void AjouteAntiSlash(CChaine& chaine) {
  const int32_t n = chaine.nLongueur();
  if (n > 0 && chaine.cCaractere(n - 1) != L'\\') chaine.Ajoute(L"\\");
}

void SupprimeAntiSlash(CChaine& chaine) {
  const int32_t n = chaine.nLongueur();
  if (n > 0 && chaine.cCaractere(n - 1) == L'\\') chaine.Tronque(n - 1);
}
