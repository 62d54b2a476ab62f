// What the automatic spell-check object asks of the edit it checks: the text, the caret, where characters lie, a
// range replaced, a rectangle redrawn; and the edit's word ignored for the whole window.
#ifndef CONTROLS_EDIT_EDIT_EDIT_SPELLING_TARGET_H_
#define CONTROLS_EDIT_EDIT_EDIT_SPELLING_TARGET_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CChampSaisie;

// The interface that a checked control gives the spell-check object, in the order the object calls it.
class CInterfaceCibleOrthographe {
 public:
  virtual bool bEstDisponible() { return true; }
  // The text with line feeds as line ends, kept in the string given.
  virtual const wchar_t* pszGetTexte(CChaine& sTexte) = 0;
  // The start of the selection: the caret when nothing is selected.
  virtual int32_t nGetDebutSelection() = 0;
  // [start, end) replaced by the text as a paste would, reported as a change by the user.
  virtual void RemplacePlage(int32_t nDebut, int32_t nFin, const wchar_t* pszTexte) = 0;
  // The check's state changed: the control is repainted and its window told.
  virtual void Notifie(LPARAM nArgument) = 0;
  virtual void GetPositionCaractere(int32_t nIndex, POINT& point) = 0;
  virtual int32_t nGetHauteurLigne(int32_t nIndex) = 0;
  virtual void RedessineRectangle(const RECT& rect) = 0;
  virtual void GetRectangleClient(RECT& rect) = 0;
  virtual void* pclGetSuivante() { return nullptr; }

 protected:
  ~CInterfaceCibleOrthographe() = default;
};

// The edit's side of that interface (`CChampSaisie::m_cibleOrthographe`); the controls that derive from the edit
// share it.
class CCibleOrthographeSaisie : public CInterfaceCibleOrthographe {
 public:
  explicit CCibleOrthographeSaisie(CChampSaisie& saisie) : m_saisie(saisie) {}
  const wchar_t* pszGetTexte(CChaine& sTexte) override;
  int32_t nGetDebutSelection() override;
  void RemplacePlage(int32_t nDebut, int32_t nFin, const wchar_t* pszTexte) override;
  void Notifie(LPARAM nArgument) override;
  void GetPositionCaractere(int32_t nIndex, POINT& point) override;
  int32_t nGetHauteurLigne(int32_t nIndex) override;
  void RedessineRectangle(const RECT& rect) override;
  void GetRectangleClient(RECT& rect) override;

 private:
  CChampSaisie& m_saisie;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_SPELLING_TARGET_H_
