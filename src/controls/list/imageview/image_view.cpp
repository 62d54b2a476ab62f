// The image list view as an object: its style element, which holds the three caption frames of the cells and
// their colours.
#include "controls/list/imageview/image_view.h"

#include "draw/elements/list_element.h"

CElementStyleVueImages* CChampListeImage::pclGetStyleImages() const {
  return static_cast<CElementStyleVueImages*>(pclGetStyle());
}
