// The list painter: the rows of the client area.
#include "controls/list/list/list_painter.h"

#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"

CPeintreListe::CPeintreListe(CChampListe* pclListe) : CVueChamp_Win32(pclListe) {}

CPeintreListe::~CPeintreListe() {
  if (m_hBrosseFond) DeleteObject(m_hBrosseFond);
}

CChampListe* CPeintreListe::pclGetListe() const { return static_cast<CChampListe*>(m_pclChamp); }

void CPeintreListe::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC) return;
  // The frame first, then the rows inside it.
  PeintContenuDefaut(contexte);
  DessineLignes(contexte);
}

void CPeintreListe::DessineLignes(CContexteDessin& contexte) {
  CChampListe& liste = *pclGetListe();
  CElementStyleListe* pclStyle = liste.pclGetStyleListe();
  if (!pclStyle) return;
  RECT client{};
  liste.GetRectangleContenu(client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  // TODO(list): tab columns, greyed rows, the mask's converter, multi-column layouts and the focus rectangle are
  // drawn by the row drawing of the painter; until then each row is its text in its state's style.
  const int64_t nNombre = liste.nGetNbLignes();
  int32_t y = client.top - liste.m_nDecalagePixels;
  for (int64_t nLigne = liste.m_nPremiereLigneVisible; nLigne < nNombre && y < client.bottom; ++nLigne) {
    const ox::RowRecord* pclLigne = liste.pclGetLigne(nLigne);
    auto* pclAttributs = pclLigne ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
    const CAttributsLigne& attributs = pclAttributs ? *pclAttributs : pclStyle->ligne;
    const int32_t nHauteur = liste.nDpiDepuis96(std::max(attributs.nHauteur, 1));
    const bool bSelectionnee = pclLigne && (pclLigne->nDrapeaux & ox::kRowSelected);
    CStyleTexte& style = const_cast<CStyleTexte&>(bSelectionnee ? attributs.styleSecond : attributs.styleNormal);
    const RECT rect{client.left, y, client.right, y + nHauteur};
    contexte.RemplitRect(rect, style.nGetCouleurFond());
    style.DessineTexteDans(&contexte, liste.pszGetTexteLigne(nLigne), rect, false);
    y += nHauteur;
  }
  contexte.RestaureDC(nEtat, 0);
}
