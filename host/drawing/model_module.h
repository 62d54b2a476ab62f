// The model module "MainModel": shape models (a rectangle, or rounded corners up to an ellipse, with a border of
// a width and colour on chosen sides and a fill) and the renderer that outlines, fills and clips to them through
// a painter of the drawing module.
#ifndef OX220VM_DRAWING_MODEL_MODULE_H
#define OX220VM_DRAWING_MODEL_MODULE_H

#include <atomic>

#include <ox220obj/model_module.h>

namespace ox::host {

// Shape kinds of a model (SetForme).
inline constexpr int32_t kModelRectangle = 0;
inline constexpr int32_t kModelRounded = 1;  // corners of radii x and y; half the sides make an ellipse

// Model queries: 25 the border shows, 28 the model fills, 31 every side has its border; part queries 1 to 4
// answer whether the top, left, bottom or right side is present, and part 5 the shape kind.
inline constexpr int32_t kModelPartKind = 5;

// A model: its shape, sides, border and fill, as the library sets them and the renderer draws them.
class Model final : public IModele {
 public:
  Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  static Model* From(IModele* model);

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  void OXSTDCALL GetCoteHaut(CoteModele* pCote) override;
  void OXSTDCALL SetCoteHaut(const CoteModele* pCote) override;
  void OXSTDCALL GetCoteGauche(CoteModele* pCote) override;
  void OXSTDCALL SetCoteGauche(const CoteModele* pCote) override;
  void OXSTDCALL GetCoteBas(CoteModele* pCote) override;
  void OXSTDCALL SetCoteBas(const CoteModele* pCote) override;
  void OXSTDCALL GetCoteDroit(CoteModele* pCote) override;
  void OXSTDCALL SetCoteDroit(const CoteModele* pCote) override;
  void OXSTDCALL SetLargeurBord(double dLargeur) override;
  void OXSTDCALL SetCouleurBord(uint32_t nCouleur) override;
  void OXSTDCALL SetBordVisible(OXBOOL bVisible) override;
  void OXSTDCALL SetForme(int32_t nGenre, double dRayonX, double dRayonY) override;
  int32_t OXSTDCALL nQuestion25() override;
  int32_t OXSTDCALL nQuestion28() override;
  int32_t OXSTDCALL nQuestion31() override;
  void OXSTDCALL SetRemplissage(const RemplissageModele* pRemplissage) override;
  int32_t OXSTDCALL nQuestionPartie(int32_t nPartie) override;
  OXBOOL OXSTDCALL bSauve(ITampon* pTampon) override;
  OXBOOL OXSTDCALL bCharge(const ITampon* pTampon) override;

  enum Side { kTop, kLeft, kBottom, kRight };
  CoteModele sides[4] = {{OXTRUE, 1.0}, {OXTRUE, 1.0}, {OXTRUE, 1.0}, {OXTRUE, 1.0}};
  double borderWidth = 1.0;
  uint32_t borderColour = 0;
  OXBOOL borderVisible = OXTRUE;
  int32_t kind = kModelRectangle;
  double radiusX = 0, radiusY = 0;
  RemplissageModele fill{0xFFFFFFFF, 3};

 private:
  ~Model();
  std::atomic<int32_t> references_{1};
};

long LiveModelObjects();

}  // namespace ox::host

#endif  // OX220VM_DRAWING_MODEL_MODULE_H
