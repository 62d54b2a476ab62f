// The split of a file path into drive, directory, name and extension.
#ifndef CORE_FILES_PATH_SPLIT_H_
#define CORE_FILES_PATH_SPLIT_H_

#include <stdint.h>

namespace ox {
// The longest path that is split; a longer one empties every part.
inline constexpr int32_t kSplitPathMaximum = 260;
// Each output buffer holds at least this many characters.
inline constexpr int32_t kPathPartCapacity = kSplitPathMaximum + 1;
}  // namespace ox

// Splits a path of at most 260 characters into its drive (a letter and a colon, or a network server and share),
// its directory (up to and including the last separator), its name and its extension (the last dot and what
// follows). Each output is written only when given; a null or empty path gives empty parts, and a path that is
// too long empties every part given.
void SepareChemin(const wchar_t* pszChemin, wchar_t* pszLecteur, wchar_t* pszRepertoire, wchar_t* pszNom,
                  wchar_t* pszExtension);
// The same split, with the drive and the directory joined in the first buffer. Nothing for a null path.
void SepareCheminDansChaine(const wchar_t* pszChemin, wchar_t* pszLecteurEtRepertoire, wchar_t* pszNom,
                            wchar_t* pszExtension);

#endif  // CORE_FILES_PATH_SPLIT_H_
