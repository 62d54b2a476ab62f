// CInterfaceGrilleEntete and CCelluleEntete: a table's header grid and one of its header cells as the application
// reaches them (<ox220obj/header_grid_interface.h>).
#ifndef CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_INTERFACE_H_
#define CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_INTERFACE_H_

#include <ox220obj/header_grid_interface.h>

#include <windows.h>

#include <stdint.h>

#include "core/objects/weak_reference.h"
#include "core/strings/wide_string.h"

class CChampTable;
class CGrilleEntete;

// The interface of a table's header grid: counted, made with one reference for the caller, and holding its table
// weakly. It reaches the grid through the table at each call, so that a grid read again with a description is
// the one it serves.
class CInterfaceGrilleEntete final : public IInterfaceGrilleEntete {
 public:
  explicit CInterfaceGrilleEntete(CChampTable* pclTable);
  CInterfaceGrilleEntete(const CInterfaceGrilleEntete&) = delete;
  CInterfaceGrilleEntete& operator=(const CInterfaceGrilleEntete&) = delete;

  void OXSTDCALL AjouteReference() override;
  void OXSTDCALL Libere() override;
  int32_t OXSTDCALL nGetNbLignes() override;
  void OXSTDCALL SetNbLignes(int32_t n) override;
  int32_t OXSTDCALL nGetNbColonnes() override;
  IInterfaceCelluleEntete* OXSTDCALL pclGetCellule(int32_t nPosition, int32_t nLigne) override;
  void OXSTDCALL Sauve(ITampon* pTampon) override;
  OXBOOL OXSTDCALL bCharge(const ITampon* pTampon) override;
  void OXSTDCALL GetRectCellule(int32_t nPosition, int32_t nLigne, RECT* pRect) override;
  OXBOOL OXSTDCALL bCelluleEnPoint(int32_t x, int32_t y, int32_t* pnPosition, int32_t* pnLigne) override;

  // The rectangle of a cell of the grid as the title layout shows it, in the table's client pixels; empty while
  // the cell is not shown. Shared with the header cells.
  static RECT RectCellule(CChampTable& table, int32_t nPosition, int32_t nLigne);

 private:
  ~CInterfaceGrilleEntete();
  CGrilleEntete* pclGrille() const;

  volatile LONG m_nReferences = 1;
  ox::WeakReference<CChampTable> m_table;
};

// A header cell of a table's grid, made on request for a row and a display position. Its merges are read from the
// grid at each call; its text is copied from the grid at each call while the grid still has the cell (the copy is
// what the caller's text points into), and answered from that copy once it has not. Each change goes into the
// grid, which the cell then notifies (`CGrilleEntete::Notifie`), so that the header shows it.
class CCelluleEntete final : public IInterfaceCelluleEntete {
 public:
  CCelluleEntete(CChampTable* pclTable, int32_t nLigne, int32_t nPosition);
  CCelluleEntete(const CCelluleEntete&) = delete;
  CCelluleEntete& operator=(const CCelluleEntete&) = delete;

  void OXSTDCALL AjouteReference() override;
  void OXSTDCALL Libere() override;
  int32_t OXSTDCALL nGetLigne() override { return m_nLigne; }
  int32_t OXSTDCALL nGetColonne() override { return m_nPosition; }
  const wchar_t* OXSTDCALL pszGetTexte() override;
  void OXSTDCALL SetTexte(const wchar_t* pszTexte) override;
  int32_t OXSTDCALL nGetSpanColonnes() override;
  void OXSTDCALL SetSpanColonnes(int32_t n) override;
  int32_t OXSTDCALL nGetSpanLignes() override;
  void OXSTDCALL SetSpanLignes(int32_t n) override;
  OXBOOL OXSTDCALL bDernierDeFusion() override;
  void OXSTDCALL GetRect(RECT* pRect) override;

 private:
  ~CCelluleEntete();
  // The grid while it still has the cell, the text's copy refreshed from it; null otherwise.
  CGrilleEntete* pclGrille();
  void Notifie(int32_t nGenre);

  volatile LONG m_nReferences = 1;
  ox::WeakReference<CChampTable> m_table;
  int32_t m_nLigne;
  int32_t m_nPosition;
  CChaine m_sTexte;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_INTERFACE_H_
