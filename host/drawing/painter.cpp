/*
 * Draws lines, shapes, pictures and text onto one or two device contexts for a painter that
 * carries its own origin, translation, clip and default pen, brush and font. Coordinates are
 * shifted and rounded to device pixels, then each target is entered through a Scope that applies
 * the clip and undoes it afterwards. Opaque axis-aligned shapes and opaque text go straight to GDI
 * when the painter has no target picture; other shapes go through GDI+ on a Canvas, a
 * premultiplied scratch surface blended onto the target as it is destroyed. Clips are kept in
 * device coordinates, so later moves of the origin leave them in place.
 */
#include "painter.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <mutex>
#include <set>

#include <ox220obj/image_parameters.h>

#include "colour_codes.h"
#include "gdi_holders.h"
#include "painter_text.h"
#include "picture.h"
#include "picture_layout.h"
#include "surface.h"

namespace ox::host {
namespace {

// Strokes are placed with the half-pixel offset that puts pixel centres on integer coordinates.
constexpr Gdiplus::REAL kHalfPixel = 0.5f;

// The painters alive now, so that a painter handed back to this module (text layouts, the model renderer) is
// known to be ours.
struct LivePainters {
  std::mutex lock;
  std::set<const IPeintre*> painters;
};

// Allocated once and never deleted, so a painter destroyed during process shutdown still finds the
// lock and the set. Initialising a function-local static is thread-safe.
LivePainters& ThePainters() {
  static auto* live = new LivePainters;
  return *live;
}

// True means the pointer is not null and the colour resolves, so callers dereference the brush
// straight after this test. Alpha 0 counts as no fill, which spares a canvas that would change
// nothing.
bool Fills(const DescBrosse* brush) {
  return brush != nullptr && brush->nStyle != ox::kBrushNone && brush->nAlpha != 0 &&
         ResolveColour(brush->nCouleur).has_value();
}

// The same guarantee for pens: after a true answer the pen can be dereferenced and its colour
// resolves.
bool Strokes(const DescStylo* pen) {
  return pen != nullptr && pen->nStyle != ox::kPenNone && pen->nAlpha != 0 && ResolveColour(pen->nCouleur).has_value();
}

// The width is copied out first: the record is packed, and std::max would bind a reference to a field that may
// be misaligned.
int PenWidth(const DescStylo& pen) {
  const int32_t width = pen.nLargeur;
  // Zero and negative widths count as 1, so a pen that strokes covers at least one pixel and the
  // margins computed from the width are never negative.
  return std::max<int32_t>(1, width);
}

Gdiplus::Color ColourOf(uint32_t code, uint8_t alpha) {
  // Black stands in for a code without a colour; the drawing paths test Fills or Strokes first, so
  // they do not reach that fallback.
  const COLORREF colour = ResolveColour(code).value_or(0);
  return Gdiplus::Color(alpha, GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Pen styles 1 to 3: dashes, dots, dashes and dots.
Gdiplus::DashStyle DashOf(const DescStylo& pen) {
  switch (pen.nStyle) {
    case 1:
      return Gdiplus::DashStyleDash;
    case 2:
      return Gdiplus::DashStyleDot;
    case 3:
      return Gdiplus::DashStyleDashDot;
    default:
      return Gdiplus::DashStyleSolid;
  }
}

// The GDI twin of DashOf. The two switches must agree, because the same pen takes either route
// depending on its alpha, the target and the slant of the line.
int GdiPenStyle(const DescStylo& pen) {
  switch (pen.nStyle) {
    case 1:
      return PS_DASH;
    case 2:
      return PS_DOT;
    case 3:
      return PS_DASHDOT;
    default:
      return PS_SOLID;
  }
}

// An absent brush or pen draws nothing, so it counts as opaque and does not push a shape off the
// GDI route.
bool Opaque(const DescBrosse* brush) { return brush == nullptr || brush->nAlpha == ox::kOpaque; }
bool Opaque(const DescStylo* pen) { return pen == nullptr || pen->nAlpha == ox::kOpaque; }

// A GDI pen for a pen record: cosmetic styles only at width 1, as GDI draws them.
OwnedPen GdiPen(const DescStylo& pen) {
  const int width = PenWidth(pen);
  // A wide pen is made solid whatever its style; Polyligne and Polygone send wide broken pens
  // through GDI+ instead, so no dashes are lost here.
  return OwnedPen(CreatePen(width == 1 ? GdiPenStyle(pen) : PS_SOLID, width, ResolveColour(pen.nCouleur).value_or(0)));
}

bool AxisAligned(const POINT* points, int count, bool closed) {
  // A closed figure has one more edge, from the last point back to the first. With 4 points, i
  // runs to 3 and (3 + 1) % 4 gives point 0; an open line stops after 3 edges.
  for (int i = 0; i + 1 < count + (closed ? 1 : 0); ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % count];
    // An edge is slanted when both coordinates differ. Two equal points in a row pass as aligned.
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

RECT BoundsOf(const POINT* points, int count, int margin) {
  // The box starts inside out so that the first point sets all four sides. It needs at least one
  // point, which Polyligne ensures by refusing fewer than two.
  RECT bounds{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (int i = 0; i < count; ++i) {
    bounds.left = std::min(bounds.left, points[i].x);
    bounds.top = std::min(bounds.top, points[i].y);
    bounds.right = std::max(bounds.right, points[i].x);
    bounds.bottom = std::max(bounds.bottom, points[i].y);
  }
  // The extra 1 is there because right and bottom are exclusive. A single point at x 10 with
  // margin 3 gives 7 to 14, which holds pixels 7 to 13.
  return {bounds.left - margin, bounds.top - margin, bounds.right + margin + 1, bounds.bottom + margin + 1};
}

void AddRoundedRectangle(Gdiplus::GraphicsPath& path, Gdiplus::REAL x, Gdiplus::REAL y, Gdiplus::REAL width,
                         Gdiplus::REAL height, Gdiplus::REAL radius) {
  // Arcs wider than half a side would overlap, so the radius is cut down: radius 15 on a 40 by 20
  // rectangle becomes 10. A radius of 0 or less then gives plain corners.
  radius = std::min({radius, width / 2, height / 2});
  if (radius <= 0) {
    path.AddRectangle(Gdiplus::RectF(x, y, width, height));
    return;
  }
  const Gdiplus::REAL d = 2 * radius;
  path.StartFigure();
  // Angles run clockwise from the positive x axis, so the arcs go top left, top right, bottom
  // right, bottom left. GDI+ joins each arc to the previous one with a straight line, which
  // supplies the sides.
  path.AddArc(x, y, d, d, 180, 90);
  path.AddArc(x + width - d, y, d, d, 270, 90);
  path.AddArc(x + width - d, y + height - d, d, d, 0, 90);
  path.AddArc(x, y + height - d, d, d, 90, 90);
  path.CloseFigure();
}

// An ellipse as four quarter arcs: the same curve as AddEllipse, but Wine's GDI+ widens AddEllipse's figure one
// pixel to the left at pen widths above 1, and quarter arcs in place.
void AddEllipseOutline(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& box) {
  constexpr Gdiplus::REAL kLeft = 180, kTop = 270, kRight = 0, kBottom = 90, kQuarter = 90;
  path.StartFigure();
  // Each quarter starts where the one before ended, so the four arcs join into one closed figure
  // without connecting lines.
  for (const Gdiplus::REAL start : {kLeft, kTop, kRight, kBottom})
    path.AddArc(box.X, box.Y, box.Width, box.Height, start, kQuarter);
  path.CloseFigure();
}

// A scratch surface for GDI+ over a zone of a device context (cut to its clip), composited onto the device
// context with its alpha when the canvas ends. The surface is the painter's, grown as needed and cleared for each
// canvas, so that a paint with many translucent shapes makes one. Pictures keep their orientation on a
// right-to-left context.
class Canvas {
 public:
  Canvas(HDC dc, const RECT& zone, bool keepOrientation, std::unique_ptr<Surface>& scratch)
      : dc_(dc), keepOrientation_(keepOrientation) {
    RECT clip{};
    // Every early return leaves graphics_ empty: the canvas then tests false, and its destructor
    // blends nothing. From here on zone_ is the visible part of the zone, not the zone asked for.
    if (GetClipBox(dc, &clip) == NULLREGION || !IntersectRect(&zone_, &zone, &clip)) return;
    const int width = zone_.right - zone_.left, height = zone_.bottom - zone_.top;
    if (scratch == nullptr || scratch->Width() < width || scratch->Height() < height) {
      // Each side grows on its own and never shrinks: a 100 by 20 surface asked for 30 by 60
      // becomes 100 by 60. The old sizes are read first because the reset below destroys the
      // surface, which also keeps the two from existing at once.
      const int oldWidth = scratch != nullptr ? scratch->Width() : 0,
                oldHeight = scratch != nullptr ? scratch->Height() : 0;
      scratch.reset();
      scratch = Surface::Make(std::max(width, oldWidth), std::max(height, oldHeight));
    } else {
      // GDI batches its calls, so an earlier blend that reads this surface has to finish before
      // its pixels are overwritten. Only the corner this canvas uses is cleared, at 4 bytes a
      // pixel.
      GdiFlush();
      for (int y = 0; y < height; ++y) memset(&scratch->Pixel(0, y), 0, static_cast<size_t>(width) * 4);
    }
    if (scratch == nullptr || !GdiplusReady()) return;
    surface_ = scratch.get();
    // The bitmap wraps the surface's memory without copying it. Its stride is that of the whole
    // surface, which may be wider than this canvas, and its format is premultiplied because
    // AlphaBlend expects that.
    bitmap_.emplace(width, height, surface_->Width() * 4, PixelFormat32bppPARGB,
                    reinterpret_cast<BYTE*>(surface_->Bits()));
    graphics_.emplace(&*bitmap_);
    // With this mode a pixel spans from its coordinate to the next one, so a fill from 0 to 10
    // covers pixels 0 to 9 exactly, without half-covered edges.
    graphics_->SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    // Callers go on drawing in the coordinates of the device context; this shift maps the zone's
    // top left corner to pixel 0, 0 of the surface.
    graphics_->TranslateTransform(static_cast<Gdiplus::REAL>(-zone_.left), static_cast<Gdiplus::REAL>(-zone_.top));
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    if (!graphics_) return;
    // The graphics object draws into the bitmap, so it goes first, and both must be gone before
    // the blend so that all GDI+ output has reached the surface's memory.
    graphics_.reset();
    bitmap_.reset();
    const DWORD layout = GetLayout(dc_);
    const bool mirrored = (layout & LAYOUT_RTL) != 0;
    // A mirrored context would flip the bitmap. Pictures ask for the flag that prevents this,
    // while shapes are left to mirror with the context's coordinates.
    if (mirrored && keepOrientation_) SetLayout(dc_, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
    // The constant alpha of 255 leaves the transparency to the pixels' own alpha.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const int width = zone_.right - zone_.left, height = zone_.bottom - zone_.top;
    AlphaBlend(dc_, zone_.left, zone_.top, width, height, surface_->Dc(), 0, 0, width, height, blend);
    if (mirrored && keepOrientation_) SetLayout(dc_, layout);
  }
  // Valid only on a canvas that tests true; otherwise the optional is empty.
  Gdiplus::Graphics* operator->() { return &*graphics_; }
  explicit operator bool() const { return graphics_.has_value(); }

 private:
  HDC dc_;
  bool keepOrientation_;
  RECT zone_{};
  // Borrowed from the painter's scratch pointer. A second canvas opened while this one lives would
  // clear or replace the surface under it, so canvases must not overlap.
  Surface* surface_ = nullptr;
  std::optional<Gdiplus::Bitmap> bitmap_;
  std::optional<Gdiplus::Graphics> graphics_;
};

}  // namespace

// The painter's clip on a device context for one call; the device context is as it was afterwards.
class Painter::Scope {
 public:
  Scope(const Painter& painter, HDC dc) : dc_(dc) {
    const State& state = painter.state_;
    // Without a clip nothing is saved, and saved_ stays 0 so the destructor leaves the device
    // context alone.
    if (!state.clip && !state.clipShape) return;
    saved_ = SaveDC(dc);
    // Intersecting can only narrow, so the clip that the owner of the device context had set still
    // holds.
    if (state.clip) IntersectClipRect(dc, state.clip->left, state.clip->top, state.clip->right, state.clip->bottom);
    if (state.clipShape) {
      // Flattening changes the path, and the stored shape may be shared with saved states, so a
      // copy is flattened. Curves become line segments within a quarter of a pixel.
      std::unique_ptr<Gdiplus::GraphicsPath> flat(state.clipShape->Clone());
      flat->Flatten(nullptr, 0.25f);
      const INT count = flat->GetPointCount();
      std::vector<Gdiplus::PointF> points(count);
      std::vector<BYTE> types(count);
      flat->GetPathPoints(points.data(), count);
      flat->GetPathTypes(types.data(), count);
      // Between BeginPath and EndPath, Polygon adds a figure to the context's path instead of
      // painting it.
      BeginPath(dc);
      std::vector<POINT> figure;
      // Ends the figure gathered so far. One or two points enclose no area and are dropped.
      auto close = [&] {
        if (figure.size() > 2) ::Polygon(dc, figure.data(), static_cast<int>(figure.size()));
        figure.clear();
      };
      for (INT i = 0; i < count; ++i) {
        // A start marker means the previous figure is complete. The first marker finds nothing to
        // close, and the last figure has no marker after it, hence the call after the loop.
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart) close();
        figure.push_back({lroundf(points[i].X), lroundf(points[i].Y)});
      }
      close();
      EndPath(dc);
      // Combines with the rectangle clip set above, so drawing is limited to where both allow it.
      SelectClipPath(dc, RGN_AND);
    }
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope() {
    // Restoring brings back everything changed since SaveDC, including selections and modes.
    // SaveDC answers 0 on failure, which this test covers as well.
    if (saved_ != 0) RestoreDC(dc_, saved_);
  }

 private:
  HDC dc_;
  int saved_ = 0;
};

// A second context equal to the first is dropped; otherwise each shape would be drawn twice on it,
// and translucent ones would come out too dense.
Painter::Painter(HDC dc, HDC second, uint32_t flags, Picture* target)
    : dc_(dc), second_(second != dc ? second : nullptr), flags_(flags), target_(target) {
  // The painter holds a reference on its target picture until its destructor releases it.
  if (target_ != nullptr) target_->nAjouteReference();
  LivePainters& live = ThePainters();
  std::lock_guard guard(live.lock);
  live.painters.insert(this);
}

Painter::~Painter() {
  if (font_ != nullptr) font_->nLibere();
  if (target_ != nullptr) target_->nLibere();
  LivePainters& live = ThePainters();
  std::lock_guard guard(live.lock);
  live.painters.erase(this);
}

// The address is looked up before the cast, so a painter implemented elsewhere gives null instead
// of being misread as this class. No reference is added for the caller.
Painter* Painter::From(IPeintre* painter) {
  if (painter == nullptr) return nullptr;
  LivePainters& live = ThePainters();
  std::lock_guard guard(live.lock);
  return live.painters.count(painter) != 0 ? static_cast<Painter*>(painter) : nullptr;
}

long Painter::Live() {
  LivePainters& live = ThePainters();
  std::lock_guard guard(live.lock);
  return static_cast<long>(live.painters.size());
}

int32_t Painter::nAjouteReference() { return ++references_; }

int32_t Painter::nLibere() {
  // The count is kept in a local because the object, with its counter, no longer exists after the
  // delete.
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

RECT Painter::ToDc(const RectPeintre& rect) const {
  // The corner is rounded and the size added afterwards, so a fractional offset never changes the
  // size: x 10 with offset 0.5 and width 5 gives 11 to 16. Rounding both edges on their own could
  // gain or lose a pixel.
  const LONG x = lround(rect.x + OffsetX()), y = lround(rect.y + OffsetY());
  return {x, y, x + rect.nLargeur, y + rect.nHauteur};
}

POINT Painter::ToDc(PointPeintre point) const { return {lround(point.x + OffsetX()), lround(point.y + OffsetY())}; }

// Null contexts are left out, so a painter without any simply runs its drawing loops zero times.
std::vector<HDC> Painter::Targets() const {
  std::vector<HDC> targets;
  if (dc_ != nullptr) targets.push_back(dc_);
  if (second_ != nullptr) targets.push_back(second_);
  return targets;
}

// The fallback points at the painter's own copy, whose contents change with the next SetStylo.
// Ligne and Polyligne use it; the other shapes treat a null pen as no outline.
const DescStylo* Painter::PenOr(const DescStylo* pen) const { return pen != nullptr ? pen : hasPen_ ? &pen_ : nullptr; }

// Expects device coordinates, a brush that passed Fills or a pen's colour that passed Strokes, and
// the clip already applied by the caller's Scope. Empty and inverted rectangles are skipped, which
// lets ContourRectangle pass bands that have no height.
void Painter::FillRectangleOn(HDC dc, const RECT& rect, const DescBrosse& brush) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // A picture's surface keeps its alpha only through GDI+; on a plain device context GDI fills opaque colours.
  if (brush.nAlpha == ox::kOpaque && target_ == nullptr) {
    const OwnedBrush gdiBrush(CreateSolidBrush(ResolveColour(brush.nCouleur).value_or(0)));
    FillRect(dc, &rect, gdiBrush.get());
    return;
  }
  Canvas canvas(dc, rect, false, scratch_);
  if (!canvas) return;
  const Gdiplus::SolidBrush fill(ColourOf(brush.nCouleur, brush.nAlpha));
  canvas->FillRectangle(&fill, static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                        static_cast<INT>(rect.right - rect.left), static_cast<INT>(rect.bottom - rect.top));
}

// Path and bounds are in device coordinates. The bounds must include the room the pen takes, since
// the canvas is no larger and anything beyond is cut off. The fill comes first so that the outline
// lies on top.
void Painter::DrawPath(HDC dc, const Gdiplus::GraphicsPath& path, const RECT& bounds, const DescBrosse* brush,
                       const DescStylo* pen) {
  Canvas canvas(dc, bounds, false, scratch_);
  if (!canvas) return;
  canvas->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (Fills(brush)) {
    const Gdiplus::SolidBrush fill(ColourOf(brush->nCouleur, brush->nAlpha));
    canvas->FillPath(&fill, &path);
  }
  if (Strokes(pen)) {
    // Wine's GDI+ ignores the pixel-offset mode when it strokes, which put every outline half a pixel (one pixel
    // at width 1) right and down. The same half-pixel offset as a translation places strokes alike on both.
    const Gdiplus::GraphicsState state = canvas->Save();
    // The mode and the translation belong together: a line given at x 10.5 moves to 10, and with
    // the offset mode off that is the centre of pixel 10. Changing just one of them would shift
    // strokes against fills.
    canvas->SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
    canvas->TranslateTransform(-kHalfPixel, -kHalfPixel);
    Gdiplus::Pen stroke(ColourOf(pen->nCouleur, pen->nAlpha), static_cast<Gdiplus::REAL>(PenWidth(*pen)));
    stroke.SetDashStyle(DashOf(*pen));
    canvas->DrawPath(&stroke, &path);
    canvas->Restore(state);
  }
}

void Painter::FillAndStroke(const Gdiplus::GraphicsPath& shape, const DescBrosse* brush, const DescStylo* pen) {
  if (!Fills(brush) && !Strokes(pen)) return;
  // The caller's shape is in painter coordinates and stays unchanged; the copy is moved. The
  // offset is not rounded here, so a fractional translation survives, unlike in ToDc.
  std::unique_ptr<Gdiplus::GraphicsPath> path(shape.Clone());
  Gdiplus::Matrix move;
  move.Translate(static_cast<Gdiplus::REAL>(OffsetX()), static_cast<Gdiplus::REAL>(OffsetY()));
  path->Transform(&move);
  Gdiplus::RectF box;
  path->GetBounds(&box);
  // Leaves room for the pen outside the path's own box, plus 2 pixels for rounding and soft edges:
  // a pen of width 3 gives a margin of 5.
  const int margin = (Strokes(pen) ? PenWidth(*pen) : 0) + 2;
  const RECT bounds{lroundf(box.X) - margin, lroundf(box.Y) - margin, lroundf(box.X + box.Width) + margin,
                    lroundf(box.Y + box.Height) + margin};
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    DrawPath(dc, *path, bounds, brush, pen);
  }
}

void Painter::ClipToPath(const Gdiplus::GraphicsPath& shape) {
  // The shape is fixed in device coordinates now, so a later Translate does not move it. Shared
  // ownership lets saved states hold the same path, which is sound because Scope alters a clone.
  std::shared_ptr<Gdiplus::GraphicsPath> path(shape.Clone());
  Gdiplus::Matrix move;
  move.Translate(static_cast<Gdiplus::REAL>(OffsetX()), static_cast<Gdiplus::REAL>(OffsetY()));
  path->Transform(&move);
  // Narrowing twice keeps the last shape only; the rectangle clip still applies.
  state_.clipShape = std::move(path);
}

// A null pen is passed on as it is, and Polyligne replaces it with the default one.
void Painter::Ligne(const DescStylo* pen, PointPeintre point1, PointPeintre point2) {
  const PointPeintre points[] = {point1, point2};
  Polyligne(pen, points, 2);
}

void Painter::Polyligne(const DescStylo* penArgument, const PointPeintre* source, int32_t count) {
  const DescStylo* pen = PenOr(penArgument);
  // Strokes also rejects the null that PenOr gives when no default pen is set, so the pen can be
  // dereferenced from here on.
  if (!Strokes(pen) || source == nullptr || count < 2) return;
  std::vector<POINT> points(count);
  for (int32_t i = 0; i < count; ++i) points[i] = ToDc(source[i]);
  // GDI draws dashes only with cosmetic pens of width 1; wider dashed lines go through GDI+.
  const bool gdi = target_ == nullptr && Opaque(pen) && (pen->nStyle == ox::kPenSolid || PenWidth(*pen) == 1) &&
                   AxisAligned(points.data(), count, false);
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    if (gdi) {
      const OwnedPen gdiPen = GdiPen(*pen);
      const Selection selection(dc, gdiPen.get());
      // In opaque mode GDI would fill the gaps of a dashed line with the background colour.
      const int background = SetBkMode(dc, TRANSPARENT);
      ::Polyline(dc, points.data(), count);
      SetBkMode(dc, background);
      continue;
    }
    // Through GDI+: a line runs through the centres of its pixels.
    Gdiplus::GraphicsPath path;
    std::vector<Gdiplus::PointF> centres(count);
    for (int32_t i = 0; i < count; ++i) centres[i] = {points[i].x + 0.5f, points[i].y + 0.5f};
    path.AddLines(centres.data(), count);
    // The points already went through ToDc, so the path goes to DrawPath directly; FillAndStroke
    // would add the offset a second time.
    DrawPath(dc, path, BoundsOf(points.data(), count, PenWidth(*pen) + 2), nullptr, pen);
  }
}

// Always goes through GDI+, so aligned lines are smoothed too, and does not fall back on the
// default pen. The half pixel puts the line through pixel centres, as in Polyligne.
void Painter::TraceChemin(const DescStylo* pen, const PointPeintre* source, int32_t count) {
  if (!Strokes(pen) || source == nullptr || count < 2) return;
  Gdiplus::GraphicsPath path;
  std::vector<Gdiplus::PointF> centres(count);
  for (int32_t i = 0; i < count; ++i) centres[i] = {source[i].x + 0.5f, source[i].y + 0.5f};
  path.AddLines(centres.data(), count);
  FillAndStroke(path, nullptr, pen);
}

// Corners get no half pixel, unlike in TraceChemin: a fill runs between pixel edges, so corners at
// 10 and 20 cover pixels 10 to 19.
void Painter::RemplitChemin(const DescBrosse* brush, const PointPeintre* source, int32_t count) {
  if (!Fills(brush) || source == nullptr || count < 3) return;
  Gdiplus::GraphicsPath path;
  std::vector<Gdiplus::PointF> corners(count);
  for (int32_t i = 0; i < count; ++i)
    corners[i] = {static_cast<Gdiplus::REAL>(source[i].x), static_cast<Gdiplus::REAL>(source[i].y)};
  path.AddPolygon(corners.data(), count);
  FillAndStroke(path, brush, nullptr);
}

void Painter::Rectangle(const DescBrosse* brush, const DescStylo* pen, const RectPeintre* rect) {
  if (rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  const RECT box = ToDc(*rect);
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    if (Fills(brush)) FillRectangleOn(dc, box, *brush);
  }
  // Drawn after the fill so that it covers the fill's edge. It checks the pen and enters the clip
  // on its own, so the scopes above have to be closed by then.
  ContourRectangle(pen, rect);
}

// The outline lies inside the rectangle, as wide as the pen.
void Painter::ContourRectangle(const DescStylo* pen, const RectPeintre* rect) {
  if (!Strokes(pen) || rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  const RECT box = ToDc(*rect);
  // A pen thicker than the rectangle is limited to the shorter side, so no band reaches outside:
  // width 5 on a 3 by 20 rectangle becomes 3.
  const int width = std::min<int>({PenWidth(*pen), rect->nLargeur, rect->nHauteur});
  if (pen->nStyle != ox::kPenSolid) {
    Gdiplus::GraphicsPath path;
    // Bands cannot show dashes, so broken styles stroke a path set in by half the pen. With width
    // 2 on x 10 to 30 the path runs from 11 to 29, and the stroke covers 10 to 12 and 28 to 30.
    const Gdiplus::REAL half = PenWidth(*pen) / 2.0f;
    path.AddRectangle(
        Gdiplus::RectF(rect->x + half, rect->y + half, rect->nLargeur - 2 * half, rect->nHauteur - 2 * half));
    FillAndStroke(path, nullptr, pen);
    return;
  }
  // A solid outline is painted as filled strips in the pen's colour and alpha, which gives sharp
  // edges and lets FillRectangleOn choose between GDI and GDI+.
  DescBrosse band{};
  band.nStyle = ox::kBrushFilled;
  band.nCouleur = pen->nCouleur;
  band.nAlpha = pen->nAlpha;
  // The side strips run only between the top and bottom ones. With width 2 on a box 10 high the
  // sides cover rows 2 to 8, so a translucent pen does not paint the corners twice.
  const RECT bands[] = {{box.left, box.top, box.right, box.top + width},
                        {box.left, box.bottom - width, box.right, box.bottom},
                        {box.left, box.top + width, box.left + width, box.bottom - width},
                        {box.right - width, box.top + width, box.right, box.bottom - width}};
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    for (const RECT& part : bands) FillRectangleOn(dc, part, band);
  }
}

void Painter::Polygone(const DescBrosse* brush, const DescStylo* pen, const PointPeintre* source, int32_t count) {
  if (source == nullptr || count < 2 || (!Fills(brush) && !Strokes(pen))) return;
  std::vector<POINT> points(count);
  for (int32_t i = 0; i < count; ++i) points[i] = ToDc(source[i]);
  // Without a stroke the pen sets no condition; otherwise it must be solid or 1 wide, the pens
  // that GdiPen reproduces with their style.
  const bool cosmetic = !Strokes(pen) || pen->nStyle == ox::kPenSolid || PenWidth(*pen) == 1;
  // GDI does not smooth edges, and it leaves a picture's alpha wrong, so this route is kept for
  // opaque aligned polygons on plain device contexts.
  if (target_ == nullptr && Opaque(brush) && Opaque(pen) && cosmetic && AxisAligned(points.data(), count, true)) {
    for (HDC dc : Targets()) {
      const Scope scope(*this, dc);
      const OwnedBrush gdiBrush(Fills(brush) ? CreateSolidBrush(ResolveColour(brush->nCouleur).value_or(0)) : nullptr);
      const OwnedPen gdiPen = Strokes(pen) ? GdiPen(*pen) : OwnedPen();
      // Polygon always uses whatever pen and brush are selected, so a missing one needs its null
      // stock object. The selections are declared after the objects they select and therefore end
      // first, as GDI requires before a deletion.
      const Selection brushSelection(dc, gdiBrush ? static_cast<HGDIOBJ>(gdiBrush.get()) : GetStockObject(NULL_BRUSH));
      const Selection penSelection(dc, gdiPen ? static_cast<HGDIOBJ>(gdiPen.get()) : GetStockObject(NULL_PEN));
      // Alternate is also the default of a GDI+ path, so a polygon that crosses itself has the
      // same holes on both routes.
      const int fillMode = SetPolyFillMode(dc, ALTERNATE);
      ::Polygon(dc, points.data(), count);
      SetPolyFillMode(dc, fillMode);
    }
    return;
  }
  Gdiplus::GraphicsPath fill;
  std::vector<Gdiplus::PointF> corners(count);
  for (int32_t i = 0; i < count; ++i)
    corners[i] = {static_cast<Gdiplus::REAL>(source[i].x), static_cast<Gdiplus::REAL>(source[i].y)};
  fill.AddPolygon(corners.data(), count);
  // Fill and outline are drawn as two paths because they sit half a pixel apart: the fill follows
  // pixel edges, the outline pixel centres.
  FillAndStroke(fill, brush, nullptr);
  if (Strokes(pen)) {
    Gdiplus::GraphicsPath outline;
    for (Gdiplus::PointF& corner : corners) corner = {corner.X + 0.5f, corner.Y + 0.5f};
    outline.AddPolygon(corners.data(), count);
    FillAndStroke(outline, nullptr, pen);
  }
}

void Painter::Ellipse(const DescBrosse* brush, const DescStylo* pen, const RectPeintre* rect) {
  if (rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  Gdiplus::GraphicsPath fill;
  fill.AddEllipse(Gdiplus::RectF(static_cast<Gdiplus::REAL>(rect->x), static_cast<Gdiplus::REAL>(rect->y),
                                 static_cast<Gdiplus::REAL>(rect->nLargeur),
                                 static_cast<Gdiplus::REAL>(rect->nHauteur)));
  // The fill takes the full rectangle, and the outline drawn afterwards covers its edge.
  FillAndStroke(fill, brush, nullptr);
  if (Strokes(pen)) {
    // GDI+ centres a stroke on its path, so the outline is set in by half the pen to stay inside
    // the rectangle: width 4 on a 40 wide ellipse strokes one 36 wide, whose outer edge is back at
    // 40.
    const Gdiplus::REAL half = PenWidth(*pen) / 2.0f;
    Gdiplus::GraphicsPath outline;
    AddEllipseOutline(
        outline, Gdiplus::RectF(rect->x + half, rect->y + half, rect->nLargeur - 2 * half, rect->nHauteur - 2 * half));
    FillAndStroke(outline, nullptr, pen);
  }
}

void Painter::RectangleArrondi(const DescBrosse* brush, const DescStylo* pen, const RectPeintre* rect, int32_t radius) {
  if (rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  Gdiplus::GraphicsPath fill;
  AddRoundedRectangle(fill, static_cast<Gdiplus::REAL>(rect->x), static_cast<Gdiplus::REAL>(rect->y),
                      static_cast<Gdiplus::REAL>(rect->nLargeur), static_cast<Gdiplus::REAL>(rect->nHauteur),
                      static_cast<Gdiplus::REAL>(radius));
  FillAndStroke(fill, brush, nullptr);
  ContourArrondi(pen, rect, radius);
}

void Painter::ContourArrondi(const DescStylo* pen, const RectPeintre* rect, int32_t radius) {
  if (!Strokes(pen) || rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  const Gdiplus::REAL half = PenWidth(*pen) / 2.0f;
  Gdiplus::GraphicsPath outline;
  // The radius shrinks with the inset so that the stroke's outer edge keeps the radius asked for:
  // radius 8 with width 4 strokes a path of radius 6. A radius below half the pen gives 0, and so
  // a square path.
  AddRoundedRectangle(outline, rect->x + half, rect->y + half, rect->nLargeur - 2 * half, rect->nHauteur - 2 * half,
                      std::max<Gdiplus::REAL>(0, radius - half));
  FillAndStroke(outline, nullptr, pen);
}

// Replaces the previous rectangle rather than narrowing it, and null removes it. A shape set by
// ClipToPath is not touched either way. The result is in device coordinates as of this call.
void Painter::SetDecoupe(const RectPeintre* rect, int32_t) {
  if (rect == nullptr) {
    state_.clip.reset();
    return;
  }
  state_.clip = ToDc(*rect);
}

// Copies the origin, translation and both clips. The default pen, brush and font lie outside the
// state, so RestaureEtat does not bring them back.
void Painter::SauveEtat() { saved_.push_back(state_); }

void Painter::RestaureEtat() {
  // A restore without a matching save changes nothing.
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
}

// Null when the painter draws on a plain device context. No reference is added for the caller.
IImagePeintre* Painter::pclGetImage(OXBOOL) { return target_; }

void Painter::SetBrosse(const DescBrosse* brush) {
  // The record is copied, so the caller's may go away after the call. Null only turns the default
  // off.
  hasBrush_ = brush != nullptr;
  if (brush != nullptr) brush_ = *brush;
}

void Painter::SetStylo(const DescStylo* pen) {
  hasPen_ = pen != nullptr;
  if (pen != nullptr) pen_ = *pen;
}

// The colour the painter would draw; the codes that draw nothing answer no colour.
uint32_t Painter::nResoutCouleur(const uint32_t* code) {
  if (code == nullptr) return kColourNone;
  return ResolveColour(*code).value_or(kColourNone);
}

// Replaces the origin and keeps what Translate has accumulated.
void Painter::SetOrigine(PointPeintre origin) { state_.origin = {origin.x, origin.y}; }

void Painter::SetObjetsDessin(const DescStylo* pen, const DescBrosse* brush, IPolicePeintre* font) {
  SetStylo(pen);
  SetBrosse(brush);
  Font* ours = Font::From(font);
  // The new font gains its reference before the old one loses its own; if both are the same
  // object, the other order could destroy it in between. A font that Font::From does not recognise
  // leaves the painter without a default.
  if (ours != nullptr) ours->nAjouteReference();
  if (font_ != nullptr) font_->nLibere();
  font_ = ours;
}

void Painter::Translate(double x, double y) {
  state_.translateX += x;
  state_.translateY += y;
}

void Painter::GetDecalage(PointPeintre* translation, PointPeintre* clipCorner) {
  if (translation) *translation = PointPeintre{int32_t(lround(OffsetX())), int32_t(lround(OffsetY()))};
  // The clip's corner is already in device coordinates, and 0, 0 is answered when there is no
  // clip. Either output may be null.
  if (clipCorner) *clipCorner = state_.clip ? PointPeintre{state_.clip->left, state_.clip->top} : PointPeintre{0, 0};
}

void Painter::DessinePartieImage(IImagePeintre* image, const RectPeintre* source, const RectPeintre* destination,
                                 IParamImage* parameters) {
  Picture* picture = Picture::From(image);
  if (picture == nullptr || source == nullptr || destination == nullptr || picture->CurrentSurface() == nullptr) return;
  if (destination->nLargeur <= 0 || destination->nHauteur <= 0) return;
  const RECT zone{source->x, source->y, source->x + source->nLargeur, source->y + source->nHauteur};
  // Without parameters the part is stretched over the destination at high quality, whereas
  // DessineImage defaults to natural size.
  DrawZone(*picture, zone, ToDc(*destination), parameters, kModeStretched | kFlagQuality);
}

void Painter::DessineImage(IImagePeintre* image, IParamImage* parameters, const RectPeintre* rect) {
  Picture* picture = Picture::From(image);
  if (picture == nullptr || rect == nullptr || rect->nLargeur <= 0 || rect->nHauteur <= 0) return;
  const Surface* surface = picture->CurrentSurface();
  if (surface == nullptr) return;
  int across = 1, down = 1, cell = 0;
  if (parameters != nullptr) {
    // Counts below 1 are raised to 1, which keeps the divisions below from dividing by zero.
    across = std::max(1, parameters->nGetDessinsX());
    down = std::max(1, parameters->nGetDessinsY());
    cell = parameters->nGetDessinCourant();
  }
  // The current drawing of the strip, row by row.
  const int cellWidth = surface->Width() / across, cellHeight = surface->Height() / down;
  // A side with more drawings than pixels divides to 0, and such a picture is not drawn.
  if (cellWidth <= 0 || cellHeight <= 0) return;
  // An index outside the strip shows the first drawing.
  cell = cell < 0 || cell >= across * down ? 0 : cell;
  // Drawings are numbered along each row: in a 64 by 32 surface with 4 across and 2 down, drawing
  // 5 is column 1, row 1, so the zone is 16, 16 to 32, 32.
  const RECT zone{(cell % across) * cellWidth, (cell / across) * cellHeight, (cell % across + 1) * cellWidth,
                  (cell / across + 1) * cellHeight};
  DrawZone(*picture, zone, ToDc(*rect), parameters, kModeNatural);
}

void Painter::DrawZone(Picture& picture, const RECT& zone, const RECT& rect, IParamImage* parameters,
                       uint32_t defaultMode) {
  uint32_t options = defaultMode;
  double zoomX = 1.0, zoomY = 1.0;
  std::optional<COLORREF> key;
  if (parameters != nullptr) {
    // The options replace the caller's default mode as a whole; they are not combined with it.
    options = parameters->nGetOptions();
    parameters->GetEchelle(&zoomX, &zoomY);
    uint32_t transparent = kColourNone;
    parameters->GetCouleurTransparente(&transparent);
    key = ResolveColour(transparent);
  }
  // Written as a negation so that a NaN is caught along with zero and negative zooms. One bad axis
  // resets both, which keeps the proportions.
  if (!(zoomX > 0) || !(zoomY > 0)) zoomX = zoomY = 1.0;
  // Surface pixels are divided by the picture's scale to get its natural size: a zone 64 wide at
  // scale 2 is 32, and a zoom of 1.5 makes it 48.
  const double width = (zone.right - zone.left) / picture.Scale() * zoomX;
  const double height = (zone.bottom - zone.top) / picture.Scale() * zoomY;
  const PictureLayout layout = LayOutPicture(options, width, height, rect);
  if (!layout.tiled) {
    DrawPicture(picture, zone, layout.destination, rect, options, key);
    return;
  }
  const LONG tileWidth = layout.destination.right - layout.destination.left;
  const LONG tileHeight = layout.destination.bottom - layout.destination.top;
  // The tiles start at the rectangle's corner. Both loops advance by the tile's size, so a tiled
  // layout must have sides above 0 for them to end.
  for (LONG y = rect.top; y < rect.bottom; y += tileHeight) {
    for (LONG x = rect.left; x < rect.right; x += tileWidth) {
      // Tiles on the right and bottom edges may reach past the rectangle; passing it as the clip
      // cuts them there.
      DrawPicture(picture, zone, {x, y, x + tileWidth, y + tileHeight}, rect, options, key);
    }
  }
}

void Painter::DrawPicture(Picture& picture, const RECT& source, const RECT& destination, const RECT& clip,
                          uint32_t options, std::optional<COLORREF> key) {
  // With a transparent colour the picture's keyed surface is drawn in place of the plain one.
  Surface* surface = key ? picture.KeyedSurface(*key) : picture.CurrentSurface();
  if (surface == nullptr) return;
  RECT zone{};
  const RECT whole{0, 0, surface->Width(), surface->Height()};
  // Limits the source to pixels that exist; a zone wholly outside the surface draws nothing.
  if (!IntersectRect(&zone, &source, &whole)) return;
  const LONG sourceWidth = zone.right - zone.left, sourceHeight = zone.bottom - zone.top;
  const LONG width = destination.right - destination.left, height = destination.bottom - destination.top;
  if (width <= 0 || height <= 0) return;
  const bool circular = (options & kFlagCircular) != 0;
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    // Guards the extra clip below, which belongs to this picture alone and comes on top of the
    // painter's clip.
    const SavedDcState saved(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    // A circular picture needs the ellipse's soft edge even at its own size, so it never takes
    // this route.
    if (!circular && width == sourceWidth && height == sourceHeight) {
      // One to one: GDI blends the pixels as they are, in the picture's own orientation.
      const DWORD layout = GetLayout(dc);
      if (layout & LAYOUT_RTL) SetLayout(dc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
      const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      AlphaBlend(dc, destination.left, destination.top, width, height, surface->Dc(), zone.left, zone.top, sourceWidth,
                 sourceHeight, blend);
      if (layout & LAYOUT_RTL) SetLayout(dc, layout);
      continue;
    }
    RECT visible{};
    // When no part falls inside the clip, this target is skipped before any scaling is done.
    if (!IntersectRect(&visible, &destination, &clip)) continue;
    // Null sends the drawing on to GDI+ below: always for a circular picture, and also when
    // ScaledZone has no surface to give.
    Surface* ready =
        circular ? nullptr : picture.ScaledZone(*surface, zone, width, height, (options & kFlagQuality) != 0);
    if (ready != nullptr) {
      // Scaled once and kept: blended as it is.
      const DWORD layout = GetLayout(dc);
      if (layout & LAYOUT_RTL) SetLayout(dc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
      const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      AlphaBlend(dc, destination.left, destination.top, width, height, ready->Dc(), 0, 0, width, height, blend);
      if (layout & LAYOUT_RTL) SetLayout(dc, layout);
      continue;
    }
    // The canvas covers just the visible part, so a strongly enlarged picture does not need a
    // scratch surface of its full size.
    Canvas canvas(dc, visible, true, scratch_);
    if (!canvas) continue;
    // A zone is scaled on its own, so that the filter never reads the neighbouring cells.
    std::unique_ptr<Surface> part;
    const Surface* scaled = surface;
    RECT from = zone;
    if (!EqualRect(&zone, &whole)) {
      part = surface->Copy(zone);
      if (part == nullptr) continue;
      scaled = part.get();
      from = {0, 0, sourceWidth, sourceHeight};
    }
    // GDI may still hold drawing meant for this surface, which has to land before GDI+ reads the
    // memory directly.
    GdiFlush();
    // Wraps the surface's pixels in place, so the surface, or the copy held by part, must outlive
    // the bitmap.
    Gdiplus::Bitmap bitmap(scaled->Width(), scaled->Height(), scaled->Width() * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(scaled->Bits()));
    canvas->SetInterpolationMode((options & kFlagQuality) ? Gdiplus::InterpolationModeHighQualityBicubic
                                                          : Gdiplus::InterpolationModeBilinear);
    const Gdiplus::RectF target(static_cast<Gdiplus::REAL>(destination.left),
                                static_cast<Gdiplus::REAL>(destination.top), static_cast<Gdiplus::REAL>(width),
                                static_cast<Gdiplus::REAL>(height));
    if (circular) {
      // The picture inside the ellipse of its destination, with a smooth edge.
      Gdiplus::TextureBrush texture(
          &bitmap, Gdiplus::RectF(static_cast<Gdiplus::REAL>(from.left), static_cast<Gdiplus::REAL>(from.top),
                                  static_cast<Gdiplus::REAL>(sourceWidth), static_cast<Gdiplus::REAL>(sourceHeight)));
      // GDI+ puts each new transform before the earlier ones, so the scaling applies first. With a
      // 32 wide source on a 64 wide target at x 100, texture column 16 goes to 32 and then to 132.
      texture.TranslateTransform(target.X, target.Y);
      texture.ScaleTransform(target.Width / sourceWidth, target.Height / sourceHeight);
      canvas->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      canvas->FillEllipse(&texture, target);
      continue;
    }
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // no dark seam at the edges of a scaled picture
    canvas->DrawImage(&bitmap, target, static_cast<Gdiplus::REAL>(from.left), static_cast<Gdiplus::REAL>(from.top),
                      static_cast<Gdiplus::REAL>(sourceWidth), static_cast<Gdiplus::REAL>(sourceHeight),
                      Gdiplus::UnitPixel, &attributes);
  }
}

IPolicePeintre* Painter::pclCreePolice(const void* record) {
  if (record == nullptr) return nullptr;
  return new Font(Font::FromRecord(record));
}

IPolicePeintre* Painter::pclCreePoliceLogFont(const LOGFONTW* logFont, double scale) {
  if (logFont == nullptr) return nullptr;
  LOGFONTW scaled = *logFont;
  // A scale of 0 or less, or of 1, leaves the font as given. The sign of the height survives, so
  // -12 at 1.5 becomes -18, and a width of 0 stays 0, which lets GDI choose it.
  if (scale > 0 && scale != 1.0) {
    scaled.lfHeight = lround(scaled.lfHeight * scale);
    scaled.lfWidth = lround(scaled.lfWidth * scale);
  }
  return new Font(scaled);
}

OXBOOL Painter::bMesureTexte(IPolicePeintre* font, const wchar_t* text, int32_t length, uint32_t format, double* width,
                             double* height) {
  if (text == nullptr) return OXFALSE;
  Font* ours = Font::From(font);
  if (ours == nullptr) ours = font_;
  // The width serves both ways: a positive value on entry is the width to wrap at, cut to whole
  // pixels (120.7 gives 120), and the measured width then overwrites it. Null or 0 measures
  // without wrapping.
  const int32_t wrap = width != nullptr && *width > 0 ? static_cast<int32_t>(*width) : 0;
  const SIZE size = MeasureText(dc_, ours, text, length, format, wrap);
  if (width != nullptr) *width = size.cx;
  if (height != nullptr) *height = size.cy;
  return OXTRUE;
}

IMiseEnPageTexte* Painter::pclCreeMiseEnPage(IPolicePeintre* font, const wchar_t* text, int32_t length, int32_t) {
  Font* ours = Font::From(font);
  // A font that is null or not ours falls back to the default one, which may itself be null.
  return new TextLayout(ours != nullptr ? ours : font_, text, length);
}

void Painter::DessineTexte(IPolicePeintre* font, const DescBrosse* brushArgument, const wchar_t* text, int32_t length,
                           const RectPeintre* rect, uint32_t format) {
  // A null brush means the default one, if set. Text takes just its colour and alpha.
  const DescBrosse* brush = brushArgument != nullptr ? brushArgument : hasBrush_ ? &brush_ : nullptr;
  if (text == nullptr || rect == nullptr || brush == nullptr || brush->nStyle == ox::kBrushNone) return;
  Font* ours = Font::From(font);
  PaintText(ours != nullptr ? ours : font_, text, length, ToDc(*rect), format, brush->nCouleur, brush->nAlpha);
}

// The record's size field tells how much of it the caller provides, so one too short to reach the
// colour draws nothing instead of being read past its end.
void Painter::DessineTexteParametres(IPolicePeintre* font, const wchar_t* text, int32_t length, const RectPeintre* rect,
                                     const ParamTextePeintre* parameters) {
  // Only the colour is read; the text stands on one line, as the library's bars and captions draw it.
  if (text == nullptr || rect == nullptr || parameters == nullptr ||
      parameters->nTaille < offsetof(ParamTextePeintre, nCouleur) + sizeof(parameters->nCouleur))
    return;
  Font* ours = Font::From(font);
  PaintText(ours != nullptr ? ours : font_, text, length, ToDc(*rect), DT_SINGLELINE | DT_NOPREFIX,
            parameters->nCouleur, ox::kOpaque);
}

void Painter::TextAt(Font* font, const wchar_t* text, int32_t length, double x, double y, uint32_t colourCode,
                     uint8_t alpha, uint32_t format) {
  const LONG left = lround(x + OffsetX()), top = lround(y + OffsetY());
  // The caller gives a point rather than a box, so the box extends 32767 pixels right and down,
  // and DT_NOCLIP keeps DrawText from cutting at it.
  PaintText(font, text, length, {left, top, left + 0x7FFF, top + 0x7FFF}, format | DT_NOCLIP, colourCode, alpha);
}

void Painter::PaintText(Font* font, const wchar_t* text, int32_t length, const RECT& box, uint32_t format,
                        uint32_t colourCode, uint8_t alpha) {
  const std::optional<COLORREF> colour = ResolveColour(colourCode);
  // A code without a colour, or alpha 0, draws nothing on any target.
  if (!colour || text == nullptr || alpha == 0) return;
  for (HDC dc : Targets()) {
    const Scope scope(*this, dc);
    if (alpha == ox::kOpaque && target_ == nullptr) {
      const Selection selection(dc, font != nullptr ? font->Handle() : nullptr);
      const int background = SetBkMode(dc, TRANSPARENT);
      const COLORREF previous = SetTextColor(dc, *colour);
      // DrawText can write to the rectangle it is given, so each target works on a fresh copy of
      // the box.
      RECT place = box;
      DrawTextW(dc, text, length, &place, format);
      SetTextColor(dc, previous);
      SetBkMode(dc, background);
      continue;
    }
    // Translucent text, or text on a picture (where GDI would clear the alpha of what it touches): the glyphs are
    // drawn white on black as a coverage mask, then blended in the colour.
    RECT clip{}, visible{};
    // The mask covers the visible part of the box alone, which matters for the very large boxes
    // that TextAt passes.
    if (GetClipBox(dc, &clip) == NULLREGION || !IntersectRect(&visible, &box, &clip)) continue;
    std::unique_ptr<Surface> mask = Surface::Make(visible.right - visible.left, visible.bottom - visible.top);
    if (mask == nullptr) continue;
    HDC maskDc = mask->Dc();
    // Makes the mask use the target's coordinates: the same box places the glyphs, and the blend
    // below names visible.left and visible.top as its source corner for the same reason.
    SetWindowOrgEx(maskDc, visible.left, visible.top, nullptr);
    {
      const Selection selection(maskDc, font != nullptr ? font->Handle() : nullptr);
      SetBkMode(maskDc, TRANSPARENT);
      SetTextColor(maskDc, RGB(255, 255, 255));
      RECT place = box;
      DrawTextW(maskDc, text, length, &place, format);
    }
    // The loop reads the mask's memory directly, so the glyphs must have been drawn by then.
    GdiFlush();
    const uint32_t red = GetRValue(*colour), green = GetGValue(*colour), blue = GetBValue(*colour);
    const size_t count = static_cast<size_t>(mask->Width()) * mask->Height();
    for (size_t i = 0; i < count; ++i) {
      const uint32_t pixel = mask->Bits()[i];
      // The three channels are averaged because ClearType may give each a different value, then
      // scaled by the alpha: channels of 255, 128 and 1 average 128, which at alpha 128 gives 64.
      const uint32_t coverage = (((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF)) / 3 * alpha / 255;
      // The colour is multiplied by the coverage because AlphaBlend expects premultiplied pixels:
      // red 200 at coverage 128 is stored as 100. Untouched pixels become 0 and leave the target
      // as it was.
      mask->Bits()[i] =
          (coverage << 24) | ((red * coverage / 255) << 16) | ((green * coverage / 255) << 8) | (blue * coverage / 255);
    }
    const DWORD layout = GetLayout(dc);
    // Keeps the text readable on a right-to-left context, where the finished mask would otherwise
    // be blended as a mirror image.
    if (layout & LAYOUT_RTL) SetLayout(dc, layout | LAYOUT_BITMAPORIENTATIONPRESERVED);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, visible.left, visible.top, mask->Width(), mask->Height(), maskDc, visible.left, visible.top,
               mask->Width(), mask->Height(), blend);
    if (layout & LAYOUT_RTL) SetLayout(dc, layout);
  }
}

}  // namespace ox::host
