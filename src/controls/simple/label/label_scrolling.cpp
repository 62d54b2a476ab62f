#include "controls/simple/label/label_scrolling.h"

#include <ddraw.h>

#include "controls/simple/label/label.h"
#include "controls/simple/label/label_effects.h"
#include "controls/simple/label/label_view.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {
using PfnDirectDrawCreate = HRESULT(WINAPI*)(GUID*, LPDIRECTDRAW*, IUnknown*);

// The DirectDraw object of the primary display, made once per process on first need; null when it cannot be had.
struct BalayageVertical {
  bool bPremierAppel = true;
  IDirectDraw* pclDirectDraw = nullptr;
};
BalayageVertical& Balayage() {
  static BalayageVertical balayage;
  return balayage;
}

void PrepareDirectDraw(BalayageVertical& b) {
  // The flag falls before the creation: a failure is not tried again.
  b.bPremierAppel = false;
  static const HMODULE hModule = LoadLibraryW(L"DDraw.dll");
  static const auto pfnCree =
      hModule
          ? reinterpret_cast<PfnDirectDrawCreate>(reinterpret_cast<void*>(GetProcAddress(hModule, "DirectDrawCreate")))
          : nullptr;
  if (!pfnCree) return;
  CoInitialize(nullptr);
  IDirectDraw* pclObjet = nullptr;
  if (SUCCEEDED(pfnCree(nullptr, &pclObjet, nullptr))) b.pclDirectDraw = pclObjet;
}

// Text mark-up begins with the escape character.
constexpr wchar_t kEchappement = 0x1B;
}  // namespace

void AttendFinBalayageVertical() {
  BalayageVertical& b = Balayage();
  if (b.bPremierAppel) PrepareDirectDraw(b);
  if (!b.pclDirectDraw) return;
  for (;;) {
    BOOL bDansBalayage = FALSE;
    if (FAILED(b.pclDirectDraw->GetVerticalBlankStatus(&bDansBalayage)) || !bDansBalayage) return;
  }
}

CDefilementLibelle::~CDefilementLibelle() { LibereSurfaces(); }

void CDefilementLibelle::LibereSurfaces() {
  m_surface1.Libere();
  m_surface2.Libere();
}

void CDefilementLibelle::Initialise(CChampLibelle* pclLibelle) {
  m_pclLibelle = pclLibelle;
  m_nLargeur1 = m_nHauteur1 = m_nLargeur2 = m_nHauteur2 = 0;
  LibereSurfaces();
  int32_t nSens = ox::kVersGauche;
  if (pclLibelle) {
    if (auto* pclDefilant = dynamic_cast<CEffetTexteDefilant*>(pclLibelle->pclEffet())) nSens = pclDefilant->nGetSens();
  }
  switch (nSens) {
    case ox::kVersDroite:
      m_bHorizontal = 1;
      m_bInverse = 1;
      break;
    case ox::kVersBas:
      m_bHorizontal = 0;
      m_bInverse = 1;
      break;
    case ox::kVersHaut:
      m_bHorizontal = 0;
      m_bInverse = 0;
      break;
    default:
      m_bHorizontal = 1;
      m_bInverse = 0;
      break;
  }
}

bool CDefilementLibelle::bPrepareSurfaces(HDC hCible, int32_t nLargeur, int32_t nHauteur, int32_t nLargeurTexte,
                                          int32_t nHauteurTexte) {
  if (nLargeur != m_nLargeur1 || nHauteur != m_nHauteur1 || !m_surface1.hDC) {
    m_surface1.Libere();
    m_nLargeur1 = nLargeur;
    m_nHauteur1 = nHauteur;
    if (nLargeur > 0 && nHauteur > 0) m_surface1.bCree(hCible, nLargeur, nHauteur, 0, 0);
  }
  if (nLargeurTexte != m_nLargeur2 || nHauteurTexte != m_nHauteur2 || !m_surface2.hDC) {
    m_surface2.Libere();
    m_nLargeur2 = nLargeurTexte;
    m_nHauteur2 = nHauteurTexte;
    if (nLargeurTexte > 0 && nHauteurTexte > 0 && m_surface1.hDC)
      m_surface2.bCree(m_surface1.hDC, nLargeurTexte, nHauteurTexte, 0, 0);
  }
  return m_surface1.hDC && m_surface2.hDC;
}

