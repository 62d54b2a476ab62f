#include "pages.h"

namespace ox::gallery {
namespace {

std::vector<Page>& AllPages() {
  static std::vector<Page> pages;
  return pages;
}

}  // namespace

bool RegisterPage(const Page& page) {
  AllPages().push_back(page);
  return true;
}

const std::vector<Page>& Pages() { return AllPages(); }

}  // namespace ox::gallery
