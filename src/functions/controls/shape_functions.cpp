// The language functions that move an end of a shape control's line to a point of its window, the control growing
// so that the end stays inside it.
#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/shape/shape.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// The values of a line: its first point (0, 1), its second point (2, 3); value 6, which scales the line's caption
// to the size that the line was described at, no longer holds once an end moves.
constexpr int32_t kPremierPointX = 0, kPremierPointY = 1, kSecondPointX = 2, kSecondPointY = 3;
constexpr int32_t kValeurEchelleLegende = 6;
// An end keeps at least this many pixels between itself and each edge of the control.
constexpr int32_t kMargeBord = 5;

// The shape control of the designation whose figure is a line between two points; null after error 10156.
CChampForme* pclFormeLigne(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp != nullptr && pclChamp->nGetType() == ox::kShapeType) {
    auto* pclForme = static_cast<CChampForme*>(pclChamp);
    if (pclForme->nGetGenre() == ox::kShapeArrow) return pclForme;
  }
  CChaine sGenre;
  if (pclChamp != nullptr) pclChamp->sGetTexteHote(sGenre);
  SignaleErreur(appelant, ox::kErrorNotALine, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"",
                sGenre.pszOuVide());
  return nullptr;
}

// One end of the line (its values nX and nX + 1) goes to (x, y), in the pixels of the control's window. An end
// nearer than the margin to an edge makes the control grow past it; on the left and top the control moves too,
// and both ends shift inside it so that the line keeps its place in the window.
void PlaceExtremite(CObjetComposante& appelant, CObjet* pclObjet, int32_t nX, int32_t x, int32_t y) {
  CChampForme* pclForme = pclFormeLigne(appelant, pclObjet);
  if (pclForme == nullptr) return;
  const HWND hForme = pclForme->hGetHwnd();
  if (hForme != nullptr) SendMessageW(hForme, WM_SETREDRAW, FALSE, 0);
  const ox::ControlGeometry& g = pclForme->Geometrie();
  int32_t nGauche = g.nX, nHaut = g.nY, nLargeur = g.nLargeur, nHauteur = g.nHauteur;
  int32_t px = x - nGauche, py = y - nHaut;
  // The ends, in pixels of the control.
  int32_t ends[4] = {pclForme->nDpiDepuis96(pclForme->GetValeur(kPremierPointX)),
                     pclForme->nDpiDepuis96(pclForme->GetValeur(kPremierPointY)),
                     pclForme->nDpiDepuis96(pclForme->GetValeur(kSecondPointX)),
                     pclForme->nDpiDepuis96(pclForme->GetValeur(kSecondPointY))};
  ends[nX] = px;
  ends[nX + 1] = py;
  if (px < kMargeBord) {
    const int32_t d = kMargeBord - px;
    nGauche -= d;
    nLargeur += d;
    ends[kPremierPointX] += d;
    ends[kSecondPointX] += d;
  } else if (nLargeur - px < kMargeBord) {
    nLargeur += kMargeBord - (nLargeur - px);
  }
  if (py < kMargeBord) {
    const int32_t d = kMargeBord - py;
    nHaut -= d;
    nHauteur += d;
    ends[kPremierPointY] += d;
    ends[kSecondPointY] += d;
  } else if (nHauteur - py < kMargeBord) {
    nHauteur += kMargeBord - (nHauteur - py);
  }
  pclForme->SetValeur(kValeurEchelleLegende, 0);
  for (int32_t i = 0; i < 4; ++i) pclForme->SetValeur(kPremierPointX + i, pclForme->nDpiVers96(ends[i]));
  if (nGauche != g.nX || nHaut != g.nY) pclForme->SetPosition(nGauche, nHaut);
  if (nLargeur != g.nLargeur || nHauteur != g.nHauteur) pclForme->SetTaille(nLargeur, nHauteur);
  if (hForme != nullptr) SendMessageW(hForme, WM_SETREDRAW, TRUE, 0);
  pclForme->Redessine();
}

// 301 and 302: the second and the first end.
void FormeSecondPoint(CObjetComposante& a, CObjet* o, int32_t x, int32_t y) {
  PlaceExtremite(a, o, kSecondPointX, x, y);
}
void FormePremierPoint(CObjetComposante& a, CObjet* o, int32_t x, int32_t y) {
  PlaceExtremite(a, o, kPremierPointX, x, y);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k301[] = {
    Syntaxe<Fonction::kShapeSecondPoint, FormeSecondPoint, kRien, kChamp, kEntier, kEntier>()};
constexpr DescSyntaxe k302[] = {
    Syntaxe<Fonction::kShapeFirstPoint, FormePremierPoint, kRien, kChamp, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kShapeSecondPoint, k301),
    ox::fn::Ligne(Fonction::kShapeFirstPoint, k302),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFormes = {"shapes", kLignes};
}  // namespace ox::fn
