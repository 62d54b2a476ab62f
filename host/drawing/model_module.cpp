/*
 * Keeps shape models (kind, corner radii, border, four sides, fill) and draws them through a
 * painter as outline, fill or clip. A request for the module passes through the registry to a
 * module object, which hands out renderers and factories, and these in turn make models. A model
 * comes back to the renderer as an interface pointer, so each drawing call first looks it up in a
 * shared set of live models and does nothing when it is not found. Models are reference counted,
 * while the module, factory and renderer objects have one holder and end at Libere. A model can
 * also be saved to a buffer of fixed size and loaded from it.
 */
#include "model_module.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter.h>

#include "colour_codes.h"
#include "gdiplus_runtime.h"
#include "painter.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

// The models alive now, so that a model handed back by the library is known to be ours.
struct LiveModels {
  // Guards the set below, not the fields of the models in it. It is not recursive, so a model must
  // not be made or destroyed by a thread that already holds it.
  std::mutex lock;
  std::set<const IModele*> models;
};

// The set is allocated once and never deleted, so a model destroyed late in the process, after the
// static objects are gone, still finds a valid lock and set.
LiveModels& TheModels() {
  static auto* live = new LiveModels;
  return *live;
}

std::atomic<long> liveObjects{0};  // module, renderer and factory objects

// The saved form of a model: a marker and version, then every field, little-endian.
constexpr uint32_t kModelMarker = 0x314C444D;  // "MDL1"
// Opening marker, kind, three doubles (two radii and the border width), four 32-bit values (border
// colour and visibility, fill colour and style), four sides of 4 + 8 bytes, closing marker: 4 + 4
// + 24 + 16 + 48 + 4 = 100 bytes. A field added to bSauve must be added here and to bCharge, or
// every load is refused.
constexpr size_t kSavedSize = 4 + 4 + 8 * 3 + 4 * 4 + 4 * (4 + 8) + 4;

