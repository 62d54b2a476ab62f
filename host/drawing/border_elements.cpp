// Sides and corners of borders: plain values (a side's line style, thickness and colour, a corner's two measures)
// that the library's borders set, read and copy.
#include "border_elements.h"

#include <wchar.h>

#include <atomic>

#include <ox220obj/border_elements.h>

namespace ox::host {
namespace {

std::atomic<long> liveElements{0};

// The copy interface of an element of class T: another element's interface is recognised by its own type.
template <typename T>
class ElementCopy final : public ICopieElement {
 public:
  explicit ElementCopy(T& element) : element_(element) {}
  void OXTHISCALL CopieDe(ICopieElement* other) override {
    if (auto* same = dynamic_cast<ElementCopy*>(other)) element_.values = same->element_.values;
  }

 private:
  T& element_;
};

// What a side and a corner share: the reference count, the values of class V, the copy interface and the border
// they belong to. The border is kept without a reference: it owns its elements and releases them before it goes.
template <typename Interface, typename Self, typename V>
class Element : public Interface {
 public:
  Element() { ++liveElements; }
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  int32_t OXTHISCALL nLibere() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  ICopieElement* OXTHISCALL pclGetCopie() override { return &copy_; }
  void OXTHISCALL Reinitialise(int32_t, int32_t) override { values = V{}; }
  int32_t OXTHISCALL nVersion() override { return ox::kVersionElementAvecProprietaire; }
  void OXTHISCALL SetProprietaire(IProprietaireElement* owner) override { owner_ = owner; }

  V values{};

 protected:
  virtual ~Element() { --liveElements; }

 private:
  std::atomic<int32_t> references_{1};
  ElementCopy<Self> copy_{*static_cast<Self*>(this)};
  IProprietaireElement* owner_ = nullptr;
};

struct SideValues {
  int32_t style = 1;
  double thickness = 0.0;
  uint32_t colour = 0;
};

struct CornerValues {
  double first = 0.0;
  double second = 0.0;
};

// The colour object of a side: a view of the side's colour.
class SideColour final : public ICouleurElement {
 public:
  explicit SideColour(SideValues& values) : values_(values) {}
  uint32_t OXTHISCALL nGetCouleur() override { return values_.colour; }
  void OXTHISCALL SetCouleur(uint32_t colour) override { values_.colour = colour; }

 private:
  SideValues& values_;
};

class Side final : public Element<IElementTrait, Side, SideValues> {
 public:
  int32_t OXTHISCALL nGetStyle() override { return values.style; }
  void OXTHISCALL SetStyle(int32_t style) override { values.style = style; }
  double OXTHISCALL dGetEpaisseur() override { return values.thickness; }
  void OXTHISCALL SetEpaisseur(double thickness) override { values.thickness = thickness; }
  ICouleurElement* OXTHISCALL pclGetCouleur() override { return &colour_; }

 private:
  SideColour colour_{values};
};

class Corner final : public Element<IElementCoin, Corner, CornerValues> {
 public:
  double OXTHISCALL dGetMesure1() override { return values.first; }
  void OXTHISCALL SetMesure1(double measure) override { values.first = measure; }
  double OXTHISCALL dGetMesure2() override { return values.second; }
  void OXTHISCALL SetMesure2(double measure) override { values.second = measure; }
};

template <typename T>
class ElementClass final : public IClasseElement {
 public:
  IElementBordure* OXTHISCALL pclCreeElement() override { return new T; }
};

ElementClass<Side> sides;
ElementClass<Corner> corners;

}  // namespace

IClasseElement* BorderElementClass(const wchar_t* key) {
  if (key == nullptr) return nullptr;
  if (wcscmp(key, ox::kCleClasseTrait) == 0) return &sides;
  if (wcscmp(key, ox::kCleClasseCoin) == 0) return &corners;
  return nullptr;
}

long LiveBorderElements() { return liveElements; }

}  // namespace ox::host