void CDefilementLibelle::Dessine(CContexteDessin& contexte, int32_t& nDecalage) {
  if (!m_pclLibelle || !contexte.hDC) return;
  CElementStyleFenetre* pclStyle = m_pclLibelle->pclGetStyleLibelle();
  if (!pclStyle) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  CStyleTexte& style = cadre.styleLibelle;
  RECT client{};
  m_pclLibelle->GetRectangleClient(client, false);
  const int32_t nLargeur = client.right - client.left;
  const int32_t nHauteur = client.bottom - client.top;
  cadre.SetRectExterieur(RECT{0, 0, nLargeur, nHauteur});
  cadre.CalculeDisposition();
  const RECT R = style.rect();
  const RECT R0{0, 0, R.right - R.left, R.bottom - R.top};
  if (!bPrepareSurfaces(contexte.hDC, nLargeur, nHauteur, R0.right, R0.bottom)) return;

  // 1. The background: what the target holds, then the label's own frame and fill over it.
  BitBlt(m_surface1.hDC, 0, 0, nLargeur, nHauteur, contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, SRCCOPY);
  {
    CContexteDessin fond(m_surface1.hDC, POINT{}, 0);
    const uint32_t nCouleur = style.nGetCouleurFond();
    style.SetCouleurFond(ox::kCouleurDefaut);
    cadre.DessineLibelleBord(fond, L"", m_pclLibelle->bEstInactif());
    style.SetCouleurFond(nCouleur);
  }
  // 2. The text area of that background.
  BitBlt(m_surface2.hDC, 0, 0, R0.right, R0.bottom, m_surface1.hDC, R.left, R.top, SRCCOPY);

  // 3. The text's extent in the text area moved to the origin, on one line for horizontal scrolling, wrapped for
  // vertical scrolling.
  const bool bMultiligne = style.bMultiligne();
  style.SetMultiligne(!m_bHorizontal);
  const wchar_t* pszTexte = m_pclLibelle->pszGetTexteAffiche();
  CContexteDessin texte(m_surface2.hDC, POINT{}, 0);
  const RECT rAvant = style.rect();
  style.SetRect(R0);
  RECT M = R0;
  style.CalculeRect(&texte, pszTexte, &M, 0);
  RECT D = R0;
  if (m_bHorizontal) {
    // 4. Forward the text leaves on the left and comes back from the right edge; reverse the other way.
    const int32_t nLargeurTexte = M.right - M.left;
    if (!m_bInverse) {
      if (nDecalage >= nLargeurTexte) nDecalage = -m_nLargeur2;
      D.left = R0.left - nDecalage;
    } else {
      if (nDecalage >= m_nLargeur2 + nLargeurTexte) nDecalage = 0;
      D.left = nDecalage - nLargeurTexte;
    }
    D.right = D.left + nLargeurTexte;
    D.top = M.top;
    D.bottom = M.bottom;
  } else {
    // 5. Upwards the text leaves at the top and comes back from the bottom edge; downwards the other way. A rich
    // text's rectangle is the whole area: its height is the one its content needs at the area's width.
    if (style.nGetRTF() != 0) M.bottom = M.top + style.nHauteurRTF(m_surface2.hDC, pszTexte, M.right - M.left);
    const int32_t nHauteurTexte = M.bottom - M.top;
    if (!m_bInverse) {
      if (nDecalage >= nHauteurTexte) nDecalage = -m_nHauteur2;
      D.top = R0.top - nDecalage;
    } else {
      if (nDecalage >= m_nHauteur2 + nHauteurTexte) nDecalage = 0;
      D.top = nDecalage - nHauteurTexte;
    }
    D.bottom = D.top + nHauteurTexte;
  }

  // 6. The text, greyed with the label.
  const bool bGrise = m_pclLibelle->bEstInactif();
  if (m_bHorizontal && wcschr(pszTexte, kEchappement)) {
    style.SetRect(D);
    CDessinTexteBalise balise(&style, pszTexte);
    balise.Dessine(&texte, 0, 0, &D);
  } else {
    style.SetRect(D);
    style.DessineHDC(m_surface2.hDC, pszTexte, bGrise);
  }
  style.SetRect(rAvant);

  // 7. One copy reaches the target.
  style.SetMultiligne(bMultiligne);
  BitBlt(m_surface1.hDC, R.left, R.top, R0.right, R0.bottom, m_surface2.hDC, 0, 0, SRCCOPY);
  AttendFinBalayageVertical();
  BitBlt(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, nLargeur, nHauteur, m_surface1.hDC, 0, 0, SRCCOPY);
}
