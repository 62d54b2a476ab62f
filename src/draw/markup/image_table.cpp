#include "draw/markup/image_table.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>

#include <algorithm>

#include "draw/context/drawing_context.h"

CTableImagesFenetre::~CTableImagesFenetre() {
  for (Entree& entry : m_entries) Libere(entry);
}

void CTableImagesFenetre::Libere(Entree& entry) {
  if (entry.image) entry.image->nLibere();
  entry = Entree{};
}

bool CTableImagesFenetre::SetImage(IImagePeintre* image, int32_t index, int32_t columns, int32_t rows,
                                   const wchar_t* name, int32_t kind) {
  if (index < 0) return false;
  if (size_t(index) >= m_entries.size()) m_entries.resize(size_t(index) + 1);
  Entree& entry = m_entries[size_t(index)];
  Libere(entry);
  entry.image = image;
  entry.columns = std::max(columns, 1);
  entry.rows = std::max(rows, 1);
  entry.named = name != nullptr;
  entry.name = name ? name : L"";
  entry.kind = kind;
  return true;
}

void CTableImagesFenetre::Supprime(const wchar_t* name) {
  for (size_t i = m_entries.size(); i-- > 0;) {
    if (m_entries[i].named && m_entries[i].name == name) {
      Libere(m_entries[i]);
      m_entries.erase(m_entries.begin() + ptrdiff_t(i));
      return;
    }
  }
}

int32_t CTableImagesFenetre::nDessineIndice(CContexteDessin* ctx, const RECT* rect, int32_t index, int32_t picture,
                                            int32_t* height) {
  if (index < 0 || size_t(index) >= m_entries.size()) return 0;
  Entree& entry = m_entries[size_t(index)];
  if (entry.kind == ox::kGenreParNom || !entry.image) return 0;
  const int32_t width = entry.image->nGetLargeur() / entry.columns;
  const int32_t cellHeight = entry.image->nGetHauteur() / entry.rows;
  if (height) *height = cellHeight;
  if (rect && !IsRectEmpty(rect) && ctx) {
    RECT place = *rect;
    ctx->DecaleRect(place);
    const int32_t n = std::max(picture, 1) - 1;
    const RectPeintre source{(n % entry.columns) * width, (n / entry.columns % entry.rows) * cellHeight, width,
                             cellHeight};
    const RectPeintre destination{place.left, place.top, width, cellHeight};
    if (IPeintre* painter = ctx->pclGetPeintre()) {
      painter->DessinePartieImage(entry.image, &source, &destination, nullptr);
    }
  }
  return width;
}
