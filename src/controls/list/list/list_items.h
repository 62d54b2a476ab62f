// CElementListe and CElementListView: a row of a list-like control addressed as an object.
#ifndef CONTROLS_LIST_LIST_LIST_ITEMS_H_
#define CONTROLS_LIST_LIST_LIST_ITEMS_H_

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "controls/base/property_table.h"
#include "core/objects/weak_reference.h"
#include "core/strings/wide_string.h"
#include "draw/highlight/occurrence_list.h"

class CAttributsLigne;
class CChampListe;
class CPolice;
class CRecepteurValeur;
class CValeur;

namespace ox {
inline constexpr int32_t kListItemType = ox::nIdType(ox::ControlType::ListItem);
inline constexpr int32_t kListViewItemType = ox::nIdType(ox::ControlType::ListViewItem);
inline constexpr int32_t kListItemKindText = 742;
inline constexpr int32_t kListViewItemKindText = 3470;

// The row of an item: none, or the row just past the last one, which the first write through the item adds.
inline constexpr int64_t kListItemNoRow = -1;
inline constexpr int64_t kListItemAppend = INT64_MAX;

// The states of a row that an item reads and writes (property 22): greyed (row flag 0x80) and state 5 (row flag
// 0x100), else 0.
inline constexpr int32_t kListItemGreyed = 4;
inline constexpr int32_t kListItemState5 = 5;
inline constexpr uint32_t kRowState5 = 0x100;

// The name of a row as a program writes it, "Towns[3]" for the 0-based row 2: after the list, or after the combo
// box whose drop-down the list is.
CChaine sNomLigne(CChampListe& liste, int64_t nLigne);
// A row's number in such a name, from 1; the append marker, one past the largest row, wraps round as 64 bits do.
inline int64_t nNumeroNomLigne(int64_t nLigne) { return static_cast<int64_t>(static_cast<uint64_t>(nLigne) + 1); }
}  // namespace ox

// A list item (factory type 52): {owning list, 0-based row}. It holds no row data: each property reads or writes
// the row that has its number at the time of the call, through the list, which it holds weakly. An item that
// holds the append marker adds its row on its first write; one without owner (made by the factory) or without
// row answers defaults and ignores writes. It also stands for its row among the occurrences of a window's search.
class CElementListe : public CObjetElement, public IObjetOccurrences {
 public:
  // The factory's creator: no owner, row 0.
  static HRESULT hrCree(CObjet** ppObjet);
  CElementListe(CChampListe* pclProprietaire, int64_t nLigne);
  ~CElementListe() override;

  int32_t nGetType() const override { return ox::kListItemType; }
  int32_t nGetIdTexteType() const override { return ox::kListItemKindText; }
  OX_PROPERTY_TABLE

  // Root operations: the owner's data context, the row's font, value, visibility, state and height.
  void* pclGetContexteDonnees() override;
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  void LitValeur(CRecepteurValeur& recepteur) override;
  bool bEstVisible() override;
  int32_t nGetEtat() override;
  int32_t nGetHauteur() override;

  CChampListe* pclGetProprietaire() const { return m_liste.Get(); }
  int64_t nGetLigne() const { return m_nLigne; }
  // A real row: an owner, and neither no row nor the append marker.
  bool bARangee() const;
  // The append marker becomes the row that the owner adds for it; false without owner.
  bool bResoutAjout();
  // The row's record flags, 0 without record.
  uint32_t nDrapeaux() const;
  void SetEtatLigne(int32_t nEtat);
  // The row's own attributes, made when it has none.
  CAttributsLigne* pclAttributsCrees();
  // The row's own attributes when it has them: a row without follows the list's row style, and reading it must
  // not give it a copy of that style.
  CAttributsLigne* pclAttributsExistants() const;
  void RedessineLigne();
  // An occurrence of the row's highlight is marked (start, length, colour) or ends its mark (length 0): the
  // three are kept in the row's highlight; a mark scrolls the list to the row unless it shows bound rows; the row
  // is redrawn.
  void SurRessourceChangee(int32_t nDebut, int32_t nLongueur, uint32_t nCouleur);
  // IObjetOccurrences: the window's occurrence list holds the item.
  void AjouteReferenceOccurrences() override { AjouteReference(); }
  void LibereOccurrences() override { nLibereReference(); }
  void MontreOccurrence(int32_t /*nCle*/, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override {
    SurRessourceChangee(nDebut, nLongueur, nCouleur);
  }

 private:
  ox::WeakReference<CChampListe> m_liste;
  int64_t m_nLigne;
};

// The list-view item (factory type 61): the list item of the image list view, with the item's image.
class CElementListView : public CElementListe {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  using CElementListe::CElementListe;
  int32_t nGetType() const override { return ox::kListViewItemType; }
  int32_t nGetIdTexteType() const override { return ox::kListViewItemKindText; }
  OX_PROPERTY_TABLE
};

#endif  // CONTROLS_LIST_LIST_LIST_ITEMS_H_