// Writes the fields of a saved model one after the other.
class Writer {
 public:
  // The number of bytes written follows from the argument's type, so changing the type of a model
  // field changes the saved form. Fields go in one at a time, which keeps structure padding out of
  // the buffer.
  template <typename Value>
  void Put(Value value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    bytes_.insert(bytes_.end(), bytes, bytes + sizeof(value));
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads them back; past the end it reads zeros (the size is checked first).
class Reader {
 public:
  Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  template <typename Value>
  Value Get() {
    Value value{};
    // memcpy is used because a field may lie at an unaligned offset: the first double starts at
    // byte 8, but the first side's width starts at byte 52.
    if (at_ + sizeof(value) <= size_) memcpy(&value, bytes_ + at_, sizeof(value));
    // The position moves on even when nothing was copied, so once a read has failed, later reads
    // of the same or a larger size fail too.
    at_ += sizeof(value);
    return value;
  }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t at_ = 0;
};

// Without a scale the length is cut towards zero: 2.7 gives 2, and a border of 0.5 gives 0, which
// DessineContour then does not draw.
int32_t Scaled(IEchelleModele* scale, double length) {
  return scale != nullptr ? scale->nEchelleX(length) : static_cast<int32_t>(length);
}

// Renderer rectangles are inclusive.
RectPeintre ToPainter(const RECT& rect) {
  // The + 1 counts the last column and row: left 10 and right 19 make a width of 10. A right edge
  // one less than the left makes a width of 0.
  return {rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1};
}

// The corners must meet along both axes. A 100 x 20 rectangle with radii 50 and 10 is an ellipse;
// with radii 10 and 10 it stays a rounded rectangle, since 2 * 10 is less than 100.
bool IsEllipse(const Model& model, const RectPeintre& rect, int32_t radiusX, int32_t radiusY) {
  return model.kind == kModelRounded && 2 * radiusX >= rect.nLargeur && 2 * radiusY >= rect.nHauteur;
}

// The renderer: outlines, fills and clips to models through any painter of the drawing module.
class Renderer final : public IRenduModele {
 public:
  Renderer() { ++liveObjects; }
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // There is no reference count here: the one holder calls this once and must not use the pointer
  // afterwards. The private destructor keeps such objects off the stack, where this delete would
  // be invalid.
  void OXSTDCALL Libere() override { delete this; }
  IModele* OXSTDCALL pclCreeModele() override { return new Model; }
  OXBOOL OXSTDCALL bAccepte(IModele* candidate) override {
    // From answers null for a pointer that is not a live model, so the kind is read only from an
    // object known to be one of ours.
    const Model* model = Model::From(candidate);
    return model != nullptr && (model->kind == kModelRectangle || model->kind == kModelRounded) ? OXTRUE : OXFALSE;
  }

  // Draws the border in one of three ways: an ellipse or rounded outline, a rectangle outline when
  // all four sides are present, or one filled band for each present side. With an outline the
  // border's width applies and the sides' own widths are not used.
  void OXSTDCALL DessineContour(IPeintre* painter, const RECT* place, IModele* candidate,
                                IEchelleModele* scale) override {
    const Model* model = Model::From(candidate);
    if (painter == nullptr || place == nullptr || model == nullptr || !model->borderVisible) return;
    // The result serves only as a test of whether there is something to draw; the pen and the
    // bands receive the model's colour code as it stands.
    if (!ResolveColour(model->borderColour)) return;
    const RectPeintre rect = ToPainter(*place);
    const int32_t width = Scaled(scale, model->borderWidth);
    if (width <= 0 || rect.nLargeur <= 0 || rect.nHauteur <= 0) return;
    DescStylo pen{};
    pen.nTaille = sizeof(DescStylo);
    pen.nStyle = ox::kPenSolid;
    pen.nLargeur = width;
    pen.nCouleur = model->borderColour;
    pen.nAlpha = ox::kOpaque;
    pen.nDeux = 2;
    pen.dValeur10 = 10.0;
    pen.dLargeur = width;
    const int32_t radiusX = Scaled(scale, model->radiusX), radiusY = Scaled(scale, model->radiusY);
    const bool allSides = std::all_of(std::begin(model->sides), std::end(model->sides),
                                      [](const CoteModele& side) { return side.bPresent != 0; });
    if (model->kind == kModelRounded) {
      if (!allSides) return;  // a rounded border is whole or absent
      if (IsEllipse(*model, rect, radiusX, radiusY)) {
        painter->Ellipse(nullptr, &pen, &rect);
      } else {
        // The painter takes one radius for both axes, so the smaller is used: radii 30 and 5 give
        // corners of 5.
        painter->ContourArrondi(&pen, &rect, std::min(radiusX, radiusY));
      }
      return;
    }
    if (allSides) {
      painter->ContourRectangle(&pen, &rect);
      return;
    }
    // Each present side as a band of its own width (the border's when the side has none).
    DescBrosse band{};
    band.nTaille = 24;
    band.nStyle = ox::kBrushFilled;
    band.nCouleur = model->borderColour;
    band.nAlpha = ox::kOpaque;
    // The loop reaches all four sides only while kTop is the lowest and kRight the highest of the
    // side constants.
    for (int side = Model::kTop; side <= Model::kRight; ++side) {
      if (!model->sides[side].bPresent) continue;
      const int32_t own = model->sides[side].dLargeur > 0 ? Scaled(scale, model->sides[side].dLargeur) : width;
      // Each band starts as the whole rectangle and is cut down to one edge, so it lies inside the
      // shape. For a height of 20 and a band of 3, the bottom band starts 17 below the top.
      // Neighbouring bands overlap at the corners, in the same opaque colour.
      RectPeintre part = rect;
      switch (side) {
        case Model::kTop:
          part.nHauteur = own;
          break;
        case Model::kLeft:
          part.nLargeur = own;
          break;
        case Model::kBottom:
          part.y += rect.nHauteur - own, part.nHauteur = own;
          break;
        case Model::kRight:
          part.x += rect.nLargeur - own, part.nLargeur = own;
          break;
      }
      painter->Rectangle(&band, nullptr, &part);
    }
  }

  // The shape narrows the painter's clip, until the painter's state is restored.
  void OXSTDCALL DessineForme(IPeintre* painter, IModele* candidate, const RECT* place,
                              IEchelleModele* scale) override {
    const Model* model = Model::From(candidate);
    if (painter == nullptr || place == nullptr || model == nullptr) return;
    RectPeintre rect = ToPainter(*place);
    Painter* ours = Painter::From(painter);
    // A plain rectangular clip is used for a rectangle, for a painter that is not of this host,
    // and when GDI+ did not start. The test must come before the GraphicsPath below, since GDI+
    // objects need a started GDI+; being last, it is not reached for plain rectangles.
    if (ours == nullptr || model->kind == kModelRectangle || !GdiplusReady()) {
      painter->SetDecoupe(&rect, 0);
      return;
    }
    const int32_t radiusX = Scaled(scale, model->radiusX), radiusY = Scaled(scale, model->radiusY);
    Gdiplus::GraphicsPath shape;
    const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(rect.x), static_cast<Gdiplus::REAL>(rect.y),
                             static_cast<Gdiplus::REAL>(rect.nLargeur), static_cast<Gdiplus::REAL>(rect.nHauteur));
    if (IsEllipse(*model, rect, radiusX, radiusY)) {
      shape.AddEllipse(box);
    } else {
      // AddArc takes the box of the full ellipse, hence the diameter: radii 10 and 12 give a box
      // of 20 x 20. The four quarter arcs run clockwise from the top left, GDI+ joins each to the
      // next with a straight line, and CloseFigure adds the left edge.
      const Gdiplus::REAL d = static_cast<Gdiplus::REAL>(2 * std::min(radiusX, radiusY));
      shape.AddArc(box.X, box.Y, d, d, 180, 90);
      shape.AddArc(box.X + box.Width - d, box.Y, d, d, 270, 90);
      shape.AddArc(box.X + box.Width - d, box.Y + box.Height - d, d, d, 0, 90);
      shape.AddArc(box.X, box.Y + box.Height - d, d, d, 90, 90);
      shape.CloseFigure();
    }
    ours->ClipToPath(shape);
  }

  // Fills the same outline that DessineContour draws, choosing between ellipse and rounded
  // rectangle by the same test and the same smaller radius, so that fill and border fit each
  // other. Zero fills, a fill style of none or a colour that does not resolve leaves the painter
  // untouched.
  void OXSTDCALL DessineFond(IPeintre* painter, IModele* candidate, const RECT* place, IEchelleModele* scale,
                             int32_t fills) override {
    const Model* model = Model::From(candidate);
    if (painter == nullptr || place == nullptr || model == nullptr || fills == 0) return;
    if (model->fill.nStyle == static_cast<int32_t>(ox::kBrushNone) || !ResolveColour(model->fill.nCouleur)) return;
    const RectPeintre rect = ToPainter(*place);
    DescBrosse brush{};
    brush.nTaille = 24;
    brush.nStyle = ox::kBrushFilled;
    brush.nCouleur = model->fill.nCouleur;
    brush.nAlpha = ox::kOpaque;
    const int32_t radiusX = Scaled(scale, model->radiusX), radiusY = Scaled(scale, model->radiusY);
    if (model->kind != kModelRounded) {
      painter->Rectangle(&brush, nullptr, &rect);
    } else if (IsEllipse(*model, rect, radiusX, radiusY)) {
      painter->Ellipse(&brush, nullptr, &rect);
    } else {
      painter->RectangleArrondi(&brush, nullptr, &rect, std::min(radiusX, radiusY));
    }
  }

 private:
  ~Renderer() { --liveObjects; }
};

// The objects that the library's pQueryProxy hands to the VM: a new model (slot 5) or a renderer (slot 6).
class ObjectFactory final : public IFabriqueObjetsModele {
 public:
  ObjectFactory() { ++liveObjects; }
  ObjectFactory(const ObjectFactory&) = delete;
  ObjectFactory& operator=(const ObjectFactory&) = delete;
  void OXSTDCALL Libere() override { delete this; }
  // The cast to the interface comes before the loss of type to void*, so the receiver can turn the
  // pointer back into that same interface.
  void* OXSTDCALL pclGetObjet5() override { return static_cast<IModele*>(new Model); }
  void* OXSTDCALL pclGetObjet6() override { return static_cast<IRenduModele*>(new Renderer); }

