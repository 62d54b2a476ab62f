// Whether a VM string names a path in the extended form ("\\?\" and then the path), which the file layer passes
// to the system unchanged.
#pragma once

class CChaineVM;

// True when the string holds at least four characters and begins with "\\?\"; false for a null string.
bool bEstCheminEtendu(const CChaineVM* chaine);
