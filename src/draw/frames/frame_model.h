// The host's model module "MainModel" as model frames use it: its renderer, asked for at each drawing and
// released at once; the transform handed to it; and the bytes through which a model is saved and copied.
#ifndef DRAW_FRAMES_FRAME_MODEL_H_
#define DRAW_FRAMES_FRAME_MODEL_H_

#include <stdint.h>

#include <vector>

#include <ox220obj/model_module.h>

namespace ox {
// The renderer with its own reference (release with `Libere`), or null without the model module.
IRenduModele* pclGetRenduModele();
// A new model holding what the source holds; null without source or model module.
IModele* pclCopieModele(IModele* source);
// The model's bytes, or false when it cannot save itself.
bool bSauveModele(IModele* modele, std::vector<uint8_t>& octets);
bool bChargeModele(IModele* modele, const std::vector<uint8_t>& octets);

// Replaces the module lookup, so that a test can hand over a model module; null restores it.
using ModelModuleSource = IModuleModele* (*)();
void RemplaceSourceModuleModele(ModelModuleSource source);
}  // namespace ox

// CEchelleModele: the transform of a model rendering, a factor from lengths to device pixels.
class CEchelleModele : public IEchelleModele {
 public:
  explicit CEchelleModele(double facteur) : m_facteur(facteur) {}
  void OXTHISCALL Neutre0() override {}
  void OXTHISCALL Neutre1() override {}
  int32_t OXTHISCALL nValeur9() override { return 9; }
  int32_t OXTHISCALL nEchelleX(double longueur) override { return int32_t(longueur * m_facteur); }
  int32_t OXTHISCALL nEchelleY(double longueur) override { return int32_t(longueur * m_facteur); }
  double OXTHISCALL dVersReelX(int32_t n) override { return n; }
  double OXTHISCALL dVersReelY(int32_t n) override { return n; }
  int32_t OXTHISCALL nIdentite(int32_t n) override { return n; }
  int32_t OXTHISCALL nValeur1A() override { return 1; }
  int32_t OXTHISCALL nValeur1B() override { return 1; }
  int32_t OXTHISCALL nValeur0() override { return 0; }
  double OXTHISCALL dUn11() override { return 1.0; }
  double OXTHISCALL dUn12() override { return 1.0; }
  double OXTHISCALL dUn13() override { return 1.0; }
  double OXTHISCALL dUn14() override { return 1.0; }

 private:
  double m_facteur;
};

#endif  // DRAW_FRAMES_FRAME_MODEL_H_