 private:
  ~ObjectFactory() { --liveObjects; }
};

// The module object of one request: gives the renderer and the two factories of objects.
class ModelModule final : public IModuleModele {
 public:
  ModelModule() { ++liveObjects; }
  ModelModule(const ModelModule&) = delete;
  ModelModule& operator=(const ModelModule&) = delete;
  void OXSTDCALL Libere() override { delete this; }
  // Both slots give the same kind of factory, a new one at each call. Nothing here keeps a pointer
  // to it, so the caller must release it.
  IFabriqueObjetsModele* OXSTDCALL pclGetFabrique7() override { return new ObjectFactory; }
  IFabriqueObjetsModele* OXSTDCALL pclGetFabrique8() override { return new ObjectFactory; }
  IRenduModele* OXSTDCALL pclGetRendu() override { return new Renderer; }

 private:
  ~ModelModule() { --liveObjects; }
};

// Both numbers must match those of the module's key; otherwise the request gets null and no object
// is made.
void* MakeModelModule(int32_t first, int32_t second, CXError*) {
  if (first != ox::kModuleModel.nNombre1 || second != ox::kModuleModel.nNombre2) return nullptr;
  return static_cast<IModuleModele*>(new ModelModule);
}

// The registration runs as a side effect of initialising this constant, before any request can
// find the module; the comma expression merely gives the constant a value.
[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleModel.pszCle, &MakeModelModule), true);

}  // namespace

