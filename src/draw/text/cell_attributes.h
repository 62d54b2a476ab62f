// What one table cell or column displays differently from its defaults: a whole text style, a display kind, a
// fill of its own and further display properties by number.
#ifndef DRAW_TEXT_CELL_ATTRIBUTES_H_
#define DRAW_TEXT_CELL_ATTRIBUTES_H_

#include <stdint.h>

#include <memory>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "draw/text/text_style.h"

class CChamp;
class CFond;
class IObjetRacine;
class CSurlignageRecherche;

namespace ox {
// The kind of a cell with a fill of its own, and the kinds that give the button text colour to a cell whose font
// colour is not set.
constexpr int32_t kGenreCelluleFond = 3;
constexpr int32_t kGenreCelluleBoutonPremier = 100;
constexpr int32_t kGenreCelluleBoutonDernier = 105;
}  // namespace ox

// A control that a cell's attribute object holds for its row and lets go of when it goes: a looper's support
// control of one band of the row.
class ISupportCellule {
 public:
  virtual void LibereSupport() = 0;

 protected:
  ~ISupportCellule() = default;
};

class CInfoCellule : public CStyleTexte {
 public:
  explicit CInfoCellule(CSourceDPI* source);
  ~CInfoCellule() override;

  void SetGenre(int32_t kind);
  int32_t nGetGenre() const { return m_genre; }
  // The cell's own fill becomes a copy of the fill; the kind becomes 3.
  void SetFond(const CFond& fill);
  CFond* pclGetFond() const { return m_fond; }
  // The text style, the kind and the second word; the fill is not copied (a kind 3 becomes 0).
  void Copie(const CInfoCellule& source);
  // One entry per property number, holding the last value given.
  void SetPropriete(int32_t property, const CValeur& value);
  const CValeur* pclGetPropriete(int32_t property) const;
  void RetirePropriete(int32_t property);
  int32_t nNombreProprietes() const { return m_proprietes ? int32_t(m_proprietes->size()) : 0; }
  // The properties kept, in the order they were first given; null when there are none.
  const std::vector<std::pair<int32_t, CValeur>>* pclGetProprietes() const { return m_proprietes.get(); }
  // The matches of the last search in the cell's displayed text; the cell takes the caller's reference and lets
  // go of the previous highlight.
  CSurlignageRecherche* pclGetSurlignage() const { return m_surlignage; }
  void SetSurlignage(CSurlignageRecherche* highlight);
  // The cell's own copy of the column's control, made on first request; the copy it holds, null before.
  CChamp* pclGetChamp(CChamp* columnControl, uint32_t nOptionsHote = 0);
  CChamp* pclGetChampPropre() const { return m_champ; }

  int32_t nMot2 = -1;
  // Nonzero while the cell's value is being converted in the background (a picture read and decoded away from the
  // window's thread).
  int32_t nChargement = 0;
  // The cell's own state (`ox::kCellOwnState`, with its greyed and state-5 bits) and its merge word: merged with the
  // next displayed column (0x10), covered by the cell on its left (0x20), merged with the row below (0x40), covered
  // by the cell above (0x80).
  uint32_t nEtatCellule = 0;
  uint32_t nFusion = 0;
  // A looper's support controls of this row, one per band (body, pinned headers, other headers, footers); each
  // slot holds one reference, given back when the object goes.
  ISupportCellule* apclSupports[4] = {};
  // The mark of a cell whose display is animated (0: none), and the object that the application keeps with the
  // cell (one reference, given back when the attribute object goes).
  int32_t nMarque = 0;
  IObjetRacine* pclObjet = nullptr;

 private:
  int32_t m_genre = 0;
  CFond* m_fond = nullptr;
  std::unique_ptr<std::vector<std::pair<int32_t, CValeur>>> m_proprietes;
  CSurlignageRecherche* m_surlignage = nullptr;
  CChamp* m_champ = nullptr;  // one reference, once the cell makes its copy
};

#endif  // DRAW_TEXT_CELL_ATTRIBUTES_H_
