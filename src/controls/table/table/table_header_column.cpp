// The table column as the header frame sees it.
#include "controls/table/table/table_header_column.h"

#include <cmath>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

int32_t ox::ColonneEnteteTable::nAngleEntete() const { return int32_t(std::lround(m_table.m_dAngleEntete)); }

bool ox::ColonneEnteteTable::bRefuseOblique() const { return m_table.m_bTransposee != 0; }

uint32_t ox::ColonneEnteteTable::nCouleurTexteEntete() const {
  // A column keeps no title colour of its own (its description and properties give none): the caption keeps the
  // style's colour, as the title's drawing keeps the style's background.
  return ox::kCouleurDefaut2;
}

int32_t ox::ColonneEnteteTable::nDpiVers96(int32_t length) const { return m_table.nDpiVers96(length); }

int32_t ox::ColonneEnteteTable::nDpiDepuis96(int32_t length) const { return m_table.nDpiDepuis96(length); }

int32_t ox::ColonneEnteteTable::nLargeurControle() const {
  RECT client{};
  m_table.GetRectClient(client);
  return client.right - client.left;
}

bool ox::ColonneEnteteTable::bRectColonneDecalee(int32_t offset, RECT* rect) const {
  int32_t p = 0;
  while (p < m_table.nGetNbColonnes() && m_table.nGetColonneAffichee(p) != m_nColonne) ++p;
  const int32_t c = m_table.nGetColonneAffichee(p + offset);
  if (c < 0 || !rect) return false;
  RECT titre = m_table.rcGetTitreColonne(c);
  // A scrolled column's title stands where it is drawn, moved by the scroll position; a frozen one stays.
  if (!m_table.pclGetColonne(c)->m_bFigee) OffsetRect(&titre, -m_table.m_nPositionHorizontale, 0);
  POINT cadre{};
  m_table.GetDecalageCadre(cadre);
  *rect = RECT{titre.left + cadre.x, titre.top + cadre.y, titre.right + cadre.x, titre.bottom + cadre.y};
  return true;
}

CChamp* ox::ColonneEnteteTable::pclGetChampTable() const { return &m_table; }
