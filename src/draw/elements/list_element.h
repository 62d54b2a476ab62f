// The style of every list-like control: the default row (height and text styles), the row frame, the scroll
// bars' style, three more frames and a text margin; the attributes a row may carry of its own; and the image
// list view's style, built on the list's.
#ifndef DRAW_ELEMENTS_LIST_ELEMENT_H_
#define DRAW_ELEMENTS_LIST_ELEMENT_H_

#include <stdint.h>
#include <unknwn.h>

#include <memory>
#include <vector>

#include "bridge/values/value.h"
#include "core/colours/colour.h"
#include "draw/elements/row_height_listener.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"
#include "draw/text/text_style.h"

namespace ox {
constexpr int32_t kVersionListe = 5;
constexpr int32_t kVersionListeEtats = 2;
constexpr int32_t kVersionListeBloc = 3;
constexpr int32_t kVersionListeMarge = 5;
// Words outside this window are not a version: the record was written before the list had one (version 1).
constexpr int32_t kFenetreVersionListeMin = 2;
constexpr int32_t kFenetreVersionListeMax = 102;
constexpr int32_t kHauteurLigneDefaut = 15;
constexpr uint32_t kVersionVueImages = 800;
// The answer of `CAttributsLigne::nGetNiveauReplieMin` when the set holds nothing of use.
constexpr int32_t kAucunNiveauReplie = -1;
}  // namespace ox

class CSurlignageRecherche;

// The detail window that a row of a table shows below its cells: the row owns it and lets it go (unloading its
// window) when the row goes or collapses.
class IDetailLigne {
 public:
  virtual void Libere() = 0;

 protected:
  ~IDetailLigne() = default;
};

// What one row displays differently from the list's defaults.
class CAttributsLigne {
 public:
  explicit CAttributsLigne(CSourceDPI* source);
  CAttributsLigne(const CAttributsLigne&) = delete;
  CAttributsLigne& operator=(const CAttributsLigne&) = delete;
  virtual ~CAttributsLigne();

  // Height, row word, both text styles and row value; the rest stays.
  void Copie(const CAttributsLigne& source);
  // The break levels folded at the row: each kept once; the smallest, -1 without any.
  void AjouteNiveauReplie(int32_t n);
  void RetireNiveauReplie(int32_t n);
  int32_t nGetNiveauReplieMin() const;
  bool bNiveauReplie(int32_t n) const;
  // False without a detail window name of the row's own; else true and the name in `nom` when it is given.
  bool bGetNomDetail(CChaine* nom) const;
  // The highlight of a search's matches in the row's text (the caller gives one reference; null drops it), and the
  // shared object the row holds; each let go with the row.
  void SetSurlignage(CSurlignageRecherche* pclSurlignage);
  CSurlignageRecherche* pclGetSurlignage() const { return m_pclSurlignage; }
  void SetObjetPartage(IUnknown* object);

  int32_t nHauteur = ox::kHauteurLigneDefaut;
  // The height that the program gave the row, at 96 dpi, from which the automatic heights start; 0 for none.
  int32_t nHauteurInitiale = 0;
  int32_t nMotLigne = 0;
  CStyleTexte styleNormal;
  CStyleTexte styleSecond;
  int32_t nValeur = 0;
  int32_t nIndice = -1;
  IDetailLigne* pclDetail = nullptr;  // owned: the row's detail window while the row is expanded
  CChaine sNomDetail;                 // "*AUCUNE*": the row has no detail
  int32_t nDrapeau = 1;
  int32_t nIndice2 = -1;
  // A looper's row: its own extent along its line, at 96 dpi; 0 when it has none. Its own height is `nHauteur`.
  int32_t nTailleRepetition = 0;
  // The column whose cell set the row's automatic height, -1 when all columns did.
  int32_t nColonneHauteur = -1;
  // A hierarchical table's row: its own indentation, at 96 dpi, as the program gave it.
  int32_t nIndentation = 0;
  // The stored value of a row that a source fed, made on first use.
  std::unique_ptr<CValeur> pValeurMemorisee;

