// The style of tables and of the controls built on them: the list's rows plus two header text styles, the
// column header frame, layout words and colours, frames of further table parts and the styles of the check box
// and progress bar cells; the tree table's, which adds four settings; and the tree view's, with a record of its
// own that keeps only what a tree view draws.
#ifndef DRAW_ELEMENTS_TABLE_ELEMENT_H_
#define DRAW_ELEMENTS_TABLE_ELEMENT_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/list_element.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/frames/header_frame.h"

class CTampon;

namespace ox {
constexpr int32_t kVersionTable = 621;
// Words outside this window are no table version: the record has the old layout, without its list part.
constexpr int32_t kFenetreVersionTableMin = 600;
constexpr int32_t kFenetreVersionTableMax = 1000;
constexpr int32_t kVersionTableMin = 602;
constexpr int32_t kVersionTableMax = 704;
constexpr int32_t kVersionTableMotB = 604;
constexpr int32_t kVersionTableBloc = 606;
constexpr int32_t kVersionTableMotC = 607;
constexpr int32_t kVersionTableCadres23 = 608;
constexpr int32_t kVersionTableTexteCadre = 609;
constexpr int32_t kVersionTableMarge = 610;
constexpr int32_t kVersionTableJauges = 611;
constexpr int32_t kVersionTableInterrupteurs = 612;
constexpr int32_t kVersionTableCadreLibelle = 613;
constexpr int32_t kVersionTableCadre6 = 614;
constexpr int32_t kVersionTableCouleur4 = 615;
constexpr int32_t kVersionTableNomImage = 616;
constexpr int32_t kVersionTablePlacement = 617;
constexpr int32_t kVersionTableTexte1 = 618;
constexpr int32_t kVersionTableCellules = 619;
constexpr int32_t kVersionTableCadre4 = 620;
constexpr int32_t kMotCMax = 1000;
constexpr int32_t kHauteurLigneTable = 18;
constexpr int32_t kVersionArbreTable = 3;
constexpr int32_t kVersionArbreTableMax = 100;
constexpr uint32_t kMotTamponArbreTable = 9;
constexpr uint32_t kVersionArbre = 10;
}  // namespace ox

class CElementStyleTable : public CElementStyleListe {
 public:
  explicit CElementStyleTable(CSourceDPI* source);

  IElementStyleCommun* CreeInterface() override;
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override;
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  const int32_t* pnGetEvenementsAnimation() const override;
  // The header frame's glyphs are loaded again on their next drawing, then the image frames reload.
  void RechargeImages() override;
  // The margin goes to the two row and the two header text styles; the second header style's is answered.
  int32_t SetMargeTexte(int32_t margin) override;
  int32_t nGetMargeTexte() const override;
  void RecaleMargeTexte(int32_t scaled) override;

  void SetMotsDisposition(const int32_t words[6]);
  void GetMotsDisposition(int32_t words[6]) const;
  void SetCouleursTexteEntete(uint32_t first, uint32_t second);
  // Makes frame 4 an image frame and gives it the picture's name.
  void SetNomImageCadre4(const wchar_t* name);
  const wchar_t* sGetNomImageCadre4() const;

  CStyleTexte styleEntete;
  CStyleTexte styleEntete2;
  int32_t motsDisposition[6] = {1, 0, 1, 1, 1, 0};
  uint32_t nCouleur1 = ox::kCouleur3DOmbreFoncee;
  uint32_t nCouleur2 = ox::kCouleur3DOmbreFoncee;
  CCadreImages cadreEntete;
  int32_t nMotEntete = 14;
  CChaine sTexteEntete;
  // The header frame's own text, and its caption word (not recorded).
  CChaine sTexteCadreEntete;
  int32_t nMotLibelleEntete = 0;
  CCadre cadre5;
  uint32_t nCouleur3 = ox::kCouleur3DOmbreFoncee;  // not recorded
  int32_t nMotA = 0;
  int32_t nMotB = 17;
  int32_t nMotC = 0;
  CElementStyleJauge jauges;
  CElementStyleInterrupteur interrupteurs;
  CCadreLibelle cadreLibelle;
  CCadre cadre6;
  uint32_t nCouleur4 = ox::kCouleurTexteBouton;
  // The names of the table's two tree images (its expand and collapse signs); empty: the library's own.
  CChaine sTexte1;
  CChaine sTexte2;
};

class CElementStyleArbreTable : public CElementStyleTable {
 public:
  explicit CElementStyleArbreTable(CSourceDPI* source) : CElementStyleTable(source) {}
  IElementStyleCommun* CreeInterface() override;
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  // The buffer form: the word 9, then the table's record. Loading empties tree text A and text 1.
  void SauveTampon(CTampon& buffer);
  void ChargeTampon(const CTampon& buffer);

  CChaine sTexteA;
  int32_t nMotArbre = 0;
  CChaine sTexteB;
  CChaine sTexteC;
};

class CElementStyleArbre : public CElementStyleArbreTable {
 public:
  explicit CElementStyleArbre(CSourceDPI* source);
  IElementStyleCommun* CreeInterface() override;
  void Ecrit(CFluxMemoire& stream) override;
  // No version is refused; each brought its fields.
  void Lit(CFluxMemoire& stream) override;
  void SetLogFontEntete(const LOGFONTW& font);
  void GetLogFontEntete(LOGFONTW& font);

  int32_t nOption1 = 1;
  int32_t nOption2 = 1;
  int32_t bDrapeau = 0;
  int32_t nOption3 = 0;
};

#endif  // DRAW_ELEMENTS_TABLE_ELEMENT_H_
