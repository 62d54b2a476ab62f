// CFond: the fill of backgrounds: a first and a second colour, a direction angle and up to two intermediate
// stops, drawn as a gradient with the system's GradientFill in a rectangle, an ellipse or a rounded rectangle.
#ifndef DRAW_FILLS_FILL_H_
#define DRAW_FILLS_FILL_H_

#include <windows.h>

#include <stdint.h>

class CChaine;
class CContexteDessin;
class CFluxMemoire;
class IFond;

namespace ox {
constexpr int32_t kFillMinimumColours = 2;
constexpr int32_t kFillMaximumColours = 4;
constexpr int32_t kFillIntermediateStops = 2;
constexpr uint32_t kFillRecordVersion = 1908;
constexpr uint32_t kFillOldestRecordVersion = 1907;
constexpr uint32_t kFillNewestReadableVersion = 2007;
// A text that names a fill by its description: the escape character, "A(", the description and ")" (what the
// gradient function answers). False for any other text; the description goes to `psDescription` when given.
bool bEstReferenceFond(const wchar_t* pszTexte, CChaine* psDescription);
}  // namespace ox

// A gradient fill. Stop 0 is the first colour at 0 %, stops 1 and 2 the intermediate colours at their
// positions, the last stop (colour count - 1) the second colour at 100 %. The reference colours remember the
// fill as it was defined, so that recolouring keeps its light-and-dark profile.
class CFond {
 public:
  CFond() = default;
  CFond(const CFond&) = delete;
  CFond& operator=(const CFond&) = delete;
  virtual ~CFond();

  void AjouteReference() { ++m_references; }
  // Deletes the fill at the last release.
  int32_t nLibere();
  // The interface object (made on the first request) with a reference added to the fill.
  IFond* pclGetInterface();
  void OublieInterface(IFond* face);

  void Copie(const CFond& source);
  void SetCouleurIntermediaire(int32_t index, uint32_t couleur, int32_t position);
  void SetCouleur(uint32_t couleur);
  uint32_t nCouleurDerivee(uint32_t couleur) const;
  void GetCouleurA(uint32_t* resultat, CContexteDessin* contexte, int32_t position) const;
  void GetDescription(CChaine* texte) const;
  void SetDescription(const wchar_t* texte);
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

  void DessineDegrade(CContexteDessin& contexte, const RECT& rect) const;
  void DessineDegradeEllipse(CContexteDessin& contexte, const RECT& rect) const;
  void DessineDegradeArrondi(CContexteDessin& contexte, const RECT& rect, int32_t largeurCoin,
                             int32_t hauteurCoin) const;

  // Interface setters and getters.
  void SetCouleur1(uint32_t couleur) { nCouleur1 = nCouleurReference1 = couleur; }
  void SetCouleur2(uint32_t couleur) { nCouleur2 = nCouleurReference2 = couleur; }
  void SetAngle(int32_t angle);
  void SetNombreCouleurs(int32_t nombre);
  int32_t nGetNombreCouleurs() const { return nNombreCouleurs < ox::kFillMinimumColours ? 2 : nNombreCouleurs; }
  void GetCouleurIntermediaire(int32_t index, uint32_t* couleur, int32_t* position) const;

  uint32_t nCouleur1 = 0x000000;
  uint32_t nCouleur2 = 0xFFFFFF;
  int32_t nAngle = 0;
  int32_t nNombreCouleurs = 2;
  uint32_t anCouleursIntermediaires[ox::kFillIntermediateStops] = {0, 0};
  int32_t anPositions[ox::kFillIntermediateStops] = {0, 0};
  uint32_t nCouleurReference1 = 0xFFFFFF;
  uint32_t nCouleurReference2 = 0xFFFFFF;

 private:
  // The count of intermediate stops that the fill really has (0 to 2), whatever was stored.
  int32_t nStops() const;
  uint32_t nCouleurArret(int32_t arret) const;
  int32_t nPositionArret(int32_t arret) const;
  bool bDessineDegrade(HDC dc, const RECT& rect) const;

  int32_t m_references = 1;
  IFond* m_interface = nullptr;
};

// A one-word versioned record (version 900 and a size word), stored with the same conventions as the rest.
void EcritEntierVersionne(CFluxMemoire& flux, int32_t valeur);
void LitEntierVersionne(CFluxMemoire& flux, int32_t* valeur);

#endif  // DRAW_FILLS_FILL_H_
