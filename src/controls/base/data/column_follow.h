// The link of a control placed near a table to one of the table's columns, by the column's name: the control
// follows the column horizontally (its place, and its width when its anchoring asks for it) and shows or hides
// with it. Apart from the link of a control shown in a table's rows to a column's values (column_link.h).
#ifndef CONTROLS_BASE_DATA_COLUMN_FOLLOW_H_
#define CONTROLS_BASE_DATA_COLUMN_FOLLOW_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/root_object.h>

#include <map>
#include <memory>

#include "core/strings/wide_string.h"

class CChamp;
class CFluxMemoire;

namespace ox::follow {

class CLienColonne;

// The column's rectangle options of its table: the plain one, and the one shifted by the frozen columns.
inline constexpr int32_t kRectColonne = 10;
inline constexpr int32_t kRectColonneDecalee = 14;
// The description version from which a control's description carries its link.
inline constexpr uint32_t kVersionDescriptionLien = 620;

// What the link needs of the column it follows and of its table. A table's column (`CColonne`) implements it: it
// keeps the list of its links and calls them when it moves, changes width, shows, hides or goes. An ordinary
// control makes its link from the column name that its description carries as its attached text, and resolves it
// once its window's controls exist (`CChampStandard::ResoutLienSuiviColonne`).
class FollowedColumn {
 public:
  virtual bool bDansTable() = 0;
  // The column's rectangle from its table, asked with one of the options above.
  virtual RECT GetRectTable(int32_t nOption) = 0;
  // The column's current width at the table's zoom.
  virtual int32_t nGetLargeurZoom() = 0;
  virtual bool bFigeeAGauche() = 0;
  // The table's first displayed column, null when there is none.
  virtual FollowedColumn* pclPremiereAffichee() = 0;
  // The table's blocking word: while it is not 0 the linked controls keep their place.
  virtual int32_t nGetBlocageTable() = 0;
  virtual bool bVisible() = 0;
  // The column's list of the links that follow it.
  virtual void AjouteLien(CLienColonne* pclLien) = 0;
  virtual void RetireLien(CLienColonne* pclLien) = 0;

 protected:
  ~FollowedColumn() = default;
};

// The link's operations that the column calls, in slot order.
class InterfaceLienColonne {
 public:
  virtual int32_t AjouteReference() = 0;
  virtual int32_t Release() = 0;
  // The column moved or changed width.
  virtual void Suit() = 0;
  // The column moved.
  virtual void SuitPosition() = 0;
  // The column was shown or hidden.
  virtual void SuitVisibilite() = 0;
  // The column goes.
  virtual void Detache() = 0;

 protected:
  ~InterfaceLienColonne() = default;
};

// Reference counted: one reference after construction, destroyed by the release that reaches 0. Its second side
// has the root object's shape, whose creation of an interface object creates nothing.
class CLienColonne final : public InterfaceLienColonne, public IObjetRacine {
 public:
  explicit CLienColonne(CChamp* pclChamp);
  CLienColonne(const CLienColonne&) = delete;
  CLienColonne& operator=(const CLienColonne&) = delete;

  // The link side.
  int32_t AjouteReference() override;
  int32_t Release() override;
  void Suit() override;
  void SuitPosition() override;
  void SuitVisibilite() override;
  void Detache() override;

  // The root object's side.
  void OXTHISCALL Detruit(uint32_t nFlags) override;
  void OXTHISCALL Neutre1() override {}
  void* OXTHISCALL pclGetInterface() override;
  int32_t OXTHISCALL nLibereReference() override { return Release(); }
  void* OXTHISCALL pclCreeInterface() override { return nullptr; }

  void SetNomColonne(const wchar_t* pszNom) { m_sNomColonne.Affecte(pszNom); }
  const wchar_t* pszGetNomColonne() const { return m_sNomColonne.pszOuVide(); }
  FollowedColumn* pclGetColonne() const { return m_pclColonne; }
  int32_t nGetReferences() const { return m_nRef; }
  // Whether the control shows and hides with the column (set from the control's description; on by default).
  void SetSuitVisibilite(bool bSuit) { m_bSuitVisibilite = bSuit; }

  // Finds the column among the controls of the control's window and registers with it.
  void Resout();
  void Delie();
  int32_t nGetX();
  int32_t nGetLargeur();
  RECT GetRectColonne();
  bool bDecaleParFige();
  void AjouteRectangle(int32_t nCle, const RECT& rect);
  const RECT* pclGetRectangle(int32_t nCle) const;

  // Reads the followed column's name of a control's description of that version into `sNom` (emptied first);
  // false when the description carries none.
  static bool bLitNom(CFluxMemoire& flux, uint32_t nVersion, CChaine& sNom);
  // Reads the link of a control's description of that version: releases the control's link `pclLien` and, when
  // the description carries one, makes the new one and reads its column name.
  static void Lit(CFluxMemoire& flux, uint32_t nVersion, CChamp* pclChamp, CLienColonne*& pclLien);

 private:
  ~CLienColonne();
  bool bLie() const { return m_pclColonne != nullptr; }
  int32_t nGetDpi();

  int32_t m_nRef = 1;
  CChaine m_sNomColonne;
  CChamp* m_pclChamp = nullptr;
  FollowedColumn* m_pclColonne = nullptr;
  int32_t m_nDecalage = 0;
  int32_t m_nLargeurColonne = 0;
  std::unique_ptr<std::map<int32_t, RECT>> m_pclRectangles;
  bool m_bSuitVisibilite = true;
};

}  // namespace ox::follow

#endif  // CONTROLS_BASE_DATA_COLUMN_FOLLOW_H_