 private:
  CSurlignageRecherche* m_pclSurlignage = nullptr;
  std::unique_ptr<std::vector<int32_t>> m_entiers;
  IUnknown* m_objetPartage = nullptr;
};

class CElementStyleListe : public CElementStyle {
 public:
  explicit CElementStyleListe(CSourceDPI* source);

  IElementStyleCommun* CreeInterface() override;
  void SetOption(bool on) override;
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override;
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  // Stores the margin (96 DPI) and gives the row text styles their right margin at the owner's DPI, which it
  // answers.
  virtual int32_t SetMargeTexte(int32_t margin);
  virtual int32_t nGetMargeTexte() const;
  // Gives the rows' text margin its length at the DPI of a control that lays the element out itself and learns
  // its DPI after the element was read (a combo's drop-down).
  virtual void RecaleMargeTexte(int32_t scaled);
  // Gives every font of the element the control as its DPI source, and the caption font the control's DPI.
  virtual void SetControleDPI(CSourceDPI* source, int32_t dpi);

  // The row height at the owner's DPI; set at the owner's DPI, kept at 96 (at least 1). The list the element
  // belongs to is told.
  int32_t nGetHauteurLigne() const;
  void SetHauteurLigne(int32_t height);
  // The list-like control whose rows the element lays out (null for none): not owned, taken back by the list
  // before it goes.
  void SetListeProprietaire(ox::RowHeightListener* liste) { m_liste = liste; }
  ox::RowHeightListener* pclListeProprietaire() const { return m_liste; }

  ox::FrameOwner* pclProprietaire() const { return m_proprietaire; }
  // A 96-DPI length at the owner's DPI, and back (unscaled without owner).
  int32_t nDpiDepuis96(int32_t length) const;
  int32_t nDpiVers96(int32_t length) const;

  CAttributsLigne ligne;
  CCadre cadreLigne;
  CElementStyleEtats etats;
  int32_t nMargeTexte = 0;
  CCadre cadre2;
  CCadre cadre3;
  CCadre cadre4;
  int32_t bListeSeule = 0;
  // The colour of the corner between the scroll bars of a resizable drop-down, where its size grip stands: none by
  // default, when the list's background colour or else white fills it. Neither written nor read with the record;
  // copied with the look.
  uint32_t nCouleurCoin = ox::kSansCouleur;

 private:
  ox::FrameOwner* m_proprietaire = nullptr;
  ox::RowHeightListener* m_liste = nullptr;
};

// A frame with caption of the image list view's tiles: one more word, the tile setting.
class CCadreLibelleVueImages : public CCadreLibelleMultiligne {
 public:
  explicit CCadreLibelleVueImages(CSourceDPI* source, uint32_t fontColour);
  int32_t nChampTuiles = 1;
};

class CElementStyleVueImages : public CElementStyleListe {
 public:
  explicit CElementStyleVueImages(CSourceDPI* source);

  IElementStyleCommun* CreeInterface() override;
  // With the plain-list flag set, exactly the list's record; else the list's and the tiles', under version 800.
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void Copie(const CElementStyleVueImages& source);
  // Gives the three tile frames the value and makes their captions multi-line.
  void SetChampTuiles(int32_t value);
  int32_t nLargeurBordureMax() const;

  CCadreLibelleVueImages tuile1;
  CCadreLibelleVueImages tuile2;
  CCadreLibelleVueImages tuile3;
  uint32_t couleursA[2] = {ox::kCouleurFondFenetre, ox::kCouleurFondFenetre};
  uint32_t nCouleurC = ox::kCouleurFondFenetre;
  uint32_t nCouleurD = ox::kCouleurFondSelection;
  uint32_t couleursE[2] = {ox::kCouleurTexteBouton, ox::kCouleurTexteBouton};
};

#endif  // DRAW_ELEMENTS_LIST_ELEMENT_H_
