// Reading a typed value in the form the caller needs (an integer, a real, a text, a string of the virtual
// machine, a display text), type tests, and the accessors that convert a copy when the value does not already
// have the wanted form, so that the caller's value never changes.
#ifndef BRIDGE_VALUES_VALUE_READERS_H
#define BRIDGE_VALUES_VALUE_READERS_H

#include <stdint.h>

class CChaine;
class CChaineVM;
class CChaineVMA;
class CFluxMemoire;
class CValeur;
class IXStream;
class IObjetVMEnregistrable;
struct EnregistrementEcritureVM;

// Direct reads: 0, or 103 (null) and 105 (no such view).
int32_t nValeurVersEntier(const CValeur& valeur, int32_t* pnEntier);
int32_t nValeurVersReel(const CValeur& valeur, double* prReel);
int32_t nGetEntier64(const CValeur& valeur, int64_t* pnEntier);
int32_t nGetReel(const CValeur& valeur, double* prReel);

// The value's UTF-16 text, valid while the value and the holder live: the value's own text when it has one;
// with bOctetsEnTexte, the bytes of a byte string (code 28) read in the code page (-1: the system's ANSI code
// page); otherwise the text of a copy converted in the holder (the code page, unless -1, as the conversion's
// option). The empty text when there is none; the value never changes.
inline constexpr int32_t kCodePageCourante = -1;
const wchar_t* pszValeurEnChaine(const CValeur& valeur, CValeur& porteur, int32_t nCodePage = kCodePageCourante,
                                 int32_t bOctetsEnTexte = 0);

// Display texts: "<Empty>", "<NULL>", "<ERROR>" or the value's text.
int32_t nTexteValeurVM(CChaineVM& destination, const CValeur& valeur);
int32_t nTexteValeur(CChaine& destination, const CValeur* pValeur);

bool bTypeValeurGroupe10(const CValeur& valeur);  // UTF-16 text codes
bool bTypeValeurGroupe11(const CValeur& valeur);  // 8-bit text codes
// Whether a type code is a text code of either width (16 to 23, 81, 110, 134): the string types of
// `CValeur::bEstChaine`, asked of a code alone, such as a column's value type. A type word with flags is no code.
bool bEstCodeChaine(uint16_t nCode);

// Accessors: the default (0, 0.0, the empty text) on failure; the success flag where there is one.
int32_t nValeurEntier(const CValeur& valeur);
int32_t nValeurEntierEx(const CValeur& valeur, int32_t* pbSucces);
int32_t bValeurBooleen(const CValeur& valeur);
int32_t bValeurBooleenEx(const CValeur& valeur, int32_t* pbSucces);
int64_t nValeurEntier64(const CValeur& valeur);
double rValeurReel(const CValeur& valeur);
// The text lives as long as the holder, which receives a converted copy when one is needed.
const wchar_t* pszValeurTexte(const CValeur& valeur, CValeur& porteur, int32_t* pbSucces);
// The value's text; nTaille -1 converts without options.
const wchar_t* pValeurTampon(CValeur& valeur, int32_t nTaille);
uint64_t nValeurType150(const CValeur& valeur);
int32_t bValeurTexteVide(const CValeur& valeur);
int32_t bValeurNumeriqueNulle(const CValeur& valeur);
// True when the value's text is rich text ("{\rtf1" or "{\rtf{").
int32_t bValeurEstRTF(const CValeur& valeur);
int32_t bValeurObjetValide(const CValeur& valeur);
int32_t nValeurVersChaineVM(const CValeur& valeur, void* pOption, CChaineVM& destination);
// The destination becomes a string of the virtual machine (code 16) holding the value's text.
void ValeurEnChaineVM(const CValeur& valeur, CValeur& destination);
// Rounds half away from zero.
int32_t nArrondiFloat(float rValeur);

// The interface that a value stands for, with a reference the caller owns: that of an object of the VM (code
// 111) from version 8, given by its sub-object, or the interface object of a library object (code 30). False
// with the out pointer cleared otherwise.
int32_t bValeurVersInterface(const CValeur& valeur, void** ppInterface);

// A write record: its size word, every other field zero.
void InitStruct92(EnregistrementEcritureVM& enregistrement);
// The bytes that an object of the VM writes of itself, in a byte string of the virtual machine; false, with
// the string unchanged, when the object does not write or the string cannot be had.
int32_t bObjetVersOctets(const CValeur* pValeurAppelant, IObjetVMEnregistrable* pObjet, CChaineVMA& destination);

// The whole content of a stream into a byte string of the virtual machine (code 28); false when the buffer
// cannot be had or the stream cannot be read.
int32_t bFluxVersValeur(IXStream* pFlux, CValeur& valeur);

// A value in a memory stream as its code and its text.
void EcritValeurFlux(CFluxMemoire& flux, const CValeur& valeur);
void LitValeurFlux(CFluxMemoire& flux, CValeur& valeur);

#endif  // BRIDGE_VALUES_VALUE_READERS_H
