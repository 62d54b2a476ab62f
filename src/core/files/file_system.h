// Free functions on paths and on the file system. Every call of the system on a path runs without the
// system's error boxes and leaves its last error as that call set it.
#ifndef CORE_FILES_FILE_SYSTEM_H_
#define CORE_FILES_FILE_SYSTEM_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

class CChaine;

namespace ox {
// The work buffers of the path helpers: 260 characters and a terminator, and one unit more.
inline constexpr int32_t kTailleCheminTravail = 261;
inline constexpr int32_t kTailleCheminCompare = 262;
}  // namespace ox

bool bLitAttributs(const wchar_t* chemin, DWORD* attributs, DWORD* erreurSysteme);
bool bCheminExiste(const wchar_t* chemin);
bool bFichierExiste(const wchar_t* chemin);
bool bRepertoireExiste(const wchar_t* chemin);
bool bSupprimeFichier(const wchar_t* chemin);
// The whole content of a file of at least one byte and fewer than `nTailleMax`; false, with `octets` in no set
// state, for a missing, empty, larger or unreadable file.
bool bLitFichierEntier(const wchar_t* chemin, std::vector<uint8_t>& octets, int64_t nTailleMax);
// Creates the folder and every missing folder above it; true when it exists afterwards.
bool bCreeRepertoire(const wchar_t* chemin);
// The system's temporary folder into a buffer of MAX_PATH units.
bool bRepertoireTemporaire(wchar_t* buffer);
// Creates an empty file of a new name in the temporary folder (made when missing); its name goes into the
// output buffer of MAX_PATH units.
bool bNomFichierTemporaire(wchar_t* sortie, const wchar_t* prefixe);
// The DRIVE_* type of a drive root ("C:" or "C:\").
UINT nTypeLecteur(const wchar_t* racine);
// "\\server\share...": two backslashes, then another after the server name.
bool bCheminUNC(const wchar_t* chemin);
bool bCheminRelatif(const wchar_t* chemin);
// On a network share, or on a drive that the system cannot tell.
bool bCheminDistant(const wchar_t* chemin);
// The path's folder is missing and lies on a remote or unknown drive.
bool bDossierDistantAbsent(const wchar_t* chemin);
// Appends a backslash to a text that has room for one more unit, unless it is empty or ends with one.
void AjouteAntiSlash(wchar_t* texte);
void SupprimeSeparateursFinaux(wchar_t* texte);
// The file-name part: after a leading drive and colon and after the last backslash or slash.
const wchar_t* pszNomFichier(const wchar_t* chemin);
// Equal once upper-cased and cut of trailing blanks.
bool bMemeChemin(const wchar_t* chemin1, const wchar_t* chemin2);
// The same on a string: "\" appended unless empty or ending with one; one final "\" taken away.
void AjouteAntiSlash(CChaine& chaine);
void SupprimeAntiSlash(CChaine& chaine);

#endif  // CORE_FILES_FILE_SYSTEM_H_
