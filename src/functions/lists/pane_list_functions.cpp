// The language functions on the dynamic panes of a list of panes: a pane added after the last one, inserted at a
// position, deleted, and every dynamic pane deleted. Positions count from 1 for the program.
#include <stdint.h>

#include "controls/base/control.h"
#include "controls/list/panes/pane_list.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// The host text that names the control kind these functions take, shown when they are given another one.
constexpr uint32_t kTexteGenreListePanneaux = 7299;
// No position given: the current row.
constexpr int32_t kLigneCourante = -1;

// The list of panes that the argument designates, or null after the error.
CChampListePanneaux* pclVerifieListePanneaux(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp == nullptr || pclChamp->nGetType() != ox::kPaneListType) {
    SignaleErreurMessage(appelant, pclChamp, kTexteGenreListePanneaux);
    return nullptr;
  }
  return static_cast<CChampListePanneaux*>(pclChamp);
}

// 499: a pane after the last dynamic one; its position, or -1.
int32_t nAjoutePanneau(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampListePanneaux* pclListe = pclVerifieListePanneaux(appelant, pclObjet);
  if (pclListe == nullptr) return -1;
  const int32_t nLigne = pclListe->nAjoutePanneau(appelant.pclGetErreur());
  return nLigne < 0 ? -1 : nLigne + 1;
}

// 500: a pane inserted at the position.
void InserePanneau(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPosition) {
  if (CChampListePanneaux* pclListe = pclVerifieListePanneaux(appelant, pclObjet))
    pclListe->nInserePanneau(nPosition - 1, appelant.pclGetErreur());
}

// 501: the pane at the position, or the current one, deleted; nothing without a current row.
void SupprimePanneauNumero(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPosition) {
  CChampListePanneaux* pclListe = pclVerifieListePanneaux(appelant, pclObjet);
  if (pclListe == nullptr) return;
  const int64_t nLigne = nPosition == kLigneCourante ? pclListe->nGetLigneEnCours() : int64_t{nPosition} - 1;
  if (nLigne < 0 && nPosition == kLigneCourante) return;
  if (!pclListe->bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, appelant.pclGetErreur())) return;
  pclListe->bSupprimePanneau(int32_t(nLigne), appelant.pclGetErreur());
}
void SupprimePanneauCourant(CObjetComposante& appelant, CObjet* pclObjet) {
  SupprimePanneauNumero(appelant, pclObjet, kLigneCourante);
}

// 502: every dynamic pane, from the last.
void SupprimePanneaux(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampListePanneaux* pclListe = pclVerifieListePanneaux(appelant, pclObjet))
    pclListe->SupprimePanneauxDynamiques();
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = ox::arg::kNone, kEntier = ox::arg::kInteger, kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k499[] = {Syntaxe<Fonction::kPaneListAdd, nAjoutePanneau, kEntier, kChamp>()};
constexpr DescSyntaxe k500[] = {Syntaxe<Fonction::kPaneListInsert, InserePanneau, kAucun, kChamp, kEntier>()};
constexpr DescSyntaxe k501[] = {Syntaxe<Fonction::kPaneListDelete, SupprimePanneauNumero, kAucun, kChamp, kEntier>(),
                                Syntaxe<Fonction::kPaneListDelete, SupprimePanneauCourant, kAucun, kChamp>()};
constexpr DescSyntaxe k502[] = {Syntaxe<Fonction::kPaneListDeleteAll, SupprimePanneaux, kAucun, kChamp>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kPaneListAdd, k499),
    ox::fn::Ligne(Fonction::kPaneListInsert, k500),
    ox::fn::Ligne(Fonction::kPaneListDelete, k501),
    ox::fn::Ligne(Fonction::kPaneListDeleteAll, k502),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleListePanneaux = {"list of panes", kLignes};
}  // namespace ox::fn
