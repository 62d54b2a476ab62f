// The stand-in web browser: one object whose parts (browser, document, body, selection) share its reference
// count and its page state; text ranges are objects of their own over the body's text.
#include "browser/browser_double.h"

#include <oleauto.h>

#include <wchar.h>

#include <algorithm>
#include <utility>

#include "browser/browser_stubs.h"

namespace oxhost::browser {
namespace {

// A small COM object plays the web browser: it takes writes, edits and commands through the
// browser's interfaces and keeps the result in one PageState, which its window paints and callers
// can read directly. Document, body, body attributes and selection are members of BrowserDouble
// that pass AddRef and Release to it, while text ranges and link elements are allocated and
// counted on their own. Page text gathers through Document::write and becomes the page at close;
// ranges then change the text or the selection, and Exec applies commands to the state. Changes
// that affect the painting go through Changed, which invalidates the window if there is one.
constexpr wchar_t kWindowClass[] = L"OxBrowserDouble";
// Identifies the stand-in among the browser objects that StateOf is given.
constexpr GUID kIidBrowserDouble = {0x6c1f2b0e, 0x4d7a, 0x4b8e, {0x9a, 0x51, 0x0e, 0x3c, 0x7d, 0x22, 0x91, 0x5f}};
// The one command group that Exec accepts; any other, or none, gets OLECMDERR_E_UNKNOWNGROUP and
// is not recorded.
constexpr GUID kCgidMshtml = {0xDE4BA900, 0x59CA, 0x11CF, {0x95, 0x92, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// The command numbers that Exec acts on. Other numbers of the group still succeed, but leave only
// their entry in the command list.
enum : DWORD {
  kFontName = 18,
  kFontSize = 19,
  kBackColor = 51,
  kBold = 52,
  kForeColor = 55,
  kHyperlink = 2124,
  kComposeSettings = 2318
};

// Raised in BrowserDouble's constructor and lowered in its destructor, so a reference that is
// never released shows up as a count that stays above zero.
long liveBrowsers = 0;

// Copies by length, so an empty text gives an empty BSTR and not a null one. The receiver owns the
// copy and frees it.
BSTR Copy(const std::wstring& text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

// Drops everything from a '<' to the next '>', so "<b>Hi</b> you" gives "Hi you". Entities such as
// "&amp;" stay as they are written, and a '<' that is never closed drops the rest of the text.
std::wstring WithoutTags(const std::wstring& source) {
  std::wstring text;
  bool inTag = false;
  for (wchar_t c : source) {
    if (c == L'<')
      inTag = true;
    else if (c == L'>')
      inTag = false;
    else if (!inTag)
      text += c;
  }
  return text;
}

// The count and the interfaces of a part that lives on its own: IUnknown, IDispatch and the one it implements.
template <class Part, class Stub, class Interface, const IID& kIid>
class OwnCount : public Stub {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kIid) {
      *out = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    // The cast to Part makes the derived destructor run; for a TextRange that is what gives back
    // its reference to the browser.
    if (left == 0) delete static_cast<Part*>(this);
    return left;
  }

 private:
  // Starts at one for whoever creates the object, so a new part can be handed out without a
  // further AddRef.
  ULONG refs_ = 1;
};

}  // namespace

class BrowserDouble;

// A part of the browser that shares its reference count: the browser lives while any of its parts is held.
template <class Stub>
class SharedCount : public Stub {
 public:
  explicit SharedCount(BrowserDouble& owner) : owner_(owner) {}
  // Both are defined below BrowserDouble, because their bodies need the complete class.
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

 protected:
  // A plain reference, not counted: the part is a member of the browser, and a count held here
  // would keep the browser alive for ever.
  BrowserDouble& owner_;
};

// A range over the body's text, in characters.
class TextRange final : public OwnCount<TextRange, HTMLTxtRangeStub, IHTMLTxtRange, IID_IHTMLTxtRange> {
 public:
  // Takes a reference to the browser that the destructor releases, so a range can outlast the
  // caller's own browser pointer.
  TextRange(BrowserDouble& owner, LONG start, LONG end);
  ~TextRange();
  HRESULT STDMETHODCALLTYPE get_text(BSTR* p) override;
  HRESULT STDMETHODCALLTYPE put_text(BSTR v) override;
  // No markup is kept for a range, so its HTML is its plain text, and pasted HTML loses its tags
  // in put_text.
  HRESULT STDMETHODCALLTYPE get_htmlText(BSTR* p) override { return get_text(p); }
  HRESULT STDMETHODCALLTYPE pasteHTML(BSTR v) override { return put_text(v); }
  HRESULT STDMETHODCALLTYPE moveStart(BSTR unit, LONG count, LONG* moved) override;
  HRESULT STDMETHODCALLTYPE moveEnd(BSTR unit, LONG count, LONG* moved) override;
  HRESULT STDMETHODCALLTYPE select() override;
  HRESULT STDMETHODCALLTYPE scrollIntoView(VARIANT_BOOL) override;
  // The link that holds the whole range, else the body.
  HRESULT STDMETHODCALLTYPE parentElement(IHTMLElement** parent) override;
  // "word": out to the spaces around the range.
  HRESULT STDMETHODCALLTYPE expand(BSTR unit, VARIANT_BOOL* success) override;

 private:
  LONG Length() const;
  BrowserDouble& owner_;
  // Half-open offsets into the body's text: start_ is the first character inside, end_ the first
  // one after. When one end is moved past the other, the other is taken along, so start_ never
  // exceeds end_.
  LONG start_;
  LONG end_;
};

// A link's element: its address is its "href" attribute.
class LinkElement final : public OwnCount<LinkElement, HTMLElementStub, IHTMLElement, IID_IHTMLElement> {
 public:
  // Holds a copy of the address, so the element neither keeps the browser alive nor follows a
  // later change of the link.
  explicit LinkElement(std::wstring href) : href_(std::move(href)) {}
  HRESULT STDMETHODCALLTYPE getAttribute(BSTR name, LONG, VARIANT* value) override {
    VariantInit(value);
    // An attribute other than "href" is no error: the call succeeds and the value stays VT_EMPTY.
    if (!name || _wcsicmp(name, L"href") != 0) return S_OK;
    value->vt = VT_BSTR;
    value->bstrVal = SysAllocString(href_.c_str());
    return S_OK;
  }

 private:
  std::wstring href_;
};

class Selection final : public SharedCount<HTMLSelectionObjectStub> {
 public:
  using SharedCount::SharedCount;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE createRange(IDispatch** range) override;
  // Answers "Text" even when the selection is empty.
  HRESULT STDMETHODCALLTYPE get_type(BSTR* p) override {
    *p = SysAllocString(L"Text");
    return S_OK;
  }
};

class BodyAttributes final : public SharedCount<HTMLBodyElementStub> {
 public:
  using SharedCount::SharedCount;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE put_background(BSTR v) override;
  HRESULT STDMETHODCALLTYPE get_background(BSTR* p) override;
};

class Body final : public SharedCount<HTMLElementStub> {
 public:
  using SharedCount::SharedCount;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE get_outerText(BSTR* p) override;
  HRESULT STDMETHODCALLTYPE get_innerText(BSTR* p) override { return get_outerText(p); }
  HRESULT STDMETHODCALLTYPE get_outerHTML(BSTR* p) override;
  // The body is the top of the element tree here, so a caller that walks up through the parents
  // ends at this null.
  HRESULT STDMETHODCALLTYPE get_parentElement(IHTMLElement** p) override {
    *p = nullptr;
    return S_OK;
  }
};

class Document final : public SharedCount<HTMLDocument2Stub> {
 public:
  using SharedCount::SharedCount;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  HRESULT STDMETHODCALLTYPE get_body(IHTMLElement** p) override;
  HRESULT STDMETHODCALLTYPE get_selection(IHTMLSelectionObject** p) override;
  HRESULT STDMETHODCALLTYPE put_designMode(BSTR v) override;
  HRESULT STDMETHODCALLTYPE get_designMode(BSTR* p) override;
  HRESULT STDMETHODCALLTYPE put_bgColor(VARIANT v) override;
  HRESULT STDMETHODCALLTYPE get_bgColor(VARIANT* p) override;
  HRESULT STDMETHODCALLTYPE write(SAFEARRAY* texts) override;
  HRESULT STDMETHODCALLTYPE close() override;

 private:
  // What write has gathered since the last close; the page state does not show it until close
  // moves it there.
  std::wstring pending_;
};

class BrowserDouble final : public WebBrowser2Stub, public IOleCommandTarget {
 public:
  // The parts only bind the reference to the browser here and must not use it yet, as its
  // construction is still going on.
  BrowserDouble() : document(*this), body(*this), bodyAttributes(*this), selection(*this) { ++liveBrowsers; }
  ~BrowserDouble() {
    if (window) {
      // Cleared before DestroyWindow, which sends WM_NCDESTROY at once: the window procedure then
      // finds no browser and does not touch the object being destroyed.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      DestroyWindow(window);
    }
    --liveBrowsers;
  }
  // The two bases have different addresses, so the pointer is cast to the base asked for. IUnknown
  // and IDispatch both come from the IWebBrowser2 side, which gives the browser one identity from
  // either base. The document is reached through get_Document, not from here.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWebBrowser || iid == IID_IWebBrowserApp ||
        iid == IID_IWebBrowser2 || iid == kIidBrowserDouble) {
      *out = static_cast<IWebBrowser2*>(this);
    } else if (iid == IID_IOleCommandTarget) {
      *out = static_cast<IOleCommandTarget*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE get_Document(IDispatch** p) override {
    *p = static_cast<IHTMLDocument2*>(&document);
    // Counts on the browser itself, which is the same count that the document's Release lowers.
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HWND(SHANDLE_PTR* p) override {
    *p = reinterpret_cast<SHANDLE_PTR>(window);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE QueryStatus(const GUID*, ULONG count, OLECMD* commands, OLECMDTEXT*) override {
    // Each command asked about is reported as supported and enabled, whatever its group or number.
    for (ULONG i = 0; i < count; ++i) commands[i].cmdf = OLECMDF_SUPPORTED | OLECMDF_ENABLED;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Exec(const GUID* group, DWORD id, DWORD option, VARIANT* in, VARIANT* out) override;

  // Call this after changing something that Paint draws: the text, its font name or size, or the
  // background colour.
  void Changed() {
    if (window) InvalidateRect(window, nullptr, TRUE);
  }

  ULONG refs = 1;
  // Null when the browser was made without a parent, and again once the window has been destroyed
  // ahead of the browser.
  HWND window = nullptr;
  // StateOf and StateInWindow hand out pointers to this member, so those pointers end with the
  // browser.
  PageState state;
  Document document;
  Body body;
  BodyAttributes bodyAttributes;
  Selection selection;
};

// ---- Parts that share the browser's count

template <class Stub>
ULONG STDMETHODCALLTYPE SharedCount<Stub>::AddRef() {
  return owner_.AddRef();
}
template <class Stub>
ULONG STDMETHODCALLTYPE SharedCount<Stub>::Release() {
  return owner_.Release();
}

// The shared QueryInterface of the parts. IUnknown answers with the part's own pointer, so the
// parts are distinct COM objects although they share one count.
template <typename Interface, typename Part>
HRESULT Answer(Part* part, REFIID iid, REFIID own, void** out) {
  if (iid == IID_IUnknown || iid == IID_IDispatch || iid == own) {
    *out = static_cast<Interface*>(part);
    part->AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT Selection::QueryInterface(REFIID iid, void** out) {
  return Answer<IHTMLSelectionObject>(this, iid, IID_IHTMLSelectionObject, out);
}
HRESULT BodyAttributes::QueryInterface(REFIID iid, void** out) {
  // The body is split over two members, and each passes on a request for the other's interface.
  // Each forwards only the interface that the other answers itself, so the two cannot call each
  // other endlessly.
  if (iid == IID_IHTMLElement) return owner_.body.QueryInterface(iid, out);
  return Answer<IHTMLBodyElement>(this, iid, IID_IHTMLBodyElement, out);
}
HRESULT Body::QueryInterface(REFIID iid, void** out) {
  if (iid == IID_IHTMLBodyElement) return owner_.bodyAttributes.QueryInterface(iid, out);
  return Answer<IHTMLElement>(this, iid, IID_IHTMLElement, out);
}
HRESULT Document::QueryInterface(REFIID iid, void** out) {
  // IHTMLDocument2 derives from IHTMLDocument, so the same pointer serves both.
  if (iid == IID_IHTMLDocument) return Answer<IHTMLDocument2>(this, iid, IID_IHTMLDocument, out);
  return Answer<IHTMLDocument2>(this, iid, IID_IHTMLDocument2, out);
}

// ---- Document, body, selection

HRESULT Document::get_body(IHTMLElement** p) {
  *p = &owner_.body;
  owner_.AddRef();
  return S_OK;
}
HRESULT Document::get_selection(IHTMLSelectionObject** p) {
  *p = &owner_.selection;
  owner_.AddRef();
  return S_OK;
}
HRESULT Document::put_designMode(BSTR v) {
  // A null BSTR stands for an empty string in COM, but a std::wstring must not be assigned from a
  // null pointer.
  owner_.state.designMode = v ? v : L"";
  return S_OK;
}
HRESULT Document::get_designMode(BSTR* p) {
  *p = Copy(owner_.state.designMode);
  return S_OK;
}
HRESULT Document::put_bgColor(VARIANT v) {
  // Only a string is taken; a colour given as a number is refused and the old one stays. The text
  // is kept as given and read as a colour only in PageBackground.
  if (v.vt != VT_BSTR) return E_INVALIDARG;
  owner_.state.bgColor = v.bstrVal ? v.bstrVal : L"";
  owner_.Changed();
  return S_OK;
}
HRESULT Document::get_bgColor(VARIANT* p) {
  p->vt = VT_BSTR;
  p->bstrVal = Copy(owner_.state.bgColor);
  return S_OK;
}
HRESULT Document::write(SAFEARRAY* texts) {
  if (!texts) return E_INVALIDARG;
  VARIANT* items = nullptr;
  // Locks the array's data while it is read, and must be paired with SafeArrayUnaccessData below.
  if (FAILED(SafeArrayAccessData(texts, reinterpret_cast<void**>(&items)))) return E_INVALIDARG;
  // Items that are not strings, or are null, are skipped without an error. Calls add up: writing
  // "<b>Hi</b>" and then " you" leaves "<b>Hi</b> you" pending.
  for (ULONG i = 0; i < texts->rgsabound[0].cElements; ++i)
    if (items[i].vt == VT_BSTR && items[i].bstrVal) pending_ += items[i].bstrVal;
  SafeArrayUnaccessData(texts);
  return S_OK;
}
HRESULT Document::close() {
  PageState& state = owner_.state;
  // The exchange empties pending_, so the next write starts a new page. A close with nothing
  // written gives an empty page.
  state.source = std::exchange(pending_, std::wstring());
  state.text = WithoutTags(state.source);
  // The new page starts without the old one's colour, so it is painted white until a colour is
  // set. The selection is reset as well, since its offsets counted characters of the old text.
  state.bgColor.clear();
  state.selectionStart = state.selectionEnd = 0;
  owner_.Changed();
  return S_OK;
}

HRESULT Body::get_outerText(BSTR* p) {
  *p = Copy(owner_.state.text);
  return S_OK;
}
HRESULT Body::get_outerHTML(BSTR* p) {
  *p = Copy(owner_.state.source);
  return S_OK;
}

HRESULT BodyAttributes::put_background(BSTR v) {
  // No repaint is asked for, because Paint does not draw the background image.
  owner_.state.background = v ? v : L"";
  return S_OK;
}
HRESULT BodyAttributes::get_background(BSTR* p) {
  *p = Copy(owner_.state.background);
  return S_OK;
}

// The range copies the selection's offsets as they are now; a later select by another range does
// not move it. The new range's first reference goes to the caller.
HRESULT Selection::createRange(IDispatch** range) {
  *range = new TextRange(owner_, owner_.state.selectionStart, owner_.state.selectionEnd);
  return S_OK;
}

// ---- Text ranges

TextRange::TextRange(BrowserDouble& owner, LONG start, LONG end) : owner_(owner), start_(start), end_(end) {
  owner_.AddRef();
}
TextRange::~TextRange() { owner_.Release(); }
LONG TextRange::Length() const { return static_cast<LONG>(owner_.state.text.size()); }

HRESULT TextRange::get_text(BSTR* p) {
  *p = Copy(owner_.state.text.substr(start_, end_ - start_));
  return S_OK;
}
HRESULT TextRange::put_text(BSTR v) {
  std::wstring& text = owner_.state.text;
  const std::wstring inserted = WithoutTags(v ? v : L"");
  // With "Hello world" and the range 6 to 11, putting "<b>all</b>" inserts "all": the text becomes
  // "Hello all" and end_ becomes 9, so the range covers what was inserted.
  text.replace(start_, end_ - start_, inserted);
  end_ = start_ + static_cast<LONG>(inserted.size());
  // The source is replaced by the plain text, so tags that were written into the document are gone
  // after an edit.
  owner_.state.source = text;
  owner_.Changed();
  return S_OK;
}
HRESULT TextRange::moveStart(BSTR unit, LONG count, LONG* moved) {
  if (!unit || wcscmp(unit, L"character") != 0) return E_INVALIDARG;
  // The sum is made in 64 bits, so a very large count cannot overflow before it is clamped to the
  // text. In ten characters, a start of 2 moved by -5 stops at 0 and reports -2.
  const LONG target = static_cast<LONG>(std::clamp<LONGLONG>(LONGLONG{start_} + count, 0, Length()));
  *moved = target - start_;
  start_ = target;
  // A start moved past the end takes the end along and leaves an empty range: 2 to 5 with the
  // start moved by 6 becomes 8 to 8.
  end_ = std::max(end_, start_);
  return S_OK;
}
HRESULT TextRange::moveEnd(BSTR unit, LONG count, LONG* moved) {
  if (!unit || wcscmp(unit, L"character") != 0) return E_INVALIDARG;
  const LONG target = static_cast<LONG>(std::clamp<LONGLONG>(LONGLONG{end_} + count, 0, Length()));
  *moved = target - end_;
  end_ = target;
  // The mirror case: 4 to 5 with the end moved by -3 becomes 2 to 2.
  start_ = std::min(start_, end_);
  return S_OK;
}
// Only stores the offsets, for createRange and the hyperlink command. Paint shows no selection, so
// no repaint is needed.
HRESULT TextRange::select() {
  owner_.state.selectionStart = start_;
  owner_.state.selectionEnd = end_;
  return S_OK;
}
HRESULT TextRange::scrollIntoView(VARIANT_BOOL) {
  owner_.state.scrolledIntoView = true;
  return S_OK;
}

HRESULT TextRange::parentElement(IHTMLElement** parent) {
  // A link counts only if it holds the whole range: for a link over 3 to 8, the range 4 to 6 gets
  // the link, while 2 to 6 gets the body. The element's first reference goes to the caller.
  for (const Link& link : owner_.state.links)
    if (link.start <= start_ && end_ <= link.end) {
      *parent = new LinkElement(link.href);
      return S_OK;
    }
  return owner_.body.QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(parent));
}
// Only a space ends a word; punctuation and line breaks count as part of it. In "one two three",
// an empty range at 5 grows to 4 to 7, which is "two".
HRESULT TextRange::expand(BSTR unit, VARIANT_BOOL* success) {
  if (!unit || wcscmp(unit, L"word") != 0) return E_INVALIDARG;
  const std::wstring& text = owner_.state.text;
  while (start_ > 0 && text[size_t(start_) - 1] != L' ') --start_;
  while (end_ < Length() && text[size_t(end_)] != L' ') ++end_;
  if (success) *success = VARIANT_TRUE;
  return S_OK;
}

// ---- Commands

HRESULT BrowserDouble::Exec(const GUID* group, DWORD id, DWORD option, VARIANT* in, VARIANT* out) {
  if (!group || *group != kCgidMshtml) return OLECMDERR_E_UNKNOWNGROUP;
  Command command{id, option, in ? in->vt : static_cast<VARTYPE>(VT_EMPTY), 0, {}};
  if (in && in->vt == VT_I4) command.number = in->lVal;
  if (in && in->vt == VT_BSTR && in->bstrVal) command.text = in->bstrVal;
  // Recorded before the switch, so a number that nothing below handles still appears in the list,
  // in the order of the calls.
  state.commands.push_back(command);
  // A caller that passes no out argument does not want the value, so there is nothing to write.
  const auto answer = [out](LONG value) {
    if (out) {
      out->vt = VT_I4;
      out->lVal = value;
    }
  };
  switch (id) {
    case kFontSize:
      // One command both sets and asks: an integer argument sets the value, and out then receives
      // the value now in force. Without an integer the state stays as it is, so the call is a
      // plain query. The two colours and the font name work in the same way.
      if (in && in->vt == VT_I4) state.fontSize = in->lVal;
      answer(state.fontSize);
      break;
    case kForeColor:
      if (in && in->vt == VT_I4) state.foreColor = in->lVal;
      answer(state.foreColor);
      break;
    case kBackColor:
      if (in && in->vt == VT_I4) state.backColor = in->lVal;
      answer(state.backColor);
      break;
    case kFontName:
      if (in && in->vt == VT_BSTR) state.fontName = command.text;
      if (out) {
        out->vt = VT_BSTR;
        out->bstrVal = Copy(state.fontName);
      }
      break;
    case kBold:
      // A toggle: any argument is ignored, and two calls bring back the first state.
      state.bold = !state.bold;
      break;
    case kComposeSettings:
      state.composeSettings = command.text;
      break;
    case kHyperlink: {
      // The selection becomes a link, or the link that holds it takes the new address.
      Link* held = nullptr;
      // A link over 3 to 8 holds a selection of 4 to 6 and takes the new address. A selection of 2
      // to 6 sticks out of it, so a link of its own is added.
      for (Link& link : state.links)
        if (link.start <= state.selectionStart && state.selectionEnd <= link.end) held = &link;
      if (held)
        held->href = command.text;
      else
        state.links.push_back(Link{state.selectionStart, state.selectionEnd, command.text});
      break;
    }
    default:
      break;
  }
  Changed();
  return S_OK;
}

// ---- The window

COLORREF PageBackground(const PageState& state) {
  unsigned red = 0, green = 0, blue = 0;
  // The length test matters, because the scan alone would also accept "#12345", reading the last
  // part from one digit. "#FF8000" gives red 255, green 128 and blue 0; an empty text or a colour
  // name falls through to white.
  if (state.bgColor.size() == 7 && swscanf(state.bgColor.c_str(), L"#%2x%2x%2x", &red, &green, &blue) == 3)
    return RGB(red, green, blue);
  return RGB(255, 255, 255);
}

namespace {

// The page's font: its name at its HTML size (1 to 7, 3 being the usual one) in the points that browsers give those
// sizes, at the resolution of the context it is drawn into.
HFONT CreatePageFont(const PageState& state, HDC dc) {
  static constexpr int kPoints[] = {8, 10, 12, 14, 18, 24, 36};
  // The command stores whatever number it is given, so the size is clamped here to keep the index
  // within the seven entries.
  const int size = std::clamp<int>(state.fontSize, 1, 7);
  LOGFONTW font{};
  // A negative height asks for the character height without the internal leading, as point sizes
  // are meant. Size 3 is 12 points, which at 96 DPI gives -16.
  font.lfHeight = -MulDiv(kPoints[size - 1], GetDeviceCaps(dc, LOGPIXELSY), 72);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfQuality = CLEARTYPE_QUALITY;
  // Copies at most one character less than the field holds; the structure was zeroed, so a long
  // name still ends in a null.
  wcsncpy(font.lfFaceName, state.fontName.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

void Paint(BrowserDouble& browser, HDC dc) {
  RECT client;
  // Needs a live window even when drawing into another context, since the area to fill comes from
  // the window.
  GetClientRect(browser.window, &client);
  HBRUSH brush = CreateSolidBrush(PageBackground(browser.state));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  // A page keeps its text off the window's edges, as a browser's body margin does.
  const int margin = MulDiv(4, GetDeviceCaps(dc, LOGPIXELSX), 96);
  // Done after the fill, so the colour covers the whole client area and only the text is set in.
  // The margin is 4 pixels at 96 DPI and 8 at 192.
  InflateRect(&client, -margin, -margin);
  HFONT font = CreatePageFont(browser.state, dc);
  HGDIOBJ previous = SelectObject(dc, font);
  // DT_NOPREFIX keeps an '&' in the text as a character instead of turning it into an underline.
  DrawTextW(dc, browser.state.text.c_str(), static_cast<int>(browser.state.text.size()), &client,
            DT_WORDBREAK | DT_NOPREFIX);
  // The font must be out of the context before it is deleted, so the previous one is selected back
  // first.
  SelectObject(dc, previous);
  DeleteObject(font);
}

// Finds the module that holds this function, which need not be the program's executable. The flag
// leaves the module's reference count alone, so there is nothing to free.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&ThisModule), &module);
  return module;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null while the window is being created and once the browser's destructor has cleared it, so
  // each use below tests it.
  auto* browser = reinterpret_cast<BrowserDouble*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint runs even without a browser, because it validates the update region; otherwise
      // WM_PAINT would keep coming.
      HDC dc = BeginPaint(window, &paint);
      if (browser) Paint(*browser, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      // The sender supplies the context in wParam, so there is no BeginPaint here.
      if (browser) Paint(*browser, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased: Paint fills the whole client area itself, and a separate
      // erase would only add flicker.
      return 1;
    case WM_NCDESTROY:
      // The control's window went first: the browser outlives its window.
      if (browser) browser->window = nullptr;
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

IWebBrowser2* CreateBrowserDouble(HWND parent, const RECT& bounds) {
  auto* browser = new BrowserDouble();
  if (parent) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = ThisModule();
    windowClass.lpszClassName = kWindowClass;
    // The class stays registered, so later calls fail here because it exists already. The result
    // is ignored, and the window is created by the class name.
    RegisterClassW(&windowClass);
    browser->window =
        CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                        bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr, ThisModule(), nullptr);
    // Links the window to its browser, for the window procedure and StateInWindow. The pointer is
    // not counted: the window does not keep the browser alive.
    SetWindowLongPtrW(browser->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(browser));
  }
  return browser;
}

PageState* StateOf(IWebBrowser2* browser) {
  void* own = nullptr;
  // Asking for the private identifier is the type test: an object that does not know it refuses,
  // and the result is null.
  if (!browser || FAILED(browser->QueryInterface(kIidBrowserDouble, &own))) return nullptr;
  // The void pointer must go back to IWebBrowser2 first, the type that QueryInterface stored,
  // before the cast down to the class.
  auto* double_ = static_cast<BrowserDouble*>(static_cast<IWebBrowser2*>(own));
  // Gives back the reference that QueryInterface added. The caller's own reference keeps the
  // browser alive, and the returned pointer is good only as long as that one is held.
  double_->Release();
  return &double_->state;
}

HWND WindowOf(IWebBrowser2* browser) {
  void* own = nullptr;
  if (!browser || FAILED(browser->QueryInterface(kIidBrowserDouble, &own))) return nullptr;
  auto* double_ = static_cast<BrowserDouble*>(static_cast<IWebBrowser2*>(own));
  double_->Release();
  return double_->window;
}

PageState* StateInWindow(HWND window) {
  if (!window) return nullptr;
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  // The class name is checked first, because the user data of a window of another class would not
  // be a browser pointer.
  if (wcscmp(name, kWindowClass) == 0) {
    auto* browser = reinterpret_cast<BrowserDouble*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return browser ? &browser->state : nullptr;
  }
  // Searches depth first: each child's whole subtree is looked through before the next sibling,
  // and the first browser found is returned.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (PageState* state = StateInWindow(child)) return state;
  return nullptr;
}

long LiveBrowsers() { return liveBrowsers; }

}  // namespace oxhost::browser
