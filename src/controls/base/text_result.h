// SetTexteResultat: hands a text result over in the string form that the object's window expects: UTF-16, or
// 8-bit in the object's code page when the window's execution context runs with 8-bit strings.
#ifndef CONTROLS_BASE_TEXT_RESULT_H_
#define CONTROLS_BASE_TEXT_RESULT_H_

class CObjet;
class CValeur;

void SetTexteResultat(CObjet* pclObjet, const wchar_t* pszTexte, CValeur& valeur);

#endif  // CONTROLS_BASE_TEXT_RESULT_H_
