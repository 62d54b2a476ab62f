// Tests of a path's extension, ignoring case, for the picture formats that the library loads its own way.
#ifndef CORE_FILES_FILE_EXTENSIONS_H_
#define CORE_FILES_FILE_EXTENSIONS_H_

// False for a null path and for one longer than 260 characters, whatever its extension.
bool bExtensionPng(const wchar_t* pszChemin);
bool bExtensionIco(const wchar_t* pszChemin);
bool bExtensionSvg(const wchar_t* pszChemin);

#endif  // CORE_FILES_FILE_EXTENSIONS_H_