Model::Model() {
  LiveModels& live = TheModels();
  std::lock_guard guard(live.lock);
  live.models.insert(this);
}

Model::~Model() {
  LiveModels& live = TheModels();
  std::lock_guard guard(live.lock);
  live.models.erase(this);
}

// The address is looked up without being dereferenced, so a foreign or already destroyed object
// gives null. The lock is released on return and no reference is added: the caller must hold one
// for as long as it uses the result.
Model* Model::From(IModele* model) {
  if (model == nullptr) return nullptr;
  LiveModels& live = TheModels();
  std::lock_guard guard(live.lock);
  return live.models.count(model) != 0 ? static_cast<Model*>(model) : nullptr;
}

// Adds the models in the set to the count of module, factory and renderer objects; the result is 0
// when each has been released.
long LiveModelObjects() {
  LiveModels& live = TheModels();
  std::lock_guard guard(live.lock);
  return static_cast<long>(live.models.size()) + liveObjects;
}

int32_t Model::nAjouteReference() { return ++references_; }

int32_t Model::nLibere() {
  // The new count is kept in a local because the member no longer exists after the delete. It also
  // makes sure that only the call which brought the count to zero deletes.
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

void Model::GetCoteHaut(CoteModele* side) {
  if (side != nullptr) *side = sides[kTop];
}
void Model::SetCoteHaut(const CoteModele* side) {
  if (side != nullptr) sides[kTop] = *side;
}
void Model::GetCoteGauche(CoteModele* side) {
  if (side != nullptr) *side = sides[kLeft];
}
void Model::SetCoteGauche(const CoteModele* side) {
  if (side != nullptr) sides[kLeft] = *side;
}
void Model::GetCoteBas(CoteModele* side) {
  if (side != nullptr) *side = sides[kBottom];
}
void Model::SetCoteBas(const CoteModele* side) {
  if (side != nullptr) sides[kBottom] = *side;
}
void Model::GetCoteDroit(CoteModele* side) {
  if (side != nullptr) *side = sides[kRight];
}
void Model::SetCoteDroit(const CoteModele* side) {
  if (side != nullptr) sides[kRight] = *side;
}
// A negative width becomes 0, and so does NaN, because its comparison is false. SetForme treats
// the radii in the same way.
void Model::SetLargeurBord(double width) { borderWidth = width >= 0 ? width : 0; }
void Model::SetCouleurBord(uint32_t colour) { borderColour = colour; }
void Model::SetBordVisible(OXBOOL visible) { borderVisible = visible != 0 ? OXTRUE : OXFALSE; }
void Model::SetForme(int32_t newKind, double newRadiusX, double newRadiusY) {
  kind = newKind;
  radiusX = newRadiusX >= 0 ? newRadiusX : 0;
  radiusY = newRadiusY >= 0 ? newRadiusY : 0;
}
// A visible border of width 0 counts as no border.
int32_t Model::nQuestion25() { return borderVisible && borderWidth > 0 ? 1 : 0; }
int32_t Model::nQuestion28() { return fill.nStyle != static_cast<int32_t>(ox::kBrushNone) ? 1 : 0; }
int32_t Model::nQuestion31() {
  return std::all_of(std::begin(sides), std::end(sides), [](const CoteModele& side) { return side.bPresent != 0; });
}
void Model::SetRemplissage(const RemplissageModele* newFill) {
  if (newFill != nullptr) fill = *newFill;
}
int32_t Model::nQuestionPartie(int32_t part) {
  // Parts count from 1 while the array counts from 0: part 1 reads sides[0] and part 4 reads
  // sides[3]. A part that is neither a side nor the kind answers 0.
  if (part >= 1 && part <= 4) return sides[part - 1].bPresent != 0 ? 1 : 0;
  return part == kModelPartKind ? kind : 0;
}

// The order of the Put calls is the file form, and bCharge must read the same types in the same
// order.
OXBOOL Model::bSauve(ITampon* buffer) {
  if (buffer == nullptr) return OXFALSE;
  Writer writer;
  writer.Put(kModelMarker);
  writer.Put(kind);
  writer.Put(radiusX);
  writer.Put(radiusY);
  writer.Put(borderWidth);
  writer.Put(borderColour);
  writer.Put(borderVisible);
  writer.Put(fill.nCouleur);
  writer.Put(fill.nStyle);
  for (const CoteModele& side : sides) {
    writer.Put(side.bPresent);
    writer.Put(side.dLargeur);
  }
  writer.Put(kModelMarker);
  const std::vector<uint8_t>& bytes = writer.Bytes();
  buffer->Alloue(static_cast<uint32_t>(bytes.size()));
  // Alloue's outcome is judged from the buffer itself: without memory of exactly the requested
  // size nothing is copied and the save fails.
  if (buffer->pDonnees == nullptr || buffer->nTaille != bytes.size()) return OXFALSE;
  memcpy(buffer->pDonnees, bytes.data(), bytes.size());
  return OXTRUE;
}

// Anything but a whole saved model of this form is refused, and the model stays as it was.
OXBOOL Model::bCharge(const ITampon* buffer) {
  if (buffer == nullptr || buffer->pDonnees == nullptr || buffer->nTaille != kSavedSize) return OXFALSE;
  Reader reader(static_cast<const uint8_t*>(buffer->pDonnees), buffer->nTaille);
  if (reader.Get<uint32_t>() != kModelMarker) return OXFALSE;
  // Everything is read into locals first and assigned after the closing marker has been checked,
  // so a refusal there leaves no half-loaded model.
  const int32_t newKind = reader.Get<int32_t>();
  const double newRadiusX = reader.Get<double>(), newRadiusY = reader.Get<double>();
  const double newWidth = reader.Get<double>();
  const uint32_t newColour = reader.Get<uint32_t>();
  const int32_t newVisible = reader.Get<int32_t>();
  RemplissageModele newFill{};
  newFill.nCouleur = reader.Get<uint32_t>();
  newFill.nStyle = reader.Get<int32_t>();
  CoteModele newSides[4] = {};
  for (CoteModele& side : newSides) {
    side.bPresent = reader.Get<int32_t>();
    side.dLargeur = reader.Get<double>();
  }
  if (reader.Get<uint32_t>() != kModelMarker) return OXFALSE;
  kind = newKind;
  radiusX = newRadiusX;
  radiusY = newRadiusY;
  borderWidth = newWidth;
  borderColour = newColour;
  borderVisible = newVisible;
  fill = newFill;
  std::copy(std::begin(newSides), std::end(newSides), std::begin(sides));
  return OXTRUE;
}

}  // namespace ox::host
